// The item icon, the item slot and the small displays around them, on real widgets.

#include <gtest/gtest.h>

#include <array>

#include "context/util/qm_util_look.h"
#include "context/util/qm_util_widget_kit.h"
#include "ui_base/kit/qm_ui_kit_util_hooks.h"
#include "context/context_macros.h"
#include "context/crafting/cd_item_material_slot.h"
#include "context/home/cd_food_password.h"
#include "context/property_types.h"
#include "context/inventory/cd_inventory_item.h"
#include "runtime/base/culture.h"
#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "src/displays_fixture.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"

// The generic item context as a row binds it: an item id and the reformed item's id.
class TestCommonItemContext : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(TestCommonItemContext);
  QM_BINDABLE(PropertyInt, int32_t, ItemId)
  QM_BINDABLE(PropertyInt, int32_t, NewItemID)
};
RT_RECORD(TestCommonItemContext, rt::binding::Context, QM_BIND_FIELD(ItemId), QM_BIND_FIELD(NewItemID))

namespace kit_test {
namespace {

// 1 apple; 2 furniture; 3 shirt dyeable on A only (own colours 11, 12); 4 pet box (pet 7);
// 5 wallpaper (a placed skin); 6 food with two bonus items; 7 food with one; 8 deco -5;
// 9 deco +4; 13 gold; 10 cloth without layers; 11 a dye for hair only; 12 hair with a colour A it cannot be dyed on.
const char* kItems = R"(
INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, IconId_ColorA, IconId_ColorB, AtlasType, IsUnique,
  UseSlot, IsSkinColorA, SkinColorAId, IsSkinColorB, SkinColorBId, GetPetId, EatableCnt, EFBonusItemId, DecoPoint,
  PlaceWidth, PlaceHeight, SkinType, IsDyeingHair, IsDyeingCloth, IsDyeingEye, Name_Kor, Name_Eng, Name_Jpn,
  Desc_Kor, Desc_Eng, Desc_Jpn) VALUES
  (1, 0, 0, 'apple', '', '', 1, 0, 1, 0, 0, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 'Apple', 'Apple', 'Apple', 'a{0}b', 'a{0}b', 'a{0}b'),
  (2, 2, 0, 'chair', 'shirt_a', '', 1, 0, 1, 0, 11, 0, 0, 0, 0, NULL, 0, 2, 3, 0, 0, 0, 0, 'Chair', 'Chair', 'Chair', '', '', ''),
  (3, 3, 0, 'shirt', 'shirt_a', 'shirt_b', 1, 1, 0, 1, 11, 0, 12, 0, 0, NULL, 0, 0, 0, 3, 0, 0, 0, 'Shirt', 'Shirt', 'Shirt', '', '', ''),
  (4, 5, 0, 'coin', '', '', 1, 0, 1, 0, 0, 0, 0, 7, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 'Pet box', 'Pet box', 'Pet box', '', '', ''),
  (5, 2, 1, 'gem', '', '', 1, 0, 1, 0, 0, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 'Paper', 'Paper', 'Paper', '', '', ''),
  (6, 1, 0, 'apple', '', '', 1, 0, 1, 0, 0, 0, 0, 0, 4, '1|4', 0, 0, 0, 0, 0, 0, 0, 'Pie', 'Pie', 'Pie', '', '', ''),
  (7, 1, 0, 'apple', '', '', 1, 0, 1, 0, 0, 0, 0, 0, 2, '1', 0, 0, 0, 0, 0, 0, 0, 'Tart', 'Tart', 'Tart', '', '', ''),
  (8, 2, 1, 'chair', '', '', 1, 0, 1, 0, 0, 0, 0, 0, 0, NULL, -5, 0, 0, 0, 0, 0, 0, 'Crate', 'Crate', 'Crate', '', '', ''),
  (9, 2, 1, 'chair', '', '', 1, 0, 1, 0, 0, 0, 0, 0, 0, NULL, 4, 0, 0, 0, 0, 0, 0, 'Vase', 'Vase', 'Vase', '', '', ''),
  (10, 3, 0, 'shirt', '', '', 1, 1, 1, 0, 0, 0, 0, 0, 0, NULL, 0, 0, 0, 3, 0, 0, 0, 'Robe', 'Robe', 'Robe', '', '', ''),
  (11, 1, 0, 'gem', '', '', 1, 0, 1, 0, 0, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 1, 0, 0, 'Dye', 'Dye', 'Dye', '', '', ''),
  (12, 3, 0, 'shirt', 'shirt_a', '', 1, 1, 1, 0, 11, 0, 0, 0, 0, NULL, 0, 0, 0, 1, 0, 0, 0, 'Hair', 'Hair', 'Hair', '', '', ''),
  (13, 100, 0, 'coin', '', '', 1, 0, 1, 0, 0, 0, 0, 0, 0, NULL, 0, 0, 0, 0, 0, 0, 0, 'Gold', 'Gold', 'Gold', '', '', '');
INSERT INTO ReformItemData (ItemId, OriginalId, ItemName, DecoPoint) VALUES (300000001, 1, 'Apple+3', 0),
  (100000001, 1, 'Apple+1', 0);
INSERT INTO ColorListData (ColorId, ColorR, ColorG, ColorB, ColorA, CustomColorsCnt, CustomColorsRList,
  CustomColorsGList, CustomColorsBList, CustomColorsAList, LensCustomColorsCnt) VALUES
  (11, 255, 0, 0, 255, 0, NULL, NULL, NULL, NULL, 0), (12, 0, 0, 255, 255, 0, NULL, NULL, NULL, NULL, 0),
  (13, 0, 255, 0, 255, 0, NULL, NULL, NULL, NULL, 0), (20, 0, 0, 0, 255, 1, '10', '20', '30', '255', 0);
INSERT INTO ZoneList (ZoneId, IconId, AtlasType) VALUES (50, 'gem', 1);
INSERT INTO FarmData (FarmId, IconId, AtlasType) VALUES (60, 'coin', 1);
INSERT INTO RewardType (Value, SmallIcon, AtlasType) VALUES (2, 'coin', 0);
INSERT INTO PriceType (Value, Name_Kor, Name_Eng, Name_Jpn, SmallIcon, LargeIcon, AtlasType) VALUES
  (2, 'Gold', 'Gold', 'Gold', 'coin', 'gem', 1);
)";

