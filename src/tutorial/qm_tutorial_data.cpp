/*
 * Turns a tutorial's stored script into step objects and back, and finds steps by id or save
 * point. The script is JSON within JSON: each record names a step class and carries that step's
 * fields as text, which the catalogue's factory for the class parses. The lookups search only the
 * step map, so they find nothing until it has been filled.
 */
#include "tutorial/qm_tutorial_data.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "foundation/task/qm_task_utils.h"
#include "network/json/json_mapper.h"
#include "runtime/base/members.h"
#include "runtime/engine/log.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "tutorial/qm_task_tutorial_step.h"

RT_ENUM_NAMES(TOpenCondition, QM_ENUM_TOpenCondition);
RT_ROOT_RECORD(TutorialOpenCondition, RT_FIELD(BaseTutorialID), RT_FIELD(isFriendTutorial), RT_FIELD(openCondition),
               RT_FIELD(SceneName), RT_FIELD(UIWindowType), RT_FIELD(StartTutorialId), RT_FIELD(EndTutorialId))
RT_ROOT_RECORD(QmTutorialData, RT_FIELD(tutorialID), RT_FIELD(tutorialJsonString))
RT_COMPONENT(QmTutorialData)


void QmTutorialData::Load() {
  // An empty script is no error; the map is left as it is.
  if (tutorialJsonString.empty()) return;
  // The script is read with the mapper in one pass: a list of {class name, step JSON text}.
  std::string error;
  const std::optional<std::vector<TutorialJsonData>> script =
      LitJsonDovrel::JsonMapper::ToObject<std::vector<TutorialJsonData>>(tutorialJsonString, &error);
  if (!script) {
    rt::Debug::LogError("Tutorial " + std::to_string(tutorialID) + ": the step script is not a list of steps: " + error);
    return;
  }
  const QmTaskUtils::Table& kinds = QmTaskUtils::TutorialTaskClassNameDic();
  for (const TutorialJsonData& record : *script) {
    auto kind = kinds.find(record.classtype);
    if (kind == kinds.end()) continue;  // not a tutorial step kind
    // The result is null both when the fields could not be read and when the task made is not a
    // tutorial step; either way only this record is skipped.
    auto step = std::dynamic_pointer_cast<QmTask_TutorialStep>(kind->second.Make(record.JsonString));
    if (!step) continue;
    // Steps from an earlier load count as well, so loading again adds only ids that are not there
    // yet.
    if (TutorialStepDic.count(step->TutorialStepId)) continue;  // the first of an id wins
    if (!step->NeedSave) step->SavePointId = 0;
    TutorialStepDic.emplace(step->TutorialStepId, std::move(step));
  }
}

void QmTutorialData::Save() {
  nlohmann::json script = nlohmann::json::array();
  for (auto& [id, step] : TutorialStepDic) {
    // This changes the live step too, not just the written text.
    if (!step->NeedSave) step->SavePointId = 0;
    const std::optional<std::string> fields = LitJsonDovrel::JsonMapper::ToJson(std::as_const(*step).RtDynamicRef());
    // A step whose fields cannot be written is left out of the script, while the rest are still
    // saved.
    if (!fields) continue;
    script.push_back({{"classtype", step->TutorialType}, {"JsonString", *fields}});
  }
  tutorialJsonString = script.dump();
}

bool QmTutorialData::IsUsedSavePoint(int32_t spId, int32_t stepId) const {
  // With steps 10 and 20 both saving to point 3, asking for point 3 and step 10 gives true because
  // of 20; if 10 alone uses it, the answer is false.
  for (const auto& [id, step] : TutorialStepDic)
    if (id != stepId && step->NeedSave && step->SavePointId == spId) return true;
  return false;
}

QmTask_TutorialStep* QmTutorialData::Step(int32_t stepId) const {
  auto it = TutorialStepDic.find(stepId);
  return it == TutorialStepDic.end() ? nullptr : it->second.get();
}

QmTask_TutorialStep_SavePoint* QmTutorialData::SavePointStep(int32_t spId) const {
  // The map runs by ascending id, so the lowest matching step is returned. The map keeps ownership
  // of it.
  for (const auto& [id, step] : TutorialStepDic)
    if (auto* sp = dynamic_cast<QmTask_TutorialStep_SavePoint*>(step.get()); sp && sp->SavePointId == spId) return sp;
  return nullptr;
}

bool QmTutorialData::HasStepWithSavePoint(int32_t spId) const {
  // Steps that do not save count here too. Load sets their save point to 0, so asking for 0 finds
  // them.
  for (const auto& [id, step] : TutorialStepDic)
    if (step->SavePointId == spId) return true;
  return false;
}
