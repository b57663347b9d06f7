/*
 * Builds feed articles and comments and keeps them in three maps, together with the readers who
 * loved each article. Articles are filed by author and then by id, while comments and loves are
 * filed by article id alone, so reaching an article from a comment means searching the authors.
 * Write only makes a record; AddArticle or AddComment files it. The love lists are the source for
 * love counts and preferences, which GetArticles copies into the articles when they are read.
 */
#include "offline/qm_db_timeline.h"

#include <algorithm>

#include "network/json/json_date_time.h"
#include "network/messages/timeline_write_records.h"
#include "network/qm_key_generator.h"
#include "network/qm_time_system.h"
#include "runtime/base/members.h"

RT_ROOT_RECORD(QmDBGameFeedArticle, RT_FIELD(articleId), RT_FIELD(authorId), RT_FIELD(nickname), RT_FIELD(level),
               RT_FIELD(state), RT_FIELD(type), RT_FIELD(content), RT_FIELD(categoryId), RT_FIELD(regDate),
               RT_FIELD(modDate), RT_FIELD(loveCount), RT_FIELD(commentCount), RT_FIELD(openLevel), RT_FIELD(pushStep),
               RT_FIELD(lang), RT_FIELD(imageUrl), RT_FIELD(preferenceType), RT_FIELD(commentYn),
               RT_FIELD(subscriptionState), RT_FIELD(bestComment), RT_FIELD(gameFeed), RT_FIELD(tag), RT_FIELD(value1),
               RT_FIELD(value2))
RT_ROOT_RECORD(QmDBArticleComment, RT_FIELD(articleId), RT_FIELD(commentNo), RT_FIELD(state), RT_FIELD(commenterId),
               RT_FIELD(content), RT_FIELD(regDate), RT_FIELD(modDate), RT_FIELD(loveCount), RT_FIELD(preferenceType))
RT_RECORD(QmDBTimeline, QmDBVersion, RT_FIELD(ArticleDict), RT_FIELD(CommentDict), RT_FIELD(ArticleLoveDict))

std::shared_ptr<QmDBGameFeedArticle> QmDBGameFeedArticle::Write(const std::string& authorId,
                                                                const std::string& nickname, int32_t level,
                                                                int32_t type, const std::string& content) {
  auto article = std::make_shared<QmDBGameFeedArticle>();
  const int64_t key = Quenmar::Network::QmKeyGenerator::Instance()->NewKey(authorId, "timelineArticle");
  article->articleId = authorId + "-" + std::to_string(key);
  article->authorId = authorId;
  article->nickname = nickname;
  article->level = level;
  article->type = type;
  article->content = content;
  // One clock reading serves both dates, so an article that was never modified has equal ones.
  article->regDate = article->modDate = QmTimeSystem::Now();
  return article;
}

std::shared_ptr<QmDBGameFeedArticle> QmDBGameFeedArticle::Write(const WriteGameFeedArticle* record) {
  if (record == nullptr) return nullptr;
  // The shorter overload sets the id and the dates; only the fields it does not take are filled in
  // below.
  auto article = Write(record->authorId, record->nickname, record->level, record->type, record->content);
  article->openLevel = record->openLevel;
  article->imageUrl = record->imageUrl;
  article->tag = record->tag;
  article->value1 = record->value1;
  article->value2 = record->value2;
  return article;
}

// The article id is taken over without checking that such an article is filed. The comment's
// number, state and love count keep their zero defaults.
std::shared_ptr<QmDBArticleComment> QmDBArticleComment::Write(const WriteComment* record) {
  if (record == nullptr) return nullptr;
  auto comment = std::make_shared<QmDBArticleComment>();
  comment->articleId = record->articleId;
  comment->commenterId = record->authorId;
  comment->content = record->content;
  comment->regDate = comment->modDate = QmTimeSystem::Now();
  return comment;
}

bool QmDBTimeline::AddArticle(const std::shared_ptr<QmDBGameFeedArticle>& Article) {
  if (!Article) return false;
  // The author's map is created here on the first article. The null check comes before it, so a
  // refused null leaves no empty author entry, which GetArticleIds would report as an empty list
  // instead of none.
  return ArticleDict[Article->authorId].try_emplace(Article->articleId, Article).second;
}

void QmDBTimeline::AddComment(const std::shared_ptr<QmDBArticleComment>& Comment) {
  if (!Comment) return;
  auto& comments = CommentDict[Comment->articleId];
  comments.push_back(Comment);
  // The count is set from the list's size, not stepped up by one: after the third comment it is 3,
  // whatever it held before. When no article of that id is filed, the comment is kept and no count
  // is set.
  ResetArticleCommentCount(Comment->articleId, static_cast<int32_t>(comments.size()));
}

