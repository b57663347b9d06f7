// Field actions: the spot attachment kept in step with the spot and ended by walks, farming and
// eating at placed objects with the visited friend as a mirror image, NPC action positions and
// the room exits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../../character_field_fixture.h"
#include "characters/actions/qm_action_spot.h"
#include "characters/actions/qm_character_field_actions.h"
#include "characters/actions/qm_farming_link.h"
#include "characters/movement/qm_character_movement.h"
#include "field/placement/qm_placement_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"

namespace field_actions_test {
namespace {

using character_field::CharacterFieldTest;
using eDisplay = QmObjectHandler::eDisplay;
using eStatus = QmFieldDepthTrigger::eStatus;

// A spot that records what is done to it. linkWrites counts each change of the link, releases
// included, while seated lists just the characters that came through DoAttach, so a test can tell
// being seated from being linked.
struct Spot : IQmCharacterActionSpot {
  QmObjectHandler* attached = nullptr;
  int linkWrites = 0;
  std::vector<QmObjectHandler*> seated;
  // Weak, so the spot does not keep itself alive. It is filled by MakeSpot; in a Spot made another
  // way lock() gives null, and the handler would be told to attach to nothing.
  std::weak_ptr<Spot> self;
  rt::Vector3 MarkerPosition() const override { return {}; }
  void DoAction(IQmFieldOwnerHandler&) override {}
  QmObjectHandler* AttachedHandler() const override { return attached; }
  // Writes this side first, then tells the handler, so a link started at the spot also reaches the
  // character. When the handler started it, this calls back into the handler's setter, which has
  // to treat the same spot as no change or the two would call each other without end.
  void SetAttachedHandler(QmObjectHandler* handler) override {
    ++linkWrites;
    attached = handler;
    // A release passes null, so there is no handler to call back.
    if (handler) handler->Actions().SetDoAttachTargetCtrl(self.lock());
  }
  void DoAttach(QmObjectHandler& handler, int32_t) override {
    seated.push_back(&handler);
    SetAttachedHandler(&handler);
  }
};
// The weak self link needs the shared owner to exist, so it is set after construction and not in a
// constructor.
std::shared_ptr<Spot> MakeSpot() {
  auto s = std::make_shared<Spot>();
  s->self = s;
  return s;
}

// A farming object that logs arrivals and departures without saying who: two farmers joining give
// "add", "add". The two flags are set by a test before the action to choose how the farmer, or its
// mirror, is placed.
struct Crop : IQmCharacterActionObject {
  rt::Vector3 position;
  bool reserveUse = false;
  bool rowStand = false;
  std::vector<std::string> log;
  rt::Vector3 WorldPosition() const override { return position; }
  QmFieldDepthChecker* AreaObject() const override { return nullptr; }
  bool IsReserveUseItem() const override { return reserveUse; }
  bool IsFarmingActionRowStand() const override { return rowStand; }
  void AddFarmingActionChar(QmObjectChar*) override { log.push_back("add"); }
  void RemoveFarmingActionChar(QmObjectChar*) override { log.push_back("remove"); }
};

// Only the host's exit exists; a request for another kind answers null, which lets a test cover a
// missing exit.
struct Exits : IQmRoomOutSpots {
  std::shared_ptr<Spot> host = MakeSpot();
  std::shared_ptr<IQmCharacterActionSpot> RoomOut(eActionType kind) const override {
    return kind == eActionType::RoomOut_Host ? host : nullptr;
  }
};

class FieldActionsTest : public CharacterFieldTest {
 protected:
  // The base comes first, because it resets the framework and installs the bodies and the route
  // finder that Field and Character rely on.
  void SetUp() override {
    CharacterFieldTest::SetUp();
    // The field camera looks straight at the field, so positions find their tiles through it.
    rt::Screen::SetResolution(800, 600);
    rt::GameObject* eye = rt::GameObject::Create("FieldCamera");
    eye->SetTag("MainCamera");
    eye->GetTransform()->SetPosition({0, 0, -20});
    auto* camera = eye->AddComponent<rt::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10);
    // Rows start at y = 0, so the blocked tiles form a plus centred on (2, 7): (2, 6), (1, 7), (2,
    // 7), (3, 7) and (2, 8).
    Field({"..........", "..........", "..........", "..........", "..........", "..........", "..#.......",
           ".###......", "..#.......", ".........."});
  }
  // The screen size is put back after the base teardown, so the 800 by 600 set here does not reach
  // later tests.
  void TearDown() override {
    CharacterFieldTest::TearDown();
    rt::Screen::Reset();
  }
  // Needs the grid that Field creates. Tests place objects and stand positions through this one
  // function, so they share the same z value.
  rt::Vector3 TilePos(TileCoord t) { return mgr_->GetWorldPosByTileCoord(t, eQmFieldZValue::Object); }
  rt::Vector3 HandlerPos(QmObjectHandler* h) { return h->GetGameObject()->GetTransform()->Position(); }
};

TEST_F(FieldActionsTest, TheAttachmentIsKeptInStepWithTheSpotAndRewritingItChangesNothing) {
  QmObjectHandler* h = Character({1, 1});
  auto a = MakeSpot(), b = MakeSpot();
  h->Actions().SetDoAttachTargetCtrl(a);
  EXPECT_EQ(a->attached, h);
  // The spot calls back into the setter while the link is being made. A count of 1 shows that this
  // nested call stops there and does not write the link again.
  EXPECT_EQ(a->linkWrites, 1);
  h->Actions().SetDoAttachTargetCtrl(a);
  EXPECT_EQ(a->linkWrites, 1) << "the same spot again";
  b->DoAttach(*h, 3);  // the spot side starts the link
  EXPECT_EQ(h->Actions().DoAttachTargetCtrl(), b);
  EXPECT_EQ(a->attached, nullptr) << "the earlier spot lets go";
  // Setting null from the character's side also has to clear the spot's side, or the spot would
  // still look taken.
  h->Actions().SetDoAttachTargetCtrl(nullptr);
  EXPECT_EQ(b->attached, nullptr);
}

// A status keeps at most the link that belongs to it: furniture keeps the spot, farming keeps the
// crop, and moving or leaving the room drops both.
TEST_F(FieldActionsTest, StatusChangesEndTheAttachmentAndTheFarmingTargetByKind) {
  struct Case {
    eStatus status;
    bool keepsSpot, keepsFarming;
  };
  const std::vector<Case> cases = {
      {eStatus::FurnitureAction, true, false},
      {eStatus::FarmingAction, false, true},
      {eStatus::Move, false, false},
      {eStatus::RoomOut, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    // Each case starts with a new character, spot and crop, so links ended by one status cannot
    // affect the next. The character is destroyed at the end of the pass for the same reason.
    QmObjectHandler* h = Character({1, 1});
    auto spot = MakeSpot();
    auto crop = std::make_shared<Crop>();
    h->Actions().SetDoAttachTargetCtrl(spot);
    h->Actions().SetFarmingTargetPlacementObject(crop);
    EXPECT_EQ(crop->log, (std::vector<std::string>{"add"}));
    h->CharObj()->SetCurrentStatus(c.status);
    EXPECT_EQ(h->Actions().DoAttachTargetCtrl() != nullptr, c.keepsSpot);
    EXPECT_EQ(h->Actions().FarmingTargetPlacementObject() != nullptr, c.keepsFarming);
    // The log holds one "add" while the target is kept. When the status ends farming, a "remove"
    // follows and makes it two.
    EXPECT_EQ(crop->log.size(), c.keepsFarming ? 1u : 2u);
    rt::Object::DestroyImmediate(h->GetGameObject());
  }
}

TEST_F(FieldActionsTest, FarmingPlacesTheFarmerAndTheMirrorFacesItFromTheOtherSide) {
  QmObjectHandler* me = Character({0, 0}, eDisplay::MyChar);
  QmObjectHandler* friendChar = Character({9, 9}, eDisplay::Friend);
  auto crop = std::make_shared<Crop>();
  crop->position = TilePos({5, 2});
  std::vector<TileCoord> mine, theirs;
  me->Movement().OnMoveDirectly.Connect([&](TileCoord t) { mine.push_back(t); });
  friendChar->Movement().OnMoveDirectly.Connect([&](TileCoord t) { theirs.push_back(t); });
  const rt::Vector3 stand = TilePos({6, 2});
  ASSERT_TRUE(me->Actions().FarmingAction(crop, "sitchairstand01", true, "Default", 0, true, "", stand, friendChar));
  EXPECT_EQ(me->CharObj()->CurrentStatus(), eStatus::FarmingAction);
  EXPECT_EQ(me->Actions().FarmingTargetPlacementObject(), crop);
  EXPECT_EQ(friendChar->Actions().FarmingTargetPlacementObject(), crop);
  // The farmer and the mirror each register with the same object, hence two entries.
  EXPECT_EQ(crop->log, (std::vector<std::string>{"add", "add"}));
  EXPECT_EQ(me->CharObj()->StartAniState, "sitchairstand01");
  EXPECT_EQ(friendChar->CharObj()->StartAniState, "sitchairstand01");
  // Right of the object faces left; the mirror across the object faces the other way.
  const bool right = stand.x > crop->position.x;
  EXPECT_EQ(me->CharObj()->GetSkelAnimControl()->IsDirLeft(), right);
  EXPECT_EQ(friendChar->CharObj()->GetSkelAnimControl()->IsDirLeft(), !right);
  // Reflects the stand position across the object: with the object at x 5 and the farmer at x 6,
  // the mirror is at x 4. Only x is reflected; the mirror keeps the farmer's y.
  const rt::Vector3 mirrored = crop->position + (crop->position - stand);
  EXPECT_NEAR(HandlerPos(friendChar).x, mirrored.x, 1e-4);
  EXPECT_NEAR(HandlerPos(friendChar).y, stand.y, 1e-4);
  // Each character announces its placement exactly once, with the tile it ends up on. A second
  // signal would make listeners handle the same move twice.
  ASSERT_EQ(mine.size(), 1u);
  ASSERT_EQ(theirs.size(), 1u);
  EXPECT_EQ(mine[0], me->CharObj()->MyCoord());
  EXPECT_EQ(theirs[0], friendChar->CharObj()->MyCoord());

  // A row-standing object: the mirror stands 2 units further along x, away from the object.
  auto row = std::make_shared<Crop>();
  row->position = TilePos({5, 5});
  row->rowStand = true;
  const rt::Vector3 left = TilePos({4, 5});
  ASSERT_TRUE(me->Actions().FarmingAction(row, "", true, "Default", 0, true, "", left, friendChar));
  const bool rightOfRow = left.x > row->position.x;
  // The offset is counted from the farmer, not from the object. A farmer at x 4 beside an object
  // at x 5 puts the mirror at x 6, and the two then face each other.
  EXPECT_NEAR(HandlerPos(friendChar).x, rightOfRow ? left.x - 2 : left.x + 2, 1e-4);
  EXPECT_NEAR(HandlerPos(friendChar).y, left.y, 1e-4);
  EXPECT_EQ(me->CharObj()->GetSkelAnimControl()->IsDirLeft(), rightOfRow);
  EXPECT_EQ(friendChar->CharObj()->GetSkelAnimControl()->IsDirLeft(), !rightOfRow);
  EXPECT_EQ(crop->log.back(), "remove") << "moved to the other object";
}

TEST_F(FieldActionsTest, AReserveUseFarmStandsTheFarmerOnItsTileStillFarming) {
  QmObjectHandler* me = Character({0, 0});
  auto crop = std::make_shared<Crop>();
  crop->position = TilePos({5, 2});
  crop->reserveUse = true;
  // The stand position passed here is zero and there is no mirror, so the tile checked below, (5,
  // 2), can only come from the object's own position.
  ASSERT_TRUE(me->Actions().FarmingAction(crop, "", false, "Default", 0, true, "", {}, nullptr));
  EXPECT_EQ(me->CharObj()->CurrentStatus(), eStatus::FarmingAction);
  EXPECT_EQ(me->Actions().FarmingTargetPlacementObject(), crop);
  EXPECT_EQ(crop->log, (std::vector<std::string>{"add"}));
  // Reads the tile back from the body and compares positions, so the tile it reports and the place
  // it is drawn at have to agree.
  const rt::Vector3 tilePos = TilePos(me->CharObj()->MyCoord());
  EXPECT_NEAR(HandlerPos(me).x, tilePos.x, 1e-4);
  EXPECT_NEAR(HandlerPos(me).y, tilePos.y, 1e-4);
  EXPECT_EQ(me->CharObj()->MyCoord(), TileCoord(5, 2));
}

TEST_F(FieldActionsTest, FarmingOnABlockedTileWithNoFreeTileNearKeepsTheComputedTile) {
  QmObjectHandler* me = Character({0, 0});
  auto crop = std::make_shared<Crop>();
  crop->position = TilePos({2, 7});
  std::vector<TileCoord> moved;
  me->Movement().OnMoveDirectly.Connect([&](TileCoord t) { moved.push_back(t); });
  // Blocks the whole 10 by 10 grid and passes it to the route finder as well, so a search for a
  // free tile around the crop finds none.
  Paint(std::vector<std::string>(10, std::string(10, '#')));
  ASSERT_TRUE(me->Actions().FarmingAction(crop, "", false, "Default", 0, true, "", {}, nullptr));
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0], me->CharObj()->MyCoord());
  // The expected tile is worked out from the crop's position moved by the tile centre offset. The
  // farmer is still placed there although the tile is blocked, and does not stay at (0, 0).
  EXPECT_EQ(moved[0], mgr_->GetTileCoordByWorldPos(crop->position + mgr_->TileCenterDir(), true));
}

