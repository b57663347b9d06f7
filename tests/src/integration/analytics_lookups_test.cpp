// What the analytics reports read from the tables and the player, and the records built from a
// response before it is applied.

#include <gtest/gtest.h>

#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/progress/cd_progress.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_item.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/reform_exchange_tables.h"
#include "gamedata/pets_shops/lucky_box_enums.h"
#include "gamedata/pets_shops/pet_data.h"
#include "gamedata/pets_shops/pet_lv_table.h"
#include "gamedata/pets_shops/shop_info.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/ui_string.h"
#include "gamedata/tables/value_format_type.h"
#include "gamedata/world/quest_step_table.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/home_records.h"
#include "network/messages/pet_messages.h"
#include "network/messages/shared_records.h"
#include "src/gamedata_support.h"

using namespace Quenmar::GameData;
using Zozaz = ZozazPlayManager;

// Checks the lookups against a small set of table rows, then the change records that compare a
// response with the player's present state. This one list of tables drives both the clearing and
// the schema script, so a table used by a new row has to be added here first. Each test calls Open
// to load its rows before it asks for anything, and reaches the player through the current client
// data that the fixture installs. Rows and client data are process-wide, so both are dropped again
// after every test.
#define QM_ANALYTICS_TEST_TABLES(X)                                                           \
  X(ItemData) X(ReformItemData) X(PetLvTable) X(PetData) X(AvatarInventoryExpandData)         \
  X(BuffDesc) X(ValueFormatType) X(UIString) X(ShopInfo) X(PriceType) X(QuestStepTable)

namespace {

// Expands the list into one Clear call for each table, so rows cached by an earlier test can't
// answer a lookup in this one.
void ClearTables() {
#define QM_CLEAR_(T) DBC_##T::Clear();
  QM_ANALYTICS_TEST_TABLES(QM_CLEAR_)
#undef QM_CLEAR_
}

class AnalyticsLookupsTest : public ::testing::Test {
 protected:
  // The new client data goes in last, after the context singletons are reset, and User() reads
  // from it, so each test starts with a player of its own.
  void SetUp() override {
    gamedata_test::ResetFramework();
    ClearTables();
    ResetContextSingletons();
    ClientData::SetCurrent(std::make_shared<ClientData>());
  }
  void TearDown() override {
    ClientData::SetCurrent(nullptr);
    ClearTables();
    gamedata_test::ResetFramework();
  }
  // Puts the CREATE TABLE statement of every listed table ahead of the inserts. A table without
  // rows, such as PriceType here, therefore still exists and reads as empty.
  void Open(const std::string& inserts) {
    std::string script;
#define QM_SCHEMA_(T) script += DBC_CreateTableSql(DBC_##T::TableInfo());
    QM_ANALYTICS_TEST_TABLES(QM_SCHEMA_)
#undef QM_SCHEMA_
    gamedata_test::UseTextImage({script + inserts});
  }
  // The reference is good only until TearDown, which takes the current client data away.
  CDUser& User() { return *ClientData::MyUser(); }
};

// Pet 1 is of grade 2. Level rows: 2 needs 10, 3 needs 25 (grade 2, step 1); 9 at step 2.
// Item 5 is a grade-3 item worth 4 deco points; 100000005 its reform at grade 0 worth 11.
const char* kRows = R"(
INSERT INTO PetData (PetId, PetGrade) VALUES (1, 2);
INSERT INTO PetLvTable (PetLv, PetG2E1to2Exp, PetG2E2to3Exp) VALUES (1, 0, 0), (2, 10, 9), (3, 25, 9);
INSERT INTO ItemData (ItemId, Grade, DecoPoint, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (5, 3, 4, 'Lamp', 'Lamp', 'Lamp'), (6, 0, 0, 'Rug', 'Rug', 'Rug');
INSERT INTO ReformItemData (ItemId, OriginalId, ReformGrade, DecoPoint) VALUES (100000005, 5, 0, 11);
INSERT INTO AvatarInventoryExpandData (AvatarId, SlotDefaultName) VALUES (2, 'Second look');
INSERT INTO UIString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (1500, 'Deco', 'Deco', 'Deco'), (2001, 'Bag', 'Bag', 'Bag');
INSERT INTO ShopInfo (TabID, TabName_Kor, TabName_Eng, TabName_Jpn) VALUES (103, 'Craft', 'Craft', 'Craft');
INSERT INTO BuffDesc (Value, ValueFormat, ValueInDesc, Desc_Kor, Desc_Eng, Desc_Jpn) VALUES
  (5, 2, 1, 'Speed {0}', 'Speed {0}', 'Speed {0}'), (6, 2, 0, 'Luck', 'Luck', 'Luck'),
  (7, 99, 0, 'Orphan', 'Orphan', 'Orphan');
INSERT INTO ValueFormatType (Value, ValueFormat_Kor, ValueFormat_Eng, ValueFormat_Jpn) VALUES
  (2, '+{0}%', '+{0}%', '+{0}%');
INSERT INTO QuestStepTable (StepId, IsGenderCheck) VALUES (1, 1), (2, 0);
)";

}  // namespace

