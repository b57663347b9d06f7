/*
 * Checks the reform, exchange and avatar-part rules, the text form of rows and the numbers behind
 * the enums. Tests that need related rows use a fixture that opens the sample image, while the
 * exchange test sets up single rows by hand and the enum test needs no tables. The part sort works
 * on the shared list, which the base fixture clears again after the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gamedata/items/avatar_rules.h"
#include "gamedata/items/reform_exchange_rules.h"
#include "items_support.h"

namespace items_test {
namespace {

class SampleRows : public ItemTablesTest {
 protected:
  void SetUp() override {
    ItemTablesTest::SetUp();
    OpenSample();
  }
};

TEST_F(SampleRows, NextReformRowFollowsTheGuildLevel) {
  struct Case {
    int32_t itemId, guildLevel, offered;  // 0: none offered
  };
  // The hundred-millions digit of an id counts its reforms: 27 becomes 100000027, then 200000027.
  // The first reform is open at guild level 0; the second is refused at 0 and offered at 2.
  // Neither a last step nor an item without reforms offers anything, even at level 9.
  for (Case c : {Case{27, 0, 100000027}, Case{100000027, 0, 0}, Case{100000027, 2, 200000027},
                 Case{200000027, 9, 0}, Case{26, 9, 0}}) {
    const DBC_ReformItemData* row = QmReformRules::NextReformRow(c.itemId, c.guildLevel);
    EXPECT_EQ(row ? row->ItemId() : 0, c.offered) << c.itemId << "/" << c.guildLevel;
  }
  // A reformed id reads its original item's catalogue row.
  const DBC_ItemData* reformed = DBC_ItemData::GetData(200000027);
  ASSERT_NE(reformed, nullptr);
  EXPECT_EQ(reformed->ItemId(), 27);
  const DBC_ReformItemData* one = DBC_ReformItemData::GetData(100000027);
  const DBC_ReformItemData* two = DBC_ReformItemData::GetData(200000027);
  ASSERT_TRUE(one && two);
  // Each gain is measured from the step before, not from the original: the first is 10 - 7 = 3,
  // the second 15 - 10 = 5, although both calls pass the original's 7.
  EXPECT_EQ(QmReformRules::DecoPointGain(*one, reformed->DecoPoint()), 10 - 7);
  EXPECT_EQ(QmReformRules::DecoPointGain(*two, reformed->DecoPoint()), 15 - 10);
  // A third step whose second step is not found gains 0; it does not fall back to the points
  // passed in, which would give 9 - 1 = 8.
  DBC_ReformItemData orphan;
  orphan.SetItemId(300000099);
  orphan.SetDecoPoint(9);
  EXPECT_EQ(QmReformRules::DecoPointGain(orphan, 1), 0);
}

TEST(ExchangeRules, WindowsRewardsAndCounts) {
  struct Case {
    int32_t type;
    bool machine, office;
  };
  // A type other than 0 or 1, even a negative one, shows in both windows and is not hidden.
  for (Case c :
       {Case{0, true, false}, Case{1, false, true}, Case{2, true, true}, Case{-1, true, true}}) {
    DBC_ExchangeItemData row;
    row.SetExchangeType(c.type);
    EXPECT_EQ(QmExchangeRules::ShownAt(row, false), c.machine) << c.type;
    EXPECT_EQ(QmExchangeRules::ShownAt(row, true), c.office) << c.type;
  }
  struct Reward {
    std::vector<int32_t> ids, counts;
    bool has;
  };
  // Ids and counts pair up by index, and one pair with both an id and a count above 0 is enough.
  // In the second case the pair 0/5 is passed over and 3/2 counts. In the last, item 4 has no
  // count beside it, so the shorter list gives no reward.
  for (const Reward& r : std::vector<Reward>{{{3}, {1}, true},
                                             {{0, 3}, {5, 2}, true},
                                             {{0, 3}, {5, 0}, false},
                                             {{}, {}, false},
                                             {{0, 4}, {1}, false}}) {
    DBC_ExchangeItemData row;
    row.RewItemIdArray = r.ids;
    row.RewItemValueArray = r.counts;
    EXPECT_EQ(QmExchangeRules::HasReward(row), r.has) << r.ids.size();
  }
  struct Count {
    int32_t held;
    bool unique;
    int32_t most;
  };
  // One exchange takes at most 10, or 1 for a unique item, and no more than is held.
  for (Count c : {Count{25, false, 10}, Count{4, false, 4}, Count{3, true, 1}, Count{0, false, 0}})
    EXPECT_EQ(QmExchangeRules::MaxAtOnce(c.held, c.unique), c.most) << c.held;
  DBC_ExchangeItemData row;
  row.SetExchangePriceValue(100);
  EXPECT_EQ(QmExchangeRules::Price(row, 7), 700);
}

TEST_F(SampleRows, CharPartsAreSortedInPlaceKeyedListsKeepTheirRows) {
  const auto* byKey = DBC_CharPartData::GetAll(100);
  ASSERT_NE(byKey, nullptr);
  auto* all = DBC_CharPartData::GetAll();
  ASSERT_NE(all, nullptr);
  ASSERT_TRUE(QmCharPartRules::SortParts());
  EXPECT_EQ(DBC_CharPartData::GetAll(), all);
  std::vector<int32_t> order;
  for (const auto* row : *all) order.push_back(row->SortIndex());
  // Parts that share a sort index still pass, as is_sorted only rejects a decrease.
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  EXPECT_EQ(DBC_CharPartData::GetData(3)->SortIndex(), 3);
}

TEST_F(SampleRows, RowTextsNameTheirFirstThreeColumns) {
  struct Case {
    std::string text, want;
  };
  // Enums print by member name and booleans as True or False. The Korean name column is empty
  // because these rows are loaded under Japanese.
  for (const Case& c : std::vector<Case>{
           {DBC_CharPartData::GetData(100)->ToString(),
            "DBC_CharPartData[CharPartId=100, CharPartType=BODYTYPE, Name_Kor=]"},
           {DBC_CharData::GetData(Ref_CharData::GIRL01)->ToString(),
            "DBC_CharData[CharId=100, ENUMName=GIRL01, ResName=char_girl01]"},
           {DBC_CharChangeData::GetData(Ref_CharChangeData::DRESSROOM)->ToString(),
            "DBC_CharChangeData[ChangeSetType=1, BuyPriceType=CASH, BuyPriceValue=1000]"},
           {DBC_ColorListData::GetData(1)->ToString(),
            "DBC_ColorListData[ColorId=1, Name_Kor=, IsTestData=False]"},
           {DBC_FlatColorData::GetData(3)->ToString(),
            "DBC_FlatColorData[fc_Id=3, fc_Type=FCSYSTEM, fc_SystemType=Max]"},
           {DBC_AnimationLists::GetData("stand01")->ToString(),
            "DBC_AnimationLists[AnimName=stand01, AnimLoopType=True, DefaultNextAnim=Max]"},
           {DBC_CraftType::GetData(Ref_CraftType::COOKING)->ToString(),
            "DBC_CraftType[Value=6, Name=Cooking, BalloonIconName=balloon_cook]"},
           {DBC_AvatarInventoryExpandData::GetData(2)->ToString(),
            "DBC_AvatarInventoryExpandData[AvatarId=2, MaxCnt=2, BuyPriceType=CASH]"},
           {DBC_LevelTable::GetData(2)->ToString(),
            "DBC_LevelTable[UserLevel=2, UserExp=100, RewCashValue=1]"},
       })
    EXPECT_EQ(c.text, c.want);
  // Japanese rows carry only the Japanese texts.
  const DBC_ItemData* item = DBC_ItemData::GetData(1);
  EXPECT_EQ(item->Name(), "木材");
  EXPECT_EQ(item->Name_Kor(), "");
  EXPECT_EQ(DBC_BuffDesc::GetData(Ref_BuffDesc::BN_BONEEFFECT_MINEDUST_UF_UR)->BuffType,
            Type_BuffType::BONEEFFECT);
}

TEST(ItemEnums, ValuesAndGaps) {
  // The numbers are pinned because a name does not tell its value: BN_FARMGETITEM113 is 68, and
  // Max stands one above it.
  EXPECT_EQ(static_cast<int>(Ref_BuffDesc::BN_FARMGETITEM113), 68);
  EXPECT_EQ(static_cast<int>(Ref_BuffDesc::Max), 69);
  EXPECT_EQ(static_cast<int>(Ref_BuffDesc::BN_CRAFTCOUNTMAX), 54);
  EXPECT_EQ(static_cast<int>(Type_BuffType::DPOINT_UP), 30);
  EXPECT_EQ(static_cast<int>(Ref_ItemType::GETDBADGEITEM), 106);
  EXPECT_EQ(static_cast<int>(Ref_PriceType::DEFAULT), 99);
  EXPECT_EQ(static_cast<int>(Type_ItemCharSkinType::ZACC), 10);
  EXPECT_EQ(static_cast<int>(Ref_UiLinkType::VOYAGE), 20);
  // Values without a member are kept and named by none.
  EXPECT_EQ(EnumName(static_cast<Ref_ItemType>(4)), nullptr);
  EXPECT_EQ(EnumName(static_cast<Ref_CraftType>(8)), nullptr);
  EXPECT_EQ(EnumName(static_cast<Type_MakeType>(9)), nullptr);
  // EnumName returns a C string, so the text is compared here and not the pointer.
  EXPECT_STREQ(EnumName(Type_ItemUseAloneType::BOXITEM), "BOXITEM");
}

}  // namespace
}  // namespace items_test
