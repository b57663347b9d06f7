// The local (offline) forms of the progression contexts: achievements and affinity from the
// local user record, login bonuses from the local claim answers and the reward tables.

#include <sstream>
#include <string>

#include "context_hooks.h"
#include "context/achievement/cd_achievement.h"
#include "context/affinity/cd_gf_info.h"
#include "context/loginbonus/cd_login_bonus.h"
#include "context/profile/cd_profile.h"
#include "gamedata/pets_shops/daily_reward.h"
#include "gamedata/pets_shops/monthly_reward.h"
#include "gamedata/world/achieve_info_table.h"
#include "gamedata/world/gf_table.h"
#include "gamedata/world/npc_data.h"
#include "network/json/json_mapper.h"
#include "network/messages/home_records.h"
#include "offline/qm_db_achievement.h"
#include "offline/qm_db_affinity.h"
#include "offline/qm_db_level.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_login_bonus.h"
#include "progression_fixture.h"

namespace player_test {
namespace {

using Ref_RewardType = Quenmar::GameData::Ref_RewardType;

std::shared_ptr<QmDBAchievementInfo> LocalInfo(int32_t id, int32_t stepProgress, bool stepComplete,
                                               bool rewarded = false) {
  auto info = std::make_shared<QmDBAchievementInfo>();
  info->m_AchievementId = id;
  info->RewardComplete = rewarded;
  info->StepInfo->AchieveId = id;
  info->StepInfo->ProgressValue = stepProgress;
  info->StepInfo->IsComplete = stepComplete;
  return info;
}

// Achievements 1..4 with targets 10, 0, 5 and 7 (3 ends in two hours); NPCs 3 (affinity) and
// 5 (none); affinity levels from 0, 100 and 300 points; the rose is item 40.
class LocalFormsTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    OpenWith<DBC_AchieveInfoTable, DBC_NpcData, DBC_GFTable>(
        "INSERT INTO AchieveInfoTable (AchieveId, SortIndex, StepType, Value1, Value2, LimitTimeEnd) VALUES"
        " (1, 1, 1, 0, 10, ''), (2, 2, 1, 0, 0, ''), (3, 3, 1, 0, 5, '20260501140000'), (4, 4, 1, 0, 7, '');"
        "INSERT INTO NpcData (NpcId, IsGFTable) VALUES (3, 1), (5, 0);"
        "INSERT INTO GFTable (GFLv, GFExp) VALUES (1, 0), (2, 100), (3, 300);"
        "INSERT INTO ItemData (ItemId, UseSlot, Name_Jpn) VALUES (40, 1, 'rose');");
    user_ = &NewLogin();
    QmNetwork::Kind = eQmNetworkKind::Client;
  }
  // On offer: 1 at 4 of 10, 2 (target 0) not started, 3 complete, 99 unknown to the table;
  // claimed: 4.
  static QmDBAchievement LocalAchievements() {
    QmDBAchievement record;
    record.AchieveInfoProgressDict = {{1, LocalInfo(1, 4, false)}, {2, LocalInfo(2, 0, false)},
                                      {3, LocalInfo(3, 5, true)}, {99, LocalInfo(99, 1, true)}};
    record.AchieveInfoCompleteDict = {{4, LocalInfo(4, 7, true, true)}};
    return record;
  }
  CDAchievement& Ach() { return *user_->Achievement; }
  CDUser* user_ = nullptr;
};

