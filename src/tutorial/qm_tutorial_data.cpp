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

namespace {

// The step record's JSON object, whether stored as text or nested.
std::optional<std::string> StepJson(const nlohmann::json& record) {
  auto it = record.find("JsonString");
  if (it == record.end()) return std::nullopt;
  if (it->is_string()) return it->get<std::string>();
  if (it->is_object()) return it->dump();
  return std::nullopt;
}

}  // namespace

void QmTutorialData::Load() {
  if (tutorialJsonString.empty()) return;
  const nlohmann::json script = nlohmann::json::parse(tutorialJsonString, nullptr, false);
  if (script.is_discarded() || !script.is_array()) {
    rt::Debug::LogError("Tutorial " + std::to_string(tutorialID) + ": the step script is not a JSON array");
    return;
  }
  const QmTaskUtils::Table& kinds = QmTaskUtils::TutorialTaskClassNameDic();
  for (const nlohmann::json& record : script) {
    if (!record.is_object()) continue;
    auto type = record.find("classtype");
    if (type == record.end() || !type->is_string()) continue;
    auto kind = kinds.find(type->get<std::string>());
    if (kind == kinds.end()) continue;  // not a tutorial step kind
    const std::optional<std::string> json = StepJson(record);
    if (!json) continue;
    auto step = std::dynamic_pointer_cast<QmTask_TutorialStep>(kind->second.Make(*json));
    if (!step) continue;
    if (TutorialStepDic.count(step->TutorialStepId)) continue;  // the first of an id wins
    if (!step->NeedSave) step->SavePointId = 0;
    TutorialStepDic.emplace(step->TutorialStepId, std::move(step));
  }
}

void QmTutorialData::Save() {
  nlohmann::json script = nlohmann::json::array();
  for (auto& [id, step] : TutorialStepDic) {
    if (!step->NeedSave) step->SavePointId = 0;
    const std::optional<std::string> fields = LitJsonDovrel::JsonMapper::ToJson(std::as_const(*step).RtDynamicRef());
    if (!fields) continue;
    script.push_back({{"classtype", step->TutorialType}, {"JsonString", *fields}});
  }
  tutorialJsonString = script.dump();
}

bool QmTutorialData::IsUsedSavePoint(int32_t spId, int32_t stepId) const {
  for (const auto& [id, step] : TutorialStepDic)
    if (id != stepId && step->NeedSave && step->SavePointId == spId) return true;
  return false;
}

QmTask_TutorialStep* QmTutorialData::Step(int32_t stepId) const {
  auto it = TutorialStepDic.find(stepId);
  return it == TutorialStepDic.end() ? nullptr : it->second.get();
}

QmTask_TutorialStep_SavePoint* QmTutorialData::SavePointStep(int32_t spId) const {
  for (const auto& [id, step] : TutorialStepDic)
    if (auto* sp = dynamic_cast<QmTask_TutorialStep_SavePoint*>(step.get()); sp && sp->SavePointId == spId) return sp;
  return nullptr;
}

bool QmTutorialData::HasStepWithSavePoint(int32_t spId) const {
  for (const auto& [id, step] : TutorialStepDic)
    if (step->SavePointId == spId) return true;
  return false;
}
