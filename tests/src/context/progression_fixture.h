#pragma once
// The progression contexts' tests: the player model fixture with the extra tables they read,
// a device clock the test sets, and the server clock equal to it.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "../player_fixture.h"
#include "context/loginbonus/cd_login_bonus.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "runtime/base/signal.h"
#include "runtime/base/clock.h"

namespace player_test {

// The start-up flow's part of the daily re-check, recording what it was asked; the show/hide
// batches are raised through `batch`.
struct RecordingLoginBonusScreens : QmNoLoginBonusScreens {
  bool playing = false;
  int queued = 0;
  rt::Signal<void(eQmUIMode)> batch;
  rt::Connection SubscribeShowHideBatchAfter(std::function<void(eQmUIMode)> handler) override {
    return batch.Connect(std::move(handler));
  }
  bool IsPlaying() const override { return playing; }
  void QueueLoginBonusTask() override { ++queued; }
};

// A presenter on which every window exists: the types the bonus contexts showed, in order.
struct BonusWindowsShown : QmHeadlessUiPresenter {
  std::vector<eQmWindowType> shown;
  rt::Component* GetWindow(eQmWindowType type) override {
    asked_ = type;
    return reinterpret_cast<rt::Component*>(&token_);
  }
  void ShowWindow(rt::Component*) override { shown.push_back(asked_); }
  int Count(eQmWindowType type) const { return static_cast<int>(std::count(shown.begin(), shown.end(), type)); }

 private:
  eQmWindowType asked_ = eQmWindowType::None;
  int token_ = 0;  // stands for every window: only handed back, never used
};

class ProgressionTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    SetNow(rt::DateTime(2026, 5, 1, 12, 0, 0, rt::DateTimeKind::Utc));
  }
  void TearDown() override {
    PlayerTest::TearDown();
    ClearExtraTables();
    QmNetwork::PacketRecvTimeGap = {};
  }
  // The device and the server clock both read `now`, as if a response had just arrived.
  void SetNow(rt::DateTime now) {
    calendar_->Set(now);
    QmNetwork::PacketRecvServerTime = now;
    QmNetwork::PacketRecvTimeGap = {};
  }
  rt::DateTime Now() const { return calendar_->UtcNow(); }
  int64_t NowMs(double plusSeconds = 0) const {
    return (Now() + rt::TimeSpan::FromSeconds(plusSeconds)).ToUnixTimeMilliseconds();
  }
  // The player model's tables, these tables' schemas and the inserts.
  template <class... Tables>
  void OpenWith(const std::string& inserts) {
    (Tables::Clear(), ...);
    std::string schema;
    ((schema += DBC_CreateTableSql(Tables::TableInfo())), ...);
    OpenTables(schema + inserts);
    clear_ = [] { (Tables::Clear(), ...); };
  }
  void ClearExtraTables() {
    if (clear_) clear_();
  }

  std::shared_ptr<rt::ManualClock> calendar_ = std::make_shared<rt::ManualClock>();
  rt::ScopedClock scoped_{calendar_};
  std::function<void()> clear_;
};

}  // namespace player_test
