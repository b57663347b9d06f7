#pragma once
// The sell popup (window type invenroty_popup_sell): how many of an item to sell and what the
// sale brings. Callers that run the sale themselves (dress room, room skins, edit bar) pass a
// callback; without one the sell button queues the item info window's sale of its stack.

#include <cstdint>
#include <functional>

#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UISlider;
class UISprite;
class UIWidget;
}  // namespace rt::ui
namespace Quenmar::GameData {
class DBC_ItemData;
class DBC_PriceType;
}  // namespace Quenmar::GameData
class QmUIBaseItemSlotInfo;
struct UserMoney;

class QmUIWindowPopupItemSell : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowPopupItemSell);
  enum class SELL_TYPE : int32_t { SELL_INVEN = 0, SELL_ROOM = 1, SELL_TEMP = 2, SELL_SKIN = 3 };
  using _OnButtonSell = std::function<void()>;
  using _OnButtonSellByKey = std::function<void(int64_t key)>;
  using _OnButtonSellByType = std::function<void(SELL_TYPE type)>;

  QmUIWindowPopupItemSell();
  ~QmUIWindowPopupItemSell() override;

  // Template.
  rt::Ref<QmUIBaseItemSlotInfo> m_BaseItemInfo;
  rt::Ref<rt::Component> m_ItemObjectHandler;
  rt::Ref<rt::ui::UISlider> m_CountSlider;
  rt::Ref<rt::ui::UIWidget> m_SliderWidget;
  rt::Ref<rt::ui::UISprite> m_PriceTypeIconSprite;

  const Quenmar::GameData::DBC_ItemData* m_dbcItemData = nullptr;
  const Quenmar::GameData::DBC_PriceType* m_dbcPriceType = nullptr;
  _OnButtonSell onButtonSell;
  _OnButtonSellByKey onButtonSellbyKey;
  _OnButtonSellByType onButtonSellbyType;
  int64_t m_ItemKey = 0;
  SELL_TYPE m_SellType = SELL_TYPE::SELL_INVEN;

  // Returns whether the popup opened (an item without a row or a sell price type does not).
  bool ShowItemSellWindow(int32_t ItemId, int32_t ItemCount);
  bool ShowItemSellWindow(_OnButtonSell SellFunc, int32_t ItemId, int32_t ItemCount);
  bool ShowItemSellWindow(_OnButtonSellByKey SellFunc, int64_t ItemKey, int32_t ItemId, int32_t ItemCount);
  bool ShowItemSellWindow(_OnButtonSellByType SellFunc, SELL_TYPE SellType, int32_t ItemId, int32_t ItemCount);

  void OnCharge_ItemCount();
  void OnButton_AddCountValue();
  void OnButton_MinusCountValue();
  int32_t GetCurrentSellCount() const;
  void OnButton_ItemSell();

  // The money a sale brought, flown to the HUD from the price icon.
  void DisplayResultObj(const UserMoney& ajustMoney, const UserMoney& currentMoney);
  void DisplayResultObj(int64_t gold, int32_t cashFree, int32_t cashPay, int32_t heart, const UserMoney& currentMoney);

  // The unit price of an item id (reform ids sell for more per level).
  static int32_t UnitSellPrice(int32_t itemId);
  // The popup for the player's own items of the kind.
  static void Open(int32_t itemId, int32_t count);

 protected:
  void OnShowAfter() override;
  void OnHideBefore() override;

 private:
  int32_t m_steps = 1;
};
