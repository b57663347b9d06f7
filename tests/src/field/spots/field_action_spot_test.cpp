// Action spots: attaching one character at a time with links both ways, the move types and the
// friend-home rules of instant spots, what each action opens, the guild gate, shared spots'
// indexes and the server check-in, room-out registrations and the sorting of an attached body.

#include <gtest/gtest.h>

#include <optional>
#include <type_traits>

#include "context/chat/qm_shared_spaces.h"
#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/menu/cd_menu_window_asks.h"
#include "context/home/cd_field.h"
#include "context/home/cd_home.h"
#include "context/level/cd_level_info.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_house.h"
#include "context/profile/cd_profile.h"
#include "context/shop/cd_lucky_box.h"
#include "context/user/cd_user.h"
#include "context/visit/cd_friend_home.h"
#include "engine_harness.h"
#include "field/depth/qm_field_depth_trigger.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/objects/qm_field_object.h"
#include "field/placement/qm_field_shared_object.h"
#include "field/placement/qm_field_taming.h"
#include "field/placement/qm_field_touch_trigger.h"
#include "field/placement/object_manager.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_stack.h"
#include "ui_base/framework/qm_ui_utils.h"

namespace {

using eAction = QmFieldActionCtrl::eActionType;
using eMove = QmFieldActionCtrl::eMoveType;

// Tests action spots against fakes on three sides: a character that records its orders, a world
// that logs what a spot asks of the rest of the game, and a small field with chairs built per
// test. A test configures a spot while its chair is inactive, wakes it, runs an action, then
// compares the character's records and the world's log. Take empties that log, so table cases call
// it before acting as well as after. The character, the client data and the installed seams are
// shared state that a spot reads at the moment it acts.
class FakeCharacter : public IQmSpotCharacter {
 public:
  explicit FakeCharacter(bool mine) : mine_(mine) {
    go_ = rt::GameObject::Create("Body");
    body_ = go_->AddComponent<QmFieldDepthTrigger>();
  }
  ~FakeCharacter() override { rt::Object::DestroyImmediate(go_); }
  QmFieldDepthTrigger* Body() override { return body_; }
  bool IsMyCharacter() const override { return mine_; }
  QmFieldActionCtrl* AttachTargetCtrl() const override { return link_; }
  void SetAttachTargetCtrl(QmFieldActionCtrl* spot) override { link_ = spot; }
  void WalkTo(TileCoord target, QmFieldActionCtrl* spot) override {
    walkedTo = target;
    walkSpot = spot;
    ++walks;
  }
  void SetStartAnimation(const std::string& name, ePlayType, bool, const std::string& previous) override {
    startAnimation = name;
    previousAnimation = previous;
  }
  void PlayAnimation(const std::string& name, ePlayType) override { played.push_back(name); }
  void PlayNoMoveAnimation() override { played.push_back("no-move"); }
  void FaceFront(bool left) override { facedLeft = left; }
  void ClearFarmingTarget() override {}
  // Answers true without moving the body; only the requested tile is kept, for the instant cases
  // to compare.
  bool OnMoveDirectly(TileCoord tile) override {
    movedDirectly = tile;
    return true;
  }
  void OnArrival() override { ++arrivals; }

  // Optional, because tile {0, 0} is a real target: an empty value means that no walk was ordered.
  // facedLeft and movedDirectly tell "not called" from a default value in the same way.
  std::optional<TileCoord> walkedTo;
  QmFieldActionCtrl* walkSpot = nullptr;
  int walks = 0;
  std::string startAnimation, previousAnimation;
  std::vector<std::string> played;
  std::optional<bool> facedLeft;
  std::optional<TileCoord> movedDirectly;
  int arrivals = 0;

