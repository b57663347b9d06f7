// The pet house: the equipped pet on the stage with its buff items' icons, and the others
// (locked first, the caught pet never) with empty places up to the capacity, the expansion
// button at the last step, feeding mode (select all leaving out pets that cannot eat, taps that toggle once, the refusals), the
// tooltip's sets and lock text, its info closing it, and storing into a full house at its last step.

#include "farming_windows_fixture.h"
#include "context/pet/cd_pet_care.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_house.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "characters/handler/qm_object_handler.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_pet_house_slot.h"
#include "ui/windows/farming_pets_expeditions/qm_pet_window_ports.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_expedition_air_balloon.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_house.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_popup_info.h"
#include "runtime/ui/render/ui_renderer.h"
#include "../../../windows_pictures.h"

namespace farming_windows_test {
namespace {

using Row = QmUILayoutPetHouseSlot;

// The house holds ten pets at its only step.
constexpr const char* kPetTables =
    "INSERT INTO PetHouseExpend (PetHouseId, PetHouseSlotNum, PetHouseBuyPriceType, PetHouseBuyPriceValue) VALUES"
    " (1, 10, 0, 0);"
    "INSERT INTO PetData (PetId, PetName_Jpn, PetGrade) VALUES (5, 'mochi', 1);"
    "INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn) VALUES (1203, 'l', 'l', 'Lock'), (1204, 'u', 'u', 'Unlock');"
    // Buff preset 3 gives a lamp (furniture) and two apples.
    "INSERT INTO PetBuffPresetData (PBPId, PBPBuffType, PBPBuffType1ItemIdList, PBPBuffType1CntList) VALUES"
    " (3, 1, '40|41', '1|2');"
    "INSERT INTO ItemData (ItemId, ItemType, PlaceType) VALUES (40, 2, 0), (41, 0, 0);";

// The tooltip's shown buttons, top to bottom, stand one under another at its fixed step.
void ExpectStacked(QmUIWindowPetHouseTooltip* tip, const std::vector<std::string>& expected) {
  rt::GameObject* menu = tip->GetGameObject()->FindChild("Menu");
  ASSERT_NE(menu, nullptr);
  std::vector<std::string> names;
  std::vector<float> ys;
  for (int i = 0; i < menu->GetTransform()->ChildCount(); ++i)
    if (rt::Transform* child = menu->GetTransform()->GetChild(i); child->GetGameObject()->ActiveSelf()) {
      names.push_back(child->GetGameObject()->Name());
      ys.push_back(child->LocalPosition().y);
    }
  EXPECT_EQ(names, expected);
  for (size_t i = 1; i < ys.size(); ++i) EXPECT_FLOAT_EQ(ys[i - 1] - ys[i], 40.0f) << names[i] << " follows " << names[i - 1];
}

class PetHouseWindowTest : public FarmingWindowsTest {
 protected:
  PetHouseWindowTest() : FarmingWindowsTest(true, kPetTables) {
    QmNetGameData::Get()->PetHouseExpandData_LastID = 1;
    House().SetpetHouseId(1);
  }
  std::shared_ptr<CDPet> Keep(int64_t uid, bool equipped = false, bool locked = false) {
    UserPetInfo record;
    record.petUid = uid;
    record.petId = 5;
    record.petName = "pet" + std::to_string(uid);
    record.isEquip = equipped;
    EXPECT_TRUE(House().AddPet(record));
    std::shared_ptr<CDPet> pet = House().GetPet(uid);
    pet->SetIsLocked(locked);
    return pet;
  }
  QmUIWindowPetHouse* Open() {
    QmUIWindowPetHouse* w = QmUIMode::WindowPetHouse();
    EXPECT_NE(w, nullptr);
    if (!w) return nullptr;
    QmUIWindow::ShowWindow(w);
    RunBatches();
    h.Step(20);
    return w;
  }
  std::vector<Row*> Rows(QmUIWindowPetHouse* w) {
    std::vector<Row*> rows;
    for (QmUILayoutItem* item : w->LayoutScroll->GetLayoutItems())
      if (Row* row = item ? item->GetDrawItem<Row>() : nullptr) rows.push_back(row);
    return rows;
  }
  // The house opened and its first row tapped: the row's tooltip, shown (none when a step fails).
  QmUIWindowPetHouseTooltip* TapFirstRow(QmUIWindowPetHouse*& w) {
    w = Open();
    QmUIWindowPetHouseTooltip* tip = QmUIMode::WindowPetHouseTooltip();
    const std::vector<Row*> rows = w ? Rows(w) : std::vector<Row*>{};
    EXPECT_FALSE(rows.empty());
    if (!w || !tip || rows.empty()) return nullptr;
    w->OnLayoutEvent(eQmLayoutEvent::ClickDrawItem, nullptr, rows[0]);
    RunBatches();
    h.Step(10);
    EXPECT_TRUE(tip->IsShowWindow());
    return tip;
  }
  static std::shared_ptr<CDPet> PetOf(const Row* row) {
    const auto data = row->GetDrawData<Row::SlotData>();
    return data ? data->m_pet : nullptr;
  }
  CDPetHouse& House() { return *User().PetHouse; }
};

TEST_F(PetHouseWindowTest, TheHouseListsTheOtherPetsLockedFirstWithEmptyPlacesUpToItsCapacity) {
  Keep(1, true);
  Keep(2);
  Keep(3);
  Keep(4, false, true);
  auto caught = std::make_shared<CDPet>();
  caught->PetUid = 9;
  caught->PetId = 5;
  caught->IsTemp = true;
  House().SetTempPet(caught);
  QmUIWindowPetHouse* w = Open();
  ASSERT_TRUE(w && w->IsShowWindow());
  EXPECT_EQ(w->PetObjectHandler->DisplayPetID, 5) << "the equipped pet on the stage";
  const std::vector<Row*> rows = Rows(w);
  ASSERT_EQ(rows.size(), 10u) << "three pets and seven empty places";
  EXPECT_EQ(PetOf(rows[0])->PetUid, 4) << "locked first";
  EXPECT_EQ(PetOf(rows[1])->PetUid, 2);
  EXPECT_EQ(PetOf(rows[2])->PetUid, 3);
  for (size_t i = 3; i < rows.size(); ++i) EXPECT_EQ(PetOf(rows[i]), nullptr) << i;
  EXPECT_FALSE(w->ExtendButton->isEnabled()) << "the last step";
}

// The stage has no model view for its buff items: a furniture item shows its icon as any other.
// A lock's reply tells CDPetCare the house changed: the shown house lists its pets again (the
// locked first); a hidden one is not listening.
TEST_F(PetHouseWindowTest, TheShownHouseListsAgainWhenThePetContextSaysItChanged) {
  Keep(1, true);
  Keep(2);
  std::shared_ptr<CDPet> third = Keep(3);
  QmUIWindowPetHouse* w = Open();
  ASSERT_TRUE(w && w->IsShowWindow());
  ASSERT_EQ(PetOf(Rows(w)[0])->PetUid, 2);
  third->SetIsLocked(true);
  EXPECT_EQ(PetOf(Rows(w)[0])->PetUid, 2) << "nothing told yet";
  CDPetCare::Get()->PetHouseChanged();
  EXPECT_EQ(PetOf(Rows(w)[0])->PetUid, 3) << "locked first";
  QmUIWindow::ForceCloseWindow(w);
  h.Step(20);
  ASSERT_FALSE(w->IsShowWindow());
  EXPECT_FALSE(w->IsListeningWhileShown());
}

TEST_F(PetHouseWindowTest, TheStageShowsTheIconOfEveryBuffItemAFurnitureToo) {
  Keep(1, true);
  House().UpdatePetBuffInfo(3);
  QmUIWindowPetHouse* w = Open();
  ASSERT_TRUE(w && w->IsShowWindow());
  ASSERT_EQ(House().PetBuffItemList().size(), 2u);
  ASSERT_EQ(w->PetBuffItems.size(), 3u);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i == 0 ? "lamp" : "apples");
    QmUIBaseItemSlotInfo* slot = w->PetBuffItems[i].Get();
    ASSERT_TRUE(slot && slot->m_ItemIconSprite);
    EXPECT_TRUE(slot->m_ItemIconSprite->GetGameObject()->ActiveInHierarchy()) << "the icon shows";
  }
  EXPECT_TRUE(w->PetBuffItems[1]->m_ItemCountLabel->GetGameObject()->ActiveSelf()) << "two apples";
}

