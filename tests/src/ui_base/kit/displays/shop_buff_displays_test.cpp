// Buff rows, the shop slot, and the shop set banner, preview control and tab.

#include <gtest/gtest.h>

#include "context/shop/cd_shop.h"
#include "context/character/cd_dress_room.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/level/cd_level_info.h"
#include "context/progress/cd_progress.h"
#include "context/util/qm_util_item.h"
#include "network/messages/shop_messages.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "ui_base/kit/displays/qm_ui_buff_info.h"
#include "ui_base/kit/displays/qm_ui_shop_set.h"
#include "ui_base/kit/displays/qm_ui_shop_slot.h"
#include "src/displays_fixture.h"

namespace kit_test {
namespace {

// Buffs: 1 farm exp as a percent ("{0}%"), 2 a time whose value goes into its description.
// Items: 1 costs 1000 gold; 2 costs 100 gold in threes, limited 3/5 from levels 1/10, level 5 to
// open; 3 lists both bodies; 4 the girl's body; 5 the boy's; 6 a set shirt with buff 1 (+7);
// 7 a set hair with a dye layer B; 8 a set chair of 3 deco; 9 a set lamp of -2 deco (bought
// twice: -4); 10 a bonus chair of 50 deco that the total leaves out; 11 and 12 of one item group.
const char* kRows = R"(
INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (1010, 'd', 'd', 'd'), (1011, 'h', 'h', 'h'), (1012, 'min', 'min', 'min'), (1013, 's', 's', 's'),
  (1168, 'New', 'New', 'New'), (1169, 'Gone', 'Gone', 'Gone');
INSERT INTO ValueFormatType (Value, ValueFormat_Kor, ValueFormat_Eng, ValueFormat_Jpn) VALUES
  (2, '{0}%', '{0}%', '{0}%'), (1, '', '', '');
INSERT INTO BuffDesc (Value, Desc_Kor, Desc_Eng, Desc_Jpn, ToolTipDesc_Kor, ToolTipDesc_Eng, ToolTipDesc_Jpn,
  ValueInDesc, ValueFormat, BuffIconAtlasType, BuffIconSpriteName) VALUES
  (1, 'Farm exp', 'Farm exp', 'Farm exp', 'Exp tip', 'Exp tip', 'Exp tip', 0, 2, 1, 'gem'),
  (2, 'Lasts {0}', 'Lasts {0}', 'Lasts {0}', 'Tip {0}', 'Tip {0}', 'Tip {0}', 1, 1, 1, 'coin');
INSERT INTO OpenData (OpenDataId, OpenType) VALUES (5, 1);
INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType, BuyPriceType, BuyPriceValue, IsLimit, LimitCntLevel,
  LimitCnt, OpenDataId, OpenValue, ReqBodyType, BuffDesc, BuffDescValue, SkinType, IsSkinColorB, DecoPoint, Name_Kor,
  Name_Eng, Name_Jpn, Desc_Kor, Desc_Eng, Desc_Jpn) VALUES
  (1, 0, 'apple', 1, 2, 1000, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 'Apple', 'Apple', 'Apple', 'x{1}', 'x{1}', 'x{1}'),
  (2, 0, 'gem', 1, 2, 100, 1, '1|10', '3|5', '5', '5', NULL, NULL, NULL, 0, 0, 0, 'Gem', 'Gem', 'Gem', '', '', ''),
  (3, 3, 'shirt', 1, 2, 10, 0, NULL, NULL, NULL, NULL, '100|200', NULL, NULL, 3, 0, 0, 'Both', 'Both', 'Both', '', '', ''),
  (4, 3, 'shirt', 1, 2, 10, 0, NULL, NULL, NULL, NULL, '100', NULL, NULL, 3, 0, 0, 'Girl', 'Girl', 'Girl', '', '', ''),
  (5, 3, 'shirt', 1, 2, 10, 0, NULL, NULL, NULL, NULL, '200', NULL, NULL, 3, 0, 0, 'Boy', 'Boy', 'Boy', '', '', ''),
  (6, 3, 'shirt', 1, 2, 10, 0, NULL, NULL, NULL, NULL, '100', '1', '7', 3, 0, 0, 'Set shirt', 'Set shirt', 'Set shirt', '', '', ''),
  (7, 3, 'shirt', 1, 2, 10, 0, NULL, NULL, NULL, NULL, '100', NULL, NULL, 1, 1, 0, 'Set hair', 'Set hair', 'Set hair', '', '', ''),
  (8, 2, 'chair', 1, 2, 10, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 3, 'Chair', 'Chair', 'Chair', '', '', ''),
  (9, 2, 'chair', 1, 2, 10, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, -2, 'Lamp', 'Lamp', 'Lamp', '', '', ''),
  (10, 2, 'chair', 1, 2, 10, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 50, 'Bonus', 'Bonus', 'Bonus', '', '', '');
INSERT INTO ItemData (ItemId, ItemGroupId, IconId, AtlasType, BuyPriceType, BuyPriceValue, Name_Kor, Name_Eng,
  Name_Jpn) VALUES (11, 40, 'gem', 1, 2, 10, 'Ring', 'Ring', 'Ring'), (12, 40, 'gem', 1, 2, 10, 'Ring2', 'Ring2', 'Ring2');
INSERT INTO ShopGoods (ShopID, ItemId, ItemValue, BuyMethodType) VALUES (1, 2, 3, 1);
INSERT INTO ShopSetInfo (ShopSetId, SetItemType, ShowAvatar, AvatarBodyType, AvatarFaceType, AvatarSkinColor) VALUES
  (10, 1, 1, 100, 4, 6), (20, 2, 0, 0, 0, 0), (30, 1, 1, 100, 1, 1);
INSERT INTO ShopSetItem (ShopSetItemIndex, ShopSetId, ItemId, ItemValue, IsBonusItem) VALUES
  (1, 10, 6, 1, 0), (2, 10, 7, 1, 0), (3, 20, 8, 1, 0), (4, 20, 9, 2, 0), (5, 20, 10, 1, 1), (6, 30, 7, 1, 0);
INSERT INTO ShopInfo (TabID, TabIcon, TabName_Kor, TabName_Eng, TabName_Jpn) VALUES (4, 'gem', 'Deco', 'Deco', 'Deco');
)";

