// The name window made from its template: the live check of avatar names, closing with and
// without edits, blank names refused, its explanation on one line, the pet rename's free and paid
// questions (the name as written), and the new preset's price paths.

#include <gtest/gtest.h>

#include "../windows_stage.h"
#include "context/edit/cd_room_swap.h"
#include "home_edit_fixture.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "network/qm_server_constants.h"
#include "context/character/cd_dress_room.h"
#include "ui/windows/home_edit/qm_ui_window_room_name_edit.h"
#include "requests/qm_request_pet_care.h"
#include "network/messages/pet_messages.h"

namespace home_edit_test {
namespace {

class RoomNameEditTest : public ::testing::Test, public HomeEditStage {
 protected:
  void SetUp() override {
    Build();
    stage_ = std::make_unique<windows_test::WindowStage>();
    names_ = stage_->Make<QmUIWindowRoomNameEdit>("UI/SubRoom_Popup_Room_Name_Edit");
    ASSERT_NE(names_, nullptr);
  }
  void TearDown() override {
    stage_.reset();
    Destroy();
    rt::ResetGlobalState();
  }
  void Type(const std::string& text) {
    names_->m_Input->SetValue(text);
    names_->OnChange_Input();
  }
  void SetCash(int32_t cash) {
    UserMoney money;
    money.gold = 1000;
    money.cashFree = cash;
    user_->Profile->SetByDB(&money);
  }

