#include "context/loginbonus/cd_login_bonus.h"
#include "context/progress/cd_progress.h"
#include "context/quest/cd_tutorial.h"
#include "network/messages/shop_messages.h"
#include "../progression_fixture.h"

namespace player_test {
namespace {

constexpr int32_t kDailySeq = 11;
constexpr int32_t kMonthlySeq = 12;
constexpr int32_t kRetentionSeq = 13;

std::shared_ptr<PromotionReward> PromoReward(int32_t seq, std::string condition, int32_t itemId = 0,
                                        std::string sender = "") {
  auto r = std::make_shared<PromotionReward>();
  r->promotionSeq = seq;
  r->rewardCondition = std::move(condition);
  r->rewardItemId = itemId;
  r->rewardAmount = itemId ? 3 : 0;
  r->senderId = std::move(sender);
  r->title_jpn = "title " + *r->rewardCondition;
  return r;
}

std::shared_ptr<UserPromotionHistory> Given(int32_t seq, std::string type, std::string result,
                                            std::string condition = "0", int64_t regTime = 0) {
  auto h = std::make_shared<UserPromotionHistory>();
  h->promotionSeq = seq;
  h->promotionType = std::move(type);
  h->resultText = std::move(result);
  h->rewardCondition = std::move(condition);
  h->rewardItemId = 40;
  h->rewardAmount = 2;
  h->regTime = regTime;
  return h;
}

class LoginBonusTest : public ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    OpenTables("INSERT INTO ItemData (ItemId, UseSlot, Name_Jpn) VALUES (40, 1, 'rose');");
    user_ = &NewLogin();
    LoginBonusScreensSeam().Install(screens_);
    UiPresenterSeam().Install(presenter_);
    icon_ = user_->LoginBonusRetention->OnShowRetentionIcon().Connect([this](bool show) { retentionIcon_.push_back(show); });
  }
  // A check whose daily run has `days` rewards.
  static CheckInGamePromotionRes Check(int days, std::string result) {
    CheckInGamePromotionRes res;
    res.rewards.emplace();
    res.rewards->push_back(Given(kDailySeq, "daily", std::move(result)));
    res.dailyRewardMaster.emplace();
    auto& list = (*res.dailyRewardMaster)[kDailySeq];
    list.emplace();
    for (int i = 0; i < days; ++i) list->push_back(PromoReward(kDailySeq, std::to_string(i), i == 0 ? 0 : 40));
    return res;
  }
  CDUser* user_ = nullptr;
  std::shared_ptr<RecordingLoginBonusScreens> screens_ = std::make_shared<RecordingLoginBonusScreens>();
  std::shared_ptr<BonusWindowsShown> presenter_ = std::make_shared<BonusWindowsShown>();
  std::vector<eQmWindowType>& windows_ = presenter_->shown;
  std::vector<bool> retentionIcon_;
  rt::ScopedConnection icon_;
};

TEST_F(LoginBonusTest, TheDailyRunPicksItsWindowAndTodaysReward) {
  struct Case {
    int days;
    std::string result;
    eQmWindowType window;
    int32_t dayNum;
    bool hasResult;
  };
  for (const Case& c : {Case{8, R"({"dailyLoopCount": 2})", eQmWindowType::LoginBonus_TenDays, 2, true},
                        Case{7, R"({"dailyLoopCount": "2", "x": 1})", eQmWindowType::LoginBonus_Weekly, 2, true},
                        Case{7, R"({"dailyLoopCount": 9})", eQmWindowType::LoginBonus_Weekly, 9, false},
                        Case{7, "not json {", eQmWindowType::LoginBonus_Weekly, -1, false},
                        Case{7, R"({"dailyLoopCount": "two"})", eQmWindowType::LoginBonus_Weekly, -1, false}}) {
    windows_.clear();
    CDLoginBonus& bonus = *user_->LoginBonus;
    bonus.SetByOrvik(Check(c.days, c.result));
    EXPECT_FALSE(bonus.hasReceived) << c.result;
    EXPECT_EQ(bonus.rewardList().size(), static_cast<size_t>(c.days));
    EXPECT_EQ(windows_, std::vector<eQmWindowType>{c.window}) << c.result;
    EXPECT_TRUE(bonus.isShowLoginBonusWindow) << "the start-up steps wait behind the window";
    EXPECT_EQ(bonus.dayNum, c.dayNum) << c.result;
    ASSERT_EQ(bonus.curResult() != nullptr, c.hasResult) << c.result;
    if (c.hasResult) {
      EXPECT_EQ(bonus.curResult()->rewardDay(), 2);
      EXPECT_EQ(bonus.curResult()->itemID(), 40);
      EXPECT_EQ(bonus.curResult()->itemAmount(), 2);
      EXPECT_EQ(bonus.curResult()->desc(), "rose");  // the item's name over the title
    }
  }
  const CDLoginBonusRewardInfo& first = *user_->LoginBonus->rewardList()[0];
  EXPECT_TRUE(first.isRandom());  // no item: a random reward of amount 0
  EXPECT_EQ(first.itemAmount(), 0);
  EXPECT_FALSE(user_->LoginBonus->rewardList()[1]->isRandom());
}

