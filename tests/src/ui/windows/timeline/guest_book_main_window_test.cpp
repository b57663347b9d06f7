// The guest book's main window made from its template over the loopback server, hearing its
// replies through CDGuestBookReplies while it shows: the notice heading the first page, blocked writers
// and unreadable bodies left out, an NPC's book stopping at its first page and hiding other
// players' secrets, the buttons and empty marker, local updates in place, remove-all naming the
// first ordinary entry, and an inline reply shown on its row.

#include <gtest/gtest.h>

#include <algorithm>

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
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_guest_book_notice_slot.h"
#include "ui/slots/social/qm_ui_layout_paging_slot.h"
#include "ui/slots/social/qm_ui_layout_guest_book_slot.h"
#include "ui/windows/timeline/qm_timeline_row_handlers.h"
#include "ui/windows/timeline/qm_ui_window_guest_book_main.h"
#include "../../../gamedata_support.h"

namespace {

using namespace Quenmar::GameData;

constexpr const char* kNotice = "dovrel_social://v1/guestbook/getGuestNotice";
constexpr const char* kPage = "dovrel_social://v1/guestbook/getGuestBooks";
constexpr const char* kRemoveAll = "dovrel_social://v1/guestbook/removeAllGuestBook";
constexpr const char* kReply = "dovrel_social://v1/guestbook/writeGuestBookComment";
constexpr const char* kOwn = "loopback-player-1";

// An entry's body as the write windows store it.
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
// type: 0 ordinary, 1 secret, 2 notice; an empty text leaves the body empty.
std::string Entry(const std::string& id, const std::string& guest, int64_t regTime, int type = 0,
                  const std::string& text = "hello") {
  return R"({"guestBookId": ")" + id + R"(", "hostId": "h", "guestId": ")" + guest + R"(", "type": )" +
         std::to_string(type) + R"(, "regTime": )" + std::to_string(regTime) +
         R"(, "content": )" + Quoted(text.empty() ? "" : BodyJson(text)) + "}";
}
std::string NoticeReply(const std::string& entry) {
  return entry.empty() ? R"({"data": {}})" : R"({"data": {"guestBook": )" + entry + "}}";
}
std::string PageReply(const std::vector<std::string>& entries) {
  std::string list;
  for (const auto& e : entries) list += (list.empty() ? "" : ",") + e;
  return R"({"data": {"guestBooks": [)" + list + "]}}";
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

}  // namespace

class GuestBookMainWindowTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    std::string script = DBC_CreateTableSql(DBC_MessageBox::TableInfo());
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
    stage_ = std::make_unique<windows_test::WindowStage>();
    auto t = Compile("UI/Guestbook_main");
    rt::GameObject* go = t ? t->Instantiate(stage_->cameraObject) : nullptr;
    main_ = go ? go->GetComponent<QmUIWindowGuestBookMain>() : nullptr;
    ASSERT_TRUE(main_);
    main_->HideForAccess();
    Frames(2);
  }
  void TearDown() override {
    stage_.reset();
    SocialRequestsTest::TearDown();
  }

  // Opens a book and waits until its first page has been placed.
  void Open(const std::string& host, const std::string& notice, const std::vector<std::string>& page,
            const std::string& more = "") {
    Replies(R"({"replies": {")" + std::string(kNotice) + R"(": )" + NoticeReply(notice) + R"(, ")" + kPage +
            R"(": [)" + PageReply(page) + (more.empty() ? "" : "," + more) + R"(], ")" + kRemoveAll +
            R"(": {"data": {}}, ")" + kReply + R"(": {"data": {"guestBook": )" +
            Entry("e1", "p2", 100) .insert(1, R"("comment": )" + Quoted(BodyJson("thanks")) + ",") + "}}}}");
    const size_t pages = Bodies(kPage).size();
    QmUIWindow::ShowWindow(main_);
    main_->ChangeGuestBook(host);
    ASSERT_TRUE(Pump([&] { return Bodies(kPage).size() > pages; }));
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
  std::shared_ptr<QmUILayoutGuestBookSlot::GuestBookSlotData> RowOf(const std::string& id) {
    for (const auto& item : main_->GuestBookLayoutItemDatas)
      if (auto e = item->GetDrawData<QmUILayoutGuestBookSlot::GuestBookSlotData>())
        if (e->mGuestBook->guestBookId.value_or("") == id) return e;
    return nullptr;
  }
  std::vector<std::string> LoadedIds() {
    std::vector<std::string> ids;
    for (const auto& e : Loaded().mGuestBookList) ids.push_back(e->guestBookId.value_or(""));
    return ids;
  }
  static const CDGuestBookLoaded& Loaded() { return CDGuestBookReplies::Get()->Loaded(); }
  bool EmptyShown() const { return main_->Sprite_Empty->ActiveSelf(); }
  // Scrolls down as a player does until the paging row at the list's foot shows. Rows take their
  // size when they come into view, so the foot moves up while the list scrolls to it.
  void ScrollToFoot() {
    QmUILayoutScrollView* sv = main_->GuestBookScrollView.Get();
    for (int i = 0; i == 0 || (i < 10 && !PagingRowShown()); ++i) {
      sv->SetShowPosition(sv->mMaxPosition(), {}, true, true);
      Frames(3);
    }
  }
  bool PagingRowShown() const {
    for (const auto& item : main_->GuestBookLayoutItemDatas)
      if (item->GetDrawData<QmUILayoutPagingSlot::SlotData>()) return item->GetDrawItem() != nullptr;
    return false;
  }
  int32_t LastBox() { return Ui().Shown().empty() ? 0 : Ui().Shown().back()->Spec().textId; }
  std::shared_ptr<GuestBook> Make(const std::string& id, GuestBook::Type type, int64_t regTime) {
    auto e = std::make_shared<GuestBook>();
    e->guestBookId = id;
    e->guestId = std::string(kOwn);
    e->type = type;
    e->regTime = regTime;
    e->content = BodyJson("text " + id);
    return e;
  }

  std::unique_ptr<windows_test::WindowStage> stage_;
  QmUIWindowGuestBookMain* main_ = nullptr;
};

