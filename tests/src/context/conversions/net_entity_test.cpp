// The player's state written back into the server's player records.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "context/character/cd_char.h"
#include "context/conversions/qm_net_entity.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/progress/cd_progress.h"
#include "context/quest/cd_tutorial.h"
#include "context/trade/cd_market.h"
#include "network/messages/home_records.h"
#include "network/messages/login_messages.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "src/player_fixture.h"

namespace {

using player_test::PlayerTest;

std::shared_ptr<CDInventoryStackItem> Stack(int32_t itemId, int32_t count) {
  return std::make_shared<CDInventoryStackItem>(itemId, count);
}

// The second colour is the first plus one, so a mix-up of the two colour fields shows in a
// comparison.
std::shared_ptr<CDInventoryUniqItem> Unique(int64_t key, int32_t itemId, int32_t colourA) {
  auto item = std::make_shared<CDInventoryUniqItem>();
  item->Item_UniqueKey = key;
  item->SetItem_ID(itemId);
  item->SetSkinColorIdA(colourA);
  item->SetSkinColorIdB(colourA + 1);
  return item;
}

// Gives each test a newly logged-in player whose contexts are filled by hand and then written out
// through QmNetEntity::FromCD.
class NetEntityTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // No rows of its own are needed, since these tests set ids and counts directly and do not look
    // them up.
    OpenTables("");
    user_ = &NewLogin();
  }
  CDUser* user_ = nullptr;
};

TEST_F(NetEntityTest, ThePlayerGoesIntoANewRecordWithItsProfileWalletAndLevel) {
  CDProfile& profile = *user_->Profile;
  profile.SetUserID("p-17");
  profile.SetNickName("Mira");
  profile.SetTodayMessage("hello");
  profile.SetProfileUrl("u1");
  profile.SetProfile3Url("u3");
  profile.SetGold(5000);
  profile.SetHeart(12);
  profile.SetCash_Free(7);
  profile.SetCash_Pay(3);
  profile.SetTitleID(44);
  profile.SetStarTreeID(9);
  profile.SetTodayFoodCount(2);
  profile.dailyResetTime = 123456;
  // One second after the Unix epoch; the record holds milliseconds, so 1000 is expected below.
  profile.Birthday = rt::DateTime(1970, 1, 1, 0, 0, 1, rt::DateTimeKind::Utc);
  // 946,684,800 seconds after the epoch, written to the record as 946684800000 milliseconds.
  profile.LastPlayTime = rt::DateTime(2000, 1, 1, 0, 0, 0, rt::DateTimeKind::Utc);
  user_->LevelInfo->SetUserLevel(8);
  user_->Char->SetChar_ID(3);
  user_->Char->SetHairColorDataID(31);
  user_->Char->SetFaceSkinDataID(36);
  user_->Inventory->SetInventorySlotExpandID(501);
  user_->Inventory->SetDressRoomExpandDataID(601);
  // The market id is set on the shared market object and not on the player, yet it ends up in the
  // player's game data.
  CDMarket::Get()->CurrentMarketExpandId = 701;

  // Starts out empty, so FromCD has to make the record together with its profile, game data and
  // deco parts.
  proto::Obj<UserInfo> info;
  QmNetEntity::FromCD(info, *user_);

  ASSERT_TRUE(info && info->profile && info->gameData && info->decoInfo);
  const UserProfile& p = *info->profile;
  EXPECT_EQ(p.playerId, "p-17");
  EXPECT_EQ(p.nickname, "Mira");
  EXPECT_EQ(p.todayWord, "hello");
  EXPECT_EQ(p.level, 8);
  EXPECT_EQ(p.profileUrl, "u1");
  EXPECT_FALSE(p.profile1Url.has_value());  // the main image goes into profileUrl only
  EXPECT_EQ(p.profile3Url, "u3");
  EXPECT_EQ(p.characterId, 3);
  EXPECT_EQ(p.hairColorId, 31);
  EXPECT_EQ(p.faceSkinId, 36);
  EXPECT_EQ(p.starTree, 9);
  EXPECT_EQ(p.titleId, 44);
  EXPECT_EQ(p.birthday, 1000);
  EXPECT_EQ(p.lastLoginTime, 946684800000);
  const UserGameData& g = *info->gameData;
  // The player id and the level are written to both the profile and the game data, so the two
  // parts have to agree.
  EXPECT_EQ(g.playerId, "p-17");
  EXPECT_EQ(g.level, 8);
  EXPECT_EQ(g.gold, 5000);
  EXPECT_EQ(g.heart, 12);
  EXPECT_EQ(g.cashFree, 7);
  EXPECT_EQ(g.cashPay, 3);
  EXPECT_EQ(g.inventoryId, 501);
  EXPECT_EQ(g.dressroomId, 601);
  EXPECT_EQ(g.userMarketId, 701);
  EXPECT_EQ(g.foodCount, 2);
  EXPECT_EQ(g.dailyResetTime, 123456);
  // A new record gets these dictionaries present but empty, so the checks look at presence before
  // size.
  EXPECT_TRUE(info->quests && info->quests->empty());
  EXPECT_TRUE(info->equipedDressroomItems && info->equipedDressroomItems->empty());
  EXPECT_TRUE(info->npcGoodFeelExps && info->npcGoodFeelExps->empty());
}

