/*
 * Fetches personalized offers, shows them in windows and reports what the player does with them. A
 * fetch leaves its result in lastOfferSuccess; showing all offers or the latest one needs a 1
 * there, and a finished show sets it back to 0, so the next needs a new fetch. The controller,
 * found or made on demand, places each window under itself. Closing a window raises
 * closeCalledFlag, which the routine for all offers waits on before it shows the next. The task
 * steps at the end wrap these calls for the queue.
 */
#include "requests/zozaz_play_offers.h"

#include <nlohmann/json.hpp>

#include "assets/qm_reset_stage.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_open_url_gate.h"
#include "network/qm_network.h"
#include "requests/qm_deep_link_url.h"
#include "requests/qm_message_controller.h"
#include "requests/qm_request.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/scene_queries.h"
#include "runtime/engine/time.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "runtime/sdk/player_analytics.h"
#include "runtime/base/members.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/sprites/ui_sprite.h"

namespace {

// Shared by all shows: CheckPersonalizedOfferController fills it and Reset empties it.
rt::Ref<TPPersonalizedOfferController> g_controller;

std::string PlayerId() { return QmNetwork::Get() ? QmNetwork::Get()->UserID() : std::string(); }

// Only records the event. Opening a window leaves it at that, while a click or a dismissal also
// calls UploadNow.
void RecordOfferEvent(const std::string& player, int32_t offerId, eOfferMessageStatus status) {
  rt::sdk::PlayerAnalytics::Record({"StashOfferEvent",
                                    {{"player_uuid", player},
                                     {"offer_id", std::to_string(offerId)},
                                     {"message_status", std::to_string(static_cast<int32_t>(status))}}});
}

void UploadNow() { rt::sdk::PlayerAnalytics::Upload(false, 0); }

void ResetOffers() { ZozazPlayOffers::Reset(); }

}  // namespace

RT_GLOBAL_RESET(kQmResetStageRequests, "ZozazPlayOffers", &ResetOffers)

rt::Seam<QmOfferControllerParent>& OfferControllerParentSeam() {
  static rt::Seam<QmOfferControllerParent> seam("OfferControllerParent");
  return seam;
}
RT_SEAM_AT_START(OfferControllerParentSeam);

RT_ROOT_RECORD(ZozazPlayOffer, RT_FIELD(DoNotShowToday))
RT_COMPONENT(ZozazPlayOffer)
RT_REGISTER_MESSAGE_NAMES(QM_ZOZAZ_OFFER_MESSAGES)

// ---- the controller ----

int TPPersonalizedOfferController::CheckExistingOfferWindow() {
  if (!destroyExistingOfferWindow) return 0;
  int destroyed = 0;
  rt::Transform* self = GetTransform();
  // Walking forwards relies on Destroy leaving the child in the list for now; a call that removed
  // it at once would make the loop skip the next child.
  for (int i = 0; i < self->ChildCount(); ++i) {
    rt::GameObject* child = self->GetChild(i)->GetGameObject();
    // A search from the back limited to position 0 is a test for the prefix, so children with
    // other names stay.
    if (child->Name().rfind(windowNamePrefix, 0) != 0) continue;
    rt::Object::Destroy(child);
    ++destroyed;
  }
  return destroyed;
}

int TPPersonalizedOfferController::ShowOffer(const rt::sdk::PersonalizedOffer& offer, const std::string& player_id,
                                             const std::string& language, std::shared_ptr<rt::Texture2D> image,
                                             const std::string& layout) {
  // Runs before the template is loaded, so an earlier window goes even when the new one turns out
  // to be missing.
  CheckExistingOfferWindow();
  const std::string name = windowNamePrefix + "_" + layout;
  // A missing asset and one of another type both end as null here, and so in the -1 below.
  auto window = std::dynamic_pointer_cast<rt::TemplateAsset>(rt::Resources::Load(name));
  rt::GameObject* go = window ? window->Instantiate() : nullptr;
  if (!go) {
    rt::Debug::LogWarning("offer window template missing: " + name);
    return -1;
  }
  go->GetTransform()->SetParent(GetTransform(), false);
  go->SetLayerRecursively(GetGameObject()->Layer());
  // The picture is optional: a layout without an OfferImage child is shown without it.
  if (rt::Transform* picture = go->GetTransform()->Find("OfferImage"))
    if (auto* texture = picture->GetGameObject()->GetComponent<rt::ui::UITexture>()) texture->SetMainTexture(image);
  auto* placed = go->GetComponent<ZozazPlayOffer>();
  return placed ? placed->PlaceOffer(offer, player_id, language) : -1;
}

