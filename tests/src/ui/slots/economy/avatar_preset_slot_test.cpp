// The avatar preset row: the expand offer with the next step's price, an avatar without worn
// items (no buffs, take-all-off disabled), take-all-off refused for want of dress-room room, use
// of an avatar on the voyage leading to the voyage window instead, and the expand button.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/ui/widgets/ui_label.h"
#include "context/character/cd_avatar.h"
#include "context/edit/cd_edit_mode.h"
#include "context/edit/cd_edit_mode_inventory.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/expedition/cd_voyage.h"
#include "context/user/cd_user.h"
#include "field/placement/object_manager.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/expand_tables.h"
#include "network/messages/shared_records.h"
#include "printed_text.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/qm_ui_button.h"
#include "ui/slots/economy/qm_ui_layout_avatar_preset_slot.h"
#include "src/ui/slots/slot_fixture.h"

namespace slots_test {
namespace {

using namespace Quenmar::GameData;
using Row = QmUILayoutAvatarPresetSlot;

// Loads the avatar preset row, fills it with avatar or expand data and calls its button handlers
// directly. What a press causes is read from three places: the boxes kept by the recording
// presenter, the signals the row sends out, and the current UI mode. Boxes stay unanswered until a
// test closes them, so each question and its follow-up can be checked in turn. Worn items and the
// voyage are put straight into the shared client state before the press that reads them.
const char* kData = R"(
INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, AtlasType, IsUnique, UseSlot, Name_Kor, Name_Eng, Name_Jpn,
  Desc_Kor, Desc_Eng, Desc_Jpn) VALUES (3, 3, 0, 'shirt', 1, 1, 1, 'Shirt', 'Shirt', 'Shirt', '', '', '');
INSERT INTO AvatarInventoryExpandData (AvatarId, MaxCnt, BuyPriceType, BuyPriceValue) VALUES (1, 3, 1, 100), (2, 4, 1, 2500);
INSERT INTO PriceType (Value, Name_Kor, Name_Eng, Name_Jpn, SmallIcon) VALUES (1, 'Cash', 'Cash', 'Cash', 'gem');
)";

struct RecordingPresenter : IQmUiPresenter {
  std::vector<std::shared_ptr<QmMsgBox>> boxes;
  std::vector<int32_t> modes;
  void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override { boxes.push_back(box); }
  void SetPacketWaitShown(bool) override {}
  void SetInputLocked(bool) override {}
  // Accepts every mode without opening a window; the tests read the outcome from
  // QmUIMode::Current().
  bool UIModeBegin(eQmUIMode mode, int32_t) override {
    modes.push_back(static_cast<int32_t>(mode));
    return true;
  }
};

// The expand buttons as the shown preset window hears them (it opens the dress room's preset scene).
struct RecordingDressRoom {
  int presetScenes = 0;
  // The callback holds this, so the object must stay where it was made; the fixture keeps it
  // behind a shared pointer. Being declared last, the connection is dropped before the counter it
  // writes to.
  rt::ScopedConnection listen = QmUILayoutAvatarPresetSlot::OnExpand().Connect([this] { ++presetScenes; });
};

class AvatarPresetSlotTest : public SlotListTest {
 protected:
  AvatarPresetSlotTest() : SlotListTest(500, 320) {
    // The expand table is created ahead of the inserts that fill it.
    OpenFixture(DBC_CreateTableSql(DBC_AvatarInventoryExpandData::TableInfo()) + kData);
    // The presenter exists already, since member initializers run before the constructor body.
    UiPresenterSeam().Install(presenter);
    row = LoadRow<Row>("AvatarPresetSlot");
  }
  static std::shared_ptr<CDAvatar> Avatar(int32_t id, bool inUse) {
    auto a = std::make_shared<CDAvatar>();
    a->AvatarId = id;
    a->SetAvatarName("Look " + std::to_string(id));
    a->SetIsUse(inUse);
    return a;
  }
  // Puts n unique items marked with the avatar's id into the user's inventory, which is where the
  // row's count finds them: Wear(2, 4) makes GetUnquipCount 4 for avatar 2. Repeated calls add up.
  void Wear(int32_t avatarId, int n) {
    for (int i = 0; i < n; ++i) {
      auto u = std::make_shared<CDInventoryUniqItem>();
      u->SetItem_ID(3);
      u->AvatarId = avatarId;
      User().Inventory->UniqueItemList.push_back(u);
    }
  }
  // Text ids of the boxes in the order they were shown, since the list was last cleared.
  std::vector<int32_t> Ids() const {
    std::vector<int32_t> ids;
    for (const auto& b : presenter->boxes) ids.push_back(b->Spec().textId);
    return ids;
  }
  Row* row = nullptr;
  std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
  std::shared_ptr<RecordingDressRoom> dress = std::make_shared<RecordingDressRoom>();
};

