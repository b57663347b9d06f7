/*
 * Moves a UTC time to Korean wall time, finds the next reset there and moves it back to UTC.
 */
#include "offline/qm_local_daily_reset.h"

#include "network/qm_server_constants.h"

rt::DateTime QmLocalNextDailyResetUtc(rt::DateTime utc) {
  constexpr double kKoreaOffsetHours = 9;
  const int hour = QmServerConstants::Get()->DAILY_RESET_TIME();
  const rt::DateTime korea = utc.AddHours(kKoreaOffsetHours);
  rt::DateTime reset = korea.Date().AddHours(hour);
  // A time exactly at the reset counts as passed: with hour 5, 20:00 UTC is 05:00 in Korea and
  // gives 20:00 UTC of the following day.
  if (reset <= korea) reset = reset.AddDays(1);
  return rt::DateTime::SpecifyKind(reset.AddHours(-kKoreaOffsetHours), rt::DateTimeKind::Utc);
}
