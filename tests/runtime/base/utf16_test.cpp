/*
 * Checks text stored as UTF-8 but measured and indexed in UTF-16 units. The decoding tests settle
 * how ill-formed bytes become U+FFFD; the tests for indexing, cutting and pair removal then work
 * on the same few sample characters. A character outside the BMP takes four bytes but two units,
 * so a unit index can fall inside it, and what each function does at that point is the main thing
 * tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/base/utf16.h"

namespace {

const std::string kEmoji = "\xF0\x9F\x98\x80";  // U+1F600, UTF-16 D83D DE00
// U+FFFD, the replacement character, in UTF-8.
const std::string kFffd = "\xEF\xBF\xBD";
const std::string kHan = "\xED\x95\x9C";  // U+D55C, one unit, three bytes

struct DecodeCase {
  std::string name;
  std::string utf8;
  std::u16string units;
};

TEST(Utf16, ConversionReplacesEachIllFormedSubpartOnce) {
  // A sequence cut short counts once: E2 82 gives one U+FFFD. A byte that cannot follow its lead
  // ends the subpart at once, so in ED A0 80 each of the three bytes is replaced separately. Some
  // literals are split because a hex escape would otherwise swallow a following letter such as b.
  const std::vector<DecodeCase> cases = {
      {"ascii", "abc", u"abc"},
      {"bmp", "a" + kHan, u"a\xD55C"},
      {"supplementary", "a" + kEmoji + "b", u"a\xD83D\xDE00" u"b"},
      {"real replacement char", kFffd, u"\xFFFD"},
      {"stray continuation", "a\x80" "b", u"a\xFFFD" u"b"},
      {"never-valid lead", "\xFF", u"\xFFFD"},
      {"overlong NUL is two subparts", "\xC0\x80", u"\xFFFD\xFFFD"},
      {"truncated three-byte", "\xE2\x82", u"\xFFFD"},
      {"truncated four-byte before ascii", "\xF0\x9F\x98" "A", u"\xFFFD" u"A"},
      {"encoded surrogate", "\xED\xA0\x80", u"\xFFFD\xFFFD\xFFFD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},
      {"lead cut by another lead", "\xE2" "\xC3\xA9", u"\xFFFD\x00E9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::ToUtf16(c.utf8), c.units) << c.name;
    EXPECT_EQ(rt::Utf16Length(c.utf8), static_cast<int>(c.units.size())) << c.name;
    // Replacing a bad byte changes the text, so only well-formed input survives the round trip. A
    // U+FFFD that was really in the input survives it and counts as valid.
    bool wellFormed = rt::ToUtf8(c.units) == c.utf8;
    EXPECT_EQ(rt::IsValidUtf8(c.utf8), wellFormed) << c.name;
    EXPECT_TRUE(rt::IsValidUtf8(rt::SanitizeUtf8(c.utf8))) << c.name;
    // Sanitizing must give the same text as decoding and encoding again, so the two cannot
    // disagree on the number of replacements.
    EXPECT_EQ(rt::SanitizeUtf8(c.utf8), rt::ToUtf8(c.units)) << c.name;
  }
}

// Half a pair stands for no character and has no valid UTF-8 form, so each one is replaced
// separately.
TEST(Utf16, LoneSurrogatesBecomeReplacementCharInUtf8) {
  EXPECT_EQ(rt::ToUtf8(u"a\xD83D"), "a" + kFffd);
  EXPECT_EQ(rt::ToUtf8(u"\xDE00" u"a"), kFffd + "a");
  EXPECT_EQ(rt::ToUtf8(u"\xDE00\xD83D"), kFffd + kFffd);  // reversed pair is two lone halves
  EXPECT_EQ(rt::ToUtf8(u"\xD83D\xDE00"), kEmoji);
}

TEST(Utf16, CharAtGivesUtf16Units) {
  // Six bytes but four units: the emoji takes indexes 1 and 2, and b is at 3. Index 4 is already
  // past the end and gives no value.
  std::string text = "a" + kEmoji + "b";
  EXPECT_EQ(rt::CharAt(text, 0), u'a');
  EXPECT_EQ(rt::CharAt(text, 1), u'\xD83D');
  EXPECT_EQ(rt::CharAt(text, 2), u'\xDE00');
  EXPECT_EQ(rt::CharAt(text, 3), u'b');
  EXPECT_EQ(rt::CharAt(text, 4), std::nullopt);
  EXPECT_EQ(rt::CharAt(text, -1), std::nullopt);
  EXPECT_EQ(rt::CharAt(kHan, 0), u'\xD55C');
}

struct SubstringCase {
  std::string text;
  int start;
  int length;
  // Expected from Substring, which fits the range to the text.
  std::string clamped;
  // Expected from TrySubstring, which gives no value if the range leaves the text.
  std::optional<std::string> strict;
};

TEST(Utf16, SubstringByUnits) {
  std::string e = "a" + kEmoji + "b";
  // A cut through the pair leaves U+FFFD on the side that keeps a half. A negative start moves to
  // 0 with the length unchanged, so -1,2 gives "ab" and not "a". An empty range exactly at the end
  // is valid even in the strict form.
  const std::vector<SubstringCase> cases = {
      {"abc", 1, 2, "bc", "bc"},
      {"abc", 3, 0, "", ""},
      {"abc", 0, 3, "abc", "abc"},
      {e, 1, 2, kEmoji, kEmoji},
      {e, 0, 2, "a" + kFffd, "a" + kFffd},  // cut through the pair
      {e, 2, 2, kFffd + "b", kFffd + "b"},
      {"abc", 1, 10, "bc", std::nullopt},
      {"abc", 4, 1, "", std::nullopt},
      {"abc", -1, 2, "ab", std::nullopt},
      {"abc", 1, -1, "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " " + std::to_string(c.start) + "," + std::to_string(c.length));
    EXPECT_EQ(rt::Substring(c.text, c.start, c.length), c.clamped);
    EXPECT_EQ(rt::TrySubstring(c.text, c.start, c.length), c.strict);
  }
  // Without a length the range runs to the end of the text.
  EXPECT_EQ(rt::Substring(e, 3), "b");
  EXPECT_EQ(rt::Substring("abc", 5), "");
  EXPECT_EQ(rt::TrySubstring("abc", 3), "");
  EXPECT_EQ(rt::TrySubstring("abc", 4), std::nullopt);
}

TEST(Utf16, TruncateNeverSplitsAPair) {
  std::string e = "a" + kEmoji + "b";
  EXPECT_EQ(rt::TruncateUtf16(e, 0), "");
  EXPECT_EQ(rt::TruncateUtf16(e, 1), "a");
  // A limit of 2 would end between the halves, so the cut moves back to 1. Substring would put
  // U+FFFD there instead.
  EXPECT_EQ(rt::TruncateUtf16(e, 2), "a");
  EXPECT_EQ(rt::TruncateUtf16(e, 3), "a" + kEmoji);
  EXPECT_EQ(rt::TruncateUtf16(e, 100), e);
  EXPECT_EQ(rt::TruncateUtf16(e, -1), "");
}

TEST(Utf16, RemoveSurrogatePairsKeepsLoneHalves) {
  struct Case {
    std::u16string in, out;
  };
  // Only a high half directly followed by a low half is removed. In D83D D83D DE00 the second unit
  // pairs with the third, and the first stays as a lone half.
  const std::vector<Case> cases = {
      {u"a\xD83D\xDE00" u"b", u"ab"},
      {u"ab\xD83D", u"ab\xD83D"},  // lone high surrogate at the end stays
      {u"\xDE00" u"a", u"\xDE00" u"a"},
      {u"\xDE00\xD83D", u"\xDE00\xD83D"},
      {u"\xD83D\xD83D\xDE00", u"\xD83D"},
      {u"\xD83D\xDE00\xD83D\xDE00", u""},
      {u"\xD55C", u"\xD55C"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rt::RemoveSurrogatePairs(c.in), c.out);
    // HasSurrogatePair must be true exactly when removal would change the text.
    EXPECT_EQ(rt::HasSurrogatePair(c.in), c.in != c.out);
  }
  // The UTF-8 overloads take out whole four-byte characters and keep the three-byte Han one.
  EXPECT_EQ(rt::RemoveSurrogatePairs("a" + kEmoji + kHan + kEmoji + "b"), "a" + kHan + "b");
  EXPECT_TRUE(rt::HasSurrogatePair("x" + kEmoji));
  EXPECT_FALSE(rt::HasSurrogatePair("x" + kHan));
  // Ill-formed bytes are read as U+FFFD and kept as such.
  EXPECT_EQ(rt::RemoveSurrogatePairs("a\xFF" + kEmoji), "a" + kFffd);
}

}  // namespace