TEST_F(LocalFormsTest, LocalAchievementRecordsGiveFlagsTargetsTheBadgeAndTheCountdown) {
  Ach().SetByDB(nullptr);
  EXPECT_TRUE(Ach().AchievementInfoDict().empty());
  const QmDBAchievement record = LocalAchievements();
  Ach().SetByDB(&record);
  struct Expect {
    int32_t id;
    bool enable, rewarded, stepComplete;
    float progress, complete;
  };
  for (const Expect& e : {Expect{1, false, false, false, 4, 10}, Expect{2, false, false, false, 0, 1},
                          Expect{3, true, false, true, 5, 5}, Expect{4, false, true, true, 7, 7}}) {
    auto info = Ach().GetAchievementInfo(e.id);
    ASSERT_TRUE(info) << e.id;
    EXPECT_EQ(info->IsEnableComplete, e.enable) << e.id;
    EXPECT_EQ(info->RewardComplete, e.rewarded) << e.id;
    EXPECT_EQ(info->StepInfo.IsComplete, e.stepComplete) << e.id;
    EXPECT_FLOAT_EQ(info->ProgressValue, e.progress) << e.id;
    EXPECT_FLOAT_EQ(info->CompleteValue, e.complete) << e.id;
  }
  EXPECT_FALSE(Ach().GetAchievementInfo(99)) << "unknown to the table";
  // The claimed achievement keeps its completed step but is not offered for claiming again.
  EXPECT_EQ(CDMainMenu::Get()->AchievementAlarmCount(), 1);
  EXPECT_TRUE(Ach().IsHasTitle());
  // The local countdown runs to the table's end text of achievement 3, two hours on.
  EXPECT_NEAR(Ach().RealRemainSeconds(), 2 * 3600, 1);

  // A new fill replaces the map: only what the record holds remains.
  QmDBAchievement later;
  later.AchieveInfoProgressDict = {{2, LocalInfo(2, 0, false)}};
  Ach().SetByDB(&later);
  EXPECT_EQ(Ach().AchievementInfoDict().size(), 1u);
  EXPECT_EQ(CDMainMenu::Get()->AchievementAlarmCount(), 0);
  EXPECT_EQ(Ach().RealRemainSeconds(), 0) << "no limited achievement is left";
}

TEST_F(LocalFormsTest, ChangedLocalAchievementsUpdateInPlaceAlarmAndStayOutOfTheLivePath) {
  std::vector<std::vector<int32_t>> alarms;
  InstallHooks<HookAchievementAlarm>(AchievementAlarmSeam())->obtain = [&](const std::vector<int32_t>& ids) {
    alarms.push_back(ids);
    return true;
  };
  const QmDBAchievement record = LocalAchievements();
  Ach().SetByDB(&record);
  EXPECT_TRUE(alarms.empty()) << "the fill shows no alarm";
  const auto first = Ach().GetAchievementInfo(1);

  Ach().SetAchievementInfo(CDAchievement::LocalInfoMap{{1, LocalInfo(1, 10, true)}}, true);
  EXPECT_EQ(Ach().GetAchievementInfo(1), first) << "updated in place";
  EXPECT_TRUE(first->IsEnableComplete);
  EXPECT_FLOAT_EQ(first->GetProgressValue(), 1);
  ASSERT_EQ(alarms.size(), 1u);
  EXPECT_EQ(alarms[0], (std::vector<int32_t>{1}));
  EXPECT_EQ(CDMainMenu::Get()->AchievementAlarmCount(), 2);

  Ach().SetAchievementInfo(CDAchievement::LocalInfoMap{{2, LocalInfo(2, 0, false)}}, true);
  EXPECT_EQ(alarms.size(), 1u) << "nothing completable, no alarm";

  // A record without a step reads as a step not begun.
  auto bare = LocalInfo(1, 0, false);
  bare->StepInfo = nullptr;
  Ach().SetAchievementInfo(CDAchievement::LocalInfoMap{{1, bare}}, false);
  EXPECT_FALSE(first->IsEnableComplete);
  EXPECT_FLOAT_EQ(first->CompleteValue, 10);

  QmNetwork::Kind = eQmNetworkKind::Orvik;
  Ach().SetAchievementInfo(CDAchievement::LocalInfoMap{{1, LocalInfo(1, 10, true)}}, true);
  EXPECT_FALSE(first->IsEnableComplete) << "the live network ignores local records";
  EXPECT_EQ(alarms.size(), 1u);
}

TEST_F(LocalFormsTest, ALocalAchievementRecordReadsFromItsJsonForm) {
  const auto record = LitJsonDovrel::JsonMapper::ToObject<QmDBAchievement>(
      R"({"_version": 1, "CurrentAchiveTitieID": 0, "AchieveInfoCompleteDict": {},)"
      R"( "AchieveInfoProgressDict": {"1": {"_version": 1, "m_AchievementId": 1, "alreadyShowObtainUI": true,)"
      R"( "IsEnableComplete": false, "RewardComplete": false, "CompleteValue": 0, "ProgressValue": 0,)"
      R"( "StepInfo": {"_version": 1, "AchieveId": 1, "ProgressValue": 6, "IsComplete": false}}}})");
  ASSERT_TRUE(record);
  Ach().SetByDB(&*record);
  auto info = Ach().GetAchievementInfo(1);
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->alreadyShowObtainUI);
  EXPECT_FLOAT_EQ(info->GetProgressValue(), 0.6f);
}

