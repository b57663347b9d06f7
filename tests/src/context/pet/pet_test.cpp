#include <memory>
#include <string>
#include <vector>

#include "context/field/qm_field_balloons.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet_evolution.h"
#include "context/pet/cd_pet_house.h"
#include "engine_harness.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/world/world_enums.h"
#include "network/messages/home_records.h"
#include "network/messages/login_messages.h"
#include "network/json/json_mapper.h"
#include "network/json/qm_net_function.h"
#include "network/qm_network.h"
#include "offline/qm_db_pet.h"
#include "offline/qm_db_user.h"
#include "../../player_fixture.h"
#include "runtime/base/clock.h"

namespace player_test {
namespace {

// Pet 1 (grade 1) and pet 2 (grade 2, with a buff effect); buff 10 gives items (presets 100 at
// step 1, 101 at step 2), buff 20 crafting counts, buff 30 the farming time; levels 1..3 at
// 0/100/250 for grade 1 step 1 and 0/40/90 at step 4; affinity from -2000 to 1000.
constexpr const char* kPetTables = R"(
INSERT INTO PetData (PetId, PetGrade, PetName_Jpn, PBPBuffTypeEffName) VALUES (1, 1, 'Momo', ''), (2, 2, 'Kiki', 'fx');
INSERT INTO PetBuffInfo (PetBuffId, PetBuffType, PetBuffEv1, PetBuffEv2, PetBuffEv5) VALUES
  (10, 1, 100, 101, 0), (20, 2, 200, 201, 0), (30, 4, 300, 0, 0), (40, 3, 400, 0, 0);
INSERT INTO PetBuffPresetData (PBPId, PBPName_Jpn, PBPBuffType, PBPBuffType1ItemIdList, PBPBuffType1CntList,
  AddCraftCount) VALUES
  (100, 'Find', 1, '7|8', '2|1', 0), (101, 'Find more', 1, '7|9|9', '5', 0), (200, 'Craft', 2, NULL, NULL, 1),
  (201, 'Craft more', 2, NULL, NULL, 3), (300, 'Quick', 4, NULL, NULL, 0), (400, 'Both', 3, '7', '1', 2);
INSERT INTO PetLvTable (PetLv, PetG1E1to2Exp, PetG1E4to5Exp) VALUES (1, 0, 0), (2, 100, 40), (3, 250, 90);
INSERT INTO PetGoodFeelingTable (PetGFId, PetGFName_Jpn, PetGFMinValue, PetGFMaxValue) VALUES
  (1, 'grumpy', -2000, -1000), (2, 'calm', -999, 0), (3, 'happy', 1, 1000);
INSERT INTO PetHouseExpend (PetHouseId, PetHouseSlotNum) VALUES (1, 3), (2, 5);
INSERT INTO PetEvolutionInfo (PetEvolutionId, PetGrade, PetEv1To2ItemIdList, PetEv1To2ItemValueList,
  PetEv1To2BuyPriceType, PetEv1To2BuyPriceValue, PetEv2To3ItemIdList, PetEv2To3ItemValueList) VALUES
  (1, 1, '7|8', '3|1', 1, 500, '7|8', '3');
INSERT INTO PetDefaultAction (PDAID, PDAFoodId) VALUES (1, 5), (2, 6);
INSERT INTO PetFoodType (PetFoodPresetId, PetEatCoolTime, PetEatAddGFPoint) VALUES (5, 600, 20), (6, 60, 0);
)";

// The field's balloon panel, recording the kinds removed and the pets given an explore balloon.
struct PetBalloons : QmNoFieldBalloons {
  std::vector<int32_t> removed;
  std::vector<int64_t> balloons;
  void RemoveBalloon(Ref_BalloonIconType kind) override { removed.push_back(static_cast<int32_t>(kind)); }
  void ShowExploreBallon(int64_t uid) override { balloons.push_back(uid); }
};

class PetTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    OpenAllTables(kPetTables);
    CDPet::ResetGFRange();
    QmNetwork::PacketRecvServerTime = Now();
    FieldBalloonsSeam().Install(panel_);
    user_ = &NewLogin();
  }
  void TearDown() override {
    CDPet::ResetGFRange();
    PlayerTest::TearDown();
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
  }
  rt::DateTime Now() const { return calendar_->UtcNow(); }
  int64_t In(double seconds) const { return QmUtil::DateTimeToUnixTimeStamp(Now().AddSeconds(seconds)); }
  void Frames(int n, double dt) {
    for (int i = 0; i < n; ++i) {
      calendar_->Advance(rt::TimeSpan::FromTicks(static_cast<int64_t>(dt * rt::TimeSpan::TicksPerSecond)));
      h_.Step(1, dt);
      CDTimer::UpdateTimers();
    }
    QmNetwork::PacketRecvServerTime = Now();  // the next record counts from here
  }
  // The application slept: every running timer is shifted by the time away (the server's time
  // is known again first, so a timer re-armed meanwhile counts from the present).
  void Sleep(double seconds) {
    calendar_->Advance(rt::TimeSpan::FromTicks(static_cast<int64_t>(seconds * rt::TimeSpan::TicksPerSecond)));
    h_.Jump(seconds);
    QmNetwork::PacketRecvServerTime = Now();
    CDTimer::AdjustTimers(seconds);
  }
  UserPetInfo Record(int64_t uid, int32_t petId = 1, int32_t buffId = 10) const {
    UserPetInfo r;
    r.petUid = uid;
    r.petId = petId;
    r.buffId = buffId;
    r.evolutionStep = 1;
    r.gfPointCheckTime = In(0);
    return r;
  }

  std::shared_ptr<rt::ManualClock> calendar_ =
      std::make_shared<rt::ManualClock>(rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  rt::ScopedClock scoped_{calendar_};
  testing_support::EngineHarness h_;
  CDUser* user_ = nullptr;
  std::shared_ptr<PetBalloons> panel_ = std::make_shared<PetBalloons>();
  std::vector<int32_t>& removed = panel_->removed;
  std::vector<int64_t>& balloons = panel_->balloons;
};

