/*
 * Checks the player's arithmetic over what is held, worn and placed: item counts, limits, free
 * slots, craftable amounts, count texts, deco points, picker lists and buffs. Each fixture loads
 * small tables, logs a player in and sets up a state whose sums can be done by hand. The tests
 * then change that state through the inventory, field or pet house and ask the player again. The
 * expected numbers depend on the table rows, so a changed row means working out the traces again.
 */
#include "context/character/cd_char.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_perfume.h"
#include "context/level/cd_level_info.h"
#include "context/pet/cd_pet_house.h"
#include "context/profile/cd_profile.h"
#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "../../player_fixture.h"

namespace player_test {
namespace {

// Items: 10-12 one upgrade chain (group 5), 20/21 one share group (7; 21 weighs 2), 30 a cloth,
// 40 a material, 50 a limited product, 60 a place item.
constexpr const char* kItems =
    "INSERT INTO ItemData (ItemId, ItemGroupId, LimitShareGroupId, ItemType, UseSlot, IsUnique, MaxStack,"
    " IsLimit, LimitCntLevel, LimitCnt, Upgradeable, SkinColorAId, SkinColorBId) VALUES"
    " (10, 5, 0, 2, 1, 0, 99, 1, '1', '10', 1, 0, 0),"
    " (11, 5, 0, 2, 1, 0, 99, 1, '1', '10', 1, 0, 0),"
    " (20, 0, 7, 0, 1, 0, 99, 1, '1', '9', 0, 0, 0),"
    " (21, 0, 7, 0, 1, 0, 99, 1, '1', '9', 0, 0, 0),"
    " (30, 0, 0, 3, 1, 1, 1, 0, NULL, NULL, 0, 4, 5),"
    " (40, 0, 0, 0, 1, 0, 99, 0, NULL, NULL, 0, 0, 0),"
    " (41, 0, 0, 0, 1, 0, 99, 0, NULL, NULL, 0, 0, 0),"
    " (50, 0, 0, 0, 1, 0, 99, 1, '1', '5', 0, 0, 0),"
    " (60, 0, 0, 2, 1, 0, 99, 0, NULL, NULL, 0, 0, 0),"
    " (100, 0, 0, 100, 1, 0, 99, 0, NULL, NULL, 0, 0, 0);"
    "INSERT INTO LimitShareGroup (LsgIndex, LsgId, LsgItemId, LsgLimitCnt, IsShow) VALUES"
    " (1, 7, 20, 1, 1), (2, 7, 21, 2, 1);"
    "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 1), (2, 2), (3, 3);"
    "INSERT INTO InventoryExpandData (InvenId, MaxCnt) VALUES (0, 1), (1, 3), (2, 10);"
    "INSERT INTO DressroomExpandData (DressroomId, MaxCnt) VALUES (0, 1);";

// Inventory steps of the table above: capacity 1, 3, 10; a step without a row holds what is used.
constexpr int32_t kStepOne = 0, kStepThree = 1, kStepTen = 2, kStepFull = 99;

// Gives each test a player with an empty current field and ten inventory slots, plus short helpers
// that add stacks, dress-room pieces and placed objects.
class PlayerItemsTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    OpenTables(kItems);
    user_ = &NewLogin();
    field_ = std::make_shared<CDField>();
    field_->Field_UniqueKey = 1;
    user_->Home->FieldDic.Set(1, field_);
    user_->Home->SetCurrentField(field_);
    // Comes last, because the step is looked up in the tables and applied to the player's
    // inventory, which both have to exist by now.
    Capacity(kStepTen);
  }
  // Hands the inventory its own stack list back with another step, so the stacks stay and the
  // capacity changes. For kStepFull the result depends on the slots in use at the call, so stacks
  // must be added first.
  void Capacity(int32_t step) { user_->Inventory->SetSlotCountInfo(user_->Inventory->StackItemList, step); }
  void Stack(int32_t itemId, int32_t count) { user_->Inventory->AddStackItem(itemId, count); }
  // Adds the piece as a server change would, through the modified-info path. Colours left at 0
  // mean an uncoloured piece.
  void Unique(int64_t key, int32_t itemId, int32_t a = 0, int32_t b = 0) {
    UserDressroomItem item;
    item.id = key;
    item.itemId = itemId;
    item.skinColorIdA = a;
    item.skinColorIdB = b;
    user_->Inventory->SetByModifiedInfo(&item);
  }
  void Place(int64_t key, int32_t itemId) {
    auto object = std::make_shared<CDFieldObject>();
    object->FieldObject_UniqueKey = key;
    object->Item_ID = itemId;
    // The dictionary is keyed by the object's own client key; the key passed to this helper
    // becomes the unique key.
    field_->FieldObjectDic.Set(object->FieldObject_ClientKey, object);
  }
  CDUser* user_ = nullptr;
  std::shared_ptr<CDField> field_;
};

