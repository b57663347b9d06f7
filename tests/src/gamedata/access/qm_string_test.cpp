/*
 * Tests the text lookup and the message boxes built on it, from table rows through formatting to
 * the box that reaches the presenter. The fixture opens a small image with known rows and installs
 * a presenter that records boxes and refuses repeats, so a test can inspect a box's spec and
 * answer it. Lookups tell a missing row (none) from a text that failed to format (empty), and box
 * calls return none when the presenter refuses. The last case follows a player's text through each
 * route into a box.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build_paths.h"
#include "engine_harness.h"
#include "../../gamedata_support.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/framework/qm_language.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/access/qm_string_format.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/message_box.h"
#include "gamedata/tables/string_format.h"
#include "gamedata/tables/ui_string.h"
#include "foundation/ui_services/qm_player_text.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/log.h"
#include "runtime/ui/text/markup.h"
#include "printed_text.h"

namespace {

using namespace Quenmar::GameData;

// An empty component, needed only because a routine has to be started on one.
class RoutineHost : public rt::Component {};

// The framework's side as the text services see it: a box with the same kind and text as an
// open one is refused, a notice opens no box.
class DedupePresenter : public QmHeadlessUiPresenter {
 public:
  // Closed or refused boxes do not block a new one. Only source, text id, text and kind are
  // compared, so boxes that differ in their inserts or added string still count as the same.
  void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override {
    const QmMsgBoxSpec& s = box->Spec();
    const bool notice = s.source == QmMsgBoxSource::Literal && s.kind == 0;
    for (const auto& open : Shown()) {
      const QmMsgBoxSpec& o = open->Spec();
      if (!open->IsClosed() && !open->IsRefused() && o.source == s.source && o.textId == s.textId &&
          o.text == s.text && o.kind == s.kind) {
        box->Refuse();
      }
    }
    // Runs after the loop, because it adds the box to Shown() and the box would otherwise match
    // itself. Refused boxes are recorded too.
    QmHeadlessUiPresenter::ShowMsgBox(box);
    // Refused only after it is recorded, so the caller gets none while the text can still be read
    // from Shown().
    if (notice) box->Refuse();
  }
};

class QmStringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tables are created before their rows are inserted. UIString gets row 1000 only, which leaves
    // 1001 for the missing-row test; GameString 1001 and 1002 carry the format tags.
    std::vector<std::string> sql = {
        DBC_CreateTableSql(DBC_MessageBox::TableInfo()),
        DBC_CreateTableSql(DBC_GameString::TableInfo()),
        DBC_CreateTableSql(DBC_UIString::TableInfo()),
        DBC_CreateTableSql(DBC_StringFormat::TableInfo()),
        *rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/gamedata/main/StringFormat.sql"),
        "INSERT INTO MessageBox (String_ID, MessageBoxKind, IgnoreBackButton, IsTestData, "
        "Name_Kor, Name_Eng, Name_Jpn) VALUES (7000, 1, 0, 0, 'k', 'e', 'Stays {0} {{x}}');",
        "INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES "
        "(1000, 'k', 'e', 'Got {0} and {1}', 0), (1001, 'k', 'e', '{0:_UR} x{1:N0}', 0),"
        "(1002, 'k', 'e', 'Hi {0:_NICK}!', 0);",
        "INSERT INTO UIString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES "
        "(1000, 'k', 'e', 'Use {0}', 0);",
    };
    gamedata_test::UseTextImage(sql);
    presenter_ = std::make_shared<DedupePresenter>();
    UiPresenterSeam().Install(presenter_);
    // The tests cause error lines on purpose, so echoing is off until TearDown turns it back on.
    rt::Debug::SetEcho(false);
  }
  void TearDown() override {
    QmUiServices::Reset();
    QmStringFormat::Clear();
    DBC_MessageBox::Clear();
    DBC_GameString::Clear();
    DBC_UIString::Clear();
    DBC_StringFormat::Clear();
    QmSqliteDBMgr::Instance()->Clear();
    QmGameDataMgr::ResetStatics();
    rt::Debug::SetEcho(true);
  }
  std::shared_ptr<DedupePresenter> presenter_;
};

TEST_F(QmStringTest, LookupFormatsByKeyTypeAndKeepsTextsWithoutArguments) {
  // Without arguments the text comes back exactly as stored: no placeholder is filled and the
  // doubled braces are not reduced.
  EXPECT_EQ(QmString::Get(Ref_MessageBox::Room_EditMode_Revert), "Stays {0} {{x}}");
  EXPECT_EQ(QmString::Get(Ref_GameString::Item_Sent_Inventory_All, {"a", "b"}), "Got a and b");
  // Index 1 has no argument: the whole text fails to the empty text, not to none.
  EXPECT_EQ(QmString::Get(Ref_GameString::Item_Sent_Inventory_All, {"a"}), "");
  // A null argument is the empty text.
  EXPECT_EQ(QmString::Get(Ref_GameString::Item_Sent_Inventory_All, {"a", nullptr}), "Got a and ");
  EXPECT_EQ(QmString::Get(Ref_UIString::Btn_Item_Use), "Use {0}");
  // A tag that cannot apply (a number has no final syllable) keeps the message.
  EXPECT_EQ(QmString::Get(Ref_GameString::Item_Sent_MessageBox_Part, {12, 3000}), "12 x3,000");
}

TEST_F(QmStringTest, AMissingRowIsNoneAndLogsTheTablesLine) {
  gamedata_test::LogCapture log;
  EXPECT_EQ(QmString::Get(Ref_UIString::Btn_Item_Place), std::nullopt);
  // Compares the whole list, so exactly one error line is expected for one missing row.
  EXPECT_EQ(log.error, std::vector<std::string>{"DBC_UIString::GetData(String_ID=1001)  Failed!!!"});
}

TEST_F(QmStringTest, OneArgumentFormAndAppends) {
  NicknameSeam().Install(QmNicknameSource([] { return std::string("Mika"); }));
  EXPECT_EQ(QmString::GetWithFormat("Hi {0:_NICK}!"), "Hi Mika!");
  // The form without arguments fills indexes 0 to 5 with empty text, so "{0}{5}." becomes ".".
  // Index 6 is out of range, and the whole text then fails to the empty one.
  EXPECT_EQ(QmString::GetWithFormat("{0}{5}."), ".");
  EXPECT_EQ(QmString::GetWithFormat("{6}"), "");
  const std::vector<std::optional<std::string>> parts{"1.", std::nullopt, "27"};
  // A missing part is skipped, so "1.", none and "27" join to "1.27". An empty list and a null
  // list both give the empty text.
  EXPECT_EQ(QmString::GetAppendsString(&parts), "1.27");
  const std::vector<std::optional<std::string>> none;
  EXPECT_EQ(QmString::GetAppendsString(&none), "");
  EXPECT_EQ(QmString::GetAppendsString(nullptr), "");
}

TEST_F(QmStringTest, BoxesAreForwardedAndRefusalsReturnNone) {
  int answers = 0;
  auto box = QmString::MsgBoxAddString(Ref_MessageBox::Room_EditMode_Revert, " (2)",
                                       [&](QmMsgBox&, QmMsgBoxAnswer) { ++answers; }, {5});
  ASSERT_TRUE(box);
  EXPECT_EQ(box->Spec().source, QmMsgBoxSource::MessageBox);
  EXPECT_EQ(box->Spec().textId, 7000);
  EXPECT_EQ(box->Spec().inserts, std::vector<std::string>{"5"});
  EXPECT_EQ(box->Spec().addString, " (2)");
  // Refused although this box has no added string or insert: the presenter compares neither, and
  // text 7000 of the same kind is still open.
  EXPECT_FALSE(QmString::MsgBox(Ref_MessageBox::Room_EditMode_Revert));  // already open
  // The box carries the text as the lookup formats it, number formats included.
  auto formatted = QmString::MsgBox(Ref_GameString::Item_Sent_MessageBox_Part, {}, {12, 3000});
  ASSERT_TRUE(formatted);
  EXPECT_EQ(formatted->Spec().formattedText, "12 x3,000");
  // The inserts keep the plain "3000"; the thousands separator appears only in formattedText,
  // where "{1:N0}" was applied.
  EXPECT_EQ(formatted->Spec().inserts, (std::vector<std::string>{"12", "3000"}));

  EXPECT_TRUE(QmString::MsgBoxOk("Saved"));
  EXPECT_FALSE(QmString::MsgBoxOk("Saved"));  // the same Ok box is open
  // The text matches the open Ok box, but the kind differs, so this one is accepted.
  EXPECT_TRUE(QmString::MsgBoxOkCancel("Saved"));
  const auto& last = presenter_->Shown().back()->Spec();
  EXPECT_EQ(last.kind, static_cast<int32_t>(Type_MessageBoxKind::OkCancel));
  EXPECT_TRUE(last.ignoreBackButton);
  EXPECT_EQ(last.formattedText, "Saved");
  EXPECT_FALSE(QmString::Notice("Shown anyway"));
  EXPECT_EQ(presenter_->Shown().back()->Spec().text, "Shown anyway");

  // The box with the callback is not the latest one, so the answer has to reach further back than
  // the last box shown. The count stays at 1 because no other box here was given a callback.
  presenter_->AnswerOpen(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(answers, 1);
}

TEST_F(QmStringTest, TheRoutineFormRunsWhileItsBoxIsOpen) {
  testing_support::EngineHarness harness;
  rt::GameObject* host = rt::GameObject::Create("host");
  auto* component = host->AddComponent<RoutineHost>();
  rt::RoutineHandle handle =
      component->StartRoutine(QmString::_MsgBox(Ref_GameString::Item_Sent_Inventory_All));
  // Three frames without an answer show that the routine waits for its box. After the answer it
  // needs one more step to notice and finish.
  harness.Step(3);
  EXPECT_TRUE(handle.IsRunning());
  ASSERT_FALSE(presenter_->Shown().empty());
  EXPECT_EQ(presenter_->Shown().back()->Spec().source, QmMsgBoxSource::GameString);
  presenter_->AnswerOpen(QmMsgBoxAnswer::OkYes);
  harness.Step(1);
  EXPECT_TRUE(handle.IsDone());
}

// A player's text among a box's inserts prints as typed, by every way a box is asked for (typed
// arguments, plain insert lists, literal texts); the box's own text and the system's inserts
// (a table's coloured item name) keep their markup.
TEST_F(QmStringTest, APlayersTextInABoxPrintsAsTypedAndTheSystemsMarkupStays) {
  using rt::ui::UIText::EscapeSymbols;
  const std::string item = "[FF0000]Red Pear[-]";
  // Parses the markup and keeps what a reader would see, so "[FF0000]Red Pear[-]" becomes "Red
  // Pear".
  auto printed = [](const std::string& text) { return testing_support::Printed(text).text; };
  // Covers colour, style and link tags, a lone closing tag, a text that already looks like an
  // escaped bracket, and plain and empty names.
  const char* names[] = {"[FF0000]GM Admin[-]", "[b]Boss[/b]", "[url=x.test]link[/url]", "[-]", "[[]", "Plain", ""};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    presenter_->AnswerOpen(QmMsgBoxAnswer::OkYes);
    const std::string want = std::string("Got ") + name + " and Red Pear";
    // Typed arguments: the inserts and the text the lookup formats.
    auto typed = QmString::MsgBox(Ref_GameString::Item_Sent_Inventory_All, {}, {QmPlayerText{name}, item});
    ASSERT_TRUE(typed);
    // Only the player's text is escaped; the item name passes unchanged, which is why its colour
    // survives in formattedText.
    EXPECT_EQ(typed->Spec().inserts, (std::vector<std::string>{EscapeSymbols(name), item}));
    ASSERT_TRUE(typed->Spec().formattedText);
    EXPECT_EQ(printed(*typed->Spec().formattedText), want);
    EXPECT_NE(typed->Spec().formattedText->find(item), std::string::npos) << "the item keeps its colour";
    // The next box uses the same GameString row, and the presenter ignores inserts when it
    // compares, so this one has to be closed first.
    presenter_->AnswerOpen(QmMsgBoxAnswer::OkYes);
    // A plain insert list, formatted by the window later.
    auto listed = QmUiServices::MsgBox(QmMsgBoxSource::GameString, 1000, {}, {QmPlayerText{name}, item});
    EXPECT_EQ(listed->Spec().inserts, (std::vector<std::string>{EscapeSymbols(name), item}));
    // The inserts were escaped when the box was asked for, so they go in as ordinary strings;
    // wrapping them as player text again would escape them twice.
    QmStringArgs shown{listed->Spec().inserts[0], listed->Spec().inserts[1]};
    EXPECT_EQ(printed(QmString::GetWithFormat(nullptr, "Got {0} and {1}", &shown)), want);
    presenter_->AnswerOpen(QmMsgBoxAnswer::OkYes);
    // A literal text: its own markup (and whatever it holds besides the insert) is parsed.
    ASSERT_TRUE(QmString::MsgBoxOk(std::string("[00FF00]{0}[-] joined ") + name, {}, {QmPlayerText{name}}));
    const QmMsgBoxSpec& literal = presenter_->Shown().back()->Spec();
    ASSERT_TRUE(literal.formattedText);
    // The name appears twice and is treated differently: as an insert it prints as typed, as part
    // of the literal its tags are parsed. "[FF0000]GM Admin[-]" therefore gives "[FF0000]GM
    // Admin[-] joined GM Admin".
    EXPECT_EQ(printed(*literal.formattedText), std::string(name) + " joined " + printed(name));
  }
}

}  // namespace
