/*
 * Runs the box list, the detail popup of one box, its drop rates and its ticket popup, and passes
 * each draw request to QmLuckyBoxMgr::BuyLuckyBox. A popup's Show method stores the box in
 * m_lbData before showing the window, because the show hooks and buttons read it from there. The
 * detail window writes the box's values into the shared CDLuckyBoxInfo, and the rate and ticket
 * popups bind to that same context, so they depend on the detail window having filled it. The
 * manager reaches these windows through the seam object installed at the end, which also triggers
 * rebuilds of the list rows.
 */
#include "ui/windows/luckybox/qm_ui_window_lucky_box.h"

#include <algorithm>
#include <string>

#include "foundation/task/qm_task_group.h"
#include "context/loading/cd_loading.h"
#include "context/shop/cd_lucky_box.h"
#include "field_overlay/qm_ui_panel_indicator_mgr.h"
#include "foundation/task/qm_task.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/pets_shops/lb_goods.h"
#include "integration/qm_platform_mgr.h"
#include "requests/qm_request.h"
#include "requests/qm_request_lucky_box.h"
#include "runtime/base/members.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/framework/qm_ui_framework_neighbours.h"
#include "ui/slots/economy/qm_ui_layout_lucky_box_prize_slots.h"
#include "ui/slots/economy/qm_ui_layout_lucky_box_slot.h"
#include "ui/windows/luckybox/qm_lucky_box_mgr.h"
#include "ui/windows/luckybox/qm_ui_window_lucky_box_mpoint.h"
#include "ui/windows/start_steps/qm_task_lucky_box_list.h"
#include "ui_base/framework/qm_borrowed_context.h"

using namespace Quenmar::GameData;

RT_RECORD(QmUIWindowLuckyBox, QmUIWindow, RT_FIELD(ShopItemLayout))
QM_UI_WINDOW_REGISTER(WindowLuckyBoxMain, LuckyBox_MainList, QmUIWindowLuckyBox)
RT_RECORD(QmUIWindowLuckyBoxInfo, QmUIWindow, RT_FIELD(ShopItemLayout), RT_FIELD(BuyButtonAlign))
QM_UI_WINDOW_REGISTER(WindowLuckyBoxInfo, LuckyBox_Popup_Info, QmUIWindowLuckyBoxInfo)
RT_RECORD(QmUIWindowLuckyBoxRate, QmUIWindow, RT_FIELD(ShopItemLayout))
QM_UI_WINDOW_REGISTER(WindowLuckyBoxRate, LuckyBox_Popup_Rate, QmUIWindowLuckyBoxRate)
RT_RECORD(QmUIWindowLuckyBoxTicket, QmUIWindow)
QM_UI_WINDOW_REGISTER(WindowLuckyboxTicket, Popup_Luckybox_Purchase, QmUIWindowLuckyBoxTicket)

#define QM_UI_LB_LIST_METHODS(X) X(OnButton_ItemGuide) X(OnButton_Close)
#define QM_UI_LB_INFO_METHODS(X)                                                                          \
  X(OnButton_Buy_1) X(OnButton_Buy_10) X(OnButton_Buy_Ticket) X(OnButton_Buy_Free) X(OnButton_UseMPoint) \
  X(OnButton_LBRateInfo) X(OnButton_Close)
#define QM_UI_LB_RATE_METHODS(X) X(OnButton_Close)
#define QM_UI_LB_TICKET_METHODS(X) X(OnButton_Buy_1) X(OnButton_Buy_10) X(OnButton_Close)
// Names shared by several windows are listed once.
#define QM_UI_LB_BROWSE_MESSAGES(X)                                                                        \
  X(OnButton_ItemGuide) X(OnButton_Close) X(OnButton_Buy_1) X(OnButton_Buy_10) X(OnButton_Buy_Ticket)     \
  X(OnButton_Buy_Free) X(OnButton_UseMPoint) X(OnButton_LBRateInfo)
