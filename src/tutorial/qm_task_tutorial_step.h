#pragma once
// The base of every tutorial step and the save-point kind. Steps are stored in the tutorial
// manager's template as class name + JSON of their public fields (TutorialJsonData) and made
// back through the step catalogue (QmTaskUtils::TutorialTaskClassNameDic). The step kinds'
// own behaviour lives beside them in src/tutorial/steps.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/task/qm_task_base.h"
#include "foundation/task/qm_task_steps.h"
#include "foundation/task/qm_task_utils.h"
#include "runtime/base/members_decl.h"

class QmTask_TutorialStep : public QmTask_Base, public ITaskTutorial {
 public:
  RT_DESCRIBED_VIRTUAL(QmTask_TutorialStep);

  bool NeedSave = false;
  bool IgnoreNextSteps = false;
  int32_t SavePointId_Index = 0;
  int32_t TutorialBaseId = 0;
  int32_t SavePointId = 0;
  int32_t TutorialStepId = 0;
  int32_t TutorialId = 0;
  // The class name of the kind.
  std::string TutorialType;

  // A kind without behaviour of its own passes on at once.
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string DebugString() const override;
  std::string GuiDesc() const override;
  // The name of the arrow the step shows (the arrow kind's); none for the other kinds.
  virtual const std::string* ArrowKey() const { return nullptr; }
};

class QmTask_TutorialStep_SavePoint : public QmTask_TutorialStep {
 public:
  RT_DESCRIBED_VIRTUAL(QmTask_TutorialStep_SavePoint);
  QmTask_TutorialStep_SavePoint() { TutorialType = "QmTask_TutorialStep_SavePoint"; }

  static constexpr const char* kTitle = "Save Point";
  bool isTutorialFinish = false;
  // The step a resume continues with.
  int32_t Next_StepId = 0;

  // Saves (live: queued on the request queue and watched; local: queued, not waited for),
  // may finish the base first, and jumps on to Next_StepId.
  rt::Routine _DoTask(std::shared_ptr<QmProgressPrint> print) override;
  std::string GuiDesc() const override;
  std::string GuiTitle() const { return kTitle; }
};

// One stored step: its kind's class name and the JSON object of its fields.
struct TutorialJsonData {
  RT_DESCRIBED(TutorialJsonData);
  std::string classtype;
  std::string JsonString;
};

// A step of kind T made from the JSON text of its fields (member names = field names); none when
// the text is not a JSON object of fitting values. Step kinds register with it:
//   QmTaskRegistrar r{QmTutorialStepRegistration<QmTask_TutorialStep_X>("QmTask_TutorialStep_X", "title")};
std::shared_ptr<QmTask_Base> QmMakeTutorialStep(std::shared_ptr<QmTask_TutorialStep> step, std::string_view json);

template <class T>
QmTaskClassRegistration QmTutorialStepRegistration(std::string className, std::string title,
                                                   std::string baseClassName = "QmTask_TutorialStep") {
  return {className,
          [className](std::string_view json) -> std::shared_ptr<QmTask_Base> {
            auto step = std::make_shared<T>();
            step->TutorialType = className;
            return QmMakeTutorialStep(std::move(step), json);
          },
          true, QmTaskTitleAttribute(std::move(title)), std::move(baseClassName)};
}
