/*
 * Checks QmUtil's time conversions, daily resets, labels and ages against fixed clocks. Server
 * time is the device clock plus an offset, so the fixture sets both to make the server read a
 * chosen moment. The unit words come through GameStringSeam from a table in the fixture and QmUtil
 * caches them, so its time state is reset around each test. KST runs nine hours ahead of UTC, and
 * several results hinge on which of the two a DateTime is meant in.
 */
#include "foundation/util/qm_util_time.h"

#include <gtest/gtest.h>

#include <limits>

#include <map>

#include "../../foundation_fixture.h"
#include "runtime/base/time_zone.h"

namespace {

using rt::DateTime;
using rt::DateTimeKind;
using rt::TimeSpan;

class TimeUtilTest : public FoundationTest {
 protected:
  TimeUtilTest() {
    QmUtil::ResetTimeState();
    // Looks the row up at call time, so a test can change a word through strings_; an unknown row
    // reads as a question mark.
    GameStringSeam().Install<QmGameStringSource>([this](int row) {
      auto it = strings_.find(row);
      return it == strings_.end() ? std::string("?") : it->second;
    });
  }
  ~TimeUtilTest() override { QmUtil::ResetTimeState(); }

  // Server UTC now: the device clock plus the offset.
  void SetServerUtcNow(DateTime utc) {
    // The clock is set first because the offset is measured from it. Moments before 1 June 2026
    // give a negative offset.
    device_clock::Set(DateTime(2026, 6, 1, 0, 0, 0, DateTimeKind::Utc));
    QmNeighbourServices::SetServerTimeOffset(utc - device_clock::UtcNow());
  }

