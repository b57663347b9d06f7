/*
 * Checks a queue that runs one action per frame on the main thread, the worker pool path that
 * feeds back into it, and the failure helper of OVCore that delivers through it. The tests hook
 * the manager to the harness engine with Enable and step frames by hand, so the effect of a single
 * frame can be counted. Disable empties the queue and refuses new work until the next Enable.
 * Where workers take part, the pool is drained before a test concludes that something did not run.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "../../engine_harness.h"
#include "../log_capture.h"
#include "platform/ov_async_manager.h"
#include "platform/ov_core.h"
#include "runtime/engine/thread_pool.h"

namespace {

using namespace std::chrono_literals;

class AsyncManagerTest : public ::testing::Test {
 protected:
  // Ends the workers while manager_ still exists. Members are destroyed in reverse order, manager_
  // before pool_, so a job still running by then would use a dead manager.
  void TearDown() override { pool_.Shutdown(rt::ThreadPool::ShutdownMode::RunPending); }

  // Steps frames until the condition holds; bounded by a real-time deadline.
  bool StepUntil(const std::function<bool()>& condition) {
    auto deadline = std::chrono::steady_clock::now() + 60s;
    // The condition is tested before the first step, so one that already holds costs no frame. The
    // yield lets pool threads get on with their work.
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      harness_.Step();
      std::this_thread::yield();
    }
    return true;
  }

  testing_support::EngineHarness harness_;
  rt::ThreadPool pool_{2};
  // Holds a pointer to pool_, so it is declared after it.
  OVAsyncManager manager_{&pool_};
};

TEST_F(AsyncManagerTest, ActionsQueuedTogetherRunOnePerFrameInOrder) {
  std::vector<int> ran;
  // Work queued before the first Enable is kept, unlike work queued after Disable. i is captured
  // by value, as the loop variable is gone when the actions run.
  for (int i = 0; i < 10; ++i) manager_.QueueOnMainThread([&ran, i] { ran.push_back(i); });
  manager_.Enable(harness_.Engine());  // the first step runs at once
  ASSERT_EQ(ran.size(), 1u);
  // The step inside Enable counts as frame 1, so after the step for frame n exactly n actions have
  // run.
  for (size_t frame = 2; frame <= 10; ++frame) {
    harness_.Step();
    ASSERT_EQ(ran.size(), frame);
  }
  harness_.Step();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(AsyncManagerTest, ThrowingActionIsLoggedAndTheNextRunsOnTheFollowingFrame) {
  LogCapture log;
  bool second = false;
  manager_.Enable(harness_.Engine());
  manager_.QueueOnMainThread([] { throw std::runtime_error("boom"); });
  manager_.QueueOnMainThread([&] { second = true; });
  harness_.Step();
  // The failed action used up its frame: the exception stays inside the step, and the next action
  // waits for the following one.
  EXPECT_FALSE(second);
  EXPECT_EQ(log.CountContaining("boom"), 1);
  harness_.Step();
  EXPECT_TRUE(second);
}

TEST_F(AsyncManagerTest, DisabledDropsNewWorkAndDiscardsQueuedWork) {
  manager_.Enable(harness_.Engine());
  int ran = 0;
  manager_.QueueOnMainThread([&] { ++ran; });
  manager_.QueueOnMainThread([&] { ++ran; });
  // Runs the first action and leaves the second in the queue, so that Disable has something to
  // discard.
  harness_.Step();
  ASSERT_EQ(ran, 1);
  manager_.Disable();
  EXPECT_TRUE(manager_.IsDisabled());
  EXPECT_EQ(manager_.PendingCount(), 0u);
  std::atomic<int> async{0};
  manager_.QueueOnMainThread([&] { ++ran; });
  manager_.RunAsync([&] { ++async; });
  // Draining the pool makes the zero below conclusive, since no worker is left that could still
  // run the item.
  pool_.Shutdown(rt::ThreadPool::ShutdownMode::RunPending);
  harness_.Step(5);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(async.load(), 0);
  EXPECT_FALSE(manager_.RunOne());
}

TEST_F(AsyncManagerTest, EnablingAgainStartsWithAnEmptyQueue) {
  manager_.Enable(harness_.Engine());
  manager_.Disable();
  int ran = 0;
  manager_.QueueOnMainThread([&] { ++ran; });  // dropped: disabled
  manager_.Enable(harness_.Engine());
  // Adding 10 instead of 1 tells the two actions apart: had the dropped one survived, it would
  // have taken the single frame and left ran at 1.
  manager_.QueueOnMainThread([&] { ran += 10; });
  harness_.Step();
  EXPECT_EQ(ran, 10);
}

TEST_F(AsyncManagerTest, AsyncWorkRunsOffTheMainThreadAndComesBackThroughTheQueue) {
  manager_.Enable(harness_.Engine());
  const std::thread::id mainId = std::this_thread::get_id();
  // Atomic because a worker writes it. back can be a plain bool, as it is written and read on the
  // main thread.
  std::atomic<bool> offMain{false};
  bool back = false;
  manager_.RunAsync([&] {
    offMain = std::this_thread::get_id() != mainId;
    manager_.QueueOnMainThread([&] { back = std::this_thread::get_id() == mainId; });
  });
  ASSERT_TRUE(StepUntil([&] { return back; }));
  EXPECT_TRUE(offMain.load());
}

TEST_F(AsyncManagerTest, AsyncWorkSubmittedBeforeDisableDoesNotRunAfterIt) {
  manager_.Enable(harness_.Engine());
  std::mutex gate;
  std::condition_variable opened;
  bool open = false;
  // Occupy both workers so the next item waits in the pool until after Disable.
  for (int i = 0; i < 2; ++i) {
    // The wait is bounded, so a failed check cannot leave the pool blocked for good.
    pool_.Submit([&] {
      std::unique_lock<std::mutex> guard(gate);
      opened.wait_for(guard, 5s, [&] { return open; });
    });
  }
  std::atomic<bool> ran{false};
  // Accepted while the manager is enabled, so dropping it requires a second look at the state when
  // a worker finally reaches the item.
  manager_.RunAsync([&] { ran = true; });
  manager_.Disable();
  {
    // Set under the mutex, so a worker cannot test the flag, miss the notification and then sleep
    // until its timeout.
    std::lock_guard<std::mutex> guard(gate);
    open = true;
  }
  opened.notify_all();
  // Also keeps the captured locals valid: the workers are finished before gate, opened and ran go
  // out of scope.
  pool_.Shutdown(rt::ThreadPool::ShutdownMode::RunPending);
  EXPECT_FALSE(ran.load());
}

struct AssertCase {
  const char* name;
  int32_t code;
};

class AssertCallbackTest : public ::testing::TestWithParam<AssertCase> {
 protected:
  testing_support::EngineHarness harness_;
  rt::ThreadPool pool_{1};
  // Built on pool_ and therefore declared after it.
  OVCore core_{&pool_};
};

TEST_P(AssertCallbackTest, FailureReachesTheCallbackOnALaterFrameOnly) {
  LogCapture log;
  core_.asyncManager().Enable(harness_.Engine());
  int calls = 0;
  int32_t got = 0;
  // The return value tells the caller to stop: true when the condition failed, false when it held.
  bool stop = core_.AssertCallback(false, OVResult(GetParam().code), [&](const OVResult& r) {
    ++calls;
    got = r.code();
  });
  EXPECT_TRUE(stop);
  EXPECT_EQ(calls, 0);  // never inside the failing call
  harness_.Step();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, GetParam().code);
  EXPECT_EQ(log.CountContaining("OVCore::AssertCallback called : "), 1);
  harness_.Step(3);
  EXPECT_EQ(calls, 1);
}

TEST_P(AssertCallbackTest, ContentFormPassesBothValues) {
  core_.asyncManager().Enable(harness_.Engine());
  OVDictionaryPtr content = MakeOVDictionary();
  content->Set("k", OVValue(std::string("v")));
  OVDictionaryPtr seen;
  int32_t got = 0;
  EXPECT_TRUE(core_.AssertCallback(false, OVResult(GetParam().code), content,
                                   [&](const OVResult& r, OVDictionaryPtr c) {
                                     got = r.code();
                                     seen = c;
                                   }));
  // Still null right after the call, so this form defers its callback too.
  EXPECT_EQ(seen, nullptr);
  harness_.Step();
  EXPECT_EQ(got, GetParam().code);
  // Compares pointers: the callback gets the very dictionary that was passed in, not a copy.
  EXPECT_EQ(seen, content);
}

// The last argument turns the name of a case into the test suffix; GoogleTest wants these unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Codes, AssertCallbackTest,
                         ::testing::Values(AssertCase{"NotAuthorized", 3002},
                                           AssertCase{"InvalidParameter", 4000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AssertCallbackHolds, DoesNothingWhenTheConditionHolds) {
  testing_support::EngineHarness harness;
  rt::ThreadPool pool(1);
  OVCore core(&pool);
  core.asyncManager().Enable(harness.Engine());
  int calls = 0;
  EXPECT_FALSE(core.AssertCallback(true, OVResult(4000), [&](const OVResult&) { ++calls; }));
  // Nothing was even queued, which is a stronger check than a callback that has not run yet.
  EXPECT_EQ(core.asyncManager().PendingCount(), 0u);
  harness.Step(2);
  EXPECT_EQ(calls, 0);
  // A failure without a callback is still reported to the caller.
  EXPECT_TRUE(core.AssertCallback(false, OVResult(3002), OVCore::ResultCallback()));
  // With an empty callback there is nothing to deliver, so no frame is spent on it.
  EXPECT_EQ(core.asyncManager().PendingCount(), 0u);
}

}  // namespace