 private:
  bool mine_;
  rt::GameObject* go_ = nullptr;
  QmFieldDepthTrigger* body_ = nullptr;
  QmFieldActionCtrl* link_ = nullptr;
};

// What a spot reached beyond the field, one line per call: the shared spaces' way out and
// check-in, the summoned NPCs, the message boxes (answered OK at once), the taming and guild join
// windows asked; the shown field, the visited home and the player's level and guild are set by
// each case.
class SpotWorld {
 public:
  // Order matters in here: SetLevel goes through ClientData::MyUser(), so the client data must be
  // made current before it. Level 20 lies above the guild square's gate of 10, so tests that leave
  // the level alone are not stopped by it.
  SpotWorld() {
    auto field = std::make_shared<Field>();
    field->world = this;
    FieldWorldSeam().Install(field);
    // A plain pointer to the installed world, kept so that SetField can change it later. It relies
    // on the seam keeping that object, so a test must not install another field world while it
    // uses SetField.
    field_ = field.get();
    auto spaces = std::make_shared<Spaces>();
    spaces->world = this;
    SharedSpacesSeam().Install(spaces);
    auto presenter = std::make_shared<Boxes>();
    presenter->world = this;
    UiPresenterSeam().Install(presenter);
    ClientData::SetCurrent(std::make_shared<ClientData>());
    SetLevel(20);
    // The slots capture this. Holding the connections in asked_ ends them together with the
    // SpotWorld, so a later signal cannot reach a destroyed log.
    asked_.push_back(CDPetTaming::Get()->OnReadyAsked().Connect([this] { calls.push_back("pet ready"); }));
    asked_.push_back(CDPetTaming::Get()->OnPetCaught().Connect([this] { calls.push_back("pet caught"); }));
    asked_.push_back(GuildJoinAsk().OnAsked().Connect([this] { calls.push_back("guild join"); }));
  }
  ~SpotWorld() { ClientData::SetCurrent(nullptr); }

  void SetField(FieldType type) { field_->field = type; }
  void SetLevel(int32_t level) { ClientData::MyUser()->LevelInfo->SetUserLevel(level); }
  void SetGuild(bool joined) { ClientData::MyUser()->Profile->SetGuildState(joined ? kJoined : 0); }
  // The visited friend's home, with its field loaded or not yet.
  void VisitFriend(bool loaded) {
    // A friend home is installed in both cases; with loaded false it merely has no current field.
    // The "no data" rows therefore test a home whose field is not there yet, not a missing friend.
    auto home = std::make_shared<CDFriendHome>();
    if (loaded) home->Home->SetCurrentField(std::make_shared<CDField>());
    ClientData::Current()->FriendData = home;
  }
  // The calls since the last take, then the lucky-box group a spot set and the modes it began
  // (bottom first); all three start afresh.
  std::vector<std::string> Take() {
    // A moved-from vector has no promised content, so the clear below is what makes the next take
    // start empty.
    std::vector<std::string> taken = std::move(calls);
    calls.clear();
    // Bound by reference, so that writing 0 below resets the group in CDLuckyBoxInfo itself and
    // the next case does not report it again.
    if (int32_t& group = CDLuckyBoxInfo::Get()->ShowLuckyBoxGroup; group != 0) {
      taken.push_back("lucky " + std::to_string(group));
      group = 0;
    }
    // Modes are read from the stack, not logged as they begin, so they come after all logged calls
    // whatever the real order was. The lucky box row thus reads "lucky 3", "begin LuckyBox_Main".
    // The stack is then cleared directly, without ending each mode.
    for (eQmUIMode mode : QmUIModeStack::Get().stack) taken.push_back("begin " + QmUIUtils::eQmUIMode_GetName(mode));
    QmUIModeStack::Get().stack.clear();
    return taken;
  }
  std::vector<std::string> calls;