TEST_F(LoginBonusTest, WithoutItsWindowTheStartUpStepsDoNotWaitForTheBonus) {
  UiPresenterSeam().Install(std::make_shared<QmHeadlessUiPresenter>());  // makes no window
  user_->LoginBonus->SetByOrvik(Check(7, R"({"dailyLoopCount": 2})"));
  EXPECT_FALSE(user_->LoginBonus->hasReceived);
  EXPECT_FALSE(user_->LoginBonus->isShowLoginBonusWindow);
}

TEST_F(LoginBonusTest, ACheckWithoutADailyEntryShowsNothingAndABadSenderDropsOnlyItsReward) {
  CheckInGamePromotionRes res = Check(3, R"({"dailyLoopCount": 0})");
  (*res.rewards)[0]->promotionType = "monthly";
  user_->LoginBonus->SetByOrvik(res);
  EXPECT_TRUE(user_->LoginBonus->hasReceived);
  EXPECT_TRUE(user_->LoginBonus->rewardList().empty());
  EXPECT_TRUE(windows_.empty());

  res = Check(3, R"({"dailyLoopCount": 2})");
  (*(*res.dailyRewardMaster)[kDailySeq])[1]->senderId = "npc?";
  (*(*res.dailyRewardMaster)[kDailySeq])[2]->senderId = "31";
  user_->LoginBonus->SetByOrvik(res);
  ASSERT_EQ(user_->LoginBonus->rewardList().size(), 2u);
  EXPECT_EQ(user_->LoginBonus->rewardList()[1]->rewardDay(), 2);  // days keep their places
  EXPECT_EQ(user_->LoginBonus->rewardList()[1]->senderNpcID(), 31);
  EXPECT_TRUE(user_->LoginBonus->curResult());
}

TEST_F(LoginBonusTest, AMonthShowsNoMoreDaysThanItHasInConditionOrder) {
  SetNow(rt::DateTime(2026, 4, 10, 0, 0, 0, rt::DateTimeKind::Utc));  // April: 30 days
  CheckInGamePromotionRes res;
  res.month = 4;
  res.rewards.emplace();
  res.rewards->push_back(Given(kMonthlySeq, "monthly", R"({"dailyLoopCount": 1})"));
  res.dailyRewardMaster.emplace();
  auto& list = (*res.dailyRewardMaster)[kMonthlySeq];
  list.emplace();
  for (int day = 31; day >= 1; --day) list->push_back(PromoReward(kMonthlySeq, std::to_string(day), 40));
  CDLoginBonusMonthly& monthly = *user_->LoginBonusMonthly;
  monthly.SetByOrvik(res);
  EXPECT_EQ(monthly.MonthNum, 4);
  ASSERT_EQ(monthly.rewardInfoList.size(), 30u);
  EXPECT_EQ(monthly.rewardInfoList[0]->rewardDay(), 0);
  ASSERT_TRUE(monthly.rewardResult);
  EXPECT_EQ(monthly.rewardResult->rewardDay(), 1);
}

TEST_F(LoginBonusTest, RetentionTakesTodaysRewardHistoryAndPromotion) {
  CheckInGamePromotionRes res;
  res.rewards.emplace();
  res.rewards->push_back(Given(kRetentionSeq, "monthlyExtra", "{}", "2"));
  res.dailyRewardMaster.emplace();
  auto& list = (*res.dailyRewardMaster)[kRetentionSeq];
  list.emplace();
  list->push_back(PromoReward(kRetentionSeq, "2", 40, "77"));
  list->push_back(PromoReward(kRetentionSeq, "1", 40, "76"));
  list->push_back(PromoReward(kRetentionSeq, "x", 40));  // its day does not read: left out
  res.dailyRewardHistory.emplace();
  res.dailyRewardHistory->push_back(Given(kRetentionSeq, "monthlyExtra", "{}", "2"));
  res.dailyRewardHistory->push_back(Given(kRetentionSeq, "monthlyExtra", "{}", "1"));
  res.dailyRewardHistory->push_back(Given(99, "monthlyExtra", "{}", "1"));
  CDLoginBonusRetention& retention = *user_->LoginBonusRetention;
  retention.SetByOrvik(&res);
  ASSERT_EQ(retention.rewardInfoList.size(), 2u);
  EXPECT_EQ(retention.rewardInfoList[0]->rewardDay(), 1);
  EXPECT_EQ(retention.npcId, 77);
  EXPECT_EQ(retention.lastRewardDay, 2);
  ASSERT_TRUE(retention.rewardResult);
  ASSERT_EQ(retention.rewardHistoryList.size(), 2u);
  EXPECT_EQ(retention.rewardHistoryList[0]->rewardDay(), 1);
  retention.ReceiveRewardComplete();
  EXPECT_FALSE(retention.rewardResult);

  GetTodayInGamePromotionsRes today;
  today.promotionMasters.emplace();
  auto master = std::make_shared<PromotionMaster>();
  master->promotionSeq = kRetentionSeq;
  master->promotionType = PromotionMaster::PromotionType::monthlyExtra;
  master->endTime = NowMs(3600);
  master->promotionRewards.emplace();
  master->promotionRewards->push_back(PromoReward(kRetentionSeq, "1", 40, "55"));
  today.promotionMasters->push_back(master);
  today.userPromotionHistories.emplace();
  today.userPromotionHistories->push_back(Given(kRetentionSeq, "monthlyExtra", "{}", "1"));
  retention.SetByOrvik(&today);
  EXPECT_EQ(retention.expireTime, Now() + rt::TimeSpan::FromHours(1));
  EXPECT_EQ(retention.npcId, 55);
  EXPECT_EQ(retention.rewardInfoList.size(), 1u);
  EXPECT_EQ(retentionIcon_, (std::vector<bool>{true, true}));
  EXPECT_TRUE(retention.LoginBonusRetentionIconShow()) << "the HUD reads the flag when it shows";
  retention.SetByOrvik(static_cast<const GetTodayInGamePromotionsRes*>(nullptr));
  EXPECT_EQ(retentionIcon_.size(), 2u);
}

