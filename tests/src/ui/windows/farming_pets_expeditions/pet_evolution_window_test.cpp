// The evolution windows: the pet at its step and the next, a buff's name on a tap, the materials
// against the bag with their tints and the evolve button, extra material slots hidden, the price
// paths (gold at once, cash after 7010, a short wallet nothing), and the result's change after its
// duration with the back key held meanwhile and free again when Confirm ends it early.

#include "farming_windows_fixture.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_evolution.h"
#include "context/pet/cd_pet_house.h"
#include "foundation/task/qm_task_group.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "characters/handler/qm_object_handler.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/kit/displays/qm_ui_item_slot.h"
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/activity/qm_ui_layout_pet_buff_slot.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_evolution.h"

namespace farming_windows_test {
namespace {

// Grade 1 pets evolve from step 1 with 5 of item 70 (the fixture's truffle bed) and 1 of item 71
// for 50 gold; grade 2 pets for 3 gems and no materials.
constexpr const char* kPetTables =
    "INSERT INTO PetData (PetId, PetName_Jpn, PetGrade) VALUES (5, 'mochi', 1), (6, 'kuro', 2);"
    "INSERT INTO PetEvolutionInfo (PetEvolutionId, PetGrade, PetEv1To2ItemIdList, PetEv1To2ItemValueList,"
    " PetEv1To2BuyPriceType, PetEv1To2BuyPriceValue) VALUES (1, 1, '70|71', '5|1', 0, 50), (2, 2, NULL, NULL, 1, 3);"
    "INSERT INTO ItemData (ItemId, ItemType, IconId, AtlasType, Name_Jpn) VALUES (71, 1, 'icon_bone', 1, 'bone');"
    // Buff 9 gives one bone at step 1 and two bones and a kibble at step 2.
    "INSERT INTO PetBuffInfo (PetBuffId, PetBuffType, PetBuffEv1, PetBuffEv2) VALUES (9, 1, 3, 4);"
    "INSERT INTO PetBuffPresetData (PBPId, PBPBuffType, PBPBuffType1ItemIdList, PBPBuffType1CntList) VALUES"
    " (3, 1, '71', '1'), (4, 1, '71|50', '2|1');";
constexpr const char* kEvolve = "QmRequest._EvolvePet";

class PetEvolutionWindowTest : public FarmingWindowsTest {
 protected:
  PetEvolutionWindowTest() : FarmingWindowsTest(true, kPetTables) {}

  std::shared_ptr<CDPet> Pet(int32_t petId, int32_t step = 1, int32_t buffId = 0) {
    UserPetInfo record;
    record.petUid = 40 + petId;
    record.petId = petId;
    record.evolutionStep = step;
    record.buffId = buffId;
    EXPECT_TRUE(User().PetHouse->AddPet(record));
    std::shared_ptr<CDPet> pet = User().PetHouse->GetPet(40 + petId);
    pet->SetIsMaxLv(true);
    CDPetData::Get()->InitPetData(pet);
    return pet;
  }
  QmUIWindowPetEvolutionReady* OpenReady() {
    QmUIMode::Begin(eQmUIMode::Pet_Evolution_Ready, QmUIMode::useWindowTask);
    RunBatches();
    h.Step(20);
    QmUIWindowPetEvolutionReady* w = QmUIMode::WindowPetEvolutionReady();
    EXPECT_TRUE(w && w->IsShowWindow());
    return w;
  }
  void LeaveModes() {
    while (QmUIMode::Current() != QmUIMode::Default()) QmUIMode::End(QmUIMode::Current(), 0);
    RunBatches();
    h.Step(20);
  }
  static bool Shown(const rt::Component* c) { return c && c->GetGameObject()->ActiveSelf(); }
};

TEST_F(PetEvolutionWindowTest, MaterialsShowHeldAgainstRequiredAndTheButtonNeedsThemAll) {
  Own(70, 3);
  Own(71, 1);
  Pet(5, 1);
  QmUIWindowPetEvolutionReady* w = OpenReady();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->PrevPetObjectHandler->DisplayPetEvolutionLv, 1);
  EXPECT_EQ(w->NextPetObjectHandler->DisplayPetEvolutionLv, 2);
  ASSERT_EQ(w->MaterialItemSlotList.size(), 4u);
  QmUIBaseItemSlotInfo* spore = w->MaterialItemSlotList[0].Get();
  ASSERT_TRUE(Shown(spore));
  EXPECT_EQ(spore->m_ItemCountLabel->text(), "3/5");
  EXPECT_EQ(spore->m_ItemBGSprite->color(), w->MaterialLackColor);
  QmUIBaseItemSlotInfo* bone = w->MaterialItemSlotList[1].Get();
  ASSERT_TRUE(Shown(bone));
  EXPECT_EQ(bone->m_ItemCountLabel->text(), "1/1");
  EXPECT_EQ(bone->m_ItemBGSprite->color(), w->MaterialEnoughColor);
  // More slots than materials: the others are hidden.
  for (size_t i = 2; i < 4; ++i) EXPECT_FALSE(Shown(w->MaterialItemSlotList[i].Get())) << i;
  EXPECT_FALSE(w->m_PetEvolutionButton->isEnabled()) << "3 of 5 held";
  w->OnBtn_PetEvolution();
  EXPECT_FALSE(Queued(kEvolve));
  LeaveModes();