TEST_F(NetEntityTest, StacksOfOneItemAreSummedAndTheLaterUniqueItemOfAKeyWins) {
  // Item 1001 lies in two stacks, but the record has one entry per item id: 99 + 20 = 119.
  user_->Inventory->StackItemList = {Stack(1001, 99), Stack(2002, 5), Stack(1001, 20)};
  // Key 70 appears twice. The dictionary has one entry per key, so the later item 3003 with
  // colours 5 and 6 replaces 3001, and two entries remain.
  user_->Inventory->UniqueItemList = {Unique(70, 3001, 1), Unique(71, 3002, 2),
                                      Unique(70, 3003, 5)};

  proto::Obj<UserInfo> info;
  QmNetEntity::FromCD(info, *user_);

  ASSERT_TRUE(info->stackItemInventory);
  const auto& stacks = *info->stackItemInventory;
  ASSERT_EQ(stacks.size(), 2u);
  EXPECT_EQ(stacks.find(1001)->second->count, 119);
  EXPECT_EQ(stacks.find(1001)->second->itemId, 1001);
  EXPECT_EQ(stacks.find(2002)->second->count, 5);
  ASSERT_TRUE(info->dressroomItems);
  const auto& dress = *info->dressroomItems;
  ASSERT_EQ(dress.size(), 2u);
  const UserDressroomItem& later = *dress.find(70)->second;
  EXPECT_EQ(later.itemId, 3003);
  EXPECT_EQ(later.skinColorIdA, 5);
  EXPECT_EQ(later.skinColorIdB, 6);
}

// Quests and equipped items are left as they were, whereas the stacks and affinity entries are
// rebuilt from the player. An entry the player no longer has must therefore disappear.
TEST_F(NetEntityTest, AnExistingRecordKeepsQuestsAndEquipButLosesStaleItems) {
  auto info = std::make_shared<UserInfo>();
  info->quests.emplace();
  (*info->quests)[5] = std::make_shared<UserQuest>();
  info->equipedDressroomItems.emplace();
  (*info->equipedDressroomItems)[9] = std::make_shared<UserDressroomItem>();
  info->npcGoodFeelExps.emplace();
  (*info->npcGoodFeelExps)[1] = std::make_shared<UserGFInfo>();
  info->stackItemInventory.emplace();
  (*info->stackItemInventory)[4444] = std::make_shared<UserStackItem>();
  // Keeping this pointer lets the test tell a newly made deco record from an old one that was
  // written over.
  auto oldDeco = std::make_shared<DecoInfo>();
  oldDeco->currentDecoPoint = 999;
  info->decoInfo = oldDeco;
  auto profile = std::make_shared<UserProfile>();
  profile->showBirthday = true;  // not a written field: kept
  info->profile = profile;
  user_->Inventory->StackItemList = {Stack(1001, 1)};

  // A second handle to the same record. FromCD takes the handle by reference and could put a new
  // record in it, so comparing it with info afterwards shows that the existing one was filled.
  proto::Obj<UserInfo> same = info;
  QmNetEntity::FromCD(same, *user_);

  EXPECT_EQ(same, info);
  EXPECT_EQ(info->quests->size(), 1u);
  EXPECT_EQ(info->equipedDressroomItems->size(), 1u);
  // The player has no affinity entries, so the old entry for key 1 is gone, while the dictionary
  // itself stays present.
  EXPECT_TRUE(info->npcGoodFeelExps->empty());
  EXPECT_FALSE(info->stackItemInventory->contains(4444));
  EXPECT_TRUE(info->stackItemInventory->contains(1001));
  // The deco part is replaced by a new object, unlike the profile below, which is filled in place
  // and so keeps showBirthday.
  EXPECT_NE(info->decoInfo, oldDeco);
  EXPECT_EQ(info->profile, profile);
  EXPECT_TRUE(info->profile->showBirthday);
}

