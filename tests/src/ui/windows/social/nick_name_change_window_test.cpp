// The nickname change from its template: the button against the name's length, the name checks
// (character classes by code point), the two confirmations, the price in the row's own currency,
// and the server's answers.

#include <memory>
#include <string>
#include <vector>

#include "context/edit/cd_edit_mode.h"
#include "foundation/text/qm_unicode.h"
#include "context/social/cd_nick_name_change.h"
#include "gamedata/items/char_tables.h"
#include "gamedata/tables/price_reward_type.h"
#include "network/messages/account_messages.h"
#include "network/messages/shared_records.h"
#include "requests/qm_request.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_input.h"
#include "../social_windows_fixture.h"
#include "ui/windows/social/qm_ui_window_nick_name_change.h"

namespace social_windows_test {
namespace {

using namespace Quenmar::GameData;
using W = QmUIWindowNickNameChange;

// The nickname row: hearts, 100 with 30 % off.
constexpr const char* kTables = R"(
INSERT INTO CharChangeData (ChangeSetType, BuyPriceType, BuyPriceValue, IsSale, SaleValue) VALUES (2, 2, 100, 1, 30);
INSERT INTO PriceType (Value, Name_Kor, Name_Eng, Name_Jpn) VALUES (0, 'Gold', 'Gold', 'Gold'), (1, 'Cash', 'Cash', 'Cash'),
  (2, 'Hearts', 'Hearts', 'Hearts');
)";

class NickNameChangeWindowTest : public SocialWindowsTest {
 protected:
  NickNameChangeWindowTest() {
    ClientData::SetCurrent(std::make_shared<ClientData>());
    // The create statements come before kTables, whose inserts need both tables to exist.
    gamedata_test::UseTextImage({DBC_CreateTableSql(DBC_CharChangeData::TableInfo()),
                                 DBC_CreateTableSql(DBC_PriceType::TableInfo()), kTables});
    Me().SetGold(1000);
    // Gold and cash both far exceed the price of 70, so a price charged in the wrong currency
    // would go through and be noticed. Hearts are left to the tests.
    Me().SetCash_Free(500);
    Me().SetCash_Pay(500);
  }
  ~NickNameChangeWindowTest() override { ClientData::SetCurrent(nullptr); }
  static CDProfile& Me() { return *ClientData::MyUser()->Profile; }
  W* Open() {
    W* w = W::Get();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    if (!w) return nullptr;
    QmUIWindow::ShowWindow(w);
    RunBatches();
    h.Step(5);
    return w;
  }
  // The change handler is called by hand after the value is set, so the button's state follows the
  // new text.
  void Type(W& w, const std::string& text) {
    w.NickNameInput->SetValue(text);
    w.OnChange_Input();
  }
  // Types the name, presses change and answers each box in turn; the ids of the boxes shown.
  std::vector<int32_t> Submit(W& w, const std::string& name, std::vector<QmMsgBoxAnswer> answers = {}) {
    // Clearing the boxes first means the returned ids belong to this submission alone.
    presenter->boxes.clear();
    Type(w, name);
    // Calls the handler directly, past the button's enabled state, so names too short for the
    // button still reach the name checks.
    w.OnButton_NickNameChange();
    // Each answer goes to the newest box, and only if it is still open. Closing one box can bring
    // up the next, which then takes the next answer; with fewer answers than boxes, the last box
    // stays open.
    for (QmMsgBoxAnswer a : answers)
      if (!presenter->boxes.empty() && !presenter->boxes.back()->IsClosed()) presenter->boxes.back()->Close(a);
    return presenter->Ids();
  }
};

TEST_F(NickNameChangeWindowTest, TheButtonTakesTwoToTenUnitsAndEachShowingStartsEmpty) {
  W* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->btnChange->isEnabled());
  EXPECT_EQ(CDNickNameChange::Get()->PriceValue(), 70) << "30 % off 100";
  EXPECT_EQ(CDNickNameChange::Get()->PrevPriceValue(), 100);
  struct Case {
    std::string text;
    bool enabled;
  };
  // The limits are tried from both sides: 1 and 2, 10 and 11. The last case is a single code point
  // above the basic plane, which takes two UTF-16 units and so already enables the button.
  for (const Case& c : {Case{"a", false}, Case{"ab", true}, Case{"abcdefghij", true}, Case{"abcdefghijk", false},
                        Case{"\xF0\xA0\x80\x80", true}}) {
    Type(*w, c.text);
    EXPECT_EQ(w->btnChange->isEnabled(), c.enabled) << c.text;
  }
  // The last text typed had enabled the button, so an empty input and a disabled button after
  // reopening show a real reset.
  QmUIWindow::ForceCloseWindow(w);
  RunBatches();
  Open();
  EXPECT_EQ(w->NickNameInput->value(), "");
  EXPECT_FALSE(w->btnChange->isEnabled());
}

TEST_F(NickNameChangeWindowTest, NamesAreCheckedByCodePointBeforeTheyAreConfirmed) {
  W* w = Open();
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* what;
    std::string name;
    int32_t box;
  };
  // "ab cd" is long enough and fails only for its space, with the same box as an empty name. "a"
  // fails on length and "ab!" on its last character, yet both share the letter box.
  const std::vector<Case> cases = {
      {"empty", "", W::kMsgBlank},
      {"an inner space", "ab cd", W::kMsgBlank},
      {"one character", "a", W::kMsgLetter},
      {"a character outside the classes", "ab!", W::kMsgLetter},
      {"latin letters", "Abc9", W::kMsgConfirm},
      {"ideographs above the basic plane", "\xF0\xA0\x80\x80\xF0\xA0\x80\x81", W::kMsgConfirm},
  };
  for (const Case& c : cases) EXPECT_EQ(Submit(*w, c.name), std::vector<int32_t>{c.box}) << c.what;
  // The confirmations were left unanswered, and without an OK nothing is sent.
  EXPECT_FALSE(Queued("QmRequest._ChangeNickName"));
}

