// Moving drawables: standing on tiles, walking a path one fixed step at a time, the tiles
// crossed on the way, arrival and the catch-up move.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "field/depth/qm_field_depth_trigger.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"

namespace {

// Stands in for the body's skeletons and keeps the animation names in call order, so a test can
// compare the whole sequence played.
class Skeleton : public IQmSkelAnimControl {
 public:
  std::vector<std::string> played;
  int turns = 0;
  void SetDirection(rt::Vector3) override { ++turns; }
  void PlayAnimation(const std::string& name, bool) override { played.push_back(name); }
  void StopAnimationRoutine() override {}
};

// Keeps every notification in the order it came. The mine flag is read back through
// IsMyRoomCharacter, so a test can switch the same walker between the own character and another's
// in the middle of a run.
class Owner : public IQmFieldOwnerHandler {
 public:
  std::vector<std::pair<int, int>> statuses;
  int starts = 0, completes = 0;
  void OnChangedStatus(int32_t from, int32_t to) override { statuses.push_back({from, to}); }
  void OnMoveStart() override { ++starts; }
  void OnMoveComplete() override { ++completes; }
  rt::Transform* HandlerTransform() override { return nullptr; }
  bool mine = false;
  bool IsMyRoomCharacter() const override { return mine; }
};

// Logs calls as text, with x in rounded hundredths, so a position compares as a whole number: x =
// 9 becomes "show 900".
struct Marker : IQmMoveMarker {
  std::vector<std::string> log;
  void ShowSuccess(rt::Vector3 at) override {
    log.push_back("show " + std::to_string(static_cast<int>(std::lround(at.x * 100))));
  }
  void Hide() override { log.push_back("hide"); }
};

// Its marker position is fixed at x = 9, so "show 900" in the marker's log means the spot's
// position was used and not the goal tile's.
struct Spot : IQmFieldActionSpot {
  std::vector<IQmFieldOwnerHandler*> actions;
  rt::Vector3 MarkerPosition() const override { return {9, 0, 0}; }
  void DoAction(IQmFieldOwnerHandler& handler) override { actions.push_back(&handler); }
};

// Used both as the fixed delta time and as the length of a harness frame, so one frame is one
// fixed step. The walk tests expect 0.1 units a step, which is 5 units a second.
constexpr double kStep = 0.02;

class FieldWalkTest : public ::testing::Test {
 protected:
  // The field object stays inactive until the manager has its end coordinate and its 100 tiles (10
  // by 10), so it is never active half set up. The skeleton and owner are attached before the
  // walker is first placed, so the owner can record the first status change.
  void SetUp() override {
    rt::Time::SetFixedDeltaTime(static_cast<float>(kStep));
    root_ = rt::GameObject::Create("Field");
    root_->SetActive(false);
    mgr_ = root_->AddComponent<QmFieldTileMgr>();
    mgr_->RealEndCoord = {10, 10};
    mgr_->TileInfos.resize(100);
    root_->SetActive(true);
    walker_ = rt::GameObject::Create("Walker")->AddComponent<QmFieldDepthTrigger>();
    skeleton_ = std::make_shared<Skeleton>();
    owner_ = std::make_shared<Owner>();
    walker_->SetSkelAnimControl(skeleton_);
    walker_->SetOwnerHandler(owner_);
    walker_->SetPositionByTileCoord({0, 0}, false);
  }
  void TearDown() override {
    rt::Object::DestroyImmediate(walker_->GetGameObject());
    rt::Object::DestroyImmediate(root_);
  }
  // Node ids run row by row, and the factor 10 must match the field width set in SetUp: (5, 5) is
  // 55 and (6, 5) is 56.
  static int32_t Node(TileCoord t) { return t.x + t.y * 10; }
  rt::Vector3 NodePos(TileCoord t) { return mgr_->GetTileInfo(t)->position(); }
  float Distance(rt::Vector3 a, rt::Vector3 b) {
    const rt::Vector3 d = a - b;
    return std::sqrt(rt::Vector3::Dot(d, d));
  }
  void Frames(int n) { harness_.Step(n, kStep); }