// The notice heads the first page; the page is newest first; blocked and blocking writers are
// dropped everywhere, an unreadable body stays loaded without a row.
TEST_F(GuestBookMainWindowTest, TheFirstPageFollowsTheNoticeNewestFirstWithoutBlockedWriters) {
  CDFriend::Get()->BlockOrvikPlayerIds = {"blocked"};
  CDFriend::Get()->BlockerOrvikPlayerIds = {"blocker"};
  std::vector<std::string> page = {Entry("e1", "p2", 100), Entry("e2", "p3", 300), Entry("e3", "blocked", 400),
                                   Entry("e4", "blocker", 500), Entry("e5", "p4", 250, 0, "")};
  // Older entries fill the list past its view, so the paging row comes into view by scrolling.
  for (int i = 0; i < 8; ++i) page.push_back(Entry("old" + std::to_string(i), "p5", 90 - i));
  Open(kOwn, Entry("n", kOwn, 10, 2), page);
  EXPECT_EQ(Text(Bodies(kNotice).back(), "hostId"), kOwn);
  EXPECT_EQ(Int64(Bodies(kPage).back(), "offset"), 0);
  EXPECT_EQ(Int64(Bodies(kPage).back(), "limit"), 50);
  std::vector<std::string> rows = RowIds();
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 4),
            (std::vector<std::string>{"N:n", "e2", "e1", "old0"}));
  EXPECT_EQ(rows.back(), "old7");
  std::vector<std::string> loaded = LoadedIds();
  EXPECT_EQ(std::vector<std::string>(loaded.begin(), loaded.begin() + 4), (std::vector<std::string>{"n", "e1", "e2", "e5"}))
      << "loaded in arrival order, blocked writers left out, the unreadable body kept";
  EXPECT_TRUE(main_->IsRemoveButtonEnabled());
  EXPECT_TRUE(main_->Button_Remove->ActiveSelf());
  EXPECT_EQ(main_->LastSubState(), "Window_Show");
  EXPECT_TRUE(main_->Widget_Alarm->ActiveSelf());
  EXPECT_FALSE(EmptyShown());

  // The next page comes when the paging row is reached, 50 further on, and goes below.
  Replies(R"({"replies": {")" + std::string(kPage) + R"(": )" + PageReply({Entry("e9", "p2", 900)}) + "}}");
  ScrollToFoot();
  ASSERT_TRUE(Pump([&] { return Bodies(kPage).size() == 2; }));
  ASSERT_TRUE(QueueIdle());
  Frames(2);
  EXPECT_EQ(Int64(Bodies(kPage).back(), "offset"), 50);
  rows = RowIds();
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows.back(), "e9") << "later pages append below, newer or not";

  // Closing forgets everything: reopening loads again.
  QmUIWindow::CloseWindow(main_);
  Frames(2);
  EXPECT_TRUE(Loaded().mGuestBookList.empty());
  EXPECT_TRUE(RowIds().empty());
}