 private:
  static constexpr int32_t kJoined = 2;
  struct Field final : QmNoFieldWorld {
    FieldType CurFieldType() const override { return field; }
    void SetRandomSummonNPCAction(int32_t action, float) override {
      world->calls.push_back("npc " + std::to_string(action));
    }
    FieldType field = FieldType::Dovrel;
    SpotWorld* world = nullptr;
  };
  struct Spaces final : QmNoSharedSpaces {
    void ChannelLeave(FieldType, int32_t action) override { world->calls.push_back("leave " + std::to_string(action)); }
    void SendActionCheck(FieldType, int32_t index, bool) override {
      world->calls.push_back("check-in " + std::to_string(index));
    }
    SpotWorld* world = nullptr;
  };
  struct Boxes final : QmHeadlessUiPresenter {
    // The line is logged before the box closes, because the OK answer can trigger further calls.
    // That gives "message 7427" before "guild join" for a player without a guild.
    void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override {
      world->calls.push_back("message " + std::to_string(box->Spec().textId));
      box->Close(QmMsgBoxAnswer::OkYes);
    }
    SpotWorld* world = nullptr;
  };
  Field* field_ = nullptr;
  // Declared after calls and so destroyed before it: the slots are disconnected while the vector
  // they push into still exists.
  std::vector<rt::ScopedConnection> asked_;
};

class FieldActionSpotTest : public ::testing::Test {
 protected:
  // The world comes first, so the seams and client data are in place before the tile manager
  // wakes. The field stays inactive until its grid is filled in; the 100 records match the 10 by
  // 10 corner, so change both together.
  void SetUp() override {
    world_ = std::make_unique<SpotWorld>();
    field_ = rt::GameObject::Create("Field");
    field_->SetActive(false);
    auto* mgr = field_->AddComponent<QmFieldTileMgr>();
    mgr->RealEndCoord = {10, 10};
    mgr->TileInfos.resize(100);
    field_->SetActive(true);
  }
  // Chairs go before the field, and both before the world, since a spot being destroyed may still
  // reach for the manager or the installed fakes. The global reset comes last, after the objects
  // that use global state.
  void TearDown() override {
    for (rt::GameObject* go : objects_) rt::Object::DestroyImmediate(go);
    rt::Object::DestroyImmediate(field_);
    world_.reset();
    rt::ResetGlobalState();
  }
  // A chair (a field object) with `spots` spots, woken once they are in place.
  template <class Spot = QmFieldActionCtrl>
  std::vector<Spot*> Chair(int spots, const std::type_identity_t<std::function<void(Spot&)>>& setup = nullptr) {
    // Spot is taken from the explicit argument or the default, never deduced from setup:
    // type_identity_t blocks that, which lets callers pass a plain lambda. The chair is inactive
    // while it is built, so its spots wake with their final settings.
    auto* go = rt::GameObject::Create("Chair");
    go->SetActive(false);
    // Only the chair is listed for destruction; its spots are children and go with it. Chairs made
    // in a table loop pile up here until TearDown, while chair_ points to the latest one.
    objects_.push_back(go);
    chair_ = go->AddComponent<QmFieldObject>();
    std::vector<Spot*> made;
    for (int i = 0; i < spots; ++i) {
      auto* node = rt::GameObject::Create("Spot");
      node->GetTransform()->SetParent(go->GetTransform(), false);
      // The spots lie at x 0.5, 1.5 and so on, so a body's position tells which spot it was put
      // on.
      node->GetTransform()->SetLocalPosition({0.5f + static_cast<float>(i), 0.25f, 0});
      Spot* spot = node->AddComponent<Spot>();
      spot->animStateName = "sitchairstart01";
      // Runs after the default animation name is set, so a setup can replace it, and before
      // waking, when a shared index or a room-out action must already be known.
      if (setup) setup(*spot);
      made.push_back(spot);
    }
    go->SetActive(true);
    return made;
  }

