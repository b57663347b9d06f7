/*
 * Describes the step fields for the JSON mapper, registers the base and the save-point kind, and
 * fills steps from JSON text. A kind's factory makes an empty step, which is then filled through
 * its dynamic record, so the fields of the derived kind are read along with those of the base.
 */
#include "tutorial/qm_task_tutorial_step.h"

#include "network/json/json_mapper.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"

RT_ROOT_RECORD(QmTask_TutorialStep, RT_FIELD(NeedSave), RT_FIELD(IgnoreNextSteps), RT_FIELD(SavePointId_Index),
               RT_FIELD(TutorialBaseId), RT_FIELD(SavePointId), RT_FIELD(TutorialStepId), RT_FIELD(TutorialId),
               RT_FIELD(TutorialType))
RT_RECORD(QmTask_TutorialStep_SavePoint, QmTask_TutorialStep, RT_FIELD(isTutorialFinish), RT_FIELD(Next_StepId))
RT_ROOT_RECORD(TutorialJsonData, RT_FIELD(classtype), RT_FIELD(JsonString))

namespace {

// The base itself is no kind of its own: listed, never made from data.
const QmTaskRegistrar kTutorialStepBase({"QmTask_TutorialStep", nullptr, false, std::nullopt, "QmTask_Base"});
const QmTaskRegistrar kSavePointKind(QmTutorialStepRegistration<QmTask_TutorialStep_SavePoint>(
    "QmTask_TutorialStep_SavePoint", QmTask_TutorialStep_SavePoint::kTitle));

}  // namespace

std::shared_ptr<QmTask_Base> QmMakeTutorialStep(std::shared_ptr<QmTask_TutorialStep> step, std::string_view json) {
  if (!step) return nullptr;
  // A failed mapping drops the whole step, so a half-filled one is never handed out.
  if (!LitJsonDovrel::JsonMapper::ToObject(step->RtDynamicRef(), json)) return nullptr;
  return step;
}

rt::Routine QmTask_TutorialStep::_DoTask(std::shared_ptr<QmProgressPrint>) { co_await rt::WaitForEndOfFrame{}; }

std::string QmTask_TutorialStep::DebugString() const {
  // A step without a type shows the base name: with step id 12 it reads QmTask_TutorialStep[12].
  return rt::Format("{0}[{1}]", {TutorialType.empty() ? std::string("QmTask_TutorialStep") : TutorialType,
                                 TutorialStepId});
}

std::string QmTask_TutorialStep::GuiDesc() const { return rt::Format("{0}", {std::string(" ")}); }

std::string QmTask_TutorialStep_SavePoint::GuiDesc() const { return rt::Format("{0}", {std::string(" ")}); }