// The book hears its replies while it shows; hidden, a page or a remove-all reaches no row or box
// (the page is stored by the book all the same).
TEST_F(GuestBookMainWindowTest, TheBookHearsItsRepliesOnlyWhileShown) {
  Open(kOwn, "", {Entry("e1", "p2", 100)});
  ASSERT_EQ(RowIds(), (std::vector<std::string>{"e1"}));
  CDGuestBookReplies* replies = CDGuestBookReplies::Get();
  replies->Page({Make("e2", GuestBook::Type::GENERAL, 50)});
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"e1", "e2"}));
  const size_t boxes = Ui().Shown().size();
  replies->RemovedAll();
  EXPECT_EQ(LastBox(), static_cast<int32_t>(Ref_MessageBox::Guestbook_DeleteAllFinish));
  ASSERT_TRUE(QueueIdle());

  QmUIWindow::CloseWindow(main_);
  Frames(2);
  ASSERT_FALSE(main_->IsShowWindow());
  replies->Page({Make("e3", GuestBook::Type::GENERAL, 40)});
  replies->RemovedAll();
  EXPECT_TRUE(RowIds().empty()) << "a hidden book is not told";
  EXPECT_EQ(LoadedIds(), (std::vector<std::string>{"e3"})) << "the page is stored all the same";
  EXPECT_EQ(Ui().Shown().size(), boxes + 1);
}

// A refresh while the notice or the first page is still out: the answer of the superseded load
// is dropped, so the book shows its notice and each entry once.
TEST_F(GuestBookMainWindowTest, AnAnswerOfASupersededLoadIsDropped) {
  auto held = [](std::string reply) { return reply.insert(1, R"("hold": true, )"); };
  const std::string notice = NoticeReply(Entry("n", kOwn, 10, 2));
  const std::string page = PageReply({Entry("e1", "p2", 100), Entry("e2", "p3", 300)});
  struct Case {
    const char* name;
    const char* uri;  // the request held when the refresh comes
    std::string notices, pages;
  };
  const Case cases[] = {
      {"the first page out", kPage, notice, "[" + held(page) + "," + page + "]"},
      {"the notice out", kNotice, "[" + held(notice) + "," + notice + "]", page},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Replies(R"({"replies": {")" + std::string(kNotice) + R"(": )" + c.notices + R"(, ")" + kPage + R"(": )" + c.pages +
            "}}");
    const size_t notices = Bodies(kNotice).size(), pages = Bodies(kPage).size();
    QmUIWindow::ShowWindow(main_);
    main_->ChangeGuestBook(kOwn);
    const size_t before = Bodies(c.uri).size();
    ASSERT_TRUE(Pump([&] { return Bodies(c.uri).size() > before; }));
    main_->OnRefresh();
    Frames(2);
    EXPECT_EQ(server_.ReleaseHeld(), 1u);
    ASSERT_TRUE(Pump([&] { return Bodies(kNotice).size() == notices + 2 && Bodies(kPage).size() > pages; }));
    ASSERT_TRUE(QueueIdle());
    Frames(2);
    EXPECT_EQ(RowIds(), (std::vector<std::string>{"N:n", "e2", "e1"}));
    EXPECT_EQ(LoadedIds(), (std::vector<std::string>{"n", "e1", "e2"}));
    EXPECT_EQ(Int64(Bodies(kPage).back(), "offset"), 0);
    QmUIWindow::CloseWindow(main_);
    Frames(2);
  }
}

