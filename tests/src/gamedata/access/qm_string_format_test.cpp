/*
 * Checks the custom "_TAG" parts of a format string, which are built from StringFormat rows and
 * applied by rt::Format through QmStringFormat. The fixture opens an image of those rows in a
 * chosen language, and F formats one argument with the tags of the current instance. The tags and
 * the table cache are static, so they must be cleared before new rows are opened. The
 * final-consonant rule behind the Korean particles is tested separately, with no image.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_paths.h"
#include "gamedata/access/qm_string_format.h"
#include "../../gamedata_support.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/framework/qm_language.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/string_format.h"
#include "runtime/base/file_io.h"

namespace {

using namespace Quenmar::GameData;

// Starts each case in Korean with the shipped rows. TearDown puts the language back to Japanese,
// because the language is static and would carry over into later tests.
class StringFormatTags : public ::testing::Test {
 protected:
  void SetUp() override { Open(*rt::ReadAllText(std::string(QM_SOURCE_DIR) +
                                                "/data/gamedata/main/StringFormat.sql")); }
  void TearDown() override {
    QmStringFormat::Clear();
    DBC_StringFormat::Clear();
    QmSqliteDBMgr::Instance()->Clear();
    QmGameDataMgr::ResetStatics();
    QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Jpn;
  }
  void Open(const std::string& rows, QmLanguage::eDefine language = QmLanguage::eDefine::_Kor) {
    // Tags are built from the table's rows and both are cached, so both are dropped before the
    // image changes; otherwise the next Get could still answer from the old rows.
    QmStringFormat::Clear();
    DBC_StringFormat::Clear();
    gamedata_test::UseTextImage({DBC_CreateTableSql(DBC_StringFormat::TableInfo()), rows}, language);
  }
  static std::string F(const char* format, rt::FormatArg arg) {
    // Fetched on each call because Open discards the previous instance, so a pointer kept across
    // Open would be stale.
    QmStringFormat* tags = QmStringFormat::Get();
    EXPECT_NE(tags, nullptr);
    return rt::Format(format, std::span<const rt::FormatArg>(&arg, 1), nullptr, tags);
  }
};

TEST(StringFormatJong, LastSyllableDecidesTheFinalConsonant) {
  struct Case {
    std::u16string text;
    int expected;
  };
  // For a syllable the result is (code - 0xAC00) % 28: U+AC01 gives 1 and U+D7A3 gives 11171 % 28
  // = 27. 0 means no final consonant and -1 means the last character is not in the range. The
  // range runs to U+D7AF, the end of the block, so that code gives 11183 % 28 = 11, while U+D7B0
  // gives -1.
  const std::vector<Case> cases = {{u"", -1},      {u"\uAC00", 0}, {u"\uAC01", 1},
                                   {u"\uD7A3", 27}, {u"\uD7AF", 11}, {u"\uD7B0", -1},
                                   {u"Tom", -1},    {u"\uAC00A", -1}, {u"A\uAC01", 1}};
  for (const Case& c : cases) {
    std::string utf8;
    for (char16_t u : c.text) {
      char32_t cp = u;
      // Encodes by hand as one or three bytes: U+AC01 becomes EA B0 81. New cases must stay in
      // ASCII or at U+0800 and above, without surrogates, because there is no two-byte or
      // four-byte branch.
      if (cp < 0x80) utf8 += static_cast<char>(cp);
      else {
        utf8 += static_cast<char>(0xE0 | (cp >> 12));
        utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (cp & 0x3F));
      }
    }
    EXPECT_EQ(QmStringFormat::IsLastJongCode(utf8), c.expected) << utf8;
  }
}

TEST_F(StringFormatTags, KoreanParticlesSignedNumbersAndNickname) {
  NicknameSeam().Install(QmNicknameSource([] { return std::string("철수"); }));
  struct Case {
    const char* format;
    rt::FormatArg arg;
    const char* expected;
  };
  // Texts that hold a number count as numbers, so "12" takes the increase word, and -3 loses its
  // sign because the word already says it. In "_NICK_EG" the nickname first replaces the argument
  // 1; its last syllable has no final consonant, so the first particle follows.
  const std::vector<Case> cases = {
      {"{0:_UR}", "사과", "사과를"},       // no final consonant: Param0
      {"{0:_UR}", "각", "각을"},           // final consonant: Param1
      {"{0:_EG}", "힣", "힣이"},
      {"{0:_UR}", "Tom", "Tom"},           // not a syllable: not handled
      {"{0:_PM}", -5, "-5"},
      {"{0:_PM}", 0, "+0"},
      {"{0:_ICDC}", "12", "12 증가"},
      {"{0:_ICDC}", -3, "3 감소"},
      {"{0:_PM}", "many", "many"},         // not a number: not handled
      {"{0:_NICK}", "ignored", "철수"},
      {"{0:_NICK_EG}", 1, "철수가"},       // tags apply left to right
      {"{0:_ABSENT}", "text", "text"},     // unknown tags are skipped
      {"{0}", 7, "7"},
      {"{0:D3}", 7, "007"},               // an ordinary format part
      {"[{0:_UR}]", "", "[]"},
  };
  for (const Case& c : cases) EXPECT_EQ(F(c.format, c.arg), c.expected) << c.format;
  // Rows whose tag lacks the "_" are not tags.
  EXPECT_EQ(QmStringFormat::Get()->Tags().count("NOTATAG"), 0u);
  // Tags are stored without the underscore, which only marks and separates them inside a format
  // part.
  EXPECT_EQ(QmStringFormat::Get()->Tags().count("UR"), 1u);
}

TEST_F(StringFormatTags, OtherLanguagesHaveNoParticles) {
  Open(*rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/gamedata/main/StringFormat.sql"),
       QmLanguage::eDefine::_Eng);
  // The tag still applies here, but its parameter is empty in this language, so nothing is added
  // to the word.
  EXPECT_EQ(F("{0:_UR}", "사과"), "사과");
  EXPECT_EQ(F("{0:_ICDC}", -3), "3 down");
  Open(*rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/gamedata/main/StringFormat.sql"),
       QmLanguage::eDefine::_Jpn);
  NicknameSeam().Install(QmNicknameSource([] { return std::string("Mika"); }));
  EXPECT_EQ(F("{0:_UR}", "사과"), "사과");
  EXPECT_EQ(F("{0:_NICK}", "x"), "Mika");
}

TEST_F(StringFormatTags, NoInstanceBeforeTheGameDataAndARepeatedTagKeepsItsFirstRow) {
  // Get gives null until the game-data load has started. Clear is needed as well, or an existing
  // instance could still be returned.
  QmGameDataMgr::m_IsDBCLoadStarted = false;
  QmStringFormat::Clear();
  EXPECT_EQ(QmStringFormat::Get(), nullptr);
  Open("INSERT INTO StringFormat (Enum, String_ID, IsJongCheck, Param0_Kor, Param1_Kor) VALUES "
       "('_UR', 1000, 1, 'A', 'B'), ('_UR', 1000, 1, 'X', 'Y');");
  ASSERT_NE(QmStringFormat::Get(), nullptr);
  // U+AC00 has no final consonant, so the first parameter is added: "A" from the first row, not
  // "X" from the repeated one.
  EXPECT_EQ(F("{0:_UR}", "\uAC00"), "\uAC00A");
}

TEST_F(StringFormatTags, ATagThatCannotApplyGivesThePlainArgument) {
  // A number has no last syllable to examine, so the particle tag leaves it as it is. An empty
  // text gives -1 in the same way.
  EXPECT_EQ(F("{0:_UR}", 12), "12");
  EXPECT_EQ(F("{0:_UR}", ""), "");
  EXPECT_EQ(F("{0:_ICDC}", "many"), "many");
}

}  // namespace
