#pragma once
// What the shop replies tell the shop windows, raised at the step of the reply that orders it
// (delivered at once, in the same frame). The signals are the class's own rather than a context
// instance's, so a window made before a context reset still hears them.
//
// Heard for the window's life (a covered or hidden window keeps its lists and is told too): the
// item shop redraws its tab keeping its scroll, or opens its tab again once the set goods came;
// the NPC shop focuses a goods, redraws its goods and line, or its goods alone; the season-off
// window answers the items bought. Heard while shown: the cash shop rebuilds its list, the set
// window checks its limits again, the NPC shop plays the restock the player paid for.

#include <cstdint>
#include <vector>

#include "foundation/ui_services/qm_ui_enums.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "runtime/base/signal.h"

class CDShopUpdates {
 public:
  // The item shop's goods, their prices or the wallet changed.
  static void GoodsChanged() { goodsChanged_.Raise(); }
  static rt::Sink<void()> OnGoodsChanged() { return goodsChanged_.GetSink(); }
  // The set goods came again.
  static void SetGoodsArrived() { setGoodsArrived_.Raise(); }
  static rt::Sink<void()> OnSetGoodsArrived() { return setGoodsArrived_.GetSink(); }
  // The cash goods, their prices or the wallet changed.
  static void CashGoodsChanged() { cashGoodsChanged_.Raise(); }
  static rt::Sink<void()> OnCashGoodsChanged() { return cashGoodsChanged_.GetSink(); }
  // An item bought alone from the shop (its id), or a whole set (0).
  static void ItemBought(int32_t itemId) { itemBought_.Raise(itemId); }
  static rt::Sink<void(int32_t)> OnItemBought() { return itemBought_.GetSink(); }
  // Season-off set items bought (their set item indexes).
  static void SeasonItemsBought(const std::vector<int32_t>& selection) { seasonItemsBought_.Raise(selection); }
  static rt::Sink<void(const std::vector<int32_t>&)> OnSeasonItemsBought() { return seasonItemsBought_.GetSink(); }
  // The item information, or the set purchase and preview windows, close when they show.
  static void CloseItemInfo() { QmUiServices::CloseWindow(eQmWindowType::invenroty_popup_info); }
  static void CloseSetWindows() {
    QmUiServices::CloseWindow(eQmWindowType::Shop_SetItem_Purchase);
    QmUiServices::CloseWindow(eQmWindowType::Shop_SetItem_Preview);
  }

  // The NPC shop: the goods to focus at its next redraw, its goods changed, a goods' stock time
  // corrected by the server (the goods alone redraw, without indicators), the forced restock came.
  static void NpcGoodsFocused(int32_t goodsId) { npcGoodsFocused_.Raise(goodsId); }
  static rt::Sink<void(int32_t)> OnNpcGoodsFocused() { return npcGoodsFocused_.GetSink(); }
  static void NpcGoodsChanged() { npcGoodsChanged_.Raise(); }
  static rt::Sink<void()> OnNpcGoodsChanged() { return npcGoodsChanged_.GetSink(); }
  static void NpcStockCorrected() { npcStockCorrected_.Raise(); }
  static rt::Sink<void()> OnNpcStockCorrected() { return npcStockCorrected_.GetSink(); }
  static void NpcRestockCame() { npcRestockCame_.Raise(); }
  static rt::Sink<void()> OnNpcRestockCame() { return npcRestockCame_.GetSink(); }

 private:
  static inline rt::Signal<void()> goodsChanged_;
  static inline rt::Signal<void()> setGoodsArrived_;
  static inline rt::Signal<void()> cashGoodsChanged_;
  static inline rt::Signal<void(int32_t)> itemBought_;
  static inline rt::Signal<void(const std::vector<int32_t>&)> seasonItemsBought_;
  static inline rt::Signal<void(int32_t)> npcGoodsFocused_;
  static inline rt::Signal<void()> npcGoodsChanged_;
  static inline rt::Signal<void()> npcStockCorrected_;
  static inline rt::Signal<void()> npcRestockCame_;
};
