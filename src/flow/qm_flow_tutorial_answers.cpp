/*
 * Builds the three callbacks through which the tutorial and the flow ask each other questions.
 * Each looks its manager up when it is called, so none keeps a pointer to an instance that a
 * re-login may replace.
 */
#include "flow/qm_flow_tutorial_answers.h"

#include "flow/qm_global_game_status_mgr.h"
#include "flow/qm_play_start.h"
#include "tutorial/qm_tutorial_manager.h"

namespace {

QmTutorialManager* RunningTutorial() {
  return QmTutorialManager::IsInstancing() ? QmTutorialManager::GET() : nullptr;
}

}  // namespace

QmTutorialResponseRecord MakeQmTutorialResponseRecord() {
  return [](const rt::TypeInfo& resType) {
    if (QmTutorialManager* m = RunningTutorial()) m->SetResStatus(resType);
  };
}

QmTutorialReady MakeQmTutorialReady() {
  return [] {
    QmTutorialManager* m = QmTutorialManager::GET();
    // A null manager counts as ready, so its absence holds nobody up.
    return !m || m->IsTutorialReady;
  };
}

QmTutorialStartFromLogin MakeQmTutorialStartFromLogin() {
  return [] {
    QmGlobalGameStatusMgr* status = QmGlobalGameStatusMgr::Get();
    return status && status->PlayStart().IsStartFromLogin;
  };
}
