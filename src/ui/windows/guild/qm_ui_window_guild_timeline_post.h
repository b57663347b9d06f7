#pragma once
// One guild board post with its comments (window type Guild_Timeline_Post): comments page by
// page, each page reading upwards above the earlier ones, the more-comments row between the post
// and the comments, and the comment input (CDTimeline holds its state). A page moves the next
// offset only once it arrived; a page of another post is dropped. Comments of players the
// player blocks, or who block the player, and comments the player reported or discarded get no
// row. Opening another post while the window is shown starts that post's list afresh.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui/windows/timeline/qm_comment_page_list.h"

struct Comment;
struct GuildBoard;
class QmUILayoutScrollView;
class QmUIWindowGuildTimeLineMain;
namespace rt::ui {
class UIInput;
class UIPanel;
}  // namespace rt::ui

class QmUIWindowGuildTimeLinePost : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuildTimeLinePost);
  QmUIWindowGuildTimeLinePost();

  rt::Ref<QmUILayoutScrollView> LayoutScrollView;
  rt::Ref<rt::ui::UIInput> CommentInput;
  std::shared_ptr<GuildBoard> mCurArticle;
  rt::Ref<rt::ui::UIPanel> ListRect;
  std::vector<rt::Ref<rt::ui::UIPanel>> Panels;
  QmCommentPageList List;
  int32_t nAddDepth = 150;
  bool bAddDepth = false;
  // The guild board's main window the post was opened from; none when it was not made.
  rt::Ref<QmUIWindowGuildTimeLineMain> BoardMain;

  void Open(const std::shared_ptr<GuildBoard>& board);
  void Timeline_GetTimeLineComments(int32_t offset);
  void GetNextComment();
  void AddComment(const std::vector<std::shared_ptr<Comment>>& comments);
  void RefreshArticleCommentCount(int32_t count);
  void SetWriteCommentNo(int32_t commentNo) { List.WriteCommentNo = commentNo; }
  void RemoveComment(int32_t commentNo);
  void InputClear();
  void OnChangeInput();
  void OnClickCommentWrite();
  void OnClickClose() { CloseWindow(); }
  void StopAnimLoading();
  void RevertPanelDepth();
  int32_t GetLayoutItemCount() const { return static_cast<int32_t>(List.LayoutItems.size()); }
  std::string ArticleId() const;

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnHideAfter() override;

 private:
  void StartList();
  static rt::Routine PageRoutine(rt::Ref<QmUIWindowGuildTimeLinePost> self, std::string articleId, int32_t offset);
};