TEST_F(PlayerItemsTest, GroupedItemsCountTheirWholeChainOrWeightedShare) {
  // In the upgrade chain the 3 + 2 held units and the 1 placed object make 6, or 5 when the second
  // argument limits the count to the inventory.
  Stack(10, 3);
  Stack(11, 2);
  Place(1, 11);
  Stack(20, 4);
  Stack(21, 5);
  Unique(9, 30);
  Place(2, 60);
  Stack(40, 6);
  // An upgrade chain counts every stack and placed object of the group, whatever grade.
  EXPECT_EQ(user_->GetItemCurrentCount(10, false, false, false), 6);
  EXPECT_EQ(user_->GetItemCurrentCount(10, true, false, false), 5);
  // A share group weighs each member's stacks.
  EXPECT_EQ(user_->GetItemCurrentCount(20, true, false, false), 4 + 5 * 2);
  // A place item counts its placed objects unless only the inventory is asked.
  EXPECT_EQ(user_->GetItemCurrentCount(60, false, false, false), 1);
  EXPECT_EQ(user_->GetItemCurrentCount(60, true, false, false), 0);
  // Item 40 belongs to no group, so its count is just its own stack; an id without a table row
  // counts as 0.
  EXPECT_EQ(user_->GetItemCurrentCount(40, false, false, false), 6);
  EXPECT_EQ(user_->GetItemCurrentCount(999, false, false, false), 0);
}

TEST_F(PlayerItemsTest, DressRoomCountsFollowColourAndEquipTests) {
  Unique(1, 30);        // uncoloured
  Unique(2, 30, 4, 5);  // the item's own colours
  Unique(3, 30, 6, 5);  // dyed
  EXPECT_EQ(user_->GetUniqItemCount(30, false, false), 3);
  // The second argument leaves out dyed pieces. Piece 3 differs from the item's colours 4 and 5 in
  // its first colour alone, and that is enough to drop it: 3 - 1 = 2.
  EXPECT_EQ(user_->GetUniqItemCount(30, true, false), 2);
  // Worn by an avatar preset.
  user_->Inventory->SetUniqItemAvatarId(1, 4);
  // Piece 1 now belongs to avatar 4 and leaves the default count, 3 - 1 = 2; the last argument
  // brings it back. IsEnoughItem works from the count without worn pieces, so 2 are enough and 3
  // are not.
  user_->Inventory->UpdateUniqueSlotCountInfo();
  EXPECT_EQ(user_->GetUniqItemCount(30, false, false), 2);
  EXPECT_EQ(user_->GetUniqItemCount(30, false, true), 3);
  EXPECT_TRUE(user_->IsEnoughItem(30, 2, false));
  EXPECT_FALSE(user_->IsEnoughItem(30, 3, false));
}

TEST_F(PlayerItemsTest, LimitAtLevelFallsBackToTheFirstCount) {
  // The two lists are read in pairs, the highest level reached choosing the count. Level 25
  // reaches 20 and gets 8. Level 10 lands on a count of 0 and level 0 is below every step, so both
  // fall back to the first count, 5.
  const std::vector<int32_t> levels{1, 10, 20}, counts{5, 0, 8};
  const std::pair<int32_t, int32_t> cases[] = {{1, 5}, {10, 5}, {25, 8}, {0, 5}};
  for (auto [level, limit] : cases) {
    user_->LevelInfo->SetUserLevel(level);
    EXPECT_EQ(user_->GetItemLimitCount(levels, counts), limit) << "level " << level;
  }
  // With no counts there is nothing to fall back to, and the limit is 0.
  EXPECT_EQ(user_->GetItemLimitCount(levels, {}), 0);
}

