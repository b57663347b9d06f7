/*
 * Compares three things with one another: the compiled descriptions of the group's tables, the
 * rows of the sample database image, and the JSON files that the sample server answers from. The
 * tests of names, counts and select lists use the descriptions alone; the others call OpenSample
 * first and then walk the rows, following ids from table to table. Server values are reached by
 * chaining Field from the root of a parsed file, where a missing step ends in null. The fixture's
 * ClearGroupTables covers only the group's own list, so several tests clear the item, NPC or deco
 * tables they loaded before they end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "build_paths.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/preset_tables.h"
#include "gamedata/world/deco_bonus.h"
#include "gamedata/pets_shops/cash_goods_info.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/world/npc_data.h"
#include "ov_json_parse.h"
#include "petshop_support.h"
#include "runtime/base/file_io.h"
#include "ui/windows/shop/qm_store_billing.h"
#include "ui/windows/shop/qm_ui_window_gift.h"

namespace petshop_test {
namespace {

using SampleTables = PetShopTest;

// The value under the key of a dictionary value, or none.
const OVValue* Field(const OVValue* value, const char* key) {
  // A null value or one that is not a dictionary ends in null, so calls can be nested and only the
  // last result needs a check. Callers keep the parsed root in a local for as long as they use the
  // result.
  OVDictionaryPtr dictionary = value ? value->AsDictionary() : nullptr;
  return dictionary ? dictionary->Find(key) : nullptr;
}

// A sample reply or record file of data/loopback, parsed (an empty dictionary when it is missing,
// which fails the test).
OVValue SampleFile(const char* file) {
  // The path starts at the source directory, so the working directory of the test run does not
  // matter.
  auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/" + file);
  // An ASSERT cannot be used here, because it returns without a value and this function has to
  // return one. The test therefore goes on with an empty dictionary, in which later lookups find
  // nothing.
  EXPECT_TRUE(text) << file;
  return testing_support::ParseJson(text ? *text : std::string("{}"));
}

// The names are compared as a whole list, so a table added, removed or moved in the group's list
// has to be changed here at the same place.
TEST_F(SampleTables, TheListHoldsTheGroupsTablesInTheirSubjectsOrder) {
  const std::vector<std::string> want = {"PetData",
                                         "PetSkinInfo",
                                         "PetDefaultAction",
                                         "PetEvolutionInfo",
                                         "PetLvTable",
                                         "PetGoodFeelingTable",
                                         "PetFoodType",
                                         "PetHouseExpend",
                                         "PetBuffInfo",
                                         "PetBuffPresetData",
                                         "ShopInfo",
                                         "ShopGoods",
                                         "ShopScriptData",
                                         "ShopSetInfo",
                                         "ShopSetItem",
                                         "SeasonShopSetInfo",
                                         "SeasonShopSetItem",
                                         "PresentShopInfo",
                                         "LuckyBoxInfo",
                                         "LBGoods",
                                         "LuckyBoxGroup",
                                         "LBCapsuleType",
                                         "CashGoodsInfo",
                                         "CashPromotion",
                                         "DailyReward",
                                         "MonthlyReward",
                                         "DdayReward",
                                         "InviteReward",
                                         "GuildLevelTable",
                                         "GuildMemberType",
                                         "GuildReward",
                                         "LeaderPosition",
                                         "MemberPosition",
                                         "HabSeasonInfo",
                                         "HabSeasonReward",
                                         "HabRewardDesc",
                                         "VoySeasonInfo",
                                         "VoySeasonReward",
                                         "VoyGradeDesc",
                                         "UserEmotion",
                                         "EmotionChatData",
                                         "SquareObjectIcon",
                                         "GameFeed",
                                         "FriendScript",
                                         "MailBox",
                                         "MarketExpandData",
                                         "NgWord"};
  std::vector<std::string> names;
  for (const DBC_TableInfo* info : DBC_PetShopTables()) {
    names.push_back(info->tableName);
    // The search by name has to lead to the very same description object, not to an equal copy.
    EXPECT_EQ(DBC_FindTable(info->tableName), info) << info->tableName;
    // The key is the first column in each table of the group.
    EXPECT_STREQ(info->columns[0].name, info->keyName) << info->tableName;
    EXPECT_FALSE(info->textKey) << info->tableName;
  }
  EXPECT_EQ(names, want);
}

TEST_F(SampleTables, EveryTableOfTheGroupLoadsFromTheSampleImage) {
  OpenSample();
  // Opened after the image, so only errors logged while the rows load are counted.
  LogCapture log;
  std::vector<std::string> loaded;
// Expanded once for each table of the group's list, with #Table naming the table in a failure. An
// ASSERT in it leaves the whole test, since the checks after it use the list it has just tested.
// The lookup by the first row's key has to give the same object that the list holds.
#define QM_PETSHOP_LOAD_(Table)                                                                 \
  {                                                                                             \
    auto* all = DBC_##Table::GetAll();                                                          \
    ASSERT_NE(all, nullptr) << #Table;                                                          \
    EXPECT_EQ(DBC_##Table::LastError(), nullptr) << #Table;                                     \
    ASSERT_FALSE(all->empty()) << #Table;                                                       \
    EXPECT_LE(all->size(), 24u) << #Table; /* a few rows: the shops' goods fill every tab */    \
    EXPECT_EQ(DBC_##Table::GetData(DBC_##Table::KeyOf(*all->front())), all->front()) << #Table; \
    loaded.push_back(#Table);                                                                   \
  }
  QM_DBC_PETSHOP_TABLES(QM_PETSHOP_LOAD_)
#undef QM_PETSHOP_LOAD_
  EXPECT_EQ(loaded.size(), DBC_PetShopTables().size());
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.error.empty()) << log.error.front();
}