// The remove button and the empty marker after the first page.
TEST_F(GuestBookMainWindowTest, TheButtonsAndEmptyMarkerFollowWhatThePagePlaced) {
  struct Case {
    const char* name;
    std::string notice;
    std::vector<std::string> page;
    bool empty, enabled;
  };
  const std::vector<Case> cases = {
      {"empty book", "", {}, true, false},
      {"only the notice", Entry("n", kOwn, 10, 2), {}, false, false},
      {"one entry", "", {Entry("e1", "p2", 100)}, false, true},
      {"only a blocked writer", "", {Entry("e3", "blocked", 400)}, true, false},
  };
  CDFriend::Get()->BlockOrvikPlayerIds = {"blocked"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(kOwn, c.notice, c.page);
    EXPECT_EQ(EmptyShown(), c.empty);
    EXPECT_EQ(main_->IsRemoveButtonEnabled(), c.enabled);
    QmUIWindow::CloseWindow(main_);
    Frames(2);
  }
}

// An NPC's book shows its first page only, and other players' secrets get no row there.
TEST_F(GuestBookMainWindowTest, AnNpcBookStopsAtItsFirstPageAndHidesOtherPlayersSecrets) {
  std::vector<std::string> page = {Entry("s1", "p2", 300, 1), Entry("s2", kOwn, 200, 1), Entry("g1", "p3", 100)};
  // Enough rows that the paging row is out of view until the list is scrolled.
  for (int i = 0; i < 8; ++i) page.push_back(Entry("old" + std::to_string(i), "p5", 90 - i));
  Open("npc.7", "", page);
  std::vector<std::string> rows = RowIds();
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 2), (std::vector<std::string>{"s2", "g1"}));
  EXPECT_EQ(main_->LastSubState(), "Guestbook_Friend");
  EXPECT_FALSE(main_->Widget_Alarm->ActiveSelf());
  EXPECT_EQ(LoadedIds().size(), 11u) << "the hidden secret stays loaded";
  EXPECT_FALSE(main_->Button_Remove->ActiveSelf()) << "not the player's book";
  ScrollToFoot();
  ASSERT_TRUE(QueueIdle());
  EXPECT_EQ(Bodies(kPage).size(), 1u) << "no second page";
}

// The refresh button shows for a new entry (as its notice counts it) only in the own book.
TEST_F(GuestBookMainWindowTest, TheRefreshButtonShowsOnlyInTheOwnBook) {
  Open("p9", "", {Entry("e1", "p2", 100)});
  CDGuestBook::Get()->CountNewEntry();
  EXPECT_FALSE(main_->Button_Refresh->ActiveSelf());
  QmUIWindow::CloseWindow(main_);
  Frames(2);
  Open(kOwn, "", {Entry("e1", "p2", 100)});
  CDGuestBook::Get()->CountNewEntry();
  EXPECT_TRUE(main_->Button_Refresh->ActiveSelf());
  main_->OnRefresh();
  EXPECT_FALSE(main_->Button_Refresh->ActiveSelf()) << "a reload hides it";
}

// Adds re-sort with the notice first; edits, reply removals and removals act on one row and
// report whether a row was there.
TEST_F(GuestBookMainWindowTest, LocalUpdatesChangeTheListInPlace) {
  Open(kOwn, "", {Entry("e1", "p2", 100), Entry("e2", "p3", 300)});
  main_->AddOneGuestBookData(Make("n", GuestBook::Type::NOTICE, 50));
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"N:n", "e2", "e1"}));
  EXPECT_TRUE(Loaded().hasNotice);
  main_->AddOneGuestBookData(Make("e3", GuestBook::Type::GENERAL, 500));
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"N:n", "e3", "e2", "e1"}));

  auto edited = Make("e2", GuestBook::Type::GENERAL, 300);
  edited->content = BodyJson("edited");
  main_->ModifyGuestbook(edited);
  auto row = RowOf("e2");
  ASSERT_TRUE(row && row->cdMainContent);
  EXPECT_EQ(row->cdMainContent->content.value_or(""), "edited");
  EXPECT_EQ(main_->GetGuestBookData("e2"), edited);

  EXPECT_FALSE(main_->RemoveLayoutItem("e2", GuestBook::Type::NOTICE)) << "an entry row is not the notice";
  EXPECT_FALSE(main_->RemoveLayoutItem("nope", GuestBook::Type::GENERAL));
  EXPECT_TRUE(main_->RemoveNotice());
  EXPECT_FALSE(Loaded().hasNotice);
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"e3", "e2", "e1"}));
  EXPECT_FALSE(main_->RemoveComment("nope"));
  for (const char* id : {"e3", "e2", "e1"}) EXPECT_TRUE(main_->RemoveLayoutItem(id, GuestBook::Type::GENERAL)) << id;
  EXPECT_TRUE(EmptyShown());
  EXPECT_FALSE(main_->IsRemoveButtonEnabled());
}