TEST_F(PlayerItemsTest, EnoughLimitWeighsTheAdditionByItsShare) {
  user_->LevelInfo->SetUserLevel(1);
  Stack(20, 2);  // held share 2 of 9
  EXPECT_TRUE(user_->IsEnoughLimitCount(21, 3));   // 2 + 3 x 2 = 8
  EXPECT_FALSE(user_->IsEnoughLimitCount(21, 4));  // 10
  Stack(21, 3);                                    // held 8
  // An addition of 0 asks whether the held share is strictly below the limit of 9: 8 passes here,
  // while 9 fails two lines further on.
  EXPECT_TRUE(user_->IsEnoughLimitCount(20, 0));   // one more still below
  Stack(20, 1);                                    // held 9
  EXPECT_FALSE(user_->IsEnoughLimitCount(20, 0));
  EXPECT_TRUE(user_->IsEnoughLimitCount(40, 1000));  // not limited
  // An id without a table row is refused, unlike item 40, which has a row but no limit.
  EXPECT_FALSE(user_->IsEnoughLimitCount(999, 1));
}

TEST_F(PlayerItemsTest, SlotsForAnAdditionUseTheRoomOfThatItemsOwnStacks) {
  // A stack holds 99, so 150 splits into 99 + 51 and the second stack has 99 - 51 = 48 left.
  Stack(40, 150);  // two slots, 48 units of room in the last
  Capacity(kStepThree);  // one free
  EXPECT_TRUE(user_->IsEnoughInventorySlotCount(40, 48, nullptr, nullptr));
  EXPECT_TRUE(user_->IsEnoughInventorySlotCount(40, 60, nullptr, nullptr));    // 12 left: one slot
  // Of the 148 units, 48 fill the partial stack and 100 remain, one more than a single stack can
  // take, so the one free slot is not enough.
  EXPECT_FALSE(user_->IsEnoughInventorySlotCount(40, 48 + 100, nullptr, nullptr));
  // Consuming 51 units of item 40 frees its partial stack.
  const std::vector<int32_t> req{40}, reqCount{51};
  // 150 units of item 41 need two slots. One is free, and using up 51 of item 40 leaves 99 in one
  // stack, which frees the other.
  EXPECT_TRUE(user_->IsEnoughInventorySlotCount(41, 150, &req, &reqCount));

  // A grouped item: the chain's other grades do not share a stack with it.
  Stack(11, 98);
  // This step has no table row, so the capacity equals the slots in use and none is free. From
  // here an addition must fit into an existing stack.
  Capacity(kStepFull);
  // Item 10 has no stack of its own and is refused even though item 11 of the same chain has room
  // for one; item 11 itself goes from 98 to 99.
  EXPECT_FALSE(user_->IsEnoughInventorySlotCount(10, 1, nullptr, nullptr));
  EXPECT_TRUE(user_->IsEnoughInventorySlotCount(11, 1, nullptr, nullptr));
  EXPECT_TRUE(user_->IsEnoughInventorySlotCount(100, 500, nullptr, nullptr));  // a value item
}

TEST_F(PlayerItemsTest, ItemSlotCountFlags) {
  // Starting at -1 shows whether the outputs were written: on lists of unequal length the call
  // returns before it touches them.
  int32_t needStack = -1, needUnique = -1;
  EXPECT_EQ(user_->IsEnoughItemSlotCount({40, 30}, {1, 2, 3}, needStack, needUnique),
            CDUser::ArrayMissmatch);
  EXPECT_EQ(needStack, -1);
  Capacity(kStepOne);
  user_->Inventory->UpdateUniqueSlotCountInfo();
  // The unknown id 999 sets its flag but does not end the loop, so the pieces after it are still
  // counted. That is why four flags come back together, the expand flag among them since larger
  // steps exist in the table.
  const int32_t result = user_->IsEnoughItemSlotCount({40, 999, 30}, {150, 1, 2}, needStack, needUnique);
  EXPECT_EQ(result, CDUser::ItemDataIsNull | CDUser::StackItemOver | CDUser::IsCanInventoryExpand |
                        CDUser::UniqueItemOver);
  // The output is the number of slots required, 150 units at 99 a stack, and not the shortfall
  // against the single slot.
  EXPECT_EQ(needStack, 2);
  EXPECT_EQ(needUnique, 2);
}