  // Enough of both: the gold price goes out at once.
  Own(70, 2);
  w = OpenReady();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->m_PetEvolutionButton->isEnabled());
  presenter->boxes.clear();
  w->OnBtn_PetEvolution();
  EXPECT_TRUE(Queued(kEvolve));
  EXPECT_TRUE(presenter->boxes.empty());
  EXPECT_EQ(CDPetEvolution::Get()->PetEvolutionStep() + 1, 2);
}

// The window has no model view: the producer material (item 70) shows its icon as the bone does.
TEST_F(PetEvolutionWindowTest, EveryMaterialShowsItsIconAProducerToo) {
  Pet(5, 1);
  QmUIWindowPetEvolutionReady* w = OpenReady();
  ASSERT_TRUE(w);
  ASSERT_GE(w->MaterialItemSlotList.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    QmUIBaseItemSlotInfo* slot = w->MaterialItemSlotList[i].Get();
    ASSERT_TRUE(Shown(slot));
    ASSERT_TRUE(slot->m_ItemIconSprite);
    EXPECT_TRUE(Shown(slot->m_ItemIconSprite.Get())) << "the icon shows";
  }
  LeaveModes();
}

// A tap on a buff the next step brings, through the window's own touch path, names its item in
// the text tooltip, drawn: its board and its label reading the name (the tooltip once showed an
// undrawn board and a label bound to nothing).
TEST_F(PetEvolutionWindowTest, ATapOnABuffItemShowsItsNameInATooltipTheNextTouchCloses) {
  Pet(5, 1, 9);
  QmUIWindowPetEvolutionReady* w = OpenReady();
  ASSERT_TRUE(w);
  ASSERT_EQ(CDPetEvolution::Get()->PetBuffItemList().size(), 2u);
  std::vector<QmUILayoutPetBuffSlot*> rows = w->BuffItemListLayout->FindDrawItems<QmUILayoutPetBuffSlot>(true, false);
  ASSERT_EQ(rows.size(), 2u);
  QmUIWindowTooltipString* tip = QmUIMode::WindowTooltipString();
  ASSERT_TRUE(tip && tip->m_Board);
  rt::Transform* board = tip->m_Board->GetTransform();
  auto* text = board->GetGameObject()->GetComponentInChildren<rt::ui::UILabel>(true);
  ASSERT_TRUE(text);
  rt::Transform* root = w->GetGameObject()->GetTransform();
  for (QmUILayoutPetBuffSlot* row : rows) {
    const std::string name = row->ItemId() == 71 ? "bone" : "kibble";
    SCOPED_TRACE(name);
    const rt::Vector3 p = root->InverseTransformPoint(row->GetTransform()->Position());
    Tap(p.x, p.y);
    h.Step(10);
    ASSERT_TRUE(tip->IsShowWindow());
    EXPECT_EQ(text->text(), name) << "the label reads the item's name";
    EXPECT_TRUE(text->GetGameObject()->ActiveInHierarchy());
    int drawn = 0;
    for (rt::ui::UISprite* s : board->GetGameObject()->GetComponentsInChildren<rt::ui::UISprite>(false))
      if (s->isValid()) ++drawn;
    EXPECT_GT(drawn, 0) << "the board is drawn";
    // Its arrow points at the slot, the count under the icon (two bones) or not.
    ASSERT_TRUE(tip->m_DownArrow);
    const float arrow = root->InverseTransformPoint(tip->m_DownArrow->GetTransform()->Position()).x;
    EXPECT_NEAR(arrow, p.x, 2.0f);
    // The next touch anywhere closes it.
    Tap(p.x + 300, p.y + 200);
    h.Step(10);
    EXPECT_FALSE(tip->IsShowWindow()) << "closed by the next touch";
  }
  LeaveModes();
}

