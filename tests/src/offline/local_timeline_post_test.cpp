// The local timeline store (articles, comments, love marks) and the post box's item posts.

#include <gtest/gtest.h>

#include "network/json/qm_net_function.h"
#include "network/messages/timeline_write_records.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_postbox.h"
#include "offline/qm_db_timeline.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_requests.h"
#include "src/offline/local_fixture.h"

namespace offline_test {
namespace {

using Quenmar::GameData::Ref_MailBox;

// Exercises the local timeline store and the post box as plain objects, with no command run in
// between. The static Write functions build articles and comments from loose values or from a
// message's record, and the store then files them by author and article id. Filed articles stay
// shared with the caller, so counts the store raises can be read on the test's own pointer. The
// last test turns to the post box, where the key returned by AddPost identifies a post. timeline_
// is a fixture member, so each test begins with a store of its own.
class LocalTimelineTest : public LocalTest {
 protected:
  QmDBTimeline timeline_;
};

TEST_F(LocalTimelineTest, TwoArticlesOfOneSecondAreKeptApart) {
  // Both writes have the same author and the same clock time, so an id made of these two alone
  // would collide.
  auto first = QmDBGameFeedArticle::Write("ann", "Ann", 3, 1, "hello");
  auto second = QmDBGameFeedArticle::Write("ann", "Ann", 3, 1, "again");
  EXPECT_NE(first->articleId, second->articleId);
  // rfind with start position 0 can only match at the front, which makes this a prefix test: the
  // id opens with the author's id and a dash.
  EXPECT_EQ(first->articleId.rfind("ann-", 0), 0u);
  EXPECT_TRUE(timeline_.AddArticle(first));
  EXPECT_TRUE(timeline_.AddArticle(second));
  EXPECT_FALSE(timeline_.AddArticle(first));  // an id is filed once
  auto ids = timeline_.GetArticleIds("ann", 10, 5);
  ASSERT_TRUE(ids);
  EXPECT_EQ(ids->size(), 2u);
  EXPECT_EQ(timeline_.GetArticleIds("ann", 0, 100), ids);  // the local store does not page
  // An author with no articles gives an empty result, not a list of length zero.
  EXPECT_FALSE(timeline_.GetArticleIds("bob", 0, 100));
}

TEST_F(LocalTimelineTest, LovesCountReadersAndCommentsCountThemselves) {
  auto article = QmDBGameFeedArticle::Write("ann", "Ann", 3, 1, "hello");
  timeline_.AddArticle(article);
  const std::string id = article->articleId;
  // A reader who never set a mark reads the same as one who took it back.
  EXPECT_EQ(timeline_.GetPreferenceType(id, "bob"), "DISCARD");
  timeline_.SetPreferArticle(id, "bob", false);  // nothing to take back
  timeline_.SetPreferArticle("nowhere", "bob", false);
  timeline_.SetPreferArticle(id, "bob", true);
  timeline_.SetPreferArticle(id, "bob", true);
  timeline_.SetPreferArticle(id, "cid", true);
  // bob's second love changes nothing and cid adds one, so the count is 2; when cid takes it back
  // below, 1 is left.
  EXPECT_EQ(timeline_.GetLoveCount(id), 2);
  timeline_.SetPreferArticle(id, "cid", false);
  EXPECT_EQ(timeline_.GetLoveCount(id), 1);

  auto read = timeline_.GetArticles("ann", {id, "missing"});
  ASSERT_TRUE(read);
  // Two ids were asked for and one came back: an unknown id is left out and does not fail the
  // whole read.
  ASSERT_EQ(read->size(), 1u);
  EXPECT_EQ((*read)[0]->loveCount, 1);
  EXPECT_EQ((*read)[0]->preferenceType, "DISCARD");  // the author did not love it
  // The author decides first. bob has no articles, so even a valid id gives nullopt, while ann
  // asking only for unknown ids gets a present but empty list.
  EXPECT_EQ(timeline_.GetArticles("bob", {id}), std::nullopt);
  auto none = timeline_.GetArticles("ann", {"missing"});
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());

