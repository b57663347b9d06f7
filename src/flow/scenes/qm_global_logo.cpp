/*
 * Schedules the logo scene's departure and, on waking, moves an idle status manager to InitGame.
 */
#include "flow/scenes/qm_global_logo.h"

#include "flow/qm_game_status.h"
#include "flow/qm_global_game_status_mgr.h"
#include "runtime/engine/scene_manager.h"

void QmGlobalLogo::Start() {
  Invoke("GoNextScene", LogoDisplay_Duration, [this] { GoNextScene(); });
}

void QmGlobalLogo::GoNextScene() { rt::SceneManager::LoadScene(kQmPatchSceneName); }

void QmInitGame::Awake() {
  QmGlobalGameStatusMgr* mgr = QmGlobalGameStatusMgr::Get();
  // Any status already set is kept, so a start-up under way is not restarted.
  if (mgr && mgr->CurrentStatus() == eQmGameStatus::None) mgr->SetCurrentStatus(eQmGameStatus::InitGame);
}
