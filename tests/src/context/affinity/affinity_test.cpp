#include "context/affinity/cd_gf_info.h"
#include "context/field/qm_field_ai.h"
#include "context/field/qm_field_world.h"
#include "engine_harness.h"
#include "gamedata/items/book_tables.h"
#include "gamedata/world/gf_table.h"
#include "gamedata/world/npc_data.h"
#include "network/messages/home_records.h"
#include "network/qm_network_etc_data.h"
#include "network/qm_time_system.h"
#include "../progression_fixture.h"
#include "runtime/engine/application.h"
#include "temp_dir.h"

namespace player_test {
namespace {

// NPCs 3 and 4 have an affinity, 5 has none; quest 70 introduces NPC 4, whose guide book has a
// marked page and an unmarked one. Levels 1, 2, 3 begin at 0, 100 and 300 points.
class AffinityTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    OpenWith<DBC_NpcData, DBC_GFTable, DBC_BookData>(
        "INSERT INTO NpcData (NpcId, IsGFTable, NpcOpenValue) VALUES (3, 1, '0'), (4, 1, '70'), (5, 0, '0');"
        "INSERT INTO GFTable (GFLv, GFExp) VALUES (1, 0), (2, 100), (3, 300);"
        "INSERT INTO BookData (BookId, NpcId, IconTag) VALUES (1, 4, 1), (2, 4, 0);");
    user_ = &NewLogin();
  }
  CDGFInfo& Gf() { return *user_->GFInfo; }
  CDUser* user_ = nullptr;
};

TEST_F(AffinityTest, LevelsAndNextTargetsFollowTheTable) {
  struct Case {
    int32_t exp, level, next;
  };
  for (const Case& c : {Case{0, 1, 100}, Case{99, 1, 100}, Case{100, 2, 300}, Case{150, 2, 300},
                        Case{299, 2, 300}, Case{300, 3, 300}, Case{5000, 3, 300}, Case{-5, 0, 0}}) {
    EXPECT_EQ(Gf().GetGFLevel(c.exp), c.level) << c.exp;
    EXPECT_EQ(Gf().GetNextEXP(c.exp), c.next) << c.exp;
  }
}

TEST_F(AffinityTest, OnlyAffinityNpcsHaveExperienceAndUnknownOnesStartAtZero) {
  Gf().SetGFExp(5, 400);
  EXPECT_EQ(Gf().GetGFExp(5), 0);
  EXPECT_EQ(Gf().GetGFLevelByNPCId(5), 0);
  EXPECT_EQ(Gf().GetGFLevelByNPCId(0), 0);
  // No experience yet: a gain stores the gain itself, not one more.
  Gf().AddGFExp(3, 120);
  EXPECT_EQ(Gf().GetGFExp(3), 120);
  EXPECT_EQ(Gf().GetGFLevelByNPCId(3), 2);
}

TEST_F(AffinityTest, MeetingAnNpcKeepsItsExperienceAndCountsOnlyMetRecords) {
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  proto::Map<int32_t, proto::Obj<UserGFInfo>> records;
  records.emplace();
  auto record = std::make_shared<UserGFInfo>();
  record->npcId = 3;
  record->gfExp = 150;
  (*records)[3] = record;
  Gf().SetByOrvik(records);
  EXPECT_EQ(Gf().GetGFExp(3), 150);
  EXPECT_FALSE(Gf().CheckHaveNPC(3));  // experience without the met flag
  Gf().SetNPCNew(3);
  EXPECT_TRUE(Gf().CheckHaveNPC(3));
  EXPECT_EQ(Gf().UserGFInfoDic[3]->gfExp, 150);
  EXPECT_FALSE(record->haveGotten);  // the response's record is not changed under it
  Gf().SetNPCNew(4);                 // no record online: nothing
  EXPECT_FALSE(Gf().CheckHaveNPC(4));
}

TEST_F(AffinityTest, AQuestOfflineMarksItsNpcsPagesNewAndMeetsThem) {
  Gf().CheckNewQuestNPC(71);
  EXPECT_FALSE(CDMainMenu::Get()->GuideBook_ShowNewBadge());
  Gf().CheckNewQuestNPC(70);
  EXPECT_TRUE(CDMainMenu::Get()->GuideBook_ShowNewBadge());
  EXPECT_TRUE(Gf().CheckHaveNPC(4));  // seeded from the table off line
  EXPECT_FALSE(Gf().CheckHaveNPC(3));
}

