#pragma once
// Date columns of the item tables: "yyyy-MM-dd HH:mm:ss" ("/" accepted for "-"), written in
// Korea standard time (UTC + 9 h); an empty text means no date.

#include <optional>
#include <string_view>

#include "runtime/base/date_time.h"

namespace Quenmar::GameData {

class QmTableDates {
 public:
  // The UTC time of a Korea-time text, or none for an empty text or one that does not parse.
  static std::optional<rt::DateTime> ParseKoreaTime(std::string_view text);
  // Whether nowUtc lies in [start, end], both bounds included. A period applies only when both
  // texts are set: an empty bound, or one that does not parse, leaves it always open.
  static bool InPeriod(std::string_view start, std::string_view end, rt::DateTime nowUtc);
};

}  // namespace Quenmar::GameData
