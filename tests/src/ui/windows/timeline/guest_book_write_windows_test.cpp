// The guest book's two write windows made from their templates over the loopback server, with
// the main window they hand their answers to: the counter and send button, new entries and
// notices in the own book (the old notice kept until the new one is taken), replies, edits that
// keep the entry's kind, the forbidden-word check on every path, closing, and the visited
// home's window refusing a book whose owner blocked the player.

#include <gtest/gtest.h>

#include "../../../social_requests_fixture.h"
#include "../../../windows_pictures.h"
#include "../windows_stage.h"
#include "build_paths.h"
#include "context/social/cd_friend.h"
#include "context/social/cd_guest_book.h"
#include "context/social/cd_guest_book_replies.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/tables/message_box.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/messages/guestbook_messages.h"
#include "runtime/base/file_io.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/controls/ui_toggle.h"
#include "field/placement/object_manager.h"
#include "ui/slots/social/qm_timeline_row_owner.h"
#include "context/level/cd_level_info.h"
#include "ui/slots/social/qm_ui_layout_guest_book_notice_slot.h"
#include "ui/slots/social/qm_ui_layout_guest_book_slot.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_main.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_write.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"
#include "../../../gamedata_support.h"

namespace {

using namespace Quenmar::GameData;

constexpr const char* kNotice = "dovrel_social://v1/guestbook/getGuestNotice";
constexpr const char* kPage = "dovrel_social://v1/guestbook/getGuestBooks";
constexpr const char* kWrite = "dovrel_game://v1/timeline/writeGuestBook";
constexpr const char* kModify = "dovrel_social://v1/guestbook/modifyGuestBook";
constexpr const char* kReply = "dovrel_social://v1/guestbook/writeGuestBookComment";
constexpr const char* kOwn = "loopback-player-1";

std::string BodyJson(const std::string& text) {
  GuestBookJson gb;
  gb.userId = std::string("w");
  gb.content = text;
  return gb.ToJsonText();
}
std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) out += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
  return out + "\"";
}
// type: 0 ordinary, 1 secret, 2 notice.
std::string Entry(const std::string& id, const std::string& guest, int64_t regTime, int type = 0,
                  const std::string& text = "hello", const std::string& extra = "") {
  return R"({"guestBookId": ")" + id + R"(", "hostId": "h", "guestId": ")" + guest + R"(", "type": )" +
         std::to_string(type) + R"(, "regTime": )" + std::to_string(regTime) + R"(, "content": )" +
         Quoted(BodyJson(text)) + extra + "}";
}
std::string Data(const std::string& entry) { return R"({"data": {"guestBook": )" + entry + "}}"; }

int32_t Box(Ref_MessageBox id) { return static_cast<int32_t>(id); }

std::shared_ptr<const rt::TemplateData> CompileMain() {
  rt::TemplateResolver rows = [&rows](std::string_view name, std::string* error) -> std::shared_ptr<const rt::TemplateData> {
    auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/slots/social/" + std::string(name) + ".template");
    return text ? rt::TemplateData::Compile(std::string(name), *text, rows, error) : nullptr;
  };
  auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/UI/Guestbook_main.template");
  std::string error;
  auto compiled = text ? rt::TemplateData::Compile("UI/Guestbook_main", *text, rows, &error) : nullptr;
  EXPECT_TRUE(compiled) << error;
  return compiled;
}

}  // namespace

class GuestBookWriteWindowsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    std::string script = DBC_CreateTableSql(DBC_MessageBox::TableInfo());
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
    stage_ = std::make_unique<windows_test::WindowStage>();
    auto t = CompileMain();
    rt::GameObject* go = t ? t->Instantiate(stage_->cameraObject) : nullptr;
    main_ = go ? go->GetComponent<QmUIWindowGuestBookMain>() : nullptr;
    ASSERT_TRUE(main_);
    main_->HideForAccess();
    own_ = stage_->Make<QmUIWindowGuestBookWrite>("UI/Guestbook_user_write");
    other_ = stage_->Make<QmUIWindowGuestBookFriendWrite>("UI/Guestbook_friend_write");
    ASSERT_TRUE(own_ && other_);
    own_->findMain = [this] { return main_; };
    other_->findMain = [this] { return main_; };
    fieldRoot_ = rt::GameObject::Create("Field");
    objects_ = fieldRoot_->AddComponent<ObjectManager>();
    objects_->SetCurFieldType(FieldType::Dovrel);
    Frames(2);
  }
  void TearDown() override {
    stage_.reset();
    if (fieldRoot_) rt::GameObject::DestroyImmediate(fieldRoot_);
    SocialRequestsTest::TearDown();
  }

  // Opens a book and waits until its first page has been placed.
  void Open(const std::string& host, const std::string& notice, const std::vector<std::string>& page,
            const std::string& writeReply = "", const std::string& modifyReply = "") {
    std::string list;
    for (const auto& e : page) list += (list.empty() ? "" : ",") + e;
    std::string replies = R"({"replies": {")" + std::string(kNotice) + R"(": )" +
                          (notice.empty() ? std::string(R"({"data": {}})") : Data(notice)) + R"(, ")" + kPage +
                          R"(": {"data": {"guestBooks": [)" + list + "]}}";
    if (!writeReply.empty()) replies += R"(, ")" + std::string(kWrite) + R"(": )" + writeReply;
    if (!modifyReply.empty()) replies += R"(, ")" + std::string(kModify) + R"(": )" + modifyReply;
    replies += R"(, ")" + std::string(kReply) + R"(": )" +
               Data(Entry("e1", "p2", 100, 0, "hello", R"(, "comment": )" + Quoted(BodyJson("thanks")))) + "}}";
    Replies(replies);
    const size_t pages = Bodies(kPage).size();
    QmUIWindow::ShowWindow(main_);
    main_->ChangeGuestBook(host);
    // The window loads the book after its start delay: a load begun by the showing before it
    // is cleared then, so the book is placed once that load's answers are in.
    ASSERT_TRUE(Pump([&] { return !main_->IsInvoking("SetGuestBookSubstate"); }));
    ASSERT_TRUE(QueueIdle());
    ASSERT_GT(Bodies(kPage).size(), pages);
    Frames(2);
  }
  void Type(QmGuestBookWriteWindow* w, const std::string& text) {
    w->Input_Message->SetValue(text);
    w->OnChangeInput();
  }
  void Settle() {
    ASSERT_TRUE(QueueIdle());
    Frames(2);
  }
  std::vector<std::string> RowIds() {
    std::vector<std::string> ids;
    for (const auto& item : main_->GuestBookLayoutItemDatas) {
      if (auto d = item->GetDrawData<QmUILayoutGuestBookNoticeSlot::GuestBookNoticeData>())
        ids.push_back("N:" + d->mGuestBook->guestBookId.value_or(""));
      else if (auto e = item->GetDrawData<QmUILayoutGuestBookSlot::GuestBookSlotData>())
        ids.push_back(e->mGuestBook->guestBookId.value_or(""));
    }
    return ids;
  }
  int32_t LastBox() { return Ui().Shown().empty() ? 0 : Ui().Shown().back()->Spec().textId; }
  void Answer(QmMsgBoxAnswer answer) {
    ASSERT_FALSE(Ui().Shown().empty());
    Ui().Shown().back()->Close(answer);
    Frames(1);
  }
  std::shared_ptr<GuestBook> Make(const std::string& id, GuestBook::Type type, const std::string& text,
                                  const std::string& reply = "") {
    auto e = std::make_shared<GuestBook>();
    e->guestBookId = id;
    e->guestId = std::string(kOwn);
    e->type = type;
    e->regTime = 100;
    e->content = BodyJson(text);
    if (!reply.empty()) e->comment = BodyJson(reply);
    return e;
  }

  std::unique_ptr<windows_test::WindowStage> stage_;
  QmUIWindowGuestBookMain* main_ = nullptr;
  QmUIWindowGuestBookWrite* own_ = nullptr;
  QmUIWindowGuestBookFriendWrite* other_ = nullptr;
  rt::GameObject* fieldRoot_ = nullptr;
  ObjectManager* objects_ = nullptr;
};

