/*
 * Shows planting and ampoule marking on the placed objects, and takes both back. Objects arrive as
 * plain pointers and are resolved through Placed, so one that is no placement object is left
 * alone. RebuildForRecord may swap the object for a new one, so callers must go on with the
 * pointer it returns and drop the one they passed in. RestoreEmptyPlot relies on this: it rebuilds
 * first, then sets the look on the result.
 */
#include "field_overlay/qm_farming_select_field.h"

#include <string>

#include "context/client_data.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field_overlay/qm_home_balloons.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"

namespace {

QmPlacementObject* Placed(rt::Object* object) { return QmPlacementObject::Of(object); }

}  // namespace

// Returns the same object when nothing had to change, the new one after a swap, and null when the
// record did not come back as an object; the old one is already removed then.
rt::Object* QmFarmingSelectField::RebuildForRecord(rt::Object* placed) {
  QmPlacementObject* object = Placed(placed);
  ObjectManager* registry = ObjectManager::instance();
  if (!object || !registry) return placed;
  // The shared pointer is held by value, so the record outlives the removal of its object and can
  // be placed again.
  const std::shared_ptr<CDFieldObject> record = object->contextData();
  if (!record || object->IsSameResourceName(*record)) return placed;
  // The crop calls for another picture: the record is placed again where the old one was drawn.
  const std::string layer = object->MyLastSortingLayerName;
  // Layer, order and key are copied out now, because the old object must not be read after
  // RemoveFurniture.
  const int32_t order = object->MyStartSortingOrder;
  const int64_t clientKey = record->FieldObject_ClientKey;
  registry->RemoveFurniture(object, false);
  registry->AddFurniture(record, false, false);
  registry->ApplyContextDataByClientKey(clientKey, record, false);
  // The same record is placed again, so the key saved before the removal finds the new object.
  QmPlacementObject* again = registry->GetFurnitureByClientKey(clientKey);
  if (!again) return nullptr;
  // The old drawing place is put back before the depth checker is given the object, so the checker
  // meets it with these values.
  again->MyLastSortingLayerName = layer;
  again->MyStartSortingOrder = order;
  QmFieldDepthChecker::AddToSettingDepthDic(again);
  return again;
}

void QmFarmingSelectField::PlayFarmingStart(rt::Object* placed) {
  if (QmPlacementObject* object = Placed(placed))
    object->SetAniState(eQmPlacementAnimState::Char_Farming_Start, true, QmPlacementObject::PlayAutoSetting);
}

void QmFarmingSelectField::MarkAmpoule(rt::Object* placed) {
  QmPlacementObject* object = Placed(placed);
  if (!object) return;
  // Only the balloon needs the panel; without one the crop still fades.
  if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get()) QmHomeBalloons(*panel).AddAmpouleBalloon(object, true, true);
  object->SetAlpha(kMarkedAlpha);
}

void QmFarmingSelectField::UnmarkAmpoule(rt::Object* placed) {
  QmPlacementObject* object = Placed(placed);
  if (!object) return;
  if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get()) QmHomeBalloons(*panel).RemoveAmpouleBalloon(object);
  // Goes to full opacity, whatever the alpha was before the marking.
  object->SetAlpha(1.0f);
}

void QmFarmingSelectField::RebuildAmpouleBalloons() {
  QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
  CDUser* user = ClientData::MyUser();
  // The balloons are rebuilt for the player's current field, so a user with a loaded home is
  // needed as well as the panel.
  if (!panel || !user || !user->Home) return;
  QmHomeBalloons(*panel).SettingAmpouleBalloon(user->Home->CurrentField().get(), false);
}

// The record must already be empty when this is called, since both the picture and the look are
// taken from it.
void QmFarmingSelectField::RestoreEmptyPlot(rt::Object* placed) {
  // The record is empty again: its own picture, in its empty look.
  QmPlacementObject* object = Placed(RebuildForRecord(placed));
  // The rebuild may have returned null or another object, so the farm is read from its result and
  // not from placed.
  if (!object || !object->contextData()) return;
  if (const std::shared_ptr<CDFarm>& farm = object->contextData()->HeldFarm())
    object->SetAniStateByFarmingStatus(farm->CurrentStatus(), false, false, true, false);
}