TEST_F(LocalFormsTest, TheLocalAffinityRecordIsCopiedNotShared) {
  CDGFInfo& gf = *user_->GFInfo;
  auto met = std::make_shared<UserGFInfo>();
  met->npcId = 3;
  met->haveGotten = true;
  gf.UserGFInfoDic[3] = met;
  QmDBGFInfo record;
  record.GF_Dic = {{3, 150}, {5, 40}};
  gf.SetByDB(&record);
  EXPECT_EQ(gf.GetGFExp(3), 150);
  EXPECT_EQ(gf.GetGFLevelByNPCId(3), 2);
  EXPECT_EQ(gf.GetGFLevelByNPCId(5), 0) << "no affinity for that NPC";
  EXPECT_TRUE(gf.CheckHaveNPC(3)) << "the met records are not the local record's";

  record.GF_Dic[3] = 400;
  gf.AddGFExp(5, 1);
  EXPECT_EQ(gf.GetGFExp(3), 150);
  EXPECT_EQ(record.GF_Dic.at(5), 40);

  gf.SetByDB(nullptr);
  EXPECT_EQ(gf.GetGFExp(3), 150) << "no record leaves the map as it was";
}

TEST_F(LocalFormsTest, TheLocalUserRecordReachesAffinityAndAchievements) {
  QmDBUser dbUser;
  dbUser.Profile = std::make_shared<QmDBProfile>();
  dbUser.Profile->NickName = "Mia";
  dbUser.LevelInfo = std::make_shared<QmDBLevelInfo>();
  dbUser.GFInfo = std::make_shared<QmDBGFInfo>();
  dbUser.GFInfo->GF_Dic = {{3, 320}};
  dbUser.Achievement = std::make_shared<QmDBAchievement>(LocalAchievements());
  CDUser& user = *user_;
  user.SetByDB(dbUser);
  EXPECT_TRUE(user.IsInit);
  EXPECT_EQ(user.Profile->NickName(), "Mia");
  EXPECT_EQ(user.GFInfo->GetGFLevelByNPCId(3), 3);
  EXPECT_EQ(user.Achievement->AchievementInfoDict().size(), 4u);
  EXPECT_EQ(CDMainMenu::Get()->AchievementAlarmCount(), 1);

  // A record without those parts leaves them as they are; a partial fill replaces one.
  QmDBUser bare;
  user.SetByDB(bare);
  EXPECT_EQ(user.GFInfo->GetGFExp(3), 320);
  EXPECT_EQ(user.Achievement->AchievementInfoDict().size(), 4u);
  QmDBAchievement none;
  user.SetAchieveByDB(&none);
  EXPECT_TRUE(user.Achievement->AchievementInfoDict().empty());
  EXPECT_EQ(CDMainMenu::Get()->AchievementAlarmCount(), 0);
}

// ---- Login bonuses of the local mode

// One row of a reward table (day from 1, sender NPC 7); absent arrays are NULL.
struct RewardRow {
  int day, type, status;
  const char* items = nullptr;
  const char* counts = nullptr;
  const char* gfNpcs = nullptr;
  const char* gfValues = nullptr;
  bool effect = false;
};

std::string Insert(const std::string& table, const RewardRow& r) {
  auto text = [](const char* v) { return v ? "'" + std::string(v) + "'" : std::string("NULL"); };
  const bool monthly = table == "MonthlyReward";
  std::ostringstream sql;
  sql << "INSERT INTO " << table << " (DailyRewId, DailyRewDay, RewDesc_Jpn, IconId, NpcId, RewType,"
      << " RewStatusValue, RewItemId, RewItemCnt, RewGfNpcId, RewGfValue" << (monthly ? ", Effect" : "")
      << ") VALUES (" << r.day << ", " << r.day << ", 'day " << r.day << "', 'icon" << r.day << "', 7, "
      << r.type << ", " << r.status << ", " << text(r.items) << ", " << text(r.counts) << ", "
      << text(r.gfNpcs) << ", " << text(r.gfValues);
  if (monthly) sql << ", " << (r.effect ? 1 : 0);
  sql << ");";
  return sql.str();
}

class LocalLoginBonusTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    UiPresenterSeam().Install(presenter_);
  }
  // The daily table: day 1 gold, 2 a choice of two items, 3 one rose, 4 affinity with NPC 3,
  // 5 an affinity reward without its NPC, then plain gold days up to `days`, inserted backwards.
  void OpenDaily(int days) {
    std::string sql;
    for (int day = days; day >= 1; --day) {
      switch (day) {
        case 1: sql += Insert("DailyReward", {1, 2, 500}); break;
        case 2: sql += Insert("DailyReward", {2, 5, 0, "40|41", "1|1"}); break;
        case 3: sql += Insert("DailyReward", {3, 5, 0, "40", "2"}); break;
        case 4: sql += Insert("DailyReward", {4, 6, 0, nullptr, nullptr, "3", "10"}); break;
        case 5: sql += Insert("DailyReward", {5, 6, 0}); break;
        default: sql += Insert("DailyReward", {day, 2, 100 * day});
      }
    }
    OpenWith<DBC_DailyReward, DBC_MonthlyReward>(sql + "INSERT INTO ItemData (ItemId, UseSlot, Name_Jpn) VALUES (40, 1, 'rose');");
    user_ = &NewLogin();
  }
  CDUser* user_ = nullptr;
  std::shared_ptr<BonusWindowsShown> presenter_ = std::make_shared<BonusWindowsShown>();
  std::vector<eQmWindowType>& windows_ = presenter_->shown;
};

TEST_F(LocalLoginBonusTest, TheDailyTableGivesAtMostTenDaysInDayOrderAndTodaysReward) {
  OpenDaily(11);
  CDLoginBonus& bonus = *user_->LoginBonus;
  RES_LOGINBONUS res;
  res.m_HasReward = true;
  res.m_Day = 3;
  res.m_ItemID = 40;
  res.m_ItemAmount = 2;
  res.m_NpcID = 7;
  bonus.SetByClient(res);
  ASSERT_EQ(bonus.rewardList().size(), 10u);
  for (size_t i = 0; i < bonus.rewardList().size(); ++i) EXPECT_EQ(bonus.rewardList()[i]->rewardDay(), int32_t(i));
  struct Expect {
    size_t index;
    Ref_RewardType type;
    int32_t item, amount, target;
    bool random;
  };
  for (const Expect& e : {Expect{0, Ref_RewardType::GOLD, 0, 500, 0, false},
                          Expect{1, Ref_RewardType::ITEM, 0, 0, 0, true},
                          Expect{2, Ref_RewardType::ITEM, 40, 2, 0, false},
                          Expect{3, Ref_RewardType::GOODFEELING, 0, 10, 3, false},
                          Expect{4, Ref_RewardType::GOODFEELING, 0, 0, 0, true},
                          Expect{9, Ref_RewardType::GOLD, 0, 1000, 0, false}}) {
    const CDLoginBonusRewardInfo& info = *bonus.rewardList()[e.index];
    EXPECT_EQ(info.rewardType(), e.type) << e.index;
    EXPECT_EQ(info.itemID(), e.item) << e.index;
    EXPECT_EQ(info.itemAmount(), e.amount) << e.index;
    EXPECT_EQ(info.targetNpcID(), e.target) << e.index;
    EXPECT_EQ(info.isRandom(), e.random) << e.index;
    EXPECT_EQ(info.senderNpcID(), 7) << e.index;
    EXPECT_EQ(info.iconID(), "icon" + std::to_string(e.index + 1)) << e.index;
  }
  EXPECT_FALSE(bonus.hasReceived);
  EXPECT_EQ(bonus.dayNum, 2);
  ASSERT_TRUE(bonus.curResult());
  EXPECT_EQ(bonus.curResult()->rewardType(), Ref_RewardType::ITEM);
  EXPECT_EQ(bonus.curResult()->rewardDay(), 2);
  EXPECT_EQ(bonus.curResult()->itemID(), 40);
  EXPECT_EQ(bonus.curResult()->itemAmount(), 2);
  EXPECT_EQ(bonus.curResult()->npcID(), 7);
  EXPECT_EQ(bonus.curResult()->desc(), "rose");
  EXPECT_EQ(windows_, (std::vector<eQmWindowType>{eQmWindowType::LoginBonus_TenDays}));

  // Nothing to take today: no result and no window; the list is shown as before.
  res.m_HasReward = false;
  bonus.SetByClient(res);
  EXPECT_TRUE(bonus.hasReceived);
  EXPECT_FALSE(bonus.curResult());
  EXPECT_EQ(bonus.rewardList().size(), 10u);
  EXPECT_EQ(windows_.size(), 1u);
}