// A table by name with the number of columns its description has to list.
struct Shape {
  const char* table;
  size_t columns;
};

TEST_F(SampleTables, ColumnCountsOfEveryTable) {
  // The count takes in the columns of all languages, not just those of the current one.
  // PetGoodFeelingTable has 11: the key, three names, three descriptions, two bounds and two
  // flags.
  const Shape shapes[] = {{"PetData", 28},
                          {"PetSkinInfo", 16},
                          {"PetDefaultAction", 11},
                          {"PetEvolutionInfo", 20},
                          {"PetLvTable", 23},
                          {"PetGoodFeelingTable", 11},
                          {"PetFoodType", 24},
                          {"PetHouseExpend", 6},
                          {"PetBuffInfo", 11},
                          {"PetBuffPresetData", 13},
                          {"ShopInfo", 11},
                          {"ShopGoods", 14},
                          {"ShopScriptData", 12},
                          {"ShopSetInfo", 32},
                          {"ShopSetItem", 5},
                          {"SeasonShopSetInfo", 14},
                          {"SeasonShopSetItem", 6},
                          {"PresentShopInfo", 25},
                          {"LuckyBoxInfo", 43},
                          {"LBGoods", 11},
                          {"LuckyBoxGroup", 4},
                          {"LBCapsuleType", 8},
                          {"CashGoodsInfo", 8},
                          {"CashPromotion", 19},
                          {"DailyReward", 15},
                          {"MonthlyReward", 16},
                          {"DdayReward", 15},
                          {"InviteReward", 8},
                          {"GuildLevelTable", 8},
                          {"GuildMemberType", 1},
                          {"GuildReward", 5},
                          {"LeaderPosition", 10},
                          {"MemberPosition", 10},
                          {"HabSeasonInfo", 11},
                          {"HabSeasonReward", 9},
                          {"HabRewardDesc", 4},
                          {"VoySeasonInfo", 12},
                          {"VoySeasonReward", 11},
                          {"VoyGradeDesc", 11},
                          {"UserEmotion", 22},
                          {"EmotionChatData", 5},
                          {"SquareObjectIcon", 3},
                          {"GameFeed", 11},
                          {"FriendScript", 7},
                          {"MailBox", 9},
                          {"MarketExpandData", 8},
                          {"NgWord", 6}};
  // Without this a table new to the group could go unnoticed, as the loop visits only the tables
  // named above.
  EXPECT_EQ(std::size(shapes), DBC_PetShopTables().size());
  for (const Shape& shape : shapes) {
    const DBC_TableInfo* info = DBC_FindTable(shape.table);
    // Stops here on an unknown name, because the next line reads through the pointer.
    ASSERT_NE(info, nullptr) << shape.table;
    EXPECT_EQ(info->columns.size(), shape.columns) << shape.table;
  }
}

// A table by name with its select list, the columns joined by commas without spaces.
struct Columns {
  const char* table;
  const char* columnNames;
};

