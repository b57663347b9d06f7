// The own profile's edit windows from their templates: the birthday pickers and what saving
// sends (a hidden birthday as stored), the calendar, the publicity switch undone by closing,
// the gender tabs; the text popup's one limit for input and counter, its opening texts, the
// blocked-word refusal and the close question; the greeting list opening the popup.

#include <memory>
#include <string>
#include <vector>

#include "context/social/cd_profile_greeting.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/ui_string.h"
#include "network/qm_server_constants.h"
#include "network/qm_time_system.h"
#include "runtime/base/date_time.h"
#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/widgets/ui_label.h"
#include "../../../windows_pictures.h"
#include "../social_windows_fixture.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/windows/social/qm_ui_window_popup_edit.h"
#include "ui/windows/social/qm_ui_window_popup_edit_message.h"
#include "ui/windows/social/qm_ui_window_profile_greeting.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

namespace social_windows_test {
namespace {

using namespace Quenmar::GameData;

// Gives the tests a signed-in player and a small text database, then drives the real windows. A
// test writes the profile through Me(), opens a window, calls its button handlers directly and
// reads widgets, message boxes or queued requests. Opening and closing take effect over batches
// and steps, so Settle comes between such a call and the checks on its result.
class ProfileEditWindowsTest : public SocialWindowsTest {
 protected:
  ProfileEditWindowsTest() {
    // The current ClientData is shared state: replacing it here and clearing it in the destructor
    // keeps one test's birthday, gender or greetings out of the next.
    ClientData::SetCurrent(std::make_shared<ClientData>());
    // Only the Name_Jpn texts are compared by the tests. The 'k' and 'e' fillers make a window
    // that reads another language column fail on its title.
    gamedata_test::UseTextImage({DBC_CreateTableSql(DBC_UIString::TableInfo()),
                                 DBC_CreateTableSql(DBC_GameString::TableInfo()),
                                 "INSERT INTO UIString (String_ID, Name_Jpn) VALUES (1171, 'Say hello');",
                                 "INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES "
                                 "(1158, 'k', 'e', 'Today', 0), (1159, 'k', 'e', 'Hearts', 0), (1160, 'k', 'e', 'Food', 0);"});
  }
  ~ProfileEditWindowsTest() override { ClientData::SetCurrent(nullptr); }
  static CDProfile& Me() { return *ClientData::MyUser()->Profile; }
  // Uses EXPECT and an early return because gtest's ASSERT macros cannot be used in a function
  // that returns a value. Callers therefore have to check the result for null themselves.
  QmUIWindowPopupEdit* OpenEdit() {
    QmUIWindowPopupEdit* w = QmUIWindowPopupEdit::Get();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    if (!w) return nullptr;
    w->ShowProfileEditWindow();
    RunBatches();
    h.Step(10);
    return w;
  }
  // Fetches the popup without showing it; the test then picks the today message or a greeting slot
  // through the matching show call.
  QmUIWindowPopupEditMessage* Popup() {
    QmUIWindowPopupEditMessage* w = QmUIWindowPopupEditMessage::Get();
    EXPECT_NE(w, nullptr) << rt::TemplateData::LastError();
    return w;
  }
  void Settle() {
    RunBatches();
    h.Step(10);
  }
};

TEST(ProfileBirthday, TheGregorianCalendarDecidesWhichDatesExist) {
  struct Case {
    int year, month, day;
    bool valid;
  };
  // 2000 is a leap year because 400 divides it, while 1900 is not, being divisible by 100 only.
  // Zero and 13 check that out-of-range parts give false too.
  for (const Case& c : {Case{2000, 2, 29, true}, Case{2024, 2, 29, true}, Case{1900, 2, 29, false},
                        Case{2023, 2, 29, false}, Case{2023, 4, 31, false}, Case{2023, 4, 30, true},
                        Case{2023, 12, 31, true}, Case{2023, 13, 1, false}, Case{2023, 0, 1, false},
                        Case{0, 1, 1, false}, Case{2023, 1, 0, false}})
    EXPECT_EQ(QmUIWindowPopupEdit::IsValidDate(c.year, c.month, c.day), c.valid) << c.year << "-" << c.month << "-" << c.day;
}

TEST_F(ProfileEditWindowsTest, ThePickersShowTheBirthdayAndSavingSendsTheCentredDateWhenItExists) {
  Me().Birthday = rt::DateTime(1990, 5, 17, rt::DateTimeKind::Utc);
  Me().SetShowBirthday(true);
  QmUIWindowPopupEdit* w = OpenEdit();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->YearText.size(), 151u);
  // Compared with the time system's year instead of a literal, so the expectation moves along with
  // the clock.
  EXPECT_EQ(w->YearText.back(), std::to_string(QmTimeSystem::UtcNow().Year()));
  // May has 31 days, but the April case below still reaches the 31st. The day list is thus not cut
  // to the month, and ChosenBirthday has to reject impossible dates.
  EXPECT_EQ(w->DayText.size(), 31u);
  std::optional<rt::DateTime> chosen = w->ChosenBirthday();
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->Year(), 1990);
  EXPECT_EQ(chosen->Month(), 5);
  EXPECT_EQ(chosen->Day(), 17);
  w->OnButton_Edit();
  EXPECT_TRUE(Queued("QmRequest._Edit_Info"));