class ItemDisplayTest : public DisplayTest {
 protected:
  ItemDisplayTest() { OpenFixture(kItems); }
  // An icon with its three sprites (and optionally a handler).
  QmUIItemIcon* MakeIcon(bool withHandler) {
    auto* icon = W<QmUIItemIcon>("ItemIcon");
    icon->Icon = Add<rt::ui::UISprite>(icon->GetGameObject(), "Icon");
    icon->IconA = Add<rt::ui::UISprite>(icon->GetGameObject(), "IconA", false);
    icon->IconB = Add<rt::ui::UISprite>(icon->GetGameObject(), "IconB", false);
    if (withHandler) {
      handler = Add<FakeObjectHandler>(icon->GetGameObject(), "Handler");
      icon->ObjectHandler = handler;
    }
    return icon;
  }
  QmUIBaseItemSlotInfo* MakeSlot() {
    auto* slot = W<QmUIBaseItemSlotInfo>("Slot");
    rt::GameObject* go = slot->GetGameObject();
    slot->m_ItemBGSprite = Add<rt::ui::UISprite>(go, "BG");
    slot->m_ItemIconSprite = Add<rt::ui::UISprite>(go, "Icon");
    slot->m_SkinColorBGLayerA = Add<rt::ui::UISprite>(go, "A", false);
    slot->m_SkinColorBGLayerB = Add<rt::ui::UISprite>(go, "B", false);
    slot->m_ItemCountLabel = Add<rt::ui::UILabel>(go, "Count");
    slot->m_ItemNameLabel = Add<rt::ui::UILabel>(go, "Name");
    slot->m_ItemDescLabel = Add<rt::ui::UILabel>(go, "Desc");
    slot->m_BuildUpLabel = Add<rt::ui::UILabel>(go, "BuildUp");
    slot->m_ItemEmptyBG = Child(go, "Empty");
    slot->m_Itemalarm = Child(go, "Alarm");
    slot->m_FreeInvenWidget = Child(go, "FreeInven");
    slot->m_FreeDressRoomWidget = Child(go, "FreeDress");
    slot->m_ItemDyeLock = Child(go, "DyeLock");
    slot->m_ItemDyeApplyLock = Child(go, "DyeApplyLock");
    slot->m_DyeUseLock = Child(go, "DyeUseLock");
    slot->m_FoodInfoWidget = Add<rt::ui::UIWidget>(go, "Food", false);
    slot->m_FoodCountLabel = Add<rt::ui::UILabel>(slot->m_FoodInfoWidget->GetGameObject(), "FoodCount");
    slot->m_FoodRewardInfoWidget = Add<rt::ui::UIWidget>(go, "FoodReward", false);
    for (int i = 0; i < 2; ++i) {
      auto* icon = Add<QmUIItemIcon>(slot->m_FoodRewardInfoWidget->GetGameObject(), "Bonus" + std::to_string(i));
      icon->Icon = Add<rt::ui::UISprite>(icon->GetGameObject(), "Icon");
      slot->m_FoodGetItemIcons.push_back(icon);
      slot->m_FoodGetItemTableWidgets.push_back(Add<rt::ui::UIWidget>(go, "Table" + std::to_string(i)));
    }
    slot->m_DecoAlignWidget = Add<QmUIChildWidgetAlign>(go, "Deco", false);
    slot->m_DecoLabel = Add<rt::ui::UILabel>(slot->m_DecoAlignWidget->GetGameObject(), "DecoLabel");
    slot->m_SizeAlignWidget = Add<QmUIChildWidgetAlign>(go, "Size", false);
    slot->m_SizeLabel = Add<rt::ui::UILabel>(slot->m_SizeAlignWidget->GetGameObject(), "SizeLabel");
    return slot;
  }
  static rt::Color C(int r, int g, int b) { return rt::Color(r / 255.f, g / 255.f, b / 255.f, 1); }
  FakeObjectHandler* handler = nullptr;
};

