/*
 * Converts between server time stamps, UTC and KST, and builds the texts for remaining and elapsed
 * times. Calendar values are shifted by tick arithmetic, while the current time comes from
 * QmNeighbourServices. Countdown texts all end in the five-argument GetLabelTime, which reads its
 * unit words through a cache that lasts until ResetTimeState. Elapsed-time texts fetch their game
 * strings on each call instead and fall back to a full date after a day.
 */
#include "foundation/util/qm_util_time.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/neighbour_services.h"
#include "foundation/util/qm_checked_number.h"
#include "runtime/base/date_time_format.h"
#include "runtime/base/date_time_format_info.h"
#include "runtime/base/format.h"
#include "runtime/base/number_format.h"
#include "runtime/base/text.h"

namespace QmUtil {
namespace {

// Game-string rows.
constexpr int kTime_Day = 1010;
constexpr int kTime_Hour = 1011;
constexpr int kTime_Minute = 1012;
constexpr int kTime_Second = 1013;
constexpr int kTime_Month = 1014;
constexpr int kTime_Year = 1015;
constexpr int kTime_Second_Ago = 1092;
constexpr int kTime_Minute_Ago = 1093;
constexpr int kTime_Hour_Ago = 1094;

// The first call for a cache fills it, and later calls ignore `row`, so each cache must go with
// one row. The returned reference points into the cache and ends when ResetTimeState clears it.
const std::string& Word(std::optional<std::string>& cache, int row) {
  if (!cache) cache = QmNeighbourServices::GameString(row);
  return *cache;
}

// Whole seconds of a span, truncated toward zero and kept inside int.
int WholeSeconds(rt::TimeSpan span) {
  const int64_t seconds = span.Ticks() / rt::TimeSpan::TicksPerSecond;
  // Clamps while still in 64 bits; a span of 100 years is about 3.2 billion seconds, which the
  // cast to int could not hold.
  return static_cast<int>(std::clamp<int64_t>(seconds, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
}

}  // namespace

rt::DateTime UnixTimeStampToDateTime(int64_t unixTimeStamp) {
  // One millisecond is 10000 ticks, so a stamp of 1000 lands one second after the epoch.
  return rt::DateTime(unixTimeStamp * 10000 + TICKS_AT_EPOCH, rt::DateTimeKind::Utc);
}

rt::DateTime UnixTimeStampToKstTime(int64_t unixTimeStamp) {
  return UnixTimeStampToDateTime(unixTimeStamp) + kstSpan;
}

int64_t DateTimeToUnixTimeStamp(rt::DateTime obj) { return (obj.Ticks() - TICKS_AT_EPOCH) / 10000; }

rt::DateTime AddedDateTime(rt::DateTime startTime, int64_t unixTimeStamp) {
  return rt::DateTime(startTime.Ticks() + unixTimeStamp * 10000, rt::DateTimeKind::Utc);
}

rt::DateTime KstTimeToUTCTime(rt::DateTime kstTime) { return kstTime - kstSpan; }

std::optional<rt::DateTime> stringToDateTime(std::string_view timeStr) {
  return rt::DateTime::TryParseExact(timeStr, "yyyyMMddHHmmss");
}

std::optional<rt::DateTime> StringToDateTime(std::string_view timeStr, std::string_view format) {
  std::optional<rt::DateTime> kst =
      rt::DateTime::TryParseExact(rt::Replace(timeStr, "/", "-"), format);
  if (!kst) return std::nullopt;
  return *kst - kstSpan;
}

rt::DateTime GetNextDailyResetTime(eStandardTime standardTime) {
  const rt::DateTime now = standardTime == eStandardTime::Kst
                               ? QmNeighbourServices::CalculateServerKstNow()
                               : QmNeighbourServices::CalculateServerUtcNow();
  const int resetHour = QmNeighbourServices::DAILY_RESET_TIME();
  const rt::DateTime reset(now.Year(), now.Month(), now.Day(), resetHour, 0, 0,
                           rt::DateTimeKind::Unspecified);
  // Before the reset hour today's reset is still ahead; from that hour on it is tomorrow's, and
  // AddDays carries over the end of a month.
  return now.Hour() < resetHour ? reset : reset.AddDays(1);
}

int32_t GameDaysBetween(rt::DateTime thenKst, rt::DateTime nowKst) {
  const int reset = QmNeighbourServices::DAILY_RESET_TIME();
  const rt::DateTime d1(thenKst.Year(), thenKst.Month(), thenKst.Day(), 0, 0, 0, rt::DateTimeKind::Utc);
  const rt::DateTime d0(nowKst.Year(), nowKst.Month(), nowKst.Day(), 0, 0, 0, rt::DateTimeKind::Utc);
  // Counts midnights first, then corrects for the reset hour: an instant before it still belongs
  // to the previous game day. With a reset at 5, from the 1st at 03:00 to the 2nd at 06:00 is 1 +
  // 1 = 2 days, and from the 1st at 06:00 to the 2nd at 03:00 is 1 - 1 = 0.
  int64_t days = (d0 - d1).Ticks() / rt::TimeSpan::TicksPerDay;
  if (thenKst.Hour() < reset) ++days;
  if (nowKst.Hour() < reset) --days;
  return static_cast<int32_t>(std::max<int64_t>(0, days));
}

int32_t GameDaysAgo(int64_t unixTimeStamp) {
  // Both sides must be KST wall-clock times, hence the nine hours added to the UTC stamp.
  return GameDaysBetween(UnixTimeStampToDateTime(unixTimeStamp).AddHours(9),
                         QmNeighbourServices::CalculateServerKstNow());
}

bool IsRemainTime(rt::DateTime EndData) {
  // Less than one whole second left truncates to 0 and counts as over.
  return WholeSeconds(EndData - QmNeighbourServices::CalculateServerUtcNow()) > 0;
}

std::string GetRemainTime(rt::DateTime EndData) { return GetLabelTime(GetRemainSeconds(EndData), false); }

int64_t GetRemainSeconds(rt::DateTime EndData) {
  // A past end has nothing left: zero, never a negative count. Counted in 64 bits: an end over
  // 68 years away (the tables' "never") would not fit a count of seconds in an int.
  return std::max<int64_t>(0, (EndData - QmNeighbourServices::CalculateServerUtcNow()).Ticks() / rt::TimeSpan::TicksPerSecond);
}

std::string TimeToString(int time) {
  // 90061 gives "25:01:01".
  return rt::Format("{0:D2}:{1:D2}:{2:D2}", {time / 3600, time % 3600 / 60, time % 60});
}

std::string GetLabelTime(int64_t Seconds, bool IsLineAlignment) {
  // Each remainder is taken before its division, so 90061 splits into 1 day, 1 hour, 1 minute and
  // 1 second.
  return GetLabelTime(static_cast<int>(Seconds / 86400), static_cast<int>(Seconds % 86400 / 3600),
                      static_cast<int>(Seconds % 3600 / 60), static_cast<float>(Seconds % 60), IsLineAlignment);
}

std::string GetLabelTimeToFloat(float Seconds, bool IsLineAlignment) {
  const int whole = CheckedToInt32(Seconds, 0, "GetLabelTimeToFloat");
  float fraction = Seconds - static_cast<float>(whole);
  if (!(std::fabs(fraction) < 1.0f)) fraction = 0;  // NaN or out of range: nothing left over
  // Puts the fraction back on the seconds alone: 65.5 becomes 1 minute and 5.5 seconds.
  const float seconds = static_cast<float>(whole % 60) + fraction;
  return GetLabelTime(whole / 86400, whole % 86400 / 3600, whole % 3600 / 60, seconds,
                      IsLineAlignment);
}

std::string GetLabelTime(int Days, int Hours, int Minutes, float Seconds, bool IsLineAlignment) {
  const std::string& daysWord = Word(Time_DaysWord, kTime_Day);
  const std::string& hoursWord = Word(Time_HoursWord, kTime_Hour);
  const std::string& minutesWord = Word(Time_MinutesWord, kTime_Minute);
  const std::string& secondsWord = Word(Time_SecondsWord, kTime_Second);
  const char* separator = IsLineAlignment ? "\n" : " ";
  std::string text;
  if (Days != 0) {
    text += std::to_string(Days) + daysWord;
    // Larger units blank the smaller ones, which keeps the text to two units: 1 day, 1 hour, 1
    // minute and 1 second show only the day and the hour. The blocks must run from largest to
    // smallest for this to work.
    Minutes = 0;
    Seconds = 0;
  }
  if (Hours != 0) {
    // Days and hours stay on one line even with IsLineAlignment; the line break applies only
    // before minutes and seconds.
    if (!text.empty()) text += ' ';
    text += std::to_string(Hours) + hoursWord;
    Seconds = 0;
  }
  if (Minutes != 0) {
    if (!text.empty()) text += separator;
    text += std::to_string(Minutes) + minutesWord;
  }
  if (Seconds != 0) {
    if (!text.empty()) text += separator;
    text += rt::FloatToString(Seconds) + secondsWord;
  }
  // Reached when every unit is zero, so the label reads as zero seconds instead of being empty.
  if (text.empty()) text = rt::FloatToString(Seconds) + secondsWord;
  return text;
}

std::string GetAgeText(rt::DateTime birthday) {
  const rt::DateTime now = QmNeighbourServices::TimeSystemUtcNow();
  int age = now.Year() - birthday.Year();
  // Takes a year off until this year's birthday arrives; someone born on 29 February turns a year
  // older on 1 March in a common year.
  if (now.Month() < birthday.Month() ||
      (now.Month() == birthday.Month() && now.Day() < birthday.Day()))
    --age;
  return std::to_string(std::max(age, 0));
}

std::string GetTimelineWriteTime(int64_t WriteDate) {
  return GetTimelineWriteTime(UnixTimeStampToDateTime(WriteDate));
}

std::string GetTimelineWriteTime(rt::DateTime WriteDate) {
  const int elapsed =
      std::max(WholeSeconds(QmNeighbourServices::CalculateServerUtcNow() - WriteDate), 1);
  if (elapsed <= 59)
    return rt::Format(QmNeighbourServices::GameString(kTime_Second_Ago), {elapsed});
  if (elapsed <= 3599)
    return rt::Format(QmNeighbourServices::GameString(kTime_Minute_Ago), {elapsed / 60});
  if (elapsed <= 86399)
    return rt::Format(QmNeighbourServices::GameString(kTime_Hour_Ago), {elapsed / 3600});
  return GetTimeToString(WriteDate);
}

std::string GetTimeToString(rt::DateTime WriteDate) {
  // The unit texts enter the pattern unescaped, as the game has it.
  const std::string pattern =
      rt::Format("yyyy{0} M{1} d{2} tt hh:mm", {QmNeighbourServices::GameString(kTime_Year),
                                                QmNeighbourServices::GameString(kTime_Month),
                                                QmNeighbourServices::GameString(kTime_Day)});
  std::optional<std::string> text =
      rt::FormatDateTime(WriteDate.ToLocalTime(), pattern, rt::DateTimeFormatInfo::JaJP());
  // A failed format gives an empty text rather than an error.
  return text ? *text : std::string();
}

// Needed when the game strings change, since GetLabelTime otherwise keeps using the words it read
// first.
void ResetTimeState() {
  Time_DaysWord.reset();
  Time_HoursWord.reset();
  Time_MinutesWord.reset();
  Time_SecondsWord.reset();
}

}  // namespace QmUtil
