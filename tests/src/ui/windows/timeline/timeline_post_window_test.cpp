// The timeline article window made from its template over the loopback server, the replies
// reaching it through the timeline window port: comment pages read upwards with the more row
// going at a short page, a failed page asked again, the written comment reloading the first
// page, a blocked author closing the window, the send button on only with something to send,
// another article starting afresh, and the local changes (a removed comment, love counts, a
// blocked commenter).

#include <gtest/gtest.h>

#include "../../../gamedata_support.h"
#include "../../../social_requests_fixture.h"
#include "../windows_stage.h"
#include "build_paths.h"
#include "context/social/cd_friend.h"
#include "context/timeline/cd_timeline.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/message_box.h"
#include "gamedata/tables/ref_message_box.h"
#include "gamedata/tables/ui_string.h"
#include "network/messages/social_records.h"
#include "network/qm_server_constants.h"
#include "context/timeline/cd_timeline_lists.h"
#include "runtime/base/file_io.h"
#include "runtime/ui/controls/ui_button.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/panels/ui_panel.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_timeline_comment_more_slot.h"
#include "ui/slots/social/qm_ui_layout_timeline_comment_slot.h"
#include "ui/windows/timeline/qm_timeline_row_handlers.h"
#include "ui/windows/timeline/qm_ui_window_timeline_post.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

namespace {

using namespace Quenmar::GameData;

// Scripts the server's replies as JSON, opens an article in the window and checks both the
// requests sent and the rows kept. The fixture holds the same Article object it hands to the
// window, so count changes made by a reply or a removal are read back through article_. Steps
// follow one pattern: script the replies, open, wait until the request is out and the queue is
// idle, run some frames, then check. Waiting first matters, because a check made while a request
// is under way would see the old rows.
constexpr const char* kComments = "dovrel_social://v1/timeline/comment/getComments";
constexpr const char* kWriteComment = "dovrel_social://v1/timeline/comment/writeComment";

// Builds one comment as JSON, with the author written as both playerId and commenterId. Nothing is
// escaped, so the arguments must hold no quotes or backslashes.
std::string Comment(int no, const std::string& author, int pref = 0, const std::string& article = "art-1") {
  return R"({"articleId": ")" + article + R"(", "commentNo": )" + std::to_string(no) + R"(, "playerId": ")" + author +
         R"(", "commenterId": ")" + author + R"(", "content": "c", "preferenceType": )" + std::to_string(pref) + "}";
}
// The count is the article's total as the server reports it and is independent of the list given:
// a page of three comments can say 5.
std::string CommentPage(const std::vector<std::string>& comments, int count) {
  std::string list;
  for (const auto& c : comments) list += (list.empty() ? "" : ",") + c;
  return R"({"data": {"comments": [)" + list + R"(], "commentCount": )" + std::to_string(count) + "}}";
}

std::shared_ptr<const rt::TemplateData> Compile(const std::string& file) {
  // The resolver holds a reference to itself so that a row template can name further templates,
  // which means it must not be used after this function returns. A file that can't be read gives
  // null and leaves the error text as it was.
  rt::TemplateResolver rows = [&rows](std::string_view name, std::string* error) -> std::shared_ptr<const rt::TemplateData> {
    auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/slots/social/" + std::string(name) + ".template");
    if (!text) return nullptr;
    return rt::TemplateData::Compile(std::string(name), *text, rows, error);
  };
  auto text = rt::ReadAllText(std::string(QM_SOURCE_DIR) + "/data/ui/windows/" + file + ".template");
  std::string error;
  auto compiled = text ? rt::TemplateData::Compile(file, *text, rows, &error) : nullptr;
  // A failure is recorded but does not stop the test, and null is returned, so the caller has to
  // check the result. The error text is empty when the window's own file could not be read.
  EXPECT_TRUE(compiled) << file << ": " << error;
  return compiled;
}

class TimelinePostWindowTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    std::string script;
    // The tables are created without rows, which is enough here because the tests compare message
    // box ids and not their texts.
    for (const auto* info : {&DBC_MessageBox::TableInfo(), &DBC_UIString::TableInfo(), &DBC_GameString::TableInfo()})
      script += DBC_CreateTableSql(*info);
    ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
    stage_ = std::make_unique<windows_test::WindowStage>();
    auto t = Compile("UI/TimeLine_post");
    ASSERT_TRUE(t);
    post_ = t->Instantiate(stage_->cameraObject)->GetComponent<QmUIWindowTimelinePost>();
    ASSERT_NE(post_, nullptr);
    post_->HideForAccess();
    // A page is full at three comments. The first scripted page of the paging test has three and
    // keeps the more row, the last has two and takes it away.
    QmServerConstants::Get()->SetTIMELINE_REPLY_LOADING_COUNT(3);
    Frames(2);
  }
  void TearDown() override {
    // The stage goes before the base fixture is torn down, and post_ must not be used from here
    // on.
    stage_.reset();
    SocialRequestsTest::TearDown();
  }
  // The count is the total sent to this address since the test began, not the number of new
  // requests: a reload after the first page is awaited with 2. The result is false if the requests
  // don't come or the queue doesn't settle.
  bool Sent(const char* uri, size_t count) {
    return Pump([&] { return Bodies(uri).size() >= count; }) && QueueIdle();
  }
  void Open(const std::string& id = "art-1", const std::string& author = "p2") {
    // A fresh Article is made at each call, so article_ follows the one opened last. Its count
    // starts at 5 and is then overwritten by what the reply says.
    article_ = std::make_shared<Article>();
    article_->articleId = id;
    article_->authorId = author;
    article_->commentCount = 5;
    post_->Open(article_);
    Frames(2);
  }
  // The post's load-more row, as the list shows it.
  QmUILayoutTimelineCommentMoreSlot* MoreRow() {
    auto* row = post_->List.CommentMoreLayoutItem
                    ? post_->List.CommentMoreLayoutItem->GetDrawItem<QmUILayoutTimelineCommentMoreSlot>()
                    : nullptr;
    return row;
  }
  // The numbers come in the order the list stores them, lowest first, which is the reverse of the
  // order on screen.
  std::vector<int32_t> CommentNos() {
    std::vector<int32_t> nos;
    for (const auto& c : post_->List.Comments()) nos.push_back(c->commentNo);
    return nos;
  }
  std::vector<int64_t> Offsets() {
    std::vector<int64_t> out;
    for (const auto& body : Bodies(kComments)) out.push_back(Int64(body, "offset"));
    return out;
  }
  // Gives 0 when no box has been shown yet.
  int32_t LastBox() { return Ui().Shown().empty() ? 0 : Ui().Shown().back()->Spec().textId; }

  std::unique_ptr<windows_test::WindowStage> stage_;
  QmUIWindowTimelinePost* post_ = nullptr;
  std::shared_ptr<Article> article_;
};

