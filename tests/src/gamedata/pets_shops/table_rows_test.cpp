/*
 * Checks how rows of the pet and shop tables become objects: the splitting of list cells, the type
 * each column is read as, localized texts, text forms and keys. Each test opens its own fixture or
 * the sample data, then reads through the static GetData and GetAll of the row classes. Rows that
 * have been read stay in memory and hold the texts of the language they were read under. A test
 * that changes the language must therefore clear the tables and set the language before it opens
 * the data and reads again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "petshop_support.h"

namespace petshop_test {
namespace {

using TableRows = PetShopTest;

TEST_F(TableRows, NullListCellsLeaveEmptyListsAndTheOtherListsStay) {
  // Each row fills its key and at most a few list columns, so the other lists have nothing to
  // split. The second PetData list is NULL between two filled ones, which shows that a NULL cell
  // neither stops nor shifts the lists after it.
  OpenFixture(
      "INSERT INTO PetData (PetId, PetRewItemIdList, PetRewItemValueList, PetRewRareItemIdList)"
      " VALUES (1, '3|5|8', NULL, '9');"
      "INSERT INTO PetEvolutionInfo (PetEvolutionId, PetGrade, PetEv2To3ItemIdList) VALUES (1, 1, "
      "'4');"
      "INSERT INTO ShopGoods (ShopID) VALUES (1);"
      "INSERT INTO ShopScriptData (ShopScriptID) VALUES (1);"
      "INSERT INTO LuckyBoxInfo (LBId) VALUES (1);"
      "INSERT INTO HabSeasonInfo (SeasonId) VALUES (1);"
      "INSERT INTO GameFeed (Value) VALUES (1);");
  const DBC_PetData* pet = DBC_PetData::GetData(1);
  // ASSERT ends the test here if the row is missing, before the pointer is used below.
  ASSERT_NE(pet, nullptr);
  EXPECT_EQ(pet->PetRewItemIdListArray, (std::vector<int32_t>{3, 5, 8}));
  EXPECT_TRUE(pet->PetRewItemValueListArray.empty());
  EXPECT_EQ(pet->PetRewRareItemIdListArray, std::vector<int32_t>{9});
  EXPECT_TRUE(pet->PetSpawnFieldIdListArray.empty());
  EXPECT_TRUE(pet->PetRewRareItemRateListArray.empty());
  const DBC_PetEvolutionInfo* evolution = DBC_PetEvolutionInfo::GetData(1);
  ASSERT_NE(evolution, nullptr);
  EXPECT_TRUE(evolution->PetEv1To2ItemIdListArray.empty());
  EXPECT_EQ(evolution->PetEv2To3ItemIdListArray, std::vector<int32_t>{4});
  EXPECT_TRUE(evolution->PetEv4To5ItemValueListArray.empty());
  const DBC_ShopGoods* goods = DBC_ShopGoods::GetData(1);
  ASSERT_NE(goods, nullptr);
  EXPECT_TRUE(goods->IsAppointedArray.empty());
  EXPECT_TRUE(goods->DailyRateArray.empty());
  EXPECT_TRUE(DBC_ShopScriptData::GetData(1)->NpcAnimArray.empty());
  EXPECT_TRUE(DBC_LuckyBoxInfo::GetData(1)->MPointGradeValueArray.empty());
  EXPECT_TRUE(DBC_LuckyBoxInfo::GetData(1)->ResWeeklyArray.empty());
  EXPECT_TRUE(DBC_HabSeasonInfo::GetData(1)->SpecialPetListArray.empty());
  // The row was inserted with Value 1, which is the number of LEVELUP.
  EXPECT_TRUE(DBC_GameFeed::GetData(Ref_GameFeed::LEVELUP)->TagArray.empty());
}

TEST_F(TableRows, ListCellsOfEachKind) {
  // The cells cover flags, numbers and texts, with lists of one part as well as several, and lists
  // in one row that differ in length.
  OpenFixture(
      "INSERT INTO LuckyBoxInfo (LBId, ResWeekly, MPointGradeValue) VALUES (1, '1|0|7', "
      "'10|50|200');"
      "INSERT INTO ShopGoods (ShopID, IsAppointed, DailyRate) VALUES (1, '1|0|0|1|0|0|0', '5');"
      "INSERT INTO ShopScriptData (ShopScriptID, NpcAnim) VALUES (1, 'greet||wave');"
      "INSERT INTO DailyReward (DailyRewId, RewItemId, RewItemCnt) VALUES (1, '7', '2|3');"
      "INSERT INTO MonthlyReward (DailyRewId, RewGfNpcId, RewGfValue) VALUES (1, '4', '10');"
      "INSERT INTO GameFeed (Value, Tag) VALUES (4, '#craft|#{0}');");
  // Any number other than 0 counts as true in a flag list, so the 7 in '1|0|7' reads as true.
  EXPECT_EQ(DBC_LuckyBoxInfo::GetData(1)->ResWeeklyArray, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(DBC_LuckyBoxInfo::GetData(1)->MPointGradeValueArray,
            (std::vector<int32_t>{10, 50, 200}));
  EXPECT_EQ(DBC_ShopGoods::GetData(1)->IsAppointedArray,
            (std::vector<bool>{true, false, false, true, false, false, false}));
  // A cell without a separator is a list of one.
  EXPECT_EQ(DBC_ShopGoods::GetData(1)->DailyRateArray, std::vector<int32_t>{5});
  // A text list keeps an empty part as an empty string, so 'wave' stays at index 2. A numeric list
  // fails on such a part, as the next test shows.
  EXPECT_EQ(DBC_ShopScriptData::GetData(1)->NpcAnimArray,
            (std::vector<std::string>{"greet", "", "wave"}));
  EXPECT_EQ(DBC_DailyReward::GetData(1)->RewItemIdArray, std::vector<int32_t>{7});
  // The lists of a row are split independently: one item id stands beside two counts, and neither
  // list is padded or cut to match.
  EXPECT_EQ(DBC_DailyReward::GetData(1)->RewItemCntArray, (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(DBC_MonthlyReward::GetData(1)->RewGfNpcIdArray, std::vector<int32_t>{4});
  // The "{0}" in a tag is kept as it stands; reading the row fills in nothing.
  EXPECT_EQ(DBC_GameFeed::GetData(Ref_GameFeed::CRAFT)->TagArray,
            (std::vector<std::string>{"#craft", "#{0}"}));
}

TEST_F(TableRows, AnEmptyPartOfANumericListFailsTheReadAndCachesNothing) {
  // The middle part of '3||8' is empty and cannot be read as a number.
  OpenFixture("INSERT INTO PetData (PetId, PetRewItemIdList) VALUES (1, '3||8');");
  LogCapture log;
  // One bad cell fails the whole table: the result is null, not a list without the bad row, and
  // LastError says why.
  EXPECT_EQ(DBC_PetData::GetAll(), nullptr);
  ASSERT_NE(DBC_PetData::LastError(), nullptr);
  EXPECT_FALSE(log.error.empty());
}

TEST_F(TableRows, ColumnsKeepTheKindTheImageGivesThem) {
  // Several columns with like names are read as different types in different tables. The values
  // are chosen so that a wrong type would show.
  OpenFixture(
      "INSERT INTO PetFoodType (PetFoodPresetId, PetSpawnUsePetID, PetFoodCoolTimeShowType,"
      " PassPriceType) VALUES (1, 1, 0, 2);"
      "INSERT INTO PetBuffPresetData (PBPId, PBPBuffType) VALUES (1, 3);"
      "INSERT INTO PetBuffInfo (PetBuffId, PetBuffType) VALUES (1, 4);"
      "INSERT INTO GuildLevelTable (GuildLevel, IsTestData, IsShow) VALUES (1, 2, 7);"
      "INSERT INTO PetLvTable (PetLv, isTestData) VALUES (1, 1);"
      "INSERT INTO PetGoodFeelingTable (PetGFId, isTestData) VALUES (1, 1);"
      "INSERT INTO EmotionChatData (EChatId, isShow) VALUES (1, 1);"
      "INSERT INTO PresentShopInfo (PresentShopId, BuyPriceType, IconTag) VALUES (1, 2, 5);"
      "INSERT INTO ShopGoods (ShopID, PassPriceType) VALUES (1, 2);");
  const DBC_PetFoodType* food = DBC_PetFoodType::GetData(1);
  ASSERT_NE(food, nullptr);
  EXPECT_TRUE(food->PetSpawnUsePetID());
  EXPECT_EQ(static_cast<int32_t>(food->PetFoodCoolTimeShowType), 0);  // no member 0, kept
  // An enum column keeps a number that no member has, and such a value has no name. Code that
  // prints the name must expect null.
  EXPECT_EQ(EnumName(food->PetFoodCoolTimeShowType), nullptr);
  // PassPriceType is an enum in this table but a plain number in ShopGoods, where the same 2 is
  // compared as an integer below.
  EXPECT_EQ(food->PassPriceType, Ref_PriceType::HEART);
  // PBPBuffType is a plain number, while PetBuffType in the next table is an enum, so only the
  // latter can be compared with a member.
  EXPECT_EQ(DBC_PetBuffPresetData::GetData(1)->PBPBuffType(), 3);
  EXPECT_EQ(DBC_PetBuffInfo::GetData(1)->PetBuffType, Type_PetBuffType::PET_FARMTIME_PERCENTAGE);
  // 2 and 7 come back unchanged, so these two columns are numbers. Read as flags they would both
  // turn into 1.
  EXPECT_EQ(DBC_GuildLevelTable::GetData(1)->IsTestData(), 2);
  EXPECT_EQ(DBC_GuildLevelTable::GetData(1)->IsShow(), 7);
  // Here isTestData is a real flag, unlike the IsTestData of the guild levels above.
  EXPECT_TRUE(DBC_PetLvTable::GetData(1)->isTestData());
  EXPECT_TRUE(DBC_PetGoodFeelingTable::GetData(1)->isTestData());
  EXPECT_TRUE(DBC_EmotionChatData::GetData(1)->isShow());
  EXPECT_EQ(DBC_PresentShopInfo::GetData(1)->BuyPriceType(), 2);
  EXPECT_EQ(DBC_PresentShopInfo::GetData(1)->IconTag(), 5);
  EXPECT_EQ(DBC_ShopGoods::GetData(1)->PassPriceType(), 2);
}

// cell is SQL text pasted into the INSERT as it is, so it carries its own quotes and can also be a
// bare NULL.
struct Int64Case {
  const char* cell;
  int64_t value;
};

TEST_F(TableRows, SixtyFourBitCriteriaReadFromText) {
  // A decimal text such as '2500.0' gives its whole number, and text without a number gives 0, as
  // NULL does. 9999999999 lies above the 32-bit maximum of 2147483647, so it would not survive a
  // narrower read.
  const Int64Case cases[] = {{"'2500.0'", 2500}, {"'120.0'", 120},
                             {"'12'", 12},       {"'9999999999'", 9999999999LL},
                             {"'abc'", 0},       {"NULL", 0}};
  // The rows for all cases are gathered first and opened as one fixture. Each case uses the same
  // id in all three tables.
  std::string rows;
  int id = 1;
  for (const Int64Case& c : cases) {
    rows += "INSERT INTO HabSeasonReward (Id, CriteriaValue1) VALUES (" + std::to_string(id) +
            ", " + c.cell + ");";
    rows += "INSERT INTO VoySeasonReward (RewardId, CriteriaValue2) VALUES (" + std::to_string(id) +
            ", " + c.cell + ");";
    rows += "INSERT INTO VoyGradeDesc (GradeId, CriteriaValue1) VALUES (" + std::to_string(id) +
            ", " + c.cell + ");";
    ++id;
  }
  OpenFixture(rows);
  // The second loop counts the ids again from 1 in the same order, so each id meets the case it
  // was written for.
  id = 1;
  for (const Int64Case& c : cases) {
    EXPECT_EQ(DBC_HabSeasonReward::GetData(id)->CriteriaValue1(), c.value) << c.cell;
    EXPECT_EQ(DBC_VoySeasonReward::GetData(id)->CriteriaValue2(), c.value) << c.cell;
    EXPECT_EQ(DBC_VoyGradeDesc::GetData(id)->CriteriaValue1(), c.value) << c.cell;
    ++id;
  }
}

// Mixes the two kinds of text column: those with a language suffix and plain ones such as ChatMsg,
// Name and the season's Desc. ChatMsg is both a plain column and the start of the numbered,
// localized ones, so the two must not be confused. The market label is given in Korean and English
// only.
const char* kLanguageRows =
    "INSERT INTO UserEmotion (Value, Name_Kor, Name_Eng, Name_Jpn, ChatMsg, ChatMsg01_Kor,"
    " ChatMsg02_Kor, ChatMsg01_Eng, ChatMsg02_Eng, ChatMsg01_Jpn, ChatMsg02_Jpn) VALUES"
    " (1, 'k', 'e', 'j', 'plain', 'k1', 'k2', 'e1', 'e2', 'j1', 'j2');"
    "INSERT INTO VoySeasonInfo (SeasonId, Name, Desc_Kor, Desc_Eng, Desc_Jpn) VALUES"
    " (1, 'Coral', 'dk', 'de', 'dj');"
    "INSERT INTO HabSeasonInfo (SeasonId, Desc) VALUES (1, 'one text');"
    "INSERT INTO MarketExpandData (MarketId, BuyLabel_Kor, BuyLabel_Eng) VALUES (1, 'lk', 'le');";

// The texts expected under one language. Texts that are the same in every language are written out
// in the test itself.
struct LanguageCase {
  QmLanguage::eDefine language;
  const char* chatMsg01;
  const char* chatMsg02;
  const char* voyDesc;
  const char* buyLabel;
};

TEST_F(TableRows, LocalizedGettersFollowTheLanguageAndPlainTextsDoNot) {
  const LanguageCase cases[] = {{QmLanguage::eDefine::_Kor, "k1", "k2", "dk", "lk"},
                                {QmLanguage::eDefine::_Eng, "e1", "e2", "de", "le"},
                                {QmLanguage::eDefine::_Jpn, "j1", "j2", "dj", ""}};
  for (const LanguageCase& c : cases) {
    // The order matters: the cached rows go first, then the framework is reset, and the language
    // is set before the rows are read. Without the clearing, the second pass would still see the
    // Korean texts of the first.
    ClearGroupTables();
    gamedata_test::ResetFramework();
    QmLanguage::CurrentLanguage = c.language;
    OpenFixture(kLanguageRows);
    const DBC_UserEmotion* emotion = DBC_UserEmotion::GetData(Ref_UserEmotion::HAPPY);
    ASSERT_NE(emotion, nullptr);
    EXPECT_EQ(emotion->ChatMsg(), "plain");
    EXPECT_EQ(emotion->ChatMsg01(), c.chatMsg01);
    EXPECT_EQ(emotion->ChatMsg02(), c.chatMsg02);
    // No ChatMsg03 column is filled in the fixture, and the getter answers with an empty string.
    EXPECT_EQ(emotion->ChatMsg03(), "");
    const DBC_VoySeasonInfo* voyage = DBC_VoySeasonInfo::GetData(1);
    EXPECT_EQ(voyage->Name(), "Coral");
    EXPECT_EQ(voyage->Desc(), c.voyDesc);
    EXPECT_EQ(DBC_HabSeasonInfo::GetData(1)->Desc(), "one text");
    // Under Japanese neither of the two languages is read.
    EXPECT_EQ(DBC_MarketExpandData::GetData(1)->BuyLabel(), c.buyLabel);
  }
}

TEST_F(TableRows, TextFormsShowTheFirstThreeNonListColumns) {
  gamedata_test::ResetFramework();
  QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Kor;
  OpenFixture(
      "INSERT INTO PetEvolutionInfo (PetEvolutionId, PetGrade, PetEv1To2ItemIdList,"
      " PetEv1To2BuyPriceType) VALUES (1, 2, '1|2', 2);"
      "INSERT INTO PetData (PetId, PetE1PrefabName, PetE1SkinId) VALUES (3, 'pet_3', 4);"
      "INSERT INTO GuildMemberType (Value) VALUES (1);"
      "INSERT INTO PetGoodFeelingTable (PetGFId, PetGFName_Kor, PetGFName_Eng) VALUES"
      " (1, '친함', 'Friendly');");
  // The item list stands third in the INSERT but is skipped as a list, so the price type takes the
  // third place. It is shown by its member name, HEART, not as 2.
  EXPECT_EQ(DBC_PetEvolutionInfo::GetData(1)->ToString(),
            "DBC_PetEvolutionInfo[PetEvolutionId=1, PetGrade=2, PetEv1To2BuyPriceType=HEART]");
  EXPECT_EQ(DBC_PetData::GetData(3)->ToString(),
            "DBC_PetData[PetId=3, PetE1PrefabName=pet_3, PetE1SkinId=4]");
  // With a single column the text still ends in a separator and a space before the bracket, and
  // the comparison expects exactly that.
  EXPECT_EQ(DBC_GuildMemberType::GetData(Ref_GuildMemberType::MEMBER)->ToString(),
            "DBC_GuildMemberType[Value=1, ]");
  // Only the current language's column is read.
  EXPECT_EQ(DBC_PetGoodFeelingTable::GetData(1)->ToString(),
            "DBC_PetGoodFeelingTable[PetGFId=1, PetGFName_Kor=친함, PetGFName_Eng=]");
}

TEST_F(TableRows, KeysAreTheFirstColumnNotWhatTheRowsRefer) {
  // LBGoods and ShopSetItem rows hold ids of other things that differ from their own keys, so a
  // lookup by the wrong column would return another row. The two MonthlyReward rows share the key
  // 5.
  OpenFixture(
      "INSERT INTO LBGoods (LBRewardId, LBId) VALUES (1, 2), (2, 1), (3, 1);"
      "INSERT INTO MonthlyReward (DailyRewId, DailyRewDay) VALUES (5, 1), (5, 2);"
      "INSERT INTO ShopSetItem (ShopSetItemIndex, ShopSetId) VALUES (1, 2), (2, 1);");
  const DBC_LBGoods::List* goods = DBC_LBGoods::GetAll(1);
  ASSERT_NE(goods, nullptr);
  // Key 1 finds the one row whose LBRewardId is 1. A lookup by LBId would have found two rows,
  // rewards 2 and 3.
  ASSERT_EQ(goods->size(), 1u);
  EXPECT_EQ(goods->front()->LBId(), 2);
  const DBC_MonthlyReward::List* days = DBC_MonthlyReward::GetAll(5);
  // Rows with the same key are all kept, here in the order they were inserted, and GetData answers
  // with the first of them.
  ASSERT_EQ(days->size(), 2u);
  EXPECT_EQ((*days)[0]->DailyRewDay(), 1);
  EXPECT_EQ(DBC_MonthlyReward::GetData(5), (*days)[0]);
  EXPECT_EQ(DBC_ShopSetItem::GetData(1)->ShopSetId(), 2);
}

TEST_F(TableRows, RefKeyedTablesAnswerTheirEnumKeys) {
  OpenSample();
  EXPECT_EQ(DBC_UserEmotion::GetData(Ref_UserEmotion::HI)->AnimName(), "hi01");
  EXPECT_EQ(DBC_SquareObjectIcon::GetData(Ref_SquareObjectIcon::Market)->IconSpriteName(),
            "square_market");
  EXPECT_EQ(DBC_SquareObjectIcon::GetData(Ref_SquareObjectIcon::Market)->AtlasType,
            Type_AtlasType::UIATLAS);
  EXPECT_EQ(DBC_GameFeed::GetData(Ref_GameFeed::FOOD)->SharePriceType, Ref_PriceType::HEART);
  EXPECT_EQ(DBC_MailBox::GetData(Ref_MailBox::Mailbox_DailyReward)->ExpireTime(), 3600);
  EXPECT_EQ(DBC_LBCapsuleType::GetData(Ref_LBCapsuleType::SuperRareCapsule)->SmallIcon(),
            "capsule_2_s");
  EXPECT_EQ(DBC_GuildMemberType::GetAll(Ref_GuildMemberType::LEADER)->size(), 1u);
  LogCapture log;
  EXPECT_EQ(DBC_UserEmotion::GetData(static_cast<Ref_UserEmotion>(9)), nullptr);
  // The message names the key column and the number looked up. Comparing the whole list also
  // proves that the miss was logged once.
  EXPECT_EQ(log.error, std::vector<std::string>{"DBC_UserEmotion::GetData(Value=9)  Failed!!!"});
}

TEST_F(TableRows, AStandAloneShopGoodsRowIsFoundByNoLookup) {
  OpenSample();
  // A row built by hand starts with zeros and empty lists. Giving it an id that the table also
  // holds, as below, does not put it in the table: GetData(4) still returns the loaded row.
  DBC_ShopGoods standAlone;
  EXPECT_EQ(standAlone.ShopID(), 0);
  EXPECT_EQ(static_cast<int32_t>(standAlone.ShopType), 0);
  EXPECT_EQ(standAlone.ItemValue(), 0);
  EXPECT_FALSE(standAlone.IsPass());
  EXPECT_TRUE(standAlone.IsAppointedArray.empty());
  EXPECT_TRUE(standAlone.DailyRateArray.empty());
  standAlone.SetShopID(4);
  EXPECT_EQ(standAlone.ShopID(), 4);
  const DBC_ShopGoods* loaded = DBC_ShopGoods::GetData(4);
  ASSERT_NE(loaded, nullptr);
  EXPECT_NE(loaded, &standAlone);
  EXPECT_EQ(loaded->ShopType, Type_ShopType::NPCSHOP);
  EXPECT_EQ(DBC_ShopGoods::GetData(77, false), nullptr);
}

TEST_F(TableRows, AKeyMissedAfterTheConnectionsAreGoneStaysEmpty) {
  OpenSample();
  // Reads the whole table into memory while the connection is still there; the last check depends
  // on it.
  ASSERT_NE(DBC_PetHouseExpend::GetAll(), nullptr);
  QmSqliteDBMgr::Instance()->Clear();
  // Key 5 was not loaded, and there is no connection left to ask. The list comes back empty rather
  // than null, while GetData gives null for the same key.
  const DBC_PetHouseExpend::List* after = DBC_PetHouseExpend::GetAll(5);
  ASSERT_NE(after, nullptr);
  EXPECT_TRUE(after->empty());
  EXPECT_EQ(DBC_PetHouseExpend::GetData(5, false), nullptr);
  EXPECT_NE(DBC_PetHouseExpend::GetData(4), nullptr);  // answered from memory
}

}  // namespace
}  // namespace petshop_test