// A presenter on which one window type exists and is shown.
class ShownWindowPresenter : public TestPresenter {
 public:
  eQmWindowType shown = eQmWindowType::None;
  rt::Component* GetWindow(eQmWindowType type) override {
    return type == shown ? reinterpret_cast<rt::Component*>(&token_) : nullptr;
  }
  bool IsShowWindow(const rt::Component* window) override { return window != nullptr; }

 private:
  int token_ = 0;  // stands for the window: only compared, never used
};

TEST_F(PetTest, LevelBarIsFullAtTheTopLevelAndAtTheLastStep) {
  struct Case {
    int32_t exp, step;
    int32_t lv, realLv, cur, max;
    bool maxLv;
    const char* text;
  };
  const Case cases[] = {
      {0, 1, 1, 1, 0, 100, false, "1"},
      {120, 1, 2, 2, 20, 150, false, "2"},
      {300, 1, 3, 3, 150, 150, true, "MAX"},  // past the last threshold: a full bar, not 200 of 150
      {50, 5, 1, 3, 50, 50, true, "MAX"},     // last step: the last span of step 4, level 1 shown
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exp);
    CDPet pet;
    UserPetInfo r = Record(1);
    r.petExp = c.exp;
    r.evolutionStep = c.step;
    pet.SetByDB(r);
    EXPECT_EQ(pet.PetLv(), c.lv);
    EXPECT_EQ(pet.PetRealLv(), c.realLv);
    EXPECT_EQ(pet.PetExpCur(), c.cur);
    EXPECT_EQ(pet.PetExpMax(), c.max);
    EXPECT_EQ(pet.IsMaxLv(), c.maxLv);
    EXPECT_EQ(pet.PetLvText(), c.text);
  }
  // An unchanged experience with a new step keeps the level; experience 0 always recomputes.
  CDPet pet;
  UserPetInfo r = Record(1);
  r.petExp = 120;
  pet.SetByDB(r);
  r.evolutionStep = 5;
  pet.SetByDB(r);
  EXPECT_EQ(pet.PetLv(), 2);
  EXPECT_FALSE(pet.IsMaxLv());
  r.petExp = 0;
  pet.SetByDB(r);
  EXPECT_EQ(pet.PetRealLv(), 3);
  EXPECT_EQ(pet.PetLvText(), "MAX");
}

