// The item info window's context: the action buttons of every kind and place, buying price,
// where-to-get shortcuts, gender and colour swatches, deco colours, growth time and farming
// experience with buffs.

#include <gtest/gtest.h>

#include "context/character/cd_char.h"
#include "context/home/cd_food_password.h"
#include "context/itemslot/cd_item_info.h"
#include "context/itemslot/cd_out_game_item_slot.h"
#include "context/progress/cd_progress.h"
#include "context/shop/cd_shop.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/dbc_table_list.h"
#include "gamedata/tables/ref_ui_string.h"
#include "../../player_fixture.h"

namespace player_test {
namespace {

// 1 material; 2 use item; 3 dye potion; 4 ticket not sellable; 5 furniture, deco 5; 6 clothes
// for the boy (colour A 7 plain, B 8 custom), 7 clothes for both bodies; 8 a food, deco -2;
// 9 a crop (farm 90: 3600 s, 30 experience), 10 a crop (farm 91: 5 experience); 11 a worn
// farm-time buff of 10 percent, 12 a worn farm-experience buff of 10 percent. Recipe 300 uses
// item 1.
constexpr const char* kRows =
    "INSERT INTO ItemData (ItemId, ItemType, UseAloneType, IsSell, PlaceType, DecoPoint, ReqBodyType, SkinColorAId,"
    " SkinColorBId, Eatable, EatableCnt, FarmId, BuyPriceType, BuyPriceValue, IsUnique, BuffID, BuffValue, SkinType,"
    " EFBonusItemId, EFBounsCnt)"
    " VALUES (1, 0, 0, 1, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 100, 0, NULL, NULL, 0, NULL, NULL),"
    " (2, 1, 0, 1, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, 0, NULL, NULL),"
    " (3, 1, 1, 1, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, 0, NULL, NULL),"
    " (4, 1, 3, 0, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, 0, NULL, NULL),"
    " (5, 2, 0, 1, 0, 5, NULL, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, 0, NULL, NULL),"
    " (6, 3, 0, 1, 0, 0, '200', 7, 8, 0, 0, 0, 0, 0, 1, NULL, NULL, 3, NULL, NULL),"
    " (7, 3, 0, 1, 0, 0, '100|200', 0, 0, 0, 0, 0, 0, 0, 1, NULL, NULL, 3, NULL, NULL),"
    " (8, 2, 0, 1, 0, -2, NULL, 0, 0, 1, 4, 0, 0, 0, 0, NULL, NULL, 0, '1', '2'),"
    " (9, 2, 0, 1, 2, 0, NULL, 0, 0, 0, 0, 90, 0, 0, 0, NULL, NULL, 0, NULL, NULL),"
    " (10, 2, 0, 1, 2, 0, NULL, 0, 0, 0, 0, 91, 0, 0, 0, NULL, NULL, 0, NULL, NULL),"
    " (11, 3, 0, 1, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 1, '10', '10', 3, NULL, NULL),"
    " (12, 3, 0, 1, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 1, '1', '10', 10, NULL, NULL);"
    "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0), (1, 1), (2, 2), (3, 3);"
    "INSERT INTO PriceType (Value, SmallIcon, MediumIcon) VALUES (0, 'gold_s', 'gold_m'), (2, 'heart_s', 'heart_m');"
    "INSERT INTO ColorListData (ColorId, ColorR, ColorG, ColorB, ColorA, CustomColorsCnt, CustomColorsRList,"
    " CustomColorsGList, CustomColorsBList, CustomColorsAList) VALUES (7, 0, 255, 0, 255, 0, NULL, NULL, NULL, NULL),"
    " (8, 0, 0, 0, 255, 2, '1|2', '1|2', '1|2', '255|255');"
    "INSERT INTO FarmData (FarmId, GrowthTime, UserExp) VALUES (90, 3600, 30), (91, 3600, 5);"
    "INSERT INTO CraftingData (CraftId, ReqItemId, ReqItemValue, GetItemId, GetItemValue, IsShow, ShowItemInfoShotcut)"
    " VALUES (300, '1', '1', '5', '1', 1, 1);"
    "INSERT INTO ReformItemData (ItemId, OriginalId, ItemName, DecoPoint) VALUES (100000001, 1, 'wood+1', 4);";

// Adds the button captions to the rows above and logs in a player whose body is 200, the one that
// item 6 asks for. Show and Wear below are the two ways in which the tests change what the window
// sees.
class ItemInfoTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    std::string texts = "INSERT INTO UIString (String_ID, Name_Jpn) VALUES ";
    const std::pair<Ref_UIString, const char*> captions[] = {
        {Ref_UIString::Btn_Item_Use, "use"},       {Ref_UIString::Btn_Item_Dye, "dye"},
        {Ref_UIString::Btn_Item_Place, "place"},   {Ref_UIString::Btn_Item_Takeoff, "take off"},
        {Ref_UIString::Btn_Item_Equip, "put on"}};
    // Each caption is stored under the number of its enum entry, so the rows follow the enum if
    // its values move. Every round leaves a comma at the end, and the last one is turned into the
    // closing semicolon after the loop.
    for (const auto& [key, text] : captions)
      texts += "(" + std::to_string(static_cast<int>(key)) + ", '" + text + "'),";
    texts.back() = ';';
    OpenAllTables(std::string(kRows) + texts);
    user_ = &NewLogin();
    // Matched against ReqBodyType, where '200' is the boy's body. Without it the check that item 6
    // can be worn would have no fitting body.
    user_->Char->SetChar_ID(200);
  }
  void TearDown() override {
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    PlayerTest::TearDown();
  }
  // The defaults describe an own, single, unplaced item with every action allowed. A test names
  // only the members that differ, in the order they are declared, as designated initialisers
  // require.
  struct Showing {
    int32_t state = 0;
    bool mine = true;
    int32_t count = 1;
    int32_t goods = 0;
    bool placed = false;
    bool sell = true, use = true, food = true;
  };
  CDItemInfo& Show(int32_t item) { return Show(item, Showing{}); }
  // The window is one shared object, and each call fills it again and returns the same reference.
  // Names such as 'both' and 'boy' in a test are therefore the same object, so what is expected of
  // one item must be read before the next Show.
  CDItemInfo& Show(int32_t item, Showing s) {
    CDItemInfo& info = *CDItemInfo::Get();
    // The fixed 3 after the placed flag is the number of portions left in a food; it comes back as
    // the 3 in '3/4'.
    info.ShowItemInfo(slots_, item, s.state, s.mine, s.count, s.goods, s.placed, 3, false, 0, 0, s.sell, s.use,
                      s.food, nullptr, false);
    return info;
  }
  void Wear(int32_t item) {
    // The place on the body is worked out from the item's own data. Items 11 and 12 differ in
    // SkinType, 3 and 10, so both can be worn at once and their buffs both count.
    auto equip = std::make_shared<CDEquipItem>();
    equip->SetByItemId(item);
    user_->Char->AddEquip(CDChar::GetItemEquipType(equip->ItemData()), equip);
  }
  static std::string Ui(Ref_UIString key) { return QmString::Get(key).value_or(""); }
  CDUser* user_ = nullptr;
  // The same two slot objects are passed to each Show of a test.
  std::vector<std::shared_ptr<CDItemInfoBuffSlot>> slots_{std::make_shared<CDItemInfoBuffSlot>(),
                                                          std::make_shared<CDItemInfoBuffSlot>()};
};

