#include <memory>
#include <string>
#include <vector>

#include "context/affinity/cd_gf_info.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_farm_data.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_house.h"
#include "context/home/cd_invite_npc.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_perfume.h"
#include "context/level/cd_level_info.h"
#include "engine_harness.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/tables/value_format_type.h"
#include "gamedata/world/farm_data.h"
#include "gamedata/world/gf_table.h"
#include "gamedata/world/npc_data.h"
#include "gamedata/world/npc_invite_rew_table.h"
#include "gamedata/world/npc_invite_script_table.h"
#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "network/qm_time_system.h"
#include "../../player_fixture.h"
#include "runtime/base/clock.h"
#include "runtime/engine/game_object.h"

namespace player_test {
namespace {

#define QM_HOME_EXTRA_TABLES(X) X(NpcData) X(GFTable) X(NpcInviteRewTable) X(NpcInviteScriptTable) X(FarmData) X(BuffDesc) X(ValueFormatType)

class HomeWindowDataTest : public PlayerTest {
 protected:
  void Open(const std::string& rows) {
    std::string schema;
#define QM_EXTRA_(T) DBC_##T::Clear(), schema += DBC_CreateTableSql(DBC_##T::TableInfo());
    QM_HOME_EXTRA_TABLES(QM_EXTRA_)
#undef QM_EXTRA_
    OpenTables(schema + rows);
    user_ = &NewLogin();
  }
  void TearDown() override {
    CDTimer::ClearTimers();
    PlayerTest::TearDown();
#define QM_EXTRA_(T) DBC_##T::Clear();
    QM_HOME_EXTRA_TABLES(QM_EXTRA_)
#undef QM_EXTRA_
    QmUtil::ResetTimeState();
  }
  CDUser* user_ = nullptr;
};

// ---- NPC invitation

// NPC 1 has two reward rows (the lower id asks affinity 2), 2 is not met, 3 asks level 5, 4 is
// not invitable, 5 is listed first by its sort index. Lines: NPC 1 has one for affinity 2..3.
// Affinity level n takes 10 n experience.
constexpr const char* kNpcRows =
    "INSERT INTO NpcData (NpcId, NpcIcon, IsInvitable, SortIndex, IsGFTable) VALUES (1, 'npc_a', 1, 20, 1),"
    " (2, 'npc_b', 1, 10, 1), (3, 'npc_c', 1, 30, 1), (4, 'npc_d', 0, 5, 1), (5, 'npc_e', 1, 1, 1);"
    "INSERT INTO GFTable (GFLv, GFExp) VALUES (0, 0), (1, 10), (2, 20), (3, 30), (4, 40), (5, 50);"
    "INSERT INTO NpcInviteRewTable (NpcRewId, NpcId, NpcGFMinLv, ReqLevel) VALUES (9, 1, 0, 1), (5, 1, 2, 1),"
    " (6, 2, 0, 1), (7, 3, 1, 5), (8, 4, 0, 1), (10, 5, 0, 1);"
    "INSERT INTO NpcInviteScriptTable (ScriptId, NpcId, NpcGFMinLv, NpcGFMaxLv, AnimName) VALUES"
    " (1, 1, 2, 3, 'wave'), (2, 1, 4, 9, 'dance'), (3, 5, 0, 9, 'bow');";

class InviteNpcTest : public HomeWindowDataTest {
 protected:
  void SetUp() override {
    HomeWindowDataTest::SetUp();
    Open(kNpcRows);
    QmUtil::ResetTimeState();
    QmNetwork::PacketRecvServerTime = calendar_->UtcNow();
    user_->LevelInfo->SetUserLevel(5);
  }
  int64_t MsFromNow(double seconds) const {
    return QmUtil::DateTimeToUnixTimeStamp(calendar_->UtcNow() + rt::TimeSpan::FromSeconds(seconds));
  }
  // The player's affinity context: every NPC but 2 met (while met_) at affinity gfLevel_.
  void StageAffinity() {
    CDGFInfo& info = *user_->GFInfo;
    info.UserGFInfoDic.clear();
    info.GF_Dic.clear();
    if (!met_) return;
    for (int32_t npc : {1, 3, 4, 5}) {
      auto met = std::make_shared<UserGFInfo>();
      met->npcId = npc;
      met->haveGotten = true;
      info.UserGFInfoDic[npc] = met;
      info.SetGFExp(npc, gfLevel_ * 10);
    }
  }
  std::vector<int32_t> Listed() {
    if (stageAffinity_) StageAffinity();
    std::vector<int32_t> out;
    for (const auto& slot : CDInviteNPC::Get()->GetInviteNpcList()) out.push_back(slot->NpcId());
    return out;
  }