// The select lists of tables whose columns are spelled unusually or ordered by language.
TEST_F(SampleTables, SelectListsKeepTheImagesSpelling) {
  // Upper and lower case differ between tables and even within one: isTestData stands beside
  // IsShow in the first, isShow beside IsTestData in the second. UserEmotion lists four messages
  // per language before it goes on to the next language, and MarketExpandData has labels in two
  // languages only.
  const Columns cases[] = {
      {"PetGoodFeelingTable",
       "PetGFId,PetGFName_Kor,PetGFName_Eng,PetGFName_Jpn,PetGFDesc_Kor,PetGFDesc_Eng,"
       "PetGFDesc_Jpn,PetGFMinValue,PetGFMaxValue,isTestData,IsShow"},
      {"EmotionChatData", "EChatId,ChatWord,Animname,isShow,IsTestData"},
      {"UserEmotion",
       "Value,Name_Kor,Name_Eng,Name_Jpn,AnimName,MediumIcon,EmotionTarget,ChatMsg,"
       "ChatMsg01_Kor,ChatMsg02_Kor,ChatMsg03_Kor,ChatMsg04_Kor,ChatMsg01_Eng,ChatMsg02_Eng,"
       "ChatMsg03_Eng,ChatMsg04_Eng,ChatMsg01_Jpn,ChatMsg02_Jpn,ChatMsg03_Jpn,ChatMsg04_Jpn,"
       "IsTestData,IsShow"},
      {"MonthlyReward",
       "DailyRewId,DailyRewDay,RewDesc_Kor,RewDesc_Eng,RewDesc_Jpn,IconId,AtlasType,NpcId,"
       "RewType,RewStatusValue,RewItemId,RewItemCnt,RewGfNpcId,RewGfValue,Effect,IsTestData"},
      {"MemberPosition",
       "Pos_Id,Req_DPoint,Position_Name,Member_Buff1,Value1,Member_Buff2,Value2,Desc1,Desc2,Icon"},
      {"LeaderPosition",
       "Pos_Id,GuildLevel,Position_Name,GM_Buff1,Value1,GM_Buff2,Value2,Desc1,Desc2,Icon"},
      {"MarketExpandData",
       "MarketId,MaxCnt,AddCnt,BuyPriceType,BuyPriceValue,BuyLabel_Kor,BuyLabel_Eng,IsTestData"},
      {"VoyGradeDesc",
       "GradeId,CriteriaType,IconId,CriteriaValue1,CriteriaValue2,Name_Kor,Name_Eng,Name_Jpn,"
       "Desc_Kor,Desc_Eng,Desc_Jpn"},
      {"SquareObjectIcon", "Value,AtlasType,IconSpriteName"},
  };
  for (const Columns& c : cases) {
    const DBC_TableInfo* info = DBC_FindTable(c.table);
    ASSERT_NE(info, nullptr) << c.table;
    // Compares the text as a whole, so the order of the columns counts as much as their spelling.
    EXPECT_EQ(info->columnNames, c.columnNames) << c.table;
  }
}

// The item catalogue's ranges: 1-66 (materials to the air balloon), 101-104 (perfumes and dyes).
bool IsItem(int32_t id) { return (id >= 1 && id <= 66) || (id >= 101 && id <= 104); }

// The sample rows name only rows that exist: their own group's and the agreed id ranges of the
// item and world tables.
TEST_F(SampleTables, SampleRowsReferToRowsThatExist) {
  OpenSample();
  // The loops of this test use the result of GetAll without a check; that each table of the group
  // gives a list is tested above on the same image.
  for (const DBC_PetData* pet : *DBC_PetData::GetAll()) {
    // A pet names one skin for each of its five evolution steps, and none of them may be left
    // without a row.
    for (int32_t skin : {pet->PetE1SkinId(), pet->PetE2SkinId(), pet->PetE3SkinId(),
                         pet->PetE4SkinId(), pet->PetE5SkinId()})
      EXPECT_NE(DBC_PetSkinInfo::GetData(skin), nullptr) << pet->ToString();
    // The lists belong together by position: the entry at an index is the count, or the rate, of
    // the item at that index.
    EXPECT_EQ(pet->PetRewItemIdListArray.size(), pet->PetRewItemValueListArray.size());
    EXPECT_EQ(pet->PetRewRareItemIdListArray.size(), pet->PetRewRareItemRateListArray.size());
    for (int32_t item : pet->PetRewItemIdListArray) EXPECT_TRUE(IsItem(item)) << item;
    EXPECT_GE(pet->PetGrade(), 1);
    EXPECT_LE(pet->PetGrade(), 5);
  }
  const DBC_PetDefaultAction* action = DBC_PetDefaultAction::GetData(1);
  ASSERT_NE(action, nullptr);
  EXPECT_NE(DBC_PetFoodType::GetData(action->PDAFoodId()), nullptr);
  for (const DBC_PetFoodType* food : *DBC_PetFoodType::GetAll())
    for (int32_t pet : food->PetSpawnPetIdListArray) EXPECT_NE(DBC_PetData::GetData(pet), nullptr);
  // Only the preset of the first step is followed, not those of the four later ones.
  for (const DBC_PetBuffInfo* buff : *DBC_PetBuffInfo::GetAll())
    EXPECT_NE(DBC_PetBuffPresetData::GetData(buff->PetBuffEv1()), nullptr);
  // Collected before the goods are walked, because their tab ids are checked against this set.
  std::set<int32_t> tabs;
  for (const DBC_ShopInfo* tab : *DBC_ShopInfo::GetAll()) tabs.insert(tab->TabID());
  for (int32_t shop : {1, 2, 3}) EXPECT_TRUE(tabs.count(shop)) << shop;
  for (const DBC_ShopGoods* goods : *DBC_ShopGoods::GetAll()) {
    // Goods of the room shop carry ids of their own, 1 and 2, which are not looked up among the
    // items, and their tab is not checked either.
    if (goods->ShopType == Type_ShopType::ROOMSHOP) {
      EXPECT_TRUE(goods->ItemId() >= 1 && goods->ItemId() <= 2) << goods->ToString();
    } else {
      EXPECT_TRUE(IsItem(goods->ItemId())) << goods->ToString();
      EXPECT_TRUE(tabs.count(goods->TabID())) << goods->ToString();
    }
  }
  for (const DBC_ShopSetItem* line : *DBC_ShopSetItem::GetAll())
    EXPECT_NE(DBC_ShopSetInfo::GetData(line->ShopSetId()), nullptr);
  for (const DBC_SeasonShopSetItem* line : *DBC_SeasonShopSetItem::GetAll())
    EXPECT_NE(DBC_SeasonShopSetInfo::GetData(line->SeasonSetId()), nullptr);
  for (const DBC_LBGoods* goods : *DBC_LBGoods::GetAll()) {
    EXPECT_NE(DBC_LuckyBoxInfo::GetData(goods->LBId()), nullptr);
    // The grade of the goods serves directly as the key of the capsule table.
    EXPECT_NE(DBC_LBCapsuleType::GetData(goods->LBItemGrade), nullptr);
    EXPECT_TRUE(IsItem(goods->ItemId()));
  }
  for (const DBC_LuckyBoxGroup* group : *DBC_LuckyBoxGroup::GetAll())
    EXPECT_NE(DBC_LuckyBoxInfo::GetData(group->LBId()), nullptr);
  for (const DBC_HabSeasonReward* reward : *DBC_HabSeasonReward::GetAll()) {
    EXPECT_NE(DBC_HabSeasonInfo::GetData(reward->SeasonId()), nullptr);
    // There may be more counts than items but not fewer, or an item would be left without its
    // count.
    EXPECT_GE(reward->GetItemCountArray.size(), reward->GetItemIdsArray.size());
  }
  for (const DBC_VoySeasonReward* reward : *DBC_VoySeasonReward::GetAll())
    EXPECT_NE(DBC_VoySeasonInfo::GetData(reward->SeasonId()), nullptr);
  for (const DBC_HabSeasonInfo* season : *DBC_HabSeasonInfo::GetAll())
    for (int32_t pet : season->SpecialPetListArray) EXPECT_NE(DBC_PetData::GetData(pet), nullptr);
  // The row's value has to be one that Ref_MailBox has a name for; EnumName gives null for others.
  for (const DBC_MailBox* mail : *DBC_MailBox::GetAll())
    EXPECT_NE(EnumName(static_cast<Ref_MailBox>(mail->Value())), nullptr) << mail->Value();
}