TEST_F(FieldActionsTest, EatingWithoutAMirrorRaisesNoMoveForTheEater) {
  QmObjectHandler* me = Character({4, 4});
  auto table = std::make_shared<Crop>();
  table->position = TilePos({3, 4});
  int moves = 0;
  me->Movement().OnMoveDirectly.Connect([&](TileCoord) { ++moves; });
  auto seat = MakeSpot();
  me->Actions().SetDoAttachTargetCtrl(seat);
  // FurnitureAction is the status that keeps a spot, so the seat set just before survives this
  // change. Eating must then leave both the status and the seat as they are.
  me->CharObj()->SetCurrentStatus(eStatus::FurnitureAction);
  ASSERT_TRUE(me->Actions().FoodAction(table, "sitchairstart01", true, "", nullptr));
  EXPECT_EQ(moves, 0);
  EXPECT_EQ(me->CharObj()->CurrentStatus(), eStatus::FurnitureAction) << "eating keeps the status";
  EXPECT_EQ(me->Actions().DoAttachTargetCtrl(), seat);
  EXPECT_EQ(me->CharObj()->StartAniState, "sitchairstart01");
  const bool right = HandlerPos(me).x > table->position.x;
  EXPECT_EQ(me->CharObj()->GetSkelAnimControl()->IsDirLeft(), right);

  // With a mirror, both raise theirs and the mirror stands 3 to 20 rings away.
  QmObjectHandler* other = Character({9, 0}, eDisplay::Friend);
  std::vector<TileCoord> theirs;
  other->Movement().OnMoveDirectly.Connect([&](TileCoord t) { theirs.push_back(t); });
  ASSERT_TRUE(me->Actions().FoodAction(table, "sitchairstart01", true, "", other));
  // The counter runs on from the first meal, which left it at 0, so 1 means that the meal with a
  // mirror raised exactly one move for the eater.
  EXPECT_EQ(moves, 1);
  ASSERT_EQ(theirs.size(), 1u);
  const TileCoord d = theirs[0].Sub(me->CharObj()->MyCoord());
  // The ring is the larger of the two tile distances: an offset of (3, -1) lies on ring 3. Just
  // the lower bound is checked here.
  EXPECT_GE(std::max(std::abs(d.x), std::abs(d.y)), 3);
  EXPECT_EQ(other->CharObj()->GetSkelAnimControl()->IsDirLeft(), !(HandlerPos(me).x > table->position.x));
}

