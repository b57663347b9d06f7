// The guest book's activity window and entry menu made from their templates over the loopback
// server: the notices kept and dropped by kind and state, blocked players' notices without a
// row, pages newest first, the next offset moving only when a page arrives (a failed page is
// asked again, never skipped), the counts cleared on showing, a reply notice opening its entry
// in the detail view and a reply written there showing in it; the menu's buttons by row and
// book, report and delete updating the main window's rows (the menu staying open when no row
// matched), delete from the detail view, and the visit step that opens the friend write window.

#include <gtest/gtest.h>

#include <algorithm>

#include "../../../social_requests_fixture.h"
#include "../../../windows_pictures.h"
#include "../windows_stage.h"
#include "build_paths.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "context/menu/cd_main_menu.h"
#include "context/social/cd_friend.h"
#include "context/social/cd_guest_book.h"
#include "foundation/neighbour_services.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/tables/message_box.h"
#include "gamedata/tables/ui_string.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/messages/guestbook_messages.h"
#include "requests/qm_request_guest_book.h"
#include "runtime/base/file_io.h"
#include "runtime/ui/text/markup.h"
#include "ui/windows/timeline/qm_timeline_row_handlers.h"
#include "ui/slots/social/qm_ui_layout_guest_book_notice_slot.h"
#include "ui/slots/social/qm_ui_layout_guest_book_slot.h"
#include "ui/slots/social/qm_ui_layout_timeline_player_notice_slot.h"
#include "ui/windows/timeline/qm_timeline_row_handlers.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_activity.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_main.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_write.h"
#include "../../../gamedata_support.h"

namespace {

using namespace Quenmar::GameData;

constexpr const char* kNotices = "dovrel_social://v1/guestbook/getGuestBookPlayerNotices";
constexpr const char* kInfo = "dovrel_social://v1/guestbook/getGuestBook";
constexpr const char* kNotice = "dovrel_social://v1/guestbook/getGuestNotice";
constexpr const char* kPage = "dovrel_social://v1/guestbook/getGuestBooks";
constexpr const char* kRemove = "dovrel_social://v1/guestbook/removeGuestBook";
constexpr const char* kReport = "dovrel_social://v1/guestbook/reportGuestBook";
constexpr const char* kRemoveReply = "dovrel_social://v1/guestbook/removeGuestBookComment";
constexpr const char* kWriteReply = "dovrel_social://v1/guestbook/writeGuestBookComment";
constexpr const char* kOwn = "loopback-player-1";

std::string BodyJson(const std::string& text, const std::string& nick = "") {
  GuestBookJson gb;
  gb.userId = std::string("w");
  gb.content = text;
  if (!nick.empty()) gb.nickName = nick;
  return gb.ToJsonText();
}
std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) out += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
  return out + "\"";
}
std::string Entry(const std::string& id, const std::string& guest, int64_t regTime, int type = 0,
                  const std::string& extra = "") {
  return R"({"guestBookId": ")" + id + R"(", "hostId": "h", "guestId": ")" + guest + R"(", "type": )" +
         std::to_string(type) + R"(, "regTime": )" + std::to_string(regTime) + R"(, "content": )" +
         Quoted(BodyJson("text " + id)) + extra + "}";
}
// group: 0 timeline, 1 guest book; state: 0 new, 1 read, 2 deleted.
std::string Notice(int64_t seq, int type, int64_t modTime, const std::string& player = "p2", int group = 1,
                   int state = 0, const std::string& content = "e1") {
  return R"({"noticeSeq": )" + std::to_string(seq) + R"(, "noticeGroup": )" + std::to_string(group) +
         R"(, "noticeType": )" + std::to_string(type) + R"(, "noticeState": )" + std::to_string(state) +
         R"(, "contentId": ")" + content + R"(", "modTime": )" + std::to_string(modTime) +
         R"(, "noticePlayerId": ")" + player + R"(", "noticePlayerLevel": 7, "noticePlayerNickname": "Nick )" + player +
         R"("})";
}
std::string NoticePage(const std::vector<std::string>& notices) {
  std::string list;
  for (const auto& n : notices) list += (list.empty() ? "" : ",") + n;
  return R"({"data": {"playerNotices": [)" + list + "]}}";
}

