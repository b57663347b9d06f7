// Farm plots, produce and collectables following their farms: the placement state of each farm
// status, wandering while growing, still window pictures, the room character's actions, ampoule
// checks, the harvest balloon, collectables moved to a new gathering tile, and the characters
// that farm at an object sorting with it.

#include <gtest/gtest.h>

#include "farm_tap_recorder.h"
#include "context/field/qm_field_balloons.h"
#include "field/placement/qm_placed_object_farming.h"
#include "field/placement/qm_placed_object_taps.h"
#include "field/grid/constants.h"
#include "../field_placement_fixture.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "../gamedata_support.h"
#include "gamedata/world/farm_data.h"

namespace field_placement_test {
namespace {

using Quenmar::GameData::DBC_FarmData;
using Status = CDFarm::eStatus;
using State = eQmPlacementAnimState;

// Records what a placed object asks of its skeleton instead of animating. The typed call logs the
// bare name and its force flag, while the plain call logs "plain:" plus the name and no flag, so
// played and forced line up by index as long as the plain call is not used.
class Skeleton : public IQmPlacedSkeleton {
 public:
  std::vector<std::string> played;
  std::vector<bool> forced;
  int setupPoses = 0;
  bool loop = false, pause = false;
  void SetDirection(rt::Vector3) override {}
  void PlayAnimation(const std::string& name, bool) override { played.push_back("plain:" + name); }
  void StopAnimationRoutine() override {}
  void SetAniState(const std::string& name, ePlayType, bool, bool force, const std::string&, bool) override {
    played.push_back(name);
    forced.push_back(force);
  }
  void SetLoop(bool l) override { loop = l; }
  void SetPause(bool p) override { pause = p; }
  // An empty name lasts 0 seconds and a named one 1.5, which lets a test tell a state with an
  // authored animation from one without.
  float GetDuration(const std::string& name) const override { return name.empty() ? 0.0f : 1.5f; }
  void SetToSetupPose() override { ++setupPoses; }
};

// Logs each request as kind, name and skin joined by colons, for example "farm:c_start:hoe". The
// two flags hold just the latest call, so a test has to read them before the next action
// overwrites them. FoodAction leaves lastUsePosition as it was.
class Characters : public IQmFarmingCharacters {
 public:
  bool present = true;
  std::vector<std::string> actions;
  bool lastUsePosition = false, lastForce = false;
  bool HasRoomCharacter() const override { return present; }
  void FarmingAction(QmPlacementObject&, const std::string& name, bool usePosition, rt::Vector3, bool force,
                     const std::string& skin) override {
    actions.push_back("farm:" + name + ":" + skin);
    lastUsePosition = usePosition;
    lastForce = force;
  }
  void FoodAction(QmPlacementObject&, const std::string& name, bool force, const std::string& skin) override {
    actions.push_back("eat:" + name + ":" + skin);
    lastForce = force;
  }
};

class Balloon : public IQmPlacedBalloon {
 public:
  bool open = true;
  int depthWrites = 0;
  void SetSpriteDepth(const std::string&, int& depth) override {
    ++depthWrites;
    ++depth;
  }
  bool IsOpen() const override { return open; }
  void Close() override { open = false; }
};

// Logs the balloon requests in order and hands out balloons that it also keeps in made, so a test
// can inspect one or shut it behind the object's back.
class Balloons : public IQmPlacedObjectBalloons {
 public:
  bool panel = true;
  std::vector<std::string> calls;
  std::vector<std::shared_ptr<Balloon>> made;
  bool HasPanel() const override { return panel; }
  std::shared_ptr<IQmPlacedBalloon> AddFarmingBalloon(QmPlacementObject& o, bool showAction) override {
    // The entry carries the client key and the flag, so key 7 with showAction true gives
    // "add:7:action" and key 1 with false gives "add:1:loop".
    calls.push_back("add:" + std::to_string(o.FieldObject_ClientKey()) + (showAction ? ":action" : ":loop"));
    made.push_back(std::make_shared<Balloon>());
    return made.back();
  }
  void CloseFarmingBalloon(QmPlacementObject& o) override {
    calls.push_back("close:" + std::to_string(o.FieldObject_ClientKey()));
    // All balloons made so far are closed, not just the one of this object. A test with several
    // open balloons has to tell them apart by the key in calls.
    for (const auto& balloon : made) balloon->Close();
  }
  void RemoveAmpouleBalloon(QmPlacementObject& o) override {
    calls.push_back("ampoule:" + std::to_string(o.FieldObject_ClientKey()));
  }
};

// Stands in for a character farming at an object. An order of -1 means it has not been sorted yet.
class Farmer : public IQmFarmingActionChar {
 public:
  QmPlacementObject* target = nullptr;
  int32_t order = -1;
  QmPlacementObject* FarmingTargetPlacementObject() const override { return target; }
  void SetFarmingTargetPlacementObject(QmPlacementObject* t) override { target = t; }
  // Keeps the depth it was given and moves the counter one on: 100 coming in gives order 100 and
  // leaves depth at 101. The sorting test relies on that single step.
  void SetSpriteDepth(const std::string&, int32_t& depth) override { order = depth++; }
  void SetSpriteZPos(const std::string&, int32_t depth, rt::Vector3&) override { order = depth; }
};

// Each state named here has its own distinct string, so one recorded name identifies the state
// that played. States left out, such as Produce_Select_Remove and Char_Farming_Complete, serve as
// the cases with no authored name.
std::shared_ptr<QmPlacementAnimInfo> Names() {
  auto info = std::make_shared<QmPlacementAnimInfo>();
  info->UI_Inventory = "inven";
  info->UI_InventoryIsLoop = true;
  info->UI_Shop = "shop";
  info->UI_ShopIsLoop = false;
  info->Produce_Normal_Ready = "n_ready";
  info->Produce_Select_Ready = "s_ready";
  info->Produce_Start = "start";
  info->Produce_Walk = "walk";
  info->Produce_Normal_Doing1 = "n_doing1";
  info->Produce_Normal_Doing2 = "n_doing2";
  info->Produce_Normal_Complete = "n_complete";
  info->Produce_Select_Doing1 = "s_doing1";
  info->Produce_Select_Doing2 = "s_doing2";
  info->Produce_Select_Complete = "s_complete";
  info->Char_Farming_Start = "c_start";
  info->Char_Farming_Start_AttachedSkin = "hoe";
  // Kept false so that a true force flag seen after the eating action must come from the eating
  // call and not from this one.
  info->Char_Farming_Start_ForceAni = false;
  info->Char_EatFood = "c_eat";
  info->Char_EatFood_AttachedSkin = "spoon";
  return info;
}

// Shared set-up for the farming tests: farm rows, one beach tile, three produce items and the
// recorders. It builds on the base fixture's field, tile manager and registry.
class FieldFarmingTest : public FieldPlacementTest {
 protected:
  void SetUp() override {
    // The base has to run first, because the code below already uses field_ and mgr_.
    FieldPlacementTest::SetUp();
    // Farm 1 grows crops and takes ampoules 900 and 901; farm 2 is a beach collectable; farm 3
    // is a forest collectable (the field has no forest).
    DBC_FarmData::LoadByEditor(gamedata_test::MakeImage(
        Quenmar::GameData::DBC_CreateTableSql(DBC_FarmData::TableInfo()) +
        "INSERT INTO FarmData (FarmId, GatherFarmType, AmpouleItemId) VALUES (1, 0, '900|901'), (2, 1, NULL), "
        "(3, 2, NULL);"));
    auto* beach = rt::GameObject::Create("Beach");
    beach->GetTransform()->SetParent(field_->GetTransform());
    // The area starts and ends on (9, 0), so it covers a single tile. A collectable sent to the
    // beach therefore has one possible target, and a test can check its exact coordinate.
    beach->AddComponent<QmFieldArea>()->Info.Init(eQmFieldAreaKind::BeachFloor, {9, 0}, {9, 0});
    // The order matters: the area must be attached and initialised before the areas are collected,
    // and the room bit is cleared after the status calculation so that the calculation cannot put
    // it back.
    mgr_->RecollectAreas();
    mgr_->CalculateStatusByArea(false);
    // The room floor under it would rule the tile out as a gathering spot.
    mgr_->GetTileInfo(9, 0)->StatusByArea &= ~QmFieldTileInfo::checkAreaRoom;

    // The crop plot and the hen share size, place and farm type and differ in object kind, static
    // against dynamic. That is what the wandering test compares. The shell is the collectable
    // kind, which moves to a gathering tile.
    AddItem({300, "cropplot", Type_ItemPlaceType::PRODUCETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
             Type_ItemFloorType::FUNITURE, 1, 1, true, eQmFieldObjectKind::Produce_Static, Type_FarmType::ONETOONETYPE});
    AddItem({301, "hen", Type_ItemPlaceType::PRODUCETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
             Type_ItemFloorType::FUNITURE, 1, 1, true, eQmFieldObjectKind::Produce_Dynamic, Type_FarmType::ONETOONETYPE});
    AddItem({302, "shell", Type_ItemPlaceType::PRODUCETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
             Type_ItemFloorType::FUNITURE, 1, 1, true, eQmFieldObjectKind::CollectFarm, Type_FarmType::COLLECTTYPE});
    balloons_ = std::make_shared<Balloons>();
    PlacedObjectBalloonsSeam().Install(balloons_);
    progress_ = std::make_shared<FarmTapRecorder>();
  }