  std::map<int, std::string> strings_ = {{1010, "日"},      {1011, "時間"},    {1012, "分"},
                                         {1013, "秒"},      {1014, "月"},      {1015, "年"},
                                         {1092, "{0}秒前"}, {1093, "{0}分前"}, {1094, "{0}時間前"}};
};

TEST_F(TimeUtilTest, UnixStampsAndCalendarTimes) {
  EXPECT_EQ(QmUtil::UnixTimeStampToDateTime(0), DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(QmUtil::UnixTimeStampToDateTime(0).Kind(), DateTimeKind::Utc);
  const DateTime kst = QmUtil::UnixTimeStampToKstTime(0);
  // The shifted time reads nine hours later but still carries the Utc kind, so the kind does not
  // tell KST from UTC.
  EXPECT_EQ(kst, DateTime(1970, 1, 1, 9, 0, 0));
  EXPECT_EQ(kst.Kind(), DateTimeKind::Utc);
  // Truncated toward zero, on both sides of the epoch.
  EXPECT_EQ(QmUtil::DateTimeToUnixTimeStamp(DateTime(QmUtil::TICKS_AT_EPOCH + 19019999)), 1901);
  // A millisecond is 10,000 ticks, so this is -1901.9999 ms; rounding down would give -1902.
  EXPECT_EQ(QmUtil::DateTimeToUnixTimeStamp(DateTime(QmUtil::TICKS_AT_EPOCH - 19019999)), -1901);
  const int64_t stamp = 1767225600123;  // 2026-01-01 00:00:00.123 UTC
  EXPECT_EQ(QmUtil::DateTimeToUnixTimeStamp(QmUtil::UnixTimeStampToDateTime(stamp)), stamp);
  EXPECT_EQ(QmUtil::AddedDateTime(DateTime(2026, 1, 1), 1500), DateTime(2026, 1, 1, 0, 0, 1, 500));
  EXPECT_EQ(QmUtil::KstTimeToUTCTime(DateTime(2026, 1, 1, 9, 0, 0)), DateTime(2026, 1, 1));
}

TEST_F(TimeUtilTest, TextsToDateTimes) {
  EXPECT_EQ(QmUtil::stringToDateTime("20260102030405"), DateTime(2026, 1, 2, 3, 4, 5));
  EXPECT_FALSE(QmUtil::stringToDateTime("2026-01-02").has_value());
  // A KST text with "/" separators against a "-" pattern, moved to UTC.
  EXPECT_EQ(QmUtil::StringToDateTime("2026/03/04 09:00:00", "yyyy-MM-dd HH:mm:ss"),
            DateTime(2026, 3, 4, 0, 0, 0));
  EXPECT_EQ(QmUtil::StringToDateTime("2026/03/04 08:00:00", "yyyy-MM-dd HH:mm:ss"),
            DateTime(2026, 3, 3, 23, 0, 0));
  EXPECT_FALSE(QmUtil::StringToDateTime("bad", "yyyy-MM-dd").has_value());
}

TEST_F(TimeUtilTest, NextDailyReset) {
  struct Case {
    DateTime serverUtc;
    eStandardTime standard;
    int resetHour;
    DateTime next;
  };
  // The server's UTC time is read in the chosen standard and compared with the reset hour; at the
  // exact hour the next reset is already tomorrow's. In the month-end row 22:00 UTC on 31 March is
  // 07:00 KST on 1 April, past 05:00, so the reset falls on 2 April.
  const Case cases[] = {
      // KST 04:59:59 -> today 05:00; KST 05:00:00 -> tomorrow 05:00.
      {DateTime(2026, 3, 9, 19, 59, 59), eStandardTime::Kst, 5, DateTime(2026, 3, 10, 5, 0, 0)},
      {DateTime(2026, 3, 9, 20, 0, 0), eStandardTime::Kst, 5, DateTime(2026, 3, 11, 5, 0, 0)},
      // Month end rolls over.
      {DateTime(2026, 3, 31, 22, 0, 0), eStandardTime::Kst, 5, DateTime(2026, 4, 2, 5, 0, 0)},
      {DateTime(2026, 3, 9, 4, 0, 0), eStandardTime::Utc, 5, DateTime(2026, 3, 9, 5, 0, 0)},
      {DateTime(2026, 3, 9, 4, 0, 0), eStandardTime::Utc, 0, DateTime(2026, 3, 10, 0, 0, 0)},
  };
  for (const auto& c : cases) {
    SetServerUtcNow(c.serverUtc);
    DailyResetHourSeam().Install(QmDailyResetHourSource([hour = c.resetHour] { return hour; }));
    const DateTime next = QmUtil::GetNextDailyResetTime(c.standard);
    EXPECT_EQ(next, c.next) << c.serverUtc.ToString();
    // The result is a wall time in the chosen standard, so it is not marked Utc.
    EXPECT_EQ(next.Kind(), DateTimeKind::Unspecified);
  }
}

// The largest non-zero unit leads, and only the unit directly below it may follow. One day, no
// hours and five minutes shows just the day; the minutes do not move up. The lines flag joins the
// two by a line break instead of a space.
TEST_F(TimeUtilTest, LabelsShowAtMostTwoUnits) {
  struct Case {
    int days, hours, minutes;
    float seconds;
    bool lines;
    std::string text;
  };
  const Case cases[] = {
      {1, 1, 1, 1, false, "1日 1時間"}, {1, 0, 5, 5, true, "1日"},
      {0, 1, 2, 5, true, "1時間\n2分"}, {0, 1, 0, 5, true, "1時間"},
      {0, 0, 2, 5, true, "2分\n5秒"},   {0, 0, 2, 5, false, "2分 5秒"},
      {0, 0, 0, 0, false, "0秒"},       {0, 0, 0, 15.5f, false, "15.5秒"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(QmUtil::GetLabelTime(c.days, c.hours, c.minutes, c.seconds, c.lines), c.text);
  EXPECT_EQ(QmUtil::GetLabelTime(86400 + 3600 + 61, false), "1日 1時間");
  EXPECT_EQ(QmUtil::GetLabelTime(3600 + 120 + 5, true), "1時間\n2分");
  EXPECT_EQ(QmUtil::GetLabelTimeToFloat(75.5f, false), "1分 15.5秒");
  // No number, or too many seconds for a whole count: nothing shown rather than a wrapped count.
  EXPECT_EQ(QmUtil::GetLabelTimeToFloat(std::numeric_limits<float>::quiet_NaN(), false), "0秒");
  EXPECT_EQ(QmUtil::GetLabelTimeToFloat(1e20f, false), "0秒");
  EXPECT_EQ(QmUtil::GetLabelTimeToFloat(-1e20f, false), "0秒");
  EXPECT_EQ(QmUtil::TimeToString(25 * 3600), "25:00:00");
  EXPECT_EQ(QmUtil::TimeToString(3723), "01:02:03");
}

TEST_F(TimeUtilTest, UnitWordsAreCachedForTheRun) {
  EXPECT_EQ(QmUtil::GetLabelTime(0, 0, 3, 0, false), "3分");
  // The word is changed after its first use, so the old text below shows that the cache answered,
  // not the table.
  strings_[1012] = "min";
  EXPECT_EQ(QmUtil::GetLabelTime(0, 0, 3, 0, false), "3分");
  QmUtil::ResetTimeState();
  EXPECT_EQ(QmUtil::GetLabelTime(0, 0, 3, 0, false), "3min");
}

TEST_F(TimeUtilTest, RemainingTimeAgainstTheServerClock) {
  const DateTime now(2026, 5, 5, 12, 0, 0, DateTimeKind::Utc);
  SetServerUtcNow(now);
  // Less than a whole second left counts as nothing left.
  EXPECT_FALSE(QmUtil::IsRemainTime(now + TimeSpan::FromMilliseconds(900)));
  EXPECT_TRUE(QmUtil::IsRemainTime(now + TimeSpan::FromSeconds(1)));
  EXPECT_EQ(QmUtil::GetRemainTime(now + TimeSpan(0, 1, 30, 10)), "1時間 30分");
  EXPECT_EQ(QmUtil::GetRemainTime(now - TimeSpan(0, 0, 2, 5)), "0秒");
  EXPECT_EQ(QmUtil::GetRemainTime(now - TimeSpan(400, 0, 0, 0)), "0秒");
  EXPECT_EQ(QmUtil::GetRemainTime(now), "0秒");
  // An end beyond what an int of seconds holds still counts its days.
  EXPECT_EQ(QmUtil::GetRemainTime(now + TimeSpan(26000, 5, 0, 0)), "26000日 5時間");
  // The offset moves the server clock away from the device clock.
  QmNeighbourServices::SetServerTimeOffset(TimeSpan::Zero);
  // With no offset the server reads 1 June, past the 5 May end.
  EXPECT_FALSE(QmUtil::IsRemainTime(now));
}

TEST_F(TimeUtilTest, ElapsedTimeTexts) {
  // Times a day or more old are printed in the local zone, so it is pinned: noon UTC on 4 May is
  // 21:00 in Korea, written as 09:00 with the afternoon word.
  rt::ScopedLocalTimeZone zone(rt::TimeZone::KoreaStandardTime());
  const DateTime now(2026, 5, 5, 12, 0, 0, DateTimeKind::Utc);
  SetServerUtcNow(now);
  struct Case {
    TimeSpan ago;
    std::string text;
  };
  // Counts are cut down to whole units, and a zero or future gap shows as one second.
  const Case cases[] = {
      {TimeSpan(0, 0, -30), "1秒前"},  // in the future
      {TimeSpan(0, 0, 0), "1秒前"},       {TimeSpan(0, 0, 59), "59秒前"},
      {TimeSpan(0, 1, 0), "1分前"},       {TimeSpan(0, 59, 59), "59分前"},
      {TimeSpan(23, 59, 59), "23時間前"}, {TimeSpan(24, 0, 0), "2026年 5月 4日 午後 09:00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(QmUtil::GetTimelineWriteTime(now - c.ago), c.text) << c.ago.ToString();
  EXPECT_EQ(QmUtil::GetTimelineWriteTime(QmUtil::DateTimeToUnixTimeStamp(now - TimeSpan(0, 5, 0))),
            "5分前");
  EXPECT_EQ(QmUtil::GetTimeToString(DateTime(2026, 1, 1, 0, 5, 0, DateTimeKind::Utc)),
            "2026年 1月 1日 午前 09:05");
}

TEST_F(TimeUtilTest, AgeCountsTheNewYearOnTheBirthday) {
  // On 15 July 2026 a birth on 15 July 2000 gives 26 and one on 16 July still 25; a birth in the
  // future gives 0, not a negative age.
  device_clock::Set(DateTime(2026, 7, 15, 10, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(QmUtil::GetAgeText(DateTime(2000, 7, 15)), "26");
  EXPECT_EQ(QmUtil::GetAgeText(DateTime(2000, 7, 16)), "25");
  EXPECT_EQ(QmUtil::GetAgeText(DateTime(2000, 8, 1)), "25");
  EXPECT_EQ(QmUtil::GetAgeText(DateTime(2030, 1, 1)), "0");
}

}  // namespace