std::shared_ptr<const rt::TemplateData> Compile(const std::string& file) {
  rt::TemplateResolver rows = [&rows](std::string_view name, std::string* error) -> std::shared_ptr<const rt::TemplateData> {
    auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/slots/social/" + std::string(name) + ".template");
    return text ? rt::TemplateData::Compile(std::string(name), *text, rows, error) : nullptr;
  };
  auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/" + file + ".template");
  std::string error;
  auto compiled = text ? rt::TemplateData::Compile(file, *text, rows, &error) : nullptr;
  EXPECT_TRUE(compiled) << file << ": " << error;
  return compiled;
}

int32_t Box(Ref_MessageBox id) { return static_cast<int32_t>(id); }

}  // namespace

class GuestBookActivityWindowsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    std::string script = DBC_CreateTableSql(DBC_MessageBox::TableInfo()) + DBC_CreateTableSql(DBC_UIString::TableInfo()) +
                         "INSERT INTO UIString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES "
                         "(2014, 'k', 'e', 'Reply from {0}', 0);" +
                         DBC_CreateTableSql(DBC_GameString::TableInfo()) +
                         "INSERT INTO GameString (String_ID, Name_Kor, Name_Eng, Name_Jpn, IsTestData) VALUES "
                         "(1053, 'k', 'e', '{0} answered in the guest book', 0), (1054, 'k', 'e', '{0} follows you', 0), "
                         "(1225, 'k', 'e', 'The guild reached a new level', 0);";
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
    stage_ = std::make_unique<windows_test::WindowStage>();
    main_ = Make<QmUIWindowGuestBookMain>("UI/Guestbook_main");
    activity_ = Make<QmUIWindowGuestBookActivity>("UI/Guestbook_Activity");
    menu_ = Make<QmUIWindowGuestBookSetting>("UI/Guestbook_Setting");
    ASSERT_TRUE(main_ && activity_ && menu_);
    menu_->findMain = [this] { return main_; };
    menu_->findActivity = [this] { return activity_; };
    QmTimelineWindowFinder find = QmTimelineWindowFinder::Screen();
    find.guestBook = [this](bool) { return main_; };
    find.guestBookActivity = [this](bool) { return activity_; };
    find.guestBookSetting = [this](bool) { return menu_; };
    main_->RowWindows = activity_->RowWindows = find;
    Frames(2);
  }
  void TearDown() override {
    stage_.reset();
    SocialRequestsTest::TearDown();
  }

  template <class T>
  T* Make(const std::string& file) {
    auto t = Compile(file);
    rt::GameObject* go = t ? t->Instantiate(stage_->cameraObject) : nullptr;
    T* w = go ? go->GetComponent<T>() : nullptr;
    if (w) w->HideForAccess();
    return w;
  }
  // Shows the activity window, its first page answered with `pages` in turn.
  void ShowActivity(const std::vector<std::string>& pages) {
    std::string list;
    for (const auto& p : pages) list += (list.empty() ? "" : ",") + p;
    Replies(R"({"replies": {")" + std::string(kNotices) + R"(": [)" + list + "]}}");
    const size_t asked = Bodies(kNotices).size();
    QmUIWindow::ShowWindow(activity_);
    ASSERT_TRUE(Pump([&] { return Bodies(kNotices).size() > asked; }));
    Settle();
  }
  void Settle() {
    ASSERT_TRUE(QueueIdle());
    Frames(2);
  }
  std::vector<int64_t> RowSeqs() {
    std::vector<int64_t> seqs;
    for (const auto& item : activity_->LayoutItems)
      if (auto d = item->GetDrawData<QmUILayoutTimelinePlayerNoticeSlot::SlotData>()) seqs.push_back(d->mNotice->noticeSeq);
    return seqs;
  }
  std::vector<std::string> MainRowIds() {
    std::vector<std::string> ids;
    for (const auto& item : main_->GuestBookLayoutItemDatas) {
      if (auto d = item->GetDrawData<QmUILayoutGuestBookNoticeSlot::GuestBookNoticeData>())
        ids.push_back("N:" + d->mGuestBook->guestBookId.value_or(""));
      else if (auto e = item->GetDrawData<QmUILayoutGuestBookSlot::GuestBookSlotData>())
        ids.push_back(e->mGuestBook->guestBookId.value_or(""));
    }
    return ids;
  }
  // The own book opened with these entries (every later page is empty).
  void OpenBook(const std::vector<std::string>& entries) {
    std::string list;
    for (const auto& e : entries) list += (list.empty() ? "" : ",") + e;
    Replies(R"({"replies": {")" + std::string(kNotice) + R"(": {"data": {}}, ")" + kPage +
            R"(": [{"data": {"guestBooks": [)" + list + R"(]}}, {"data": {"guestBooks": []}}]}})");
    const size_t pages = Bodies(kPage).size();
    QmUIWindow::ShowWindow(main_);
    main_->ChangeGuestBook(kOwn);
    ASSERT_TRUE(Pump([&] { return Bodies(kPage).size() > pages; }));
    Settle();
  }
  int32_t LastBox() { return Ui().Shown().empty() ? 0 : Ui().Shown().back()->Spec().textId; }
  void Answer(QmMsgBoxAnswer answer) {
    ASSERT_FALSE(Ui().Shown().empty());
    Ui().Shown().back()->Close(answer);
    Frames(1);
  }
  std::shared_ptr<GuestBook> Held(const std::string& id) { return main_->GetGuestBookData(id); }
  bool Active(const rt::Ref<rt::GameObject>& go) { return go && go->ActiveSelf(); }

  std::unique_ptr<windows_test::WindowStage> stage_;
  QmUIWindowGuestBookMain* main_ = nullptr;
  QmUIWindowGuestBookActivity* activity_ = nullptr;
  QmUIWindowGuestBookSetting* menu_ = nullptr;
};

