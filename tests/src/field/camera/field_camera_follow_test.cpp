// The field camera's edge follow: a held furniture piece far from the view's centre pulls the
// view along until it is close, and at a side bound only away from it; the finger does the same
// while the farming tool is dragged; the farming tool's look move, ended by a drag. Also the
// two window seams the field wiring fills.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "field/camera/camera_ctrl.h"
#include "../../field_placement_fixture.h"
#include "flow/wiring/qm_client_wiring.h"
#include "runtime/engine/input/input.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_farming_bottom_list.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_menu_gather_tool.h"

namespace field_placement_test {
namespace {

class FieldCameraFollowTest : public FieldPlacementTest {
 protected:
  void SetUp() override {
    FieldPlacementTest::SetUp();
    rt::InputDevice::Reset();
    ctrl_ = camera_->AddComponent<CameraCtrl>();
    ASSERT_EQ(ctrl_->MainCamera, Cam());
    object_ = Add(100, 1, 11, {4, 4});
    ASSERT_NE(object_, nullptr);
    centre_ = object_->GetColliderCenter();
    halfW_ = static_cast<float>(rt::Screen::Width()) * 0.5f;
  }
  void TearDown() override {
    for (auto* go : markers_) rt::Object::DestroyImmediate(go);
    rt::InputDevice::Reset();
    FieldPlacementTest::TearDown();
  }
  // Puts the camera so that the object's collider centre is `fraction` of half the screen's
  // width to the right of the view's centre (left for a negative fraction).
  void ViewWithObjectAt(float fraction) {
    ctrl_->GetTransform()->SetPosition({centre_.x, centre_.y, -50});
    const float worldPerPixel = (Cam()->ScreenToWorldPoint({1, 0, 0}) - Cam()->ScreenToWorldPoint({0, 0, 0})).x;
    ctrl_->GetTransform()->SetPosition({centre_.x - fraction * halfW_ * worldPerPixel, centre_.y, -50});
  }
  float ObjectOffsetOnScreen() const {
    return Cam()->WorldToScreenPoint(centre_).x - Cam()->WorldToScreenPoint(ctrl_->GetTransform()->Position()).x;
  }
  // Scroll markers at the view's own corners moved right by `shift`: the view stands out of the
  // rectangle on its left, so it is at the left bound.
  void LeftBound(float shift) {
    const rt::Vector3 lt = Cam()->ScreenToWorldPoint({0, static_cast<float>(rt::Screen::Height()), 0});
    const rt::Vector3 rb = Cam()->ScreenToWorldPoint({static_cast<float>(rt::Screen::Width()), 0, 0});
    mgr_->mScrollAreaLeftTop = Marker(lt + rt::Vector3{shift, 0, 0});
    mgr_->mScrollAreaRightBottom = Marker(rb + rt::Vector3{shift, 0, 0});
  }
  rt::Transform* Marker(rt::Vector3 at) {
    auto* go = rt::GameObject::Create("Marker");
    go->GetTransform()->SetPosition(at);
    markers_.push_back(go);
    return go->GetTransform();
  }
  float CamX() const { return ctrl_->GetTransform()->Position().x; }

