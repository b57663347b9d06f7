// The edit bar's moves: items taken out of the working inventory onto the working field, moved
// objects recorded, objects put back, and the rollback to the saved state.

#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_food_password.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/user/cd_user.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/objects/qm_util_placement.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_edit_area_ctrl.h"
#include "field/placement/qm_field_skin_manager.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/items/item_data.h"
#include "network/json/qm_net_function.h"
#include "network/qm_server_constants.h"
#include "ui/windows/home_edit/qm_home_edit_common.h"
#include "ui/windows/home_edit/qm_home_edit_placement.h"
#include "ui/windows/home_edit/qm_home_edit_put_away.h"
#include "ui/windows/home_edit/qm_ui_window_room_bottom_edit.h"
#include "ui/windows/home_edit/qm_ui_window_room_edit_deco_penalty.h"
#include "ui/windows/home_edit/qm_ui_window_zone_edit.h"

using Quenmar::GameData::Type_ItemPlaceType;
using Quenmar::Network::QmNetFunction;
using namespace home_edit;

namespace {

// With no tile manager every tile counts as off the field, so callers fall back to the camera
// centre or to the placement search.
bool IsFieldTile(TileCoord tile) {
  QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
  return tiles && tiles->GetTileInfo(tile) != nullptr;
}

// Only Produce1 and Produce2 count as growing. An object without a farm, of another farming kind
// or in any other status gives false and is put back without a question.
bool IsProducingBaseFarm(const std::shared_ptr<CDFieldObject>& object) {
  if (object->FarmingKind() != eFarmingKind::BaseFarming) return false;
  const std::shared_ptr<CDFarm>& farm = object->HeldFarm();
  if (!farm) return false;
  const CDFarm::eStatus status = farm->CurrentStatus();
  return status == CDFarm::eStatus::Produce1 || status == CDFarm::eStatus::Produce2;
}

}  // namespace

