/*
 * Runs the exchange machine through three windows: the machine itself, the item picker and the
 * result. They share the CDExchangeItem context, which holds the chosen item, the count, the
 * rewards and the reply. The picker's choice redraws the machine, a confirmed question sends the
 * request, and the reply starts a timed loading animation. When that ends, the result mode begins,
 * and collecting there clears the result and ends the mode. The back key and input are locked
 * while loading, so each way out of it must pass through the release.
 */
#include "ui/windows/item/qm_ui_window_exchange_item.h"

#include <algorithm>
#include <string>

#include "foundation/util/qm_util_widgets.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_slider.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "context/client_data.h"
#include "context/hud/cd_hud_display.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_item.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/ref_item_kinds.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/messages/field_messages.h"
#include "requests/qm_request_exchange.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/displays/qm_ui_display_ports.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_sub_state.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "ui/slots/economy/qm_ui_layout_exchange_slots.h"
#include "ui/windows/guild/qm_ui_window_donation_item.h"
#include "ui_base/framework/qm_borrowed_context.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowExchangeItem, QmUIWindow, RT_FIELD(m_ExchangeLoadingTime), RT_FIELD(m_ExchangeItem),
          RT_FIELD(m_RareRewards), RT_FIELD(RewardItemLayout), RT_FIELD(m_LoadingSubState), RT_FIELD(m_CountSlider),
          RT_FIELD(m_LoadingProgress))
QM_UI_WINDOW_REGISTER(WindowExchangeItem, ExchangeMachine_Main, QmUIWindowExchangeItem)
RT_RECORD(QmUIWindowExchangeItemSelect, QmUIWindow, RT_FIELD(ExchangeItemLayout), RT_FIELD(m_ExchangeMessage),
          RT_FIELD(m_DonationMessage), RT_FIELD(m_ExchangeTitle), RT_FIELD(m_DonationTitle))
QM_UI_WINDOW_REGISTER(WindowExchangeItemSelect, ExchangeMachine_Select, QmUIWindowExchangeItemSelect)
RT_ROOT_RECORD(QmExchangeResult, RT_FIELD(m_RootObj), RT_FIELD(m_effRare), RT_FIELD(m_icon), RT_FIELD(m_amount))
RT_RECORD(QmUIWindowExchangeResult, QmUIWindow, RT_FIELD(m_normal), RT_FIELD(m_rare), RT_FIELD(m_results),
          RT_FIELD(m_btnExchange))
QM_UI_WINDOW_REGISTER(WindowExchangeResult, ExchangeMachine_Result, QmUIWindowExchangeResult)

#define QM_UI_EXCHANGE_METHODS(X) \
  X(OnButton_SelectItem) X(OnSlider_Increase) X(OnSlider_Decrease) X(OnSlider_ValueChanged) X(OnButton_ExchangeItem)
RT_MESSAGE_NAMES(QmUIExchangeMessages, QM_UI_EXCHANGE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_EXCHANGE_METHODS)
#define QM_UI_EXCHANGE_SELECT_METHODS(X) X(OnToggle_SelectTab) X(OnButton_Close)
RT_MESSAGE_NAMES(QmUIExchangeSelectMessages, QM_UI_EXCHANGE_SELECT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_EXCHANGE_SELECT_METHODS)
#define QM_UI_EXCHANGE_RESULT_METHODS(X) X(OnButton_GetReward)
RT_MESSAGE_NAMES(QmUIExchangeResultMessages, QM_UI_EXCHANGE_RESULT_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_EXCHANGE_RESULT_METHODS)

