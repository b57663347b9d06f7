/*
 * Checks how server achievement records, joined with the achievement table, turn into what the
 * player sees: completable and rewarded states, progress, the title, the menu badge, alarms and
 * the time-limit countdown. SetUp loads five table rows, makes a fresh login and selects the live
 * network kind; the record tests then feed states in through SetAchievementInfo or SetByOrvik and
 * read them back through Ach(). The last test uses no records and checks the completion popup
 * singleton, which finds its table row by id.
 */
#include "../context_hooks.h"
#include "context/achievement/cd_achievement.h"
#include "gamedata/world/achieve_info_table.h"
#include "network/messages/login_messages.h"
#include "network/messages/quest_messages.h"
#include "network/messages/shared_records.h"
#include "../progression_fixture.h"

namespace player_test {
namespace {

// Achievements 1..4 (target 10, or 0 for 4), 5 collects book 9 up to 3 items.
class AchievementTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    OpenWith<DBC_AchieveInfoTable>(
        "INSERT INTO AchieveInfoTable (AchieveId, SortIndex, StepType, Value1, Value2, AchieveName_Jpn) VALUES"
        " (1, 1, 1, 0, 10, 'one'), (2, 2, 1, 0, 10, 'two'), (3, 3, 1, 0, 10, 'three'), (4, 4, 1, 0, 0, 'four'),"
        " (5, 5, 65, 9, 3, 'book');");
    user_ = &NewLogin();
    // SetAchievementInfo ignores its records under the Client kind, so without this line the
    // dictionary would stay empty and the lookups would find nothing.
    QmNetwork::Kind = eQmNetworkKind::Orvik;
  }
  // Each row is id, state, progress. State 0 is in progress, 1 completable and 2 rewarded; state 3
  // sets neither the completable nor the rewarded flag.
  static proto::Map<int32_t, proto::Obj<UserAchievement>> Records(
      std::initializer_list<std::tuple<int32_t, int32_t, int64_t>> rows) {
    proto::Map<int32_t, proto::Obj<UserAchievement>> map;
    // The map is optional: it has to exist before it is dereferenced below, and an empty row list
    // still gives a present, empty map.
    map.emplace();
    for (auto [id, state, progress] : rows) {
      auto a = std::make_shared<UserAchievement>();
      a->achieveId = id;
      a->state = state;
      a->progressValue = progress;
      (*map)[id] = a;
    }
    return map;
  }
  CDAchievement& Ach() { return *user_->Achievement; }
  CDUser* user_ = nullptr;
};

TEST_F(AchievementTest, StatesGiveRewardFlagsTargetsAndTheBadgeWithoutTheAlarmWidget) {
  Ach().SetAchievementInfo(Records({{1, 0, 4}, {2, 1, 10}, {3, 3, 10}, {4, 0, 0}, {99, 1, 0}}), false);
  struct Expect {
    int32_t id;
    bool enable, rewarded;
    float complete, progress;
  };
  // Progress is the record's value over the target, so 4 of 10 gives 0.4. The target of 0 in row 4
  // becomes 1 while unrewarded, which makes its ratio 0 / 1 = 0.
  for (const Expect& e : {Expect{1, false, false, 10, 0.4f}, Expect{2, true, false, 10, 1},
                          Expect{3, false, false, 10, 1}, Expect{4, false, false, 1, 0}}) {
    auto info = Ach().GetAchievementInfo(e.id);
    ASSERT_TRUE(info) << e.id;
    EXPECT_EQ(info->IsEnableComplete, e.enable) << e.id;
    EXPECT_EQ(info->RewardComplete, e.rewarded) << e.id;
    EXPECT_EQ(info->CompleteValue, e.complete) << e.id;
    EXPECT_FLOAT_EQ(info->GetProgressValue(), e.progress) << e.id;
  }
  EXPECT_FALSE(Ach().GetAchievementInfo(99));  // unknown to the table
  // No alarm widget exists, yet the main menu's count follows the completable achievements.
  EXPECT_EQ(CDMainMenu::Get()->AchievementAlarmCount(), 1);
  EXPECT_FALSE(Ach().IsHasTitle());

  // Moving 2 from state 1 to state 2 takes the menu count from 1 to 0. A state 2 record also gives
  // the title, which the state 3 record above did not.
  Ach().SetAchievementInfo(Records({{4, 2, 0}, {2, 2, 10}}), false);
  EXPECT_EQ(Ach().GetAchievementInfo(4)->CompleteValue, 0);  // a rewarded target of 0 stays 0
  EXPECT_EQ(Ach().GetAchievementInfo(4)->GetProgressValue(), 0);
  EXPECT_EQ(CDMainMenu::Get()->AchievementAlarmCount(), 0);
  EXPECT_TRUE(Ach().IsHasTitle());
  EXPECT_NE(Ach().GetAchievementInfo(2)->ToString().find("Name=two, AchieveID =2, SortIndex = 2"),
            std::string::npos);
}

