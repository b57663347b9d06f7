/*
 * Runs a scripted scene as timed routines on one component. Play clears an earlier run and starts
 * a master routine, which starts one routine per list entry and calls Stop once the latest start
 * time plus endWaitTime has passed. An entry waits for its time, finds or spawns its actor by a
 * string id, then applies camera, dialog and action. handlers_ and kinds_ share that id as key, so
 * entries with the same id drive one actor, and Stop can hand it back under its kind.
 */
#include "field/objects/qm_character_player.h"

#include <algorithm>

#include "field/grid/qm_field_tile_mgr.h"
#include "runtime/base/format.h"
#include "runtime/engine/application.h"
#include "runtime/engine/routine.h"

rt::Seam<IQmSceneCast>& SceneCastSeam() {
  static rt::Seam<IQmSceneCast> seam("IQmSceneCast", "",
                                     []() -> std::shared_ptr<IQmSceneCast> { return std::make_shared<QmNoSceneCast>(); });
  return seam;
}
RT_SEAM_AT_START(SceneCastSeam);

// The id is not rebuilt once made. After changing the display type or its numbers, also on a
// Clone, clear handlerID or the old actor is found again.
const std::string& QmCharacterPlayer::CharAction::GetHandlerID() {
  if (!handlerID.empty()) return handlerID;
  switch (DisplayType) {
    case eQmSceneDisplay::MyChar: handlerID = "MyChar"; break;
    case eQmSceneDisplay::Npc: handlerID = rt::Format("NPC_{0:D3}", {DisplayNpcID}); break;
    case eQmSceneDisplay::Pet: handlerID = rt::Format("PET_{0}_{1}", {DisplayPetID, DisplayPetEvolutionLv}); break;
    default: handlerID = "NONE"; break;
  }
  return handlerID;
}

void QmCharacterPlayer::Play() {
  if (!rt::Application::IsPlaying()) return;
  // Must come before the indicator is switched off, since Stop switches it on.
  Stop();
  SceneCastSeam()->SetMoveIndicatorActive(false);
  playing_ = true;
  StartRoutine(PlayAllActionList());
}

void QmCharacterPlayer::Stop() {
  if (!rt::Application::IsPlaying()) return;
  StopAllRoutines();
  IQmSceneCast& cast = SceneCastSeam().Get();
  cast.StopFollowCamera();
  cast.SetMoveIndicatorActive(true);
  DespawnCharacters();
  playing_ = false;
}

rt::Routine QmCharacterPlayer::PlayAllActionList() {
  // The scene lasts until its latest action has started (not its last entry's), then the wait.
  float latest = 0;
  // Times 0, 5 and 2 with endWaitTime 1 end the scene at 6 seconds; walks and dialogs still
  // running are not waited for.
  for (size_t i = 0; i < ActionList.size(); ++i) {
    StartRoutine(PlayAction(i, ActionList[i].time));
    latest = std::max(latest, ActionList[i].time);
  }
  rt::WaitForSeconds end{latest + endWaitTime};
  co_await end;
  // Stop also ends this routine, so nothing may follow it.
  Stop();
}

rt::Routine QmCharacterPlayer::PlayAction(size_t index, float waitSeconds) {
  rt::WaitForSeconds wait{waitSeconds};
  co_await wait;
  // The list is public and may have shrunk during the wait, hence an index checked here and not a
  // reference taken earlier.
  if (index >= ActionList.size()) co_return;
  CharAction& action = ActionList[index];
  std::shared_ptr<IQmSceneActor> actor = GetObjectHandler(action);
  if (!actor) co_return;
  if (action.followCamera)
    SceneCastSeam()->FollowCamera(actor->ActorTransform(), action.cameraOffset, action.cameraZoomFactor);
  if (action.dialogText && !action.dialogText->empty())
    actor->ShowDialog(*action.dialogText, action.dialogType, action.dialogDuration);
  QmFieldTileMgr* mgr = QmFieldTileMgr::Get();
  const auto tileUnder = [&] {
    return mgr ? mgr->GetTileCoordByWorldPos({action.worldPos.x, action.worldPos.y, 0}, true) : TileCoord{};
  };
  switch (action.ActionType) {
    case eCharActionType::Animation:
      actor->SetDirection(action.isDirFront, action.isDirLeft);
      actor->PlayAnimation(action.anim);
      break;
    case eCharActionType::Walk: {
      actor->PlayAnimation("walk01");
      actor->WalkTo(tileUnder());
      // The lambda holds its own shared pointer, so the actor outlives the wait.
      rt::WaitWhile walking{[actor] { return actor->IsWalking(); }};
      co_await walking;
      break;
    }
    case eCharActionType::Generate: actor->PutOnTile(tileUnder()); break;
  }
}

std::shared_ptr<IQmSceneActor> QmCharacterPlayer::GetObjectHandler(CharAction& action) {
  const std::string& id = action.GetHandlerID();
  if (auto it = handlers_.find(id); it != handlers_.end()) return it->second;
  if (action.DisplayType != eQmSceneDisplay::MyChar && action.DisplayType != eQmSceneDisplay::Npc &&
      action.DisplayType != eQmSceneDisplay::Pet)
    return nullptr;
  std::shared_ptr<IQmSceneActor> actor = SceneCastSeam()->Spawn(
      action.DisplayType, action.DisplayNpcID, action.DisplayPetID, action.DisplayPetEvolutionLv, GetTransform());
  // A failed spawn is not stored, so the next action with this id tries again.
  if (actor) {
    handlers_[id] = actor;
    kinds_[id] = action.DisplayType;
  }
  return actor;
}

void QmCharacterPlayer::DespawnCharacters() {
  IQmSceneCast& cast = SceneCastSeam().Get();
  // The player's own character did not come from a pool; it is just dropped from the map.
  for (auto& [id, actor] : handlers_)
    if (kinds_[id] != eQmSceneDisplay::MyChar) cast.Despawn(kinds_[id], actor);
  handlers_.clear();
  kinds_.clear();
}
