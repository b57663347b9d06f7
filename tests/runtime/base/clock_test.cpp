/*
 * Checks how the current clock feeds DateTime and how it is swapped. The fixture holds a manual
 * clock at a fixed UTC moment and a Korean local zone, so UtcNow, Now and Today have exact
 * answers. The plain tests cover nesting and restoring of scoped clocks, and the real system
 * clock. The current clock outlives a single test, so each replacement has to be undone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "runtime/base/clock.h"
#include "runtime/base/date_time.h"
#include "runtime/base/time_zone.h"
#include "tests/runtime/base/date_time_printers.h"

using rt::Clock;
using rt::DateTime;
using rt::DateTimeKind;
using rt::ManualClock;
using rt::ScopedClock;
using rt::ScopedLocalTimeZone;
using rt::TimeSpan;
using rt::TimeZone;

class ManualClockTest : public ::testing::Test {
 protected:
  // Declared before scopedClock_, whose initializer reads it; members are built in declaration
  // order.
  std::shared_ptr<ManualClock> clock_ =
      std::make_shared<ManualClock>(DateTime(2024, 5, 1, 20, 0, 0, DateTimeKind::Utc));
  ScopedClock scopedClock_{clock_};
  ScopedLocalTimeZone scopedZone_{TimeZone::KoreaStandardTime()};
};

TEST_F(ManualClockTest, NowComesFromTheInstalledClock) {
  DateTime utc = DateTime::UtcNow();
  EXPECT_EQ(utc, DateTime(2024, 5, 1, 20, 0, 0));
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);

  DateTime local = DateTime::Now();
  // 20:00 UTC plus nine hours is 05:00 on 2 May, so Today must be the local date, not the UTC one.
  EXPECT_EQ(local, DateTime(2024, 5, 2, 5, 0, 0));
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(DateTime::Today(), DateTime(2024, 5, 2));
  EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);
  EXPECT_EQ(Clock::Current()->LocalNow(), local);
}

TEST_F(ManualClockTest, MovesOnlyWhenTold) {
  clock_->Advance(TimeSpan(0, 0, 90));
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 5, 1, 20, 1, 30));
  clock_->Advance(-TimeSpan(1, 0, 0, 0));
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 4, 30, 20, 1, 30));
  // The value passed in carries no kind, yet UtcNow must still report Utc.
  clock_->Set(DateTime(2030, 1, 1));
  EXPECT_EQ(DateTime::UtcNow(), DateTime(2030, 1, 1));
  EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
  // Advancing past the end of the range stops at MaxValue instead of overflowing.
  clock_->Advance(TimeSpan::MaxValue);
  EXPECT_EQ(DateTime::UtcNow(), DateTime::MaxValue);
}

TEST(Clock, ScopedClockRestoresThePreviousOne) {
  auto before = Clock::Current();
  {
    ScopedClock scoped(std::make_shared<ManualClock>(DateTime(2001, 2, 3)));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2001, 2, 3));
    {
      ScopedClock inner(std::make_shared<ManualClock>(DateTime(2002, 2, 3)));
      EXPECT_EQ(DateTime::UtcNow(), DateTime(2002, 2, 3));
    }
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2001, 2, 3));
  }
  EXPECT_EQ(Clock::Current(), before);
  // Setting null selects the system clock; the saved clock is put back afterwards for later tests.
  Clock::SetCurrent(nullptr);
  EXPECT_EQ(Clock::Current(), Clock::System());
  Clock::SetCurrent(before);
}

// Checks the epoch arithmetic of the system clock against the standard library's reading.
TEST(Clock, SystemClockIsUtcUnixTime) {
  auto before = std::chrono::duration_cast<std::chrono::milliseconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count();
  DateTime now = rt::SystemClock().UtcNow();
  auto after = std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
  EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
  EXPECT_GE(now.ToUnixTimeMilliseconds(), before);
  EXPECT_LE(now.ToUnixTimeMilliseconds(), after);
}