// Takes one item from the working inventory to the working field. The refusals come first, then
// the object is added, the item removed and the new object handed to the registry to be held. The
// parameter byDrag keeps the object where the finger is if the tile is on the field; otherwise a
// tile is searched for, with IsContinue changing how that search is asked.
std::shared_ptr<CDFieldObject> QmUIWindowRoomBottomEdit::OnEdit_InvenToFieldObject(int64_t itemClientKey,
                                                                                   int64_t parentClientKey, bool isFlip,
                                                                                   int32_t tileCoordX,
                                                                                   int32_t tileCoordY, bool byDrag,
                                                                                   bool IsContinue) {
  CDEditMode* edit = CDEditMode::Get();
  if (!edit->EditInventory || !edit->EditField) return nullptr;
  std::shared_ptr<CDInventoryItem> item = edit->EditInventory->GetItem(itemClientKey);
  if (!item || item->IsEmpty || item->Item_Count() <= 0) return nullptr;
  const Quenmar::GameData::DBC_ItemData* row = item->ItemData();
  if (!row) return nullptr;
  ObjectManager* registry = ObjectManager::instance();

  // The penalty is worked out with this item's id before anything is placed. A value equal to the
  // limit still passes; only one above it refuses.
  if (registry && registry->UseDecoPenalty()) {
    float penalty = 0;
    edit->GetCalculateDecoPenalty(item->Item_ID(), penalty);
    if (penalty > QmServerConstants::Get()->DECO_PENALTY_LIMIT()) {
      QmUIWindowRoomEditDecoPenalty* talk = QmUIWindowRoomEditDecoPenalty::Current();
      // While the penalty window is open it shows the refusal itself, so no message box is raised
      // over it.
      if (talk && talk->IsShowWindow())
        talk->ShowTalk(true);
      else
        ShowMessage(kItem_Put_Deco_Penalty_Failed);
      return nullptr;
    }
  }
  // Only items that lower the deco score are tested. With decoPoint 10 and wrong 12 the result is
  // -2 and the item is refused; with wrong 10 it is 0 and the item passes.
  if (item->Item_ID() > 0 && row->DecoPoint() < 0) {
    int32_t decoPoint = 0, plus = 0, minus = 0, wrong = 0;
    edit->GetCalculateDecoPoint(item->Item_ID(), decoPoint, plus, minus, wrong);
    if (decoPoint - wrong < 0) {
      ShowMessage(kItem_Put_Deco_Failed);
      return nullptr;
    }
  }
  // Other place types do not become field objects here. They leave before the working field or
  // inventory is touched.
  if (row->PlaceType != Type_ItemPlaceType::FUNITURETYPE && row->PlaceType != Type_ItemPlaceType::PRODUCETYPE)
    return nullptr;

  // The field must accept the object before the item leaves the inventory. If it returns null the
  // item stays where it was.
  std::shared_ptr<CDFieldObject> object =
      edit->EditField->AddFieldObject(item->Item_ID(), parentClientKey, isFlip, tileCoordX, tileCoordY);
  if (!object) return nullptr;
  edit->SetIsCanRevert(true);
  // Runs after the object has joined the working field, so the new score includes it.
  edit->EditMode_CalculateDecoPoint();
  if (QmUIWindowRoomEditDecoPenalty* talk = QmUIWindowRoomEditDecoPenalty::Current()) talk->ShowTalk(false);
  // A unique item's keys travel with its object.
  QmNetFunction::CopyTo(rt::RefOf(*object), rt::RefOf(*item));
  // The cast gives null for a stack item, and its object then keeps the key it got from
  // AddFieldObject.
  if (auto unique = std::dynamic_pointer_cast<CDInventoryUniqItem>(item)) object->Item_UniqueKey = unique->Item_UniqueKey;
  // Removal waits until the item's data has been copied to the object.
  edit->EditInventory->EditMode_RemoveItem(itemClientKey);

  if (registry) {
    registry->AddFurniture(object, true, true);
    // If nothing is attached after AddFurniture, the positioning is skipped, but the object is
    // still in the working field and is returned.
    if (QmPlacementObject* held = registry->attachObject()) {
      held->EditModeOn();
      const TileCoord requested{tileCoordX, tileCoordY};
      // Both conditions are needed: a drag that ends outside the field has no usable tile and goes
      // through the search below.
      if (IsFieldTile(requested) && byDrag) {
        // Under the finger, lowered by the height of its collider's centre.
        rt::Vector3 position = held->GetPosition();
        // With the object at y 2 and its collider centre at y 5 the difference is 3, so the object
        // moves to y -1 and the centre comes to rest at y 2, where the object itself was. Without
        // a collider the position stays as it is.
        if (auto* collider = held->GetGameObject()->GetComponent<rt::Collider>())
          position.y -= collider->GetBounds().center.y - position.y;
        held->SetPosition(position);
      } else {
        PlacementSearchObject search(*held);
        bool near = false;
        // A first take-out passes true for the third argument, a repeat from
        // OnEdit_InvenToSameFieldObject passes false.
        const TileCoord tile = QmUtil::FindObjectPlacementTileCoord(*edit->EditField, search, !IsContinue, near);
        held->SetMyCoord(tile);
        if (QmFieldTileMgr* tiles = QmFieldTileMgr::Get())
          held->SetPosition(tiles->GetWorldPosByTileCoord(tile, eQmFieldZValue::Object));
        // Placed last, because the arrows take their position from the held object, which has only
        // now reached its tile.
        if (EditAreaCtrl* area = EditAreaCtrl::instance()) area->SetArrrowsPosition(held->GetPositionForArrow());
      }
      OnItemDrag = false;
    }
  }
  UpdateInventoryUI(true);
  return object;
}

// The place button drops nothing under a finger: the item seeks a free place from the camera's
// centre instead of landing on whatever stands there.
bool QmUIWindowRoomBottomEdit::OnEdit_InvenToFieldObjectStart(int64_t itemClientKey) {
  return TakeOutAt(itemClientKey, CameraCentreTile(), false);
}

