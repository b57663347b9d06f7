#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/base/signal.h"

using rt::Connection;
using rt::ScopedConnection;
using rt::Signal;

TEST(Signal, CallsHandlersInConnectionOrderAndReturnsLastResult) {
  Signal<int(int)> s;
  std::vector<int> calls;
  s.Connect([&](int x) { calls.push_back(1); return x + 1; });
  s.Connect([&](int x) { calls.push_back(2); return x * 10; });
  EXPECT_EQ(s.Raise(3), 30);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));

  Signal<int()> none;
  EXPECT_EQ(none.Raise(), 0);
}

TEST(Signal, ChangesDuringRaise) {
  Signal<void()> s;
  std::vector<std::string> log;
  Connection second;
  Connection self;
  self = s.Connect([&] {
    log.push_back("first");
    self.Disconnect();                                    // removes itself
    second.Disconnect();                                  // removes a later handler: not called now
    s.Connect([&] { log.push_back("added"); });           // first called by the next raise
  });
  second = s.Connect([&] { log.push_back("second"); });
  s.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  log.clear();
  s.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"added"}));
  EXPECT_FALSE(self.Connected());
  EXPECT_EQ(s.Count(), 1u);
}

TEST(Signal, ScopedConnectionEndsWithItsOwner) {
  Signal<void(int)> s;
  int calls = 0;
  {
    ScopedConnection c = s.Connect([&](int) { ++calls; });
    s.Raise(1);
  }
  s.Raise(2);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(s.Empty());
}

TEST(Signal, ConnectionOutlivingSignalIsHarmless) {
  Connection c;
  {
    Signal<void()> s;
    c = s.Connect([] {});
    EXPECT_TRUE(c.Connected());
  }
  EXPECT_FALSE(c.Connected());
  c.Disconnect();
}

TEST(Signal, SinkConnectsButCannotRaise) {
  Signal<void(const std::string&)> s;
  auto sink = s.GetSink();
  std::string got;
  sink.Connect([&](const std::string& v) { got = v; });
  s.Raise("hello");
  EXPECT_EQ(got, "hello");
}
