/*
 * Tests writing dates as text through custom and standard patterns, and reading text back by an
 * exact pattern or by general parsing. Most tests run a table of patterns, texts and values
 * through one loop that prints the failing row. The fixture fixes the clock and the local zone,
 * which supply today's date, offsets and conversions to local time. Equality of DateTime ignores
 * the kind, so Kind is checked separately where it matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "runtime/base/clock.h"
#include "runtime/base/date_time.h"
#include "runtime/base/date_time_format.h"
#include "runtime/base/time_zone.h"
#include "tests/runtime/base/date_time_printers.h"

using rt::DateTime;
using rt::DateTimeFormatInfo;
using rt::DateTimeKind;
using rt::ManualClock;
using rt::ScopedClock;
using rt::ScopedLocalTimeZone;
using rt::TimeSpan;
using rt::TimeZone;

namespace {

// Results never depend on the machine: a fixed clock (for "today") and a UTC+9 local zone.
class DateTimeFormat : public ::testing::Test {
 protected:
  // This is 05:00 on 2 May in the zone below, while the UTC date is still 1 May, so time-only
  // parsing shows which date it takes for today.
  ScopedClock clock_{
      std::make_shared<ManualClock>(DateTime(2024, 5, 1, 20, 0, 0, DateTimeKind::Utc))};
  ScopedLocalTimeZone zone_{TimeZone::KoreaStandardTime()};
  // One-digit month, day, minute and second tell padded specifiers from unpadded ones, and 45
  // milliseconds give a fraction with a leading zero.
  const DateTime sample_{2024, 3, 5, 14, 7, 9, 45};  // a Tuesday
};

// A pattern with its text: the expected output in the formatting tests, the input to refuse in
// ParseExactRejects.
struct FormatCase {
  const char* format;
  const char* text;
};

}  // namespace

TEST_F(DateTimeFormat, CustomPatternsInvariant) {
  // A lone letter names a standard form, so % marks a single custom specifier: "%d" gives the day
  // 5, while "d" gives the whole short date. Lower-case f keeps trailing zeros and upper-case F
  // drops them: for .045, "ffff" gives 0450 but "FFFFFFF" gives 045, and a single F gives nothing
  // because the tenths digit is 0.
  const FormatCase cases[] = {
      {"yyyyMMddHHmmss", "20240305140709"},
      {"yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09"},
      {"yyyy/MM/dd", "2024/03/05"},
      {"yyyy.MM.dd", "2024.03.05"},
      {"MM/dd", "03/05"},
      {"HH:mm", "14:07"},
      {"h:mm tt", "2:07 PM"},
      {"hh:mm t", "02:07 P"},
      {"%H", "14"},
      {"%h", "2"},
      {"%d", "5"},
      {"%M", "3"},
      {"M/d/yy", "3/5/24"},
      {"y yyy yyyyy", "24 2024 02024"},
      {"MMM MMMM", "Mar March"},
      {"ddd dddd d dd", "Tue Tuesday 5 05"},
      {"f ff fff ffff fffffff", "0 04 045 0450 0450000"},
      {"F|FF|FFF|FFFFFFF", "|04|045|045"},
      {"'yyyy' \\y \"MM\" 'it''s'", "yyyy y MM its"},
      {"'a\\'b'", "a'b"},
      {"yyyy'年'M'月'd'日'", "2024年3月5日"},
      {"gg yyyy", "A.D. 2024"},
      {"HH:mm:ss.fff", "14:07:09.045"},
      {"K", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sample_.ToString(c.format), c.text) << c.format;
  }
  // A zero "F" fraction takes its decimal point with it.
  EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9).ToString("ss.FFF"), "09");
  // One y takes the year within its century without padding, so 2009 gives 9; yy pads it to 09.
  EXPECT_EQ(DateTime(2009, 1, 1).ToString("%y"), "9");
  EXPECT_EQ(DateTime(2009, 1, 1).ToString("yy"), "09");
}

TEST_F(DateTimeFormat, TwelveHourClockEdges) {
  struct Case {
    int hour, minute;
    const char* text;
  };
  // Hours 0 and 12 both print as 12, and only the designator separates midnight from noon.
  const Case cases[] = {
      {0, 30, "12:30 AM"}, {11, 59, "11:59 AM"}, {12, 0, "12:00 PM"}, {23, 59, "11:59 PM"}};
  for (const auto& c : cases) {
    EXPECT_EQ(DateTime(2024, 1, 1, c.hour, c.minute, 0).ToString("hh:mm tt"), c.text);
  }
}

TEST_F(DateTimeFormat, StandardFormsInvariant) {
  // The empty pattern gives the same text as "G". The sample has no kind, so "u" and "R" add their
  // Z or GMT without shifting the time, and "o" ends without an offset.
  const FormatCase cases[] = {
      {"d", "03/05/2024"},
      {"D", "Tuesday, 05 March 2024"},
      {"f", "Tuesday, 05 March 2024 14:07"},
      {"F", "Tuesday, 05 March 2024 14:07:09"},
      {"g", "03/05/2024 14:07"},
      {"G", "03/05/2024 14:07:09"},
      {"", "03/05/2024 14:07:09"},
      {"M", "March 05"},
      {"m", "March 05"},
      {"t", "14:07"},
      {"T", "14:07:09"},
      {"Y", "2024 March"},
      {"s", "2024-03-05T14:07:09"},
      {"u", "2024-03-05 14:07:09Z"},
      {"o", "2024-03-05T14:07:09.0450000"},
      {"R", "Tue, 05 Mar 2024 14:07:09 GMT"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sample_.ToString(c.format), c.text) << c.format;
  }
}

TEST_F(DateTimeFormat, KindAndOffsetSpecifiers) {
  // SpecifyKind only relabels: both values still read 14:07:09, so any shift below comes from the
  // formatting.
  DateTime utc = DateTime::SpecifyKind(sample_, DateTimeKind::Utc);
  DateTime local = DateTime::SpecifyKind(sample_, DateTimeKind::Local);
  EXPECT_EQ(utc.ToString("o"), "2024-03-05T14:07:09.0450000Z");
  EXPECT_EQ(local.ToString("o"), "2024-03-05T14:07:09.0450000+09:00");
  EXPECT_EQ(local.ToString("z|zz|zzz"), "+9|+09|+09:00");
  EXPECT_EQ(utc.ToString("zzz"), "+00:00");
  // "r" and "U" write universal time; a local value is converted first.
  EXPECT_EQ(local.ToString("r"), "Tue, 05 Mar 2024 05:07:09 GMT");
  // 14:07:09 at UTC+9 is 05:07:09 in universal time.
  EXPECT_EQ(local.ToString("U"), "Tuesday, 05 March 2024 05:07:09");
  // Replaces the fixture's zone until the end of the test. The same local value now prints another
  // offset, because the offset is looked up when formatting and is not stored in the value. A
  // single z leaves out the minutes, so -03:30 becomes -3.
  ScopedLocalTimeZone west(TimeZone::FixedOffset(-TimeSpan(3, 30, 0), "UTC-03:30"));
  EXPECT_EQ(local.ToString("zzz"), "-03:30");
  EXPECT_EQ(local.ToString("%z"), "-3");
}

TEST_F(DateTimeFormat, JapaneseCulture) {
  const DateTimeFormatInfo& ja = DateTimeFormatInfo::JaJP();
  // Addresses are compared: Find hands out the shared instance, takes the empty name as invariant,
  // and returns null for an unknown name.
  EXPECT_EQ(DateTimeFormatInfo::Find("ja-JP"), &ja);
  EXPECT_EQ(DateTimeFormatInfo::Find(""), &DateTimeFormatInfo::Invariant());
  EXPECT_EQ(DateTimeFormatInfo::Find("xx-YY"), nullptr);

  // The long local date of the timeline: unit words enter the pattern unquoted.
  const char* pattern = "yyyy年 M月 d日 tt hh:mm";
  EXPECT_EQ(sample_.ToString(pattern, ja), "2024年 3月 5日 午後 02:07");
  EXPECT_EQ(DateTime(2024, 12, 25, 9, 5, 0).ToString(pattern, ja), "2024年 12月 25日 午前 09:05");
  EXPECT_EQ(DateTime(2024, 12, 25, 0, 5, 0).ToString(pattern, ja), "2024年 12月 25日 午前 12:05");

  EXPECT_EQ(sample_.ToString("D", ja), "2024年3月5日");
  EXPECT_EQ(sample_.ToString("d", ja), "2024/03/05");
  // The Japanese short time does not pad the hour: 9:07, not 09:07.
  EXPECT_EQ(DateTime(2024, 3, 5, 9, 7, 0).ToString("t", ja), "9:07");
  EXPECT_EQ(sample_.ToString("G", ja), "2024/03/05 14:07:09");
  // A single t writes only the first character of the designator. Morning and afternoon share it
  // in Japanese, so that text cannot tell them apart.
  EXPECT_EQ(sample_.ToString("dddd ddd t", ja), "火曜日 火 午");
  EXPECT_EQ(sample_.ToString("MMMM", ja), "3月");
}

TEST_F(DateTimeFormat, InvalidPatternsGiveNoText) {
  // The patterns fail for an unclosed quote, more than seven fraction digits, a backslash with
  // nothing after it, a % without a specifier, or a lone letter that names no standard form.
  // FormatDateTime returns an empty result for these, which ToString turns into empty text.
  for (const char* format : {"'open", "yyyy\"", "fffffffff", "FFFFFFFF", "HH\\", "%", "%%",
                             "Q", "H", "yyyy-MM-dd '\\"}) {
    EXPECT_FALSE(rt::FormatDateTime(sample_, format, DateTimeFormatInfo::Invariant()))
        << format;
    EXPECT_EQ(sample_.ToString(format), "") << format;
  }
}

// A text that must be accepted under its pattern, with the value it must give.
struct ParseCase {
  const char* format;
  const char* text;
  DateTime expected;
};

TEST_F(DateTimeFormat, ParseExactAccepts) {
  // Fields absent from the pattern are filled in: with some date field present, a missing year
  // comes from today and a missing month or day is 1. Two-digit years split between 29, read as
  // 2029, and 30, read as 1930. Names and designators match in either case, and 12 am becomes hour
  // 0. Under ".FFF" the fraction may be missing together with its point.
  const ParseCase cases[] = {
      {"yyyyMMddHHmmss", "20240305140709", DateTime(2024, 3, 5, 14, 7, 9)},
      {"yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09", DateTime(2024, 3, 5, 14, 7, 9)},
      {"yyyy-MM-dd HH:mm:ss", "0001-01-01 00:00:00", DateTime::MinValue},
      {"yyyy-MM-dd HH:mm:ss", "9999-12-31 23:59:59", DateTime(9999, 12, 31, 23, 59, 59)},
      {"yyyy/MM/dd", "2024/03/05", DateTime(2024, 3, 5)},
      {"yyyy.MM.dd", "2024.03.05", DateTime(2024, 3, 5)},
      {"yyyy-MM-dd", "2024-02-29", DateTime(2024, 2, 29)},
      {"M/d/yyyy h:mm tt", "3/5/2024 2:07 PM", DateTime(2024, 3, 5, 14, 7, 0)},
      {"M/d/yyyy h:mm tt", "12/25/2024 12:07 am", DateTime(2024, 12, 25, 0, 7, 0)},
      {"M/d/yyyy h:mm tt", "12/25/2024 12:07 PM", DateTime(2024, 12, 25, 12, 7, 0)},
      {"M/d/yyyy hh:mm", "1/2/2024 11:30", DateTime(2024, 1, 2, 11, 30, 0)},
      {"yyyy-MM-dd HH:mm t", "2024-03-05 14:07 P", DateTime(2024, 3, 5, 14, 7, 0)},
      {"yyyy-MM-dd HH:mm:ss.fff", "2024-03-05 14:07:09.045", DateTime(2024, 3, 5, 14, 7, 9, 45)},
      {"yyyy-MM-dd HH:mm:ss.fffffff", "2024-03-05 14:07:09.0000001",
       DateTime(2024, 3, 5, 14, 7, 9).AddTicks(1)},
      {"yyyy-MM-dd HH:mm:ss.FFF", "2024-03-05 14:07:09", DateTime(2024, 3, 5, 14, 7, 9)},
      {"yyyy-MM-dd HH:mm:ss.FFF", "2024-03-05 14:07:09.5", DateTime(2024, 3, 5, 14, 7, 9, 500)},
      {"dd MMM yyyy", "05 mar 2024", DateTime(2024, 3, 5)},
      {"dddd, dd MMMM yyyy", "Tuesday, 05 March 2024", DateTime(2024, 3, 5)},
      {"ddd d MMM yyyy", "TUE 5 MAR 2024", DateTime(2024, 3, 5)},
      {"yy-MM-dd", "29-01-01", DateTime(2029, 1, 1)},
      {"yy-MM-dd", "30-01-01", DateTime(1930, 1, 1)},
      {"'Date:' yyyy\\-MM\\-dd", "Date: 2024-03-05", DateTime(2024, 3, 5)},
      {"%d", "7", DateTime(2024, 1, 7)},  // year from today, month 1
      {"yyyy", "2023", DateTime(2023, 1, 1)},
      {"MM/dd", "12/25", DateTime(2024, 12, 25)},
      // No date field at all: today's local date (2024-05-02 05:00 at UTC+9).
      {"HH:mm", "08:15", DateTime(2024, 5, 2, 8, 15, 0)},
      {"yyyy'年'M'月'd'日'", "2024年3月5日", DateTime(2024, 3, 5)},
  };
  for (const auto& c : cases) {
    auto parsed = DateTime::TryParseExact(c.text, c.format);
    // ASSERT leaves the test here, so an empty result is never dereferenced below.
    ASSERT_TRUE(parsed.has_value()) << c.format << " / " << c.text;
    EXPECT_EQ(*parsed, c.expected) << c.format << " / " << c.text;
    // None of these texts carries an offset, so the result claims no zone.
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified) << c.format;
  }
}

TEST_F(DateTimeFormat, ParseExactJapanese) {
  const DateTimeFormatInfo& ja = DateTimeFormatInfo::JaJP();
  EXPECT_EQ(DateTime::TryParseExact("2024年 3月 5日 午後 02:07", "yyyy年 M月 d日 tt hh:mm", ja),
            DateTime(2024, 3, 5, 14, 7, 0));
  // Twelve in the morning is hour 0, as with the English designator.
  EXPECT_EQ(DateTime::TryParseExact("2024年 3月 5日 午前 12:07", "yyyy年 M月 d日 tt hh:mm", ja),
            DateTime(2024, 3, 5, 0, 7, 0));
  EXPECT_EQ(DateTime::TryParseExact("2024/03/05 火曜日", "yyyy/MM/dd dddd", ja),
            DateTime(2024, 3, 5));
  // Designators come from the culture passed in, so an English PM does not match under the
  // Japanese one.
  EXPECT_FALSE(DateTime::TryParseExact("2024年 3月 5日 PM 02:07", "yyyy年 M月 d日 tt hh:mm", ja));
}

TEST_F(DateTimeFormat, ParseExactWithOffsetGivesLocalTime) {
  auto utcMarked = DateTime::TryParseExact("2024-03-05T14:07:09Z", "yyyy-MM-ddTHH:mm:ssK");
  ASSERT_TRUE(utcMarked);
  // 14:07:09 UTC is moved nine hours ahead to the local zone, giving 23:07:09.
  EXPECT_EQ(*utcMarked, DateTime(2024, 3, 5, 23, 7, 9));
  EXPECT_EQ(utcMarked->Kind(), DateTimeKind::Local);

  auto offset = DateTime::TryParseExact("2024-03-05 14:07:09 -01:30", "yyyy-MM-dd HH:mm:ss zzz");
  ASSERT_TRUE(offset);
  // An offset of -01:30 puts 14:07:09 at 15:37:09 UTC; nine hours more cross midnight to 00:37:09
  // on 6 March.
  EXPECT_EQ(*offset, DateTime(2024, 3, 6, 0, 37, 9));
  EXPECT_EQ(offset->Kind(), DateTimeKind::Local);

  // K also accepts no offset at all; the time is then left unshifted and without a kind.
  auto none = DateTime::TryParseExact("2024-03-05 14:07:09", "yyyy-MM-dd HH:mm:ssK");
  ASSERT_TRUE(none);
  EXPECT_EQ(none->Kind(), DateTimeKind::Unspecified);

  // An offset of fifteen hours is out of range, and in the next case the sign is missing.
  EXPECT_FALSE(DateTime::TryParseExact("2024-03-05 14:07:09 +15:00", "yyyy-MM-dd HH:mm:ss zzz"));
  EXPECT_FALSE(DateTime::TryParseExact("2024-03-05 14:07:09 09:00", "yyyy-MM-dd HH:mm:ss zzz"));
}

TEST_F(DateTimeFormat, ParseExactRejects) {
  // Exact parsing forgives nothing: stray spaces, missing digits, full-width digits and leftover
  // text all fail. Fields must also agree with each other: hour 13 contradicts AM, 5 March 2024 is
  // no Monday, and a repeated year must have the same value. The empty pattern and the standard
  // form "o" are refused here, although both work for formatting.
  const FormatCase cases[] = {
      {"yyyy-MM-dd HH:mm:ss", "2024-13-01 00:00:00"},
      {"yyyyMMddHHmmss", "20240230000000"},
      {"yyyyMMddHHmmss", "2024030514070"},
      {"yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09x"},
      {"yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09 "},
      {"yyyy-MM-dd HH:mm:ss", " 2024-03-05 14:07:09"},
      {"yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07"},
      {"yyyy-MM-dd HH:mm:ss", "2024-3-05 14:07:09"},
      {"yyyy-MM-dd HH:mm:ss", "24-03-05 14:07:09"},
      {"yyyy-MM-dd HH:mm:ss", "2024-03-05 24:00:00"},
      {"yyyy-MM-dd HH:mm:ss", "2024-03-05 23:60:00"},
      {"yyyy-MM-dd HH:mm:ss", "2024-03-05 23:00:60"},
      {"yyyy-MM-dd HH:mm:ss", "2024/03/05 14:07:09"},
      {"yyyy-MM-dd HH:mm:ss", "2024-03-05  14:07:09"},
      {"yyyy-MM-dd HH:mm:ss", "２０２４-03-05 14:07:09"},
      {"yyyy-MM-dd HH:mm:ss", ""},
      {"yyyy-MM-dd", "2024-00-10"},
      {"yyyy-MM-dd", "0000-01-01"},
      {"yyyy-MM-dd", "2023-02-29"},
      {"hh:mm tt", "13:00 PM"},
      {"hh:mm tt", "13:00 AM"},
      {"hh:mm", "13:00"},  // a 12-hour field without designator reads as morning
      {"HH:mm tt", "13:00 AM"},
      {"HH:mm tt", "11:00 PM"},
      {"hh:mm tt", "11:00 XM"},
      {"dddd yyyy-MM-dd", "Monday 2024-03-05"},
      {"dd MMM yyyy", "05 Mrz 2024"},
      {"yyyy-MM-dd HH:mm:ss.fff", "2024-03-05 14:07:09.04"},
      {"yyyy-MM-dd HH:mm:ss.FFF", "2024-03-05 14:07:09.1234"},
      {"yyyy-MM-dd yyyy", "2024-03-05 2023"},
      {"'abc", "abc"},
      {"", "2024"},
      {"o", "2024-03-05T14:07:09.0450000"},
      {"yyyy-MM-dd\\", "2024-03-05"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(DateTime::TryParseExact(c.text, c.format).has_value())
        << c.format << " / " << c.text;
  }
}

TEST_F(DateTimeFormat, ParseReadsBackWhatFormatWrote) {
  // The values cover an afternoon with milliseconds, midnight as the 12 AM edge, and a leap day.
  const DateTime values[] = {DateTime(2024, 3, 5, 14, 7, 9, 45), DateTime(1999, 12, 31, 0, 0, 0),
                             DateTime(2000, 2, 29, 12, 30, 1, 999)};
  // The first two patterns treat the fraction differently: fff writes 000 at midnight, while FFF
  // drops it with its point and must read that back as zero. The fourth has no separators, so
  // fixed widths alone split the digits. In the last, the escaped h is a literal, as in 14h07.
  const char* patterns[] = {"yyyy-MM-dd HH:mm:ss.fff", "dddd, dd MMMM yyyy h:mm:ss.FFF tt",
                            "G", "yyyyMMddHHmmssfff", "'at' HH\\hmm yyyy/M/d ss fff"};
  for (const auto& value : values) {
    for (const char* pattern : patterns) {
      std::string text = value.ToString(pattern);
      auto parsed = DateTime::TryParseExact(text, pattern);
      ASSERT_TRUE(parsed.has_value()) << pattern << " / " << text;
      EXPECT_EQ(parsed->Date(), value.Date()) << pattern << " / " << text;
      // "G" writes no milliseconds, so 14:07:09.045 comes back as 14:07:09 and only the date can
      // be compared.
      if (std::string(pattern) != "G") {
        EXPECT_EQ(*parsed, value) << pattern << " / " << text;
      }
    }
  }
}

TEST_F(DateTimeFormat, GeneralParse) {
  // An expected nullopt means the text must be refused; kind matters only for accepted texts.
  struct Case {
    const char* text;
    std::optional<DateTime> expected;
    DateTimeKind kind = DateTimeKind::Unspecified;
  };
  // A leading year is read as year, month, day, otherwise the month comes first. Surrounding white
  // space is ignored, but trailing letters are not. An offset is accepted after the T form, where
  // it gives a local time, and refused after the form with a space.
  const Case cases[] = {
      {"2024-03-05", DateTime(2024, 3, 5)},
      {"2024-03-05 14:07:09", DateTime(2024, 3, 5, 14, 7, 9)},
      {"2024/3/5 14:07", DateTime(2024, 3, 5, 14, 7, 0)},
      {"3/5/2024 2:07:09 PM", DateTime(2024, 3, 5, 14, 7, 9)},
      {"3/5/2024 12:07 AM", DateTime(2024, 3, 5, 0, 7, 0)},
      {"2024-03-05T14:07:09.5", DateTime(2024, 3, 5, 14, 7, 9, 500)},
      {"  2024-03-05 14:07:09\n", DateTime(2024, 3, 5, 14, 7, 9)},
      {"2024-03-05T14:07:09Z", DateTime(2024, 3, 5, 23, 7, 9), DateTimeKind::Local},
      {"2024-03-05T14:07:09+09:00", DateTime(2024, 3, 5, 14, 7, 9), DateTimeKind::Local},
      {"14:07", DateTime(2024, 5, 2, 14, 7, 0)},
      {"", std::nullopt},
      {"garbage", std::nullopt},
      {"2024-02-30", std::nullopt},
      {"2024-03-05 25:00", std::nullopt},
      {"3/5/2024x", std::nullopt},
      {"2024-03-05 14:07:09 +09:00", std::nullopt},
  };
  for (const auto& c : cases) {
    auto parsed = DateTime::TryParse(c.text);
    // Comparing the optionals covers both a wrong value and a wrong accept or refusal.
    EXPECT_EQ(parsed, c.expected) << c.text;
    // Kind can be read only when both sides hold a value; a mismatch has already been reported
    // above.
    if (parsed && c.expected) {
      EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
    }
  }
}