TEST_F(PetTest, RecordFillsNameGradeAndAffinityWithTheMoodBoundary) {
  CDPet pet;
  UserPetInfo r = Record(5, 2);
  r.petGFPoint = -999;
  pet.SetByDB(r);
  EXPECT_EQ(pet.PetName(), "Kiki");  // an empty name shows the table's
  EXPECT_EQ(pet.PetGradeSpriteName(), "icon_pet_grade_02");
  EXPECT_EQ(pet.PetGFName(), "calm");
  EXPECT_EQ(pet.PetGFPointMax(), 3000);
  EXPECT_EQ(pet.PetGFPointCur(), -999 + 1500);
  EXPECT_EQ(pet.PetStatusType(), Type_PetStatus::Good);
  EXPECT_FALSE(pet.IsAngry());
  r.petGFPoint = -1000;
  r.petName = "Rex";
  pet.SetByDB(r);
  EXPECT_EQ(pet.PetName(), "Rex");
  EXPECT_EQ(pet.PetStatusType(), Type_PetStatus::Bad);
  EXPECT_EQ(pet.PetGFSpriteName(), "icon_property_NPClike_01");
  EXPECT_EQ(pet.PetGFName(), "grumpy");
  EXPECT_TRUE(pet.IsAngry());
}

TEST_F(PetTest, TurningAngryPausesTheExplorationAndClearsItsBalloons) {
  CDPet pet;
  UserPetInfo r = Record(3);
  r.isEquip = true;
  r.exploreStartTime = In(0);
  r.exploreTermSec = 60;
  pet.SetByDB(r);
  ASSERT_TRUE(pet.IsCoolTimeExploreCheck());
  Frames(61, 1.0);
  EXPECT_EQ(balloons, std::vector<int64_t>{3});
  EXPECT_TRUE(pet.isCompleteExplore());

  // An equipped pet that arrives angry arms no exploration and drops the item balloons at once.
  CDPet angry;
  UserPetInfo a = Record(4);
  a.isEquip = true;
  a.petGFPoint = -1500;
  a.exploreStartTime = In(0);
  a.exploreTermSec = 60;
  angry.SetByDB(a);
  EXPECT_EQ(removed, std::vector<int32_t>{static_cast<int32_t>(Ref_BalloonIconType::PETBUFFGETITEM)});
  EXPECT_FALSE(angry.IsCoolTimeExploreCheck());
  EXPECT_FALSE(angry.IsAngry() && removed.size() != 1);  // a second read is no new transition
  EXPECT_EQ(removed.size(), 1u);

  // No exploration before 2001 (a start of 0 means none).
  CDPet idle;
  UserPetInfo i = Record(6);
  i.isEquip = true;
  i.exploreTermSec = 60;
  idle.SetByDB(i);
  EXPECT_FALSE(idle.IsCoolTimeExploreCheck());
}

TEST_F(PetTest, AffinityDecaysOnlyForTheEquippedPetAndStopsAtTheFloor) {
  struct Case {
    int32_t start;
    int32_t afterOne;
    bool armedAgain;
  };
  for (const Case& c : {Case{-1995, -2000, false}, Case{-1990, -2000, true}, Case{500, 490, true}}) {
    SCOPED_TRACE(c.start);
    CDPet pet;
    UserPetInfo r = Record(1);
    r.isEquip = true;
    r.petGFPoint = c.start;
    pet.SetByDB(r);
    Sleep(3660);  // one decay period and a minute
    EXPECT_EQ(pet.PetGFPoint(), c.afterOne);
    EXPECT_EQ(pet.IsCoolTimeGFPointCheck(), c.armedAgain);
    Sleep(3600);
    EXPECT_EQ(pet.PetGFPoint(), c.start == 500 ? 480 : -2000);
  }
  // Unequipped: the affinity and default-action timers are not armed, the food timer runs.
  CDPet kept;
  UserPetInfo r = Record(2);
  r.petGFPoint = 100;
  r.defaultActExpireTime = In(120);
  r.foodExpireTime = In(120);
  kept.SetByDB(r);
  EXPECT_FALSE(kept.IsCoolTimeDefaultAct());
  EXPECT_FALSE(kept.IsCoolTimeGFPointCheck());
  EXPECT_TRUE(kept.IsCoolTimeFood());
  Sleep(5 * 3600);
  EXPECT_EQ(kept.PetGFPoint(), 100);
  EXPECT_FALSE(kept.IsCoolTimeFood());
  // Unequipping a running pet pauses its exploration where it was.
  CDPet walker;
  UserPetInfo w = Record(3);
  w.isEquip = true;
  w.exploreStartTime = In(0);
  w.exploreTermSec = 600;
  walker.SetByDB(w);
  Frames(120, 1.0);
  w.isEquip = false;
  walker.SetByDB(w);
  Sleep(1200);
  EXPECT_TRUE(walker.PetExploreTimer().IsPause);
  EXPECT_NEAR(walker.PetExploreTimer().RemainSeconds(), 480.0f, 0.5f);
  EXPECT_TRUE(balloons.empty());
}