  CameraCtrl* ctrl_ = nullptr;
  QmPlacementObject* object_ = nullptr;
  rt::Vector3 centre_;
  float halfW_ = 0;
  std::vector<rt::GameObject*> markers_;
};

TEST_F(FieldCameraFollowTest, AHeldPieceNearTheEdgeIsFollowedUntilItIsCloseToTheCentre) {
  struct Case {
    const char* name;
    float fraction;  // of half the screen's width, from the view's centre
    bool follows;
  };
  const Case cases[] = {{"right, past 70 %", 0.8f, true},
                        {"left, past 70 %", -0.8f, true},
                        {"right, inside 70 %", 0.6f, false},
                        {"left, inside 70 %", -0.6f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    registry_->SetattachObject(object_);
    ctrl_->isStartFollow = false;
    ViewWithObjectAt(c.fraction);
    const float before = CamX();
    harness_.Step(1);
    EXPECT_EQ(ctrl_->isStartFollow, c.follows);
    if (!c.follows) {
      EXPECT_FLOAT_EQ(CamX(), before);
      continue;
    }
    EXPECT_EQ(CamX() > before, c.fraction > 0) << "moves toward the piece";
    // It keeps following while it is farther than 5 % of half the width, then stops there.
    for (int i = 0; i < 600 && ctrl_->isStartFollow; ++i) harness_.Step(1);
    EXPECT_FALSE(ctrl_->isStartFollow);
    EXPECT_LT(std::fabs(ObjectOffsetOnScreen()), halfW_ * 0.05f + 1.0f);
    const float stopped = CamX();
    harness_.Step(10);
    EXPECT_FLOAT_EQ(CamX(), stopped);
  }
  // Nothing held: nothing follows.
  registry_->SetattachObject(nullptr);
  ctrl_->isStartFollow = false;
  ViewWithObjectAt(0.9f);
  const float before = CamX();
  harness_.Step(5);
  EXPECT_FLOAT_EQ(CamX(), before);
}

TEST_F(FieldCameraFollowTest, AtTheLeftBoundThePieceIsFollowedOnlyToTheRight) {
  registry_->SetattachObject(object_);
  for (float fraction : {-0.8f, 0.8f}) {
    SCOPED_TRACE(fraction);
    ctrl_->isStartFollow = false;
    ViewWithObjectAt(fraction);
    LeftBound(1.0f);
    const float before = CamX();
    harness_.Step(1);
    if (fraction < 0) {
      EXPECT_FALSE(ctrl_->isStartFollow);
      EXPECT_FLOAT_EQ(CamX(), before);
    } else {
      EXPECT_TRUE(ctrl_->isStartFollow);
      EXPECT_GT(CamX(), before);
    }
  }
}

TEST_F(FieldCameraFollowTest, TheDraggedFarmingToolPullsTheViewTowardTheFinger) {
  // The mode is set through the seam the gather tool calls, as the client's wiring fills it.
  QmWireField();
  QmWireSharedAnswers();  // the answers several families share
  ASSERT_TRUE(GatherToolCameraDragModeSeam().Has());
  const float w = static_cast<float>(rt::Screen::Width()), h = static_cast<float>(rt::Screen::Height());
  ctrl_->GetTransform()->SetPosition({3, 3, -50});
  rt::InputDevice::MouseMove({w * 0.98f, h * 0.5f});
  harness_.Step(3);
  EXPECT_FLOAT_EQ(CamX(), 3.0f) << "not in the drag mode";

  GatherToolCameraDragModeSeam().Get()(true);
  EXPECT_TRUE(ctrl_->IsFarmGatherToolDragMode);
  harness_.Step(1);
  EXPECT_TRUE(ctrl_->isStartFollow);
  EXPECT_GT(CamX(), 3.0f);
  // The finger near the centre: the follow stops.
  rt::InputDevice::MouseMove({w * 0.5f, h * 0.5f});
  harness_.Step(1);
  EXPECT_FALSE(ctrl_->isStartFollow);
  const float stopped = CamX();
  harness_.Step(3);
  EXPECT_FLOAT_EQ(CamX(), stopped);

  rt::InputDevice::MouseMove({w * 0.98f, h * 0.5f});
  GatherToolCameraDragModeSeam().Get()(false);
  EXPECT_FALSE(ctrl_->IsFarmGatherToolDragMode);
  harness_.Step(3);
  EXPECT_FLOAT_EQ(CamX(), stopped);
}

TEST_F(FieldCameraFollowTest, TheLookMoveEasesToItsPointAndADragEndsIt) {
  ctrl_->GetTransform()->SetPosition({3, 3, -50});
  ctrl_->SetFarmGatherToolCameraLookPos({2, -1, 0}, 10);
  EXPECT_TRUE(ctrl_->IsFarmGatherToolTargetPos);
  int frames = 0;
  while (ctrl_->IsFarmGatherToolTargetPos && frames < 600) {
    harness_.Step(1);
    ++frames;
  }
  EXPECT_FALSE(ctrl_->IsFarmGatherToolTargetPos);
  EXPECT_GT(frames, 2);
  EXPECT_NEAR(CamX(), 5.0f, 0.002f);
  EXPECT_NEAR(ctrl_->GetTransform()->Position().y, 2.0f, 0.002f);

  // A held piece is not followed while the look move runs.
  registry_->SetattachObject(object_);
  ViewWithObjectAt(0.9f);
  const rt::Vector3 start = ctrl_->GetTransform()->Position();
  ctrl_->SetFarmGatherToolCameraLookPos({0, 3, 0}, 1);
  harness_.Step(1);
  EXPECT_FALSE(ctrl_->isStartFollow);
  EXPECT_GT(ctrl_->GetTransform()->Position().y, start.y);
  registry_->SetattachObject(nullptr);

  // A drag ends it where it is.
  ctrl_->OnDragCamera({0, 0});
  EXPECT_FALSE(ctrl_->IsFarmGatherToolTargetPos);
  const rt::Vector3 left = ctrl_->GetTransform()->Position();
  harness_.Step(5);
  EXPECT_FLOAT_EQ(ctrl_->GetTransform()->Position().y, left.y);
}

TEST_F(FieldCameraFollowTest, AHiddenFarmingListPutsTheLastViewModeBackOnTheField) {
  registry_->SetViewMode_Carpet();
  object_->SetViewMode(ViewModeType::NORMAL);  // disturbed while the list was up
  QmWireField();
  QmWireSharedAnswers();  // the answers several families share
  ASSERT_TRUE(QueueLastViewModeStepSeam().Has());
  QueueLastViewModeStepSeam().Get()();
  harness_.Step(3);
  EXPECT_EQ(registry_->CurrentViewMode, ViewModeType::CARPET);
  EXPECT_EQ(object_->CurrentObjectViewMode, ViewModeType::CARPET);
}

}  // namespace
}  // namespace field_placement_test
