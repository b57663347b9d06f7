#pragma once
// The player's market stall (UI mode Market): the sell tab lists the own sale slots (free slots,
// sales on offer, sold sales waiting to be collected, one more slot to buy), the purchase tab
// searches the item catalogue by name and lists how many sales each found item has, with the
// recent search words as buttons. While shown it follows the stall context (CDMarket): the own
// sales and slots, a search's summaries, a collected sale's gold.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/signal.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"
#include "ui_base/framework/handlers/qm_ui_tab_handlers.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

struct SaleSummaryInfo;
class QmUIChildWidgetAlign;
class QmUILayoutScrollView;
namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt::ui {
class UIInput;
class UILabel;
}  // namespace rt::ui

class QmUIWindowMarket : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowMarket);
  QmUIWindowMarket();

  using Records = std::vector<std::shared_ptr<QmUILayoutItem::DrawData>>;
  using Items = std::vector<std::shared_ptr<QmUILayoutItem>>;

  // Each tab's widgets, shown with its tab button.
  rt::Ref<rt::GameObject> m_SellTabRoot, m_PurchaseTabRoot;
  rt::Ref<QmUILayoutScrollView> MarketSellLayoutScrollView;
  Records ProductItemDatas;
  Items ProductItems;
  rt::Ref<QmUILayoutScrollView> MarketPurchaseLayoutScrollView;
  Records SearchItemDatas;
  Items SearchItems;
  rt::Ref<rt::ui::UIInput> m_SearchInput;
  rt::Ref<rt::ui::UILabel> m_SearchLabel;
  eMarketTabType m_CurrentTabType = eMarketTabType::ProductSell;
  bool IsOpenGetItem = false;
  rt::Ref<rt::ui::UILabel> m_CommisionRateMessageLabel;
  rt::Vector3 RewardGoldPosition;
  // The recent-keyword buttons are the keyword handlers below this align, in child order.
  rt::Ref<QmUIChildWidgetAlign> m_KeywordAlign;
  std::string CurrentSearchValue;

  static QmUIWindowMarket* Existing();

  // The item ids of the product list whose names match a search text (spaces already removed),
  // at most `limit` of them in the list's order.
  static std::vector<int32_t> FindProductItems(const std::string& searchValue, int32_t limit);
  static bool IsMatchName(const std::u16string& name, const std::u16string& search);

  void ShowMarketWindow();
  void ShowMarketWindowByGetItem(const Quenmar::GameData::DBC_ItemData& item);
  void SetMarketMyList();
  void UpdateLayoutScrollView(bool IsShowKeyword);
  void SetMarketToggleButton(eMarketTabType MarketTabType, bool instants);
  void UpdateRequestSelectTabByType(eMarketTabType tabType);
  void OnButton_SearchProduct();
  void SearchMarketItemByKeyword(const std::string& keyword);
  void OnButton_ShowKeywordWidget();
  void SetMarketSearchList(const std::vector<std::shared_ptr<SaleSummaryInfo>>& summarys);
  void SettingPurchaseScrollView();
  // The search answer the market model holds, listed.
  void ShowSearchAnswer();
  void SetCountSearchSlotByItemId(int32_t ItemId, int32_t Count);
  void UpdateByMarketPush(const std::string& saleid, const std::string& buyerid, const std::string& buyer_nickName,
                          const std::string& buyer_profileUrl);
  // The collected gold's fly-out from the tapped sold row.
  void PlayRewardGold(int64_t value, int64_t total);
  void LayOutSellList();
  void ClearLayoutScrollView(bool withDrawData) override;
  void OnToggle_MarketTab();
  void OnButton_Close();

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  void SettingKeywordList(bool IsShow);
  std::vector<QmUIMarketKeywordHandler*> KeywordButtons() const;
  void RealignKeywords();

  rt::ScopedConnection noSalesFound_;
};

// The own-sale update of a market push, kept in the stall context whether or not the window
// exists; the window rebuilds its sell rows when it does.
void QmMarketApplySalePush(const std::string& saleId, const std::string& buyerId, const std::string& nickName,
                           const std::string& profileUrl);