TEST_F(PetTest, AStaleDecayTimeCatchesUpStepByStepWithoutNesting) {
  CDPet pet;
  UserPetInfo r = Record(1);
  r.isEquip = true;
  r.petGFPoint = 0;
  r.gfPointCheckTime = In(-11 * 3600.0);  // due ten periods ago
  pet.SetByDB(r);
  // Ten overdue steps and the one due now, then armed for the next period.
  EXPECT_EQ(pet.PetGFPoint(), -110);
  EXPECT_TRUE(pet.IsCoolTimeGFPointCheck());
  EXPECT_NEAR(pet.PetGFPointCheckTimer().RemainSeconds(), 3600.0f, 1.0f);
}

TEST_F(PetTest, CoolDownEndsRefreshThePetCareWindowOfThatPetOnly) {
  // The care window listens only while it shows: `raised` hears every end, the window's counts
  // only those after it shows.
  CDPetCare* care = CDPetCare::Get();
  int raised = 0;
  rt::ScopedConnection any = care->OnEndDefaultAction().Connect([&] { ++raised; });
  int actionEnds = 0;
  int foodEnds = 0;
  rt::ScopedConnection action, food;
  auto pet = std::make_shared<CDPet>();
  UserPetInfo r = Record(8);
  r.isEquip = true;
  r.defaultActExpireTime = In(10);
  r.foodExpireTime = In(20);
  pet->SetByDB(r);
  care->InitPetData(pet, 1);
  Frames(11, 1.0);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(actionEnds, 0);  // the care window is not shown
  action = care->OnEndDefaultAction().Connect([&] { ++actionEnds; });
  food = care->OnEndGiveFood().Connect([&] { ++foodEnds; });
  Frames(10, 1.0);
  EXPECT_EQ(foodEnds, 1);
  // Another pet in care: this pet's ends are not its business.
  auto other = std::make_shared<CDPet>();
  other->SetByDB(Record(9));
  care->InitPetData(other, 1);
  r.defaultActExpireTime = In(5);
  pet->SetByDB(r);
  Frames(6, 1.0);
  EXPECT_EQ(actionEnds, 0);
  EXPECT_EQ(raised, 1);
}

TEST_F(PetTest, HouseCountsSlotsWithoutTheEquippedAndTemporaryPets) {
  UserInfo info;
  info.userPetInfo.emplace();
  for (int64_t uid : {1, 2, 3, 4}) {
    auto r = std::make_shared<UserPetInfo>(Record(uid));
    r->isEquip = uid == 4;
    (*info.userPetInfo)[uid] = r;
  }
  auto temp = std::make_shared<UserPetInfo>(Record(9));
  temp->isTemp = true;
  (*info.userPetInfo)[9] = temp;
  info.equippedPetUid = 2;  // the pets' own flags decide
  UserGameData game;
  game.petHouseId = 1;
  CDPetHouse& house = *user_->PetHouse;
  house.SetByDB(&info, &game);
  EXPECT_EQ(house.EquipPetUid(), 4);
  EXPECT_EQ(house.CurPetHouseSlotCount(), 3);
  EXPECT_EQ(house.PetHouseSlotCount(), 3);
  EXPECT_EQ(house.EnoughtInventoryType(), Type_EnoughInventory::LackInventory);
  EXPECT_TRUE(house.IsHaveTempPet());
  EXPECT_EQ(house.GetPet(9), nullptr);
  EXPECT_EQ(house.GetPetList().size(), 3u);
  EXPECT_TRUE(house.IsPetHouseSlotExpend());
  EXPECT_FALSE(house.AddPet(Record(1)));  // already kept
  EXPECT_EQ(house.PetList.size(), 4u);
  house.SetpetHouseId(2);
  EXPECT_EQ(house.PetHouseSlotCount(), 5);
  EXPECT_FALSE(house.IsPetHouseSlotExpend());  // the last step
  EXPECT_EQ(house.EnoughtInventoryType(), Type_EnoughInventory::EnoughInventory);
  EXPECT_TRUE(house.DelPet(1));
  EXPECT_FALSE(house.DelPet(1));
  EXPECT_EQ(house.CurPetHouseSlotCount(), 2);
}

