#pragma once
// The time facet of the utility class: server time stamps (unix milliseconds, UTC) to calendar
// times and back, UTC and Korea standard time (KST, UTC + 9 h), the next daily reset, and the
// texts of remaining times, elapsed times, ages and dates.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/base/date_time.h"
#include "runtime/base/time_span.h"

enum class eStandardTime : int { Utc = 0, Kst = 1, Max = 2 };

namespace QmUtil {

inline constexpr int64_t TICKS_AT_EPOCH = 621355968000000000;
inline const rt::TimeSpan kstSpan(9 * rt::TimeSpan::TicksPerHour);

// Unit words, read from the game strings on first use and kept for the run.
inline std::optional<std::string> Time_DaysWord;
inline std::optional<std::string> Time_HoursWord;
inline std::optional<std::string> Time_MinutesWord;
inline std::optional<std::string> Time_SecondsWord;

rt::DateTime UnixTimeStampToDateTime(int64_t unixTimeStamp);
// KST wall-clock time; the kind stays UTC.
rt::DateTime UnixTimeStampToKstTime(int64_t unixTimeStamp);
// Truncates toward zero; the kind of `obj` is ignored.
int64_t DateTimeToUnixTimeStamp(rt::DateTime obj);
// `startTime` plus `unixTimeStamp` milliseconds, UTC.
rt::DateTime AddedDateTime(rt::DateTime startTime, int64_t unixTimeStamp);
rt::DateTime KstTimeToUTCTime(rt::DateTime kstTime);

// "yyyyMMddHHmmss", invariant culture, no shift; nullopt when the text does not match.
std::optional<rt::DateTime> stringToDateTime(std::string_view timeStr);
// A KST text with "/" or "-" as date separator, read with `format` and moved to UTC.
std::optional<rt::DateTime> StringToDateTime(std::string_view timeStr, std::string_view format);

// The next reset hour of the server's day after now, as wall-clock time of the asked standard
// (unspecified kind); at the reset hour itself it is the next day's.
rt::DateTime GetNextDailyResetTime(eStandardTime standardTime);
// Whole game days between two KST instants, a game day starting at the reset hour (never negative).
int32_t GameDaysBetween(rt::DateTime thenKst, rt::DateTime nowKst);
// Whole game days from a server time stamp to the server's KST now.
int32_t GameDaysAgo(int64_t unixTimeStamp);

bool IsRemainTime(rt::DateTime EndData);
std::string GetRemainTime(rt::DateTime EndData);
// The whole seconds left until EndData by the server's clock, 0 once it has passed.
int64_t GetRemainSeconds(rt::DateTime EndData);
// "HH:MM:SS", the hours not wrapped at 24.
std::string TimeToString(int time);
// At most two units: days and hours, hours and minutes, or minutes and seconds.
std::string GetLabelTime(int64_t Seconds, bool IsLineAlignment);
std::string GetLabelTimeToFloat(float Seconds, bool IsLineAlignment);
std::string GetLabelTime(int Days, int Hours, int Minutes, float Seconds, bool IsLineAlignment);

std::string GetAgeText(rt::DateTime birthday);
// "n seconds / minutes / hours ago", or the long local date after a day.
std::string GetTimelineWriteTime(int64_t WriteDate);
std::string GetTimelineWriteTime(rt::DateTime WriteDate);
// The long date in the device's local time, ja-JP: "yyyy<year> M<month> d<day> tt hh:mm".
std::string GetTimeToString(rt::DateTime WriteDate);

// Forgets the cached unit words.
void ResetTimeState();

}  // namespace QmUtil