// The first page asks offset 0 with the server's page size and keep time; replies, followers and
// guild events are kept, other kinds, deleted and timeline notices dropped; a blocked player's
// notice is kept without a row; the page is newest first. Showing clears the counts.
TEST_F(GuestBookActivityWindowsTest, APageKeepsItsKindsNewestFirstAndBlockedPlayersGetNoRow) {
  CDGuestBook::Get()->SetNoticeCount(4);
  CDGuestBook::Get()->SetUnreadCount(6);
  CDMainMenu::Get()->SetTimelineAlarmCount(2);
  CDFriend::Get()->BlockOrvikPlayerIds = {"blocked"};
  ShowActivity({NoticePage({
      Notice(1, 1, 100),                   // a comment
      Notice(2, 4, 300),                   // a reply to a comment
      Notice(3, 5, 200, "p3"),             // a new follower
      Notice(4, 9, 250, "p4"),             // a guild level-up
      Notice(5, 2, 400),                   // a like: dropped
      Notice(6, 0, 500),                   // a new entry: dropped
      Notice(7, 1, 600, "p2", 0),          // a timeline notice: dropped
      Notice(8, 1, 700, "p2", 1, 2),       // deleted: dropped
      Notice(9, 1, 800, "blocked", 1, 1),  // read, from a blocked player
  })});
  const OVDictionaryPtr asked = Bodies(kNotices).back();
  EXPECT_EQ(Int64(asked, "offset"), 0);
  EXPECT_EQ(Int64(asked, "limit"), 50);
  EXPECT_EQ(Int64(asked, "beforeDays"), 10);
  EXPECT_TRUE(activity_->IsShowWindow());
  EXPECT_EQ(activity_->mPlayerNotices.size(), 5u) << "the blocked player's notice is kept";
  EXPECT_EQ(RowSeqs(), (std::vector<int64_t>{2, 4, 3, 1})) << "newest first, the blocked one without a row";
  EXPECT_FALSE(Active(activity_->Sprite_Empty));
  EXPECT_TRUE(activity_->bPaging);
  EXPECT_EQ(activity_->Nextoffset, 50);
  EXPECT_EQ(CDGuestBook::Get()->NoticeCount(), 0);
  EXPECT_EQ(CDGuestBook::Get()->UnreadCount(), 0);
  EXPECT_EQ(CDMainMenu::Get()->SocialAlarmCount(), 2);

  // Hiding forgets everything.
  QmUIWindow::CloseWindow(activity_);
  Frames(2);
  EXPECT_TRUE(activity_->mPlayerNotices.empty());
  EXPECT_TRUE(activity_->LayoutItems.empty());
}

