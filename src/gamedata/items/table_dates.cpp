/*
 * Turns the Korea-time texts of table columns into UTC times and tests a moment against a pair of
 * them. InPeriod parses both bounds afresh on each call, and since the bounds come out in UTC, the
 * time to test has to be UTC too.
 */
#include "gamedata/items/table_dates.h"

#include <string>

#include "gamedata/framework/dbc_reader.h"

namespace Quenmar::GameData {

std::optional<rt::DateTime> QmTableDates::ParseKoreaTime(std::string_view text) {
  // An empty text is a normal way to say no date, so it returns before the parse that would log it
  // as an error.
  if (text.empty()) return std::nullopt;
  std::string dashed(text);
  // Both separators are brought to one form, so a single exact pattern is enough.
  for (char& c : dashed)
    if (c == '/') c = '-';
  auto korea = rt::DateTime::TryParseExact(dashed, "yyyy-MM-dd HH:mm:ss");
  if (!korea) {
    DBC_Log("QmTableDates: not a date: " + std::string(text));
    return std::nullopt;
  }
  // Korea time is nine hours ahead: 05:00 there is 20:00 UTC of the day before.
  auto utc = korea->TryAddHours(-9);
  // A shift that fails also counts as no date, but without a log line.
  if (!utc) return std::nullopt;
  return rt::DateTime::SpecifyKind(*utc, rt::DateTimeKind::Utc);
}

bool QmTableDates::InPeriod(std::string_view start, std::string_view end, rt::DateTime nowUtc) {
  if (start.empty() || end.empty()) return true;
  auto from = ParseKoreaTime(start);
  auto to = ParseKoreaTime(end);
  if (!from || !to) return true;
  return *from <= nowUtc && nowUtc <= *to;
}

}  // namespace Quenmar::GameData
