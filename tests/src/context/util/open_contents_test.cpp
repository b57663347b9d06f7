// What opens at a level-up or a zone opening.

#include "context/client_data.h"
#include "context/level/cd_level_info.h"
#include "context/user/cd_user.h"
#include "context/condition/qm_util_open.h"
#include "src/util_support.h"

namespace util_test {
namespace {

// Open data: 1 user level, 2 have room, 9 zone open. Items 10 (level 5), 11 (level 5, test
// data), 12 (hidden), 13 (a room condition of value -1), 30 (the product of farm 20). Farm 20
// and 21 open at level 5; farm 21's product is item 10. Recipe 40 opens at 5 and makes 31 and
// 32; recipe 41 ended an hour ago. Zone 60 opens at zone 7 and carries item 13.
const char* kOpenRows = R"(
INSERT INTO OpenData (OpenDataId, OpenType) VALUES (1, 1), (2, 2), (9, 9);
INSERT INTO ItemData (ItemId, IsShow, IsTestData, OpenDataId, OpenValue, SortIndex) VALUES
  (10, 1, 0, '1', '5', 4), (11, 1, 1, '1', '5', 1), (12, 0, 0, '1', '5', 0),
  (13, 1, 0, '2|9', '-1|7', 9), (30, 1, 0, '1', '5', 2), (31, 1, 0, NULL, NULL, 3),
  (32, 1, 0, NULL, NULL, 1);
INSERT INTO FarmData (FarmId, IsShow, OpenDataId, OpenValue, GetItemId) VALUES
  (20, 1, '1', '5', '30'), (21, 1, '1', '5', '10|44');
INSERT INTO CraftingData (CraftId, IsShow, OpenDataId, OpenValue, GetItemId, StartDate, EndDate)
  VALUES (40, 1, '1', '5', '31|32', NULL, NULL),
  (41, 1, '1', '5', '33', '2019-12-01 00:00:00', '2020-01-01 20:00:00');
INSERT INTO ZoneList (ZoneId, FieldId, ItemId, OpenDataId, OpenValue, SortIndex) VALUES
  (60, 1, 13, '9', '7', 0);
)";

QmUtil::OpenContentPlayer PlayerAt(int32_t level, bool* flagSeen = nullptr) {
  QmUtil::OpenContentPlayer player;
  player.userLevel = level;
  player.isCheckOpenCondition = [flagSeen](const auto&, const auto&, bool flag) {
    if (flagSeen != nullptr && flag) *flagSeen = true;
    return true;
  };
  return player;
}

TEST_F(UtilTest, LevelUpListsShownItemsFarmsAndRecipesBySortIndex) {
  OpenFixture(kOpenRows);
  std::vector<ContentInfo> list = {{99, Ref_OpenContentType::ITEM}};
  bool flagSeen = false;
  QmUtil::FindOpenContents(PlayerAt(5, &flagSeen), Ref_OpenType::USERLEVEL, list, 5, 0, true);
  EXPECT_TRUE(flagSeen);
  // 30 comes once (its farm 20 is not added beside it); farm 21 is dropped because its product
  // 10 is listed; the recipe adds both results; 41 is past its period.
  const std::vector<ContentInfo> expected = {
      {32, Ref_OpenContentType::CRAFTING},
      {30, Ref_OpenContentType::ITEM},
      {31, Ref_OpenContentType::CRAFTING},
      {10, Ref_OpenContentType::ITEM},
  };
  EXPECT_EQ(list, expected);

  QmUtil::AllowTestData = true;
  QmUtil::FindOpenContents(PlayerAt(5), Ref_OpenType::USERLEVEL, list, 5, 0, false);
  EXPECT_EQ(list.front(), (ContentInfo{11, Ref_OpenContentType::ITEM}));
}

TEST_F(UtilTest, OpenContentsNeedTheLevelAndTheWholeCondition) {
  OpenFixture(kOpenRows);
  std::vector<ContentInfo> list;
  // Another level than the player's: nothing.
  QmUtil::FindOpenContents(PlayerAt(4), Ref_OpenType::USERLEVEL, list, 5, 0, false);
  EXPECT_TRUE(list.empty());
  // The whole condition set not met: nothing.
  QmUtil::OpenContentPlayer refusing = PlayerAt(5);
  refusing.isCheckOpenCondition = [](const auto&, const auto&, bool) { return false; };
  QmUtil::FindOpenContents(refusing, Ref_OpenType::USERLEVEL, list, 5, 0, false);
  EXPECT_TRUE(list.empty());
  // Another kind matches only conditions of value -1.
  QmUtil::FindOpenContents(PlayerAt(5), Ref_OpenType::HAVEROOM, list, 5, 0, false);
  EXPECT_EQ(list, (std::vector<ContentInfo>{{13, Ref_OpenContentType::ITEM}}));
}

TEST_F(UtilTest, AZoneOpeningReplacesTheZonesOwnItem) {
  OpenFixture(kOpenRows);
  std::vector<ContentInfo> list;
  QmUtil::FindOpenContents(PlayerAt(1), Ref_OpenType::ZONEOPEN, list, 0, 7, true);
  // Item 13 opens with zone 7 too, and is removed in favour of its zone.
  EXPECT_EQ(list, (std::vector<ContentInfo>{{60, Ref_OpenContentType::ZONEOPEN}}));
}

TEST_F(UtilTest, AddingSkipsRepeatsAndFarmProducts) {
  OpenFixture(kOpenRows);
  std::vector<ContentInfo> list;
  QmUtil::AddOpenContest(Ref_OpenContentType::FARM, 20, list);
  QmUtil::AddOpenContest(Ref_OpenContentType::ITEM, 30, list);  // farm 20's product
  QmUtil::AddOpenContest(Ref_OpenContentType::ITEM, 20, list);  // same id
  QmUtil::AddOpenContest(Ref_OpenContentType::ITEM, 10, list);
  QmUtil::AddOpenContest(Ref_OpenContentType::FARM, 21, list);  // its product 10 is listed
  QmUtil::AddOpenContest(Ref_OpenContentType::FARM, 77, list);  // no row: its own id
  EXPECT_EQ(list, (std::vector<ContentInfo>{{20, Ref_OpenContentType::FARM},
                                            {10, Ref_OpenContentType::ITEM},
                                            {77, Ref_OpenContentType::FARM}}));
}

TEST_F(UtilTest, TheCurrentPlayersLevelAndConditionsDecide) {
  OpenFixture(kOpenRows);
  std::vector<ContentInfo> list = {{99, Ref_OpenContentType::ITEM}};
  ClientData::SetCurrent(nullptr);
  QmUtil::FindOpenContents(Ref_OpenType::USERLEVEL, list, 5, 0, false);
  EXPECT_TRUE(list.empty());  // no player, nothing opens
  ClientData::SetCurrent(std::make_shared<ClientData>());
  ClientData::MyUser()->LevelInfo->SetUserLevel(5);
  QmUtil::FindOpenContents(Ref_OpenType::USERLEVEL, list, 5, 0, false);
  EXPECT_EQ(list.size(), 4u);
  QmUtil::FindOpenContents(Ref_OpenType::USERLEVEL, list, 6, 0, false);
  EXPECT_TRUE(list.empty());
  ClientData::SetCurrent(nullptr);
}

}  // namespace
}  // namespace util_test