TEST_F(PetHouseWindowTest, FeedingSelectsOnlyPetsThatCanEatAndTapsToggleOnce) {
  Keep(1, true);
  std::vector<std::shared_ptr<CDPet>> pets;
  for (int64_t uid = 2; uid <= 6; ++uid) pets.push_back(Keep(uid));
  pets[1]->PetFoodTimer().InitTimer(60.0);
  pets[3]->PetFoodTimer().InitTimer(60.0);
  QmUIWindowPetHouse* w = Open();
  ASSERT_TRUE(w);
  w->OnButton_Feeding();
  EXPECT_TRUE(w->IsFeedingMode());
  EXPECT_TRUE(w->m_btnFeedingCancel->ActiveSelf());
  EXPECT_FALSE(w->m_btnFeeding->ActiveSelf());
  EXPECT_FALSE(w->m_groupHouseExpand->ActiveSelf());
  std::vector<Row*> rows = Rows(w);
  ASSERT_GE(rows.size(), 5u);
  EXPECT_TRUE(rows[0]->IsSelectMode());

  w->OnButton_SelectAll();
  EXPECT_EQ(w->SelectedPets().size(), 3u) << "two pets are in food cool time";
  EXPECT_TRUE(w->m_btnFeedingDeselectAll->ActiveSelf());
  // A selected row tapped leaves the selection; tapped again it comes back once.
  w->OnLayoutEvent(eQmLayoutEvent::ClickDrawItem, nullptr, rows[0]);
  EXPECT_EQ(w->SelectedPets().size(), 2u);
  w->OnLayoutEvent(eQmLayoutEvent::ClickDrawItem, nullptr, rows[0]);
  EXPECT_EQ(w->SelectedPets().size(), 3u);
  // A pet that cannot eat is refused by name.
  w->OnLayoutEvent(eQmLayoutEvent::ClickDrawItem, nullptr, rows[1]);
  ASSERT_FALSE(presenter->boxes.empty());
  EXPECT_EQ(presenter->Ids().back(), static_cast<int32_t>(Ref_MessageBox::Pet_House_Select_Fail));
  EXPECT_EQ(presenter->boxes.back()->Spec().inserts, std::vector<std::string>{"pet3"});
  EXPECT_EQ(w->SelectedPets().size(), 3u);

  w->OnButton_DeselectAll();
  EXPECT_TRUE(w->SelectedPets().empty());
  w->OnButton_OK();
  EXPECT_EQ(presenter->Ids().back(), static_cast<int32_t>(Ref_MessageBox::Pet_House_Select_Zero));
  w->OnButton_Cancel();
  EXPECT_FALSE(w->IsFeedingMode());
  EXPECT_FALSE(rows[0]->IsSelectMode());
  EXPECT_FALSE(rows[0]->m_invenCheckBox->ActiveSelf());
}