TEST_F(PlayerItemsTest, MakePossibleCountFollowsMaterialsAndTheProductLimit) {
  const std::vector<int32_t> req{40, 41}, reqCount{2, 3};
  Stack(40, 7);
  Stack(41, 10);
  const std::vector<int32_t> free{60}, limited{50}, one{1};
  // The scarcest material decides, in whole units: 7 / 2 = 3 and 10 / 3 = 3.
  EXPECT_EQ(user_->GetMakePossibleCount(&free, &one, &req, &reqCount), 3);
  user_->LevelInfo->SetUserLevel(1);
  Stack(50, 4);  // limit 5, held 4
  // The materials would allow 3, but the limit leaves room for 5 - 4 = 1.
  EXPECT_EQ(user_->GetMakePossibleCount(&limited, &one, &req, &reqCount), 1);
  Stack(50, 2);  // held 6, above the limit
  // With 6 held the remaining room is 5 - 6 = -1; the result stops at 0 and never turns negative.
  EXPECT_EQ(user_->GetMakePossibleCount(&limited, &one, &req, &reqCount), 0);
  // The second form with no produced count: nothing can be weighed against the limit.
  const std::vector<int32_t> none;
  EXPECT_EQ(user_->GetMakePossibleCount(50, &none, &req, &reqCount), 0);
  // A missing list of required counts gives 0, even for an item without a limit.
  EXPECT_EQ(user_->GetMakePossibleCount(60, &one, &req, nullptr), 0);
}

TEST_F(PlayerItemsTest, CountTexts) {
  user_->LevelInfo->SetUserLevel(1);
  Stack(50, 2);
  // The second argument is added to what is held: 2 + 1 = 3 of 5. Without a limit the text is the
  // number alone, and without item data it is empty.
  EXPECT_EQ(user_->GetItemCountText(DBC_ItemData::GetData(50), 1), "3/5");
  EXPECT_EQ(user_->GetItemCountText(DBC_ItemData::GetData(40), 1), "1");
  EXPECT_EQ(user_->GetItemCountText(nullptr, 1), "");
  // Holding exactly the needed 2 picks the second colour, and the whole text forms one span. In
  // the next call 2 of 3 is short: the held part takes the third colour and the needed part the
  // fourth, each closed by its own mark.
  EXPECT_EQ(user_->GetItemCountTextApplyColor(50, 2, "[g]", "[e]", "[r]", "[w]", false, false, true), "[e]2/2[-]");
  EXPECT_EQ(user_->GetItemCountTextApplyColor(50, 3, "[g]", "[e]", "[r]", "[w]", false, false, false),
            "[r]2[-][w]/3[-]");
}

// ---- Deco points

class PlayerDecoTest : public PlayerTest {
 protected:
  // Each deco test starts from the 100 points of the level 1 preset plus one placed lamp worth 10,
  // so 110 in all. The lamp also counts for 2 penalty tiles.
  void SetUp() override {
    PlayerTest::SetUp();
    OpenTables(
        "INSERT INTO ItemData (ItemId, DecoPoint, DecoPanaltyTileCnt, PlaceType) VALUES"
        " (1, 10, 2, 0), (2, -5, 0, 0), (3, 5, 0, 0), (4, 0, 28, 0);"
        "INSERT INTO ZoneList (ZoneId, PlaceableTileCount) VALUES (50, 120);"
        "INSERT INTO FieldList (FieldId, FieldType, MaxDecoPointEachLevelList) VALUES (60, 2, '50|70');"
        "INSERT INTO UserPreset (UserLevel, DecoPoint) VALUES (1, 100);"
        "INSERT INTO DecoBonus (DecoBonusId, MinDeco, MaxDeco, DecoRate) VALUES (1, 0, 200, 3);");
    user_ = &NewLogin();
    field_ = std::make_shared<CDField>();
    field_->Field_UniqueKey = 1;
    user_->Home->FieldDic.Set(1, field_);
    user_->Home->SetCurrentField(field_);
    lamp_ = std::make_shared<CDFieldObject>();
    lamp_->FieldObject_UniqueKey = 11;
    lamp_->Item_ID = 1;
    field_->FieldObjectDic.Set(lamp_->FieldObject_ClientKey, lamp_);
  }
  CDUser* user_ = nullptr;
  std::shared_ptr<CDField> field_;
  std::shared_ptr<CDFieldObject> lamp_;
};

TEST_F(PlayerDecoTest, TestItemChangesOnlyTheReturnedValues) {
  DecoInfo base, minus, plus;
  EXPECT_EQ(user_->GetCalculateDecoPoint(0, &base, nullptr, nullptr), 110);
  EXPECT_EQ(base.maxDecoPoint, 110);
  // The total of 110 lies in the bonus row from 0 to 200, whose rate is 3.
  EXPECT_EQ(base.decoBonusRate, 3);
  // The first argument is an item counted as if it were placed, with 0 for none; the field itself
  // does not change. A negative item lowers the used points, 110 - 5 = 105, while a positive one
  // raises the maximum, 110 + 5 = 115.
  EXPECT_EQ(user_->GetCalculateDecoPoint(2, &minus, nullptr, nullptr), 105);
  EXPECT_EQ(minus.usedDecoPoint, base.usedDecoPoint - 5);
  EXPECT_EQ(user_->GetCalculateDecoPoint(3, &plus, nullptr, nullptr), 115);
  EXPECT_EQ(plus.maxDecoPoint, base.maxDecoPoint + 5);
  EXPECT_EQ(user_->GetCalculateDecoPoint(999, nullptr, nullptr, nullptr), 110);  // no row: ignored
  // Objects to leave out are named by client key. Without the lamp just the preset's 100 remains.
  const std::vector<int64_t> ignore{lamp_->FieldObject_ClientKey};
  EXPECT_EQ(user_->GetCalculateDecoPoint(0, nullptr, nullptr, &ignore), 100);
}

