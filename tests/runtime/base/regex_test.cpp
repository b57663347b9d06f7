/*
 * Exercises a regular expression class from compiling a pattern through matching, groups,
 * replacing and splitting. Patterns and texts are UTF-8, while reported positions and lengths
 * count UTF-16 units, so several tests put an emoji before the match to tell the two apart. A
 * pattern that fails to compile still yields an object, and its calls answer as if nothing had
 * matched. The larger tests walk a table of cases and stream the pattern into the failure message,
 * because a row has no name of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/base/regex.h"

namespace {

using rt::Regex;
using rt::RegexOptions;
using Strings = std::vector<std::string>;

// Four bytes in UTF-8 but one code point, so a position counted in bytes, code points or UTF-16
// units moves by 4, 1 or 2 and a wrong unit shows at once.
const std::string kEmoji = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units

// IsMatch searches anywhere in the text, so a row that is about the whole text must anchor its
// pattern with "^" and "$".
struct MatchCase {
  const char* pattern;
  const char* text;
  bool matches;
};

TEST(Regex, ScriptRanges) {
  // Some literals are split, as in "\x9C" "a", because a hex escape takes in every hex digit that
  // follows and would swallow the letter.
  const MatchCase cases[] = {
      {"^[\xEA\xB0\x80-\xED\x9E\xA3]*$", "\xED\x95\x9C\xEA\xB8\x80", true},  // ^[가-힣]*$, 한글
      {"^[\xEA\xB0\x80-\xED\x9E\xA3]*$", "", true},
      {"^[\xEA\xB0\x80-\xED\x9E\xA3]*$", "\xED\x95\x9C" "a", false},  // 한a
      {"^[\xEA\xB0\x80-\xED\x9E\xA3]*$", "\xE3\x84\xB1", false},      // ㄱ, a jamo
      {"^[\xEA\xB0\x80-\xED\x9E\xA3]*$", "\xED\x95\x9C ", false},
      {"^[a-zA-Z]*$", "abcXYZ", true},
      {"^[a-zA-Z]*$", "abc1", false},
      {"^[a-zA-Z]*$", "\xC3\xA9t\xC3\xA9", false},  // été: accented letters are outside
      {"^[0-9]*$", "0123", true},
      {"^[0-9]*$", "\xD9\xA1\xD9\xA2", false},  // Arabic-Indic digits are outside [0-9]
      {"^\\d+$", "\xD9\xA1\xD9\xA2", true},     // but \d is every decimal digit
      {"[0-9]", "a1", true},
      {"^abc$", "abc\n", true},  // "$" before a final new line
      {"^abc$", "abc\r", false},  // only "\n" ends a line
      {"^a.b$", "a\rb", true},
      {"^a.b$", "a\nb", false},
      {"^\xF0\x9F\x98\x80$", "\xF0\x9F\x98\x80", true},
  };
  for (const MatchCase& c : cases) {
    Regex regex(c.pattern);
    // A pattern that fails to compile matches nothing, so without this check the rows that expect
    // false would pass for the wrong reason.
    ASSERT_TRUE(regex.IsValid()) << c.pattern << ": " << regex.Error();
    EXPECT_EQ(regex.IsMatch(c.text), c.matches) << c.pattern << " on " << c.text;
  }
}

TEST(Regex, Options) {
  EXPECT_FALSE(Regex("^abc$").IsMatch("ABC"));
  EXPECT_TRUE(Regex("^abc$", RegexOptions::IgnoreCase).IsMatch("ABC"));
  // Without Multiline the anchors hold to the ends of the whole text, so the middle line "b" is
  // not found.
  EXPECT_FALSE(Regex("^b$").IsMatch("a\nb\nc"));
  EXPECT_TRUE(Regex("^b$", RegexOptions::Multiline).IsMatch("a\nb\nc"));
  EXPECT_TRUE(Regex("^a.b$", RegexOptions::Singleline).IsMatch("a\nb"));
  // The spaces and the note up to the new line drop out of the pattern, which leaves "^ab$".
  EXPECT_TRUE(Regex("^a b # note\n$", RegexOptions::IgnorePatternWhitespace).IsMatch("ab"));
  // Both flags are needed here: IgnoreCase for the letters and Singleline for "." to take the new
  // line.
  EXPECT_TRUE(Regex("^A.B$", RegexOptions::IgnoreCase | RegexOptions::Singleline).IsMatch("a\nb"));
}

TEST(Regex, InvalidPatternIsReported) {
  // In order: an unclosed group, an unclosed class, a quantifier with nothing to repeat, a range
  // whose minimum is above its maximum, and a lone backslash at the end.
  for (const char* pattern : {"(abc", "[a-", "*a", "a{2,1}", "\\"}) {
    Regex regex(pattern);
    EXPECT_FALSE(regex.IsValid()) << pattern;
    EXPECT_FALSE(regex.Error().empty()) << pattern;
    EXPECT_EQ(regex.Pattern(), pattern);
    EXPECT_FALSE(regex.IsMatch("abc"));
    EXPECT_FALSE(regex.Match("abc").has_value());
    EXPECT_TRUE(regex.Matches("abc").empty());
    // Replace and Split give the text back whole, so a caller that skips IsValid loses no input.
    EXPECT_EQ(regex.Replace("abc", "x"), "abc");
    EXPECT_EQ(regex.Split("abc"), (Strings{"abc"}));
    EXPECT_EQ(regex.GroupCount(), 0);
  }
  Regex valid("a+");
  EXPECT_TRUE(valid.IsValid());
  EXPECT_EQ(valid.Error(), "");
}

TEST(Regex, MatchIndexesAreUtf16Units) {
  Regex digits("[0-9]+");
  auto match = digits.Match(kEmoji + "abc123def");
  ASSERT_TRUE(match);
  EXPECT_EQ(match->value, "123");
  EXPECT_EQ(match->index, 5);  // the emoji counts 2
  EXPECT_EQ(match->length, 3);

  // Two emoji take units 0 to 3 and "x" takes unit 4, so the match starts at 5. Each syllable is
  // three bytes but a single unit, hence length 2.
  auto hangul = Regex("[\xEA\xB0\x80-\xED\x9E\xA3]+").Match(kEmoji + kEmoji + "x\xED\x95\x9C\xEA\xB8\x80");
  ASSERT_TRUE(hangul);
  EXPECT_EQ(hangul->value, "\xED\x95\x9C\xEA\xB8\x80");
  EXPECT_EQ(hangul->index, 5);
  EXPECT_EQ(hangul->length, 2);

  // The "+" must repeat the whole emoji. If it held only for the second surrogate, the match would
  // stop after one emoji with length 2 instead of 4.
  auto emoji = Regex(kEmoji + "+").Match("a" + kEmoji + kEmoji);
  ASSERT_TRUE(emoji);
  EXPECT_EQ(emoji->index, 1);
  EXPECT_EQ(emoji->length, 4);

  auto afterBadByte = digits.Match("\xFF" "7");  // the ill-formed byte reads as one U+FFFD
  ASSERT_TRUE(afterBadByte);
  EXPECT_EQ(afterBadByte->index, 1);

  EXPECT_FALSE(digits.Match("abc").has_value());
}

TEST(Regex, MatchFromStartIndex) {
  Regex digit("\\d");
  // The search starts at "b", yet the index is still counted from the start of the text: 3, not 1.
  auto second = digit.Match("a1b2", 2);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->value, "2");
  EXPECT_EQ(second->index, 3);
  // A start equal to the length is allowed but leaves no digit to find; the "x*" case below shows
  // that an empty match can still succeed there.
  EXPECT_FALSE(digit.Match("a1b2", 4).has_value());
  EXPECT_FALSE(digit.Match("a1b2", 5).has_value());  // outside the text
  EXPECT_FALSE(digit.Match("a1b2", -1).has_value());
  EXPECT_FALSE(Regex("^\\d").Match("a1", 1).has_value());  // "^" is still the text's start
  auto empty = Regex("x*").Match("ab", 2);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->index, 2);
  EXPECT_EQ(empty->length, 0);
}

TEST(Regex, Groups) {
  Regex mail("(\\w+)@(\\w+)\\.com");
  // GroupCount leaves out the whole match, while the groups list holds it at 0, so two groups in
  // the pattern give three entries.
  EXPECT_EQ(mail.GroupCount(), 2);
  auto match = mail.Match("mail: joe@site.com!");
  ASSERT_TRUE(match);
  ASSERT_EQ(match->groups.size(), 3u);
  EXPECT_EQ(match->groups[0].value, "joe@site.com");
  EXPECT_EQ(match->groups[0].index, 6);
  EXPECT_EQ(match->groups[1].value, "joe");
  EXPECT_EQ(match->groups[1].index, 6);
  EXPECT_EQ(match->groups[2].value, "site");
  // "mail: " takes 6 units and "joe@" another 4, so the index is relative to the text and not to
  // the match.
  EXPECT_EQ(match->groups[2].index, 10);
  EXPECT_EQ(match->groups[2].length, 4);
  EXPECT_TRUE(match->groups[2].success);

  auto either = Regex("(a)|(b)").Match("xb");
  ASSERT_TRUE(either);
  ASSERT_EQ(either->groups.size(), 3u);
  // A group that took no part keeps its slot with success false and zeros, so the numbers of later
  // groups do not shift. Index 0 alone does not mean it matched at the start.
  EXPECT_FALSE(either->groups[1].success);
  EXPECT_EQ(either->groups[1].value, "");
  EXPECT_EQ(either->groups[1].index, 0);
  EXPECT_EQ(either->groups[1].length, 0);
  EXPECT_TRUE(either->groups[2].success);
  EXPECT_EQ(either->groups[2].index, 1);

  Regex date("(?<year>\\d{4})-(?<month>\\d{2})");
  EXPECT_EQ(date.GroupNumber("year"), 1);
  EXPECT_EQ(date.GroupNumber("month"), 2);
  EXPECT_EQ(date.GroupNumber("day"), -1);
  EXPECT_EQ(date.GroupNumber(""), -1);
}

TEST(Regex, Matches) {
  // Layout in units: a 0, 1 at 1, b 2, 22 at 3 and 4, the emoji at 5 and 6, 333 from 7.
  auto numbers = Regex("\\d+").Matches("a1b22" + kEmoji + "333");
  ASSERT_EQ(numbers.size(), 3u);
  EXPECT_EQ(numbers[0].value, "1");
  EXPECT_EQ(numbers[0].index, 1);
  EXPECT_EQ(numbers[1].value, "22");
  EXPECT_EQ(numbers[1].index, 3);
  EXPECT_EQ(numbers[2].value, "333");
  EXPECT_EQ(numbers[2].index, 7);

  // Empty matches: one at every position, the end included.
  auto empties = Regex("x*").Matches("abc");
  ASSERT_EQ(empties.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(empties[i].index, i);
    EXPECT_EQ(empties[i].length, 0);
  }
  // At 0 the "b" allows just an empty match, then "aaa" covers 1 to 3, and the end at 4 gives one
  // more empty match.
  auto runs = Regex("a*").Matches("baaa");
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].index, 0);
  EXPECT_EQ(runs[1].value, "aaa");
  EXPECT_EQ(runs[1].index, 1);
  EXPECT_EQ(runs[2].index, 4);
  EXPECT_EQ(runs[2].length, 0);

  EXPECT_TRUE(Regex("\\d").Matches("abc").empty());
}

struct ReplaceCase {
  const char* pattern;
  const char* text;
  const char* replacement;
  const char* expected;
};

TEST(Regex, ReplaceUsesClassLibrarySubstitutions) {
  // A "$" form that names no existing group stays in the result as written. In the "x*" row the
  // empty matches at 0, 1 and 2 each put in a "-", which gives "-a-b-".
  const ReplaceCase cases[] = {
      {"(\\w+) (\\w+)", "John Smith", "$2 $1", "Smith John"},
      {"\\d+", "a1b22c", "#", "a#b#c"},
      {"\\d+", "abc", "#", "abc"},
      {"b", "abc", "[$&]", "a[b]c"},
      {"b", "abc", "[$0]", "a[b]c"},
      {"b", "abc", "[$`|$']", "a[a|c]c"},
      {"b", "ab", "$_", "aab"},
      {"(a)(b)?", "a", "[$+]", "[]"},  // the last group, though it took no part
      {"(a)(b)", "ab", "$+", "b"},
      {"b", "abc", "$$", "a$c"},
      {"(b)", "abc", "$3", "a$3c"},    // no such group: plain text
      {"(b)", "abc", "$10", "a$10c"},  // all the digits name the group
      {"(b)", "abc", "${1}0", "ab0c"},
      {"(b)", "abc", "\\1", "a\\1c"},  // a backslash is a plain character
      {"(b)", "abc", "$", "a$c"},
      {"(b)", "abc", "$x", "a$xc"},
      {"(b)", "abc", "${x}", "a${x}c"},
      {"(b)", "abc", "${1", "a${1c"},
      {"(?<year>\\d{4})-(?<month>\\d{2})", "on 2024-05.", "${month}/${year}", "on 05/2024."},
      {"(a)|(b)", "ab", "[$1$2]", "[a][b]"},
      {"x*", "ab", "-", "-a-b-"},
      {"[\xEA\xB0\x80-\xED\x9E\xA3]", "\xED\x95\x9C" "a", "*", "*a"},
      {"a", kEmoji.c_str(), "b", kEmoji.c_str()},
  };
  for (const ReplaceCase& c : cases) {
    Regex regex(c.pattern);
    ASSERT_TRUE(regex.IsValid()) << c.pattern;
    EXPECT_EQ(regex.Replace(c.text, c.replacement), c.expected)
        << c.pattern << " on " << c.text << " with " << c.replacement;
  }
}

struct SplitCase {
  const char* pattern;
  const char* text;
  Strings expected;
};

TEST(Regex, Split) {
  // A match at either edge leaves an empty piece there. The empty pattern matches at 0, 1, 2 and 3
  // of "abc", and four cuts give five pieces.
  const SplitCase cases[] = {
      {"\\d", "a1b2c", {"a", "b", "c"}},
      {"(\\d)", "a1b2c", {"a", "1", "b", "2", "c"}},  // captured text goes in
      {"(-)|(\\+)", "a-b+c", {"a", "-", "b", "+", "c"}},  // only groups that took part
      {"\\d", "1a2", {"", "a", ""}},
      {"\\d", "abc", {"abc"}},
      {"", "abc", {"", "a", "b", "c", ""}},
      {",\\s*", "x, y,z", {"x", "y", "z"}},
      {"\\d", "", {""}},
  };
  for (const SplitCase& c : cases) {
    EXPECT_EQ(Regex(c.pattern).Split(c.text), c.expected) << c.pattern << " on " << c.text;
  }
  EXPECT_EQ(Regex("\\s").Split(kEmoji + " " + kEmoji), (Strings{kEmoji, kEmoji}));
}

TEST(Regex, CopiesShareThePattern) {
  Regex original("[a-z]+");
  Regex copy = original;
  Regex moved = std::move(original);
  EXPECT_EQ(copy.Pattern(), "[a-z]+");
  EXPECT_EQ(copy.Match("12ab")->index, 2);
  EXPECT_EQ(moved.Match("1ab")->index, 1);
  // Assigning to one copy must not reach the others: if the shared pattern were changed in place,
  // moved would turn invalid too.
  copy = Regex("(");
  EXPECT_FALSE(copy.IsValid());
  EXPECT_TRUE(moved.IsValid());
}

}  // namespace
