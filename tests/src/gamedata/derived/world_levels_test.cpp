// Fields, zones and farm rows; deco bonus and penalty; NPC affinity; levels.

#include <string>
#include <vector>

#include "src/gamedata/derived/derived_support.h"

namespace derived_test {
namespace {

// The derived data's errors kept in `errors`.
void InstallErrorLog(std::vector<std::string>& errors) {
  // Deriving from the defaults means only LogError is replaced here. The installed log holds a
  // bare pointer to the caller's vector, so that vector must outlive every report made through it.
  struct ErrorLog final : QmDerivedDataDefaults {
    std::vector<std::string>* errors = nullptr;
    void LogError(const std::string& text) override { errors->push_back(text); }
  };
  auto log = std::make_shared<ErrorLog>();
  log->errors = &errors;
  // The tests below install this log before their first QmNetGameData::Get(), so what is reported
  // while the tables are built already lands in `errors`.
  DerivedDataClientSeam().Install(log);
}


TEST_F(DerivedDataTest, FieldsAndZones) {
  OpenFixture(R"(
INSERT INTO FieldList (FieldId, BuyPriceType, FieldType) VALUES
  (1, 99, 0), (2, 0, 2), (3, 99, 2);
INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId, BuyPriceType) VALUES
  (10, 1, 100, '0|99'), (11, 1, 101, '0'), (10, 1, 102, '99'), (20, 2, 100, NULL);
)");
  std::vector<std::string> errors;
  InstallErrorLog(errors);
  QmNetGameData* data = QmNetGameData::Get();
  auto fieldIds = [](const std::vector<const DBC_FieldList*>& fields) {
    std::vector<int32_t> ids;
    for (const auto* f : fields) ids.push_back(f->FieldId());
    return ids;
  };
  // Fields 1 and 3 carry BuyPriceType 99, while 2 and 3 have FieldType 2. Field 3 therefore shows
  // that one row can stand in both lists.
  EXPECT_EQ(fieldIds(data->DefaultFields()), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(fieldIds(data->GetRoomList()), (std::vector<int32_t>{2, 3}));

  // The duplicate zone id keeps the first row, is reported, and still counts for its group
  // and as a default zone.
  const auto* zones = data->GetZoneList(1);
  ASSERT_NE(zones, nullptr);
  // Field 1 has three zone rows but only two ids, 10 and 11.
  EXPECT_EQ(zones->Count(), 2);
  EXPECT_EQ((*zones->Find(10))->ZoneGroupId(), 100);
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "QmNetGameData.InitFieldData error! duplication zoneID! zoneID = 10, "
                        "fieldID = 1"}));
  ASSERT_NE(data->GetDefaultZoneList(1), nullptr);
  // The lists '0|99' and '99' contain 99 and '0' does not. Both matching rows have zone id 10, so
  // the size 2 counts rows rather than distinct ids.
  EXPECT_EQ(data->GetDefaultZoneList(1)->size(), 2u);
  // Field 2 has one zone, whose price types are NULL. A field without default zones gives null,
  // not an empty list, so callers must test the pointer.
  EXPECT_EQ(data->GetDefaultZoneList(2), nullptr);
  // Group 102 appears only on the repeated row of zone 10, so this lookup has to see a row that
  // the map by zone id turned away.
  EXPECT_EQ(data->GetZoneID(1, 102), 10);
  EXPECT_EQ(data->GetZoneID(1, 101), 11);
  // Both an unknown group and an unknown field answer -1.
  EXPECT_EQ(data->GetZoneID(1, 555), -1);
  EXPECT_EQ(data->GetZoneID(9, 100), -1);
}

