// The timeline article requests over the wire: the id-then-body chain and its wait, writing,
// removing, reporting and hiding, readers and tags.

#include "context/level/cd_level_up_result.h"
#include "context/menu/cd_main_menu.h"
#include "context/social/cd_guest_book.h"
#include "context/timeline/cd_timeline.h"
#include "context/profile/cd_profile.h"
#include "gamedata/framework/qm_language.h"
#include "network/messages/social_messages.h"
#include "requests/qm_request_timeline.h"
#include "requests/qm_timeline_mgr.h"
#include "../social_requests_fixture.h"
#include "../timeline_windows_fake.h"

// Sends the timeline, comment and notice requests to a scripted server and checks both the bodies
// sent and what reached the windows. A recorder installed in set-up stands in for the timeline
// windows: it lists the ids, bodies and calls it receives, in order. Some replies also hand it a
// chain hold, which keeps the shared wait up until the last copy is dropped. Tests therefore move
// that hold to a local or reset it before they expect the wait to be over. Recorded calls add up
// within a test, so they are cleared before a new step is compared.
class TimelineRequestsTest : public SocialRequestsTest {
 protected:
  void SetUp() override {
    SocialRequestsTest::SetUp();
    timeline_->Install();
    // A fixed read time lets the id page test compare the exact number sent as socialReadTime.
    ClientData::MyUser()->SocialReadTime = 1699999999000;
  }
  // Looks at the CheckOnce lock alone; a wait held under another key would not show here.
  bool Waiting() { return QmUiServices::IsPacketWaitHeld(eQmLock::CheckOnce); }
  // Made anew with the fixture for each test, so no record carries over from one test to the next.
  std::shared_ptr<RecordingTimelineWindows> timeline_ = std::make_shared<RecordingTimelineWindows>();
};

// All articles: the id page's wait goes on through the bodies until the window's step is done.
TEST_F(TimelineRequestsTest, AnIdPageKeepsTheWaitThroughItsBodiesAndHandsNoticesFirst) {
  // The sample server answers a later page with none: the page at 50 is given here.
  Replies(R"({"replies": {"dovrel_social://v1/timeline/article/getArticleIds":
    {"data": {"articleIds": ["art-2", "art-1"], "noticeIds": ["notice-1"]}}}})");
  ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_GetArticleIds(50)));
  auto sent = Bodies("dovrel_social://v1/timeline/article/getArticleIds").back();
  EXPECT_EQ(Text(sent, "readerId"), kOwnId);
  EXPECT_EQ(Int64(sent, "offset"), 50);
  EXPECT_EQ(Int64(sent, "limit"), 50);
  EXPECT_EQ(Int64(sent, "socialReadTime"), 1699999999000);
  // The reply names the articles before the notice, yet the notice comes out first: the handler
  // sets this order, not the reply.
  EXPECT_EQ(timeline_->ids, (std::vector<std::string>{"notice-1", "art-2", "art-1"}));
  EXPECT_TRUE(Waiting()) << "held for the bodies";
  // Passes on the hold that came with the ids, so the wait has no gap between the two requests.
  // The false says these are feed bodies, not the sources of shared articles.
  ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_GetArticles(timeline_->ids, false,
                                                                QmRequestTimeline::eUIType::Main, timeline_->chain)));
  EXPECT_EQ(timeline_->mainBodies, (std::vector<std::string>{"notice-1", "art-2", "art-1"}));
  EXPECT_TRUE(timeline_->tagBodies.empty()) << "never the hashtag window";
  EXPECT_TRUE(Waiting()) << "the page-adding step holds it";
  // Source articles of shares only stored, then the step lets go.
  QmChainHold step = timeline_->chain;
  // Leaves the local copy as the only hold the test keeps, so that dropping it further down must
  // end the wait.
  timeline_->chain.reset();
  // With true the body goes to the share sources only, which is why the main list still counts
  // three afterwards.
  ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_GetArticles({"art-1"}, true, QmRequestTimeline::eUIType::Main, step)));
  EXPECT_EQ(timeline_->shareSources, std::vector<std::string>{"art-1"}) << "the one source asked for";
  EXPECT_EQ(timeline_->mainBodies.size(), 3u);
  step.reset();
  EXPECT_FALSE(Waiting());
}