// The counter counts UTF-16 units down from the limit; the send button wants a text that is not
// only spaces. Showing resets both.
TEST_F(GuestBookWriteWindowsTest, TheCounterAndSendButtonFollowTheText) {
  struct Case {
    const char* name;
    std::string text;
    int32_t remain;
    bool enabled;
  };
  const std::vector<Case> cases = {
      {"nothing", "", 140, false},
      {"spaces only", "   ", 137, false},
      {"a word", " hi ", 136, true},
      {"two units each", "\xF0\x9F\x98\x80", 138, true},
      {"the whole limit", std::string(140, 'a'), 0, true},
      {"past the limit (cut by the input)", std::string(150, 'a'), 0, true},
  };
  own_->InitMine();
  Frames(2);
  EXPECT_EQ(CDGuestBookWrite::Get()->RemainText(), 140);
  EXPECT_FALSE(own_->IsSendEnabled());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Type(own_, c.text);
    EXPECT_EQ(CDGuestBookWrite::Get()->RemainText(), c.remain);
    EXPECT_EQ(own_->IsSendEnabled(), c.enabled);
  }
  EXPECT_EQ(own_->Label_TextCount->text(), "0 left") << "the counter label is bound and says what it counts";
}

// A new entry carries the player and the text as typed; its answer is added without a reload,
// with the player's own name and level where the answer lacks them, and the window closes.
TEST_F(GuestBookWriteWindowsTest, ANewEntryInTheOwnBookIsAddedWithoutAReload) {
  Open(kOwn, "", {Entry("e1", "p2", 100)}, Data(Entry("e9", kOwn, 900, 0, " Hi there ", R"(, "level": 0)")));
  ClientData::MyUser()->LevelInfo->SetUserLevel(7);
  own_->InitMine();
  Frames(2);
  EXPECT_EQ(own_->EditType, GuestBookEditType::WRITE);
  EXPECT_TRUE(own_->Toggle_Notice->GetGameObject()->ActiveSelf());
  Type(own_, " Hi there ");
  const size_t pages = Bodies(kPage).size();
  own_->OnSubmit();
  ASSERT_TRUE(Pump([&] { return Bodies(kWrite).size() == 1; }));
  Settle();
  const OVDictionaryPtr sent = Bodies(kWrite).back();
  EXPECT_EQ(Text(sent, "hostId"), kOwn);
  EXPECT_EQ(Text(sent, "type"), "GENERAL");
  auto body = GuestBookJson::FromJsonText(Text(sent, "content"));
  ASSERT_TRUE(body);
  EXPECT_EQ(body->content.value_or(""), " Hi there ") << "not trimmed";
  EXPECT_EQ(body->userId.value_or(""), kOwn);
  EXPECT_EQ(body->nickName.value_or(""), "Mira");
  EXPECT_EQ(body->level, 7);
  EXPECT_EQ(LastBox(), Box(Ref_MessageBox::Guestbook_Write_Success));
  EXPECT_EQ(Bodies(kPage).size(), pages) << "no reload";
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"e9", "e1"}));
  auto added = main_->GetGuestBookData("e9");
  ASSERT_TRUE(added);
  EXPECT_EQ(added->nickname.value_or(""), "Mira");
  EXPECT_EQ(added->level, 7);
  EXPECT_FALSE(own_->IsShowWindow());
  EXPECT_EQ(own_->EditType, GuestBookEditType::NONE) << "hiding forgets the mode";
}