// The item and NPC rows that the group's sample rows name are in the image.
TEST_F(SampleTables, ItemsAndNpcsNamedBySampleRowsExist) {
  OpenSample();
  // The ids are gathered from all tables first and looked up in one loop afterwards. An id named
  // by several rows is looked up several times, which does no harm.
  std::vector<int32_t> items;
  // Room shop goods are left out because their ids do not refer to the item table.
  for (const DBC_ShopGoods* goods : *DBC_ShopGoods::GetAll())
    if (goods->ShopType != Type_ShopType::ROOMSHOP) items.push_back(goods->ItemId());
  for (const DBC_ShopSetItem* line : *DBC_ShopSetItem::GetAll()) items.push_back(line->ItemId());
  for (const DBC_SeasonShopSetItem* line : *DBC_SeasonShopSetItem::GetAll())
    items.push_back(line->ItemId());
  for (const DBC_LBGoods* goods : *DBC_LBGoods::GetAll()) items.push_back(goods->ItemId());
  for (const DBC_CashGoodsInfo* goods : *DBC_CashGoodsInfo::GetAll())
    items.push_back(goods->ItemId());
  for (const DBC_PresentShopInfo* goods : *DBC_PresentShopInfo::GetAll())
    items.push_back(goods->PresentItemId());
  for (const DBC_GuildReward* reward : *DBC_GuildReward::GetAll())
    items.push_back(reward->GetItemId());
  for (const DBC_PetBuffPresetData* preset : *DBC_PetBuffPresetData::GetAll())
    for (int32_t item : preset->PBPBuffType1ItemIdListArray) items.push_back(item);
  for (int32_t item : items) EXPECT_NE(DBC_ItemData::GetData(item, false), nullptr) << item;
  std::vector<int32_t> npcs;
  for (const DBC_ShopScriptData* line : *DBC_ShopScriptData::GetAll())
    npcs.push_back(line->NpcId());
  // An NpcId of 0 means that the mail names no NPC, so there is no row to ask for.
  for (const DBC_MailBox* mail : *DBC_MailBox::GetAll())
    if (mail->NpcId() != 0) npcs.push_back(mail->NpcId());
  for (const DBC_HabRewardDesc* entry : *DBC_HabRewardDesc::GetAll())
    npcs.push_back(entry->NpcId());
  for (const DBC_DailyReward* day : *DBC_DailyReward::GetAll()) npcs.push_back(day->NpcId());
  for (int32_t npc : npcs) EXPECT_NE(DBC_NpcData::GetData(npc, false), nullptr) << npc;
  // Neither table is in the group's list, so ClearGroupTables would leave their rows loaded.
  DBC_ItemData::Clear();
  DBC_NpcData::Clear();
}