  testing_support::EngineHarness harness_;
  std::unique_ptr<SpotWorld> world_;
  rt::GameObject* field_ = nullptr;
  QmFieldObject* chair_ = nullptr;
  std::vector<rt::GameObject*> objects_;
};

TEST_F(FieldActionSpotTest, ASpotHoldsOneCharacterLinkedBothWays) {
  auto spots = Chair(2);
  ASSERT_EQ(chair_->ActionCtrls().size(), 2u);
  EXPECT_TRUE(chair_->isMultiChair);
  EXPECT_EQ(spots[0]->ParentOwner(), chair_);
  auto mira = std::make_shared<FakeCharacter>(true);
  auto juno = std::make_shared<FakeCharacter>(false);
  spots[0]->DoAction(mira);
  EXPECT_EQ(spots[0]->AttachedHandler(), mira);
  EXPECT_EQ(mira->AttachTargetCtrl(), spots[0]);
  EXPECT_EQ(mira->Body()->CurrentStatus(), QmFieldDepthTrigger::eStatus::FurnitureAction);
  // Attaching also moves the body onto the spot, not just the links between the two.
  EXPECT_EQ(mira->Body()->GetPosition(), spots[0]->GetTransform()->Position());
  EXPECT_EQ(mira->startAnimation, "sitchairstart01");
  EXPECT_EQ(mira->previousAnimation, "stand01");
  EXPECT_EQ(mira->facedLeft, std::optional<bool>(true));  // a floor chair faces left
  EXPECT_EQ(chair_->GetUsableActionCtrls(), std::vector<QmFieldActionCtrl*>{spots[1]});
  // A taken spot refuses a second character, which stays where it is.
  spots[0]->DoAction(juno);
  EXPECT_EQ(spots[0]->AttachedHandler(), mira);
  EXPECT_EQ(juno->played, std::vector<std::string>{"no-move"});
  EXPECT_EQ(juno->AttachTargetCtrl(), nullptr);
  // Sitting down elsewhere frees the first spot; a chair of two spots summons no NPC to sit.
  spots[1]->DoAction(mira);
  EXPECT_EQ(spots[0]->AttachedHandler(), nullptr);
  EXPECT_EQ(spots[1]->AttachedHandler(), mira);
  EXPECT_EQ(mira->AttachTargetCtrl(), spots[1]);
  EXPECT_TRUE(world_->Take().empty());
  // As the end of a walk the spot acts for its character, and not for one gone by then.
  auto walkTarget = spots[0]->AsWalkTarget(juno);
  EXPECT_EQ(walkTarget->MarkerPosition(), chair_->BalloonPosition());
  // The walk target is handed an owner that is nobody's character. That juno ends up attached
  // shows that it acts for the character given to AsWalkTarget, not for the owner passed in.
  struct NoOwner : IQmFieldOwnerHandler {
    void OnChangedStatus(int32_t, int32_t) override {}
    void OnMoveStart() override {}
    void OnMoveComplete() override {}
    rt::Transform* HandlerTransform() override { return nullptr; }
  } owner;
  walkTarget->DoAction(owner);
  EXPECT_EQ(spots[0]->AttachedHandler(), juno);
  auto gone = std::make_shared<FakeCharacter>(false);
  auto lateTarget = spots[0]->AsWalkTarget(gone);
  gone.reset();
  lateTarget->DoAction(owner);
  EXPECT_EQ(spots[0]->AttachedHandler(), juno);
  // Clears the whole chair at once: juno sits on the first spot and mira on the second, and both
  // lose their link.
  chair_->InitActionCtrls();
  EXPECT_EQ(mira->AttachTargetCtrl(), nullptr);
  EXPECT_EQ(juno->AttachTargetCtrl(), nullptr);
  EXPECT_EQ(chair_->GetUsableActionCtrls().size(), 2u);
}

TEST_F(FieldActionSpotTest, MoveTypesAndTheFriendHomeRuleOfInstantSpots) {
  struct Case {
    const char* name;
    eMove move;
    FieldType field;
    std::string mode;
    bool friendData;
    TileCoord target;
    bool valid;
    int walks;             // walk orders
    // False with one walk means a plain walk to the tile with no spot handed over, so nothing
    // opens on arrival. A friend's shop and a market without the friend's field end this way.
    bool walkRunsTheSpot;  // the walk ends with the spot's action
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"walk there", eMove::Walk, FieldType::Dovrel, "Shop_NPC", false, {4, 4}, true, 1, true, {}},
      {"walk, already there", eMove::Walk, FieldType::Dovrel, "Shop_NPC", false, {0, 0}, true, 0, false, {"begin Shop_NPC"}},
      {"walk, no target", eMove::Walk, FieldType::Dovrel, "Shop_NPC", false, {4, 4}, false, 0, false, {"begin Shop_NPC"}},
      {"walk in a friend's home", eMove::Walk, FieldType::FriendHome, "Shop_NPC", false, {0, 0}, true, 0, false, {"begin Shop_NPC"}},
      {"instant at home", eMove::Instant, FieldType::Dovrel, "Shop_NPC", false, {4, 4}, true, 0, false, {"begin Shop_NPC"}},
      {"instant shop, friend", eMove::Instant, FieldType::FriendHome, "Shop_NPC", true, {4, 4}, true, 1, false, {}},
      {"instant market, friend data", eMove::Instant, FieldType::FriendHome, "Market", true, {4, 4}, true, 0, false,
       {"begin Market_Friend"}},
      {"instant market, no data", eMove::Instant, FieldType::FriendHome, "Market", false, {4, 4}, true, 1, false, {}},
      {"in place", eMove::None, FieldType::Dovrel, "Shop_NPC", false, {4, 4}, true, 0, false, {"begin Shop_NPC"}},
  };
  for (const Case& c : cases) {
    // Drops whatever the previous case left in the log and on the mode stack, so that a row is
    // compared with its own calls only.
    world_->Take();
    world_->SetField(c.field);
    world_->VisitFriend(c.friendData);
    auto spot = Chair(1, [&](QmFieldActionCtrl& s) {
                  s.MoveType = c.move;
                  s.ActionType = eAction::UI_BeginMode;
                  s.UIMode = c.mode;
                })[0];
    auto mira = std::make_shared<FakeCharacter>(true);
    // The body is never placed beforehand. The rows count its starting place as tile {0, 0}, which
    // is why that target means "already there" and {4, 4} needs a walk.
    spot->DoActionStart(mira, c.target, c.valid, nullptr);
    EXPECT_EQ(mira->walks, c.walks) << c.name;
    EXPECT_EQ(mira->walkSpot, c.walkRunsTheSpot ? spot : nullptr) << c.name;
    EXPECT_EQ(world_->Take(), c.calls) << c.name;
    // Every mode that began plays the spot's animation after it.
    EXPECT_EQ(mira->startAnimation, c.calls.empty() ? "" : "sitchairstart01") << c.name;
    // An instant spot that acted must have put the character on the target tile first. Instant
    // rows with no calls were turned into a walk, so they are left out.
    if (c.move == eMove::Instant && !c.calls.empty()) {
      EXPECT_EQ(mira->movedDirectly, c.target) << c.name;
    }
  }
}

