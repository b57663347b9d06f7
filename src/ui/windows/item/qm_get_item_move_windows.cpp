/*
 * Passes where-to-get moves on to the market, request and crafting windows. One stateless adapter
 * implements IQmGetItemMoveWindows, and the factory at the end hands it out as that interface.
 * Most calls fetch their window through QmUIMode at the moment of the call and do nothing when it
 * comes back null, so no window pointer is kept between moves. The shop focus calls are deliberate
 * no-ops.
 */
#include "ui/windows/item/qm_get_item_move_windows.h"

#include "context/home/cd_field_object.h"
#include "context/itemslot/cd_crafting_detail_slot.h"
#include "context/trade/cd_request_windows.h"
#include "gamedata/items/item_data.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui/windows/crafting/qm_ui_window_crafting_detail.h"
#include "ui/windows/crafting/qm_ui_window_crafting_make.h"
#include "ui/windows/item/qm_get_item_mgr.h"
#include "ui/windows/market/qm_ui_window_market.h"
#include "ui/windows/request/qm_request_window_links.h"
#include "ui/windows/request/qm_ui_window_request.h"

namespace {

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::DBC_ShopGoods;

class GetItemMoveWindows final : public IQmGetItemMoveWindows {
 public:
  // The shops begin their modes on their own first tab: no goods row is focused from here.
  void FocusShopGoods(const DBC_ShopGoods&) override {}
  void FocusNpcShopGoods(const DBC_ShopGoods&) override {}
  void FocusCashShopGoods(const DBC_ShopGoods&) override {}

  void ShowMarketWindowByGetItem(const DBC_ItemData& item) override {
    if (QmUIWindowMarket* market = QmUIMode::WindowMarketMain()) market->ShowMarketWindowByGetItem(item);
  }

  // The board keeps the address of item, not a copy, so the row must outlive the board's use of
  // it. IsOpenGetItem is only raised here: passing false leaves an earlier true in place.
  void SetRequestGetItem(const DBC_ItemData& item, bool openedInFriendHome, bool isOpenGetItem) override {
    QmUIWindowRequest* board = QmUIMode::WindowRequestMain();
    if (!board) return;
    CDRequestInfo::Get()->IsOpenRequestInFriendHome = openedInFriendHome;
    board->GetItemData = &item;
    if (isOpenGetItem) board->IsOpenGetItem = true;
  }
  void SetRequestFocusIndicator() override {
    if (QmUIWindowRequest* board = QmUIMode::WindowRequestMain())
      board->SetFocusIndicator(eQmIndicatorOption::DespawnByTouch);
  }
  void CheckRequestFocusIndicator() override {
    if (QmUIWindowRequest* board = QmUIWindowRequest::Existing()) board->CheckFocusIndicator();
  }
  void ShowRequestSelectWindow() override { QmRequestSelectOpen(); }
  void CloseRequestInfoForce() override { QmRequestInfoCloseForce(); }

  // The crafting item id is read from the object itself, so a null object ends the call before
  // anything is dereferenced.
  void SetCraftingDetail(int32_t craftType, const std::shared_ptr<CDFieldObject>& object, bool onlyUpdate,
                         bool onlyFocus) override {
    QmUIWindowCraftingDetail* w = QmUIMode::WindowCraftingDetail();
    if (!w || !object) return;
    w->SetCraftingDetail(static_cast<Quenmar::GameData::Ref_CraftType>(craftType), object->Item_ID, object, onlyUpdate,
                         onlyFocus);
  }
  void FocusCraftingSlotByItemId(int32_t craftId) override {
    if (QmUIWindowCraftingDetail* w = QmUIMode::WindowCraftingDetail()) w->FocusSlotByItemId(craftId);
  }
  void SetCraftingNotOpenByGetItem(bool notOpen) override {
    if (QmUIWindowCraftingDetail* w = QmUIMode::WindowCraftingDetail()) w->IsNotOpenByGetItem = notOpen;
  }
  // setFirstTarget and setTarget are not neighbours in the window's argument list: two fixed false
  // values stand between them and a third follows. Keep that order, since swapped bools would
  // still compile.
  void SetCraftingMakeWindow(const std::shared_ptr<CDCraftingDetailSlot>& entry,
                             const std::shared_ptr<CDFieldObject>& object, bool setFirstTarget, bool setTarget) override {
    if (QmUIWindowCraftingMake* w = QmUIMode::WindowCraftingMake())
      w->SetCraftingMakeWindow(entry, object, setFirstTarget, false, false, setTarget, false);
  }
};

}  // namespace

std::shared_ptr<IQmGetItemMoveWindows> MakeQmGetItemMoveWindows() { return std::make_shared<GetItemMoveWindows>(); }