TEST_F(PetEvolutionWindowTest, ACashPriceAsksFirstAndAShortWalletSendsNothing) {
  Pet(6, 1);
  QmUIWindowPetEvolutionReady* w = OpenReady();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->m_PetEvolutionButton->isEnabled()) << "no materials";
  w->OnBtn_PetEvolution();
  EXPECT_FALSE(Queued(kEvolve)) << "no gems";
  ASSERT_FALSE(presenter->boxes.empty());
  EXPECT_NE(presenter->Ids().back(), static_cast<int32_t>(Ref_MessageBox::Cash_Pay_Ask));
  UserMoney money;
  money.gold = 1000;
  money.cashFree = 5;
  User().Profile->SetByDB(&money);
  w->OnBtn_PetEvolution();
  ASSERT_EQ(presenter->Ids().back(), static_cast<int32_t>(Ref_MessageBox::Cash_Pay_Ask));
  EXPECT_EQ(presenter->boxes.back()->Spec().inserts.front(), "3");
  EXPECT_FALSE(Queued(kEvolve));
  presenter->boxes.back()->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_TRUE(Queued(kEvolve));
}

TEST_F(PetEvolutionWindowTest, TheResultChangesAfterItsDurationAndConfirmFreesTheBackKeyEvenEarly) {
  struct Case {
    const char* what;
    int confirmAfterFrames;  // frames of 0.1 s before Confirm
    int32_t stepShown;       // the stage's step at Confirm
  };
  for (const Case& c : {Case{"after the change", 60, 3}, Case{"before the change", 20, 2}}) {
    SCOPED_TRACE(c.what);
    Pet(5, 2);
    OpenReady();
    QmUIMode::Begin(eQmUIMode::Pet_Evolution_Result, QmUIMode::useWindowTask);
    QmUIWindowPetEvolutionResult* result = QmUIMode::WindowPetEvolutionResult();
    ASSERT_TRUE(result);
    result->SetInfo(5, 2);
    RunBatches();
    h.Step(c.confirmAfterFrames, 0.1);
    ASSERT_TRUE(result->IsShowWindow());
    EXPECT_EQ(result->PetObjectHandler->DisplayPetEvolutionLv, c.stepShown);
    EXPECT_EQ(QmUIBackButtonHandler::BlockExecuteBackButtonHandler, c.stepShown == 2) << "held only while changing";
    result->OnButton_Confirm();
    RunBatches();
    h.Step(20);
    EXPECT_FALSE(QmUIBackButtonHandler::BlockExecuteBackButtonHandler);
    EXPECT_EQ(QmUIMode::Current(), QmUIMode::Default()) << "both evolution modes end";
    EXPECT_FALSE(result->IsChanging());
    // A change cut short does not come back later.
    h.Step(60, 0.1);
    EXPECT_FALSE(QmUIBackButtonHandler::BlockExecuteBackButtonHandler);
    User().PetHouse->PetList.clear();
  }
}

}  // namespace
}  // namespace farming_windows_test