TEST_F(PlayerDecoTest, PenaltyByTilesAndBuffAndItsLimit) {
  // 2 tiles of the lamp and 28 of a rug in an open zone of 120 placeable tiles.
  field_->AddFieldObject(4, 0, false, 0, 0);
  // The zone's 120 tiles count as room while its state is Opened; closing it further down takes
  // them away again.
  field_->GetZone(50, true)->ZoneState = eQmZoneState::Opened;
  DecoInfo info;
  // The penalty is the share of filled tiles in percent: (2 + 28) x 100 / 120 = 25.
  EXPECT_FLOAT_EQ(user_->GetCalculateDecoPenalty(0, &info, nullptr, nullptr), 25.0f);
  EXPECT_EQ(info.filledTileCount, 30);
  // Trying a second lamp adds its 2 tiles to the 30 filled ones, giving about 26.67 without
  // placing it.
  EXPECT_FLOAT_EQ(user_->GetCalculateDecoPenalty(1, nullptr, nullptr, nullptr), 32 * 100.0f / 120.0f);
  // The limit is set to the exact current penalty to pin the comparison: 25 is still allowed,
  // 26.67 is over.
  QmServerConstants::Get()->SetDECO_PENALTY_LIMIT(25.0f);
  EXPECT_FALSE(user_->IsCheckDecoPenalty(0, nullptr, nullptr, nullptr));  // equal is not over
  EXPECT_TRUE(user_->IsCheckDecoPenalty(1, nullptr, nullptr, nullptr));
  // A home without tiles is not crowded (and never refuses every placement).
  field_->GetZone(50, true)->ZoneState = eQmZoneState::Closed;
  // With no placeable tiles the formula would divide by 0, so the result is fixed at 0 and stays
  // under the limit.
  EXPECT_EQ(user_->GetCalculateDecoPenalty(0, nullptr, nullptr, nullptr), 0.0f);
  EXPECT_FALSE(user_->IsCheckDecoPenalty(0, nullptr, nullptr, nullptr));
}

TEST_F(PlayerDecoTest, WrongPositionsAndRoomDecoReachTheProfile) {
  auto wrong = std::make_shared<CDFieldObject>();
  wrong->FieldObject_UniqueKey = 12;
  wrong->Item_ID = 3;
  wrong->SetIsWrongPosition(true);
  field_->FieldObjectDic.Set(wrong->FieldObject_ClientKey, wrong);
  // Set by hand and unrelated to the field's own sum, so the displayed value is easy to follow: 20
  // less the 5 points of the misplaced item is 15.
  user_->Profile->SetDecoPoint(20);
  user_->UpdateWrongPositionPenaltyPoint();
  EXPECT_EQ(user_->Profile->WrongPositionPenaltyPoint(), 5);
  EXPECT_EQ(user_->Profile->DisplayDecoPoint(), 15);
  auto room = std::make_shared<CDRoomInfo>();
  // The room replaces the 20 with its own total of 33. Its level 1 picks the first entry of the
  // list 50|70, so the cap shown beside it is 50.
  room->Field_UniqueKey = 1;
  room->Field_ID = 60;  // a room whose level-1 cap is 50
  room->m_Level = 1;
  room->m_TotalDeco = 33;
  user_->Home->AddRoomInfo(room);
  user_->UpdateRoomDeconInfo();
  EXPECT_EQ(user_->Profile->DecoPoint(), 33);
  EXPECT_EQ(user_->Profile->PlusDecoPoint(), 50);
}

}  // namespace
}  // namespace player_test

