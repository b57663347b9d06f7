#pragma once
// What the two post windows (the timeline's article and the guild board's post) do alike: the
// comment list page by page (QmCommentPageList), the comment input over CDTimeline, the panels
// lifted above the hashtag results while those are shown, and the checks before a comment is
// sent. Each window names its post, its rows, its window type and its requests.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/messages/timeline_write_records.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui/windows/timeline/qm_comment_page_list.h"

struct Comment;
class QmUILayoutScrollView;
namespace rt::ui {
class UIInput;
class UIPanel;
}  // namespace rt::ui

// The checks every comment passes before it is sent: a text not blank, no forbidden word, an
// author (when known) who has not blocked the player. Each refusal shows its message box; for a
// blocked author `blocked` runs (the window closes and drops the author's rows). The comment
// carries the commenter's name and level.
std::optional<WriteComment> QmCommentToWrite(const std::string& content, const std::string& articleId,
                                             const std::string& authorId, const std::function<void()>& blocked);

class QmCommentPostWindow : public QmUIWindow {
 public:
  rt::Ref<QmUILayoutScrollView> LayoutScrollView;
  rt::Ref<rt::ui::UIInput> CommentInput;
  rt::Ref<rt::ui::UIPanel> ListRect;
  std::vector<rt::Ref<rt::ui::UIPanel>> Panels;
  QmCommentPageList List;
  int32_t nAddDepth = 150;
  bool bAddDepth = false;

  virtual std::string ArticleId() const = 0;
  void Timeline_GetTimeLineComments(int32_t offset);
  void GetNextComment();
  // False for a page of another post (the window moved on): neither its rows nor its count are
  // this post's.
  bool AddComment(const std::vector<std::shared_ptr<Comment>>& comments);
  void SetWriteCommentNo(int32_t commentNo) { List.WriteCommentNo = commentNo; }
  void InputClear();
  void OnChangeInput();
  void OnClickClose() { CloseWindow(); }
  void StopAnimLoading();
  void RevertPanelDepth();

 protected:
  // The comment rows: their kind and how a comment becomes a row's record.
  QmCommentPostWindow(QmLayoutRowType commentRow, QmCommentPageList::MakeRow makeRow, QmCommentPageList::CommentOf commentOf);

  void OnAwakeUI() override;
  void OnHideAfter() override;

  virtual bool HasPost() const = 0;
  // A fresh list for the post (StartComments under the window's article row).
  virtual void StartList() = 0;
  // The request of one comment page and its routine's name.
  virtual rt::Routine PageRequest(std::string articleId, int32_t offset) = 0;
  virtual const char* PageName() const = 0;

  // Lifts the panels above the hashtag results when those are shown.
  void LiftAboveHashTags();
  // After the post changed to `other` (or not): a shown window starts the new post's list, a
  // hidden one shows.
  void ShowPost(bool other);
  // A fresh list under that article row, and its first page asked.
  void StartComments(QmLayoutRowType articleRow, std::shared_ptr<QmUILayoutItem::DrawData> article);
  // The comment the input holds, when it may go to that author: not blank, no forbidden word,
  // and an author who is not blocked (else a message box; for a blocked author the window closes
  // and drops the author's rows where they show). The commenter's name and level are filled.
  std::optional<WriteComment> CommentToWrite(const std::string& authorId);
  virtual void DropBlockedAuthor(const std::string& authorId) = 0;

 private:
  static rt::Routine PageRoutine(rt::Ref<QmCommentPostWindow> self, rt::Routine request);
};