RT_MESSAGE_NAMES(QmUILuckyBoxBrowseMessages, QM_UI_LB_BROWSE_MESSAGES)
RT_REGISTER_MESSAGE_NAMES(QM_UI_LB_BROWSE_MESSAGES)

namespace {

// A box's goods in their sort order (a stable sort keeps the table order among equals).
std::vector<const DBC_LBGoods*> SortedGoods(const QmLuckyBoxData& box) {
  QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get();
  std::vector<const DBC_LBGoods*> goods = mgr ? mgr->GetLBGoodsList(box.LBId) : std::vector<const DBC_LBGoods*>{};
  // The comparator below dereferences both pointers, so empty entries have to go before the sort.
  goods.erase(std::remove(goods.begin(), goods.end(), nullptr), goods.end());
  std::stable_sort(goods.begin(), goods.end(),
                   [](const DBC_LBGoods* a, const DBC_LBGoods* b) { return a->SortIndex() < b->SortIndex(); });
  return goods;
}

// A layout call that returns nothing becomes an empty list, so callers can assign the result to
// m_items without a check and never keep rows of an earlier build.
std::vector<std::shared_ptr<QmUILayoutItem>> Lay(QmUILayoutScrollView& layout, const QmUILayoutScrollView::Records& rows) {
  std::optional<QmUILayoutScrollView::Items> items =
      layout.AutoSettingLayout(false, static_cast<int>(rows.size()), &rows);
  return items ? std::move(*items) : std::vector<std::shared_ptr<QmUILayoutItem>>{};
}

void Clear(QmUILayoutScrollView* layout) {
  if (layout) layout->ClearLayout(false);
}

// Asks the window manager first, so the mode's getter is reached only when the list window already
// exists. Callers use it for refreshes and skip them on null.
QmUIWindowLuckyBox* ExistingListWindow() {
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::LuckyBox_MainList) ? QmUIMode::WindowLuckyBoxMain() : nullptr;
}

}  // namespace

// ---- the box list

QmUIWindowLuckyBox::QmUIWindowLuckyBox() { RT_MESSAGE_METHODS(QmUILuckyBoxBrowseMessages, QM_UI_LB_LIST_METHODS); }

// Draws no rows itself: it only queues the list step for the next task. Rows appear when
// UpdateLayoutScroll runs.
void QmUIWindowLuckyBox::OnShowAfter() {
  if (QmTask* task = QmTask::Get()) task->AddTaskAtNext(std::make_shared<QmTask_LuckyBoxList>(false));
}

void QmUIWindowLuckyBox::UpdateLayoutScroll() {
  QmUILayoutScrollView* layout = ShopItemLayout.Get();
  if (!layout) return;
  QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get();
  QmUILayoutScrollView::Records rows;
  if (mgr)
    for (const auto& row : mgr->GetLayoutScrollList()) rows.push_back(row);
  // SettingIndicator searches m_items and scrolls to one of them, so it can only follow the
  // layout. Without a manager an empty set of rows is laid.
  m_items = Lay(*layout, rows);
  SettingIndicator();
}

// Uses up the pending focus. With FocusIndicatorId 12 and rows 10, 12, 15, row 10 is set to None,
// row 12 takes the option and is centred, and the loop stops there.
void QmUIWindowLuckyBox::SettingIndicator() {
  if (FocusIndicatorId != 0) {
    for (const auto& item : m_items) {
      const auto data = item ? item->GetDrawData<QmUILayoutLuckyBoxSlot::ItemSlotData>() : nullptr;
      if (!data) continue;
      data->m_IndicatorOption = eQmIndicatorOption::None;
      if (!data->IsEqualLBId(FocusIndicatorId)) continue;
      data->m_IndicatorOption = FocusIndicatorOption;
      if (QmUILayoutScrollView* layout = ShopItemLayout.Get()) layout->FocusLayoutRect(item, eQmLayoutAlign::Center, 0);
      break;
    }
    // The option was written into the records after the rows were laid, so the drawn rows are told
    // to update from it.
    if (QmUILayoutScrollView* layout = ShopItemLayout.Get())
      for (QmUILayoutLuckyBoxSlot* row : layout->FindDrawItems<QmUILayoutLuckyBoxSlot>(true, false)) row->UpdateIndicator();
  }
  // Cleared even when no row matched; otherwise each later rebuild would look for the box again
  // and pull the scroll position back to it.
  FocusIndicatorId = 0;
}

