#pragma once
// One timeline article with its comments (window type TimeLine_post): the article row, the
// more-comments row and the comments page by page (QmCommentPageList), the comment input over
// CDTimeline, and the local changes the replies bring (a removed comment, a blocked author, love
// counts, the player's new picture). Opening another article while the window is shown starts
// that article's list; a comment page of another article is dropped.

#include <cstdint>
#include <memory>
#include <string>

#include "ui/windows/timeline/qm_comment_post_window.h"
#include "ui/slots/social/qm_timeline_row_owner.h"
#include "ui/windows/timeline/qm_timeline_window_finder.h"

struct Article;

class QmUIWindowTimelinePost : public QmCommentPostWindow, public QmTimelinePostTarget {
 public:
  RT_DESCRIBED(QmUIWindowTimelinePost);
  QmUIWindowTimelinePost();

  static constexpr int32_t kSummary_timeline_writeComment = 17;

  std::shared_ptr<Article> mCurArticle;
  // Where the article's and comments' rows find the family's other windows (the article window
  // is this one).
  QmTimelineWindowFinder RowWindows = QmTimelineWindowFinder::Screen();

  void Open(const std::shared_ptr<Article>& article) override;
  void RefreshArticleCommentCount(int32_t commentCount);
  void RemoveComment(int32_t commentNo);
  void UpdateLoveCount(const std::string& articleId, int32_t loveCount);
  void UpdateCommentLoveCount(int32_t commentNo, int32_t loveCount);
  void RefreshBlockUser(const std::string& playerId);
  void UpdateMyProfileUrl(const std::string& profileUrl);
  // Shows the window and rebuilds the comments from the timeline store.
  void RsfreshList(bool bShowPosSave);
  void OnClickCommentWrite();
  std::string ArticleId() const override;

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  bool HasPost() const override { return mCurArticle != nullptr; }
  rt::Routine PageRequest(std::string articleId, int32_t offset) override;
  const char* PageName() const override { return "QmRequest._Timeline_GetTimeLineComments"; }
  void DropBlockedAuthor(const std::string& authorId) override;

 private:
  void StartList() override;
  // A comment row's author blocked the player: the window closes, the author leaves the feed.
  void DropCommentAuthor(const std::string& authorId);
  // The timeline replies about an article and its comments, heard for the window's life.
  std::vector<rt::ScopedConnection> heard_;
};
