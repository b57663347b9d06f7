// The guest book over the wire: counters that chain and sum, writes and edits that carry the
// signed-in player as their writer, and the refusal boxes of a player who left.

#include "context/level/cd_level_info.h"
#include "context/menu/cd_main_menu.h"
#include "context/social/cd_friend.h"
#include "context/social/cd_guest_book.h"
#include "context/social/cd_guest_book_replies.h"
#include "network/messages/guestbook_messages.h"
#include "network/messages/social_records.h"
#include "requests/qm_request_guest_book.h"
#include "../social_requests_fixture.h"

namespace {

// Runs the guest-book routines against scripted or sample replies and checks three things: the
// bodies sent, the stored book and counters, and the signals that CDGuestBookReplies raises. A
// recorder connected to those signals turns them into short strings, so a test can compare a whole
// sequence at once. Most routines are run directly with RunBeside; the unread count is also
// queued, because its answer sets off a second request. The loaded book is shared state, so the
// storage tests begin with Reset or BeginLoad before they look at what a reply added.
constexpr const char* kBook = "dovrel_social://v1/guestbook/";
// Writing an entry uses another scheme and path than the other requests, so this address can't be
// built with Uri.
constexpr const char* kWrite = "dovrel_game://v1/timeline/writeGuestBook";

std::string Uri(const char* end) { return std::string(kBook) + end; }

// What the replies tell the guest-book windows, in order.
struct RecordingGuestBookReplies {
  // Holds one string per signal, with an id, a size or a writer number where that tells cases
  // apart.
  std::vector<std::string> calls;
  // The lambdas capture this, so the connections are kept as members to end with the recorder.
  // Members are destroyed in reverse order, so these go before the calls vector the lambdas write
  // to.
  std::vector<rt::ScopedConnection> heard;
  // A null entry and an entry without an id both give an empty string, so "Notice:" with nothing
  // after it stands for either.
  static std::string Id(const std::shared_ptr<GuestBook>& e) { return e ? e->guestBookId.value_or("") : ""; }
  RecordingGuestBookReplies() {
    CDGuestBookReplies* r = CDGuestBookReplies::Get();
    heard.emplace_back(
        r->OnNotice().Connect([this](const std::shared_ptr<GuestBook>& n) { calls.push_back("Notice:" + Id(n)); }));
    heard.emplace_back(r->OnPage().Connect(
        [this](const CDGuestBookReplies::Entries& page) { calls.push_back("Page:" + std::to_string(page.size())); }));
    heard.emplace_back(r->OnRemovedAll().Connect([this] { calls.push_back("RemoveAll"); }));
    heard.emplace_back(r->OnPlayerNotices().Connect(
        [this](const CDGuestBookReplies::Notices& n) { calls.push_back("Notices:" + std::to_string(n.size())); }));
    heard.emplace_back(
        r->OnDetail().Connect([this](const std::shared_ptr<GuestBook>& e) { calls.push_back("Detail:" + Id(e)); }));
    heard.emplace_back(r->OnWritten().Connect([this](QmGuestBookWriter w, const std::shared_ptr<GuestBook>&) {
      calls.push_back("Written:" + std::to_string(static_cast<int>(w)));
    }));
    heard.emplace_back(r->OnModified().Connect([this](QmGuestBookWriter w, const ModifyGuestBookRes&) {
      calls.push_back("Modified:" + std::to_string(static_cast<int>(w)));
    }));
    // New and edited replies arrive by the same signal; only the flag separates "CommentModified"
    // from "Commented".
    heard.emplace_back(r->OnReplyAnswered().Connect([this](const std::shared_ptr<GuestBook>&, int32_t, bool edited) {
      calls.push_back(edited ? "CommentModified" : "Commented");
    }));
    heard.emplace_back(r->OnRemoved().Connect([this] { calls.push_back("Deleted"); }));
    heard.emplace_back(r->OnReplyRemoved().Connect([this] { calls.push_back("CommentDeleted"); }));
    heard.emplace_back(r->OnReported().Connect([this] { calls.push_back("Reported"); }));
    heard.emplace_back(r->OnDiscarded().Connect([this] { calls.push_back("Discarded"); }));
  }
};

// Fills just the writer's id, nickname and level and the text; the other fields keep their
// defaults.
GuestBookJson Body(const char* writer, const char* nick, int32_t level, const char* text) {
  GuestBookJson gb;
  gb.userId = std::string(writer);
  gb.nickName = std::string(nick);
  gb.level = level;
  gb.content = std::string(text);
  return gb;
}

}  // namespace

class GuestBookRequestsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    // The writer checks below expect this 12 in what is sent, while the caller's body claims level
    // 99.
    ClientData::MyUser()->LevelInfo->SetUserLevel(12);
  }
  // Created with the fixture object, before SetUp runs, so the recorder is already listening then.
  // Holding it by pointer keeps it at the one address its lambdas captured.
  std::unique_ptr<RecordingGuestBookReplies> book_ = std::make_unique<RecordingGuestBookReplies>();
};

TEST_F(GuestBookRequestsTest, TheUnreadCountChainsOneActivityCountAndTheBadgesSum) {
  Replies(R"({"replies": {"dovrel_social://v1/guestbook/getUnreadCount": {"data": {"count": 2}},
    "dovrel_social://v1/guestbook/getGuestBookPlayerNoticeCount": {"data": {"playerNoticeCount": 3}}}})");
  // The third part of the badge sum, chosen so that the parts differ: 4 here, 2 unread entries and
  // 3 notices.
  CDMainMenu::Get()->SetTimelineAlarmCount(4);
  ASSERT_TRUE(QmRequestGuestBook::Queue("QmRequest.GetGuestBook_UnreadCount", QmRequestGuestBook::GetGuestBook_UnreadCount()));
  // The test never asks for the notice count itself; the answer to the unread count does, so
  // frames are pumped until that second body appears.
  ASSERT_TRUE(Pump([&] { return Bodies(Uri("getGuestBookPlayerNoticeCount")).size() == 1; }));
  ASSERT_TRUE(QueueIdle());
  // A few more frames give an unwanted second request the time to go out before the exact count is
  // checked.
  Frames(3);
  EXPECT_EQ(Bodies(Uri("getGuestBookPlayerNoticeCount")).size(), 1u) << "exactly one";
  EXPECT_EQ(CDGuestBook::Get()->UnreadArticleCount(), 2);
  EXPECT_EQ(CDGuestBook::Get()->NoticeCount(), 3);
  // The guest book's own count is 2 + 3 = 5, and the menu badge below adds the timeline's 4 to
  // make 9.
  EXPECT_EQ(CDGuestBook::Get()->UnreadCount(), 5);
  EXPECT_EQ(CDMainMenu::Get()->SocialAlarmCount(), 9);

  // A failed count chains nothing and changes no counter.
  Replies(R"({"replies": {"dovrel_social://v1/guestbook/getUnreadCount": {"result": 600003}}})");
  ASSERT_TRUE(RunBeside(QmRequestGuestBook::GetGuestBook_UnreadCount()));
  ASSERT_TRUE(QueueIdle());
  // Bodies still holds the request from the first half, so a size of 1 means that the failed count
  // added none.
  EXPECT_EQ(Bodies(Uri("getGuestBookPlayerNoticeCount")).size(), 1u);
  EXPECT_EQ(CDGuestBook::Get()->UnreadCount(), 5);
  EXPECT_EQ(CDMainMenu::Get()->SocialAlarmCount(), 9);
}