TEST_F(LocalLoginBonusTest, AWeekOfDailyRowsOpensTheWeeklyWindowWithAMoneyResult) {
  OpenDaily(7);
  RES_LOGINBONUS res;
  res.m_HasReward = true;
  res.m_Day = 1;
  res.m_ItemAmount = 500;
  user_->LoginBonus->SetByClient(res);
  EXPECT_EQ(windows_, (std::vector<eQmWindowType>{eQmWindowType::LoginBonus_Weekly}));
  ASSERT_TRUE(user_->LoginBonus->curResult());
  EXPECT_EQ(user_->LoginBonus->curResult()->rewardType(), Ref_RewardType::GOLD);
  EXPECT_EQ(user_->LoginBonus->curResult()->desc(), "day 1");
}

TEST_F(LocalLoginBonusTest, TheMonthlyTableShowsTheDaysOfTheDeviceMonth) {
  SetNow(rt::DateTime(2026, 4, 15, 12, 0, 0, rt::DateTimeKind::Utc));
  std::string sql;
  for (int day = 31; day >= 1; --day)
    sql += day == 2 ? Insert("MonthlyReward", {2, 5, 0, "40|41", "3|1", nullptr, nullptr, true})
                    : Insert("MonthlyReward", {day, 2, 10 * day});
  OpenWith<DBC_DailyReward, DBC_MonthlyReward>(sql);
  user_ = &NewLogin();
  CDLoginBonusMonthly& monthly = *user_->LoginBonusMonthly;
  RES_LOGINBONUSMONTHLY res;
  res.m_HasReward = true;
  res.m_Day = 5;
  res.m_type = Ref_RewardType::GOLD;
  res.m_ItemAmount = 50;
  res.m_NpcID = 9;
  monthly.SetByClient(res);
  ASSERT_EQ(monthly.rewardInfoList.size(), 30u) << "April has 30 days";
  EXPECT_EQ(monthly.rewardInfoList.back()->rewardDay(), 29);
  const CDLoginBonusRewardInfo& second = *monthly.rewardInfoList[1];
  EXPECT_EQ(second.itemID(), 40) << "the monthly table takes the first item of a choice";
  EXPECT_EQ(second.itemAmount(), 3);
  EXPECT_FALSE(second.isRandom());
  EXPECT_TRUE(second.isEffect());
  EXPECT_FALSE(monthly.rewardInfoList[0]->isEffect());
  EXPECT_EQ(monthly.MonthNum, 4);
  EXPECT_EQ(monthly.dayNum, 4);
  ASSERT_TRUE(monthly.rewardResult);
  EXPECT_EQ(monthly.rewardResult->rewardType(), Ref_RewardType::GOLD);
  EXPECT_EQ(monthly.rewardResult->itemAmount(), 50);
  EXPECT_EQ(monthly.rewardResult->npcID(), 9);
  EXPECT_EQ(monthly.rewardResult->desc(), "day 5");
  EXPECT_EQ(presenter_->Count(eQmWindowType::LoginBonus_Monthly), 1);
  EXPECT_TRUE(monthly.isShowMonthLoginBonusWindow) << "the retention step waits behind the window";

  res.m_HasReward = false;
  monthly.SetByClient(res);
  EXPECT_FALSE(monthly.rewardResult);
  EXPECT_EQ(monthly.rewardInfoList.size(), 30u);
  EXPECT_EQ(presenter_->Count(eQmWindowType::LoginBonus_Monthly), 1) << "no reward today, no window";
}

}  // namespace
}  // namespace player_test