TEST_F(DerivedDataTest, FarmRowsByObjectAndGatheringKind) {
  // Items 60 and 62 are the quiet cases. Item 60 has one row of its own type, and item 62, whose
  // only farm row is test data, is itself hidden. Neither appears in the expected errors below.
  OpenFixture(R"(
INSERT INTO FarmData (FarmId, FarmType, GatherFarmType, ItemId, SortIndex, IsShow, IsTestData)
  VALUES (5, 1, 0, 50, 2, 1, 0), (3, 1, 0, 50, 2, 1, 0), (4, 3, 0, 50, 1, 1, 0),
  (6, 4, 2, 60, 0, 1, 0), (7, 4, 1, 61, 0, 0, 0), (8, 4, 2, 62, 0, 1, 1);
INSERT INTO ItemData (ItemId, IsShow, ItemType, PlaceType, FarmType) VALUES
  (50, 1, 2, 2, 1), (51, 1, 2, 2, 1), (60, 1, 2, 2, 4), (62, 0, 2, 2, 1);
)");
  std::vector<std::string> errors;
  InstallErrorLog(errors);
  QmNetGameData* data = QmNetGameData::Get();
  const auto* farms = data->GetFarmDatasByItemID(50);
  ASSERT_NE(farms, nullptr);
  std::vector<int32_t> ids;
  for (const auto* f : *farms) ids.push_back(f->FarmId());
  // Row 4 leads with SortIndex 1. Rows 5 and 3 tie at 2 and were inserted in that order, so a sort
  // on SortIndex alone could leave 5 before 3.
  EXPECT_EQ(ids, (std::vector<int32_t>{4, 3, 5}));  // SortIndex, then FarmId
  EXPECT_EQ(data->GetFarmDatasByItemID(61), nullptr);  // hidden
  EXPECT_EQ(data->GetFarmDatasByItemID(62), nullptr);  // test data
  ASSERT_NE(data->GetFarmDatasByGatherFarmType(Type_GatherFarmType::FORESTCOLLECT), nullptr);
  // Rows 6 and 8 share GatherFarmType 2, but 8 is test data, so this index applies the same filter
  // as the one by item.
  EXPECT_EQ(data->GetFarmDatasByGatherFarmType(Type_GatherFarmType::FORESTCOLLECT)->size(), 1u);
  EXPECT_EQ(data->GetFarmDatasByGatherFarmType(Type_GatherFarmType::BEACHCOLLECT), nullptr);
  // Item 50 (one-to-one) has three rows: the count once, the one row of another type once;
  // item 51 has none.
  EXPECT_EQ(errors,
            (std::vector<std::string>{
                "QmNetGameData.InitFarmData Error !! [ ItemID = 50, FarmType = ONETOONETYPE, "
                "FarmData  count is 3. ]",
                "QmNetGameData.InitFarmData Error !! [ FarmType miss Match !! [ ItemID = 50, "
                "ItemData.FarmType = ONETOONETYPE, FarmData.FarmType = CONSUMETYPE. ]",
                "QmNetGameData.InitFarmData Error !! [ ItemID = 51, FarmData is zero ]"}));

  // With test data allowed, the rebuild indexes the test row.
  QmUtil::AllowTestData = true;
  data->InitGameData();
  EXPECT_NE(data->GetFarmDatasByItemID(62), nullptr);
}

// Every production object of the sample tables has shown farm rows of its own kind, so the check
// at start reports nothing, and what a harvest leaves a plot follows from that kind.
TEST_F(DerivedDataTest, EverySampleProductionItemHasShownFarmRowsOfItsOwnKind) {
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::ReadSampleImage("GameData.bytes")));
  std::vector<std::string> errors;
  InstallErrorLog(errors);
  QmNetGameData* data = QmNetGameData::Get();
  std::vector<std::string> farmErrors;
  // Only the farm check's messages count here, so a report from another part of the build does not
  // fail this test.
  for (const std::string& error : errors)
    if (error.find("InitFarmData") != std::string::npos) farmErrors.push_back(error);
  EXPECT_TRUE(farmErrors.empty()) << testing::PrintToString(farmErrors);
  struct Case {
    int32_t itemId;
    const char* name;
    Type_FarmType kind;
  } cases[] = {
      {31, "vegetable patch", Type_FarmType::ONETOMULTITYPE}, {32, "apple sapling", Type_FarmType::ONETOMULTITYPE},
      {33, "ore vein", Type_FarmType::CONSUMETYPE},           {34, "herb bed", Type_FarmType::ONETOONETYPE},
      {35, "pasture", Type_FarmType::USEITEMTYPE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Passing false keeps a missing row from being logged; the assertion below reports it instead.
    const DBC_ItemData* item = DBC_ItemData::GetData(c.itemId, false);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->FarmType, c.kind);
    const auto* farms = data->GetFarmDatasByItemID(c.itemId);
    // An empty list must fail too, because the loop below would then check nothing and pass.
    ASSERT_TRUE(farms && !farms->empty()) << "no shown farm row";
    for (const DBC_FarmData* farm : *farms) EXPECT_EQ(farm->FarmType, c.kind) << "farm " << farm->FarmId();
  }
}

TEST_F(DerivedDataTest, DecoBonusRates) {
  // The rows are out of order and leave 100 to 149 uncovered. The lowest MinDeco comes from the
  // second row inserted and the highest MaxDeco from the first.
  OpenFixture(R"(
INSERT INTO DecoBonus (DecoBonusId, MinDeco, MaxDeco, DecoRate) VALUES
  (3, 500, 100000, 10), (1, 0, 99, 0), (2, 150, 499, 5);
)");
  QmNetGameData* data = QmNetGameData::Get();
  EXPECT_EQ(data->MinDecoPoint(), 0);
  EXPECT_EQ(data->MaxDecoPoint(), 100000);
  // Both ends of a range belong to it, as 150, 499 and 500 show. Points below the lowest range
  // take the first rate, 0, and points above the highest keep the last, so 200000 still gives 10.
  struct Case {
    int32_t points, rate;
  } cases[] = {{-5, 0}, {0, 0}, {120, 0} /* gap */, {150, 5}, {499, 5},
               {500, 10}, {100000, 10}, {200000, 10}};
  for (const Case& c : cases) EXPECT_EQ(data->GetDecoBonusRate(c.points), c.rate) << c.points;
}