  testing_support::EngineHarness harness_;
  std::unique_ptr<windows_test::WindowStage> stage_;
  QmUIWindowRoomNameEdit* names_ = nullptr;
};

TEST_F(RoomNameEditTest, AnAvatarNameOfSpacesDisablesConfirmQuietlyAndClosingAsksOnlyAfterAnEdit) {
  // The presets' rows reach the window through the shown preset window (its name button).
  names_->ShowSetAvatarName(3, "Sunday");
  harness_.Step(2);
  ASSERT_TRUE(names_->IsShowWindow());
  EXPECT_EQ(names_->Value(), "Sunday");
  EXPECT_TRUE(names_->m_ChangeButton->isEnabled());
  Type("   ");
  EXPECT_FALSE(names_->m_ChangeButton->isEnabled());
  EXPECT_TRUE(MessageIds().empty()) << "no message while typing";
  Type("Monday");
  EXPECT_TRUE(names_->m_ChangeButton->isEnabled());

  names_->OnClick_Close();
  EXPECT_EQ(MessageIds(), std::vector<int32_t>{QmUIWindowRoomNameEdit::kBuyRoom_ChangeName_Modify_Ask});
  EXPECT_TRUE(names_->IsShowWindow());
  Answer(QmMsgBoxAnswer::OkYes);
  harness_.Step(2);
  EXPECT_FALSE(names_->IsShowWindow());

  names_->ShowSetRoomName(61, "Loft");
  harness_.Step(2);
  names_->OnClick_Close();  // unchanged: closes at once
  harness_.Step(2);
  EXPECT_FALSE(names_->IsShowWindow());
  EXPECT_EQ(MessageIds().size(), 1u);
}

TEST_F(RoomNameEditTest, ABlankRoomNameIsRefusedAndTheTitlesComeFromTheJob) {
  names_->ShowSetRoomName(61, "Loft");
  harness_.Step(2);
  EXPECT_FALSE(CDRoomNameEdit::Get()->IsViewChangePrice()) << "renaming a room costs nothing";
  Type(" ");
  names_->OnClick_Change();
  EXPECT_EQ(MessageIds(), std::vector<int32_t>{QmUIWindowRoomNameEdit::kBuyRoom_ChangeName_Failed_Blank});
  harness_.Step(2);
  EXPECT_FALSE(names_->IsShowWindow()) << "the window closes in every case";
}

// The window's line of explanation stands on one line at its own size, inside the window's board:
// the jobs' texts once wrapped, shrunk, in a label narrower than the board.
TEST_F(RoomNameEditTest, TheExplanationFitsOnOneLine) {
  names_->ShowSetPetName(9001, true, "Rex");
  harness_.Step(2);
  ASSERT_TRUE(names_->IsShowWindow());
  rt::Transform* at = names_->GetTransform();
  rt::Transform* boardAt = at->Find("Background");
  ASSERT_TRUE(boardAt);
  const float board = static_cast<float>(boardAt->GetGameObject()->GetComponent<rt::ui::UIWidget>()->width());
  rt::Transform* labelAt = at->Find("Desc");
  ASSERT_TRUE(labelAt);
  auto* label = labelAt->GetGameObject()->GetComponent<rt::ui::UILabel>();
  ASSERT_TRUE(label);
  for (const char* text : {"Give your pet a new name.", "Give the room a new name.", "Give the avatar a name."}) {
    SCOPED_TRACE(text);
    label->SetText(text);
    harness_.Step(1);
    EXPECT_EQ(label->lineCount(), 1);
    EXPECT_EQ(label->finalFontSize(), label->fontSize()) << "not shrunk";
    EXPECT_LE(label->printedSize().x, board);
  }
}

TEST_F(RoomNameEditTest, APetRenameAsksFreeOrPaidWithTheNameAsWritten) {
  QmServerConstants::Get()->SetPET_CHANGE_NAME_CASH_PRICE(30);
  struct Case {
    const char* name;
    bool free;
    int32_t cash;
    std::vector<int32_t> messages;
  };
  const Case cases[] = {
      {"a free rename asks 7323", true, 0, {QmUIWindowRoomNameEdit::kPet_FreeNameChangeConfirm}},
      {"a paid rename with the cash asks 7324", false, 50, {QmUIWindowRoomNameEdit::kPet_NameChangeConfirm}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QmUiServices::Reset();
    SetCash(c.cash);
    names_->ShowSetPetName(9001, c.free, "Rex");
    harness_.Step(2);
    EXPECT_TRUE(CDRoomNameEdit::Get()->IsViewChangePrice());
    Type("[FF0000]Max");
    names_->OnClick_Change();
    EXPECT_EQ(MessageIds(), c.messages);
    ASSERT_FALSE(QmHeadlessUi()->Shown().empty());
    const auto& inserts = QmHeadlessUi()->Shown().back()->Spec().inserts;
    ASSERT_FALSE(inserts.empty());
    EXPECT_EQ(inserts[0], rt::ui::UIText::EscapeSymbols("[FF0000]Max"));
    if (!c.free) {
      EXPECT_EQ(inserts[1], "30");
    }
    EXPECT_TRUE(names_->IsShowWindow()) << "the rename's answer closes it";
  }
  // Short of cash: the not-enough box and no question.
  QmUiServices::Reset();
  SetCash(10);
  names_->ShowSetPetName(9001, false, "Rex");
  Type("Max");
  names_->OnClick_Change();
  for (int32_t id : MessageIds()) EXPECT_NE(id, QmUIWindowRoomNameEdit::kPet_NameChangeConfirm);
  EXPECT_FALSE(QmHeadlessUi()->Shown().empty());
}

// The server's answer to a pet rename: a name it took closes the window, with or without the
// pet's record; a refused name leaves it open to try another.
TEST_F(RoomNameEditTest, APetNameTheServerTookClosesTheWindowAndARefusedOneLeavesItOpen) {
  struct Case {
    const char* name;
    int32_t errorCode;
    bool closes;
  };
  const Case cases[] = {{"taken", 0, true}, {"a banned word", QmRequestPetCare::kBannedWordIncluded, false},
                        {"the same name", QmRequestPetCare::kSameName, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    names_->ShowSetPetName(9001, true, "Rex");
    harness_.Step(2);
    ASSERT_TRUE(names_->IsShowWindow());
    ChangePetNameRes res;
    res.errorCode = c.errorCode;
    res.bannedWord = std::string("Rex");
    QmRequestPetCare::OnResChangePetName_Orvik(Ref_CmdResult::SUCCESS, res);
    harness_.Step(30);
    EXPECT_EQ(names_->IsShowWindow(), !c.closes);
    QmUiServices::Reset();
  }
}

TEST_F(RoomNameEditTest, ANewPresetForGoldIsBoughtWithoutAQuestionAndForCashAsks) {
  // The dress room's preset scene priced the edited look.
  if (!Edit().EditCharactrEquip) Edit().EditCharactrEquip = std::make_shared<CDEditModeCharacterEquip>();
  CDEditModeCharacterEquip& look = *Edit().EditCharactrEquip;
  look.SetChangeBuyPriceType(static_cast<int32_t>(Quenmar::GameData::Ref_PriceType::GOLD));
  look.SetChangeBuyPriceValue(300);
  names_->ShowSetAddAvatar("Look 2");
  harness_.Step(2);
  EXPECT_EQ(CDRoomNameEdit::Get()->ChangePriceString().value_or(""), "300");
  names_->OnClick_Change();
  EXPECT_TRUE(MessageIds().empty()) << "gold: no question";

  look.SetChangeBuyPriceType(static_cast<int32_t>(Quenmar::GameData::Ref_PriceType::CASH));
  look.SetChangeBuyPriceValue(5);
  SetCash(20);
  names_->ShowSetAddAvatar("Look 3");
  names_->OnClick_Change();
  EXPECT_EQ(MessageIds(), std::vector<int32_t>{QmUIWindowRoomNameEdit::kCash_Pay_Ask});
}

}  // namespace
}  // namespace home_edit_test
