// The start-of-play group against the embedded default: the daily pop-ups strictly one after
// another (each waits for the window before it), every promotion reply taken whatever its
// code, and the group's make-up (review counter, welcome event) from the player's state.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "context/profile/cd_profile.h"
#include "context/loginbonus/cd_login_bonus.h"
#include "context/quest/cd_tutorial.h"
#include "context/user/cd_user.h"
#include "flow/qm_flow_play_start.h"
#include "flow/qm_flow_start_of_play.h"
#include "flow/qm_login_bonus_screens.h"
#include "integration/qm_game_flow_port.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "../flow_fixture.h"
#include "network/messages/shop_messages.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "ui/windows/start_steps/qm_start_of_play_steps.h"

namespace {

using S = eQmGameStatus;

constexpr const char* kCheckIn = "dovrel_game://v1/promotion/checkInGamePromotion";
constexpr const char* kToday = "dovrel_game://v1/promotion/getTodayInGamePromotions";
constexpr const char* kWelcome = "dovrel_game://v1/promotion/getWelcomeEventPromotion";
constexpr const char* kPopup = "dovrel_game://v1/promotion/checkInPopupPromotion";

class StartOfPlayTest : public FlowTest {
 protected:
  // The windows of the bonus models, which are not built: each stands open for some frames
  // once shown, through its model's flag.
  struct Window {
    bool* shown = nullptr;
    int closesAt = -1;
    void Show(int now, int frames) {
      closesAt = now + frames;
      *shown = true;
    }
    void Follow(int now) {
      if (closesAt >= 0 && now >= closesAt) *shown = false;
    }
  };
  // The promotion managers: each show marks itself.
  struct Promotions final : IQmStartOfPlayPromotions {
    StartOfPlayTest* test;
    int popupCount = -1;
    explicit Promotions(StartOfPlayTest* t) : test(t) {}
    rt::Routine LuckyBoxEtcData() override { co_return; }
    rt::Routine ShowCashPromotion() override {
      test->Mark("cash");
      co_return;
    }
    void SetPopupPromotions(const CheckInGamePoupPromotionRes& res) override {
      popupCount = static_cast<int>(res.promotions->size());
    }
    rt::Routine ShowPopupPromotions() override {
      test->Mark("popups");
      co_return;
    }
  };
  void Mark(const std::string& what) { events_.push_back({what, frames_}); }
  int FrameOf(const std::string& what) const {
    for (const auto& [name, frame] : events_)
      if (name == what) return frame;
    return -1;
  }
  std::vector<std::pair<std::string, int>> events_;
};

TEST_F(StartOfPlayTest, TheDailyPopUpsComeOneAfterAnotherAndAFailedRequestShowsNoBox) {
  std::string error;
  // The check-in grants this month's bonus; today's promotions fail (the returning-player
  // reward of the check-in shows all the same); one pop-up promotion.
  ASSERT_TRUE(embedded_->server->LoadGameReplies(R"({"replies": {
      "dovrel_game://v1/promotion/checkInGamePromotion": {"data": {"month": 3}},
      "dovrel_game://v1/promotion/getTodayInGamePromotions": {"result": 500},
      "dovrel_game://v1/promotion/checkInPopupPromotion": {"data": {"promotions": [{}]}}}})",
                                                 &error))
      << error;
  auto promotions = std::make_shared<Promotions>(this);
  StartOfPlayPromotionsSeam().Install(std::shared_ptr<IQmStartOfPlayPromotions>(promotions));
  Window weekly, monthly, retention;
  ShowMonthLoginBonusSeam().Install(QmShowMonthLoginBonus([&] {
    Mark("monthly");
    monthly.Show(frames_, 6);
  }));
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the welcome notice
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the download size
  Begin();
  // The main-room tutorial ends as the play starts (the sample player has not finished it).
  rt::ScopedConnection tutorial = QmGlobalGameStatusMgr::Get()->StatusChanged().Connect([](S, S status) {
    if (status == S::PlayingTutorial && ClientData::MyUser())
      ClientData::MyUser()->Tutorial->isTutorialComplete_MainRoom = true;
  });
  // Every frame: the check-in reply, seen in the monthly model, opens the weekly window (the
  // daily reward) and leaves a returning-player reward; today's request opens that reward's
  // window; each window closes on its frame.
  ASSERT_TRUE(RunUntil([&] {
    CDUser* user = ClientData::MyUser();
    if (user && FrameOf("check-in 3") < 0 && user->LoginBonusMonthly->MonthNum == 3) {
      Mark("check-in 3");
      weekly.shown = &user->LoginBonus->isShowLoginBonusWindow;
      monthly.shown = &user->LoginBonusMonthly->isShowMonthLoginBonusWindow;
      retention.shown = &user->LoginBonusRetention->isShowRetentionLoginBonusWindow;
      weekly.Show(frames_, 10);
      user->LoginBonusRetention->rewardResult = std::make_shared<CDLoginBonusRewardResult>(1, 5, 1, "back");
    }
    if (user && FramesFor(kToday) > 0 && FrameOf("retention") < 0) {
      Mark("retention");
      retention.Show(frames_, 4);
    }
    for (Window* w : {&weekly, &monthly, &retention})
      if (w->shown) w->Follow(frames_);
    return Status() == S::Playing;
  })) << testing::PrintToString(Statuses());
  CDUser* user = ClientData::MyUser();
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->LoginBonusRetention->isShowRetentionLoginBonusWindow, false);
  EXPECT_NE(user->LoginBonusRetention->rewardResult, nullptr) << "a failed request leaves the check-in's reward";
  EXPECT_EQ(user->LoginBonusRetention->expireTime, rt::DateTime()) << "a failed request fills nothing";
  const int popupCount = promotions->popupCount;

  ASSERT_GE(FrameOf("check-in 3"), 0);
  // Each window opens only after the one before has closed.
  EXPECT_GE(FrameOf("monthly"), FrameOf("check-in 3") + 10);
  EXPECT_GE(FrameOf("retention"), FrameOf("monthly") + 6);
  EXPECT_GE(FrameOf("cash"), FrameOf("retention") + 4);
  EXPECT_GE(FrameOf("popups"), FrameOf("cash"));
  EXPECT_EQ(events_.back().first, "popups") << "the pop-up promotions come last";
  EXPECT_EQ(FramesFor(kWelcome), 0) << "the sample player is no returning player";
  EXPECT_EQ(popupCount, 1);
  EXPECT_EQ(FramesFor(kCheckIn), 1);
  EXPECT_EQ(FramesFor(kToday), 1);
  EXPECT_EQ(FramesFor(kWelcome), 0);
  EXPECT_EQ(FramesFor(kPopup), 1);
  // The common failure boxes never showed for these requests.
  EXPECT_EQ(BoxCount(static_cast<int32_t>(Quenmar::GameData::Ref_FreeBundleString::OVGameServer_Error)), 0);
  bool askedForMonthlyExtra = false;
  for (const std::string& frame : embedded_->server->Frames())
    askedForMonthlyExtra |= frame.find(kToday) != std::string::npos && frame.find("monthlyExtra") != std::string::npos;
  EXPECT_TRUE(askedForMonthlyExtra);
  for (eQmLock key : {eQmLock::_LoginBonus, eQmLock::_CashPromotion, eQmLock::_IngamePopupPromotion})
    EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(key));
}

