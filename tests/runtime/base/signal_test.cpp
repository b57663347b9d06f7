/*
 * Tests a signal that calls its handlers in connection order, above all when a handler changes the
 * signal during a raise by connecting, disconnecting, throwing, raising again or destroying it.
 * Connect returns a Connection that can end the subscription, and ScopedConnection ends it when it
 * goes out of scope. Handlers write to a captured log or counter, which is compared after the
 * raise to show who ran and in what order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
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
  // Both handlers get the same 3. The first result, 4, is dropped and the second, 30, is returned.
  EXPECT_EQ(s.Raise(3), 30);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));

  Signal<int()> none;
  // With no handler to ask, the result is the return type's zero value.
  EXPECT_EQ(none.Raise(), 0);
}

TEST(Signal, ChangesDuringRaise) {
  Signal<void()> s;
  std::vector<std::string> log;
  // Declared before the handlers because the first one captures both by reference; they are filled
  // in before the raise that uses them.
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
  // "first" removed itself, so it adds no second "added" handler, and the count below stays at 1.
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
  // Disconnecting after the signal is gone does nothing.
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

TEST(Signal, AThrowingHandlerLeavesTheSignalWhole) {
  Signal<void()> s;
  std::vector<std::string> log;
  Connection removed;
  s.Connect([&] {
    log.push_back("first");
    removed.Disconnect();  // marked during the raise; the throw must not leave it half-removed
    throw std::runtime_error("boom");
  });
  removed = s.Connect([&] { log.push_back("removed"); });
  s.Connect([&] { log.push_back("third"); });
  EXPECT_THROW(s.Raise(), std::runtime_error);
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  EXPECT_FALSE(s.Raising());
  // Three were connected and one removed. The handler that threw stays connected, which is why the
  // next raise throws again.
  EXPECT_EQ(s.Count(), 2u);
  EXPECT_FALSE(removed.Connected());
  log.clear();
  EXPECT_THROW(s.Raise(), std::runtime_error);
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST(Signal, NestedRaisesSeeTheirOwnListAndSweepOnlyAtTheOutermostEnd) {
  Signal<void(int)> s;
  std::vector<std::string> log;
  Connection inner;
  s.Connect([&](int depth) {
    log.push_back("outer-handler@" + std::to_string(depth));
    // Limits the recursion: the nested raise runs this handler with depth 1, which neither
    // connects nor raises.
    if (depth == 0) {
      s.Connect([&](int d) { log.push_back("late@" + std::to_string(d)); });
      s.Raise(1);  // the nested raise calls the handler connected just now
      inner.Disconnect();
    }
  });
  inner = s.Connect([&](int d) { log.push_back("inner@" + std::to_string(d)); });
  s.Raise(0);
  // The nested raise sees all three handlers. Back in the outer raise, "inner" has been
  // disconnected and "late" was added after that raise began, so neither logs "@0".
  EXPECT_EQ(log, (std::vector<std::string>{"outer-handler@0", "outer-handler@1", "inner@1",
                                           "late@1"}));
  log.clear();
  s.Raise(2);
  EXPECT_EQ(log, (std::vector<std::string>{"outer-handler@2", "late@2"}));
}

TEST(Signal, AMovedFromSignalIsEmptyAndUsableAndTheMovedOneKeepsItsSubscribers) {
  Signal<int()> a;
  Connection c = a.Connect([] { return 7; });
  Signal<int()> b = std::move(a);
  EXPECT_EQ(b.Raise(), 7);
  EXPECT_TRUE(c.Connected());
  c.Disconnect();  // ends the subscription that moved into b
  EXPECT_TRUE(b.Empty());

  EXPECT_EQ(a.Raise(), 0);  // NOLINT(bugprone-use-after-move): moved-from use is the point
  EXPECT_TRUE(a.Empty());
  a.Connect([] { return 3; });
  EXPECT_EQ(a.Raise(), 3);
  // The handler returning 3 is dropped, and b was already empty after c disconnected, so the raise
  // below returns 0.
  a = std::move(b);  // assigning ends a's own subscribers
  EXPECT_EQ(a.Raise(), 0);
}

TEST(Signal, DestroyedByItsOwnHandlerTheRaiseEndsSafely) {
  auto owner = std::make_unique<Signal<void()>>();
  int later = 0;
  // The handler frees the signal whose Raise is still running, so once it returns the raise must
  // not touch the signal's members or go on to the next handler.
  Connection c = owner->Connect([&] { owner.reset(); });
  owner->Connect([&] { ++later; });
  owner->Raise();
  EXPECT_EQ(later, 0);  // the signal went away before its turn
  EXPECT_FALSE(c.Connected());
}

TEST(Signal, AHandlerWhoseCapturesEndOtherSubscriptionsCanBeRemoved) {
  Signal<void()> s;
  int calls = 0;
  auto other = std::make_shared<ScopedConnection>(s.Connect([&] { ++calls; }));
  // Moving the pointer in makes the handler its sole owner, so removing the handler ends the first
  // subscription.
  Connection holder = s.Connect([keep = std::move(other)] {});
  // One removal sets off another on the same signal, so the handler list must bear being changed
  // while a removal is under way.
  holder.Disconnect();  // frees the capture, whose scoped connection disconnects the first
  s.Raise();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(s.Empty());
}