// Fixture for the buff and shop widgets: the constructor opens the database on kRows and fills the
// shop context from it, so a test starts with goods, sets and buffs in place. The helpers build
// widgets whose child labels and sprites are assigned by hand, so a test can read what the code
// under test wrote into them. A row changed in kRows can move expected numbers in several tests at
// once.
class ShopBuffTest : public DisplayTest {
 protected:
  ShopBuffTest() {
    OpenFixture(kRows);
    // The shop context's set goods, as the set-goods reply fills them.
    CDShop* shop = CDShop::Get();
    shop->shopSetInfos.emplace();
    // Builds the reply's entries from the set rows themselves, so the two cannot drift apart. The
    // bonus flag is not among the copied fields: set 20 gets an entry for the bonus chair that
    // looks like the others.
    for (const DBC_ShopSetItem* row : *DBC_ShopSetItem::GetAll()) {
      auto g = std::make_shared<UserShopSetItem>();
      g->shopSetItemIndex = row->ShopSetItemIndex();
      g->shopSetId = row->ShopSetId();
      g->itemId = row->ItemId();
      g->itemValue = row->ItemValue();
      // The first row of a set creates its list and later rows append in table order: set 10 ends
      // with items 6 and 7, set 20 with 8, 9 and 10, set 30 with 7.
      shop->shopSetItemDict[row->ShopSetId()].push_back(g);
    }
  }
  // A buff row with its four parts attached. The change text and its background are separate
  // children, because a status can alter one and leave the other alone.
  QmUIListViewItemBuff* Row() {
    auto* row = W<QmUIListViewItemBuff>("BuffRow");
    row->BuffName = Add<rt::ui::UILabel>(row->GetGameObject(), "Name");
    row->BuffValue = Add<rt::ui::UILabel>(row->GetGameObject(), "Value");
    row->ChangeValue = Add<rt::ui::UILabel>(row->GetGameObject(), "Change");
    row->ChangeBg = Add<rt::ui::UISprite>(row->GetGameObject(), "Bg");
    return row;
  }
  // Makes a buff value from raw numbers; desc is the key of a BuffDesc row, hence the cast. The
  // statuses, as the cases below use them: 0 no change, 1 new, 2 raised, 3 lowered, 4 gone. The
  // sign of change does not pick the arrow's text by itself: the caller has to pass a status that
  // agrees with it.
  static BuffValueInfo Buff(int32_t desc, int32_t value, int32_t change, int32_t status) {
    BuffValueInfo b;
    b.BuffDesc = static_cast<Ref_BuffDesc>(desc);
    b.DefaultValue = value;
    b.ChangeValue = change;
    b.CurBuffValueStatus = status;
    return b;
  }
  // A shop slot with the parts these tests read. The locked and count-over members are lists, here
  // with one widget each, which is why the tests look at index 0.
  QmUIShopSlotInfo* Slot() {
    auto* s = W<QmUIShopSlotInfo>("ShopSlot");
    rt::GameObject* go = s->GetGameObject();
    s->m_ItemIconSprite = Add<rt::ui::UISprite>(go, "Icon");
    s->m_PriceValueLabel = Add<rt::ui::UILabel>(go, "Price");
    s->m_CountLabel = Add<rt::ui::UILabel>(go, "Count");
    s->m_NameLabel = Add<rt::ui::UILabel>(go, "Name");
    s->m_DescLabel = Add<rt::ui::UILabel>(go, "Desc");
    s->m_RequireLevelLabel = Add<rt::ui::UILabel>(go, "Level");
    s->m_R_LimitLabel = Add<rt::ui::UILabel>(go, "RLimit");
    s->m_L_LimitLabel = Add<rt::ui::UILabel>(go, "LLimit");
    s->m_GenderBoyWidget = Add<rt::ui::UIWidget>(go, "Boy");
    s->m_GenderGirlWidget = Add<rt::ui::UIWidget>(go, "Girl");
    s->m_ItemLockedWidgets = {Add<rt::ui::UIWidget>(go, "Locked")};
    s->m_ItemCountOverWidgets = {Add<rt::ui::UIWidget>(go, "Over")};
    s->m_HaveCountBGSprite = Add<rt::ui::UISprite>(go, "HaveBG");
    s->m_HaveCountLabel = Add<rt::ui::UILabel>(go, "Have");
    return s;
  }
  // Five different colours, so a row that picks the wrong field fails the comparison instead of
  // matching by chance.
  QmUIBuffRowColors colors{rt::Color(0, 1, 0, 1), rt::Color(0.5f, 0.5f, 0.5f, 1), rt::Color(0, 0, 1, 1),
                           rt::Color(1, 0, 0, 1), rt::Color(1, 1, 1, 1)};
};