TEST_F(NetEntityTest, TutorialStateFollowsTheTwoFlagsWithCompleteAllFirst) {
  struct Case {
    bool all, mainRoom;
    int32_t expected;
  };
  // The first flag decides before the second is looked at: with it set the result is 2 whatever
  // the other says. The main-room flag alone gives 1, and neither gives 0.
  const Case cases[] = {{true, false, 2}, {true, true, 2}, {false, true, 1}, {false, false, 0}};
  for (const Case& c : cases) {
    // A separate tutorial object is passed in, so the flags come from this case and not from the
    // logged-in player.
    CDTutorial tutorial;
    tutorial.isCompletedAllTutorial = c.all;
    tutorial.isTutorialComplete_MainRoom = c.mainRoom;
    UserGameData data;
    QmNetEntity::FromCD(data, *user_->Profile, *user_->LevelInfo, *user_->Inventory, tutorial);
    EXPECT_EQ(data.completedAllTutorial, c.expected) << c.all << c.mainRoom;
  }
}

// An absent dictionary means the record does not carry that part. FromCD must not create it, even
// though the player has items that would go in.
TEST_F(NetEntityTest, AbsentDictionariesStayAbsent) {
  user_->Inventory->StackItemList = {Stack(1001, 3)};
  user_->Inventory->UniqueItemList = {Unique(70, 3001, 1)};
  proto::Map<int32_t, proto::Obj<UserStackItem>> stacks;
  proto::Map<int64_t, proto::Obj<UserDressroomItem>> dress;
  QmNetEntity::FromCD(stacks, *user_->Inventory);
  QmNetEntity::FromCD(dress, *user_->Inventory);
  EXPECT_FALSE(stacks.has_value());
  EXPECT_FALSE(dress.has_value());
}

TEST_F(NetEntityTest, TheWalletWritesMoneyOnly) {
  user_->Profile->SetGold(10);
  user_->Profile->SetHeart(2);
  user_->Profile->SetCash_Free(3);
  user_->Profile->SetCash_Pay(4);
  UserMoney money;
  // Points and badges are not among the written fields, so the values set here have to survive the
  // call.
  money.mPoint = 77;
  money.dBadge = 5;
  QmNetEntity::FromCD(money, *user_->Profile);
  EXPECT_EQ(money.gold, 10);
  EXPECT_EQ(money.heart, 2);
  EXPECT_EQ(money.cashFree, 3);
  EXPECT_EQ(money.cashPay, 4);
  EXPECT_EQ(money.mPoint, 77);
  EXPECT_EQ(money.dBadge, 5);
}

TEST_F(NetEntityTest, AnEquippedItemIsWrittenAsItsUniqueItem) {
  CDEquipItem equip;
  equip.Item_UniqueKey = 88;
  equip.SetItem_ID(4001);
  equip.SetSkinColorIdA(2);
  equip.SetSkinColorIdB(3);
  UserDressroomItem record;
  // The equipped item has no slot to give, so the record's own 6 must remain.
  record.slot = 6;
  QmNetEntity::FromCD(record, equip);
  EXPECT_EQ(record.id, 88);
  EXPECT_EQ(record.itemId, 4001);
  EXPECT_EQ(record.skinColorIdA, 2);
  EXPECT_EQ(record.skinColorIdB, 3);
  EXPECT_EQ(record.slot, 6);
}