// The activity hears its pages for its whole life: one answered while it is hidden shows it.
TEST_F(GuestBookActivityWindowsTest, APageAnsweredWhileHiddenShowsTheActivity) {
  ASSERT_FALSE(activity_->IsShowWindow());
  Replies(R"({"replies": {")" + std::string(kNotices) + R"(": )" + NoticePage({Notice(1, 1, 100)}) + "}}");
  ASSERT_TRUE(RunBeside(QmRequestGuestBook::GetGuestBookActivity(0)));
  Settle();
  EXPECT_TRUE(activity_->IsShowWindow());
  EXPECT_FALSE(activity_->mPlayerNotices.empty()) << "the page is listed (showing asks its first page again)";
}

// A page of kinds the list drops shows the empty marker; an empty page ends paging.
TEST_F(GuestBookActivityWindowsTest, OnlyDroppedKindsShowTheEmptyMarkerAndAnEmptyPageEndsPaging) {
  ShowActivity({NoticePage({Notice(1, 2, 100), Notice(2, 3, 200), Notice(3, 0, 300)})});
  EXPECT_TRUE(activity_->mPlayerNotices.empty());
  EXPECT_TRUE(RowSeqs().empty());
  EXPECT_TRUE(Active(activity_->Sprite_Empty));
  Replies(R"({"replies": {")" + std::string(kNotices) + R"(": )" + NoticePage({}) + "}}");
  activity_->GuestBook_GetActivity(activity_->Nextoffset);
  ASSERT_TRUE(Pump([&] { return Bodies(kNotices).size() == 2; }));
  Settle();
  EXPECT_FALSE(activity_->bPaging);
  EXPECT_TRUE(Active(activity_->Sprite_Empty));
}

// The next offset moves when a page arrives: a page asked while another is on its way is not
// sent, a failed page leaves the offset, and the page is asked again at the same offset.
TEST_F(GuestBookActivityWindowsTest, AFailedOrDoubledPageIsAskedAgainNeverSkipped) {
  ShowActivity({NoticePage({Notice(1, 1, 100)})});
  ASSERT_EQ(activity_->Nextoffset, 50);
  Replies(R"({"replies": {")" + std::string(kNotices) + R"(": [{"result": 3001}, )" +
          NoticePage({Notice(2, 1, 50)}) + "]}}");
  activity_->GuestBook_GetActivity(activity_->Nextoffset);
  activity_->GuestBook_GetActivity(activity_->Nextoffset);  // the paging row spawned again
  ASSERT_TRUE(Pump([&] { return Bodies(kNotices).size() == 2; }));
  Settle();
  EXPECT_EQ(Bodies(kNotices).size(), 2u) << "one request for the page on its way";
  EXPECT_EQ(activity_->Nextoffset, 50) << "the failed page does not move the offset";
  activity_->GuestBook_GetActivity(activity_->Nextoffset);
  ASSERT_TRUE(Pump([&] { return Bodies(kNotices).size() == 3; }));
  Settle();
  EXPECT_EQ(Int64(Bodies(kNotices).back(), "offset"), 50) << "the same page again";
  EXPECT_EQ(activity_->Nextoffset, 100);
  EXPECT_EQ(RowSeqs(), (std::vector<int64_t>{1, 2}));
}

