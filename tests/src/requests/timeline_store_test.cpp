// The timeline store: what each setter keeps and which window it asks to refresh.

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "network/messages/social_records.h"
#include "requests/qm_timeline_mgr.h"
#include "runtime/base/global_reset.h"
#include "../timeline_windows_fake.h"

namespace {


// Sets just the id and content, so a test that reads any other field of the article has to fill it
// in itself.
std::shared_ptr<Article> MakeArticle(const std::string& id, const std::string& content = "") {
  auto a = std::make_shared<Article>();
  a->articleId = id;
  a->content = content;
  return a;
}
std::shared_ptr<Comment> MakeComment(int32_t no, const std::string& content = "") {
  auto c = std::make_shared<Comment>();
  c->commentNo = no;
  c->content = content;
  return c;
}

// Members are built in declaration order, so the harness exists before Get() is called for the
// store. SetUp then installs the recorder, and the tests read its calls as the refreshes the store
// asked for.
class TimelineStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { windows_->Install(); }
  // The store is reached through a global, so resetting the global state keeps one test's articles
  // out of the next.
  void TearDown() override { rt::ResetGlobalState(); }
  // Dereferences articleId, so a null entry or an article without an id in the store would break
  // this helper rather than fail an expectation.
  std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (const auto& a : store_->Articles()) ids.push_back(*a->articleId);
    return ids;
  }
  testing_support::EngineHarness harness_;
  std::shared_ptr<RecordingTimelineWindows> windows_ = std::make_shared<RecordingTimelineWindows>();
  QmTimelineMgr* store_ = QmTimelineMgr::Get();
};

TEST_F(TimelineStoreTest, OneStoreOnAPersistentObjectOfItsOwn) {
  ASSERT_NE(store_, nullptr);
  EXPECT_EQ(QmTimelineMgr::Get(), store_);
  EXPECT_EQ(store_->GetGameObject()->Name(), "QmTimelineMgr");
}

TEST_F(TimelineStoreTest, PagesAppendAsTheyComeAndOneArticleReplacesItsNamesakeInPlace) {
  // The null in the middle is dropped while its neighbours stay in order: three entries in, a1 and
  // a2 kept. The second page then appends another a1 without looking for the first.
  store_->SetByArticle(std::vector<std::shared_ptr<Article>>{MakeArticle("a1"), nullptr, MakeArticle("a2")});
  store_->SetByArticle(std::vector<std::shared_ptr<Article>>{MakeArticle("a1")});
  EXPECT_EQ(Ids(), (std::vector<std::string>{"a1", "a2", "a1"})) << "duplicates are kept";
  EXPECT_EQ(windows_->calls, (std::vector<std::string>{"Main", "Main"}));
  store_->SetByArticle(proto::List<proto::Obj<Article>>{});
  EXPECT_EQ(windows_->calls.size(), 2u) << "a missing page does nothing";

  windows_->calls.clear();
  // Passing a single article picks the overload that searches by id. Here a2 sits at index 1 and
  // is swapped there, so the order a1, a2, a1 holds.
  store_->SetByArticle(MakeArticle("a2", "edited"));
  EXPECT_EQ(Ids(), (std::vector<std::string>{"a1", "a2", "a1"}));
  EXPECT_EQ(*store_->Articles()[1]->content, "edited");
  EXPECT_TRUE(windows_->calls.empty()) << "a replacement refreshes nothing";
  // No a3 is stored yet, so the same overload falls back to appending and, unlike a replacement,
  // asks for a refresh.
  store_->SetByArticle(MakeArticle("a3"));
  EXPECT_EQ(Ids().back(), "a3");
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"Main"});
  store_->AddArticle(MakeArticle("a4"));
  EXPECT_EQ(windows_->calls.back(), "Add:a4:reset");
}

TEST_F(TimelineStoreTest, CommentsReplaceByNumberAndRefreshTheArticleWindow) {
  // Two calls leave a single Post on record, because replacing comment 2 asks for nothing. The new
  // comment 3 below brings the second.
  store_->SetByComment(std::vector<std::shared_ptr<Comment>>{MakeComment(1), MakeComment(2)});
  store_->SetByComment(MakeComment(2, "edited"));
  ASSERT_EQ(store_->Comments().size(), 2u);
  EXPECT_EQ(*store_->Comments()[1]->content, "edited");
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"Post"});
  store_->SetByComment(MakeComment(3));
  EXPECT_EQ(store_->Comments().size(), 3u);
  EXPECT_EQ(windows_->calls.size(), 2u);
}

TEST_F(TimelineStoreTest, RemovingTakesOnlyTheFirstMatchAndAnUnknownIdTouchesNothing) {
  store_->SetByArticle(std::vector<std::shared_ptr<Article>>{MakeArticle("a1"), MakeArticle("a2"), MakeArticle("a1")});
  // Drops the Main recorded for the page above, so what follows shows the removals alone.
  windows_->calls.clear();
  store_->RemoveArticle("zz");
  EXPECT_EQ(Ids().size(), 3u);
  EXPECT_TRUE(windows_->calls.empty());
  store_->RemoveArticle("a1");
  EXPECT_EQ(Ids(), (std::vector<std::string>{"a2", "a1"}));
  EXPECT_EQ(windows_->calls, std::vector<std::string>{"Remove:a1"});
}

TEST_F(TimelineStoreTest, ClearingArticlesClearsCommentsButNotTheOtherWayRound) {
  store_->SetByArticle(std::vector<std::shared_ptr<Article>>{MakeArticle("a1")});
  store_->SetByComment(std::vector<std::shared_ptr<Comment>>{MakeComment(1)});
  // These two lists are filled through their accessors, to show that the clears cover them as well
  // as the lists behind the setters.
  store_->ArticleList().push_back(std::make_shared<GameFeedArticle>());
  store_->CommentList().push_back(std::make_shared<ArticleComment>());
  store_->CommentClear();
  EXPECT_EQ(store_->Articles().size(), 1u);
  EXPECT_EQ(store_->ArticleList().size(), 1u);
  EXPECT_TRUE(store_->Comments().empty());
  EXPECT_TRUE(store_->CommentList().empty());
  // CommentClear has just emptied the comments, so one is put back; otherwise the last expectation
  // would hold whatever ArticleClear did.
  store_->SetByComment(std::vector<std::shared_ptr<Comment>>{MakeComment(1)});
  store_->ArticleClear();
  EXPECT_TRUE(store_->Articles().empty());
  EXPECT_TRUE(store_->ArticleList().empty());
  EXPECT_TRUE(store_->Comments().empty());
}

}  // namespace
