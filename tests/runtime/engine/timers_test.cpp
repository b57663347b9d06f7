#include "runtime/engine/timers.h"

#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/engine/log.h"

namespace {

using rt::ManualTimers;
using rt::TimerId;

class ManualTimersTest : public testing::Test {
 protected:
  void SetUp() override { rt::Debug::SetEcho(false); }
  void TearDown() override { rt::Debug::SetEcho(true); }

  // Records the name and the clock's reading when the timer fires.
  std::function<void()> Record(std::string name) {
    return [this, name] { fired_.emplace_back(name, timers_.NowMs()); };
  }

  ManualTimers timers_;
  std::vector<std::pair<std::string, int64_t>> fired_;
};

using Fired = std::vector<std::pair<std::string, int64_t>>;

TEST_F(ManualTimersTest, FireInOrderOfDueTimeThenOfScheduling) {
  timers_.ScheduleOnce(300, Record("c"));
  timers_.ScheduleOnce(100, Record("a"));
  timers_.ScheduleOnce(200, Record("b"));
  timers_.ScheduleOnce(100, Record("a2"));
  timers_.ScheduleOnce(-50, Record("now"));  // a negative delay is no delay
  EXPECT_EQ(timers_.PendingCount(), 5u);

  EXPECT_EQ(timers_.AdvanceBy(99), 1u);
  EXPECT_EQ(fired_, (Fired{{"now", 0}}));
  EXPECT_EQ(timers_.NowMs(), 99);
  EXPECT_EQ(timers_.AdvanceBy(1), 2u);
  EXPECT_EQ(timers_.AdvanceBy(1000), 2u);
  EXPECT_EQ(fired_, (Fired{{"now", 0}, {"a", 100}, {"a2", 100}, {"b", 200}, {"c", 300}}));
  EXPECT_EQ(timers_.NowMs(), 1100);
  EXPECT_EQ(timers_.PendingCount(), 0u);
}

TEST_F(ManualTimersTest, PeriodicTimerFiresEveryPeriodOnTheWay) {
  TimerId ping = timers_.SchedulePeriodic(30000, 30000, Record("ping"));
  timers_.AdvanceBy(95000);
  EXPECT_EQ(fired_, (Fired{{"ping", 30000}, {"ping", 60000}, {"ping", 90000}}));
  EXPECT_EQ(timers_.PendingCount(), 1u);
  EXPECT_TRUE(timers_.Cancel(ping));
  EXPECT_FALSE(timers_.Cancel(ping));
  timers_.AdvanceBy(100000);
  EXPECT_EQ(fired_.size(), 3u);
}

TEST_F(ManualTimersTest, CancelStopsATimerBeforeItFires) {
  TimerId a = timers_.ScheduleOnce(100, Record("a"));
  TimerId b = timers_.ScheduleOnce(100, Record("b"));
  EXPECT_NE(a, b);
  EXPECT_NE(a, TimerId{0});
  EXPECT_TRUE(timers_.Cancel(a));
  EXPECT_FALSE(timers_.Cancel(a));
  EXPECT_FALSE(timers_.Cancel(0));
  EXPECT_FALSE(timers_.Cancel(12345));
  timers_.AdvanceBy(100);
  EXPECT_EQ(fired_, (Fired{{"b", 100}}));
  EXPECT_FALSE(timers_.Cancel(b));  // already fired
}

// The platform client's pong deadline: a ping starts a 5 s deadline that a pong cancels.
TEST_F(ManualTimersTest, APongInTimeCancelsTheDeadline) {
  TimerId deadline = 0;
  int dead = 0;
  auto ping = [&] { deadline = timers_.ScheduleOnce(5000, [&] { ++dead; }); };
  ping();
  timers_.ScheduleOnce(3000, [&] { EXPECT_TRUE(timers_.Cancel(deadline)); });  // the pong
  timers_.AdvanceBy(10000);
  EXPECT_EQ(dead, 0);
  ping();  // no pong this time
  timers_.AdvanceBy(4999);
  EXPECT_EQ(dead, 0);
  timers_.AdvanceBy(1);
  EXPECT_EQ(dead, 1);
}

TEST_F(ManualTimersTest, CallbacksMayScheduleAndCancel) {
  int turns = 0;
  TimerId self = 0;
  self = timers_.SchedulePeriodic(10, 10, [&] {
    if (++turns == 2) timers_.Cancel(self);  // a periodic timer may stop itself
  });
  timers_.ScheduleOnce(100, [&] {
    fired_.emplace_back("outer", timers_.NowMs());
    timers_.ScheduleOnce(50, Record("inner"));  // falls due within the same advance
    timers_.ScheduleOnce(500, Record("too late"));
  });
  timers_.AdvanceBy(200);
  EXPECT_EQ(turns, 2);
  EXPECT_EQ(fired_, (Fired{{"outer", 100}, {"inner", 150}}));
  EXPECT_EQ(timers_.NowMs(), 200);
  EXPECT_EQ(timers_.PendingCount(), 1u);
}

TEST_F(ManualTimersTest, AThrowingCallbackIsLoggedAndOthersStillFire) {
  int exceptions = 0;
  rt::Debug::LogListener listener([&](const std::string&, const std::string&, rt::LogType t) {
    if (t == rt::LogType::Exception) ++exceptions;
  });
  timers_.ScheduleOnce(10, [] { throw std::runtime_error("timer failed"); });
  timers_.SchedulePeriodic(5, 10, [] { throw 1; });
  timers_.ScheduleOnce(20, Record("after"));
  timers_.AdvanceBy(20);
  EXPECT_EQ(exceptions, 3);  // the periodic one at 5 and 15, the one-shot at 10
  EXPECT_EQ(fired_, (Fired{{"after", 20}}));
}

TEST(RealTimeTimers, FireOnTheirOwnThread) {
  rt::RealTimeTimers timers;
  std::promise<std::thread::id> firedOn;
  std::vector<int> order;
  std::promise<void> both;
  timers.ScheduleOnce(0, [&] { order.push_back(1); });
  timers.ScheduleOnce(0, [&] {
    order.push_back(2);
    firedOn.set_value(std::this_thread::get_id());
  });
  std::thread::id id = firedOn.get_future().get();
  EXPECT_NE(id, std::this_thread::get_id());
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(RealTimeTimers, PendingTimersAreDroppedWithoutWaitingForThem) {
  bool fired = false;
  {
    rt::RealTimeTimers timers;
    timers.ScheduleOnce(3600 * 1000, [&] { fired = true; });
    TimerId later = timers.SchedulePeriodic(3600 * 1000, 1000, [&] { fired = true; });
    EXPECT_EQ(timers.PendingCount(), 2u);
    EXPECT_TRUE(timers.Cancel(later));
    EXPECT_EQ(timers.PendingCount(), 1u);
  }  // would hang for an hour if the destructor waited for the timer
  EXPECT_FALSE(fired);
}

TEST(RealTimeTimers, APeriodicTimerKeepsFiringUntilCancelled) {
  rt::RealTimeTimers timers;
  std::promise<void> thirdTurn;
  int turns = 0;  // touched only on the timer thread until the promise is kept
  TimerId id = 0;
  std::promise<TimerId> idReady;
  std::shared_future<TimerId> idFuture = idReady.get_future().share();
  id = timers.SchedulePeriodic(0, 1, [&, idFuture] {
    if (++turns == 3) {
      timers.Cancel(idFuture.get());
      thirdTurn.set_value();
    }
  });
  idReady.set_value(id);
  thirdTurn.get_future().get();
  EXPECT_EQ(timers.PendingCount(), 0u);
}

// The thread is woken only for a timer due before the one it sleeps for; a timer due later is
// found when that one fires.
TEST(RealTimeTimers, AnEarlierTimerWakesTheSleepingThreadAndALaterOneStillFires) {
  rt::RealTimeTimers timers;
  timers.ScheduleOnce(3600 * 1000, [] {});  // what the thread sleeps for
  std::mutex lock;
  std::vector<int> order;
  std::promise<void> bothFired;
  timers.ScheduleOnce(30, [&] {
    std::lock_guard<std::mutex> guard(lock);
    order.push_back(1);
  });
  timers.ScheduleOnce(60, [&] {  // due after the one the thread now sleeps for: no wake-up
    std::lock_guard<std::mutex> guard(lock);
    order.push_back(2);
    bothFired.set_value();
  });
  ASSERT_EQ(bothFired.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
  std::lock_guard<std::mutex> guard(lock);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(timers.PendingCount(), 1u);
}

}  // namespace
