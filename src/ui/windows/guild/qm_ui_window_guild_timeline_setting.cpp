/*
 * OpenFor and OpenForComment find the screen's menu and pass it the target; Open stores the target
 * together with the matching delete action and sets the flags before showing. A click on delete
 * runs that stored action, which puts a question through Ask and queues the removal request on
 * yes. The request's outcome comes back as a CDGuildBoardLists removal signal that closes the
 * window, and OnHideAfter then clears what was held.
 */
#include "ui/windows/guild/qm_ui_window_guild_timeline_setting.h"

#include "runtime/base/members.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "context/timeline/cd_timeline.h"
#include "context/guild/cd_guild_board.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/messages/guild_board_messages.h"
#include "network/messages/social_records.h"
#include "network/qm_network.h"
#include "requests/qm_request_guild_board.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"

RT_RECORD(QmUIWindowGuildTimeLineSetting, QmUIWindow)
QM_UI_WINDOW_REGISTER(WindowGuildTimelineSetting, Guild_Timeline_Setting, QmUIWindowGuildTimeLineSetting)

using namespace Quenmar::GameData;

#define QM_UI_GUILD_TIMELINE_SETTING_METHODS(X) X(OnClickDelete) X(CommentHide) X(OnClickClose)
RT_MESSAGE_NAMES(QmUIGuildTimelineSettingMessages, QM_UI_GUILD_TIMELINE_SETTING_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUILD_TIMELINE_SETTING_METHODS)

namespace {
// Empty while there is no QmNetwork object.
std::string OwnId() { return QmNetwork::Get() ? QmNetwork::Get()->UserID() : std::string(); }
}  // namespace

QmUIWindowGuildTimeLineSetting::QmUIWindowGuildTimeLineSetting() {
  RT_MESSAGE_METHODS(QmUIGuildTimelineSettingMessages, QM_UI_GUILD_TIMELINE_SETTING_METHODS);
}

void QmUIWindowGuildTimeLineSetting::OnAwakeUI() {
  // The shared pointer is built from an empty owner, so it only points at the CDTimelineSetting
  // singleton and will never delete it.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDTimelineSetting::Get()));
}

void QmUIWindowGuildTimeLineSetting::OnShowBefore() {
  CDGuildBoardLists* lists = CDGuildBoardLists::Get();
  // The id is not compared, so any guild post removed while the menu shows closes it; comments
  // below work the same way.
  ListenWhileShown(lists->OnArticleRemoved().Connect([this](const std::string&) { CloseWindow(); }));
  ListenWhileShown(lists->OnCommentRemoved().Connect([this](int32_t) { CloseWindow(); }));
}

void QmUIWindowGuildTimeLineSetting::OnHideAfter() {
  // The target is forgotten before the question is dismissed. The yes handlers test the target
  // again, so an answer that still comes in finds nothing to remove.
  mArticle.reset();
  mComment.reset();
  if (box_) {
    if (!box_->IsClosed()) box_->Dismiss();
    box_.reset();
  }
}

// The signature fits the openSetting callback of the article rows, which is why it carries a
// window type although Open makes no use of it.
void QmUIWindowGuildTimeLineSetting::OpenFor(const std::shared_ptr<GuildBoard>& board, eQmWindowType windowType) {
  if (QmUIWindowGuildTimeLineSetting* menu = QmUIMode::WindowGuildTimelineSetting()) menu->Open(board, windowType);
}

void QmUIWindowGuildTimeLineSetting::OpenForComment(const std::shared_ptr<Comment>& comment) {
  if (QmUIWindowGuildTimeLineSetting* menu = QmUIMode::WindowGuildTimelineSetting()) menu->Open(comment);
}

void QmUIWindowGuildTimeLineSetting::Open(const std::shared_ptr<GuildBoard>& board, eQmWindowType) {
  onButtonDelete = [this] { ArticleDelete(); };
  // At most one of mArticle and mComment is set at a time, and onButtonDelete goes with it. With a
  // null board the menu is not shown, and ArticleDelete would stop at its own test.
  mArticle = board;
  mComment.reset();
  if (!board) return;
  // The flags are set before ShowWindow, so the menu does not appear with those of the previous
  // target.
  CDTimelineSetting::Get()->SetByGuildBoardArticle(board->authorId.value_or("") == OwnId());
  ShowWindow();
  EventExecuteUpdateInfo();
}

void QmUIWindowGuildTimeLineSetting::Open(const std::shared_ptr<Comment>& comment) {
  onButtonDelete = [this] { CommentDelete(); };
  mArticle.reset();
  mComment = comment;
  if (!comment) return;
  CDTimelineSetting::Get()->SetByComment(comment->commenterId.value_or("") == OwnId());
  ShowWindow();
  EventExecuteUpdateInfo();
}

void QmUIWindowGuildTimeLineSetting::OnClickDelete() {
  if (onButtonDelete) onButtonDelete();
}

std::string QmUIWindowGuildTimeLineSetting::GetArticleId() const {
  return mArticle ? mArticle->guildBoardId.value_or("") : std::string();
}

// Zero stands for no comment.
int32_t QmUIWindowGuildTimeLineSetting::GetCommentNo() const { return mComment ? mComment->commentNo : 0; }

void QmUIWindowGuildTimeLineSetting::Ask(int32_t box, std::function<void()> onYes) {
  // One question at a time: a second click while the box is open is ignored and its action
  // dropped.
  if (box_ && !box_->IsClosed()) return;
  rt::Ref<QmUIWindowGuildTimeLineSetting> self = this;
  box_ = QmString::MsgBox(static_cast<Ref_MessageBox>(box), [self, onYes = std::move(onYes)](QmMsgBox&, QmMsgBoxAnswer answer) {
    QmUIWindowGuildTimeLineSetting* w = self.Get();
    // The handlers passed as onYes capture a bare this, so they may run only after this test has
    // shown that the window still exists.
    if (!w) return;
    // Released before onYes runs, so the answered box no longer counts as an open question.
    w->box_.reset();
    if (answer == QmMsgBoxAnswer::OkYes) onYes();
  });
}

void QmUIWindowGuildTimeLineSetting::ArticleDelete() {
  if (!mArticle) return;
  // A post with 3 comments gets the question that mentions replies, one with 0 the plain question.
  const Ref_MessageBox box =
      mArticle->commentCount != 0 ? Ref_MessageBox::Timeline_Delete_Include_Reply_Ask : Ref_MessageBox::Timeline_Delete_Ask;
  Ask(static_cast<int32_t>(box), [this] {
    // Only the post the menu still holds.
    if (!mArticle) return;
    QmRequestGuildBoard::Queue("QmRequest._Guild_Timeline_RemoveArticle",
                               QmRequestGuildBoard::_Guild_Timeline_RemoveArticle(GetArticleId()));
  });
}

void QmUIWindowGuildTimeLineSetting::CommentDelete() {
  if (!mComment) return;
  Ask(static_cast<int32_t>(Ref_MessageBox::Timeline_Delete_Ask), [this] {
    // The target is read when the answer comes, not when the question was put, since hiding the
    // menu in between resets it.
    if (!mComment) return;
    // The post's id comes from the comment itself, because mArticle is empty while the menu is
    // open for a comment.
    QmRequestGuildBoard::Queue("QmRequest._Guild_Timeline_RemoveComment",
                               QmRequestGuildBoard::_Guild_Timeline_RemoveComment(mComment->articleId.value_or(""),
                                                                                 mComment->commentNo));
  });
}
