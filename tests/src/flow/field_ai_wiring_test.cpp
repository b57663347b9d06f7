// The field AI section of the wiring binds the balloons to the field objects: a placed object's
// crafting balloons read the craft kinds of its own action spots, in their order.

#include <gtest/gtest.h>

#include <vector>

#include "engine_harness.h"
#include "field/objects/qm_field_object.h"
#include "field/overlay/qm_home_balloon_sources.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "flow/wiring/qm_client_wiring.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"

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

}  // namespace
}  // namespace field_ai_wiring_test