// The currency shop's gold and hearts are bought with another currency at a price: a row priced
// nothing in gold showed "0" and its tap asked nothing. (Its cash tab sells for real money.)
TEST_F(SampleTables, EveryCurrencyShopGoodsHasAPriceInAnotherCurrency) {
  OpenSample();
  // Counts the goods that were really compared. Without the check after the loop, a sample without
  // such goods would pass with nothing tested.
  int checked = 0;
  for (const DBC_ShopGoods* goods : *DBC_ShopGoods::GetAll()) {
    // Only tabs 201 and 202 of the currency shop are meant; its other tabs and the other shops are
    // passed over.
    if (goods->ShopType != Type_ShopType::MONEYSHOP || (goods->TabID() != 201 && goods->TabID() != 202)) continue;
    // The price is taken from the item row behind the goods, not from the goods row itself.
    const DBC_ItemData* item = DBC_ItemData::GetData(goods->ItemId(), false);
    ASSERT_NE(item, nullptr) << goods->ShopID();
    ++checked;
    EXPECT_NE(item->BuyPriceType, Ref_PriceType::GOLD) << "goods " << goods->ShopID();
    EXPECT_GT(item->BuyPriceValue(), 0) << "goods " << goods->ShopID();
    // The currency of the price needs a row of its own in the price type table as well.
    EXPECT_NE(DBC_PriceType::GetData(item->BuyPriceType, false), nullptr) << "goods " << goods->ShopID();
  }
  EXPECT_GT(checked, 0);
  DBC_ItemData::Clear();
}

TEST_F(SampleTables, EveryLanguageColumnHasItsText) {
  for (auto language :
       {QmLanguage::eDefine::_Kor, QmLanguage::eDefine::_Eng, QmLanguage::eDefine::_Jpn}) {
    // The order matters: rows loaded in the previous language are dropped and the framework reset,
    // then the language is set, and only then is the image opened, as it holds the texts of the
    // language it was opened in.
    ClearGroupTables();
    gamedata_test::ResetFramework();
    QmLanguage::CurrentLanguage = language;
    OpenSample();
    for (const DBC_PetData* pet : *DBC_PetData::GetAll()) EXPECT_FALSE(pet->PetName().empty());
    for (const DBC_ShopInfo* tab : *DBC_ShopInfo::GetAll()) EXPECT_FALSE(tab->TabName().empty());
    for (const DBC_LuckyBoxInfo* box : *DBC_LuckyBoxInfo::GetAll())
      EXPECT_FALSE(box->LBDesc().empty());
    for (const DBC_UserEmotion* emotion : *DBC_UserEmotion::GetAll())
      EXPECT_FALSE(emotion->ChatMsg04().empty());
    for (const DBC_FriendScript* line : *DBC_FriendScript::GetAll())
      EXPECT_FALSE(line->FsDesc().empty());
    for (const DBC_MailBox* mail : *DBC_MailBox::GetAll()) EXPECT_FALSE(mail->Name().empty());
  }
  // Relies on the loop ending with Japanese; with another language last, this name would not be
  // the one loaded.
  EXPECT_EQ(DBC_PetData::GetData(2)->PetName(), "ネコ");
}

// The sample server's records pay a sale from the bag at the prices they are given: every stack
// of the sample bag that can be sold has its item table's sale price there, or a sale is left
// unanswered and the bag and the wallet stay as they were.
TEST_F(SampleTables, EverySellableStackOfTheSampleBagHasItsSalePriceInTheServersRecords) {
  OpenSample();
  const OVValue records = SampleFile("player_records.json");
  const OVValue* prices = Field(Field(&records, "records"), "sellPrices");
  ASSERT_TRUE(prices && prices->AsDictionary());
  const OVValue chain = SampleFile("login_chain.json");
  // Walks one key at a time from the reply down to the bag. The login reply has to be a single
  // dictionary here, as Field finds nothing in a list.
  const OVValue* bag =
      Field(Field(Field(Field(Field(&chain, "replies"), "dovrel_game://v1/session/login2"), "data"), "userInfo"),
            "stackItemInventory");
  ASSERT_TRUE(bag && bag->AsDictionary());
  int checked = 0;
  for (const auto& [key, stack] : *bag->AsDictionary()) {
    // An entry without an item id, or with one that is not a whole number, ends the test at the
    // ASSERT below.
    const std::optional<int32_t> itemId = Field(&stack, "itemId") ? Field(&stack, "itemId")->AsWholeInt32() : std::nullopt;
    ASSERT_TRUE(itemId) << key;
    const DBC_ItemData* item = DBC_ItemData::GetData(*itemId, false);
    ASSERT_NE(item, nullptr) << *itemId;
    // Items that cannot be sold need no price in the records, so they are neither checked nor
    // counted.
    if (!item->IsSell()) continue;
    ++checked;
    // The records use the item id written as decimal text for their key.
    const OVValue* price = Field(prices, std::to_string(*itemId).c_str());
    ASSERT_TRUE(price) << "item " << *itemId << " has no sale price";
    const OVValue* value = Field(price, "price");
    // A missing or fractional price becomes an empty optional, which differs from any price in the
    // table, so it fails the check.
    EXPECT_EQ(value ? value->AsWholeInt32() : std::nullopt, std::optional<int32_t>(item->SellPriceValue())) << *itemId;
    const OVValue* type = Field(price, "priceType");
    // A price without a type counts as type 0. A type that is present but not a whole number
    // becomes -1, so that it is not taken for 0.
    EXPECT_EQ(type ? type->AsWholeInt32().value_or(-1) : 0, static_cast<int32_t>(item->SellPriceType)) << *itemId;
  }
  EXPECT_GT(checked, 0);
  DBC_ItemData::Clear();
}

