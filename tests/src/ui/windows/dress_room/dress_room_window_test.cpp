// The dress room over its template: the lists by skin type padded to the storage capacity,
// try-on by slot and accessory rule, taking off with the storage check, the change-equipment
// request and its answer, sales credited to the edit wallet and taken back by a rollback, the
// questions on leaving, the buff comparison rows, and the preview's four facings.

#include <array>
#include <functional>
#include <optional>

#include "characters/qm_character_facing.h"
#include "field/placement/object_manager.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "runtime/engine/input/input.h"
#include "runtime/ui/controls/ui_button.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/displays/qm_ui_small_item_displays.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "ui/windows/crafting/qm_ui_window_crafting_loading.h"
#include "ui/windows/home_edit/qm_ui_window_room_name_edit.h"
#include "ui/windows/item/qm_ui_window_item_info.h"
#include "ui/windows/item/qm_ui_window_popup_item_sell.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"
#include "field/spots/qm_spot_world.h"
#include "ui/windows/qm_item_info_answers.h"

#include "dress_room_fixture.h"

namespace framework_test {
namespace dress_room_test {
namespace {

// The home's wardrobe spot begins the dress room's mode, which shows the dress room.
TEST_F(DressRoomWindowTest, TheWardrobeSpotOfTheFieldOpensTheDressRoom) {
  // Open is not used here because it begins the mode itself. The mode is set up and then left for
  // the spot to begin by its name.
  UseModes({Mode(eQmUIMode::Room_Dress, {eQmWindowType::Dressroom_main})});
  ASSERT_NE(QmUIMode::WindowDressRoom(), nullptr) << rt::TemplateData::LastError();
  QmSpotWorld::BeginMode("Room_Dress");
  RunBatches();
  h.Step(10);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Room_Dress);
  EXPECT_TRUE(Shown(eQmWindowType::Dressroom_main));
}

// The worn hair in a two-colour dye shows its swatch under the hair slot, and a coat in that dye
// its swatch on its row.
TEST_F(DressRoomWindowTest, TheWornHairAndAListedCoatShowTheBandsOfTheirTwoColourDye) {
  CDInventoryUniqItemPtr bob = Own(1, 20, 0, eEquip::Hair), coat = Own(2, 10);
  bob->SetSkinColorIdA(3);
  coat->SetSkinColorIdA(3);
  // The worn hair is a copy of the inventory item, so the dye is set on both. Colour 3 carries two
  // custom colours, 0,255,0 and 255,0,0, which are the green and the red expected of the two
  // bands.
  User().Char->GetSkinEquipItem(eEquip::Hair)->SetSkinColorIdA(3);
  QmUIWindowDressRoom* w = Open();
  ASSERT_NE(w, nullptr);
  QmUICustomColorInfo* coatSwatch = nullptr;
  for (QmUILayoutDressRoomSlot* row : w->SlotLayout->FindDrawItems<QmUILayoutDressRoomSlot>(true, true)) {
    auto data = row->GetDrawData<QmUILayoutDressRoomSlot::ItemSlotData>();
    // The row is found by its item and not by its position, so the order of the list does not
    // matter. If the coat has no row, the pointer stays null and the assert in the next loop
    // fails.
    if (data && data->Item() == coat) coatSwatch = row->m_CustomColor.Get();
  }
  for (QmUICustomColorInfo* swatch : {w->HairCustomColor.Get(), coatSwatch}) {
    ASSERT_NE(swatch, nullptr);
    ASSERT_TRUE(swatch->GetGameObject()->ActiveInHierarchy());
    const std::pair<const std::vector<rt::Ref<rt::ui::UISprite>>*, rt::Color> bands[] = {
        {&swatch->ApplyColorAList, rt::Color(0, 1, 0, 1)}, {&swatch->ApplyColorBList, rt::Color(1, 0, 0, 1)}};
    for (const auto& [list, colour] : bands) {
      // Exactly one band of each list may be visible. Its draw call is checked too, since a band
      // can be active with the right colour and still not reach the screen.
      int drawn = 0;
      for (const auto& band : *list)
        if (band && band->GetGameObject()->ActiveInHierarchy()) {
          ++drawn;
          EXPECT_TRUE(band->color() == colour);
          EXPECT_NE(band->drawCall(), nullptr) << "not drawn";
        }
      EXPECT_EQ(drawn, 1);
    }
  }
}

TEST_F(DressRoomWindowTest, ListsHoldTheListableItemsBySkinTypePaddedToTheStorage) {
  // Of the seven items key 3 is left out for its preset and key 6 for being worn, which leaves 1,
  // 2, 4, 5 and 7. By type that is three clothes, one hair and one accessory.
  Own(1, 10);
  Own(2, 11, 1);     // worn by this avatar's record but not by the look: listed
  Own(3, 12, 2);     // another preset wears it
  Own(4, 13);
  Own(5, 20);
  Own(6, 21, 0, eEquip::Hair);  // the edit copy wears it
  Own(7, 40);
  // The capacity is set before Open because the list is padded as it is filled. With 8 slots the
  // five items leave 3 empty rows, and the three clothes leave 5.
  User().Inventory->SetMaxUniqueSlotCount(8);
  QmUIWindowDressRoom* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->CurListItemCharSkinType, SkinType::ALL);
  EXPECT_EQ(w->SkinItemDic[SkinType::ALL].size(), 5u);
  EXPECT_EQ(w->SkinItemDic[SkinType::CLOTHES].size(), 3u);
  EXPECT_EQ(w->SkinItemDic[SkinType::HAIR].size(), 1u);
  EXPECT_EQ(w->SkinItemDic[SkinType::ZACC].size(), 1u);
  ASSERT_EQ(w->CurEquipItem.size(), 1u);
  EXPECT_EQ(w->CurEquipItem[0]->Item_UniqueKey, 6);
  EXPECT_EQ(Rows(*w, false), 5);
  EXPECT_EQ(Rows(*w, true), 3);
  w->ToggleDressSkinType[0]->Set(true, true);  // the clothes tab, as a tap switches it
  EXPECT_EQ(w->CurListItemCharSkinType, SkinType::CLOTHES);
  EXPECT_EQ(Rows(*w, false), 3);
  EXPECT_EQ(Rows(*w, true), 5);
  // Browsing the tabs changes nothing in the outfit, so there is still nothing to confirm.
  EXPECT_FALSE(Edit().IsEnabledConfirm());
}

TEST_F(DressRoomWindowTest, ItemsGoOnBySkinTypeAndAccessoriesByPartTypeOrTheDrop) {
  CDInventoryUniqItemPtr coat = Own(1, 10), bob = Own(2, 20), ring = Own(3, 40), band = Own(4, 41);
  CDInventoryUniqItemPtr pin = Own(5, 42), bow = Own(6, 43), bell = Own(7, 44);
  QmUIWindowDressRoom* w = Open();
  ASSERT_NE(w, nullptr);
  w->ItemEquip(coat, eEquip::Max, false);
  w->ItemEquip(bob, eEquip::Accessory3, true);  // a drop of a non-accessory goes by its skin type
  EXPECT_EQ(KeyIn(Edit(), eEquip::Clothes), 1);
  EXPECT_EQ(KeyIn(Edit(), eEquip::Hair), 2);
  EXPECT_TRUE(Edit().IsEnabledConfirm());
  EXPECT_TRUE(Edit().IsEquipDress());

  // The steps build on each other in one window, so each row of expected keys is the whole state
  // after that tap or drop. Reordering them changes what the later ones should give.
  struct Step {
    CDInventoryUniqItemPtr item;
    eEquip slot;
    bool dragged;
    std::array<int64_t, 4> accessories;  // keys in Accessory1..4 afterwards
  } steps[] = {
      {ring, eEquip::Accessory3, true, {0, 0, 3, 0}},   // none worn: a drop keeps its slot
      {band, eEquip::Accessory1, true, {0, 0, 4, 0}},   // same part type: replaces, wherever dropped
      {pin, eEquip::Max, false, {5, 0, 4, 0}},          // another type: the first free slot
      {bow, eEquip::Max, false, {5, 6, 4, 0}},
      {ring, eEquip::Max, false, {5, 6, 3, 0}},         // type 1 again: replaces the band
      {bell, eEquip::Max, false, {5, 6, 3, 7}},
      {band, eEquip::Max, false, {5, 6, 4, 7}},         // all four worn, one of its type: replaced
      {band, eEquip::Max, false, {5, 6, 4, 7}},         // the very item again: nothing changes
  };
  int n = 0;
  for (const Step& s : steps) {
    // Max with dragged off is a tap, which leaves the choice of slot to the window; a real slot
    // with dragged on is a drop.
    w->ItemEquip(s.item, s.slot, s.dragged);
    const eEquip acc[] = {eEquip::Accessory1, eEquip::Accessory2, eEquip::Accessory3, eEquip::Accessory4};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(KeyIn(Edit(), acc[i]), s.accessories[i]) << "step " << n << " slot " << i;
    ++n;
  }
  // The inventory item carries its slot too. The band was dropped on slot 1, yet it holds slot 3,
  // the place of the ring it replaced.
  EXPECT_EQ(band->AccessorySlot, Type_AccessorySlot::ACC_SLOT_3);
  EXPECT_FALSE(w->IsAccTargetOpen());
  EXPECT_TRUE(Edit().IsEquipAcc4());
}

// The avatar stands at the window's centre: an accessory dragged from the list onto its left half
// goes to a left-hand slot and onto its right half to a right-hand one; with all four worn, a
// drop on a slot takes that slot.
TEST_F(DressRoomWindowTest, ADropTakesTheAccessorySlotOnItsSideOfTheAvatar) {
  // A single accessory is used so that no worn one shares its part type; otherwise the replacement
  // rule would decide the slot and not the side of the drop.
  CDInventoryUniqItemPtr pin = Own(1, 42);
  QmUIWindowDressRoom* w = Open();
  ASSERT_NE(w, nullptr);
  rt::Transform* window = w->GetTransform();
  auto local = [&](rt::GameObject* go) {
    const rt::Vector3 p = window->InverseTransformPoint(go->GetTransform()->Position());
    return rt::Vector2{p.x, p.y};
  };
  // Window coordinates start at the centre and touches at a corner, so half of a 1280 by 720
  // screen is added.
  auto touch = [](rt::Vector2 p) { return rt::Vector2{640 + p.x, 360 + p.y}; };
  rt::GameObject* stage = w->GetGameObject()->FindChild("Preview/Stage");
  ASSERT_NE(stage, nullptr);
  const rt::Vector2 avatar = local(stage);
  struct Case {
    float dx;
    eEquip slot;
  } cases[] = {{-50, eEquip::Accessory1}, {50, eEquip::Accessory2}};
  for (const Case& c : cases) {
    // Takes off the pin dropped in the round before. It then returns to the list, so both rounds
    // start with no accessory worn, and its row has to be looked up again.
    w->RollBack();
    h.Step(2);
    QmUILayoutDressRoomSlot* row = nullptr;
    for (const auto& item : w->m_DressItemDatas) {
      auto data = item->GetDrawData<QmUILayoutDressRoomSlot::ItemSlotData>();
      if (data && data->Item() && data->Item()->Item_UniqueKey == 1) row = item->GetDrawItem<QmUILayoutDressRoomSlot>();
    }
    ASSERT_NE(row, nullptr);
    // Pulled sideways out of the list, then onto the avatar.
    const rt::Vector2 from = local(row->GetGameObject()), to{avatar.x + c.dx, avatar.y};
    rt::InputDevice::TouchDown(0, touch(from));
    h.Step();
    // The first two of the ten moves go sideways only: at i = 2 the finger is 20 % of the way
    // across at its starting height. From i = 3 on both axes follow the straight line. A vertical
    // start could be taken for scrolling the list.
    for (int i = 1; i <= 10; ++i) {
      const float t = static_cast<float>(i) / 10;
      rt::InputDevice::TouchMove(0, touch({from.x + (to.x - from.x) * t, from.y + (i < 3 ? 0 : (to.y - from.y) * t)}));
      h.Step();
    }
    rt::InputDevice::TouchUp(0);
    h.Step(2);
    EXPECT_EQ(KeyIn(Edit(), c.slot), 1) << c.dx;
  }
  // Empty items stand in all four accessory slots, so they count as taken and the position alone
  // picks the slot.
  for (int i = 0; i < 4; ++i) Edit().EquipItems[static_cast<eEquip>(static_cast<int>(eEquip::Accessory1) + i)] = std::make_shared<CDEquipItem>();
  for (int i = 0; i < 4; ++i) {
    const int32_t slot = static_cast<int32_t>(eEquip::Accessory1) + i;
    QmUIBaseItemSlotInfo* widget = w->EquipSlotInfo[static_cast<size_t>(slot)].Get();
    ASSERT_NE(widget, nullptr);
    // The lookup is given the centre of the widget that draws the slot, so the result must be that
    // slot's own number. This ties the drop areas to the template's layout.
    EXPECT_EQ(QmUILayoutDressRoomSlot::AccessorySlotAt(widget->GetTransform()->Position()), slot) << "on Acc" << i + 1;
  }
}

TEST_F(DressRoomWindowTest, AFullSetOfOtherAccessoriesAsksWhichToReplace) {
  // The worn accessories are of part types 2, 3, 4 and 1. The new one is of type 1 and would
  // quietly replace the fourth, so that one is exchanged below for a second item of type 2.
  Own(1, 42, 0, eEquip::Accessory1);
  Own(2, 43, 0, eEquip::Accessory2);
  Own(3, 44, 0, eEquip::Accessory3);
  Own(4, 41, 0, eEquip::Accessory4);
  CDInventoryUniqItemPtr fresh = Own(5, 41);  // type 1: matches slot 4
  QmUIWindowDressRoom* w = Open();
  ASSERT_NE(w, nullptr);
  // Make the fourth another type so nothing matches: replace it by hand in the copy.
  Edit().RemoveEquip(eEquip::Accessory4);
  auto pinCopy = std::make_shared<CDEquipItem>();
  pinCopy->Item_UniqueKey = 9;
  pinCopy->SetItem_ID(42);
  Edit().AddEquip(eEquip::Accessory4, pinCopy);
  w->ItemEquip(fresh, eEquip::Max, false);
  EXPECT_TRUE(w->IsAccTargetOpen());
  EXPECT_TRUE(Edit().IsIndicatorAcc2());
  EXPECT_EQ(KeyIn(Edit(), eEquip::Accessory4), 9) << "a tap changes nothing yet";
  // The pick ends the question. The new item goes into the chosen slot although the pin there is
  // of another part type, since the player's choice stands above the type rule.
  w->SelectNewEquipSlot(eEquip::Accessory2);
  EXPECT_FALSE(w->IsAccTargetOpen());
  EXPECT_EQ(KeyIn(Edit(), eEquip::Accessory2), 5);
  // A drop replaces the slot it lands on.
  CDInventoryUniqItemPtr another = Own(6, 41);
  // Slot 2 now holds key 5 of part type 1, the type of the next item, and would attract it. A type
  // 3 item is put there instead, so that again nothing matches and the drop's own slot decides.
  Edit().RemoveEquip(eEquip::Accessory2);
  auto bowCopy = std::make_shared<CDEquipItem>();
  bowCopy->Item_UniqueKey = 10;
  bowCopy->SetItem_ID(43);
  Edit().AddEquip(eEquip::Accessory2, bowCopy);
  w->ItemEquip(another, eEquip::Accessory3, true);
  EXPECT_EQ(KeyIn(Edit(), eEquip::Accessory3), 6);
}

TEST_F(DressRoomWindowTest, TakingOffNeedsAStorageSlotOnlyForItemsThatUseOne) {
  CDInventoryUniqItemPtr coat = Own(1, 10, 0, eEquip::Clothes);
  // The slot does not suit the scarf; it only gives the test a worn item whose UseSlot is 0.
  Own(2, 12, 0, eEquip::Eye);  // the scarf needs no storage slot
  QmUIWindowDressRoom* w = Open();
  ASSERT_NE(w, nullptr);
  // The full flag is set by hand after opening, which spares filling the twenty slots. The coat
  // then cannot come off because it would need a slot, while the scarf can.
  CDEditMode::Get()->EditInventory->SetIsDressRoomInvenFull(true);
  EXPECT_FALSE(w->EquipItemClear(eEquip::Clothes));
  EXPECT_EQ(presenter->Ids(), std::vector<int32_t>{QmUIWindowDressRoom::kMsgStorageFull});
  EXPECT_EQ(KeyIn(Edit(), eEquip::Clothes), 1);
  EXPECT_TRUE(w->EquipItemClear(eEquip::Eye));
  EXPECT_EQ(KeyIn(Edit(), eEquip::Eye), 0);
  EXPECT_FALSE(w->EquipItemClear(eEquip::Hair)) << "an empty slot";
  // A sale takes the worn item off without the check.
  w->m_CurrentUniqItem = coat;
  EXPECT_TRUE(w->AddItemSell());
  EXPECT_EQ(KeyIn(Edit(), eEquip::Clothes), 0);
  EXPECT_EQ(presenter->Ids().size(), 1u);
}

TEST_F(DressRoomWindowTest, ATappedWornSlotOpensItsItemsInfoWhoseUseButtonTakesItOff) {
  CDInventoryUniqItemPtr coat = Own(1, 10, 0, eEquip::Clothes);
  QmUIWindowDressRoom* w = Open();
  ASSERT_NE(w, nullptr);
  rt::GameObject* slot = w->EquipSlotInfo[static_cast<size_t>(eEquip::Clothes)]->GetGameObject();
  // The click handler has no argument and learns which slot was pressed from this static pointer.
  // It is put back to null at once, since it would otherwise outlast the test.
  rt::ui::UIButton::current = slot->GetComponent<rt::ui::UIButton>();
  ASSERT_NE(rt::ui::UIButton::current, nullptr);
  w->OnEquipSlotClick();
  rt::ui::UIButton::current = nullptr;
  ASSERT_EQ(neighbours->infoKeys, std::vector<int64_t>{1});
  // The inventory item is flagged as worn for the info window, although what the dress room shows
  // is the copy in the look.
  EXPECT_TRUE(coat->ItemState & eItemState_IsEquip);
  ASSERT_TRUE(neighbours->use);
  neighbours->use();
  EXPECT_EQ(KeyIn(Edit(), eEquip::Clothes), 0) << "the use button of a worn item takes it off";
  neighbours->use();
  EXPECT_EQ(KeyIn(Edit(), eEquip::Clothes), 0) << "not worn any more: it stays off until tapped from the list";
}

// The wired neighbours: a tapped row shows its item in the item info window, whose use button
// puts it on.
TEST_F(DressRoomWindowTest, ATappedRowShowsItsItemInTheItemInfoWindowWhoseUseWearsIt) {
  CDInventoryUniqItemPtr coat = Own(1, 10);
  // The real neighbours replace the recorder before the window opens, so the item info is a true
  // window here and has to be given batches and frames to appear.
  DressRoomNeighboursSeam().Install(MakeQmDressRoomNeighbours());
  QmUIWindowDressRoom* w = Open();
  ASSERT_NE(w, nullptr);
  w->ShowItemInfo(coat);
  RunBatches();
  h.Step(5);
  QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo();
  ASSERT_NE(info, nullptr) << rt::TemplateData::LastError();
  EXPECT_TRUE(Shown(eQmWindowType::invenroty_popup_info));
  EXPECT_EQ(info->CurrentUniqItem(), coat);
  // The seam answers from the window itself, so the dress room and the info window agree on the
  // current item.
  EXPECT_EQ(DressRoomNeighboursSeam()->ItemInfoCurrentUniqItem(), coat);
  ASSERT_TRUE(info->onButtonUse);
  info->onButtonUse(coat->Item_UniqueKey);
  EXPECT_EQ(KeyIn(Edit(), eEquip::Clothes), 1) << "the use button wears it";
}

// The item info's use button wears only what the player's body may wear: for another body's
// clothes it is off, and a tap on it wears nothing.
TEST_F(DressRoomWindowTest, TheItemInfosUseButtonWearsOnlyClothesForThePlayersBody) {
  // The item info uses items in the player's own home only.
  rt::GameObject::Create("Objects")->AddComponent<ObjectManager>()->SetCurFieldType(FieldType::Dovrel);
  DressRoomNeighboursSeam().Install(MakeQmDressRoomNeighbours());
  QmUIWindowDressRoom* w = Open();
  ASSERT_NE(w, nullptr);
  // The coat requires body 200. Body 100 comes first, while nothing is worn yet, so a slot still
  // at 0 afterwards proves the refusal. The second round uses a new key, which tells its coat from
  // the first one.
  const struct {
    int32_t body;
    int64_t key;
    bool wears;
  } cases[] = {{100, 1, false}, {200, 2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    CDInventoryUniqItemPtr coat = Own(c.key, 10);
    User().Char->SetChar_ID(c.body);
    w->ShowItemInfo(coat);
    RunBatches();
    h.Step(5);
    QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo();
    ASSERT_NE(info, nullptr) << rt::TemplateData::LastError();
    rt::GameObject* useObject = info->GetGameObject()->FindChild("Buttons/Btn_Use");
    ASSERT_NE(useObject, nullptr);
    auto* use = useObject->GetComponent<rt::ui::UIButton>();
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->isEnabled(), c.wears);
    // The handler is called directly, past the button's disabled state, so the rule has to hold in
    // the handler as well.
    info->OnButton_ItemUse();
    RunBatches();
    h.Step(5);
    EXPECT_EQ(KeyIn(Edit(), eEquip::Clothes), c.wears ? c.key : 0);
  }
}

// Save and Undo are switched on only once the outfit differs from the one worn.
TEST_F(DressRoomWindowTest, SaveAndUndoAreOnOnlyWhileTheOutfitDiffers) {
  CDInventoryUniqItemPtr coat = Own(1, 10);
  DressRoomNeighboursSeam().Install(MakeQmDressRoomNeighbours());
  QmUIWindowDressRoom* w = Open();
  ASSERT_NE(w, nullptr);
  // Finds the button by name at each call and gives null when the object is missing, which the
  // first loop checks before the state is read.
  const auto button = [&](const char* name) {
    rt::GameObject* go = w->GetGameObject()->FindChild(std::string("Buttons/") + name);
    return go ? go->GetComponent<rt::ui::UIButton>() : nullptr;
  };
  for (const char* name : {"Btn_Confirm", "Btn_RollBack"}) {
    SCOPED_TRACE(name);
    ASSERT_NE(button(name), nullptr);
    EXPECT_FALSE(button(name)->isEnabled()) << "nothing to save or undo yet";
  }
  w->ShowItemInfo(coat);
  RunBatches();
  h.Step(5);
  QmUIWindowItemInfo* info = QmUIMode::WindowItemInfo();
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(info->onButtonUse);
  // Runs what the use button is bound to. The edit copy then holds a coat that the player's look
  // lacks, which is the difference both buttons wait for.
  info->onButtonUse(coat->Item_UniqueKey);
  RunBatches();
  h.Step(5);
  for (const char* name : {"Btn_Confirm", "Btn_RollBack"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(button(name)->isEnabled()) << "the coat put on";
  }
}

// The wired neighbours: a sale goes through the one-item sell popup, whose confirm runs the dress
// room's own sale; a new preset is named in the name input; the share buttons open the writer.
TEST_F(DressRoomWindowTest, TheWiredNeighboursOpenTheSellPopupTheNameInputAndTheWriter) {
  UserMoney money;
  money.gold = 500;
  User().Profile->SetByDB(&money);
  CDInventoryUniqItemPtr coat = Own(1, 10);
  DressRoomNeighboursSeam().Install(MakeQmDressRoomNeighbours());
  QmUIWindowDressRoom* w = Open();
  ASSERT_NE(w, nullptr);
  w->m_CurrentUniqItem = coat;
  ASSERT_TRUE(w->Click_InfoItem_Sell(coat->Item_UniqueKey));
  RunBatches();
  h.Step(5);
  QmUIWindowPopupItemSell* sell = QmUIMode::WindowItemSell();
  ASSERT_NE(sell, nullptr) << rt::TemplateData::LastError();
  EXPECT_TRUE(Shown(eQmWindowType::invenroty_popup_sell));
  // The popup's confirm runs the sale that the dress room handed to it: 500 plus the coat's 100
  // gold gives 600 in the edit wallet.
  sell->OnButton_ItemSell();
  EXPECT_EQ(CDEditMode::Get()->EditProfile->Gold(), 600) << "the confirm credits the edit wallet";
  EXPECT_EQ(w->SellItemList.size(), 1u);
  EXPECT_EQ(User().Profile->Gold(), 500) << "no sell request: the dress room's commit sells";

  DressRoomNeighboursSeam()->ShowSetAddAvatar("Look 2");
  RunBatches();
  h.Step(5);
  QmUIWindowRoomNameEdit* names = QmUIWindowRoomNameEdit::Current();
  ASSERT_NE(names, nullptr);
  EXPECT_TRUE(Shown(eQmWindowType::SubRoom_Popup_Room_Name_Edit));
  EXPECT_EQ(names->m_Name, "Look 2");

  // A share action, the feed number the writer must open with and, where one is given, its first
  // value. The avatar case has no value to compare; the dye case passes item 10, which arrives as
  // the text "10".
  struct Case {
    const char* name;
    std::function<void()> share;
    int32_t feed;
    std::optional<std::string> value1;
  };
  const Case cases[] = {
      {"avatar", [] { DressRoomNeighboursSeam()->WriteAvatarFeed(CDEditMode::Get()->EditCharactrEquip); }, 9, std::nullopt},
      {"dye", [] { DressRoomNeighboursSeam()->WriteDyeFeed(10, 3, 4, 5); }, 5, std::string("10")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.share();
    RunBatches();
    h.Step(5);
    QmUIWindowTimelineWrite* writer = QmUIMode::WindowTimelineWrite();
    ASSERT_NE(writer, nullptr);
    EXPECT_TRUE(Shown(eQmWindowType::TimeLine_Write));
    EXPECT_EQ(writer->GameFeed, c.feed);
    if (c.value1) {
      EXPECT_EQ(writer->Value1, c.value1);
    }
    // Both cases share the one writer window, so it is closed and given frames to go before the
    // next case opens it with another feed.
    QmUIWindow::CloseWindow(writer);
    RunBatches();
    h.Step(5);
  }
}

// The dye plays in the crafting loading window: the bar holds until the answer is in and has run
// out, and the dye goes on once the window is gone.
TEST_F(DressRoomWindowTest, TheDyeLoadingHoldsUntilTheAnswerAndTheBarHaveRunOut) {
  const std::shared_ptr<IQmDressRoomNeighbours> wired = MakeQmDressRoomNeighbours();
  // Hides the fixture's recorder of the same name, so the calls below go to the real neighbours.
  // They are not installed in the seam, as no dress room is open here.
  IQmDressRoomNeighbours& neighbours = *wired;
  EXPECT_TRUE(neighbours.IsLoadingComplete()) << "no window: nothing to wait for";
  EXPECT_FALSE(neighbours.IsLoadingShown());
  UseModes({Mode(eQmUIMode::Craft_Loading, {eQmWindowType::Craft_Loading})});
  neighbours.ShowDyeItemLoadingWindow(DBC_ItemData::GetData(10, false));
  RunBatches();
  h.Step(5);
  QmUIWindowCraftingLoading* loading = QmUIMode::WindowCraftingLoading();
  ASSERT_NE(loading, nullptr) << rt::TemplateData::LastError();
  EXPECT_TRUE(neighbours.IsLoadingShown());
  // At 0.1 seconds a frame the bar needs ten frames for each second of AnimTime; ten more add a
  // second to spare. An AnimTime of 2 would give 30 frames.
  const int barFrames = static_cast<int>(loading->AnimTime * 10) + 10;
  h.Step(barFrames, 0.1);
  EXPECT_FALSE(neighbours.IsLoadingComplete()) << "the bar holds until the answer is in";
  // The answer releases the bar, but completion still needs the bar to run out, so a full bar's
  // time is given again before the check.
  neighbours.SetLoadingProcessEnd();
  h.Step(barFrames, 0.1);
  EXPECT_TRUE(neighbours.IsLoadingComplete());
  QmUIMode::End(eQmUIMode::Craft_Loading, QmUIMode::useWindowTask);
  RunBatches();
  // Ending the mode starts the closing; the window counts as shown until it is gone, which the 30
  // frames allow for.
  h.Step(30);
  EXPECT_FALSE(neighbours.IsLoadingShown());
}

TEST_F(DressRoomWindowTest, SalesCreditTheEditWalletAndARollBackTakesThemBack) {
  UserMoney money;
  money.gold = 500;
  money.heart = 3;
  User().Profile->SetByDB(&money);
  CDInventoryUniqItemPtr coat = Own(1, 10), dress = Own(2, 11), bob = Own(3, 20);
  QmUIWindowDressRoom* w = Open();
  ASSERT_NE(w, nullptr);
  // Each round plays one whole sale: the current item is set, the sell click hands the confirm to
  // the recorder, and the test runs that confirm in place of the popup.
  for (const CDInventoryUniqItemPtr& item : {coat, dress, bob}) {
    w->m_CurrentUniqItem = item;
    ASSERT_TRUE(w->Click_InfoItem_Sell(item->Item_UniqueKey));
    ASSERT_TRUE(neighbours->sell);
    EXPECT_TRUE(neighbours->sell());
  }
  CDEditModeProfile& wallet = *CDEditMode::Get()->EditProfile;
  // The coat and the dress bring 100 gold each, 500 to 700, and the bob 5 hearts, 3 to 8. The
  // credit goes to the edit copy of the wallet.
  EXPECT_EQ(wallet.Gold(), 700);
  EXPECT_EQ(wallet.Heart(), 8);
  EXPECT_EQ(User().Profile->Gold(), 500) << "the player's wallet waits for the answer";
  EXPECT_TRUE(w->SkinItemDic[SkinType::ALL].empty()) << "marked items leave every list";
  EXPECT_TRUE(Edit().IsEnabledRollback());
  // The rollback has to undo both halves of a sale together: the credit leaves the edit wallet and
  // the marks leave the items, so that they are listed again.
  w->RollBack();
  EXPECT_EQ(wallet.Gold(), 500);
  EXPECT_EQ(wallet.Heart(), 3);
  EXPECT_TRUE(w->SellItemList.empty());
  EXPECT_EQ(w->SkinItemDic[SkinType::ALL].size(), 3u);
  EXPECT_FALSE(Edit().IsEnabledRollback());
}

// The window shows the wallet as the marked sales leave it: a sale's price shows at once, the
// rollback takes it back.
TEST_F(DressRoomWindowTest, TheWalletInTheWindowShowsTheMarkedSales) {
  UserMoney money;
  money.gold = 1500;
  money.heart = 3;
  money.cashFree = 10;
  User().Profile->SetByDB(&money);
  CDInventoryUniqItemPtr coat = Own(1, 10), bob = Own(3, 20);
  QmUIWindowDressRoom* w = Open();
  ASSERT_NE(w, nullptr);
  // Reads an amount as the player sees it. A missing or hidden label gives "(none)", so the
  // comparison fails with a readable text and no null is dereferenced.
  auto shown = [&](const char* kind) {
    rt::GameObject* value = w->GetGameObject()->FindChild(std::string("Wallet/") + kind + "/Value");
    auto* label = value ? value->GetComponent<rt::ui::UILabel>() : nullptr;
    return label && value->ActiveInHierarchy() ? label->text() : std::string("(none)");
  };
  EXPECT_EQ(shown("Gold"), "1,500");
  EXPECT_EQ(shown("Heart"), "3");
  EXPECT_EQ(shown("Cash"), "10");
  for (const CDInventoryUniqItemPtr& item : {coat, bob}) {
    w->m_CurrentUniqItem = item;
    ASSERT_TRUE(w->Click_InfoItem_Sell(item->Item_UniqueKey));
    ASSERT_TRUE(neighbours->sell);
    EXPECT_TRUE(neighbours->sell());
  }
  // The sale changes the edit wallet at once, but the labels take it over in a later frame, so two
  // frames pass before they are read.
  h.Step(2);
  EXPECT_EQ(shown("Gold"), "1,600") << "the coat's 100 gold";
  EXPECT_EQ(shown("Heart"), "8") << "the bob's 5 hearts";
  w->RollBack();
  h.Step(2);
  EXPECT_EQ(shown("Gold"), "1,500");
  EXPECT_EQ(shown("Heart"), "3");
}

TEST_F(DressRoomWindowTest, TheRequestCarriesEachChangedSlotAndTheSalesOrNull) {
  // The request is built by a static function from two looks and a list of sales, so no window is
  // opened. Slots are compared by the item's key.
  CDChar worn, edit;
  auto put = [](CDChar& look, eEquip slot, int64_t key, int32_t id) {
    auto item = std::make_shared<CDEquipItem>();
    item->Item_UniqueKey = key;
    item->SetItem_ID(id);
    look.AddEquip(slot, item);
  };
  put(worn, eEquip::Accessory2, 5, 40);
  put(edit, eEquip::Accessory2, 6, 41);
  put(worn, eEquip::Hair, 7, 20);
  put(edit, eEquip::Hair, 7, 20);
  // The hair has key 7 in both looks and is left out. Accessory2 goes from key 5 to 6 and travels
  // as slot number 2.
  auto one = QmUIWindowDressRoom::MakeCharChangeEquipReq(worn, edit, {});
  ASSERT_TRUE(one->chagedEquipments);
  ASSERT_EQ(one->chagedEquipments->size(), 1u);
  EXPECT_EQ((*one->chagedEquipments)[0]->oldItemId, 5);
  EXPECT_EQ((*one->chagedEquipments)[0]->newItemId, 6);
  EXPECT_EQ((*one->chagedEquipments)[0]->newSlot, 2);
  EXPECT_FALSE(one->sellDressroomItemIds) << "no sale: null";

  // Now both slots differ. The hair gets slot number 0 and stands before the accessory, and the
  // slot that was emptied is sent with a new key of 0.
  put(edit, eEquip::Hair, 8, 21);
  edit.RemoveEquip(eEquip::Accessory2);
  auto two = QmUIWindowDressRoom::MakeCharChangeEquipReq(worn, edit, {});
  ASSERT_EQ(two->chagedEquipments->size(), 2u);
  EXPECT_EQ((*two->chagedEquipments)[0]->newSlot, 0) << "hair first, slot 0";
  EXPECT_EQ((*two->chagedEquipments)[0]->newItemId, 8);
  EXPECT_EQ((*two->chagedEquipments)[1]->newItemId, 0) << "taken off";

  auto sale = std::make_shared<CDInventoryUniqItem>();
  sale->Item_UniqueKey = 99;
  // The same look on both sides gives no change. The list of changes is then present but empty,
  // whereas the list of sales is null when nothing is sold, so a reader has to treat the two
  // differently.
  auto onlySale = QmUIWindowDressRoom::MakeCharChangeEquipReq(worn, worn, {sale});
  ASSERT_TRUE(onlySale->chagedEquipments);
  EXPECT_TRUE(onlySale->chagedEquipments->empty());
  ASSERT_TRUE(onlySale->sellDressroomItemIds);
  EXPECT_EQ(*onlySale->sellDressroomItemIds, std::vector<int64_t>{99});
}

TEST_F(DressRoomWindowTest, TheAnswerMovesTheAvatarIdsAndWearsTheNewItemOnlyOnSuccess) {
  CDInventoryUniqItemPtr old = Own(5, 40, 0, eEquip::Accessory2);
  CDInventoryUniqItemPtr fresh = Own(6, 41);
  CDInventoryUniqItemPtr sold = Own(7, 10);
  QmUIWindowDressRoom* w = Open();
  ASSERT_NE(w, nullptr);
  w->ItemEquip(fresh, eEquip::Max, false);  // same part type: replaces the old one in Accessory2
  ASSERT_EQ(KeyIn(Edit(), eEquip::Accessory2), 6);
  // The sale is added by hand, without its confirm, so that the test can see the answer clear the
  // list.
  w->SellItemList.push_back(sold);
  CharChangeEquipRes res;
  // The answer repeats the change: key 5 leaves, key 6 comes, in accessory slot 2. The handler
  // works from these keys and not from the edit copy.
  auto change = std::make_shared<ChangingEquipmentInfo>();
  change->oldItemId = 5;
  change->newItemId = 6;
  change->newSlot = 2;
  res.chagedEquipments = std::vector<std::shared_ptr<ChangingEquipmentInfo>>{change};
  res.sellDressroomItemIds = std::vector<int64_t>{7};
  res.money = std::make_shared<UserMoney>();
  res.money->gold = 42;

  // A failed answer leaves everything in place: the old item stays worn, the mark for sale remains
  // and the item to be sold is still owned, so the player can try again.
  EXPECT_EQ(QmUIWindowDressRoom::Res_CharPreviewItemEquip_Orvik(Ref_CmdResult::ORVIK_CONFLICTDATA, res), eCommonResponse::NextExecute);
  EXPECT_EQ(old->AvatarId, 1);
  EXPECT_EQ(KeyIn(*User().Char, eEquip::Accessory2), 5);
  EXPECT_EQ(w->SellItemList.size(), 1u);
  EXPECT_TRUE(User().Inventory->GetUniqItemByUniqueKey(7));

  // On success the inventory items, the player's look and the wallet move together. Item 7 is
  // removed as sold, and the gold becomes the answer's 42, which replaces the old amount and is
  // not added to it.
  EXPECT_EQ(QmUIWindowDressRoom::Res_CharPreviewItemEquip_Orvik(Ref_CmdResult::SUCCESS, res), eCommonResponse::PassThrough);
  EXPECT_EQ(old->AvatarId, 0);
  EXPECT_EQ(fresh->AvatarId, 1);
  EXPECT_EQ(fresh->AccessorySlot, Type_AccessorySlot::ACC_SLOT_2);
  EXPECT_EQ(KeyIn(*User().Char, eEquip::Accessory2), 6);
  EXPECT_TRUE(w->SellItemList.empty());
  EXPECT_FALSE(User().Inventory->GetUniqItemByUniqueKey(7));
  EXPECT_EQ(User().Profile->Gold(), 42);
  EXPECT_FALSE(Edit().IsEnabledConfirm()) << "the copy now matches the player";
}

// On the local network kind the change goes to the local sender, which fails it a frame later:
// the wait ends with that answer and the player keeps the look and items of before.
TEST_F(DressRoomWindowTest, TheLocalChangeEndsItsWaitOnTheLocalAnswerAndChangesNothing) {
  QmNetwork::ResetForTests();
  QmNetwork::Get()->SetUserID("me");
  std::vector<Ref_CmdResult> answers;
  // Collects the code of each answered command, so the test can tell that exactly one was sent and
  // how it ended.
  QmNetwork::Get()->RegisterDefaultPostCommonResponse(
      [&](const rt::TypeInfo&, Ref_CmdResult code, const std::vector<std::string>*, bool) { answers.push_back(code); });
  CDInventoryUniqItemPtr coat = Own(1, 10), sold = Own(2, 11);
  QmUIWindowDressRoom* w = Open();
  ASSERT_NE(w, nullptr);
  // The kind is switched after the window has opened, so that the change below is the command the
  // test counts.
  QmNetwork::Kind = eQmNetworkKind::Client;
  w->ItemEquip(coat, eEquip::Max, false);
  w->SellItemList.push_back(sold);
  ASSERT_EQ(KeyIn(Edit(), eEquip::Clothes), 1);
  // Set by hand as a marker: the step after the answer clears it, so a cleared flag shows that the
  // sequence did not stop at the failed answer.
  w->IsMoveDyeWindow = true;
  w->OnCharPreviewItemEquip(nullptr);
  h.Step(10);
  EXPECT_EQ(answers, std::vector<Ref_CmdResult>{Ref_CmdResult::UNDEFINED_REQUEST}) << "one command, answered";
  EXPECT_FALSE(w->IsMoveDyeWindow) << "the step went on past the answer";
  EXPECT_FALSE(QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce)) << "the wait ended with the answer";
  EXPECT_EQ(QmNetwork::CurrentRequestNames(), "request is zero");
  EXPECT_EQ(KeyIn(*User().Char, eEquip::Clothes), 0) << "the player's look is as it was";
  EXPECT_EQ(coat->AvatarId, 0);
  EXPECT_TRUE(User().Inventory->GetUniqItemByUniqueKey(2)) << "the sale did not happen";
  // The network's kind and state are static and outlast the test, so both are put back for the
  // tests that follow.
  QmNetwork::Kind = eQmNetworkKind::None;
  QmNetwork::ResetForTests();
}

TEST_F(DressRoomWindowTest, LeavingWithChangesAsksAndOnlyYesSends) {
  CDInventoryUniqItemPtr coat = Own(1, 10);
  QmUIWindowDressRoom* w = Open();
  ASSERT_NE(w, nullptr);
  w->ItemEquip(coat, eEquip::Max, false);
  ASSERT_TRUE(Edit().IsEnabledConfirm());
  w->OnClickClose();
  ASSERT_EQ(presenter->Ids(), std::vector<int32_t>{QmUIWindowDressRoom::kMsgSaveDressChanges});
  // Cancel drops the question and not the try-on, so the next close finds the same unsaved coat
  // and asks again, as the second box.
  presenter->boxes[0]->Close(QmMsgBoxAnswer::Cancel);
  RunBatches();
  EXPECT_TRUE(Shown(eQmWindowType::Dressroom_main)) << "cancel keeps the window";
  EXPECT_EQ(w->CurSceneType, Scene::DRESS_ROOM);
  w->OnClickClose();
  ASSERT_EQ(presenter->boxes.size(), 2u);
  presenter->boxes[1]->Close(QmMsgBoxAnswer::No);
  RunBatches();
  h.Step(10);
  EXPECT_FALSE(Shown(eQmWindowType::Dressroom_main)) << "no closes without sending";
  EXPECT_EQ(KeyIn(*User().Char, eEquip::Clothes), 0);
}

// Answering the leave question switches to the body layout and drops the buffs; the dress room
// still opens again on the clothes with its buffs, and going back to the clothes brings them.
TEST_F(DressRoomWindowTest, AfterTheLeaveQuestionTheClothesComeBackWithTheirBuffs) {
  CDInventoryUniqItemPtr coat = Own(1, 10);
  QmUIWindowDressRoom* w = Open();
  ASSERT_NE(w, nullptr);
  rt::GameObject* root = w->GetGameObject();
  rt::GameObject* dress = root->FindChild("DressPanel");
  rt::GameObject* buffs = root->FindChild("DressPanel/BuffPanel");
  rt::GameObject* edit = root->FindChild("EditPanel");
  ASSERT_TRUE(dress && buffs && edit);
  struct Case {
    const char* what;
    QmMsgBoxAnswer answer;
    bool close;
  };
  // The four cases share one window and go through both ways out, each with both savings answers.
  // Nothing answers on the local path, so even a yes leaves the player without the coat, and
  // putting it on again makes a change each time.
  const Case cases[] = {{"no, closing", QmMsgBoxAnswer::No, true},
                        {"yes, closing", QmMsgBoxAnswer::OkYes, true},
                        {"no, to the body", QmMsgBoxAnswer::No, false},
                        {"yes, to the body", QmMsgBoxAnswer::OkYes, false}};
  for (const Case& c : cases) {
    w->ItemEquip(coat, eEquip::Max, false);
    ASSERT_TRUE(Edit().IsEnabledConfirm()) << c.what;
    if (c.close) w->OnClickClose();
    else w->OnClickChangePopUp();
    ASSERT_FALSE(presenter->boxes.empty());
    // The boxes of earlier cases are still in the list, so the newest one is the question just
    // asked.
    presenter->boxes.back()->Close(c.answer);
    RunBatches();
    h.Step(10);
    EXPECT_FALSE(buffs->ActiveInHierarchy()) << c.what << ": the body layout";
    if (c.close) {
      ASSERT_FALSE(Shown(eQmWindowType::Dressroom_main)) << c.what;
      // The mode is begun again without Open, so the same window comes back with whatever layout
      // it was left in.
      QmUIMode::Begin(eQmUIMode::Room_Dress, QmUIMode::useWindowTask);
    } else {
      // The body scene with the dress changes still pending: back to the clothes drops them.
      ASSERT_EQ(w->CurSceneType, Scene::CHARACTER_EDIT) << c.what;
      w->OnClickChangePopUp();
      ASSERT_EQ(presenter->boxes.back()->Spec().textId, QmUIWindowDressRoom::kMsgDropCharacterEdit);
      presenter->boxes.back()->Close(QmMsgBoxAnswer::OkYes);
    }
    RunBatches();
    h.Step(10);
    ASSERT_TRUE(Shown(eQmWindowType::Dressroom_main)) << c.what;
    EXPECT_EQ(w->CurSceneType, Scene::DRESS_ROOM) << c.what;
    // The panel's own switch is checked for the clothes and edit layouts, but the buffs are
    // checked through their parents, because they lie inside the clothes panel and show only if
    // both are on.
    EXPECT_TRUE(dress->ActiveSelf()) << c.what;
    EXPECT_TRUE(buffs->ActiveInHierarchy()) << c.what;
    EXPECT_FALSE(edit->ActiveSelf()) << c.what;
  }
}

TEST_F(DressRoomWindowTest, TheDyeButtonWithChangesSendsFirstAndOpensTheDyeWindowWhateverTheAnswer) {
  CDInventoryUniqItemPtr coat = Own(1, 10);
  QmUIWindowDressRoom* w = Open();
  ASSERT_NE(w, nullptr);
  w->ItemEquip(coat, eEquip::Max, false);
  // The coat is not saved, so the button asks first and the way to the dye window waits for that
  // answer. The player owns no potion, which gives the step a visible end after the send.
  w->OnClickOpenDye();
  ASSERT_EQ(presenter->Ids(), std::vector<int32_t>{QmUIWindowDressRoom::kMsgSaveDressChanges});
  presenter->boxes[0]->Close(QmMsgBoxAnswer::OkYes);
  RunBatches();
  h.Step(10);
  // The local path answers nothing; the step still finishes, finds no colour potion and says so.
  EXPECT_FALSE(w->IsMoveDyeWindow);
  EXPECT_EQ(presenter->Ids().back(), QmUIWindowDressRoom::kMsgNoColourPotion);
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Dye) << "no potion: the dye window stays closed";
  EXPECT_FALSE(QmUiServices::IsPacketWaitShown()) << "the wait is lowered";
}

TEST_F(DressRoomWindowTest, TheBuffPanelComparesTheTryOnLargestChangeFirst) {
  // The coat gives 10 of buff 5 and the ring gives buff 7 with item 300, the Seed, so the
  // comparison starts from two buffs.
  Own(1, 10, 0, eEquip::Clothes);  // +10
  Own(2, 40, 0, eEquip::Accessory1);  // finds Seed
  CDInventoryUniqItemPtr bob = Own(3, 20);  // +15
  QmUIWindowDressRoom* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->DefaultBuffList.size(), 2u);
  EXPECT_TRUE(w->EquipItemClear(eEquip::Accessory1));
  w->ItemEquip(bob, eEquip::Max, false);
  ASSERT_EQ(w->CompareBuffList.size(), 2u);
  // DefaultValue holds the total with the try-on, 10 + 15 = 25, and ChangeValue the part that was
  // added, 15. The ring's buff remains in the list as removed, so that the panel can show the
  // loss.
  EXPECT_EQ(w->CompareBuffList[0].DefaultValue, 25);
  EXPECT_EQ(w->CompareBuffList[0].ChangeValue, 15);
  EXPECT_EQ(QmUtil::CurBuffValueStatus(w->CompareBuffList[0]), eBuffValueStatus::Increased);
  EXPECT_EQ(QmUtil::CurBuffValueStatus(w->CompareBuffList[1]), eBuffValueStatus::Removed);
  // The third widget has to exist, as the test goes on to show that a row without a buff is
  // switched off and not left with old text.
  ASSERT_GE(w->m_ItemBuffs.size(), 3u);
  QmUIListViewItemBuff* first = w->m_ItemBuffs[0].Get();
  ASSERT_TRUE(first && first->GetGameObject()->ActiveSelf());
  EXPECT_EQ(first->BuffName->text(), "Farm output");
  // The value format of buff 5 is "+{0}%", which turns 25 into "+25%". The change text puts an
  // arrow before the same format.
  EXPECT_EQ(first->BuffValue->text(), "+25%");
  EXPECT_EQ(first->ChangeValue->text(), "▲ +15%");
  EXPECT_TRUE(first->ChangeBg->color() == w->BuffBgPlusColor);
  EXPECT_EQ(w->m_ItemBuffs[1]->ChangeValue->text(), "Gone");
  EXPECT_TRUE(w->m_ItemBuffs[1]->ChangeBg->color() == w->BuffBgMinusColor);
  EXPECT_FALSE(w->m_ItemBuffs[2]->GetGameObject()->ActiveSelf()) << "rows beyond the list stay empty";
  EXPECT_FALSE(Edit().IsBuffEmpty());

