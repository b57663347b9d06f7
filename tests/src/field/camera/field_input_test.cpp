// Touch routing on the field: phases from injected touches, the pressed drawable and its
// release, the per-frame move threshold, a second finger ending the press, ground taps, a
// failure inside routing, and the field camera following the drags and edit-area scrolls.

#include <gtest/gtest.h>

#include <stdexcept>

#include "field/camera/camera_ctrl.h"
#include "field/camera/qm_input_manager.h"
#include "field/placement/qm_edit_area_ctrl.h"
#include "../../field_placement_fixture.h"
#include "runtime/engine/input/input.h"
#include "runtime/ui/events/ui_camera.h"

namespace field_placement_test {
namespace {

// A drawable hit by every ray while `hit` is set.
class Pressable : public QmFieldDepthChecker {
 public:
  bool hit = true;
  int downs = 0;
  std::vector<bool> releases;  // the cancel flag of each release
  bool consume = false;
  bool throwOnRelease = false;
  eLayerKind GetRoomLayerKind() const override { return eLayerKind::Furniture_Floor; }
  // The ray itself is ignored, so with `hit` set the drawable catches a touch on whatever tile it
  // lands; clearing `hit` lets the touch through to the ground routing.
  bool RayCast(eQmRayCastKind, const rt::Ray&, rt::RaycastHit&) override { return hit; }
  bool OnDownObject() override {
    ++downs;
    return true;
  }
  bool OnReleaseObject(bool isCancel) override {
    // Recorded before the throw, so a release that fails still leaves its cancel flag in the list.
    releases.push_back(isCancel);
    if (throwOnRelease) throw std::runtime_error("release failed");
    return consume;
  }
};

// Stands in for the character side of a tap: it keeps the tile of each walk request and counts the
// miss markers, so a test can tell a walk, a miss and no reaction apart.
class Answers : public IQmFieldTapAnswers {
 public:
  std::vector<TileCoord> moves;
  int fails = 0;
  bool HasRoomChar() const override { return true; }
  int32_t MoveRoomChar(TileCoord t) override {
    moves.push_back(t);
    return kMoveByPath;
  }
  void FollowTap(TileCoord, int32_t) override {}
  void ShowMoveFail(rt::Vector3) override { ++fails; }
};

// Feeds injected touches through QmInputManager and gathers what comes out in three places: the
// raised events in seen_, the drawable's own calls in pressable_, and the walks and misses in
// answers_.
class FieldInputTest : public FieldPlacementTest {
 protected:
  void SetUp() override {
    // The base goes first, because scene_, camera_ and field_ used below are its members.
    FieldPlacementTest::SetUp();
    rt::InputDevice::Reset();
    input_ = scene_->AddComponent<QmInputManager>();
    answers_ = std::make_shared<Answers>();
    FieldTapAnswersSeam().Install(answers_);
    // The handler captures this, so the connection is held as a member and ends with the fixture.
    events_ = QmInputManager::OnInputEvent().Connect([this](eQmInputEvent e, std::any) { seen_.push_back(e); });
    rt::ui::UICamera::selectedObject = camera_;  // the pointer is over the field, not a widget
    auto* go = rt::GameObject::Create("Pressable");
    go->GetTransform()->SetParent(field_->GetTransform());
    pressable_ = go->AddComponent<Pressable>();
    // Requested and run at once, so that the drawable just created is filed under its layer kind
    // before the first touch looks for it.
    QmFieldDepthChecker::SettingDepth(QmFieldDepthChecker::eSettingDepthOption::CalculateLayerKind);
    QmFieldDepthChecker::UpdateSettingDepth();
  }
  void TearDown() override {
    // The selected object and the touches are static state that would otherwise carry over into
    // the next test.
    rt::ui::UICamera::selectedObject = nullptr;
    rt::InputDevice::Reset();
    FieldPlacementTest::TearDown();
  }
  rt::Vector2 At(TileCoord t) {
    const rt::Vector3 s = TileCentreOnScreen(t);
    return {s.x, s.y};
  }
  // An injected touch is seen only when the engine steps, so each change of a touch is followed by
  // its own frame; two moves without a frame between them would count as one.
  void Frame() { harness_.Step(1); }