TEST_F(ShopBuffTest, BuffRowsShowValueAndChangeInTheDressRoomsColours) {
  // The largest whole unit is shown and the rest dropped: 90000 s is one day and one hour but
  // reads "1 d", and 3599 s is 59 min with 59 s left over. 3600 sits exactly on the hour boundary,
  // and 0 falls through to seconds rather than giving an empty text. The unit names are the
  // GameString rows 1010 to 1013.
  struct Time {
    int32_t seconds;
    const char* text;
  } times[] = {{90000, "1 d"}, {3599, "59 min"}, {59, "59 s"}, {3600, "1 h"}, {0, "0 s"}};
  for (const Time& t : times) EXPECT_EQ(QmUIListViewItemBuff::BuffChangeTime(t.seconds), t.text) << t.seconds;

  QmUIListViewItemBuff* row = Row();
  // A lowered buff shows the size of its change without the sign, since the arrow carries it: -4
  // with status 3 gives "▼ 4%". New and gone buffs show a word from GameString in place of a
  // number. The value's colour follows the value and not the change: 5 keeps the plus colour even
  // when lowered, 0 takes the zero colour. The time buff's expected name is built with the same
  // formatter the widget's text relies on, so the case checks where the value goes and not how it
  // is spelled.
  struct Case {
    BuffValueInfo buff;
    std::string name, value, change;
    rt::Color bg, valueColor;
  } cases[] = {
      {Buff(1, 5, 3, 2), "Farm exp", "5%", "▲ 3%", colors.BuffBgPlusColor, colors.BuffPlusColor},
      {Buff(1, 5, -4, 3), "Farm exp", "5%", "▼ 4%", colors.BuffBgMinusColor, colors.BuffPlusColor},
      {Buff(1, 0, 0, 1), "Farm exp", "0%", "New", colors.BuffBgPlusColor, colors.BuffZeroColor},
      {Buff(1, 0, 0, 4), "Farm exp", "0%", "Gone", colors.BuffBgMinusColor, colors.BuffZeroColor},
      // A time buff names its change in units; its value goes into the description.
      {Buff(2, 60, -90000, 3), "Lasts " + QmUtil::GetBuffValueFormat(DBC_ValueFormatType::GetData(1), 60), "",
       "▼ 1 d", colors.BuffBgMinusColor, colors.BuffPlusColor},
      // None: no change text, the background of the previous use stays.
      {Buff(1, 5, 0, 0), "Farm exp", "5%", "", colors.BuffBgMinusColor, colors.BuffPlusColor},
  };
  // One row serves the whole table, so the order of the cases matters: the last one expects the
  // minus background that the time buff before it left behind. A case put between them would
  // change that expectation.
  for (const Case& c : cases) {
    row->SetBuffInfo(c.buff, colors);
    EXPECT_TRUE(Shown(row));
    EXPECT_EQ(row->BuffName->text(), c.name);
    EXPECT_EQ(row->BuffValue->text(), c.value);
    EXPECT_EQ(row->ChangeValue->text(), c.change);
    EXPECT_EQ(row->ChangeBg->color(), c.bg) << c.change;
    EXPECT_EQ(row->BuffValue->color(), c.valueColor);
  }
  // Emptying differs from a status of 0: it hides the row, clears the name and resets the
  // background to the zero colour, so nothing of the last buff carries over to the next use.
  row->Empty(colors);
  EXPECT_FALSE(Shown(row));
  EXPECT_EQ(row->BuffName->text(), "");
  EXPECT_EQ(row->ChangeBg->color(), colors.BuffBgZeroColor);

  // The info widget: the tooltip text and the buff's icon.
  auto* info = W<QmUIBuffInfo>("Info");
  info->m_BuffIcon = Add<rt::ui::UISprite>(info->GetGameObject(), "Icon");
  info->m_BuffName = Add<rt::ui::UILabel>(info->GetGameObject(), "Name");
  info->m_BuffValue = Add<rt::ui::UILabel>(info->GetGameObject(), "Value");
  // The same buff 1 reads "Farm exp" in a row but "Exp tip" here, as this widget takes the tooltip
  // column. The value still goes through the "{0}%" format, so 8 becomes "8%".
  info->SettingBuffInfo(Buff(1, 8, 0, 0));
  EXPECT_EQ(info->m_BuffName->text(), "Exp tip");
  EXPECT_EQ(info->m_BuffValue->text(), "8%");
  EXPECT_EQ(info->m_BuffIcon->spriteName(), "gem");
  info->Empty();
  EXPECT_FALSE(Shown(info));
}