TEST_F(NickNameChangeWindowTest, TheNameIsPaidInTheRowsOwnCurrency) {
  W* w = Open();
  ASSERT_NE(w, nullptr);
  Me().SetHeart(69);  // plenty of gold and cash, one heart short
  // The balance is checked after the first OK: at 69 hearts against a price of 70, box 7009 takes
  // the place of the final check.
  EXPECT_EQ(Submit(*w, "Abc", {QmMsgBoxAnswer::OkYes}), (std::vector<int32_t>{W::kMsgConfirm, 7009}));
  EXPECT_FALSE(Queued("QmRequest._ChangeNickName"));

  // Exactly the price is enough.
  Me().SetHeart(70);
  EXPECT_EQ(Submit(*w, "[b]Abc", {QmMsgBoxAnswer::OkYes}), std::vector<int32_t>{W::kMsgLetter})
      << "'[' is outside the template's classes";
  // With every ASCII character allowed, a bracket reaches the confirmation as typed.
  w->m_unicodeValidOption |= static_cast<int32_t>(eUnicodeValidOption::ASCII);
  EXPECT_EQ(Submit(*w, "[b]Abc", {QmMsgBoxAnswer::OkYes}), (std::vector<int32_t>{W::kMsgConfirm, W::kMsgFinalCheck}));
  // The name comes back whole after StripSymbols, so it was escaped before it went into the box;
  // otherwise "[b]" would be lost as markup.
  EXPECT_EQ(rt::ui::UIText::StripSymbols(presenter->boxes.back()->Spec().inserts.at(0)), "[b]Abc");
  presenter->boxes.back()->Close(QmMsgBoxAnswer::Cancel);
  EXPECT_FALSE(Queued("QmRequest._ChangeNickName"));
  EXPECT_EQ(Submit(*w, "Abc", {QmMsgBoxAnswer::OkYes}), (std::vector<int32_t>{W::kMsgConfirm, W::kMsgFinalCheck}));
  // The box names the reduced price, 70, not the full 100.
  ASSERT_EQ(presenter->boxes.back()->Spec().inserts, (std::vector<std::string>{"Abc", "70"}));
  EXPECT_FALSE(Queued("QmRequest._ChangeNickName")) << "not before the last OK";
  presenter->boxes.back()->Close(QmMsgBoxAnswer::OkYes);
  EXPECT_TRUE(Queued("QmRequest._ChangeNickName"));
  EXPECT_EQ(Me().Heart(), 70) << "the client deducts nothing itself";
}

TEST_F(NickNameChangeWindowTest, TheServersAnswersAndASuccessInTheEditor) {
  W* w = Open();
  ASSERT_NE(w, nullptr);
  Me().SetNickName("Old");
  Me().SetHeart(500);
  // The success reply further down carries only money, so the nickname it sets must come from this
  // submission.
  Submit(*w, "Newname", {QmMsgBoxAnswer::OkYes});
  struct Case {
    int32_t errorCode;
    std::vector<int32_t> boxes;
  };
  // The replies go straight into the seam, one after another on the same window. 555 stands for a
  // code without a box of its own.
  for (const Case& c : {Case{1001, {W::kMsgBadLetter}}, Case{100009, {W::kMsgOccupied}}, Case{100011, {W::kMsgIncluded}},
                        Case{100012, {W::kMsgEqual}}, Case{302004, {7007}}, Case{555, {W::kMsgOtherError}}}) {
    presenter->boxes.clear();
    ChangeNicknameRes res;
    res.errorCode = c.errorCode;
    res.bannedWord = "[x]";
    NicknameChangedSeam().Get()(res);
    EXPECT_EQ(presenter->Ids(), c.boxes) << c.errorCode;
    EXPECT_TRUE(w->IsShowWindow()) << c.errorCode << ": the window stays for another try";
  }
  EXPECT_EQ(Me().NickName().value_or(""), "Old");

  // Inside the editor the copy the HUD shows pays the hearts at once.
  CDEditMode* edit = CDEditMode::Get();
  // Edit mode is switched on before EditProfile is filled, and the copy gets its own balances,
  // apart from the user's profile.
  edit->SetIsEditMode(true);
  edit->EditProfile->SetHeart(500);
  edit->EditProfile->SetCash_Free(10);
  edit->EditProfile->SetCash_Pay(10);
  presenter->boxes.clear();
  ChangeNicknameRes ok;
  ok.money = std::make_shared<UserMoney>();
  ok.money->heart = 430;
  ok.money->gold = 1000;
  NicknameChangedSeam().Get()(ok);
  EXPECT_EQ(presenter->Ids(), std::vector<int32_t>{W::kMsgDone});
  EXPECT_EQ(Me().NickName().value_or(""), "Newname");
  EXPECT_EQ(Me().Heart(), 430) << "the wallet is the server's";
  // 500 less the price of 70 gives 430, the same figure as in the server's wallet.
  EXPECT_EQ(edit->EditProfile->Heart(), 430);
  // The free 10 and the paid 10 are both untouched.
  EXPECT_EQ(edit->EditProfile->Cash(), 20) << "a heart price takes no cash";
  RunBatches();
  h.Step(30);
  EXPECT_FALSE(w->IsShowWindow());
  // Switched off again so that edit mode does not stay on in the shared context after this test.
  edit->SetIsEditMode(false);
}

}  // namespace
}  // namespace social_windows_test