// Fails each half of the chain in turn. A failed id page must hand no hold to the window, and
// failed bodies must give up the one they were passed; otherwise the wait would stay up for good.
TEST_F(TimelineRequestsTest, AFailedIdOrBodyRequestLetsTheWaitGo) {
  struct Case {
    const char* uri;
    bool ids;
  };
  const Case cases[] = {{"dovrel_social://v1/timeline/article/getArticleIds", true},
                        {"dovrel_social://v1/timeline/article/getArticles", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uri);
    // Puts the sample replies back for each case: the first case makes the id page fail, but the
    // second needs it to succeed before its bodies can fail.
    ReplyFile("social_replies.json");
    Replies(std::string(R"({"replies": {")") + c.uri + R"(": {"result": 600003}}})");
    timeline_->chain.reset();
    if (c.ids) {
      ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_GetArticleIds(0)));
    } else {
      ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_GetArticleIds(0)));
      // Takes the hold out of the recorder, so that the check after the branch shows the failed
      // body request handed none back.
      QmChainHold chain = timeline_->chain;
      timeline_->chain.reset();
      ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_GetArticles(timeline_->ids, false,
                                                                    QmRequestTimeline::eUIType::Main, chain)));
      chain.reset();
    }
    EXPECT_FALSE(timeline_->chain);
    EXPECT_FALSE(Waiting());
  }
}

TEST_F(TimelineRequestsTest, TheOwnTabLetsTheWaitGoAndHashtagBodiesReachOnlyTheirWindow) {
  ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_GetArticleIdsOfAuthor(0)));
  EXPECT_EQ(Text(Bodies("dovrel_social://v1/timeline/article/getArticleIdsOfAuthor").back(), "authorId"), kOwnId);
  EXPECT_EQ(timeline_->ids, std::vector<std::string>{"art-3"});
  // The own tab's ids arrive without a hold, unlike the main and hashtag pages, so the wait ends
  // with the id request itself.
  EXPECT_FALSE(timeline_->chain);
  EXPECT_FALSE(Waiting());
  ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_GetArticleIdsByHashTagReq("garden", 0)));
  EXPECT_EQ(Text(Bodies("dovrel_social://v1/timeline/article/getArticleIdsByHashtag").back(), "hashTag"), "garden");
  EXPECT_EQ(timeline_->tagIds, std::vector<std::string>{"art-1"});
  QmChainHold chain = timeline_->chain;
  timeline_->chain.reset();
  // The window type picks the receiver: Tag fills the tag bodies and leaves the main ones empty,
  // the reverse of the first test.
  ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_GetArticles(timeline_->tagIds, false,
                                                                QmRequestTimeline::eUIType::Tag, chain)));
  // From here only the hold delivered with the bodies can keep the wait up, so the next wait check
  // proves that it was passed on.
  chain.reset();
  EXPECT_EQ(timeline_->tagBodies, std::vector<std::string>{"art-1"}) << "the hashtag's one article";
  EXPECT_TRUE(timeline_->mainBodies.empty());
  EXPECT_TRUE(Waiting()) << "the hashtag window's rows let go";
  timeline_->chain.reset();
  EXPECT_FALSE(Waiting());
}

