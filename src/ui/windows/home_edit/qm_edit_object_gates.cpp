/*
 * Keeping or selling needs the object's own permission and no upgrade under way, while flipping
 * depends on the object kind alone.
 */
#include "ui/windows/home_edit/qm_edit_object_gates.h"

#include "field/placement/qm_placement_object.h"
#include "gamedata/items/item_data.h"

namespace {
bool UnderUpgrade(const QmPlacementObject& object) {
  const Quenmar::GameData::DBC_ItemData* row = object.dbcItemData();
  // Without an item row the object never counts as under upgrade, so isKeep() and isSell() alone
  // decide.
  return row && row->Upgradeable() && object.CheckUpgradeStatus();
}
}  // namespace

bool QmEditMayKeep(const QmPlacementObject& object) { return object.isKeep() && !UnderUpgrade(object); }
bool QmEditMaySell(const QmPlacementObject& object) { return object.isSell() && !UnderUpgrade(object); }
bool QmEditMayFlip(const QmPlacementObject& object) { return object.ObjectKind != eQmFieldObjectKind::Furniture_Wall; }