namespace {

// Lower bound for the loading time. OnUpdateUI divides by the duration, so a configured 0 becomes
// 0.1 and the division stays valid.
constexpr float kMinLoadingSeconds = 0.1f;
// Seconds to wait before collecting is allowed when the result stamp has no tween to give a
// duration.
constexpr float kStampWithoutTween = 0.1f;

CDExchangeItem& Exchange() { return *CDExchangeItem::Get(); }

// The row template sits inactive below its list.
template <class Row>
void InitRows(QmUILayoutScrollView* list) {
  // A filled prefab list means the template was registered before, so a second call adds no
  // duplicate.
  if (!list || !list->m_LayoutBasePrefab.empty()) return;
  auto rows = list->GetGameObject()->GetComponentsInChildren<Row>(true);
  if (rows.empty()) return;
  list->m_LayoutBasePrefab.push_back({rt::Ref<QmUILayoutDrawItem>(rows.front()), 0, 0, 0});
  list->InitBasePrefab(true);
}

// Rebuilds a list and hands its row objects to the caller's vector. The vector is emptied first,
// so a missing list, no records or a failed layout all leave it empty instead of holding rows of
// the previous build. With keepPosition false the scroll returns to its start.
void LayOut(QmUILayoutScrollView* list, const QmUILayoutScrollView::Records& records, bool keepPosition,
            std::vector<std::shared_ptr<QmUILayoutItem>>& items) {
  items.clear();
  if (!list) return;
  if (!keepPosition) list->ClearStartPosition();
  if (records.empty()) {
    list->ClearLayout(false);
    return;
  }
  std::optional<QmUILayoutScrollView::Items> made =
      list->AutoSettingLayout(keepPosition, static_cast<int>(records.size()), &records);
  if (made) items = std::move(*made);
  list->RefreshScrollView(true, false);
}

void ShowNameTooltip(int32_t itemId, QmUIItemIcon* icon) {
  const DBC_ItemData* item = DBC_ItemData::GetData(itemId, false);
  if (!item || !icon) return;
  // The tooltip hangs on the inner picture when the widget has one, otherwise on the widget
  // itself.
  rt::Transform* at = icon->Icon ? icon->Icon->GetTransform() : icon->GetTransform();
  UIDisplayFrameworkSeam()->ShowStringTooltip(std::string(item->Name()), at);
}

void ListenToClicks(rt::GameObject* target, std::function<void(rt::GameObject*)> onClick) {
  if (target) rt::ui::UIEventListener::Get(target)->onClick = std::move(onClick);
}

}  // namespace

// ---- the exchange window

QmUIWindowExchangeItem::QmUIWindowExchangeItem() { RT_MESSAGE_METHODS(QmUIExchangeMessages, QM_UI_EXCHANGE_METHODS); }
// The back-key block is a static flag that outlives the window, so a window destroyed during
// loading has to clear it. m_holdsBackKey makes sure it clears only a block it set itself.
QmUIWindowExchangeItem::~QmUIWindowExchangeItem() {
  if (m_holdsBackKey) QmUIBackButtonHandler::BlockExecuteBackButtonHandler = false;
}

QmUIWindowExchangeItem* QmUIWindowExchangeItem::Existing() {
  return QmExistingWindow(eQmWindowType::ExchangeMachine_Main, &QmUIMode::WindowExchangeItem);
}

void QmUIWindowExchangeItem::OnAwakeUI() {
  InitRows<QmUILayoutExchangeRewardSlot>(RewardItemLayout.Get());
  SetContext(QmBorrowedContext(&Exchange()));
  for (const auto& icon : m_RareRewards)
    if (icon) ListenToClicks(icon->GetGameObject(), [this](rt::GameObject* go) { OnButton_RareReward(go); });
}

void QmUIWindowExchangeItem::OnShowBefore() {
  m_msgbox.reset();
  UpdateExchangeItem();
  UpdateLayoutScroll(false);
  // Prices and what the wallet can pay may have changed while the window was away.
  CDExchangeItem& c = Exchange();
  if (c.SelectedItemCount() > 0) c.SetItemCount(c.SelectedItemCount());
  // The machine does not wait on its own request. It listens for the context's signal that a reply
  // was taken, and only while it is shown.
  ListenWhileShown(c.OnReplyTaken().Connect([this] { StartExchangeLoading(); }));
}

