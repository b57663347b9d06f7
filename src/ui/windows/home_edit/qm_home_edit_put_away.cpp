/*
 * Moves a placed object from the working field into the working inventory and keeps the field
 * registry in step. The item is added first, then the children are cut loose and checked, and the
 * object leaves the field and the registry last. Without an edit field or edit inventory nothing
 * changes.
 */
#include "ui/windows/home_edit/qm_home_edit_put_away.h"

#include <vector>

#include "context/edit/cd_edit_mode.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "gamedata/items/item_data.h"

using Quenmar::GameData::Type_ItemPlaceType;

namespace home_edit {

void MarkWrongPosition(int64_t clientKey) {
  ObjectManager* registry = ObjectManager::instance();
  QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
  if (!registry || !tiles) return;
  QmPlacementObject* placed = registry->GetFurnitureByClientKey(clientKey);
  if (!placed || !placed->contextData()) return;
  placed->contextData()->SetIsWrongPosition(!tiles->CheckFieldObjectPosition(placed, false, {placed}));
}

void PutAwayFieldObject(const std::shared_ptr<CDFieldObject>& object) {
  CDEditMode* edit = CDEditMode::Get();
  if (!object || !edit->EditField || !edit->EditInventory) return;
  const Quenmar::GameData::DBC_ItemData* row = object->ItemData();
  ObjectManager* registry = ObjectManager::instance();
  if (registry) registry->SaveEditPosition(false);
  edit->SetIsCanRevert(true);
  edit->EditInventory->EditMode_AddItem(row, object->Item_UniqueKey, object->Item_ID);

  std::vector<int64_t> freed;
  for (const std::shared_ptr<CDFieldObject>& child : edit->EditField->GetChildFieldObject(*object)) {
    child->Parent_ClientKey = 0;
    child->Parent_UniqueKey = 0;
    if (object->isFlip) child->isFlip = !child->isFlip;
    // A child's tile is relative to its parent: a child at (1, 2) on a parent at (10, 5) ends at
    // (11, 7).
    child->baseTileCoord_X += object->baseTileCoord_X;
    child->baseTileCoord_Y += object->baseTileCoord_Y;
    if (registry) registry->ApplyContextDataByClientKey(child->FieldObject_ClientKey, child, false);
    freed.push_back(child->FieldObject_ClientKey);
  }
  // Checked in a second pass, once each child has its new tile in the registry, so none is judged
  // against a sibling's old place.
  for (int64_t key : freed) MarkWrongPosition(key);

  const int64_t key = object->FieldObject_ClientKey;
  edit->EditField->RemoveFieldObject(object);
  edit->EditMode_CalculateDecoPoint();
  // Without an item row, or with another place type, the registry is not touched here.
  if (row && registry &&
      (row->PlaceType == Type_ItemPlaceType::FUNITURETYPE || row->PlaceType == Type_ItemPlaceType::PRODUCETYPE))
    registry->RemoveFurniture(key, true);
}

}  // namespace home_edit
