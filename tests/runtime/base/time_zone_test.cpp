/*
 * Checks conversion between UTC and local time, first with fixed offsets and then with the C
 * library's zone rules. The local zone is state shared by the whole process, so a test installs
 * one through ScopedLocalTimeZone, which puts the previous zone back when it goes out of scope.
 * The fixture does the same for the TZ variable, and tests based on it call Use before they
 * convert anything.
 */
#include <gtest/gtest.h>

#include <time.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "runtime/base/date_time.h"
#include "runtime/base/time_zone.h"
#include "tests/runtime/base/date_time_printers.h"

using rt::DateTime;
using rt::DateTimeKind;
using rt::ScopedLocalTimeZone;
using rt::TimeSpan;
using rt::TimeZone;

TEST(TimeZone, FixedOffsetConversionsFollowTheKind) {
  ScopedLocalTimeZone zone(TimeZone::KoreaStandardTime());
  DateTime utc(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  DateTime local = utc.ToLocalTime();
  // The expected value has no kind, yet compares equal: equality looks at the date and time only.
  // That is why the kind is checked on its own.
  EXPECT_EQ(local, DateTime(2024, 1, 1, 9, 0, 0));
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(local.ToUniversalTime(), utc);
  EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);

  // Already in the wanted kind: unchanged.
  EXPECT_EQ(utc.ToUniversalTime(), utc);
  EXPECT_EQ(local.ToLocalTime(), local);

  // Unspecified counts as UTC when going local and as local when going universal.
  DateTime plain(2024, 1, 1, 12, 0, 0);
  // With an offset of nine hours, the same noon moves forward to 21:00 one way and back to 03:00
  // the other.
  EXPECT_EQ(plain.ToLocalTime(), DateTime(2024, 1, 1, 21, 0, 0));
  EXPECT_EQ(plain.ToUniversalTime(), DateTime(2024, 1, 1, 3, 0, 0));

  // KST at 16:00 UTC is 01:00 the next day.
  EXPECT_EQ(DateTime(2024, 6, 30, 16, 0, 0, DateTimeKind::Utc).ToLocalTime(),
            DateTime(2024, 7, 1, 1, 0, 0));
}

// Nine hours past MaxValue or before MinValue cannot be represented, so the value stays at the end
// of the range. The kind still changes, as after any other conversion.
TEST(TimeZone, ConversionsClampAtTheEndsOfTheRange) {
  ScopedLocalTimeZone zone(TimeZone::KoreaStandardTime());
  DateTime high = DateTime::MaxValue.ToLocalTime();
  EXPECT_EQ(high, DateTime::MaxValue);
  EXPECT_EQ(high.Kind(), DateTimeKind::Local);
  DateTime low = DateTime::MinValue.ToUniversalTime();
  EXPECT_EQ(low, DateTime::MinValue);
  EXPECT_EQ(low.Kind(), DateTimeKind::Utc);
}

TEST(TimeZone, ScopedZoneRestoresThePreviousOne) {
  // Kept for the comparison after the inner scope, and to undo the direct SetLocal call at the
  // end.
  auto before = TimeZone::Local();
  {
    // Offsets are local time minus UTC, so zones west of Greenwich are negative: midnight UTC
    // becomes 21:00 on the previous day.
    auto minusThree = TimeZone::FixedOffset(-TimeSpan(3, 0, 0), "UTC-03:00");
    ScopedLocalTimeZone zone(minusThree);
    EXPECT_EQ(TimeZone::Local(), minusThree);
    EXPECT_EQ(TimeZone::Local()->Id(), "UTC-03:00");
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToLocalTime(),
              DateTime(2023, 12, 31, 21, 0, 0));
  }
  EXPECT_EQ(TimeZone::Local(), before);
  // Null selects the system zone. No scoped object covers this call, so the earlier zone has to be
  // put back by hand.
  TimeZone::SetLocal(nullptr);
  EXPECT_EQ(TimeZone::Local(), TimeZone::System());
  TimeZone::SetLocal(before);
}

