#pragma once
// The date texts and patterns of a culture, with the class library's member names.

#include <array>
#include <string>
#include <string_view>

namespace rt {

struct DateTimeFormatInfo {
  std::string Name;  // "" for the invariant culture
  std::string AMDesignator;
  std::string PMDesignator;
  std::array<std::string, 7> DayNames;  // Sunday first
  std::array<std::string, 7> AbbreviatedDayNames;
  std::array<std::string, 12> MonthNames;
  std::array<std::string, 12> AbbreviatedMonthNames;
  std::string DateSeparator;
  std::string TimeSeparator;
  std::string ShortDatePattern;
  std::string LongDatePattern;
  std::string ShortTimePattern;
  std::string LongTimePattern;
  std::string FullDateTimePattern;
  std::string MonthDayPattern;
  std::string YearMonthPattern;
  std::string EraName;
  int TwoDigitYearMax = 2029;  // "yy" 30..99 are 19xx, 00..29 are 20xx

  static const DateTimeFormatInfo& Invariant();
  static const DateTimeFormatInfo& JaJP();
  // By culture name ("" or "invariant", "ja-JP"); nullptr for a culture we do not carry.
  static const DateTimeFormatInfo* Find(std::string_view name);
};

}  // namespace rt
