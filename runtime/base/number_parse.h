#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rt {

class Culture;

// The class library's number styles, with its bit values.
enum class NumberStyles : uint32_t {
  None = 0,
  AllowLeadingWhite = 1,
  AllowTrailingWhite = 2,
  AllowLeadingSign = 4,
  AllowTrailingSign = 8,
  AllowParentheses = 16,
  AllowDecimalPoint = 32,
  AllowThousands = 64,
  AllowExponent = 128,
  AllowCurrencySymbol = 256,
  AllowHexSpecifier = 512,
  Integer = 7,
  HexNumber = 515,
  Number = 111,
  Float = 167,
  Currency = 383,
  Any = 511,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
  return static_cast<NumberStyles>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr NumberStyles operator&(NumberStyles a, NumberStyles b) {
  return static_cast<NumberStyles>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr bool HasStyle(NumberStyles styles, NumberStyles flag) {
  return (styles & flag) == flag;
}

// The class library's TryParse: the whole text must be one number in `styles` with the texts of
// `culture` (nullptr: Culture::Current()). A fraction that is not zero, or a value out of the
// type's range, fails. Hex (AllowHexSpecifier) reads the digits as the type's bits ("FFFFFFFF"
// is -1 for Int32).
std::optional<int32_t> ParseInt32(std::string_view text,
                                  NumberStyles styles = NumberStyles::Integer,
                                  const Culture* culture = nullptr);
std::optional<int64_t> ParseInt64(std::string_view text,
                                  NumberStyles styles = NumberStyles::Integer,
                                  const Culture* culture = nullptr);
std::optional<uint64_t> ParseUInt64(std::string_view text,
                                    NumberStyles styles = NumberStyles::Integer,
                                    const Culture* culture = nullptr);

// double.Parse and float.Parse; the default style is Float | AllowThousands. The culture's NaN
// and infinity symbols are accepted. A finite text beyond the type's range fails (no infinity).
std::optional<double> ParseDouble(std::string_view text,
                                  NumberStyles styles = NumberStyles::Float |
                                                        NumberStyles::AllowThousands,
                                  const Culture* culture = nullptr);
std::optional<float> ParseFloat(std::string_view text,
                                NumberStyles styles = NumberStyles::Float |
                                                      NumberStyles::AllowThousands,
                                const Culture* culture = nullptr);

}  // namespace rt
