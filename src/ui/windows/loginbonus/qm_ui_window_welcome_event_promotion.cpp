/*
 * Lists the welcome event's reward steps, lets the player claim one and counts down to the event's
 * end. On show, Refresh rebuilds ItemDatas from the event's rewardInfoList and the scroll view
 * lays out its rows from those records. A claim only sends a request; the matching row is redrawn
 * when OnStepDone delivers that step's condition as text. The HUD widget in the same file shows
 * the event's entry while the player qualifies and time is left, and both countdowns take their
 * end from EventEnd.
 */
#include "ui/windows/loginbonus/qm_ui_window_welcome_event_promotion.h"

#include <charconv>

#include "context/client_data.h"
#include "context/loginbonus/cd_login_bonus.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_time.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request.h"
#include "requests/qm_request_benefits.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui/slots/economy/qm_ui_layout_welcome_event_promotion_slot.h"

RT_RECORD(QmUIWindowWelcomeEventPromotion, QmUIWindow, RT_FIELD(PromotionScrollView), RT_FIELD(scrollRect),
          RT_FIELD(m_RemainTime))
QM_UI_WINDOW_REGISTER(WindowWelcomePromotion, Quest_Event, QmUIWindowWelcomeEventPromotion)
RT_ROOT_RECORD(QmUIWindowWidgetEventQuest, RT_FIELD(m_EventQuest), RT_FIELD(m_arrow), RT_FIELD(m_RemainTime),
               RT_FIELD(m_first))
RT_COMPONENT(QmUIWindowWidgetEventQuest)
RT_ROOT_RECORD(QmWelcomeEventPromotionBtnCtrl)
RT_COMPONENT(QmWelcomeEventPromotionBtnCtrl)

using Row = QmUILayoutWelcomeEventPromotionSlot::ItemSlotData;

namespace {

CDWelcomeEventPromotion* Event() {
  CDUser* user = ClientData::MyUser();
  return user ? user->WelComeEventPromotion.get() : nullptr;
}

}  // namespace

#define QM_UI_WELCOME_EVENT_METHODS(X) X(Close)
RT_MESSAGE_NAMES(QmUIWelcomeEventMessages, QM_UI_WELCOME_EVENT_METHODS)

QmUIWindowWelcomeEventPromotion::QmUIWindowWelcomeEventPromotion() {
  RT_MESSAGE_METHODS(QmUIWelcomeEventMessages, QM_UI_WELCOME_EVENT_METHODS);
  // Connected for the window object rather than through ListenWhileShown, so a finished step is
  // also handled while the window is not showing.
  stepDone_ = CDWelcomeEventPromotion::OnStepDone().Connect(
      [this](const std::string& condition) { EventExecuteSlotStateChange(condition); });
}

// The constant counts milliseconds from the Unix epoch: 86400000 would give 2 January 1970, 00:00
// UTC. The window and the HUD widget both call this, so they count down to the same moment.
rt::DateTime QmUIWindowWelcomeEventPromotion::EventEnd() {
  // The constant's default lies past the last representable date: the event never ends then.
  return rt::DateTime::UnixEpoch
      .TryAddMilliseconds(static_cast<double>(QmServerConstants::Get()->NEW_RETURN_USER_EVAL_END_TIME()))
      .value_or(rt::DateTime::MaxValue);
}

void QmUIWindowWelcomeEventPromotion::OpenWelcomePromotion() {
  QmUIMode::Begin(eQmUIMode::Quest_Event, QmUIMode::useWindowTask);
}

void QmUIWindowWelcomeEventPromotion::Close() { CloseWindow(this); }