TEST_F(DerivedDataTest, DecoPenaltyByShareOfEmptyTiles) {
  // The two penalty columns hold different numbers, so reading the wrong one fails. The expected
  // results come from DecoPenaltyVaule.
  OpenFixture(R"(
INSERT INTO DecoPenalty (EmptyTileRate, DecoPenaltyValue, DecoPenaltyVaule) VALUES
  (0, 1, 7), (25, 2, 30), (100, 3, 90);
)");
  QmNetGameData* data = QmNetGameData::Get();
  // With 30 of 40 tiles used, 10 are empty, which is 25 percent and gives 30. The share must match
  // a row exactly: 1 of 3 leaves about 67 percent, which has no row, so the penalty is 0. A total
  // of zero or less, or more tiles used than exist, counts as 0 percent and gives 7.
  struct Case {
    int32_t used, total, penalty;
  } cases[] = {{30, 40, 30}, {0, 0, 7}, {50, 40, 7}, {0, -4, 7}, {0, 40, 90}, {1, 3, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(data->GetDecoPenaltyByTileCount(c.used, c.total), c.penalty)
        << c.used << "/" << c.total;
}

TEST_F(DerivedDataTest, AffinityTable) {
  OpenFixture("INSERT INTO GFTable (GFLv, GFExp) VALUES (3, 300), (1, 0), (2, 500);");
  QmNetGameData* data = QmNetGameData::Get();
  EXPECT_EQ(data->GetGFTableLevelList(), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(data->GetGFTableDic().at(2), 500);
  // The maximum is the largest GFExp, here 500 at level 2, and not the value of the highest level,
  // which is 300.
  EXPECT_EQ(data->GF_MAX_EXP, 500);
}

// UserExp is the total needed to reach a level, not the step from the one before. The rows are out
// of order so that the sort is tested.
const char* kLevels = R"(
INSERT INTO LevelTable (UserLevel, UserExp, RewCashValue) VALUES
  (3, 300, 20), (1, 0, 0), (4, 600, 30), (2, 100, 10);
)";

TEST_F(DerivedDataTest, LevelFromExperience) {
  OpenFixture(kLevels);
  QmNetGameData* data = QmNetGameData::Get();
  EXPECT_EQ(data->MaxUserLevel(), 4);
  EXPECT_EQ(data->MaxUserExp(), 600);
  // The cache's own list is sorted in place.
  std::vector<int32_t> levels;
  for (const auto* row : *DBC_LevelTable::GetAll()) levels.push_back(row->UserLevel());
  EXPECT_EQ(levels, (std::vector<int32_t>{1, 2, 3, 4}));

  int32_t level = 0;
  int64_t exp = 0;
  ResLevelUpInfo info;
  // 50 + 300 = 350 lies between 300 and 600, so the user goes from level 1 to 3. The reward adds
  // up each level gained: 10 for level 2 and 20 for level 3.
  data->GetUserLevelInfoByExp(50, 300, level, exp, &info);
  EXPECT_EQ(level, 3);
  EXPECT_EQ(exp, 350);
  EXPECT_EQ(info.LevelUpRewardValue, 30);
  EXPECT_TRUE(info.IsLevelUp);
  EXPECT_EQ(info.Level, 3);

  ResLevelUpInfo top;
  // 650 + 100 is cut to the table's maximum of 600. The user was at level 4 before the gain as
  // well, so no level-up is flagged.
  data->GetUserLevelInfoByExp(650, 100, level, exp, &top);
  EXPECT_EQ(level, 4);
  EXPECT_EQ(exp, 600);
  EXPECT_FALSE(top.IsLevelUp);

  // The info argument is optional; level and experience are still written when it is null.
  data->GetUserLevelInfoByExp(0, 150, level, exp, nullptr);
  EXPECT_EQ(level, 2);
  EXPECT_EQ(exp, 150);

  // A level past the end of the table is cut to the highest one and yields that row's experience.
  data->GetUserLevelInfoByLevel(999, level, exp);
  EXPECT_EQ(level, 4);
  EXPECT_EQ(exp, 600);
}

TEST_F(DerivedDataTest, UserPresetIsReadOnce) {
  OpenFixture("INSERT INTO UserPreset (UserLevel, DecoPoint) VALUES (1, 40), (2, 50);");
  QmNetGameData* data = QmNetGameData::Get();
  ASSERT_NE(data->UserPreset(), nullptr);
  // With two preset rows in the table, the first one is used.
  EXPECT_EQ(data->UserPreset()->DecoPoint(), 40);
  EXPECT_EQ(data->UserPreset(), data->UserPreset());
}

}  // namespace
}  // namespace derived_test