void QmUIWindowExchangeItem::OnHideAfter() {
  // A machine that stops working with its window gives back every lock it took.
  EndLoading(false);
}

void QmUIWindowExchangeItem::SetSlider(int steps, float value) {
  QmUtil::SetSliderStepsQuietly(m_CountSlider.Get(), steps, value);
}

// Redraws the machine from the context: item, rare rewards, slider and buttons. Without a
// selection it empties the item slot, sets the slider to zero steps and stops there.
void QmUIWindowExchangeItem::UpdateExchangeItem() {
  if (m_LoadingSubState) m_LoadingSubState->SetState(eQmUISubState::Exchange_Loading_Off, true);
  CDExchangeItem& c = Exchange();
  const std::optional<QmExchangeData>& data = c.SelectedExchangeData();
  if (!data || !c.IsSelectedItem()) {
    if (m_ExchangeItem) m_ExchangeItem->EmptySlot();
    SetSlider(0, 0);
    return;
  }
  if (m_ExchangeItem) {
    // A nonzero unique key marks a single owned piece with its own colours, so these are passed
    // along; a stack is drawn from its item id alone.
    if (data->m_UniqueKey != 0)
      m_ExchangeItem->SetItem(data->m_itemId, data->m_colorA, data->m_colorB, nullptr);
    else
      m_ExchangeItem->SetItem(data->m_itemId, nullptr);
  }
  for (size_t i = 0; i < m_RareRewards.size(); ++i) {
    QmUIItemIcon* icon = m_RareRewards[i].Get();
    if (!icon) continue;
    // The reward list can be shorter than the row of icons and can hold null or zero-id entries;
    // in each of these cases the icon is emptied so that no reward of an earlier item stays on it.
    const bool has = i < c.m_RareRewardList.size() && c.m_RareRewardList[i] && c.m_RareRewardList[i]->ItemId() != 0;
    if (has)
      icon->SetItem(c.m_RareRewardList[i]->ItemId(), nullptr);
    else
      icon->EmptySlot();
  }
  // Counts from 1 to max are spread over the slider's 0 to 1. With max 5 and count 3 the value is
  // (3 - 1) / (5 - 1) = 0.5. At max 1 the divisor would be zero, so that case takes the fixed full
  // slider instead.
  const int32_t max = c.MaxItemCount();
  if (max > 1)
    SetSlider(max, static_cast<float>(c.SelectedItemCount() - 1) / static_cast<float>(max - 1));
  else
    SetSlider(1, 1);
  c.UpdateButtonEnable();
}

// Makes one record per reward in the context, in the same order. Pass true to keep the player's
// scroll position, false when the rewards belong to another item.
void QmUIWindowExchangeItem::UpdateLayoutScroll(bool bShowPosSave) {
  QmUILayoutScrollView::Records records;
  for (const auto& reward : Exchange().m_RewardList)
    records.push_back(std::make_shared<QmUILayoutExchangeRewardSlot::ItemSlotData>(reward));
  LayOut(RewardItemLayout.Get(), records, bShowPosSave, m_items);
}

// The picker also serves guild donations, so it is told which window it picks for. The choice
// comes back through OnExchangeChosen, not as a return value.
void QmUIWindowExchangeItem::OnButton_SelectItem() {
  if (QmUIWindowExchangeItemSelect* picker = QmUIMode::WindowExchangeItemSelect())
    picker->ShowExchangeItemSelect(eQmExchangeWindow::ExchangeMachine);
}

// Moves the slider by one step and leaves the count to OnSlider_ValueChanged, so buttons and
// dragging share one path.
void QmUIWindowExchangeItem::OnSlider_Increase() { QmUtil::MoveSliderSteps(m_CountSlider.Get(), 1.0f); }

void QmUIWindowExchangeItem::OnSlider_Decrease() { QmUtil::MoveSliderSteps(m_CountSlider.Get(), -1.0f); }