TEST_F(AnalyticsLookupsTest, PetLevelsFollowTheLevelTableAndTheTopStepHasTheTopLevel) {
  Open(kRows);
  auto pet = [](int32_t id, int32_t exp, int32_t step) {
    UserPetInfo info;
    info.petId = id;
    info.petExp = exp;
    info.evolutionStep = step;
    return info;
  };
  struct Case {
    const char* name;
    UserPetInfo pet;
    int32_t level;
  };
  // The grade 2, step 1 thresholds are 0, 10 and 25, so 24 points pass 10 but not 25 and give
  // level 2. At step 2, rows 2 and 3 both need 9, so 9 points reach level 3 at once. The top step
  // ignores the points, and a pet without a PetData row gives 0, not 1.
  for (const Case& c : {Case{"a threshold reached", pet(1, 10, 1), 2},
                        Case{"one point short", pet(1, 24, 1), 2},
                        Case{"the last row", pet(1, 25, 1), 3},
                        Case{"another step's column", pet(1, 9, 2), 3},
                        Case{"the top step", pet(1, 0, 5), 3},
                        Case{"no pet row", pet(9, 100, 1), 0}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Zozaz::GetPetLevel(c.pet), c.level);
  }
  // Index 1 is the second row, level 2, whose grade 2, step 1 column holds 10.
  const DBC_PetLvTable* row = DBC_PetLvTable::GetAll()->at(1);
  EXPECT_EQ(Zozaz::GetPetExpByLvTable(row, 2, 1), 10);
  // Grade 6, step 5 and a null row each give 0 instead of failing, so a caller can't tell them
  // from a real threshold of 0.
  EXPECT_EQ(Zozaz::GetPetExpByLvTable(row, 6, 1), 0);
  EXPECT_EQ(Zozaz::GetPetExpByLvTable(row, 2, 5), 0);
  EXPECT_EQ(Zozaz::GetPetExpByLvTable(nullptr, 2, 1), 0);
}

TEST_F(AnalyticsLookupsTest, AnEmptyLevelTableGivesThirtyAtTheTopStepAndOneOtherwise) {
  // Only the pet row is loaded; the level table exists but has no rows.
  Open("INSERT INTO PetData (PetId, PetGrade) VALUES (1, 2);");
  UserPetInfo top;
  top.petId = 1;
  top.evolutionStep = 5;
  EXPECT_EQ(Zozaz::GetPetLevel(top), 30);
  UserPetInfo young = top;
  young.evolutionStep = 1;
  // 1000 points would pass every threshold of the other test, yet without rows the level stays 1.
  young.petExp = 1000;
  EXPECT_EQ(Zozaz::GetPetLevel(young), 1);
}

TEST_F(AnalyticsLookupsTest, ItemLevelsAndDecoPointsTellAReformedItemFromItsOriginal) {
  Open(kRows);
  EXPECT_EQ(Zozaz::GetTPItemLevel(5), 3);
  EXPECT_EQ(Zozaz::GetTPItemLevel(100000005), 0) << "the reform grade as it stands";
  EXPECT_EQ(Zozaz::GetTPItemLevel(6), 1) << "never below 1 for a plain item";
  // An id without a row is treated like a plain item of grade 0 and gives 1.
  EXPECT_EQ(Zozaz::GetTPItemLevel(77), 1);
  // The overload that takes a row has to agree with the one that takes an id.
  EXPECT_EQ(Zozaz::GetTPItemLevel(DBC_ItemData::GetData(5, false)), 3);
  EXPECT_EQ(Zozaz::GetTPDecoPoint(5), 4);
  // The reform row's own 11 counts, not the 4 of its original item 5.
  EXPECT_EQ(Zozaz::GetTPDecoPoint(100000005), 11);
  // Unlike the level, the points of an unknown id are 0, with no lower bound of 1.
  EXPECT_EQ(Zozaz::GetTPDecoPoint(77), 0);
}

