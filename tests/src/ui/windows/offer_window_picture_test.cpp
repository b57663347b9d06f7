// The offer window from its data template over the home menu: placed under the window
// manager's HUD camera with the offer's picture, its toggle and close button reached by taps,
// and a picture of it.

#include <algorithm>

#include "../../framework_fixture.h"
#include "build_paths.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/render/camera.h"
#include "runtime/sdk/offer_client.h"
#include "runtime/sdk/player_analytics.h"
#include "context/client_data.h"
#include "context/level/cd_level_info.h"
#include "context/menu/cd_main_menu.h"
#include "context/user/cd_user.h"
#include "requests/zozaz_play_offers.h"
#include "ui/windows/qm_ui_window_main_menu.h"
#include "../../windows_pictures.h"

namespace framework_test {
namespace {

using windows_test::At;
using windows_test::Near;

// A sunset-orange card with a pale band, so the picture shows where the offer image lies.
std::vector<uint8_t> OfferPicture() {
  rt::PixelImage image;
  image.width = 300;
  image.height = 190;
  // Pixels are stored row by row, so (x, y) sits at y * 300 + x; the first band row, 81, begins at
  // index 24300. The band covers rows 81 to 109, close to the middle of the 190, so it stays in
  // place even if the rows are read bottom up.
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      image.pixels[static_cast<size_t>(y) * image.width + x] =
          (y > 80 && y < 110) ? rt::Color32{250, 235, 200, 255} : rt::Color32{235, 120, 60, 255};
  return rt::EncodePng(image);
}

class OfferWindowPictureTest : public FrameworkTest {
 protected:
  // A user must be current before its level can be set, so SetCurrent comes ahead of MyUser().
  OfferWindowPictureTest() {
    CDMainMenu::ResetForTests();
    ClientData::SetCurrent(std::make_shared<ClientData>());
    ClientData::MyUser()->LevelInfo->SetUserLevel(12);
  }
  // Runs before the base fixture's destructor, so the harness still exists while the windows go.
  // The client data is cleared last, after the windows and the menu state.
  ~OfferWindowPictureTest() override {
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    CDMainMenu::ResetForTests();
    ClientData::SetCurrent(nullptr);
  }
  // Looks through the controller's children from last to first and returns the first offer active
  // in the hierarchy. Null means no controller or no active offer, which is how the test later
  // sees that the window has closed.
  ZozazPlayOffer* ShownOffer() {
    TPPersonalizedOfferController* controller = ZozazPlayOffers::Controller();
    if (!controller) return nullptr;
    rt::Transform* self = controller->GetTransform();
    for (int i = self->ChildCount() - 1; i >= 0; --i)
      if (auto* offer = self->GetChild(i)->GetGameObject()->GetComponent<ZozazPlayOffer>())
        if (offer->GetGameObject()->ActiveInHierarchy()) return offer;
    return nullptr;
  }
};

TEST_F(OfferWindowPictureTest, TheTemplatesWindowShowsThePictureAndAnswersItsToggleAndClose) {
  UseModes({Mode(eQmUIMode::Room, {eQmWindowType::Room_Hud_Menu})});
  QmUIWindowMainMenu* menu = QmUIMode::WindowMainMenu();
  ASSERT_NE(menu, nullptr);
  QmUIMode::Begin(eQmUIMode::Room, 0);
  RunBatches();
  h.Step(30);
  ASSERT_TRUE(Shown(eQmWindowType::Room_Hud_Menu));
  windows_test::Paint(menu->GetGameObject());
  rt::Camera* camera = BackdropCamera();
  ASSERT_NE(camera, nullptr);
  camera->SetClearFlags(rt::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor({0.5f, 0.7f, 0.45f, 1});

  // The offer windows are built-in resources, as in the running client.
  const std::string windowsRoot = rt::Resources::Root();
  rt::Resources::SetRoot(std::string(QM_SOURCE_DIR) + "/data/resources");
  // The camera is looked up each time the parent is asked for, not captured here, and a missing
  // one gives null.
  OfferControllerParentSeam().Install(QmOfferControllerParent([this]() -> rt::Transform* {
    return Mgr()->HudCamera ? Mgr()->HudCamera->GetTransform() : nullptr;
  }));
  rt::sdk::OfferClient::SetOffers(
      {{21, R"({"message": {"jp": {"url": "dovrellink://SHOPOPEN.101"}}})", "Basic", OfferPicture()}});
  ZozazPlayOffers::GetOfferAsync({});
  // The fetch requested above is completed by hand, before the offer is asked for by its id.
  ASSERT_TRUE(rt::sdk::OfferClient::CompleteFetch(1));
  // -1 stands for no answer yet. The loop ends at the callback's result or after ten frames; a
  // callback that never comes leaves -1 and fails the check for 1.
  int shown = -1;
  ZozazPlayOffers::ShowOfferById(21, [&](int result) { shown = result; });
  for (int i = 0; i < 10 && shown < 0; ++i) h.Step();
  rt::Resources::SetRoot(windowsRoot);
  ASSERT_EQ(shown, 1);
  ZozazPlayOffer* offer = ShownOffer();
  ASSERT_NE(offer, nullptr);
  // Two levels up: offer, controller, camera. The first Parent() is tested so that a detached
  // offer fails here instead of dereferencing null.
  ASSERT_TRUE(offer->GetTransform()->Parent() &&
              offer->GetTransform()->Parent()->Parent() == Mgr()->HudCamera->GetTransform())
      << "the controller sits under the HUD camera";
  windows_test::Paint(offer->GetGameObject());
  h.Step(10);

  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // Both picture samples share one column: y 50 hits the band and y 150 the orange beyond it, so a
  // shifted or missing picture fails at least one.
  EXPECT_TRUE(Near(At(*pic, 0, 150), 235 / 255.f, 120 / 255.f, 60 / 255.f)) << "the offer picture";
  EXPECT_TRUE(Near(At(*pic, 0, 50), 250 / 255.f, 235 / 255.f, 200 / 255.f)) << "its band";
  EXPECT_TRUE(Near(At(*pic, 260, -258), 0.36f, 0.72f, 0.34f)) << "the go button";
  EXPECT_TRUE(Near(At(*pic, 0, -200), 0.98f, 0.95f, 0.9f)) << "the frame";
  windows_test::KeepPicture("QM_OFFER_WINDOW_PNG");

  // The toggle and the close button, by touch: closed with do-not-show-today for this offer.
  Tap(-270, -200);
  EXPECT_TRUE(offer->is_dont_show_today_checked);
  Tap(290, 240);
  EXPECT_TRUE(ZozazPlayOffers::closeCalledFlag);
  // Searched, not compared whole, so other recorded calls do not matter; the 21 ties the entry to
  // the offer set above.
  const std::vector<std::string> calls = rt::sdk::OfferClient::Calls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "DoNotShowToday 21"), calls.end());
  EXPECT_EQ(ShownOffer(), nullptr);
}

}  // namespace
}  // namespace framework_test
