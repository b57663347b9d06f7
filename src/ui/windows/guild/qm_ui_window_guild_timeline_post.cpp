/*
 * A post is opened through the OpenPost ask, which stores the post and the asking board window,
 * then shows the window; StartList builds the post's own row and starts the comments. Comment
 * pages are requested through PageRequest, while their replies come in through the signals
 * connected in OnAwakeUI. The comment count lives on the shared GuildBoard object: it is changed
 * there first and then pushed to the drawn rows. BoardMain leads back to the list behind and may
 * be empty, so each use tests it.
 */
#include "ui/windows/guild/qm_ui_window_guild_timeline_post.h"

#include <algorithm>

#include "runtime/base/members.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/panels/ui_panel.h"
#include "context/guild/cd_guild_board.h"
#include "context/guild/cd_guild_board_asks.h"
#include "network/messages/guild_board_messages.h"
#include "network/messages/social_records.h"
#include "requests/qm_request_guild_board.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_guild_timeline_article_slot.h"
#include "ui/slots/social/qm_ui_layout_guild_timeline_comment_slot.h"
#include "ui/windows/guild/qm_ui_window_guild_timeline_main.h"
#include "ui/windows/guild/qm_ui_window_guild_timeline_setting.h"

RT_RECORD(QmUIWindowGuildTimeLinePost, QmUIWindow, RT_FIELD(LayoutScrollView), RT_FIELD(CommentInput),
          RT_FIELD(ListRect), RT_FIELD(nAddDepth))
QM_UI_WINDOW_REGISTER(WindowGuildTimelinePost, Guild_Timeline_Post, QmUIWindowGuildTimeLinePost)

#define QM_UI_GUILD_TIMELINE_POST_METHODS(X) X(OnClickCommentWrite) X(OnChangeInput) X(GetNextComment) X(OnClickClose)
RT_MESSAGE_NAMES(QmUIGuildTimelinePostMessages, QM_UI_GUILD_TIMELINE_POST_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUILD_TIMELINE_POST_METHODS)

namespace {

using ArticleSlot = QmUILayoutGuildTimeLineArticleSlot;
using CommentSlot = QmUILayoutGuildTimelineCommentSlot;

// Handed to the base class as a function pointer, which lets it read the comment of a row without
// knowing the slot type.
std::shared_ptr<Comment> CommentOf(const QmUILayoutItem& item) {
  auto data = item.GetDrawData<CommentSlot::CommentSlotData>();
  return data ? data->mComment : nullptr;
}

}  // namespace

QmUIWindowGuildTimeLinePost::QmUIWindowGuildTimeLinePost()
    : QmCommentPostWindow(&typeid(CommentSlot), [this](const std::shared_ptr<Comment>& comment) -> std::shared_ptr<QmUILayoutItem::DrawData> {
        // ListRect is read when a comment row is built, not when the lambda is made; the base
        // class is still being constructed at that point.
        return std::make_shared<CommentSlot::CommentSlotData>(comment, ListRect.Get(),
                                                              &QmUIWindowGuildTimeLineSetting::OpenForComment);
      }, &CommentOf) {
  RT_MESSAGE_METHODS(QmUIGuildTimelinePostMessages, QM_UI_GUILD_TIMELINE_POST_METHODS);
  // Connected when made: the board opens a post through the ask, in the post window the window
  // manager holds.
  openAsked_ = CDGuildBoardAsks::Get().OpenPost.OnAsked().Connect(
      [this](const std::shared_ptr<GuildBoard>& board, rt::Component* from) {
        // Every post window made so far is connected to this ask; only the one the UI mode hands
        // out may answer it.
        if (QmUIMode::WindowGuildTimelinePost() != this) return;
        // Set before Open so that the rows built there can reach the right board. An asker of
        // another type gives null, and the board updates are then skipped.
        BoardMain = dynamic_cast<QmUIWindowGuildTimeLineMain*>(from);
        Open(board);
      });
}

std::string QmUIWindowGuildTimeLinePost::ArticleId() const {
  return mCurArticle ? mCurArticle->guildBoardId.value_or("") : std::string();
}

// ---- Lifecycle ----

void QmUIWindowGuildTimeLinePost::Open(const std::shared_ptr<GuildBoard>& board) {
  LiftAboveHashTags();
  // Compared before mCurArticle is overwritten. It is the object that counts, not the id: the same
  // post in a newly made GuildBoard is treated as another post.
  const bool other = mCurArticle != board;
  mCurArticle = board;
  ShowPost(other);
}