TEST_F(FieldActionSpotTest, WhatEachActionOpens) {
  struct Case {
    const char* name;
    eAction action;
    FieldType field;
    // Also a switch for the taming rows: "caught" there is no UI mode but tells the loop to set a
    // temporary pet.
    std::string mode;
    int32_t level;
    bool guild;
    std::vector<std::string> calls;
    // Left false for the bed row although its animation starts, since the final check counts
    // TargetToAttach separately.
    bool animates;
  };
  const Case cases[] = {
      {"friend's inventory", eAction::UI_BeginMode, FieldType::FriendHome, "Inventory", 20, false, {}, false},
      {"end mode", eAction::UI_EndMode, FieldType::Dovrel, "Shop_NPC", 20, false, {}, true},  // shown before
      {"lucky box", eAction::ShowLuckyBox, FieldType::Square, "", 20, false, {"lucky 3", "begin LuckyBox_Main"}, false},
      {"go home", eAction::GoHome, FieldType::Square, "", 20, false, {"leave 10"}, false},
      {"guild square at 9", eAction::GoAssociation, FieldType::Square, "", 9, true, {"message 7384"}, false},
      {"no guild at 10", eAction::GoAssociation, FieldType::Square, "", 10, false, {"message 7427", "guild join"}, false},
      {"guild at 10", eAction::GoAssociation, FieldType::Square, "", 10, true, {"leave 13"}, false},
      {"lie in bed at home", eAction::TargetToAttach, FieldType::Dovrel, "", 20, false, {"npc 9"}, false},
      {"taming, no pet caught", eAction::PetTaming, FieldType::Dovrel, "", 20, false, {"pet ready"}, false},
      {"taming, a pet caught", eAction::PetTaming, FieldType::Dovrel, "caught", 20, false, {"pet caught"}, false},
  };
  for (const Case& c : cases) {
    world_->Take();
    world_->SetField(c.field);
    // The gate lies between 9 and 10: at 9 even a guild member gets only message 7384. At 10 the
    // guild decides: without one come message 7427 and the join window, with one the channel is
    // left with action 13.
    world_->SetLevel(c.level);
    world_->SetGuild(c.guild);
    ClientData::MyUser()->PetHouse->SetTempPet(c.mode == "caught" ? std::make_shared<CDPet>() : nullptr);
    // There must be a mode to end, so it is begun here and checked to be current. The row then
    // expects no "begin" line, which holds only if the spot took the mode off the stack again.
    if (c.action == eAction::UI_EndMode) {
      QmUIMode::Begin(QmUIUtils::eQmUIMode_GetValue(c.mode), QmUIMode::useWindowTask);
      ASSERT_EQ(QmUIUtils::eQmUIMode_GetName(QmUIMode::Current()), c.mode) << c.name;
    }
    auto spot = Chair(1, [&](QmFieldActionCtrl& s) {
                  s.ActionType = c.action;
                  s.UIMode = c.mode;
                  s.LuckyBoxGroupId = 3;
                  // The bed row needs a lying animation instead of the chair's default; with it,
                  // attaching at home is expected to log "npc 9".
                  if (c.action == eAction::TargetToAttach) s.animStateName = "liebedstart01";
                })[0];
    auto juno = std::make_shared<FakeCharacter>(false);
    spot->DoAction(juno);
    EXPECT_EQ(world_->Take(), c.calls) << c.name;
    // Attaching starts the spot's animation by itself, so TargetToAttach counts as animated
    // whatever the row says.
    EXPECT_EQ(!juno->startAnimation.empty(), c.animates || c.action == eAction::TargetToAttach) << c.name;
  }
}

