#include <memory>

#include "context/context_neighbours.h"
#include "context/guild/cd_guild_popups.h"
#include "context/loginbonus/cd_login_bonus.h"
#include "context/progress/cd_progress.h"
#include "engine_harness.h"
#include "foundation/util/qm_util_time.h"
#include "network/qm_network.h"
#include "../player_fixture.h"
#include "runtime/base/clock.h"
#include "runtime/engine/time.h"
#include "timer_fixture.h"

namespace player_test {
namespace {

// Frames on the virtual frame clock with the device's calendar clock moving alongside.
class TimerTest : public TimerPlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    GameStringSeam().Install<QmGameStringSource>([](int row) {
      switch (row) {
        case 1010: return std::string("d");
        case 1011: return std::string("h");
        case 1012: return std::string("m");
        case 1013: return std::string("s");
        default: return std::string();
      }
    });
    QmUtil::ResetTimeState();
  }
  void TearDown() override {
    QmUtil::ResetTimeState();
    PlayerTest::TearDown();
  }
};

TEST_F(TimerTest, StartingAtOrBelowZeroCompletesAtOnceUnregistered) {
  int done = 0;
  CDCompleteCallbackTimer timer;
  timer.InitTimer(0.0, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_EQ(timer.RemainSeconds(), 0.0f);
  EXPECT_FALSE(timer.IsRegistered());
  timer.InitTimer(Now(), Now() - rt::TimeSpan::FromSeconds(5), [&] { ++done; });
  EXPECT_EQ(done, 2);
  EXPECT_EQ(CDTimer::RegisteredCount(), 0);
}

// The guild's reward countdown runs from the server time of the last response (not the device's)
// to its end; on completion the timer is done before its callback hears of it, once.
TEST_F(TimerTest, TheGuildRewardTimerRunsFromTheLastServerTimeAndCallsBackOnce) {
  Frames(1);
  QmNetwork::PacketRecvServerTime = Now() - rt::TimeSpan::FromSeconds(4);  // the server is 4 s behind
  CDGuildRewardTimer timer;
  int done = 0;
  float remainAtCallback = -1;
  timer.InitTimer(Now() + rt::TimeSpan::FromSeconds(6), [&] {
    ++done;
    remainAtCallback = timer.RemainSeconds();
  });
  EXPECT_NEAR(timer.RealRemainSeconds(), 10.0, 1e-3);
  Frames(95);
  EXPECT_EQ(done, 0);
  Frames(10);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(remainAtCallback, 0.0f);
  EXPECT_FALSE(timer.IsRegistered());
  Frames(20);
  EXPECT_EQ(done, 1);
  QmNetwork::PacketRecvServerTime = rt::DateTime();
}

TEST_F(TimerTest, RestartKeepsOneEntryAndDestroyedTimersDropOut) {
  auto timer = std::make_unique<CDTimer>();
  timer->InitTimer(10.0);
  timer->InitTimer(20.0);
  EXPECT_EQ(CDTimer::RegisteredCount(), 1);
  EXPECT_EQ(timer->RealRemainSeconds(), 20.0);
  CDTimer other;
  other.InitTimer(5.0);
  timer.reset();
  Frames(1);
  EXPECT_EQ(CDTimer::RegisteredCount(), 1);
  EXPECT_TRUE(other.IsRegistered());
}

TEST_F(TimerTest, CountsDownOnAgreeingClocksAndDistrustsACalendarJump) {
  CDTimer timer;
  Frames(1);
  timer.InitTimer(10.0);
  Frames(10);  // one second on all three clocks
  EXPECT_NEAR(timer.RealRemainSeconds(), 9.0, 1e-3);
  // The device clock moves an hour between two frames: only the frame's time is lost.
  calendar_->Advance(rt::TimeSpan::FromHours(1));
  Frames(1);
  EXPECT_NEAR(timer.RealRemainSeconds(), 8.9, 1e-3);
  // With the game's time scale at 0 the timer still counts real time.
  rt::Time::SetTimeScale(0);
  Frames(10);
  rt::Time::SetTimeScale(1);
  EXPECT_NEAR(timer.RealRemainSeconds(), 7.9, 1e-3);
  EXPECT_NEAR(timer.RemainSeconds(), 7.9f, 1e-3f);
}

TEST_F(TimerTest, ResumeShiftsByThePausedTimeCompletingOnceAndNeverBelowZero) {
  int done = 0;
  CDCompleteCallbackTimer shortOne, longOne;
  Frames(1);
  shortOne.InitTimer(30.0, [&] { ++done; });
  longOne.InitTimer(100.0);
  CDTimer paused;
  paused.InitTimer(50.0);
  paused.IsPause = true;
  // The application sleeps a minute; on resume the network core shifts every timer.
  calendar_->Advance(rt::TimeSpan::FromSeconds(60));
  h_.Jump(60);
  CDTimer::AdjustTimers(60.0);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(shortOne.RemainSeconds(), 0.0f);  // not -30
  EXPECT_NEAR(longOne.RealRemainSeconds(), 40.0, 1e-6);
  EXPECT_EQ(paused.RealRemainSeconds(), 50.0);
  EXPECT_FALSE(shortOne.IsRegistered());
  CDTimer::AdjustTimers(10.0);
  EXPECT_EQ(done, 1);
  Frames(1);
  EXPECT_NEAR(longOne.RealRemainSeconds(), 29.9, 1e-3);
  EXPECT_EQ(paused.RealRemainSeconds(), 50.0);
}

TEST_F(TimerTest, TheNetworkCoreShiftsTimersByThePausedTime) {
  QmNetwork::ResetForTests();
  CDTimer::InstallPauseShift();
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  QmNetwork* network = QmNetwork::Get();
  CDTimer timer;
  timer.InitTimer(100.0);
  network->OnApplicationPause(true);
  calendar_->Advance(rt::TimeSpan::FromSeconds(30));
  network->OnApplicationPause(false);
  EXPECT_NEAR(timer.RealRemainSeconds(), 70.0, 1e-6);
  QmNetwork::ResetForTests();
}

TEST_F(TimerTest, ShiftByServerTimeLeavesSecondsStartedTimersAlone) {
  CDTimer fromServer, fromSeconds;
  fromServer.InitTimer(Now(), Now() + rt::TimeSpan::FromSeconds(100));
  fromSeconds.InitTimer(100.0);
  CDTimer::AdjustTimers(Now() + rt::TimeSpan::FromSeconds(30));
  EXPECT_NEAR(fromServer.RealRemainSeconds(), 70.0, 1e-6);
  EXPECT_EQ(fromSeconds.RealRemainSeconds(), 100.0);
}

TEST_F(TimerTest, UpdateTimerFiresItsCallbackAlsoForAnEndAlreadyPassed) {
  int fired = 0;
  CDUpdateTimer timer;
  timer.SetUpdateTimer(Now() - rt::TimeSpan::FromSeconds(3), [&] { ++fired; }, eStandardTime::Utc);
  EXPECT_EQ(fired, 0);
  Frames(1);
  EXPECT_EQ(fired, 1);
  Frames(3);
  EXPECT_EQ(fired, 1);
  // Arming the same time again after it fired arms it again.
  timer.SetUpdateTimer(timer.WaitEndTime, [&] { fired += 10; }, eStandardTime::Utc);
  Frames(1);
  EXPECT_EQ(fired, 11);

  // A future end: the callback runs once when the countdown reaches 0; re-arming the same time
  // while it runs keeps the first callback.
  int later = 0;
  CDUpdateTimer future;
  const rt::DateTime end = Now() + rt::TimeSpan::FromSeconds(1);
  future.SetUpdateTimer(end, [&] { later = 1; }, eStandardTime::Utc);
  future.SetUpdateTimer(end, [&] { later = 2; }, eStandardTime::Utc);
  Frames(12);
  EXPECT_EQ(later, 1);
}

TEST_F(TimerTest, CompletionsMayStartReleaseOrClearTimersDuringAPass) {
  Frames(1);
  auto released = std::make_unique<CDTimer>();
  released->InitTimer(5.0);
  CDCompleteCallbackTimer restarts, clears, later;
  int restarted = 0;
  restarts.InitTimer(0.05, [&] {
    if (++restarted == 1) restarts.InitTimer(10.0);  // restarts itself
    released.reset();                                // releases another
  });
  later.InitTimer(3.0);
  Frames(1);
  EXPECT_EQ(restarted, 1);
  EXPECT_TRUE(restarts.IsRegistered());
  Frames(1);  // the released timer drops out at the next pass
  EXPECT_EQ(CDTimer::RegisteredCount(), 2);
  clears.InitTimer(0.05, [] { CDTimer::ClearTimers(); });  // a log-out from a completion
  Frames(1);
  EXPECT_EQ(CDTimer::RegisteredCount(), 0);
  const double left = later.RealRemainSeconds();
  Frames(3);
  EXPECT_EQ(later.RealRemainSeconds(), left);  // no longer counted
}

TEST_F(TimerTest, KstClockIsNineHoursAhead) {
  EXPECT_EQ(CDUpdateTimer::GetNowDateTime(eStandardTime::Kst) - CDUpdateTimer::GetNowDateTime(eStandardTime::Utc),
            rt::TimeSpan::FromHours(9));
}

TEST_F(TimerTest, TextIsMadeWhenReadForTheRoundedUpSeconds) {
  CDTimer timer;
  timer.InitTimer(59.2);
  EXPECT_EQ(timer.RemainTimeText(), std::optional<std::string>("1m"));
  timer.SetRealRemainTime(3725);
  EXPECT_EQ(timer.RemainTimeText(), std::optional<std::string>("1h 2m"));
  timer.IsLineAlignment = true;
  timer.SetRealRemainTime(65);
  EXPECT_EQ(timer.RemainTimeText(), std::optional<std::string>("1m\n5s"));
}

// A running timer's text is made again only when its rounded-up seconds move, not every frame.
TEST_F(TimerTest, TheTextIsMadeAgainOnlyWhenTheRoundedUpSecondsMove) {
  CDTimer timer;
  timer.InitTimer(65.5);
  EXPECT_EQ(timer.RemainTimeText(), std::optional<std::string>("1m 6s"));
  timer.SetRemainTimeText(std::string("kept"));
  Frames(3);  // 65.2 s left: still 66 once rounded up
  EXPECT_EQ(timer.RemainTimeText(), std::optional<std::string>("kept"));
  Frames(4);  // 64.8 s left
  EXPECT_EQ(timer.RemainTimeText(), std::optional<std::string>("1m 5s"));
}

TEST_F(TimerTest, DailyResetSendsTheResetAndMarksTheLoginBonus) {
  CDUser& user = NewLogin();
  int resets = 0, missions = 0;
  ResetDailyGameDataSeam().Install(QmContextRequest([&] { ++resets; }));
  RefreshDailyMissionSeam().Install(QmContextRequest([&] { ++missions; }));
  CDDailyResetTimer daily;
  daily.SetDailyResetTimer(Now(), 0);
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(missions, 1);
  EXPECT_TRUE(user.LoginBonus->dailyReset);

  user.LoginBonus->dailyReset = false;
  daily.SetDailyResetTimer(Now(), 1500);
  Frames(10);
  EXPECT_EQ(resets, 1);
  Frames(6);
  EXPECT_EQ(resets, 2);
  EXPECT_FALSE(daily.isUpdateTimer);
  EXPECT_TRUE(user.LoginBonus->dailyReset);
  Frames(5);
  EXPECT_EQ(resets, 2);
}

}  // namespace
}  // namespace player_test
