// The edit controls around the held object: arrow angles by place and flip, the edit area
// following the object and parked when hidden, the held object fading where it may not stay,
// the confirm button's rules, and the touch area's relays.

#include <gtest/gtest.h>

#include <cmath>

#include "field/grid/constants.h"
#include "field/placement/qm_edit_area_ctrl.h"
#include "field/placement/qm_room_edit_windows.h"
#include "../../field_placement_fixture.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/events/ui_event_names.h"
#include "ui_base/framework/modes/qm_ui_mode.h"

namespace field_placement_test {
namespace {

// Stands in for the skin editor when the confirm button asks about it: manager says that there is
// one, and shown says whether its slots are open. A test changes shown between frames.
class Skins : public IQmSkinEditState {
 public:
  bool manager = true, shown = false;
  bool HasSkinManager() const override { return manager; }
  bool IsShowSkinEdit() const override { return shown; }
};

// Brings an angle to its equal between -180 and 180, so that 225 and -135 compare as the same.
float Wrapped(float deg) { return std::remainder(deg, 360.0f); }

class FieldEditControlsTest : public FieldPlacementTest {
 protected:
  void SetUp() override {
    FieldPlacementTest::SetUp();
    areaGo_ = MakeEditArea();
    area_ = areaGo_->GetComponent<EditAreaCtrl>();
  }
  // The edit area and the UI mode are taken down before the base fixture removes the field they
  // work with.
  void TearDown() override {
    rt::Object::DestroyImmediate(areaGo_);
    QmUIMode::Reset();
    FieldPlacementTest::TearDown();
  }
  rt::GameObject* areaGo_ = nullptr;
  EditAreaCtrl* area_ = nullptr;
};

TEST_F(FieldEditControlsTest, ArrowsTurnByPlaceAndFlip) {
  struct Case {
    int32_t locate;
    bool flipped;
    std::array<float, 4> z;
    float x, y;
  };
  // A flip only changes the sign of the z angles; the tilt belongs to the place, 45 about x for
  // place 0 and 40 about y for place 1.
  const Case cases[] = {
      {0, false, {-45, -135, 135, 45}, 45, 0},
      {0, true, {45, 135, -135, -45}, 45, 0},
      {1, false, {-80, -170, 100, 20}, 0, 40},
      {1, true, {80, 170, -100, -20}, 0, 40},
  };
  for (const Case& c : cases) {
    area_->SetArrowAngle(c.locate, c.flipped);
    for (int k = 0; k < 4; ++k) {
      const rt::Quaternion want = rt::Quaternion::Euler({c.x, c.y, c.z[k]});
      const rt::Quaternion got = area_->arrows[k]->GetTransform()->LocalRotation();
      // A quaternion and its negative are the same rotation, so the absolute value of the dot
      // product is compared with 1.
      EXPECT_NEAR(std::fabs(rt::Quaternion::Dot(want, got)), 1.0f, 1e-4f) << c.locate << c.flipped << k;
    }
  }
  const rt::Quaternion before = area_->arrows[0]->GetTransform()->LocalRotation();
  area_->SetArrowAngle(7, false);  // no such place: unchanged
  EXPECT_NEAR(std::fabs(rt::Quaternion::Dot(before, area_->arrows[0]->GetTransform()->LocalRotation())), 1.0f, 1e-5f);
  // The table may hold the angle in another turn, so it is wrapped before it is compared with the
  // -135 of the flipped floor case.
  EXPECT_FLOAT_EQ(Wrapped(EditAreaCtrl::angle_z_floor_flip[2]), -135.0f);
}

TEST_F(FieldEditControlsTest, TheEditAreaFollowsTheHeldObjectAndParksWhenHidden) {
  QmPlacementObject* chair = Add(100, 1, 1, {2, 2});
  Add(101, 2, 2, {6, 6});
  chair->EditModeOn();
  ASSERT_EQ(registry_->attachObject(), chair);
  EXPECT_TRUE(areaGo_->ActiveSelf());
  EXPECT_FLOAT_EQ(areaGo_->GetTransform()->Position().z, -24);
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(area_->arrows[k]->ActiveSelf());
  // The fade is decided in the frame; on its own free tile the chair stays fully opaque.
  harness_.Step(1);
  EXPECT_FLOAT_EQ(chair->Alpha, 1.0f);

  // Held over the sofa: it fades, and the arrows stand at its new arrow points.
  chair->SetPosition(mgr_->GetWorldPosByTileCoord({6, 6}, eQmFieldZValue::Object));
  harness_.Step(2);
  EXPECT_TRUE(registry_->isItemOnImpossible);
  EXPECT_FLOAT_EQ(chair->Alpha, 0.5f);
  const auto& points = chair->GetPositionForArrow();
  // The match is exact because the arrows are put on the object's points themselves, in the same
  // order.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(area_->arrows[k]->GetTransform()->Position(), points[k]) << k;

  registry_->EditCancel();
  EXPECT_FALSE(areaGo_->ActiveSelf());
  EXPECT_EQ(areaGo_->GetTransform()->Position(), EditAreaCtrl::oPos);
  EXPECT_FALSE(area_->arrows[0]->ActiveSelf());
}

TEST_F(FieldEditControlsTest, TheConfirmButtonFollowsThePlaceButLeavesTheSkinSlotsAndTutorialAlone) {
  auto skins = std::make_shared<Skins>();
  // Installed before the confirm button wakes, so that its first check already sees the slots
  // hidden.
  SkinEditStateSeam().Install(skins);
  QmUIMode::Init(eQmUIMode::Room);
  QmUIMode::Begin(eQmUIMode::RoomEdit, QmUIMode::useWindowTask);
  auto* go = rt::GameObject::Create("Confirm");
  // Both components are added while the object is inactive, so ConfirmBtnCtrl finds the button
  // when it wakes.
  go->SetActive(false);
  auto* button = go->AddComponent<rt::ui::UIButton>();
  go->AddComponent<ConfirmBtnCtrl>();
  go->SetActive(true);
  EXPECT_TRUE(button->isEnabled());  // shown with the skin editor's slots hidden

  struct Case {
    bool impossible, slots, tutorial, before, after;
  };
  // Open slots leave the button alone in both directions. The tutorial only stops it from being
  // enabled: with a bad place it is still turned off, as the last case shows.
  const Case cases[] = {
      {true, false, false, true, false},  {false, false, false, false, true}, {false, true, false, false, false},
      {true, true, false, true, true},    {false, false, true, false, false}, {true, false, true, true, false},
  };
  for (const Case& c : cases) {
    // Each case starts from a known state, because "left alone" can only be seen by comparing
    // before with after.
    button->SetIsEnabled(c.before);
    registry_->isItemOnImpossible = c.impossible;
    skins->shown = c.slots;
    Constants::IsStartTutorial = c.tutorial;
    harness_.Step(1);
    EXPECT_EQ(button->isEnabled(), c.after) << c.impossible << c.slots << c.tutorial;
  }
  Constants::IsStartTutorial = false;
  // The button isn't tracked by the fixture, so the test removes it itself.
  rt::Object::DestroyImmediate(go);
}

TEST_F(FieldEditControlsTest, TheTouchAreaRelaysPressesToTheHeldObjectAndDragsToTheEditMode) {
  QmPlacementObject* chair = Add(100, 1, 1, {2, 2});
  // The touch area has no link to the chair; its presses reach whichever object is attached, so
  // the chair must be in edit mode first.
  chair->EditModeOn();
  auto* go = rt::GameObject::Create("DragArea");
  go->AddComponent<DragAreaCtrl>();
  go->SendMessage(rt::ui::UIEvent::OnPress, true);
  EXPECT_TRUE(chair->Touch().mIsClickThisITem);
  go->SendMessage(rt::ui::UIEvent::OnPress, false);
  EXPECT_FALSE(chair->Touch().mIsHoldThisItem);
  // Records the screen point that the drag is measured from.
  registry_->OnMouseDown();
  const rt::Vector3 to = TileCentreOnScreen({4, 2});
  // The drag is the whole way from the press point in screen pixels, not a step since the last
  // event, so one message takes the chair to (4, 2).
  go->SendMessage(rt::ui::UIEvent::OnDrag, rt::Vector2(to.x - registry_->mouseDownScreenPoint.x, to.y - registry_->mouseDownScreenPoint.y));
  EXPECT_EQ(chair->MyCoord(), (TileCoord{4, 2}));
  rt::Object::DestroyImmediate(go);
}

}  // namespace
}  // namespace field_placement_test