TEST_F(PetTest, EquippedBuffTextsFollowThePresetAndSurviveUnequipping) {
  CDPetHouse& house = *user_->PetHouse;
  UserPetInfo r = Record(1, 1, 10);
  r.isEquip = true;
  house.AddPet(r);
  EXPECT_TRUE(house.IsShowBuffType1());
  EXPECT_FALSE(house.IsShowBuffType2());
  EXPECT_EQ(house.EquipPetBuffText(), "Find");
  ASSERT_EQ(house.PetBuffItemList().size(), 2u);
  EXPECT_EQ(house.PetBuffItemList()[0].ItemCnt, 2);
  EXPECT_TRUE(house.IsShowCraftingBuffOnlyText());
  // A preset with a shorter count list: the rest count 1, a repeated id is listed once.
  house.UpdatePetBuffInfo(101);
  ASSERT_EQ(house.PetBuffItemList().size(), 2u);
  EXPECT_EQ(house.PetBuffItemList()[0].ItemCnt, 5);
  EXPECT_EQ(house.PetBuffItemList()[1].ItemId, 9);
  EXPECT_EQ(house.PetBuffItemList()[1].ItemCnt, 1);
  // The farming-time preset shows its name twice and no crafting count.
  house.UpdatePetBuffInfo(300);
  EXPECT_EQ(house.EquipPetBuffText(), "Quick");
  EXPECT_EQ(house.PetCraftingBuffText(), "Quick");
  EXPECT_EQ(house.EquipPetCraftingCount(), 0);
  EXPECT_TRUE(house.IsShowCraftingBuffOnlyText());
  house.UpdatePetBuffInfo(100);
  r.isEquip = false;
  EXPECT_TRUE(house.ChangePet(&r));
  EXPECT_EQ(house.EquipPetUid(), 0);
  EXPECT_FALSE(house.IsEquipPet());
  EXPECT_FALSE(house.IsShowBuffType1());
  EXPECT_EQ(house.EquipPetBuffText(), "Find");
  UserPetInfo unknown = Record(77);
  EXPECT_FALSE(house.ChangePet(&unknown));
  EXPECT_FALSE(house.ChangePet(static_cast<const UserPetInfo*>(nullptr)));
}

TEST_F(PetTest, EvolutionComparesTheNextStepAndPricesItsMaterials) {
  CDPet pet;
  pet.SetByDB(Record(1, 1, 10));
  CDPetEvolution& evo = *CDPetEvolution::Get();
  evo.Init(&pet);
  ASSERT_EQ(evo.PetBuffItemList().size(), 3u);  // 7 x5, 9, 9 (no duplicate check here)
  EXPECT_EQ(evo.PetBuffItemList()[0].ItemAddCnt, 3);
  EXPECT_FALSE(evo.PetBuffItemList()[0].IsNew);
  EXPECT_TRUE(evo.PetBuffItemList()[1].IsNew);
  EXPECT_EQ(evo.PetGetItemBuffText(), "Find more");
  EXPECT_TRUE(evo.PetEvolutionNeedMaterial());
  ASSERT_EQ(evo.PetEvolutionMaterialItemList().size(), 2u);
  EXPECT_EQ(evo.PetEvolutionMaterialItemList()[0].RequireCount, 3);
  EXPECT_FALSE(evo.AblePetEvolution());  // nothing held
  EXPECT_EQ(evo.PetEvolutionPrice(), 500);
  EXPECT_EQ(evo.PetEvolutionPriceType(), Ref_PriceType::CASH);
  // Step 2's material lists differ in length: no materials, so nothing stops the evolution.
  UserPetInfo two = Record(1, 1, 10);
  two.evolutionStep = 2;
  pet.SetByDB(two);
  evo.Init(&pet);
  EXPECT_FALSE(evo.PetEvolutionNeedMaterial());
  EXPECT_TRUE(evo.AblePetEvolution());
  // At the last step: no next preset and no evolution row.
  UserPetInfo five = Record(1, 1, 20);
  five.evolutionStep = 5;
  pet.SetByDB(five);
  evo.Init(&pet);
  EXPECT_EQ(evo.PetCraftingCount(), 0);
  EXPECT_EQ(evo.PetGetItemBuffText(), "");
  EXPECT_TRUE(evo.PetBuffItemList().empty());
  EXPECT_EQ(evo.PetEvolutionPrice(), 0);
  EXPECT_EQ(evo.PetEvolutionPriceType(), Ref_PriceType::GOLD);
  // Crafting buff: the next step's count and its increase.
  pet.SetByDB(Record(1, 1, 20));
  evo.Init(&pet);
  EXPECT_EQ(evo.PetCraftingCount(), 3);
  EXPECT_EQ(evo.PetAddCraftingCount(), 2);
  evo.Init(nullptr);
  EXPECT_EQ(evo.PetUid(), 0);
}