// A reply notice's entry opens in the detail view, titled with the reply's writer; an entry the
// server no longer has shows the empty detail marker.
TEST_F(GuestBookActivityWindowsTest, AReplyNoticeOpensItsEntryInTheDetailView) {
  ShowActivity({NoticePage({Notice(1, 1, 100, "p2", 1, 0, "e1")})});
  const std::string entry =
      Entry("e1", kOwn, 10, 0, R"(, "comment": )" + Quoted(BodyJson("thanks", "[Replier]")));
  Replies(R"({"replies": {")" + std::string(kInfo) + R"(": [{"data": {"guestBook": )" + entry +
          R"(}}, {"data": {}}]}})");
  ASSERT_FALSE(activity_->LayoutItems.empty());
  auto* row = activity_->LayoutItems.front()->GetDrawItem<QmUILayoutTimelinePlayerNoticeSlot>();
  ASSERT_NE(row, nullptr) << "the first notice row is in view";
  row->OnClick();
  ASSERT_TRUE(Pump([&] { return Bodies(kInfo).size() == 1; }));
  Settle();
  EXPECT_EQ(Text(Bodies(kInfo).back(), "guestBookId"), "e1");
  EXPECT_TRUE(activity_->IsShowingDetail());
  ASSERT_TRUE(activity_->mLayoutItem);
  auto data = activity_->mLayoutItem->GetDrawData<QmUILayoutGuestBookSlot::GuestBookSlotData>();
  ASSERT_TRUE(data);
  EXPECT_TRUE(data->isAlarm);
  EXPECT_FALSE(Active(activity_->Sprite_Empty_Detail));
  EXPECT_NE(CDGuestBook::Get()->ActivityTitle().value_or("").find(rt::ui::UIText::EscapeSymbols("[Replier]")),
            std::string::npos)
      << "the title names the reply's writer as typed";

  activity_->OnClickBack();
  EXPECT_FALSE(activity_->IsShowingDetail());
  EXPECT_FALSE(activity_->mLayoutItem);
  activity_->ShowOneGuestBookDetail(nullptr);
  EXPECT_TRUE(activity_->IsShowingDetail());
  EXPECT_TRUE(Active(activity_->Sprite_Empty_Detail));
}

// A reply written to the entry in the detail view shows there at once: the row takes the reply
// and no longer offers one; an answer about another entry leaves the detail as it was.
TEST_F(GuestBookActivityWindowsTest, AReplyWrittenFromTheDetailViewShowsThere) {
  OpenBook({Entry("e1", "p2", 10), Entry("e2", "p3", 20)});
  ShowActivity({NoticePage({Notice(1, 1, 100, "p2", 1, 0, "e1")})});
  Replies(R"({"replies": {")" + std::string(kInfo) + R"(": {"data": {"guestBook": )" + Entry("e1", "p2", 10) + "}}}}");
  ASSERT_FALSE(activity_->LayoutItems.empty());
  auto* notice = activity_->LayoutItems.front()->GetDrawItem<QmUILayoutTimelinePlayerNoticeSlot>();
  ASSERT_NE(notice, nullptr);
  notice->OnClick();
  ASSERT_TRUE(Pump([&] { return Bodies(kInfo).size() == 1; }));
  Settle();
  ASSERT_TRUE(activity_->IsShowingDetail());
  ASSERT_TRUE(activity_->mLayoutItem);
  auto* row = activity_->mLayoutItem->GetDrawItem<QmUILayoutGuestBookSlot>();
  ASSERT_NE(row, nullptr) << "the detail row is in view";
  ASSERT_TRUE(Active(row->Btn_Reply_Top)) << "an entry of the own book without a reply";

  auto replied = [](const std::string& id, const std::string& text) {
    return Entry(id, "p2", 10, 0, R"(, "commentTime": 50, "comment": )" + Quoted(BodyJson(text, "Me")));
  };
  for (const auto& [id, shows] : {std::pair<const char*, bool>{"e2", false}, {"e1", true}}) {
    SCOPED_TRACE(id);
    Replies(R"({"replies": {")" + std::string(kWriteReply) + R"(": {"data": {"guestBook": )" + replied(id, "thanks") +
            "}}}}");
    GuestBookJson reply;
    reply.content = std::string("thanks");
    ASSERT_TRUE(RunBeside(QmRequestGuestBook::GetGuestBook_Comment_Write(id, reply)));
    Settle();
    auto data = activity_->mLayoutItem->GetDrawData<QmUILayoutGuestBookSlot::GuestBookSlotData>();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->cdComment.has_value(), shows);
    EXPECT_EQ(Active(row->Btn_Reply_Top), !shows);
    EXPECT_EQ(Active(row->Widget_Text_Bottom), shows);
  }
  auto data = activity_->mLayoutItem->GetDrawData<QmUILayoutGuestBookSlot::GuestBookSlotData>();
  ASSERT_TRUE(data && data->cdComment);
  EXPECT_EQ(data->cdComment->content.value_or(""), "thanks");
  EXPECT_EQ(data->mGuestBook->commentTime, 50);
  EXPECT_EQ(data->mGuestBook->guestBookId.value_or(""), "e1");
}