void QmUIWindowWelcomeEventPromotion::OnAwakeUI() {
  // A view that already has a base prefab is left as it is, so the template row is not added a
  // second time.
  if (!PromotionScrollView || !PromotionScrollView->m_LayoutBasePrefab.empty()) return;
  // The row template is found by its object name, so renaming "Row" in the layout leaves the view
  // without a prefab from here.
  rt::GameObject* row = PromotionScrollView->GetGameObject()->FindChild("Row");
  auto* slot = row ? row->GetComponent<QmUILayoutWelcomeEventPromotionSlot>() : nullptr;
  if (!slot) return;
  PromotionScrollView->m_LayoutBasePrefab.push_back({rt::Ref<QmUILayoutDrawItem>(slot), 0, 0, 0});
  PromotionScrollView->InitBasePrefab(true);
}

void QmUIWindowWelcomeEventPromotion::OnShowBefore() {
  QmUIWindow::OnShowBefore();
  // The watch outlives a hide, so it starts afresh with each show and does not compare against the
  // previous one.
  remainWatch_.Reset();
  // A listed day's claim button while the event shows its days.
  ListenWhileShown(QmUILayoutWelcomeEventPromotionSlot::OnGetReward().Connect([this] { OnClickStepRewardComplete(); }));
}

void QmUIWindowWelcomeEventPromotion::OnShowAfter() {
  Refresh();
  ExpireTime = EventEnd();
}

void QmUIWindowWelcomeEventPromotion::OnHideAfter() { ClearList(); }

// Drops the laid-out items and the records along with the view's layout, so none of the three
// outlives the others after a hide or before a rebuild.
void QmUIWindowWelcomeEventPromotion::ClearList() {
  layoutItems.clear();
  ItemDatas.clear();
  if (PromotionScrollView) PromotionScrollView->ClearLayout(false);
}

void QmUIWindowWelcomeEventPromotion::Refresh() {
  ClearList();
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) {
    ItemDatas.clear();
    // The event's ability is set before the update and the layout below, so the rows are built
    // after it has taken effect.
    if (CDWelcomeEventPromotion* event = Event()) event->SetAbility();
  }
  EventExecuteUpdateInfo();
  UpdateLayoutScroll();
}

void QmUIWindowWelcomeEventPromotion::UpdateWelcomePromotionList() {
  EventExecuteUpdateInfo();
  UpdateLayoutScroll();
}

void QmUIWindowWelcomeEventPromotion::UpdateLayoutScroll() {
  CDWelcomeEventPromotion* event = Event();
  if (!event || !PromotionScrollView) return;
  // Null steps are skipped, so the count passed to the layout is that of the records and can be
  // lower than the size of rewardInfoList.
  for (const auto& step : event->rewardInfoList)
    if (step) ItemDatas.push_back(std::make_shared<Row>(step, scrollRect.Get()));
  PromotionScrollView->ClearLayout(false);
  auto laidOut = PromotionScrollView->AutoSettingLayout(false, static_cast<int>(ItemDatas.size()), &ItemDatas);
  // A layout call that yields nothing leaves an empty item list rather than the items of an
  // earlier layout.
  layoutItems = laidOut ? std::move(*laidOut) : QmUILayoutScrollView::Items{};
  PromotionScrollView->SetShowPosition({0, 0}, {}, true, true);
}

void QmUIWindowWelcomeEventPromotion::OnClickStepRewardComplete() {
  // The request names no day, and no row changes here; that is left to
  // EventExecuteSlotStateChange.
  QmRequest::Request("QmRequest.GetWelcomeEventPromotion_EachReward",
                     QmRequestBenefits::_GetWelcomeEventPromotion_EachReward());
}