// A game-feed post: written in the current language, its share button switched off, its price
// charged only when it has one, and a refusal for the price names the kind's own currency.
TEST_F(TimelineRequestsTest, AGameFeedPostIsWrittenInTheCurrentLanguageAndTurnsItsShareButtonOff) {
  Quenmar::GameData::QmLanguage::CurrentLanguage = Quenmar::GameData::QmLanguage::eDefine::_Eng;
  // Switched on first, so that finding it off later shows the post did it.
  CDLevelUpResult::Get()->SetIsBtnShare(true);
  WriteGameFeedArticle post;
  post.nickname = "Mira";
  post.level = 6;
  post.content = "Level up!";
  post.type = 1;
  post.tag = "#levelup";
  post.value1 = "6";
  // A value that must not be sent: the body has to carry "en" from the current language instead.
  post.lang = "xx";
  ClientData::MyUser()->Profile->SetHeart(30);
  timeline_->Show(eQmWindowType::TimeLine_Write);
  ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_WriteGameFeedArticle(post)));
  auto sent = Bodies("dovrel_game://v1/timeline/writeGameFeedArticle").back();
  EXPECT_EQ(Text(sent, "lang"), "en");
  EXPECT_EQ(Text(sent, "gameFeedTags"), "#levelup");
  EXPECT_EQ(Int64(sent, "gameFeedType"), 1);
  // The post has no author in its body; the key is absent, not merely empty.
  EXPECT_EQ(sent->Find("authorId"), nullptr);
  EXPECT_FALSE(CDLevelUpResult::Get()->IsBtnShare());
  ASSERT_FALSE(timeline_->calls.empty());
  EXPECT_EQ(timeline_->calls.front(), "CloseWrite");
  EXPECT_EQ(MessageIds().back(), QmRequestTimeline::kTimeline_Write_Success);
  EXPECT_EQ(ClientData::MyUser()->Profile->Heart(), 30) << "no price, no charge";
  // A shared article goes to the main list after its source, without a scroll reset.
  Replies(R"({"replies": {"dovrel_game://v1/timeline/writeGameFeedArticle": {"data": {"sharePriceType": 2, "sharePriceValue": 5,
    "article": {"articleId": "art-5", "type": 1, "gameFeed": {"type": 12, "value1": "art-1"}}}}}})");
  timeline_->calls.clear();
  // The post's own value1 is still "6", so the share target art-1 can only come from the article
  // in the reply.
  post.type = 12;
  ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_WriteGameFeedArticle(post)));
  EXPECT_EQ(timeline_->calls, (std::vector<std::string>{"CloseWrite", "ShareTarget:art-1", "Add:art-5"}));
  // The reply prices the share at 5, so the 30 hearts left untouched by the first post become 25.
  EXPECT_EQ(ClientData::MyUser()->Profile->Heart(), 25);
  // Refused: the write window stays; 302004 is taken with its own box, any other code shows 7080.
  Replies(R"({"replies": {"dovrel_game://v1/timeline/writeGameFeedArticle": {"result": 302004}}})");
  timeline_->calls.clear();
  // Earlier boxes stay in the list, so the refusal is measured as exactly one more than before.
  const size_t boxes = Ui().Shown().size();
  ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_WriteGameFeedArticle(post)));
  EXPECT_TRUE(timeline_->calls.empty());
  EXPECT_EQ(Ui().Shown().size(), boxes + 1);
  Replies(R"({"replies": {"dovrel_game://v1/timeline/writeGameFeedArticle": {"result": 600003}}})");
  ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_WriteGameFeedArticle(post)));
  const auto ids = MessageIds();
  EXPECT_NE(std::find(ids.begin(), ids.end(), QmRequestTimeline::kTimeline_Write_Failed), ids.end());
  EXPECT_FALSE(Waiting());
  // The language is global state, so it is set to Japanese again for whatever runs next in the
  // same process.
  Quenmar::GameData::QmLanguage::CurrentLanguage = Quenmar::GameData::QmLanguage::eDefine::_Jpn;
}