TEST_F(ShopBuffTest, TheShopSlotPricesDiscountsAndUnlocks) {
  // Pairs of item id and percent off: item 1 at 1000 gold less 15 % is 850.
  CDShop::Get()->SetDisCountInfos({{1, 15}});
  QmUIShopSlotInfo* slot = Slot();
  slot->SetShopSlot(DBC_ItemData::GetData(1), 1, false, Type_BuyMethodType::BUYINVENADD);
  EXPECT_EQ(slot->ResultPrice, 850);
  EXPECT_TRUE(slot->IsSale);
  // A count of 0 is priced like a count of 1, so the total does not drop to nothing; 3 gives 3 x
  // 850 = 2550.
  EXPECT_EQ(slot->GetTotalPrice(0), 850);
  EXPECT_EQ(slot->GetTotalPrice(3), 2550);
  EXPECT_FALSE(Shown(slot->m_CountLabel.Get()));  // one unit per purchase
  // The description in the table is "x{1}"; the placeholder is taken out and not left visible.
  EXPECT_EQ(slot->m_DescLabel->text(), "x");
  EXPECT_TRUE(slot->IsOpen);
  EXPECT_TRUE(slot->IsPossileBuying);
  // The label shows the price for the given count with thousands separated: 2 x 850 is "1,700".
  slot->UpdatePriceValue(2);
  EXPECT_EQ(slot->m_PriceValueLabel->text(), "1,700");
  CDShop::Get()->SetDisCountInfos({{2, 33}});
  // Goods 1: item 2 in threes at 100 each, 33 % off: ceil(300 - 99) = 201; item 2 at 100 alone: 67.
  slot->SetShopSlot(DBC_ShopGoods::GetData(1));
  EXPECT_EQ(slot->ResultPrice, 201);
  slot->SetShopSlot(DBC_ItemData::GetData(2), 1, false, Type_BuyMethodType::BUYINVENADD);
  EXPECT_EQ(slot->ResultPrice, 67);
  // Level 5 opens item 2; the player is level 0: locked, its lock widgets shown, the level grey.
  EXPECT_FALSE(slot->IsOpen);
  // The lock widgets and the background of the owned count exclude each other here: a locked slot
  // does not say how many the player has.
  EXPECT_TRUE(Shown(slot->m_ItemLockedWidgets[0].Get()));
  EXPECT_FALSE(Shown(slot->m_HaveCountBGSprite.Get()));
  // Forced goods are unlocked and buyable whatever their conditions.
  slot->SetShopSlot(DBC_ItemData::GetData(2), 3, true, Type_BuyMethodType::BUYINVENADD);
  EXPECT_TRUE(slot->IsOpen);
  EXPECT_TRUE(slot->IsPossileBuying);
  EXPECT_FALSE(Shown(slot->m_ItemLockedWidgets[0].Get()));
  EXPECT_TRUE(Shown(slot->m_CountLabel.Get()));
  EXPECT_EQ(slot->m_CountLabel->text(), "x 3");
  EXPECT_EQ(slot->m_HaveCountLabel->text(), "0/3");
  // Not even forced goods are buyable once the player owns an item of their group.
  slot->SetShopSlot(DBC_ItemData::GetData(11), 1, true, Type_BuyMethodType::BUYINVENADD);
  EXPECT_TRUE(slot->IsPossileBuying);
  auto ring = std::make_shared<CDInventoryUniqItem>();
  // The player gets item 12, not the item on sale: both are in item group 40, and the group is
  // what blocks the purchase.
  ring->SetItem_ID(12);
  User().Inventory->UniqueItemList.push_back(ring);
  // The slot is filled again after the inventory changed, since its flags are read from the state
  // at the time of the call. It stays open and is marked as count-over: being unlocked and being
  // buyable are separate answers.
  slot->SetShopSlot(DBC_ItemData::GetData(11), 1, true, Type_BuyMethodType::BUYINVENADD);
  EXPECT_TRUE(slot->IsOpen);
  EXPECT_FALSE(slot->IsPossileBuying);
  EXPECT_TRUE(Shown(slot->m_ItemCountOverWidgets[0].Get()));
  // Takes the ring away again, so the next refusal has the purchase limit as its cause.
  User().Inventory->UniqueItemList.clear();
  // Open at level 5, but a purchase of four does not fit the limit of three.
  User().LevelInfo->SetUserLevel(5);
  // Not forced this time, so the conditions count. Level 5 meets the open condition and lies in
  // the limit step that starts at level 1, which allows 3; with none bought, 0 + 4 is over it.
  slot->SetShopSlot(DBC_ItemData::GetData(2), 4, false, Type_BuyMethodType::BUYINVENADD);
  EXPECT_TRUE(slot->IsOpen);
  EXPECT_FALSE(slot->IsPossileBuying);
  EXPECT_TRUE(Shown(slot->m_ItemCountOverWidgets[0].Get()));
  // The level label keeps its "buy possible" colour although the purchase is refused: it tells
  // whether the level is reached, not whether the count fits.
  EXPECT_EQ(slot->m_RequireLevelLabel->color(), QmUIShopSlotInfo::SHOP_LEVEL_COLOR_BUY_POSSIBLE);
}