  // The day picker at its end: the 31st, which May has but April has not.
  w->DayLayout->SetDragAmount(0, 1, false);
  // The layout needs steps after the drag before ChosenBirthday reads the day now in the centre.
  h.Step(2);
  chosen = w->ChosenBirthday();
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->Day(), 31);
  // The window is closed before the stored month changes so that the next OpenEdit fills the
  // pickers from April. The old pointer is used again afterwards, which relies on Get returning
  // the same window.
  QmUIWindow::ForceCloseWindow(w);
  Settle();
  Me().Birthday = rt::DateTime(1990, 4, 17, rt::DateTimeKind::Utc);
  OpenEdit();
  w->DayLayout->SetDragAmount(0, 1, false);
  h.Step(2);
  EXPECT_FALSE(w->ChosenBirthday().has_value()) << "April 31";
  // Emptied first, so the comparison below proves that this one press raised the birthday error
  // and no other box.
  presenter->boxes.clear();
  w->OnButton_Edit();
  EXPECT_EQ(presenter->Ids(), std::vector<int32_t>{QmUIWindowPopupEdit::kMsgBirthdayError});
}

TEST_F(ProfileEditWindowsTest, AHiddenBirthdayIsSentAsStoredAndClosingUndoesTheSwitch) {
  Me().Birthday = rt::DateTime(1985, 11, 3, rt::DateTimeKind::Utc);
  Me().SetShowBirthday(true);
  QmUIWindowPopupEdit* w = OpenEdit();
  ASSERT_NE(w, nullptr);
  // The widget works the other way round from its name: it is inactive while the birthday is shown
  // and becomes active once it is hidden.
  EXPECT_FALSE(w->m_ShowBirthDayWidget->ActiveSelf());
  // The switch writes to the profile at once, before anything is saved, which is why closing has
  // to put the old value back.
  w->OnButton_ChangeShowBirthday();
  EXPECT_FALSE(Me().ShowBirthday());
  EXPECT_TRUE(w->m_ShowBirthDayWidget->ActiveSelf());
  for (const auto& bg : w->m_SelectBgWidget) EXPECT_FALSE(bg->ActiveSelf());
  std::optional<rt::DateTime> chosen = w->ChosenBirthday();
  ASSERT_TRUE(chosen.has_value());
  // Compares the whole DateTime with the stored one, not just year, month and day as the picker
  // test does.
  EXPECT_EQ(*chosen, Me().Birthday) << "hiding the birthday keeps it";

  w->OnButton_Close();
  // Checked before Settle: the setting must be back as soon as the close handler returns, whereas
  // the window itself may take further steps to disappear.
  EXPECT_TRUE(Me().ShowBirthday()) << "closing without saving restores the setting";
  Settle();
  EXPECT_FALSE(w->IsShowWindow());
}

