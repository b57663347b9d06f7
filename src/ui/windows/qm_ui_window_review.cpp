/*
 * Runs the review prompt, the credits label and the permission pop-up. The prompt's state is one
 * stored number: zero or more counts play starts, and a negative value means the player is
 * finished with it. CountPlayStart raises the number and reports when the prompt is due, Init sets
 * it back to 0 when the window appears, and the send and never buttons may store a negative mark.
 * The slider drives both the star sprites and the choice of page to open.
 */
#include "ui/windows/qm_ui_window_review.h"

#include <algorithm>
#include <optional>

#include "characters/control/qm_skel_anim_control.h"
#include "characters/handler/qm_object_handler.h"
#include "platform/ov_infodesk.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/preferences.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_slider.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/context_neighbours.h"
#include "gamedata/tables/data_version.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"

RT_RECORD(QmUIWindowReview, QmUIWindow, RT_FIELD(starScrollBar), RT_FIELD(starSprites), RT_FIELD(ObjectHandler))
QM_UI_WINDOW_REGISTER(WindowReview, Review_main, QmUIWindowReview)
RT_RECORD(QmUIWindowCredits, QmUIWindow, RT_FIELD(Text_DataVersion))
QM_UI_WINDOW_REGISTER(Windowredit, Credit_main, QmUIWindowCredits)
RT_RECORD(QmUIWindowPermissionPopup, QmUIWindow)
RT_COMPONENT(QmUIWindowPermissionPopup)

#define QM_UI_REVIEW_METHODS(X) X(OnHorizontalBar) X(OnClickReviewSend) X(OnClickReviewLater) \
  X(OnClickReviewNever)
#define QM_UI_PERMISSION_METHODS(X) X(OnButton_Ok)
// The review window's option toggles share the game option's submit name; here it does nothing.
#define QM_UI_REVIEW_MESSAGES(X) QM_UI_REVIEW_METHODS(X) QM_UI_PERMISSION_METHODS(X) \
  X(SubmitGameOption)
RT_MESSAGE_NAMES(QmUIReviewMessages, QM_UI_REVIEW_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_REVIEW_MESSAGES)

QmUIWindowReview::QmUIWindowReview() {
  // The name set is shared with the permission pop-up, but each constructor binds only the
  // handlers its own class has.
  RT_MESSAGE_METHODS(QmUIReviewMessages, QM_UI_REVIEW_METHODS);
  RegisterMessage(std::string(QmUIReviewMessages::SubmitGameOption), [](const std::any&) {});
}

void QmUIWindowReview::OpenReview() { QmUIMode::Begin(eQmUIMode::Review_Main, QmUIMode::useWindowTask); }

bool QmUIWindowReview::CountPlayStart() {
  const int count = rt::PlayerPrefs::GetInt(REVIEW_PREF_NAME, 0);
  if (count < 0) return false;  // rated or refused: never again by itself
  rt::PlayerPrefs::SetInt(REVIEW_PREF_NAME, count + 1);
  // Due when the new count exceeds 4: starts one to four give false, the fifth gives true. Later
  // starts also give true until Init resets the count.
  return count + 1 > REVIEW_PAGE_VIEW_COUNT - 1;
}

void QmUIWindowReview::SetNpcObject(QmObjectHandler* handler, int32_t NpcId, const std::string& NpcAnim) {
  if (!handler) return;
  handler->SetNpc(NpcId);
  // The animation is set before the spawn; an empty name leaves the handler's start animation as
  // it is.
  if (!NpcAnim.empty())
    handler->SettingStartAnimInfo(NpcAnim, "", static_cast<int32_t>(QmSkelAnimControl::ePlayType::AutoSetting), false,
                                  "");
  handler->SpawnObject();
}

void QmUIWindowReview::Init() {
  QmObjectHandler* npc = ObjectHandler.Get();
  // Runs on awake and again on each show, so an NPC that is already right is not spawned twice.
  if (npc && (npc->DisplayType != QmObjectHandler::eDisplay::Npc || npc->DisplayNpcID != REVIEW_NPC_ID))
    SetNpcObject(npc, REVIEW_NPC_ID, REVIEW_NPC_ANIM);
  // Counting starts over, so closing with "later" brings the prompt back after five more starts.
  rt::PlayerPrefs::SetInt(REVIEW_PREF_NAME, 0);
}

