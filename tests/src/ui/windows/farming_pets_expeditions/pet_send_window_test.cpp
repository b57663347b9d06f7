// The pet send window: the rewards of the pet's row by position (counts above 1 only, the bonus
// group only with rare rewards), item tooltips only for filled positions, the pet's own name as
// plain text, and sending: a locked pet stays, the pet just caught leaves the taming scene too,
// a house pet leaves only the send mode.

#include "farming_windows_fixture.h"
#include "context/pet/cd_pet.h"
#include "context/pet/cd_pet_house.h"
#include "foundation/task/qm_task_group.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "characters/handler/qm_object_handler.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/tooltips/qm_ui_tooltips.h"
#include "ui_base/kit/displays/qm_ui_item_icon.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_popup_info.h"
#include "ui/windows/farming_pets_expeditions/qm_ui_window_pet_send.h"
#include "context/pet/cd_pet_evolution.h"
#include "runtime/ui/render/ui_renderer.h"
#include "../../../windows_pictures.h"

namespace farming_windows_test {
namespace {

// Pet 5 gives items 70, 80 and 60 (1, 3 and 2 of them) and nothing rare; pet 6 gives 3 of item
// 80 and the rare items 61 and 62.
constexpr const char* kPetTables =
    "INSERT INTO PetData (PetId, PetName_Jpn, PetGrade, PetRewItemIdList, PetRewItemValueList,"
    " PetRewRareItemIdList) VALUES (5, 'mochi', 1, '70|80|60', '1|3|2', NULL), (6, 'kuro', 2, '80', '3', '61|62');";
// Queued is asked for this name right after the send button is pressed, which tells a pet that was
// sent from one that was refused.
constexpr const char* kSend = "QmRequest.SendToStarPetCenter";

class PetSendWindowTest : public FarmingWindowsTest {
 protected:
  PetSendWindowTest() : FarmingWindowsTest(true, kPetTables) {}