TEST_F(ProfileEditWindowsTest, TheGenderTabsSwitchTheLooks) {
  Me().SetGender(static_cast<int32_t>(eQmGenderTab::None));
  QmUIWindowPopupEdit* w = OpenEdit();
  ASSERT_NE(w, nullptr);
  rt::GameObject* notSet = w->GetGameObject()->FindChild("Bg/NotSet");
  rt::GameObject* maleLit = w->GetGameObject()->FindChild("Bg/Tab_Male/Lit");
  ASSERT_TRUE(notSet && maleLit);
  EXPECT_TRUE(notSet->ActiveSelf());
  EXPECT_FALSE(maleLit->ActiveSelf());
  rt::GameObject* tab = w->GetGameObject()->FindChild("Bg/Tab_Male");
  // The handler takes no argument and learns which tab was pressed from this static. The test sets
  // it by hand and restores it afterwards so that later code does not see a stale button. The tab
  // itself must exist, since its Lit child was found above.
  rt::ui::UIButton* previous = rt::ui::UIButton::current;
  rt::ui::UIButton::current = tab->GetComponent<rt::ui::UIButton>();
  w->OnClick_GenderTab();
  rt::ui::UIButton::current = previous;
  EXPECT_EQ(w->m_CurrentGender, eQmGenderTab::Male);
  EXPECT_TRUE(maleLit->ActiveSelf());
  EXPECT_FALSE(notSet->ActiveSelf());
}

TEST_F(ProfileEditWindowsTest, TheInputAndTheCounterShareOneLimit) {
  // Set to 50 so that the two limits differ: the today message follows this constant, while a
  // greeting stays at 30 despite it.
  QmServerConstants::Get()->SetUSER_GREETING_TEXT_MAX(50);
  QmUIWindowPopupEditMessage* w = Popup();
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* what;
    bool today;
    int limit;
  };
  for (const Case& c : {Case{"a greeting", false, 30}, Case{"the today message", true, 50}}) {
    // Closes the popup left open by the previous case, so the second one opens afresh and takes
    // its own limit.
    QmUIWindow::ForceCloseWindow(w);
    Settle();
    if (c.today) w->ShowPopupEditTodayMessage();
    else w->ShowPopupEditGreetingMessage(QmUIWindowPopupEditMessage::FSGETHEART, 1);
    Settle();
    // Sixty characters exceed both limits. For the today message 50 remain and the counter reads
    // 0; "abcd" then leaves 46, or 26 for a greeting.
    w->m_Input->SetValue(std::string(60, 'x'));
    w->OnChange_EditMessage();
    EXPECT_EQ(w->m_Input->value().size(), static_cast<size_t>(c.limit)) << c.what;
    EXPECT_EQ(w->m_MessageLengthLabel->text(), "0") << c.what;
    w->m_Input->SetValue("abcd");
    w->OnChange_EditMessage();
    EXPECT_EQ(w->m_MessageLengthLabel->text(), std::to_string(c.limit - 4)) << c.what;
  }
}

