/*
 * Checks the level, guide-book and expansion rules against small tables whose contents are known.
 * Most tests read the sample image; one builds two tables from SQL, and the date test fills rows
 * by hand with no database. The tables are shared lists, so a sort reorders what later readers
 * see, and the clearing around each test keeps that order from reaching the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamedata/items/book_expand_rules.h"
#include "gamedata/items/level_curve.h"
#include "items_support.h"

namespace items_test {
namespace {

class PlayerTables : public ItemTablesTest {
 protected:
  // The base setup runs first, so the image is opened after the reset and not wiped by it.
  void SetUp() override {
    ItemTablesTest::SetUp();
    OpenSample();
  }
};

std::vector<int32_t> Levels() {
  std::vector<int32_t> v;
  for (const auto* row : *DBC_LevelTable::GetAll()) v.push_back(row->UserLevel());
  return v;
}

TEST_F(PlayerTables, LevelTableIsSortedInPlaceForEveryLaterReader) {
  const DBC_LevelTable* levelTwo = DBC_LevelTable::GetData(2);
  ASSERT_NE(levelTwo, nullptr);
  EXPECT_EQ(levelTwo->UserExp(), 100);  // stored as "100.0"
  const auto* byKey = DBC_LevelTable::GetAll(3);
  ASSERT_NE(byKey, nullptr);
  auto* all = DBC_LevelTable::GetAll();
  ASSERT_NE(all, nullptr);
  // The sample stores level 3 ahead of level 2, so the sort has something to move.
  EXPECT_EQ(Levels(), (std::vector<int32_t>{1, 3, 2, 4, 5}));
  ASSERT_TRUE(QmLevelCurve::SortTable());
  EXPECT_EQ(DBC_LevelTable::GetAll(), all);  // the same shared list, now in level order
  EXPECT_EQ(Levels(), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(DBC_LevelTable::GetData(2), (*all)[1]);
  EXPECT_EQ(DBC_LevelTable::GetAll(3)->size(), 1u);
  EXPECT_EQ(QmLevelCurve::MaxUserLevel(), 5);
  EXPECT_EQ(QmLevelCurve::MaxUserExp(), 1000);
}

TEST_F(PlayerTables, LevelFromExperienceIsTheLastRowReached) {
  ASSERT_TRUE(QmLevelCurve::SortTable());
  struct Case {
    int64_t exp;
    int32_t level;
  };
  for (Case c : {Case{-1, 0}, Case{0, 1}, Case{99, 1}, Case{100, 2}, Case{599, 3}, Case{1000, 5},
                 Case{5000, 5}})
    EXPECT_EQ(QmLevelCurve::LevelOfExp(c.exp), c.level) << c.exp;
  struct Gain {
    int64_t previous, added, exp;
    int32_t oldLevel, newLevel;
    bool levelUp;
    int64_t reward;
  };
  // The total is held at 0, but the level is not then that of 0: -10 + 5 = -5 gives 0 experience
  // at level 0, while 0 experience by itself is level 1. Leaving level 0 is no level-up either:
  // -10 + 200 = 190 reaches level 2 with no reward.
  for (Gain g : {Gain{50, 300, 350, 1, 3, true, 3}, Gain{150, 10, 160, 2, 2, false, 0},
                 Gain{900, 500, 1000, 4, 5, true, 5}, Gain{-10, 5, 0, 0, 0, false, 0},
                 Gain{-10, 200, 190, 0, 2, false, 0}}) {
    QmLevelCurve::LevelUp record;
    auto r = QmLevelCurve::ByExp(g.previous, g.added, &record);
    EXPECT_EQ(r.exp, g.exp) << g.previous;
    EXPECT_EQ(r.oldLevel, g.oldLevel) << g.previous;
    EXPECT_EQ(r.newLevel, g.newLevel) << g.previous;
    EXPECT_EQ(record.isLevelUp, g.levelUp) << g.previous;
    EXPECT_EQ(record.rewardCash, g.reward) << g.previous;
  }
  EXPECT_EQ(QmLevelCurve::ExpOfLevel(3), 300);
  EXPECT_EQ(QmLevelCurve::ExpOfLevel(99), 1000);
  EXPECT_EQ(QmLevelCurve::ExpOfLevel(0), 0);
  // Level 2 runs from 100 to 300, so 150 is 50 into a span of 200.
  auto bar = QmLevelCurve::ExpBar(2, 150);
  EXPECT_EQ(bar.current, 50);
  EXPECT_EQ(bar.span, 200);
  EXPECT_EQ(bar.nextLevelExp, 300);
  EXPECT_FALSE(bar.atTop);
  // The top level has no next row and a span of 0, so atTop must be tested before dividing by the
  // span.
  EXPECT_TRUE(QmLevelCurve::ExpBar(5, 2000).atTop);
  EXPECT_EQ(QmLevelCurve::ExpBar(5, 2000).span, 0);
}

TEST_F(PlayerTables, CollectionEntriesAreSortedInPlace) {
  auto* all = DBC_BookCollection::GetAll();
  ASSERT_NE(all, nullptr);
  ASSERT_TRUE(QmBookRules::SortCollections());
  std::vector<int32_t> ids;
  for (const auto* row : *DBC_BookCollection::GetAll()) ids.push_back(row->BookCollectionId());
  // By sort index, then item: the first of each page, then the seconds, then the thirds.
  EXPECT_EQ(ids, (std::vector<int32_t>{12, 2, 4, 7, 3, 10, 1, 5, 13, 8, 11, 6, 9}));
  EXPECT_EQ(DBC_BookCollection::GetAll(), all);
}

TEST(BookRules, PagesCloseByTheirDates) {
  const rt::DateTime now(2026, 6, 1, 0, 0, 0, rt::DateTimeKind::Utc);
  struct Case {
    int32_t type;
    const char* start;
    const char* end;
    bool closed;
  };
  // An end that cannot be read counts as none. With type 1 that leaves the page open, so the
  // slashed date must have been parsed, or its page would not be closed. With type 0 a page that
  // has a start but no readable end is closed, and one without either date is open.
  for (Case c : {Case{1, "", "", false}, Case{1, "", "2026-12-31 23:59:59", false},
                 Case{1, "", "2026/05/31 23:59:59", true}, Case{1, "", "soon", false},
                 Case{0, "", "", false}, Case{0, "2026-01-01 00:00:00", "", true},
                 Case{0, "2026-01-01 00:00:00", "soon", true},
                 Case{0, "2026-01-01 00:00:00", "2026-06-01 09:00:00", false}}) {
    DBC_BookData page;
    page.SetBookType(c.type);
    page.SetStartDate(c.start);
    page.SetEndDate(c.end);
    EXPECT_EQ(QmBookRules::IsClosed(page, now), c.closed)
        << c.type << " " << c.start << " " << c.end;
  }
}

TEST_F(ItemTablesTest, TheLastExpansionStepIsOfferedWhenKeysStartAtOne) {
  OpenFixture({&DBC_InventoryExpandData::TableInfo(), &DBC_DressroomExpandData::TableInfo()},
              "INSERT INTO InventoryExpandData (InvenId, MaxCnt) VALUES (1, 50), (2, 60), (3, 70);"
              "INSERT INTO DressroomExpandData (DressroomId, MaxCnt) VALUES (1, 30), (2, 40);");
  ASSERT_NE(DBC_InventoryExpandData::GetAll(), nullptr);
  ASSERT_NE(DBC_DressroomExpandData::GetAll(), nullptr);
  // With keys 1 to 3 the last key equals the row count, so step 2 still has a successor. Treating
  // the step as a zero-based index into three rows would hide the last one.
  EXPECT_TRUE(QmExpandRules::HasNextInventoryStep(2));
  EXPECT_FALSE(QmExpandRules::HasNextInventoryStep(3));
  EXPECT_TRUE(QmExpandRules::HasNextDressroomStep(1));
  EXPECT_FALSE(QmExpandRules::HasNextDressroomStep(2));
  // The largest value must give false too, without current + 1 overflowing.
  EXPECT_FALSE(QmExpandRules::HasNextInventoryStep(INT32_MAX));
}

TEST_F(PlayerTables, ExpansionSteps) {
  struct Step {
    int32_t current;
    bool inventoryNext, dressroomNext, avatarNext;
    int32_t inventoryGain, dressroomGain;
  };
  for (Step s : {Step{0, true, true, true, 10, 10}, Step{1, true, true, true, 15, 10},
                 Step{2, true, false, true, 15, 0}, Step{3, false, false, false, 0, 0}}) {
    EXPECT_EQ(QmExpandRules::HasNextInventoryStep(s.current), s.inventoryNext) << s.current;
    EXPECT_EQ(QmExpandRules::HasNextDressroomStep(s.current), s.dressroomNext) << s.current;
    EXPECT_EQ(QmExpandRules::HasNextAvatarStep(s.current), s.avatarNext) << s.current;
    EXPECT_EQ(QmExpandRules::InventoryGain(s.current), s.inventoryGain) << s.current;
    EXPECT_EQ(QmExpandRules::DressroomGain(s.current), s.dressroomGain) << s.current;
  }
  struct Avatar {
    int32_t count, known, step;
  };
  // A count can raise the known step but not lower it: 2 lifts step 1 to 2, while 1 leaves step 2
  // as it is. A count of 7 matches no step and also keeps the known 2.
  for (Avatar a : {Avatar{2, 1, 2}, Avatar{1, 2, 2}, Avatar{7, 2, 2}, Avatar{3, 0, 3}})
    EXPECT_EQ(QmExpandRules::AvatarStep(a.count, a.known), a.step) << a.count;
  // Under Japanese the two-language label reads neither column.
  const DBC_InventoryExpandData* step = DBC_InventoryExpandData::GetData(1);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->BuyLabel(), "");
}

TEST_F(ItemTablesTest, TwoLanguageLabelFollowsTheLanguageOfItsRows) {
  OpenSample();
  QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Eng;
  const DBC_InventoryExpandData* step = DBC_InventoryExpandData::GetData(1);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->BuyLabel(), "Expand 1");
  EXPECT_EQ(step->BuyLabel_Kor(), "");
  // Rows keep the texts of the language they were loaded under, so they must be dropped before the
  // Korean label can be read. The old step pointer is not used after this; it is fetched again.
  DBC_InventoryExpandData::Clear();
  QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Kor;
  step = DBC_InventoryExpandData::GetData(1);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->BuyLabel(), "확장 1");
}

}  // namespace
}  // namespace items_test