TEST_F(AchievementTest, OnlyTheLivePathAppliesAndAlarmsListTheNewlyCompletable) {
  std::vector<std::vector<int32_t>> alarms;
  InstallHooks<HookAchievementAlarm>(AchievementAlarmSeam())->obtain = [&](const std::vector<int32_t>& ids) {
    alarms.push_back(ids);
    return true;
  };
  QmNetwork::Kind = eQmNetworkKind::Client;
  Ach().SetAchievementInfo(Records({{1, 1, 10}}), true);
  EXPECT_TRUE(Ach().AchievementInfoDict().empty());
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  // The first call alarms for 1 and leaves out 2, whose state is 0. The second brings nothing
  // completable and does not announce 1 again, so a single list {1} remains.
  Ach().SetAchievementInfo(Records({{1, 1, 10}, {2, 0, 1}}), true);
  Ach().SetAchievementInfo(Records({{2, 0, 2}}), true);
  EXPECT_EQ(alarms, (std::vector<std::vector<int32_t>>{{1}}));

  GetAchievementRes res;
  res.userAchievementInfo = std::make_shared<UserAchievementInfo>();
  res.userAchievementInfo->completedUserAchievementMap = Records({{3, 1, 10}});
  Ach().SetByOrvik(res);
  EXPECT_EQ(alarms.size(), 1u);  // the map response never alarms
  EXPECT_TRUE(Ach().GetAchievementInfo(3)->IsEnableComplete);
}

TEST_F(AchievementTest, TheCountdownRunsToTheNearestFutureEnd) {
  proto::List<proto::Obj<PeriodicEvent>> events;
  events.emplace();
  // The ends lie 5 hours ahead, 2 hours ahead and 1 hour back. The one already past must be
  // skipped, which leaves 2 hours, or 7200 seconds.
  for (auto [id, hours] : {std::pair{1, 5.0}, std::pair{2, 2.0}, std::pair{3, -1.0}}) {
    auto e = std::make_shared<PeriodicEvent>();
    e->id = id;
    e->startTime = NowMs(-3600 * 24);
    e->endTime = NowMs(hours * 3600);
    events->push_back(e);
  }
  Ach().SetLimitTimes_Orvik(events);
  UserAchievementInfo push;
  push.processingUserAchievementMap = Records({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
  Ach().SetByOrvik(&push);
  EXPECT_TRUE(Ach().GetAchievementInfo(2)->IsUseTimeLimit);
  Ach().UpdateAchievementState();
  EXPECT_NEAR(Ach().RealRemainSeconds(), 2 * 3600, 1);

  // The ends now lie 1, 4 and 7 hours back; the countdown stops at 0 and does not go negative.
  SetNow(Now() + rt::TimeSpan::FromHours(6));  // every end has passed
  Ach().UpdateAchievementState();
  EXPECT_EQ(Ach().RealRemainSeconds(), 0);
}

TEST_F(AchievementTest, TheCollectionBookCompletesOnlyWhatIsNeitherCompletableNorRewarded) {
  Ach().SetAchievementInfo(Records({{5, 0, 1}}), false);
  EXPECT_TRUE(Ach().UpdateCollectionProgressAchievement(9, 2).empty());
  EXPECT_EQ(Ach().GetAchievementInfo(5)->ProgressValue, 2);
  EXPECT_TRUE(Ach().UpdateCollectionProgressAchievement(8, 3).empty());  // another book
  EXPECT_EQ(Ach().UpdateCollectionProgressAchievement(9, 3), std::vector<int32_t>{5});
  EXPECT_EQ(CDMainMenu::Get()->AchievementAlarmCount(), 1);
  EXPECT_TRUE(Ach().UpdateCollectionProgressAchievement(9, 3).empty());  // already completable
  Ach().SetAchievementInfo(Records({{5, 2, 3}}), false);
  // A count of 4 is above the target of 3, so it is the rewarded state alone that stops a second
  // completion.
  EXPECT_TRUE(Ach().UpdateCollectionProgressAchievement(9, 4).empty());  // already rewarded
  EXPECT_FALSE(Ach().GetAchievementInfo(5)->IsEnableComplete);
}

TEST_F(AchievementTest, TheCompletionPopupLooksItsRowUpAgainWhenTheIdChanges) {
  // The popup outlives its uses, so it is filled with old values first: the checks after init
  // would otherwise pass even if init cleared nothing.
  CDAchieveResult& popup = *CDAchieveResult::Get();
  popup.SetRewGold(5);
  popup.SetAchieveTitle(std::string("old"));
  popup.init();
  EXPECT_EQ(popup.RewGold(), 0);
  EXPECT_EQ(popup.AchieveTitle(), std::optional<std::string>(""));
  EXPECT_EQ(popup.AchieveInfoTable(), nullptr);
  popup.AchieveID = 2;
  ASSERT_TRUE(popup.AchieveInfoTable());
  EXPECT_EQ(popup.AchieveInfoTable()->AchieveId(), 2);
  // Row 2 has already been looked up, so a row kept without comparing its id would still be
  // returned here.
  popup.AchieveID = 3;
  EXPECT_EQ(popup.AchieveInfoTable()->AchieveId(), 3);
}

}  // namespace
}  // namespace player_test