TEST_F(ProfileEditWindowsTest, TheTextPopupOpensWithTheTextAndAsksBeforeDroppingAnEdit) {
  QmUIWindowPopupEditMessage* w = Popup();
  ASSERT_NE(w, nullptr);
  w->ShowPopupEditTodayMessage();
  Settle();
  EXPECT_EQ(w->m_Input->value(), "Say hello") << "an empty today message opens with the hint";
  EXPECT_EQ(w->m_Title->text(), "Today");
  // The hint counts as the opening text, so closing with it untouched is no edit and raises no
  // question.
  w->OnButton_Close();
  EXPECT_TRUE(presenter->boxes.empty()) << "nothing changed, nothing asked";
  Settle();
  EXPECT_FALSE(w->IsShowWindow());

  // Stored at index 2 and opened with the same index; a popup reading another slot would not show
  // "Enjoy!".
  ClientData::MyUser()->Greeting->SetGreetingMessage(QmUIWindowPopupEditMessage::FSEATFOOD, "Enjoy!", 2);
  w->ShowPopupEditGreetingMessage(QmUIWindowPopupEditMessage::FSEATFOOD, 2);
  Settle();
  EXPECT_EQ(w->m_Input->value(), "Enjoy!");
  EXPECT_EQ(w->m_Title->text(), "Food");
  w->m_Input->SetValue("Enjoy it");
  w->OnButton_Close();
  ASSERT_EQ(presenter->Ids(), std::vector<int32_t>{QmUIWindowPopupEditMessage::kMsgCloseAsk});
  // Cancel must leave the popup open, so the second close has to ask again; back() then picks the
  // newest box.
  presenter->boxes.back()->Close(QmMsgBoxAnswer::Cancel);
  Settle();
  EXPECT_TRUE(w->IsShowWindow());
  w->OnButton_Close();
  presenter->boxes.back()->Close(QmMsgBoxAnswer::OkYes);
  Settle();
  EXPECT_FALSE(w->IsShowWindow());
}

TEST_F(ProfileEditWindowsTest, SavingSendsTheTextUnlessItHoldsABlockedWord) {
  UIForbiddenWordSeam().Install(QmUIForbiddenWordCheck([](const std::string& t) { return t.find("bad") != std::string::npos; }));
  QmUIWindowPopupEditMessage* w = Popup();
  ASSERT_NE(w, nullptr);
  w->ShowPopupEditGreetingMessage(QmUIWindowPopupEditMessage::FSGETHEART, 0);
  Settle();
  w->m_Input->SetValue("a bad word");
  w->OnButton_EditMessage();
  EXPECT_EQ(presenter->Ids(), std::vector<int32_t>{7196});
  // Has to be checked before the accepted text is sent, because after that the same request name
  // is in the queue.
  EXPECT_FALSE(Queued("QmRequest._Greeting_SetMessage"));
  w->m_Input->SetValue("Thanks!");
  w->OnButton_EditMessage();
  EXPECT_TRUE(Queued("QmRequest._Greeting_SetMessage"));
  // The request is only queued here, so the test calls the storing step itself; it puts the
  // input's text into the slot the popup was opened for.
  w->SetGreetingMessage();
  EXPECT_EQ(ClientData::MyUser()->Greeting->GetGreetingMessage(QmUIWindowPopupEditMessage::FSGETHEART, 0), "Thanks!");
}

