#pragma once
// One tutorial of the manager's template (a child object per tutorial): its id, its step script
// and, once loaded, its steps by ascending step id. Also the start condition of a base tutorial.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "runtime/base/enum_names.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"

class QmTask_TutorialStep;
class QmTask_TutorialStep_SavePoint;

#define QM_ENUM_TOpenCondition(X) X(None, 0) X(OPEN_SCENE, 1) X(OPEN_UI, 2)
RT_ENUM(TOpenCondition, int32_t, QM_ENUM_TOpenCondition);

// Where a base tutorial starts: a scene or a window type, and the range of its tutorial ids.
struct TutorialOpenCondition {
  RT_DESCRIBED(TutorialOpenCondition);
  int32_t BaseTutorialID = 0;
  // Window conditions only: true starts only in a friend's home, false only outside one.
  bool isFriendTutorial = false;
  TOpenCondition openCondition = TOpenCondition::None;
  std::string SceneName;
  // A member name of eQmWindowType.
  std::string UIWindowType;
  int32_t StartTutorialId = 0;
  int32_t EndTutorialId = 0;

  bool Holds(int32_t tutorialId) const { return tutorialId >= StartTutorialId && tutorialId <= EndTutorialId; }
};

class QmTutorialData : public rt::Component {
 public:
  RT_DESCRIBED(QmTutorialData);
  using StepDic = std::map<int32_t, std::shared_ptr<QmTask_TutorialStep>>;

  int32_t tutorialID = 0;
  std::string tutorialJsonString;
  int32_t baseTutorialID = 0;
  StepDic TutorialStepDic;

  // Reads the script into TutorialStepDic: unknown kinds are skipped, a repeated step id keeps
  // the first, steps that do not save lose their save point. Steps already there stay.
  void Load();
  // Writes the steps back into the script.
  void Save();
  // Another saving step than stepId already uses the save point.
  bool IsUsedSavePoint(int32_t spId, int32_t stepId) const;

  QmTask_TutorialStep* Step(int32_t stepId) const;
  // The first save-point step whose save point is spId.
  QmTask_TutorialStep_SavePoint* SavePointStep(int32_t spId) const;
  bool HasStepWithSavePoint(int32_t spId) const;
};
