#pragma once
// Putting an item up for sale: the select window (UI mode Market_Select) lists the tradable
// inventory by item tab, the sell window over it sets the count and unit price within the
// item's bounds, shows the recent price of other sellers and sends the listing.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/base/signal.h"
#include "context/util/qm_util_price.h"
#include "gamedata/items/ref_item_kinds.h"
#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"

class CDInventoryItem;
class QmUIBaseItemSlotInfo;
class QmUILayoutScrollView;
namespace Quenmar::GameData {
class DBC_ItemData;
}
namespace rt::ui {
class UILabel;
class UISlider;
}  // namespace rt::ui

class QmUIWindowMarketSelect : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowMarketSelect);
  QmUIWindowMarketSelect();

  rt::Ref<QmUILayoutScrollView> MarketSelectLayoutScrollView;
  Quenmar::GameData::Ref_ItemType m_CurrentTabType = Quenmar::GameData::Ref_ItemType::MATERIALITEM;
  Quenmar::GameData::Ref_ItemType StartTabType = Quenmar::GameData::Ref_ItemType::MATERIALITEM;
  std::vector<std::shared_ptr<QmUILayoutItem>> LayoutItems;

  static QmUIWindowMarketSelect* Existing();
  // The entries a tab lists: tradable inventory of the tab, clothes not worn.
  static std::vector<std::shared_ptr<CDInventoryItem>> TabEntries(Quenmar::GameData::Ref_ItemType tab);
  void ShowMarketSelectWindow();
  void UpdateMarketSelectTabByType(Quenmar::GameData::Ref_ItemType ItemType);
  void OnToggle_SelectTab();
  void OnButton_Close();
  void OnButton_Back();

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  void UpdateLayoutScrollView();
};

class QmUIWindowMarketReady : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowMarketReady);
  QmUIWindowMarketReady();

  rt::Ref<QmUIBaseItemSlotInfo> m_BaseItemInfo;
  rt::Ref<rt::Component> m_ItemObjectHandler;
  rt::Ref<rt::ui::UILabel> m_ItemCountLabel;
  rt::Ref<rt::ui::UISlider> m_CountSlider, m_PriceSlider;
  rt::Ref<rt::ui::UILabel> m_CommisionRateMessageLabel;
  // The five price-step buttons' on-state objects (1, 10, 100, 1000, 10000).
  rt::Ref<rt::GameObject> m_1UnitToggledObject, m_10UnitToggledObject, m_100UnitToggledObject,
      m_1000UnitToggledObject, m_10000UnitToggledObject;
  int32_t CurrentItemId = 0;
  rt::Ref<rt::GameObject> m_CurrentSalePriceWidget;
  bool IsMoveMarketSearch = false;

  static QmUIWindowMarketReady* Existing();
  // The price bounds of an item: its sell price times the server's min and max rates, rounded up,
  // checked (QmUtil::GetRatedPriceRange).
  static QmUtil::RatedPriceRange PriceRange(const Quenmar::GameData::DBC_ItemData& row);

  void ShowMarketReadyWindow(const std::shared_ptr<CDInventoryItem>& cdInventoryItem);
  void SetCountSlider(const CDInventoryItem& item);
  void SetCountSlider(const Quenmar::GameData::DBC_ItemData* ItemData, int32_t Item_Count);
  void SetPriceSlider(const CDInventoryItem& InventoryItem, int32_t CurrentSalePrice);
  int32_t GetCurrentMarketCount() const;
  int32_t GetCurrentMarketPrice() const;
  int32_t CheckSalesCount();
  void RequestRecentMarketSaleSummary();
  void UpdateByChangeCount();
  void UpdateUIByItemChange();
  void SetActiveCurrentSalePriceWidget(bool active);

  void OnButton_AddCountValue();
  void OnButton_MinusCountValue();
  void OnButton_AddPriceValue();
  void OnButton_MinusPriceValue();
  void OnButton_PriceChangeUnit_One();
  void OnButton_PriceChangeUnit_Ten();
  void OnButton_PriceChangeUnit_Hundred();
  void OnButton_PriceChangeUnit_Thousand();
  void OnButton_PriceChangeUnit_TenThousand();
  void OnButton_SetRecentPrice();
  void OnButton_Market_Signup();
  void OnButton_ShowItemInfo();
  void OnButton_MarketSearch();
  void OnChange_CountValue();
  void OnChange_PriceValue();
  void OnButton_Close();

 protected:
  void OnAwakeUI() override;
  void OnHideBefore() override;

 private:
  rt::ScopedConnection itemsChanged_;  // the player's items changed (connected when made)
  void SetItemInfo(const std::shared_ptr<CDInventoryItem>& cdInventoryItem);
  void SetPriceChangeUnit(int32_t unit);
};