TEST_F(FieldActionSpotTest, SharedSpotsTakeTheirIndexOnceAndWaitForTheCheckIn) {
  auto first = Chair<QmFieldSharedActionCtrl>(1, [](QmFieldSharedActionCtrl& s) { s.Index = 7; })[0];
  // A duplicate index does not replace the first holder: the lookup keeps returning the first
  // spot, and the second one is switched off.
  auto second = Chair<QmFieldSharedActionCtrl>(1, [](QmFieldSharedActionCtrl& s) { s.Index = 7; })[0];
  EXPECT_EQ(QmFieldSharedActionCtrl::GetActionCtrl(7), first);
  EXPECT_TRUE(first->Enabled());
  EXPECT_FALSE(second->Enabled());
  // In the plaza the own character waits for the server; another player's sits at once.
  world_->SetField(FieldType::Square);
  auto mira = std::make_shared<FakeCharacter>(true);
  first->DoAction(mira);
  // Nothing is attached yet: the spot has only sent its index, and the character stands in stand01
  // meanwhile. The unanswered check-in does not reserve the spot, so juno can take it below.
  EXPECT_EQ(first->AttachedHandler(), nullptr);
  EXPECT_EQ(world_->Take(), std::vector<std::string>{"check-in 7"});
  EXPECT_EQ(mira->played, std::vector<std::string>{"stand01"});
  auto juno = std::make_shared<FakeCharacter>(false);
  first->DoAction(juno);
  EXPECT_EQ(first->AttachedHandler(), juno);
  // The checked-in own character is attached by the plaza when the server says so.
  rt::Object::DestroyImmediate(first->GetGameObject());
  // The index is free after this, and the disabled second spot with the same number does not
  // inherit it.
  EXPECT_EQ(QmFieldSharedActionCtrl::GetActionCtrl(7), nullptr);
}

