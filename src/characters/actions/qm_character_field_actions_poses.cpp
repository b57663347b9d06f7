// The field actions that pose the body at a place without a walk: farming and eating at a
// placed object (the visited friend as the mirror image), an NPC at its action position, a seat
// at a spot. The body is put straight on its tile, which the movement's listeners hear as a
// direct move, so these stand above the movement; what the movement reads of the actions (the
// attached spot, the status rule) is qm_character_field_actions.cpp, below it.

#include "characters/actions/qm_character_field_actions.h"

#include "characters/actions/qm_action_spot.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/movement/qm_character_movement.h"
#include "characters/qm_characters.h"
#include "characters/titles/qm_character_titles.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"

namespace {

using ePlayType = QmSkelAnimControl::ePlayType;
using Opt = QmFieldDepthChecker::eSettingDepthOption;
constexpr eQmWalkableKind kChar = eQmWalkableKind::CharObject;

rt::Transform* HandlerTransform(QmObjectHandler& handler) { return handler.GetGameObject()->GetTransform(); }

// The body stands on the tile keeping its status (a field action is not a stand).
void PlaceOnTile(QmObjectChar& body, TileCoord tile, bool withDirLook) {
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  // Without tile information the body keeps both its old position and its old coordinate.
  if (!mgr || !mgr->GetTileInfo(tile)) return;
  // Read before the move, because the look direction is the difference: from x 1 to x 3 the body
  // looks along +2.
  const rt::Vector3 before = body.GetPosition();
  body.SetPosition(mgr->GetWorldPosByTileCoord(tile, eQmFieldZValue::Object));
  body.SetMyCoord(tile);
  if (withDirLook)
    if (IQmSkelAnimControl* control = body.SkelAnimControl()) control->SetDirection(body.GetPosition() - before);
}

void Face(QmObjectChar& body, bool left) {
  if (QmSkelAnimControl* control = body.GetSkelAnimControl()) {
    control->SetIsDirLeft(left);
    control->SetIsDirFront(true);
  }
}

}  // namespace

// Derives the tile from the handler's transform, so callers must position that transform first.
// They must also have checked that the tile manager exists, as it is used here without a test.
TileCoord QmCharacterFieldActions::PlaceTileFromPosition(QmObjectHandler& handler, QmObjectChar& body) {
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  const rt::Vector3 at = HandlerTransform(handler)->Position();
  TileCoord tile = mgr->GetTileCoordByWorldPos(at + mgr->TileCenterDir(), true);
  TileCoord near;
  // When the search finds nothing, the tile under the character is kept even though it may not be
  // walkable.
  if (mgr->GetNearWalkableTileCoord(kChar, tile, tile, 0, 5, near, 0)) tile = near;
  // Only the coordinate changes here; the body is not moved to the tile's world position, unlike
  // in PlaceOnTile.
  body.SetMyCoord(tile);
  return tile;
}

void QmCharacterFieldActions::StartState(QmObjectChar& body, const std::string& stateName,
                                         const std::string& attachedSkin, int32_t playType, bool force) {
  // State and skin are recorded on the body even when it has no animation control; only the
  // playing depends on one.
  body.StartAniState = stateName;
  body.StartAttachedSkin = attachedSkin;
  if (QmSkelAnimControl* control = body.GetSkelAnimControl())
    control->SetAniState(stateName, static_cast<ePlayType>(playType), true, force, {}, true);
}