// The detail view draws over the list, but not over the way out: the back button, the title and
// the close button each stay above whatever else the window draws where they are.
TEST_F(GuestBookActivityWindowsTest, TheDetailViewLeavesTheBackButtonTitleAndCloseUncovered) {
  ShowActivity({NoticePage({Notice(1, 1, 100)})});
  activity_->ShowOneGuestBookDetail(nullptr);
  Frames(2);
  ASSERT_TRUE(activity_->IsShowingDetail());
  struct Box {
    float x0, y0, x1, y1;
  };
  auto box = [](const std::array<rt::Vector3, 4>& c) {
    return Box{std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
  };
  auto overlap = [](const Box& a, const Box& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; };
  // Drawn later: a panel of greater depth, or the same panel and a widget of greater depth.
  auto above = [](const rt::ui::UIWidget* w, const rt::ui::UIWidget* under) {
    const int pw = w->panel() ? w->panel()->depth() : 0, pu = under->panel() ? under->panel()->depth() : 0;
    return pw != pu ? pw > pu : w->depth() > under->depth();
  };
  rt::GameObject* root = activity_->GetGameObject();
  const auto widgets = root->GetComponentsInChildren<rt::ui::UIWidget>(false);
  for (const char* name : {"Bg/Detail/Btn_Back", "Bg/Detail/Btn_Back/Label", "Bg/Title", "Bg/Btn_Close", "Bg/Btn_Close/Label"}) {
    SCOPED_TRACE(name);
    rt::GameObject* go = root->FindChild(name);
    ASSERT_TRUE(go && go->ActiveInHierarchy());
    auto* target = go->GetComponent<rt::ui::UIWidget>();
    ASSERT_NE(target, nullptr);
    const Box mine = box(target->worldCorners());
    ASSERT_LT(mine.x0, mine.x1);
    for (const rt::ui::UIWidget* other : widgets) {
      bool inside = false;  // the target's own parts
      for (const rt::GameObject* o = other->GetGameObject(); o && !inside; o = o->Parent()) inside = o == go;
      if (inside || other->alpha() < 0.05f) continue;
      Box theirs = box(other->worldCorners());
      if (other->panel() && other->panel()->clipping() != rt::ui::UIPanel::Clipping::None) {
        const Box clip = box(other->panel()->worldCorners());
        theirs = {std::max(theirs.x0, clip.x0), std::max(theirs.y0, clip.y0), std::min(theirs.x1, clip.x1),
                  std::min(theirs.y1, clip.y1)};
      }
      EXPECT_FALSE(above(other, target) && overlap(mine, theirs)) << "covered by " << other->GetGameObject()->Name();
    }
  }
}

// The menu's buttons as the rows decide them: another player's entry in the own book offers
// report and delete; the own entry in another player's book delete and edit; a reply in the own
// book delete and edit; in the detail view only delete.
TEST_F(GuestBookActivityWindowsTest, TheMenuShowsTheButtonsTheRowChose) {
  struct Case {
    const char* name;
    QmGuestBookSettingAsk ask;
    bool report, remove, edit;
  };
  auto entry = std::make_shared<GuestBook>();
  entry->guestBookId = std::string("e1");
  auto ask = [&](GuestBookSettingType type, bool r, bool d, bool e, bool act, bool friendHome) {
    QmGuestBookSettingAsk a;
    a.entry = entry;
    a.type = type;
    a.report = r;
    a.remove = d;
    a.edit = e;
    a.fromActivity = act;
    a.fromFriendHome = friendHome;
    return a;
  };
  const Case cases[] = {
      {"another's entry, own book", ask(GuestBookSettingType::Normal, true, true, false, false, false), true, true, false},
      {"own entry, another's book", ask(GuestBookSettingType::Normal, false, true, true, false, true), false, true, true},
      {"a reply, own book", ask(GuestBookSettingType::Comment, false, true, true, false, false), false, true, true},
      {"detail view", ask(GuestBookSettingType::Normal_With_Comment, false, true, false, true, false), false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QmGuestBookRowHandlers(activity_->RowWindows)->openSetting(c.ask);
    Frames(1);
    EXPECT_TRUE(menu_->IsShowWindow());
    EXPECT_EQ(Active(menu_->Button_Report), c.report);
    EXPECT_EQ(Active(menu_->Button_Delete), c.remove);
    EXPECT_EQ(Active(menu_->Button_Edit), c.edit);
    EXPECT_EQ(menu_->settingType, c.ask.type);
    EXPECT_EQ(menu_->isShowActivity, c.ask.fromActivity);
    EXPECT_EQ(menu_->isOpenByFriendHome, c.ask.fromFriendHome);
    QmUIWindow::CloseWindow(menu_);
    Frames(1);
  }
}

// Delete asks by kind and, answered yes, sends the entry's id; the answer removes the row and
// closes the menu. A reply's delete removes the reply. A report removes the row after its box.
TEST_F(GuestBookActivityWindowsTest, DeleteAndReportUpdateTheBookAndCloseTheMenu) {
  OpenBook({Entry("e1", "p2", 300), Entry("e2", "p3", 200, 0, R"(, "comment": )" + Quoted(BodyJson("re"))),
            Entry("e3", "p4", 100)});
  ASSERT_EQ(MainRowIds(), (std::vector<std::string>{"e1", "e2", "e3"}));
  Replies(R"({"replies": {")" + std::string(kRemove) + R"(": {"data": {}}, ")" + kReport + R"(": {"data": {}}, ")" +
          kRemoveReply + R"(": {"data": {}}}})");

  struct Case {
    const char* name;
    GuestBookSettingType type;
    Ref_MessageBox ask;
  };
  const Case asks[] = {{"plain", GuestBookSettingType::Normal, Ref_MessageBox::Guestbook_Delete_Ask},
                       {"with reply", GuestBookSettingType::Normal_With_Comment,
                        Ref_MessageBox::Guestbook_Delete_Include_Reply_Ask},
                       {"reply", GuestBookSettingType::Comment, Ref_MessageBox::Guestbook_Delete_Reply_Ask},
                       {"notice", GuestBookSettingType::Notice, Ref_MessageBox::Guestbook_Delete_Ask}};
  for (const Case& c : asks) {
    SCOPED_TRACE(c.name);
    menu_->Init(Held("e1"), c.type, false, true, false, false, false);
    menu_->OnClick_Delete();
    EXPECT_EQ(LastBox(), Box(c.ask));
    Answer(QmMsgBoxAnswer::Cancel);
  }
  EXPECT_TRUE(Bodies(kRemove).empty()) << "nothing is sent without a yes";

  menu_->Init(Held("e2"), GuestBookSettingType::Comment, false, true, true, false, false);
  menu_->OnClick_Delete();
  Answer(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(Pump([&] { return Bodies(kRemoveReply).size() == 1; }));
  Settle();
  EXPECT_EQ(Text(Bodies(kRemoveReply).back(), "guestBookId"), "e2");
  EXPECT_FALSE(Held("e2")->comment.has_value()) << "the reply is gone from the entry";
  EXPECT_FALSE(menu_->IsShowWindow());

  menu_->Init(Held("e1"), GuestBookSettingType::Normal, false, true, false, false, false);
  menu_->OnClick_Delete();
  Answer(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(Pump([&] { return Bodies(kRemove).size() == 1; }));
  Settle();
  EXPECT_EQ(Text(Bodies(kRemove).back(), "guestBookId"), "e1");
  EXPECT_EQ(MessageIds().back(), Box(Ref_MessageBox::Guestbook_Delete_Confirm));
  EXPECT_EQ(MainRowIds(), (std::vector<std::string>{"e2", "e3"}));
  EXPECT_FALSE(menu_->IsShowWindow());
  EXPECT_FALSE(menu_->currentBookData);

  menu_->Init(Held("e3"), GuestBookSettingType::Normal, true, true, false, false, false);
  menu_->OnClick_Report();
  EXPECT_EQ(LastBox(), Box(Ref_MessageBox::Guestbook_Report_Ask));
  Answer(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(Pump([&] { return Bodies(kReport).size() == 1; }));
  Settle();
  EXPECT_EQ(Text(Bodies(kReport).back(), "guestBookId"), "e3");
  EXPECT_EQ(MessageIds().back(), Box(Ref_MessageBox::Guestbook_Report_Del_Confirm));
  EXPECT_EQ(MainRowIds(), (std::vector<std::string>{"e2"}));
  EXPECT_FALSE(menu_->IsShowWindow());
}

// An answer whose entry has no row in the book leaves the menu open with its entry; a delete
// from the detail view returns to the notice list and leaves the book's rows alone.
TEST_F(GuestBookActivityWindowsTest, AnUnmatchedAnswerKeepsTheMenuAndTheDetailViewDeleteLeavesTheBook) {
  OpenBook({Entry("e1", "p2", 300)});
  auto stranger = std::make_shared<GuestBook>();
  stranger->guestBookId = std::string("gone");
  menu_->Init(stranger, GuestBookSettingType::Normal, true, true, false, false, false);
  menu_->OnResDelete();
  EXPECT_TRUE(menu_->IsShowWindow());
  EXPECT_EQ(menu_->currentBookData, stranger);
  menu_->OnResReport();
  EXPECT_TRUE(menu_->IsShowWindow());
  menu_->OnResDeleteComment();
  EXPECT_TRUE(menu_->IsShowWindow());
  QmUIWindow::CloseWindow(menu_);
  Frames(1);

  ShowActivity({NoticePage({Notice(1, 1, 100, "p2", 1, 0, "e1")})});
  activity_->ShowOneGuestBookDetail(Held("e1"));
  ASSERT_TRUE(activity_->IsShowingDetail());
  menu_->Init(Held("e1"), GuestBookSettingType::Normal, false, true, false, true, false);
  menu_->OnResDelete();
  EXPECT_FALSE(menu_->IsShowWindow());
  EXPECT_FALSE(activity_->IsShowingDetail());
  EXPECT_FALSE(activity_->mLayoutItem);
  EXPECT_EQ(MainRowIds(), (std::vector<std::string>{"e1"})) << "the book's rows are not touched";
}

// The activity list with a reply, a follower and a guild notice, newest first
// (QM_GUEST_BOOK_ACTIVITY_PNG).
TEST_F(GuestBookActivityWindowsTest, PictureOfTheActivity) {
  GameStringSeam().Install(QmGameStringSource([](int row) -> std::string {
    switch (row) {
      case 1053: return "{0} answered in your guest book";
      case 1054: return "{0} follows you now";
      case 1225: return "Your guild reached a new level";
      default: return {};
    }
  }));
  ShowActivity({NoticePage({Notice(1, 1, 1766870000000), Notice(2, 5, 1766880000000, "p3"),
                            Notice(3, 9, 1766860000000, "p4")})});
  windows_test::Paint(activity_->GetGameObject());
  Frames(10);
  EXPECT_EQ(RowSeqs(), (std::vector<int64_t>{2, 1, 3}));
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  // The window's background is drawn at the centre.
  EXPECT_TRUE(windows_test::Near(windows_test::At(*pic, -330, 0), 0.96f, 0.94f, 0.9f));
  windows_test::KeepPicture("QM_GUEST_BOOK_ACTIVITY_PNG");
}