// Only remembers the request: a second call before the next build replaces the first, and an id of
// 0 means no focus.
void QmUIWindowLuckyBox::FocusIndicatorByLuckyBoxID(int32_t lbId, eQmIndicatorOption option) {
  FocusIndicatorId = lbId;
  FocusIndicatorOption = option;
}

// Updates the tags on the drawn rows in place, without a rebuild, so m_items and the laid rows
// stay as they are.
void QmUIWindowLuckyBox::UpdateLayoutTagInfo() {
  if (QmUILayoutScrollView* layout = ShopItemLayout.Get())
    for (QmUILayoutLuckyBoxSlot* row : layout->FindDrawItems<QmUILayoutLuckyBoxSlot>(true, false)) row->UpdateTagInfo();
}

void QmUIWindowLuckyBox::OnButton_ItemGuide() {
  CDLoading* loading = CDLoading::Get();
  QmPlatformMgr* platform = QmPlatformMgr::Get();
  if (loading && platform) platform->ShowWebPage(loading->LuckyBoxGuideUrl().value_or(""));
}

void QmUIWindowLuckyBox::OnButton_Close() { QmUIMode::End(eQmUIMode::LuckyBox_Main, QmUIMode::useWindowTask); }

void QmUIWindowLuckyBox::OnHideAfter() {
  m_items.clear();
  Clear(ShopItemLayout.Get());
}

// ---- the box detail

QmUIWindowLuckyBoxInfo::QmUIWindowLuckyBoxInfo() {
  RT_MESSAGE_METHODS(QmUILuckyBoxBrowseMessages, QM_UI_LB_INFO_METHODS);
}

void QmUIWindowLuckyBoxInfo::OnAwakeUI() { SetContext(QmBorrowedContext(CDLuckyBoxInfo::Get())); }

// An empty box opens nothing, but it still replaces the one held before. The icons are registered
// ahead of ShowWindow, whose hooks lay out the goods; OnHideAfter is the counterpart that releases
// them.
void QmUIWindowLuckyBoxInfo::ShowLuckyBoxIfno(std::shared_ptr<QmLuckyBoxData> box) {
  m_lbData = std::move(box);
  if (!m_lbData) return;
  if (QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get()) mgr->RegisterUsingIconAtlas(*m_lbData);
  QmUIWindow::ShowWindow(this);
}

void QmUIWindowLuckyBoxInfo::OnShowBefore() {
  if (CDLuckyBoxInfo* info = CDLuckyBoxInfo::Get()) {
    if (m_lbData) {
      const QmLuckyBoxView view = QmLuckyBoxMgr::ViewOf(*m_lbData);
      // The view is a local that ends with this block, so the pointer is good only during the
      // call.
      info->UpdateLuckyBoxInfo(&view);
    } else {
      info->UpdateLuckyBoxInfo(nullptr);
    }
  }
  // Reset comes before the first SetRemainTime, so the countdown text of this box is not judged
  // against the seconds of the box shown before.
  remainWatch_.Reset();
  SetRemainTime();
}