TEST_F(TimelinePostWindowTest, PagesReadUpwardsAndAFailedPageIsAskedAgain) {
  // This player has blocked the reader, so comment 2 must get no row. Comment 3 is kept out by its
  // preference type of 3.
  CDFriend::Get()->BlockerOrvikPlayerIds = {"p-blocker"};
  // The replies are used up in order: a full page of three, an error result without data, then a
  // short page of two.
  Replies(R"({"replies": {")" + std::string(kComments) + R"(": [)" +
          CommentPage({Comment(1, "p2"), Comment(2, "p-blocker"), Comment(3, "p3", 3)}, 5) + R"(, {"result": 600003}, )" +
          CommentPage({Comment(4, "p2"), Comment(5, "p3")}, 5) + "]}}");
  Open();
  ASSERT_TRUE(Sent(kComments, 1));
  Frames(2);
  EXPECT_EQ(Text(Bodies(kComments).back(), "articleId"), "art-1");
  EXPECT_EQ(CommentNos(), (std::vector<int32_t>{1})) << "blocked-by and hidden comments get no row";
  // The more row stays although one row is shown, because fullness is judged by the three comments
  // received and not by those left after hiding.
  EXPECT_TRUE(post_->List.VerticalGroupCommentMore->mActiveSelf());
  EXPECT_EQ(article_->commentCount, 5);
  ASSERT_NE(MoreRow(), nullptr) << "the more row shows";
  MoreRow()->OnClick();
  ASSERT_TRUE(Sent(kComments, 2));
  // The offset covers the whole first page, hidden comments included, so it is 3 and not 1. Had
  // the failure moved it, the retry would skip comments.
  EXPECT_EQ(post_->List.Nextoffset, 3) << "the failed page moves nothing";
  ASSERT_NE(MoreRow(), nullptr) << "the more row shows";
  MoreRow()->OnClick();
  ASSERT_TRUE(Sent(kComments, 3));
  Frames(2);
  // First page from 0, the failed page from 3, then the same page asked again from 3.
  EXPECT_EQ(Offsets(), (std::vector<int64_t>{0, 3, 3}));
  EXPECT_EQ(CommentNos(), (std::vector<int32_t>{1, 4, 5}));
  EXPECT_FALSE(post_->List.VerticalGroupCommentMore->mActiveSelf()) << "a short page: no more";
  std::vector<int32_t> shown;
  // Walks the lines and cells of the group as laid out and keeps the items that carry comment
  // data; other cells, such as the more row, are passed over. This shows the screen order, newest
  // at the top.
  for (const auto& line : post_->List.VerticalGroup->mChildRect)
    for (const auto& cell : line->mChildRect)
      if (auto item = std::dynamic_pointer_cast<QmUILayoutItem>(cell))
        if (auto data = item->GetDrawData<QmUILayoutTimelineCommentSlot::CommentSlotData>())
          shown.push_back(data->mComment->commentNo);
  EXPECT_EQ(shown, (std::vector<int32_t>{5, 4, 1}));

  // A removed comment leaves the rows and lowers the count; a blocked commenter's rows go.
  CDTimelineLists::Get()->CommentRemoved(4);
  EXPECT_EQ(CommentNos(), (std::vector<int32_t>{1, 5}));
  // The count was 5 from the last reply and the local removal takes off one, with no new request
  // needed.
  EXPECT_EQ(article_->commentCount, 4);
  // Comment 5 is p3's and goes. Comment 3 was p3's too but never had a row, so only comment 1 is
  // left.
  post_->RefreshBlockUser("p3");
  EXPECT_EQ(CommentNos(), (std::vector<int32_t>{1}));
  // The article's author is p2, so blocking p3 leaves the window open.
  EXPECT_TRUE(post_->IsShowWindow());
}

TEST_F(TimelinePostWindowTest, AWrittenCommentReloadsTheFirstPageAndABlockingAuthorClosesTheWindow) {
  // A single page instead of a list of replies: it answers the first load and also the reload
  // after the write.
  Replies(R"({"replies": {")" + std::string(kComments) + R"(": )" + CommentPage({Comment(1, "p2")}, 1) + "}}");
  UIForbiddenWordSeam().Install(QmUIForbiddenWordCheck([](const std::string& t) { return t.find("ogre") != std::string::npos; }));
  Open();
  ASSERT_TRUE(Sent(kComments, 1));
  post_->CommentInput->SetValue("an ogre");
  post_->OnClickCommentWrite();
  EXPECT_EQ(LastBox(), static_cast<int32_t>(Ref_MessageBox::Cannot_Write_Ngword));
  post_->CommentInput->SetValue("   ");
  post_->OnChangeInput();
  EXPECT_FALSE(CDTimeline::Get()->IsWriteComment());
  post_->OnClickCommentWrite();
  // The queue has to be idle before the next check, or a write still waiting in it would be
  // missed.
  ASSERT_TRUE(QueueIdle());
  EXPECT_TRUE(Bodies(kWriteComment).empty());

  post_->CommentInput->SetValue("Nice\nday");
  // SetValue is followed by a direct call of the change handler, which turns the line break into a
  // blank: "Nice\nday" becomes "Nice day", and that is also the text sent.
  post_->OnChangeInput();
  EXPECT_EQ(post_->CommentInput->value(), "Nice day");
  EXPECT_TRUE(CDTimeline::Get()->IsWriteComment());
  post_->OnClickCommentWrite();
  // The second page request is the reload that follows a written comment. It starts at offset 0
  // again, not at the next page.
  ASSERT_TRUE(Sent(kComments, 2));
  Frames(2);
  EXPECT_EQ(Text(Bodies(kWriteComment).back(), "content"), "Nice day");
  EXPECT_EQ(Int64(Bodies(kComments).back(), "offset"), 0);
  EXPECT_EQ(post_->CommentInput->value(), "");
  EXPECT_EQ(post_->List.WriteCommentNo, -1);
  // The sample server keeps the comment written: the reloaded page lists it after the scripted one.
  EXPECT_EQ(CommentNos(), (std::vector<int32_t>{1, 3}));

  // Open uses p2 as the author by default, so from here the article's own author has blocked the
  // player. The click must show the box, close the window and send nothing.
  CDFriend::Get()->BlockerOrvikPlayerIds = {"p2"};
  post_->CommentInput->SetValue("hello");
  post_->OnClickCommentWrite();
  Frames(2);
  EXPECT_EQ(LastBox(), static_cast<int32_t>(Ref_MessageBox::Blocked_User_Timeline_Reply_Failed));
  EXPECT_FALSE(post_->IsShowWindow());
  ASSERT_TRUE(QueueIdle());
  // Still the one write from before: "hello" was never sent.
  EXPECT_EQ(Bodies(kWriteComment).size(), 1u);
}

