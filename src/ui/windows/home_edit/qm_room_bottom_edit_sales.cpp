// Selling inside a home edit: a stack of the working inventory, a placed object or the object
// just taken out. A sale changes the working copies only; the commit sends it.

#include "runtime/engine/game_object.h"
#include "context/edit/cd_edit_mode.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/extend/cd_popup_extend.h"
#include "context/itemslot/cd_item_info.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_edit_area_ctrl.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/windows/home_edit/qm_home_edit_common.h"
#include "ui/windows/home_edit/qm_home_edit_item_windows.h"
#include "ui/windows/home_edit/qm_ui_window_room_bottom_edit.h"
#include "ui/windows/home_edit/qm_ui_window_zone_edit.h"

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::DBC_PriceType;
using Quenmar::GameData::Type_ItemPlaceType;
using namespace home_edit;

// The seam is a local static, built on the first call, so it can be used during start-up whatever
// the order in which source files are initialised. Its fallback factory supplies
// QmNoHomeEditItemWindows.
rt::Seam<IQmHomeEditItemWindows>& HomeEditItemWindowsSeam() {
  static rt::Seam<IQmHomeEditItemWindows> seam("IQmHomeEditItemWindows", "", [] {
    return std::shared_ptr<IQmHomeEditItemWindows>(std::make_shared<QmNoHomeEditItemWindows>());
  });
  return seam;
}
RT_SEAM_AT_START(HomeEditItemWindowsSeam);

namespace {

void CloseWindowOfType(eQmWindowType type) {
  if (QmUIGlobalWindowMgr* windows = QmUIGlobalWindowMgr::Get()) windows->ShowWindow(type, false);
}

// Separates objects that stand on the field from other kinds, which return to the skin edit after
// a sale. A null row counts as not placed.
bool IsPlaced(const DBC_ItemData* row) {
  return row && (row->PlaceType == Type_ItemPlaceType::FUNITURETYPE || row->PlaceType == Type_ItemPlaceType::PRODUCETYPE);
}

}  // namespace

void QmUIWindowRoomBottomEdit::ShowItemInfo(int64_t fieldObjectClientKey) {
  CDEditMode* edit = CDEditMode::Get();
  std::shared_ptr<CDFieldObject> object = edit->EditField ? edit->EditField->GetFieldObjectByClientKey(fieldObjectClientKey) : nullptr;
  if (!object) return;
  rt::Ref<QmUIWindowRoomBottomEdit> self(this);
  // The info window gets the sale as a callback. It carries only the client key, so
  // Call_Room_Popup_Sell looks the object up afresh when the player chooses to sell.
  HomeEditItemWindowsSeam().Get().ShowFieldObjectInfo(object, object->IsSell(), [self, fieldObjectClientKey] {
    if (self) self->Call_Room_Popup_Sell(fieldObjectClientKey);
  });
}

bool QmUIWindowRoomBottomEdit::Call_Inven_Popup_Sell(int64_t uniqueKey) {
  CDEditMode* edit = CDEditMode::Get();
  auto item = edit->EditInventory ? edit->EditInventory->GetItem(uniqueKey) : nullptr;
  // Only stacks open the sale window; a unique item or an unknown key fails the cast. The whole
  // stack's count is handed over, while the number actually sold is read from CDPopupItemSell on
  // confirmation.
  if (auto stack = std::dynamic_pointer_cast<CDInventoryStackItem>(item))
    CallPopup_Sell(stack->Item_ID(), SELL_TYPE::SELL_INVEN, stack->Item_Count());
  return true;
}

void QmUIWindowRoomBottomEdit::CallPopup_Sell(int32_t Item_ID, SELL_TYPE sellType, int32_t itemCount) {
  const DBC_ItemData* row = DBC_ItemData::GetData(Item_ID, false);
  // Both the item row and its price row must exist, otherwise no sale window opens.
  if (!row || !DBC_PriceType::GetData(row->SellPriceType, false)) return;
  rt::Ref<QmUIWindowRoomBottomEdit> self(this);
  HomeEditItemWindowsSeam().Get().ShowItemSellWindow(Item_ID, itemCount, static_cast<int32_t>(sellType),
                                                     [self](int32_t type) {
                                                       // The sell type passes through the window as a plain
                                                       // integer and is cast back here. The result tells
                                                       // the window whether the sale went through, and is
                                                       // false if this window no longer exists.
                                                       return self && self->ShowContentsOfPopupSell(static_cast<SELL_TYPE>(type));
                                                     });
}

