#pragma once
// The progression contexts' tests: the player model fixture with the extra tables they read,
// a device clock the test sets, and the server clock equal to it.

#include <functional>
#include <memory>
#include <string>

#include "../player_fixture.h"
#include "runtime/base/clock.h"

namespace player_test {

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