TEST_F(FieldActionSpotTest, RoomOutSpotsAndTheSortingOfAnAttachedBody) {
  // The action type is set before the chair wakes, and by then the spot can be found under it. The
  // guest lookup stays null because the two room-out types are registered separately.
  auto host = Chair(1, [](QmFieldActionCtrl& s) { s.ActionType = eAction::RoomOut_Host; })[0];
  EXPECT_EQ(QmFieldActionCtrl::RoomOutSpot(eAction::RoomOut_Host), host);
  EXPECT_EQ(QmFieldActionCtrl::RoomOutSpot(eAction::RoomOut_Guest), nullptr);
  // An empty spot takes one order; an attached body sorts in its place.
  int32_t depth = 100;
  host->SetSpriteDepth("Field", depth);
  // The depth is both input and output: the spot keeps 100 for itself and passes 101 on to
  // whatever is drawn next.
  EXPECT_EQ(depth, 101);
  EXPECT_EQ(host->SortingOrder, 100);
  auto mira = std::make_shared<FakeCharacter>(true);
  host->DoAction(mira);
  depth = 200;
  host->SetSpriteDepth("Field", depth);
  // The body takes over the incoming order: it starts at 200, the value the empty spot would have
  // kept for itself.
  EXPECT_EQ(mira->Body()->SortingOrder, 200);
  EXPECT_EQ(mira->Body()->SortingLayerName, "Field");
  // A spot that goes takes its registration and its character's link with it.
  rt::Object::DestroyImmediate(host->GetGameObject());
  EXPECT_EQ(QmFieldActionCtrl::RoomOutSpot(eAction::RoomOut_Host), nullptr);
  // The character holds a plain pointer to its spot, so the spot must clear that link as it goes
  // or the pointer would dangle.
  EXPECT_EQ(mira->AttachTargetCtrl(), nullptr);
}

// The plaza's shared scenery: a tap takes the own character to the first free spot, else next
// to the object, else it stays; it faces its authored side whatever flips it, and a running game
// hits only one with a spot.
TEST_F(FieldActionSpotTest, ASharedObjectSendsTheOwnCharacterToItsFirstFreeSpot) {
  auto* go = rt::GameObject::Create("Bench");
  go->SetActive(false);
  objects_.push_back(go);
  auto* bench = go->AddComponent<QmFieldSharedObject>();
  // Set while the bench is inactive, so that it wakes with this side; the LEFT request further
  // down must not change it.
  bench->DefaultFrontSide = eQmFrontSide::RIGHT;
  std::vector<QmFieldActionCtrl*> spots;
  for (int i = 0; i < 2; ++i) {
    auto* node = rt::GameObject::Create("Spot");
    node->GetTransform()->SetParent(go->GetTransform(), false);
    spots.push_back(node->AddComponent<QmFieldActionCtrl>());
    spots.back()->MoveType = eMove::None;  // acts where the character stands
  }
  go->SetActive(true);
  // The bench learns whether it has spots once a frame has run, so the flag is checked after this
  // step and not right after activation.
  harness_.Step(1);
  EXPECT_TRUE(bench->IsHaveSharedActionCtrl);
  bench->SetFrontSide(eQmFrontSide::LEFT);
  EXPECT_EQ(bench->FrontSide(), eQmFrontSide::RIGHT) << "flips never turn it";

  auto me = std::make_shared<FakeCharacter>(true);
  EXPECT_FALSE(bench->OnReleaseObject(false)) << "no own character yet";
  // The lambda holds its own shared pointer, and each later Install replaces the previous
  // character. The seam is asked at the time of the tap, so the same bench serves three characters
  // in turn.
  MySpotCharacterSeam().Install(QmMySpotCharacter([me]() -> std::shared_ptr<IQmSpotCharacter> { return me; }));
  EXPECT_FALSE(bench->OnReleaseObject(true)) << "a cancelled tap";
  ASSERT_TRUE(bench->OnReleaseObject(false));
  EXPECT_EQ(spots[0]->AttachedHandler(), me) << "the first free spot";
  auto other = std::make_shared<FakeCharacter>(true);
  MySpotCharacterSeam().Install(QmMySpotCharacter([other]() -> std::shared_ptr<IQmSpotCharacter> { return other; }));
  ASSERT_TRUE(bench->OnReleaseObject(false));
  EXPECT_EQ(spots[1]->AttachedHandler(), other);
  // Both taken and nowhere to walk: the third character stays and shows it.
  auto third = std::make_shared<FakeCharacter>(true);
  MySpotCharacterSeam().Install(QmMySpotCharacter([third]() -> std::shared_ptr<IQmSpotCharacter> { return third; }));
  // True although nobody sat down: the bench still takes the tap, and the character only shows
  // that it cannot move.
  ASSERT_TRUE(bench->OnReleaseObject(false));
  EXPECT_EQ(third->played, std::vector<std::string>{"no-move"});
  EXPECT_FALSE(third->walkedTo.has_value());
}

