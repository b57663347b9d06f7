// The item check, farm, harvest, ready, reward and save-point steps.

#include "tutorial/steps/qm_task_tutorial_step_progress.h"

#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/quest/cd_tutorial.h"
#include "context/user/cd_user.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "foundation/task/qm_task_utils.h"
#include "requests/qm_request.h"
#include "requests/qm_request_farming.h"
#include "requests/qm_request_mission.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "tutorial/qm_tutorial_manager.h"
#include "tutorial/steps/qm_tutorial_step_save.h"

// Each enum named here pairs with a QM_ENUM_ list, which is not defined in this source file but
// comes with the included headers.
RT_ENUM_NAMES(TCheckConditionType, QM_ENUM_TCheckConditionType);
RT_RECORD(QmTask_TutorialStep_CheckCondition, QmTask_TutorialStep, RT_FIELD(CheckType), RT_FIELD(CheckTargetItemId),
          RT_FIELD(TargetCount))
RT_RECORD(QmTask_TutorialStep_Farm, QmTask_TutorialStep, RT_FIELD(FarmPositions))
RT_RECORD(QmTask_TutorialStep_HarvestComplete, QmTask_TutorialStep, RT_FIELD(TargetFarmItemID))
RT_RECORD(QmTask_TutorialStep_Ready, QmTask_TutorialStep)
RT_RECORD(QmTask_TutorialStep_RewardItem, QmTask_TutorialStep, RT_FIELD(Reward_Id), RT_FIELD(ShowResultPopup))

namespace {

// Registrars at namespace scope are built during static initialization, so the step kinds register
// without any call from elsewhere. The name given here is the same string the step's constructor
// stores in TutorialType; change the two together.
const QmTaskRegistrar kCheckCondition(QmTutorialStepRegistration<QmTask_TutorialStep_CheckCondition>(
    "QmTask_TutorialStep_CheckCondition", QmTask_TutorialStep_CheckCondition::kTitle));
const QmTaskRegistrar kFarm(
    QmTutorialStepRegistration<QmTask_TutorialStep_Farm>("QmTask_TutorialStep_Farm", QmTask_TutorialStep_Farm::kTitle));
const QmTaskRegistrar kHarvestComplete(QmTutorialStepRegistration<QmTask_TutorialStep_HarvestComplete>(
    "QmTask_TutorialStep_HarvestComplete", QmTask_TutorialStep_HarvestComplete::kTitle));
const QmTaskRegistrar kReady(
    QmTutorialStepRegistration<QmTask_TutorialStep_Ready>("QmTask_TutorialStep_Ready", QmTask_TutorialStep_Ready::kTitle));
const QmTaskRegistrar kRewardItem(QmTutorialStepRegistration<QmTask_TutorialStep_RewardItem>(
    "QmTask_TutorialStep_RewardItem", QmTask_TutorialStep_RewardItem::kTitle));

// Asks IsInstancing first, so callers get null when there is no manager and each has to test for
// it.
QmTutorialManager* Manager() { return QmTutorialManager::IsInstancing() ? QmTutorialManager::GET() : nullptr; }
std::string Blank() { return rt::Format("{0}", {std::string(" ")}); }

// The live save run from the request queue, telling its step when it ended.
rt::Routine WatchedSave(int32_t savePointId, std::shared_ptr<bool> ended) {
  // The flag is shared with the waiting step, so it stays valid whichever of the two routines is
  // destroyed first. It turns true only after the save routine has run to its end.
  rt::Routine save = QmRequestMission::Req_TutorialSave(savePointId);
  co_await save;
  *ended = true;
}

}  // namespace

// ---- CheckCondition

std::string QmTask_TutorialStep_CheckCondition::GuiDesc() const { return Blank(); }

// A missing object manager, user or inventory counts as 0, and so does a CheckType with no case
// here. A TargetCount of 0 therefore matches in those situations too.
int32_t QmTask_TutorialStep_CheckCondition::Count() const {
  switch (CheckType) {
    case TCheckConditionType::CHECK_FIELD: {
      const ObjectManager* objects = ObjectManager::instance();
      return objects ? objects->GetItemCount(CheckTargetItemId) : 0;
    }
    case TCheckConditionType::CHECK_INVENTORY: {
      const CDUser* me = ClientData::MyUser();
      return me && me->Inventory ? me->Inventory->GetItemCount(CheckTargetItemId) : 0;
    }
    default: return 0;
  }
}

rt::Routine QmTask_TutorialStep_CheckCondition::_DoTask(std::shared_ptr<QmProgressPrint>) {
  // The comparison is exact, not a minimum: with TargetCount 3, counts of 2 and 4 both start
  // skipping and 3 stops it. The flag is written either way and without asking whether skipping is
  // on, so a match also ends a skip begun by an earlier step.
  if (QmTutorialManager* m = Manager()) m->ignoreUntilNextSavePoint = Count() != TargetCount;
  co_await rt::WaitForEndOfFrame{};
}

// ---- Farm