  // A placed produce object on its farm, with the animation names and a recording skeleton.
  QmPlacementObject* Farm(int32_t item, int64_t key, TileCoord tile, int32_t farmId, Status status) {
    // The key serves as both identifiers of the record, so the number passed to Farm is the one
    // that appears in the balloon log and in registry lookups.
    auto record = Record(item, key, key, tile);
    std::shared_ptr<CDFarm> farm = record->CurrentFarm();
    farm->SetFarm_ID(farmId);
    farm->SetFarmIconName(std::string("icon_crop"));
    // The status is set before the object is registered, so a farm created as Complete does not
    // count as ripening: it gets no balloon from the object. A test that wants a ripening must
    // start lower and change the status afterwards.
    farm->SetCurrentStatus(status);
    records_.push_back(record);
    registry_->AddFurniture(record, false, true);
    QmPlacementObject* o = registry_->GetFurnitureByClientKey(key);
    o->AnimInfo = Names();
    // skeleton_ is replaced on each call and points at the skeleton of the object made last. With
    // two farms in a test, the first one's skeleton is no longer reachable through it.
    skeleton_ = std::make_shared<Skeleton>();
    o->SetSkelAnimControl(skeleton_);
    return o;
  }
  // Gives the live farm of the object, so a status set through it reaches the object as a real
  // change would. The object must have its record bound and hold a farm, since neither pointer is
  // checked.
  static CDFarm& FarmOf(QmPlacementObject* o) { return *o->contextData()->HeldFarm(); }