TEST_F(TimelineRequestsTest, RemovingReportingAndHidingDropTheirRowsAndCloseTheirWindows) {
  // Both windows have to be shown, as the expected calls include closing each of them.
  timeline_->Show(eQmWindowType::TimeLine_post);
  timeline_->Show(eQmWindowType::TimeLine_Setting);
  struct Case {
    // A factory rather than a routine, so that each request is made when its case runs and not
    // while the table is built.
    std::function<rt::Routine()> routine;
    std::vector<std::string> calls;
    int32_t box;
  };
  // The order of the calls is part of each case: removing and reporting close the windows before
  // the row goes, hiding drops the row first. Removing uses the id it was given, art-3, while the
  // other two ask for art-1 and drop art-9.
  const std::vector<Case> cases = {
      {[] { return QmRequestTimeline::_Timeline_RemoveArticle("art-3"); },
       {"Close:post", "Close:setting", "ShareCount:art-3", "Remove:art-3"}, QmRequestTimeline::kTimeline_Delete_Confirm},
      // The row named by the setting window, not by the reply.
      {[] { return QmRequestTimeline::_Timeline_ReportArticle("art-1", "1"); },
       {"Close:post", "Close:setting", "Remove:art-9"}, QmRequestTimeline::kTimeline_Hide_After_Report},
      {[] { return QmRequestTimeline::_Timeline_DiscardArticle("art-1"); },
       {"Remove:art-9", "Close:post", "Close:setting"}, QmRequestTimeline::kTimeline_Hide_Confirm},
  };
  for (const Case& c : cases) {
    timeline_->calls.clear();
    ASSERT_TRUE(RunBeside(c.routine()));
    EXPECT_EQ(timeline_->calls, c.calls);
    EXPECT_EQ(MessageIds().back(), c.box);
    EXPECT_FALSE(Waiting());
  }
  EXPECT_EQ(Text(Bodies("dovrel_social://v1/timeline/article/reportArticle").back(), "reportType"), "1");
}

TEST_F(TimelineRequestsTest, ReadersAndTagsReachTheirWindows) {
  ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_GetLoveReaders(0, "art-1")));
  EXPECT_EQ(timeline_->calls, (std::vector<std::string>{"Love:art-1:2", "Players:1:2"})) << "the reader list's article";
  ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_GetRecommendHashTagsReq()));
  EXPECT_EQ(timeline_->tags, (std::vector<std::string>{"#garden", "#harvest"}));
  // A failed love leaves the row as the player changed it: nothing is called back.
  Replies(R"({"replies": {"dovrel_social://v1/timeline/article/preferArticle": {"result": 600003}}})");
  timeline_->calls.clear();
  ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_PreferArticle("art-1", true)));
  // Shows that the request did go out, so the empty call list below is the result of its failure
  // and not of a request never made.
  EXPECT_TRUE(Flag(Bodies("dovrel_social://v1/timeline/article/preferArticle").back(), "addOrSubtract"));
  EXPECT_TRUE(timeline_->calls.empty());
  EXPECT_FALSE(Waiting());
}