// ---- the window ----

ZozazPlayOffer::ZozazPlayOffer() {
  RT_MESSAGE_METHODS(ZozazPlayOfferMessages, QM_ZOZAZ_OFFER_METHODS);
  RegisterMessage(std::string(ZozazPlayOfferMessages::CheckDoNotShowToday), [this](const std::any&) {
    // The message's own argument is ignored; the state is read from the toggle itself.
    if (DoNotShowToday) CheckDoNotShowToday(DoNotShowToday->value());
  });
}

int ZozazPlayOffer::PlaceOffer(const rt::sdk::PersonalizedOffer& offer, const std::string& player_id,
                               const std::string& language) {
  // Kept for the click and close handlers, which run later and have no arguments to learn the
  // offer from.
  thisOffer = offer;
  thisPlayerUUID = player_id;
  thisLanguage = language;
  RecordOfferEvent(player_id, offer.offerId, eOfferMessageStatus::Open);
  rt::sdk::OfferClient::ReportOpened(offer.offerId);
  // Starts unticked, so a choice made for an earlier offer is not applied to this one.
  is_dont_show_today_checked = false;
  auto* panel = GetComponent<MessageController>();
  // Without a panel the answer is -1, so ShowAllOfferCoroutine moves on instead of waiting for a
  // close.
  if (!panel) return -1;
  panel->Show();
  return 1;
}

void ZozazPlayOffer::GoToOfferEvent() {
  if (!thisOffer) return;
  // The click counts even if the text then proves to hold no usable link.
  RecordOfferEvent(thisPlayerUUID, thisOffer->offerId, eOfferMessageStatus::Interact);
  UploadNow();
  // The service's text is outside input: read without throwing, every key checked.
  const nlohmann::json text = nlohmann::json::parse(thisOffer->json, nullptr, false);
  if (!text.is_object() || !text.contains("message") || !text["message"].is_object()) return;
  const nlohmann::json& message = text["message"];
  if (!message.contains(thisLanguage) || !message[thisLanguage].is_object()) {
    rt::Debug::Log("TPError||Key Error. Check your language parameter.");
    return;
  }
  const nlohmann::json& entry = message[thisLanguage];
  if (!entry.contains("url") || !entry["url"].is_string()) return;
  const std::string url = entry["url"].get<std::string>();
  // Web links, https included, go to the browser gate and the rest to the deep link handler. The
  // comparison is case-sensitive, so a link starting with HTTP counts as a deep link.
  if (url.size() >= 4 && url.compare(0, 4, "http") == 0) {
    QmOpenUrlGate::Open(url);
  } else {
    QmDeepLinkUrl::DovrelDeppLinkUrl(url);
  }
  OnGoToOfferEvent();
}

void ZozazPlayOffer::OnGoToOfferEvent() {
  // Set whether or not a panel exists, so the routine waiting for the close is released either
  // way.
  ZozazPlayOffers::closeCalledFlag = true;
  if (auto* panel = GetComponent<MessageController>()) panel->Close();
}

void ZozazPlayOffer::CloseOfferEvent() {
  if (!thisOffer) return;
  RecordOfferEvent(thisPlayerUUID, thisOffer->offerId, eOfferMessageStatus::Dismiss);
  UploadNow();
  // Both states are sent, so closing with the box unticked withdraws an earlier mark.
  if (is_dont_show_today_checked) {
    rt::sdk::OfferClient::MarkDoNotShowToday(thisOffer->offerId);
  } else {
    rt::sdk::OfferClient::UnmarkDoNotShowToday(thisOffer->offerId);
  }
  OnCloseOfferEvent();
}