// The start-of-play steps run on their own (a start without the login's wait), for a player in
// the main-room tutorial (a tutorial manager can be had): the promotions' calls are recorded.
class StartOfPlayStepsTest : public ::testing::Test {
 protected:
  struct RecordingPromotions final : IQmStartOfPlayPromotions {
    std::vector<std::string>* calls;
    explicit RecordingPromotions(std::vector<std::string>* c) : calls(c) {}
    rt::Routine LuckyBoxEtcData() override {
      calls->push_back("lucky box");
      co_return;
    }
    rt::Routine ShowCashPromotion() override {
      calls->push_back("cash");
      co_return;
    }
    void SetPopupPromotions(const CheckInGamePoupPromotionRes&) override {}
    rt::Routine ShowPopupPromotions() override { co_return; }
  };
  struct ManagerCanBeHad : QmUINoTutorial {
    bool CanHaveManager() override { return true; }
  };

  void SetUp() override {
    data_->Init();
    ClientData::SetCurrent(data_);
    StartOfPlayPromotionsSeam().Install(
        std::shared_ptr<IQmStartOfPlayPromotions>(std::make_shared<RecordingPromotions>(&calls_)));
    UITutorialSeam().Install(std::make_shared<ManagerCanBeHad>());
  }
  void TearDown() override {
    rt::ResetSeams();
    QmNetwork::Kind = eQmNetworkKind::None;
    QmTask::Reset();
    QmTaskGroupManager::Reset();
    QmUiServices::Reset();
    ClientData::SetCurrent(nullptr);
  }
  int Loads() const { return static_cast<int>(std::count(calls_.begin(), calls_.end(), "lucky box")); }

