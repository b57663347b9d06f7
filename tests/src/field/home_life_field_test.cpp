// The home-life requests' field sides over a real registry and balloon panel: the friend's
// heart and food balloons looked up and closed by key and by kind, a food redrawn from a new
// record (an empty plate, a lock), the placed foods by key and the registry's edit state.

#include <gtest/gtest.h>

#include <memory>

#include "context/home/cd_field_object.h"
#include "field_overlay/qm_food_field.h"
#include "field_overlay/qm_heart_balloons.h"
#include "field_overlay/qm_plate_field.h"
#include "field_overlay/qm_ui_field_balloon.h"
#include "field_overlay/qm_ui_panel_field_balloon.h"
#include "../field_placement_fixture.h"
#include "runtime/engine/transform.h"

namespace field_placement_test {
namespace {

using Kind = QmBalloonKind;

class HomeLifeFieldTest : public FieldPlacementTest {
 protected:
  void SetUp() override {
    FieldPlacementTest::SetUp();
    panelGo_ = rt::GameObject::Create("UI_FieldBalloon");
    panel_ = panelGo_->AddComponent<QmUIPanelFieldBalloon>();
  }
  void TearDown() override {
    rt::Object::DestroyImmediate(panelGo_);
    FieldPlacementTest::TearDown();
  }
  // A shown balloon: its record with a widget (without a hide tween it goes at once when closed).
  void Balloon(Kind kind, int64_t key) {
    QmUIPanelFieldBalloon::Record record =
        panel_->AddBalloon(kind, key, 0, {}, QmUIPanelFieldBalloon::eTweenSelfState::Loop, nullptr, nullptr, nullptr, false);
    rt::GameObject* widget = rt::GameObject::Create("balloon");
    widget->GetTransform()->SetParent(panelGo_->GetTransform());
    record->Balloon = widget->AddComponent<QmUIFieldBalloon>();
  }
  bool Shown(Kind kind, int64_t key) const { return panel_->GetBalloonInfo(kind, key) != nullptr; }

  rt::GameObject* panelGo_ = nullptr;
  QmUIPanelFieldBalloon* panel_ = nullptr;
};

TEST_F(HomeLifeFieldTest, HeartBalloonsAreFoundAndClosedByKeyAndAllAtOnce) {
  QmHeartBalloons hearts;
  ASSERT_TRUE(hearts.HasBalloonPanel());
  for (int64_t key : {1, 2, 3}) Balloon(Kind::FRIENDHEART, key);
  Balloon(Kind::FRIENDFOOD, 9);
  EXPECT_TRUE(hearts.HasFriendHeartBalloon(2));
  EXPECT_FALSE(hearts.HasFriendHeartBalloon(9)) << "a food balloon is not a heart";
  hearts.CloseFriendHeartBalloon(2);
  EXPECT_FALSE(hearts.HasFriendHeartBalloon(2));
  EXPECT_TRUE(hearts.HasFriendHeartBalloon(1));
  hearts.CloseAllFriendHeartBalloons();
  EXPECT_FALSE(hearts.HasFriendHeartBalloon(1));
  EXPECT_FALSE(hearts.HasFriendHeartBalloon(3));
  EXPECT_TRUE(Shown(Kind::FRIENDFOOD, 9)) << "the last heart leaves the foods' balloons";
}

TEST_F(HomeLifeFieldTest, FoodBalloonsByKindAndAFoodRedrawnFromItsNewRecord) {
  QmFoodField food;
  QmPlacementObject* dish = Add(100, 1, 11, {2, 2});
  EXPECT_TRUE(food.IsPositionCorrect(dish));
  Balloon(Kind::FRIENDFOOD, 1);
  Balloon(Kind::FRIENDCASHFOOD, 4);
  EXPECT_TRUE(food.HasBalloon(QmFoodBalloon::FRIENDFOOD, 1));
  EXPECT_FALSE(food.HasBalloon(QmFoodBalloon::FRIENDCASHFOOD, 1));
  food.CloseBalloon(QmFoodBalloon::FRIENDFOOD, 1);
  EXPECT_FALSE(food.HasBalloon(QmFoodBalloon::FRIENDFOOD, 1));
  food.CloseBalloonAll(QmFoodBalloon::FRIENDCASHFOOD);
  EXPECT_FALSE(food.HasBalloon(QmFoodBalloon::FRIENDCASHFOOD, 4));

  // A lock set elsewhere comes as a new record of the same food.
  auto locked = Record(100, 1, 11, {2, 2});
  locked->IsHavePassword = true;
  food.ApplyContextData(11, locked);
  EXPECT_EQ(registry_->GetFurnitureByClientKey(1)->contextData(), locked);
  food.ApplyContextData(99, locked);  // no food of that key: nothing else changes
  EXPECT_EQ(registry_->Count(), 1);
}

TEST_F(HomeLifeFieldTest, PlatesFindTheirFoodsAndFollowTheRegistrysEditState) {
  QmPlateField plates;
  QmPlacementObject* dish = Add(100, 1, 11, {2, 2});
  EXPECT_TRUE(plates.HasObjectManager());
  EXPECT_EQ(plates.PlacedByClientKey(1), dish);
  EXPECT_EQ(plates.PlacedByClientKey(2), nullptr);
  EXPECT_FALSE(plates.IsEditMode());
  registry_->isEditMode = true;
  EXPECT_TRUE(plates.IsEditMode());
  auto emptied = Record(100, 1, 11, {2, 2});
  emptied->RemainCount = 0;
  plates.RedrawFromContext(emptied);
  EXPECT_EQ(dish->contextData(), emptied);
}

}  // namespace
}  // namespace field_placement_test