// An entry written while the next page is still out rebuilds the rows, but the paging row asks
// for no page beside the one out; the page, once in, is appended and paging goes on.
TEST_F(GuestBookMainWindowTest, AnEntryWrittenWhileAPageIsOutAsksNoOtherPage) {
  std::vector<std::string> first;
  for (int i = 0; i < 10; ++i) first.push_back(Entry("a" + std::to_string(i), "p2", 900 - i));
  Open(kOwn, "", first, R"({"hold": true, "data": {"guestBooks": [)" + Entry("late", "p3", 10) + "]}}");
  ScrollToFoot();
  ASSERT_TRUE(Pump([&] { return Bodies(kPage).size() == 2; }));
  EXPECT_EQ(Loaded().offset, 50);
  main_->AddOneGuestBookData(Make("mine", GuestBook::Type::GENERAL, 950));
  Frames(2);
  ScrollToFoot();
  Frames(30);
  EXPECT_EQ(Loaded().offset, 50) << "the page after the one out is not asked for beside it";
  EXPECT_EQ(Bodies(kPage).size(), 2u);
  EXPECT_EQ(RowIds().front(), "mine");

  ASSERT_EQ(server_.ReleaseHeld(), 1u);
  ASSERT_TRUE(Pump([&] { return RowIds().back() == "late"; }));
  // The one late row leaves the paging row in view: it asks again when it comes into view again.
  main_->GuestBookScrollView->SetShowPosition({0, 0}, {}, true, true);
  Frames(3);
  ScrollToFoot();
  ASSERT_TRUE(Pump([&] { return Bodies(kPage).size() == 3; })) << "paging goes on once the page is in";
  EXPECT_EQ(Loaded().offset, 100);
  EXPECT_EQ(Int64(Bodies(kPage).back(), "offset"), 100);
}

// Remove all names the first loaded entry that is not the notice; its success reloads the book
// and says so.
TEST_F(GuestBookMainWindowTest, RemoveAllNamesTheFirstOrdinaryEntryAndReloads) {
  Open(kOwn, Entry("n", kOwn, 10, 2), {Entry("e1", "p2", 100), Entry("e2", "p3", 300)});
  main_->OnClick_RemoveAll();
  Frames(1);
  ASSERT_EQ(LastBox(), static_cast<int32_t>(Ref_MessageBox::Guestbook_DeleteAll_Ask));
  const size_t notices = Bodies(kNotice).size();
  Ui().Shown().back()->Close(QmMsgBoxAnswer::OkYes);
  ASSERT_TRUE(Pump([&] { return Bodies(kRemoveAll).size() == 1 && Bodies(kNotice).size() > notices; }));
  ASSERT_TRUE(QueueIdle());
  Frames(2);
  EXPECT_EQ(Text(Bodies(kRemoveAll).back(), "guestBookId"), "e1");
  EXPECT_EQ(LastBox(), static_cast<int32_t>(Ref_MessageBox::Guestbook_DeleteAllFinish));
}

// An inline reply carries the player and the text; its answer shows on the entry's row and
// clears the target. Without a target nothing is sent.
TEST_F(GuestBookMainWindowTest, AnInlineReplyIsSentAndShownOnItsRow) {
  Open(kOwn, "", {Entry("e1", "p2", 100)});
  main_->OnSubmitComment("hi");
  Frames(2);
  EXPECT_TRUE(Bodies(kReply).empty());
  main_->SetCommentTargetId("e1");
  main_->OnSubmitComment("thanks");
  ASSERT_TRUE(Pump([&] { return Bodies(kReply).size() == 1; }));
  ASSERT_TRUE(QueueIdle());
  Frames(2);
  EXPECT_EQ(Text(Bodies(kReply).back(), "guestBookId"), "e1");
  auto sent = GuestBookJson::FromJsonText(Text(Bodies(kReply).back(), "comment"));
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->content.value_or(""), "thanks");
  EXPECT_EQ(sent->userId.value_or(""), kOwn);
  EXPECT_TRUE(main_->CommentTarget_GBId.empty());
  auto row = RowOf("e1");
  ASSERT_TRUE(row && row->cdComment);
  EXPECT_EQ(row->cdComment->content.value_or(""), "thanks");
  EXPECT_TRUE(main_->RemoveComment("e1"));
  EXPECT_FALSE(row->cdComment);
  EXPECT_EQ(main_->GetGuestBookData("e1")->commentTime, 0);
}