  // The pet belongs to no house when it is made. A test that needs it as the caught one must hand
  // it to SetTempPet itself.
  static std::shared_ptr<CDPet> Pet(int32_t petId, int64_t uid, std::string name = "mochi") {
    auto pet = std::make_shared<CDPet>();
    pet->PetId = petId;
    pet->PetUid = uid;
    pet->SetPetName(std::move(name));
    pet->SetPetEvolutionStep(1);
    return pet;
  }
  // Uses EXPECT and a null return because ASSERT macros only work in functions returning void, so
  // callers have to check the pointer themselves. The window is ready to read only after the
  // batches and steps have run.
  QmUIWindowPetSend* Open(const std::shared_ptr<CDPet>& pet) {
    QmUIWindowPetSend* w = QmUIMode::WindowPetSend();
    EXPECT_NE(w, nullptr);
    if (!w) return nullptr;
    w->ShowWindowPetSend(pet);
    RunBatches();
    h.Step(20);
    return w;
  }
  // Puts the taming mode underneath, so that ending only the send mode is seen to fall back to it.
  void BeginTaming() {
    QmUIMode::Begin(eQmUIMode::Pet_Taming, QmUIMode::useWindowTask);
    RunBatches();
    h.Step(5);
  }
  // A null component counts as hidden, and so does one that is active itself under an inactive
  // parent.
  static bool Shown(rt::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
};

TEST_F(PetSendWindowTest, RewardsFillTheirPositionsAndTheBonusGroupShowsOnlyWithRareOnes) {
  struct Case {
    int32_t petId;
    std::vector<bool> widgets;      // the five normal positions
    std::vector<bool> counts;       // their count labels
    bool bonus;
    // Only the entries listed are compared, so for pet 5 the empty list leaves the check to the
    // bonus flag.
    std::vector<bool> rareIcons;
  };
  // Pet 5's counts are 1, 3 and 2, so three positions show but the first has no count label. Pet
  // 6's single count of 3 does show one.
  for (const Case& c : {Case{5, {true, true, true, false, false}, {false, true, true, false, false}, false, {}},
                        Case{6, {true, false, false, false, false}, {true, false, false, false, false}, true,
                             {true, true}}}) {
    SCOPED_TRACE(c.petId);
    QmUIWindowPetSend* w = Open(Pet(c.petId, 100 + c.petId));
    ASSERT_TRUE(w && w->IsShowWindow());
    EXPECT_EQ(QmUIMode::Current(), eQmUIMode::Pet_Send);
    // Has to stop the test on a mismatch, as the loop below indexes five entries.
    ASSERT_EQ(w->m_rewardItemsWidget.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(w->m_rewardItemsWidget[i]->ActiveSelf(), c.widgets[i]) << "position " << i;
      EXPECT_EQ(Shown(w->m_rewardCountLabel[i].Get()), c.counts[i]) << "count " << i;
    }
    EXPECT_EQ(w->m_bonusWidget->ActiveSelf(), c.bonus);
    for (size_t i = 0; i < c.rareIcons.size(); ++i) EXPECT_EQ(Shown(w->m_bonusRewardItems[i].Get()), c.rareIcons[i]);
    EXPECT_EQ(w->m_petObjHandler->DisplayPetID, c.petId);
    // The first pet's window and mode both end here, so the second pass has to open them again for
    // its checks to hold.
    QmUIWindow::ForceCloseWindow(w);
    QmUIMode::End(eQmUIMode::Pet_Send, 0);
    h.Step(20);
  }
  QmUIWindowPetSend* w = Open(Pet(5, 105));
  EXPECT_EQ(w->m_rewardCountLabel[1]->text(), "3");
  // Positions count from 0: index 2 of 70, 80, 60 is 60, while index 3 and negative ones give -1.
  EXPECT_EQ(w->GetNormalItemId(2), 60);
  EXPECT_EQ(w->GetNormalItemId(3), -1);
  EXPECT_EQ(w->GetNormalItemId(-1), -1);
  EXPECT_EQ(w->GetRareItemId(0), -1) << "pet 5 has no rare reward";
}

TEST_F(PetSendWindowTest, TooltipsShowOnlyForFilledPositionsAndTheNameIsPlainText) {
  QmUIWindowPetSend* w = Open(Pet(5, 105, "[ff0000]mochi"));
  ASSERT_TRUE(w);
  // The expected text goes through the same escaping, so the colour tag in the name must appear as
  // typed characters.
  EXPECT_EQ(w->m_petNameLabel->text(), rt::ui::UIText::EscapeSymbols("[ff0000]mochi"));
  QmUIWindowTooltipString* tip = QmUIMode::WindowTooltipString();
  ASSERT_NE(tip, nullptr);
  // The empty positions are pressed first, while no tooltip is up; after a filled one, an open
  // tooltip would hide the difference.
  w->OnButton_ItemInfo_05();
  w->OnButton_BonusItemInfo_01();
  h.Step(10);
  EXPECT_FALSE(tip->IsShowWindow()) << "empty positions";
  // Button numbers start at 1, so this is position 1, item 80.
  w->OnButton_ItemInfo_02();
  h.Step(10);
  EXPECT_TRUE(tip->IsShowWindow());
  EXPECT_EQ(CDTooltipString::Shared()->TooltipText(), std::optional<std::string>("spore"));

  w->OnButton_PetInfo();
  RunBatches();
  h.Step(20);
  QmUIWindowPetPopupInfo* info = QmUIMode::WindowPetPopupInfo();
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->IsShowWindow());
  // Compares pointers: the popup's shared data must hold the very pet object of the send window,
  // not an equal copy.
  EXPECT_EQ(CDPetData::Get()->Pet(), w->pet());
}

TEST_F(PetSendWindowTest, SendingTheCaughtPetLeavesTheTamingSceneAndAHousePetOnlyTheSendMode) {
  struct Case {
    const char* what;
    bool caught, locked;
    bool sent;
    eQmUIMode after;
  };
  // Each case starts in the taming mode, so the mode left afterwards shows how many were ended:
  // none for the locked pet, one for the house pet, both for the caught one.
  for (const Case& c : {Case{"locked", false, true, false, eQmUIMode::Pet_Send},
                        Case{"house pet", false, false, true, eQmUIMode::Pet_Taming},
                        Case{"caught pet", true, false, true, QmUIMode::Default()}}) {
    SCOPED_TRACE(c.what);
    BeginTaming();
    std::shared_ptr<CDPet> pet = Pet(5, 500);
    pet->SetIsLocked(c.locked);
    // Being the house's temporary pet is all that separates the caught pet from the house pet
    // here; the id and uid are the same.
    User().PetHouse->SetTempPet(c.caught ? pet : nullptr);
    QmUIWindowPetSend* w = Open(pet);
    ASSERT_TRUE(w);
    ASSERT_EQ(QmUIMode::Current(), eQmUIMode::Pet_Send);
    w->OnButton_Send();
    EXPECT_EQ(Queued(kSend), c.sent);
    RunBatches();
    h.Step(20);
    EXPECT_EQ(QmUIMode::Current(), c.after);
    // Leave every mode and the queue empty for the next case.
    while (QmUIMode::Current() != QmUIMode::Default()) QmUIMode::End(QmUIMode::Current(), 0);
    // A send request left over from the house pet would let the caught pet's check pass without
    // anything being sent.
    if (QmTask* task = QmTask::Get()) task->RequestTaskGroup()->Clear();
    h.Step(20);
  }
}

TEST_F(PetSendWindowTest, PictureOfAPetWithBonusRewards) {
  // Pet 6 is used because its rare items bring up the bonus group.
  QmUIWindowPetSend* w = Open(Pet(6, 106, "kuro"));
  ASSERT_TRUE(w && w->IsShowWindow());
  h.Step(10);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -10, -170), 0.35f, 0.7f, 0.4f, 12)) << "the send button";
  windows_test::KeepPicture("QM_PET_SEND_PNG");
}

}  // namespace
}  // namespace farming_windows_test
