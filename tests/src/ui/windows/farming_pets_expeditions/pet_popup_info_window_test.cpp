// The pet info popup: the stage at the pet's step or one step further (closing the preview gives
// the pet data back for the pet as it is), an empty stage and idle buttons for a pet the data
// cannot take, the evolve button by level and evolution, the take-along and store confirmations
// with the full-house answers, the rename's name box above it, and the angry animation every 8 s.

#include "farming_windows_fixture.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_evolution.h"
#include "context/pet/cd_pet_house.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "characters/handler/qm_object_handler.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "context/extend/cd_popup_extend.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_popup_info.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_catch.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_house.h"
#include "ui/windows/home_edit/qm_ui_window_room_name_edit.h"
#include "ui/windows/item/qm_ui_window_popup_extend.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"

namespace farming_windows_test {
namespace {

// House step 1 holds one pet; step 2 (300 gold) holds two.
constexpr const char* kPetTables =
    "INSERT INTO PetHouseExpend (PetHouseId, PetHouseSlotNum, PetHouseBuyPriceType, PetHouseBuyPriceValue) VALUES"
    " (1, 1, 0, 0), (2, 2, 0, 300);"
    "INSERT INTO PetData (PetId, PetName_Jpn, PetGrade) VALUES (5, 'mochi', 1);";
constexpr const char* kEquip = "QmRequest._EquipPet";

class PetPopupInfoWindowTest : public FarmingWindowsTest {
 protected:
  PetPopupInfoWindowTest() : FarmingWindowsTest(true, kPetTables) {}