// The edit mode sells placed objects and skins, and its reply's deco record is summed by the
// sample server: every placeable that can be sold has its item table's sale price in the
// server's records, every item a placed object or a worn skin counts with (furniture, skins,
// produce other than collect farms) its deco points, and the preset and the bonus rows are the
// user preset's and the deco bonus table's.
TEST_F(SampleTables, TheServersRecordsPriceAndCountEveryPlaceableAsTheItemTableDoes) {
  OpenSample();
  // Turns both a missing value and one that is not a whole number into an empty optional, so the
  // comparisons below need no null checks of their own.
  auto number = [](const OVValue* value) { return value ? value->AsWholeInt32() : std::nullopt; };
  const OVValue records = SampleFile("player_records.json");
  const OVValue* prices = Field(Field(&records, "records"), "sellPrices");
  const OVValue* deco = Field(Field(&records, "records"), "deco");
  ASSERT_TRUE(prices && deco);
  const OVValue* points = Field(deco, "points");
  ASSERT_TRUE(points && points->AsDictionary());
  int counted = 0;
  for (const DBC_ItemData* item : *DBC_ItemData::GetAll()) {
    // Everything that cannot be placed is outside this test, even if it can be sold.
    if (item->ItemType != Ref_ItemType::PLACEITEM) continue;
    const std::string key = std::to_string(item->ItemId());
    // Adds the item id to each failure in this pass of the loop, so the checks below carry no
    // message.
    SCOPED_TRACE("item " + key);
    if (item->IsSell()) {
      const OVValue* price = Field(prices, key.c_str());
      // When the item has no entry, price is null and Field passes that on; the comparison with
      // the table's price then fails without a crash.
      EXPECT_EQ(number(Field(price, "price")), std::optional<int32_t>(item->SellPriceValue()));
      EXPECT_EQ(number(Field(price, "priceType")).value_or(0), static_cast<int32_t>(item->SellPriceType));
    }
    // False only for an item that is both produce and a collect farm. Furniture and skins pass by
    // the first half, other farms by the second.
    const bool counts = item->PlaceType != Type_ItemPlaceType::PRODUCETYPE || item->FarmType != Type_FarmType::COLLECTTYPE;
    // Such an item must have no entry at all; an entry with 0 points would fail too. The test
    // therefore finds entries for these placeables that should not be there, as well as missing
    // ones for the others.
    if (!counts || item->DecoPoint() == 0) {
      EXPECT_EQ(Field(points, key.c_str()), nullptr);
      continue;
    }
    EXPECT_EQ(number(Field(points, key.c_str())), std::optional<int32_t>(item->DecoPoint()));
    ++counted;
  }
  EXPECT_GT(counted, 0);
  // The records hold a single preset number, which is compared with the deco points of the preset
  // in row 1.
  const DBC_UserPreset* preset = DBC_UserPreset::GetData(1);
  ASSERT_NE(preset, nullptr);
  EXPECT_EQ(number(Field(deco, "preset")), std::optional<int32_t>(preset->DecoPoint()));
  // Both sides are brought into the same form, one vector of minimum, maximum and rate per row,
  // and compared in one go. The number of rows and their order have to agree too.
  std::vector<std::vector<int32_t>> tableRows, serverRows;
  for (const DBC_DecoBonus* row : *DBC_DecoBonus::GetAll()) tableRows.push_back({row->MinDeco(), row->MaxDeco(), row->DecoRate()});
  const OVValue* bonus = Field(deco, "bonus");
  ASSERT_TRUE(bonus && bonus->AsList());
  for (const OVValue& row : *bonus->AsList()) {
    std::vector<int32_t> values;
    // A row that is not a list stays an empty vector, and a cell that is not a whole number
    // becomes INT32_MIN. Either way the entry is kept, so it shows up as a difference and does not
    // shift the rows after it.
    if (OVListPtr cells = row.AsList())
      for (const OVValue& cell : *cells) values.push_back(cell.AsWholeInt32().value_or(INT32_MIN));
    serverRows.push_back(values);
  }
  EXPECT_EQ(serverRows, tableRows);
  // All three tables lie outside the group's list, so the fixture's clearing by that list does not
  // reach them.
  DBC_ItemData::Clear();
  DBC_UserPreset::Clear();
  DBC_DecoBonus::Clear();
}