TEST_F(ItemDisplayTest, TheIconShowsSpritesWithDyeLayersOrACopyThroughItsHandler) {
  QmUIItemIcon* icon = MakeIcon(false);
  // Item 3 can be dyed on A, not on B: A takes the dye, B keeps the item's own colour.
  icon->SetItem(3, 13, 13, nullptr);
  EXPECT_EQ(icon->Icon->spriteName(), "shirt");
  ASSERT_TRUE(Shown(icon->IconA.Get()));
  EXPECT_EQ(icon->IconA->spriteName(), "shirt_a");
  EXPECT_EQ(icon->IconA->color(), C(0, 255, 0));
  ASSERT_TRUE(Shown(icon->IconB.Get()));
  EXPECT_EQ(icon->IconB->color(), C(0, 0, 255));
  // Item 12 cannot be dyed on A and has no B: the dye is ignored, B hides.
  icon->SetItem(12, 13, 0, nullptr);
  EXPECT_EQ(icon->IconA->color(), C(255, 0, 0));
  EXPECT_FALSE(Shown(icon->IconB.Get()));
  // Furniture on an icon without a handler: the sprite.
  icon->SetItem(2, nullptr);
  EXPECT_EQ(icon->Icon->spriteName(), "chair");
  // An id without a row activates the icon and leaves the sprites as they were.
  icon->GetGameObject()->SetActive(false);
  icon->SetItem(999, nullptr);
  EXPECT_TRUE(Shown(icon));
  EXPECT_EQ(icon->Icon->spriteName(), "chair");
  // Zones and farms by open-content type; crafting and upgrade ids are items.
  icon->SetItem(50, Ref_OpenContentType::ZONEOPEN, nullptr);
  EXPECT_EQ(icon->Icon->spriteName(), "gem");
  icon->SetItem(60, Ref_OpenContentType::FARM, nullptr);
  EXPECT_EQ(icon->Icon->spriteName(), "coin");
  icon->SetItem(1, Ref_OpenContentType::CRAFTING, nullptr);
  EXPECT_EQ(icon->Icon->spriteName(), "apple");
  icon->SetItem(3, Ref_OpenContentType::UPGRADE, nullptr);
  EXPECT_EQ(icon->Icon->spriteName(), "shirt");
  icon->SetItem(50, Ref_IconDataType::ZONE, nullptr);
  EXPECT_EQ(icon->Icon->spriteName(), "gem");
  EXPECT_FALSE(Shown(icon->IconA.Get()));
  icon->SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(icon->Icon->alpha(), 0.25f);
  icon->EmptySlot();
  EXPECT_FALSE(Shown(icon));
  EXPECT_FALSE(Shown(icon->Icon.Get()));
}