TEST_F(LoginBonusTest, TheNextWelcomeRewardOpensAtTheDailyResetNotAtMidnight) {
  QmServerConstants::Get()->SetDAILY_RESET_TIME(6);
  GetWelcomeEventPromotionRes res;
  res.promotionRewards.emplace();
  for (int c = 0; c < 3; ++c) {
    auto r = PromoReward(1, std::to_string(c));
    r->rewardItemIds = "40|41";
    r->rewardAmounts = "1|2";
    res.promotionRewards->push_back(r);
  }
  CDWelcomeEventPromotion& welcome = *user_->WelComeEventPromotion;
  std::vector<bool> told;
  rt::ScopedConnection arrow = welcome.OnEventQuestArrow().Connect([&](bool show) { told.push_back(show); });
  EXPECT_EQ(welcome.EventQuestArrow(), std::nullopt);
  welcome.SetByOrvik(&res);
  EXPECT_EQ(welcome.EventQuestArrow(), true);
  EXPECT_EQ(told, std::vector<bool>{true});
  EXPECT_EQ(welcome.m_lastRewardCondition, -1);
  ASSERT_EQ(welcome.rewardInfoList.size(), 3u);
  EXPECT_EQ(welcome.rewardInfoList[0]->itemID(), "40|41");
  EXPECT_TRUE(welcome.rewardInfoList[0]->ability());
  EXPECT_FALSE(welcome.rewardInfoList[1]->ability());

  // Condition 0 taken at 23:00 KST (14:00 UTC).
  const rt::DateTime taken(2026, 5, 1, 14, 0, 0, rt::DateTimeKind::Utc);
  SetNow(taken);
  CheckWelcomeEventPromotionRes check;
  check.rewards.emplace();
  check.rewards->push_back(Given(1, "welcome", "{}", "0", taken.ToUnixTimeMilliseconds()));
  welcome.SetWelcomePromotionEachReward(&check);
  EXPECT_EQ(welcome.EventQuestArrow(), false);
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  EXPECT_TRUE(welcome.rewardInfoList[0]->complete());
  struct Case {
    int kstHour, kstDayOffset;
    bool open;
  };
  for (const Case& c : {Case{0, 1, false}, Case{5, 1, false}, Case{6, 1, true}, Case{23, 0, false}}) {
    SetNow(rt::DateTime(2026, 5, 1, 0, 0, 0, rt::DateTimeKind::Utc) + rt::TimeSpan::FromDays(c.kstDayOffset) +
           rt::TimeSpan::FromHours(c.kstHour - 9));
    welcome.SetAbility();
    EXPECT_FALSE(welcome.rewardInfoList[0]->ability());
    EXPECT_EQ(welcome.rewardInfoList[1]->ability(), c.open) << c.kstHour << " +" << c.kstDayOffset;
    EXPECT_FALSE(welcome.rewardInfoList[2]->ability());
  }
}

TEST_F(LoginBonusTest, AfterADailyResetTheRoomQueuesOneNewCheck) {
  int& queued = screens_->queued;
  bool& playing = screens_->playing;
  playing = true;
  rt::Signal<void(eQmUIMode)>& batch = screens_->batch;
  CDLoginBonus& bonus = *user_->LoginBonus;
  bonus.SetEventCallback();
  bonus.SetEventCallback();  // registering again keeps one subscription
  bonus.dailyReset = true;
  batch.Raise(eQmUIMode::Room);
  EXPECT_EQ(queued, 0);  // the main-room tutorial is not done
  user_->Tutorial->isTutorialComplete_MainRoom = true;
  batch.Raise(eQmUIMode::None);
  playing = false;
  batch.Raise(eQmUIMode::Room);
  EXPECT_EQ(queued, 0);
  playing = true;
  batch.Raise(eQmUIMode::Room);
  batch.Raise(eQmUIMode::Room);
  EXPECT_EQ(queued, 1);
  EXPECT_FALSE(bonus.dailyReset);
}

}  // namespace
}  // namespace player_test