TEST_F(FieldActionsTest, NpcActionPositionsAndRoomExits) {
  QmObjectHandler* npc = Character({0, 0});
  const rt::Vector3 counter = TilePos({3, 3});
  const rt::Vector3 spotPos = TilePos({2, 3});
  // The character faces the counter but stands at the separate action position, so the tile
  // expected below is (2, 3) and not the counter's (3, 3).
  ASSERT_TRUE(npc->Actions().MoveToActionPos(counter, "sitchairstart01", &spotPos, "Default", 40, true, ""));
  EXPECT_EQ(npc->CharObj()->MyCoord(), TileCoord(2, 3)) << "the tile under the action position";
  EXPECT_NEAR(HandlerPos(npc).x, spotPos.x, 1e-5);
  EXPECT_EQ(npc->CharObj()->StartAniState, "sitchairstart01");
  EXPECT_EQ(npc->CharObj()->CurrentStatus(), eStatus::Stand);
  // The character looks towards the counter: to the left when it stands right of it, otherwise to
  // the right.
  EXPECT_EQ(npc->CharObj()->GetSkelAnimControl()->IsDirLeft(), spotPos.x > counter.x);
  EXPECT_EQ(npc->SortingOrder, 40);

  auto exits = std::make_shared<Exits>();
  RoomOutSpotsSeam().Install(exits);
  npc->Actions().SetRoomOut(IQmRoomOutSpots::eActionType::RoomOut_Guest);  // no such exit
  EXPECT_EQ(npc->Actions().DoAttachTargetCtrl(), nullptr);
  npc->Actions().SetRoomOut(IQmRoomOutSpots::eActionType::RoomOut_Host);
  // The exit has to seat the character through DoAttach; setting the link alone would leave this
  // list empty.
  EXPECT_EQ(exits->host->seated, (std::vector<QmObjectHandler*>{npc}));
  EXPECT_EQ(npc->Actions().DoAttachTargetCtrl(), exits->host);

  // Attaching to a spot stands the character first, then the spot seats it.
  auto chair = MakeSpot();
  // Starts from a walk so that the change to "stand01" shows. The test's spot plays no animation
  // of its own when it seats someone, so the standing state is still there to read.
  npc->CharObj()->GetSkelAnimControl()->SetAniState("walk01");
  npc->Actions().Attach(chair);
  EXPECT_EQ(npc->CharObj()->GetSkelAnimControl()->CurrentAniStateName(), "stand01");
  EXPECT_EQ(chair->seated, (std::vector<QmObjectHandler*>{npc}));
  EXPECT_EQ(npc->Actions().DoAttachTargetCtrl(), chair);
  EXPECT_EQ(exits->host->attached, nullptr) << "the exit let go";
}

