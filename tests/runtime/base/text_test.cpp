/*
 * Checks the text helpers: null and white space tests, case mapping, comparing, searching,
 * replacing, splitting, joining, trimming, padding and a 32-bit hash. Strings are UTF-8, but
 * order, indexes and pad widths follow UTF-16 units, and an ill-formed byte reads as U+FFFD. Cases
 * sit at the edges where bytes, code points and UTF-16 units give different answers. The helpers
 * are called as free functions, and the tests share nothing but three constant strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/base/text.h"

namespace {

using rt::SplitOptions;
using rt::StringComparison;
using Strings = std::vector<std::string>;

const std::string kEmoji = "\xF0\x9F\x98\x80";  // U+1F600
// The replacement character U+FFFD, which stands in the results wherever the input had an
// ill-formed byte or a lone surrogate.
const std::string kFffd = "\xEF\xBF\xBD";
const std::string kHalfwidthKa = "\xEF\xBD\xB6";  // U+FF76

TEST(Text, NullIsDistinctFromEmpty) {
  rt::NullableString none;
  rt::NullableString empty = std::string();
  // An empty optional and one holding "" differ under ==, though IsNullOrEmpty treats them alike
  // and OrEmpty turns the first into "".
  EXPECT_NE(none, empty);
  EXPECT_EQ(none, rt::NullableString());
  EXPECT_EQ(rt::OrEmpty(none), "");
  EXPECT_EQ(rt::OrEmpty(rt::NullableString("x")), "x");
  EXPECT_TRUE(rt::IsNullOrEmpty(none));
  EXPECT_TRUE(rt::IsNullOrEmpty(empty));
  EXPECT_FALSE(rt::IsNullOrEmpty(rt::NullableString(" ")));
  EXPECT_TRUE(rt::IsNullOrEmpty(static_cast<const char*>(nullptr)));
  EXPECT_TRUE(rt::IsNullOrEmpty(std::string()));
  EXPECT_FALSE(rt::IsNullOrEmpty("a"));
}

TEST(Text, WhiteSpaceIsTheClassLibrarySet) {
  for (char32_t c : {0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x20, 0x85, 0xA0, 0x1680, 0x2000, 0x200A,
                     0x2028, 0x2029, 0x202F, 0x205F, 0x3000}) {
    EXPECT_TRUE(rt::IsWhiteSpace(c)) << std::hex << static_cast<unsigned>(c);
  }
  // Several of these sit right beside the accepted ranges: 0x08 and 0x0E around 0x09 to 0x0D, 0x1F
  // before the space, 0x200B after 0x200A. A range one too wide fails here.
  for (char32_t c : {0x00, 0x08, 0x0E, 0x1F, 0x41, 0x200B, 0xFEFF, 0x2060}) {
    EXPECT_FALSE(rt::IsWhiteSpace(c)) << std::hex << static_cast<unsigned>(c);
  }
  EXPECT_TRUE(rt::IsNullOrWhiteSpace(rt::NullableString()));
  EXPECT_TRUE(rt::IsNullOrWhiteSpace(""));
  // The last three bytes are U+3000, so the test must decode characters and not look at single
  // bytes.
  EXPECT_TRUE(rt::IsNullOrWhiteSpace(std::string(" \t\r\n\xE3\x80\x80")));
  EXPECT_FALSE(rt::IsNullOrWhiteSpace(" a "));
  EXPECT_FALSE(rt::IsNullOrWhiteSpace(rt::NullableString("\xE2\x80\x8B")));  // zero-width space
}

TEST(Text, InvariantCaseMappingIsOneToOne) {
  struct Case {
    std::string in, upper, lower;
  };
  // Each character maps to exactly one, so a character whose full upper case would be two letters
  // stays as it is. The bad byte is replaced even though it has no case.
  const std::vector<Case> cases = {
      {"abcXYZ019", "ABCXYZ019", "abcxyz019"},
      {"\xC3\xA9\xC3\x89", "\xC3\x89\xC3\x89", "\xC3\xA9\xC3\xA9"},       // é É
      {"\xCE\xB1\xCE\x92", "\xCE\x91\xCE\x92", "\xCE\xB1\xCE\xB2"},       // α Β
      {"stra\xC3\x9F" "e", "STRA\xC3\x9F" "E", "stra\xC3\x9F" "e"},       // ß has no simple upper
      {"\xED\x95\x9C" + kEmoji, "\xED\x95\x9C" + kEmoji, "\xED\x95\x9C" + kEmoji},
      {"\xC5\xBF", "S", "\xC5\xBF"},  // long s: fewer bytes, same UTF-16 length
      {"a\xFF" "b", "A" + kFffd + "B", "a" + kFffd + "b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::ToUpperInvariant(c.in), c.upper) << c.in;
    EXPECT_EQ(rt::ToLowerInvariant(c.in), c.lower) << c.in;
  }
}

TEST(Text, OrdinalCompareFollowsUtf16Units) {
  struct Case {
    std::string a, b;
    // Expected signs, not exact results: -1, 0 or 1.
    int ordinal, ignoreCase;
  };
  // In the last row the texts agree up to "stra" when case is ignored; then U+00DF is compared
  // with "S" (0x53) and is greater, since it is not expanded to "SS".
  const std::vector<Case> cases = {
      {"", "", 0, 0},
      {"a", "b", -1, -1},
      {"abc", "ab", 1, 1},
      {"A", "a", -1, 0},
      {"a", "B", 1, -1},  // ordinal puts 'B' (0x42) first; ignoring case 'A' < 'B'
      {"HeLLo", "hello", -1, 0},
      {"\xC3\xA9", "\xC3\x89", 1, 0},
      // U+FF76 is above the high surrogate D83D, although its code point is lower.
      {kHalfwidthKa, kEmoji, 1, 1},
      {"stra\xC3\x9F" "e", "STRASSE", 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a + " vs " + c.b);
    // Reduces a result to its sign, so a comparison may return any size of number: 32 gives 1 - 0
    // = 1 and -7 gives 0 - 1 = -1.
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    EXPECT_EQ(sign(rt::CompareOrdinal(c.a, c.b)), c.ordinal);
    // Swapping the arguments must flip the sign, or sorting with the comparison would not be
    // consistent.
    EXPECT_EQ(sign(rt::CompareOrdinal(c.b, c.a)), -c.ordinal);
    EXPECT_EQ(sign(rt::CompareOrdinalIgnoreCase(c.a, c.b)), c.ignoreCase);
    EXPECT_EQ(sign(rt::Compare(c.a, c.b, StringComparison::OrdinalIgnoreCase)), c.ignoreCase);
    EXPECT_EQ(rt::EqualsOrdinalIgnoreCase(c.a, c.b), c.ignoreCase == 0);
    EXPECT_EQ(rt::Equals(c.a, c.b, StringComparison::Ordinal), c.ordinal == 0);
    EXPECT_EQ(rt::OrdinalLess()(c.a, c.b), c.ordinal < 0);
  }
}

TEST(Text, IgnoreCaseComparersWorkInContainers) {
  // The hash and the equality must ignore case in the same way: if "Market" and "MARKET" hashed
  // apart, the map could hold both as separate keys.
  std::unordered_map<std::string, int, rt::OrdinalIgnoreCaseHash, rt::OrdinalIgnoreCaseEqual> map;
  map["Market"] = 1;
  map["MARKET"] = 2;
  map["market2"] = 3;
  EXPECT_EQ(map.size(), 2u);
  // Found by a third spelling; the value is 2 because the second assignment replaced the first.
  EXPECT_EQ(map.at("market"), 2);
}

TEST(Text, StartsEndsContains) {
  EXPECT_TRUE(rt::StartsWith("Hello", "He"));
  EXPECT_FALSE(rt::StartsWith("Hello", "he"));
  EXPECT_TRUE(rt::StartsWith("Hello", "he", StringComparison::OrdinalIgnoreCase));
  EXPECT_TRUE(rt::StartsWith("Hello", ""));
  EXPECT_FALSE(rt::StartsWith("He", "Hello"));
  EXPECT_TRUE(rt::EndsWith("a" + kEmoji, kEmoji));
  EXPECT_TRUE(rt::EndsWith("file.PNG", ".png", StringComparison::OrdinalIgnoreCase));
  EXPECT_FALSE(rt::EndsWith("file.PNG", ".png"));
  EXPECT_TRUE(rt::Contains("abc", ""));
  EXPECT_TRUE(rt::Contains("aBc", "bC", StringComparison::OrdinalIgnoreCase));
  EXPECT_FALSE(rt::Contains("aBc", "bC"));
  // Half of a multi-byte character is no match: it reads as U+FFFD.
  EXPECT_FALSE(rt::Contains("\xC3\xA9", "\xC3"));
}

TEST(Text, IndexOfCountsUtf16Units) {
  // Layout in units: a 0, emoji 1 and 2, b 3, emoji 4 and 5.
  std::string text = "a" + kEmoji + "b" + kEmoji;
  EXPECT_EQ(rt::IndexOf(text, kEmoji), 1);
  EXPECT_EQ(rt::IndexOf(text, "b"), 3);
  // Unit 2 is the second half of the first emoji, so that emoji no longer counts and the next one,
  // at 4, is found.
  EXPECT_EQ(rt::IndexOf(text, kEmoji, 2), 4);
  EXPECT_EQ(rt::LastIndexOf(text, kEmoji), 4);
  EXPECT_EQ(rt::IndexOf(text, U'b'), 3);
  EXPECT_EQ(rt::IndexOf(text, U'\U0001F600'), 1);
  EXPECT_EQ(rt::LastIndexOf(text, U'a'), 0);
  EXPECT_EQ(rt::IndexOf("abcabc", "c", 3), 5);
  EXPECT_EQ(rt::LastIndexOf("abcabc", "ab"), 3);
  EXPECT_EQ(rt::IndexOf("xyz", "q"), -1);
  EXPECT_EQ(rt::LastIndexOf("xyz", "q"), -1);
  EXPECT_EQ(rt::IndexOf("ABC", "b", 0, StringComparison::OrdinalIgnoreCase), 1);
  EXPECT_EQ(rt::LastIndexOf("aXbx", "X", StringComparison::OrdinalIgnoreCase), 3);
  EXPECT_EQ(rt::IndexOf("abc", "b", 2), -1);
  // Empty values and starts at the edges.
  EXPECT_EQ(rt::IndexOf("abc", ""), 0);
  // A start equal to the length is still inside the text and finds the empty value there; one
  // further, at 4, is outside and gives -1.
  EXPECT_EQ(rt::IndexOf("abc", "", 3), 3);
  EXPECT_EQ(rt::IndexOf("abc", "", 4), -1);
  EXPECT_EQ(rt::IndexOf("abc", "a", -1), -1);
  EXPECT_EQ(rt::LastIndexOf("abc", ""), 3);
  // Half of a surrogate pair is not a character, so it is never found.
  EXPECT_EQ(rt::IndexOf("abc", static_cast<char32_t>(0xD800)), -1);
}

TEST(Text, ReplaceIsOrdinalLeftToRight) {
  // After a match the search goes on behind it: "aa" at 0 becomes "b" and the single "a" left over
  // is kept, which gives "ba".
  EXPECT_EQ(rt::Replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(rt::Replace("a.b.c", ".", ""), "abc");
  // An empty search text leaves the input as it was; nothing is put between the characters.
  EXPECT_EQ(rt::Replace("abc", "", "x"), "abc");
  // The inserted text is not searched again. Otherwise a replacement that contains the search text
  // would never end.
  EXPECT_EQ(rt::Replace("abab", "ab", "abab"), "abababab");
  EXPECT_EQ(rt::Replace("x\\ny", "\\n", "\n"), "x\ny");
  EXPECT_EQ(rt::Replace("Abc", "a", "z"), "Abc");
}

TEST(Text, SplitByCharacters) {
  struct Case {
    std::string text;
    std::string separators;  // code points; empty means white space
    Strings none, removeEmpty;
  };
  // Every separator cuts, so n separators give n + 1 pieces before empty ones are removed. In "a
  // b\tc\n d" the new line and the space stand side by side, hence the empty piece before "d".
  const std::vector<Case> cases = {
      {"a,b,,c", ",", {"a", "b", "", "c"}, {"a", "b", "c"}},
      {",a,", ",", {"", "a", ""}, {"a"}},
      {"", ",", {""}, {}},
      {"abc", ",", {"abc"}, {"abc"}},
      {"a|b|", "|", {"a", "b", ""}, {"a", "b"}},
      {"a-b_c", "-_", {"a", "b", "c"}, {"a", "b", "c"}},
      {"a b\tc\n d", "", {"a", "b", "c", "", "d"}, {"a", "b", "c", "d"}},
      {"x\xE3\x80\x80y", "", {"x", "y"}, {"x", "y"}},
      {"1" + kEmoji + "2", kEmoji, {"1", "2"}, {"1", "2"}},
      {"a\xFF,b", ",", {"a" + kFffd, "b"}, {"a" + kFffd, "b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " at [" + c.separators + "]");
    EXPECT_EQ(rt::SplitAny(c.text, c.separators), c.none);
    EXPECT_EQ(rt::SplitAny(c.text, c.separators, SplitOptions::RemoveEmptyEntries),
              c.removeEmpty);
  }
  EXPECT_EQ(rt::Split("a|b||c", U'|'), (Strings{"a", "b", "", "c"}));
  EXPECT_EQ(rt::Split("a|b||c", '|', SplitOptions::RemoveEmptyEntries), (Strings{"a", "b", "c"}));
}

TEST(Text, SplitByStrings) {
  EXPECT_EQ(rt::Split("a<>b<>c", "<>"), (Strings{"a", "b", "c"}));
  // Three separators give four pieces: one empty before the first, "a", one empty between the last
  // two and one empty at the end.
  EXPECT_EQ(rt::Split("<>a<><>", "<>"), (Strings{"", "a", "", ""}));
  EXPECT_EQ(rt::Split("<>a<><>", "<>", SplitOptions::RemoveEmptyEntries), (Strings{"a"}));
  EXPECT_EQ(rt::Split("a\\nb", "\\n"), (Strings{"a", "b"}));
  // The first separator in list order wins at a position, not the longest.
  EXPECT_EQ(rt::SplitByStrings("abc", {"ab", "abc"}), (Strings{"", "c"}));
  EXPECT_EQ(rt::SplitByStrings("abc", {"abc", "ab"}), (Strings{"", ""}));
  EXPECT_EQ(rt::SplitByStrings("a, b;c", {", ", ";"}), (Strings{"a", "b", "c"}));
  // No separators: white space.
  EXPECT_EQ(rt::SplitByStrings("a b", {}), (Strings{"a", "b"}));
  // Empty separators never match.
  EXPECT_EQ(rt::SplitByStrings("a b", {""}), (Strings{"a b"}));
  EXPECT_EQ(rt::SplitByStrings("a-b", {"", "-"}), (Strings{"a", "b"}));
  // An empty separator string is not the same as an empty list: it cuts nowhere, while the list
  // falls back to white space.
  EXPECT_EQ(rt::Split("a b", ""), (Strings{"a b"}));
  // Empty text would be a single empty piece, and the option removes that one too.
  EXPECT_EQ(rt::Split("", "", SplitOptions::RemoveEmptyEntries), Strings{});
}

TEST(Text, Join) {
  EXPECT_EQ(rt::Join(", ", Strings{"a", "b", "c"}), "a, b, c");
  EXPECT_EQ(rt::Join("|", Strings{}), "");
  // A list with one empty string joins to the same text as an empty list, so the result does not
  // tell them apart.
  EXPECT_EQ(rt::Join("|", Strings{""}), "");
  EXPECT_EQ(rt::Join("|", Strings{"", ""}), "|");
  // A null entry adds no text but keeps its place between the separators.
  EXPECT_EQ(rt::Join("|", std::vector<rt::NullableString>{"a", std::nullopt, "c"}), "a||c");
}

TEST(Text, TrimAndPad) {
  EXPECT_EQ(rt::Trim("  \t a b \r\n"), "a b");
  EXPECT_EQ(rt::Trim("\xE3\x80\x80x\xC2\xA0"), "x");
  EXPECT_EQ(rt::Trim("\xE2\x80\x8Bx"), "\xE2\x80\x8Bx");  // zero-width space is not white space
  EXPECT_EQ(rt::Trim("   "), "");
  EXPECT_EQ(rt::TrimStart("  a  "), "a  ");
  EXPECT_EQ(rt::TrimEnd("  a  "), "  a");
  // The second argument is a set of characters, not a prefix, so both "x" are removed; below, Trim
  // with "ab" takes "a" and "b" from either end in any order and leaves "c".
  EXPECT_EQ(rt::TrimStart("xxaxx", "x"), "axx");
  EXPECT_EQ(rt::TrimEnd("xxaxx", "x"), "xxa");
  EXPECT_EQ(rt::Trim("abcba", "ab"), "c");
  // An empty set means white space, as it does for SplitAny.
  EXPECT_EQ(rt::Trim(" a ", ""), "a");
  EXPECT_EQ(rt::Trim(kEmoji + "a" + kEmoji, kEmoji), "a");
  EXPECT_EQ(rt::TrimEnd("a\xFF "), "a" + kFffd);

  EXPECT_EQ(rt::PadLeft("5", 3, u'0'), "005");
  EXPECT_EQ(rt::PadRight("ab", 4), "ab  ");
  EXPECT_EQ(rt::PadLeft("abc", 2), "abc");
  // A width at or below the current length, even a negative one, returns the text unchanged and
  // never cuts it.
  EXPECT_EQ(rt::PadLeft("abc", -1), "abc");
  EXPECT_EQ(rt::PadLeft(kEmoji, 3), " " + kEmoji);  // the emoji is two units wide
  // The width counts units, not bytes: 3 - 1 leaves two pad characters, each three bytes in UTF-8.
  EXPECT_EQ(rt::PadRight("a", 3, u'\xD55C'), "a\xED\x95\x9C\xED\x95\x9C");
  // A lone surrogate has no UTF-8 form, so the pad is written as U+FFFD.
  EXPECT_EQ(rt::PadLeft("a", 2, u'\xD800'), kFffd + "a");
}

TEST(Text, StringHash32IsStableFnv1a) {
  // Empty text leaves the starting value of FNV-1a as it is. These constants have the top bit set,
  // so as int32_t they are negative; comparing exact values makes a change to the hash show up.
  EXPECT_EQ(rt::StringHash32(""), static_cast<int32_t>(0x811C9DC5u));
  EXPECT_EQ(rt::StringHash32("a"), static_cast<int32_t>(0xE40C292Cu));
  EXPECT_EQ(rt::StringHash32("foobar"), static_cast<int32_t>(0xBF9CF968u));
  EXPECT_NE(rt::StringHash32("ab"), rt::StringHash32("ba"));
}

}  // namespace