// The list reads the player's own texts although the window itself holds no context: each line
// follows its text, and a window shown again after another login reads the new player.
TEST_F(ProfileEditWindowsTest, TheGreetingListShowsTheTodayMessageAndTheSixGreetings) {
  // Looks the player up on each call, so fill("B") writes to the user of the newly installed
  // ClientData. Indices start at 0 while the texts start at 1: index 1 holds "food 2", shown on
  // line Food02.
  auto fill = [](const std::string& tag) {
    CDUser* me = ClientData::MyUser();
    me->Profile->SetTodayMessage(tag + " today");
    for (int32_t i = 0; i < 3; ++i) {
      me->Greeting->SetGreetingMessage(QmUIWindowPopupEditMessage::FSGETHEART, tag + " heart " + std::to_string(i + 1), i);
      me->Greeting->SetGreetingMessage(QmUIWindowPopupEditMessage::FSEATFOOD, tag + " food " + std::to_string(i + 1), i);
    }
  };
  QmUIWindowProfileGreeting* list = QmUIWindowProfileGreeting::Get();
  ASSERT_NE(list, nullptr) << rt::TemplateData::LastError();
  auto shown = [&](const char* line) {
    rt::GameObject* label = list->GetGameObject()->FindChild(std::string("Bg/") + line + "/Text");
    EXPECT_NE(label, nullptr) << line;
    auto* l = label ? label->GetComponent<rt::ui::UILabel>() : nullptr;
    return l ? l->text() : std::string("<none>");
  };
  // Paired by position with the texts below; both arrays and the loop bound of 7 must change
  // together.
  const char* lines[] = {"Today", "Heart01", "Heart02", "Heart03", "Food01", "Food02", "Food03"};
  const char* texts[] = {"today", "heart 1", "heart 2", "heart 3", "food 1", "food 2", "food 3"};
  fill("A");
  QmUIWindow::ShowWindow(list);
  Settle();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(shown(lines[i]), std::string("A ") + texts[i]) << lines[i];
  ClientData::MyUser()->Greeting->SetGreetingMessage(QmUIWindowPopupEditMessage::FSEATFOOD, "edited", 1);
  Settle();
  EXPECT_EQ(shown("Food02"), "edited") << "a stored edit shows at once";

  QmUIWindow::ForceCloseWindow(list);
  Settle();
  // The swap happens while the list is closed, and the new texts are filled in before it is shown
  // again.
  ClientData::SetCurrent(std::make_shared<ClientData>());
  fill("B");
  QmUIWindow::ShowWindow(list);
  Settle();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(shown(lines[i]), std::string("B ") + texts[i]) << "after another login: " << lines[i];
}

TEST_F(ProfileEditWindowsTest, TheGreetingListOpensThePopupOnTheLineTapped) {
  QmUIWindowProfileGreeting* list = QmUIWindowProfileGreeting::Get();
  ASSERT_NE(list, nullptr) << rt::TemplateData::LastError();
  QmUIWindow::ShowWindow(list);
  Settle();
  QmUIWindowPopupEditMessage* popup = Popup();
  ASSERT_NE(popup, nullptr);
  list->OnButton_Food03();
  Settle();
  EXPECT_TRUE(popup->IsShowWindow());
  EXPECT_FALSE(popup->m_isToday);
  EXPECT_EQ(popup->m_type, QmUIWindowPopupEditMessage::FSEATFOOD);
  // The third food line maps to the zero-based index 2.
  EXPECT_EQ(popup->m_param, 2);
  // Closed first, so the today check sees a popup opened by the second tap and not the one still
  // showing Food03.
  QmUIWindow::ForceCloseWindow(popup);
  Settle();
  list->OnButton_Today();
  Settle();
  EXPECT_TRUE(popup->m_isToday);
}

}  // namespace
}  // namespace social_windows_test

namespace social_windows_test {
namespace {

TEST_F(ProfileEditWindowsTest, APictureOfTheProfileEditWindow) {
  Me().Birthday = rt::DateTime(1996, 8, 21, rt::DateTimeKind::Utc);
  Me().SetShowBirthday(true);
  Me().SetGender(static_cast<int32_t>(eQmGenderTab::FeMale));
  QmUIWindowPopupEdit* w = OpenEdit();
  ASSERT_NE(w, nullptr);
  windows_test::Paint(w->GetGameObject());
  // A plain backdrop gives the captured picture a known colour wherever the window does not cover
  // it.
  BackdropCamera()->SetClearFlags(rt::CameraClearFlags::SolidColor);
  BackdropCamera()->SetBackgroundColor({0.5f, 0.7f, 0.45f, 1});
  Settle();
  windows_test::Paint(w->GetGameObject());
  h.Step(2);
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // Samples fixed points, so moving the button or the tab in the template needs new coordinates
  // here. The second point depends on the gender set above.
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -35, -225), 0.36f, 0.72f, 0.34f)) << "the save button";
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, 135, 185), 0.35f, 0.6f, 0.85f)) << "the female tab lit";
  windows_test::KeepPicture("QM_PROFILE_EDIT_PNG");
}

}  // namespace
}  // namespace social_windows_test