// The join with the room objects: a placed object's character state makes the player's room
// character (and the visited friend beside it) farm there, both stand in the object's farmer
// list while they farm, and a walk takes the walker out of it.
TEST_F(FieldActionsTest, APlacedObjectsFarmingStateMakesTheRoomCharactersFarmAtIt) {
  // Connects placed objects to the room's characters. It is installed before any character exists,
  // so the first state change below covers a room with nobody in it.
  FarmingCharactersSeam().Install(std::make_shared<QmRoomFarmingCharacters>());
  rt::GameObject* go = rt::GameObject::Create("plot");
  auto* plot = go->AddComponent<QmPlacementObject>();
  go->GetTransform()->SetPosition(TilePos({5, 2}));
  EXPECT_FALSE(FarmingCharactersSeam().Get().HasRoomCharacter());
  plot->SetAniState(eQmPlacementAnimState::Char_Farming_Complete, true, QmPlacementObject::PlayAutoSetting);
  EXPECT_EQ(plot->FarmingActionCharCount(), 0u) << "nobody farms without a room character";

  // Both are marked as unique room characters, yet the player's own one is the answer of
  // UniqueRoomCharHandler, even though the friend is created later.
  QmObjectHandler* me = Character({0, 0}, eDisplay::MyChar, true);
  QmObjectHandler* visited = Character({9, 9}, eDisplay::Friend, true);
  ASSERT_EQ(QmObjectHandler::UniqueRoomCharHandler(), me);
  // The object was already given this state above. Setting it again still has to start the
  // farming, now that there are characters to do it.
  plot->SetAniState(eQmPlacementAnimState::Char_Farming_Complete, true, QmPlacementObject::PlayAutoSetting);
  EXPECT_EQ(me->CharObj()->CurrentStatus(), eStatus::FarmingAction);
  EXPECT_EQ(visited->CharObj()->CurrentStatus(), eStatus::FarmingAction);
  EXPECT_EQ(QmPlacementOf(me->Actions().FarmingTargetPlacementObject().get()), plot);
  EXPECT_EQ(me->Actions().FarmingTargetPlacementObject(), visited->Actions().FarmingTargetPlacementObject())
      << "one view of one object";
  EXPECT_EQ(plot->FarmingActionCharCount(), 2u);
  EXPECT_EQ(me->FarmingCharacter()->FarmingTargetPlacementObject(), plot);

  // A second action at the same object adds nobody twice.
  plot->SetAniState(eQmPlacementAnimState::Char_Farming_Complete, true, QmPlacementObject::PlayAutoSetting);
  EXPECT_EQ(plot->FarmingActionCharCount(), 2u);

  // Walking off removes only the walker, so the count falls from 2 to 1 and the friend farms on.
  me->CharObj()->SetCurrentStatus(eStatus::Move);
  EXPECT_EQ(me->Actions().FarmingTargetPlacementObject(), nullptr);
  EXPECT_EQ(plot->FarmingActionCharCount(), 1u);

  // The object goes while the friend still farms at it: the friend's link answers none.
  rt::Object::DestroyImmediate(go);
  // The friend still holds the shared view, so the pointer itself stays valid after the object is
  // destroyed; only the lookup from the view to the object turns null.
  EXPECT_EQ(QmPlacementOf(visited->Actions().FarmingTargetPlacementObject().get()), nullptr);
  // Ending the farming now has to drop the target although there is no object left to take the
  // friend off its list.
  visited->CharObj()->SetCurrentStatus(eStatus::Stand);
  EXPECT_EQ(visited->Actions().FarmingTargetPlacementObject(), nullptr);
}

}  // namespace
}  // namespace field_actions_test
