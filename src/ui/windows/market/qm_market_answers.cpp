/*
 * Carries the market replies' window calls to the market windows, and passes the sale push on to
 * the stall's own update. MarketWindows holds no state: each call looks its window up afresh, so
 * no pointer outlives a closed window. Calls that open or prepare something take the window from
 * QmUIMode, while calls that only refresh or hide go through an Existing() lookup and do nothing
 * when the window manager has no such window. QmInstallMarketWindows has to run before replies can
 * reach these windows.
 */
#include "ui/windows/market/qm_market_answers.h"

#include "foundation/task/qm_task_group.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"

#include <memory>
#include <utility>

#include "context/trade/cd_market.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request_market.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/item/qm_ui_window_popup_extend.h"
#include "ui/windows/market/qm_ui_window_market.h"
#include "ui/windows/market/qm_ui_window_market_search.h"
#include "ui/windows/market/qm_ui_window_market_sell.h"
#include "ui/windows/market/qm_ui_window_market_stalls.h"

namespace {

// Asks the manager whether it holds the popup before using the QmUIMode getter. Null is a normal
// answer here, and CloseShown accepts it.
QmUIWindowPopupExtend* ExistingExtend() {
  if (!QmUIGlobalWindowMgr::IsInstancing()) return nullptr;
  QmUIGlobalWindowMgr* mgr = QmUIGlobalWindowMgr::Get();
  return mgr && mgr->IsHaveWindow(eQmWindowType::invenroty_popup_expand) ? QmUIMode::WindowPopupExtend() : nullptr;
}

// Null and hidden windows are passed over, so a reply may ask to hide a popup that is already
// closed.
void CloseShown(QmUIWindow* window) {
  if (window && window->IsShowWindow()) QmUIWindow::CloseWindow(window);
}

// The market replies' calls.
class MarketWindows final : public IQmMarketWindows {
 public:
  void ShowMarketWindow() override {
    if (QmUIWindowMarket* market = QmUIMode::WindowMarketMain()) market->ShowMarketWindow();
  }
  void HideMarketInfo() override { CloseShown(QmUIWindowMarketProductDetail::Existing()); }
  void HideSaleInfoPopup() override { CloseShown(QmUIWindowMarketSearchDetail::Existing()); }
  void HideExpandPopup() override { CloseShown(ExistingExtend()); }
  void SetOpenMarket(bool open) override {
    if (QmUIWindowMarket* market = QmUIMode::WindowMarketMain()) market->IsOpenMarket = open;
  }
  // The records must be rebuilt before the layout reads them. With the purchase tab selected, the
  // layout call resets the search instead, and the new sell records wait until the sell tab is
  // laid out.
  void SetMarketMyList() override {
    QmUIWindowMarket* market = QmUIWindowMarket::Existing();
    if (!market) return;
    market->SetMarketMyList();
    market->UpdateLayoutScrollView(false);
  }
  // The profile map may be absent; the search window then gets null and lists no sales. The
  // pointer leads into CDMarket and is used just for the length of this call.
  void ShowSearchProductWindow(int32_t itemId, const std::vector<std::shared_ptr<UserMarketSale>>& sales,
                               bool refresh) override {
    QmUIWindowMarketSearch* search = QmUIMode::WindowMarketSearch();
    if (!search) return;
    const CDMarket* market = CDMarket::Get();
    search->ShowSearchProductWindow(itemId, sales, market->salesProfileInfo ? &*market->salesProfileInfo : nullptr,
                                    refresh);
  }
  void ShowSearchDetailWindow(const std::string& nickname, const std::string& profileUrl,
                              const std::shared_ptr<UserMarketSale>& sale) override {
    if (QmUIWindowMarketSearchDetail* detail = QmUIMode::WindowMarketSearchDetail())
      detail->ShowMarketSearchDetailWindow(nickname, profileUrl, sale);
  }
  void UpdateByOrvikPurchase(const std::string& saleId) override {
    if (QmUIWindowMarketSearch* search = QmUIWindowMarketSearch::Existing()) search->UpdateByOrvikPurchase(saleId);
  }
  // Two steps in a fixed order: the first fills the row records, the second draws them.
  void SetMarketSearchList(const std::vector<std::shared_ptr<SaleSummaryInfo>>& summaries) override {
    QmUIWindowMarket* market = QmUIWindowMarket::Existing();
    if (!market) return;
    market->SetMarketSearchList(summaries);
    market->SettingPurchaseScrollView();
  }
  void ShowGetItemProcess(int32_t itemId, int32_t count) override {
    if (QmUIWindowMarketSearch* search = QmUIWindowMarketSearch::Existing()) search->ShowGetItemProcess(itemId, count);
  }
  void SetMarketFriendList() override {
    QmUIWindowMarketFriend* stall = QmUIWindowMarketFriend::Existing();
    if (stall && stall->IsShowWindow()) stall->SetMarketFriendList();
  }
  void AddGoldFlyOut(int64_t value, int64_t total) override {
    if (QmUIWindowMarket* market = QmUIWindowMarket::Existing()) market->PlayRewardGold(value, total);
  }
  // False when the window cannot be had or when it declines to open.
  bool DressRoomSlotExtend() override {
    QmUIWindowPopupExtend* extend = QmUIMode::WindowPopupExtend();
    return extend && extend->ShowDressRoomExtendWindow();
  }
  // Without a search window the answer is 1, the same value a newly opened search starts its
  // pending choice with.
  int32_t CurrentMinSearchCount() const override {
    const QmUIWindowMarketSearch* search = QmUIWindowMarketSearch::Existing();
    return search ? search->CurrentMinSearchCount : 1;
  }
};

}  // namespace

void QmMarketSalePush(const std::string& saleId, const std::string& buyerId, const std::string& nickName,
                      const std::string& profileUrl) {
  QmMarketApplySalePush(saleId, buyerId, nickName, profileUrl);
}

void QmInstallMarketWindows() {
  MarketWindowsSeam().Install(std::make_shared<MarketWindows>());
}