// Prepares the sale of a field object and opens the sale window, or the crop question before it.
// Nothing is sold here; that happens in ShowContentsOfPopupSell once the window confirms.
bool QmUIWindowRoomBottomEdit::Call_Room_Popup_Sell(int64_t fieldObjectClientKey) {
  IsSettingSameFieldObject = false;
  CDEditMode* edit = CDEditMode::Get();
  std::shared_ptr<CDFieldObject> object = edit->EditField ? edit->EditField->GetFieldObjectByClientKey(fieldObjectClientKey) : nullptr;
  if (!object) return false;
  ObjectManager* registry = ObjectManager::instance();
  Room_Popup_Sell_FieldObject_UniqueKey = fieldObjectClientKey;
  // An object still remembered as just taken out is sold as SELL_TEMP, any other as SELL_ROOM.
  // These members are set before the crop question because its answer reads them.
  Room_Popup_Sell_Type = registry && registry->tempObjectClientKey == fieldObjectClientKey ? SELL_TYPE::SELL_TEMP : SELL_TYPE::SELL_ROOM;
  Room_Popup_Sell_ItemID = object->Item_ID;
  const std::shared_ptr<CDFarm>& farm = object->HeldFarm();
  if (object->FarmingKind() == eFarmingKind::BaseFarming && farm) {
    const CDFarm::eStatus status = farm->CurrentStatus();
    // A crop that is complete or being harvested blocks the sale, and no window opens.
    if (status == CDFarm::eStatus::Complete || status == CDFarm::eStatus::HarvestByClientStart ||
        status == CDFarm::eStatus::HarvestByClientEnd)
      return false;
    if (status == CDFarm::eStatus::Produce1 || status == CDFarm::eStatus::Produce2) {
      const DBC_ItemData* row = object->ItemData();
      const DBC_PriceType* price = row ? DBC_PriceType::GetData(row->SellPriceType, false) : nullptr;
      // The order follows the message: price value, price name, farm name. Missing rows are filled
      // with "0" or empty text so that the places do not shift.
      std::vector<std::string> inserts = {row ? std::to_string(row->SellPriceValue()) : "0", price ? price->Name() : "",
                                          farm->FarmName().value_or("")};
      rt::Ref<QmUIWindowRoomBottomEdit> self(this);
      ShowMessage(
          kFarming_Edit_Sell_Ask,
          [self](QmMsgBox&, QmMsgBoxAnswer answer) {
            if (self && answer == QmMsgBoxAnswer::OkYes)
              self->CallPopup_Sell(self->Room_Popup_Sell_ItemID, self->Room_Popup_Sell_Type, 1);
          },
          std::move(inserts));
      // True here means that the question was raised, not that a sale followed.
      return true;
    }
  }
  CallPopup_Sell(object->Item_ID, Room_Popup_Sell_Type, 1);
  return true;
}

// Carries out the confirmed sale on the working copies, then clears the scene and the windows to
// match. If nothing could be sold it returns early, leaving the windows and the focus as they are.
bool QmUIWindowRoomBottomEdit::ShowContentsOfPopupSell(SELL_TYPE sellType) {
  CDEditMode* edit = CDEditMode::Get();
  const int64_t focused = FocusedFieldObjectClientKey();
  // A focused field object goes first. The focused inventory item is tried only when no field
  // object was sold, so one confirmation never sells both.
  bool sold = focused >= 1 && OnEdit_FieldObjectSell(focused);
  if (!sold && focusedItemClientKey_ >= 1) {
    const CDPopupItemSell* sale = CDPopupItemSell::Get();
    sold = OnEdit_InvenSell(focusedItemClientKey_, sale ? sale->ItemCount() : 0);
  }
  if (!sold) return false;
  ObjectManager* registry = ObjectManager::instance();
  QmPlacementObject* held = registry ? registry->attachObject() : nullptr;
  // Uses the registry without a null test, which holds because both callers run only when
  // something is held, and that requires a registry.
  auto backToShown = [&] {
    registry->EditCancel();
    if (EditAreaCtrl* area = EditAreaCtrl::instance()) area->GetGameObject()->SetActive(false);
    if (QmUIWindowZoneEdit* zoneEdit = QmUIWindowZoneEdit::Shown())
      zoneEdit->ResetBallonOnHideCircleUI(true);
    else
      SetSubState(eQmUISubState::Window_Show);
  };
  if (sellType == SELL_TYPE::SELL_TEMP && held && IsPlaced(held->dbcItemData())) {
    // The key is read while the object is still attached, since RemoveFurniture needs it after the
    // object has been let go.
    const int64_t key = held->FieldObject_ClientKey();
    registry->tempObjectClientKey = 0;
    registry->ClearAttatchObject();
    registry->RemoveFurniture(key, true);
    backToShown();
  } else if (sellType == SELL_TYPE::SELL_ROOM && held) {
    if (IsPlaced(held->dbcItemData())) {
      const int64_t key = held->FieldObject_ClientKey();
      // The sold object is detached and removed before backToShown calls EditCancel, so the cancel
      // does not act on an object that has just been sold.
      registry->ClearAttatchObject();
      registry->RemoveFurniture(key, true);
      backToShown();
    } else {
      // A held object that is not furniture or produce is only released, and the player returns to
      // the skin edit instead of the item list.
      registry->EditCancel();
      SetSubState(eQmUISubState::SkinEdit);
    }
    CloseWindowOfType(eQmWindowType::invenroty_popup_info);
  }
  CloseWindowOfType(eQmWindowType::invenroty_popup_sell);
  SetFocusedFieldObjectClientKey(0);
  auto stack = edit->EditInventory ? edit->EditInventory->GetItem(focusedItemClientKey_) : nullptr;
  // The focus stays while the stack has items left, so the player can sell more of it. Selling 2
  // of 5 keeps it; selling the last one sets it to 0.
  if (!stack || stack->Item_Count() < 1) focusedItemClientKey_ = 0;
  return true;
}