  testing_support::EngineHarness harness_;
  std::shared_ptr<ClientData> data_ = std::make_shared<ClientData>();
  std::vector<std::string> calls_;
};

// Only the bonus is deferred; the monthly and returning-player steps show nothing; the cash
// promotions still show.
TEST_F(StartOfPlayStepsTest, APlayerStillInTheTutorialOnlyDefersTheBonusButSeesTheCashPromotions) {
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  ShowMonthLoginBonusSeam().Install(QmShowMonthLoginBonus([&] { calls_.push_back("monthly"); }));
  // A reward would show if the returning-player step ran.
  data_->MyData->LoginBonusRetention->rewardResult = std::make_shared<CDLoginBonusRewardResult>(1, 5, 1, "back");
  QmTask::Get()->AddTaskAtLastList({std::make_shared<QmTask_LoginBonus>(), std::make_shared<QmTask_LoginBonusMonthly>(),
                                    std::make_shared<QmTask_LoginBonusRetention>(),
                                    std::make_shared<QmTask_CashPromotionLogin>()});
  harness_.Step(20);
  EXPECT_EQ(calls_, (std::vector<std::string>{"lucky box", "cash"}));
  EXPECT_TRUE(data_->MyData->LoginBonus->dailyReset) << "the bonus is deferred";
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::_LoginBonus));
}

// The deferred bonus runs again once the tutorial is over: the first window batch back in the
// home while playing queues it next, and only once.
TEST_F(StartOfPlayStepsTest, ADeferredBonusRunsAfterTheTutorialAtTheNextBatchInTheHome) {
  auto flow = std::make_shared<QmRecordingGameFlow>();
  GameFlowSeam().Install(flow);
  LoginBonusScreensSeam().Install(MakeQmLoginBonusScreens());
  QmTask::Get()->AddTaskAtLast(std::make_shared<QmTask_LoginBonus>());
  harness_.Step(10);
  ASSERT_EQ(Loads(), 1);
  ASSERT_TRUE(data_->MyData->LoginBonus->dailyReset) << "deferred by the tutorial";

  const auto batch = [&](eQmUIMode mode) {
    QmUIModeArgs args;
    args.CurrentMode = mode;
    QmUIGlobalWindowMgr::OnEvent_ShowHideBatchProcessingAfter.Raise("batch", args);
    harness_.Step(10);
  };
  data_->MyData->Tutorial->isTutorialComplete_MainRoom = true;
  flow->status = eQmGameStatus::Playing;
  batch(eQmUIMode::Shop_Main);
  EXPECT_EQ(Loads(), 1) << "not in the home";
  flow->status = eQmGameStatus::PlayingTutorial;
  batch(eQmUIMode::Room);
  EXPECT_EQ(Loads(), 1) << "not while the status is not Playing";
  flow->status = eQmGameStatus::Playing;
  batch(eQmUIMode::Room);
  EXPECT_EQ(Loads(), 2) << "the bonus step ran again";
  EXPECT_FALSE(data_->MyData->LoginBonus->dailyReset);
  batch(eQmUIMode::Room);
  EXPECT_EQ(Loads(), 2) << "once";
}

std::vector<std::string> StepNames() {
  std::vector<std::string> names;
  for (const auto& step : QmFlowStartOfPlay::Steps([]() -> rt::Routine { co_return; }())) names.push_back(step->DebugString());
  return names;
}

bool Has(const std::vector<std::string>& names, const std::string& part) {
  for (const auto& name : names)
    if (name.find(part) != std::string::npos) return true;
  return false;
}