  std::shared_ptr<Skeleton> skeleton_;
  std::shared_ptr<Balloons> balloons_;
  std::shared_ptr<FarmTapRecorder> progress_;
};

TEST_F(FieldFarmingTest, EachFarmStatusPlaysItsPlacementState) {
  // One row is a call and its outcome: before is put in as the last state, played lists the
  // expected animations and after is the state left behind. An empty played means that nothing new
  // starts, though the state may still move on.
  struct Case {
    Status status;
    bool select, walk;
    State before;
    std::vector<std::string> played;
    State after;
  };
  const std::vector<Case> cases = {
      {Status::Ready, false, false, State::None, {"n_ready"}, State::Produce_Normal_Ready},
      {Status::Ready, true, false, State::None, {"s_ready"}, State::Produce_Select_Ready},
      {Status::StartByClient, true, false, State::None, {"start"}, State::Produce_Start},
      {Status::Produce1, false, false, State::Produce_Normal_Ready, {"n_doing1"}, State::Produce_Normal_Doing1},
      // The start animation plays on: growth is only recorded.
      {Status::Produce1, false, false, State::Produce_Start, {}, State::Produce_Normal_Doing1},
      {Status::Produce1, true, false, State::Produce_Start, {"s_doing1"}, State::Produce_Select_Doing1},
      {Status::Produce2, false, false, State::None, {"n_doing2"}, State::Produce_Normal_Doing2},
      {Status::Produce2, true, false, State::None, {"s_doing2"}, State::Produce_Select_Doing2},
      {Status::Complete, false, false, State::None, {"n_complete"}, State::Produce_Normal_Complete},
      {Status::Complete, true, false, State::None, {"s_complete"}, State::Produce_Select_Complete},
      {Status::HarvestByClientStart, false, false, State::Produce_Normal_Ready, {}, State::Produce_Normal_Ready},
      {Status::HarvestByClientEnd, true, false, State::Produce_Normal_Ready, {}, State::Produce_Normal_Ready},
      {Status::Complete, false, true, State::None, {"walk"}, State::Produce_Walk},
  };
  QmPlacementObject* plot = Farm(300, 1, {2, 2}, 1, Status::Ready);
  for (const Case& c : cases) {
    // One plot runs through all the rows, so the log and the last state are reset each time. The
    // last state is an input as well: Produce1 without selection plays "n_doing1" after the ready
    // state but plays nothing after Produce_Start.
    skeleton_->played.clear();
    plot->LastPlacementAnimState = c.before;
    plot->SetAniStateByFarmingStatus(c.status, c.select, c.walk, false, false);
    EXPECT_EQ(skeleton_->played, c.played) << static_cast<int>(c.status) << " select " << c.select;
    EXPECT_EQ(plot->LastPlacementAnimState, c.after) << static_cast<int>(c.status) << " select " << c.select;
  }
  // The farm's own changes play the same states; binding forces the current one from the setup
  // pose.
  skeleton_->played.clear();
  // Here the status changes on the farm and the object reacts by itself, without a direct call to
  // SetAniStateByFarmingStatus. Exactly one animation may start.
  FarmOf(plot).SetCurrentStatus(Status::Produce2);
  EXPECT_EQ(skeleton_->played, std::vector<std::string>{"n_doing2"});
  // Unbinding first makes the next call a fresh binding. The record outlives this because records_
  // also holds it, and back() is the plot's own record as this test creates a single farm.
  plot->SetContextData(nullptr);
  plot->SetContextData(records_.back());
  EXPECT_EQ(skeleton_->played.back(), "n_doing2");
  EXPECT_TRUE(skeleton_->forced.back());
  EXPECT_EQ(skeleton_->setupPoses, 1);
  EXPECT_EQ(plot->StandAnimation(), "n_doing2");
  EXPECT_EQ(plot->WalkAnimation(), "walk");
  EXPECT_FLOAT_EQ(plot->GetAniDuration(State::Produce_Start), 1.5f);
  EXPECT_FLOAT_EQ(plot->GetAniDuration(State::Produce_Select_Remove), 0.0f);  // no name authored

  // Without a controller nothing plays, but the state is still recorded.
  plot->SetSkelAnimControl(nullptr);
  // The last state before this was Produce_Normal_Doing2, so finding Produce_Normal_Complete
  // proves that it was recorded without a controller. The duration below falls to 0 even for a
  // named state, as the controller supplies it.
  plot->SetAniState(State::Produce_Normal_Complete, true, QmPlacementObject::PlayAutoSetting);
  EXPECT_EQ(plot->LastPlacementAnimState, State::Produce_Normal_Complete);
  EXPECT_FLOAT_EQ(plot->GetAniDuration(State::Produce_Start), 0.0f);
}

TEST_F(FieldFarmingTest, ProduceWandersOnlyWhileItGrowsAndNoLockHoldsIt) {
  QmPlacementObject* hen = Farm(301, 1, {3, 3}, 1, Status::Ready);
  QmPlacementObject* plot = Farm(300, 2, {5, 5}, 1, Status::Ready);
  FarmOf(hen).SetCurrentStatus(Status::Produce2);
  FarmOf(plot).SetCurrentStatus(Status::Produce2);
  EXPECT_TRUE(hen->Farm().IsWanderingMode);
  EXPECT_TRUE(hen->IsWandering());
  EXPECT_FALSE(plot->Farm().IsWanderingMode);  // a static plot never walks

  // The lock leaves the farm's wandering mode on and affects just the combined answer of
  // IsWandering. That is why lifting the lock lets the hen walk again without another status
  // change.
  registry_->SetWanderingLock(static_cast<int32_t>(eQmWanderingLock::FlatMode), true);
  EXPECT_TRUE(hen->Farm().IsWanderingMode);
  EXPECT_FALSE(hen->IsWandering());
  registry_->SetWanderingLock(static_cast<int32_t>(eQmWanderingLock::FlatMode), false);
  EXPECT_TRUE(hen->IsWandering());

  FarmOf(hen).SetCurrentStatus(Status::Complete);
  EXPECT_FALSE(hen->Farm().IsWanderingMode);
  EXPECT_FALSE(hen->IsWandering());
}

TEST_F(FieldFarmingTest, WindowPicturesLoopOrStandStillAsAuthored) {
  QmPlacementObject* plot = Farm(300, 1, {2, 2}, 1, Status::Ready);
  // Both window calls pass the same arguments, so the difference comes from the authored flags:
  // the shop picture does not loop and is paused, the inventory picture loops.
  plot->SetAniState(State::UI_Shop, true, QmPlacementObject::PlayNormal);
  EXPECT_EQ(skeleton_->played.back(), "shop");
  EXPECT_FALSE(skeleton_->loop);
  EXPECT_TRUE(skeleton_->pause);
  // Running this after the shop picture also checks that the pause is taken off again, not merely
  // left unset.
  plot->SetAniState(State::UI_Inventory, true, QmPlacementObject::PlayNormal);
  EXPECT_EQ(skeleton_->played.back(), "inven");
  EXPECT_TRUE(skeleton_->loop);
  EXPECT_FALSE(skeleton_->pause);

  // A body controller without play types still plays the name.
  class Plain : public IQmSkelAnimControl {
   public:
    std::vector<std::string> names;
    void SetDirection(rt::Vector3) override {}
    void PlayAnimation(const std::string& n, bool) override { names.push_back(n); }
    void StopAnimationRoutine() override {}
  };
  auto plain = std::make_shared<Plain>();
  // Plain implements the basic controller interface and not the placed skeleton one, so the object
  // has to fall back to PlayAnimation with the authored name.
  plot->SetSkelAnimControl(plain);
  plot->SetAniState(State::Produce_Start, false, QmPlacementObject::PlayAutoSetting);
  EXPECT_EQ(plain->names, std::vector<std::string>{"start"});
}

TEST_F(FieldFarmingTest, CharacterStatesGoToTheRoomCharacterAndLeaveTheObjectState) {
  auto characters = std::make_shared<Characters>();
  FarmingCharactersSeam().Install(characters);
  QmPlacementObject* plot = Farm(300, 1, {2, 2}, 1, Status::Ready);
  // A known state is put in first, so the later check can show that the character actions did not
  // overwrite it.
  plot->LastPlacementAnimState = State::Produce_Normal_Ready;

  plot->SetAniState(State::Char_Farming_Start, true, QmPlacementObject::PlayAutoSetting);
  plot->SetAniState(State::Char_Eat_Food, false, QmPlacementObject::PlayAutoSetting);
  EXPECT_EQ(characters->actions, (std::vector<std::string>{"farm:c_start:hoe", "eat:c_eat:spoon"}));
  EXPECT_TRUE(characters->lastForce);  // the eating default
  EXPECT_EQ(plot->LastPlacementAnimState, State::Produce_Normal_Ready);

  // Without names the character stands, forced, where it is.
  plot->AnimInfo.reset();
  characters->actions.clear();
  plot->SetAniState(State::Char_Farming_Complete, false, QmPlacementObject::PlayAutoSetting);
  // The trailing colon is the empty skin: without animation names the fallback is "stand01" with
  // nothing attached.
  EXPECT_EQ(characters->actions, std::vector<std::string>{"farm:stand01:"});
  EXPECT_FALSE(characters->lastUsePosition);
  EXPECT_TRUE(characters->lastForce);

  characters->present = false;
  characters->actions.clear();
  plot->SetAniState(State::Char_Farming_Select, true, QmPlacementObject::PlayAutoSetting);
  EXPECT_TRUE(characters->actions.empty());
}

TEST_F(FieldFarmingTest, AmpoulesGoOnlyOnAGrowingFarmThatTakesThem) {
  QmPlacementObject* plot = Farm(300, 1, {2, 2}, 1, Status::Produce1);
  // A second plot on the same farm row but with its own farm object. IsEqualFarm accepts the pair,
  // so it goes by the farm id and not by the instance.
  QmPlacementObject* other = Farm(300, 2, {4, 4}, 1, Status::Ready);
  int32_t farmId = 0;
  ASSERT_TRUE(plot->GetFarmId(farmId));
  EXPECT_EQ(farmId, 1);
  EXPECT_TRUE(plot->IsEqualFarm(other));
  EXPECT_FALSE(plot->IsEqualFarm(nullptr));
  EXPECT_FALSE(plot->IsEqualFarm(2));

  CDFarm& farm = FarmOf(plot);
  EXPECT_TRUE(plot->IsPossibleUseAmpoule(900));
  EXPECT_FALSE(plot->IsPossibleUseAmpoule(902));  // not one the row takes
  // The ready flag blocks the plain check, while the check on a given farm and the one that looks
  // at reserved farms still accept ampoule 900.
  farm.IsAmpouleReady = true;
  EXPECT_FALSE(plot->IsPossibleUseAmpoule(900));
  EXPECT_TRUE(plot->IsPossibleUseAmpouleByCDFarm(900, &farm));
  EXPECT_TRUE(plot->IsPossibleUseAmpouleWithReservedFarm(900));
  // The flag is taken off again so that the next refusal can be put down to ampoule 901 being on
  // the farm.
  farm.IsAmpouleReady = false;
  farm.SetAmpouleItem_ID(901);
  EXPECT_FALSE(plot->IsPossibleUseAmpoule(900));  // one is on it already
  EXPECT_FALSE(plot->IsPossibleUseAmpouleByCDFarm(900, nullptr));

  // A reserved farm that grows takes the ampoule when the current one cannot.
  CDFarm& idle = FarmOf(other);
  // The idle farm is Ready, thus not growing, and has nothing reserved yet, so even the wider
  // check refuses.
  EXPECT_FALSE(other->IsPossibleUseAmpouleWithReservedFarm(900));
  auto reserved = std::make_shared<CDFarm>();
  reserved->SetFarm_ID(1);
  reserved->SetCurrentStatus(Status::Produce2);
  // The reserved farm has the same row and is at Produce2, so it can take 900. The plain check
  // keeps looking at the current farm and still refuses.
  other->contextData()->ReservedFarmDataList.push_back(reserved);
  EXPECT_FALSE(other->IsPossibleUseAmpoule(900));
  EXPECT_TRUE(other->IsPossibleUseAmpouleWithReservedFarm(900));
  // Asking does not change the current farm: it is still Ready after the reserved one was
  // accepted.
  EXPECT_EQ(idle.CurrentStatus(), Status::Ready);

  // A farm without a row answers no id and takes nothing.
  farm.SetFarm_ID(77);
  // The ampoule is cleared so that the refusal below comes from row 77 not existing and not from
  // 901 still being on the farm.
  farm.SetAmpouleItem_ID(0);
  EXPECT_FALSE(plot->GetFarmId(farmId));
  EXPECT_FALSE(plot->IsPossibleUseAmpoule(900));
}

// Balloons the ampoule drag asks for.
class NoTargetBalloons : public QmNoFieldBalloons {
 public:
  // One entry per request with the client keys in it, so a test can check both how often the
  // balloon was asked for and for which objects.
  std::vector<std::vector<int64_t>> shown;
  int removed = 0;
  void SettingNoTargetUseItemBalloon(const std::vector<std::shared_ptr<CDFieldObject>>& records) override {
    std::vector<int64_t> keys;
    for (const auto& record : records) keys.push_back(record->FieldObject_ClientKey);
    shown.push_back(keys);
  }
  void RemoveBalloon(Quenmar::GameData::Ref_BalloonIconType kind) override {
    removed += kind == Quenmar::GameData::Ref_BalloonIconType::NOTARGETUSEITEM;
  }
};

// While an ampoule is dragged the crops of the selected crop's farm that can take it show whole,
// every mine whose farm has no ampoule gets the no-target balloon, other produce is dimmed and
// furniture is left alone; the end brings the view mode's looks back and the balloons down.
TEST_F(FieldFarmingTest, AnAmpouleDragShowsTheCropsThatTakeItAndMarksTheMinesThatCannot) {
  AddItem({303, "ore", Type_ItemPlaceType::PRODUCETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
           Type_ItemFloorType::FUNITURE, 1, 1, true, eQmFieldObjectKind::Produce_Static, Type_FarmType::ONETOONETYPE});
  // Item 303 is otherwise set up like the crop plot. The make type turns it into a mine and has to
  // be set before the mines are placed and the mode starts.
  items_.at(303)->MakeType = Quenmar::GameData::Type_MakeType::MINING;
  auto balloons = std::make_shared<NoTargetBalloons>();
  FieldBalloonsSeam().Install(balloons);
  QmPlacementObject* selected = Farm(300, 1, {1, 1}, 1, Status::Produce1);
  QmPlacementObject* sameFarm = Farm(300, 2, {3, 1}, 1, Status::Produce2);
  QmPlacementObject* ripe = Farm(300, 3, {5, 1}, 1, Status::Complete);  // cannot take it now
  QmPlacementObject* mine = Farm(303, 4, {7, 1}, 2, Status::Produce1);
  QmPlacementObject* usedMine = Farm(303, 5, {1, 5}, 2, Status::Produce1);
  // This mine differs from the other in having an ampoule already, which must keep it out of the
  // balloon list.
  FarmOf(usedMine).SetAmpouleItem_ID(901);
  QmPlacementObject* chair = Add(100, 6, 6, {5, 5});
  // Traced with ampoule 900: plots 1 and 2 grow on farm 1 and stay at 1.0, plot 3 is Complete and
  // drops to 0.3, and mines 4 and 5 stay whole. Just key 4 is listed for the balloon, because 5
  // has ampoule 901.
  registry_->SetFamingAmpouleMode(900, selected);
  EXPECT_FLOAT_EQ(selected->Alpha, 1.0f);
  EXPECT_FLOAT_EQ(sameFarm->Alpha, 1.0f);
  EXPECT_FLOAT_EQ(ripe->Alpha, 0.3f);
  EXPECT_FLOAT_EQ(mine->Alpha, 1.0f);
  EXPECT_FLOAT_EQ(usedMine->Alpha, 1.0f);
  EXPECT_FLOAT_EQ(chair->Alpha, 1.0f);
  ASSERT_EQ(balloons->shown.size(), 1u);
  EXPECT_EQ(balloons->shown[0], (std::vector<int64_t>{4}));
  registry_->EndFarmingAmpouleMode();
  EXPECT_EQ(balloons->removed, 1);
  EXPECT_FLOAT_EQ(ripe->GetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::InGame).a, 1.0f);
}

TEST_F(FieldFarmingTest, RipeningAddsTheHarvestBalloonAndTheHarvestClosesIt) {
  QmPlacementObject* plot = Farm(300, 7, {2, 2}, 1, Status::Produce2);
  // The ampoule goes on before the crop ripens, so the change to Complete has to take the ampoule
  // balloon down first and then add the harvest one.
  FarmOf(plot).SetAmpouleItem_ID(900);
  FarmOf(plot).SetCurrentStatus(Status::Complete);
  EXPECT_EQ(balloons_->calls, (std::vector<std::string>{"ampoule:7", "add:7:action"}));
  EXPECT_EQ(progress_->closes, 1);
  ASSERT_TRUE(plot->FarmingBalloon());
  EXPECT_EQ(plot->UIBalloonInfo(), plot->FarmingBalloon());  // the depth sort writes it with the object

  FarmOf(plot).SetCurrentStatus(Status::Complete);  // no new ripening: nothing more
  EXPECT_EQ(balloons_->calls.size(), 2u);
  FarmOf(plot).SetCurrentStatus(Status::HarvestByClientStart);
  EXPECT_EQ(balloons_->calls.back(), "close:7");
  EXPECT_FALSE(balloons_->made.back()->open);
  // Cleared so that the checks below can compare the whole log instead of its last entry.
  balloons_->calls.clear();

  // A crop ripe when the field was set up has the balloon the set-up gave it: the harvest closes
  // that one too.
  QmPlacementObject* ripe = Farm(300, 10, {8, 8}, 1, Status::Complete);
  ASSERT_FALSE(ripe->FarmingBalloon());
  FarmOf(ripe).SetCurrentStatus(Status::HarvestByClientStart);
  EXPECT_EQ(balloons_->calls, (std::vector<std::string>{"close:10"}));
  balloons_->calls.clear();

  // A farm in a locked zone ripens without a balloon; so does one on a field without the panel.
  QmPlacementObject* locked = Farm(300, 8, {4, 4}, 1, Status::Produce2);
  // The zone is set after placement and before the change to Complete, since it is the ripening
  // that looks at it.
  locked->CurrentLockZoneID = 3;
  FarmOf(locked).SetCurrentStatus(Status::Complete);
  balloons_->panel = false;
  QmPlacementObject* bare = Farm(300, 9, {6, 6}, 1, Status::Produce2);
  FarmOf(bare).SetCurrentStatus(Status::Complete);
  EXPECT_TRUE(balloons_->calls.empty());
  // The count went from 1 to 2: the first plot gave one and the plot without a panel the other.
  // The ripe plot's harvest and the locked plot's ripening added none.
  EXPECT_EQ(progress_->closes, 2);  // the window still closes without a panel
}

TEST_F(FieldFarmingTest, ACollectableRipeningInTheEditWaitsAndThenMovesToANewGatheringTile) {
  QmPlacementObject* shell = Farm(302, 1, {1, 1}, 2, Status::Produce1);
  shell->UpdateByFarmingInfo();
  EXPECT_FALSE(shell->SpriteActive());  // not gatherable yet

  // Edit mode has to be on before the status changes, because the ripening itself decides whether
  // the shell moves or is marked as waiting for a tile.
  registry_->isEditMode = true;
  FarmOf(shell).SetCurrentStatus(Status::Complete);
  EXPECT_FALSE(shell->SpriteActive());
  EXPECT_TRUE(shell->contextData()->ClientStatus() & CollectFarm_Need_PosSetting);
  registry_->isEditMode = false;
  shell->UpdateByFarmingInfo();
  EXPECT_FALSE(shell->SpriteActive());  // it still waits for its tile

  // Leaving edit mode and refreshing was not enough. Going back to Produce1 makes the next
  // Complete a new ripening, and that one finds the tile, shows the shell and clears the waiting
  // flag.
  FarmOf(shell).SetCurrentStatus(Status::Produce1);
  FarmOf(shell).SetCurrentStatus(Status::Complete);
  EXPECT_TRUE(shell->SpriteActive());
  EXPECT_FALSE(shell->contextData()->ClientStatus() & CollectFarm_Need_PosSetting);
  EXPECT_EQ(shell->MyCoord(), (TileCoord{9, 0}));  // the one beach tile
  // The record has to follow the object to the new tile, or the two would disagree about where the
  // shell lies.
  EXPECT_EQ(shell->contextData()->baseTileCoord_X, 9);
  // Refreshed, it keeps the balloon it has; once the panel dropped it, it gets a new one.
  const size_t adds = balloons_->calls.size();
  shell->UpdateByFarmingInfo();
  EXPECT_EQ(balloons_->calls.size(), adds);
  // Shuts the balloon directly, as if the panel had dropped it, without the object being told. The
  // next refresh has to notice this through IsOpen and ask again.
  balloons_->made.back()->open = false;
  shell->UpdateByFarmingInfo();
  // A collectable asks without the action, hence "loop", where the ripening crop plot asked with
  // "action".
  EXPECT_EQ(balloons_->calls.back(), "add:1:loop");

  // A forest collectable on a field without forest finds no tile and stays hidden.
  QmPlacementObject* cone = Farm(302, 2, {2, 1}, 3, Status::Produce1);
  cone->UpdateByFarmingInfo();
  // The cone never ripened in edit mode, so the waiting flag is put on by hand to have the
  // ripening look for a tile.
  cone->contextData()->SetClientStatus(CollectFarm_Need_PosSetting);
  FarmOf(cone).SetCurrentStatus(Status::Complete);
  EXPECT_FALSE(cone->SpriteActive());
  // A failed search leaves the object on its old tile.
  EXPECT_EQ(cone->MyCoord(), (TileCoord{2, 1}));
}

TEST_F(FieldFarmingTest, FarmingCharactersSortRightAfterTheObjectAndAreLetGoOnDespawn) {
  QmPlacementObject* plot = Farm(300, 1, {2, 2}, 1, Status::Ready);
  auto farmer = std::make_shared<Farmer>();
  plot->AddFarmingActionChar(farmer);
  plot->AddFarmingActionChar(farmer);  // listed once
  EXPECT_EQ(plot->FarmingActionCharCount(), 1u);
  EXPECT_EQ(farmer->target, plot);

  int32_t depth = 100;
  plot->SetSpriteDepth("Field", depth);
  EXPECT_EQ(plot->MyStartSortingOrder, 100);
  EXPECT_GT(farmer->order, 100);
  // The farmer takes one step, so the object's last order is the farmer's order plus one. The
  // depth handed on then lies one more gap constant above that.
  EXPECT_EQ(plot->MyLastSortingOrder, farmer->order + 1);
  EXPECT_EQ(depth, plot->MyLastSortingOrder + Constants::FIELD_OBJECT_SPRITE_DEPTH_GAP);
  {
    // This character is destroyed at the end of the block, so listing it must not keep it alive.
    // If it were still sorted, its own step would push the last order past the farmer's order plus
    // one.
    auto gone = std::make_shared<Farmer>();
    plot->AddFarmingActionChar(gone);
  }
  // Starting again from 100 makes this pass comparable with the first.
  depth = 100;
  plot->SetSpriteDepth("Field", depth);  // a character that is gone is skipped
  EXPECT_EQ(plot->MyLastSortingOrder, farmer->order + 1);

  auto stranger = std::make_shared<Farmer>();
  plot->RemoveFarmingActionChar(stranger);  // never listed: untouched
  skeleton_->played.clear();
  // After the removal the checks read the farmer and the skeleton, which the test itself holds,
  // and no longer touch plot. Despawning clears the farmer's target and plays "start" once.
  registry_->RemoveFurniture(int64_t{1}, true);
  EXPECT_EQ(farmer->target, nullptr);
  EXPECT_EQ(skeleton_->played, std::vector<std::string>{"start"});
}

}  // namespace
}  // namespace field_placement_test