TEST_F(GuestBookRequestsTest, WritesAndEditsCarryTheSignedInPlayerAsWriter) {
  // The caller's body names someone else; what is sent names the signed-in player throughout.
  const GuestBookJson forged = Body("loopback-friend-1", "Juno", 99, "Hello!");
  // The last argument decides the writer named in the answer's signal: true is recorded as
  // "Written:1" and false as "Written:0".
  ASSERT_TRUE(RunBeside(QmRequestGuestBook::GetGuestBook_Write("loopback-friend-1", "loopback-friend-1", forged, "GENERAL", true)));
  ASSERT_TRUE(RunBeside(QmRequestGuestBook::GetGuestBook_Write(kOwnId, kOwnId, Body(kOwnId, "Mira", 12, "Notice"), "NOTICE", false)));
  ASSERT_TRUE(RunBeside(QmRequestGuestBook::GuestBook_Modify("gb-2", forged, true)));
  std::vector<OVDictionaryPtr> sent = Bodies(kWrite);
  ASSERT_EQ(sent.size(), 2u) << "both variants go to the game-scheme uri";
  // An edit has its own address; adding its body as the third element lets the loop hold it to the
  // same rule as the two writes.
  sent.push_back(Bodies(Uri("modifyGuestBook")).back());
  for (const OVDictionaryPtr& body : sent) {
    EXPECT_EQ(Text(body, "guestId"), kOwnId);
    EXPECT_EQ(Text(body, "nickname"), "Mira");
    EXPECT_EQ(Int64(body, "level"), 12);
    // The writer appears twice in a body: in its plain fields and again inside content, which is
    // JSON text of its own. Both places must name the signed-in player, so the inner text is
    // parsed too.
    std::optional<GuestBookJson> content = GuestBookJson::FromJsonText(Text(body, "content"));
    ASSERT_TRUE(content);
    EXPECT_EQ(content->userId.value_or(""), kOwnId);
    EXPECT_EQ(content->nickName.value_or(""), "Mira");
    EXPECT_EQ(content->level, 12);
  }
  // Only the writer is replaced; the host, the type and the entry's id go out as the caller gave
  // them.
  EXPECT_EQ(Text(sent[0], "hostId"), "loopback-friend-1");
  EXPECT_EQ(Text(sent[0], "type"), "GENERAL");
  EXPECT_EQ(Text(sent[1], "type"), "NOTICE");
  EXPECT_EQ(Text(sent[2], "guestBookId"), "gb-2");
  EXPECT_EQ(book_->calls, (std::vector<std::string>{"Written:1", "Written:0", "Modified:1"}));
  // A comment's body is stamped the same way.
  ASSERT_TRUE(RunBeside(QmRequestGuestBook::GetGuestBook_Comment_Write("gb-1", forged)));
  std::optional<GuestBookJson> comment = GuestBookJson::FromJsonText(Text(Bodies(Uri("writeGuestBookComment")).back(), "comment"));
  ASSERT_TRUE(comment);
  EXPECT_EQ(comment->userId.value_or(""), kOwnId);
  // The stamping leaves the caller's text alone.
  EXPECT_EQ(comment->content.value_or(""), "Hello!");
  EXPECT_EQ(QmUiServices::HoldCount(), 0);
}

TEST_F(GuestBookRequestsTest, APlayerWhoLeftIsAnsweredByTheBoxOfEachRoutine) {
  const GuestBookJson gb = Body(kOwnId, "Mira", 12, "Hi");
  // Each row pairs an address that answers with result 100010 with the routine that calls it and
  // the box expected. The two writes share an address and differ in the host and the last
  // argument: a friend's book gets the friend box, the player's own does not.
  struct Case {
    std::string uri;
    std::function<rt::Routine()> routine;
    int32_t box;  // 0: the default result handling
  } cases[] = {
      {kWrite, [&] { return QmRequestGuestBook::GetGuestBook_Write("loopback-friend-1", kOwnId, gb, "GENERAL", true); },
       QmRequestGuestBook::kFriend_Cannot_Visit},
      {kWrite, [&] { return QmRequestGuestBook::GetGuestBook_Write(kOwnId, kOwnId, gb, "GENERAL", false); }, 0},
      {Uri("removeGuestBook"), [] { return QmRequestGuestBook::GetGuestBook_Remove("gb-1"); },
       QmRequestGuestBook::kFriend_Cannot_Visit},
      {Uri("getGuestBook"), [] { return QmRequestGuestBook::GetGuestBookInfo("gb-1"); },
       QmRequestGuestBook::kUser_Profile_Cannot_Open},
      {Uri("writeGuestBookComment"), [&] { return QmRequestGuestBook::GetGuestBook_Comment_Write("gb-1", gb); },
       QmRequestGuestBook::kUser_Profile_Cannot_Open},
      {Uri("modifyGuestBookComment"), [&] { return QmRequestGuestBook::GetGuestBook_Comment_Modify("gb-1", gb); },
       QmRequestGuestBook::kUser_Profile_Cannot_Open},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uri + " box " + std::to_string(c.box));
    Replies(R"({"replies": {")" + c.uri + R"(": {"result": 100010}}})");
    // Shown boxes pile up over the rows, so the count taken before the run tells which ones belong
    // to this row.
    const size_t before = Ui().Shown().size();
    ASSERT_TRUE(RunBeside(c.routine()));
    if (c.box != 0) {
      ASSERT_GT(Ui().Shown().size(), before);
      EXPECT_EQ(Ui().Shown().back()->Spec().source, QmMsgBoxSource::MessageBox);
      EXPECT_EQ(Ui().Shown().back()->Spec().textId, c.box);
    } else {
      // For the own book any other box is allowed; only the friend box among those newly shown
      // counts as a failure.
      for (size_t i = before; i < Ui().Shown().size(); ++i)
        EXPECT_NE(Ui().Shown()[i]->Spec().textId, QmRequestGuestBook::kFriend_Cannot_Visit) << "the own book";
    }
    // The recorder isn't cleared between rows, so this also holds for the rows already run.
    EXPECT_TRUE(book_->calls.empty()) << "the window stays as it was";
    EXPECT_EQ(QmUiServices::HoldCount(), 0);
  }
}

