/*
 * Checks the order in which an ask works: keep the argument, have the presenter make the window by
 * type, then tell the handlers. Presenter and handlers write to one shared log, so its sequence
 * proves that order. An ask declared with a value type remembers the last value, while one
 * declared with a function signature just passes its arguments on.
 */
#include "foundation/ui_services/qm_window_ask.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr eQmWindowType kType = static_cast<eQmWindowType>(7);

// Writes the windows asked for by type into the same log the handlers write to.
struct MakingPresenter : QmHeadlessUiPresenter {
  // Must be set before the first ask, because GetWindow writes through it unchecked.
  std::vector<std::string>* log = nullptr;
  // Returns no component, so the handlers have to be told even when no window comes back.
  rt::Component* GetWindow(eQmWindowType type) override {
    log->push_back("make " + std::to_string(static_cast<int>(type)));
    return nullptr;
  }
};

class WindowAskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QmUiServices::Reset();
    presenter_->log = &log_;
    UiPresenterSeam().Install(presenter_);
  }
  // Runs before the fixture's members are destroyed, so the services are reset while log_ still
  // exists.
  void TearDown() override { QmUiServices::Reset(); }

  std::vector<std::string> log_;
  std::shared_ptr<MakingPresenter> presenter_ = std::make_shared<MakingPresenter>();
};

TEST_F(WindowAskTest, AStoredAskIsKeptThenTheWindowIsMadeByTypeThenTold) {
  QmWindowAsk<std::string> ask(kType);
  EXPECT_FALSE(ask.Last().has_value());
  // Declared after `ask`, so it disconnects before the ask is destroyed.
  rt::ScopedConnection heard = ask.OnAsked().Connect([&](const std::string& s) {
    log_.push_back("heard " + s + ", last " + ask.Last().value_or("none"));
  });
  ask.Raise("a");
  ask.Raise("b");
  // The window is asked for on both raises, not just the first, and the handler already sees the
  // new value as the last one.
  EXPECT_EQ(log_, (std::vector<std::string>{"make 7", "heard a, last a", "make 7", "heard b, last b"}));
  EXPECT_EQ(ask.Last(), "b");
  EXPECT_EQ(ask.Type(), kType);
}

TEST_F(WindowAskTest, AHandlerThatAsksAgainLeavesTheLaterHandlersTheirOwnAsk) {
  QmWindowAsk<std::string> ask(kType);
  rt::ScopedConnection again = ask.OnAsked().Connect([&](const std::string& s) {
    // The condition ends the recursion. The nested ask runs completely, handlers included, before
    // the outer one reaches its second handler, hence "heard second" before "heard first". That
    // second handler still gets the outer value, although Last() has moved on.
    if (s == "first") ask.Raise("second");
  });
  rt::ScopedConnection heard = ask.OnAsked().Connect([&](const std::string& s) { log_.push_back("heard " + s); });
  ask.Raise("first");
  EXPECT_EQ(log_, (std::vector<std::string>{"make 7", "make 7", "heard second", "heard first"}));
  EXPECT_EQ(ask.Last(), "second");
}

TEST_F(WindowAskTest, ATellingAskMakesTheWindowAndPassesItsArgumentsWithoutKeepingThem) {
  // The signature form takes several arguments, or none as in `bare`.
  QmWindowAsk<void(const std::shared_ptr<int>&, int64_t)> told(kType);
  QmWindowAsk<void()> bare(static_cast<eQmWindowType>(9));
  rt::ScopedConnection heard = told.OnAsked().Connect([&](const std::shared_ptr<int>& value, int64_t key) {
    log_.push_back("heard " + std::to_string(*value) + " " + std::to_string(key));
  });
  rt::ScopedConnection bareHeard = bare.OnAsked().Connect([&] { log_.push_back("heard bare"); });
  auto value = std::make_shared<int>(5);
  told.Raise(value, 12);
  bare.Raise();
  EXPECT_EQ(log_, (std::vector<std::string>{"make 7", "heard 5 12", "make 9", "heard bare"}));
  EXPECT_EQ(value.use_count(), 1);  // a reply or a row handed on is not held past the call
}

}  // namespace