// Poses the character first and then, when a mirror handler with a body is given, repeats the
// steps for it on the opposite side. A missing tile manager, body or object returns false before
// anything is changed; a missing mirror still counts as success.
bool QmCharacterFieldActions::FarmingAction(const std::shared_ptr<IQmCharacterActionObject>& object,
                                            const std::string& stateName, bool useActionPos,
                                            const std::string& /*sortingLayerName*/, int32_t /*sortingOrder*/,
                                            bool force, const std::string& attachedSkin, rt::Vector3 actionPos,
                                            QmObjectHandler* mirror) {
  QmObjectChar* body = handler_.CharObj();
  if (!QmFieldTileMgr::Get() || !body || !object) return false;
  rt::Transform* mine = HandlerTransform(handler_);
  const rt::Vector3 objectPos = object->WorldPosition();
  bool left = true;
  if (useActionPos) {
    mine->SetPosition(actionPos);
    // A character to the right of the object faces left, towards it: at x 7 with the object at 5,
    // left is true. Without an action position the character stands on the object itself and left
    // stays true.
    left = actionPos.x > objectPos.x;
  } else {
    mine->SetPosition(objectPos);
  }
  // The status comes before the target, because a change to any status but FarmingAction clears
  // the farming target. This one only ends a spot attachment.
  body->SetCurrentStatus(eStatus::FarmingAction);
  SetFarmingTargetPlacementObject(object);
  const TileCoord tile = PlaceTileFromPosition(handler_, *body);
  if (object->IsReserveUseItem()) {
    PlaceOnTile(*body, tile, true);
    QmFieldDepthChecker::SettingDepth(Opt::DynamicObject, {}, true);
  }
  // Follows the placement, which may have set a direction from the step onto the tile; the side
  // facing the object has to win.
  Face(*body, left);
  body->StopMoveCoroutine();
  // An empty state name leaves the running animation alone, whereas FoodAction starts its state
  // unconditionally.
  if (!stateName.empty()) StartState(*body, stateName, attachedSkin, static_cast<int32_t>(ePlayType::AutoSetting), force);
  QmFieldDepthChecker::AddToSettingDepthDic(body);
  handler_.Movement().OnMoveDirectly.Raise(tile);

  QmObjectChar* mirrorBody = mirror ? mirror->CharObj() : nullptr;
  if (mirrorBody) {
    const rt::Vector3 here = mine->Position();
    // The offset from the object is mirrored in x: with the object at x 10 and the farmer at 12,
    // d.x is 2 and the mirror goes to 8. In a row stand the mirror instead goes 2 units from the
    // farmer, towards the object's side: a farmer at 12 gives 10.
    const rt::Vector3 d = here - objectPos;
    rt::Vector3 placed;
    if (object->IsFarmingActionRowStand()) placed = {d.x > 0 ? here.x - 2 : here.x + 2, here.y, d.z};
    else placed = objectPos + rt::Vector3{-d.x, d.y, d.z};
    // Must precede PlaceTileFromPosition below, which reads this transform.
    HandlerTransform(*mirror)->SetPosition(placed);
    // The mirror's own actions hold its link, so the object counts both characters as farmers and
    // each link can end separately.
    QmCharacterFieldActions& other = mirror->Actions();
    mirrorBody->SetCurrentStatus(eStatus::FarmingAction);
    other.SetFarmingTargetPlacementObject(object);
    const TileCoord mirrorTile = other.PlaceTileFromPosition(*mirror, *mirrorBody);
    Face(*mirrorBody, !left);
    mirrorBody->StopMoveCoroutine();
    if (!stateName.empty())
      StartState(*mirrorBody, stateName, attachedSkin, static_cast<int32_t>(ePlayType::AutoSetting), force);
    QmFieldDepthChecker::AddToSettingDepthDic(mirrorBody);
    mirror->Movement().OnMoveDirectly.Raise(mirrorTile);
    mirror->Titles().ShowFriendScript(QmCharacterTitles::FSGETHEART);
  }
  return true;
}

