/*
 * Checks which characters QmUnicode accepts and what it strips from text. Two separate rules are
 * covered: option flags, which name character classes for a single call, and the range and
 * invalid-code lists, which are kept in the shared instance and can be edited. Because those edits
 * stay until a reset, the fixture resets the instance before and after each test.
 */
#include "foundation/text/qm_unicode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Opt = eUnicodeValidOption;

class QmUnicodeTest : public ::testing::Test {
 protected:
  void SetUp() override { QmUnicode::Reset(); }
  void TearDown() override { QmUnicode::Reset(); }
  // Fetches the instance on each use, so no reference is kept across a Reset.
  QmUnicode& U() { return *QmUnicode::Get(); }
};

TEST_F(QmUnicodeTest, DefaultRangesAreTheSixteenBlocksInOrder) {
  const auto& ranges = U().ValidUnicodeRangeList;
  // Fatal, because the lines below index into the list; they also fix its order.
  ASSERT_EQ(ranges.size(), 16u);
  EXPECT_EQ(ranges.front(), UnicodeRangeData(0x00, 0x7F));
  EXPECT_EQ(ranges[4], UnicodeRangeData(0xAC00, 0xD7AF));
  EXPECT_EQ(ranges.back(), UnicodeRangeData(0x2F800, 0x2FA1F));
  EXPECT_TRUE(U().InvalidUnicodeList.empty());
  // Left out of the defaults: Jamo extensions (B past the syllables), half-width Jamo, symbols.
  for (int code : {0xA960, 0xD7B0, 0xFFA1, 0x2605}) EXPECT_FALSE(U().IsAllowUnicode(code)) << code;
}

struct OptionCase {
  Opt option;
  int code;
  bool valid;
};

// Flags combine with |, and a code is valid if one of the classes holds it: 0x41 (A) fails for
// digits and lowercase but passes once ASCII is added. Borders are inclusive, so 0xD7AF is a
// Hangul syllable and 0xD7B0 is not. No flags accept nothing. 0x2605 passes through its flag
// although the default ranges leave it out, so flags do not consult the range list.
TEST_F(QmUnicodeTest, OptionClasses) {
  const OptionCase cases[] = {
      {Opt::Basic_Number | Opt::Basic_Lowercase_Latin_Alphabet, 0x41, false},
      {Opt::Basic_Number | Opt::Basic_Lowercase_Latin_Alphabet | Opt::ASCII, 0x41, true},
      {Opt::Basic_Number | Opt::Basic_Lowercase_Latin_Alphabet, 0x39, true},
      {Opt::Basic_Number | Opt::Basic_Lowercase_Latin_Alphabet, 0x7A, true},
      {Opt::Basic_Number | Opt::Basic_Lowercase_Latin_Alphabet, 0x7B, false},
      {Opt::Hangul_Syllables, 0xD7AF, true},
      {Opt::Hangul_Syllables, 0xD7B0, false},
      {Opt::Extended_ASCII, 0xFF, true},
      {Opt::ASCII, 0x80, false},
      {Opt::CJK_Unified_Ideographs_Extension_B, 0x20000, true},
      {Opt::Miscellaneous_Symbols, 0x2605, true},
      {static_cast<Opt>(0), 0x41, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(U().isValidUnicodeWithOption(c.option, c.code), c.valid)
        << static_cast<int>(c.option) << " " << c.code;
}

TEST_F(QmUnicodeTest, NameCheckGoesByCharacter) {
  const Opt korean = Opt::Hangul_Syllables | Opt::Basic_Number;
  EXPECT_TRUE(U().IsValidTextWithOption(korean, "한글123"));
  // One character outside the chosen classes fails the whole text.
  EXPECT_FALSE(U().IsValidTextWithOption(korean, "한글a"));
  EXPECT_TRUE(U().IsValidTextWithOption(korean, ""));
  // A character above the basic plane is one character: its class can accept it.
  EXPECT_TRUE(U().IsValidTextWithOption(Opt::CJK_Unified_Ideographs_Extension_B, "\U00020000"));
  EXPECT_FALSE(U().IsValidTextWithOption(Opt::CJK_Unified_Ideographs, "\U00020000"));
  // An emoji is in no class.
  EXPECT_FALSE(U().IsValidTextWithOption(static_cast<Opt>(0xFFFFF), "a\U0001F600"));
}

TEST_F(QmUnicodeTest, RemoveSurrogatePairDropsOnlyPairs) {
  EXPECT_EQ(U().RemoveSurrogatePair("a\U0001F600b"), "ab");
  EXPECT_EQ(U().RemoveSurrogatePair(std::u16string(u"a\U0001F600b")), u"ab");
  std::u16string loneHighAtEnd = u"ab";
  loneHighAtEnd.push_back(0xD83D);
  EXPECT_EQ(U().RemoveSurrogatePair(loneHighAtEnd), loneHighAtEnd);
  EXPECT_EQ(U().RemoveSurrogatePair("한글 テスト"), "한글 テスト");
}

TEST_F(QmUnicodeTest, RemoveInvalidUnicodeKeepsDefaultBlocks) {
  EXPECT_EQ(U().RemoveInvalidUnicode("가あア漢★z"), "가あア漢z");
  // Covers the star, 0x2605, and takes effect on the very next call.
  U().AddValidUnicodeRange(0x2600, 0x26FF);
  EXPECT_EQ(U().RemoveInvalidUnicode("가★"), "가★");
  // A pair is tested as its code point: Extension B is a default range, the emoji is not.
  EXPECT_EQ(U().RemoveInvalidUnicode("\U00020000\U0001F600"), "\U00020000");
  // Builds x, a lone 0xDC00, then U+20000, which is the pair 0xD840 0xDC00. The lone half falls
  // outside the ranges and is dropped, and the pair after it must still be read as one character.
  std::u16string withLoneLow = u"x";
  withLoneLow.push_back(0xDC00);
  withLoneLow += u"\U00020000";
  EXPECT_EQ(U().RemoveInvalidUnicode(withLoneLow), u"x\U00020000");
}

TEST_F(QmUnicodeTest, InvalidCodeWinsOverRangesAndClearEmptiesBoth) {
  // The letter b lies inside the default range 0x00 to 0x7F, so its refusal shows that the invalid
  // list is the stronger one.
  U().AddInvalidUnicode('b');
  EXPECT_FALSE(U().IsAllowUnicode('b'));
  EXPECT_TRUE(U().IsAllowUnicode('a'));
  EXPECT_EQ(U().RemoveInvalidUnicode("abc"), "ac");
  U().ClearValidateData();
  EXPECT_TRUE(U().ValidUnicodeRangeList.empty());
  EXPECT_TRUE(U().InvalidUnicodeList.empty());
  // With no ranges left nothing is allowed; an empty list does not mean unrestricted.
  EXPECT_FALSE(U().IsAllowUnicode('a'));
}

}  // namespace