void QmUIWindowExchangeItem::OnSlider_ValueChanged() {
  CDExchangeItem& c = Exchange();
  if (!m_CountSlider) return;
  // Below two there is nothing to choose, so the slider is pinned and the count is left alone: a
  // maximum of 1 puts it at 1, and 0 or less puts it at 0.
  if (c.MaxItemCount() < 2) {
    QmUtil::SetSliderQuietly(m_CountSlider.Get(), static_cast<float>(std::clamp(c.MaxItemCount(), 0, 1)));
    return;
  }
  const int32_t count = QmUtil::SliderStepCount(*m_CountSlider);
  c.SetItemCount(count);
  // The rewards depend on the count, so their rows are rebuilt; keeping the position stops the
  // list from jumping while the slider is dragged.
  UpdateLayoutScroll(true);
}

// Finds the reward by comparing the tapped object with each icon. Icons and rewards share an
// index, so the loop stops at the shorter of the two lists, and an empty cell shows no tooltip.
void QmUIWindowExchangeItem::OnButton_RareReward(rt::GameObject* go) {
  const CDExchangeItem& c = Exchange();
  for (size_t i = 0; i < m_RareRewards.size() && i < c.m_RareRewardList.size(); ++i) {
    QmUIItemIcon* icon = m_RareRewards[i].Get();
    const auto& reward = c.m_RareRewardList[i];
    if (!icon || !reward || reward->ItemId() == 0 || icon->GetGameObject() != go) continue;
    ShowNameTooltip(reward->ItemId(), icon);
    return;
  }
}

// Asks before exchanging. Nothing happens without a selection, with a count of zero or less, or
// while the context has the button disabled.
void QmUIWindowExchangeItem::OnButton_ExchangeItem() {
  CDExchangeItem& c = Exchange();
  if (!c.SelectedExchangeData() || c.SelectedItemCount() <= 0 || !c.EnableExchangeButton()) return;
  // A question still open swallows further presses, so one exchange cannot be asked for twice at
  // once.
  if (m_msgbox && !m_msgbox->IsClosed()) return;
  // The answer can arrive after the window is gone, so the callback holds a checked reference
  // rather than the bare this pointer.
  rt::Ref<QmUIWindowExchangeItem> self(this);
  m_msgbox = QmString::MsgBox(Ref_MessageBox::ExchangeItem_Confirm, [self](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (QmUIWindowExchangeItem* w = self.Get()) w->m_msgbox.reset();
    if (answer != QmMsgBoxAnswer::OkYes) return;
    // Selection and count are read again when the answer comes, so the request carries the
    // context's present state and not that of the button press. It uses nothing of the window, and
    // therefore goes out even if the window has gone.
    const CDExchangeItem& now = Exchange();
    const std::optional<QmExchangeData>& data = now.SelectedExchangeData();
    if (!data || !QmTask::Get()) return;
    QmTask::Get()->Request(QmNamedRoutine{QmRequestExchange::kRoutineName,
                                          QmRequestExchange::_ExchangeItem(*data, now.SelectedItemCount())});
  });
}

void QmUIWindowExchangeItem::OnApplicationPause(bool) {
  // Going away and coming back both close the question: the choice may be stale by then.
  if (m_msgbox && !m_msgbox->IsClosed()) m_msgbox->Dismiss();
  m_msgbox.reset();
}

// Takes the locks and starts the countdown. A second reply during a running animation is ignored,
// so the locks are not taken twice and the time does not restart.
void QmUIWindowExchangeItem::StartExchangeLoading() {
  // Only a shown window plays (and later ends) the animation; a hidden one takes no lock.
  if (!IsShowWindow() || IsWorking()) return;
  if (!m_holdsBackKey) {
    m_holdsBackKey = true;
    QmUIBackButtonHandler::BlockExecuteBackButtonHandler = true;
  }
  m_inputLock = std::make_unique<QmPacketWaitHold>(QmUiServices::RaiseInputLock(eQmLock::_Exchange_Loading));
  if (m_LoadingSubState) m_LoadingSubState->SetState(eQmUISubState::Exchange_Loading_On, true);
  CDExchangeItem& c = Exchange();
  // The flag is set before UpdateButtonEnable() so that the refresh works with the loading state
  // already on. EndLoading keeps the same order.
  c.SetIsExchangeLoading(true);
  c.SetExchangeLoadingRate(1);
  c.UpdateButtonEnable();
  // Zero starts the clock that OnUpdateUI advances; EndLoading puts it back to -1 for idle.
  m_loadingElapsed = 0;
  if (m_LoadingProgress) m_LoadingProgress->SetValue(1);
}