void QmUIWindowReview::OnShowAfter() {
  Init();
  OnHorizontalBar();
}

// The slider is scaled to ten points, two a star, and star i begins at point 2i. At 0.5 there are
// 5 points: stars 0 and 1 are full, star 2 is half and the rest are empty.
float QmUIWindowReview::StarFill(float sliderValue, int star) {
  // In float, as the slider gives it: the lowest position is exactly one point, half a star.
  const float v = std::max(sliderValue, 0.1f);
  // Above the limit the score jumps to 10, filling the fifth star; at 0.9 itself that star is
  // half. OnClickReviewSend uses the same limit, so only five full stars lead to the store.
  const float s = v > REVIEW_FIVE_STAR_LIMIT ? 10.0f : v * 10.0f;
  const float a = 2.0f * static_cast<float>(star);
  if (s < a) return 0;
  return s <= a + 1 ? 0.5f : 1.0f;
}

// A missing slider reads as 0, which StarFill raises to half a star and the send button treats as
// below five.
float QmUIWindowReview::SliderValue() const { return starScrollBar ? starScrollBar->value() : 0; }

void QmUIWindowReview::OnHorizontalBar() {
  const float v = SliderValue();
  for (size_t i = 0; i < starSprites.size(); ++i)
    if (rt::ui::UISprite* star = starSprites[i].Get()) star->SetFillAmount(StarFill(v, static_cast<int>(i)));
}

void QmUIWindowReview::OnClickReviewSend() {
  if (SliderValue() > REVIEW_FIVE_STAR_LIMIT) {
    const std::shared_ptr<OVInfodesk> desk = OVInfodesk::currentInfodesk();
    // No info desk, no address and an empty address all fall back to StoreAppDetailsUrl.
    const std::optional<std::string> market = desk ? desk->marketUrl() : std::nullopt;
    // Server-given or built in, the address leaves the game only through the gate.
    QmOpenUrlGate::Open(market && !market->empty() ? *market : StoreAppDetailsUrl);
    // The negative mark makes CountPlayStart return false from now on. The support branch stores
    // nothing, so the count goes on.
    rt::PlayerPrefs::SetInt(REVIEW_PREF_NAME, REVIEW_RATE_FINISHED);
  } else {
    QmOpenUrlGate::Open(SupportContactUrl);
  }
  CloseReviewWindow();
}

void QmUIWindowReview::OnClickReviewNever() {
  rt::PlayerPrefs::SetInt(REVIEW_PREF_NAME, REVIEW_RATE_REJECT);
  CloseReviewWindow();
}

void QmUIWindowReview::CloseReviewWindow() {
  // Clearing the id makes the check in Init fail to match, so the next show spawns the NPC again.
  if (QmObjectHandler* npc = ObjectHandler.Get()) npc->DisplayNpcID = 0;
  QmUIMode::End(eQmUIMode::Review_Main, QmUIMode::useWindowTask);
}

rt::Seam<std::function<std::string()>>& UICreditsDataVersionSeam() {
  static rt::Seam<std::function<std::string()>> seam("DataVersion");
  return seam;
}
RT_SEAM_AT_START(UICreditsDataVersionSeam);

void QmUIWindowCredits::SettingLabel() {
  if (!Text_DataVersion) return;
  const std::function<std::string()>& dataVersion = UICreditsDataVersionSeam().Get();
  // Gives for example "DataVersion : S12 / C34". Without an answer nothing follows the S, and
  // without a client row the C part is left out.
  std::string text = "DataVersion : S" + (dataVersion ? dataVersion() : std::string());
  if (const auto* row = Quenmar::GameData::DBC_DataVersion::GetData(1, false))
    text = text + " / C" + row->Version();
  Text_DataVersion->SetText(text);
}

QmUIWindowPermissionPopup::QmUIWindowPermissionPopup() {
  RT_MESSAGE_METHODS(QmUIReviewMessages, QM_UI_PERMISSION_METHODS);
}
