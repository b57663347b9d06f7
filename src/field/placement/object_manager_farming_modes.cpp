// The registry's looks for the ampoule drag, the count of skins in use and the colour rule of the
// flat-colour table.

#include "context/client_data.h"
#include "context/field/qm_field_balloons.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field/placement/qm_view_mode_window.h"
#include "gamedata/items/avatar_rules.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/world_enums.h"

using Quenmar::GameData::Type_ItemPlaceType;
using Quenmar::GameData::Type_MakeType;

// Sorts the PRODUCETYPE objects three ways: a fitting target is shown whole, a mine is left as it
// looks, the rest drop to 0.3 alpha. Objects of other place types are not touched.
void ObjectManager::SetFamingAmpouleMode(int32_t ampouleItemId, QmPlacementObject* selected) {
  std::vector<std::shared_ptr<CDFieldObject>> noTarget;
  for (QmPlacementObject* object : furnitures()) {
    const Quenmar::GameData::DBC_ItemData* item = object->dbcItemData();
    if (!item || item->PlaceType != Type_ItemPlaceType::PRODUCETYPE) continue;
    // Tested before the mining branch, so a mine that is itself a fitting target is shown whole
    // and gets no balloon.
    if (object->IsPossibleUseAmpoule(ampouleItemId) && object->IsEqualFarm(selected)) {
      object->SetAlpha(1.0f);
      continue;
    }
    if (item->MakeType == Type_MakeType::MINING) {
      const std::shared_ptr<CDFieldObject>& record = object->contextData();
      // A mine without a record or a held farm is passed over, and so is one whose farm already
      // has an ampoule (a nonzero id).
      if (record && record->HeldFarm() && record->HeldFarm()->AmpouleItem_ID() == 0) noTarget.push_back(record);
      continue;
    }
    object->SetAlpha(0.3f);
  }
  // One pass for all of them: every such mine keeps its balloon.
  FieldBalloonsSeam().Get().SettingNoTargetUseItemBalloon(noTarget);
}

void ObjectManager::EndFarmingAmpouleMode() {
  // The alphas from before the drag are not stored, so the looks are rebuilt from the view mode
  // instead.
  ReapplyRegistryViewMode();
  FieldBalloonsSeam().Get().RemoveBalloon(Quenmar::GameData::Ref_BalloonIconType::NOTARGETUSEITEM);
}

// Counts zones, not surfaces. If zone 1 has the item on floor and wall and zone 2 on its floor
// only, the result is 2, not 3. Without a tile manager, user or home it is 0.
int32_t ObjectManager::GetUsingSkinItemCount(int32_t itemId) const {
  const QmFieldTileMgr* tiles = QmFieldTileMgr::Get();
  const CDUser* user = ClientData::MyUser();
  if (!tiles || !user || !user->Home) return 0;
  int32_t count = 0;
  for (int32_t zoneId : tiles->GetOpenZoneIdList()) {
    const std::shared_ptr<CDZone> zone = user->Home->GetZone(zoneId);
    if (!zone) continue;
    const bool floor = zone->Skin_Floor && zone->Skin_Floor->Item_ID() == itemId;
    const bool wall = zone->Skin_Wall && zone->Skin_Wall->Item_ID() == itemId;
    if (floor || wall) ++count;
  }
  return count;
}

// For example (255, 51, 0, 255) becomes (1.0, 0.2, 0.0, 1.0).
rt::Color ObjectManager::ConvertColor(int32_t r, int32_t g, int32_t b, int32_t a) {
  const Quenmar::GameData::QmColor c = Quenmar::GameData::QmColor::FromComponents(r, g, b, a);
  return {c.r, c.g, c.b, c.a};
}