void ZozazPlayOffer::OnCloseOfferEvent() {
  ZozazPlayOffers::closeCalledFlag = true;
  if (auto* panel = GetComponent<MessageController>()) panel->Close();
}

void ZozazPlayOffer::CheckAndCloseOfferEvent() {
  // Must come before CloseOfferEvent, which reads the flag to choose between marking and
  // unmarking.
  is_dont_show_today_checked = true;
  CloseOfferEvent();
}

void ZozazPlayOffer::CheckDoNotShowToday(bool toggleValue) { is_dont_show_today_checked = toggleValue; }

// ---- the offer operations ----

void ZozazPlayOffers::Reset() {
  lastOfferSuccess = 0;
  closeCalledFlag = false;
  g_controller = rt::Ref<TPPersonalizedOfferController>();
}

TPPersonalizedOfferController* ZozazPlayOffers::Controller() { return g_controller.Get(); }

// Tries the remembered controller, then one already in the scene, and only then makes its own;
// true means that Controller() can be used.
bool ZozazPlayOffers::CheckPersonalizedOfferController() {
  if (g_controller) return true;
  std::vector<TPPersonalizedOfferController*> found = rt::FindObjectsOfType<TPPersonalizedOfferController>();
  if (!found.empty()) g_controller = rt::Ref<TPPersonalizedOfferController>(found.front());
  if (!g_controller) {
    // The controller template is the service's; without it one of our own does the placing.
    rt::GameObject* go = rt::GameObject::Create(kControllerName);
    if (go) {
      rt::Transform* parent = nullptr;
      // Under a given parent the controller shares that object's layer and lifetime; with none it
      // is a root object and has to be kept across scene loads itself.
      if (const auto& where = OfferControllerParentSeam().Get()) parent = where();
      if (parent) {
        go->GetTransform()->SetParent(parent, false);
        go->SetLayerRecursively(parent->GetGameObject()->Layer());
      } else {
        rt::Object::DontDestroyOnLoad(go);
      }
      g_controller = rt::Ref<TPPersonalizedOfferController>(go->AddComponent<TPPersonalizedOfferController>());
    }
  }
  if (!g_controller) {
    rt::Debug::LogError("Can't Load Personalized Offer Controller");
    return false;
  }
  return true;
}

void ZozazPlayOffers::GetOfferAsync(std::function<void(int)> callback) {
  if (!CheckPersonalizedOfferController()) return;
  rt::sdk::OfferClient::FetchOffers(PlayerId(), [callback = std::move(callback)](int result) {
    // Stored before the callback runs, so a callback may start a show straight away.
    lastOfferSuccess = result;
    if (callback) callback(result);
  });
}

// Uses the controller but never makes one, so CheckPersonalizedOfferController has to come first.
// The answer is 1 for a shown window, -1 when the window could not be placed, and 0 for an unknown
// offer or no controller.
rt::Routine ZozazPlayOffers::ShowOfferRoutine(int32_t offerId, std::function<void(int)> answer) {
  int result = 0;
  std::optional<rt::sdk::PersonalizedOffer> offer = rt::sdk::OfferClient::Find(offerId);
  TPPersonalizedOfferController* controller = Controller();
  if (offer && controller) {
    std::shared_ptr<rt::Texture2D> image = rt::Texture2D::FromImage(offer->image);
    result = controller->ShowOffer(*offer, PlayerId(), kLanguage, std::move(image), offer->layout);
  }
  // The answer comes a frame later on failure as well, so callers see the same timing.
  rt::NextFrame next;
  co_await next;
  if (answer) answer(result);
}