  for (int i = 0; i < 3; ++i) {
    auto comment = std::make_shared<QmDBArticleComment>();
    // The article id is all a comment needs to be filed and counted; the other fields keep their
    // defaults.
    comment->articleId = id;
    timeline_.AddComment(comment);
  }
  // This reads the object the test made, which shows that AddArticle keeps the pointer and
  // AddComment raises the count on that same article.
  EXPECT_EQ(article->commentCount, 3);
  ASSERT_TRUE(timeline_.GetComments(id));
  EXPECT_EQ(timeline_.GetComments(id)->size(), 3u);
  EXPECT_EQ(timeline_.GetComments("missing"), nullptr);
}

// The write messages carry the window's records; the store keeps what an article or comment
// shows and drops the rest.
TEST_F(LocalTimelineTest, WriteMessagesCarryTheirRecordsIntoTheStore) {
  REQ_TIMELINE_WRITE_ARTICLE write;
  write.GFWriteArticle = std::make_shared<WriteGameFeedArticle>();
  WriteGameFeedArticle& post = *write.GFWriteArticle;
  post.authorId = "ann";
  post.nickname = "Ann";
  post.level = 4;
  post.content = "my farm";
  post.imageUrl = "img://a";
  post.thumbnailUrl = "img://thumb";
  post.openLevel = 2;
  post.lang = "en";
  post.type = 3;
  post.tags = {"x", "y"};
  post.tag = "harvest";
  post.value1 = "v1";
  post.value2 = "v2";

  const auto writeJson = QmNetFunction::ToJson(write);
  ASSERT_TRUE(writeJson);
  // The message goes through JSON and back before it is used, so a field lost in serialising shows
  // up in the checks that follow.
  const auto writeRead = QmNetFunction::ToObject<REQ_TIMELINE_WRITE_ARTICLE>(*writeJson);
  ASSERT_TRUE(writeRead);
  ASSERT_TRUE(writeRead->GFWriteArticle);
  // Tags and thumbnail are compared on the message itself, since the article checks below do not
  // look at them.
  EXPECT_EQ(writeRead->GFWriteArticle->tags, post.tags);
  EXPECT_EQ(writeRead->GFWriteArticle->thumbnailUrl, "img://thumb");

  // Write takes a plain pointer and only reads from it here; for a null record it returns null, as
  // the end of this test shows.
  auto article = QmDBGameFeedArticle::Write(writeRead->GFWriteArticle.get());
  ASSERT_TRUE(article);
  EXPECT_EQ(article->articleId.rfind("ann-", 0), 0u);
  EXPECT_EQ(article->authorId, "ann");
  EXPECT_EQ(article->nickname, "Ann");
  EXPECT_EQ(article->level, 4);
  EXPECT_EQ(article->type, 3);
  EXPECT_EQ(article->content, "my farm");
  EXPECT_EQ(article->openLevel, 2);
  EXPECT_EQ(article->imageUrl, "img://a");
  EXPECT_EQ(article->tag, "harvest");
  EXPECT_EQ(article->value1, "v1");
  EXPECT_EQ(article->value2, "v2");
  EXPECT_EQ(article->lang, "");  // the write's language is not kept
  EXPECT_EQ(article->state, 0);
  // A new article has not been modified yet, so both dates hold the time of writing.
  EXPECT_EQ(article->regDate, article->modDate);
  ASSERT_TRUE(timeline_.AddArticle(article));

  REQ_TIMELINE_COMMENT_WRITE comment;
  comment.Comment = std::make_shared<WriteComment>();
  comment.Comment->authorId = "bob";
  comment.Comment->articleId = article->articleId;
  comment.Comment->content = "nice";
  comment.Comment->commenterNickname = "Bob";
  comment.Comment->commenterLevel = 9;
  comment.Comment->tagPlayerIds = {"ann"};
  const auto commentJson = QmNetFunction::ToJson(comment);
  ASSERT_TRUE(commentJson);
  const auto commentRead = QmNetFunction::ToObject<REQ_TIMELINE_COMMENT_WRITE>(*commentJson);
  ASSERT_TRUE(commentRead);
  ASSERT_TRUE(commentRead->Comment);
  EXPECT_EQ(commentRead->Comment->tagPlayerIds, comment.Comment->tagPlayerIds);

  auto stored = QmDBArticleComment::Write(commentRead->Comment.get());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->articleId, article->articleId);
  EXPECT_EQ(stored->commenterId, "bob");
  EXPECT_EQ(stored->content, "nice");
  // Write leaves the number at 0, before the comment has been added to the store.
  EXPECT_EQ(stored->commentNo, 0);
  timeline_.AddComment(stored);
  EXPECT_EQ(article->commentCount, 1);