// A purchase names its goods alone and the sample server's records put the goods' item and count
// into the bag: every goods outside the currency shop has its row there, as the shop table has it.
TEST_F(SampleTables, EveryGoodsOutsideTheCurrencyShopHasItsItemAndCountInTheServersRecords) {
  OpenSample();
  const OVValue records = SampleFile("player_records.json");
  const OVValue* goods = Field(Field(&records, "records"), "goods");
  ASSERT_TRUE(goods && goods->AsDictionary());
  int checked = 0;
  for (const DBC_ShopGoods* row : *DBC_ShopGoods::GetAll()) {
    // Goods of the currency shop are not looked for under this key of the records; what they pay
    // is compared in a test of its own below.
    if (row->ShopType == Type_ShopType::MONEYSHOP) continue;
    ++checked;
    const OVValue* kept = Field(goods, std::to_string(row->ShopID()).c_str());
    // The first goods without an entry end the test, so further missing ones show only after that
    // one is added.
    ASSERT_TRUE(kept) << "goods " << row->ShopID() << " is not in the records";
    const OVValue* item = Field(kept, "itemId");
    const OVValue* count = Field(kept, "count");
    // A field that is missing gives an empty optional and fails against the table's number, as
    // does the count below.
    EXPECT_EQ(item ? item->AsWholeInt32() : std::nullopt, std::optional<int32_t>(row->ItemId())) << row->ShopID();
    EXPECT_EQ(count ? count->AsWholeInt32() : std::nullopt, std::optional<int32_t>(row->ItemValue())) << row->ShopID();
  }
  EXPECT_GT(checked, 0);
}

// The set window shows the sample server's set and its purchase message names the set's table
// row: every set the server sells is its table row by name, and each of its lines is the table's
// line of that set with the same item (whose row says whether it is a bonus).
TEST_F(SampleTables, EverySetTheSampleServerSellsIsItsTableRowWithItsLines) {
  OpenSample();
  const OVValue script = SampleFile("commerce_replies.json");
  const OVValue* data = Field(Field(Field(&script, "replies"), "dovrel_game://v1/shop/get/setgoods"), "data");
  const OVValue* sets = Field(data, "shopSetInfos");
  const OVValue* lines = Field(data, "shopSetItems");
  // Both lists must have entries, or the loops below would pass without comparing anything.
  ASSERT_TRUE(sets && sets->AsList() && !sets->AsList()->empty());
  ASSERT_TRUE(lines && lines->AsList() && !lines->AsList()->empty());
  // Gives an empty string for a member that is missing or not a string. Only names that are not
  // empty are compared with it, so a missing name fails.
  auto textOf = [&](const OVValue& value, const char* key) {
    const OVValue* member = Field(&value, key);
    return member && member->AsString() ? *member->AsString() : std::string();
  };
  // Gives -1 for a member that is missing or not a whole number, which then fails the lookup or
  // the comparison it is used in.
  auto intOf = [&](const OVValue& value, const char* key) {
    const OVValue* member = Field(&value, key);
    return member ? member->AsWholeInt32().value_or(-1) : -1;
  };
  // Goes from the server's sets to the table and not the other way round: a set in the table that
  // the server does not sell is no failure.
  for (const OVValue& set : *sets->AsList()) {
    const DBC_ShopSetInfo* row = DBC_ShopSetInfo::GetData(intOf(set, "shopSetId"), false);
    ASSERT_NE(row, nullptr) << "set " << intOf(set, "shopSetId");
    // The image holds the names of the language it was opened in.
    int named = 0;
    for (const auto& [key, name] : {std::pair<const char*, std::string>{"name_Kor", row->Name_Kor()},
                                    {"name_Eng", row->Name_Eng()}, {"name_Jpn", row->Name_Jpn()}}) {
      if (name.empty()) continue;
      ++named;
      EXPECT_EQ(textOf(set, key), name) << key;
    }
    // Since empty names are skipped, at least one has to remain, or the set would pass without any
    // name compared.
    EXPECT_GT(named, 0);
  }
  for (const OVValue& line : *lines->AsList()) {
    // A line is found by its own index, and the row found must then agree on the set, the item and
    // the count. A line put under the wrong set is noticed this way.
    const DBC_ShopSetItem* row = DBC_ShopSetItem::GetData(intOf(line, "shopSetItemIndex"), false);
    ASSERT_NE(row, nullptr) << "line " << intOf(line, "shopSetItemIndex");
    EXPECT_EQ(intOf(line, "shopSetId"), row->ShopSetId()) << "line " << row->ShopSetItemIndex();
    EXPECT_EQ(intOf(line, "itemId"), row->ItemId()) << "line " << row->ShopSetItemIndex();
    EXPECT_EQ(intOf(line, "itemValue"), row->ItemValue()) << "line " << row->ShopSetItemIndex();
  }
}