// A home of two fields with three zones each, and placed objects with and without a crop.
class NetEntityHomeTest : public NetEntityTest {
 protected:
  // Builds the home on top of the base login. The keys are derived from the loop counters: fields
  // 100 and 101, zones 0 to 2 with keys 1000 to 1002, and zones 10 to 12 with keys 1010 to 1012.
  void SetUp() override {
    NetEntityTest::SetUp();
    user_->Profile->SetUserID("p-17");
    for (int f = 0; f < 2; ++f) {
      auto field = std::make_shared<CDField>();
      field->Field_UniqueKey = 100 + f;
      field->Field_ID = 10 + f;
      for (int z = 0; z < 3; ++z) {
        auto zone = std::make_shared<CDZone>();
        zone->Zone_ID = f * 10 + z;
        zone->Zone_UniqueKey = 1000 + f * 10 + z;
        // Repeats the field's key in the zone, because the written zone list is flat and this key
        // is what tells which field a zone belongs to.
        zone->Field_UniqueKey = field->Field_UniqueKey;
        // The floor skin is set on the first zone of a field and the wall skin on the second, so
        // swapped floor and wall fields would be noticed.
        zone->Skin_Floor->SetItem_ID(z == 0 ? 9001 : 0);
        zone->Skin_Wall->SetItem_ID(z == 1 ? 9002 : 0);
        field->ZoneDic.Set(zone->Zone_ID, zone);
      }
      user_->Home->FieldDic.Set(field->Field_UniqueKey, field);
    }
    auto bare = std::make_shared<CDFieldObject>();
    bare->FieldObject_UniqueKey = 501;
    bare->Parent_UniqueKey = 500;
    bare->Item_ID = 7001;
    bare->Zone_UniqueKey = 1000;
    // Made from the timestamp 4242, which must come back unchanged as upgradeTime.
    bare->UpgradeTime = QmUtil::UnixTimeStampToDateTime(4242);
    bare->isFlip = true;
    bare->baseTileCoord_X = 3;
    bare->baseTileCoord_Y = 4;
    // Leaves the position and parent at their defaults, since this object is there for its crop.
    auto farmed = std::make_shared<CDFieldObject>();
    farmed->FieldObject_UniqueKey = 502;
    farmed->Item_ID = 7002;
    farm_ = std::make_shared<CDFarm>();
    farm_->SetFarm_ID(66);
    // Two and five seconds after the epoch, expected as 2000 and 5000 milliseconds for seed and
    // harvest time.
    farm_->StartTime = rt::DateTime(1970, 1, 1, 0, 0, 2, rt::DateTimeKind::Utc);
    farm_->CompleteTime = rt::DateTime(1970, 1, 1, 0, 0, 5, rt::DateTimeKind::Utc);
    // The larger id goes in first, so the expected lists 8101, 8100 and 2, 1 show that entries
    // keep the order they were added in and are not sorted.
    farm_->QuestItemDic.Set(8101, 2);
    farm_->QuestItemDic.Set(8100, 1);
    farmed->SetCurrentFarm(farm_);
    // Key 101 is the second field, so the first one has no objects and adds nothing to the flat
    // object list.
    auto second = user_->Home->GetFieldByUniqueKey(101);
    // The dictionary is keyed by the client key, which is not set here. The two objects need
    // different ones, or the second Set would replace the first.
    second->FieldObjectDic.Set(bare->FieldObject_ClientKey, bare);
    second->FieldObjectDic.Set(farmed->FieldObject_ClientKey, farmed);
  }
  // Kept so that a test can add to the crop after SetUp, as the one for rare items does.
  std::shared_ptr<CDFarm> farm_;
};

TEST_F(NetEntityHomeTest, FieldsZonesAndObjectsBecomeFlatListsGroupedByField) {
  // The record exists beforehand but has just its field list; the zone and object lists are
  // created by the call.
  auto data = std::make_shared<UserFieldData>();
  data->fields.emplace();
  data->fields->push_back(std::make_shared<UserField>());  // stale: dropped

  proto::Obj<UserFieldData> same = data;
  QmNetEntity::FromCD(same, *user_);

  EXPECT_EQ(same, data);
  EXPECT_EQ(data->playerId, "p-17");
  ASSERT_EQ(data->fields->size(), 2u);
  EXPECT_EQ((*data->fields)[0]->fieldId, 10);
  EXPECT_EQ((*data->fields)[1]->fieldId, 11);
  ASSERT_EQ(data->zones->size(), 6u);
  std::vector<int32_t> zoneIds;
  for (const auto& zone : *data->zones) zoneIds.push_back(zone->zoneId);
  // All zones of field 100 come before those of field 101, in the order they were added.
  EXPECT_EQ(zoneIds, (std::vector<int32_t>{0, 1, 2, 10, 11, 12}));
  const UserZone& firstZone = *(*data->zones)[0];
  EXPECT_EQ(firstZone.zoneSeq, 1000);
  EXPECT_EQ(firstZone.fieldSeq, 100);
  EXPECT_EQ(firstZone.floorSkinItemId, 9001);
  EXPECT_EQ(firstZone.wallSkinItemId, 0);
  EXPECT_EQ((*data->zones)[1]->wallSkinItemId, 9002);
  // Both objects of the second field arrive in one list, in the order they were placed, which the
  // two index lookups below depend on.
  ASSERT_EQ(data->dovrelFieldObjects->size(), 2u);

  const UserFieldObject& bare = *(*data->dovrelFieldObjects)[0];
  EXPECT_EQ(bare.id, 501);
  EXPECT_EQ(bare.parentId, 500);
  EXPECT_EQ(bare.itemId, 7001);
  EXPECT_EQ(bare.zoneSeq, 1000);
  EXPECT_EQ(bare.upgradeTime, 4242);
  EXPECT_TRUE(bare.isFlip);
  EXPECT_EQ(bare.posX, 3);
  EXPECT_EQ(bare.posY, 4);
  // Without a crop the farming id and both times are 0, and the rare item lists are absent, not
  // empty.
  EXPECT_EQ(bare.farmingDataId, 0);
  EXPECT_EQ(bare.seedTime, 0);
  EXPECT_EQ(bare.harvestTime, 0);
  EXPECT_FALSE(bare.gachaRareItemIdList.has_value());
  EXPECT_FALSE(bare.gachaRareItemAmountList.has_value());

  const UserFieldObject& farmed = *(*data->dovrelFieldObjects)[1];
  EXPECT_EQ(farmed.farmingDataId, 66);
  EXPECT_EQ(farmed.seedTime, 2000);
  EXPECT_EQ(farmed.harvestTime, 5000);
  EXPECT_EQ(farmed.questItemIdList, (std::vector<int32_t>{8101, 8100}));
  EXPECT_EQ(farmed.questItemAmountList, (std::vector<int32_t>{2, 1}));
  // This crop has no rare items, so the list is present and empty. That differs from the absent
  // list of an object without a crop.
  EXPECT_EQ(farmed.gachaRareItemIdList, std::vector<int32_t>{});
}

