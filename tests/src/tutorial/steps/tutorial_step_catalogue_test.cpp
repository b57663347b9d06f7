// The sixteen step kinds come only from the catalogue, carry their editor titles, and read and
// write their scripts field by field; the manager's editor helpers over them.

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>

#include "foundation/task/qm_task_utils.h"
#include "network/json/json_mapper.h"
#include "tutorial/qm_task_tutorial_step.h"
#include "tutorial/qm_tutorial_manager.h"
#include "tutorial/steps/qm_task_tutorial_step_arrow.h"
#include "tutorial/steps/qm_task_tutorial_step_complete_check.h"
#include "tutorial/steps/qm_task_tutorial_step_progress.h"
#include "tutorial/steps/qm_task_tutorial_step_staging.h"
#include "../tutorial_steps_fixture.h"

namespace tutorial_steps_test {
namespace {

// Checks the table that turns a class name and a JSON script into a tutorial step, and the manager
// functions that work on such scripts. Steps are made by looking up the name and calling the
// entry's Make with the script text. One test compares names and titles, the next sends scripts
// through a step and back to JSON, and the last gives a manager its tutorial data and conditions.
// There Init has to run after the data is in place, because the helpers are asked about what it
// has read.
TEST(TutorialStepCatalogue, SixteenKindsWithTheirTitles) {
  const std::map<std::string, std::string> kinds = {
      {"QmTask_TutorialStep_Arrow", "화살표 표시,해제"},
      {"QmTask_TutorialStep_Drag", "드래그 가이드"},
      {"QmTask_TutorialStep_CompleteCheck", "스텝 완료 조건 확인"},
      {"QmTask_TutorialStep_Camera", "카메라 팔로잉"},
      {"QmTask_TutorialStep_MoveChar", "캐릭터 이동"},
      {"QmTask_TutorialStep_NPCSpawn", "NPC 생성, 삭제"},
      {"QmTask_TutorialStep_AvartarAnim", "아바타 애니메이션"},
      {"QmTask_TutorialStep_FadeInOut", "Fade In Out"},
      {"QmTask_TutorialStep_Talk", "말풍선 출력"},
      {"QmTask_TutorialStep_OpenUI", "UI 열기 닫기"},
      {"QmTask_TutorialStep_CheckCondition", "아이템 보유 상태 확인"},
      {"QmTask_TutorialStep_Farm", "밭 구입 및 배치"},
      {"QmTask_TutorialStep_HarvestComplete", "파밍 즉시 완료"},
      {"QmTask_TutorialStep_Ready", "Ready To Start"},
      {"QmTask_TutorialStep_RewardItem", "보상 아이템 지급"},
      {"QmTask_TutorialStep_SavePoint", "Save Point"},
  };
  const QmTaskUtils::Table& table = QmTaskUtils::TutorialTaskClassNameDic();
  for (const auto& [name, title] : kinds) {
    auto found = table.find(name);
    ASSERT_NE(found, table.end()) << name;
    EXPECT_EQ(found->second.TaskTitle, title) << name;
    // An empty script is enough to make a step of any of these kinds. TutorialType must still come
    // out as the class name, so it does not depend on the script naming it.
    auto step = std::dynamic_pointer_cast<QmTask_TutorialStep>(found->second.Make("{}"));
    ASSERT_NE(step, nullptr) << name;
    EXPECT_EQ(step->TutorialType, name);
    EXPECT_EQ(step->GuiDesc(), " ");
  }
  EXPECT_EQ(table.find("QmTask_TutorialStep"), table.end()) << "the base is made from no script";
}

// Reads each script into a step, writes the step out again and compares the two field by field. A
// field that the step does not read, or reads but does not write, shows up as a missing key or a
// different value.
TEST(TutorialStepCatalogue, ScriptsCarryEveryFieldAndWriteItBack) {
  struct Case {
    const char* kind;
    nlohmann::json fields;
  };
  // A case lists only some of its kind's fields, mixing enums, texts, flags, lists and nested
  // objects. Floats inside nested values, such as 1.5 or 0.5, are exact in binary because those
  // values are compared without a tolerance.
  const Case cases[] = {
      {"QmTask_TutorialStep_CompleteCheck",
       {{"completeType", 14}, {"TargetButtonName", "Btn_Ok"}, {"Target_TileCoordEnd_Y", 4}, {"CheckResType", 2},
        {"HideClickMask_Delay", 0.5}, {"NeedCheck_Network_Sucess", true}}},
      {"QmTask_TutorialStep_Arrow",
       {{"ArrowType", 2}, {"ArrowTargetType", 3}, {"ArrowTargetUI", "Btn_Shop"}, {"ArrowAngle", 45.0}, {"ArrowName", "a"},
        {"despawnOption", 9}, {"ShowFlatTile", true}}},
      {"QmTask_TutorialStep_Drag",
       {{"DragTypeList", {0, 3}}, {"DragGuideTarget", {{{"x", 1.5}, {"y", 2.0}}}}, {"TargetUI_Names", {"", "Btn"}},
        {"drag_Duration", 0.8}, {"DragGuideUIType", 1}}},
      {"QmTask_TutorialStep_Camera", {{"IsAttatchCamera", true}, {"AttachCameraTargetType", 4}, {"TargetName", "Door"}}},
      {"QmTask_TutorialStep_MoveChar", {{"moveTargetType", 1}, {"moveType", 1}, {"NPC_Id", 3}, {"waitDelay", 1.5}}},
      {"QmTask_TutorialStep_NPCSpawn", {{"spawnType", 1}, {"NPC_Id", 3}, {"SpawnCoord_X", 4}}},
      {"QmTask_TutorialStep_AvartarAnim", {{"TargetType", 1}, {"AnimName", "hi01"}}},
      {"QmTask_TutorialStep_FadeInOut", {{"FadeType", 1}, {"duration", 2.0}, {"color", {{"r", 1.0}, {"g", 0.5}, {"b", 0.0}, {"a", 1.0}}}}},
      {"QmTask_TutorialStep_Talk", {{"TalkType", 1}, {"SelectIndex", 4}, {"offset_Y", -120.0}}},
      {"QmTask_TutorialStep_OpenUI", {{"CloseWindow", true}, {"Target_UI_Type", 1}, {"Target_UI_Mode_Str", "Room"}}},
      {"QmTask_TutorialStep_CheckCondition", {{"CheckType", 2}, {"CheckTargetItemId", 60}, {"TargetCount", 2}}},
      {"QmTask_TutorialStep_Farm", {{"FarmPositions", {{{"x", 4}, {"y", 5}}, {{"x", 6}, {"y", 5}}}}}},
      {"QmTask_TutorialStep_HarvestComplete", {{"TargetFarmItemID", 9}}},
      {"QmTask_TutorialStep_RewardItem", {{"Reward_Id", 2}, {"ShowResultPopup", false}}},
      {"QmTask_TutorialStep_SavePoint", {{"isTutorialFinish", true}, {"Next_StepId", 1205}}},
  };
  const QmTaskUtils::Table& table = QmTaskUtils::TutorialTaskClassNameDic();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    nlohmann::json fields = c.fields;
    // Added to every case, so that a field shared by all the steps is carried along with those of
    // the kind itself.
    fields["TutorialStepId"] = 1201;
    // The iterator is used directly, so a kind added to the cases must also be in the catalogue.
    auto step = std::dynamic_pointer_cast<QmTask_TutorialStep>(table.find(c.kind)->second.Make(fields.dump()));
    ASSERT_NE(step, nullptr);
    // The step is held through its base type, yet fields of the concrete kind are expected in the
    // text, so the reference handed to the mapper has to stand for the real type. as_const selects
    // the const form of the call.
    const std::optional<std::string> written = LitJsonDovrel::JsonMapper::ToJson(std::as_const(*step).RtDynamicRef());
    ASSERT_TRUE(written);
    const nlohmann::json back = nlohmann::json::parse(*written);
    // Walks the fields that were put in, not those that came out: the written text may hold more
    // keys, such as fields left at their defaults.
    for (const auto& [key, value] : fields.items()) {
      ASSERT_TRUE(back.contains(key)) << key;
      // A number like 0.8 has no exact binary form, and passing through a float shifts it by about
      // 1e-8, so top-level floats get a tolerance. Everything else must match exactly.
      if (value.is_number_float())
        EXPECT_NEAR(back[key].get<double>(), value.get<double>(), 1e-6) << key;
      else
        EXPECT_EQ(back[key], value) << key;
    }
  }
}

// Adds nothing to the shared fixture; it only gives the manager tests a suite name of their own.
class TutorialEditorHelpersTest : public TutorialStepsTest {};

TEST_F(TutorialEditorHelpersTest, ArrowKeysSavePointsAndTheConditionText) {
  rt::GameObject* child = rt::GameObject::Create("Tutorial_1200");
  child->SetParent(m_->GetGameObject(), false);
  auto* data = child->AddComponent<QmTutorialData>();
  data->tutorialID = 1200;
  // JsonString holds the script as text inside the JSON, so the fields are dumped once here and
  // escaped again when the whole array is dumped.
  auto step = [](const char* kind, nlohmann::json f) { return nlohmann::json{{"classtype", kind}, {"JsonString", f.dump()}}; };
  // The steps are listed backwards, 1203 before 1201, so getting "a" before "b" proves that they
  // are ordered by TutorialStepId. The Ready step between them has no arrow and must add no key.
  data->tutorialJsonString = nlohmann::json::array({step("QmTask_TutorialStep_Arrow", {{"TutorialStepId", 1203}, {"ArrowName", "b"}}),
                                                    step("QmTask_TutorialStep_Ready", {{"TutorialStepId", 1202}}),
                                                    step("QmTask_TutorialStep_Arrow", {{"TutorialStepId", 1201}, {"ArrowName", "a"}})})
                                 .dump();
  m_->TutorialConditions_Data =
      R"({"1": {"BaseTutorialID": 1, "openCondition": 1, "SceneName": "MainRoom", "StartTutorialId": 1200, "EndTutorialId": 1200}})";
  m_->Init();
  EXPECT_EQ(m_->GetArrowKeys(1200), (std::vector<std::string>{"a", "b"})) << "in step order";
  // A tutorial id without data gives an empty list.
  EXPECT_TRUE(m_->GetArrowKeys(1300).empty());

  // Adding 4 a second time changes nothing, and the ids keep the order in which they were added,
  // not their numeric order: 4, 2.
  m_->AddSavePoint(4);
  m_->AddSavePoint(4);
  m_->AddSavePoint(2);
  EXPECT_EQ(m_->UsingSavePointIds, (std::vector<int32_t>{4, 2}));
  m_->RemoveSavePoint(4);
  EXPECT_FALSE(m_->IsContains(4));
  EXPECT_TRUE(m_->IsContains(2));

  // Saving writes the conditions held by the manager over TutorialConditions_Data, so the text
  // parsed next is the manager's own and no longer the literal set above.
  m_->SaveTutorialCondition();
  const nlohmann::json text = nlohmann::json::parse(m_->TutorialConditions_Data);
  ASSERT_TRUE(text.contains("1"));
  EXPECT_EQ(text["1"]["SceneName"], "MainRoom");
  EXPECT_EQ(text["1"]["StartTutorialId"], 1200);
  m_->Init();
  ASSERT_NE(m_->FindCondition(1), nullptr) << "the written text reads back";
  EXPECT_EQ(m_->FindCondition(1)->EndTutorialId, 1200);
}

}  // namespace
}  // namespace tutorial_steps_test
