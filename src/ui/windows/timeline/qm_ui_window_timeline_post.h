#pragma once
// One timeline article with its comments (window type TimeLine_post): the article row, the
// more-comments row and the comments page by page (QmCommentPageList), the comment input over
// CDTimeline, and the local changes the replies bring (a removed comment, a blocked author, love
// counts, the player's new picture). Opening another article while the window is shown starts
// that article's list; a comment page of another article is dropped.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui_base/framework/qm_ui_window.h"
#include "ui/windows/timeline/qm_comment_page_list.h"

struct Article;
struct Comment;
class QmUILayoutScrollView;
namespace rt::ui {
class UIInput;
class UIPanel;
}  // namespace rt::ui

class QmUIWindowTimelinePost : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowTimelinePost);
  QmUIWindowTimelinePost();

  static constexpr int32_t kSummary_timeline_writeComment = 17;

  rt::Ref<QmUILayoutScrollView> LayoutScrollView;
  rt::Ref<rt::ui::UIInput> CommentInput;
  rt::Ref<rt::ui::UIPanel> ListRect;
  std::shared_ptr<Article> mCurArticle;
  std::vector<rt::Ref<rt::ui::UIPanel>> Panels;
  int32_t nAddDepth = 150;
  bool bAddDepth = false;
  QmCommentPageList List;

  void Open(const std::shared_ptr<Article>& article);
  void Timeline_GetTimeLineComments(int32_t offset);
  void GetNextComment();
  void AddComment(const std::vector<std::shared_ptr<Comment>>& comments);
  void RefreshArticleCommentCount(int32_t commentCount);
  void SetWriteCommentNo(int32_t commentNo) { List.WriteCommentNo = commentNo; }
  void RemoveComment(int32_t commentNo);
  void UpdateLoveCount(const std::string& articleId, int32_t loveCount);
  void UpdateCommentLoveCount(int32_t commentNo, int32_t loveCount);
  void RefreshBlockUser(const std::string& playerId);
  void UpdateMyProfileUrl(const std::string& profileUrl);
  // Shows the window and rebuilds the comments from the timeline store.
  void RsfreshList(bool bShowPosSave);
  void InputClear();
  void OnChangeInput();
  void OnClickCommentWrite();
  void OnClickClose() { CloseWindow(); }
  void StopAnimLoading();
  void RevertPanelDepth();
  std::string ArticleId() const;

 protected:
  void OnAwakeUI() override;
  void OnShowAfter() override;
  void OnHideAfter() override;

 private:
  void StartList();
  static rt::Routine PageRoutine(rt::Ref<QmUIWindowTimelinePost> self, std::string articleId, int32_t offset);
};