// The system zone reads the C library's rules; a POSIX TZ rule needs no zone database.
class SystemTimeZone : public ::testing::Test {
 protected:
  // The C library takes up a changed TZ for certain only after tzset, so the two calls belong
  // together.
  void Use(const char* rule) {
    setenv("TZ", rule, 1);
    tzset();
  }
  // The text is copied because the pointer from getenv may stop being valid once setenv changes
  // the variable.
  void SetUp() override {
    const char* old = getenv("TZ");
    if (old != nullptr) saved_ = old;
  }
  // A variable that was not set is removed again, since an empty TZ is not the same as none. The
  // last tzset keeps this test's rule from leaking into later ones.
  void TearDown() override {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

  // Makes the system zone the local one for the whole test, so ToLocalTime and ToUniversalTime
  // follow the rule given to Use.
  ScopedLocalTimeZone zone_{TimeZone::System()};

 private:
  std::optional<std::string> saved_;
};

TEST_F(SystemTimeZone, StandardAndDaylightOffsets) {
  // US Eastern rules: daylight time from the second Sunday of March 02:00 to the first Sunday
  // of November 02:00 (2024: 10 March and 3 November).
  Use("EST5EDT,M3.2.0,M11.1.0");
  // Both times are written without a kind; the loop marks the first one as UTC.
  struct Case {
    DateTime utc;
    DateTime local;
  };
  // The offset is -5 hours in winter and -4 in summer. The last four rows sit on either side of
  // each switch: in March 01:59:59 is followed by 03:00:00, and in November 01:59:59 is followed
  // by 01:00:00.
  const Case cases[] = {
      {DateTime(2024, 1, 15, 12, 0, 0), DateTime(2024, 1, 15, 7, 0, 0)},
      {DateTime(2024, 7, 15, 12, 0, 0), DateTime(2024, 7, 15, 8, 0, 0)},
      {DateTime(2024, 3, 10, 6, 59, 59), DateTime(2024, 3, 10, 1, 59, 59)},
      {DateTime(2024, 3, 10, 7, 0, 0), DateTime(2024, 3, 10, 3, 0, 0)},
      {DateTime(2024, 11, 3, 5, 59, 59), DateTime(2024, 11, 3, 1, 59, 59)},
      {DateTime(2024, 11, 3, 6, 0, 0), DateTime(2024, 11, 3, 1, 0, 0)},
  };
  for (const auto& c : cases) {
    DateTime utc = DateTime::SpecifyKind(c.utc, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToLocalTime(), c.local) << c.utc.ToString();
  }
  // SpecifyKind only relabels the value and does not shift it; the conversion that follows does
  // the arithmetic.
  auto toUtc = [](DateTime local) {
    return DateTime::SpecifyKind(local, DateTimeKind::Local).ToUniversalTime();
  };
  EXPECT_EQ(toUtc(DateTime(2024, 1, 15, 7, 0, 0)), DateTime(2024, 1, 15, 12, 0, 0));
  EXPECT_EQ(toUtc(DateTime(2024, 7, 15, 8, 0, 0)), DateTime(2024, 7, 15, 12, 0, 0));
  // 03:30 is daylight time, so four hours are added. The skipped 02:30 below gets five and lands
  // on the same instant.
  EXPECT_EQ(toUtc(DateTime(2024, 3, 10, 3, 30, 0)), DateTime(2024, 3, 10, 7, 30, 0));
  // Skipped (02:30 does not exist) and repeated (01:30 happens twice) wall times take the
  // standard offset.
  EXPECT_EQ(toUtc(DateTime(2024, 3, 10, 2, 30, 0)), DateTime(2024, 3, 10, 7, 30, 0));
  // 01:30 plus five hours is 06:30 UTC. The earlier 01:30, at 05:30 UTC, therefore does not
  // survive a round trip through local time.
  EXPECT_EQ(toUtc(DateTime(2024, 11, 3, 1, 30, 0)), DateTime(2024, 11, 3, 6, 30, 0));
}

TEST_F(SystemTimeZone, NoDaylightZone) {
  // POSIX offsets count westward, so -9 means nine hours ahead of UTC.
  Use("KST-9");
  EXPECT_EQ(DateTime(2024, 7, 1, 0, 0, 0, DateTimeKind::Utc).ToLocalTime(),
            DateTime(2024, 7, 1, 9, 0, 0));
  // A date before 1970 checks that times before the Unix epoch convert too.
  EXPECT_EQ(DateTime(1950, 1, 1, 9, 0, 0, DateTimeKind::Local).ToUniversalTime(),
            DateTime(1950, 1, 1, 0, 0, 0));
  EXPECT_EQ(TimeZone::System()->UtcOffsetAtUtc(DateTime(2024, 1, 1)), TimeSpan(9, 0, 0));
}
