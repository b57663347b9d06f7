/*
 * Compares the optional results of the integer, double and float parsers with fixed expected
 * values, using nullopt wherever a parse must fail. Failure covers bad syntax, a character the
 * style does not allow and a value outside the target type. The table-driven tests pass the
 * invariant culture explicitly, while the culture and currency tests change the NumberFormat of a
 * local Culture and pass its address. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "runtime/base/culture.h"
#include "runtime/base/number_parse.h"

namespace {

using rt::NumberStyles;

// The parsers take the culture by pointer, so this passes on the address of the invariant one.
const rt::Culture* Inv() { return &rt::Culture::Invariant(); }

// One row of the table below; an expected value of nullopt means the text must be rejected under
// these styles.
struct IntCase {
  const char* text;
  NumberStyles styles;
  std::optional<int32_t> expected;
};

// The same text appears under several styles because the style decides the outcome: "5-" is -5
// under Number but fails under Integer. Group separators are not held to groups of three, so
// "1,,0,00" is 1000, yet one before the first digit fails. A fraction or exponent passes only if
// the result is whole: "1.5e1" is 15, "1.5e0" fails.
TEST(NumberParse, Int32) {
  const auto integer = NumberStyles::Integer;
  const auto number = NumberStyles::Number;
  const IntCase cases[] = {
      {"42", integer, 42},
      {" \t42 \n", integer, 42},
      {"+42", integer, 42},
      {"-42", integer, -42},
      {"-0", integer, 0},
      {"007", integer, 7},
      {"2147483647", integer, 2147483647},
      {"-2147483648", integer, std::numeric_limits<int32_t>::min()},
      {"2147483648", integer, std::nullopt},
      {"-2147483649", integer, std::nullopt},
      {"99999999999999999999999", integer, std::nullopt},
      {"", integer, std::nullopt},
      {" ", integer, std::nullopt},
      {"-", integer, std::nullopt},
      {"4 2", integer, std::nullopt},
      {"- 5", integer, std::nullopt},
      {"--5", integer, std::nullopt},
      {"42.0", integer, std::nullopt},
      {"1,000", integer, std::nullopt},
      {"0x10", integer, std::nullopt},
      {"42", NumberStyles::None, 42},
      {" 42", NumberStyles::None, std::nullopt},
      {"1,000", number, 1000},
      {"1,000.00", number, 1000},
      {"1,,0,00", number, 1000},
      {"1,000.5", number, std::nullopt},
      {",1", number, std::nullopt},
      {"5-", number, -5},
      {"5-", integer, std::nullopt},
      {"(5)", NumberStyles::AllowParentheses, -5},
      {"(5", NumberStyles::AllowParentheses, std::nullopt},
      {"1e3", NumberStyles::Float, 1000},
      {"1.5e1", NumberStyles::Float, 15},
      {"1.5e0", NumberStyles::Float, std::nullopt},
  };
  for (const IntCase& c : cases) {
    // The quotes make the empty and blank texts visible in a failure message.
    EXPECT_EQ(rt::ParseInt32(c.text, c.styles, Inv()), c.expected) << "'" << c.text << "'";
  }
}

// Hex digits fill the bits of the target type instead of giving a magnitude, so eight F digits set
// all 32 bits and read as -1. "100000000" needs a 33rd bit and fails. Neither a sign nor a 0x
// prefix is accepted.
TEST(NumberParse, HexReadsTheTypeBits) {
  const auto hex = NumberStyles::HexNumber;
  EXPECT_EQ(rt::ParseInt32("FF", hex), 255);
  EXPECT_EQ(rt::ParseInt32(" ff ", hex), 255);
  EXPECT_EQ(rt::ParseInt32("FFFFFFFF", hex), -1);
  EXPECT_EQ(rt::ParseInt32("100000000", hex), std::nullopt);
  EXPECT_EQ(rt::ParseInt32("0x1F", hex), std::nullopt);
  EXPECT_EQ(rt::ParseInt32("-1", hex), std::nullopt);
  // The same sixteen digits give -1 when signed and the maximum when unsigned.
  EXPECT_EQ(rt::ParseInt64("FFFFFFFFFFFFFFFF", hex), -1);
  EXPECT_EQ(rt::ParseUInt64("FFFFFFFFFFFFFFFF", hex), std::numeric_limits<uint64_t>::max());
  // Hex combined with anything but white space is not a valid style.
  EXPECT_EQ(rt::ParseInt32("FF", hex | NumberStyles::AllowLeadingSign), std::nullopt);
}

// Each limit must parse and the next integer beyond it must fail. For the unsigned type a minus
// sign is not an error in itself: "-0" is 0, while "-1" is out of range.
TEST(NumberParse, Int64AndUInt64Ranges) {
  EXPECT_EQ(rt::ParseInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(rt::ParseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
  EXPECT_EQ(rt::ParseInt64("9223372036854775808"), std::nullopt);
  EXPECT_EQ(rt::ParseInt64("-9223372036854775809"), std::nullopt);
  EXPECT_EQ(rt::ParseUInt64("18446744073709551615"), std::numeric_limits<uint64_t>::max());
  EXPECT_EQ(rt::ParseUInt64("18446744073709551616"), std::nullopt);
  EXPECT_EQ(rt::ParseUInt64("-1"), std::nullopt);
  EXPECT_EQ(rt::ParseUInt64("-0"), 0u);
  EXPECT_EQ(rt::ParseInt64("3,000,000,000", NumberStyles::Number), 3000000000);
}

// Results are compared exactly, so a parser that is off by one unit in the last place fails. Too
// small a value becomes zero ("1e-400"), but too large a value is a failure ("1e400"), not
// infinity.
TEST(NumberParse, DoubleInTheDefaultStyle) {
  const std::pair<const char*, double> good[] = {
      {"1,234.5", 1234.5}, {"1e3", 1000},   {"1E+3", 1000},       {"2.5e-3", 0.0025},
      {".5", 0.5},         {"5.", 5},       {" 3.25 ", 3.25},     {"-0.1", -0.1},
      {"0.1", 0.1},        {"1e-400", 0.0}, {"000123.4500", 123.45},
      {"1.7976931348623157E+308", 1.7976931348623157e308},
      {"0.30000000000000004", 0.30000000000000004},
      {"4.94065645841247E-324", 4.9406564584124654e-324},  // the smallest denormal
  };
  for (const auto& [text, expected] : good) {
    auto value = rt::ParseDouble(text, NumberStyles::Float | NumberStyles::AllowThousands, Inv());
    // Stops the test before the next line would dereference an empty optional.
    ASSERT_TRUE(value.has_value()) << text;
    EXPECT_EQ(*value, expected) << text;
  }
  const char* bad[] = {"", ".", "abc", "1e", "1.2.3", "1e400", "1.8e308", "1 000", "+-1", "e5"};
  for (const char* text : bad) {
    EXPECT_FALSE(rt::ParseDouble(text, NumberStyles::Float | NumberStyles::AllowThousands, Inv()))
        << text;
  }
  // Both texts pass in the table above; here each lacks the one flag it needs, thousands for the
  // first and exponent for the second.
  EXPECT_FALSE(rt::ParseDouble("1,234.5", NumberStyles::Float, Inv()));
  EXPECT_FALSE(rt::ParseDouble("1e3", NumberStyles::Number, Inv()));
  // -0.0 compares equal to 0.0, so only the sign bit shows that the minus was kept.
  EXPECT_TRUE(std::signbit(*rt::ParseDouble("-0.0")));
}

TEST(NumberParse, DoubleSymbols) {
  // NaN is unequal to itself, so EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(*rt::ParseDouble("NaN")));
  EXPECT_EQ(rt::ParseDouble(" Infinity "), std::numeric_limits<double>::infinity());
  EXPECT_EQ(rt::ParseDouble("+Infinity"), std::numeric_limits<double>::infinity());
  EXPECT_EQ(rt::ParseDouble("-Infinity"), -std::numeric_limits<double>::infinity());
  // The symbols are matched by case and must take up the whole text apart from a sign or white
  // space.
  EXPECT_FALSE(rt::ParseDouble("infinity"));
  EXPECT_FALSE(rt::ParseDouble("NaNx"));
}

// The limits are those of float: 3.5e38 would fit a double but exceeds the float maximum of about
// 3.4e38, and 1e-50 falls below the smallest float and becomes zero.
TEST(NumberParse, Float) {
  EXPECT_EQ(rt::ParseFloat("0.1"), 0.1f);
  EXPECT_EQ(rt::ParseFloat("3.4028235E+38"), std::numeric_limits<float>::max());
  EXPECT_FALSE(rt::ParseFloat("3.5e38"));  // beyond float range
  EXPECT_EQ(rt::ParseFloat("1e-50"), 0.0f);
  EXPECT_EQ(rt::ParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(rt::ParseFloat("12,345.5"), 12345.5f);
}

// Comma and point swap roles, and the minus sign is a three-byte UTF-8 text, so signs and
// separators must be matched as strings from the culture. The ASCII minus is then no longer a
// sign.
TEST(NumberParse, CultureTexts) {
  rt::Culture c;
  c.NumberFormat.NumberDecimalSeparator = ",";
  c.NumberFormat.NumberGroupSeparator = ".";
  c.NumberFormat.NegativeSign = "\xe2\x88\x92";  // U+2212 minus
  EXPECT_EQ(rt::ParseDouble("1.234,5", NumberStyles::Float | NumberStyles::AllowThousands, &c),
            1234.5);
  // The literal is split because a hex escape takes every hex digit that follows, and would
  // otherwise swallow the 7.
  EXPECT_EQ(rt::ParseInt32("\xe2\x88\x92" "7", NumberStyles::Integer, &c), -7);
  EXPECT_EQ(rt::ParseInt32("-7", NumberStyles::Integer, &c), std::nullopt);
  EXPECT_EQ(rt::ParseInt32("1.000", NumberStyles::Number, &c), 1000);
  // The point is the group separator here and Float does not allow groups, so this fails instead
  // of reading 15.
  EXPECT_FALSE(rt::ParseDouble("1.5", NumberStyles::Float, &c));
}

// The symbol may stand before or after the number but only once, and parentheses negate: "($5)" is
// -5.
TEST(NumberParse, CurrencyStyle) {
  rt::Culture c;
  c.NumberFormat.CurrencySymbol = "$";
  EXPECT_EQ(rt::ParseDouble("$1,234.50", NumberStyles::Currency, &c), 1234.5);
  EXPECT_EQ(rt::ParseDouble("($5)", NumberStyles::Currency, &c), -5);
  EXPECT_EQ(rt::ParseDouble("5$", NumberStyles::Currency, &c), 5);
  EXPECT_FALSE(rt::ParseDouble("$5$", NumberStyles::Currency, &c));
}

}  // namespace