// Comments: the first page empties the store first; a written comment is never inserted by
// itself; the setting window names the row that goes.
TEST_F(TimelineRequestsTest, CommentPagesWritesAndRemovalsFollowTheServerAndTheSettingWindow) {
  // One comment is put in beforehand, so that an empty store afterwards means the request cleared
  // it.
  QmTimelineMgr::Get()->Comments().push_back(std::make_shared<Comment>());
  Replies(R"({"replies": {"dovrel_social://v1/timeline/comment/getComments": {"result": 600003}}})");
  ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_GetTimeLineComments("art-1", 0)));
  EXPECT_TRUE(QmTimelineMgr::Get()->Comments().empty()) << "emptied even though the request failed";
  EXPECT_TRUE(timeline_->calls.empty());
  Replies(R"({"replies": {"dovrel_social://v1/timeline/comment/getComments": {"data": {"comments": [
    {"articleId": "art-1", "commentNo": 1, "commenterId": "loopback-friend-1", "content": "Lovely!"},
    {"articleId": "art-1", "commentNo": 2, "commenterId": "loopback-player-2", "content": "So orange"}], "commentCount": 2}}}})");
  // A later page, starting at 20, must report its two listed comments and the total from the
  // reply, in that order.
  ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_GetTimeLineComments("art-1", 20)));
  EXPECT_EQ(Int64(Bodies("dovrel_social://v1/timeline/comment/getComments").back(), "limit"), 20);
  EXPECT_EQ(timeline_->calls, (std::vector<std::string>{"Comments:2", "CommentCount:2"}));
  // A page without its list changes nothing.
  Replies(R"({"replies": {"dovrel_social://v1/timeline/comment/getComments": {"data": {"commentCount": 9}}}})");
  timeline_->calls.clear();
  // The total of 9 is ignored along with the missing list: neither a list call nor a count call is
  // made.
  ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_GetTimeLineComments("art-1", 20)));
  EXPECT_TRUE(timeline_->calls.empty());

  WriteComment com;
  com.authorId = kOwnId;
  com.articleId = "art-1";
  com.content = "Thanks!";
  com.commenterNickname = "Mira";
  com.commenterLevel = 5;
  // Filled in only to show that it is left out of the body, like the author id set above.
  com.tagPlayerIds = {"x"};
  ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_WriteComment(com)));
  auto sent = Bodies("dovrel_social://v1/timeline/comment/writeComment").back();
  EXPECT_EQ(Text(sent, "content"), "Thanks!");
  EXPECT_EQ(sent->Find("authorId"), nullptr);
  // The key is spelled as it goes over the wire. Either no such key or a value that is no list
  // passes.
  const OVValue* tagged = sent->Find("tagePlayerIds");
  EXPECT_TRUE(!tagged || !tagged->AsList()) << "no tagged players are sent";
  EXPECT_EQ(timeline_->calls, (std::vector<std::string>{"Written:3"}));
  timeline_->Show(eQmWindowType::TimeLine_Setting);

  // The factories below capture this pointer by value, so all three requests act on the same
  // comment.
  auto comment = std::make_shared<Comment>();
  comment->articleId = "art-1";
  comment->commentNo = 2;
  struct Case {
    std::function<rt::Routine()> routine;
    const char* uri;
    int32_t box;
  };
  const std::vector<Case> cases = {
      {[=] { return QmRequestTimeline::_Timeline_DeleteComment(comment); }, "deleteComment",
       QmRequestTimeline::kTimeline_Delete_Confirm},
      {[=] { return QmRequestTimeline::_Timeline_ReportComment(comment); }, "reportComment",
       QmRequestTimeline::kTimeline_Hide_After_Report},
      {[=] { return QmRequestTimeline::_Timeline_DiscardComment(comment); }, "discardComment",
       QmRequestTimeline::kTimeline_Hide_Confirm},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uri);
    timeline_->calls.clear();
    ASSERT_TRUE(RunBeside(c.routine()));
    auto body = Bodies(std::string("dovrel_social://v1/timeline/comment/") + c.uri).back();
    EXPECT_EQ(Int64(body, "commentNo"), 2);
    // The request names comment 2, but the row dropped is 4, the one the setting window holds. The
    // two numbers differ so that a mix-up would show.
    EXPECT_EQ(timeline_->calls, (std::vector<std::string>{"RemoveComment:4", "Close:setting"}));
    EXPECT_EQ(MessageIds().back(), c.box);
  }
  // The report call takes no type, so the "1" is supplied by the routine itself.
  EXPECT_EQ(Text(Bodies("dovrel_social://v1/timeline/comment/reportComment").back(), "reportType"), "1");
  EXPECT_FALSE(Waiting());
}

