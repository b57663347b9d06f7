/*
 * Gives the food feature its view of the field: whether a food stands right, which balloons are
 * open, the avatar's walk to it, the meal and the redraw afterwards. The registry, the balloon
 * panel and the avatar's handler are looked up anew in each call that needs them; where one is
 * missing, the call does nothing or answers false. Record changes reach the placed object through
 * ApplyContextData, which RedrawEmpty uses too.
 */
#include "field_overlay/qm_food_field.h"

#include "characters/handler/qm_object_handler.h"
#include "characters/movement/qm_character_movement.h"
#include "context/home/cd_field_object.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "requests/qm_display_result_info.h"

namespace {

// The world hands its placed objects over as their game objects.
QmPlacementObject* Placed(rt::Object* object) { return QmPlacementObject::Of(object); }
// Converts by number, so the values of QmFoodBalloon must equal those of the matching balloon icon
// types; a value changed on one side alone would address another balloon.
QmBalloonKind KindOf(QmFoodBalloon kind) { return static_cast<QmBalloonKind>(static_cast<int32_t>(kind)); }

}  // namespace

// Also false when the registry or the object is missing, so a food that cannot be checked counts
// as wrongly placed.
bool QmFoodField::IsPositionCorrect(rt::Object* placed) const {
  ObjectManager* registry = ObjectManager::instance();
  QmPlacementObject* object = Placed(placed);
  // The kind that shows no message when the food stands wrong.
  return registry && object && registry->CheckPositionCorrect(object, QmObjectType::MAX);
}

bool QmFoodField::HasBalloonPanel() const { return QmUIPanelFieldBalloon::Get() != nullptr; }

// False both without a panel and without the balloon; HasBalloonPanel tells the two cases apart.
bool QmFoodField::HasBalloon(QmFoodBalloon kind, int64_t clientKey) const {
  QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get();
  return panel && panel->GetBalloonInfo(KindOf(kind), clientKey) != nullptr;
}

void QmFoodField::CloseBalloon(QmFoodBalloon kind, int64_t clientKey) {
  if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get()) panel->CloseBalloon(KindOf(kind), clientKey);
}

void QmFoodField::CloseBalloonAll(QmFoodBalloon kind) {
  if (QmUIPanelFieldBalloon* panel = QmUIPanelFieldBalloon::Get()) panel->CloseBalloonAll(KindOf(kind));
}

void QmFoodField::MoveAvatarToFood(rt::Object* placed) {
  QmPlacementObject* object = Placed(placed);
  QmObjectHandler* own = QmObjectHandler::UniqueRoomCharHandler();
  // Without the player's own room character there is nobody to move, and the call ends quietly.
  if (object && own) own->Movement().MoveToFieldObject(object, true);
}

void QmFoodField::PlayMeal(rt::Object* placed, const QmDisplayResultInfo& info) {
  QmPlacementObject* object = Placed(placed);
  if (!object) return;
  // The result is played at the centre of the food's grid area, not at the avatar.
  info.Play(true, object->GridCenterPosition());
  object->SetAniState(eQmPlacementAnimState::Char_Eat_Food, true, QmPlacementObject::PlayAutoSetting);
}

// Applies the record the object already holds once more, so a change made inside that record
// becomes visible. The record therefore has to be emptied before this call.
void QmFoodField::RedrawEmpty(int64_t fieldObjectUniqueKey) {
  ObjectManager* registry = ObjectManager::instance();
  QmPlacementObject* object = registry ? registry->GetFurnitureByFieldObjectUniqueKey(fieldObjectUniqueKey) : nullptr;
  if (object && object->contextData()) ApplyContextData(fieldObjectUniqueKey, object->contextData());
}

// The key picks the object and the record says what it shows; a null record leaves the object as
// it is.
void QmFoodField::ApplyContextData(int64_t fieldObjectUniqueKey, const std::shared_ptr<CDFieldObject>& object) {
  if (ObjectManager* registry = ObjectManager::instance(); registry && object)
    registry->ApplyContextDataByFieldObjectUniqueKey(fieldObjectUniqueKey, object, false);
}