  QmInputManager* input_ = nullptr;
  Pressable* pressable_ = nullptr;
  std::shared_ptr<Answers> answers_;
  rt::ScopedConnection events_;
  std::vector<eQmInputEvent> seen_;
};

using E = eQmInputEvent;

TEST_F(FieldInputTest, ATapOnADrawablePressesAndReleasesIt) {
  rt::InputDevice::TouchDown(0, At({3, 3}));
  Frame();
  EXPECT_EQ(input_->phase, eQmTouchPhase::Began);
  EXPECT_EQ(pressable_->downs, 1);
  EXPECT_EQ(input_->selectDepthChecker, pressable_);
  EXPECT_EQ(input_->selectTileCoord, TileCoord(3, 3));
  rt::InputDevice::TouchUp(0);
  Frame();
  // The order is part of the check: the drawable's release event comes before the ground tap,
  // which follows here because OnReleaseObject returned false.
  EXPECT_EQ(seen_, (std::vector<E>{E::OnDown_FieldDepthChecker, E::OnDownUp_FieldDepthChecker, E::OnDownUp_Ground}));
  EXPECT_EQ(pressable_->releases, std::vector<bool>{false});
  // The tile of the finished press stays readable here, while the pressed drawable is dropped.
  EXPECT_EQ(input_->lastselectTileCoord, TileCoord(3, 3));
  EXPECT_EQ(input_->selectDepthChecker, nullptr);
  EXPECT_FALSE(input_->OnTouch);
  // The tap was not consumed by the drawable: the character walks to the tile.
  EXPECT_EQ(answers_->moves, std::vector<TileCoord>{TileCoord(3, 3)});
}

TEST_F(FieldInputTest, MovingMoreThanEightPixelsInAFrameCancelsThePressAndDrags) {
  struct Case {
    float step;
    bool moved;
  };
  // The limit is exclusive: a step of exactly 8.0 leaves the touch Stationary and still a tap,
  // 8.01 makes it Moved.
  for (Case c : {Case{8.0f, false}, Case{8.01f, true}}) {
    // Both cases share one fixture; without the clearing, the ground tap of the 8.0 case would be
    // counted again in the 8.01 case, which expects none.
    seen_.clear();
    pressable_->releases.clear();
    const rt::Vector2 start = At({4, 4});
    rt::InputDevice::TouchDown(0, start);
    Frame();
    rt::InputDevice::TouchMove(0, start + rt::Vector2{c.step, 0});
    Frame();
    EXPECT_EQ(input_->phase, c.moved ? eQmTouchPhase::Moved : eQmTouchPhase::Stationary) << c.step;
    // Checked before the finger lifts: the cancelling release belongs to the frame of the move,
    // not to the touch up.
    EXPECT_EQ(pressable_->releases, c.moved ? std::vector<bool>{true} : std::vector<bool>{});
    rt::InputDevice::TouchUp(0);
    Frame();
    const bool dragged = std::count(seen_.begin(), seen_.end(), E::OnDragMove) == 1;
    EXPECT_EQ(dragged, c.moved);
    // A cancelled press is no tap: no ground tap either.
    EXPECT_EQ(std::count(seen_.begin(), seen_.end(), E::OnDownUp_Ground), c.moved ? 0 : 1);
  }
}

TEST_F(FieldInputTest, ASecondFingerEndsThePressAndNoPressBeginsUntilAllAreUp) {
  rt::InputDevice::TouchDown(0, At({2, 2}));
  Frame();
  // Neither finger has lifted at this point, yet the press is over in this frame.
  rt::InputDevice::TouchDown(1, At({6, 6}));
  Frame();
  EXPECT_EQ(input_->phase, eQmTouchPhase::Ended);
  EXPECT_EQ(pressable_->releases, std::vector<bool>{false});  // ended as the release of the first press
  rt::InputDevice::TouchUp(1);
  Frame();
  rt::InputDevice::TouchMove(0, At({5, 2}));
  Frame();
  EXPECT_EQ(pressable_->downs, 1);  // one finger left: idle
  rt::InputDevice::TouchUp(0);
  Frame();
  rt::InputDevice::TouchDown(0, At({2, 2}));
  Frame();
  EXPECT_EQ(pressable_->downs, 2);
}

TEST_F(FieldInputTest, GroundTapsWalkOnlyWhenDownAndUpShareTheTile) {
  pressable_->hit = false;
  rt::InputDevice::TouchDown(0, At({1, 1}));
  Frame();
  // Three pixels stay under the threshold, so this is still a tap on the same tile.
  rt::InputDevice::TouchMove(0, At({1, 1}) + rt::Vector2{3, 0});
  Frame();
  rt::InputDevice::TouchUp(0);
  Frame();
  EXPECT_EQ(seen_, (std::vector<E>{E::OnDown_Ground, E::OnDownUp_Ground}));
  ASSERT_EQ(answers_->moves.size(), 1u);

  // Down and up on different tiles (each frame moving less than the threshold).
  const rt::Vector2 a = At({1, 1});
  const rt::Vector2 b = At({2, 1});
  rt::InputDevice::TouchDown(0, a);
  Frame();
  for (int i = 1; i <= 10; ++i) {
    // Each position is computed from the start point, so i = 10 arrives at b. The threshold
    // applies to the move of a single frame, so the ten small steps do not add up to a drag.
    rt::InputDevice::TouchMove(0, a + (b - a) * (static_cast<float>(i) / 10.0f));
    Frame();
  }
  rt::InputDevice::TouchUp(0);
  Frame();
  EXPECT_EQ(answers_->moves.size(), 1u);
  // seen_ was not cleared, so the two are one from each tap: the second tap still raises its
  // ground event, and only the walk is withheld.
  EXPECT_EQ(std::count(seen_.begin(), seen_.end(), E::OnDownUp_Ground), 2);
}

TEST_F(FieldInputTest, ATapOutsideEveryTileShowsTheMissMarkerExceptInTheEditMode) {
  pressable_->hit = false;
  for (bool edit : {false, true}) {
    registry_->isEditMode = edit;
    // The first pass leaves one miss behind, which would spoil the zero expected in the edit mode.
    answers_->fails = 0;
    rt::InputDevice::TouchDown(0, At({40, 40}));
    Frame();
    rt::InputDevice::TouchUp(0);
    Frame();
    EXPECT_EQ(answers_->fails, edit ? 0 : 1);
    EXPECT_TRUE(answers_->moves.empty());
  }
}

TEST_F(FieldInputTest, APressOverAWidgetRaisesNothing) {
  auto* widget = rt::GameObject::Create("Button");
  // Replaces the camera that SetUp selected, so the pointer now counts as being over a widget.
  rt::ui::UICamera::selectedObject = widget;
  rt::InputDevice::TouchDown(0, At({3, 3}));
  Frame();
  rt::InputDevice::TouchMove(0, At({6, 6}));
  Frame();
  rt::InputDevice::TouchUp(0);
  Frame();
  EXPECT_TRUE(seen_.empty());
  EXPECT_EQ(pressable_->downs, 0);
  EXPECT_EQ(answers_->fails, 0);
  rt::Object::DestroyImmediate(widget);
}

TEST_F(FieldInputTest, AFailureInsideTheReleaseStillClearsTheSelection) {
  pressable_->throwOnRelease = true;
  rt::InputDevice::TouchDown(0, At({3, 3}));
  Frame();
  rt::InputDevice::TouchUp(0);
  // The exception must not leave the step: if it did, the test would fail here, before the checks
  // of the cleared selection.
  Frame();
  EXPECT_EQ(input_->selectDepthChecker, nullptr);
  EXPECT_EQ(input_->GetSelectTileInfo(), nullptr);
  // The next press starts clean: a ground press raises no stale drawable.
  pressable_->throwOnRelease = false;
  pressable_->hit = false;
  seen_.clear();
  rt::InputDevice::TouchDown(0, At({5, 5}));
  Frame();
  rt::InputDevice::TouchUp(0);
  Frame();
  EXPECT_EQ(seen_, (std::vector<E>{E::OnDown_Ground, E::OnDownUp_Ground}));
}

TEST_F(FieldInputTest, WhileTheTutorialStopsTouchesNoEventIsRaisedAndNoOneWalks) {
  QmInputManager::SetStopTouch(true);
  rt::InputDevice::TouchDown(0, At({3, 3}));
  Frame();
  rt::InputDevice::TouchUp(0);
  Frame();
  // The flag is static, so it is put back before the checks and cannot silence the touches of
  // later tests.
  QmInputManager::SetStopTouch(false);
  EXPECT_TRUE(seen_.empty());
  EXPECT_EQ(pressable_->downs, 1);  // objects are still pressed
  EXPECT_TRUE(answers_->moves.empty());
}

}  // namespace
// The drag and the scroll reach the current camera only (the one made last), in the frame they
// happen.
TEST_F(FieldInputTest, TheCurrentCameraFollowsAFieldDragAndAnEditAreaScroll) {
  CameraCtrl* earlier = camera_->AddComponent<CameraCtrl>();
  auto* viewGo = rt::GameObject::Create("View");
  CameraCtrl* current = viewGo->AddComponent<CameraCtrl>();
  ASSERT_EQ(CameraCtrl::instance(), current);
  int zooms = 0;
  rt::ScopedConnection zoomed = CameraCtrl::OnZoomEvent().Connect([&] { ++zooms; });

  // Both cameras start out following, so the flag that drops shows which of them the drag reached.
  for (CameraCtrl* ctrl : {earlier, current}) ctrl->startFollowTarget = true;
  const rt::Vector2 start = At({4, 4});
  rt::InputDevice::TouchDown(0, start);
  Frame();
  // Twenty pixels in one frame is above the threshold of eight, so the press turns into a drag.
  rt::InputDevice::TouchMove(0, start + rt::Vector2{20, 0});
  Frame();
  EXPECT_FALSE(current->startFollowTarget);  // a drag takes the camera off its follow
  EXPECT_TRUE(earlier->startFollowTarget);
  rt::InputDevice::TouchUp(0);
  Frame();

  auto* areaGo = rt::GameObject::Create("DragArea");
  areaGo->AddComponent<DragAreaCtrl>();
  const int before = zooms;
  areaGo->SendMessage("OnScroll", 0.5f);
  EXPECT_EQ(zooms, before + 1);
  for (auto* go : {areaGo, viewGo}) rt::Object::DestroyImmediate(go);
  areaGo = rt::GameObject::Create("DragArea");
  areaGo->AddComponent<DragAreaCtrl>();
  areaGo->SendMessage("OnScroll", 0.5f);  // the current camera is gone: no one zooms
  // The earlier camera still exists on camera_, so the unchanged count also shows that it does not
  // take over when the current one is destroyed.
  EXPECT_EQ(zooms, before + 1);
  rt::Object::DestroyImmediate(areaGo);
}

}  // namespace field_placement_test