TEST_F(AvatarPresetSlotTest, TheExpandRowShowsTheNextStepsPriceAndAnAvatarWithoutItemsNoBuffs) {
  // Matches the highest step in the inserted data. Step 1 costs 100 and step 2 costs 2500, so the
  // price checked below tells which step the expand row picked.
  QmNetGameData::Get()->AvatarExpandData_LastID = 2;
  Show(row, {Row::SlotData::CreateAvatarSlot(Avatar(1, true)), Row::SlotData::CreateExpandSlot()}, 2);
  Row* avatar = RowAt<Row>(0);
  Row* expand = RowAt<Row>(1);
  ASSERT_TRUE(avatar && expand);
  EXPECT_TRUE(Shown(avatar->SlotPreset.Get()));
  EXPECT_FALSE(Shown(avatar->SlotLock.Get()));
  EXPECT_EQ(avatar->Label_Name->text(), "Look 1");
  for (const auto& w : avatar->AvataBuffInfos()) {
    EXPECT_FALSE(Shown(w.BuffOn));
    EXPECT_TRUE(Shown(w.BuffOff));
  }
  // Wear was not called, so there is nothing to take off.
  EXPECT_FALSE(avatar->Btn_UnequipAll->isEnabled());
  // An avatar already in use shows the mark in place of the button.
  EXPECT_TRUE(Shown(avatar->Icon_Use.Get()));
  EXPECT_FALSE(Shown(avatar->Btn_Use->GetGameObject()));
  EXPECT_TRUE(Shown(expand->SlotLock.Get()));
  EXPECT_EQ(expand->Label_PriceValue->text(), "2,500");
  EXPECT_EQ(expand->Icon_Price->spriteName(), "gem");
}

TEST_F(AvatarPresetSlotTest, TakeAllOffNeedsRoomInTheDressRoomAndUseOfAVoyagingAvatarOpensTheVoyage) {
  Wear(2, 4);
  CDEditMode::Get()->EditInventory = std::make_shared<CDEditModeInventory>();
  // One slot short of the four items worn.
  CDEditMode::Get()->EditInventory->RemainUniqueSlotCount = 3;
  Show(row, {Row::SlotData::CreateAvatarSlot(Avatar(2, false))});
  Row* r = RowAt<Row>(0);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetUnquipCount(), 4);
  r->OnBtn_UnequipAll();
  ASSERT_EQ(Ids(), std::vector<int32_t>{7319});
  EXPECT_EQ(presenter->boxes[0]->Spec().inserts, std::vector<std::string>{"Look 2"});
  // The lack of room comes up only after the yes: question 7319 first, then 7320 as the refusal.
  presenter->boxes[0]->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{7319, 7320}));

  // On the current voyage: asks, and on yes opens the voyage window; nothing is sent.
  CDVoyage::Get()->m_voyExpedition = std::make_shared<UserVoyExpedition>();
  // The member list holds avatar ids, and 2 is the avatar this row shows.
  CDVoyage::Get()->m_voyExpedition->memberList = std::vector<int32_t>{2};
  r->OnBtn_Use();
  ASSERT_EQ(Ids().back(), 7435);
  presenter->boxes.back()->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Voyage_Main);
}

// The name the player gave a preset prints as typed in its row and in the take-all-off question.
TEST_F(AvatarPresetSlotTest, ThePresetsNamePrintsAsTypedInTheRowAndItsBox) {
  // One worn item gives the question something to take off, well within the three free slots.
  Wear(2, 1);
  CDEditMode::Get()->EditInventory = std::make_shared<CDEditModeInventory>();
  CDEditMode::Get()->EditInventory->RemainUniqueSlotCount = 3;
  // The brackets in the first three names could be read as label markup instead of text.
  const char* names[] = {"[FF0000]GM Admin[-]", "[i]Look", "[[]", "Plain"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    std::shared_ptr<CDAvatar> avatar = Avatar(2, false);
    avatar->SetAvatarName(std::string(name));
    Show(row, {Row::SlotData::CreateAvatarSlot(avatar)});
    Row* r = RowAt<Row>(0);
    ASSERT_TRUE(r);
    const testing_support::PrintedText printed = testing_support::Printed(r->Label_Name->text());
    EXPECT_EQ(printed.text, name);
    // A single style means that no part of the name changed the colour or slant of the print.
    EXPECT_EQ(printed.styles, 1u);
    // The question from the previous name would otherwise still be in the list.
    presenter->boxes.clear();
    r->OnBtn_UnequipAll();
    ASSERT_EQ(Ids(), std::vector<int32_t>{7319});
    // The box gets the escaped name, while the name signal below carries the raw one, so that
    // editing starts from what the player typed.
    EXPECT_EQ(presenter->boxes[0]->Spec().inserts, std::vector<std::string>{rt::ui::UIText::EscapeSymbols(name)});
    // The name button tells the shown preset window the avatar and its name as typed.
    std::vector<std::string> asked;
    // Connected anew for each name and released at the end of the round, because the callback
    // refers to this round's list.
    rt::ScopedConnection heard = Row::OnEditName().Connect(
        [&](int32_t id, const std::string& current) { asked.push_back(std::to_string(id) + " " + current); });
    r->OnBtn_EditName();
    EXPECT_EQ(asked, std::vector<std::string>{std::string("2 ") + name});
  }
}

TEST_F(AvatarPresetSlotTest, TheExpandButtonSwitchesTheDressRoomSceneAndOutsideTheHomeBeginsTheDressMode) {
  Show(row, {Row::SlotData::CreateExpandSlot()});
  auto* objects = rt::GameObject::Create("Objects")->AddComponent<ObjectManager>();
  // The handler goes by the field type at the time of the press, so it is set before each one.
  // With Dovrel the press reaches the dress room's listener and does not enter Room_Dress.
  objects->SetCurFieldType(FieldType::Dovrel);
  RowAt<Row>(0)->OnBtn_Expand();
  EXPECT_EQ(dress->presetScenes, 1);
  EXPECT_NE(QmUIMode::Current(), eQmUIMode::Room_Dress);
  // With Room the same button ends in the Room_Dress mode.
  objects->SetCurFieldType(FieldType::Room);
  RowAt<Row>(0)->OnBtn_Expand();
  EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Room_Dress);
}

}  // namespace
}  // namespace slots_test