void QmUIWindowWelcomeEventPromotion::EventExecuteSlotStateChange(const std::string& condition) {
  int32_t value = 0;
  const char* end = condition.data() + condition.size();
  const auto parsed = std::from_chars(condition.data(), end, value);
  // The whole text must be one int32 number: "3" gives 3, while "", "3a" and a number too large
  // for int32 are ignored.
  if (condition.empty() || parsed.ec != std::errc() || parsed.ptr != end) return;
  CDWelcomeEventPromotion* event = Event();
  if (!event) return;
  std::shared_ptr<CDWelcomeEventPromotionRewardInfo> claimed;
  for (const auto& step : event->rewardInfoList)
    if (step && step->condition() == value) {
      // The step in the event's own list is marked first, because the new records below are built
      // from it.
      step->SetWelcomePromotionEachReward();
      claimed = step;
    }
  if (claimed)
    for (auto& record : ItemDatas) {
      auto row = std::dynamic_pointer_cast<Row>(record);
      if (row && row->PtomotionData && row->PtomotionData->condition() == value) {
        // The stored record is replaced as well as the drawn row, so the list data and the screen
        // agree on the claimed step. The first match ends the search.
        record = std::make_shared<Row>(claimed, scrollRect.Get());
        break;
      }
    }
  if (!PromotionScrollView) return;
  // Works on the slots the view has already created, so the claim shows without a new layout or a
  // jump back to the top. If no step matched, the slot is still redrawn, with the data it has.
  for (auto* row : PromotionScrollView->FindDrawItems<QmUILayoutWelcomeEventPromotionSlot>(true, false)) {
    if (row->condition != value || !row->OwnerItem()) continue;
    row->OwnerItem()->SetIsDirtyViewRect(true);
    if (claimed) row->OwnerItem()->SetDrawData(std::make_shared<Row>(claimed, scrollRect.Get()));
    // Called directly to make the slot draw again; it comes after SetDrawData so that the new
    // record is in place by then.
    row->OnSpawnedDrawItem(row->OwnerItem());
    break;
  }
}

void QmUIWindowWelcomeEventPromotion::OnUpdateUI() {
  // The label is rewritten only when the watch reports a change, not on each update.
  if (m_RemainTime && remainWatch_.Moved(ExpireTime))
    m_RemainTime->SetText(QmUtil::GetLabelTime(remainWatch_.Seconds(), false));
}

void QmUIWindowWidgetEventQuest::UpdatrEventQuest() {
  CDUser* user = ClientData::MyUser();
  CDWelcomeEventPromotion* event = Event();
  // A retention type of 0 or less hides the entry, whatever the event holds.
  if (user && user->Profile && user->Profile->RetentionType() > 0) {
    ExpireTime = QmUIWindowWelcomeEventPromotion::EventEnd();
    // The comparison is strict, so at the exact end time the entry is already off. Server time is
    // used, so the device clock does not decide this. An event without reward steps is not offered
    // either.
    if (QmNetwork::CalculateServerUtcNow() < ExpireTime && event && !event->rewardInfoList.empty()) {
      if (m_EventQuest) m_EventQuest->SetActive(true);
      // The arrow comes on only if the last SetEventQuestArrow call, or the field's initial value,
      // left m_first true. A false m_first leaves the arrow untouched.
      if (m_arrow && m_first) m_arrow->SetActive(true);
      return;
    }
  }
  // Reached when any condition above fails, including a missing user or profile.
  if (m_EventQuest) m_EventQuest->SetActive(false);
}

void QmUIWindowWidgetEventQuest::SetEventQuestArrow(bool show) {
  // The state is kept even without an arrow object, since UpdatrEventQuest reads it later.
  m_first = show;
  if (m_arrow) m_arrow->SetActive(show);
}

void QmUIWindowWidgetEventQuest::Update() {
  if (m_RemainTime && remainWatch_.Moved(ExpireTime))
    m_RemainTime->SetText(QmUtil::GetLabelTime(remainWatch_.Seconds(), false));
}

#define QM_WELCOME_BTN_METHODS(X) X(OnClick_WelcomePromotion)
RT_MESSAGE_NAMES(QmWelcomeBtnMessages, QM_WELCOME_BTN_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_WELCOME_BTN_METHODS)

QmWelcomeEventPromotionBtnCtrl::QmWelcomeEventPromotionBtnCtrl() {
  RT_MESSAGE_METHODS(QmWelcomeBtnMessages, QM_WELCOME_BTN_METHODS);
}

// The opener is static, so this button needs no reference to the window.
void QmWelcomeEventPromotionBtnCtrl::OnClick_WelcomePromotion() { QmUIWindowWelcomeEventPromotion::OpenWelcomePromotion(); }