// The sample's feed: each article's reply count is the count its comment page gives and lists, so
// opening an article never changes the count its row showed.
TEST_F(TimelineRequestsTest, EachSampleArticleCountsTheCommentsItsPageLists) {
  CDTimelineLists::Articles bodies;
  // Listens to the feed directly because the comment counts are needed and the recorder's main
  // list keeps ids only. The hold handed to this listener is dropped as soon as it returns.
  rt::ScopedConnection heard =
      CDTimelineLists::Get()->OnFeedBodies().Connect([&](const CDTimelineLists::Articles& list, QmChainHold) { bodies = list; });
  ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_GetArticleIds(0)));
  ASSERT_FALSE(timeline_->ids.empty());
  QmChainHold chain = timeline_->chain;
  timeline_->chain.reset();
  ASSERT_TRUE(RunBeside(
      QmRequestTimeline::_Timeline_GetArticles(timeline_->ids, false, QmRequestTimeline::eUIType::Main, chain)));
  // Both copies of the feed's hold go before the comment pages are asked for, so those requests
  // start without the feed's wait.
  chain.reset();
  timeline_->chain.reset();
  // Without this, an article whose body never came would simply be skipped by the loop.
  ASSERT_EQ(bodies.size(), timeline_->ids.size());
  for (const auto& article : bodies) {
    const std::string id = article->articleId.value_or("");
    SCOPED_TRACE(id);
    timeline_->calls.clear();
    ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_GetTimeLineComments(id, 0)));
    const std::string n = std::to_string(article->commentCount);
    // The same number is expected twice: once as the number of comments listed, once as the total
    // given. An article counting 3 must yield "Comments:3" and "CommentCount:3".
    EXPECT_EQ(timeline_->calls, (std::vector<std::string>{"Comments:" + n, "CommentCount:" + n}));
  }
}

TEST_F(TimelineRequestsTest, CommentLoversUpdateTheShownCountOfTheSympathyWindowsComment) {
  ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_GetLoveCommentReaders(0, "art-1", 3)));
  // The first number is the comment asked about, 3, and the second its count, 1. The comment's
  // count is updated before the reader list is filled.
  EXPECT_EQ(timeline_->calls, (std::vector<std::string>{"CommentLove:3:1", "Players:1:1"}));
  auto comment = std::make_shared<Comment>();
  comment->articleId = "art-1";
  comment->commentNo = 3;
  ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_LoveComment(comment, false)));
  auto sent = Bodies("dovrel_social://v1/timeline/comment/loveComment").back();
  EXPECT_FALSE(Flag(sent, "loveOrNot"));
  EXPECT_EQ(Int64(sent, "commentNo"), 3);
}

// Every notice page clears the timeline's badge; the social badge is then the guest book's.
TEST_F(TimelineRequestsTest, NoticeCountsAndPagesKeepTheMainMenuBadgesInStep) {
  // The social badge is a sum: 3 unread guest book entries and 2 timeline notices make 5. Once a
  // notice page clears the timeline's part, 3 remain.
  CDGuestBook::Get()->SetUnreadCount(3);
  ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_GetPlayerNoticeCount()));
  EXPECT_EQ(CDTimeline::Get()->NoticeCount(), 2);
  EXPECT_EQ(CDMainMenu::Get()->TimelineAlarmCount(), 2);
  EXPECT_EQ(CDMainMenu::Get()->SocialAlarmCount(), 5);
  for (const char* page : {R"({"playerNotices": [{"noticeSeq": 1}]})", R"({"playerNotices": []})"}) {
    SCOPED_TRACE(page);
    // Raised again in each pass, so that the page without notices also has a badge to clear.
    CDTimeline::Get()->SetNoticeCount(4);
    Replies(std::string(R"({"replies": {"dovrel_social://v1/timeline/playernotice/getPlayerNotices": {"data": )") + page + "}}}");
    ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_GetPlayerNotices(50)));
    EXPECT_EQ(CDTimeline::Get()->NoticeCount(), 0);
    EXPECT_EQ(CDMainMenu::Get()->SocialAlarmCount(), 3);
  }
  auto sent = Bodies("dovrel_social://v1/timeline/playernotice/getPlayerNotices").back();
  EXPECT_EQ(Int64(sent, "offset"), 50);
  // Only the offset is passed in; the span of 10 days is filled in by the routine.
  EXPECT_EQ(Int64(sent, "beforeDays"), 10);
  EXPECT_EQ(timeline_->calls, (std::vector<std::string>{"Notices:1", "Notices:0"}));
}