TEST_F(PetTest, InfoPopupGatesItsButtonsForTemporaryAndExploringPets) {
  auto presenter = std::make_shared<ShownWindowPresenter>();
  UiPresenterSeam().Install(presenter);
  CDPetData& info = *CDPetData::Get();
  auto temp = std::make_shared<CDPet>();
  UserPetInfo t = Record(1, 1, 40);
  t.isTemp = true;
  temp->SetByDB(t);
  info.InitPetData(temp);
  EXPECT_FALSE(info.EnableEvolution());
  EXPECT_FALSE(info.EnableKeep());
  EXPECT_FALSE(info.VisibieEquip());
  EXPECT_FALSE(info.EnableChangeName());
  EXPECT_EQ(info.PetGetItemBuffText(), "Both");
  EXPECT_EQ(info.PetCraftingCount(), 2);
  EXPECT_TRUE(info.IsShowGetItemBuff());
  EXPECT_FALSE(info.IsShowCraftingBuffOnlyText());
  auto kept = std::make_shared<CDPet>();
  kept->SetByDB(Record(2, 1, 10));
  presenter->shown = eQmWindowType::AirBalloon_main;
  info.InitPetData(kept);
  EXPECT_TRUE(info.VisibieEquip());
  EXPECT_FALSE(info.EnableEquip());  // shown but disabled while the balloon expedition is open
  EXPECT_TRUE(info.EnableChangeName());
  presenter->shown = eQmWindowType::None;
  info.Reflash();
  EXPECT_TRUE(info.EnableEquip());
  info.InitPetDataByEvolution(kept, 1);
  EXPECT_TRUE(info.IsEvolutionInfo());
  EXPECT_EQ(info.PetGetItemBuffText(), "Find more");
  kept.reset();
  EXPECT_EQ(info.Pet(), nullptr);  // the popup does not keep a released pet
}

TEST_F(PetTest, CareShowsCoolDownsAndPricesTheSkipPerStartedHour) {
  struct Price {
    float seconds;
    int32_t price;
  };
  for (const Price& p : {Price{0, 1}, Price{1, 1}, Price{3600, 1}, Price{3601, 2}, Price{7200, 2}, Price{7200.5f, 3}})
    EXPECT_EQ(CDPetCare::GetResetCoolTimePrice(p.seconds), p.price) << p.seconds;

  CDPetCare& care = *CDPetCare::Get();
  auto pet = std::make_shared<CDPet>();
  UserPetInfo r = Record(1);
  r.isEquip = true;
  r.defaultActExpireTime = In(90);
  r.foodExpireTime = In(5400);
  pet->SetByDB(r);
  care.InitPetData(pet, 1);
  EXPECT_EQ(care.DefaultActCoolTimeMax(), 600);
  EXPECT_EQ(care.DefaultActGFPoint(), 20);
  EXPECT_TRUE(care.IsCoolTimeDefaultAct());
  EXPECT_FALSE(care.IsShowGFPoint());  // the gain shows only while not cooling down
  EXPECT_EQ(care.DefaultActCoolTimeCur(), 90);
  EXPECT_EQ(care.ResetFoodCoolTimePrice(), 2);
  Frames(91, 1.0);
  care.UpdateTimeText();
  EXPECT_TRUE(care.IsShowGFPoint());
  EXPECT_EQ(care.DefaultActCoolTimeCur(), 0);
  care.InitPetData(pet, 2);  // an action without affinity gain never shows one
  EXPECT_FALSE(care.IsShowGFPoint());
  // Several pets: no pet held, nothing refreshed.
  care.InitPetData(nullptr, 1);
  EXPECT_FALSE(care.IsCoolTimeFood());
  EXPECT_EQ(care.DefaultActGFPoint(), 20);
  EXPECT_EQ(care.ResetFoodCoolTimePrice(), 2);
}