void QmUIWindowLuckyBoxInfo::OnShowAfter() {
  // Which offers show depends on the box and the tickets held: the row closes up around them.
  if (QmUIChildWidgetAlign* align = BuyButtonAlign.Get()) align->ReAlign();
  Clear(ShopItemLayout.Get());
  m_items.clear();
  if (m_lbData) {
    // Drawn at once without limit marks, again once the day's counts are in (or failed).
    UpdateLayoutScroll();
    // The request carries the box id it was made for, because m_lbData may hold another box by the
    // time the answer arrives.
    QmRequest::Request("QmRequest.Daily_LuckyBoxRewardCount", _RequestDailyCounts(rt::Ref<QmUIWindowLuckyBoxInfo>(this), m_lbData->LBId));
  }
  // Opening a box marks it as seen in the manager, so a list that exists behind this popup has its
  // tags brought up to date.
  if (QmUIWindowLuckyBox* list = ExistingListWindow()) list->UpdateLayoutTagInfo();
}

// The window may be destroyed, hidden or given another box during the wait, so the coroutine keeps
// its own reference and id and checks all of these afterwards. If box 5 was opened and then box 8,
// the answer for 5 redraws nothing and the one for 8 does. The request's outcome is not looked at,
// so a failed one redraws as well.
rt::Routine QmUIWindowLuckyBoxInfo::_RequestDailyCounts(rt::Ref<QmUIWindowLuckyBoxInfo> self, int32_t lbId) {
  rt::Routine request = QmRequestLuckyBox::_Daily_LuckyBoxRewardCount(lbId);
  co_await request;
  if (self && self->IsShowWindow() && self->m_lbData && self->m_lbData->LBId == lbId) self->UpdateLayoutScroll();
}

// Rebuilds all rows each time. Sold-out marks come from IsPrizeSoldOut, which answers from the
// counts the manager holds at that moment; that is why the same method is simply run again after
// the request.
void QmUIWindowLuckyBoxInfo::UpdateLayoutScroll() {
  QmUILayoutScrollView* layout = ShopItemLayout.Get();
  if (!layout) return;
  if (!m_lbData) {
    m_items.clear();
    layout->ClearLayout(false);
    return;
  }
  QmUILayoutScrollView::Records rows;
  for (const DBC_LBGoods* goods : SortedGoods(*m_lbData))
    rows.push_back(std::make_shared<QmUILayoutLuckyBoxItemSlot::ItemSlotData>(goods, &QmLuckyBoxMgr::IsPrizeSoldOut));
  m_items = Lay(*layout, rows);
}

void QmUIWindowLuckyBoxInfo::SetRemainTime() {
  if (!m_lbData) return;
  CDLuckyBoxInfo* info = CDLuckyBoxInfo::Get();
  if (!info) return;
  const bool wasCounting = m_bNeedUpdate;
  const QmLuckyBoxData& box = *m_lbData;
  // The countdown applies only to a FREE box with draws left. With freeCount 0 the countdown is
  // hidden whatever the cool time; with freeCount 2 and type FREE, IsShowRemainTime decides in the
  // other branch.
  if (box.freeCount < 1 || box.priceType != Type_LBBuyPriceType::FREE) {
    info->SetShowFreeLBRemainTime(false);
    info->SetFreeLBAvailable(box.IsAvailableFree());
  } else {
    const bool counting = box.IsShowRemainTime();
    m_bNeedUpdate = counting;
    // The end is checked every frame; the text (freeRemainDateString's) is made only when its
    // whole seconds move.
    if (counting && remainWatch_.Moved(box.nextFreeTime))
      info->SetFreeLBRemainTime(QmUtil::GetLabelTime(remainWatch_.Seconds(), false));
    info->SetFreeLBAvailable(box.IsAvailableFree());
    info->SetShowFreeLBRemainTime(counting);
  }
  // Raised only when the countdown starts or stops, not on each frame that it runs.
  if (m_bNeedUpdate != wasCounting) EventExecuteUpdateInfo();
}

// SetRemainTime clears the flag itself in the call that finds the cool time over. That same call
// updates the free offer and hides the countdown, after which the frames do no more work here.
void QmUIWindowLuckyBoxInfo::OnUpdateUI() {
  if (m_bNeedUpdate && IsShowWindow()) SetRemainTime();
}