  auto read = timeline_.GetArticles("ann", {article->articleId});
  ASSERT_TRUE(read);
  ASSERT_EQ(read->size(), 1u);
  EXPECT_EQ((*read)[0]->tag, "harvest");
  ASSERT_TRUE(timeline_.GetComments(article->articleId));
  EXPECT_EQ(timeline_.GetComments(article->articleId)->front()->content, "nice");

  // A message without its record writes nothing.
  EXPECT_EQ(QmDBGameFeedArticle::Write(REQ_TIMELINE_WRITE_ARTICLE().GFWriteArticle.get()), nullptr);
  EXPECT_EQ(QmDBArticleComment::Write(REQ_TIMELINE_COMMENT_WRITE().Comment.get()), nullptr);
}

TEST_F(LocalTimelineTest, ItemPostsGetTheirOwnKeysAndNeverReplaceAnother) {
  QmDBPostBox box;
  EXPECT_EQ(QmDBPost().Post_SubValue, 1);
  auto stack = std::make_shared<QmDBItem>();
  stack->Item_ID = 7;
  const int64_t a = box.AddPost(Ref_MailBox::Mailbox_Inven_Fail, stack, 5);
  // The second post gets an item object of its own. Item and mailbox kind are the same as in the
  // first, so only the key tells the two posts apart.
  const int64_t b = box.AddPost(Ref_MailBox::Mailbox_Inven_Fail, std::make_shared<QmDBItem>(*stack), 2);
  ASSERT_NE(a, 0);
  ASSERT_NE(b, 0);
  EXPECT_NE(a, b);
  ASSERT_EQ(box.PostDict.size(), 2u);
  const QmDBPost& post = *box.PostDict.at(a);
  EXPECT_EQ(post.Post_UniqueKey, 0);  // the box's key is its identity
  EXPECT_EQ(post.Post_Value, 7);
  // The count comes from AddPost's last argument and Post_Value from the stack's item id, so this
  // post reads as five of item 7.
  EXPECT_EQ(post.Post_SubValue, 5);
  EXPECT_EQ(post.Post_SenderKind, ePostSenderKind::Sysop);
  EXPECT_EQ(post.CreateDate, rt::DateTime::Now().ToString("yyyyMMddHHmmss"));
  // Four digits for the year and two each for month, day, hour, minute and second make 14.
  EXPECT_EQ(post.CreateDate.size(), 14u);
  // The key is already in use, so the add is refused. A replacement would show below as a
  // Post_SubValue of 1, the default, where 5 is expected.
  EXPECT_FALSE(box.AddPost(a, std::make_shared<QmDBPost>()));
  EXPECT_EQ(box.PostDict.at(a)->Post_SubValue, 5);

  // A copied user's post box shares no item with the stored one.
  QmDBUser user(true, "me", 3000);
  // Assigning the map copies only its pointers, so box and user share these posts. Clone has to
  // copy the posts and the stacks inside them, or the 99 written below would reach the user's
  // item.
  user.PostBox->PostDict = box.PostDict;
  auto copy = user.Clone();
  copy->PostBox->PostDict.at(a)->m_Stackitem->ItemStackCount = 99;
  EXPECT_NE(user.PostBox->PostDict.at(a)->m_Stackitem->ItemStackCount, 99);
}

}  // namespace
}  // namespace offline_test