  testing_support::EngineHarness harness_;
  rt::GameObject* root_ = nullptr;
  QmFieldTileMgr* mgr_ = nullptr;
  QmFieldDepthTrigger* walker_ = nullptr;
  std::shared_ptr<Skeleton> skeleton_;
  std::shared_ptr<Owner> owner_;
};

TEST_F(FieldWalkTest, PlacingOnATileStandsTheBodyThereAndNotifiesOnce) {
  EXPECT_EQ(walker_->MyCoord(), TileCoord(0, 0));
  EXPECT_EQ(walker_->CurrentStatus(), QmFieldDepthTrigger::eStatus::Stand);
  // Setting the status the body already has must not reach the owner again.
  walker_->SetCurrentStatus(QmFieldDepthTrigger::eStatus::Stand);
  EXPECT_EQ(owner_->statuses.size(), 1u);  // None -> Stand only
  walker_->SetPositionByTileCoord({4, 2}, false);
  EXPECT_EQ(walker_->MyCoord(), TileCoord(4, 2));
  const rt::Vector3 at = mgr_->GetWorldPosByTileCoord({4, 2}, eQmFieldZValue::Object);
  EXPECT_LT(Distance(walker_->GetPosition(), at), 1e-5f);
  EXPECT_FALSE(walker_->SetCoordinateByTileCoord({4, 2}));  // the same tile
  EXPECT_FALSE(walker_->SetCoordinateByTileCoord({40, 2}));  // no such tile
}

TEST_F(FieldWalkTest, APathIsWalkedOneFixedStepAtATimeAndEndsExactlyOnItsGoal) {
  // (0, 0) -> (3, 0): 3 tiles of 0.73 = 2.19 at 0.1 a step.
  const QmFieldPath path = {{Node({0, 0}), {Node({0, 0}), Node({1, 0}), Node({2, 0})}}, {Node({3, 0}), {}}};
  // Starts on the tile's own position, the same point the distances below are measured from.
  walker_->SetPosition(NodePos({0, 0}));
  walker_->MoveByPath(path);
  EXPECT_TRUE(walker_->IsMoveCoroutine);
  EXPECT_EQ(walker_->CurrentStatus(), QmFieldDepthTrigger::eStatus::Move);
  EXPECT_EQ(owner_->starts, 1);
  const rt::Vector3 start = NodePos({0, 0});
  for (int i = 1; i <= 10; ++i) {
    Frames(1);
    EXPECT_NEAR(Distance(walker_->GetPosition(), start), 0.1f * static_cast<float>(i), 1e-4f) << i;
  }
  // Ten steps cover 1.0 of 2.19. That share of the three crossed tiles is 1.37, so entry 1 of the
  // list, (1, 0), is the current one.
  EXPECT_EQ(walker_->MyCoord(), TileCoord(1, 0));  // a crossed tile by the distance covered
  Frames(30);
  // The goal is reached on the 22nd step, where a full step would end at 2.2, just past 2.19. The
  // tight tolerance checks that the last step is cut to land on the node.
  EXPECT_LT(Distance(walker_->GetPosition(), NodePos({3, 0})), 1e-5f);
  EXPECT_EQ(walker_->MyCoord(), TileCoord(3, 0));
  EXPECT_EQ(owner_->completes, 1);
  EXPECT_EQ(walker_->CurrentStatus(), QmFieldDepthTrigger::eStatus::Stand);
  // The whole list is compared, so placing the body in SetUp must not have played anything.
  EXPECT_EQ(skeleton_->played, (std::vector<std::string>{"walk01", "stand01"}));
  EXPECT_FALSE(walker_->IsMoveCoroutine);
}

TEST_F(FieldWalkTest, ABodyWithoutSkeletonsDoesNotWalk) {
  walker_->SetSkelAnimControl(nullptr);
  walker_->SetPosition(NodePos({0, 0}));
  walker_->MoveByPath({{Node({0, 0}), {}}, {Node({3, 0}), {}}});
  // With skeletons, 22 steps would finish this path, so a body still at its start after 40 has not
  // walked at all.
  Frames(40);
  EXPECT_LT(Distance(walker_->GetPosition(), NodePos({0, 0})), 1e-5f);
  EXPECT_FALSE(walker_->IsMoveCoroutine);
}

TEST_F(FieldWalkTest, ASingleNodePathStillArrivesAndAZeroSegmentPlacesAtOnce) {
  walker_->MoveByPath({{Node({0, 0}), {}}});
  Frames(20);
  EXPECT_EQ(owner_->completes, 1);
  // With no segment to walk, the walk animation is never played, yet the arrival is still reported
  // and the stand animation follows.
  EXPECT_EQ(skeleton_->played, std::vector<std::string>{"stand01"});

  walker_->SetPosition(NodePos({2, 2}));
  // The first segment has no length, and the walk has to get past it to the real one that ends on
  // (2, 3).
  walker_->MoveByPath({{Node({2, 2}), {}}, {Node({2, 2}), {}}, {Node({2, 3}), {}}});
  Frames(3);
  EXPECT_EQ(walker_->MyCoord(), TileCoord(2, 2));
  Frames(20);
  EXPECT_EQ(walker_->MyCoord(), TileCoord(2, 3));
}

TEST_F(FieldWalkTest, CrossedTilesAndTheCatchUpMove) {
  EXPECT_FALSE(walker_->SetCoordinateByCrossIDs(1.0f, 1.0f, {Node({5, 5}), Node({6, 5})}));
  EXPECT_EQ(walker_->MyCoord(), TileCoord(0, 0));  // current = total: past the list, nothing
  // A share of 0.6 over two entries gives 1.2, so entry 1 is taken. In the call above the share is
  // 1, which gives 2, one past the end.
  walker_->SetCoordinateByCrossIDs(0.6f, 1.0f, {Node({5, 5}), Node({6, 5})});
  EXPECT_EQ(walker_->MyCoord(), TileCoord(6, 5));

  // Later than the whole path takes: on the last node, no walk.
  walker_->SetPosition(NodePos({0, 0}));
  // Two tiles are 1.46 units, about 0.3 seconds of walking, so 10 seconds late is far beyond the
  // end.
  walker_->MoveByPath({{Node({0, 0}), {}}, {Node({1, 0}), {}}, {Node({2, 0}), {}}}, 10.0f, true);
  EXPECT_LT(Distance(walker_->GetPosition(), NodePos({2, 0})), 1e-5f);
  EXPECT_FALSE(walker_->IsMoveCoroutine);
  // Part way: placed along the first segment and walking the rest.
  walker_->SetPosition(NodePos({0, 0}));
  // 0.2 seconds at 5 units a second is 1.0 of the 2.19 units. No frame runs before the check, so
  // the call itself must place the body there.
  walker_->MoveByPath({{Node({0, 0}), {}}, {Node({3, 0}), {}}}, 0.2f, true);
  EXPECT_NEAR(Distance(walker_->GetPosition(), NodePos({0, 0})), 1.0f, 1e-4f);
  EXPECT_TRUE(walker_->IsMoveCoroutine);
}

TEST_F(FieldWalkTest, TheOwnCharactersWalkShowsTheMarkerAndItsSpotActsOnArrival) {
  auto marker = std::make_shared<Marker>();
  MoveMarkerSeam().Install(marker);
  auto spot = std::make_shared<Spot>();
  struct Case {
    bool mine;
    bool withSpot;
    std::vector<std::string> markers;
  };
  const int goalX = static_cast<int>(std::lround(mgr_->GetTileInfo({2, 0})->position().x * 100));
  // The own character's marker stands on the goal tile, or at the spot when there is one.
  // Another's character shows no marker, but its spot still acts.
  for (const Case& c : {Case{true, false, {"show " + std::to_string(goalX), "hide"}},
                        Case{true, true, {"show 900", "hide"}}, Case{false, true, {}}}) {
    marker->log.clear();
    spot->actions.clear();
    owner_->mine = c.mine;
    walker_->SetPositionByTileCoord({0, 0}, false);
    walker_->SetPosition(NodePos({0, 0}));
    walker_->MoveByPath({{Node({0, 0}), {}}, {Node({2, 0}), {}}}, c.withSpot ? spot : nullptr, 0);
    // Five frames cover 0.5 of 1.46 units, so the body is still on its way; the 40 after them are
    // more than enough to arrive.
    Frames(5);
    EXPECT_TRUE(spot->actions.empty()) << "nothing before arrival";
    Frames(40);
    EXPECT_FALSE(walker_->IsMoveCoroutine);
    EXPECT_EQ(marker->log, c.markers) << c.mine << c.withSpot;
    EXPECT_EQ(spot->actions.size(), c.withSpot ? 1u : 0u);
    // A failed EXPECT does not end the test, so the list is checked again before its first entry
    // is read.
    if (c.withSpot && !spot->actions.empty()) {
      EXPECT_EQ(spot->actions[0], owner_.get());
    }
  }
  // A walk stopped on the way hides the marker and never acts.
  owner_->mine = true;
  marker->log.clear();
  spot->actions.clear();
  walker_->MoveByPath({{Node({0, 0}), {}}, {Node({5, 0}), {}}}, spot, 0);
  Frames(3);
  walker_->StopMoveCoroutine();
  // Five tiles are 3.65 units, at most 37 steps, so these frames would have brought an unstopped
  // walk to its goal.
  Frames(60);
  EXPECT_EQ(marker->log, (std::vector<std::string>{"show 900", "hide"}));
  EXPECT_TRUE(spot->actions.empty());
}

TEST_F(FieldWalkTest, BalloonsShowAtTheAnchorTheOffsetOrAboveTheCollidersAndFollowTheBody) {
  walker_->SetPosition({1, 1, 0});
  rt::Vector3 at = walker_->BalloonPosition();
  EXPECT_LT(Distance(at, walker_->GridCenterPosition()), 1e-5f) << "no anchor, offset or collider";
  walker_->BalloonTargetPosition = {0, 2, 0};
  // The first call stored a position, so the new offset has no effect until the body moves. Then
  // (3, 1) plus (0, 2) gives (3, 3).
  EXPECT_LT(Distance(walker_->BalloonPosition(), at), 1e-5f) << "kept while the body stands still";
  walker_->SetPosition({3, 1, 0});
  EXPECT_LT(Distance(walker_->BalloonPosition(), {3, 3, 0}), 1e-5f) << "recomputed once it moved";
  // The body does not move after this, so only the spawn can make the next call look at the
  // anchor. The offset is still set, which shows that the anchor goes before it.
  walker_->OnSpawned();
  auto* anchor = rt::GameObject::Create("Anchor");
  anchor->GetTransform()->SetPosition({7, 8, 0});
  walker_->BalloonTargetTrans = anchor->GetTransform();
  EXPECT_LT(Distance(walker_->BalloonPosition(), {7, 8, 0}), 1e-5f) << "a spawn forgets the kept position";
  walker_->CharTargetPosition = {0, -1, 0};
  EXPECT_LT(Distance(walker_->CharPosition(), {3, 0, 0}), 1e-5f);
  EXPECT_LT(Distance(walker_->ProgressPosition(), {3, 1, 0}), 1e-5f) << "no progress offset";
  // TearDown destroys just the walker and the field, so the anchor has to be removed here.
  rt::Object::DestroyImmediate(anchor);
}

}  // namespace