TEST_F(ShopBuffTest, TheLimitLabelsShowTheItemsOwnLimitAndTheLevelItNeeds) {
  QmUIShopSlotInfo* slot = Slot();
  // Below level 10 the limit is 3, from level 10 it is 5; never a fixed 6.
  struct Case {
    int32_t level;
    const char* label;
    int32_t requireLevel;
  } cases[] = {{0, "0/3", 1}, {5, "0/3", 1}, {12, "0/5", 10}};
  for (const Case& c : cases) {
    User().LevelInfo->SetUserLevel(c.level);
    // Forcing the goods lifts their conditions but does not hide the limit, so the label can be
    // read at levels where the item would be locked.
    slot->SetShopSlot(DBC_ItemData::GetData(2), 1, true, Type_BuyMethodType::BUYINVENADD);
    EXPECT_TRUE(Shown(slot->m_R_LimitLabel.Get()));  // no sale: the right label
    EXPECT_FALSE(Shown(slot->m_L_LimitLabel.Get()));
    EXPECT_EQ(slot->m_R_LimitLabel->text(), c.label) << c.level;
    // Item 2 also has an open condition at level 5, yet the answer is 1 or 10: with several limit
    // steps, the level of the current step is reported.
    EXPECT_EQ(slot->GetRequireLevel(DBC_ItemData::GetData(2)), c.requireLevel) << c.level;
  }
  // A discount on the item moves the same limit from the right label to the left one; one of the
  // two is shown at a time.
  CDShop::Get()->SetDisCountInfos({{2, 10}});
  slot->SetShopSlot(DBC_ItemData::GetData(2), 1, true, Type_BuyMethodType::BUYINVENADD);
  EXPECT_TRUE(Shown(slot->m_L_LimitLabel.Get()));
  EXPECT_FALSE(Shown(slot->m_R_LimitLabel.Get()));
  // An item without level limits hides both.
  slot->SetShopSlot(DBC_ItemData::GetData(1), 1, true, Type_BuyMethodType::BUYINVENADD);
  EXPECT_FALSE(Shown(slot->m_L_LimitLabel.Get()));
  EXPECT_FALSE(Shown(slot->m_R_LimitLabel.Get()));
  // One level limit: the level of the first user-level open condition.
  EXPECT_EQ(slot->GetRequireLevel(DBC_ItemData::GetData(1)), 0);
}