// A new notice while one exists asks with 7074; the old notice row stays until the server has
// taken the new one, so a refused send loses nothing, and a taken one heads the list.
TEST_F(GuestBookWriteWindowsTest, ANewNoticeReplacesTheOldOneOnlyOnceTaken) {
  Open(kOwn, Entry("n", kOwn, 10, 2), {Entry("e1", "p2", 100)}, R"({"result": 600003})");
  own_->InitMine();
  Frames(2);
  Type(own_, "New rules");
  own_->OnClickToggle();
  EXPECT_TRUE(own_->ToggleOn());
  own_->OnSubmit();
  EXPECT_EQ(LastBox(), Box(Ref_MessageBox::Guestbook_Notice_Change_Ask));
  Answer(QmMsgBoxAnswer::Cancel);
  Settle();
  EXPECT_TRUE(Bodies(kWrite).empty()) << "a refusal sends nothing";

  own_->OnSubmit();
  Answer(QmMsgBoxAnswer::OkYes);
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"N:n", "e1"})) << "the old notice stays during the send";
  ASSERT_TRUE(Pump([&] { return Bodies(kWrite).size() == 1; }));
  Settle();
  EXPECT_EQ(Text(Bodies(kWrite).back(), "type"), "NOTICE");
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"N:n", "e1"})) << "a failed send keeps the old notice";
  EXPECT_TRUE(own_->IsShowWindow()) << "a failed write keeps the window";

  // The server takes the notice: its write answer and, from then on, the book's notice are n2.
  const std::string taken = Data(Entry("n2", kOwn, 900, 2, "New rules"));
  Replies(R"({"replies": {")" + std::string(kWrite) + R"(": )" + taken + R"(, ")" + std::string(kNotice) + R"(": )" +
          taken + "}}");
  own_->OnSubmit();
  Answer(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(Pump([&] { return Bodies(kWrite).size() == 2; }));
  Settle();
  // The book reloads after the taken notice; its pages come back over the wire when they come.
  const std::vector<std::string> reloaded{"N:n2", "e1"};
  EXPECT_TRUE(Pump([&] { return RowIds() == reloaded; }, 20000)) << testing::PrintToString(RowIds());
  const std::shared_ptr<GuestBook>& notice = CDGuestBookReplies::Get()->Loaded().currnetNotice;
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->guestBookId.value_or(""), "n2");
  EXPECT_FALSE(own_->IsShowWindow());
}

// Every write path checks the words: nothing is sent and box 7196 shows, the window keeps the text.
TEST_F(GuestBookWriteWindowsTest, AForbiddenWordStopsEveryWritePath) {
  Open(kOwn, "", {Entry("e1", "p2", 100)});
  UIForbiddenWordSeam().Install(
      QmUIForbiddenWordCheck([](const std::string& text) { return text.find("bad") != std::string::npos; }));
  struct Case {
    const char* name;
    std::function<void()> send;
    const char* uri;
  };
  const std::vector<Case> cases = {
      {"own entry", [&] { own_->InitMine(); Type(own_, "so bad"); own_->OnSubmit(); }, kWrite},
      {"own reply", [&] { own_->InitComment("e1"); Type(own_, "bad reply"); own_->OnSubmit(); }, kReply},
      {"inline reply", [&] { main_->SetCommentTargetId("e1"); main_->OnSubmitComment("bad inline"); }, kReply},
      {"own edit", [&] { own_->InitModify(Make("e1", GuestBook::Type::GENERAL, "x"), GuestBookSettingType::Normal);
                         Type(own_, "bad edit"); own_->OnSubmit(); }, kModify},
      {"friend entry", [&] { other_->InitByFriendId("p7", "Juno"); Type(other_, "bad"); other_->OnSubmit(); }, kWrite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t boxes = Ui().Shown().size();
    c.send();
    Settle();
    EXPECT_TRUE(Bodies(c.uri).empty());
    ASSERT_GT(Ui().Shown().size(), boxes);
    EXPECT_EQ(LastBox(), Box(Ref_MessageBox::Cannot_Write_Ngword));
  }
  EXPECT_EQ(other_->InputText(), "bad");
}

// A reply goes to its entry with the writer's look; its answer shows on the row and closes.
TEST_F(GuestBookWriteWindowsTest, AReplyIsSentToItsEntryAndShownOnItsRow) {
  Open(kOwn, "", {Entry("e1", "p2", 100)});
  own_->InitComment("e1");
  QmUIWindow::ShowWindow(own_);
  Frames(2);
  EXPECT_FALSE(own_->Toggle_Notice->GetGameObject()->ActiveSelf());
  own_->OnSubmit();
  Settle();
  EXPECT_TRUE(Bodies(kReply).empty()) << "nothing typed";
  Type(own_, "thanks");
  own_->OnSubmit();
  ASSERT_TRUE(Pump([&] { return Bodies(kReply).size() == 1; }));
  Settle();
  EXPECT_EQ(Text(Bodies(kReply).back(), "guestBookId"), "e1");
  EXPECT_EQ(LastBox(), Box(Ref_MessageBox::Guestbook_Write_Success));
  auto stored = main_->GetGuestBookData("e1");
  ASSERT_TRUE(stored);
  auto reply = GuestBookJson::FromJsonText(stored->comment.value_or(""));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->content.value_or(""), "thanks");
  EXPECT_FALSE(own_->IsShowWindow());
}

