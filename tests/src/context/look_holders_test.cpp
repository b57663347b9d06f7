// Avatar presets, colour pop-ups, the expansion and sell pop-ups, the timeline counters and
// menus, and the messenger share layouts.

#include <gtest/gtest.h>

#include <algorithm>

#include "context/character/cd_account_create.h"
#include "context/character/cd_avatar.h"
#include "context/character/cd_dye.h"
#include "context/chat/cd_tollo_share.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/extend/cd_popup_extend.h"
#include "context/pet/cd_pet_house.h"
#include "context/timeline/cd_timeline.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/messages/home_records.h"
#include "../player_fixture.h"

namespace player_test {
namespace {

// Each test loads just the table rows it needs through Open and then drives holders reached by a
// static Get(). The expected numbers come from the rows at the top of a test, so changing a row
// means working out the expectations below it again.
class LookHoldersTest : public PlayerTest {
 protected:
  void Open(const std::string& rows) { OpenAllTables(rows); }
  // The tables belong to the whole program, not to the fixture, so rows left in them would stay
  // visible to the next test. They are emptied before the base class takes its own state down.
  void TearDown() override {
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    PlayerTest::TearDown();
  }
  // The body id is derived from the preset id (preset 5 gets body 105), so presets made here
  // differ in both. The name is a parameter because an empty one makes the holder use the slot's
  // default name.
  static proto::Obj<UserAvatar> Avatar(int32_t id, std::optional<std::string> name = "A") {
    auto a = std::make_shared<UserAvatar>();
    a->avatarId = id;
    a->avatarName = std::move(name);
    a->characterId = 100 + id;
    return a;
  }
};

TEST_F(LookHoldersTest, AvatarSlotLevelRisesWithTheHeldPresetsAndNeverFalls) {
  Open("INSERT INTO AvatarInventoryExpandData (AvatarId, MaxCnt, SlotDefaultName) VALUES"
       " (1, 2, 'one'), (2, 3, 'two'), (3, 4, 'three');");
  CDAvatarPreset& presets = *CDAvatarPreset::Get();
  // Four records but three ids: the second record with id 2 is refused, so the first one's name
  // "A" has to survive.
  presets.SetList(std::vector<proto::Obj<UserAvatar>>{Avatar(1), Avatar(2), Avatar(3), Avatar(2, "dup")});
  EXPECT_EQ(presets.AvatarDic().size(), 3u);
  // The level is the row whose MaxCnt covers the presets held: three presets need MaxCnt 3, which
  // is row 2. Counting the duplicate would have given four presets and row 3.
  EXPECT_EQ(presets.AvatarExpandId(), 2);
  EXPECT_EQ(presets.GetAvatar(2)->AvatarName(), "A");  // the duplicate was dropped
  // Two presets would fit row 1 (MaxCnt 2), but a shorter list does not lower a level already
  // reached.
  presets.SetList(std::vector<proto::Obj<UserAvatar>>{Avatar(1), Avatar(2)});
  EXPECT_EQ(presets.AvatarExpandId(), 2);
  // Clearing empties the presets and also puts the level back to 1, unlike setting a shorter list.
  presets.ClearAvartDic();
  EXPECT_EQ(presets.AvatarExpandId(), 1);
  EXPECT_TRUE(presets.AvatarDic().empty());
}

TEST_F(LookHoldersTest, AvatarNamesEditsAndCopies) {
  Open("INSERT INTO AvatarInventoryExpandData (AvatarId, MaxCnt, SlotDefaultName) VALUES (2, 3, 'two');");
  CDAvatarPreset& presets = *CDAvatarPreset::Get();
  // An empty name is replaced by SlotDefaultName of the row with the same id. Preset 5 below has
  // no row at all, which does no harm because it brings its own name.
  EXPECT_TRUE(presets.AddAvatar(Avatar(2, "").get()));
  EXPECT_EQ(presets.GetAvatar(2)->AvatarName(), "two");
  EXPECT_TRUE(presets.AddAvatar(Avatar(5, "mine").get()));
  EXPECT_EQ(presets.GetAvatar(5)->AvatarName(), "mine");
  // Adding refuses an id already held and reports false without touching the stored preset;
  // changing one goes through SetAvatar.
  EXPECT_FALSE(presets.AddAvatar(Avatar(5, "other").get()));
  EXPECT_EQ(presets.GetAvatar(5)->AvatarName(), "mine");
  EXPECT_FALSE(presets.AddAvatar(static_cast<const UserAvatar*>(nullptr)));
  // SetAvatar only edits presets that are held. Id 9 was not added, so the call must not create
  // it.
  presets.SetAvatar(Avatar(9, "ghost").get());
  EXPECT_EQ(presets.GetAvatar(9), nullptr);
  presets.SetAvatar(Avatar(5, "renamed").get());
  EXPECT_EQ(presets.GetAvatar(5)->AvatarName(), "renamed");

  CDAvatar& a = *presets.GetAvatar(5);
  // One setter serves the parts by kind. BODYTYPE ends up in the character id, and Max names no
  // part, so its value 1 must not land in a field such as the eye colour.
  a.SetPartId(Type_CharPartType::HAIRSKIN, 77);
  a.SetPartId(Type_CharPartType::BODYTYPE, 200);
  a.SetPartId(Type_CharPartType::Max, 1);
  EXPECT_EQ(a.HairSkinId(), 77);
  EXPECT_EQ(a.CharacterId(), 200);
  EXPECT_EQ(a.EyeColorId(), 0);
  const auto record = a.Clone_Orvik();
  EXPECT_EQ(record->avatarId, 5);
  EXPECT_EQ(record->hairSkinId, 77);
  CDAvatar live;
  live.SetByDB(record.get());
  live.SetFaceSkinId(4);
  // The values travel from the argument into the object the method is called on: live was given
  // face skin 4, and it is a that reads 4 afterwards.
  a.CopyTo(live);
  EXPECT_EQ(a.FaceSkinId(), 4);
  ASSERT_EQ(presets.GetListSortById().size(), 2u);
  EXPECT_EQ(presets.GetListSortById()[0]->AvatarId, 2);
}

TEST_F(LookHoldersTest, ColourPopUpShowsOneOrTwoColours) {
  Open("INSERT INTO ColorListData (ColorId, Name_Jpn, ColorR, ColorG, ColorB, ColorA, CustomColorsCnt) VALUES"
       " (5, 'red', 255, 0, 0, 255, 0), (6, 'blue', 0, 0, 255, 255, 0);");
  // A second colour id of 0 means a single colour. The row's channels run from 0 to 255 and are
  // scaled to 0 to 1, so (255, 0, 0, 255) becomes (1, 0, 0, 1).
  CDPopupColorInfo one(5, 0);
  EXPECT_EQ(one.ColorName(), "red");
  EXPECT_EQ(one.ColorValue(), rt::Color(1, 0, 0, 1));
  EXPECT_FALSE(one.IsShowColorB());
  EXPECT_FALSE(one.IsShowNumberIcon());
  // Id 99 has no row, so there is no second colour to show. The number icon still appears, because
  // it follows the id being other than 0 and not the row being found.
  CDPopupColorInfo missingB(5, 99);
  EXPECT_FALSE(missingB.IsShowColorB());
  EXPECT_TRUE(missingB.IsShowNumberIcon());
  CDPopupColorInfo two(0, 6);
  EXPECT_EQ(two.ColorName(), std::nullopt);  // colour A of 0 leaves the first colour alone
  EXPECT_EQ(two.ColorNameB(), "blue");
  EXPECT_TRUE(two.IsShowColorB());
}

TEST_F(LookHoldersTest, DyePreviewLayersFollowTheRowsColours) {
  Open("INSERT INTO ColorListData (ColorId, Name_Jpn, ColorR, ColorG, ColorB, ColorA, CustomColorsCnt) VALUES"
       " (5, 'red', 255, 0, 0, 255, 0);"
       "INSERT INTO ItemData (ItemId, ItemType, IconId, IconId_ColorA, IconId_ColorB, SkinColorAId, SkinColorBId)"
       " VALUES (40, 1, 'potion', 'pa', 'pb', 5, 0), (41, 1, 'plain', 'pa', 'pb', 0, 0);");
  CDDyePreview& preview = *CDDyePreview::Get();
  // Both items name sprites for both layers, so a sprite name alone does not show a layer; the
  // colour id does. Item 40 has colour 5 for A and 0 for B, hence only layer A.
  preview.SetDyeSkinItem(DBC_ItemData::GetData(40));
  EXPECT_TRUE(preview.ItemSkinA_IsShow());
  EXPECT_FALSE(preview.ItemSkinB_IsShow());
  EXPECT_EQ(preview.ItemSkinColorA, rt::Color(1, 0, 0, 1));
  EXPECT_EQ(preview.ItemSkinA_SpriteName(), "pa");
  EXPECT_EQ(preview.ItemIconName(), "dummy_item_icon");  // no atlas holds the sprite here
  // The preview is shared and still holds item 40's state. Item 41 has no colours, so this also
  // checks that layer A is switched off again.
  preview.SetDyeSkinItem(DBC_ItemData::GetData(41));
  EXPECT_FALSE(preview.ItemSkinA_IsShow());
  EXPECT_FALSE(preview.ItemSkinB_IsShow());
}

// The expansion steps follow each other by id, and MaxCnt is the total capacity at a step, not the
// gain. The pet house rows have no added count, so their gain must come from the difference of two
// rows. Price type 1 alone has icon names.
constexpr const char* kExpandRows =
    "INSERT INTO InventoryExpandData (InvenId, MaxCnt, AddCnt, BuyPriceType, BuyPriceValue) VALUES"
    " (0, 50, 0, 1, 0), (1, 60, 10, 1, 30), (2, 75, 15, 0, 900);"
    "INSERT INTO DressroomExpandData (DressroomId, MaxCnt, AddCnt, BuyPriceType, BuyPriceValue) VALUES"
    " (0, 40, 0, 1, 0), (1, 50, 10, 1, 20);"
    "INSERT INTO PetHouseExpend (PetHouseId, PetHouseSlotNum, PetHouseBuyPriceType, PetHouseBuyPriceValue) VALUES"
    " (1, 3, 1, 0), (2, 5, 1, 50), (3, 4, 2, 70);"
    "INSERT INTO PriceType (Value, SmallIcon, MediumIcon, LargeIcon) VALUES (1, 'cs', 'cm', 'cl');"
    "INSERT INTO GameString (String_ID, Name_Jpn) VALUES (1045, 'more bag?');";

TEST_F(LookHoldersTest, ExpansionStepsAndTheirPrices) {
  Open(kExpandRows);
  CDUser& user = NewLogin();
  CDPopupExtend& popup = *CDPopupExtend::Get();
  // The argument is the step the player has now; what is offered and priced is the row after it.
  // Step 1 therefore reads row 2: 15 more places for 900 in price type 0, which is gold.
  ASSERT_TRUE(popup.SetInventoryExtendContext(1));
  EXPECT_EQ(popup.ExtendCount(), 15);  // capacities 60 -> 75
  EXPECT_EQ(popup.ExtendPrice(), 900);
  EXPECT_EQ(popup.CurrPriceType, Ref_PriceType::GOLD);
  EXPECT_EQ(popup.NoticeMessage(), "more bag?");
  // A text given by the caller replaces the default message, game string 1045. Step 0 leads to row
  // 1, priced in type 1, which supplies the icon "cs".
  ASSERT_TRUE(popup.SetInventoryExtendContext(0, std::string("custom")));
  EXPECT_EQ(popup.NoticeMessage(), "custom");
  EXPECT_EQ(popup.SmallIconName(), "cs");
  // Step 2 has no following row. The call returns false and clears IsSetExtend, so callers must
  // check one of these before trusting the count, which still says 10 from the step 0 call above.
  EXPECT_FALSE(popup.SetInventoryExtendContext(2));  // the last step
  EXPECT_FALSE(popup.IsSetExtend());
  EXPECT_EQ(popup.ExtendCount(), 10);  // a failed preparation leaves the other values

  // The dress room takes its current step from the inventory instead of an argument: step 0 offers
  // row 1, and step 1 is the last.
  user.Inventory->SetDressRoomExpandDataID(0);
  ASSERT_TRUE(popup.SetDressRoomExtendContext());
  EXPECT_EQ(popup.ExtendCount(), 10);
  user.Inventory->SetDressRoomExpandDataID(1);
  EXPECT_FALSE(popup.SetDressRoomExtendContext());

  EXPECT_FALSE(popup.SetPetHouseExtendContext());  // no pet house step known
  // The step is the player's pet house's own.
  user.PetHouse->SetpetHouseId(1);
  ASSERT_TRUE(popup.SetPetHouseExtendContext());
  EXPECT_EQ(popup.ExtendCount(), 2);
  user.PetHouse->SetpetHouseId(2);
  ASSERT_TRUE(popup.SetPetHouseExtendContext());
  // Step 3 has 4 slots against 5 at step 2. The difference of -1 is raised to 0, while the price
  // is still read from row 3.
  EXPECT_EQ(popup.ExtendCount(), 0);  // the next step holds fewer slots
  EXPECT_EQ(popup.ExtendPrice(), 70);
  user.PetHouse->SetpetHouseId(3);
  EXPECT_FALSE(popup.SetPetHouseExtendContext());
}

TEST_F(LookHoldersTest, MineSlotStepsAndTheirPrices) {
  // Mine item 60 uses farm slot 5; slot rows 1 and 2 belong to it (2 priced in gold and heart),
  // row 3 belongs to slot 6; row 4 priced in cash alone.
  Open("INSERT INTO ItemData (ItemId, ItemType, FarmSlotId) VALUES (60, 2, 5);"
       "INSERT INTO FarmSlotData (FarmSlotIndex, FarmSlotId, FarmSlotCnt, SlotOpenPriceType, SlotOpenPriceValue) VALUES"
       " (1, 5, 2, '0', '100'), (2, 5, 3, '0|2', '500|7'), (3, 6, 4, '1', '9'), (10, 5, 1, '0', '1'),"
       " (11, 5, 4, '1', '30');"
       "INSERT INTO PriceType (Value, SmallIcon, MediumIcon, LargeIcon) VALUES (1, 'cs', 'cm', 'cl');");
  CDUser& user = NewLogin();
  auto field = std::make_shared<CDField>();
  // The key 77 ties three things together: the mine placed in the field, the slot record that
  // names it, and the key held by the pop-up. The mine's item then leads to farm slot 5.
  auto mine = field->AddFieldObject(60, 0, false, 0, 0);
  mine->FieldObject_UniqueKey = 77;
  user.Home->FieldDic.Set(1, field);
  auto slot = std::make_shared<UserFarmSlotData>();
  slot->userFieldObjectId = 77;
  slot->farmSlotIndex = 1;
  user.Home->SetUserFarmSlotData(slot);
  CDPopupExtend& popup = *CDPopupExtend::Get();
  EXPECT_FALSE(popup.SetMineSlotExtendContext());  // the mine window names no mine
  popup.MineFieldObjectUniqueKey = 77;               // the mine window opened on mine 77
  ASSERT_TRUE(popup.SetMineSlotExtendContext());
  // The record stands on row 1, so the next row is 2, and the gain is 3 - 2 = 1. Its types '0|2'
  // pair by position with the values '500|7': 500 gold and 7 hearts, with cash left at 0.
  EXPECT_EQ(popup.ExtendCount(), 1);
  EXPECT_TRUE(popup.IsMultiPriceType());
  EXPECT_EQ(popup.GoldPrice(), 500);
  EXPECT_EQ(popup.HeartPrice(), 7);
  EXPECT_EQ(popup.CashPrice(), 0);
  EXPECT_FALSE(popup.IsUseCashPriceType());
  EXPECT_TRUE(popup.IsUseHeartPriceType());
  slot->farmSlotIndex = 2;  // the next row belongs to another slot
  EXPECT_FALSE(popup.SetMineSlotExtendContext());
  // Row 11 follows row 10 and belongs to slot 5 too, so the step is allowed. Its single type makes
  // ExtendPrice and CurrPriceType carry the price in place of the separate amounts.
  slot->farmSlotIndex = 10;
  ASSERT_TRUE(popup.SetMineSlotExtendContext());
  EXPECT_FALSE(popup.IsMultiPriceType());
  EXPECT_EQ(popup.ExtendPrice(), 30);
  EXPECT_EQ(popup.CurrPriceType, Ref_PriceType::CASH);
  EXPECT_EQ(popup.SmallIconName(), "cs");
}

TEST_F(LookHoldersTest, SellCountButtonsAndClampedCount) {
  CDPopupItemSell& sell = *CDPopupItemSell::Get();
  // The first argument is how many are held, the second the price of one. The count starts at 1,
  // so with one item held it is at both ends and neither button works.
  sell.SetItemSellWindow(1, 40);
  EXPECT_FALSE(sell.IsEnableAddCountButton());
  EXPECT_FALSE(sell.IsEnableMinusCountButton());
  sell.SetItemSellWindow(5, 40);
  EXPECT_TRUE(sell.IsEnableAddCountButton());
  sell.UpdatePrice(3);
  EXPECT_EQ(sell.PriceValue(), 120);
  EXPECT_TRUE(sell.IsEnableMinusCountButton());
  // The count is kept between 1 and the number held: 9 becomes 5, for a price of 5 x 40 = 200, and
  // -2 further down becomes 1.
  sell.UpdatePrice(9);
  EXPECT_EQ(sell.ItemCount(), 5);
  EXPECT_EQ(sell.PriceValue(), 200);
  EXPECT_FALSE(sell.IsEnableAddCountButton());
  sell.UpdatePrice(-2);
  EXPECT_EQ(sell.ItemCount(), 1);
}

TEST_F(LookHoldersTest, TimelineCountersAndCommentInput) {
  CDTimeline& t = *CDTimeline::Get();
  // The server's totals set the counters, and each push adds one to its own counter: 3 becomes 4
  // and 7 becomes 8.
  t.OnTimelineInfo(3, 7);
  t.OnNoticePush();
  t.OnNewArticlePush();
  EXPECT_EQ(t.NoticeCount(), 4);
  EXPECT_EQ(t.NewArticleCount(), 8);
  t.OnNoticeListResponse();
  EXPECT_EQ(t.NoticeCount(), 0);
  // The notice counter was cleared by the list response; the new articles are cleared by showing
  // the main window, after which Refresh reads true.
  t.OnMainWindowShow();
  EXPECT_EQ(t.NewArticleCount(), 0);
  EXPECT_TRUE(t.Refresh());

  QmServerConstants::Get()->SetTIMELINE_REPLY_TEXT_MAX(5);
  t.ResetCommentInput();
  EXPECT_EQ(t.RemainText(), 5);
  // Spaces and line breaks use up room (5 - 4 = 1) but do not count as a written comment, so the
  // two answers differ here.
  t.SetCommentText(" \n \n");
  EXPECT_FALSE(t.IsWriteComment());
  EXPECT_EQ(t.RemainText(), 1);
  // Eleven characters against a limit of 5 leave 0, not -6.
  t.SetCommentText("hello world");
  EXPECT_EQ(t.RemainText(), 0);
  EXPECT_TRUE(t.IsWriteComment());
  t.SetCommentText("\xED\x95\x9C");  // one Hangul syllable, one unit
  EXPECT_EQ(t.RemainText(), 4);

  t.SetSympathyList(true, 12);
  EXPECT_EQ(t.LoveUserCount(), 12);
  EXPECT_FALSE(t.IsSympathyIcon());
  t.CloseSympathyList();
  EXPECT_EQ(t.LoveUserCount(), 0);
}

TEST_F(LookHoldersTest, ArticleMenuButtons) {
  struct Case {
    bool own;
    Article::Type type;
    bool del, hide, report;
  };
  // Delete needs an own article of type USER, hide needs someone else's article, and report needs
  // both someone else's and type USER. An own admin article therefore offers no button.
  const Case cases[] = {
      {true, Article::Type::USER, true, false, false},
      {false, Article::Type::USER, false, true, true},
      {true, Article::Type::ADMIN_TEXT, false, false, false},
      {false, Article::Type::ADMIN_IMAGE, false, true, false},
  };
  CDTimelineSetting& menu = *CDTimelineSetting::Get();
  for (const Case& c : cases) {
    menu.SetByTimelineArticle(c.own, c.type);
    EXPECT_FALSE(menu.IsShare());
    EXPECT_EQ(menu.IsDelete(), c.del);
    EXPECT_EQ(menu.IsHide(), c.hide);
    EXPECT_EQ(menu.IsReport(), c.report);
  }
  menu.SetByComment(false);
  EXPECT_TRUE(menu.IsReport());
  // Asking to hide withdraws the report button that the line before had switched on.
  menu.OnHideAsked();
  EXPECT_FALSE(menu.IsReport());
  menu.SetByGuildBoardArticle(true);
  EXPECT_TRUE(menu.IsDelete());
  EXPECT_FALSE(menu.IsHide());
}

TEST_F(LookHoldersTest, ShareLayoutsAndNoneKeepsTheLast) {
  CDTolloShare& share = *CDTolloShare::Get();
  share.SetTolloShare(eTolloShareType::Room_Feed);
  EXPECT_TRUE(share.IsRoomSharePostFeed());
  EXPECT_TRUE(share.IsShowMainMsg());
  // None is not a reset: the room layout must still be active. Choosing another real layout
  // afterwards does switch it off.
  share.SetTolloShare(eTolloShareType::None);
  EXPECT_TRUE(share.IsRoomSharePostFeed());
  share.SetTolloShare(eTolloShareType::Title_Badge);
  EXPECT_TRUE(share.IsPostBadge());
  EXPECT_FALSE(share.IsRoomSharePostFeed());
}

TEST_F(LookHoldersTest, AccountCreationStartsFromThePresetAndWearsItsClothes) {
  // Body 100 (the preset's) and body 200; items 30 and 31 clothes (31 hair), 32 not clothing,
  // 33 without a row; item 34 clothes of body 200.
  Open("INSERT INTO UserPreset (UserLevel, CharId) VALUES (1, 100);"
       "INSERT INTO CharData (CharId, DefaultHairSkinPartId, DefaultHairColorPartId, DefaultBodyColorPartId,"
       " DefaultFaceSkinPartId, DefaultEyeColorPartId, DefaultClothSkinPartId) VALUES (100, 11, 12, 13, 14, 15, 16),"
       " (200, 21, 22, 23, 24, 25, 26);"
       "INSERT INTO ItemData (ItemId, ItemType, SkinType, IsUnique) VALUES (30, 3, 0, 1), (31, 3, 1, 1),"
       " (32, 2, 0, 1), (34, 3, 0, 1), (35, 3, 0, 1);"
       "INSERT INTO InvenPreset (ItemId, ItemValue, CharId, IsEquip) VALUES (30, 1, 100, 1), (31, 1, 100, 1),"
       " (32, 1, 100, 1), (33, 1, 100, 1), (35, 1, 100, 0), (34, 1, 200, 1);");
  // The rows are opened before the holder is read, because its starting body and parts come from
  // them: the level 1 preset names body 100, whose row gives hair 11 and clothes 16.
  CDAccountCreate& create = *CDAccountCreate::Get();
  EXPECT_EQ(create.Char_ID(), 100);
  EXPECT_EQ(create.HairSkinDataID(), 11);
  EXPECT_EQ(create.ClothSkinDataID(), 16);
  EXPECT_EQ(create.StarTreeID(), CDAccountCreate::kNoStarTree);
  EXPECT_FALSE(create.IsTreeSelectOk());
  std::vector<int32_t> worn;
  // Items 30 and 31 pass. Item 32 has another item type, 33 has no row, 35 is not marked as
  // equipped and 34 belongs to body 200. The map is keyed by slot, so the ids are sorted before
  // comparing.
  for (const auto& [slot, item] : create.EquipItems) worn.push_back(item->Item_ID());
  std::sort(worn.begin(), worn.end());
  EXPECT_EQ(worn, (std::vector<int32_t>{30, 31}));

  // A tree counts as chosen only when its id is above 0, so both 0 and a negative id turn the
  // answer back to false.
  create.SetStarTreeID(3000);
  EXPECT_TRUE(create.IsTreeSelectOk());
  create.SetStarTreeID(0);
  EXPECT_FALSE(create.IsTreeSelectOk());
  create.SetStarTreeID(-4);
  EXPECT_FALSE(create.IsTreeSelectOk());

  create.SetChar_ID(200);
  EXPECT_EQ(create.DefaultCharData()->CharId(), 100);  // kept from the first look-up
  // Changing the body does not change the clothes by itself; this call dresses it again from the
  // current body id. Items 30 and 31 are replaced and not added to, which leaves only 34.
  create.SettingPresetEquipItem();
  ASSERT_EQ(create.EquipItems.size(), 1u);
  EXPECT_EQ(create.EquipItems.begin()->second->Item_ID(), 34);
  // A second creation in the same run starts from the last choices.
  create.SetNickName(std::string("Mira"));
  EXPECT_EQ(CDAccountCreate::Get()->NickName(), "Mira");
}

}  // namespace
}  // namespace player_test