TEST_F(ShopBuffTest, GenderMarksFollowTheRequiredBodies) {
  QmUIShopSlotInfo* slot = Slot();
  // A mark means "this body only". Item 3 lists both bodies and so gets no mark, just like item 1,
  // which lists none. Body 100 gives the girl's mark and 200 the boy's. The slot is reused, so the
  // girl's mark of item 4 has to be gone when item 5 is shown.
  struct Case {
    int32_t item;
    bool boy, girl;
  } cases[] = {{3, false, false}, {4, false, true}, {5, true, false}, {1, false, false}};
  for (const Case& c : cases) {
    slot->SetShopSlot(DBC_ItemData::GetData(c.item), 1, true, Type_BuyMethodType::BUYINVENADD);
    EXPECT_EQ(Shown(slot->m_GenderBoyWidget.Get()), c.boy) << c.item;
    EXPECT_EQ(Shown(slot->m_GenderGirlWidget.Get()), c.girl) << c.item;
  }
}

TEST_F(ShopBuffTest, TheSetBannerShowsDecoTotalsOrBuffsAndTheAvatar) {
  auto* banner = W<QmUIShopSetBannerInfo>("Banner");
  rt::GameObject* go = banner->GetGameObject();
  banner->m_BuffWidget = Add<rt::ui::UIWidget>(go, "Buffs");
  // Two buff widgets for a set that has one buff, so the unused one can be checked as hidden. They
  // are not put into m_BuffSlots here; the banner is expected to collect them from below
  // m_BuffWidget.
  for (int i = 0; i < 2; ++i) {
    auto* b = Add<QmUIBuffInfo>(banner->m_BuffWidget->GetGameObject(), "Buff" + std::to_string(i));
    b->m_BuffName = Add<rt::ui::UILabel>(b->GetGameObject(), "Name");
  }
  banner->m_DecoWidget = Add<rt::ui::UIWidget>(go, "Deco");
  banner->m_DecoLabel = Add<rt::ui::UILabel>(go, "DecoLabel");
  banner->m_SalesDayWidget = Add<rt::ui::UIWidget>(go, "Days");
  banner->m_NullWidget = Add<rt::ui::UIWidget>(go, "Null");
  banner->m_HairAccDyeWidget = Add<rt::ui::UIWidget>(go, "HairDye");
  banner->m_DateUpperLabel = Add<rt::ui::UILabel>(go, "Upper");
  // The fake handler keeps the look, animation and clip panel it is given, which lets the test
  // check the avatar without a drawn character.
  auto* avatar = Add<FakeObjectHandler>(go, "Avatar");
  banner->m_ObjectHandler = avatar;

  // Set 20 is a furniture set without an avatar: its banner shows the deco total and no character,
  // and needs no clip panel.
  UserShopSetInfo furniture;
  furniture.shopSetId = 20;
  furniture.showSalesDay = true;
  furniture.salesDayUpperRow = "1.1 - 1.7";
  banner->SettingSetBannerInfo(&furniture, nullptr);
  EXPECT_TRUE(Shown(banner->m_DecoWidget.Get()));
  // Each item counts by its quantity, and a negative total is shown with its sign. With the bonus
  // chair's 50 the sum would be 49.
  EXPECT_EQ(banner->m_DecoLabel->text(), "-1");  // 3 + 2 x -2; the bonus chair is not bought
  EXPECT_EQ(banner->GetTotalDecoPoint(20), -1);
  EXPECT_TRUE(Shown(banner->m_SalesDayWidget.Get()));
  EXPECT_FALSE(Shown(banner->m_NullWidget.Get()));
  EXPECT_EQ(banner->m_DateUpperLabel->text(), "1.1 - 1.7");
  EXPECT_FALSE(Shown(avatar));

  UserShopSetInfo set;
  set.shopSetId = 10;
  rt::ui::UIPanel* clip = Panel(rootObject, "clip", 4);
  // The same banner now shows an avatar set, so the deco total and the sale days of the furniture
  // set have to disappear as well as the new parts appear.
  banner->SettingSetBannerInfo(&set, clip);
  EXPECT_TRUE(Shown(banner->m_NullWidget.Get()));  // no sale days
  EXPECT_FALSE(Shown(banner->m_SalesDayWidget.Get()));
  EXPECT_FALSE(Shown(banner->m_DecoWidget.Get()));
  ASSERT_TRUE(Shown(banner->m_BuffWidget.Get()));
  // Stops the test here if the slots were not collected, because the next lines index both of
  // them.
  ASSERT_EQ(banner->m_BuffSlots.size(), 2u);
  EXPECT_EQ(banner->m_BuffSlots[0]->m_BuffName->text(), "Exp tip");
  EXPECT_FALSE(Shown(banner->m_BuffSlots[1].Get()));  // one buff
  // Set 10's hair has a dye layer B, which is what brings up this mark.
  EXPECT_TRUE(Shown(banner->m_HairAccDyeWidget.Get()));
  ASSERT_TRUE(Shown(avatar));
  ASSERT_TRUE(avatar->look);
  // Body 100 and face 4 come from the set's own ShopSetInfo row and not from the player's
  // character.
  EXPECT_EQ(avatar->look->Char_ID(), 100);
  EXPECT_EQ(avatar->look->FaceSkinDataID(), 4);
  EXPECT_EQ(avatar->animation, "stand01");
  EXPECT_EQ(avatar->clip, clip);
  // An avatar set without buffs hides the buff widget and still shows the avatar.
  set.shopSetId = 30;
  banner->SettingSetBannerInfo(&set, clip);
  EXPECT_FALSE(Shown(banner->m_BuffWidget.Get()));
  EXPECT_TRUE(Shown(avatar));
  // Without a set the banner goes blank: even the widget that stands for "no sale days" is hidden,
  // unlike for a set that merely has none.
  banner->SettingSetBannerInfo(nullptr, clip);
  EXPECT_FALSE(Shown(banner->m_NullWidget.Get()));
  EXPECT_FALSE(Shown(avatar));
}

