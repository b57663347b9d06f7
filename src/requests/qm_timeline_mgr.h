#pragma once
// The timeline store: the articles and comments the timeline windows read, as the server sends
// them, with their client forms, and the records with which the windows hand a new post or
// comment to the routines. A component on a persistent object of its own; main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "network/messages/protocol_types.h"
#include "network/messages/timeline_write_records.h"
#include "runtime/base/date_time.h"
#include "context/timeline/cd_timeline_lists.h"
#include "requests/qm_timeline_windows.h"
#include "runtime/engine/component.h"

struct Article;
struct Comment;

// The client form of one comment.
struct ArticleComment {
  std::string articleId;
  int32_t commentNo = 0;
  int32_t state = 0;
  std::string commenterId;
  std::string content;
  rt::DateTime regDate;
  rt::DateTime modDate;
  int32_t loveCount = 0;
  std::string preferenceType;
};

// The client form of one article.
struct GameFeedArticle {
  std::string articleId, authorId, nickname;
  int32_t level = 0, state = 0, type = 0;
  std::string content, categoryId;
  rt::DateTime regDate, modDate;
  int32_t loveCount = 0, commentCount = 0, openLevel = 0;
  std::string pushStep, lang, imageUrl, preferenceType, commentYn, subscriptionState, bestComment, gameFeed, tag,
      value1, value2;
  std::vector<std::shared_ptr<ArticleComment>> Comments;
};

// A free-text post.
struct WriteUserArticle {
  std::string authorId, nickname;
  int32_t level = 0;
  std::string content;
  int32_t openLevel = 0;
  std::string lang;
};

class QmTimelineMgr : public rt::Component {
 public:
  // Made on first use on the persistent object "QmTimelineMgr".
  static QmTimelineMgr* Get();

  std::vector<std::shared_ptr<Article>>& Articles() { return mArticleList; }
  std::vector<std::shared_ptr<Comment>>& Comments() { return mCommentList; }
  std::vector<std::shared_ptr<GameFeedArticle>>& ArticleList() { return mClientArticleList; }
  std::vector<std::shared_ptr<ArticleComment>>& CommentList() { return mClientCommentList; }

  void ArticleClear();
  void CommentClear();
  // A page appended as it came (duplicates too), then the main window rebuilds.
  void SetByArticle(const proto::List<proto::Obj<Article>>& OrvikAtricles);
  // One article: replaces the stored one of the same id in place (no refresh), else appends.
  void SetByArticle(const std::shared_ptr<Article>& OrvikAtricle);
  void AddArticle(const std::shared_ptr<Article>& OrvikAtricle);
  void SetByComment(const proto::List<proto::Obj<Comment>>& Orvikcomments);
  void SetByComment(const std::shared_ptr<Comment>& com);
  // The first stored article of the id goes, and its row; an unknown id changes nothing.
  void RemoveArticle(const std::string& removedArticleId);

  // The store goes with its object (tests).
  static void ResetForTests();

 private:
  std::vector<std::shared_ptr<Article>> mArticleList;
  std::vector<std::shared_ptr<Comment>> mCommentList;
  std::vector<std::shared_ptr<GameFeedArticle>> mClientArticleList;
  std::vector<std::shared_ptr<ArticleComment>> mClientCommentList;
};
