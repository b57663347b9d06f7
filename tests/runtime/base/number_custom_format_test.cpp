/*
 * Checks custom number formats, where the format text is a picture of the output made of digit
 * placeholders, separators and literals. The tables pair a value and a format with the expected
 * text, and FormatNumber runs on each under the invariant culture. Later tests cover integer and
 * float arguments and a culture with its own separators.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "runtime/base/culture.h"
#include "runtime/base/number_format.h"

namespace {

const rt::Culture* Inv() { return &rt::Culture::Invariant(); }

struct Case {
  double value;
  const char* format;
  const char* expected;
};

// Digits fill the placeholders from the right, with literals kept between them: 123456 in
// "[##-##-##]" gives [12-34-56]. Halves round away from zero, so 0.5 under "#" is 1, while a plain
// 0 there gives no digit. A negative that rounds to zero loses its sign.
TEST(NumberCustomFormat, DigitPlaceholdersGroupsAndDecimals) {
  const Case cases[] = {
      {1234.5, "#,0.##", "1,234.5"},
      {1234, "#,0.##", "1,234"},
      {0, "#,0.##", "0"},
      {0.004, "#,0.##", "0"},
      {1234.567, "#,0.##", "1,234.57"},
      {1234567890, "#,#", "1,234,567,890"},
      {1234567, "#,##0", "1,234,567"},
      {-1234567, "#,##0", "-1,234,567"},
      {123, "#,##0", "123"},
      {0.45678, "0.00", "0.46"},
      {1.2, "0.00", "1.20"},
      {0.5, "0.00", "0.50"},
      {-0.001, "0.00", "0.00"},
      {123, "00000", "00123"},
      {1.5, "00.00", "01.50"},
      {1.2, "#.##", "1.2"},
      {0, "#", ""},
      {0.5, "#", "1"},
      {123, "#####", "123"},
      {123456, "[##-##-##]", "[12-34-56]"},
      {1234567890, "(###) ###-####", "(123) 456-7890"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rt::FormatNumber(c.value, c.format, Inv()), c.expected) << c.value << " " << c.format;
  }
}

// Each comma after the last integer placeholder divides by 1000: 1234567890 with two is
// 1234.56789, shown as 1,235. A percent sign multiplies by 100, the per mille sign by 1000. E+
// shows the sign of a positive exponent, E- omits it, and the zeros give the minimum exponent
// digits.
TEST(NumberCustomFormat, ScalingPercentExponentAndLiterals) {
  const Case cases[] = {
      {1234567890, "#,##0,,", "1,235"},
      {1234567890, "#,,,", "1"},
      {1234567, "#,0,", "1,235"},
      {0.086, "#0.##%", "8.6%"},
      {0.00354, "#0.## \u2030", "3.54 \u2030"},
      {86000, "0.###E+0", "8.6E+4"},
      {86000, "0.###E+000", "8.6E+004"},
      {86000, "0.###E-000", "8.6E004"},
      {0.00012345, "0.###E-0", "1.235E-4"},
      {1234, "0.0e0", "1.2e3"},
      {123, "\\#\\#\\# ##0 dollars and \\0\\0 cents \\#\\#\\#",
       "### 123 dollars and 00 cents ###"},
      {5, "0 'items'", "5 items"},
      {5, "0 \"#0;\"", "5 #0;"},
      {5, "0E", "5E"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rt::FormatNumber(c.value, c.format, Inv()), c.expected) << c.value << " " << c.format;
  }
}

// A negative section replaces the automatic minus sign, so -1234 under "(##)" is (1234). With two
// sections, a value that rounds to zero uses the first.
TEST(NumberCustomFormat, Sections) {
  const Case cases[] = {
      {1234, "##;(##)", "1234"},
      {-1234, "##;(##)", "(1234)"},
      {0, "##;(##);**Zero**", "**Zero**"},
      {5, "0;(0);zero", "5"},
      {-5, "0;(0);zero", "(5)"},
      {0, "0;(0);zero", "zero"},
      {-5, "0;;zero", "-5"},  // an empty negative section falls back to the first
      {0.001, "0.0;-0.0;zero", "zero"},  // rounds to zero, so the zero section
      {-0.001, "0.0;minus 0.0", "0.0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rt::FormatNumber(c.value, c.format, Inv()), c.expected) << c.value << " " << c.format;
  }
}

TEST(NumberCustomFormat, IntegersAndFloats) {
  EXPECT_EQ(rt::FormatNumber(5, "00", Inv()), "05");
  EXPECT_EQ(rt::FormatNumber(7, "000", Inv()), "007");
  EXPECT_EQ(rt::FormatNumber(int64_t{123456789012}, "#,0.##", Inv()), "123,456,789,012");
  EXPECT_EQ(rt::FormatNumber(-42, "#,0", Inv()), "-42");
  EXPECT_EQ(rt::FormatNumber(0, "#,0", Inv()), "0");
  // The float's seven digits are padded with zeros; its exact binary value would show 0.100000001.
  EXPECT_EQ(rt::FormatNumber(0.1f, "0.000000000", Inv()), "0.100000000");
  EXPECT_EQ(rt::FormatNumber(33.333332f, "0.0", Inv()), "33.3");
}

TEST(NumberCustomFormat, CultureSeparators) {
  rt::Culture c;
  c.NumberFormat.NumberDecimalSeparator = ",";
  c.NumberFormat.NumberGroupSeparator = ".";
  c.NumberFormat.PercentSymbol = "pct";
  // The format keeps ',' and '.' as its own symbols in any culture; the culture's separators
  // appear in the output alone.
  EXPECT_EQ(rt::FormatNumber(1234567.891, "#,0.##", &c), "1.234.567,89");
  EXPECT_EQ(rt::FormatNumber(0.5, "0%", &c), "50pct");
  c.NumberFormat.NumberGroupSeparator = "";
  EXPECT_EQ(rt::FormatNumber(1234567, "#,0", &c), "1234567");
}

}  // namespace