void QmUIWindowGuildTimeLinePost::OnAwakeUI() {
  // The base class is awakened first, before replies can reach this window.
  QmCommentPostWindow::OnAwakeUI();
  CDGuildBoardLists* lists = CDGuildBoardLists::Get();
  // Dropping the old connections keeps a second awake from handling each reply twice.
  heard_.clear();
  heard_.emplace_back(lists->OnCommentPage().Connect([this](const CDGuildBoardLists::Comments& comments, int32_t count) {
    // The count is taken over only when AddComment accepted the page; otherwise the count of
    // another post's page would land on this one.
    if (AddComment(comments)) RefreshArticleCommentCount(count);
  }));
  // The input is emptied here, on the server's confirmation, and not on the click, so a comment
  // that failed to go out is still there to send again.
  heard_.emplace_back(lists->OnCommentWritten().Connect([this](int32_t commentNo) {
    InputClear();
    SetWriteCommentNo(commentNo);
  }));
  heard_.emplace_back(lists->OnCommentRemoved().Connect([this](int32_t commentNo) { RemoveComment(commentNo); }));
  // The removed id is not compared: the removal of any guild post closes this window. The shown
  // test is needed because the signal is also heard while the window is hidden.
  heard_.emplace_back(lists->OnArticleRemoved().Connect([this](const std::string&) {
    if (IsShowWindow()) CloseWindow();
  }));
}

void QmUIWindowGuildTimeLinePost::OnShowBefore() { StartList(); }

void QmUIWindowGuildTimeLinePost::StartList() {
  // The post's own row: a blocking author leaves the board the post was opened from, a changed
  // love shows on the board's row of the post, the setting menu opens for the post.
  auto owner = std::make_shared<ArticleSlot::Owner>();
  rt::Ref<QmUIWindowGuildTimeLinePost> self(this);
  owner->dropAuthor = [self](const std::string& authorId) {
    // BoardMain is looked up at the moment of the call, so the row follows the board window the
    // post was last opened from.
    QmUIWindowGuildTimeLineMain* main = self ? self->BoardMain.Get() : nullptr;
    if (main && main->IsShowWindow()) main->RefreshBlockUser(authorId);
  };
  // No shown test is needed here: hiding the board clears its list, and UpdateLoveCount returns
  // when no row has the id.
  owner->mirrorLove = [self](const GuildBoard& board) {
    if (QmUIWindowGuildTimeLineMain* main = self ? self->BoardMain.Get() : nullptr)
      main->UpdateLoveCount(board.guildBoardId.value_or(""), board.loveCount, board.preferenceType);
  };
  owner->openSetting = &QmUIWindowGuildTimeLineSetting::OpenFor;
  // The row's data shares mCurArticle, so later changes to the post are made on the same object.
  StartComments(&typeid(ArticleSlot), std::make_shared<ArticleSlot::ArticleSlotData>(
                                          mCurArticle, ListRect.Get(), eQmWindowType::Guild_Timeline_Post, std::move(owner)));
}

rt::Routine QmUIWindowGuildTimeLinePost::PageRequest(std::string articleId, int32_t offset) {
  return QmRequestGuildBoard::_Guild_Timeline_GetTimeLineComments(std::move(articleId), offset);
}

// ---- Local changes ----

void QmUIWindowGuildTimeLinePost::RefreshArticleCommentCount(int32_t count) {
  if (!mCurArticle) return;
  // The board is changed before any row is told, because UpdateArticle passes this object on to
  // the board's slot.
  mCurArticle->commentCount = count;
  if (List.LayoutItemArticle)
    if (auto* row = List.LayoutItemArticle->GetDrawItem<ArticleSlot>()) row->UpdateCommentCount(count);
  if (QmUIWindowGuildTimeLineMain* main = BoardMain.Get()) main->UpdateArticle(mCurArticle);
}

void QmUIWindowGuildTimeLinePost::RemoveComment(int32_t commentNo) {
  // The row is removed even without a current post, but the count drops only if a comment was
  // really taken from the list; a number not in the list changes nothing.
  if (!List.Remove(LayoutScrollView.Get(), commentNo) || !mCurArticle) return;
  // Kept at zero or above: 5 becomes 4, and 0 stays 0 when the count was already behind the list.
  mCurArticle->commentCount = std::max(0, mCurArticle->commentCount - 1);
  if (List.LayoutItemArticle)
    if (auto* row = List.LayoutItemArticle->GetDrawItem<ArticleSlot>()) row->UpdateCommentCount(mCurArticle->commentCount);
}

// ---- The comment input ----

void QmUIWindowGuildTimeLinePost::DropBlockedAuthor(const std::string& authorId) {
  if (QmUIWindowGuildTimeLineMain* main = BoardMain.Get()) main->RefreshBlockUser(authorId);
}

void QmUIWindowGuildTimeLinePost::OnClickCommentWrite() {
  if (!mCurArticle) return;
  std::optional<WriteComment> com = CommentToWrite(mCurArticle->authorId.value_or(""));
  // No value means there is nothing to send, and the input stays as it is.
  if (!com) return;
  QmRequestGuildBoard::Queue("QmRequest._Guild_Timeline_WriteComment", QmRequestGuildBoard::_Guild_Timeline_WriteComment(*com));
}