TEST_F(PetTest, CatchViewReadsNothingWithoutAPetAndProgressFollowsTheMood) {
  CDPetTaming& taming = *CDPetTaming::Get();
  EXPECT_EQ(taming.petID(), 0);
  EXPECT_EQ(taming.petUId(), 0);
  EXPECT_EQ(taming.petEvolutionSetp(), 0);
  auto caught = std::make_shared<CDPet>();
  caught->SetByDB(Record(11, 2));
  taming.SetTempPet(caught);
  EXPECT_EQ(taming.petUId(), 11);
  EXPECT_EQ(taming.PetName(), "Kiki");
  EXPECT_EQ(taming.PetGradeIconPath(), "icon_pet_grade_02");
  EXPECT_FALSE(taming.IsEquipPet());

  CDPetTamingAction::Get()->InitTimer(3.0);
  EXPECT_TRUE(CDPetTamingAction::Get()->IsRemainCountTime());
  Frames(4, 1.0);
  EXPECT_FALSE(CDPetTamingAction::Get()->IsRemainCountTime());

  auto pet = std::make_shared<CDPet>();
  UserPetInfo r = Record(1);
  r.isEquip = true;
  r.petGFPoint = -1200;
  r.exploreStartTime = In(0);
  r.exploreTermSec = 300;
  pet->SetByDB(r);
  CDPetProgress& progress = *CDPetProgress::Get();
  progress.InitPetData(pet);
  EXPECT_TRUE(progress.IsShowBad());
  EXPECT_FALSE(progress.IsShowCoolTime());
  r.petGFPoint = 10;
  pet->SetByDB(r);  // the server lifts the mood; the exploration runs again
  progress.UpdatePetInfo(false);
  EXPECT_FALSE(progress.IsShowBad());
  EXPECT_TRUE(progress.IsShowCoolTime());
  EXPECT_EQ(progress.CoolTimeMax(), 300);
  Frames(301, 1.0);
  progress.UpdatePetInfo(false);  // the countdown ended: the next frame updates the view
  EXPECT_FALSE(progress.IsShowCoolTime());
}

// ---- the local mode's records

std::shared_ptr<QmDBPet> LocalPet(int64_t uid, rt::DateTime now, int32_t petId = 1, int32_t buffId = 10) {
  auto r = std::make_shared<QmDBPet>();
  r->PetUid = uid;
  r->PetId = petId;
  r->PetBuffId = buffId;
  r->PetEvolutionStep = 1;
  r->GFPointCheckTime = now;
  return r;
}

TEST_F(PetTest, ALocalPetRunsItsCoolDownsFromTheRecordsTimes) {
  // Equipped: exploring since 10 s ago (a stack per minute), fed with 10 minutes to go, its
  // default action due in 2 minutes, its affinity period begun now.
  auto r = LocalPet(5, Now());
  r->IsEquip = true;
  r->PetExp = 120;
  r->FoodExpireTime = Now().AddSeconds(600);
  r->DefaultActExpireTime = Now().AddSeconds(120);
  r->ExploreStartTime = Now().AddSeconds(-10);
  r->ExploreTermSec = 60;
  CDPet pet;
  pet.SetByDB(*r);
  EXPECT_EQ(pet.PetUid, 5);
  EXPECT_EQ(pet.PetName(), "Momo") << "an empty local name shows the table's";
  EXPECT_EQ(pet.PetLv(), 2);
  EXPECT_EQ(pet.PetExpCur(), 20);
  EXPECT_EQ(pet.PetExpMax(), 150);
  EXPECT_EQ(pet.GFPointCheckTime, Now().AddSeconds(3600)) << "the next decay is one local period on";
  struct Expect {
    const char* name;
    const CDTimer& timer;
    double remain;
  };
  for (const Expect& e : {Expect{"explore", pet.PetExploreTimer(), 50}, Expect{"act", pet.PetDefaultActTimer(), 120},
                          Expect{"food", pet.PetFoodTimer(), 600}, Expect{"gf", pet.PetGFPointCheckTimer(), 3600}}) {
    EXPECT_NEAR(e.timer.RealRemainSeconds(), e.remain, 1) << e.name;
    EXPECT_FALSE(e.timer.IsPause) << e.name;
  }
  Frames(51, 1.0);
  EXPECT_EQ(balloons, std::vector<int64_t>{5}) << "the first stack is due";

  // Unequipped by a later local record: the exploration stops, only the food keeps running.
  r->IsEquip = false;
  pet.SetByDB(*r);
  EXPECT_FALSE(pet.isCompleteExplore());
  EXPECT_TRUE(pet.PetExploreTimer().IsPause);
  EXPECT_TRUE(pet.PetDefaultActTimer().IsPause);
  EXPECT_TRUE(pet.PetGFPointCheckTimer().IsPause);
  EXPECT_FALSE(pet.PetFoodTimer().IsPause);

  // A named pet keeps its name; a start of the year 1 arms no exploration.
  auto named = LocalPet(6, Now());
  named->PetName = "Rex";
  named->IsEquip = true;
  named->ExploreTermSec = 60;
  CDPet other;
  other.SetByDB(*named);
  EXPECT_EQ(other.PetName(), "Rex");
  EXPECT_FALSE(other.IsCoolTimeExploreCheck());
}