TEST_F(PetHouseWindowTest, TheTooltipOffersItsSetAndStoringIntoAFullHouseAtItsLastStepSendsNothing) {
  std::shared_ptr<CDPet> equipped = Keep(1, true);
  for (int64_t uid = 2; uid <= 11; ++uid) Keep(uid, false, uid == 2);
  ASSERT_EQ(House().EnoughtInventoryType(), Type_EnoughInventory::LackInventory);
  QmUIWindowPetHouse* w = nullptr;
  QmUIWindowPetHouseTooltip* tip = TapFirstRow(w);
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->pet()->PetUid, 2);
  CDPetHouseTooltip* menu = CDPetHouseTooltip::Get();
  EXPECT_TRUE(menu->IsShowEquip() && menu->IsShowFeeding() && menu->IsShowSend() && menu->IsShowProtection());
  EXPECT_FALSE(menu->IsShowHouse());
  EXPECT_EQ(menu->LockText(), std::optional<std::string>("Unlock")) << "a locked pet";
  tip->OnButton_Send();
  EXPECT_TRUE(tip->IsShowWindow()) << "a locked pet is not sent";
  tip->OnButton_Lock();
  EXPECT_TRUE(Queued("QmRequest._UnLockPet"));
  QmTask::Get()->RequestTaskGroup()->Clear();

  w->OnButton_EquipPetTooltip();
  RunBatches();
  h.Step(10);
  ASSERT_EQ(tip->pet(), equipped);
  EXPECT_TRUE(menu->IsShowHouse());
  EXPECT_EQ(menu->LockText(), std::optional<std::string>("Lock"));
  tip->OnButton_Storage();
  ASSERT_EQ(presenter->Ids().back(), static_cast<int32_t>(Ref_MessageBox::Pet_House_StoreConfirm));
  presenter->boxes.back()->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(presenter->Ids().back(), static_cast<int32_t>(Ref_MessageBox::Pet_HouseFull_Max));
  EXPECT_FALSE(Queued("QmRequest._EquipPet"));
}