TEST_F(AffinityTest, AQuestOnlineRaisesTheBadgeOnlyForAnUnseenPage) {
  testing_support::EngineHarness harness;
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  proto::Map<int32_t, proto::Obj<UserGFInfo>> records;
  records.emplace();
  auto record = std::make_shared<UserGFInfo>();
  record->npcId = 4;
  (*records)[4] = record;
  Gf().SetByOrvik(records);
  ASSERT_TRUE(QmNetworkEtcData::Get()->SetValue("NPCBookTagInfo", "4", std::string("true"), "test"));
  Gf().CheckNewQuestNPC(70);
  EXPECT_FALSE(CDMainMenu::Get()->GuideBook_ShowNewBadge());
  EXPECT_TRUE(Gf().CheckHaveNPC(4));  // met all the same
  ASSERT_TRUE(QmNetworkEtcData::Get()->SetValue("NPCBookTagInfo", "4", std::string("false"), "test"));
  Gf().CheckNewQuestNPC(70);
  EXPECT_TRUE(CDMainMenu::Get()->GuideBook_ShowNewBadge());
  rt::Object::DestroyImmediate(QmNetworkEtcData::Get()->GetGameObject());
}

// The shown field with its NPC manager, and the field AI counting the visits it starts.
struct VisitField : QmNoFieldWorld, QmNoFieldAI {
  FieldType shown = FieldType::FriendHome;
  int spawns = 0;
  bool HasObjectManager() const override { return true; }
  bool HasNpcManager() const override { return true; }
  FieldType CurFieldType() const override { return shown; }
  void StartAutoSpawn() override { ++spawns; }
};

class AffinityVisitTest : public AffinityTest {
 protected:
  void SetUp() override {
    AffinityTest::SetUp();
    previous_ = rt::Application::DataPath();
    rt::Application::SetDataPath(dir_.File("data"));
    QmLocalOptionStore::ResetForTests();
    FieldWorldSeam().Install(field_);
    FieldAISeam().Install(field_);
  }
  void TearDown() override {
    QmLocalOptionStore::ResetForTests();
    rt::Application::SetDataPath(previous_);
    AffinityTest::TearDown();
  }
  testing_support::TempDir dir_;
  std::string previous_;
  std::shared_ptr<VisitField> field_ = std::make_shared<VisitField>();
  int& spawns_ = field_->spawns;
};

TEST_F(AffinityVisitTest, AVisitDueAwayFromHomeSpawnsNothingAndWaitsAgain) {
  QmServerConstants::Get()->SetNPC_VISIT_WAIT_TIME_SECOND(600);
  CDGameOption& option = QmLocalOptionStore::Get().GameOption();
  option.NPC_Visit_Time = QmTimeSystem::MaxValue;  // a damaged options file
  Gf().SetTimer();
  EXPECT_EQ(option.NPC_Visit_Time, Now());
  EXPECT_NEAR(Gf().RealRemainSeconds(), 600, 1e-6);

  field_->shown = FieldType::FriendHome;
  calendar_->Advance(rt::TimeSpan::FromSeconds(600));
  CDTimer::AdjustTimers(600.0);
  EXPECT_EQ(spawns_, 0);
  EXPECT_EQ(option.NPC_Visit_Time, Now());
  EXPECT_NEAR(Gf().RealRemainSeconds(), 600, 1e-6);
  field_->shown = FieldType::Dovrel;  // the own home
  calendar_->Advance(rt::TimeSpan::FromSeconds(600));
  CDTimer::AdjustTimers(600.0);
  EXPECT_EQ(spawns_, 1);
}

TEST_F(AffinityVisitTest, TheWaitRunsOnTheServersClockNotTheDevicesOwn) {
  QmServerConstants::Get()->SetNPC_VISIT_WAIT_TIME_SECOND(600);
  QmNetwork::PacketRecvTimeGap = rt::TimeSpan::FromHours(-2);  // the device clock was moved ahead
  CDGameOption& option = QmLocalOptionStore::Get().GameOption();
  option.NPC_Visit_Time = QmTimeSystem::MaxValue;
  Gf().SetTimer();
  EXPECT_EQ(option.NPC_Visit_Time, Now() - rt::TimeSpan::FromHours(2));
  EXPECT_NEAR(Gf().RealRemainSeconds(), 600, 1e-6);
}

// A login whose constants leave the wait out gives 0: the visit comes, and the next one waits a
// second instead of coming again within the same call for ever.
TEST_F(AffinityVisitTest, AWaitOfNothingStillWaitsBetweenVisits) {
  QmServerConstants::Get()->SetNPC_VISIT_WAIT_TIME_SECOND(0);
  field_->shown = FieldType::Dovrel;
  CDGameOption& option = QmLocalOptionStore::Get().GameOption();
  option.NPC_Visit_Time = Now() - rt::TimeSpan::FromSeconds(30);  // the last visit is long past
  Gf().SetTimer();
  EXPECT_EQ(spawns_, 1);
  EXPECT_EQ(option.NPC_Visit_Time, Now());
  EXPECT_NEAR(Gf().RealRemainSeconds(), 1, 1e-6);
  calendar_->Advance(rt::TimeSpan::FromSeconds(1));
  CDTimer::AdjustTimers(1.0);
  EXPECT_EQ(spawns_, 2);
}

}  // namespace
}  // namespace player_test