// A touch area runs its spot (the first one under it) for the own character when tapped; not for
// a cancelled tap, not in edit mode, not while the hold timer shows, not without a character.
TEST_F(FieldActionSpotTest, ATouchTriggerRunsItsSpotForTheOwnCharacter) {
  auto* go = rt::GameObject::Create("Touch");
  go->SetActive(false);
  objects_.push_back(go);
  auto* trigger = go->AddComponent<QmFieldTouchTrigger>();
  auto* node = rt::GameObject::Create("Spot");
  node->GetTransform()->SetParent(go->GetTransform(), false);
  auto* spot = node->AddComponent<QmFieldActionCtrl>();
  spot->ActionType = eAction::UI_BeginMode;
  spot->UIMode = "Inventory";
  // The node's own flag stays off when the parent wakes, so the trigger's search has to include
  // inactive children.
  node->SetActive(false);  // found inactive as well
  go->SetActive(true);
  EXPECT_EQ(trigger->mActionCtrl.Get(), spot);
  EXPECT_EQ(trigger->GetRoomLayerKind(), QmFieldDepthChecker::eLayerKind::TouchTrigger);

  EXPECT_FALSE(trigger->OnReleaseObject(false)) << "no own character";
  auto me = std::make_shared<FakeCharacter>(true);
  MySpotCharacterSeam().Install(QmMySpotCharacter([me]() -> std::shared_ptr<IQmSpotCharacter> { return me; }));
  EXPECT_FALSE(trigger->OnReleaseObject(true)) << "a cancelled tap";
  // Refused taps must leave no trace either: no mode was begun by the two calls above.
  EXPECT_TRUE(world_->Take().empty());

  // The registry is created only now, so the checks above ran without one. It is never handed to
  // the trigger, which must look it up by itself to see the two flags.
  auto* registryObject = rt::GameObject::Create("Objects");
  objects_.push_back(registryObject);
  auto* registry = registryObject->AddComponent<ObjectManager>();
  registry->isEditMode = true;
  EXPECT_FALSE(trigger->OnReleaseObject(false)) << "edit mode";
  // One flag is cleared before the other is set, so each refusal has a single cause.
  registry->isEditMode = false;
  registry->isShowTimer = true;
  EXPECT_FALSE(trigger->OnReleaseObject(false)) << "the hold timer shows";
  registry->isShowTimer = false;
  EXPECT_TRUE(world_->Take().empty());

  // With both flags off the same tap goes through, and the spot runs although its node is still
  // inactive.
  ASSERT_TRUE(trigger->OnReleaseObject(false));
  EXPECT_EQ(world_->Take(), std::vector<std::string>{"begin Inventory"});
}

}  // namespace