TEST_F(PetTest, TheLocalHouseFillsFromItsPetMapAndDerivesTheEquippedPet) {
  CDPetHouse& house = *user_->PetHouse;
  QmDBPetHouse record;
  record.PetHouseId = 1;
  record.EquipPetUid = 99;  // stale: the pets' own flags decide
  auto equipped = LocalPet(7, Now());
  equipped->IsEquip = true;
  auto temp = LocalPet(9, Now(), 2);
  temp->IsTemp = true;
  record.PetDic[7] = equipped;
  record.PetDic[3] = LocalPet(3, Now());
  record.PetDic[9] = temp;
  house.SetByDB(&record);
  ASSERT_EQ(house.PetList.size(), 2u);
  EXPECT_EQ(house.PetList[0]->PetUid, 7) << "the map's order, not the keys'";
  EXPECT_EQ(house.PetList[1]->PetUid, 3);
  ASSERT_TRUE(house.TempPet());
  EXPECT_EQ(house.TempPet()->PetUid, 9);
  EXPECT_EQ(house.EquipPetUid(), 7);
  EXPECT_EQ(house.EquipPetBuffText(), "Find");
  EXPECT_EQ(house.CurPetHouseSlotCount(), 1);
  EXPECT_EQ(house.PetHouseSlotCount(), 3);
  EXPECT_TRUE(house.IsPetHouseSlotExpend());

  EXPECT_FALSE(house.AddPet(record.PetDic[3].get())) << "already kept";
  EXPECT_FALSE(house.AddPet(static_cast<const QmDBPet*>(nullptr)));
  EXPECT_TRUE(house.AddPet(LocalPet(11, Now()).get()));
  EXPECT_EQ(house.CurPetHouseSlotCount(), 2);

  // The changed pets of a local answer: the equipped one put back in the house.
  QmDBPetHouse::PetMap changed;
  auto back = LocalPet(7, Now());
  changed[7] = back;
  house.ChangePetByList(&changed);
  EXPECT_EQ(house.EquipPetUid(), 0);
  EXPECT_FALSE(house.IsShowBuffType1());
  EXPECT_EQ(house.CurPetHouseSlotCount(), 3);
  EXPECT_FALSE(house.ChangePet(LocalPet(42, Now()).get())) << "not in the house";

  // The record reads back from its saved form (with the game's number importers).
  Quenmar::Network::QmNetFunction::InitLitJson();
  const std::optional<std::string> json = LitJsonDovrel::JsonMapper::ToJson(record);
  ASSERT_TRUE(json);
  const auto read = LitJsonDovrel::JsonMapper::ToObject<QmDBPetHouse>(*json);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->PetDic.size(), 3u);
  EXPECT_EQ(read->PetDic.begin()->first, 7);
  ASSERT_TRUE(read->PetDic.contains(7) && read->PetDic.contains(9));
  EXPECT_TRUE(read->PetDic.find(7)->second->IsEquip);
  EXPECT_TRUE(read->PetDic.find(9)->second->IsTemp);
  EXPECT_EQ(read->PetDic.find(7)->second->GFPointCheckTime, Now());
  EXPECT_EQ(read->EquipPetUid, 99);

  house.SetByDB(nullptr);
  EXPECT_TRUE(house.PetList.empty());
}

TEST_F(PetTest, TheLocalUserRecordFillsThePetHouse) {
  QmDBUser dbUser;
  dbUser.PetHouse = std::make_shared<QmDBPetHouse>();
  dbUser.PetHouse->PetHouseId = 2;
  auto pet = LocalPet(4, Now(), 2);
  pet->IsEquip = true;
  dbUser.PetHouse->PetDic[4] = pet;
  user_->SetByDB(dbUser);
  ASSERT_TRUE(user_->PetHouse->GetEquipPet());
  EXPECT_EQ(user_->PetHouse->GetEquipPet()->PetName(), "Kiki");
  EXPECT_EQ(user_->PetHouse->PetHouseSlotCount(), 5);
  EXPECT_FALSE(user_->PetHouse->IsPetHouseSlotExpend()) << "the last expansion step";
}

}  // namespace
}  // namespace player_test