// A currency offer of the cash shop is bought for what its row says it holds: the item table
// gives what the sample server's records pay for it, and the description names that amount.
TEST_F(SampleTables, EveryCurrencyOfferSaysWhatTheSampleServerPaysForIt) {
  OpenSample();
  const OVValue records = SampleFile("player_records.json");
  const OVValue* offers = Field(Field(&records, "records"), "currencyGoods");
  ASSERT_TRUE(offers && offers->AsDictionary());
  int checked = 0;
  // Starts from the offers in the records. They are keyed by goods, but the item they name is what
  // leads to the table.
  for (const auto& [goods, offer] : *offers->AsDictionary()) {
    SCOPED_TRACE("goods " + goods);
    const OVValue* item = Field(&offer, "itemId");
    ASSERT_TRUE(item && item->AsWholeInt32());
    const DBC_ItemData* row = DBC_ItemData::GetData(*item->AsWholeInt32(), false);
    ASSERT_NE(row, nullptr);
    const OVValue* gains = Field(&offer, "gains");
    // An offer lists only what it pays, so a currency it leaves out counts as 0.
    auto gain = [&](const char* key) {
      const OVValue* v = Field(gains, key);
      return v && v->AsWholeInt32() ? *v->AsWholeInt32() : 0;
    };
    // Both currencies are compared for each offer: one that pays gold alone also needs an item
    // whose heart value is 0.
    EXPECT_EQ(row->GetGoldValue(), gain("gold"));
    EXPECT_EQ(row->GetHeartValue(), gain("heart"));
    // When one of the two is 0, the sum is simply the amount of the other. An offer that pays
    // nothing ends the test.
    const int32_t amount = gain("gold") + gain("heart");
    ASSERT_GT(amount, 0);
    std::string written = std::to_string(amount);
    // Puts a comma before the last three digits, as the descriptions write it: 12000 becomes
    // 12,000, while 500 stays as it is. The form holds for amounts up to 999,999.
    if (written.size() > 3) written.insert(written.size() - 3, ",");
    EXPECT_NE(row->Desc().find(written), std::string::npos) << row->Desc();
    ++checked;
  }
  EXPECT_GT(checked, 0);
  DBC_ItemData::Clear();
}

// The gift shop and the cash shop list only the goods of the sale group the login names (none
// without one): every sample login names, for each, a group that has goods to offer (the cash
// goods in the store the desktop reports, priced in real money).
TEST_F(SampleTables, EverySampleLoginsSaleGroupsHaveGoods) {
  OpenSample();
  // Pairs the name of a constant in the login data with a function that counts what the shop can
  // offer for the group number found there. A further shop with a sale group needs just one more
  // entry in the list below.
  struct Group {
    const char* constant;
    std::function<int(int32_t)> goodsOf;
  };
  const Group groups[] = {
      {"PRESENT_SHOP_SALE_GROUP",
       [](int32_t group) {
         int goods = 0;
         // The group alone is not enough: the offer must also be on the gift tab and marked as
         // shown, or the player would not see it.
         for (const DBC_PresentShopInfo* offer : *DBC_PresentShopInfo::GetAll())
           if (offer->SaleGroup() == group && offer->TabId() == QmUIWindowGiftShop::kGiftTab && offer->IsShow())
             ++goods;
         return goods;
       }},
      {"CASH_GOODS_SALE_GROUP",
       [](int32_t group) {
         int goods = 0;
         for (const DBC_CashGoodsInfo* offer : *DBC_CashGoodsInfo::GetAll())
           if (offer->SaleGroup() == group && offer->MarketType == QmStoreBilling::DeviceMarket() &&
               offer->IsUse() && !offer->IsTestData()) {
             // Sold through the store: the item is priced in real money, the store's price shown.
             const DBC_ItemData* item = DBC_ItemData::GetData(offer->ItemId(), false);
             if (item && item->BuyPriceType == Ref_PriceType::REALCASH) ++goods;
           }
         return goods;
       }},
  };
  int logins = 0;
  for (const char* file : {"login_chain.json", "new_player.json"}) {
    // Read here and not through SampleFile, so that a missing file ends the test at the ASSERT.
    auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/loopback/" + file);
    ASSERT_TRUE(text) << file;
    const OVValue script = testing_support::ParseJson(*text);
    const OVValue* login = Field(Field(&script, "replies"), "dovrel_game://v1/session/login2");
    ASSERT_TRUE(login) << file;
    // One reply, or a list of them in turn.
    std::vector<OVValue> answers{*login};
    if (OVListPtr list = login->AsList()) answers.assign(list->begin(), list->end());
    for (const OVValue& answer : answers) {
      const OVValue* data = Field(&answer, "data");
      if (!data) continue;  // a refusal
      ++logins;
      for (const Group& g : groups) {
        const OVValue* group = Field(Field(data, "gmAdminCode"), g.constant);
        // Without a group number there is nothing to count by, so the test stops and names the
        // file and the constant.
        ASSERT_TRUE(group && group->AsWholeInt32()) << file << " names no " << g.constant;
        EXPECT_GT(g.goodsOf(*group->AsWholeInt32()), 0) << file << ": " << g.constant << " " << *group->AsWholeInt32();
      }
    }
  }
  // Counts the answers with data over both files, so a reply that loses its data is noticed.
  // Adding another successful login to the samples means raising this number.
  EXPECT_EQ(logins, 2);
}

}  // namespace
}  // namespace petshop_test