TEST_F(NetEntityHomeTest, AnObjectWithoutACropClearsTheOldCropOfItsRecord) {
  // Filled with leftovers of an earlier crop, so the zeros and absent lists below can come from
  // the call alone.
  UserFieldObject record;
  record.farmingDataId = 5;
  record.seedTime = 9;
  record.harvestTime = 9;
  record.gachaRareItemIdList = std::vector<int32_t>{1};
  record.gachaRareItemAmountList = std::vector<int32_t>{1};
  // The state is not written by the conversion, so 3 has to survive while the crop fields are
  // cleared.
  record.state = 3;
  QmNetEntity::FromCD(record, *user_->Home->GetFieldObjectByFieldObjectUniqueKey(501));
  EXPECT_EQ(record.farmingDataId, 0);
  EXPECT_EQ(record.seedTime, 0);
  EXPECT_EQ(record.harvestTime, 0);
  EXPECT_FALSE(record.gachaRareItemIdList.has_value());
  EXPECT_FALSE(record.gachaRareItemAmountList.has_value());
  EXPECT_EQ(record.state, 3);
}

TEST_F(NetEntityHomeTest, ACropReplacesTheOldRareAndQuestItemsOfItsRecord) {
  // Added to the crop already planted in SetUp, so object 502 now has one rare item beside its two
  // quest items.
  farm_->RareItemDic.Set(8200, 4);
  UserFieldObject record;
  // The old lists are longer than the new ones. Ending with the single id 8200 shows that they are
  // replaced and neither appended to nor partly overwritten.
  record.gachaRareItemIdList = std::vector<int32_t>{1, 2};
  record.gachaRareItemAmountList = std::vector<int32_t>{1, 2};
  record.questItemIdList = std::vector<int32_t>{3};
  record.questItemAmountList = std::vector<int32_t>{3};
  QmNetEntity::FromCD(record, *user_->Home->GetFieldObjectByFieldObjectUniqueKey(502));
  EXPECT_EQ(record.gachaRareItemIdList, std::vector<int32_t>{8200});
  EXPECT_EQ(record.gachaRareItemAmountList, std::vector<int32_t>{4});
  // The id list and the amount list are read together by position: 2 of item 8101 and 1 of item
  // 8100.
  EXPECT_EQ(record.questItemIdList, (std::vector<int32_t>{8101, 8100}));
  EXPECT_EQ(record.questItemAmountList, (std::vector<int32_t>{2, 1}));
}

TEST_F(NetEntityHomeTest, TheHomeStepSkipsAbsentLists) {
  proto::List<proto::Obj<UserField>> fields;
  // Present but empty, while the other two lists are absent. An empty list is filled with the
  // home's 2 × 3 = 6 zones, and an absent one stays absent.
  proto::List<proto::Obj<UserZone>> zones = std::vector<proto::Obj<UserZone>>{};
  proto::List<proto::Obj<UserFieldObject>> objects;
  QmNetEntity::FromCD(fields, zones, objects, *user_->Home);
  EXPECT_FALSE(fields.has_value());
  EXPECT_FALSE(objects.has_value());
  EXPECT_EQ(zones->size(), 6u);
}

}  // namespace
