// The camera, character, NPC and animation steps.

#include "tutorial/steps/qm_task_tutorial_step_staging.h"

#include "characters/handler/qm_object_handler.h"
#include "characters/movement/qm_character_movement.h"
#include "characters/qm_characters.h"
#include "field_ai/qm_npc_ai_ctrl.h"
#include "field_ai/qm_npc_neighbours.h"
#include "field/camera/camera_ctrl.h"
#include "field/grid/qm_field_path_finder.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "foundation/task/qm_task_utils.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "characters/qm_skel_anim.h"
#include "tutorial/qm_tutorial_manager.h"
#include "tutorial/steps/qm_tutorial_step_save.h"

RT_ENUM_NAMES(TFollowTargetType, QM_ENUM_TFollowTargetType);
RT_ENUM_NAMES(TTargetType, QM_ENUM_TTargetType);
RT_ENUM_NAMES(TMoveType, QM_ENUM_TMoveType);
RT_ENUM_NAMES(TSpawnType, QM_ENUM_TSpawnType);
RT_RECORD(QmTask_TutorialStep_Camera, QmTask_TutorialStep, RT_FIELD(IsAttatchCamera), RT_FIELD(AttachCameraTargetType),
          RT_FIELD(TargetNPCId), RT_FIELD(TargetObjectId), RT_FIELD(TargetName), RT_FIELD(CameraOffset_X),
          RT_FIELD(CameraOffset_Y), RT_FIELD(ZoomFactor))
RT_RECORD(QmTask_TutorialStep_MoveChar, QmTask_TutorialStep, RT_FIELD(IsTeleport), RT_FIELD(moveTargetType),
          RT_FIELD(moveType), RT_FIELD(NPC_Id), RT_FIELD(MoveToCoord_X), RT_FIELD(MoveToCoord_Y), RT_FIELD(targetItemId),
          RT_FIELD(waitDelay))
RT_RECORD(QmTask_TutorialStep_NPCSpawn, QmTask_TutorialStep, RT_FIELD(spawnType), RT_FIELD(NPC_Id),
          RT_FIELD(SpawnCoord_X), RT_FIELD(SpawnCoord_Y), RT_FIELD(waitDelay))
RT_RECORD(QmTask_TutorialStep_AvartarAnim, QmTask_TutorialStep, RT_FIELD(TargetType), RT_FIELD(NPC_Id),
          RT_FIELD(AnimName), RT_FIELD(waitDelay))

namespace {

// Static initialization registers the four staging kinds here; the fade, talk and window kinds
// declared in the same header are registered beside their own code.
const QmTaskRegistrar kCamera(QmTutorialStepRegistration<QmTask_TutorialStep_Camera>(
    "QmTask_TutorialStep_Camera", QmTask_TutorialStep_Camera::kTitle));
const QmTaskRegistrar kMoveChar(QmTutorialStepRegistration<QmTask_TutorialStep_MoveChar>(
    "QmTask_TutorialStep_MoveChar", QmTask_TutorialStep_MoveChar::kTitle));
const QmTaskRegistrar kNPCSpawn(QmTutorialStepRegistration<QmTask_TutorialStep_NPCSpawn>(
    "QmTask_TutorialStep_NPCSpawn", QmTask_TutorialStep_NPCSpawn::kTitle));
const QmTaskRegistrar kAvartarAnim(QmTutorialStepRegistration<QmTask_TutorialStep_AvartarAnim>(
    "QmTask_TutorialStep_AvartarAnim", QmTask_TutorialStep_AvartarAnim::kTitle));

QmTutorialManager* Manager() { return QmTutorialManager::IsInstancing() ? QmTutorialManager::GET() : nullptr; }

// Null covers three cases: no manager, no entry for the id, and an entry whose reference is empty.
// The lookup uses find, so asking for an unknown id adds no entry.
QmNPCAICtrl* TutorialNPC(int32_t npcId) {
  QmTutorialManager* m = Manager();
  if (!m) return nullptr;
  auto it = m->TutorialNPCList.find(npcId);
  return it == m->TutorialNPCList.end() ? nullptr : it->second.Get();
}

std::string Blank() { return rt::Format("{0}", {std::string(" ")}); }

// Polls the movement once per frame until its handle stops running. A move that has already ended,
// as a teleport may have, returns without giving up a frame.
rt::Routine WaitMove(rt::RoutineHandle move) {
  while (move.IsRunning()) {
    rt::NextFrame next;
    co_await next;
  }
}

}  // namespace

// For an NPC the handler linked on its controller is preferred, and the component lookup is the
// fallback when that link is empty. Callers must expect null for an unknown NPC or a target type
// that is neither of the two.
QmObjectHandler* QmTutorialStepCharacter(TTargetType type, int32_t npcId) {
  if (type == TTargetType::MY_CHAR) return QmObjectHandler::UniqueRoomCharHandler();
  if (type != TTargetType::NPC) return nullptr;
  QmNPCAICtrl* npc = TutorialNPC(npcId);
  if (!npc) return nullptr;
  if (QmObjectHandler* handler = npc->objHandler.Get()) return handler;
  return npc->GetComponent<QmObjectHandler>();
}