rt::Routine ZozazPlayOffers::ShowAllOfferCoroutine() {
  if (lastOfferSuccess != 1) co_return;
  std::optional<std::vector<rt::sdk::OfferSummary>> summaries =
      rt::sdk::OfferClient::SelectSummaries(PlayerId(), kLanguage);
  if (!summaries) {
    lastOfferSuccess = 0;
    co_return;
  }
  for (const rt::sdk::OfferSummary& summary : *summaries) {
    // Cleared before the show, not after it: the window is already up during the frame
    // ShowOfferRoutine waits, and a close made then would be lost.
    closeCalledFlag = false;
    auto shown = std::make_shared<int>(0);
    rt::Routine show = ShowOfferRoutine(summary.offerId, [shown](int result) { *shown = result; });
    co_await show;
    // A window that never came, or never closes, does not hold the start of play for ever.
    if (*shown != 1) continue;
    float waited = 0;
    while (!closeCalledFlag && waited < kOfferWaitSeconds) {
      rt::NextFrame next;
      co_await next;
      // Unscaled time keeps the limit running while game time is slowed or paused. When it runs
      // out this loop closes nothing; the next ShowOffer clears the old window if the controller
      // is set to do so.
      waited += rt::Time::UnscaledDeltaTime();
    }
  }
  lastOfferSuccess = 0;
}

namespace {

rt::Routine ShowAndAnswer(int32_t offerId, std::function<void(int)> callback) {
  rt::Routine show = ZozazPlayOffers::ShowOfferRoutine(offerId, [callback](int result) {
    // The callback runs before the reset, so it still sees the result of the fetch.
    if (callback) callback(result);
    ZozazPlayOffers::lastOfferSuccess = 0;
  });
  co_await show;
}

void StartShow(int32_t offerId, std::function<void(int)> callback) {
  rt::Component* host = QmRequest::DirectHost();
  if (!host) {
    // With no host the routine could not run, so the caller is answered now and a step waiting on
    // it can end.
    if (callback) callback(0);
    return;
  }
  host->StartRoutine(ShowAndAnswer(offerId, std::move(callback)));
}

}  // namespace

void ZozazPlayOffers::ShowLatestOffer(std::function<void(int)> callback) {
  std::optional<int32_t> latest = rt::sdk::OfferClient::LatestOfferId();
  // Nothing fetched: answered at once, so a waiting step goes on.
  if (lastOfferSuccess != 1 || !latest) {
    if (callback) callback(0);
    return;
  }
  StartShow(*latest, std::move(callback));
}

void ZozazPlayOffers::ShowOfferById(int32_t offerId, std::function<void(int)> callback) {
  // No fetch result is required here, unlike for the latest offer; an id the client does not know
  // is answered with 0.
  CheckPersonalizedOfferController();
  StartShow(offerId, std::move(callback));
}

// ---- the task steps ----

rt::Routine QmTask_ZozazGetOffer::_DoTask(std::shared_ptr<QmProgressPrint>) {
  // The step ends with the frame and not with the fetch. A show that runs before the result is in
  // finds no 1 in lastOfferSuccess and shows nothing.
  ZozazPlayOffers::GetOfferAsync([](int result) { rt::Debug::Log("ZozazPlay offers fetched: " + std::to_string(result)); });
  rt::WaitForEndOfFrame end;
  co_await end;
}

rt::Routine QmTask_ZozazShowAllOffer::_DoTask(std::shared_ptr<QmProgressPrint>) {
  rt::Routine all = ZozazPlayOffers::ShowAllOfferCoroutine();
  co_await all;
}

rt::Routine QmTask_ZozazShowLatestOffer::_DoTask(std::shared_ptr<QmProgressPrint>) {
  // Shared with the callback, which may fire at once, before the wait below exists; the condition
  // is then true from the start. The step waits for the show to be answered, not for the window to
  // close.
  auto finished = std::make_shared<bool>(false);
  ZozazPlayOffers::ShowLatestOffer([finished](int) { *finished = true; });
  rt::WaitUntil done{[finished] { return *finished; }};
  co_await done;
}

rt::Routine QmTask_ZozazShowOfferById::_DoTask(std::shared_ptr<QmProgressPrint>) {
  auto finished = std::make_shared<bool>(false);
  // Ends on a failed show too, since the callback ignores which result it is given.
  ZozazPlayOffers::ShowOfferById(offerId, [finished](int) { *finished = true; });
  rt::WaitUntil done{[finished] { return *finished; }};
  co_await done;
}