// A row is as tall as the parts it shows: an entry without a reply leaves no room for one, so the
// next row's bubble follows right below, and a replied entry keeps room for both of its bubbles.
TEST_F(GuestBookMainWindowTest, ARowIsAsTallAsThePartsItShows) {
  std::string replied = Entry("e2", "p3", 200);
  replied.insert(1, R"("comment": )" + Quoted(BodyJson("Come again!")) + ",");
  Open(kOwn, "", {Entry("e1", "p2", 300), replied, Entry("e3", "p4", 100)});
  ASSERT_EQ(RowIds(), (std::vector<std::string>{"e1", "e2", "e3"}));
  struct Bubbles {
    float top = 0, bottom = 0, bubble = 0;  // world y of the shown bubbles' edges; one bubble's height
    int shown = 0;
  };
  std::vector<Bubbles> rows;
  std::vector<float> heights;
  for (const auto& item : main_->GuestBookLayoutItemDatas) {
    auto* slot = item->GetDrawItem<QmUILayoutGuestBookSlot>();
    if (!slot) continue;
    Bubbles b;
    for (rt::ui::UISprite* bg : {slot->BG_Top.Get(), slot->BG_Bottom.Get()}) {
      if (!bg || !bg->GetGameObject()->ActiveInHierarchy()) continue;
      float lo = 1e9f, hi = -1e9f;
      for (const rt::Vector3& c : bg->worldCorners()) lo = std::min(lo, c.y), hi = std::max(hi, c.y);
      b.top = b.shown ? std::max(b.top, hi) : hi;
      b.bottom = b.shown ? std::min(b.bottom, lo) : lo;
      b.bubble = hi - lo;
      ++b.shown;
    }
    rows.push_back(b);
    heights.push_back(item->mViewRect.height);
  }
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].shown, 1);
  EXPECT_EQ(rows[1].shown, 2) << "the replied entry shows its reply";
  EXPECT_EQ(rows[2].shown, 1);
  EXPECT_LT(heights[0], heights[1] * 0.6f) << "a row without a reply keeps no room for one";
  EXPECT_EQ(heights[0], heights[2]);
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const float gap = rows[i].bottom - rows[i + 1].top;
    EXPECT_GT(gap, 0) << "rows do not overlap";
    EXPECT_LT(gap, rows[i].bubble * 0.5f) << "the next row follows right below";
  }
}

// The own book with its notice, an entry with a reply and a secret entry (QM_GUEST_BOOK_PNG).
TEST_F(GuestBookMainWindowTest, PictureOfTheOwnBook) {
  std::string replied = Entry("e1", "p2", 1766870000000);
  replied.replace(replied.find(R"("hostId": "h")"), 13, std::string(R"("hostId": ")") + kOwn + "\"");
  replied.insert(1, R"("nickname": "Juno", "level": 8, "commentTime": 1766875000000, "comment": )" +
                        Quoted(BodyJson("Come again!")) + ",");
  std::string secret = Entry("e2", "p3", 1766860000000, 1, "A secret hello");
  secret.insert(1, R"("nickname": "Tavi", "level": 3, )");
  std::string notice = Entry("n", kOwn, 1766880000000, 2, "Welcome to my home");
  notice.insert(1, R"("nickname": "Mira", "level": 12, )");
  Open(kOwn, notice, {replied, secret});
  windows_test::Paint(main_->GetGameObject());
  Frames(10);
  EXPECT_EQ(RowIds(), (std::vector<std::string>{"N:n", "e1", "e2"}));
  auto pic = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(pic);
  EXPECT_TRUE(main_->Button_Write_Main->ActiveSelf());
  windows_test::KeepPicture("QM_GUEST_BOOK_PNG");
}