// ---- Camera

std::string QmTask_TutorialStep_Camera::GuiDesc() const { return Blank(); }

rt::Routine QmTask_TutorialStep_Camera::_DoTask(std::shared_ptr<QmProgressPrint>) {
  CameraCtrl* camera = CameraCtrl::instance();
  // Without a camera, attaching and detaching both come down to a single end-of-frame wait.
  if (QmTutorialSkipping() || !camera) {
    co_await rt::WaitForEndOfFrame{};
    co_return;
  }
  if (IsAttatchCamera) {
    // Stays null when the chosen target cannot be found; the camera and the moving flag are then
    // left exactly as they were.
    rt::Transform* target = nullptr;
    switch (AttachCameraTargetType) {
      case TFollowTargetType::AVARTAR:
        if (QmObjectHandler* me = QmObjectHandler::UniqueRoomCharHandler()) target = me->GetTransform();
        break;
      case TFollowTargetType::NPC:
        if (QmNPCAICtrl* npc = TutorialNPC(TargetNPCId)) target = npc->GetTransform();
        break;
      case TFollowTargetType::FIELD_OBJECT:
        if (const ObjectManager* objects = ObjectManager::instance()) {
          // Takes the first placed object of the item, not a random one as MoveToItem does, so the
          // camera and a walking character can end up at different objects when several are
          // placed.
          const std::vector<QmPlacementObject*> placed = objects->GetFurnituresByItemId(TargetObjectId);
          if (!placed.empty() && placed.front()) target = placed.front()->GetTransform();
        }
        break;
      case TFollowTargetType::OBEJCT_NAME:
        if (rt::GameObject* named = rt::GameObject::Find(TargetName)) target = named->GetTransform();
        break;
      default: break;
    }
    if (target) {
      // The flag is raised here and stays up after the step returns, since following goes on; the
      // detaching branch below lowers it.
      if (QmTutorialManager* m = Manager()) m->OnCameraMoving = true;
      camera->followTarget = target;
      camera->startFollowTarget = true;
      camera->mOffset = {static_cast<float>(CameraOffset_X), static_cast<float>(CameraOffset_Y), 0};
      // A ZoomFactor of 0 means no change and keeps the current limit.
      if (ZoomFactor != 0) camera->followTargetZoomfactorMax = ZoomFactor;
    }
    co_await rt::WaitForEndOfFrame{};
    co_return;
  }
  // Letting go clears the target, the follow switch and the offset together, so nothing from the
  // last attach carries over to the next one. The zoom limit goes to the fixed detach value, not
  // to what it was before attaching.
  camera->followTarget = nullptr;
  camera->startFollowTarget = false;
  camera->mOffset = {0, 0, 0};
  camera->followTargetZoomfactorMax = kDetachZoomMax;
  // The moving flag is lowered only after this half second, giving the camera time to settle. The
  // manager is fetched anew afterwards because it may have gone in the meantime.
  rt::Routine settle = QmTutorialWaitSeconds(0.5f);
  co_await settle;
  if (QmTutorialManager* m = Manager()) m->OnCameraMoving = false;
  co_await rt::WaitForEndOfFrame{};
}

// ---- MoveChar

std::string QmTask_TutorialStep_MoveChar::GuiDesc() const { return Blank(); }

rt::Routine QmTask_TutorialStep_MoveChar::_DoTask(std::shared_ptr<QmProgressPrint>) {
  if (QmTutorialSkipping()) {
    co_await rt::WaitForEndOfFrame{};
    co_return;
  }
  // Held as a reference instead of a plain pointer because the move can last many frames. If no
  // character is found, the step only waits out its delay.
  rt::Ref<QmObjectHandler> who(QmTutorialStepCharacter(moveTargetType, NPC_Id));
  if (who) {
    if (moveType == TMoveType::TO_COORD) {
      // IsTeleport goes to MoveNPC; either way the step waits for the returned handle before the
      // delay starts.
      rt::Routine move = WaitMove(who->Movement().MoveNPC(TileCoord(MoveToCoord_X, MoveToCoord_Y), IsTeleport));
      co_await move;
    } else if (moveType == TMoveType::TO_OBJECT) {
      rt::Routine move = MoveToItem(who, targetItemId);
      co_await move;
    }
  }
  rt::Routine delay = QmTutorialWaitSeconds(waitDelay);
  co_await delay;
}