void QmUIWindowLuckyBoxInfo::OnButton_Buy_1() {
  if (QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get()) mgr->BuyLuckyBox(m_lbData, false, false);
}

void QmUIWindowLuckyBoxInfo::OnButton_Buy_10() {
  if (QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get()) mgr->BuyLuckyBox(m_lbData, true, false);
}

void QmUIWindowLuckyBoxInfo::OnButton_Buy_Ticket() {
  const CDLuckyBoxInfo* info = CDLuckyBoxInfo::Get();
  // A TicketLBMaxCount of 3 opens the popup, where the player picks the draw, and nothing is
  // bought here. With a count of 1, or without a ticket, control falls through to the single draw.
  if (info && info->HasTicket() && info->TicketLBMaxCount() > 1) {
    if (QmUIWindowLuckyBoxTicket* ticket = QmUIMode::WindowLuckyboxTicket()) ticket->ShowLuckyBoxTicket(m_lbData);
    return;
  }
  // Tickets for one draw at most: a single draw, paid with them when enough are held.
  if (QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get()) mgr->BuyLuckyBox(m_lbData, false, false);
}

// Passes the same arguments as OnButton_Buy_1, so the manager has to recognise a free draw from
// the box's data, not from the button pressed.
void QmUIWindowLuckyBoxInfo::OnButton_Buy_Free() {
  if (QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get()) mgr->BuyLuckyBox(m_lbData, false, false);
}

void QmUIWindowLuckyBoxInfo::OnButton_UseMPoint() {
  if (QmUIWindowLuckyBoxMPointInfo* list = QmUIMode::WindowLuckyBoxMPointInfo()) list->ShowMPointInfo(m_lbData);
}

void QmUIWindowLuckyBoxInfo::OnButton_LBRateInfo() {
  if (QmUIWindowLuckyBoxRate* rate = QmUIMode::WindowLuckyBoxRate()) rate->ShowLuckyBoxRate(m_lbData);
}

// IsInstancing is asked before Get, because Get would make a new manager just to release icons it
// never registered.
void QmUIWindowLuckyBoxInfo::OnHideAfter() {
  // The result mode draws the same goods: their icons stay registered through it.
  if (!QmLuckyBoxMgr::IsShowLBResult && QmLuckyBoxMgr::IsInstancing()) QmLuckyBoxMgr::Get()->UnRegisterUsingIconAtlas();
  m_items.clear();
  Clear(ShopItemLayout.Get());
}

// ---- drop rates

QmUIWindowLuckyBoxRate::QmUIWindowLuckyBoxRate() {
  RT_MESSAGE_METHODS(QmUILuckyBoxBrowseMessages, QM_UI_LB_RATE_METHODS);
}

// This popup only reads the shared context; the values in it are those the detail window wrote.
void QmUIWindowLuckyBoxRate::OnAwakeUI() { SetContext(QmBorrowedContext(CDLuckyBoxInfo::Get())); }

void QmUIWindowLuckyBoxRate::ShowLuckyBoxRate(std::shared_ptr<QmLuckyBoxData> box) {
  m_lbData = std::move(box);
  if (m_lbData) QmUIWindow::ShowWindow(this);
}

void QmUIWindowLuckyBoxRate::OnShowAfter() { UpdateLayoutScroll(); }

void QmUIWindowLuckyBoxRate::UpdateLayoutScroll() {
  QmUILayoutScrollView* layout = ShopItemLayout.Get();
  if (!layout) return;
  // Clearing comes before the box check, so a missing box leaves an empty list instead of old
  // rows.
  layout->ClearLayout(false);
  if (!m_lbData) return;
  QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get();
  // Each row needs the box's total to set its own rate against. The fallback 0 reaches no row,
  // since SortedGoods is empty too when there is no manager.
  const int32_t total = mgr ? mgr->GetLuckyBoxTotalRate(m_lbData->LBId) : 0;
  QmUILayoutScrollView::Records rows;
  for (const DBC_LBGoods* goods : SortedGoods(*m_lbData))
    rows.push_back(std::make_shared<QmUILayoutLuckyBoxRateSlot::ItemSlotData>(goods, total, &QmLuckyBoxMgr::IsPrizeSoldOut));
  Lay(*layout, rows);
}