// Runs the bar down from 1 to 0. With a duration of 2 seconds, 0.5 seconds in gives 1 - 0.5 / 2 =
// 0.75. Unscaled time keeps the countdown going when game time is slowed or stopped, so the locks
// are still released.
void QmUIWindowExchangeItem::OnUpdateUI() {
  if (!IsWorking()) return;
  const float duration = std::max(kMinLoadingSeconds, m_ExchangeLoadingTime);
  m_loadingElapsed += rt::Time::UnscaledDeltaTime();
  if (m_LoadingProgress) m_LoadingProgress->SetValue(std::max(0.0f, 1.0f - m_loadingElapsed / duration));
  if (m_loadingElapsed >= duration) EndLoading(true);
}

// The single way out of loading, used by the finished countdown and by hiding. Only the countdown
// asks for the result window. A call while idle just lets go of the locks, which does nothing if
// none are held.
void QmUIWindowExchangeItem::EndLoading(bool showResult) {
  // Must be read before the elapsed time is reset below, because that reset ends the working
  // state.
  const bool wasWorking = IsWorking();
  m_loadingElapsed = -1;
  if (std::exchange(m_holdsBackKey, false)) QmUIBackButtonHandler::BlockExecuteBackButtonHandler = false;
  m_inputLock.reset();
  if (!wasWorking) return;
  CDExchangeItem& c = Exchange();
  c.SetIsExchangeLoading(false);
  c.SetExchangeLoadingRate(0);
  c.UpdateButtonEnable();
  if (m_LoadingSubState) m_LoadingSubState->SetState(eQmUISubState::Exchange_Loading_Off, true);
  // The wallet already holds the reply (the context applies it on arrival), so the price is
  // not taken off it a second time here.
  if (showResult) QmUIMode::Begin(eQmUIMode::ExchangeMachine_Result, QmUIMode::useWindowTask);
}

// ---- the item picker

QmUIWindowExchangeItemSelect::QmUIWindowExchangeItemSelect() : m_CurrentTabType(Ref_ItemType::Max) {
  // The picker starts with Max as its tab, the value UpdateList uses for anything other than place
  // items and clothes.
  RT_MESSAGE_METHODS(QmUIExchangeSelectMessages, QM_UI_EXCHANGE_SELECT_METHODS);
}
QmUIWindowExchangeItemSelect::~QmUIWindowExchangeItemSelect() = default;

QmUIWindowExchangeItemSelect* QmUIWindowExchangeItemSelect::Existing() {
  return QmExistingWindow(eQmWindowType::ExchangeMachine_Select, &QmUIMode::WindowExchangeItemSelect);
}

void QmUIWindowExchangeItemSelect::OnAwakeUI() {
  InitRows<QmUILayoutExchangeItemSlot>(ExchangeItemLayout.Get());
  // A tab change travels from the toggle message to OnToggle_SelectTab, on to the handler's
  // UpdateTabByType, and back through this function into UpdateTab.
  for (QmUISelectTabHandler* handler : GetGameObject()->GetComponentsInChildren<QmUISelectTabHandler>(true))
    handler->SetUpdateFunc([this](Ref_ItemType type) { UpdateTab(type); });
}

