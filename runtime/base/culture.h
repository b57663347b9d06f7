#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/date_time_format_info.h"

namespace rt {

// The number texts of a culture, with the class library's member names. Patterns are the class
// library's pattern numbers (e.g. PercentPositivePattern 0 is "n %", 1 is "n%").
struct NumberFormatInfo {
  std::string NumberDecimalSeparator = ".";
  std::string NumberGroupSeparator = ",";
  std::vector<int> NumberGroupSizes = {3};
  int NumberDecimalDigits = 2;
  int NumberNegativePattern = 1;  // "-n"

  std::string PercentDecimalSeparator = ".";
  std::string PercentGroupSeparator = ",";
  std::vector<int> PercentGroupSizes = {3};
  int PercentDecimalDigits = 2;
  int PercentPositivePattern = 0;  // "n %"
  int PercentNegativePattern = 0;  // "-n %"
  std::string PercentSymbol = "%";
  std::string PerMilleSymbol = "\u2030";

  std::string CurrencySymbol = "\u00a4";
  std::string CurrencyDecimalSeparator = ".";
  std::string CurrencyGroupSeparator = ",";
  std::vector<int> CurrencyGroupSizes = {3};
  int CurrencyDecimalDigits = 2;
  int CurrencyPositivePattern = 0;  // "$n"
  int CurrencyNegativePattern = 0;  // "($n)"

  std::string PositiveSign = "+";
  std::string NegativeSign = "-";
  std::string NaNSymbol = "NaN";
  std::string PositiveInfinitySymbol = "Infinity";
  std::string NegativeInfinitySymbol = "-Infinity";
};

// A culture: the invariant one, a few named ones, or one the caller builds. The current culture
// is what formatting and parsing use when no culture is passed. It is set on the main thread
// before other threads format text (reads are not locked).
class Culture {
 public:
  std::string Name;  // "" for the invariant culture
  NumberFormatInfo NumberFormat;
  DateTimeFormatInfo DateTimeFormat;

  static const Culture& Invariant();
  // The cultures this runtime knows by name ("", "en-US", "ja-JP", "ko-KR"); nullptr otherwise.
  static const Culture* Find(std::string_view name);

  static const Culture& Current();
  static void SetCurrent(const Culture& culture);
  // Back to the default current culture (the invariant one), for tests and the game's reset.
  static void ResetCurrent();
};

}  // namespace rt
