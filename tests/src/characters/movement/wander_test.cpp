// Wandering: the square of candidate tiles around a centre, when wandering starts at all, the
// walks of a tour chaining without a stand, and stopping a walk where it is.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../character_field_fixture.h"
#include "characters/movement/qm_character_movement.h"
#include "characters/movement/qm_skel_anim_wander_info.h"
#include "field/grid/qm_field_area.h"
#include "network/qm_net_random.h"

namespace wander_test {
namespace {

using character_field::CharacterFieldTest;
using eStatus = QmFieldDepthTrigger::eStatus;

std::vector<std::string> OpenField(int size) { return std::vector<std::string>(static_cast<size_t>(size), std::string(static_cast<size_t>(size), '.')); }

class WanderTest : public CharacterFieldTest {
 protected:
  // The component goes on the body's object, not on the handler's. The first wait is set to zero
  // so that tests need not sit through it; the other settings keep their defaults until a test
  // changes them.
  QmSkelAnimWanderInfo* Wanderer(QmObjectHandler* h) {
    auto* w = h->CharObj()->GetGameObject()->AddComponent<QmSkelAnimWanderInfo>();
    w->FirstWaitSecondsMin = w->FirstWaitSecondsMax = 0;
    return w;
  }
};

TEST_F(WanderTest, TheCandidateSquareIsDrawnAroundTheCentreAndKeepsOnlyStandableTiles) {
  std::vector<std::string> rows = OpenField(30);
  // The row comes first, so this blocks tile (18, 22).
  rows[22][18] = '#';
  Field(rows);
  QmSkelAnimWanderInfo* w = Wanderer(Character({20, 20}));
  struct Case {
    const char* name;
    int32_t min, max;
    TileCoord centre;
    TileCoord low, high;
    size_t count;
  };
  // A side of 10 reaches 5 tiles below the centre and 4 above: around 20 that is 15 to 24, 100
  // tiles less the blocked one. Around (0, 0) it is -5 to 4, of which 0 to 4 lie on the grid,
  // giving 25.
  const std::vector<Case> cases = {
      {"10 wide around (20, 20)", 10, 10, {20, 20}, {15, 15}, {24, 24}, 99},  // (18, 22) is blocked
      {"partly off the grid", 10, 10, {0, 0}, {0, 0}, {4, 4}, 25},
      {"no range", 0, 0, {5, 5}, {}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w->WanderTileRangeMin = c.min;
    w->WanderTileRangeMax = c.max;
    w->SettingWanderRangeTileCoords(c.centre);
    ASSERT_EQ(w->WalkableCoords.size(), c.count);
    // front() and back() must not be called on an empty list.
    if (c.count == 0) continue;
    EXPECT_EQ(w->WalkableCoords.front(), c.low);
    EXPECT_EQ(w->WalkableCoords.back(), c.high);
    for (size_t i = 1; i < w->WalkableCoords.size(); ++i) {
      const TileCoord a = w->WalkableCoords[i - 1], b = w->WalkableCoords[i];
      // The comparison is strict, so a tile listed twice would fail too.
      EXPECT_TRUE(a.y < b.y || (a.y == b.y && a.x < b.x)) << "row by row";
    }
  }
  // 10 to 15 draws squares 10 to 14 wide, never 15.
  w->WanderTileRangeMin = 10;
  w->WanderTileRangeMax = 15;
  std::vector<bool> seen(16, false);
  for (int i = 0; i < 200; ++i) {
    w->SettingWanderRangeTileCoords({15, 15});
    // First and last tile are opposite corners only while the square is whole. The widest one
    // here, 14 around (15, 15), covers 8 to 21, so it stays on the grid and misses the blocked row
    // 22.
    const int32_t side = w->WalkableCoords.back().x - w->WalkableCoords.front().x + 1;
    // Fatal, because the side is used as an index into seen just below.
    ASSERT_GE(side, 10);
    ASSERT_LE(side, 14);
    seen[static_cast<size_t>(side)] = true;
  }
  // With five possible sides, 200 draws are practically certain to hit both ends of the range.
  EXPECT_TRUE(seen[10] && seen[14]);
}

TEST_F(WanderTest, WanderingStartsOnlyWithAnOwnerARangeACandidateAndASpeed) {
  std::vector<std::string> rows = OpenField(12);
  Field(rows);
  QmObjectHandler* h = Character({5, 5});
  QmSkelAnimWanderInfo* w = Wanderer(h);
  // One condition is broken at a time and then put right, so each refusal has a single cause.
  w->MoveSpeed = 0;
  EXPECT_FALSE(w->StartWandering(true));
  w->MoveSpeed = 5;
  w->WanderTileRangeMax = 0;
  EXPECT_FALSE(w->StartWandering(true));
  w->WanderTileRangeMin = w->WanderTileRangeMax = 3;
  Paint(std::vector<std::string>(12, std::string(12, '#')));
  EXPECT_FALSE(w->StartWandering(true)) << "no standable tile";
  EXPECT_FALSE(w->IsWanderMode());

  // This object carries nothing but the wander component, so it has no character to move.
  auto* loose = rt::GameObject::Create("no drawable")->AddComponent<QmSkelAnimWanderInfo>();
  EXPECT_FALSE(loose->StartWandering(true));

  Paint(rows);
  EXPECT_TRUE(w->StartWandering(true));
  EXPECT_TRUE(w->IsWanderMode());
  // A side of 3 around (5, 5) covers 4 to 6 on both axes, 9 tiles.
  EXPECT_EQ(w->WalkableCoords.size(), 9u);
}

TEST_F(WanderTest, TheWalksOfATourChainWithoutStandingAndTheCharacterStandsAfterTheLast) {
  Field(OpenField(16));
  // Fixes the random draws, so it has to come before wandering starts. Another seed may give a
  // different number of walks.
  Quenmar::Network::QmNetRandom::Seed(7);
  QmObjectHandler* h = Character({8, 8});
  QmSkelAnimWanderInfo* w = Wanderer(h);
  // Equal minimum and maximum take the chance out of these settings: one tour of three points,
  // then a rest of 30 s.
  w->MovePointCountMin = w->MovePointCountMax = 3;
  w->ResettingForCompleteCountMin = w->ResettingForCompleteCountMax = 1;
  w->MoveCompleteWaitSecondsMin = w->MoveCompleteWaitSecondsMax = 30;
  w->WanderTileRangeMin = w->WanderTileRangeMax = 9;
  int starts = 0, completes = 0;
  h->Movement().OnMoveStart.Connect([&](QmObjectHandler*) { ++starts; });
  h->Movement().OnMoveComplete.Connect([&](QmObjectHandler*) { ++completes; });
  ASSERT_TRUE(w->StartWandering(true));
  QmObjectChar* body = h->CharObj();
  std::vector<eStatus> statuses;
  int standsBetween = 0;
  for (int frame = 0; frame < 1500; ++frame) {
    Frames(1);
    if (statuses.empty() || statuses.back() != body->CurrentStatus()) statuses.push_back(body->CurrentStatus());
    // More starts than completions means a walk is under way, so a standing body at that point is
    // a break in the chain.
    if (starts > 0 && starts > completes && body->CurrentStatus() == eStatus::Stand) ++standsBetween;
    // The counts also match for a moment between two chained walks. Asking for Stand as well tells
    // the end of the tour from such a change-over.
    if (starts > 0 && completes == starts && body->CurrentStatus() == eStatus::Stand) break;
  }
  ASSERT_GE(starts, 2) << "a tour of three points with this seed walks more than once";
  EXPECT_EQ(standsBetween, 0) << "earlier walks chain without standing";
  EXPECT_EQ(body->CurrentStatus(), eStatus::Stand);
  EXPECT_EQ(body->GetSkelAnimControl()->CurrentAniStateName(), "stand01");
  // The rest after the tour: no walk for a while.
  const int before = starts;
  Frames(500);  // 10 s of the 30 s rest
  EXPECT_EQ(starts, before);
  EXPECT_TRUE(w->IsWanderMode());
}

TEST_F(WanderTest, StoppingWhileWalkingStopsTheWalkWhereItIs) {
  Field(OpenField(16));
  QmObjectHandler* h = Character({8, 8});
  QmSkelAnimWanderInfo* w = Wanderer(h);
  w->WanderTileRangeMin = w->WanderTileRangeMax = 12;
  bool walking = false;
  h->Movement().OnMoveStart.Connect([&](QmObjectHandler*) { walking = true; });
  ASSERT_TRUE(w->StartWandering(true));
  // Wandering being on does not mean that a walk has begun, so the test waits for the start event.
  FramesUntil([&] { return walking; });
  Frames(4);
  ASSERT_EQ(h->CharObj()->CurrentStatus(), eStatus::Move);
  w->StopWandering();
  EXPECT_FALSE(w->IsWanderMode());
  // The walk is stopped and the routine behind it ends too, otherwise the next walk would begin
  // during the 100 frames below.
  EXPECT_EQ(w->RunningRoutineCount(), 0);
  const rt::Vector3 at = h->GetGameObject()->GetTransform()->Position();
  Frames(100);
  EXPECT_FLOAT_EQ(h->GetGameObject()->GetTransform()->Position().x, at.x);
  EXPECT_FLOAT_EQ(h->GetGameObject()->GetTransform()->Position().y, at.y);
}

TEST_F(WanderTest, AGuestBookAvatarMovesOnToAnotherFloorRegionAfterEachCycle) {
  Field(OpenField(16));
  auto region = [&](TileCoord from, TileCoord to) {
    rt::GameObject* go = rt::GameObject::Create("region");
    go->GetTransform()->SetParent(root_->GetTransform(), false);
    go->AddComponent<QmFieldArea>()->SetInfo(QmFieldAreaInfo(eQmFieldAreaKind::RegionFloor, from, to));
  };
  region({0, 0}, {5, 5});
  region({10, 10}, {13, 13});
  // Has to follow the creation of both regions, so that the field's list of areas includes them.
  mgr_->RecollectAreas();
  QmObjectHandler* h = Character({2, 2});
  QmSkelAnimWanderInfo* w = Wanderer(h);
  w->MoveKind = QmSkelAnimWanderInfo::eMoveKind::GuestbookUser;
  w->WanderTileRangeMin = w->WanderTileRangeMax = 3;
  // One point per tour, one tour per cycle and no rests let the change of region come well within
  // the 1500 frames, 30 s.
  w->MovePointCountMin = w->MovePointCountMax = 1;
  w->ResettingForCompleteCountMin = w->ResettingForCompleteCountMax = 1;
  w->MoveCompleteWaitSecondsMin = w->MoveCompleteWaitSecondsMax = 0;
  w->ResettingWaitSecondsMin = w->ResettingWaitSecondsMax = 0;
  ASSERT_TRUE(w->StartWandering(true));
  // The centre is halved downwards, (10 + 13) / 2 = 11, and a side of 3 gives 10 to 12. Stand is
  // required so that merely passing through does not count.
  auto inSecond = [&] {
    const TileCoord t = h->CharObj()->MyCoord();
    return t.x >= 10 && t.x <= 12 && t.y >= 10 && t.y <= 12 && h->CharObj()->CurrentStatus() == eStatus::Stand;
  };
  FramesUntil(inSecond, 1500);
  EXPECT_TRUE(inSecond()) << "around the other region's centre (11, 11)";
  // And back to the first region after the next cycle.
  auto inFirst = [&] {
    const TileCoord t = h->CharObj()->MyCoord();
    return t.x >= 1 && t.x <= 3 && t.y >= 1 && t.y <= 3 && h->CharObj()->CurrentStatus() == eStatus::Stand;
  };
  // With just two regions, moving on to another one must lead back to the first.
  FramesUntil(inFirst, 1500);
  EXPECT_TRUE(inFirst()) << "around the first region's centre (2, 2)";
}

}  // namespace
}  // namespace wander_test