TEST_F(AnalyticsLookupsTest, CurrenciesAndTheirBalancesAndTheSlugsMadeOfTableTexts) {
  Open(kRows);
  UserMoney money;
  // Five billion does not fit in 32 bits, so a balance narrowed anywhere on the way would show up
  // below.
  money.gold = 5'000'000'000LL;
  money.cashFree = 3;
  money.cashPay = 4;
  User().Profile->SetByDB(&money);
  User().Profile->SetBadgePoint(9);
  EXPECT_EQ(Zozaz::GetTPCurrencyTotalQuantity(Ref_PriceType::GOLD), 5'000'000'000LL);
  // Compared with the profile's own sum, so this test does not fix how the free 3 and the paid 4
  // are combined.
  EXPECT_EQ(Zozaz::GetTPCurrencyTotalQuantity(Ref_PriceType::CASH), User().Profile->Cash());
  EXPECT_EQ(Zozaz::GetTPCurrencyTotalQuantity(Ref_PriceType::DBADGE), 9);
  // A kind without a balance gives an absent value, which a caller can tell from a balance of 0.
  EXPECT_EQ(Zozaz::GetTPCurrencyTotalQuantity(static_cast<Ref_PriceType>(3)), std::nullopt);
  EXPECT_EQ(Zozaz::GetPriceType(Type_LBBuyPriceType::HEART), Ref_PriceType::HEART);
  // FREE has no price kind of its own in the result and is reported as GOLD.
  EXPECT_EQ(Zozaz::GetPriceType(Type_LBBuyPriceType::FREE), Ref_PriceType::GOLD);

  // The texts come from UIString rows 1500 and 2001 and from shop tab 103; a missing row gives an
  // empty text, as the farm tab shows.
  EXPECT_EQ(Zozaz::deco_currency_slug(), "Deco");
  EXPECT_EQ(Zozaz::inventory_category_slug(), "Bag");
  EXPECT_EQ(Zozaz::craft_category_slug(), "Craft");
  EXPECT_EQ(Zozaz::farm_category_slug(), "") << "no tab row";
  EXPECT_EQ(Zozaz::GetQuestSlug("Mia", "Apple", 3), "Mia Apple 3개 의뢰");
}

TEST_F(AnalyticsLookupsTest, TheGenderCheckOnlyCountsForTheBoysCharacter) {
  Open(kRows);
  const DBC_QuestStepTable* checked = DBC_QuestStepTable::GetData(1, false);
  const DBC_QuestStepTable* unchecked = DBC_QuestStepTable::GetData(2, false);
  ASSERT_NE(checked, nullptr);
  // The answer is false only when both hold: the row asks for the check and the character is 200.
  // Row 2 does not ask, so it is true for the same character.
  User().Char->SetChar_ID(200);
  EXPECT_FALSE(Zozaz::IsGenderGirl(checked));
  EXPECT_TRUE(Zozaz::IsGenderGirl(unchecked));
  User().Char->SetChar_ID(100);
  EXPECT_TRUE(Zozaz::IsGenderGirl(checked));
}

TEST_F(AnalyticsLookupsTest, BuffChangesAreKeyedByTheirDescriptionAndLaterEntriesOverwrite) {
  Open(kRows);
  auto buff = [](int32_t desc, int32_t value) {
    BuffValueInfo info;
    info.BuffDesc = static_cast<Ref_BuffDesc>(desc);
    info.DefaultValue = value;
    return info;
  };
  Zozaz::TPBuffModifiedInfo info;
  // Description 7 points to format 99, which has no row, so it is left out and two keys remain.
  // Description 6 comes twice in the first list, with 1 and then 2.
  info.SetModifiedInfo({buff(5, 10), buff(6, 1), buff(7, 4), buff(6, 2)}, {buff(5, 10), buff(6, 3)});
  ASSERT_TRUE(info.buffDesc_ValuePairDic);
  const auto& dic = *info.buffDesc_ValuePairDic;
  EXPECT_EQ(dic.size(), 2u) << "a description without its value format is skipped";
  // Description 5 places its value in the text: 10 goes through "+{0}%" to "+10%" and then into
  // "Speed {0}". Both lists hold 10, so both sides land under this one key.
  ASSERT_TRUE(dic.contains("Speed +10%"));
  EXPECT_EQ(dic.find("Speed +10%")->second->beforeValue, 10);
  EXPECT_EQ(dic.find("Speed +10%")->second->afterValue, 10);
  ASSERT_TRUE(dic.contains("Luck"));
  // The second entry replaced the first; a sum would have given 3.
  EXPECT_EQ(dic.find("Luck")->second->beforeValue, 2) << "not summed";
  EXPECT_EQ(dic.find("Luck")->second->afterValue, 3);

  // The record survives the pending-record dictionary's JSON, under its own short name.
  auto json = Quenmar::Network::QmNetFunction::ToJson(info, nullptr);
  ASSERT_TRUE(json);
  auto back = Quenmar::Network::QmNetFunction::ToObject<Zozaz::TPBuffModifiedInfo>(*json);
  ASSERT_TRUE(back && back->buffDesc_ValuePairDic);
  EXPECT_EQ(back->buffDesc_ValuePairDic->find("Luck")->second->afterValue, 3);
  // The type is nested in the manager, and the short name drops that qualification.
  EXPECT_EQ(Zozaz::ShortName(rt::TypeOf<Zozaz::TPBuffModifiedInfo>().Name()), "TPBuffModifiedInfo");
}

TEST_F(AnalyticsLookupsTest, PartAndEquipmentChangesAreTakenAgainstThePlayerBeforeTheAnswerApplies) {
  Open(kRows);
  CharChangePartRes parts;
  Zozaz::TPCharPartsModifiedInfo partInfo;
  partInfo.SetByDB(parts);
  ASSERT_TRUE(partInfo.partsType_PartsIdDic) << "made even without a map";
  EXPECT_TRUE(partInfo.partsType_PartsIdDic->empty());
  const int32_t hair = static_cast<int32_t>(Type_CharPartType::HAIRSKIN);
  // The player's own value is read instead of a fixed number, so the test holds whatever part a
  // new character starts with.
  const int32_t current = User().Char->GetCharPartID(Type_CharPartType::HAIRSKIN);
  parts.charPartChangeInfos.emplace();
  (*parts.charPartChangeInfos)[hair] = current;  // unchanged: left out
  partInfo.SetByDB(parts);
  EXPECT_TRUE(partInfo.partsType_PartsIdDic->empty());
  (*parts.charPartChangeInfos)[hair] = current + 7;
  partInfo.SetByDB(parts);
  ASSERT_EQ(partInfo.partsType_PartsIdDic->size(), 1u);
  // The old id comes from the player, not from the response, so the record has to be built before
  // the response is applied.
  EXPECT_EQ(partInfo.partsType_PartsIdDic->find(hair)->second->oldCharPartsId, current);
  EXPECT_EQ(partInfo.partsType_PartsIdDic->find(hair)->second->newCharPartsId, current + 7);

  UnequipAllAvatarEquipedItemRes unequip;
  unequip.modifiedUserDressroomItemInfo = std::make_shared<ModifiedInfo<int64_t, UserDressroomItem>>();
  // The map is optional inside a shared object, so both have to be made before an entry can be
  // stored.
  unequip.modifiedUserDressroomItemInfo->updated.emplace();
  auto item = std::make_shared<UserDressroomItem>();
  // The key 44 and the item id 6 differ on purpose: the record must carry the item id.
  item->id = 44;
  item->itemId = 6;
  (*unequip.modifiedUserDressroomItemInfo->updated)[44] = item;
  Zozaz::TPEquipItemModifiedInfo equipInfo;
  equipInfo.SetByDB(unequip);
  ASSERT_TRUE(equipInfo.equipChangeItemIdList);
  ASSERT_EQ(equipInfo.equipChangeItemIdList->size(), 1u);
  EXPECT_EQ(equipInfo.equipChangeItemIdList->at(0)->oldItemId, 6);
  // Taking an item off is reported as a change to item 0.
  EXPECT_EQ(equipInfo.equipChangeItemIdList->at(0)->newItemId, 0);

  // Keys the dress room does not hold read as item 0 and are not listed as sold.
  CharChangeEquipRes change;
  change.chagedEquipments.emplace();
  auto entry = std::make_shared<ChangingEquipmentInfo>();
  // 901 and 902 are dress room keys to be looked up, not item ids, and this player holds neither.
  // The change itself is still listed, with 0 on both sides.
  entry->oldItemId = 901;
  entry->newItemId = 902;
  change.chagedEquipments->push_back(entry);
  change.sellDressroomItemIds = std::vector<int64_t>{903};
  Zozaz::TPEquipItemModifiedInfo changeInfo;
  changeInfo.SetByDB(change);
  ASSERT_EQ(changeInfo.equipChangeItemIdList->size(), 1u);
  EXPECT_EQ(changeInfo.equipChangeItemIdList->at(0)->oldItemId, 0);
  EXPECT_EQ(changeInfo.equipChangeItemIdList->at(0)->newItemId, 0);
  // The list is made even when no sold key could be resolved, so a reader finds an empty list and
  // not an absent one.
  ASSERT_TRUE(changeInfo.sellItemIdList);
  EXPECT_TRUE(changeInfo.sellItemIdList->empty());
}
