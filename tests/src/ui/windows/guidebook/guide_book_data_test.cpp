// The guide book's page records from their table rows (Korea-time dates read as UTC, the empty
// date for none or nonsense, an NPC page without an NPC left without dates) and the ten recent
// search keywords, kept on the device across a restart.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/affinity/cd_gf_info.h"
#include "context/commerce/qm_trade_local_files.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/items/book_tables.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/application.h"
#include "src/player_fixture.h"
#include "ui/windows/guidebook/book_keyword_local_info.h"
#include "ui/slots/activity/cd_guide_book_data.h"
#include "temp_dir.h"

namespace player_test {
namespace {

using Quenmar::GameData::DBC_BookData;
using Quenmar::GameData::Ref_IconTagType;

class GuideBookDataTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // Page 1 is an NPC page with its NPC, page 2 has the same kind of dates but no NPC, and page 3
    // is a collection whose dates are an empty text and a word that is no date.
    OpenAllTables(
        "INSERT INTO IconTagType (Value, ColorId, Name_Kor, Name_Eng, Name_Jpn) VALUES (1, 7, 'n', 'n', 'New');"
        "INSERT INTO NpcData (NpcId, NpcName_Kor, NpcName_Eng, NpcName_Jpn, NpcObjName, NpcOpenType, NpcOpenValue, IsGFTable)"
        " VALUES (31, 'k', 'e', 'Baker', 'npc_baker', 2, '40|41', 1);"
        "INSERT INTO BookData (BookId, BookType, NpcId, CollectionItemId, CollectionName_Jpn, CollectionDesc_Jpn,"
        " StartDate, EndDate, IconTag, SortIndex, IsShow) VALUES"
        " (1, 0, 31, 0, '', '', '2026-03-01 09:00:00', '2026/03/31 23:30:00', 1, 5, 1),"
        " (2, 0, 0, 0, '', '', '2026-03-01 09:00:00', '2026-03-31 23:30:00', 0, 6, 1),"
        " (3, 1, 0, 40, 'Breakfast', 'Morning dishes', '', 'soon', 0, 7, 0);");
    // Set on the login just made, before any page is read: SetByDB() takes the NPC's current
    // value, 120, from here.
    NewLogin().GFInfo->GF_Dic[31] = 120;
  }
  static CDGuideBookData Page(int32_t id) {
    CDGuideBookData page;
    // A missing row is reported but does not stop the test, because a fatal assertion cannot be
    // used in a function that returns a value; the caller then gets a page left at its defaults.
    const DBC_BookData* row = DBC_BookData::GetData(id, false);
    EXPECT_NE(row, nullptr) << id;
    if (row) page.SetByDB(*row);
    return page;
  }
};

TEST_F(GuideBookDataTest, PagesTakeTheirRowsAndReadKoreaTimeAsUtc) {
  const CDGuideBookData npc = Page(1);
  EXPECT_EQ(npc.NpcId, 31);
  EXPECT_EQ(npc.NPC_Name, "Baker");
  EXPECT_EQ(npc.Sprite_name, "npc_baker");
  EXPECT_EQ(npc.NpcOpentype, 2);
  // The row's text "40|41" is split at the bar into two numbers.
  EXPECT_EQ(npc.NpcOpenValueList, (std::vector<int32_t>{40, 41}));
  EXPECT_EQ(npc.currentExp, 120);
  // Reading the row leaves this off even though the page names NPC 31, so it does not tell whether
  // the page has an NPC id.
  EXPECT_FALSE(npc.hasNPC);
  EXPECT_EQ(npc.IconTag, Ref_IconTagType::NEW);
  EXPECT_EQ(npc.tag, "New");
  EXPECT_EQ(npc.tagColorId, 7);
  EXPECT_EQ(npc.SortIndex, 5);
  // 09:00 in Korea is midnight UTC; "/" reads as "-".
  EXPECT_EQ(npc.startDate, rt::DateTime(2026, 3, 1, 0, 0, 0, rt::DateTimeKind::Utc));
  // 23:30 less nine hours is 14:30 on the same day.
  EXPECT_EQ(npc.endDate, rt::DateTime(2026, 3, 31, 14, 30, 0, rt::DateTimeKind::Utc));

  // An NPC page without an NPC keeps the empty dates, whatever its row says.
  const CDGuideBookData none = Page(2);
  EXPECT_EQ(none.NpcId, 0);
  // Page 2 has dates that read well on page 1, so the missing NPC alone is what leaves them empty.
  EXPECT_EQ(none.startDate, rt::DateTime::MinValue);
  EXPECT_EQ(none.endDate, rt::DateTime::MinValue);

  const CDGuideBookData collection = Page(3);
  EXPECT_EQ(collection.Collection_ItemId, 40);
  EXPECT_EQ(collection.Collection_Name, "Breakfast");
  EXPECT_EQ(collection.Collection_Desc, "Morning dishes");
  EXPECT_FALSE(collection.IsShow);
  EXPECT_EQ(collection.startDate, rt::DateTime::MinValue) << "empty text";
  EXPECT_EQ(collection.endDate, rt::DateTime::MinValue) << "not a date";
  EXPECT_EQ(collection.tag, "") << "no tag row";
  EXPECT_TRUE(collection.isComplete()) << "nothing asked, nothing collected";
  CDGuideBookData half = collection;
  // With a target of 4 and a progress of 3 the page is unfinished, whereas the 0 of 0 above counts
  // as complete.
  half.TargetValue = 4;
  half.ProgressValue = 3;
  EXPECT_FALSE(half.isComplete());
  ASSERT_NE(half.BookData(), nullptr);
  // The copied page finds its table row again through its id.
  EXPECT_EQ(half.BookData()->BookId(), 3);
}