// A read timeline notice opens its article under the same wait; a failed read lets the wait go.
TEST_F(TimelineRequestsTest, ReadingATimelineNoticeOpensItsArticleUnderTheSameWait) {
  CDTimeline::Get()->SelectNoticeContentId = "art-1";
  // Sent through the queue and then pumped by the test, so that the wait can be watched between
  // the read and the article it opens.
  ASSERT_TRUE(QmRequestTimeline::Queue("QmRequest._Timeline_ReadPlayerNotice", QmRequestTimeline::_Timeline_ReadPlayerNotice(11)));
  bool gap = false;
  ASSERT_TRUE(Pump([&] {
    // Notes a moment at which the wait is down and the article has not been opened yet. The flag
    // is only ever raised, so a single such moment is enough to fail the test.
    gap |= !Waiting() && timeline_->calls.empty();
    return !timeline_->calls.empty();
  }));
  EXPECT_FALSE(gap) << "no moment without the wait between the read and the article";
  EXPECT_EQ(timeline_->calls, std::vector<std::string>{"Open:art-1"});
  // The article id comes from the selected content id; the 11 passed in is the notice's own
  // number.
  EXPECT_EQ(Text(Bodies("dovrel_social://v1/timeline/article/getArticle").back(), "articleId"), "art-1");
  ASSERT_TRUE(QueueIdle());
  EXPECT_FALSE(Waiting());
  Replies(R"({"replies": {"dovrel_social://v1/timeline/playernotice/readPlayerNotice": {"result": 600003}}})");
  // The successful read above already fetched one article, so the failed reads are compared with
  // this count and not with zero.
  const size_t articles = Bodies("dovrel_social://v1/timeline/article/getArticle").size();
  ASSERT_TRUE(RunBeside(QmRequestTimeline::_Timeline_ReadPlayerNotice(11)));
  ASSERT_TRUE(RunBeside(QmRequestTimeline::_Guestbook_ReadPlayerNotice(12)));
  // A few more frames give a wrongly started article request the time to show up before the count
  // is compared.
  Frames(5);
  EXPECT_EQ(Bodies("dovrel_social://v1/timeline/article/getArticle").size(), articles);
  EXPECT_EQ(Int64(Bodies("dovrel_social://v1/timeline/playernotice/readPlayerNotice").back(), "noticeSeq"), 12);
  EXPECT_FALSE(Waiting());
}

// A deleted notice is one request under its own wait: it opens no article, whatever was tapped last.
TEST_F(TimelineRequestsTest, DeletingANoticeOpensNoArticleAndLetsTheWaitGo) {
  // Set as if a notice had just been tapped, so that a delete which followed the same path as a
  // read would open art-1.
  CDTimeline::Get()->SelectNoticeContentId = "art-1";
  for (const char* reply : {R"({"data": {}})", R"({"result": 600003})"}) {
    SCOPED_TRACE(reply);
    Replies(std::string(R"({"replies": {"dovrel_social://v1/timeline/playernotice/deletePlayerNotice": )") + reply + "}}");
    ASSERT_TRUE(QmRequestTimeline::Queue("QmRequest._Timeline_DeletePlayerNotice",
                                         QmRequestTimeline::_Timeline_DeletePlayerNotice(21)));
    // The wait is up as soon as the request is queued, before the test lets a frame pass.
    EXPECT_TRUE(Waiting());
    ASSERT_TRUE(QueueIdle());
    Frames(5);
    EXPECT_FALSE(Waiting());
  }
  // One request per reply, the accepted and the refused one, so a refusal is not sent again.
  EXPECT_EQ(Bodies("dovrel_social://v1/timeline/playernotice/deletePlayerNotice").size(), 2u);
  EXPECT_EQ(Int64(Bodies("dovrel_social://v1/timeline/playernotice/deletePlayerNotice").back(), "noticeSeq"), 21);
  EXPECT_TRUE(Bodies("dovrel_social://v1/timeline/article/getArticle").empty());
  EXPECT_TRUE(timeline_->calls.empty());
}