TEST_F(GuestBookRequestsTest, PagesAndEntryMenuRepliesReachTheirWindow) {
  // The sample server answers a later page with none: the pages at 20 and 50 are given here.
  Replies(R"({"replies": {
    "dovrel_social://v1/guestbook/getGuestBooks": {"data": {"guestBooks": [
      {"guestBookId": "gb-1", "hostId": "{player}", "guestId": "loopback-friend-1", "content": "Lovely garden!"}]}},
    "dovrel_social://v1/guestbook/getGuestBookPlayerNotices": {"data": {"playerNotices": [
      {"noticeSeq": 21, "playerId": "{player}", "noticeGroup": 1, "noticeType": 1, "contentId": "gb-1"}]}}}})");
  // The notice has no scripted reply above, so its "gb-notice" comes from the sample server, as do
  // the answers to the requests after the two pages.
  ASSERT_TRUE(RunBeside(QmRequestGuestBook::GetGuestBookNotice(kOwnId)));
  ASSERT_TRUE(RunBeside(QmRequestGuestBook::GetGuestBook(kOwnId, 20, 20)));
  ASSERT_TRUE(RunBeside(QmRequestGuestBook::GetGuestBookActivity(50)));
  ASSERT_TRUE(RunBeside(QmRequestGuestBook::GetGuestBookInfo("gb-1")));
  ASSERT_TRUE(RunBeside(QmRequestGuestBook::GetGuestBook_Remove("gb-1")));
  ASSERT_TRUE(RunBeside(QmRequestGuestBook::GetGuestBook_Comment_Remove("gb-1")));
  ASSERT_TRUE(RunBeside(QmRequestGuestBook::ReportGuestBook("gb-1")));
  ASSERT_TRUE(RunBeside(QmRequestGuestBook::DiscardGuestBook("gb-1")));
  ASSERT_TRUE(RunBeside(QmRequestGuestBook::SetGuestBook_RemoveAll("gb-9")));
  // Nine requests give nine strings in the order they were run, so a missing, doubled or misrouted
  // signal breaks the comparison.
  EXPECT_EQ(book_->calls, (std::vector<std::string>{"Notice:gb-notice", "Page:1", "Notices:1", "Detail:gb-1", "Deleted",
                                                    "CommentDeleted", "Reported", "Discarded", "RemoveAll"}));
  auto page = Bodies(Uri("getGuestBooks")).back();
  EXPECT_EQ(Text(page, "hostId"), kOwnId);
  EXPECT_EQ(Int64(page, "offset"), 20);
  auto activity = Bodies(Uri("getGuestBookPlayerNotices")).back();
  EXPECT_EQ(Int64(activity, "offset"), 50);
  // The caller passed only the offset 50; the limit of 50 and the 10 days are filled in by the
  // routine.
  EXPECT_EQ(Int64(activity, "limit"), 50);
  EXPECT_EQ(Int64(activity, "beforeDays"), 10);
  EXPECT_EQ(Text(Bodies(Uri("removeAllGuestBook")).back(), "guestBookId"), "gb-9");
}

