#pragma once
// The menu of a guild board post or comment row (window type Guild_Timeline_Setting): its one
// action removes the player's own post or comment after a question. Each opening sets every
// menu flag of CDTimelineSetting for what it was opened for; hiding forgets the target and its
// open question, so a late answer removes nothing. What it offers is presentation only: the
// server decides what a player may remove.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/ui_services/qm_ui_enums.h"
#include "ui_base/framework/qm_ui_window.h"

struct Comment;
struct GuildBoard;
class QmMsgBox;

class QmUIWindowGuildTimeLineSetting : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowGuildTimeLineSetting);
  QmUIWindowGuildTimeLineSetting();

  using _OnButtonDelete = std::function<void()>;
  _OnButtonDelete onButtonDelete;
  std::shared_ptr<GuildBoard> mArticle;
  std::shared_ptr<Comment> mComment;

  void Open(const std::shared_ptr<GuildBoard>& board, eQmWindowType windowType);
  void Open(const std::shared_ptr<Comment>& comment);
  // The screen's menu, made when it is not yet, opened for a post or a comment.
  static void OpenFor(const std::shared_ptr<GuildBoard>& board, eQmWindowType windowType);
  static void OpenForComment(const std::shared_ptr<Comment>& comment);
  void OnClickDelete();
  void ArticleDelete();
  void CommentDelete();
  void CommentHide() {}
  void OnClickClose() { CloseWindow(); }
  std::string GetArticleId() const;
  int32_t GetCommentNo() const;

 protected:
  void OnAwakeUI() override;
  // A removal's reply closes the shown menu.
  void OnShowBefore() override;
  void OnHideAfter() override;

 private:
  void Ask(int32_t box, std::function<void()> onYes);

  std::shared_ptr<QmMsgBox> box_;
};
