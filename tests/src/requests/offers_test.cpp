// Personalised offers: fetched at the start of play and shown one window at a time, with their
// events and do-not-show-today choice; a window that never comes or never closes, a show before
// any fetch and an unreadable offer text never hold the start of play.

#include <memory>
#include <string>
#include <vector>

#include "../commerce_requests_fixture.h"
#include "flow/qm_flow_ports.h"
#include "requests/qm_message_controller.h"
#include "requests/zozaz_play_offers.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/transform.h"
#include "runtime/sdk/offer_client.h"
#include "runtime/ui/sprites/ui_sprite.h"

namespace {

std::vector<uint8_t> Png() {
  rt::PixelImage image;
  image.width = 3;
  image.height = 2;
  image.pixels.assign(6, rt::Color32{10, 20, 30, 255});
  return rt::EncodePng(image);
}

rt::sdk::PersonalizedOffer Offer(int32_t id, std::string json, std::string layout = "Basic") {
  return {id, std::move(json), std::move(layout), Png()};
}

}  // namespace

class OffersTest : public CommerceRequestsTest {
 protected:
  void SetUp() override {
    CommerceRequestsTest::SetUp();
    rt::Resources::RegisterTemplate("ZozazPlayOffer_Basic", [](const rt::TemplateAsset& t) {
      rt::GameObject* go = rt::GameObject::Create(t.Name());
      go->AddComponent<MessageController>()->DestroyAfterClose = true;
      go->AddComponent<ZozazPlayOffer>();
      rt::GameObject* picture = rt::GameObject::Create("OfferImage");
      picture->GetTransform()->SetParent(go->GetTransform(), false);
      picture->AddComponent<rt::ui::UITexture>();
      return go;
    });
  }
  // The start of play's offer step, run beside the queue.
  rt::RoutineHandle Step(bool show) {
    return QmRequest::DirectHost()->StartRoutine(QmFlowPorts::OfferStep(show));
  }
  // The offer window under the controller, or none.
  ZozazPlayOffer* Window() {
    TPPersonalizedOfferController* controller = ZozazPlayOffers::Controller();
    if (!controller) return nullptr;
    rt::Transform* self = controller->GetTransform();
    for (int i = self->ChildCount() - 1; i >= 0; --i)
      if (auto* offer = self->GetChild(i)->GetGameObject()->GetComponent<ZozazPlayOffer>())
        if (offer->GetGameObject()->ActiveSelf()) return offer;
    return nullptr;
  }
  static std::vector<std::string> OfferStatuses() {
    std::vector<std::string> out;
    for (const auto& event : Events())
      if (event.Kind == "StashOfferEvent") out.push_back(*event.Find("offer_id") + ":" + *event.Find("message_status"));
    return out;
  }
};

TEST_F(OffersTest, FetchedOffersShowOneAfterAnotherWithTheirEventsAndChoices) {
  rt::sdk::OfferClient::SetOffers({Offer(11, R"({"message": {"jp": {"url": "dovrellink://SHOPOPEN.101"}}})"),
                                   Offer(12, R"({"message": {"jp": {"url": "https://elsewhere.example/x"}}})")});
  rt::RoutineHandle get = Step(false);
  ASSERT_TRUE(Pump([&] { return !get.IsRunning(); })) << "the fetch step does not wait for the service";
  ASSERT_TRUE(rt::sdk::OfferClient::CompleteFetch(1));
  EXPECT_EQ(ZozazPlayOffers::lastOfferSuccess, 1);

  rt::RoutineHandle show = Step(true);
  ASSERT_TRUE(Pump([&] { return Window() != nullptr; }));
  ZozazPlayOffer* first = Window();
  ASSERT_EQ(first->thisOffer->offerId, 11);
  auto* picture = first->GetTransform()->Find("OfferImage")->GetGameObject()->GetComponent<rt::ui::UITexture>();
  ASSERT_TRUE(picture->mainTexture());
  EXPECT_EQ(picture->mainTexture()->Width(), 3);
  Frames(10);
  EXPECT_EQ(Window(), first) << "the second waits for the first";
  first->CheckDoNotShowToday(true);
  first->CloseOfferEvent();

  ASSERT_TRUE(Pump([&] { return Window() && Window()->thisOffer->offerId == 12; }));
  Window()->GoToOfferEvent();  // a host the link gate does not allow: nothing opens, the window goes
  ASSERT_TRUE(Pump([&] { return !show.IsRunning(); }));
  EXPECT_EQ(ZozazPlayOffers::lastOfferSuccess, 0);
  EXPECT_EQ(OfferStatuses(), (std::vector<std::string>{"11:1", "11:2", "12:1", "12:3"}));
  EXPECT_EQ(rt::sdk::OfferClient::Calls(),
            (std::vector<std::string>{std::string("Fetch ") + kOwnId, "Opened 11", "DoNotShowToday 11", "Opened 12"}));
  EXPECT_TRUE(rt::sdk::PlayerAnalytics::Recorded().empty()) << "offer events are uploaded at once";
}

TEST_F(OffersTest, NothingTheServiceDoesOrFailsToDoHoldsTheStartOfPlay) {
  // A show before any fetch: answered at once with nothing shown.
  int answered = -1;
  ZozazPlayOffers::ShowLatestOffer([&](int result) { answered = result; });
  EXPECT_EQ(answered, 0);
  rt::RoutineHandle idle = Step(true);
  ASSERT_TRUE(Pump([&] { return !idle.IsRunning(); }));

  // An offer whose layout has no window, then one whose window is never closed.
  rt::sdk::OfferClient::SetOffers({Offer(21, "{}", "Missing"), Offer(22, "not json")});
  ZozazPlayOffers::GetOfferAsync(nullptr);
  ASSERT_TRUE(rt::sdk::OfferClient::CompleteFetch(1));
  rt::RoutineHandle show = Step(true);
  ASSERT_TRUE(Pump([&] { return Window() != nullptr; }));
  ZozazPlayOffer* open = Window();
  EXPECT_EQ(open->thisOffer->offerId, 22);
  // An unreadable offer text: the go button records its event and changes nothing else.
  open->GoToOfferEvent();
  EXPECT_EQ(Window(), open);
  EXPECT_TRUE(show.IsRunning());
  for (int i = 0; i < 200 && show.IsRunning(); ++i) Frames(60);  // about two minutes of frames
  EXPECT_FALSE(show.IsRunning()) << "given up after the wait";
  EXPECT_EQ(OfferStatuses(), (std::vector<std::string>{"22:1", "22:3"}));

  // The latest offer after a fetch is shown, and its step ends with the answer.
  ZozazPlayOffers::GetOfferAsync(nullptr);
  ASSERT_TRUE(rt::sdk::OfferClient::CompleteFetch(1));
  answered = -1;
  ZozazPlayOffers::ShowLatestOffer([&](int result) { answered = result; });
  ASSERT_TRUE(Pump([&] { return answered != -1; }));
  EXPECT_EQ(answered, 1);
  EXPECT_EQ(Window()->thisOffer->offerId, 22);
  EXPECT_EQ(ZozazPlayOffers::lastOfferSuccess, 0);
}