// The sample server's reply notice tells of the player's entry in the replier's book, and the
// entry it opens is that one, with the reply.
TEST_F(GuestBookRequestsTest, TheSampleReplyNoticeOpensTheEntryWithTheReply) {
  // The recorder keeps only sizes and ids, so this test listens for the objects themselves. These
  // variables are declared before the connections whose lambdas refer to them, and so outlive
  // them.
  std::vector<std::shared_ptr<PlayerNotice>> notices;
  std::shared_ptr<GuestBook> detail;
  rt::ScopedConnection heardNotices = CDGuestBookReplies::Get()->OnPlayerNotices().Connect(
      [&](const CDGuestBookReplies::Notices& n) { notices = n; });
  rt::ScopedConnection heardDetail =
      CDGuestBookReplies::Get()->OnDetail().Connect([&](const std::shared_ptr<GuestBook>& e) { detail = e; });
  ASSERT_TRUE(RunBeside(QmRequestGuestBook::GetGuestBookActivity(0)));
  std::shared_ptr<PlayerNotice> reply;
  // The loop doesn't stop at a match, so with several reply notices the last one is used.
  for (const auto& n : notices)
    if (n && n->noticeType == PlayerNotice::NoticeType::COMMENT) reply = n;
  ASSERT_TRUE(reply) << "the sample activity has a reply notice";
  // The notice's contentId is the id of the guest-book entry, which is what leads from the notice
  // to the detail.
  ASSERT_TRUE(RunBeside(QmRequestGuestBook::GetGuestBookInfo(reply->contentId.value_or(""))));
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->guestBookId, reply->contentId);
  EXPECT_EQ(detail->hostId, reply->noticePlayerId) << "the entry stands in the replier's book";
  EXPECT_EQ(detail->guestId, reply->playerId) << "and is the player's own";
  // The reply is stored in the entry as JSON text, so it has to be parsed before its writer and
  // text can be compared.
  auto answer = GuestBookJson::FromJsonText(detail->comment.value_or(""));
  ASSERT_TRUE(answer) << "the entry carries the reply";
  EXPECT_EQ(answer->userId, reply->noticePlayerId);
  EXPECT_FALSE(answer->content.value_or("").empty());
}

namespace {

// Builds one entry as JSON by joining strings without escaping, so ids and guests must hold no
// quotes or backslashes. The type is 0 unless given; the notices below pass 2.
std::string BookEntry(const std::string& id, const std::string& guest, int64_t regTime, int type = 0) {
  return R"({"guestBookId": ")" + id + R"(", "hostId": "h", "guestId": ")" + guest + R"(", "type": )" +
         std::to_string(type) + R"(, "regTime": )" + std::to_string(regTime) + "}";
}

// Gives the ids in stored order, so a comparison checks the order as well as the content.
std::vector<std::string> LoadedIds() {
  std::vector<std::string> ids;
  for (const auto& e : CDGuestBookReplies::Get()->Loaded().mGuestBookList) ids.push_back(e->guestBookId.value_or(""));
  return ids;
}

}  // namespace