TEST_F(ItemDisplayTest, WithAHandlerFurnitureAndPetsAreCopiesAndTheSpritesHideWhileACopyStays) {
  QmUIItemIcon* icon = MakeIcon(true);
  rt::ui::UIPanel* clip = Panel(rootObject, "clip", 3);
  icon->SetItem(2, clip);
  EXPECT_EQ(handler->type, IQmUIObjectHandler::eDisplayType::FieldObject);
  EXPECT_EQ(handler->fieldObject, 2);
  EXPECT_EQ(handler->clip, clip);
  EXPECT_EQ(icon->Icon->spriteName(), "");  // sprites left as they were
  icon->SetItem(4, nullptr);
  EXPECT_EQ(handler->type, IQmUIObjectHandler::eDisplayType::Pet);
  EXPECT_EQ(handler->pet, 7);
  EXPECT_EQ(handler->petLevel, 1);
  // Any new fill releases the copy first; an apple is a sprite again.
  const int before = handler->despawns;
  icon->SetItem(1, nullptr);
  EXPECT_GT(handler->despawns, before);
  EXPECT_FALSE(handler->hasCopy);
  EXPECT_EQ(icon->Icon->spriteName(), "apple");
}

TEST_F(ItemDisplayTest, SetItemInfoFillsTheSlotAndLetsTheHandlerShowFurnitureAsACopy) {
  QmUIBaseItemSlotInfo* slot = MakeSlot();
  auto* objectHandler = Add<FakeObjectHandler>(slot->GetGameObject(), "SlotHandler");
  QmUIDisplayUtil::SetItemInfo(objectHandler, slot, DBC_ItemData::GetData(2));  // a chair
  EXPECT_EQ(objectHandler->fieldObject, 2);
  EXPECT_FALSE(Shown(slot->m_ItemIconSprite.Get())) << "the copy stands for the icon";
  EXPECT_FALSE(Shown(slot->m_ItemCountLabel.Get())) << "count 1 shows no number";
  QmUIDisplayUtil::SetItemInfo(objectHandler, slot, DBC_ItemData::GetData(1));  // an apple
  EXPECT_FALSE(objectHandler->hasCopy);
  EXPECT_TRUE(Shown(slot->m_ItemIconSprite.Get()));
  EXPECT_EQ(slot->m_ItemIconSprite->spriteName(), "apple");
  // Without a slot, a row or a real id nothing is touched.
  const int despawns = objectHandler->despawns;
  QmUIDisplayUtil::SetItemInfo(objectHandler, nullptr, DBC_ItemData::GetData(2));
  QmUIDisplayUtil::SetItemInfo(objectHandler, slot, nullptr);
  EXPECT_EQ(objectHandler->despawns, despawns);
  EXPECT_EQ(slot->m_ItemIconSprite->spriteName(), "apple");
}

