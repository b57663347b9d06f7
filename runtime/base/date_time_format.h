#pragma once
// Date-time texts with the class library's pattern language, for the cultures the client uses.
//
// Standard forms (one letter): d D f F g G M/m O/o R/r s t T u U Y/y; "" means "G".
// Custom patterns: yyyy/yyy/yy/y, MMMM/MMM/MM/M, dddd/ddd/dd/d, HH/H, hh/h, mm/m, ss/s,
// f..fffffff, F..FFFFFFF, tt/t, g/gg (era), K, z/zz/zzz, ':' and '/' (the culture's
// separators), 'quoted' or "quoted" literals, '\' escapes and '%' for a lone specifier.
// Other characters are literals.
//
// Exact parsing follows the same patterns: MM, dd, HH, hh, mm, ss, yy and yyyy need exactly
// that many digits, single letters take one or two; names and designators match without
// regard to ASCII case; spaces match only spaces; the whole text must be used. Missing date
// fields default to today (local, from rt::Clock) when no date field is given at all,
// otherwise to the 1st / January. The result has the unspecified kind, unless the text had an
// offset (K, z): then it is that instant in local time, with the local kind.

#include <optional>
#include <string>
#include <string_view>

#include "runtime/base/date_time.h"
#include "runtime/base/date_time_format_info.h"

namespace rt {


// nullopt for an invalid pattern (unclosed quote, dangling '\' or '%', unknown one-letter
// standard form, more than seven f/F).
std::optional<std::string> FormatDateTime(DateTime value, std::string_view format,
                                          const DateTimeFormatInfo& culture);

std::optional<DateTime> ParseDateTimeExact(std::string_view text, std::string_view format,
                                           const DateTimeFormatInfo& culture);

// The general read of DateTime::TryParse.
std::optional<DateTime> ParseDateTime(std::string_view text, const DateTimeFormatInfo& culture);

}  // namespace rt
