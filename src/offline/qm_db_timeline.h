#pragma once
// The local timeline store: feed articles by author and id, their comments and the readers who
// loved them. Every id is unique (the key generator), so two articles of one second never
// overwrite each other.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "offline/qm_db_version.h"
#include "runtime/base/date_time.h"

struct WriteComment;
struct WriteGameFeedArticle;

struct QmDBGameFeedArticle {
  RT_DESCRIBED(QmDBGameFeedArticle);
  std::string articleId;
  std::string authorId;
  std::string nickname;
  int32_t level = 0;
  int32_t state = 0;
  int32_t type = 0;
  std::string content;
  std::string categoryId;
  rt::DateTime regDate;
  rt::DateTime modDate;
  int32_t loveCount = 0;
  int32_t commentCount = 0;
  int32_t openLevel = 0;
  std::string pushStep;
  std::string lang;
  std::string imageUrl;
  std::string preferenceType;
  std::string commentYn;
  std::string subscriptionState;
  std::string bestComment;
  std::string gameFeed;
  std::string tag;
  std::string value1;
  std::string value2;

  // A new article of the author: a unique id ("author-key"), written now.
  static std::shared_ptr<QmDBGameFeedArticle> Write(const std::string& authorId, const std::string& nickname,
                                                    int32_t level, int32_t type, const std::string& content);
  // The article of a write record: its author, look, content, open level, image and tags; the
  // language, thumbnail and tag list are not kept. Null for no record.
  static std::shared_ptr<QmDBGameFeedArticle> Write(const WriteGameFeedArticle* record);
};

struct QmDBArticleComment {
  RT_DESCRIBED(QmDBArticleComment);
  std::string articleId;
  int32_t commentNo = 0;
  int32_t state = 0;
  std::string commenterId;
  std::string content;
  rt::DateTime regDate;
  rt::DateTime modDate;
  int32_t loveCount = 0;
  std::string preferenceType;

  // The comment of a write record, written now; its nickname, level and tagged players are not
  // kept. Null for no record.
  static std::shared_ptr<QmDBArticleComment> Write(const WriteComment* record);
};

struct QmDBTimeline : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBTimeline);
  static constexpr const char* kLove = "LOVE";
  static constexpr const char* kDiscard = "DISCARD";

  std::map<std::string, std::map<std::string, std::shared_ptr<QmDBGameFeedArticle>>> ArticleDict;
  std::map<std::string, std::vector<std::shared_ptr<QmDBArticleComment>>> CommentDict;
  std::map<std::string, std::vector<std::string>> ArticleLoveDict;

  // False, filing nothing, when the author already has an article of that id.
  bool AddArticle(const std::shared_ptr<QmDBGameFeedArticle>& Article);
  void AddComment(const std::shared_ptr<QmDBArticleComment>& Comment);
  void ResetArticleCommentCount(const std::string& articleId, int32_t Count);
  void ResetArticleLoveCount(const std::string& articleId, int32_t Value);
  void SetPreferArticle(const std::string& articleId, const std::string& readerId, bool addOrSubtract);
  int32_t GetLoveCount(const std::string& articleId) const;
  std::string GetPreferenceType(const std::string& articleId, const std::string& readerId) const;
  // Every article id of the author readerId (no paging); none when it has none.
  std::optional<std::vector<std::string>> GetArticleIds(const std::string& readerId, int32_t offset,
                                                        int32_t limit) const;
  // The author's stored articles of the ids, with the reader's preference and love count.
  std::optional<std::vector<std::shared_ptr<QmDBGameFeedArticle>>> GetArticles(const std::string& readerId,
                                                                               const std::vector<std::string>& Ids);
  const std::vector<std::shared_ptr<QmDBArticleComment>>* GetComments(const std::string& articleId) const;

 private:
  QmDBGameFeedArticle* FindArticle(const std::string& articleId);
};