TEST_F(ShopBuffTest, TabTagsAndTheTabRow) {
  using T = Ref_IconTagType;
  // Item 1 is on sale and item 2 is not, which the SALE cases below depend on.
  CDShop::Get()->SetDisCountInfos({{1, 20}});
  // The result is the tag a tab keeps after looking at one more of its goods. NEW outranks
  // PREMIUM, which outranks HOT, whichever comes first. SALE beats NEW if the item has a discount
  // (item 1) and is ignored if it has none (item 2); with item 0 it is taken without a discount.
  // EVENT does not replace PREMIUM.
  struct Case {
    T current, goods;
    int32_t item;
    T result;
  } cases[] = {
      {T::NONE, T::NEW, 0, T::NEW},       {T::NEW, T::PREMIUM, 0, T::NEW},   {T::HOT, T::PREMIUM, 0, T::PREMIUM},
      {T::NEW, T::HOT, 0, T::NEW},        {T::PREMIUM, T::HOT, 0, T::PREMIUM}, {T::NONE, T::HOT, 0, T::HOT},
      {T::NEW, T::SALE, 1, T::SALE},      {T::NEW, T::SALE, 2, T::NEW},      {T::HOT, T::SALE, 0, T::SALE},
      {T::PREMIUM, T::EVENT, 0, T::PREMIUM},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QmUIShopTabSlot::SetTagType(c.current, c.goods, c.item), c.result)
        << static_cast<int>(c.current) << " " << static_cast<int>(c.goods) << " " << c.item;
  auto* tab = W<QmUIShopTabSlot>("Tab");
  tab->m_TabName = Add<rt::ui::UILabel>(tab->GetGameObject(), "On");
  tab->m_OffTabName = Add<rt::ui::UILabel>(tab->GetGameObject(), "Off");
  tab->m_TabIconSprite = Add<rt::ui::UISprite>(tab->GetGameObject(), "Icon");
  // A tab that has not been given a row reports 0, so 0 cannot serve as the id of a real tab.
  EXPECT_EQ(tab->TabID(), 0);
  tab->SetShopTabSlot(DBC_ShopInfo::GetData(4));
  EXPECT_EQ(tab->TabID(), 4);
  EXPECT_EQ(tab->m_OffTabName->text(), "Deco");
  EXPECT_EQ(tab->m_TabIconSprite->spriteName(), "gem");
}

