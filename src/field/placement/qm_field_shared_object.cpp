/*
 * Turns a tap on shared scenery into a move of the player's character, and keeps such objects out
 * of hit tests and in sorting order. Start notes whether the object has any spots, and RayCast
 * relies on that flag while the game runs. A release then picks between a free spot, a walk to a
 * nearby tile and a refusal animation.
 */
#include "field/placement/qm_field_shared_object.h"

#include <memory>

#include "field/grid/constants.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/qm_field_taming.h"
#include "field/placement/object_manager.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "runtime/base/members.h"
#include "runtime/engine/application.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"

#define QM_FRONT_SIDE_MEMBERS(X) X(LEFT) X(RIGHT)
RT_ENUM_NAMES(eQmFrontSide, QM_FRONT_SIDE_MEMBERS)
RT_RECORD(QmFieldSharedObject, QmFieldStaticObject, RT_FIELD(EditorPlaceOption), RT_FIELD(DefaultFrontSide))
RT_COMPONENT(QmFieldSharedObject)

void QmFieldSharedObject::Start() {
  QmFieldStaticObject::Start();
  // Read once, so a spot added later does not change what RayCast answers.
  IsHaveSharedActionCtrl = !ActionCtrls().empty();
}

bool QmFieldSharedObject::RayCast(eQmRayCastKind kind, const rt::Ray& ray, rt::RaycastHit& hitInfo) {
  if (rt::Application::IsPlaying() && !IsHaveSharedActionCtrl) return false;
  return QmFieldStaticObject::RayCast(kind, ray, hitInfo);
}

bool QmFieldSharedObject::OnReleaseObject(bool isCancel) {
  const ObjectManager* registry = ObjectManager::instance();
  // A missing registry does not block the tap; only its edit mode or timer does.
  if (Constants::IsStartTutorial || isCancel || (registry && (registry->isEditMode || registry->isShowTimer))) return false;
  std::shared_ptr<IQmSpotCharacter> me = MySpotCharacterSeam().Get()();
  QmFieldDepthTrigger* body = me ? me->Body() : nullptr;
  if (!body || ObjectKind == eQmFieldObjectKind::Carpet || !QmFieldTileMgr::Get()) return false;
  // The search starts from the character's own tile, which also stays the target if nothing is
  // found.
  TileCoord target = body->MyCoord();
  bool found = false;
  FindNearSurroundCoord(body->MyWalkableKind(), body->MyCoord(), target, found);
  const std::vector<QmFieldActionCtrl*> spots = GetUsableActionCtrls();
  if (!spots.empty()) {
    // A free spot wins even when no tile was found; the flag is passed on so the action can tell.
    spots.front()->DoActionStart(me, target, found, nullptr);
  } else if (found) {
    me->WalkTo(target, nullptr);
  } else {
    me->PlayNoMoveAnimation();
  }
  return true;
}

void QmFieldSharedObject::SetSpriteDepth(const std::string& sortinglayerName, int32_t& depth) {
  // Kept before the base call moves the depth. If it goes from 10 to 14, the object records 10 and
  // 14, and the next one starts at 14 plus the gap.
  const int32_t start = depth;
  QmFieldStaticObject::SetSpriteDepth(sortinglayerName, depth);
  MyStartSortingOrder = start;
  MyLastSortingLayerName = sortinglayerName;
  MyLastSortingOrder = depth;
  depth += Constants::FIELD_OBJECT_SPRITE_DEPTH_GAP;
}
