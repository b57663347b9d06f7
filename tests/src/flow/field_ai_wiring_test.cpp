// The field AI section of the wiring binds the balloons to the field objects: a placed object's
// crafting balloons read the craft kinds of its own action spots, in their order. It also gives
// the NPCs, pets and scripted scenes one handler pool, the quest windows their item marker and
// the home menu the pets' balloons.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine_harness.h"
#include "field_ai/qm_handler_pools.h"
#include "field_ai/qm_scene_cast.h"
#include "field/objects/qm_field_object.h"
#include "field_overlay/qm_ui_field_balloon.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "field_overlay/qm_ui_panel_result_obj_mgr.h"
#include "field_overlay/qm_home_balloon_sources.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "flow/wiring/qm_client_wiring.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "ui_base/framework/util/qm_util_tween_players.h"
#include "ui/windows/qm_ui_window_main_menu.h"
#include "ui/windows/quest/qm_ui_window_quest_main.h"

namespace field_ai_wiring_test {
namespace {

class FieldAIWiringTest : public ::testing::Test {
 protected:
  void TearDown() override { rt::ResetGlobalState(); }
  testing_support::EngineHarness h;
};

TEST_F(FieldAIWiringTest, CraftingBalloonsReadTheCraftKindsOfTheObjectsOwnSpotsInOrder) {
  QmWireFieldAI();
  ASSERT_TRUE(BalloonCraftSpotsSeam().Has());
  rt::GameObject* go = rt::GameObject::Create("workbench");
  go->SetActive(false);
  auto* object = go->AddComponent<QmFieldObject>();
  const struct {
    int32_t craft, item;
    bool active;
  } spots[] = {{3, 0, true}, {5, 2100, true}, {7, 9, false}};
  for (const auto& s : spots) {
    rt::GameObject* child = rt::GameObject::Create("spot");
    child->GetTransform()->SetParent(go->GetTransform(), false);
    child->SetActive(s.active);
    auto* spot = child->AddComponent<QmFieldActionCtrl>();
    spot->CraftingType = s.craft;
    spot->CraftObjItemId = s.item;
  }
  go->SetActive(true);
  const std::vector<QmBalloonCraftSpot> read = BalloonCraftSpotsSeam().Get()(object);
  ASSERT_EQ(read.size(), 2u);  // the hidden spot is not the object's
  EXPECT_EQ(read[0].craftingType, 3);
  EXPECT_EQ(read[0].craftObjItemId, 0);
  EXPECT_EQ(read[1].craftingType, 5);
  EXPECT_EQ(read[1].craftObjItemId, 2100);
  // Anything that is not a field object, or is gone, has no spots.
  rt::GameObject* plain = rt::GameObject::Create("plain");
  EXPECT_TRUE(BalloonCraftSpotsSeam().Get()(plain).empty());
  EXPECT_TRUE(BalloonCraftSpotsSeam().Get()(nullptr).empty());
  rt::Object::DestroyImmediate(go);
  rt::Object::DestroyImmediate(plain);
}

TEST_F(FieldAIWiringTest, HandlersScenesQuestMarkersAndMenuBalloonsReachTheirAnswers) {
  QmWireFieldAI();
  auto* npcs = dynamic_cast<QmFieldHandlerPools*>(&NPCHandlerPoolSeam().Get());
  ASSERT_NE(npcs, nullptr) << "NPC handlers come from the field's pool";
  EXPECT_EQ(dynamic_cast<QmFieldHandlerPools*>(&PetHandlerPoolSeam().Get()), npcs) << "pets share it";
  EXPECT_NE(dynamic_cast<QmSceneCast*>(&SceneCastSeam().Get()), nullptr);
  for (rt::SeamBase* seam : std::vector<rt::SeamBase*>{&NPCHandlerPoolSeam(), &PetHandlerPoolSeam(), &SceneCastSeam(),
                                                       &QuestItemMinusSeam(), &MainMenuPetBalloonsSeam()}) {
    EXPECT_TRUE(seam->Has()) << seam->Name();
    EXPECT_STREQ(seam->WaitsFor(), "") << seam->Name();
  }

  // The quest marker: no wait and nothing shown without the fly-out manager; with it, its wait.
  const QmQuestItemMinus& minus = QuestItemMinusSeam().Get();
  ASSERT_TRUE(minus);
  EXPECT_FALSE(minus(500, 2, {}).has_value());
  rt::GameObject* mgrObject = rt::GameObject::Create("UI_ResultObj");
  auto* mgr = mgrObject->AddComponent<QmUIPanelResultObjMgr>();
  rt::GameObject* tpl = rt::GameObject::Create("Quest_ItemMinus");
  tpl->SetActive(false);
  tpl->AddComponent<QmQuestMinusItem>()->WaitTime = 0.7f;
  mgr->Quest_ItemMinus = tpl;
  const std::optional<float> wait = minus(500, 2, {});
  ASSERT_TRUE(wait.has_value()) << "a marker was shown";
  EXPECT_FLOAT_EQ(*wait, 0) << "a marker without a show animation asks for no wait";

  // The menu's show brings the pets' buff balloons back.
  rt::GameObject* balloonTemplates = rt::GameObject::Create("Templates");
  balloonTemplates->SetActive(false);
  rt::GameObject* icon = rt::GameObject::Create("Button_DefaultBalloonIcon");
  icon->GetTransform()->SetParent(balloonTemplates->GetTransform(), false);
  icon->AddComponent<QmUIFieldBalloon>();
  auto* panel = rt::GameObject::Create("UI_FieldBalloon")->AddComponent<QmUIPanelFieldBalloon>();
  panel->Button_DefaultBalloonIcon = icon;
  auto record = panel->AddBalloon(QmBalloonKind::PETBUFFGETITEM, 7, 8, {}, QmUITweenAnimPlayer::eTweenSelfState::None,
                                  nullptr, nullptr, nullptr, false);
  ASSERT_TRUE(record && record->Balloon);
  panel->SetActiveBalloonAll(QmBalloonKind::PETBUFFGETITEM, false);
  ASSERT_FALSE(record->Balloon->GetGameObject()->ActiveSelf());
  MainMenuPetBalloonsSeam().Get()();
  EXPECT_TRUE(record->Balloon->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace field_ai_wiring_test
