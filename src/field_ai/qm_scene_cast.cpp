/*
 * Casts characters for a scene and steers the camera and move markers around them. Spawn borrows
 * the player's character or takes an NPC or pet handler from its pool, and wraps it in a
 * HandlerActor through which the scene speaks, turns, animates and walks it. Despawn unwraps the
 * actor and returns the handler to the pool of its kind. The camera and marker calls work on
 * shared managers, independent of the actors.
 */
#include "field_ai/qm_scene_cast.h"

#include <utility>

#include "characters/control/qm_skel_anim_control.h"
#include "characters/handler/qm_object_handler.h"
#include "characters/qm_characters.h"
#include "characters/titles/qm_character_titles.h"
#include "field_ai/qm_npc_neighbours.h"
#include "field_ai/qm_pet_neighbours.h"
#include "field/camera/camera_ctrl.h"
#include "field/grid/constants.h"
#include "field/objects/qm_indicator_char_move.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"

namespace {

// One character of a scene, held weakly: a handler that goes away mid-scene leaves an actor
// that does nothing.
class HandlerActor final : public IQmSceneActor {
 public:
  explicit HandlerActor(QmObjectHandler* handler) : handler_(handler) {}
  QmObjectHandler* Handler() const { return handler_.Get(); }

  rt::Transform* ActorTransform() override { return handler_ ? handler_->GetTransform() : nullptr; }
  // dialogKind is cast unchecked, so the caller has to pass a value of
  // QmCharacterTitles::eDialogKind.
  void ShowDialog(const std::string& text, int32_t dialogKind, float seconds) override {
    if (handler_)
      handler_->Titles().SetDialogText(static_cast<QmCharacterTitles::eDialogKind>(dialogKind), text, seconds, nullptr);
  }
  void SetDirection(bool front, bool left) override {
    // Handler, body and skeleton control can each be missing; the turn is then skipped.
    QmObjectChar* body = handler_ ? handler_->CharObj() : nullptr;
    QmSkelAnimControl* control = body ? body->GetSkelAnimControl() : nullptr;
    if (!control) return;
    control->SetIsDirFront(front);
    control->SetIsDirLeft(left);
  }
  void PlayAnimation(const std::string& animation) override {
    if (handler_)
      handler_->SettingStartAnimInfo(animation, "", static_cast<int32_t>(QmSkelAnimControl::ePlayType::AutoSetting),
                                     false, "Max");
  }
  void PutOnTile(TileCoord tile) override {
    if (QmObjectChar* body = handler_ ? handler_->CharObj() : nullptr) body->SetPositionByTileCoord(tile, false);
  }
  void WalkTo(TileCoord tile) override {
    if (!handler_) return;
    // The walk runs on the handler itself, so the StopAllCoroutines in Despawn ends it; the handle
    // is kept for IsWalking.
    walk_ = handler_->StartCoroutine(NPCCharactersSeam().Get().MoveNPC(handler_, tile));
  }
  // A handler that is gone reads as not walking, so a scene waiting for the walk to end is not
  // held up.
  bool IsWalking() const override { return handler_ && walk_.IsRunning(); }

 private:
  rt::Ref<QmObjectHandler> handler_;
  rt::RoutineHandle walk_;
};

// A null actor, or one of another class, gives null, which Despawn takes as nothing to do.
QmObjectHandler* HandlerOf(const std::shared_ptr<IQmSceneActor>& actor) {
  auto* own = dynamic_cast<HandlerActor*>(actor.get());
  return own ? own->Handler() : nullptr;
}

}  // namespace

// Either pool may be null; Spawn then returns null for that kind.
QmSceneCast::QmSceneCast(std::shared_ptr<IQmNPCHandlerPool> npcs, std::shared_ptr<IQmPetHandlerPool> pets)
    : npcs_(std::move(npcs)), pets_(std::move(pets)) {}

std::shared_ptr<IQmSceneActor> QmSceneCast::Spawn(eQmSceneDisplay kind, int32_t npcId, int32_t petId,
                                                  int32_t petEvolutionLv, rt::Transform* parent) {
  QmObjectHandler* handler = nullptr;
  switch (kind) {
    case eQmSceneDisplay::MyChar: handler = QmObjectHandler::UniqueRoomCharHandler(); break;
    case eQmSceneDisplay::Npc:
      handler = npcs_ ? npcs_->SpawnNPCHandler(parent) : nullptr;
      if (!handler) break;
      // The NPC id is set before SpawnObject, which takes no arguments.
      handler->SetNpc(npcId);
      handler->SpawnObject();
      break;
    case eQmSceneDisplay::Pet:
      handler = pets_ ? pets_->SpawnPetHandler() : nullptr;
      if (!handler) break;
      // The pet pool takes no parent, unlike the NPC pool, so the handler is attached here. It
      // stands at the default position until the scene puts it on a tile.
      handler->GetTransform()->SetParent(parent, false);
      handler->GetTransform()->SetPosition(Constants::NPC_DEFAULT_POSITION);
      handler->SetDisplayType(QmObjectHandler::eDisplay::Pet);
      handler->DisplayPetID = petId;
      handler->DisplayPetEvolutionLv = petEvolutionLv;
      handler->SpawnObject();
      break;
    default: break;
  }
  // A failed spawn gives a null actor, not an empty one, so callers have to check the result.
  if (!handler) return nullptr;
  return std::make_shared<HandlerActor>(handler);
}

// The kind has to be the one given to Spawn, because it alone picks the pool the handler returns
// to.
void QmSceneCast::Despawn(eQmSceneDisplay kind, const std::shared_ptr<IQmSceneActor>& actor) {
  QmObjectHandler* handler = HandlerOf(actor);
  // The player's own character stays where the scene left it.
  if (!handler || kind == eQmSceneDisplay::MyChar) return;
  // Routines stop first, so a walk still under way cannot go on moving a handler that is back in
  // its pool.
  handler->StopAllCoroutines();
  handler->DespawnObject(false);
  if (kind == eQmSceneDisplay::Npc && npcs_) npcs_->DespawnNPC(handler);
  if (kind == eQmSceneDisplay::Pet && pets_) pets_->DespawnPet(handler);
}

void QmSceneCast::FollowCamera(rt::Transform* target, rt::Vector2 offset, float zoomMax) {
  CameraCtrl* camera = CameraCtrl::instance();
  if (!camera) return;
  camera->followTarget = target;
  camera->startFollowTarget = true;
  camera->mOffset = {offset.x, offset.y, 0};
  // A zoomMax of 0 or less keeps the camera's present limit: after a call with 2, a call with 0
  // leaves it at 2.
  if (zoomMax > 0) camera->followTargetZoomfactorMax = zoomMax;
}

void QmSceneCast::StopFollowCamera() {
  CameraCtrl* camera = CameraCtrl::instance();
  if (!camera) return;
  camera->followTarget = nullptr;
  camera->startFollowTarget = true;
}

// Switching the markers off checks IsInstancing first, so no manager is made merely to be hidden.
void QmSceneCast::SetMoveIndicatorActive(bool active) {
  // Switching the markers back on makes the manager when there is none yet.
  QmIndicatorCharMoveMgr* markers = active ? QmIndicatorCharMoveMgr::Get()
                                           : (QmIndicatorCharMoveMgr::IsInstancing() ? QmIndicatorCharMoveMgr::Get() : nullptr);
  if (markers) markers->GetGameObject()->SetActive(active);
}
