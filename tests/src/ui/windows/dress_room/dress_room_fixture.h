#pragma once
// The dress room made by the window manager from its template over a small image (clothes, hair,
// eyes, accessories of several part types, two buffs, two bodies with their parts and the change
// price), the player wearing as avatar 1, the boxes and the neighbouring windows recorded.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "../../../windows_pictures.h"
#include "network/messages/pet_messages.h"
#include "network/messages/shared_records.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/character/cd_avatar.h"
#include "context/character/cd_dress_room.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "context/pet/qm_util_buff.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/items/expand_tables.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/items/colour_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/value_format_type.h"
#include "network/qm_network.h"
#include "ui_base/kit/displays/qm_ui_buff_info.h"
#include "ui/windows/dress_room/qm_dress_room_neighbours.h"
#include "ui/windows/dress_room/qm_ui_window_dress_room.h"
#include "ui/slots/economy/qm_ui_layout_dress_room_slot.h"

namespace framework_test {
namespace dress_room_test {

using eEquip = QmDBChar::eEquip;
using Scene = QmUIWindowDressRoom::DressRoomSceneType;
using SkinType = Type_ItemCharSkinType;

// Clothes 10-13, hair 20-21, eye 30, accessories 40-44 (40 and 41 share part type 1; 42, 43 and
// 44 are of types 2, 3 and 4), all for body 200. Clothes 10 and 11 give 10 of buff 5; hair 20
// gives 15; accessory 40 gives the item-valued buff 7 (item 300). 12 needs no storage slot.
// Sell prices: 10 and 11 for 100 gold each, 20 for 5 hearts. Clothes 16 has icons for both of
// its colour layers.
inline const char* kDressItems = R"(
INSERT INTO ItemData (ItemId, ItemType, IsUnique, UseSlot, SkinType, AccPartType, ReqBodyType, SellPriceType,
  SellPriceValue, BuffDesc, BuffDescValue, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (10, 3, 1, 1, 3, 0, '200', 0, 100, '5', '10', 'Coat', 'Coat', 'Coat'),
  (11, 3, 1, 1, 3, 0, '200', 0, 100, '5', '10', 'Dress', 'Dress', 'Dress'),
  (12, 3, 1, 0, 3, 0, '200', 0, 100, NULL, NULL, 'Scarf', 'Scarf', 'Scarf'),
  (13, 3, 1, 1, 3, 0, '200', 0, 100, NULL, NULL, 'Shirt', 'Shirt', 'Shirt'),
  (20, 3, 1, 1, 1, 0, '200', 2, 5, '5', '15', 'Bob', 'Bob', 'Bob'),
  (21, 3, 1, 1, 1, 0, '200', 2, 5, NULL, NULL, 'Bun', 'Bun', 'Bun'),
  (30, 3, 1, 1, 0, 0, '200', 0, 10, NULL, NULL, 'Eyes', 'Eyes', 'Eyes'),
  (40, 3, 1, 1, 10, 1, '200', 0, 10, '7', '300', 'Ring', 'Ring', 'Ring'),
  (41, 3, 1, 1, 10, 1, '200', 0, 10, NULL, NULL, 'Band', 'Band', 'Band'),
  (42, 3, 1, 1, 10, 2, '200', 0, 10, NULL, NULL, 'Pin', 'Pin', 'Pin'),
  (43, 3, 1, 1, 10, 3, '200', 0, 10, NULL, NULL, 'Bow', 'Bow', 'Bow'),
  (44, 3, 1, 1, 10, 4, '200', 0, 10, NULL, NULL, 'Bell', 'Bell', 'Bell'),
  (60, 1, 0, 0, 0, 0, NULL, 0, 0, '5', '10', 'Rose water', 'Rose water', 'Rose water'),
  (61, 1, 0, 0, 0, 0, NULL, 0, 0, '5', '25', 'Musk', 'Musk', 'Musk'),
  (62, 1, 0, 0, 0, 0, NULL, 0, 0, '7', '300', 'Pine', 'Pine', 'Pine'),
  (300, 0, 0, 0, 0, 0, NULL, 0, 0, NULL, NULL, 'Seed', 'Seed', 'Seed');
INSERT INTO ItemData (ItemId, ItemType, IsUnique, UseSlot, SkinType, ReqBodyType, PlaceType, PlaceSkinType, ResId,
  SkinColorAId, SkinColorBId, IsSkinColorA, IsSkinColorB, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (15, 3, 1, 1, 3, '200', 0, 0, NULL, 4, 5, 1, 1, 'Gown', 'Gown', 'Gown'),
  (25, 3, 1, 1, 1, '200', 0, 0, NULL, 1, 2, 1, 1, 'Braid', 'Braid', 'Braid'),
  (70, 2, 0, 0, 0, NULL, 1, 0, 'sky', 0, 0, 0, 0, 'Sky', 'Sky', 'Sky'),
  (71, 2, 0, 0, 0, NULL, 1, 1, 'oak', 0, 0, 0, 0, 'Oak floor', 'Oak floor', 'Oak floor'),
  (72, 2, 0, 0, 0, NULL, 0, 0, 'sample_desk', 0, 0, 0, 0, 'Desk', 'Desk', 'Desk');
INSERT INTO ItemData (ItemId, ItemType, IsUnique, UseSlot, SkinType, ReqBodyType, IconId, IconId_ColorA, IconId_ColorB,
  SkinColorAId, SkinColorBId, IsSkinColorA, IsSkinColorB, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (16, 3, 1, 1, 3, '200', 'icon_cape', 'icon_cape_a', 'icon_cape_b', 2, 2, 1, 1, 'Cape', 'Cape', 'Cape');
INSERT INTO ItemData (ItemId, ItemType, UseAloneType, IsDyeingCloth, IsDyeingHair, IsDyeingEye, DyeColorIdList,
  DyeColorRate, SkinColorAId, SortIndex, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (80, 1, 1, 1, 0, 0, '1|2', '1|1', 1, 2, 'Berry dye', 'Berry dye', 'Berry dye'),
  (81, 1, 1, 0, 1, 0, '2', '1', 2, 1, 'Hair dye', 'Hair dye', 'Hair dye'),
  (83, 1, 1, 0, 1, 0, '3|2', '1|1', 3, 4, 'Two-tone', 'Two-tone', 'Two-tone'),
  (82, 1, 1, 1, 0, 0, '1|3|2', '1|1|1', 3, 3, 'Twin dye', 'Twin dye', 'Twin dye');
INSERT INTO ColorListData (ColorId, CustomColorId, ColorR, ColorG, ColorB, ColorA, CustomColorsCnt, CustomColorsRList,
  CustomColorsGList, CustomColorsBList, CustomColorsAList, LensCustomColorsCnt, LensCustomColorsRList,
  LensCustomColorsGList, LensCustomColorsBList, LensCustomColorsAList) VALUES
  (1, 0, 255, 0, 0, 255, 0, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL),
  (2, 0, 0, 255, 0, 255, 0, NULL, NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL),
  (3, 7, 0, 0, 0, 255, 2, '0|255', '255|0', '0|0', '255|255', 0, NULL, NULL, NULL, NULL);
INSERT INTO BuffDesc (Value, BuffType, ValueFormat, IsAddRemoveType, ValueInDesc, Desc_Kor, Desc_Eng, Desc_Jpn)
  VALUES (5, 1, 2, 0, 0, 'Farm output', 'Farm output', 'Farm output'),
         (7, 3, 4, 1, 1, 'Finds {0}', 'Finds {0}', 'Finds {0}');
INSERT INTO ValueFormatType (Value, ValueFormat_Jpn) VALUES (2, '+{0}%'), (4, '{0}');
INSERT INTO CharData (CharId, DefaultEyeColorPartId, DefaultHairSkinPartId, DefaultHairColorPartId,
  DefaultClothSkinPartId, DefaultBodyColorPartId, DefaultFaceSkinPartId) VALUES
  (200, 1, 2, 3, 4, 5, 6), (201, 11, 12, 13, 14, 15, 16), (100, 31, 32, 33, 34, 35, 36);
INSERT INTO AvatarInventoryExpandData (AvatarId, MaxCnt, BuyPriceType, BuyPriceValue, SlotDefaultName) VALUES
  (1, 1, 0, 0, 'First'), (2, 2, 0, 300, 'Second');
INSERT INTO CharPartData (CharPartId, CharPartType, Name_Kor, Name_Eng, Name_Jpn, ReqBodyType, DefaultCharId,
  IconTagType, IsDressroom, SortIndex) VALUES
  (200, 6, 'Tall', 'Tall', 'Tall', 0, 200, 0, 1, 2), (201, 6, 'Small', 'Small', 'Small', 0, 201, 0, 1, 1),
  (5, 4, 'Tan', 'Tan', 'Tan', 200, 0, 0, 1, 1), (7, 4, 'Rose', 'Rose', 'Rose', 200, 0, 3, 1, 2),
  (15, 4, 'Pale', 'Pale', 'Pale', 201, 0, 0, 1, 1), (6, 5, 'Calm', 'Calm', 'Calm', 200, 0, 0, 1, 1),
  (8, 5, 'Smile', 'Smile', 'Smile', 200, 0, 0, 0, 1);
INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES
  (1168, 'New', 'New', 'New', 0), (1169, 'Gone', 'Gone', 'Gone', 0), (1020, 'Same body', 'Same body', 'Same body', 0),
  (1021, 'New body', 'New body', 'New body', 0);
INSERT INTO CharChangeData (ChangeSetType, BuyPriceType, BuyPriceValue, IsSale, SaleValue) VALUES (1, 0, 50, 1, 15);
INSERT INTO DressroomExpandData (DressroomId, MaxCnt, AddCnt, BuyPriceType, BuyPriceValue) VALUES
  (1, 30, 10, 0, 100), (2, 40, 10, 1, 5);
INSERT INTO PriceType (Value, Name_Kor, Name_Eng, Name_Jpn, SmallIcon) VALUES (0, 'Gold', 'Gold', 'Gold', 'icon_gold_s'),
  (1, 'Cash', 'Cash', 'Cash', 'icon_cash_s'), (2, 'Hearts', 'Hearts', 'Hearts', 'icon_heart_s');
)";

// Keeps message boxes instead of drawing them. A test answers one by calling Close on the kept
// box, and the answer's work follows when the batches run. The boxes pile up in the order shown
// until a test clears them.
struct RecordingPresenter : IQmUiPresenter {
  std::vector<std::shared_ptr<QmMsgBox>> boxes;
  void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override { boxes.push_back(box); }
  void SetPacketWaitShown(bool) override {}
  void SetInputLocked(bool) override {}
  // Reduces the boxes to their text ids in the order shown, so one comparison checks which boxes
  // came, how many and in what order.
  std::vector<int32_t> Ids() const {
    std::vector<int32_t> ids;
    for (const auto& b : boxes) ids.push_back(b->Spec().textId);
    return ids;
  }
};

// Stores what the dress room asks of other windows and opens none of them. Calls not overridden
// here fall to the base class.
struct RecordingNeighbours : QmDressRoomNoNeighbours {
  // The sale's confirm as the dress room passed it. It is kept and not run, so a test decides when
  // the player confirms by calling it; a later sale replaces it.
  std::function<bool()> sell;
  // What the dress room is told when it asks which item the info window shows. It stays null
  // unless a test sets it.
  std::shared_ptr<CDInventoryUniqItem> infoItem;
  std::vector<std::string> addAvatarNames;
  std::vector<int64_t> infoKeys;
  std::function<void()> use;
  // Records the key of the item to be shown, or 0 for a null item, and keeps the use button's
  // action for the test to press. The middle callback is not recorded.
  void ShowItemInfo(const std::shared_ptr<CDInventoryUniqItem>& item, std::function<bool(int64_t)>,
                    std::function<void()> onUse) override {
    infoKeys.push_back(item ? item->Item_UniqueKey : 0);
    use = std::move(onUse);
  }
  void ShowSetAddAvatar(const std::string& name) override { addAvatarNames.push_back(name); }
  std::shared_ptr<CDInventoryUniqItem> ItemInfoCurrentUniqItem() override { return infoItem; }
  void ShowItemSellWindow(int32_t, int32_t, std::function<bool()> onSell) override { sell = std::move(onSell); }
};

// The base of the dress-room tests. Its members are built before the constructor's body runs, so
// the recorders exist by the time they are installed, and a test that wants the real neighbours
// installs them over the recorder before it opens the window.
class DressRoomWindowTest : public FrameworkTest {
 protected:
  DressRoomWindowTest() {
    ClientData::SetCurrent(std::make_shared<ClientData>());
    // The packed UI bundle: the window's item list nests the dress-room row's template.
    EXPECT_TRUE(UseSampleBundleFiles());
    // The statements run in order, so the tables are created first and the rows, which fill them,
    // stand last. A table that a new test needs has to be added before kDressItems.
    std::vector<std::string> sql = {DBC_CreateTableSql(DBC_ItemData::TableInfo()),
                                    DBC_CreateTableSql(DBC_BuffDesc::TableInfo()),
                                    DBC_CreateTableSql(DBC_ValueFormatType::TableInfo()),
                                    DBC_CreateTableSql(DBC_PriceType::TableInfo()),
                                    DBC_CreateTableSql(DBC_DressroomExpandData::TableInfo()),
                                    DBC_CreateTableSql(DBC_CharData::TableInfo()),
                                    DBC_CreateTableSql(DBC_CharPartData::TableInfo()),
                                    DBC_CreateTableSql(DBC_CharChangeData::TableInfo()),
                                    DBC_CreateTableSql(DBC_GameString::TableInfo()),
                                    DBC_CreateTableSql(DBC_ColorListData::TableInfo()),
                                    DBC_CreateTableSql(DBC_AvatarInventoryExpandData::TableInfo()), kDressItems};
    gamedata_test::UseTextImage(sql);
    UiPresenterSeam().Install(presenter);
    DressRoomNeighboursSeam().Install(neighbours);
    // With no network kind set, a confirmed change takes the local path and gets no answer, so the
    // player's own data stays as it was. Tests of an answer call its handler directly or switch
    // the kind themselves.
    QmNetwork::Kind = eQmNetworkKind::None;
    // The player wears as avatar 1, the number that Own writes on a worn item. Body 200 is the one
    // the wearable items of the table require.
    User().Avatar->AvatarId = 1;
    User().Char->SetChar_ID(200);
    // Twenty slots are more than the tests fill, so storage is not full by accident; a test of
    // padding sets a smaller number before Open.
    User().Inventory->SetMaxUniqueSlotCount(20);
  }
  // The windows go first, while the client data they may still point at exists; the data is
  // dropped after them.
  ~DressRoomWindowTest() override {
    QmUIGlobalWindowMgr::Reset();
    QmUIGlobalCommon::Reset();
    ClientData::SetCurrent(nullptr);
    ForgetBuildInfo();
  }
  static CDUser& User() { return *ClientData::MyUser(); }
  // The edit copy is what try-ons change; the player's own look in User().Char moves when an
  // answer succeeds.
  static CDEditModeCharacterEquip& Edit() { return *CDEditMode::Get()->EditCharactrEquip; }

  // An owned item; `wornIn` puts it on the player (avatar 1) in that slot.
  CDInventoryUniqItemPtr Own(int64_t key, int32_t itemId, int32_t avatarId = 0, eEquip wornIn = eEquip::Max) {
    // Adds the item to the inventory and, when a slot is given, a copy of it to the player's look.
    // The value Max stands for not worn. A given slot overrides avatarId, as a worn item has to
    // carry avatar 1. Call it before Open for the edit copy to start with the item.
    auto item = std::make_shared<CDInventoryUniqItem>();
    item->Item_UniqueKey = key;
    item->SetItem_ID(itemId);
    item->AvatarId = wornIn != eEquip::Max ? 1 : avatarId;
    User().Inventory->UniqueItemList.push_back(item);
    if (wornIn != eEquip::Max) {
      // The look holds its own copy, so a later change to the inventory item, such as its colour,
      // has to be made on the worn copy as well.
      auto worn = std::make_shared<CDEquipItem>();
      item->CopyTo(*worn);
      User().Char->AddEquip(wornIn, worn);
    }
    return item;
  }
  // Adds a pile of one item, found by its client key, to the inventory's stack list, which is
  // separate from the unique items of Own.
  CDInventoryStackItemPtr Stack(int64_t clientKey, int32_t itemId, int32_t count) {
    auto stack = std::make_shared<CDInventoryStackItem>(itemId, count);
    stack->Item_ClientKey = clientKey;
    User().Inventory->StackItemList.push_back(stack);
    return stack;
  }
  // Sets up a single mode holding the dress room, begins it and lets ten frames pass so that the
  // lists are filled and drawn. It returns null when the template cannot be made, with the
  // loader's error in the message, so callers assert on the result.
  QmUIWindowDressRoom* Open() {
    UseModes({Mode(eQmUIMode::Room_Dress, {eQmWindowType::Dressroom_main})});
    QmUIWindowDressRoom* w = QmUIMode::WindowDressRoom();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    QmUIMode::Begin(eQmUIMode::Room_Dress, QmUIMode::useWindowTask);
    RunBatches();
    h.Step(10);
    EXPECT_TRUE(Shown(eQmWindowType::Dressroom_main));
    return w;
  }
  // The key of the item in a slot, with 0 for an empty one. A test's items therefore need keys
  // other than 0 to be told from nothing.
  static int64_t KeyIn(const CDChar& look, eEquip slot) {
    std::shared_ptr<CDEquipItem> item = look.GetSkinEquipItem(slot);
    return item ? item->Item_UniqueKey : 0;
  }
  // Counts the list's filled or empty rows. Rows whose data is of another type, as in the body
  // lists, count as neither.
  static int Rows(const QmUIWindowDressRoom& w, bool empty) {
    int n = 0;
    for (const auto& item : w.m_DressItemDatas) {
      auto data = item->GetDrawData<QmUILayoutDressRoomSlot::ItemSlotData>();
      if (data && data->IsEmpty() == empty) ++n;
    }
    return n;
  }
  std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
  std::shared_ptr<RecordingNeighbours> neighbours = std::make_shared<RecordingNeighbours>();
};

}  // namespace dress_room_test
}  // namespace framework_test