// Sells one object from the working field. Objects standing on it are not sold with it: they
// become independent and keep their place on the field.
bool QmUIWindowRoomBottomEdit::OnEdit_FieldObjectSell(int64_t fieldObjectClientKey) {
  CDEditMode* edit = CDEditMode::Get();
  std::shared_ptr<CDFieldObject> object = edit->EditField ? edit->EditField->GetFieldObjectByClientKey(fieldObjectClientKey) : nullptr;
  if (!object || !edit->EditProfile) return false;
  edit->SetIsCanRevert(true);
  // Collected before the sale, while the parent is still in the working field and its children can
  // be found through it.
  std::vector<std::shared_ptr<CDFieldObject>> children = edit->EditField->GetChildFieldObject(*object);
  if (!edit->EditField->EditMode_SellFieldObject(object, *edit->EditProfile)) return false;
  ObjectManager* registry = ObjectManager::instance();
  for (const std::shared_ptr<CDFieldObject>& child : children) {
    child->Parent_ClientKey = 0;
    child->Parent_UniqueKey = 0;
    // A child's flip is relative to its parent, so it is combined with the parent's: under a
    // flipped parent an unflipped child becomes flipped, and a flipped one unflipped.
    if (object->isFlip) child->isFlip = !child->isFlip;
    // A child's coordinates count from its parent's base tile. With the parent at (10, 4) and the
    // child at (1, 2), the child ends at (11, 6) on the field.
    child->baseTileCoord_X += object->baseTileCoord_X;
    child->baseTileCoord_Y += object->baseTileCoord_Y;
    // Passes the new parent, flip and tile on to the object shown on the field, which would
    // otherwise still follow the old data.
    if (registry) registry->ApplyContextDataByClientKey(child->FieldObject_ClientKey, child, false);
  }
  edit->EditMode_CalculateDecoPoint();
  return true;
}

bool QmUIWindowRoomBottomEdit::OnEdit_InvenSell(int64_t itemClientKey, int32_t count) {
  CDEditMode* edit = CDEditMode::Get();
  auto stack = std::dynamic_pointer_cast<CDInventoryStackItem>(edit->EditInventory ? edit->EditInventory->GetItem(itemClientKey) : nullptr);
  if (!stack || !edit->EditProfile) return false;
  // Worked out before the sale, because selling changes the stack. With 5 in the stack and 2 sold,
  // the item info shows 3; with all 5 sold it closes.
  const int32_t remaining = stack->Item_Count() - count;
  if (!edit->EditInventory->EditMode_SellItem(stack->Item_ID(), count, *edit->EditProfile, itemClientKey)) return false;
  // The item info follows the sale only once it happened.
  if (remaining < 1)
    CloseWindowOfType(eQmWindowType::invenroty_popup_info);
  else if (CDItemInfo* info = CDItemInfo::Get())
    info->UpdateItemSlotCount(remaining);
  edit->SetIsCanRevert(true);
  // Redraws the list after the working inventory has changed, so the sold items disappear from it.
  UpdateInventoryUI(true);
  return true;
}
