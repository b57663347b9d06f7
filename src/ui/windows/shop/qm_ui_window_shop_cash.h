#pragma once
// The currency shop (UI mode Shop_Cash): gold and hearts bought with cash, and the cash goods
// of the device's store. Callers set the tab, then begin the mode; the window goes back to the
// cash tab with no focus each time it hides. Buying is the rows' business.

#include <cstdint>
#include <memory>
#include <vector>

#include "gamedata/pets_shops/shop_enums.h"
#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_window.h"

enum class eQmIndicatorOption : int32_t;
class QmUILayoutItem;
class QmUILayoutScrollView;
class QmUIShopTabHandler;

class QmUIWindowShopCash : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowShopCash);
  using Type_ShopTapType = Quenmar::GameData::Type_ShopTapType;
  QmUIWindowShopCash();

  rt::Ref<QmUILayoutScrollView> ShopItemLayout;
  rt::Ref<rt::GameObject> m_CashMsgWidget;
  int32_t OverlaySpaveValue = 90;
  std::vector<std::shared_ptr<QmUILayoutItem>> LayoutItemList;
  Type_ShopTapType m_CurrentTabType = Type_ShopTapType::CASH;
  int32_t FocusItemId = -1;
  eQmIndicatorOption FocusIndicatorOption{};  // none

  // The window existing, shown or not; none before it was made (asking must not make it).
  static QmUIWindowShopCash* Existing();

  void SetCashShopTab(Type_ShopTapType tab);
  void UpdateLayoutScroll();
  void FocusIndicatorByItemID(int32_t itemId, eQmIndicatorOption option);
  void OnItemShopTabSlotClick(Type_ShopTapType tab);
  // A tab toggle switched on: its tab handler passes the tab on (tutorial gate included).
  void OnToggle_ShopTab();
  void OnButton_ShowTermsWebPage();
  void OnButton_Close();

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  void ApplyFocus(QmUILayoutScrollView& layout);
};