  // The picture: the try-on's comparison beside the list.
  windows_test::Paint(w->GetGameObject());
  // A plain background makes the pixels behind the window known, so the colour sampled below does
  // not depend on a scene.
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.3f, 0.3f, 0.35f, 1});
  h.Step(20);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // Samples one point of the first row's change background. The colour checks above read the
  // widget's setting; this one shows that it reaches the picture.
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -300, 140), 0.3f, 0.7f, 0.35f)) << "the plus background";
  windows_test::KeepPicture("QM_DRESS_ROOM_PNG");
}

TEST(DressRoomFacing, FourTurnsComeBackAndTheTwoDirectionsUndoEachOther) {
  struct Step {
    bool left, front;
  };
  // The facings after each turn from left and front: first the front flips, then the side, and so
  // on. The fourth entry equals the start, so four turns make a full round.
  const Step clockwise[] = {{true, false}, {false, false}, {false, true}, {true, true}};
  bool left = true, front = true;
  for (const Step& s : clockwise) {
    QmStepFacing(left, front, true);
    EXPECT_EQ(left, s.left);
    EXPECT_EQ(front, s.front);
  }
  for (int i = 0; i < 4; ++i) {
    // QmStepFacing changes its arguments in place, so each facing is copied first. One turn each
    // way must give the copy its old values from all four facings.
    bool l = clockwise[i].left, f = clockwise[i].front;
    QmStepFacing(l, f, true);
    QmStepFacing(l, f, false);
    EXPECT_EQ(l, clockwise[i].left);
    EXPECT_EQ(f, clockwise[i].front);
  }
}

}  // namespace
}  // namespace dress_room_test
}  // namespace framework_test