TEST_F(ShopBuffTest, ThePreviewControlTellsItsDragsAndZoomsToThePreviewsThatListen) {
  auto* ctrl = W<QmUIShopSetPreviewCtrl>("Preview");
  std::vector<float> zooms;
  std::vector<rt::Vector2> moved;
  // The signals belong to the class and not to one control, so a listener hears every control's
  // drags. The connections are declared after the vectors their lambdas write to and are therefore
  // cut before those vectors are destroyed.
  rt::ScopedConnection drags = QmUIShopSetPreviewCtrl::OnAnyDrag().Connect([&](rt::Vector2 d) { moved.push_back(d); });
  rt::ScopedConnection scrolls = QmUIShopSetPreviewCtrl::OnAnyZoom().Connect([&](float d) { zooms.push_back(d); });
  ctrl->GetGameObject()->SendMessage("OnDrag", rt::Vector2(3, 4));
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_FLOAT_EQ(moved[0].x, 3);
  EXPECT_FLOAT_EQ(moved[0].y, 4);
  // The wheel's movement is multiplied by this factor: 0.5 x 2 = 1.
  ctrl->scrollWheelFactor = 2;
  ctrl->GetGameObject()->SendMessage("OnScroll", 0.5f);
  ASSERT_EQ(zooms.size(), 1u);
  EXPECT_FLOAT_EQ(zooms[0], 1.0f);
  // Pinch: apart zooms in by value x factor, together out, still nothing.
  zooms.clear();
  // The first finger alone has no distance to compare and causes no zoom. After that there is one
  // zoom per change of distance: 0 to 100, 100 to 150 and 150 to 120.
  Down(0, 0, 0);
  Down(100, 0, 1);  // 100 apart, from 0: zoom in
  Move(150, 0, 1);  // 150: in
  Move(120, 0, 1);  // 120: out
  h.Step();         // the same: nothing
  ASSERT_EQ(zooms.size(), 3u);
  // The step has the same size whether the fingers moved 100, 50 or 30 apart or together; only the
  // sign follows the direction.
  EXPECT_FLOAT_EQ(zooms[0], 0.2f);
  EXPECT_FLOAT_EQ(zooms[1], 0.2f);
  EXPECT_FLOAT_EQ(zooms[2], -0.2f);
  // The last distance is kept for the next frame's comparison, which is why the extra step with
  // resting fingers added no fourth zoom.
  EXPECT_FLOAT_EQ(ctrl->touchDist, 120);
  // Lifts both fingers, so no touch is left down when the test ends.
  Up(1);
  Up(0);
}

}  // namespace
}  // namespace kit_test