  std::shared_ptr<rt::ManualClock> calendar_ =
      std::make_shared<rt::ManualClock>(rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  rt::ScopedClock scoped_{calendar_};
  testing_support::EngineHarness h_;
  bool met_ = true;
  int32_t gfLevel_ = 2;
  bool stageAffinity_ = true;
};

TEST_F(InviteNpcTest, TheResetPriceCountsStartedHours) {
  CDInviteNPC& invite = *CDInviteNPC::Get();
  struct Case {
    double seconds;
    int32_t price;
  } cases[] = {{3600, 1}, {3600.5, 2}, {7200, 2}, {7201, 3}, {0, 1}};
  for (const Case& c : cases) {
    invite.InitTimer(MsFromNow(c.seconds));
    EXPECT_EQ(invite.isRemainCoolTime(), c.seconds > 0) << c.seconds;
    EXPECT_EQ(invite.GetResetCoolTimePrice(), c.price) << c.seconds;
  }
}

TEST_F(InviteNpcTest, TheListFollowsTheFirstRewardRowTheMeetingAndTheLevels) {
  // Affinity 2 and level 5: NPC 1 (gated by its row 5), 3 and 5; never 2 or 4.
  EXPECT_EQ(Listed(), (std::vector<int32_t>{5, 1, 3}));
  auto list = CDInviteNPC::Get()->GetInviteNpcList();
  EXPECT_EQ(list.front()->NpcIcon(), std::optional<std::string>("npc_e"));
  EXPECT_EQ(list.front()->GFLevel(), 2);
  // One affinity level below NPC 1's row 5, one player level below NPC 3's.
  gfLevel_ = 1;
  user_->LevelInfo->SetUserLevel(4);
  EXPECT_EQ(Listed(), (std::vector<int32_t>{5}));
  met_ = false;
  EXPECT_EQ(Listed(), std::vector<int32_t>{});
}

TEST_F(InviteNpcTest, ThePlayersAffinityContextSaysWhoWasMet) {
  stageAffinity_ = false;
  EXPECT_EQ(Listed(), std::vector<int32_t>{});
  for (int32_t npc : {1, 5}) {
    auto met = std::make_shared<UserGFInfo>();
    met->npcId = npc;
    met->haveGotten = true;
    user_->GFInfo->UserGFInfoDic[npc] = met;
  }
  // Without experience both are at level 0: NPC 1's row asks for 2.
  EXPECT_EQ(Listed(), std::vector<int32_t>{5});
}

TEST_F(InviteNpcTest, AnInvitedNpcSaysALineOfItsAffinityRange) {
  CDInviteNPC& invite = *CDInviteNPC::Get();
  const auto* line = invite.GetNpcInviteScripte(1, 3);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->AnimName(), "wave");
  EXPECT_EQ(invite.GetNpcInviteScripte(1, 5)->AnimName(), "dance");
  EXPECT_EQ(invite.GetNpcInviteScripte(1, 1), nullptr);
  EXPECT_EQ(invite.GetNpcInviteScripte(3, 2), nullptr);
}

TEST_F(InviteNpcTest, TheEndOfTheCoolDownRefreshesAnOpenItemWindow) {
  // Every end closes the reset question; the item window, which listens only while it shows,
  // chooses its sub-state again.
  CDInviteNPC& invite = *CDInviteNPC::Get();
  int refreshed = 0, closed = 0;
  rt::ScopedConnection box = invite.OnEndCoolTime().Connect([&] { ++closed; });
  rt::ScopedConnection shownWindow;

  UserInviteNpcFood record;
  record.releaseCoolTime = MsFromNow(2);
  invite.SetByDB(&record);
  EXPECT_EQ(invite.ReleaseCoolTime(), record.releaseCoolTime);
  EXPECT_TRUE(invite.isRemainCoolTime());
  shownWindow = invite.OnEndCoolTime().Connect([&] { ++refreshed; });
  for (int i = 0; i < 4; ++i) {
    calendar_->Advance(rt::TimeSpan::FromSeconds(0.75));
    h_.Step(1, 0.75);
    CDTimer::UpdateTimers();
  }
  EXPECT_FALSE(invite.isRemainCoolTime());
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(closed, 1);

  // A new cool-down ended by the server at once: the window is hidden, only the box closes.
  shownWindow.Disconnect();
  invite.InitTimer(MsFromNow(600));
  invite.InitTimer(0);
  EXPECT_FALSE(invite.isRemainCoolTime());
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(closed, 2);
  invite.SetByDB(static_cast<const UserInviteNpcFood*>(nullptr));
  EXPECT_EQ(invite.ReleaseCoolTime(), 0);
}

// ---- Farm, booster and mine slot popups

// Farms: 1 a crop (an hour, 7 exp) of item 40; 2 fishing with five products (one repeated) and a
// rare one; 3 a mine with a rare product; 4 a mine slot eating item 46; 5 consumable; 6 a mine
// slot that lists nothing. Perfumes 30 to 32 give farm buffs; pet preset 7 gives 10 % time.
constexpr const char* kFarmRows =
    "INSERT INTO FarmData (FarmId, FarmType, MakeType, GrowthTime, UserExp, GetItemId, RareItemId, UseItemId,"
    " AtlasType, IconId, Name_Jpn) VALUES"
    " (1, 2, 1, 3600, 7, '40', NULL, 0, 2, 'wheat', 'wheat field'), (2, 2, 6, 60, 1, '41|42|41|43|44', '45', 0, 2, 'pond', ''),"
    " (3, 2, 7, 60, 1, '41', '45', 0, 2, 'mine', ''), (4, 7, 7, 60, 1, NULL, NULL, 46, 2, 'slot', ''),"
    " (5, 3, 1, 60, 1, '40', NULL, 0, 2, 'bush', ''), (6, 6, 7, 60, 1, NULL, NULL, 0, 2, 'empty', '');"
    "INSERT INTO ItemData (ItemId, ItemType, AtlasType, IconId, MaxStack, UseSlot, BuffItemGroupId, BuffTime, BuffID,"
    " BuffValue, BuffDesc, BuffDescValue, Name_Jpn) VALUES"
    " (40, 1, 1, 'i40', 9999, 1, 0, 0, NULL, NULL, NULL, NULL, 'wheat'), (41, 1, 1, 'i41', 9999, 1, 0, 0, NULL, NULL, NULL, NULL, ''),"
    " (42, 1, 1, 'i42', 99, 1, 0, 0, NULL, NULL, NULL, NULL, ''), (43, 1, 1, 'i43', 99, 1, 0, 0, NULL, NULL, NULL, NULL, ''),"
    " (45, 1, 1, 'i45', 99, 1, 0, 0, NULL, NULL, NULL, NULL, ''), (46, 1, 3, 'ore', 99, 1, 0, 0, NULL, NULL, NULL, NULL, ''),"
    " (30, 1, 1, '', 1, 1, 21, -1, '1|5|10', '15|600|10', NULL, NULL, 'perfume a'),"
    " (31, 1, 1, '', 1, 1, 22, -1, '1', '-20', NULL, NULL, 'perfume b'),"
    " (32, 1, 1, '', 1, 1, 23, -1, '10', '120', NULL, NULL, 'perfume c'),"
    " (50, 1, 1, '', 99, 1, 0, 0, NULL, NULL, '10', '25', 'quick booster'),"
    " (51, 1, 1, '', 99, 1, 0, 0, NULL, NULL, '1', '30', 'rich booster');"
    "INSERT INTO PetBuffPresetData (PBPId, PBPBuffType, PBPBuffTypeValue) VALUES (7, 4, 10);"
    "INSERT INTO PetBuffInfo (PetBuffId, PetBuffType, PetBuffEv1) VALUES (7, 4, 7);"
    "INSERT INTO BuffDesc (Value, ToolTipDesc_Jpn, ValueInDesc, ValueFormat) VALUES (10, 'growth -{0}', 1, 2),"
    " (1, 'more exp', 0, 2);"
    "INSERT INTO ValueFormatType (Value, ValueFormat_Jpn) VALUES (2, '{0}%');";

class FarmDataTest : public HomeWindowDataTest {
 protected:
  void SetUp() override {
    HomeWindowDataTest::SetUp();
    Open(kFarmRows);
    QmNetwork::PacketRecvServerTime = QmTimeSystem::UtcNow();
  }
  void Wear(std::vector<int32_t> perfumes) {
    proto::Map<int32_t, proto::Obj<UserItemConsumingBuff>> records;
    records.emplace();
    int32_t key = 0;
    for (int32_t id : perfumes) {
      auto r = std::make_shared<UserItemConsumingBuff>();
      r->itemId = id;
      (*records)[++key] = r;
    }
    user_->Perfume->SetByDB(records);
  }
  // A pet of farm-time buff 7 (type 4), equipped, in a good mood or at the angry minimum.
  void EquipPet(bool angry) {
    UserPetInfo pet;
    pet.petUid = 1;
    pet.buffId = 7;
    pet.evolutionStep = 1;
    pet.isEquip = true;
    user_->PetHouse->DelPet(1);
    user_->PetHouse->AddPet(pet);
    // The mood follows the affinity; at the good minimum the pet is angry.
    user_->PetHouse->GetPet(1)->SetPetGFPoint(angry ? CDPet::PET_GF_POINT_GOOD_MIN : 0);
  }
  std::vector<int32_t> Entries() const {
    std::vector<int32_t> out;
    for (const auto& e : CDFarmData::Get()->MultiTypes()) out.push_back(e->IsShow() ? e->ItemId : -e->ItemId);
    return out;
  }
};

TEST_F(FarmDataTest, ExpAndGrowthTimeTakeThePlayersAndACalmPetsBuffs) {
  const DBC_FarmData* crop = DBC_FarmData::GetData(1, false);
  CDFarmData& popup = *CDFarmData::Get();
  struct Case {
    std::vector<int32_t> perfumes;
    int pet;  // 0 none, 1 calm, 2 angry
    int32_t buffExp;
    int32_t seconds;
    bool buffedTime;
  } cases[] = {
      {{30}, 1, 1, 2400, true},    // 7 x 15 / 100; (100 - 10 - 10) x (3600 - 600) / 100
      {{30}, 2, 1, 2700, true},    // the angry pet lends nothing
      {{31}, 0, 0, 3600, false},   // a negative exp buff counts as none; no time buff
      {{30, 32}, 0, 1, 0, true},   // more than 100 %: no time at all
  };
  for (const Case& c : cases) {
    Wear(c.perfumes);
    user_->PetHouse->DelPet(1);
    if (c.pet) EquipPet(c.pet == 2);
    popup.InitFarmData(crop);
    EXPECT_EQ(popup.UserExp(), 7);
    EXPECT_EQ(popup.UserBuffExp(), c.buffExp) << c.seconds;
    EXPECT_EQ(popup.IsShowUserBuffExp(), c.buffExp > 0);
    EXPECT_EQ(popup.IsShowBuffGrowthTime(), c.buffedTime) << c.seconds;
    EXPECT_EQ(popup.GrowthTimeText(), std::optional<std::string>(QmUtil::GetLabelTime(c.seconds, false))) << c.seconds;
  }
  EXPECT_EQ(popup.FarmName(), std::optional<std::string>("wheat field"));
}

TEST_F(FarmDataTest, ProductsAreListedOnceEachUpToThreeWithOwnedCounts) {
  user_->Inventory->AddStackItem(40, 1000);
  user_->Inventory->AddStackItem(41, 999);
  CDFarmData& popup = *CDFarmData::Get();
  // A crop shows its one product, capped at 999+.
  popup.InitFarmData(DBC_FarmData::GetData(1, false));
  EXPECT_TRUE(popup.IsShowGetItemHaveCount());
  EXPECT_TRUE(popup.OneType->IsShow());
  EXPECT_EQ(popup.OneType->GetItemHaveCount(), std::optional<std::string>("999+"));
  // Fishing: the repeated product once, only the first three; the rare one finds no place.
  popup.InitFarmData(DBC_FarmData::GetData(2, false));
  EXPECT_FALSE(popup.OneType->IsShow());
  EXPECT_EQ(Entries(), (std::vector<int32_t>{41, 42, 43}));
  EXPECT_EQ(popup.MultiType1->GetItemHaveCount(), std::optional<std::string>("999"));
  EXPECT_EQ(popup.MultiType1->IconSpriteName(), std::optional<std::string>("i41"));
  EXPECT_TRUE(popup.IsContainItemId(43));
  EXPECT_FALSE(popup.IsContainItemId(45));
  // A mine never lists its rare product.
  popup.InitFarmData(DBC_FarmData::GetData(3, false));
  EXPECT_EQ(Entries(), (std::vector<int32_t>{41, 0, 0}));
  // With rare products asked for, a row missing from the items shows the placeholder icon.
  ASSERT_TRUE(popup.SetFarmItemInfos(DBC_FarmData::GetData(2, false), true));
  popup.MultiType3->SetGetItemInfo(44);
  EXPECT_EQ(popup.MultiType3->IconSpriteName(), std::optional<std::string>("dummy_item_icon"));
  EXPECT_EQ(popup.MultiType3->IconAtlasType(), Type_AtlasType::ICONATLAS);
  // A consumable farm shows no products and leaves the entries as they were.
  popup.InitFarmData(DBC_FarmData::GetData(5, false));
  EXPECT_FALSE(popup.IsShowGetItemHaveCount());
  EXPECT_TRUE(popup.MultiType1->IsShow());
  // A pet food.
  popup.InitData("kibble", "tasty", 3, 90, 0);
  EXPECT_FALSE(popup.IsShowGetItemHaveCount());
  EXPECT_FALSE(popup.MultiType1->IsShow());
  EXPECT_EQ(popup.GrowthTimeText(), std::optional<std::string>(QmUtil::GetLabelTime(90, false)));
}

TEST_F(FarmDataTest, TheBoosterPopupWritesItsEffect) {
  CDAmpouleData& popup = *CDAmpouleData::Get();
  popup.InitAmpouleData(DBC_ItemData::GetData(50, false), 4);
  EXPECT_EQ(popup.AmpouleName(), std::optional<std::string>("quick booster"));
  EXPECT_EQ(popup.BuffName(), std::optional<std::string>("growth -25%"));
  EXPECT_EQ(popup.BuffNameValue(), std::optional<std::string>(""));
  EXPECT_EQ(popup.ItemCurrentCount(), 4);
  popup.InitAmpouleData(DBC_ItemData::GetData(51, false), 0);
  EXPECT_EQ(popup.BuffName(), std::optional<std::string>("more exp"));
  EXPECT_EQ(popup.BuffNameValue(), std::optional<std::string>("30%"));
  // An item without buffs keeps the texts.
  popup.InitAmpouleData(DBC_ItemData::GetData(40, false), 1);
  EXPECT_EQ(popup.BuffName(), std::optional<std::string>("more exp"));
  EXPECT_EQ(popup.AmpouleName(), std::optional<std::string>("wheat"));
}

TEST_F(FarmDataTest, AMineSlotShowsWhatItEatsWhileRunningAndWhatItMadeWhenDone) {
  CDMineSlot slot;
  ASSERT_TRUE(slot.SetMineSlotData(DBC_FarmData::GetData(4, false)));
  EXPECT_EQ(slot.SlotIconName(), std::optional<std::string>("ore"));
  EXPECT_EQ(slot.SlotIconAtalsType(), static_cast<Type_AtlasType>(3));
  ASSERT_TRUE(slot.SetMineSlotData(DBC_FarmData::GetData(3, false)));
  EXPECT_EQ(slot.SlotIconName(), std::optional<std::string>("mine"));
  EXPECT_FALSE(slot.SetMineSlotData(nullptr));

  CDFarm farm;
  farm.SetFarm_ID(4);
  farm.SetIsAmpouleItem(true);
  ASSERT_TRUE(slot.SetMinSlotFarmData(&farm));
  EXPECT_EQ(slot.SlotIconName(), std::optional<std::string>("ore"));
  EXPECT_TRUE(slot.IsUsingAmpoule());
  farm.SetCurrentStatus(CDFarm::eStatus::Complete);
  ASSERT_TRUE(slot.SetMinSlotFarmData(&farm));
  EXPECT_EQ(slot.SlotIconName(), std::optional<std::string>("dummy_item_icon"));  // lists no product
  EXPECT_FALSE(slot.IsUsingAmpoule());
  CDFarm mine;
  mine.SetFarm_ID(3);
  mine.SetCurrentStatus(CDFarm::eStatus::Complete);
  ASSERT_TRUE(slot.SetMinSlotFarmData(&mine));
  EXPECT_EQ(slot.SlotIconName(), std::optional<std::string>("i41"));
  EXPECT_FALSE(slot.SetMinSlotFarmData(nullptr));
  EXPECT_FALSE(slot.IsUsingAmpoule());
}

}  // namespace
}  // namespace player_test
