// Character moves over the tile grid: walks along found routes with their events, the jump onto
// a tile no route reaches, refused moves, action spots at the end, delayed moves, the NPC move a
// script waits for, and stopping.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../../character_field_fixture.h"
#include "characters/actions/qm_action_spot.h"
#include "characters/actions/qm_character_field_actions.h"
#include "characters/movement/qm_character_movement.h"
#include "characters/movement/qm_character_tap_answers.h"
#include "characters/movement/qm_move_services.h"
#include "context/field/qm_field_world.h"
#include "field/grid/qm_field_area.h"

namespace character_movement_test {
namespace {

using character_field::CharacterFieldTest;
using M = QmCharacterMovement;
using eStatus = QmFieldDepthTrigger::eStatus;

// Both answers come from one public field, so a test can install the world once and then switch
// spaces in place. IsFriendHome cannot disagree with CurFieldType.
struct Square : QmNoFieldWorld {
  FieldType CurFieldType() const override { return field; }
  bool IsFriendHome() const override { return field == FieldType::FriendHome; }
  FieldType field = FieldType::Square;
};

// What the other players and the marker are told.
struct Told : IQmSharedSpaceMoves, IQmMyPetSquareMoves, IQmMoveFailureMarker {
  // One log serves all three interfaces, so a test can compare the order of messages that arrive
  // through different seams.
  std::vector<std::string> log;
  void SendActionCheckOut(FieldType, int32_t index) override { log.push_back("check-out " + std::to_string(index)); }
  void SendActionMove(FieldType, TileCoord target, const QmSegmentMap& path,
                      const std::optional<QmSegmentMap>& petPath) override {
    // The path is logged by its node count alone, and " pet" is added when the optional holds a
    // value, even an empty map. A walk to (3, 0) with a pet gives "move 3,0 nodes 2 pet".
    log.push_back("move " + std::to_string(target.x) + "," + std::to_string(target.y) + " nodes " +
                  std::to_string(path.Count()) + (petPath ? " pet" : ""));
  }
  // An empty map is enough, because the log looks at whether there is a pet path and not at its
  // nodes. Setting pet to false takes the branch without one.
  std::optional<QmSegmentMap> MoveOnSquare(TileCoord) override {
    if (!pet) return std::nullopt;
    return QmSegmentMap{};
  }
  void ShowFailure(rt::Vector3) override { log.push_back("fail marker"); }
  bool pet = true;
};

struct Spot : IQmCharacterActionSpot {
  std::vector<QmObjectHandler*> actions;
  QmObjectHandler* attached = nullptr;
  rt::Vector3 MarkerPosition() const override { return {}; }
  void DoAction(IQmFieldOwnerHandler& owner) override {
    // The cast is unchecked, so this spot may be used only where the owner really is a
    // QmCharacterBodyOwner.
    actions.push_back(&static_cast<QmCharacterBodyOwner&>(owner).Handler());
  }
  QmObjectHandler* AttachedHandler() const override { return attached; }
  // The handler is stored before its actions are told, so AttachedHandler() already gives the new
  // one during that call. Null clears just this side and tells nobody.
  void SetAttachedHandler(QmObjectHandler* handler) override {
    attached = handler;
    if (handler) handler->Actions().SetDoAttachTargetCtrl(self.lock());
  }
  void DoAttach(QmObjectHandler& handler, int32_t) override { SetAttachedHandler(&handler); }
  std::optional<int32_t> SharedIndex() const override { return shared; }
  QmFieldDepthChecker* OwnerPlacementObject() const override { return object; }
  // Weak, because a spot that owned itself would never be freed.
  std::weak_ptr<Spot> self;
  std::optional<int32_t> shared;
  QmFieldDepthChecker* object = nullptr;
};

// Spots must be made here: with self unset, lock() gives null and attaching would hand the handler
// an empty target.
std::shared_ptr<Spot> MakeSpot() {
  auto spot = std::make_shared<Spot>();
  spot->self = spot;
  return spot;
}

// The island (5, 5) is walkable but walled in; (4, 4) is blocked.
const std::vector<std::string> kField = {
    "........",  //
    "........",  //
    "........",  //
    "........",  //
    "....###.",  //
    "....#.#.",  //
    "....###.",  //
    "........",  //
};

class CharacterMovementTest : public CharacterFieldTest {
 protected:
  void SetUp() override {
    CharacterFieldTest::SetUp();
    // Rows are indexed by y and characters by x, so row 4, "....###.", blocks (4, 4) to (6, 4),
    // and the dot in the middle of row 5 is the island (5, 5).
    Field(kField);
  }
  // Records every move event of the handler in order.
  void Listen(QmObjectHandler* h) {
    // Start and complete are logged without the handler, so listening to two characters in one
    // test would mix their entries beyond telling apart.
    M& m = h->Movement();
    m.OnMoveStart.Connect([this](QmObjectHandler*) { events.push_back("start"); });
    m.OnMoveComplete.Connect([this](QmObjectHandler*) { events.push_back("complete"); });
    m.OnMoveDirectly.Connect([this](TileCoord t) { events.push_back("directly " + Name(t)); });
    m.OnLastMoveTargetCoordChanged.Connect([this](TileCoord t) { events.push_back("target " + Name(t)); });
  }
  static std::string Name(TileCoord t) { return std::to_string(t.x) + "," + std::to_string(t.y); }
  // Shared by every handler passed to Listen. Tests with several phases clear it between them.
  std::vector<std::string> events;
};

TEST_F(CharacterMovementTest, AWalkFollowsTheRouteRaisingItsEventsThenStandsAndRunsTheSpotsAction) {
  QmObjectHandler* h = Character({0, 0});
  QmObjectChar* body = h->CharObj();
  Listen(h);
  auto spot = MakeSpot();
  // The third argument is the delay in seconds. The result holds no DoAction although a spot is
  // given, since the action has to wait for the arrival.
  EXPECT_EQ(h->Movement().Move({3, 2}, spot, 0), M::MoveByPath);
  // No frame has run yet, so both events are raised inside Move, the target before the start.
  EXPECT_EQ(events, (std::vector<std::string>{"target 3,2", "start"}));
  EXPECT_EQ(h->Movement().LastMoveStartCoord, TileCoord(0, 0));
  EXPECT_EQ(h->Movement().LastMoveTargetCoord(), TileCoord(3, 2));

  Frames(3);
  EXPECT_EQ(body->CurrentStatus(), eStatus::Move);
  EXPECT_EQ(body->GetSkelAnimControl()->CurrentAniStateName(), "walk01");
  // The third event is the completion, after the target and the start. Needing more than 10 frames
  // for it rules out a jump to the tile.
  const int walked = FramesUntil([&] { return events.size() == 3; });
  EXPECT_GT(walked, 10) << "one fixed step at a time";
  EXPECT_EQ(events.back(), "complete");
  EXPECT_EQ(body->MyCoord(), TileCoord(3, 2));
  EXPECT_TRUE(spot->actions.empty()) << "the stand pause comes first";
  // The action is allowed 30 frames, 0.6 s at 0.02 s a frame, to follow the completion.
  FramesUntil([&] { return !spot->actions.empty(); }, 30);
  EXPECT_EQ(spot->actions, (std::vector<QmObjectHandler*>{h}));
  EXPECT_EQ(body->CurrentStatus(), eStatus::Stand);
  EXPECT_EQ(body->GetSkelAnimControl()->CurrentAniStateName(), "stand01");
  // The handler moved: the body is its child and stands on the target tile.
  const rt::Vector3 at = mgr_->GetWorldPosByTileCoord({3, 2}, eQmFieldZValue::Object);
  EXPECT_NEAR(h->GetGameObject()->GetTransform()->Position().x, at.x, 1e-4);
  EXPECT_NEAR(h->GetGameObject()->GetTransform()->Position().y, at.y, 1e-4);
}

TEST_F(CharacterMovementTest, RequestsThatDoNotWalkGiveTheirResultsAtOnce) {
  struct Case {
    const char* name;
    TileCoord target;
    bool withSpot;
    bool seated;
    // The results are bit flags and may be combined. 0 means that nothing was done, which is not
    // the same as MoveFailed.
    int32_t result;
    TileCoord endsOn;
    std::string startState;  // empty: unchanged
    std::vector<std::string> events;
  };
  // A walkable tile without a route is jumped to, while a blocked or outside tile leaves the body
  // where it is. A spot changes the outcome: on the blocked tile the result is DoAction instead of
  // MoveFailed, and neither the greeting nor the stare is set as start state.
  const std::vector<Case> cases = {
      {"own tile, spot", {1, 1}, true, false, M::DoAction, {1, 1}, "", {}},
      {"own tile", {1, 1}, false, false, 0, {1, 1}, "", {}},
      {"walled-in tile: jump", {5, 5}, false, false, M::MoveImmediate, {5, 5}, "hi01", {"directly 5,5"}},
      {"walled-in tile, spot", {5, 5}, true, false, M::MoveImmediate | M::DoAction, {5, 5}, "", {"directly 5,5"}},
      {"blocked tile", {4, 4}, false, false, M::MoveFailed, {1, 1}, "stare01", {}},
      {"blocked tile, spot", {4, 4}, true, false, M::DoAction, {1, 1}, "", {}},
      {"off the grid", {40, 4}, false, false, M::MoveFailed, {1, 1}, "stare01", {}},
      {"seated, blocked", {4, 4}, false, true, M::MoveFailed, {1, 1}, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    QmObjectHandler* h = Character({1, 1});
    Listen(h);
    if (c.seated) h->CharObj()->GetSkelAnimControl()->SetAniState("sitchairstand01");
    // Read after the seat animation is set, so the comparison below covers the effect of Move
    // alone.
    const std::string stateBefore = h->StartAniState;
    // The spot is made even for cases that do not pass it, so the action count can be checked the
    // same way for each row.
    auto spot = MakeSpot();
    EXPECT_EQ(h->Movement().Move(c.target, c.withSpot ? spot : nullptr, 0), c.result);
    EXPECT_EQ(h->CharObj()->MyCoord(), c.endsOn);
    EXPECT_EQ(h->StartAniState, c.startState.empty() ? stateBefore : c.startState);
    if (c.seated) {
      EXPECT_EQ(h->CharObj()->GetSkelAnimControl()->CurrentAniStateName(), "sitchairstand01");
    }
    EXPECT_EQ(events, c.events);
    // The bit test also covers the combined result: MoveImmediate | DoAction expects one action,
    // MoveImmediate alone none.
    EXPECT_EQ(spot->actions.size(), (c.result & M::DoAction) ? 1u : 0u);
    Frames(2);
    EXPECT_EQ(h->CharObj()->CurrentStatus(), eStatus::Stand) << "no walk started";
    // Destroyed at once, so that the next case starts without this character on the grid.
    rt::Object::DestroyImmediate(h->GetGameObject());
  }
}

// There are two ways to be off, the handler's own flag and an inactive game object. Both give 0
// rather than MoveFailed, although (3, 1) is a free tile.
TEST_F(CharacterMovementTest, AHiddenOrSwitchedOffCharacterDoesNotMove) {
  QmObjectHandler* hidden = Character({1, 1});
  hidden->SetIsObjectActive(false);
  EXPECT_EQ(hidden->Movement().Move({3, 1}, nullptr, 0), 0);
  QmObjectHandler* off = Character({2, 2});
  off->GetGameObject()->SetActive(false);
  EXPECT_EQ(off->Movement().Move({3, 1}, nullptr, 0), 0);
  Frames(30);
  EXPECT_EQ(hidden->CharObj()->MyCoord(), TileCoord(1, 1));
}

TEST_F(CharacterMovementTest, ADelayedMoveWaitsAndALaterOneReplacesIt) {
  QmObjectHandler* h = Character({0, 0});
  Listen(h);
  EXPECT_EQ(h->Movement().Move({3, 0}, nullptr, 0.5f), M::WaitForSeconds);
  Frames(10);  // 0.2 s
  // The first move was due at 0.5 s. This one is asked for at 0.2 s and so falls due at 0.7 s.
  EXPECT_EQ(h->Movement().Move({0, 3}, nullptr, 0.5f), M::WaitForSeconds);
  Frames(20);  // 0.6 s after the first: it would have fired by now
  // At 0.6 s even the target event is missing, so a delayed move records its target when it fires
  // and not when it is requested.
  EXPECT_TRUE(events.empty());
  // 36 frames make 0.72 s, just past the second move's time. The log holds a single target, so the
  // first move was dropped and not queued.
  Frames(6);
  EXPECT_EQ(events, (std::vector<std::string>{"target 0,3", "start"}));
  FramesUntil([&] { return h->CharObj()->MyCoord() == TileCoord(0, 3); });
  EXPECT_EQ(h->CharObj()->MyCoord(), TileCoord(0, 3));
  EXPECT_EQ(h->Movement().LastMoveTargetCoord(), TileCoord(0, 3));
}

TEST_F(CharacterMovementTest, TheLastWalkIsReplayedFromItsStart) {
  QmObjectHandler* h = Character({0, 0});
  h->Movement().Move({2, 0}, nullptr, 0);
  // Both conditions are needed: the character also stands before it sets off, and the coordinate
  // alone does not show that the walk has ended.
  FramesUntil([&] { return h->CharObj()->CurrentStatus() == eStatus::Stand && h->CharObj()->MyCoord() == TileCoord(2, 0); });
  // Placing the body directly is not a move, so the recorded start (0, 0) and target (2, 0) stay
  // in place for the replay.
  h->CharObj()->SetPositionByTileCoord({7, 7}, false);
  h->Movement().LastMovePlay();
  Frames(3);
  EXPECT_EQ(h->CharObj()->CurrentStatus(), eStatus::Move);
  FramesUntil([&] { return h->CharObj()->MyCoord() == TileCoord(2, 0); });
  EXPECT_EQ(h->CharObj()->MyCoord(), TileCoord(2, 0));
  // A replay that set off from where the body stood would have left (7, 7) here.
  EXPECT_EQ(h->Movement().LastMoveStartCoord, TileCoord(0, 0));
}

TEST_F(CharacterMovementTest, AnNpcMoveIsWaitedForAndRecordsNoLastMove) {
  QmObjectHandler* h = Character({0, 0});
  Listen(h);
  // The flag chooses between walking (false) and being put on the tile (true). The returned handle
  // is what a script waits on.
  rt::RoutineHandle walk = h->Movement().MoveNPC({2, 1}, false);
  EXPECT_TRUE(walk.IsRunning());
  const int frames = FramesUntil([&] { return walk.IsDone(); });
  EXPECT_EQ(h->CharObj()->MyCoord(), TileCoord(2, 1));
  // Unlike Move, no "target" entry comes first, which matches the unchanged last target checked
  // below.
  EXPECT_EQ(events, (std::vector<std::string>{"start", "complete"}));
  EXPECT_GT(frames, 20) << "ends after the walk's stand pause";
  EXPECT_EQ(h->Movement().LastMoveTargetCoord(), TileCoord(0, 0));

  // Blocked and unreachable: the body stays, the move ends after two frames.
  events.clear();
  // A refused move still hands out a running handle, so a waiting script carries on two frames
  // later instead of hanging.
  rt::RoutineHandle refused = h->Movement().MoveNPC({4, 4}, false);
  Frames(1);
  EXPECT_TRUE(refused.IsRunning());
  Frames(1);
  EXPECT_TRUE(refused.IsDone());
  EXPECT_EQ(h->CharObj()->MyCoord(), TileCoord(2, 1));

  // Direct: put there at once, nothing raised.
  rt::RoutineHandle direct = h->Movement().MoveNPC({6, 7}, true);
  // Checked before any frame runs, so the placement happens within the call and only the handle
  // takes two more frames.
  EXPECT_EQ(h->CharObj()->MyCoord(), TileCoord(6, 7));
  Frames(2);
  EXPECT_TRUE(direct.IsDone());
  // The log was cleared before the refused move, so this covers both that one and the direct one.
  EXPECT_TRUE(events.empty());
}

TEST_F(CharacterMovementTest, StoppingEndsAWalkWhereItIsAndDoesNothingToAStandingBody) {
  QmObjectHandler* h = Character({0, 0});
  h->Movement().StopMove();
  EXPECT_EQ(h->CharObj()->CurrentStatus(), eStatus::Stand);
  h->Movement().Move({7, 0}, nullptr, 0);
  Frames(12);
  // Fatal on failure, because the checks after it would mean nothing if the body were not in the
  // middle of its walk.
  ASSERT_EQ(h->CharObj()->CurrentStatus(), eStatus::Move);
  // Read before StopMove, so a snap to a tile centre on stopping would show up as well as further
  // walking.
  const rt::Vector3 at = h->GetGameObject()->GetTransform()->Position();
  h->Movement().StopMove();
  EXPECT_EQ(h->CharObj()->CurrentStatus(), eStatus::Stand);
  EXPECT_EQ(h->CharObj()->GetSkelAnimControl()->CurrentAniStateName(), "stand01");
  Frames(20);
  EXPECT_FLOAT_EQ(h->GetGameObject()->GetTransform()->Position().x, at.x);

  // An NPC move is stopped with its walk on the handler.
  rt::RoutineHandle walk = h->Movement().MoveNPC({0, 7}, false);
  Frames(10);
  const rt::Vector3 mid = h->GetGameObject()->GetTransform()->Position();
  // Ends the routine the script waits on without needing a frame, and the walk along with it.
  h->Movement().StopMoveNPC();
  EXPECT_TRUE(walk.IsDone());
  Frames(20);
  EXPECT_FLOAT_EQ(h->GetGameObject()->GetTransform()->Position().y, mid.y);
}

TEST_F(CharacterMovementTest, AWalkFromAnAttachedSpotEndsTheAttachment) {
  QmObjectHandler* h = Character({0, 0});
  auto seat = MakeSpot();
  // Attaching through the handler reaches the spot too, so both sides are set before the walk and
  // both must be empty after it.
  h->Actions().SetDoAttachTargetCtrl(seat);
  EXPECT_EQ(seat->attached, h);
  EXPECT_EQ(h->Movement().Move({2, 0}, nullptr, 0), M::MoveByPath);
  Frames(3);
  EXPECT_EQ(h->Actions().DoAttachTargetCtrl(), nullptr);
  EXPECT_EQ(seat->attached, nullptr);
}

TEST_F(CharacterMovementTest, InTheSharedSpacesTheOwnAvatarsMovesAndCheckOutsAreSentWithThePetsPath) {
  FieldWorldSeam().Install(std::make_shared<Square>());
  auto told = std::make_shared<Told>();
  // The same object goes into three seams. The explicit pointer types choose which of its
  // interfaces each seam receives.
  SharedSpaceMovesSeam().Install(std::shared_ptr<IQmSharedSpaceMoves>(told));
  MyPetSquareMovesSeam().Install(std::shared_ptr<IQmMyPetSquareMoves>(told));
  MoveFailureMarkerSeam().Install(std::shared_ptr<IQmMoveFailureMarker>(told));
  QmObjectHandler* other = Character({0, 7});
  QmObjectHandler* mine = Character({0, 0}, QmObjectHandler::eDisplay::MyChar, true);
  // The messages below depend on this character being the registered own avatar, so the test stops
  // here if it is not.
  ASSERT_EQ(QmObjectHandler::UniqueRoomCharHandler(), mine);

  other->Movement().Move({3, 7}, nullptr, 0);
  // The refused move matters as much as the walk: for another player's character even the failure
  // marker stays off.
  other->Movement().Move({4, 4}, nullptr, 0);
  EXPECT_TRUE(told->log.empty()) << "other players' characters tell nobody";

  auto bench = MakeSpot();
  // The shared index is what makes leaving the spot worth a message, and it comes back as
  // "check-out 4".
  bench->shared = 4;
  mine->Actions().SetDoAttachTargetCtrl(bench);
  EXPECT_EQ(mine->Movement().Move({3, 0}, nullptr, 0), M::MoveByPath);
  // The check-out goes out before the move. The straight run over four tiles counts 2 nodes, not
  // one per tile.
  EXPECT_EQ(told->log, (std::vector<std::string>{"check-out 4", "move 3,0 nodes 2 pet"}));
  Frames(8);
  told->log.clear();
  told->pet = false;
  // Read before stopping, because StopMove reports the tile the avatar is on as a move with a
  // single node.
  const TileCoord here = mine->CharObj()->MyCoord();
  mine->Movement().StopMove();
  EXPECT_EQ(told->log, (std::vector<std::string>{"move " + std::to_string(here.x) + "," + std::to_string(here.y) +
                                                 " nodes 1"}));
  told->log.clear();
  EXPECT_EQ(mine->Movement().Move({4, 4}, nullptr, 0), M::MoveFailed);
  EXPECT_EQ(told->log, (std::vector<std::string>{"fail marker"}));
}

TEST_F(CharacterMovementTest, AWalkToAPlacedObjectEndsBesideItNearestToTheCharacter) {
  rt::GameObject* go = rt::GameObject::Create("table");
  auto* table = go->AddComponent<QmFieldArea>();
  // The two coordinates are inclusive corners: the table covers x 1 to 2 and y 3 to 4, so the ring
  // around it spans x 0 to 3 and y 2 to 5.
  table->SetInfo(QmFieldAreaInfo(eQmFieldAreaKind::Floor, {1, 3}, {2, 4}));
  QmObjectHandler* h = Character({0, 0});
  // True puts the character there at once, false makes it walk.
  h->Movement().MoveToFieldObject(table, true);
  EXPECT_EQ(h->CharObj()->MyCoord(), TileCoord(0, 2)) << "the ring tile nearest to (0, 0)";
  h->CharObj()->SetPositionByTileCoord({7, 3}, false);
  h->Movement().MoveToFieldObject(table, false);
  FramesUntil([&] { return h->CharObj()->MyCoord() == TileCoord(3, 3); });
  EXPECT_EQ(h->CharObj()->MyCoord(), TileCoord(3, 3));

  // No free tile around it: the character stares.
  std::vector<std::string> walled = kField;
  // Blocks exactly the table's tiles and the ring around them, leaving no place to end on.
  for (int y = 2; y <= 5; ++y)
    for (int x = 0; x <= 3; ++x) walled[static_cast<size_t>(y)][static_cast<size_t>(x)] = '#';
  Paint(walled);
  h->Movement().MoveToFieldObject(table, true);
  EXPECT_EQ(h->StartAniState, "stare01");
}

TEST_F(CharacterMovementTest, LeavingASpotOfAPlacedObjectStepsBesideTheObjectFirst) {
  rt::GameObject* go = rt::GameObject::Create("sofa");
  auto* sofa = go->AddComponent<QmFieldArea>();
  sofa->SetInfo(QmFieldAreaInfo(eQmFieldAreaKind::Floor, {1, 1}, {2, 1}));
  QmObjectHandler* h = Character({1, 1});
  auto seat = MakeSpot();
  seat->object = sofa;
  h->Actions().SetDoAttachTargetCtrl(seat);
  h->CharObj()->SetCurrentStatus(eStatus::FurnitureAction);
  EXPECT_EQ(h->Movement().Move({1, 7}, nullptr, 0), M::MoveByPath);
  // The sofa's ring spans x 0 to 3 and y 0 to 2. (1, 0), (0, 1) and (1, 2) are equally near to the
  // seat, and (1, 0) comes first row by row, although (1, 2) lies closer to the target.
  EXPECT_EQ(h->Movement().LastMoveStartCoord, TileCoord(1, 0)) << "the first of the ring tiles nearest to the seat";
  EXPECT_EQ(h->Actions().DoAttachTargetCtrl(), nullptr);
}

TEST_F(CharacterMovementTest, ATileTapWalksTheOwnAvatarAndTheFriendOrTheSummonedFollow) {
  auto world = std::make_shared<Square>();
  world->field = FieldType::Dovrel;
  FieldWorldSeam().Install(world);
  auto told = std::make_shared<Told>();
  MoveFailureMarkerSeam().Install(std::shared_ptr<IQmMoveFailureMarker>(told));
  std::vector<TileCoord> summoned;
  SummonNpcFollowSeam().Install(QmSummonNpcFollow([&](TileCoord t) { summoned.push_back(t); }));
  auto taps = MakeCharacterTapAnswers();
  EXPECT_FALSE(taps->HasRoomChar());
  // Without an own avatar a tap is answered with 0 and needs no check by the caller.
  EXPECT_EQ(taps->MoveRoomChar({3, 0}), 0);

  QmObjectHandler* mine = Character({0, 0}, QmObjectHandler::eDisplay::MyChar, true);
  EXPECT_TRUE(taps->HasRoomChar());
  ASSERT_EQ(QmObjectHandler::UniqueRoomCharHandler(), mine);
  const int32_t walked = taps->MoveRoomChar({3, 0});
  EXPECT_EQ(walked, M::MoveByPath);
  // The result of the walk is passed on, because following depends on whether the avatar really
  // walks.
  taps->FollowTap({3, 0}, walked);
  taps->FollowTap({4, 0}, M::MoveImmediate);  // no walk: nobody follows
  EXPECT_EQ(summoned, (std::vector<TileCoord>{{3, 0}}));

  // On a friend's home the host follows a second later to a free tile 3 to 30 rings out.
  world->field = FieldType::FriendHome;
  QmObjectHandler* host = Character({7, 7}, QmObjectHandler::eDisplay::Friend, true);
  ASSERT_EQ(QmObjectHandler::UniqueRoomFriendHandler(), host);
  taps->FollowTap({1, 1}, M::MoveByPath);
  // Still the one entry from before: on a friend's home the host follows in place of the summoned.
  EXPECT_EQ(summoned.size(), 1u);
  Frames(45);
  EXPECT_EQ(host->CharObj()->CurrentStatus(), eStatus::Stand) << "waits a second";
  // 45 frames are 0.9 s and 55 are 1.1 s, so the one-second wait ends between the two checks.
  Frames(10);
  EXPECT_EQ(host->CharObj()->CurrentStatus(), eStatus::Move);
  const TileCoord target = host->Movement().LastMoveTargetCoord();
  // The larger of the two axis distances is the ring number. The upper limit of 30 cannot be
  // passed on an 8 by 8 grid, so the lower one alone is checked. A target never recorded, (0, 0),
  // would give 1 and fail.
  EXPECT_GE(std::max(std::abs(target.x - 1), std::abs(target.y - 1)), 3);

  taps->ShowMoveFail({1, 2, 0});
  EXPECT_EQ(told->log, (std::vector<std::string>{"fail marker"}));
}

}  // namespace
}  // namespace character_movement_test