std::string QmTask_TutorialStep_Farm::GuiDesc() const { return Blank(); }

rt::Routine QmTask_TutorialStep_Farm::_DoTask(std::shared_ptr<QmProgressPrint>) {
  rt::Ref<QmTutorialManager> m(Manager());
  // Nothing to wait for: an empty list is done at once.
  if (QmTutorialSkipping() || !m || FarmPositions.empty()) {
    co_await rt::WaitForEndOfFrame{};
    co_return;
  }
  // The manager gets the tiles and the CheckFarms switch before the first poll below. The loop
  // tests the reference again each frame, so the step also ends if the manager goes away while the
  // player is still placing plots.
  m->farmsCoords = FarmPositions;
  m->CheckFarms = true;
  while (m && !m->CheckPostion(FarmPositions)) co_await rt::NextFrame{};
}

// ---- HarvestComplete

std::string QmTask_TutorialStep_HarvestComplete::GuiDesc() const { return Blank(); }

rt::Routine QmTask_TutorialStep_HarvestComplete::_DoTask(std::shared_ptr<QmProgressPrint>) {
  // While skipping, no farm is completed. Otherwise a completion is requested for every non-null
  // farm of the item, and the step moves on at the end of the frame without watching for results.
  if (!QmTutorialSkipping())
    if (const ObjectManager* objects = ObjectManager::instance())
      for (QmPlacementObject* farm : objects->GetFarmItemById(TargetFarmItemID))
        if (farm) QmRequestFarming::Do_Farming_Complete(farm);
  co_await rt::WaitForEndOfFrame{};
}

// ---- Ready

std::string QmTask_TutorialStep_Ready::GuiDesc() const { return Blank(); }

rt::Routine QmTask_TutorialStep_Ready::_DoTask(std::shared_ptr<QmProgressPrint>) {
  // Skipping is not consulted, so the ready flag is raised even when the steps around this one are
  // being passed over.
  if (QmTutorialManager* m = Manager()) m->IsTutorialReady = true;
  co_await rt::WaitForEndOfFrame{};
}

// ---- RewardItem

std::string QmTask_TutorialStep_RewardItem::GuiDesc() const { return Blank(); }

rt::Routine QmTask_TutorialStep_RewardItem::_DoTask(std::shared_ptr<QmProgressPrint>) {
  rt::Ref<QmTutorialManager> m(Manager());
  // Set before the reward is requested and in live mode as well, so the choice is already in place
  // when a result arrives.
  if (m) m->ShowResultPopup = ShowResultPopup;
  // Live, the save's answer carries the reward.
  if (m && !QmTutorialIsLive()) {
    rt::Routine reward = m->RequestRewardItem(Reward_Id);
    co_await reward;
  }
  if (NeedSave) {
    // The false means this save does not finish the base. When the save point is already done the
    // call returns at once, yet QmTutorialAfterSave still runs and may end skipping.
    rt::Routine save = QmTutorialStepSave(TutorialBaseId, SavePointId, false);
    co_await save;
    QmTutorialAfterSave(*this);
  }
  co_await rt::NextFrame{};
}

// ---- SavePoint

rt::Routine QmTask_TutorialStep_SavePoint::_DoTask(std::shared_ptr<QmProgressPrint>) {
  rt::Ref<QmTutorialManager> m(Manager());
  // A save point already done bypasses the whole block, including QmTutorialAfterSave, so the skip
  // flag keeps its value and only the jump to the next step remains.
  if (m && NeedSave && !QmTutorialSavePointDone(SavePointId)) {
    if (QmTutorialIsLive()) {
      // The live request carries only the save point id, so finishing the base is done here,
      // before the save is queued. The other branch hands isTutorialFinish to SaveTutorial
      // instead.
      if (isTutorialFinish) {
        m->FinishTutorial();
        if (CDUser* me = ClientData::MyUser(); me && me->Tutorial) me->Tutorial->AddTutorialBaseComplete(TutorialBaseId);
        m->CheckMainRoomComplete(TutorialBaseId);
      }
      m->IsSaveComplete = false;
      auto ended = std::make_shared<bool>(false);
      const bool queued = QmRequest::Request("QmRequest.Req_TutorialSave", WatchedSave(SavePointId, ended));
      co_await rt::NextFrame{};
      // A save of the same name already queued is watched through the request's own flag.
      while (!(queued ? *ended : QmRequestMission::IsSaveComplete())) co_await rt::WaitForEndOfFrame{};
    } else {
      // Only one frame is awaited after queuing, with no check that the save has ended, so code
      // added below must not count on its result.
      QmRequest::Request("QmTutorialManager.SaveTutorial", m->SaveTutorial(TutorialBaseId, SavePointId, isTutorialFinish));
      co_await rt::NextFrame{};
    }
    QmTutorialAfterSave(*this);
  }
  // A Next_StepId of 0 or less means no jump. The manager is tested again because frames may have
  // passed since it was fetched.
  if (m && Next_StepId > 0) m->PlayNextStep(Next_StepId);
  co_await rt::NextFrame{};
}