// The send button follows IsWriteComment: off while nothing but blanks is typed, on with text,
// and off again once the written comment has cleared the input.
TEST_F(TimelinePostWindowTest, TheSendButtonIsOnOnlyWithSomethingToSend) {
  Replies(R"({"replies": {")" + std::string(kComments) + R"(": )" + CommentPage({Comment(1, "p2")}, 1) + "}}");
  Open();
  ASSERT_TRUE(Sent(kComments, 1));
  // The button is looked up by its path in the template, so renaming or moving it there has to be
  // matched here.
  rt::GameObject* sendObject = post_->GetGameObject()->FindChild("Bg/Btn_Send");
  auto* send = sendObject ? sendObject->GetComponent<rt::ui::UIButton>() : nullptr;
  ASSERT_NE(send, nullptr);
  Frames(1);
  EXPECT_FALSE(send->isEnabled()) << "an empty input";
  const struct {
    const char* text;
    // The cases switch between on and off so that a button stuck in one state is caught. The last
    // one leaves "a b" in the input, which the click below needs in order to send anything.
    bool on;
  } typed[] = {{"   ", false}, {"hi", true}, {" \n ", false}, {"", false}, {"a b", true}};
  for (const auto& t : typed) {
    post_->CommentInput->SetValue(t.text);
    post_->OnChangeInput();
    Frames(1);
    EXPECT_EQ(send->isEnabled(), t.on) << "typed \"" << t.text << "\"";
  }
  post_->OnClickCommentWrite();
  // Waiting for the second page request means that the write has been answered and the reload has
  // begun.
  ASSERT_TRUE(Sent(kComments, 2));
  Frames(2);
  ASSERT_EQ(Bodies(kWriteComment).size(), 1u);
  EXPECT_EQ(post_->CommentInput->value(), "");
  EXPECT_FALSE(send->isEnabled()) << "the input was cleared by the write";
}

TEST_F(TimelinePostWindowTest, AnotherArticleStartsAfreshAndALatePageOfTheFirstIsDroppedWithItsCount) {
  // Two replies in order, one for each Open, and each comment names the article it belongs to.
  Replies(R"({"replies": {")" + std::string(kComments) + R"(": [)" + CommentPage({Comment(1, "p2", 0, "art-1")}, 1) + "," +
          CommentPage({Comment(7, "p2", 0, "art-2")}, 1) + "]}}");
  Open("art-1");
  ASSERT_TRUE(Sent(kComments, 1));
  Frames(2);
  // The second article is opened while the first is still showing, without a close in between.
  Open("art-2");
  ASSERT_TRUE(Sent(kComments, 2));
  Frames(2);
  EXPECT_EQ(Text(Bodies(kComments).back(), "articleId"), "art-2");
  EXPECT_EQ(CommentNos(), (std::vector<int32_t>{7}));
  // The record type has to be written ::Comment, because plain Comment names the JSON helper in
  // this namespace.
  auto late = std::make_shared<::Comment>();
  late->articleId = std::string("art-1");
  late->commentNo = 2;
  // Hands over a page of art-1 directly, as if its reply had come after art-2 was opened. Neither
  // comment 2 nor the count of 9 may reach the open article, whose own reply set the count to 1.
  CDTimelineLists::Get()->Comments({late}, 9);
  EXPECT_EQ(CommentNos(), (std::vector<int32_t>{7}));
  EXPECT_EQ(article_->commentCount, 1) << "the first article's count is not this one's";
  EXPECT_TRUE(post_->IsShowWindow());
  QmUIWindow::CloseWindow(post_);
  Frames(2);
  EXPECT_FALSE(post_->IsShowWindow());
  EXPECT_TRUE(post_->List.Comments().empty()) << "hiding drops the rows";
}

}  // namespace