void QmUIWindowLuckyBoxRate::OnHideAfter() { Clear(ShopItemLayout.Get()); }

// ---- ticket draws

QmUIWindowLuckyBoxTicket::QmUIWindowLuckyBoxTicket() {
  RT_MESSAGE_METHODS(QmUILuckyBoxBrowseMessages, QM_UI_LB_TICKET_METHODS);
}

void QmUIWindowLuckyBoxTicket::OnAwakeUI() { SetContext(QmBorrowedContext(CDLuckyBoxInfo::Get())); }

void QmUIWindowLuckyBoxTicket::ShowLuckyBoxTicket(std::shared_ptr<QmLuckyBoxData> box) {
  m_lbData = std::move(box);
  QmUIWindow::ShowWindow(this);
}

// The last argument marks this as a ticket draw, unlike the detail window's buttons, which pass
// false. The popup does not close itself here; the manager can do so through CloseTicketWindow.
void QmUIWindowLuckyBoxTicket::OnButton_Buy_1() {
  if (QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get()) mgr->BuyLuckyBox(m_lbData, false, true);
}

void QmUIWindowLuckyBoxTicket::OnButton_Buy_10() {
  if (QmLuckyBoxMgr* mgr = QmLuckyBoxMgr::Get()) mgr->BuyLuckyBox(m_lbData, true, true);
}

// ---- the manager's window calls

namespace {

// Holds no state and looks each window up at the time of the call, so it stays usable when windows
// are destroyed and made again.
class QmLuckyBoxWindows final : public IQmLuckyBoxWindows {
 public:
  void ShowLuckyBoxInfo(const std::shared_ptr<QmLuckyBoxData>& data) override {
    if (QmUIWindowLuckyBoxInfo* info = QmUIMode::WindowLuckyBoxInfo()) info->ShowLuckyBoxIfno(data);
  }
  void CloseLuckyBoxInfo() override { Close(eQmWindowType::LuckyBox_Popup_Info); }
  bool IsShownTicketWindow() override {
    QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
    return mgr && mgr->IsShowWindow(eQmWindowType::Popup_Luckybox_Purchase);
  }
  void CloseTicketWindow() override { Close(eQmWindowType::Popup_Luckybox_Purchase); }
  // Only the window type is passed; the drawn goods stay in the manager's result list.
  void ShowOpening() override {
    UIWindowManagerSeam().Get().ShowWindow(eQmWindowType::LuckyBox_Progress_Loading, true, "");
  }
  void ShowResult() override { UIWindowManagerSeam().Get().ShowWindow(eQmWindowType::LuckyBox_Result, true, ""); }
  // Without a list window nothing is lost: its next build reads the rows from the manager anyway.
  void RefreshListWindow() override {
    if (QmUIWindowLuckyBox* list = ExistingListWindow()) list->UpdateLayoutScroll();
  }

 private:
  static void Close(eQmWindowType type) {
    QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
    // Checked before GetWindow, so closing a window that does not exist does nothing.
    if (mgr && mgr->IsHaveWindow(type)) QmUIWindow::CloseWindow(mgr->GetWindow(type));
  }
};

}  // namespace

// Has to run before the manager opens a box, since this object is what leads its call to
// ShowLuckyBoxIfno, where the box is stored and its icons are registered.
void QmInstallLuckyBoxWindows() { LuckyBoxWindowsSeam().Install(std::make_shared<QmLuckyBoxWindows>()); }