namespace player_test {
namespace {

// Market picker lists, and buffs from worn items, perfumes and the equipped pet.
class PlayerListsTest : public PlayerTest {
 protected:
  // The buff columns are lists read by position: item 4 pairs kind 9 with 20 and kind 1 with 7,
  // and item 5 pairs kind 9 with 15.
  void SetUp() override {
    PlayerTest::SetUp();
    OpenTables(
        "INSERT INTO ItemData (ItemId, ItemType, InvenTapType, IsTrade, IsShow, SortIndex, UseSlot, BuffDesc, BuffDescValue,"
        " BuffID, BuffValue)"
        " VALUES (1, 0, 3, 1, 1, 5, 1, NULL, NULL, NULL, NULL), (2, 0, 3, 1, 1, 1, 1, NULL, NULL, NULL, NULL),"
        " (3, 0, 3, 0, 1, 0, 1, NULL, NULL, NULL, NULL),"
        " (4, 3, 0, 1, 1, 3, 1, '9|1', '20|7', '9|1', '20|7'), (5, 1, 4, 1, 1, 0, 1, '9', '15', '9', '15');"
        "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 1), (1, 2), (3, 3);"
        "INSERT INTO PetBuffPresetData (PBPId, PBPBuffType, PBPBuffTypeValue) VALUES (12, 4, 33);"
        "INSERT INTO PetBuffInfo (PetBuffId, PetBuffType, PetBuffEv1) VALUES (12, 4, 12);");
    user_ = &NewLogin();
  }
  CDUser* user_ = nullptr;
};

TEST_F(PlayerListsTest, PickerListMergesStacksAndSortsByIndex) {
  user_->Inventory->AddStackItem(1, 2);
  user_->Inventory->AddStackItem(2, 1);
  user_->Inventory->AddStackItem(3, 9);  // not tradable
  // Unlike AddStackItem, this leaves a separate second stack, which gives the picker something to
  // merge.
  user_->Inventory->AddCDInventoryItem(1, 3, eItemState_None);  // a second stack of 1
  // The stacks of item 1 merge to 2 + 3 = 5. Item 2 comes first by sort index, 1 before 5, and
  // item 3 is left out although its index 0 would lead.
  const auto materials = user_->GetInventoryItemByItemType(0);
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_EQ(materials[0]->Item_ID(), 2);
  EXPECT_EQ(materials[1]->Item_ID(), 1);
  EXPECT_EQ(materials[1]->Item_Count(), 5);
  UserDressroomItem cloth;
  cloth.id = 9;
  cloth.itemId = 4;
  user_->Inventory->SetByModifiedInfo(&cloth);
  const auto clothes = user_->GetInventoryItemByItemType(3);
  ASSERT_EQ(clothes.size(), 1u);
  // Compares pointers: a dress-room piece is passed on as it is, so changing it through the list
  // changes the inventory.
  EXPECT_EQ(clothes[0], user_->Inventory->UniqueItemList[0]);  // the inventory's own object
}

TEST_F(PlayerListsTest, BuffsAddWornItemsAndPerfumesAndThePetByItsKind) {
  auto worn = std::make_shared<CDEquipItem>();
  worn->Item_UniqueKey = 1;
  worn->SetByItemId(4);
  user_->Char->AddEquip(eEquip::Clothes, worn);
  proto::Map<int32_t, proto::Obj<UserItemConsumingBuff>> perfumes;
  perfumes.emplace();
  auto perfume = std::make_shared<UserItemConsumingBuff>();
  perfume->itemId = 5;
  perfume->endTime = 4'000'000'000'000;  // far ahead
  (*perfumes)[1] = perfume;
  user_->Perfume->SetByDB(perfumes);
  // The worn item gives 20 and the perfume 15 for the same kind, 35 together. The other kind is on
  // the worn item alone, hence 7.
  EXPECT_EQ(user_->GetBuffValue(Ref_BuffDesc::BN_DECOPENALTY), 35);
  EXPECT_EQ(user_->GetBuffValue(Ref_BuffDesc::BN_FARMEXP), 7);
  EXPECT_EQ(user_->GetBuffValueByPet(4), 0);  // no pet equipped
  UserPetInfo pet;
  pet.petUid = 1;
  pet.buffId = 12;
  pet.evolutionStep = 1;
  pet.isEquip = true;
  user_->PetHouse->AddPet(pet);
  // The pet's buff 12 leads through its row to preset 12 of kind 4, whose value is 33. Kind 5 has
  // no such row and gives 0, so the pet's value goes to its own kind alone.
  EXPECT_EQ(user_->GetBuffValueByPet(4), 33);
  EXPECT_EQ(user_->GetBuffValueByPet(5), 0);
}

}  // namespace
}  // namespace player_test