TEST(BookKeywordLocalInfoTest, AKeywordMovesToTheFrontAndTheListKeepsTen) {
  struct Case {
    std::vector<std::string> before;
    std::string added;
    std::vector<std::string> after;
  };
  // A full list, so the first case shows that moving a present word drops nothing, and the second
  // that a new word pushes out the last one, "j". The "Lamp" case shows that words differing only
  // in letter case are kept apart.
  const std::vector<std::string> ten = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
  const Case cases[] = {
      {ten, "c", {"c", "a", "b", "d", "e", "f", "g", "h", "i", "j"}},
      {ten, "new", {"new", "a", "b", "c", "d", "e", "f", "g", "h", "i"}},
      {{"Lamp"}, "lamp", {"lamp", "Lamp"}},
      {{}, "x", {"x"}},
  };
  for (const Case& c : cases) {
    BookKeywordLocalInfo info;
    info.CurrentKeywordList = c.before;
    EXPECT_TRUE(info.AddKeyword(c.added));
    EXPECT_EQ(*info.CurrentKeywordList, c.after) << c.added;
  }
  BookKeywordLocalInfo missing;
  // The list is optional: without one, AddKeyword() reports false and does not create it.
  missing.CurrentKeywordList.reset();
  EXPECT_FALSE(missing.AddKeyword("x"));
}

class BookKeywordFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Managers and the remembered documents path are reset before the root moves to the temporary
    // directory, and the local files are installed last, so the keyword file is looked for under
    // the new root.
    QmGlobalLocalDBMgr::ResetForTests();
    QmUtil::ResetDocumentsPath();
    rt::Application::SetRoot(dir_.File("root"));
    QmGlobalLocalDBMgr::InstallTradeLocalFiles();
  }
  void TearDown() override {
    // The keyword list outlives a test, so it is dropped here along with the file hooks and paths.
    BookKeywordLocalInfo::Reset();
    QmTradeLocalFiles::Reset();
    QmGlobalLocalDBMgr::ResetForTests();
    QmUtil::ResetDocumentsPath();
    rt::Application::Reset();
  }
  testing_support::TempDir dir_;
};

TEST_F(BookKeywordFileTest, TenKeywordsAreKeptAcrossARestart) {
  EXPECT_TRUE(BookKeywordLocalInfo::BookKeywordLocal().CurrentKeywordList->empty()) << "no file yet";
  // Twelve words go in, newest first, and ten stay: "word11" leads, "word0" and "word1" have
  // fallen off, and "word2" is last.
  for (int i = 0; i < 12; ++i) BookKeywordLocalInfo::BookKeywordLocal().AddKeyword("word" + std::to_string(i));
  ASSERT_TRUE(BookKeywordLocalInfo::SaveBookKeywordLocalInfo());
  BookKeywordLocalInfo::Reset();  // as a new run
  // A reference into the shared list, so it is used only up to the next Reset().
  const std::vector<std::string>& kept = *BookKeywordLocalInfo::BookKeywordLocal().CurrentKeywordList;
  ASSERT_EQ(kept.size(), 10u);
  EXPECT_EQ(kept.front(), "word11");
  EXPECT_EQ(kept.back(), "word2");

  // A damaged file gives an empty list.
  ASSERT_FALSE(rt::WriteAllText(QmGlobalLocalDBMgr::Get().PathOf(BookKeywordLocalInfo::FILE_BOOKKEYWORDINFO), "{"));
  // Forgets the list in memory, so the read below has to go to the damaged file.
  BookKeywordLocalInfo::Reset();
  EXPECT_TRUE(BookKeywordLocalInfo::BookKeywordLocal().CurrentKeywordList->empty());
}

}  // namespace
}  // namespace player_test
