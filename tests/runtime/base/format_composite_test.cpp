/*
 * Checks composite formatting, where placeholders of the form {index,alignment:format} are
 * replaced by arguments. TryFormat returns an empty optional when the text is malformed or an
 * argument rejects its format, and Format turns the same failures into an empty string. Arguments
 * may be numbers, text, null or objects with a ToString(format) method. A custom formatter, if
 * given, is asked before the argument's own formatting, and number output follows the culture
 * passed in or else the current one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/base/culture.h"
#include "runtime/base/format.h"

namespace {

using rt::FormatArg;

TEST(FormatComposite, PlaceholdersAlignmentAndBraces) {
  struct Case {
    const char* format;
    std::vector<FormatArg> args;
    const char* expected;
  };
  // Positive alignment pads on the left, negative on the right, and longer text is not cut.
  // Doubled braces stand for one: in {{{0}}} the first two give an opening brace, {0} gives 5 and
  // the last two give the closing one. Blanks are allowed after the index and around the comma.
  // Null and empty arguments print nothing but still count as arguments, and strings ignore a
  // number format.
  const Case cases[] = {
      {"{0,5}|{1,-5}|", {1, "ab"}, "    1|ab   |"},
      {"{0}{1}{0}", {"a", "b"}, "aba"},
      {"{{{0}}}", {5}, "{5}"},
      {"{{0}}", {5}, "{0}"},
      {"}}{{", {}, "}{"},
      {"no placeholders", {}, "no placeholders"},
      {"", {}, ""},
      {"{0 }|{0 ,3}|{0, -3}|", {7}, "7|  7|7  |"},
      {"{0,2}", {"abc"}, "abc"},
      {"{0:N0}", {1234567}, "1,234,567"},
      {"{0:D2}:{1:D2}", {5, 42}, "05:42"},
      {"{0:X2}{1:x}", {255, 171}, "FFab"},
      {"{0:#,0.##}", {1234.5}, "1,234.5"},
      {"{0,8:F2}|", {3.14159}, "    3.14|"},
      {"{0:}", {12}, "12"},
      {"{0} {1} {2}", {true, false, nullptr}, "True False "},
      {"[{0}]", {FormatArg()}, "[]"},
      {"{0}", {static_cast<const char*>(nullptr)}, ""},
      {"{0:N2}", {"text ignores the format"}, "text ignores the format"},
      {"{0}/{1}", {0.1f, 1.0 / 3}, "0.1/0.333333333333333"},
      {"{0}", {'x'}, "x"},
      {"{0} {1}", {int64_t{-9000000000}, uint64_t{18446744073709551615u}},
       "-9000000000 18446744073709551615"},
      {"{0:0}}}", {5}, "5}"},
  };
  for (const Case& c : cases) {
    auto text = rt::TryFormat(c.format, c.args);
    // Stops here on failure, since the next line dereferences the optional.
    ASSERT_TRUE(text.has_value()) << c.format;
    EXPECT_EQ(*text, c.expected) << c.format;
  }
}

// Two arguments are supplied, so index 2 is the first that is out of range. A blank before the
// index or between the minus sign and the width is refused, although blanks after the index are
// accepted.
TEST(FormatComposite, MalformedTextsFailWithoutThrowing) {
  const std::vector<FormatArg> two = {1, 2};
  const char* bad[] = {
      "{",      "}",      "a{b",     "a}b",   "{x}",    "{0",     "{0,}",   "{0,x}",
      "{0,-}",  "{0:N0",  "{ 0}",    "{-1}",  "{2}",    "{0}{1}{2}", "{0:{}",  "{0,- 3}",
      "{0;3}",  "{}",
  };
  for (const char* f : bad) {
    EXPECT_FALSE(rt::TryFormat(f, two).has_value()) << f;
    EXPECT_EQ(rt::Format(f, two), "") << f;
  }
}

TEST(FormatComposite, RejectedNumberFormatFailsTheWholeText) {
  // D takes integers, so 1.5 is rejected, and the literal text before the placeholder is discarded
  // with it.
  EXPECT_FALSE(rt::TryFormat("ok {0:D2}", std::vector<FormatArg>{1.5}).has_value());
  EXPECT_FALSE(rt::TryFormat("{0:K}", std::vector<FormatArg>{1}).has_value());
  EXPECT_EQ(rt::Format("{0:Q1}", {3}), "");
  // 2.25 is exact in binary, so the result 2.3 shows that halves round away from zero; rounding to
  // even would give 2.2.
  EXPECT_EQ(rt::TryFormat("{0:F1}", {2.25}), "2.3");
  // An unused extra argument is no error, while a placeholder without an argument is, as the next
  // line shows.
  EXPECT_EQ(rt::TryFormat("{0:F1}", {"x", 1}), "x");
  EXPECT_EQ(rt::TryFormat("{1}", {"x"}), std::nullopt);
}

TEST(FormatComposite, AlignmentCountsUtf16Units) {
  // U+AC00 is one UTF-16 unit in three bytes; U+1F600 is two units in four bytes.
  EXPECT_EQ(rt::Format("[{0,3}]", {"\xea\xb0\x80"}), "[  \xea\xb0\x80]");
  // One character on screen counts as two units here, so width 3 adds a single blank.
  EXPECT_EQ(rt::Format("[{0,-3}]", {"\xf0\x9f\x98\x80"}), "[\xf0\x9f\x98\x80 ]");
  // Three units in five bytes: counting bytes would add no padding at all.
  EXPECT_EQ(rt::Format("[{0,4}]", {"\xc3\xa9t\xc3\xa9"}), "[ \xc3\xa9t\xc3\xa9]");
}

// Stands for a user type with a ToString that takes the format text. The two branches make it
// visible whether that text arrived empty or as written.
struct Stamp {
  int day;
  std::string ToString(std::string_view format) const {
    return format.empty() ? "day " + std::to_string(day) : std::string(format) + "!";
  }
};

TEST(FormatComposite, ObjectArgumentsGetTheFormatText) {
  Stamp stamp{3};
  std::vector<FormatArg> args = {stamp};
  stamp.day = 9;  // the argument keeps its own copy
  // The same object is used with no format, with one and with an alignment; padding is applied to
  // the text it returned, five characters widened to seven.
  EXPECT_EQ(rt::Format("{0}|{0:yyyy}|{0,7}", args), "day 3|yyyy!|  day 3");
}

struct Throwing {
  std::string ToString(std::string_view) const { throw std::runtime_error("bad format"); }
};

// An exception from an argument must end as a failed text and not reach the caller, even through
// TryFormat.
TEST(FormatComposite, ThrowingObjectFailsTheTextWithoutThrowing) {
  std::vector<FormatArg> args = {Throwing{}};
  EXPECT_FALSE(rt::TryFormat("a{0}b", args).has_value());
  EXPECT_EQ(rt::Format("a{0}b", args), "");
}

// Upper-cases text for "_UP", fails for "_BAD", declines everything else; records what it saw.
class UpperFormatter : public rt::CustomFormatter {
 public:
  // Mutable because Format is const and still has to record its calls.
  mutable std::vector<std::string> seen;
  rt::CustomFormatResult Format(std::string_view format, bool hasFormat, const FormatArg& arg,
                                const rt::Culture& culture) const override {
    // Recorded before any decision, so declined and failed calls are listed as well. An absent
    // format and an empty one are kept apart: {0} gives none and {1:} gives [].
    seen.push_back(hasFormat ? "[" + std::string(format) + "]" : "none");
    if (format == "_BAD") return rt::CustomFormatResult::Fail();
    if (format == "_NUM") return rt::CustomFormatResult::Done(*arg.ToString("N1", &culture));
    if (format != "_UP") return rt::CustomFormatResult::Decline();
    std::string text = arg.ToString();
    // The cast to unsigned char is required: toupper is undefined for negative values, which a
    // plain char may hold.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return rt::CustomFormatResult::Done(text);
  }
};

// The formatter is consulted for each placeholder, including those with no format and those with a
// null argument. Declining hands the argument back to the normal rules, which is how 1234 becomes
// 1,234. The null argument yields an empty text that is still padded to three blanks.
TEST(FormatComposite, CustomFormatterIsAskedFirstAndMayDecline) {
  UpperFormatter upper;
  std::vector<FormatArg> args = {"ab", 1234, nullptr};
  auto text = rt::TryFormat("{0:_UP}-{1:N0}-{0}-{2,-3:_UP}|{1:}", args, nullptr, &upper);
  ASSERT_TRUE(text.has_value());
  EXPECT_EQ(*text, "AB-1,234-ab-   |1234");
  EXPECT_EQ(upper.seen, (std::vector<std::string>{"[_UP]", "[N0]", "none", "[_UP]", "[]"}));
}

// The formatter passes on the culture it receives, so the decimal sign in the output shows which
// culture reached it.
TEST(FormatComposite, CustomFormatterGetsTheCultureOfTheText) {
  UpperFormatter upper;
  rt::Culture comma;
  comma.NumberFormat.NumberDecimalSeparator = ",";
  std::vector<FormatArg> args = {2.25};
  EXPECT_EQ(rt::Format("{0:_NUM}", args, &comma, &upper), "2,3");
  EXPECT_EQ(rt::Format("{0:_NUM}", args, nullptr, &upper), "2.3");
}

TEST(FormatComposite, CustomFormatterFailureFailsTheText) {
  UpperFormatter upper;
  std::vector<FormatArg> args = {"ab"};
  EXPECT_FALSE(rt::TryFormat("x {0:_BAD} y", args, nullptr, &upper).has_value());
  EXPECT_EQ(rt::Format("x {0:_BAD} y", args, nullptr, &upper), "");
}

class FormatCurrentCulture : public ::testing::Test {
 protected:
  // The current culture is shared by the whole process. Resetting it here rather than in the test
  // body also covers a test that stops at a failed assertion.
  void TearDown() override { rt::Culture::ResetCurrent(); }
};

TEST_F(FormatCurrentCulture, NumbersUseTheCurrentCultureUnlessOneIsPassed) {
  rt::Culture comma;
  comma.Name = "test-comma";
  comma.NumberFormat.NumberDecimalSeparator = ",";
  comma.NumberFormat.NumberGroupSeparator = ".";
  rt::Culture::SetCurrent(comma);
  std::vector<FormatArg> args = {1234567.891, 2.5f};
  // In a custom pattern the comma and the point are placeholders for the culture's separators, so
  // #,0.## gives the same text as N2 here. The float without a format follows the culture too.
  EXPECT_EQ(rt::Format("{0:N2} {0:#,0.##} {1}", args), "1.234.567,89 1.234.567,89 2,5");
  // A culture passed explicitly wins over the current one.
  EXPECT_EQ(rt::Format("{0:N2} {1}", args, &rt::Culture::Invariant()), "1,234,567.89 2.5");
  rt::Culture::ResetCurrent();
  EXPECT_EQ(rt::Format("{0:N2}", args), "1,234,567.89");
}

}  // namespace
