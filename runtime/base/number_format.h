#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class Culture;

// The class library's number-to-text conversions ("ToString(format)") with the rules of the
// older desktop runtime: doubles are first taken to 15 significant digits (floats to 7), then
// rounded half away from zero to what the format asks. Formats are standard ("N0", "D2", "F2",
// "G", "X4", "E3", "P0", "C", "R"; letter and up to two digits) or custom ("#,0.##", "0.00",
// "0;(0);zero", "0.0E+00", quoted literals, '\' escapes, '%' and ',' scaling).
// An empty format is "G". culture nullptr means Culture::Current().
//
// The Try forms give nullopt for a format the class library rejects (an unknown standard letter,
// "D" or "X" on a floating value, "R" on an integer).
std::optional<std::string> TryFormatInt32(int32_t value, std::string_view format,
                                          const Culture* culture = nullptr);
std::optional<std::string> TryFormatInt64(int64_t value, std::string_view format,
                                          const Culture* culture = nullptr);
std::optional<std::string> TryFormatUInt64(uint64_t value, std::string_view format,
                                           const Culture* culture = nullptr);
std::optional<std::string> TryFormatFloat(float value, std::string_view format,
                                          const Culture* culture = nullptr);
std::optional<std::string> TryFormatDouble(double value, std::string_view format,
                                           const Culture* culture = nullptr);

// The same, with the empty text for a rejected format.
std::string FormatNumber(double value, std::string_view format, const Culture* culture = nullptr);
std::string FormatNumber(float value, std::string_view format, const Culture* culture = nullptr);
template <std::integral T>
  requires(!std::same_as<T, bool>)
std::string FormatNumber(T value, std::string_view format, const Culture* culture = nullptr) {
  std::optional<std::string> text;
  if constexpr (std::is_signed_v<T> && sizeof(T) <= 4) {
    text = TryFormatInt32(static_cast<int32_t>(value), format, culture);
  } else if constexpr (std::is_signed_v<T> || sizeof(T) < 8) {
    text = TryFormatInt64(static_cast<int64_t>(value), format, culture);
  } else {
    text = TryFormatUInt64(static_cast<uint64_t>(value), format, culture);
  }
  return text ? std::move(*text) : std::string();
}

// The default text of a float: 7 significant digits, "G" rules ("0.1", "0.3333333", "1E+07").
std::string FloatToString(float value, const Culture* culture = nullptr);
// The default text of a double: 15 significant digits ("0.3" for 0.1 + 0.2).
std::string DoubleToString(double value, const Culture* culture = nullptr);
// "R": 15 digits when they read back as the same double, else 17.
std::string DoubleToRoundTripString(double value, const Culture* culture = nullptr);

}  // namespace rt
