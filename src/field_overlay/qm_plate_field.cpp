/*
 * Connects food and plate requests to the placed objects, their balloons and the result display.
 * It keeps no state: the registry and the panel are looked up on each call, and when one is
 * missing the call answers null or false or does nothing.
 */
#include "field_overlay/qm_plate_field.h"

#include "context/client_data.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/user/cd_user.h"
#include "field_overlay/qm_home_balloons.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "requests/qm_display_result_info.h"

rt::Object* QmPlateField::PlacedByClientKey(int64_t clientKey) {
  ObjectManager* registry = ObjectManager::instance();
  return registry ? registry->GetFurnitureByClientKey(clientKey) : nullptr;
}

bool QmPlateField::HasObjectManager() const { return ObjectManager::instance() != nullptr; }

bool QmPlateField::IsEditMode() const {
  ObjectManager* registry = ObjectManager::instance();
  return registry && registry->isEditMode;
}

void QmPlateField::RedrawFromContext(const std::shared_ptr<CDFieldObject>& food) {
  // The registry is searched by the record's unique key here, not by the client key that
  // PlacedByClientKey takes.
  if (ObjectManager* registry = ObjectManager::instance(); registry && food)
    registry->ApplyContextDataByFieldObjectUniqueKey(food->FieldObject_UniqueKey, food, false);
}

void QmPlateField::RebuildFieldBalloons() {
  QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
  CDUser* user = ClientData::MyUser();
  if (!panel || !user || !user->Home) return;
  QmHomeBalloons(*panel).SettingFieldObjectBalloon(user->Home->CurrentField().get(), false, IsEditMode());
}

void QmPlateField::PlayResultAtGridCenter(rt::Object* placed, const QmDisplayResultInfo& info) {
  // The position comes from the placement object, so nothing is played when the given object is
  // not one.
  if (auto* object = QmPlacementObject::Of(placed)) info.Play(true, object->GridCenterPosition());
}