bool QmUIWindowRoomBottomEdit::OnEdit_InvenToFieldObjectStart(int64_t itemClientKey, TileCoord startCoord) {
  // One test decides both the tile and the mode: a start tile off the field is replaced by the
  // camera centre, and the item is then no longer treated as dragged.
  const bool onField = IsFieldTile(startCoord);
  return TakeOutAt(itemClientKey, onField ? startCoord : CameraCentreTile(), onField);
}

// Shared by both start variants. It clears away whatever is still held, takes the item out without
// a parent or flip, and remembers the new object as the one just taken out.
bool QmUIWindowRoomBottomEdit::TakeOutAt(int64_t itemClientKey, TileCoord tile, bool byDrag) {
  // Lets OnEdit_InvenToSameFieldObject go on with the same item afterwards. Starting the sale of a
  // field object or running out of stack switches it off again.
  IsSettingSameFieldObject = true;
  if (CDFoodPassword* password = CDFoodPassword::Get()) password->ClearLastPassword();
  ObjectManager* registry = ObjectManager::instance();
  // The registry has one attached object at a time, so a previous one is cancelled before the next
  // is taken out. The cancel also runs when the room edit mode is not in use.
  if (registry && (registry->attachObject() || !registry->UseRoomEditMode())) registry->EditCancel();
  std::shared_ptr<CDFieldObject> object =
      OnEdit_InvenToFieldObject(itemClientKey, 0, false, tile.x, tile.y, byDrag, false);
  if (!object) return false;
  // Call_Room_Popup_Sell compares against this key to tell a just taken out object from one that
  // was already placed.
  if (registry) registry->tempObjectClientKey = object->FieldObject_ClientKey;
  return true;
}

// Takes out another item of the same kind, found by item id instead of client key. It works only
// after TakeOutAt has allowed it, and false means that nothing was taken out.
bool QmUIWindowRoomBottomEdit::OnEdit_InvenToSameFieldObject(int32_t ItemId) {
  if (!IsSettingSameFieldObject) return false;
  CDEditMode* edit = CDEditMode::Get();
  std::shared_ptr<CDInventoryStackItem> stack = edit->EditInventory ? edit->EditInventory->GetStackItem(ItemId) : nullptr;
  // A missing or empty stack ends the series, so later calls return at the first check.
  if (!stack || stack->Item_Count() <= 0) {
    IsSettingSameFieldObject = false;
    return false;
  }
  ObjectManager* registry = ObjectManager::instance();
  if (registry && registry->attachObject()) registry->EditCancel();
  const TileCoord tile = CameraCentreTile();
  std::shared_ptr<CDFieldObject> object =
      OnEdit_InvenToFieldObject(stack->Item_ClientKey, 0, false, tile.x, tile.y, false, true);
  if (!object) return false;
  if (registry) registry->tempObjectClientKey = object->FieldObject_ClientKey;
  return true;
}

void QmUIWindowRoomBottomEdit::OnEdit_FieldObjectMove(int64_t fieldObjectClientKey,
                                                      const std::shared_ptr<CDFieldObject>& fieldObjectPos) {
  ObjectManager* registry = ObjectManager::instance();
  // A recorded move ends the just taken out state, so a later sale of this object runs as
  // SELL_ROOM instead of SELL_TEMP.
  if (registry) registry->tempObjectClientKey = 0;
  CDEditMode* edit = CDEditMode::Get();
  std::shared_ptr<CDFieldObject> object = edit->EditField ? edit->EditField->GetFieldObjectByClientKey(fieldObjectClientKey) : nullptr;
  if (!object) return;
  // The caller may pass the working object itself or null. A copy is needed only when the new
  // placement comes in a separate object.
  if (fieldObjectPos && fieldObjectPos != object) fieldObjectPos->CopyTo(*object);
  edit->SetIsCanRevert(true);
  MarkWrongPosition(fieldObjectClientKey);
  edit->EditMode_CalculateDecoPoint();
}

