/*
 * Checks the standard number formats, a letter with an optional precision, and the default and
 * round-trip texts of doubles and floats. Values are first reduced to a limited number of
 * significant digits, 15 for double and 7 for float, and the requested format is applied to those
 * digits. The Try functions report a rejected format as nullopt, while FormatNumber returns text
 * directly. Most cases use the invariant culture; the last tests change separators and patterns or
 * look cultures up by name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "runtime/base/culture.h"
#include "runtime/base/number_format.h"

namespace {

const rt::Culture* Inv() { return &rt::Culture::Invariant(); }

struct DoubleCase {
  double value;
  const char* format;
  const char* expected;
};

// Halves round away from zero, not to even: 2.5 gives 3 and -2.5 gives -3. Rounding comes before
// grouping, so 999.995 carries into 1,000.00. G switches to an exponent once it reaches the
// precision: 12345.678 has exponent 4, so G3 writes 1.23E+04, while 0.0001234 with exponent -4
// stays plain. E pads the exponent to three digits, G to two.
TEST(NumberFormat, StandardFormatsOfDoubles) {
  const DoubleCase cases[] = {
      {1234567.891, "N2", "1,234,567.89"},
      {1234.5, "N0", "1,235"},
      {-1234.5, "n0", "-1,235"},
      {0.5, "N", "0.50"},
      {999.995, "N2", "1,000.00"},
      {0.125, "F2", "0.13"},
      {2.5, "F0", "3"},
      {1.5, "F0", "2"},
      {0.5, "F0", "1"},
      {-2.5, "F0", "-3"},
      {-0.001, "F2", "0.00"},
      {1.005, "F2", "1.01"},  // 15 digits first: 1.00500000000000
      {3.14159, "F", "3.14"},
      {0.1, "F20", "0.10000000000000000000"},
      {1234.5678, "E", "1.234568E+003"},
      {1234.5678, "e2", "1.23e+003"},
      {-1234.5, "E0", "-1E+003"},
      {0, "E2", "0.00E+000"},
      {0.00012345, "E3", "1.235E-004"},
      {0.5, "P0", "50 %"},
      {0.1234, "P1", "12.3 %"},
      {-0.5, "P0", "-50 %"},
      {12.3456, "P", "1,234.56 %"},
      {1234.5, "C", "\u00a41,234.50"},
      {-1234.5, "C", "(\u00a41,234.50)"},
      {12345.678, "G3", "1.23E+04"},
      {0.0001234, "G3", "0.000123"},
      {123.456, "G", "123.456"},
      {123.456, "g2", "1.2e+02"},
  };
  for (const DoubleCase& c : cases) {
    auto text = rt::TryFormatDouble(c.value, c.format, Inv());
    // Stops the test on a rejected format, since the next line dereferences the optional.
    ASSERT_TRUE(text.has_value()) << c.value << " " << c.format;
    EXPECT_EQ(*text, c.expected) << c.value << " " << c.format;
  }
}

// The limit of 15 digits hides the binary error of 0.1 + 0.2. It also sets the switch to
// exponents: 1e14 has 15 integer digits and is written out, 1e15 would need 16. At the small end
// 0.0001 is the last power of ten without an exponent. Negative zero prints without a sign.
TEST(NumberFormat, DefaultTextOfDoubleHasFifteenDigits) {
  const std::pair<double, const char*> cases[] = {
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {1e15, "1E+15"},
      {1e14, "100000000000000"},
      {123456789012345678.0, "1.23456789012346E+17"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {-1.5e-10, "-1.5E-10"},
      {-0.0, "0"},
      {0, "0"},
      {42, "42"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
      {1.7976931348623157e308, "1.79769313486232E+308"},
      {4.9406564584124654e-324, "4.94065645841247E-324"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(rt::DoubleToString(value, Inv()), expected) << expected;
  }
}

// One third cut to 15 digits parses to a different double, so it takes 17, while 0.1 survives at
// 15 and stays short.
TEST(NumberFormat, RoundTripTakesFifteenDigitsWhenTheyReadBackElseSeventeen) {
  const std::pair<double, const char*> cases[] = {
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1.0 / 3, "0.33333333333333331"},
      {1e16 + 2, "10000000000000002"},
      {123.456, "123.456"},
      {1e300, "1E+300"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(rt::DoubleToRoundTripString(value, Inv()), expected) << expected;
  }
  EXPECT_EQ(rt::FormatNumber(0.1f, "R", Inv()), "0.1");
  // Floats try seven digits, then nine: 1.677722E+07 reads back as 16777220, so R needs the longer
  // form, while FloatToString stays at seven.
  EXPECT_EQ(rt::FormatNumber(16777218.0f, "R", Inv()), "16777218");
  EXPECT_EQ(rt::FloatToString(16777218.0f, Inv()), "1.677722E+07");
  EXPECT_EQ(rt::FormatNumber(1.0f / 3, "R", Inv()), "0.333333343");
}

// The switch to an exponent follows the seven digits: 1234567 is written out, and 1e7 with its
// eight digits becomes 1E+07.
TEST(NumberFormat, DefaultTextOfFloatHasSevenDigits) {
  const std::pair<float, const char*> cases[] = {
      {0.1f, "0.1"},
      {1.0f / 3, "0.3333333"},
      {100.0f / 3, "33.33333"},
      {1e7f, "1E+07"},
      {1234567.0f, "1234567"},
      {123456789.0f, "1.234568E+08"},
      {2.5f, "2.5"},
      {-0.75f, "-0.75"},
      {0.1f + 0.2f, "0.3"},
      {1e-5f, "1E-05"},
      {3.4028235e38f, "3.402823E+38"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(rt::FloatToString(value, Inv()), expected) << expected;
  }
  // Precision beyond seven digits takes nine.
  EXPECT_EQ(rt::FormatNumber(0.1f, "G9", Inv()), "0.100000001");
  EXPECT_EQ(rt::FormatNumber(1.0f / 3, "F2", Inv()), "0.33");
  // A float's text comes from its 7 digits, not from the exact binary value.
  EXPECT_EQ(rt::FormatNumber(1.005f, "F2", Inv()), "1.01");
}

TEST(NumberFormat, StandardFormatsOfIntegers) {
  EXPECT_EQ(rt::FormatNumber(5, "D3", Inv()), "005");
  // The precision of D counts digits alone, so the minus sign comes on top of the three.
  EXPECT_EQ(rt::FormatNumber(-5, "D3", Inv()), "-005");
  EXPECT_EQ(rt::FormatNumber(12345, "D2", Inv()), "12345");
  EXPECT_EQ(rt::FormatNumber(255, "X4", Inv()), "00FF");
  EXPECT_EQ(rt::FormatNumber(255, "x", Inv()), "ff");
  // Hex shows the two's complement bits at the width of the argument's type: eight digits for a
  // 32-bit -1, sixteen for a 64-bit one.
  EXPECT_EQ(rt::FormatNumber(-1, "X", Inv()), "FFFFFFFF");
  EXPECT_EQ(rt::FormatNumber(int64_t{-1}, "X", Inv()), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(rt::FormatNumber(0xFFFFFFFFu, "X", Inv()), "FFFFFFFF");
  EXPECT_EQ(rt::FormatNumber(1234567, "N0", Inv()), "1,234,567");
  EXPECT_EQ(rt::FormatNumber(1234, "N2", Inv()), "1,234.00");
  EXPECT_EQ(rt::FormatNumber(5, "F2", Inv()), "5.00");
  EXPECT_EQ(rt::FormatNumber(12345, "G3", Inv()), "1.23E+04");
  EXPECT_EQ(rt::FormatNumber(12345, "G", Inv()), "12345");
  EXPECT_EQ(rt::FormatNumber(12345, "E2", Inv()), "1.23E+004");
  EXPECT_EQ(rt::FormatNumber(1, "P0", Inv()), "100 %");
  // The minimum has no positive counterpart in its own type, so its magnitude cannot be had by
  // plain negation in int32_t. The int64_t minimum below is the same case.
  EXPECT_EQ(rt::FormatNumber(std::numeric_limits<int32_t>::min(), "", Inv()), "-2147483648");
  EXPECT_EQ(rt::FormatNumber(std::numeric_limits<int64_t>::min(), "N0", Inv()),
            "-9,223,372,036,854,775,808");
  // Twenty digits come out exactly, which a detour through double with its 15 digits would lose.
  EXPECT_EQ(rt::FormatNumber(std::numeric_limits<uint64_t>::max(), "D", Inv()),
            "18446744073709551615");
}

// D and X are for integers and R is for floating point; K and Z name no standard format. One
// letter with up to two digits is still taken as a standard format, so "Z2" is rejected and not
// printed as literals.
TEST(NumberFormat, FormatsTheClassLibraryRejects) {
  EXPECT_FALSE(rt::TryFormatDouble(1.5, "D2", Inv()).has_value());
  EXPECT_FALSE(rt::TryFormatDouble(1.5, "X", Inv()).has_value());
  EXPECT_FALSE(rt::TryFormatFloat(1.5f, "d", Inv()).has_value());
  EXPECT_FALSE(rt::TryFormatInt32(1, "R", Inv()).has_value());
  EXPECT_FALSE(rt::TryFormatInt32(1, "K", Inv()).has_value());
  EXPECT_FALSE(rt::TryFormatInt64(1, "Z2", Inv()).has_value());
  // FormatNumber has no failure result, so a rejected format gives empty text.
  EXPECT_EQ(rt::FormatNumber(1.5, "Q", Inv()), "");
  // A letter with more than two digits, or letters only, is a custom format of literals.
  EXPECT_EQ(rt::FormatNumber(7, "ab", Inv()), "ab");
}

TEST(NumberFormat, CultureSeparatorsAndPatterns) {
  rt::Culture c;
  c.NumberFormat.NumberDecimalSeparator = ",";
  c.NumberFormat.NumberGroupSeparator = " ";
  c.NumberFormat.NumberGroupSizes = {3, 2};
  c.NumberFormat.NumberNegativePattern = 0;
  c.NumberFormat.PercentPositivePattern = 1;
  // Group sizes count from the right and the last one repeats: 3, then 2, 2, 2 splits 123456789
  // into 12 34 56 789.
  EXPECT_EQ(rt::FormatNumber(123456789.5, "N1", &c), "12 34 56 789,5");
  EXPECT_EQ(rt::FormatNumber(-1234, "N0", &c), "(1 234)");
  EXPECT_EQ(rt::FormatNumber(0.5, "P0", &c), "50%");
  // F takes the culture's decimal separator but does no grouping.
  EXPECT_EQ(rt::FormatNumber(1234.5, "F1", &c), "1234,5");
  c.NumberFormat.NumberGroupSizes = {3, 0};
  // A final size of 0 ends the grouping, so the digits left of the first group stay together.
  EXPECT_EQ(rt::FormatNumber(123456789, "N0", &c), "123456 789");
}

TEST(NumberFormat, NamedCultures) {
  const rt::Culture* ja = rt::Culture::Find("ja-JP");
  ASSERT_NE(ja, nullptr);
  EXPECT_EQ(rt::FormatNumber(1234567, "N0", ja), "1,234,567");
  EXPECT_EQ(rt::Culture::Find(""), &rt::Culture::Invariant());
  // An unknown name gives null, not a fallback culture, so a caller has to check the result.
  EXPECT_EQ(rt::Culture::Find("xx-YY"), nullptr);
}

}  // namespace
