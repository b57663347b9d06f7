// Scripts, achievements, animation follow-ups, minigames, expansion limits, selection lists,
// share groups and invite rewards.

#include <map>
#include <string>
#include <vector>

#include "src/gamedata/derived/derived_support.h"

namespace derived_test {
namespace {

TEST_F(DerivedDataTest, FriendScriptsArePickedUniformlyFromTheSeededSource) {
  OpenFixture(R"(
INSERT INTO FriendScript (FsId, FsType) VALUES (1, 1), (2, 1), (3, 1), (4, 2);
)");
  QmNetGameData* data = QmNetGameData::Get();
  // Get() has already built the lists, so a second build that kept the old contents would hold six
  // FSGETHEART entries instead of three.
  data->InitGameData();  // a rebuild lists each line once
  ASSERT_NE(data->FriendScriptDic.Find(Type_FriendScriptType::FSGETHEART), nullptr);
  EXPECT_EQ(data->FriendScriptDic.Find(Type_FriendScriptType::FSGETHEART)->size(), 3u);
  const DBC_FriendScript* only = data->GetRandomFriendScript(Type_FriendScriptType::FSEATFOOD);
  ASSERT_NE(only, nullptr);
  EXPECT_EQ(only->FsId(), 4);
  EXPECT_EQ(data->GetRandomFriendScript(Type_FriendScriptType::FSSITCHAIR), nullptr);

  // The picks are dereferenced without a check, which relies on the assertion above that the
  // FSGETHEART list exists and on its three entries.
  auto draw = [&] {
    std::vector<int32_t> picks;
    for (int i = 0; i < 300; ++i)
      picks.push_back(data->GetRandomFriendScript(Type_FriendScriptType::FSGETHEART)->FsId());
    return picks;
  };
  QmNetGameData::SeedRandom(7);
  std::vector<int32_t> first = draw();
  // Each pick advances the source, so the second run has to be seeded again right before it;
  // otherwise it would continue the first sequence instead of repeating it.
  QmNetGameData::SeedRandom(7);
  EXPECT_EQ(draw(), first);  // one seed, one sequence
  std::map<int32_t, int> counts;
  for (int32_t id : first) ++counts[id];
  ASSERT_EQ(counts.size(), 3u);
  // With three lines, 300 draws average 100 each. The bound of 60 leaves room for chance while
  // still catching a pick that strongly favours one line.
  for (const auto& [id, n] : counts) EXPECT_GT(n, 60) << id;

  // An installed source decides the index.
  struct LastIndex final : QmDerivedDataDefaults {
    int32_t RandomNumber(int32_t, int32_t max) override { return max - 1; }
  };
  // The source is installed after the build and no rebuild follows, so the pick must ask for its
  // number at call time.
  DerivedDataClientSeam().Install(std::make_shared<LastIndex>());
  EXPECT_EQ(data->GetRandomFriendScript(Type_FriendScriptType::FSGETHEART)->FsId(), 3);
}

TEST_F(DerivedDataTest, SummonScriptsAndAchievements) {
  OpenFixture(R"(
INSERT INTO SummonNpcScript (ScriptId, NpcId, ActionType) VALUES (1, 5, 2), (2, 5, 1), (3, 5, 1);
INSERT INTO GoogleAchieveTable (googleAchiID, steptype) VALUES (1, 2), (2, 0), (3, 2);
)");
  QmNetGameData* data = QmNetGameData::Get();
  ASSERT_NE(data->GetSummonNPCScript(5, Type_SummonNpcActionType::VISIT), nullptr);
  // Scripts 2 and 3 both match NPC 5 and this action, and the first in table order wins. Script 1
  // belongs to the same NPC but has another action type.
  EXPECT_EQ(data->GetSummonNPCScript(5, Type_SummonNpcActionType::VISIT)->ScriptId(), 2);
  EXPECT_EQ(data->GetSummonNPCScript(6, Type_SummonNpcActionType::VISIT), nullptr);
  const auto* requests = data->GetGoogleAchieveTable(Type_GoogleAchieveSteptype::REQUEST);
  ASSERT_NE(requests, nullptr);
  ASSERT_EQ(requests->size(), 2u);
  // Rows 1 and 3 share step type 2 and keep table order, so index 1 is achievement 3.
  EXPECT_EQ((*requests)[1]->googleAchiID(), 3);
  EXPECT_EQ(data->GetGoogleAchieveTable(Type_GoogleAchieveSteptype::FOOD), nullptr);
  // A rebuild starts from empty lists: nothing is listed twice.
  data->InitGameData();
  // Together with the one in Get() this makes three builds; lists that were appended to would hold
  // six entries here, not two.
  data->InitGameData();
  EXPECT_EQ(data->GetGoogleAchieveTable(Type_GoogleAchieveSteptype::REQUEST)->size(), 2u);
}

TEST_F(DerivedDataTest, AnimationFollowUps) {
  OpenFixture(R"(
INSERT INTO AnimChangeList (ACId, BeforeAnimName, CurrentAnimName, NextAnimName) VALUES
  (1, 'walk', 'sit', 'sit_idle'), (2, 'walk', 'sit', 'other'), (3, 'walk', 'lie', 'Max'),
  (4, 'run', '', 'x'), (5, 'Max', 'sit', 'y');
)");
  QmNetGameData* data = QmNetGameData::Get();
  // "Max" is the answer when nothing follows. Rows 1 and 2 share the pair walk/sit, and the first
  // one gives sit_idle. Row 3 stores "Max" itself, so its hit looks the same as a miss. Row 5
  // starts from "Max" and is not used: the answer is "Max", not its stored y.
  struct Case {
    const char *before, *current, *next;
  } cases[] = {{"walk", "sit", "sit_idle"}, {"walk", "lie", "Max"}, {"walk", "jump", "Max"},
               {"run", "", "Max"},          {"Max", "sit", "Max"},  {"swim", "sit", "Max"}};
  for (const Case& c : cases)
    EXPECT_EQ(data->GetNextAnimation(c.before, c.current), c.next) << c.before << "/" << c.current;
}

TEST_F(DerivedDataTest, ExpansionLimits) {
  OpenFixture(R"(
INSERT INTO InventoryExpandData (InvenId, MaxCnt) VALUES (0, 10), (1, 20), (2, 30), (3, 40), (4, 50);
INSERT INTO DressroomExpandData (DressroomId, MaxCnt) VALUES (0, 5), (1, 8);
INSERT INTO PetHouseExpend (PetHouseId) VALUES (1), (3), (5);
INSERT INTO AvatarInventoryExpandData (AvatarId) VALUES (1), (2);
INSERT INTO MarketExpandData (MarketId) VALUES (1), (7);
INSERT INTO MinigameData (MinigameId, IsShow, SortIndex) VALUES (1, 1, 2), (2, 0, 1), (3, 1, 1);
)");
  QmNetGameData* data = QmNetGameData::Get();
  EXPECT_EQ(data->InventorySlotMaxCount, 50);
  EXPECT_EQ(data->DressRoomSlotMaxCount, 8);
  EXPECT_EQ(data->MarketExpandMaxId, 7);
  // The argument is the id already reached: after 3 there is still row 4, while 4 is the highest
  // id and has no successor.
  EXPECT_TRUE(data->IsNextInventoryExpandData(3));
  EXPECT_FALSE(data->IsNextInventoryExpandData(4));
  EXPECT_TRUE(data->IsNextDressRoomExpandData(0));
  EXPECT_FALSE(data->IsNextDressRoomExpandData(1));
  // Pet house ids have gaps. No row 4 exists, yet the answer is true because row 5 lies above it.
  EXPECT_TRUE(data->IsNextPetHouseExpandData(4));
  EXPECT_FALSE(data->IsNextPetHouseExpandData(5));
  EXPECT_TRUE(data->IsNextAvatarExpandData(1));
  EXPECT_FALSE(data->IsNextAvatarExpandData(2));
  std::vector<int32_t> games;
  for (const auto& [sort, row] : data->GetMiniGameDataList()) games.push_back(row->MinigameId());
  // Game 2 is hidden and drops out; game 3 (sort 1) then comes before game 1 (sort 2), against
  // table order.
  EXPECT_EQ(games, (std::vector<int32_t>{3, 1}));
}

TEST_F(DerivedDataTest, SelectionListsByItemKind) {
  // ItemType, InvenTapType, IsTrade, IsShow, SortIndex.
  OpenFixture(R"(
INSERT INTO ItemData (ItemId, ItemType, InvenTapType, IsTrade, IsShow, IsTestData, SortIndex)
  VALUES (1, 0, 3, 1, 1, 0, 5), (2, 0, 3, 1, 1, 0, 1), (3, 2, 4, 1, 1, 0, 0), (4, 2, 2, 1, 1, 0, 0),
  (5, 3, 1, 1, 1, 0, 0), (6, 5, 4, 1, 1, 0, 0), (7, 1, 4, 0, 1, 0, 0), (8, 1, 4, 1, 0, 0, 0),
  (9, 1, 4, 1, 1, 0, 3), (10, 0, 4, 1, 1, 1, 0);
)");
  QmNetGameData* data = QmNetGameData::Get();
  const auto& dict = data->GetRequestSelectItemList();
  // A kind without a list gives an empty vector here, so the absence of a list has to be checked
  // with Find directly, as done for MONEYITEM.
  auto ids = [&](Ref_ItemType kind) {
    std::vector<int32_t> out;
    if (const auto* list = dict.Find(kind))
      for (const auto* item : *list) out.push_back(item->ItemId());
    return out;
  };
  // Sort 1 puts item 2 before item 1 with sort 5. Item 10 is of the same type but is test data, so
  // it is left out.
  EXPECT_EQ(ids(Ref_ItemType::MATERIALITEM), (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(ids(Ref_ItemType::USEITEM), (std::vector<int32_t>{3, 9}));  // placeable of the use tab
  EXPECT_EQ(ids(Ref_ItemType::PLACEITEM), (std::vector<int32_t>{4}));
  EXPECT_EQ(ids(Ref_ItemType::CLOTHITEM), (std::vector<int32_t>{5}));
  EXPECT_EQ(dict.Find(Ref_ItemType::MONEYITEM), nullptr);
  // Tradeable and shown, in table order.
  std::vector<int32_t> products;
  for (const auto* item : data->GetProductItemDataList()) products.push_back(item->ItemId());
  // Item 7 is not tradeable, 8 is hidden and 10 is test data. SortIndex plays no part: item 1
  // stays ahead of item 2 despite its higher value.
  EXPECT_EQ(products, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 9}));
}

TEST_F(DerivedDataTest, ShareGroupsAndInviteRewards) {
  OpenFixture(R"(
INSERT INTO LimitShareGroup (LsgIndex, LsgId, LsgItemId, LsgLimitCnt, IsShow, IsTestData) VALUES
  (1, 1, 10, 2, 1, 0), (2, 1, 11, 3, 1, 0), (3, 1, 12, 4, 0, 0), (4, 2, 10, 5, 1, 1);
INSERT INTO InviteReward (InviteRewId, InviteCnt, IsTestData) VALUES
  (1, 1, 0), (2, 3, 0), (3, 5, 0), (4, 9, 1);
)");
  QmNetGameData* data = QmNetGameData::Get();
  ASSERT_NE(data->GetLimitShareDatas(1), nullptr);
  EXPECT_EQ(data->GetLimitShareDatas(1)->size(), 2u);
  EXPECT_EQ(data->GetLimitShareDatas(2), nullptr);  // its only row is test data
  EXPECT_EQ(data->GetLimitShareGroupCount(1, 11), 3);
  // The row stores a limit of 4, but a hidden row counts as absent and the lookup falls back to 1,
  // just as for the unknown group below.
  EXPECT_EQ(data->GetLimitShareGroupCount(1, 12), 1);  // hidden row
  EXPECT_EQ(data->GetLimitShareGroupCount(8, 10), 1);
  EXPECT_EQ(data->GetNextInviteData(0)->InviteRewId(), 1);
  // The comparison is strict: with 3 invites, the row for 3 is already reached and the next one is
  // row 3, which needs 5.
  EXPECT_EQ(data->GetNextInviteData(3)->InviteRewId(), 3);
  EXPECT_EQ(data->GetNextInviteData(5)->InviteRewId(), 3);  // at or above every count: the last
  // The flag is read during the build, so changing it has no effect on the lists until
  // InitGameData runs again.
  QmUtil::AllowTestData = true;
  data->InitGameData();
  // Row 4, which needs 9 invites, is now listed and lies above 5, so the fallback to the last row
  // no longer applies.
  EXPECT_EQ(data->GetNextInviteData(5)->InviteRewId(), 4);
  EXPECT_EQ(data->GetLimitShareGroupCount(2, 10), 5);
}

}  // namespace
}  // namespace derived_test
