/*
 * Checks what ThreadPool promises about queued work: which items still run under each shutdown
 * mode and in the destructor, what a throwing item does to the pool, and how results reach the
 * main thread. Where a test needs a known queue, one item occupies the only worker: it sets
 * started, then blocks on a gate until release is set. The order of events thus rests on promises
 * and on polling IsShutDown, not on sleeps.
 */
#include "runtime/engine/thread_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "runtime/engine/log.h"
#include "runtime/engine/main_thread_dispatcher.h"

namespace {

using rt::ThreadPool;

class ThreadPoolTest : public testing::Test {
 protected:
  // Echo is switched through a static call, not on an object of this fixture, so TearDown has to
  // turn it back on for later tests.
  void SetUp() override { rt::Debug::SetEcho(false); }
  void TearDown() override { rt::Debug::SetEcho(true); }
};

TEST_F(ThreadPoolTest, ShutdownRunningPendingWorkFinishesEverything) {
  std::atomic<int> done{0};
  ThreadPool pool(3);
  EXPECT_EQ(pool.ThreadCount(), 3u);
  // The counter is atomic because three workers increment it at once.
  for (int i = 0; i < 200; ++i) ASSERT_TRUE(pool.Submit([&] { ++done; }));
  EXPECT_EQ(pool.Shutdown(ThreadPool::ShutdownMode::RunPending), 0u);
  EXPECT_EQ(done.load(), 200);
  EXPECT_TRUE(pool.IsShutDown());
  EXPECT_FALSE(pool.Submit([&] { ++done; }));
  EXPECT_EQ(pool.Shutdown(), 0u);  // again: nothing happens
  EXPECT_EQ(done.load(), 200);
}

TEST_F(ThreadPoolTest, ShutdownDroppingPendingWorkWaitsForTheRunningItem) {
  ThreadPool pool(1);
  std::promise<void> started, release;
  // A shared_future can be copied into the lambda; a plain future is move-only.
  std::shared_future<void> gate = release.get_future().share();
  std::atomic<bool> runningFinished{false};
  std::atomic<int> later{0};
  ASSERT_TRUE(pool.Submit([&, gate] {
    started.set_value();
    gate.wait();
    runningFinished = true;
  }));
  // Until the worker has taken the first item, that item could still be queued and PendingCount
  // could read 6 instead of 5.
  started.get_future().wait();
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(pool.Submit([&] { ++later; }));
  EXPECT_EQ(pool.PendingCount(), 5u);

  std::promise<size_t> dropped;
  // Shutdown blocks until the running item ends, and that item waits for release, so calling it on
  // this thread would deadlock.
  std::thread stopper(
      [&] { dropped.set_value(pool.Shutdown(ThreadPool::ShutdownMode::DropPending)); });
  while (!pool.IsShutDown()) std::this_thread::yield();
  EXPECT_FALSE(pool.Submit([&] { ++later; }));
  // Set only once the pool reports shutdown; earlier, the worker could go on to queued items and
  // fewer than 5 would be dropped.
  release.set_value();
  stopper.join();
  EXPECT_EQ(dropped.get_future().get(), 5u);
  EXPECT_TRUE(runningFinished.load());
  EXPECT_EQ(later.load(), 0);
}

TEST_F(ThreadPoolTest, DestructorDropsPendingWorkAndJoins) {
  std::atomic<int> done{0};
  std::promise<void> started, release;
  std::shared_future<void> gate = release.get_future().share();
  std::thread releaser;
  {
    ThreadPool pool(1);
    pool.Submit([&, gate] {
      started.set_value();
      gate.wait();
      ++done;
    });
    started.get_future().wait();
    // Adding 10 makes a wrongly run item visible: one of them would turn the expected 1 into 11.
    for (int i = 0; i < 3; ++i) pool.Submit([&] { done += 10; });
    // This thread last reads pool before it sets release, and the destructor cannot finish until
    // then, so pool outlives the reads.
    releaser = std::thread([&] {
      while (!pool.IsShutDown()) std::this_thread::yield();
      release.set_value();
    });
  }  // the destructor returns only after the running item has finished
  EXPECT_EQ(done.load(), 1);
  releaser.join();
}

TEST_F(ThreadPoolTest, WorkThatThrowsIsLoggedAndThePoolGoesOn) {
  std::atomic<int> exceptions{0};
  rt::Debug::LogListener listener([&](const std::string&, const std::string&, rt::LogType t) {
    if (t == rt::LogType::Exception) ++exceptions;
  });
  std::atomic<int> done{0};
  // With a single worker, the second item can run only if that worker survives the exception from
  // the first.
  ThreadPool pool(1);
  pool.Submit([] { throw std::runtime_error("bad"); });
  pool.Submit([&] { ++done; });
  pool.Shutdown(ThreadPool::ShutdownMode::RunPending);
  EXPECT_EQ(exceptions.load(), 1);
  EXPECT_EQ(done.load(), 1);
}

TEST_F(ThreadPoolTest, ResultsComeBackThroughTheMainThreadQueue) {
  rt::MainThreadDispatcher dispatcher;
  std::vector<int> results;  // game state: touched only on the main thread
  const std::thread::id mainId = std::this_thread::get_id();
  {
    ThreadPool pool(4);
    for (int i = 0; i < 20; ++i)
      pool.Submit([&dispatcher, &results, mainId, i] {
        int value = i * i;  // the background part
        dispatcher.Post([&results, mainId, value] {
          EXPECT_EQ(std::this_thread::get_id(), mainId);
          results.push_back(value);
        });
      });
    // Once this returns, all 20 items have posted, but nothing has drained the dispatcher, so
    // results is still empty.
    pool.Shutdown(ThreadPool::ShutdownMode::RunPending);
  }
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(dispatcher.DrainAll(), 20u);
  long sum = 0;
  for (int v : results) sum += v;
  EXPECT_EQ(sum, 2470);  // 0^2 + ... + 19^2
}

TEST_F(ThreadPoolTest, SharedPoolCanBeReset) {
  std::promise<int> result;
  ASSERT_TRUE(ThreadPool::Shared().Submit([&] { result.set_value(7); }));
  EXPECT_EQ(result.get_future().get(), 7);
  // A pool that was merely shut down would refuse the next Submit, so Shared() must supply a
  // working one after the reset.
  ThreadPool::ResetShared();
  std::promise<int> again;
  ASSERT_TRUE(ThreadPool::Shared().Submit([&] { again.set_value(8); }));
  EXPECT_EQ(again.get_future().get(), 8);
  ThreadPool::ResetShared();
}

}  // namespace