// Opens the picker for one of its users, with that user's title and message. The type is stored
// first because showing the window builds the list, and the list is filtered by it. A picker
// already open only rebuilds its list.
void QmUIWindowExchangeItemSelect::ShowExchangeItemSelect(eQmExchangeWindow wType) {
  m_WindowType = wType;
  const bool exchange = wType == eQmExchangeWindow::ExchangeMachine;
  const bool donation = wType == eQmExchangeWindow::Guild_Donation_Office;
  if (m_ExchangeMessage) m_ExchangeMessage->SetActive(exchange);
  if (m_ExchangeTitle) m_ExchangeTitle->SetActive(exchange);
  if (m_DonationMessage) m_DonationMessage->SetActive(donation);
  if (m_DonationTitle) m_DonationTitle->SetActive(donation);
  if (IsShowWindow())
    UpdateList();
  else
    QmUIWindow::ShowWindow(this);
}

void QmUIWindowExchangeItemSelect::OnShowBefore() {
  // A listed item chosen: the window it was picked for redraws with it.
  ListenWhileShown(QmUILayoutExchangeItemSlot::OnDonationChosen().Connect([] {
    if (QmUIWindowDonationItem* panel = QmUIWindowDonationItem::OfficePanel()) panel->UpdateExchangeItem();
  }));
  // Only a machine window that already exists is redrawn. Its reward list goes back to the top,
  // since the rewards now belong to a different item.
  ListenWhileShown(QmUILayoutExchangeItemSlot::OnExchangeChosen().Connect([] {
    if (QmUIWindowExchangeItem* machine = QmUIWindowExchangeItem::Existing()) {
      machine->UpdateExchangeItem();
      machine->UpdateLayoutScroll(false);
    }
  }));
  // The tab of the last visit is kept through hiding, so the toggles are brought in line with it
  // on each show. The false sets them without notifying, as the list is built once just below.
  for (QmUISelectTabHandler* handler : GetGameObject()->GetComponentsInChildren<QmUISelectTabHandler>(true))
    if (auto* toggle = handler->GetGameObject()->GetComponent<rt::ui::UIToggle>())
      toggle->Set(handler->m_TabType == m_CurrentTabType, false);
  UpdateList();
}

// Drops the row references together with the layout; OnShowBefore builds both anew.
void QmUIWindowExchangeItemSelect::OnHideAfter() {
  m_items.clear();
  if (QmUILayoutScrollView* list = ExchangeItemLayout.Get()) list->ClearLayout(true);
}

// Choosing the current tab again is ignored, which spares a rebuild and keeps the scroll position.
void QmUIWindowExchangeItemSelect::UpdateTab(Ref_ItemType type) {
  if (type == m_CurrentTabType) return;
  m_CurrentTabType = type;
  UpdateList();
}

// A toggle also reports when it is switched off, so only the one that is now on passes its tab
// along.
void QmUIWindowExchangeItemSelect::OnToggle_SelectTab() {
  rt::ui::UIToggle* toggle = rt::ui::UIToggle::current;
  if (!toggle || !toggle->value()) return;
  if (auto* handler = toggle->GetGameObject()->GetComponent<QmUISelectTabHandler>()) handler->UpdateTabByType();
}

void QmUIWindowExchangeItemSelect::OnButton_Close() { QmUIWindow::CloseWindow(this); }

void QmUIWindowExchangeItemSelect::UpdateList() {
  // Any tab other than place items and clothes is folded into Max before the context is asked, so
  // the query sees just three possible values.
  const Ref_ItemType tab = m_CurrentTabType == Ref_ItemType::PLACEITEM || m_CurrentTabType == Ref_ItemType::CLOTHITEM
                               ? m_CurrentTabType
                               : Ref_ItemType::Max;
  QmUILayoutScrollView::Records records;
  for (const QmExchangeData& row : Exchange().CaculateInventoryExchangeItemList(tab, m_WindowType))
    records.push_back(std::make_shared<QmUILayoutExchangeItemSlot::ItemSlotData>(row));
  LayOut(ExchangeItemLayout.Get(), records, false, m_items);
}

// ---- the result window