TEST(StartOfPlayGroupTest, TheReviewCounterAndTheRetentionTypeShapeTheGroup) {
  testing_support::TempDir dir;
  rt::PlayerPrefs::SetFilePath(dir.File("prefs.json"));
  auto data = std::make_shared<ClientData>();
  data->Init();
  ClientData::SetCurrent(data);
  struct Case {
    int stored;
    int retention;
    bool review;
    int after;
    bool welcome;
  };
  const Case cases[] = {{0, 0, false, 1, false}, {3, 0, false, 4, false}, {4, 0, true, 5, false},
                        {9, 2, true, 10, true},  {-1, 1, false, -1, true}, {-100, 0, false, -100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored << ", retention " << c.retention);
    rt::PlayerPrefs::SetInt("Player_Review_Count", c.stored);
    data->MyData->Profile->SetRetentionType(c.retention);
    const auto names = StepNames();
    EXPECT_EQ(Has(names, "QmTask_ShowUIMode"), c.review);
    EXPECT_EQ(rt::PlayerPrefs::GetInt("Player_Review_Count", 0), c.after);
    EXPECT_EQ(Has(names, "QmTask_WelcomeEventPromotion"), c.welcome);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "QmTask_GameStatus(Playing)") << "Playing comes last";
    EXPECT_EQ(names[2], "QmTask_LoginBonus");
  }
  ClientData::SetCurrent(nullptr);
  rt::PlayerPrefs::Reset();
}

// The play start's neighbours, when there: the push alarms are read, the pets, the NPC manager
// and the friend-visit manager are steps after the field set-up, the publisher's friend
// information is cleared and fetched, and the start-of-play screens wait for its answer.
TEST_F(StartOfPlayTest, ThePlayStartsNeighboursRunInOrderAndPlayWaitsForTheFriendInformation) {
  using Test = std::remove_pointer_t<decltype(this)>;
  // Every neighbour marks when it runs; the friend information answers 120 frames after it was
  // asked for.
  struct Neighbours final : IQmPlayStartField, IQmPlayStartServices, IQmPublisherFriends {
    explicit Neighbours(Test* t) : t(t) {}
    Test* t;
    int friendsAnswerAt = -1;
    rt::Routine Marking(std::string what) {
      t->Mark(what);
      co_return;
    }
    void SetPushAlarm() override { t->Mark("push alarm"); }
    bool IsShopNpcGoodsListRequested() override { return true; }
    std::optional<rt::Routine> InitMyPets() override { return Marking("pets"); }
    bool HasNPCManager() override { return true; }
    rt::Routine NPCManagerInit() override { return Marking("npc manager"); }
    std::optional<rt::Routine> SpawnFriendVisitManager() override { return Marking("friend visits"); }
    void ClearPublisherFriendInfo() override { t->Mark("friends cleared"); }
    std::optional<rt::Routine> FetchPublisherFriendInfo() override {
      friendsAnswerAt = t->frames_ + 120;
      return Marking("friends asked");
    }
    bool IsPublisherFriendInfoDone() override { return friendsAnswerAt >= 0 && t->frames_ >= friendsAnswerAt; }
  };
  auto neighbours = std::make_shared<Neighbours>(this);
  PlayStartFieldSeam().Install(neighbours);
  PlayStartServicesSeam().Install(neighbours);
  PublisherFriendsSeam().Install(neighbours);
  const int& friendsAnswerAt = neighbours->friendsAnswerAt;
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the welcome notice
  QmHeadlessUi()->QueueAnswer(QmMsgBoxAnswer::OkYes);  // the download size
  Begin();
  rt::ScopedConnection tutorial = QmGlobalGameStatusMgr::Get()->StatusChanged().Connect([this](S, S status) {
    if (status == S::PlayingTutorial && ClientData::MyUser())
      ClientData::MyUser()->Tutorial->isTutorialComplete_MainRoom = true;
    if (status == S::Playing) Mark("playing");
  });
  ASSERT_TRUE(RunUntilStatus(S::Playing)) << testing::PrintToString(Statuses());
  for (const char* what : {"push alarm", "pets", "npc manager", "friend visits", "friends cleared", "friends asked"})
    EXPECT_GE(FrameOf(what), 0) << what;
  EXPECT_LE(FrameOf("friends cleared"), FrameOf("friends asked"));
  EXPECT_LE(FrameOf("push alarm"), FrameOf("pets"));
  EXPECT_LE(FrameOf("pets"), FrameOf("npc manager"));
  EXPECT_LE(FrameOf("npc manager"), FrameOf("friend visits"));
  EXPECT_GE(FrameOf("playing"), friendsAnswerAt) << "the screens wait for the friend information";
}

}  // namespace
