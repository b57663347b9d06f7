#include "runtime/engine/main_thread_dispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "runtime/engine/log.h"

namespace {

using rt::MainThreadDispatcher;

class DispatcherTest : public testing::Test {
 protected:
  void SetUp() override { rt::Debug::SetEcho(false); }
  void TearDown() override { rt::Debug::SetEcho(true); }
  MainThreadDispatcher dispatcher_;
  std::vector<int> ran_;
  void PostRecording(int n) {
    dispatcher_.Post([this, n] { ran_.push_back(n); });
  }
};

TEST_F(DispatcherTest, PostFromAnotherThreadRunsOnTheMainThreadAtDrain) {
  const std::thread::id mainId = std::this_thread::get_id();
  std::thread::id ranOn;
  std::thread worker([&] { dispatcher_.Post([&] { ranOn = std::this_thread::get_id(); }); });
  worker.join();
  EXPECT_EQ(ranOn, std::thread::id());  // nothing runs before the drain
  EXPECT_EQ(dispatcher_.PendingCount(), 1u);
  EXPECT_EQ(dispatcher_.DrainAll(), 1u);
  EXPECT_EQ(ranOn, mainId);
  EXPECT_EQ(dispatcher_.DrainAll(), 0u);
}

TEST_F(DispatcherTest, EachThreadsPostsKeepTheirOrder) {
  constexpr int kThreads = 4, kPosts = 500;
  std::vector<std::vector<int>> seen(kThreads);
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      while (!go.load()) std::this_thread::yield();
      for (int i = 0; i < kPosts; ++i) dispatcher_.Post([&seen, t, i] { seen[t].push_back(i); });
    });
  go = true;
  size_t ran = 0;
  // Drain while the others post, as the frame loop would.
  while (ran < size_t(kThreads * kPosts)) ran += dispatcher_.Drain(7);
  for (auto& th : threads) th.join();
  EXPECT_EQ(dispatcher_.DrainAll(), 0u);
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), size_t(kPosts));
    for (int i = 0; i < kPosts; ++i) ASSERT_EQ(seen[t][i], i);
  }
}

TEST_F(DispatcherTest, OnePerDrain) {
  for (int n = 1; n <= 3; ++n) PostRecording(n);
  EXPECT_EQ(dispatcher_.Drain(1), 1u);
  EXPECT_EQ(ran_, (std::vector<int>{1}));
  EXPECT_EQ(dispatcher_.PendingCount(), 2u);
  EXPECT_EQ(dispatcher_.Drain(1), 1u);
  EXPECT_EQ(dispatcher_.Drain(1), 1u);
  EXPECT_EQ(dispatcher_.Drain(1), 0u);
  EXPECT_EQ(ran_, (std::vector<int>{1, 2, 3}));
  PostRecording(4);
  EXPECT_EQ(dispatcher_.Drain(0), 0u);
  EXPECT_EQ(ran_.size(), 3u);
}

TEST_F(DispatcherTest, ActionsPostedWhileDrainingRunAtTheNextDrain) {
  dispatcher_.Post([this] {
    ran_.push_back(1);
    PostRecording(3);
    EXPECT_EQ(dispatcher_.DrainAll(), 0u);  // a nested drain does nothing
  });
  PostRecording(2);
  EXPECT_EQ(dispatcher_.DrainAll(), 2u);
  EXPECT_EQ(ran_, (std::vector<int>{1, 2}));
  EXPECT_EQ(dispatcher_.DrainAll(), 1u);
  EXPECT_EQ(ran_, (std::vector<int>{1, 2, 3}));
}

TEST_F(DispatcherTest, AThrowingActionIsLoggedAndTheRestRun) {
  std::vector<std::string> exceptions;
  rt::Debug::LogListener listener([&](const std::string& text, const std::string&, rt::LogType t) {
    if (t == rt::LogType::Exception) exceptions.push_back(text);
  });
  PostRecording(1);
  dispatcher_.Post([] { throw std::runtime_error("boom"); });
  PostRecording(2);
  dispatcher_.Post([] { throw 42; });
  PostRecording(3);
  EXPECT_EQ(dispatcher_.DrainAll(), 5u);
  EXPECT_EQ(ran_, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(exceptions.size(), 2u);
  EXPECT_NE(exceptions[0].find("boom"), std::string::npos);
}

TEST_F(DispatcherTest, ClearDropsPendingActionsAndTheRestOfTheBatch) {
  PostRecording(1);
  dispatcher_.Post([this] { dispatcher_.Clear(); });
  PostRecording(2);
  EXPECT_EQ(dispatcher_.DrainAll(), 2u);
  EXPECT_EQ(ran_, (std::vector<int>{1}));
  PostRecording(3);
  PostRecording(4);
  dispatcher_.Clear();
  EXPECT_EQ(dispatcher_.DrainAll(), 0u);
  PostRecording(5);
  EXPECT_EQ(dispatcher_.DrainAll(), 1u);  // usable after a clear
  EXPECT_EQ(ran_, (std::vector<int>{1, 5}));
}

TEST_F(DispatcherTest, EmptyActionsAreIgnored) {
  dispatcher_.Post(nullptr);
  EXPECT_EQ(dispatcher_.PendingCount(), 0u);
}

}  // namespace