// The author is not known here, so each author's map is tried in turn until one holds a non-null
// article of that id. The pointer does not keep the article alive.
QmDBGameFeedArticle* QmDBTimeline::FindArticle(const std::string& articleId) {
  for (auto& [author, articles] : ArticleDict)
    if (auto found = articles.find(articleId); found != articles.end() && found->second) return found->second.get();
  return nullptr;
}

void QmDBTimeline::ResetArticleCommentCount(const std::string& articleId, int32_t Count) {
  if (QmDBGameFeedArticle* article = FindArticle(articleId)) article->commentCount = Count;
}

void QmDBTimeline::ResetArticleLoveCount(const std::string& articleId, int32_t Value) {
  // Value is added to the held count, while the comment counterpart replaces its count: 5 with a
  // Value of -1 becomes 4. The next GetArticles that returns this article overwrites the result
  // with the size of the love list.
  if (QmDBGameFeedArticle* article = FindArticle(articleId)) article->loveCount += Value;
}

void QmDBTimeline::SetPreferArticle(const std::string& articleId, const std::string& readerId, bool addOrSubtract) {
  if (addOrSubtract) {
    auto& readers = ArticleLoveDict[articleId];
    // A reader is listed once however often the love is repeated, because GetLoveCount takes the
    // list's size as the number of readers.
    if (std::find(readers.begin(), readers.end(), readerId) == readers.end()) readers.push_back(readerId);
    return;
  }
  // Looked up with find so that taking back a love never given creates no entry. When the last
  // reader goes, an empty list remains, which reads as zero loves.
  auto found = ArticleLoveDict.find(articleId);
  if (found == ArticleLoveDict.end()) return;
  auto& readers = found->second;
  readers.erase(std::remove(readers.begin(), readers.end(), readerId), readers.end());
}

int32_t QmDBTimeline::GetLoveCount(const std::string& articleId) const {
  auto found = ArticleLoveDict.find(articleId);
  return found == ArticleLoveDict.end() ? 0 : static_cast<int32_t>(found->second.size());
}

std::string QmDBTimeline::GetPreferenceType(const std::string& articleId, const std::string& readerId) const {
  auto found = ArticleLoveDict.find(articleId);
  // An article without a love list and a reader missing from the list give the same answer,
  // DISCARD.
  const bool loved = found != ArticleLoveDict.end() &&
                     std::find(found->second.begin(), found->second.end(), readerId) != found->second.end();
  return loved ? kLove : kDiscard;
}

std::optional<std::vector<std::string>> QmDBTimeline::GetArticleIds(const std::string& readerId, int32_t,
                                                                    int32_t) const {
  auto found = ArticleDict.find(readerId);
  if (found == ArticleDict.end()) return std::nullopt;
  std::vector<std::string> ids;
  // The ids come in string order, not by age: "7-10" stands before "7-9".
  for (const auto& [id, article] : found->second) ids.push_back(id);
  return ids;
}

// readerId serves twice, as the author whose articles are searched and as the reader whose
// preference is filled in, so only that player's own articles are found.
std::optional<std::vector<std::shared_ptr<QmDBGameFeedArticle>>> QmDBTimeline::GetArticles(
    const std::string& readerId, const std::vector<std::string>& Ids) {
  auto found = ArticleDict.find(readerId);
  if (found == ArticleDict.end()) return std::nullopt;
  std::vector<std::shared_ptr<QmDBGameFeedArticle>> articles;
  for (const std::string& id : Ids) {
    auto article = found->second.find(id);
    // Unknown ids are skipped, so the result can be shorter than Ids and must not be matched to it
    // by index. Those found keep the order of Ids.
    if (article == found->second.end() || !article->second) continue;
    // This writes into the stored articles themselves, which the result shares, so everyone
    // holding them sees the new preference and count.
    article->second->preferenceType = GetPreferenceType(id, readerId);
    article->second->loveCount = GetLoveCount(id);
    articles.push_back(article->second);
  }
  return articles;
}

const std::vector<std::shared_ptr<QmDBArticleComment>>* QmDBTimeline::GetComments(const std::string& articleId) const {
  auto found = CommentDict.find(articleId);
  // The pointer leads into the map itself: comments added later appear through it, but adding one
  // can move the elements, so hold no iterator across AddComment.
  return found == CommentDict.end() ? nullptr : &found->second;
}