// The menu stacks the actions it offers with no hole: a row's set has no store button, and the
// ones after it close up, on its first showing as on every later one.
TEST_F(PetHouseWindowTest, TheTooltipStacksItsShownButtonsWithoutAHoleForAHiddenOne) {
  Keep(1, true);
  Keep(2);
  QmUIWindowPetHouse* w = nullptr;
  for (int showing = 1; showing <= 2; ++showing) {
    SCOPED_TRACE(showing);
    QmUIWindowPetHouseTooltip* tip = TapFirstRow(w);
    ASSERT_TRUE(tip);
    h.Step(10);
    ExpectStacked(tip, {"Btn_Info", "Btn_Lock", "Btn_Send", "Btn_Equip", "Btn_Feeding"});
    tip->CloseTooltoip();
    RunBatches();
    h.Step(20);
  }
}

// Opened over a row while it shows the equipped pet's menu, the tooltip stacks the row's set
// (no store button, but take along and feed) as it does when it opens afresh, rather than
// leaving the new buttons over the old ones.
TEST_F(PetHouseWindowTest, TheTooltipOpenedOverAnotherPetStacksThatPetsSet) {
  Keep(1, true);
  Keep(2);
  QmUIWindowPetHouse* w = Open();
  ASSERT_TRUE(w);
  QmUIWindowPetHouseTooltip* tip = QmUIMode::WindowPetHouseTooltip();
  ASSERT_TRUE(tip);
  w->OnButton_EquipPetTooltip();
  RunBatches();
  h.Step(10);
  ASSERT_TRUE(tip->IsShowWindow());
  {
    SCOPED_TRACE("the equipped pet's menu");
    ExpectStacked(tip, {"Btn_Info", "Btn_Lock", "Btn_Send", "Btn_Storage"});
  }
  const std::vector<Row*> rows = Rows(w);
  ASSERT_FALSE(rows.empty());
  w->OnLayoutEvent(eQmLayoutEvent::ClickDrawItem, nullptr, rows[0]);
  rt::ui::UICamera::onClick.Raise(rows[0]->GetGameObject());
  RunBatches();
  h.Step(10);
  ASSERT_TRUE(tip->IsShowWindow()) << "the row's tap opens it for the row's pet";
  EXPECT_EQ(tip->pet()->PetUid, 2);
  SCOPED_TRACE("the row's");
  ExpectStacked(tip, {"Btn_Info", "Btn_Lock", "Btn_Send", "Btn_Equip", "Btn_Feeding"});
}