// The answer says what shows: only a model in a handler hides the icon; without a handler
// furniture shows its icon like any other item.
TEST_F(ItemDisplayTest, SetTk2dSpriteShowsTheIconWheneverItReportsIt) {
  auto* fake = Add<FakeObjectHandler>(rootObject, "Handler");
  struct Case {
    const char* name;
    bool withHandler;
    int32_t item;
    bool iconShown;
    const char* sprite;
  };
  const Case cases[] = {
      {"a chair in a handler", true, 2, false, ""},
      {"an apple in a handler", true, 1, true, "apple"},
      {"a chair without a handler", false, 2, true, "chair"},
      {"an apple without a handler", false, 1, true, "apple"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* sprite = W<rt::ui::UISprite>("Sprite", false);
    IQmUIObjectHandler* holder = c.withHandler ? fake : nullptr;
    const bool reported = QmUIDisplayUtil::SetTk2dSprite(holder, DBC_ItemData::GetData(c.item), sprite);
    EXPECT_EQ(reported, c.iconShown);
    EXPECT_EQ(Shown(sprite), c.iconShown) << "the icon shows exactly when reported";
    if (c.iconShown) {
      EXPECT_EQ(sprite->spriteName(), c.sprite);
    }
    if (c.withHandler) {
      EXPECT_EQ(fake->HasFieldObject(), !c.iconShown);
    }
    fake->DespawnObject();
  }
  // No row: nothing to show, a copy released.
  auto* sprite = W<rt::ui::UISprite>("Sprite", false);
  fake->SpawnFieldObjectInUI(2);
  EXPECT_TRUE(QmUIDisplayUtil::SetTk2dSprite(fake, nullptr, sprite));
  EXPECT_FALSE(fake->HasFieldObject());
  EXPECT_FALSE(Shown(sprite));
}

TEST_F(ItemDisplayTest, TheSlotShowsCountReformNameFreeMarksAndHidesFurnitureIcons) {
  QmUIBaseItemSlotInfo* slot = MakeSlot();
  struct Case {
    int32_t row, count, itemId;
    bool countShown;
    std::string buildUp, name;
  } cases[] = {
      {1, 1, 0, false, "", "Apple"},
      {1, 2, 0, true, "", "Apple"},
      {1, 5, 100000000, true, "", "Apple"},  // exactly 100000000 is no reform
      {1, 1, 300000001, false, "+3", "Apple+3"},
  };
  for (const Case& c : cases) {
    slot->SetItemSlot(DBC_ItemData::GetData(c.row), c.count, 0, 0, false, nullptr, false, false, nullptr, c.itemId);
    EXPECT_EQ(Shown(slot->m_ItemCountLabel.Get()), c.countShown) << c.count;
    if (c.countShown) {
      EXPECT_EQ(slot->m_ItemCountLabel->text(), std::to_string(c.count));
    }
    EXPECT_EQ(slot->m_BuildUpLabel->text(), c.buildUp) << c.itemId;
    EXPECT_EQ(slot->m_ItemNameLabel->text(), c.name) << c.itemId;
  }
  EXPECT_EQ(slot->m_ItemDescLabel->text(), "ab");  // placeholders vanish
  EXPECT_FALSE(Shown(slot->m_ItemEmptyBG.Get()));
  // The player wears body 0 while the apple lists none: the alarm shows.
  EXPECT_TRUE(Shown(slot->m_Itemalarm.Get()));
  // Furniture: no icon, no layers; a placed skin keeps its icon.
  slot->SetItemSlot(2, 1, nullptr);
  EXPECT_FALSE(Shown(slot->m_ItemIconSprite.Get()));
  EXPECT_FALSE(Shown(slot->m_SkinColorBGLayerA.Get()));
  slot->SetItemSlot(5, 1, nullptr);
  EXPECT_TRUE(Shown(slot->m_ItemIconSprite.Get()));
  EXPECT_EQ(slot->m_ItemIconSprite->spriteName(), "gem");
  // Free marks: a unique item that takes no slot is free in the dress room; forced hiding wins.
  slot->SetItemSlot(DBC_ItemData::GetData(3), 1, 0, 0, false, nullptr, true, false, nullptr, 0);
  EXPECT_TRUE(Shown(slot->m_FreeDressRoomWidget.Get()));
  EXPECT_FALSE(Shown(slot->m_FreeInvenWidget.Get()));
  slot->SetItemSlot(DBC_ItemData::GetData(3), 1, 0, 0, true, nullptr, false, false, nullptr, 0);
  EXPECT_FALSE(Shown(slot->m_FreeDressRoomWidget.Get()));
  slot->EmptySlot();
  EXPECT_TRUE(Shown(slot->m_ItemEmptyBG.Get()));
  EXPECT_FALSE(Shown(slot->m_ItemIconSprite.Get()));
  EXPECT_FALSE(Shown(slot->m_ItemBGSprite.Get()));
}

TEST_F(ItemDisplayTest, FoodShowsItsPortionsAndBonusIconsAndDecoPointsTheirColours) {
  QmUIBaseItemSlotInfo* slot = MakeSlot();
  slot->SetItemSlot(6, 1, nullptr);
  EXPECT_TRUE(Shown(slot->m_FoodInfoWidget.Get()));
  EXPECT_EQ(slot->m_FoodCountLabel->text(), "4");
  EXPECT_TRUE(Shown(slot->m_FoodRewardInfoWidget.Get()));
  EXPECT_FALSE(Shown(slot->m_FoodGetItemTableWidgets[0].Get()));
  EXPECT_EQ(slot->m_FoodGetItemIcons[0]->Icon->spriteName(), "apple");
  EXPECT_EQ(slot->m_FoodGetItemIcons[1]->Icon->spriteName(), "coin");
  EXPECT_TRUE(Shown(slot->m_FoodGetItemIcons[1].Get()));
  slot->SetItemSlot(7, 1, nullptr);
  EXPECT_TRUE(Shown(slot->m_FoodGetItemTableWidgets[0].Get()));
  EXPECT_TRUE(Shown(slot->m_FoodGetItemIcons[0].Get()));
  EXPECT_FALSE(Shown(slot->m_FoodGetItemIcons[1].Get()));  // emptied
  EXPECT_FALSE(Shown(slot->m_DecoAlignWidget.Get()));
  // Deco points: -5 with a calculated deco point that is not negative; +4 positive.
  slot->SetItemSlot(8, 1, nullptr);
  EXPECT_FALSE(Shown(slot->m_FoodInfoWidget.Get()));
  ASSERT_TRUE(Shown(slot->m_DecoAlignWidget.Get()));
  EXPECT_EQ(slot->m_DecoLabel->text(), "-5");
  // An empty home: the calculated deco point with the crate is -5, negative, so the grey.
  ASSERT_LT(User().GetCalculateDecoPoint(8, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(slot->m_DecoLabel->color(), C(0xB2, 0xA6, 0xA5));
  slot->SetItemSlot(9, 1, nullptr);
  EXPECT_EQ(slot->m_DecoLabel->text(), "+4");
  EXPECT_EQ(slot->m_DecoLabel->color(), C(0xE6, 0x67, 0x67));
  // The size group of a placed item.
  slot->SetItemSize(2, 3);
  EXPECT_EQ(slot->m_SizeLabel->text(), "2X3");
  EXPECT_TRUE(Shown(slot->m_SizeAlignWidget.Get()));
  EXPECT_FALSE(Shown(slot->m_DecoAlignWidget.Get()));
}

TEST_F(ItemDisplayTest, DyeLocksFollowTheDyeWindowsItems) {
  QmUIBaseItemSlotInfo* slot = MakeSlot();
  // Shown item 10 has no layers: the dye lock, never also the apply lock.
  slot->UpdateDyeInfo(DBC_ItemData::GetData(11), nullptr, DBC_ItemData::GetData(10));
  EXPECT_TRUE(Shown(slot->m_ItemDyeLock.Get()));
  EXPECT_FALSE(Shown(slot->m_ItemDyeApplyLock.Get()));
  // A hair-only dye cannot dye clothes (item 3): the apply lock.
  slot->UpdateDyeInfo(DBC_ItemData::GetData(11), nullptr, DBC_ItemData::GetData(3));
  EXPECT_FALSE(Shown(slot->m_ItemDyeLock.Get()));
  EXPECT_TRUE(Shown(slot->m_ItemDyeApplyLock.Get()));
  // Target hair: the shown shirt cannot take hair dyeing.
  slot->UpdateDyeInfo(nullptr, DBC_ItemData::GetData(12), DBC_ItemData::GetData(3));
  EXPECT_TRUE(Shown(slot->m_DyeUseLock.Get()));
  EXPECT_FALSE(Shown(slot->m_ItemDyeApplyLock.Get()));
  slot->UpdateDyeInfo(nullptr, nullptr, nullptr);
  EXPECT_FALSE(Shown(slot->m_DyeUseLock.Get()));
  // The full fill reads the dye window's choice only while the window shows.
  CDDye::Get()->DyeStackItem = std::make_shared<CDInventoryStackItem>(11, 1);
  CDDye::Get()->TargetItem = nullptr;
  slot->SetItemSlot(3, 1, nullptr);
  EXPECT_FALSE(Shown(slot->m_ItemDyeApplyLock.Get())) << "the dye window is not shown";
  shownWindows = {eQmWindowType::Dye_Main};
  slot->SetItemSlot(3, 1, nullptr);
  EXPECT_TRUE(Shown(slot->m_ItemDyeApplyLock.Get()));
}

TEST_F(ItemDisplayTest, SmallDisplaysAmountsColourSwatchesFoodBonusesAndInventorySlots) {
  rt::Culture::SetCurrent(rt::Culture::Invariant());
  auto* amount = W<QmUIItemAmount>("Amount");
  amount->m_PriceRootObj = Child(amount->GetGameObject(), "Price");
  amount->m_PriceIcon = Add<rt::ui::UISprite>(amount->m_PriceRootObj.Get(), "Icon");
  amount->m_PriceLabel = Add<rt::ui::UILabel>(amount->m_PriceRootObj.Get(), "Label");
  amount->m_AmountRootObj = Child(amount->GetGameObject(), "Amount");
  amount->m_AmountLabel = Add<rt::ui::UILabel>(amount->m_AmountRootObj.Get(), "Label");
  amount->SetAmount(13, 1);
  EXPECT_FALSE(Shown(amount->m_PriceRootObj.Get()));
  EXPECT_FALSE(Shown(amount->m_AmountRootObj.Get()));
  amount->SetAmount(13, 12345);
  EXPECT_TRUE(Shown(amount->m_PriceRootObj.Get()));
  EXPECT_FALSE(Shown(amount->m_AmountRootObj.Get()));
  EXPECT_EQ(amount->m_PriceLabel->text(), "12,345");
  EXPECT_EQ(amount->m_PriceIcon->spriteName(), "coin");
  amount->SetAmount(1, 12345);
  EXPECT_FALSE(Shown(amount->m_PriceRootObj.Get()));
  EXPECT_TRUE(Shown(amount->m_AmountRootObj.Get()));
  EXPECT_EQ(amount->m_AmountLabel->text(), "12,345");

  // One custom colour: no group widget, but list A is coloured.
  auto* colors = W<QmUICustomColorInfo>("Colors");
  colors->Group2 = Add<rt::ui::UIWidget>(colors->GetGameObject(), "G2");
  auto* swatch = Add<rt::ui::UISprite>(colors->GetGameObject(), "A0");
  colors->ApplyColorAList = {swatch};
  colors->SetCustomColor(DBC_ColorListData::GetData(20), false);
  EXPECT_TRUE(Shown(colors));
  EXPECT_FALSE(Shown(colors->Group2.Get()));
  EXPECT_EQ(swatch->color(), rt::Color(10 / 255.f, 20 / 255.f, 30 / 255.f, 1));
  int32_t popupColor = 0;
  asks->popupColorInfo = [&](rt::Vector3, int32_t id, int32_t second) { popupColor = id * 100 + second; };
  colors->OnButton_ColorTooltip();
  EXPECT_EQ(popupColor, 2000);
  colors->SetCustomColor(DBC_ColorListData::GetData(11), false);  // no custom colours
  EXPECT_FALSE(Shown(colors));
  EXPECT_EQ(colors->m_ColorListData, nullptr);
  // The look helpers below the UI reach the same widget once the kit's hooks are installed.
  const std::shared_ptr<IQmUtilWidgetKit> fixtureKit = UtilWidgetKitSeam().Installed();
  UtilWidgetKitSeam().Install(std::make_shared<QmUIKitUtilWidgetKit>());
  swatch->SetColor(rt::Color::White());
  QmUtil::SetCustomColor(colors->GetGameObject(), 11, 20);  // A plain, B custom: B's row
  EXPECT_TRUE(Shown(colors));
  EXPECT_EQ(colors->m_ColorListData, DBC_ColorListData::GetData(20));
  EXPECT_EQ(swatch->color(), rt::Color(10 / 255.f, 20 / 255.f, 30 / 255.f, 1));
  UtilWidgetKitSeam().Install(fixtureKit);

  // Food bonus: a currency entry, an item, and a price type without a row.
  auto* bonus = W<QmUIFoodEmptyBonusSlot>("Bonus");
  bonus->m_ItemIconSprite = Add<rt::ui::UISprite>(bonus->GetGameObject(), "Icon");
  bonus->m_PriceValueText = Add<rt::ui::UILabel>(bonus->GetGameObject(), "Price");
  bonus->m_ItemCountText = Add<rt::ui::UILabel>(bonus->GetGameObject(), "Count");
  auto* bonusHandler = Add<FakeObjectHandler>(bonus->GetGameObject(), "Handler");
  bonus->m_ObjectHandler = bonusHandler;
  CDFoodEmptyBonusSlot entry;
  entry.SetItemID(0);
  entry.SetPriceType(2);
  entry.SetPriceValue(300);
  bonus->SettingSlot(&entry);
  EXPECT_EQ(bonus->m_ItemIconSprite->spriteName(), "gem");
  EXPECT_EQ(bonus->m_PriceValueText->text(), "300");
  EXPECT_EQ(bonus->ToolTipText, "Gold");
  entry.SetItemID(1);
  entry.SetItemCount(3);
  bonus->SettingSlot(&entry);
  EXPECT_EQ(bonus->m_ItemIconSprite->spriteName(), "apple");
  EXPECT_EQ(bonus->m_ItemCountText->text(), "3");
  EXPECT_EQ(bonus->ToolTipText, "Apple");
  entry.SetItemID(2);  // furniture: a copy through the handler
  bonus->SettingSlot(&entry);
  EXPECT_EQ(bonusHandler->fieldObject, 2);
  EXPECT_FALSE(Shown(bonus->m_ItemIconSprite.Get()));
  entry.SetItemID(0);
  entry.SetPriceType(9);
  bonus->SettingSlot(&entry);
  EXPECT_EQ(bonus->ToolTipText, "");

  // The inventory list's slot: an empty record empties it; a record fills it with its count.
  auto* inv = W<QmUIInventoryItemSlot>("Inv");
  inv->m_ItemSlotInfo = MakeSlot();
  CDInventoryStackItem stack(1, 7);
  inv->SetItemSlot(&stack);
  EXPECT_FALSE(inv->IsEmpty);
  EXPECT_EQ(inv->m_ItemSlotInfo->m_ItemCountLabel->text(), "7");
  stack.IsEmpty = true;
  inv->SetItemSlot(&stack);
  EXPECT_TRUE(inv->IsEmpty);
  EXPECT_TRUE(Shown(inv->m_ItemSlotInfo->m_ItemEmptyBG.Get()));

  // The base item info: size group only for placed sizes of at least 1 x 1.
  auto* info = W<QmUIBaseItemInfo>("Info");
  info->m_ItemSlot = MakeSlot();
  info->m_SizeInfoWidget = Add<rt::ui::UIWidget>(info->GetGameObject(), "Size");
  info->m_SizeLabel = Add<rt::ui::UILabel>(info->GetGameObject(), "SizeLabel");
  info->SetBaseItemInfo(DBC_ItemData::GetData(2), 1);
  EXPECT_TRUE(Shown(info->m_SizeInfoWidget.Get()));
  EXPECT_EQ(info->m_SizeLabel->text(), "2X3");
  info->SetBaseItemInfo(DBC_ItemData::GetData(1), 1);
  EXPECT_FALSE(Shown(info->m_SizeInfoWidget.Get()));
}

TEST_F(ItemDisplayTest, ItemRowsOpenTheItemInformationOnlyForARealItem) {
  std::vector<QmUIItemInfoRequest> opened;
  std::vector<std::array<int32_t, 3>> common;
  asks->showItemInfo = [&](const QmUIItemInfoRequest& r) { opened.push_back(r); };
  asks->showCommonItemInfo = [&](int32_t id, int32_t state, int32_t newId) {
    common.push_back({id, state, newId});
  };
  auto* material = W<QmUIItemMaterialSlot>("Material");
  material->OnClick_ItemMaterialSlot();  // no context
  auto slot = std::make_shared<CDItemMaterialSlot>(3, 2);
  material->SetContext(slot);
  material->OnClick_ItemMaterialSlot();
  material->OnClick_ShowItemInfo();
  slot->SetIsEmptyMaterialSlot(true);
  material->OnClick_ShowItemInfo();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].Item_ID, 3);
  EXPECT_EQ(opened[0].Item_State, 32);
  EXPECT_EQ(opened[1].Item_State, 0);
  EXPECT_EQ(opened[1].Item_Count, 1);
  EXPECT_TRUE(opened[1].showSellButton);
  EXPECT_FALSE(opened[1].showFoodButton);

  auto* info = W<QmUICommonItemInfo>("Common");
  auto context = std::make_shared<TestCommonItemContext>();
  info->SetContext(context);
  info->OnClick_ShowItemInfo();  // item id 0
  context->SetItemId(1);
  context->SetNewItemID(300000001);
  info->OnClick_ShowItemInfo();
  ASSERT_EQ(common.size(), 1u);
  EXPECT_EQ(common[0], (std::array<int32_t, 3>{1, 0, 300000001}));

  auto* reward = W<QmUIRewardInfoSetter>("Reward");
  reward->Label_Amount = Add<rt::ui::UILabel>(reward->GetGameObject(), "Amount");
  reward->EffectGroup = Child(reward->GetGameObject(), "Effect");
  reward->SetAmount(120, 3);
  EXPECT_EQ(reward->Label_Amount->text(), "360");
  reward->SetActive_EffectGroup(false);
  EXPECT_FALSE(Shown(reward->EffectGroup.Get()));
}

}  // namespace
}  // namespace kit_test