// Covers the button rules in one table. The sell button has two places: small beside the use
// button when that one shows, and in the centre when it stands alone, so no row has both.
TEST_F(ItemInfoTest, ButtonsByKindStateAndCaller) {
  struct Case {
    const char* what;
    int32_t item;
    Showing showing;
    // 'group' stands for the whole button area; the two Enabled flags tell whether a shown button
    // can be pressed, which is separate from whether it shows.
    bool group, use, small, centre, useEnabled, sellEnabled;
  };
  const Case cases[] = {
      {"material", 1, {}, true, false, false, true, true, true},
      {"use item", 2, {}, true, true, true, false, true, true},
      {"use item in use", 2, {.state = eItemState_IsUseItem}, true, false, false, true, true, true},
      {"use not allowed", 2, {.use = false}, true, false, false, true, true, true},
      {"ticket not sellable", 4, {}, true, true, true, false, true, false},
      {"clothes not wearable", 6, {.state = eItemState_IsEquip}, true, true, true, false, false, true},
      {"post item", 2, {.state = eItemState_IsPost}, true, false, false, true, true, true},
      {"nothing allowed", 2, {.sell = false, .use = false}, false, false, false, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CDItemInfo& info = Show(c.item, c.showing);
    EXPECT_EQ(info.IsShowButtonWidget(), c.group);
    // With the whole group hidden, the state of the single buttons does not matter, so the
    // remaining values in that row are not compared.
    if (!c.group) continue;
    EXPECT_EQ(info.IsShowButtonUsing(), c.use);
    EXPECT_EQ(info.IsShowButtonSmallSell(), c.small);
    EXPECT_EQ(info.IsShowButtonCenterSell(), c.centre);
    EXPECT_EQ(info.IsEnableButtonUsing(), c.useEnabled);
    // The ticket has IsSell 0. Its sell button still shows but cannot be pressed, while a caller
    // that forbids selling removes it altogether.
    EXPECT_EQ(info.IsEnableSellButton(), c.sellEnabled);
  }
  // The same clothes get a different caption by state alone: IsEquip offers to take them off and
  // IsWear to put them on.
  EXPECT_EQ(Show(6, {.state = eItemState_IsEquip}).ButtonUsingText(), "take off");
  EXPECT_EQ(Show(6, {.state = eItemState_IsWear}).ButtonUsingText(), "put on");
  // Items 2 and 3 are both use items; UseAloneType 1 is what turns the caption into 'dye' and
  // opens the preview.
  EXPECT_EQ(Show(3).ButtonUsingText(), "dye");
  EXPECT_TRUE(Show(3).IsAbleDyePreview());
  // Somebody else's item gets no buttons, although the same item of the player's own has them.
  EXPECT_FALSE(Show(2, {.mine = false}).IsShowButtonWidget());

  // A food of the player's own placed in the home: no button group, the food button if allowed.
  CDItemInfo& food = Show(8, {.placed = true});
  EXPECT_FALSE(food.IsShowButtonWidget());
  EXPECT_TRUE(food.IsShowFoodButton());
  EXPECT_TRUE(food.IsShowEat());
  // Portions left out of the row's EatableCnt: 3 passed by Show, 4 from the table.
  EXPECT_EQ(food.EatCountText(), "3/4");
  // The bonus list comes from the row's EFBonusItemId '1' and EFBounsCnt '2', so there is one
  // slot, holding 2 of item 1.
  ASSERT_EQ(food.FoodEmptyBonusSlotList.size(), 1u);
  EXPECT_EQ(food.FoodEmptyBonusSlotList[0]->ItemCount(), 2);
  EXPECT_EQ(food.SharePriceIconName(), "heart_m");  // no feed row: hearts, 0
  EXPECT_FALSE(Show(8, {.placed = true, .food = false}).IsShowFoodButton());
}

TEST_F(ItemInfoTest, BuyingWhereToGetAndReformVariants) {
  // A discount of 15 percent on the gold price. Three pieces at 100 are 300, and 85 percent of
  // that is the 255 expected below.
  CDShop::Get()->SetDisCountInfos({{1, 15}});
  // A goods id other than 0 is what makes the window a buying one; it is kept so that the purchase
  // can refer to it.
  CDItemInfo& info = Show(1, {.count = 3, .goods = 44});
  EXPECT_TRUE(info.IsShowBuyingWidget());
  EXPECT_EQ(info.PriceValue(), 255);
  EXPECT_EQ(info.SmallIconName(), "gold_s");
  EXPECT_EQ(info.CurrentGoodsId, 44);

  // A bit mask of the places an item comes from. It is set before Show, which works out the
  // shortcuts from it; the two bits give the shop and the lucky box, and the farm stays off.
  info.WhereToGetBits = (1 << 0) | (1 << 13);
  Show(1, {.state = eItemState_IsGetItem});
  EXPECT_TRUE(info.IsShowGetItemWidget());
  EXPECT_TRUE(info.IsShowGetItemShop());
  EXPECT_TRUE(info.IsShowGetItemLuckyBox());
  EXPECT_FALSE(info.IsShowGetItemFarm());
  EXPECT_TRUE(info.IsShowCraftingWidget());
  // Recipe 300 needs item 1 and is marked for the shortcut list, which gives this one entry.
  ASSERT_EQ(info.ItemCraftingSlotList.size(), 1u);
  // The state is a mask as well. Adding the in-use bit hides the where-to-get part even though its
  // own bit is still set.
  EXPECT_FALSE(Show(1, {.state = eItemState_IsGetItem | eItemState_IsUseItem}).IsShowGetItemWidget());
  info.WhereToGetBits = 0;
  EXPECT_FALSE(Show(1, {.state = eItemState_IsGetItem}).IsShowGetItemWidget());

  // A bit is set again, so the part stays closed because of the reform id and not for lack of a
  // source. The recipe list, which had an entry before, must also come back empty.
  info.WhereToGetBits = 1;
  Show(100000001, {.state = eItemState_IsGetItem});
  EXPECT_FALSE(info.IsShowGetItemWidget());
  EXPECT_FALSE(info.IsShowCraftingWidget());
  EXPECT_TRUE(info.ItemCraftingSlotList.empty());
  EXPECT_EQ(info.ItemDecoPoint(), "+4");  // the grade's own deco point
  EXPECT_EQ(info.TopItemInfo->ItemName(), "wood+1");
}

TEST_F(ItemInfoTest, BodiesSwatchesAndDecoColours) {
  // The piece fits 100 and 200, so a gender mark would tell the player nothing and is left out.
  // Item 6 fits 200 alone and shows it.
  CDItemInfo& both = Show(7);
  EXPECT_TRUE(both.IsUseBoy());
  EXPECT_TRUE(both.IsUseGirl());
  EXPECT_FALSE(both.IsShowGenderWidget());
  CDItemInfo& boy = Show(6);
  EXPECT_TRUE(boy.IsUseBoy());
  EXPECT_TRUE(boy.IsShowGenderWidget());
  EXPECT_TRUE(boy.IsPossibleWear());
  // Colour A plain, colour B a custom set: A's colour moves to swatch B.
  EXPECT_FALSE(boy.IsShowSkinColorA());
  EXPECT_TRUE(boy.IsShowSkinColorB());
  // Colour 7 is stored as bytes 0, 255, 0, 255 and becomes 0, 1, 0, 1 here. Swatch B would be
  // custom colour 8 by its column, but that one is handed over as a whole list instead.
  EXPECT_EQ(boy.SkinColorB(), rt::Color(0, 1, 0, 1));
  ASSERT_NE(boy.ClothCustomColorListData, nullptr);
  EXPECT_EQ(boy.ClothCustomColorListData->ColorId(), 8);

  CDItemInfo& deco = Show(5);
  // Positive points get a plus sign in front; the negative ones below carry their own minus.
  EXPECT_EQ(deco.ItemDecoPoint(), "+5");
  EXPECT_EQ(deco.ItemDecoColor.ToColor32(), rt::Color32(0xE6, 0x67, 0x67, 0xFF));
  EXPECT_TRUE(deco.IsShowTopInfoWidget());
  CDItemInfo& minus = Show(8);  // an empty home plus this item stays below 0
  EXPECT_EQ(minus.ItemDecoPoint(), "-2");
  EXPECT_EQ(minus.ItemDecoColor.ToColor32(), rt::Color32(0xB2, 0xA6, 0xA5, 0xFF));
}

// Shows one crop before and after the buffs are put on. Farm 90 takes 3600 seconds and gives 30
// experience, and both buffs are 10 percent.
TEST_F(ItemInfoTest, GrowthTimeAndFarmingExperienceWithBuffs) {
  CDItemInfo& plain = Show(9);
  EXPECT_TRUE(plain.IsShowProductTime());
  EXPECT_FALSE(plain.IsShowProductBuffTime());
  EXPECT_EQ(plain.ProductTimeText(), QmUtil::GetLabelTime(3600, false));
  EXPECT_EQ(plain.ExpText(), "+30");
  EXPECT_FALSE(plain.IsShowBuffExp());

  // Worn before the next Show because the window takes the buffs into account while it is filled;
  // putting something on does not change a window already shown.
  Wear(11);
  Wear(12);
  CDItemInfo& buffed = Show(9);
  EXPECT_FALSE(buffed.IsShowProductTime());
  EXPECT_TRUE(buffed.IsShowProductBuffTime());
  // 3600 seconds less 10 percent leaves 3240. The buffed time replaces the plain line, so exactly
  // one of the two shows.
  EXPECT_EQ(buffed.ProductTimeText(), QmUtil::GetLabelTime(3240, false));
  EXPECT_TRUE(buffed.IsShowBuffExp());
  // The extra is shown by itself: 30 x 10 / 100 = 3.
  EXPECT_EQ(buffed.BuffExpText(), "(+3)");
  // In whole numbers 50 / 100 is 0, so there is no extra to show, and the plain +5 stays without a
  // bracket.
  CDItemInfo& small = Show(10);  // 5 x 10 = 50: no buff line
  EXPECT_FALSE(small.IsShowBuffExp());
  EXPECT_EQ(small.ExpText(), "+5");
}

// An id of 0 or one without a row must not empty the window. Item 5 is shown first, so there is
// something that could be lost.
TEST_F(ItemInfoTest, NothingForAnUnknownItem) {
  CDItemInfo& info = Show(5);
  Show(0);
  Show(999);
  EXPECT_EQ(info.CurrentItemData()->ItemId(), 5);
  EXPECT_EQ(info.ItemDecoPoint(), "+5");
}

}  // namespace
}  // namespace player_test