QmUIWindowExchangeResult::QmUIWindowExchangeResult() {
  RT_MESSAGE_METHODS(QmUIExchangeResultMessages, QM_UI_EXCHANGE_RESULT_METHODS);
}
QmUIWindowExchangeResult::~QmUIWindowExchangeResult() = default;

// Looks up the stamps' tween players once. Either may be missing, and OnShowActionFinish then
// falls back to plain activation.
void QmUIWindowExchangeResult::OnAwakeUI() {
  if (m_normal) m_tweenNormal = m_normal->GetComponent<QmUITweenAnimPlayer>();
  if (m_rare) m_tweenRare = m_rare->GetComponent<QmUITweenAnimPlayer>();
  // The listener sits on each cell's icon; the tap is matched against that same object.
  for (const QmExchangeResult& cell : m_results)
    if (cell.m_icon) ListenToClicks(cell.m_icon->GetGameObject(), [this](rt::GameObject* go) { OnButton_RewardClick(go); });
}

void QmUIWindowExchangeResult::SetCollectEnabled(bool enabled) {
  if (!m_btnExchange) return;
  if (auto* button = m_btnExchange->GetComponent<rt::ui::UIButton>()) button->SetIsEnabled(enabled);
}

bool QmUIWindowExchangeResult::IsCollectEnabled() const {
  const auto* button = m_btnExchange ? m_btnExchange->GetComponent<rt::ui::UIButton>() : nullptr;
  return button && button->isEnabled();
}

// Prepares the cells while both stamps are hidden and collecting is disabled; OnShowActionFinish
// and the countdown after it turn these on.
void QmUIWindowExchangeResult::OnShowBefore() {
  SetCollectEnabled(false);
  m_stampWait = -1;
  if (m_normal) m_normal->SetActive(false);
  if (m_rare) m_rare->SetActive(false);
  const std::vector<QmExchangeResultData>& entries = Exchange().m_ResultList;
  // Cells and results are paired by index. With 3 results and 10 cells, cells 0 to 2 are filled
  // and cells 3 to 9 are switched off. Results beyond the last cell get no cell.
  for (size_t i = 0; i < m_results.size(); ++i) {
    QmExchangeResult& cell = m_results[i];
    const bool used = i < entries.size();
    if (used) {
      if (cell.m_icon) cell.m_icon->SetItem(entries[i].m_itemId, nullptr);
      if (cell.m_amount) cell.m_amount->SetAmount(entries[i].m_itemId, entries[i].m_count);
      if (cell.m_effRare) cell.m_effRare->SetActive(entries[i].m_isRare);
    }
    if (cell.m_RootObj) cell.m_RootObj->SetActive(used);
  }
  // Arms the collect button for one use per showing.
  m_bBtnReward = true;
}

// Plays the stamp once the window's own opening has finished. One rare result among the entries is
// enough to choose the rare stamp, as the context keeps a single flag for the whole reply.
void QmUIWindowExchangeResult::OnShowActionFinish() {
  const bool rare = Exchange().m_hasRareResult;
  rt::GameObject* stamp = rare ? m_rare.Get() : m_normal.Get();
  QmUITweenAnimPlayer* tween = rare ? m_tweenRare.Get() : m_tweenNormal.Get();
  if (tween)
    tween->SetActiveWithTween(true, false, false);
  else if (stamp)
    stamp->SetActive(true);
  // The collect button stays disabled for as long as the tween lasts, or for the short fixed wait
  // without one.
  m_stampWait = tween ? tween->SelfEnableTotalDuration() : kStampWithoutTween;
}

// Counts the stamp's time down and enables collecting once. A negative value means no countdown is
// running, so the button is not enabled again on later frames.
void QmUIWindowExchangeResult::OnUpdateUI() {
  if (m_stampWait < 0) return;
  m_stampWait -= rt::Time::UnscaledDeltaTime();
  if (m_stampWait > 0) return;
  m_stampWait = -1;
  SetCollectEnabled(true);
}