// Puts an object back into the inventory, after a question if a crop is growing. False can also
// mean that the question is still open: the storing then happens in the answer, not in this call.
bool QmUIWindowRoomBottomEdit::OnEdit_FieldObjectToInven(int64_t fieldObjectClientKey, bool isTempItem) {
  SetSubState(eQmUISubState::Window_Show);
  CDEditMode* edit = CDEditMode::Get();
  std::shared_ptr<CDFieldObject> object = edit->EditField ? edit->EditField->GetFieldObjectByClientKey(fieldObjectClientKey) : nullptr;
  if (!object) return false;
  if (!isTempItem && IsProducingBaseFarm(object)) {
    // A growing crop loses its growth: it goes only once the player agreed.
    using Quenmar::GameData::QmString;
    const Quenmar::GameData::DBC_ItemData* row = object->ItemData();
    const std::shared_ptr<CDFarm>& farm = object->HeldFarm();
    // The message takes the item name first and the farm name second; a missing one becomes empty
    // text, so the order holds.
    std::vector<std::string> inserts = {row ? row->Name() : std::string(), farm ? farm->FarmName().value_or("") : ""};
    rt::Ref<QmUIWindowRoomBottomEdit> self(this);
    ShowMessage(
        kFarming_Edit_Store_Ask,
        [self, fieldObjectClientKey](QmMsgBox&, QmMsgBoxAnswer answer) {
          if (self && answer == QmMsgBoxAnswer::OkYes) self->StoreFieldObject(fieldObjectClientKey, false);
        },
        std::move(inserts));
    return false;
  }
  return StoreFieldObject(fieldObjectClientKey, isTempItem);
}

// The storing itself, reached directly or from the confirmed question. It asks nothing about
// crops, so callers must have settled that first.
bool QmUIWindowRoomBottomEdit::StoreFieldObject(int64_t fieldObjectClientKey, bool isTempItem) {
  CDEditMode* edit = CDEditMode::Get();
  std::shared_ptr<CDFieldObject> object = edit->EditField ? edit->EditField->GetFieldObjectByClientKey(fieldObjectClientKey) : nullptr;
  if (!object) return false;
  const Quenmar::GameData::DBC_ItemData* row = object->ItemData();
  // Space is checked for one item before anything changes. A temporary item skips the check.
  if (!isTempItem && !edit->EditInventory->IsCheck_InventorySlot(row, 1, object->Item_ID)) {
    ShowMessage(kItem_Storage_Failed_Inventory_Is_Full);
    return false;
  }
  PutAwayFieldObject(object);
  // The zone edit lists the working field too: it redraws instead of the bar's hidden list.
  if (QmUIWindowZoneEdit* zoneEdit = QmUIWindowZoneEdit::Shown())
    zoneEdit->Refresh();
  else
    UpdateInventoryUI(true);
  return true;
}

void QmUIWindowRoomBottomEdit::CallPopup_RollBack() {
  rt::Ref<QmUIWindowRoomBottomEdit> self(this);
  ShowMessage(kRoom_EditMode_Revert, [self](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (!self || answer != QmMsgBoxAnswer::OkYes) return;
    // Both focus keys are cleared before the edit is set up again, so that no later action refers
    // to an item or object of the dropped edit.
    self->SetFocusedItemClientKey(0);
    self->SetFocusedFieldObjectClientKey(0);
    QmFieldSkinManager* skins = QmFieldSkinManager::instance();
    // Read before the rollback and the new setup, so the decision to show the slots again rests on
    // the state the player was in.
    const bool slotsShown = skins && skins->isShowSkinEdit;
    if (skins) {
      // The pending skin moves belong to the edit being dropped; the commit must not send them.
      skins->tempInvenToZoneSkins.clear();
      skins->tempZoneToInvenSkins.clear();
      skins->tempZoneToSellSkins.clear();
      skins->tempInvenToSellSkins.clear();
      skins->RollBack();
    }
    self->InitRoomEditMode(true);
    // Rolled back inside the skin edit: the slots come back at once, showing the saved skins,
    // instead of leaving the skin edit open without any slot.
    if (skins && slotsShown) {
      // The slots are hidden first and then shown anew, so they are rebuilt from the skins as they
      // stand after the rollback.
      skins->HideAllSlots();
      skins->CheckZoneCountAndShowSlots();
    }
  });
}