// The notice and the pages are stored by their replies with no window made: the notice first,
// then the entries as they came without blocked or blocking writers; a page keeps paging open,
// an empty one ends it.
TEST_F(GuestBookRequestsTest, TheBookIsStoredByItsRepliesWithNoWindow) {
  // One writer is put in each list, so both directions of blocking are tried by the same page.
  CDFriend::Get()->BlockOrvikPlayerIds = {"blocked"};
  CDFriend::Get()->BlockerOrvikPlayerIds = {"blocker"};
  // The page address is given a list of two answers, used one after the other: four entries for
  // the first request and none for the second.
  Replies(R"({"replies": {")" + Uri("getGuestNotice") + R"(": {"data": {"guestBook": )" + BookEntry("n", kOwnId, 5, 2) +
          R"(}}, ")" + Uri("getGuestBooks") + R"(": [{"data": {"guestBooks": [)" + BookEntry("e1", "p2", 100) + "," +
          BookEntry("e2", "blocked", 300) + "," + BookEntry("e3", "p3", 200) + "," + BookEntry("e4", "blocker", 50) +
          R"(]}}, {"data": {"guestBooks": []}}]}})");
  CDGuestBookReplies* book = CDGuestBookReplies::Get();
  book->Reset();  // as after a login: nothing loaded, no paging
  ASSERT_TRUE(RunBeside(QmRequestGuestBook::GetGuestBookNotice(kOwnId)));
  EXPECT_TRUE(book->Loaded().hasNotice);
  ASSERT_TRUE(book->Loaded().currnetNotice);
  // The page size is already 50 here, though no window has set it.
  EXPECT_EQ(book->Loaded().limit, 50);
  ASSERT_TRUE(RunBeside(QmRequestGuestBook::GetGuestBook(kOwnId, 0, 50)));
  // Of the four entries e2 and e4 are dropped, and e1 and e3 follow the notice. Their times are
  // 100 and 200, so a newest-first sort would put e3 ahead and fail here.
  EXPECT_EQ(LoadedIds(), (std::vector<std::string>{"n", "e1", "e3"}));
  // The page is reported with 2 entries, not the 4 received, because listeners are told after the
  // filtering.
  EXPECT_EQ(book_->calls, (std::vector<std::string>{"Notice:n", "Page:2"})) << "a page is told as stored";
  EXPECT_TRUE(book->Loaded().bPaging);
  EXPECT_EQ(book->Loaded().Find("e3")->regTime, 200);
  EXPECT_FALSE(book->Loaded().Find("e2")) << "a blocked writer is not stored";

  ASSERT_TRUE(RunBeside(QmRequestGuestBook::GetGuestBook(kOwnId, 50, 50)));
  EXPECT_FALSE(book->Loaded().bPaging) << "an empty page ends paging";
  // The empty page ends paging but takes nothing away: the notice and two entries remain.
  EXPECT_EQ(LoadedIds().size(), 3u);
}

// A reply asked for an earlier load of the book (a refresh or a reopening came while it was out)
// is dropped: nothing stored, nobody told, the new load's state as it was.
TEST_F(GuestBookRequestsTest, AReplyOfAnEarlierLoadIsDropped) {
  // Each address gets a single answer that serves both runs of a row, so the dropped and the
  // stored reply have the same content and only the load differs.
  Replies(R"({"replies": {")" + Uri("getGuestNotice") + R"(": {"data": {"guestBook": )" + BookEntry("n", kOwnId, 5, 2) +
          R"(}}, ")" + Uri("getGuestBooks") + R"(": {"data": {"guestBooks": [)" + BookEntry("e1", "p2", 100) + "]}}}}");
  CDGuestBookReplies* book = CDGuestBookReplies::Get();
  struct Case {
    const char* name;
    std::function<rt::Routine()> request;
  } cases[] = {
      {"the notice", [] { return QmRequestGuestBook::GetGuestBookNotice(kOwnId); }},
      {"a page", [] { return QmRequestGuestBook::GetGuestBook(kOwnId, 0, 50); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    book->BeginLoad();
    // Removes what the previous row's second run recorded, which would otherwise fail the check
    // for silence below.
    book_->calls.clear();
    // The routine is made before the second BeginLoad but run after it. The load it belongs to
    // must therefore be noted when it is made; noted at the first step of the run, it would match
    // the new load and the reply would be stored.
    rt::Routine asked = c.request();  // asked for this load
    book->BeginLoad();
    ASSERT_TRUE(RunBeside(std::move(asked)));
    // In the second row this also shows that BeginLoad emptied the book, since the first row ended
    // with a stored notice.
    EXPECT_TRUE(LoadedIds().empty());
    EXPECT_FALSE(book->Loaded().hasNotice);
    EXPECT_TRUE(book_->calls.empty());
    // The same request asked now is stored.
    ASSERT_TRUE(RunBeside(c.request()));
    // Either request stores exactly one item, the notice "n" or the entry "e1", and raises one
    // signal. This shows that the silence above came from the outdated load and not from a reply
    // that could not be used.
    EXPECT_EQ(LoadedIds().size(), 1u);
    EXPECT_EQ(book_->calls.size(), 1u);
  }
}