// An edit keeps the entry's kind: the toggle shows it, a click only explains; the edit carries no
// type, and a refused edit reloads the book and closes.
TEST_F(GuestBookWriteWindowsTest, AnEditKeepsTheEntrysKind) {
  Open(kOwn, Entry("n", kOwn, 10, 2), {Entry("e1", "p2", 100)}, "", R"({"data": {"errCode": 3}})");
  own_->InitModify(Make("n", GuestBook::Type::NOTICE, "Old rules"), GuestBookSettingType::Notice);
  Frames(2);
  EXPECT_EQ(own_->EditType, GuestBookEditType::MODIFY);
  EXPECT_EQ(own_->InputText(), "Old rules");
  EXPECT_TRUE(own_->ToggleOn());
  own_->OnClickToggle();
  EXPECT_EQ(LastBox(), Box(Ref_MessageBox::Guestbook_Modify_Type));
  EXPECT_TRUE(own_->ToggleOn()) << "locked";
  Type(own_, "Newer rules");
  const size_t notices = Bodies(kNotice).size();
  own_->OnSubmit();
  ASSERT_TRUE(Pump([&] { return Bodies(kModify).size() == 1 && Bodies(kNotice).size() > notices; }));
  Settle();
  const OVDictionaryPtr sent = Bodies(kModify).back();
  EXPECT_EQ(Text(sent, "guestBookId"), "n");
  EXPECT_EQ(sent->Find("type"), nullptr);
  EXPECT_EQ(GuestBookJson::FromJsonText(Text(sent, "content"))->content.value_or(""), "Newer rules");
  const std::vector<int32_t> boxes = MessageIds();
  EXPECT_NE(std::find(boxes.begin(), boxes.end(), Box(Ref_MessageBox::Guestbook_Modify_Fail)), boxes.end());
  EXPECT_FALSE(own_->IsShowWindow());

  // A reply's edit takes the reply's text and hides the toggle; an unreadable body leaves the input.
  own_->InitModify(Make("e1", GuestBook::Type::GENERAL, "entry", "the reply"), GuestBookSettingType::Comment);
  EXPECT_EQ(own_->EditType, GuestBookEditType::MODIFY_COMMENT);
  EXPECT_EQ(own_->InputText(), "the reply");
  EXPECT_FALSE(own_->Toggle_Notice->GetGameObject()->ActiveSelf());
  auto broken = Make("e1", GuestBook::Type::GENERAL, "x");
  broken->content = std::string("{not json");
  own_->InitModify(broken, GuestBookSettingType::Normal);
  EXPECT_EQ(own_->InputText(), "the reply");
}