rt::Routine QmTask_TutorialStep_MoveChar::MoveToItem(rt::Ref<QmObjectHandler> MyChar, int32_t itemId) {
  const ObjectManager* objects = ObjectManager::instance();
  // Item id 0 means no item was set. Each early return here leaves the character where it stands,
  // and the calling step still runs its delay.
  if (itemId == 0 || !objects || !MyChar) co_return;
  const std::vector<QmPlacementObject*> placed = objects->GetFurnituresByItemId(itemId);
  if (placed.empty()) co_return;
  // Every object of the item may be picked, the last one too.
  const QmPlacementObject* object = placed[static_cast<size_t>(QmPickTargetIndex(static_cast<int32_t>(placed.size())))];
  if (!object) co_return;
  const TileCoord at = object->MyCoord();
  const IQmFieldPathFinder& finder = FieldPathFinderSeam().Get();
  // A handler without a character object is tested as an ordinary character.
  const eQmWalkableKind kind = MyChar->CharObj() ? MyChar->CharObj()->MyWalkableKind() : eQmWalkableKind::CharObject;
  // One move, to the first walkable spot beside it.
  for (const TileCoord candidate : {TileCoord(at.x + 1, at.y), TileCoord(at.x, at.y + 1), TileCoord(at.x - 1, at.y - 1)}) {
    // For an object at (4, 7) the tiles tried are (5, 7), (4, 8) and (3, 6), in that order. If the
    // first is blocked and the second is free, the character goes to (4, 8); if all three are
    // blocked there is no move.
    if (!finder.IsWalkable(kind, candidate)) continue;
    rt::Routine move = WaitMove(MyChar->Movement().MoveNPC(candidate, IsTeleport));
    co_await move;
    break;
  }
}

// ---- NPCSpawn

std::string QmTask_TutorialStep_NPCSpawn::GuiDesc() const { return Blank(); }

rt::Routine QmTask_TutorialStep_NPCSpawn::_DoTask(std::shared_ptr<QmProgressPrint>) {
  if (QmTutorialSkipping()) {
    co_await rt::WaitForEndOfFrame{};
    co_return;
  }
  QmTutorialManager* m = Manager();
  // An NPC already present under the id is kept, so repeating a spawn step makes no second one. An
  // entry with an empty reference counts as absent and is overwritten below.
  if (m && spawnType == TSpawnType::SPAWN && !TutorialNPC(NPC_Id)) {
    if (QmObjectHandler* handler = NPCHandlerPoolSeam().Get().SpawnNPCHandler(nullptr)) {
      // The origin is the fallback position, used when there is no tile manager to turn the
      // coordinate into a world position.
      handler->GetTransform()->SetPosition({0, 0, 0});
      handler->SetNpc(NPC_Id);
      if (QmFieldTileMgr* tiles = QmFieldTileMgr::Get())
        handler->GetTransform()->SetPosition(
            tiles->GetWorldPosByTileCoord(TileCoord(SpawnCoord_X, SpawnCoord_Y), eQmFieldZValue::Zero));
      // Called after the id and the position are set, so the NPC is spawned as the right character
      // in its final place.
      handler->SpawnObject();
      if (auto* npc = handler->GetComponent<QmNPCAICtrl>()) {
        // An existing link is kept. Filling an empty one lets QmTutorialStepCharacter find the
        // handler directly.
        if (!npc->objHandler) npc->objHandler = handler;
        // This entry is what lets later camera, move, animation and talk steps find the NPC by its
        // id.
        m->TutorialNPCList[NPC_Id] = npc;
      }
    }
  } else if (m && spawnType == TSpawnType::DESPAWN) {
    // The NPC is looked up before the erase, since the list is the way to reach it. The erase runs
    // even if none is found, which also removes an entry with an empty reference.
    if (QmNPCAICtrl* npc = TutorialNPC(NPC_Id)) npc->DeSpwanSelf_Tutorial();
    m->TutorialNPCList.erase(NPC_Id);
  }
  rt::Routine delay = QmTutorialWaitSeconds(waitDelay);
  co_await delay;
}

// ---- AvartarAnim

std::string QmTask_TutorialStep_AvartarAnim::GuiDesc() const { return Blank(); }

rt::Routine QmTask_TutorialStep_AvartarAnim::_DoTask(std::shared_ptr<QmProgressPrint>) {
  if (QmTutorialSkipping()) {
    co_await rt::WaitForEndOfFrame{};
    co_return;
  }
  // An empty AnimName or a missing character starts nothing. The step does not follow the
  // animation's end, so waitDelay has to cover its length if the next step is to come after it.
  if (QmObjectHandler* who = QmTutorialStepCharacter(TargetType, NPC_Id); who && !AnimName.empty())
    who->SettingStartAnimInfo(AnimName, "", static_cast<int32_t>(QmSkelAnimRecordPlayer::ePlayType::AutoSetting), false, "");
  rt::Routine delay = QmTutorialWaitSeconds(waitDelay);
  co_await delay;
}