// Seats the eater on a free tile touching the object, or failing that near itself. Neither the
// status nor the farming target is written, so eating leaves no link to the object.
bool QmCharacterFieldActions::FoodAction(const std::shared_ptr<IQmCharacterActionObject>& object,
                                         const std::string& stateName, bool force, const std::string& attachedSkin,
                                         QmObjectHandler* mirror) {
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  QmObjectChar* body = handler_.CharObj();
  if (!mgr || !body || !object) return false;
  const TileCoord from = body->MyCoord();
  TileCoord tile;
  bool found = false;
  if (QmFieldDepthChecker* area = object->AreaObject()) found = FindNearSurroundCoord(*area, kChar, from, tile);
  // No free tile touches the object: the nearest free one around the character itself.
  if (!found) found = mgr->GetNearWalkableTileCoord(kChar, from, from, 0, 5, tile, 0);
  // If both searches fail, the body stays where it is and still turns and plays its state.
  if (found) PlaceOnTile(*body, tile, false);
  const rt::Vector3 objectPos = object->WorldPosition();
  // Equal x values give false, so a character level with the object faces right.
  const bool left = HandlerTransform(handler_)->Position().x > objectPos.x;
  Face(*body, left);
  body->StopMoveCoroutine();
  StartState(*body, stateName, attachedSkin, static_cast<int32_t>(ePlayType::CompleteNext), force);

  QmObjectChar* mirrorBody = mirror ? mirror->CharObj() : nullptr;
  if (mirrorBody) {
    // Read again because PlaceOnTile may have changed it; the friend's tile is sought from where
    // the eater now stands, not from the earlier coordinate.
    const TileCoord actorTile = body->MyCoord();
    TileCoord mirrorTile;
    if (mgr->GetNearWalkableTileCoord(kChar, actorTile, mirrorBody->MyCoord(), 3, 20, mirrorTile, 0)) {
      PlaceOnTile(*mirrorBody, mirrorTile, false);
      handler_.Movement().OnMoveDirectly.Raise(actorTile);
    }
    mirror->Movement().OnMoveDirectly.Raise(mirrorTile);
    Face(*mirrorBody, !left);
    mirrorBody->StopMoveCoroutine();
    StartState(*mirrorBody, stateName, attachedSkin, static_cast<int32_t>(ePlayType::CompleteNext), force);
    mirror->Titles().ShowFriendScript(QmCharacterTitles::FSEATFOOD);
  }
  // Runs once, after both bodies have their places.
  QmFieldDepthChecker::SettingDepth(Opt::Field, {}, true);
  return true;
}

bool QmCharacterFieldActions::MoveToActionPos(rt::Vector3 npcObjectPos, const std::string& stateName,
                                              const rt::Vector3* actionPos, const std::string& sortingLayerName,
                                              int32_t sortingOrder, bool force, const std::string& attachedSkin) {
  QmObjectChar* body = handler_.CharObj();
  if (!QmFieldTileMgr::Get() || !body) return false;
  rt::Transform* mine = HandlerTransform(handler_);
  bool left = true;
  if (actionPos) {
    mine->SetPosition(*actionPos);
    left = actionPos->x > npcObjectPos.x;
  } else {
    mine->SetPosition(npcObjectPos);
  }
  // Stand is neither the farming nor the furniture action, so a change to it ends both the spot
  // attachment and the farming target.
  body->SetCurrentStatus(eStatus::Stand);
  // The tile found is stored on the body as a side effect; the returned value is not needed.
  PlaceTileFromPosition(handler_, *body);
  Face(*body, left);
  body->StopMoveCoroutine();
  handler_.SortingLayerName = sortingLayerName;
  handler_.SortingOrder = sortingOrder;
  // SetSpriteDepth takes the order by reference, so a copy is passed and the handler keeps the
  // order the caller gave.
  int32_t order = sortingOrder;  // advanced past the body's drawables
  body->SetSpriteDepth(sortingLayerName, order);
  StartState(*body, stateName, attachedSkin, static_cast<int32_t>(ePlayType::CompleteNext), force);
  return true;
}

void QmCharacterFieldActions::Attach(const SpotPtr& spot) {
  QmObjectChar* body = handler_.CharObj();
  if (!body || !spot) return;
  // The stand state is forced before DoAttach; played afterwards, it would replace the pose the
  // spot gives the character.
  if (QmSkelAnimControl* control = body->GetSkelAnimControl())
    control->SetAniState(QmCharacterMovement::kStandState, ePlayType::Normal, true, true, "Max", true);
  spot->DoAttach(handler_, static_cast<int32_t>(ePlayType::AutoSetting));
}