// Closing asks only when something was typed: 7271 for edits, 7072 otherwise.
TEST_F(GuestBookWriteWindowsTest, ClosingAsksOnlyWhenSomethingWasTyped) {
  struct Case {
    const char* name;
    QmGuestBookWriteWindow* window;
    std::function<void()> prepare;
    std::string text;
    int32_t box;  // 0: closes at once
  };
  objects_->SetCurFieldType(FieldType::FriendHome);
  const std::vector<Case> cases = {
      {"own, empty", own_, [&] { own_->InitMine(); }, "", 0},
      {"own, typed", own_, [&] { own_->InitMine(); }, "hi", Box(Ref_MessageBox::Guestbook_Close_Ask)},
      {"own, edit", own_, [&] { own_->InitModify(Make("e1", GuestBook::Type::GENERAL, "x"), GuestBookSettingType::Normal); },
       "edited", Box(Ref_MessageBox::Guestbook_Modify_Ask)},
      {"friend, placeholder only", other_, [&] { other_->InitByFriendId("p7", ""); }, "", 0},
      {"friend, typed", other_, [&] { other_->InitByFriendId("p7", ""); }, "hi", Box(Ref_MessageBox::Guestbook_Close_Ask)},
      {"friend, edit", other_, [&] { other_->InitModify(Make("e1", GuestBook::Type::PRIVATE, "x")); }, "edited",
       Box(Ref_MessageBox::Guestbook_Modify_Ask)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare();
    Frames(2);
    ASSERT_TRUE(c.window->IsShowWindow());
    Type(c.window, c.text);
    const size_t boxes = Ui().Shown().size();
    c.window->OnClose();
    Frames(2);
    if (c.box == 0) {
      EXPECT_EQ(Ui().Shown().size(), boxes);
      EXPECT_FALSE(c.window->IsShowWindow());
      continue;
    }
    EXPECT_EQ(LastBox(), c.box);
    EXPECT_TRUE(c.window->IsShowWindow());
    Answer(QmMsgBoxAnswer::OkYes);
    Frames(2);
    EXPECT_FALSE(c.window->IsShowWindow());
  }
}

// The visited home's window: no book outside a friend's home without an id; a blocked writer is
// refused with 7139; otherwise a secret entry is sent and its answer reloads the whole book.
TEST_F(GuestBookWriteWindowsTest, TheFriendWindowRefusesABlockerAndReloadsAfterAWrite) {
  other_->InitByFriendId("", "");
  Frames(2);
  EXPECT_FALSE(other_->IsShowWindow()) << "not in a friend's home";

  Open("p7", "", {Entry("e1", "p2", 100)}, Data(Entry("e9", kOwn, 900, 1)));
  other_->InitByFriendId("p7", "Juno");
  Frames(2);
  ASSERT_TRUE(other_->IsShowWindow());
  EXPECT_EQ(main_->hostId, "p7");
  EXPECT_NE(CDGuestBookWrite::Get()->TitleText().value_or("").find("Juno"), std::string::npos);
  EXPECT_FALSE(other_->ToggleOn());

  CDFriend::Get()->BlockerOrvikPlayerIds = {"p7"};
  Type(other_, "hello");
  other_->OnSubmit();
  EXPECT_EQ(LastBox(), Box(Ref_MessageBox::Blocked_User_Visit_Failed));
  Answer(QmMsgBoxAnswer::Cancel);
  Settle();
  EXPECT_TRUE(Bodies(kWrite).empty());

  CDFriend::Get()->BlockerOrvikPlayerIds.clear();
  other_->OnClickToggle();
  EXPECT_TRUE(other_->ToggleOn());
  const size_t notices = Bodies(kNotice).size();
  other_->OnSubmit();
  ASSERT_TRUE(Pump([&] { return Bodies(kWrite).size() == 1 && Bodies(kNotice).size() > notices; }));
  Settle();
  EXPECT_EQ(Text(Bodies(kWrite).back(), "hostId"), "p7");
  EXPECT_EQ(Text(Bodies(kWrite).back(), "type"), "PRIVATE");
  EXPECT_EQ(Text(Bodies(kWrite).back(), "guestId"), kOwn);
  EXPECT_FALSE(other_->IsShowWindow());

  // An edit there shows the entry's secrecy, locked.
  objects_->SetCurFieldType(FieldType::FriendHome);
  other_->InitModify(Make("e9", GuestBook::Type::PRIVATE, "hello"));
  EXPECT_TRUE(other_->ToggleOn());
  other_->OnClickToggle();
  EXPECT_EQ(LastBox(), Box(Ref_MessageBox::Guestbook_Modify_Type));
  EXPECT_TRUE(other_->ToggleOn());
}

// The visited home's window with a secret entry typed (QM_GUEST_BOOK_WRITE_PNG): the toggle's
// mark shows only while it is on.
TEST_F(GuestBookWriteWindowsTest, PictureOfTheFriendWindow) {
  other_->InitByFriendId("p7", "Juno");
  Frames(2);
  Type(other_, "Lovely garden! See you at the plaza.");
  windows_test::Paint(other_->GetGameObject());
  Frames(3);
  rt::GameObject* mark = other_->Toggle_Secret->GetGameObject()->FindChild("Box")->FindChild("On");
  ASSERT_TRUE(mark);
  const rt::Vector3 at = stage_->VirtualPoint(mark);
  const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
  auto off = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(off);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*off, x, y), 1, 1, 1)) << "off: the box is empty";
  other_->OnClickToggle();
  Frames(3);
  auto on = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(on);
  EXPECT_TRUE(windows_test::Near(windows_test::At(*on, x, y), 0.36f, 0.72f, 0.34f)) << "on: the mark shows";
  windows_test::KeepPicture("QM_GUEST_BOOK_WRITE_PNG");
}
