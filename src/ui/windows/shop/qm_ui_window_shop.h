#pragma once
// The tabbed item shop (UI mode Shop_Main): one goods list per tab from the shop context, the
// tabs' new marks, an opening tab with one goods row highlighted, the season-off filter and a
// rebuild after every purchase (CDShopUpdates). Buying is the rows' and the item info window's business.

#include <cstdint>
#include <memory>
#include <vector>

#include "gamedata/pets_shops/shop_enums.h"
#include "runtime/base/signal.h"
#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_window.h"

enum class eQmIndicatorOption : int32_t;
class QmUIChildWidgetAlign;
class QmUILayoutItem;
class QmUILayoutScrollView;
class QmUIShopTabHandler;
class QmUIShopTabSlot;
namespace rt::ui {
class UIGrid;
class UIToggle;
}  // namespace rt::ui

class QmUIWindowShop : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowShop);
  using Type_ShopTapType = Quenmar::GameData::Type_ShopTapType;
  using Type_SetItemType = Quenmar::GameData::Type_SetItemType;
  QmUIWindowShop();

  rt::Ref<rt::GameObject> m_ShopTabListView;
  std::vector<rt::Ref<QmUIShopTabSlot>> m_ShopTabSlots;
  rt::Ref<QmUILayoutScrollView> ShopItemLayout, ShopCraftingItemLayout, ShopSetItemLayout, ShopDyeItemLayout,
      ShopAmpleItemLayout, ShopSeasonOffLayout;
  rt::Ref<rt::GameObject> PerfumeTab;
  rt::Ref<rt::ui::UIGrid> TabGrid;
  rt::Ref<rt::GameObject> SeasonOffSubState;
  rt::Ref<QmUIChildWidgetAlign> SeasonOffAlign;
  Type_SetItemType m_CurrentSetItemType = Type_SetItemType::NONE;
  // The all-types toggle first.
  std::vector<rt::Ref<rt::ui::UIToggle>> m_SeasonOffFilterToggles;
  int32_t m_CurrentTabId = 0;
  std::vector<std::shared_ptr<QmUILayoutItem>> LayoutItemList;
  int32_t SeasonOffOverlaySpaveValue = 0;
  bool IsKeepTab = false;
  bool IsUpdateTab = true;
  Type_ShopTapType OpenTabType = Type_ShopTapType::TREE;
  std::vector<rt::Ref<QmUIShopTabHandler>> tabHandlerList;
  int32_t FocusShopID = 0;
  eQmIndicatorOption FocusIndicatorOption{};  // none

  // The window existing, shown or not; none before it was made (asking must not make it).
  static QmUIWindowShop* Existing();
  // Sets the opening tab (and the focus when shopId is not 0) and begins UI mode Shop_Main.
  static void Open(Type_ShopTapType tab, int32_t shopId = 0, eQmIndicatorOption option = {});

  void WindowOpenProcess();
  // indicatorOption: handed to every row's indicator refresh (none: the rows' own options).
  void UpdateLayout(const eQmIndicatorOption* indicatorOption, bool keepScroll);
  void FocusSlotByShopGoodsId(int32_t shopId, eQmIndicatorOption option);
  void SaveCurrentTabType() { OpenTabType = static_cast<Type_ShopTapType>(m_CurrentTabId); }
  bool IsActiveTab(int32_t tabId);
  static int32_t GetShopIdByItemId(int32_t itemId);
  rt::GameObject* GetFocusWiget(int32_t shopId);
  void OnItemShopTabSlotClick(int32_t tabId);
  // A tab toggle switched on: its tab handler passes the tab on (tutorial gate included).
  void OnToggle_ShopTab();
  void OnToggle_SeasonOff_All() { SetSeasonOffFilter(Type_SetItemType::NONE); }
  void OnToggle_SeasonOff_Avatar() { SetSeasonOffFilter(Type_SetItemType::AVATAR); }
  void OnToggle_SeasonOff_Furniture() { SetSeasonOffFilter(Type_SetItemType::FUNITURE); }
  void OnButton_Close();

  // The list of a tab code (none outside 101 to 107).
  QmUILayoutScrollView* LayoutOfTab(int32_t tabId) const;

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideBefore() override;
  void OnHideAfter() override;

 private:
  const std::vector<rt::Ref<QmUIShopTabHandler>>& TabHandlers();
  void SetSeasonOffFilter(Type_SetItemType type);
  void ResetSeasonOffFilterToggles();
  void UpdateGoodsLayout(QmUILayoutScrollView& layout, const eQmIndicatorOption* indicatorOption, bool keepScroll);
  void UpdateSetLayout();
  void UpdateSeasonOffLayout();
  void ApplyFocus(QmUILayoutScrollView& layout, const eQmIndicatorOption* indicatorOption);
  void ClearLists();

  // The purchase and set replies, heard from when the window is made (a covered shop keeps its
  // lists): its tab redrawn, or opened again once the set goods came.
  rt::ScopedConnection m_GoodsChanged, m_SetGoodsArrived, m_SaveTabAsked, m_KeepTabAsked;
};