// A tap anywhere but on the tooltip (the house's frame, another window) closes it; a tap or a
// drag on its own buttons does not.
TEST_F(PetHouseWindowTest, ATapOutsideThePetTooltipClosesItAndOneOnItKeepsIt) {
  Keep(1, true);
  Keep(2);
  QmUIWindowPetHouse* w = nullptr;
  QmUIWindowPetHouseTooltip* tip = TapFirstRow(w);
  ASSERT_TRUE(tip);
  rt::GameObject* menu = tip->GetGameObject()->FindChild("Menu");
  rt::GameObject* frame = w->GetGameObject()->FindChild("Frame");
  ASSERT_TRUE(menu && frame);
  rt::ui::UICamera::onClick.Raise(menu->GetTransform()->GetChild(0)->GetGameObject());
  rt::ui::UICamera::onDrag.Raise(menu, rt::Vector2{2, 0});
  EXPECT_TRUE(tip->IsShowWindow()) << "touches on the tooltip";
  rt::ui::UICamera::onClick.Raise(frame);
  EXPECT_FALSE(tip->IsShowWindow()) << "a tap on the house's frame";
  RunBatches();
  h.Step(20);
  EXPECT_EQ(tip->pet(), nullptr);
  EXPECT_TRUE(w->IsShowWindow()) << "the house stays";
}

// Info, like every other action of the tooltip, closes it: the pet's info opens alone rather
// than under the tooltip's buttons.
TEST_F(PetHouseWindowTest, TheTooltipsInfoOpensThePetsInfoAndClosesTheTooltip) {
  Keep(1, true);
  std::shared_ptr<CDPet> stored = Keep(2);
  QmUIWindowPetHouse* w = nullptr;
  QmUIWindowPetHouseTooltip* tip = TapFirstRow(w);
  ASSERT_TRUE(tip);
  ASSERT_EQ(tip->pet(), stored);
  tip->OnButton_Info();
  RunBatches();
  h.Step(20);
  QmUIWindowPetPopupInfo* info = QmUIMode::WindowPetPopupInfo();
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->IsShowWindow());
  EXPECT_EQ(info->ShownPet(), stored) << "the pet the tooltip was opened for";
  EXPECT_FALSE(tip->IsShowWindow());
}

// The air-balloon window's tap on a pet in a bad mood opens this tooltip with its own set: the
// info and feeding only.
TEST_F(PetHouseWindowTest, TheAirBalloonOpensThePetTooltipWithItsFeedingSet) {
  std::shared_ptr<CDPet> pet = Keep(5);
  InstallAirBalloonPetTooltip();
  rt::GameObject* row = rt::GameObject::Create("row");
  AirBalloonPetTooltipSeam().Get()(pet, row->GetTransform(), 14, 32);
  RunBatches();
  h.Step(10);
  QmUIWindowPetHouseTooltip* tip = QmUIMode::WindowPetHouseTooltip();
  ASSERT_TRUE(tip && tip->IsShowWindow());
  EXPECT_EQ(tip->pet(), pet);
  CDPetHouseTooltip* menu = CDPetHouseTooltip::Get();
  EXPECT_TRUE(menu->IsShowInfo() && menu->IsShowFeeding());
  EXPECT_FALSE(menu->IsShowEquip() || menu->IsShowSend() || menu->IsShowHouse() || menu->IsShowProtection());
}

TEST_F(PetHouseWindowTest, PictureOfTheHouseInFeedingMode) {
  Keep(1, true);
  Keep(2, false, true);
  Keep(3);
  Keep(4)->PetFoodTimer().InitTimer(60.0);
  QmUIWindowPetHouse* w = Open();
  ASSERT_TRUE(w && w->IsShowWindow());
  w->OnButton_Feeding();
  w->OnButton_SelectAll();
  windows_test::Paint(w->GetGameObject());
  h.Step(10);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -330, 140), 0.85f, 0.9f, 0.95f, 12)) << "the stage";
  windows_test::KeepPicture("QM_PET_HOUSE_PNG");
}

}  // namespace
}  // namespace farming_windows_test