  std::shared_ptr<CDPet> Keep(int64_t uid, int32_t petId = 5, bool equipped = false) {
    UserPetInfo record;
    record.petUid = uid;
    record.petId = petId;
    record.petName = "mochi";
    record.isEquip = equipped;
    EXPECT_TRUE(House().AddPet(record));
    return House().GetPet(uid);
  }
  QmUIWindowPetPopupInfo* Show(const std::shared_ptr<CDPet>& pet, int32_t addStep = 0) {
    QmUIWindowPetPopupInfo* w = QmUIMode::WindowPetPopupInfo();
    EXPECT_NE(w, nullptr);
    if (!w) return nullptr;
    if (addStep > 0)
      w->SetInfoByEvolution(pet, addStep);
    else
      w->SetInfo(pet);
    RunBatches();
    h.Step(20);
    return w;
  }
  void Answer(QmMsgBoxAnswer answer) {
    ASSERT_FALSE(presenter->boxes.empty());
    presenter->boxes.back()->Close(answer);
    RunBatches();
    h.Step(5);
  }
  CDPetHouse& House() { return *User().PetHouse; }
};

TEST_F(PetPopupInfoWindowTest, TheNextStepPreviewShowsThePetAStepFurtherAndClosingItRestoresTheData) {
  House().SetpetHouseId(1);
  std::shared_ptr<CDPet> pet = Keep(1);
  pet->SetPetEvolutionStep(2);
  QmUIWindowPetPopupInfo* w = Show(pet, 1);
  ASSERT_TRUE(w && w->IsShowWindow());
  EXPECT_EQ(w->PetObjectHandler->DisplayPetID, 5);
  EXPECT_EQ(w->PetObjectHandler->DisplayPetEvolutionLv, 3);
  EXPECT_TRUE(CDPetData::Get()->IsEvolutionInfo());
  EXPECT_FALSE(CDPetData::Get()->EnableChangeName());
  QmUIWindow::ForceCloseWindow(w);
  h.Step(5);
  EXPECT_EQ(w->AddEvolutionStep(), 0);
  EXPECT_FALSE(CDPetData::Get()->IsEvolutionInfo());
  EXPECT_TRUE(CDPetData::Get()->EnableChangeName());

  w = Show(pet);
  EXPECT_EQ(w->PetObjectHandler->DisplayPetEvolutionLv, 2);
}

TEST_F(PetPopupInfoWindowTest, APetWithoutATableRowShowsAnEmptyStageAndItsButtonsActOnNoOtherPet) {
  House().SetpetHouseId(2);
  std::shared_ptr<CDPet> known = Keep(1);
  known->SetPetGFPoint(70);
  QmUIWindowPetPopupInfo* w = Show(known);
  ASSERT_TRUE(w);
  QmUIWindow::ForceCloseWindow(w);
  h.Step(5);
  // It says which pet it is and how far it has grown.
  ASSERT_TRUE(w->PetNameLabel && w->PetLevelLabel && w->PetAffinityLabel);
  EXPECT_EQ(w->PetNameLabel->text(), "mochi");
  EXPECT_EQ(w->PetLevelLabel->text(), "Lv. " + known->PetLvText().value_or(""));
  // The pet's friendship points, not the bar's shifted value over its span.
  EXPECT_EQ(w->PetAffinityLabel->text(), known->PetGFName().value_or("") + " 70");
  std::shared_ptr<CDPet> stray = Keep(2, 99);
  w = Show(stray);
  ASSERT_TRUE(w->IsShowWindow());
  EXPECT_EQ(w->ShownPet(), nullptr);
  EXPECT_EQ(w->PetNameLabel->text(), "") << "no other pet's name";
  EXPECT_EQ(w->PetObjectHandler->DisplayPetID, 0);
  w->SetStorage(w->ShownPet());
  w->OnRenamePet();
  EXPECT_FALSE(Queued(kEquip));
}

// The name box a rename opens is drawn and touched above the info and the pet windows the info
// shows over (their lists too), so it can be answered.
TEST_F(PetPopupInfoWindowTest, RenamingOpensTheNameBoxAboveTheInfoAndThePetWindowsUnderIt) {
  QmUIWindowPetPopupInfo* w = Show(Keep(1));
  ASSERT_TRUE(w && w->IsShowWindow());
  w->OnRenamePet();
  RunBatches();
  h.Step(20);
  QmUIWindowRoomNameEdit* edit = QmUIMode::WindowRoomNameEdit();
  ASSERT_TRUE(edit && edit->IsShowWindow());
  ASSERT_TRUE(edit->basePanel());
  const int box = edit->basePanel()->depth();
  const std::pair<const char*, QmUIWindow*> under[] = {{"info", w},
                                                       {"catch", QmUIMode::WindowPetCatchSuccess()},
                                                       {"house", QmUIMode::WindowPetHouse()}};
  for (const auto& [name, window] : under) {
    ASSERT_TRUE(window) << name;
    for (rt::ui::UIPanel* panel : window->GetGameObject()->GetComponentsInChildren<rt::ui::UIPanel>(true))
      EXPECT_GT(box, panel->depth()) << name << " " << panel->GetGameObject()->Name();
  }
}

TEST_F(PetPopupInfoWindowTest, TheEvolveButtonFollowsLevelAndEvolution) {
  struct Case {
    const char* what;
    bool maxLv;
    int32_t step;
    bool box;         // message 7329
    eQmUIMode after;  // the mode afterwards
  };
  for (const Case& c : {Case{"at the last evolution", true, CDPet::PET_EVOLUTION_STEP_MAX, false, QmUIMode::Default()},
                        Case{"below the top level", false, 1, true, QmUIMode::Default()},
                        Case{"at the top level", true, 1, false, eQmUIMode::Pet_Evolution_Ready}}) {
    SCOPED_TRACE(c.what);
    House().PetList.clear();
    std::shared_ptr<CDPet> pet = Keep(10);
    pet->SetIsMaxLv(c.maxLv);
    pet->SetPetEvolutionStep(c.step);
    QmUIWindowPetPopupInfo* w = Show(pet);
    ASSERT_TRUE(w);
    presenter->boxes.clear();
    w->OnEvolution();
    RunBatches();
    h.Step(5);
    EXPECT_EQ(!presenter->boxes.empty() &&
                  presenter->Ids().back() == static_cast<int32_t>(Ref_MessageBox::Pet_NotEnough_EvoLv_Noti),
              c.box);
    EXPECT_EQ(QmUIMode::Current(), c.after);
    QmUIWindow::ForceCloseWindow(w);
    while (QmUIMode::Current() != QmUIMode::Default()) QmUIMode::End(QmUIMode::Current(), 0);
    RunBatches();
    h.Step(5);
  }
}

TEST_F(PetPopupInfoWindowTest, TakingAlongAndStoringAskFirstAndAFullHouseOffersItsNextStep) {
  QmNetGameData::Get()->PetHouseExpandData_LastID = 2;
  House().SetpetHouseId(1);
  std::shared_ptr<CDPet> equipped = Keep(1, 5, true);
  House().UpdatePetHouseSlotCount();
  QmUIWindowPetPopupInfo* w = Show(equipped);
  ASSERT_TRUE(w && w->ShownPet());

  // A free place: stored once confirmed; a refusal sends nothing.
  w->OnStorage();
  ASSERT_EQ(presenter->Ids().back(), static_cast<int32_t>(Ref_MessageBox::Pet_House_StoreConfirm));
  Answer(QmMsgBoxAnswer::No);
  EXPECT_FALSE(Queued(kEquip));
  w->OnStorage();
  Answer(QmMsgBoxAnswer::OkYes);
  EXPECT_TRUE(Queued(kEquip));
  QmTask::Get()->RequestTaskGroup()->Clear();

  // Full at step 1: the next step's price, and its expansion popup on OK.
  Keep(2);
  House().UpdatePetHouseSlotCount();
  ASSERT_EQ(House().EnoughtInventoryType(), Type_EnoughInventory::LackInventory);
  w->OnStorage();
  Answer(QmMsgBoxAnswer::OkYes);
  ASSERT_EQ(presenter->Ids().back(), static_cast<int32_t>(Ref_MessageBox::Pet_HouseFull_NotMax));
  EXPECT_EQ(presenter->boxes.back()->Spec().inserts, (std::vector<std::string>{"300", "Gold"}));
  EXPECT_FALSE(Queued(kEquip));
  Answer(QmMsgBoxAnswer::OkYes);
  QmUIWindowPopupExtend* extend = QmUIMode::WindowPopupExtend();
  ASSERT_TRUE(extend);
  EXPECT_TRUE(extend->IsShowWindow());
  QmUIWindow::ForceCloseWindow(extend);

  // Full at the last step.
  QmNetGameData::Get()->PetHouseExpandData_LastID = 1;
  w->OnStorage();
  Answer(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(presenter->Ids().back(), static_cast<int32_t>(Ref_MessageBox::Pet_HouseFull_Max));
  EXPECT_FALSE(Queued(kEquip));

  // Taking along asks too.
  w->OnEquip();
  ASSERT_EQ(presenter->Ids().back(), static_cast<int32_t>(Ref_MessageBox::Pet_House_TogetherConfirm));
  Answer(QmMsgBoxAnswer::OkYes);
  EXPECT_TRUE(Queued(kEquip));
}

TEST_F(PetPopupInfoWindowTest, AnAngryPetPlaysItsAngryAnimationEveryEightSeconds) {
  House().SetpetHouseId(1);
  std::shared_ptr<CDPet> pet = Keep(1);
  pet->SetPetGFPoint(CDPet::PET_GF_POINT_GOOD_MIN - 10);
  QmUIWindowPetPopupInfo* w = Show(pet);
  ASSERT_TRUE(w && w->IsAngryCheckRunning());
  EXPECT_EQ(w->AngryPlayCount(), 0);
  h.Step(85, 0.1);
  EXPECT_EQ(w->AngryPlayCount(), 1);
  h.Step(82, 0.1);
  EXPECT_EQ(w->AngryPlayCount(), 2);
  // Calmed down: the check ends.
  pet->SetPetGFPoint(0);
  h.Step(2);
  EXPECT_FALSE(w->IsAngryCheckRunning());
  h.Step(90, 0.1);
  EXPECT_EQ(w->AngryPlayCount(), 2);
}

}  // namespace
}  // namespace farming_windows_test
