#pragma once
// One guild board post with its comments (window type Guild_Timeline_Post): comments page by
// page, each page reading upwards above the earlier ones, the more-comments row between the post
// and the comments, and the comment input (CDTimeline holds its state). A page moves the next
// offset only once it arrived; a page of another post is dropped. Comments of players the
// player blocks, or who block the player, and comments the player reported or discarded get no
// row. Opening another post while the window is shown starts that post's list afresh. The
// replies reach it through CDGuildBoardLists, heard for its life: a page arriving after the
// window closed shows the post again.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/signal.h"
#include "ui/windows/timeline/qm_comment_post_window.h"

struct GuildBoard;
class QmUIWindowGuildTimeLineMain;

class QmUIWindowGuildTimeLinePost : public QmCommentPostWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuildTimeLinePost);
  QmUIWindowGuildTimeLinePost();

  std::shared_ptr<GuildBoard> mCurArticle;
  // The guild board's main window the post was opened from; none when it was not made.
  rt::Ref<QmUIWindowGuildTimeLineMain> BoardMain;

  void Open(const std::shared_ptr<GuildBoard>& board);
  void RefreshArticleCommentCount(int32_t count);
  void RemoveComment(int32_t commentNo);
  void OnClickCommentWrite();
  int32_t GetLayoutItemCount() const { return static_cast<int32_t>(List.LayoutItems.size()); }
  std::string ArticleId() const override;

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  bool HasPost() const override { return mCurArticle != nullptr; }
  rt::Routine PageRequest(std::string articleId, int32_t offset) override;
  const char* PageName() const override { return "QmRequest._Guild_Timeline_GetTimeLineComments"; }
  void DropBlockedAuthor(const std::string& authorId) override;

 private:
  void StartList() override;

  // CDGuildBoardLists's comments and removals, heard for the window's life.
  std::vector<rt::ScopedConnection> heard_;
  rt::ScopedConnection openAsked_;
};
