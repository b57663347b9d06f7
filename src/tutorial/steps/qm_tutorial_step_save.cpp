/*
 * Answers whether the tutorial is live, saved or skipping, and runs the saves and waits that step
 * routines share. A step calls QmTutorialStepSave first and QmTutorialAfterSave second, because
 * the latter may end skipping. The skip flag lives in QmTutorialManager; without a manager nothing
 * is skipped.
 */
#include "tutorial/steps/qm_tutorial_step_save.h"

#include "context/client_data.h"
#include "context/quest/cd_tutorial.h"
#include "context/user/cd_user.h"
#include "network/qm_network.h"
#include "requests/qm_request_mission.h"
#include "tutorial/qm_task_tutorial_step.h"
#include "tutorial/qm_tutorial_manager.h"

bool QmTutorialIsLive() { return QmNetwork::Kind == eQmNetworkKind::Orvik; }

bool QmTutorialSavePointDone(int32_t savePointId) {
  const CDUser* me = ClientData::MyUser();
  return me && me->Tutorial && me->Tutorial->CheckSavePointComplete(savePointId);
}

bool QmTutorialSkipping() {
  const QmTutorialManager* m = QmTutorialManager::IsInstancing() ? QmTutorialManager::GET() : nullptr;
  return m && m->ignoreUntilNextSavePoint;
}

rt::Routine QmTutorialStepSave(int32_t baseId, int32_t savePointId, bool finish) {
  // A save point already done is not sent again.
  if (QmTutorialSavePointDone(savePointId)) co_return;
  QmTutorialManager* m = QmTutorialManager::IsInstancing() ? QmTutorialManager::GET() : nullptr;
  if (QmTutorialIsLive()) {
    if (m) m->IsSaveComplete = false;
    rt::Routine save = QmRequestMission::Req_TutorialSave(savePointId);
    co_await save;
  } else if (m) {
    rt::Routine save = m->SaveTutorial(baseId, savePointId, finish);
    co_await save;
  }
}

void QmTutorialAfterSave(const QmTask_TutorialStep& step) {
  QmTutorialManager* m = QmTutorialManager::IsInstancing() ? QmTutorialManager::GET() : nullptr;
  // Can end or keep a skip but never start one, as a false flag is left alone.
  if (m && m->ignoreUntilNextSavePoint) m->ignoreUntilNextSavePoint = step.IgnoreNextSteps;
}

rt::Routine QmTutorialWaitFrames(int frames) {
  // Zero or fewer frames returns without yielding.
  for (int i = 0; i < frames; ++i) {
    rt::NextFrame next;
    co_await next;
  }
}

rt::Routine QmTutorialWaitSeconds(float seconds) {
  rt::WaitForSeconds wait{seconds};
  co_await wait;
}