// Stops a countdown cut short by hiding, so it cannot enable the button on a later showing.
void QmUIWindowExchangeResult::OnHideAfter() { m_stampWait = -1; }

// Shows the rewards flying to the HUD, then clears the result and leaves the result mode.
void QmUIWindowExchangeResult::OnButton_GetReward() {
  // The flag is taken and cleared in one step, so a second tap while the window is closing does
  // nothing. OnShowBefore sets it again.
  if (!std::exchange(m_bBtnReward, false)) return;
  CDExchangeItem& c = Exchange();
  if (c.m_result) {
    // The player's items and wallet took the reply when it arrived; the collect shows it.
    const UserMoney gained = c.GainedMoney();
    const CDUser* user = ClientData::MyUser();
    const CDProfile* profile = user ? user->Profile.get() : nullptr;
    // SettingBegin and SettingEnd bracket the fly-outs. An early return added between them would
    // leave the HUD's setting open.
    CDHudDisplay::SettingBegin(gained, true);
    if (QmUIPanelResultObjMgr* flyOuts = QmUIPanelResultObjMgr::Get()) {
      int32_t index = 0;
      const rt::Vector3 fallback = GetTransform()->Position();
      for (size_t i = 0; i < c.m_ResultList.size(); ++i) {
        // When the window has cells, results without one get no fly-out. When it has no cells,
        // each result still flies, starting from the window's own position.
        if (!m_results.empty() && i >= m_results.size()) continue;
        const QmExchangeResultData& entry = c.m_ResultList[i];
        const rt::GameObject* root = i < m_results.size() ? m_results[i].m_RootObj.Get() : nullptr;
        const rt::Vector3 from = root ? root->GetTransform()->Position() : fallback;
        switch (QmUtil::GetRewardTypeByItemID(entry.m_itemId)) {
          case Ref_RewardType::GOLD:
            flyOuts->AddPrice(Ref_PriceType::GOLD, gained.gold, profile ? profile->Gold() : 0, index, false, from);
            break;
          case Ref_RewardType::HEART:
            flyOuts->AddPrice(Ref_PriceType::HEART, gained.heart, profile ? profile->Heart() : 0, index, false, from);
            break;
          case Ref_RewardType::CASH:
            // The cast comes before the addition, so free and paid cash are summed in 64 bits and
            // a large total cannot overflow a narrower type.
            flyOuts->AddPrice(Ref_PriceType::CASH, static_cast<int64_t>(gained.cashFree) + gained.cashPay,
                              profile ? static_cast<int64_t>(profile->Cash_Free()) + profile->Cash_Pay() : 0, index,
                              false, from);
            break;
          case Ref_RewardType::ITEM:
            flyOuts->AddItem(entry.m_itemId, entry.m_count, entry.m_count, index, false, from);
            break;
          default: break;
        }
      }
    }
    CDHudDisplay::SettingEnd();
    if (c.m_result->senedMail) QmString::MsgBox(Ref_MessageBox::ExchangeItem_Inventory_Full);
  }
  // Clearing comes after the last use of m_result and m_ResultList above; done earlier, the
  // fly-outs and the mail notice would have nothing to read.
  c.CollectResult();
  c.SetSameItem();
  QmUIMode::End(eQmUIMode::ExchangeMachine_Result, QmUIMode::useWindowTask);
}

// Matches the tapped object to a cell icon and names the result at the same index. Stopping at the
// shorter list keeps cells without a result from answering.
void QmUIWindowExchangeResult::OnButton_RewardClick(rt::GameObject* go) {
  const std::vector<QmExchangeResultData>& entries = Exchange().m_ResultList;
  for (size_t i = 0; i < m_results.size() && i < entries.size(); ++i) {
    QmUIItemIcon* icon = m_results[i].m_icon.Get();
    if (!icon || icon->GetGameObject() != go) continue;
    ShowNameTooltip(entries[i].m_itemId, icon);
    return;
  }
}
