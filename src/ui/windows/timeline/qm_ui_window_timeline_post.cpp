/*
 * Shows one article with its comments and keeps both in step with the replies that arrive through
 * the signals of CDTimelineLists. OnAwakeUI connects those signals, Open stores the article and
 * asks for the window, and OnShowAfter runs StartList, which hands the article row to the comment
 * list of the base class. A reply then changes the stored article, the list or the drawn row. Rows
 * are asked for their draw item first, because a row in the list need not be drawn at that moment.
 */
#include "ui/windows/timeline/qm_ui_window_timeline_post.h"

#include <algorithm>

#include "runtime/base/members.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/panels/ui_panel.h"
#include "integration/qm_platform_mgr.h"
#include "network/messages/social_records.h"
#include "network/qm_network.h"
#include "requests/qm_request_timeline.h"
#include "requests/qm_timeline_mgr.h"
#include "context/timeline/cd_timeline_lists.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui/slots/social/qm_ui_layout_timeline_article_slot.h"
#include "ui/slots/social/qm_ui_layout_timeline_comment_slot.h"
#include "ui/windows/timeline/qm_timeline_row_handlers.h"
#include "ui/windows/timeline/qm_ui_window_timeline_main.h"

RT_RECORD(QmUIWindowTimelinePost, QmUIWindow, RT_FIELD(LayoutScrollView), RT_FIELD(CommentInput), RT_FIELD(ListRect),
          RT_FIELD(nAddDepth))
QM_UI_WINDOW_REGISTER(WindowTimelinePost, TimeLine_post, QmUIWindowTimelinePost)

#define QM_UI_TIMELINE_POST_METHODS(X) \
  X(OnClickCommentWrite) X(OnChangeInput) X(GetNextComment) X(OnClickClose) X(StopAnimLoading)
RT_MESSAGE_NAMES(QmUITimelinePostMessages, QM_UI_TIMELINE_POST_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_TIMELINE_POST_METHODS)

namespace {

using ArticleSlot = QmUILayoutTimelineArticleSlot;
using CommentSlot = QmUILayoutTimelineCommentSlot;
std::string OwnId() { return QmNetwork::Get() ? QmNetwork::Get()->UserID() : std::string(); }

// Gives null for a row whose data is not comment data, so callers that walk the list test the
// result before they use it.
std::shared_ptr<Comment> CommentOf(const QmUILayoutItem& item) {
  auto data = item.GetDrawData<CommentSlot::CommentSlotData>();
  return data ? data->mComment : nullptr;
}

}  // namespace

// The base class gets the type of a comment row, a factory for row data, and CommentOf to read the
// comment back from a row. The factory runs when a row is made, so ListRect is read then and not
// during construction, when the field is not yet filled.
QmUIWindowTimelinePost::QmUIWindowTimelinePost()
    : QmCommentPostWindow(&typeid(CommentSlot), [this](const std::shared_ptr<Comment>& comment) -> std::shared_ptr<QmUILayoutItem::DrawData> {
        auto data = std::make_shared<CommentSlot::CommentSlotData>(comment, ListRect.Get(), &QmTimelineOpenCommentSetting);
        // Row data is shared and can be held outside this window, so the callback keeps a Ref and
        // tests it instead of using a bare this.
        data->dropAuthor = [self = rt::Ref<QmUIWindowTimelinePost>(this)](const std::string& authorId) {
          if (self) self->DropCommentAuthor(authorId);
        };
        data->openLovers = &QmTimelineOpenCommentLovers;
        return data;
      }, &CommentOf) {
  RT_MESSAGE_METHODS(QmUITimelinePostMessages, QM_UI_TIMELINE_POST_METHODS);
}

std::string QmUIWindowTimelinePost::ArticleId() const {
  return mCurArticle ? mCurArticle->articleId.value_or("") : std::string();
}

// ---- Lifecycle ----

void QmUIWindowTimelinePost::Open(const std::shared_ptr<Article>& article) {
  LiftAboveHashTags();
  // The test has to come before the assignment. It compares pointers, not article ids, so a newly
  // loaded object for the same article counts as another one.
  const bool other = mCurArticle != article;
  mCurArticle = article;
  ShowPost(other);
}

void QmUIWindowTimelinePost::OnAwakeUI() {
  QmCommentPostWindow::OnAwakeUI();
  CDTimelineLists* lists = CDTimelineLists::Get();
  // Old connections are dropped before new ones are made; otherwise a second awake would handle
  // each reply twice.
  heard_.clear();
  heard_.emplace_back(lists->OnOpenArticle().Connect([this](const std::shared_ptr<Article>& article) { Open(article); }));
  heard_.emplace_back(lists->OnCommentsRefresh().Connect([this](bool reset) { RsfreshList(reset); }));
  heard_.emplace_back(lists->OnComments().Connect([this](const std::vector<std::shared_ptr<Comment>>& comments, int32_t count) {
    // The count is taken over only when AddComment accepts the page, so a refused page leaves the
    // article's count as it was.
    if (AddComment(comments)) RefreshArticleCommentCount(count);
  }));
  heard_.emplace_back(lists->OnCommentWritten().Connect([this](int32_t commentNo) {
    // After a written comment the input is emptied, the new number is stored, and then the
    // comments are asked again from offset 0. The number is set before the request so that it is
    // in place when the page arrives.
    InputClear();
    SetWriteCommentNo(commentNo);
    Timeline_GetTimeLineComments(0);
  }));
  heard_.emplace_back(lists->OnCommentRemoved().Connect([this](int32_t commentNo) { RemoveComment(commentNo); }));
  // Counts show only on the shown window.
  heard_.emplace_back(lists->OnCommentLoveCount().Connect([this](int32_t commentNo, int32_t loveCount) {
    if (IsShowWindow()) UpdateCommentLoveCount(commentNo, loveCount);
  }));
  heard_.emplace_back(lists->OnArticleLoveCount().Connect([this](const std::string& articleId, int32_t loveCount) {
    if (IsShowWindow()) UpdateLoveCount(articleId, loveCount);
  }));
}

void QmUIWindowTimelinePost::OnShowAfter() { StartList(); }

// The start position is cleared before the rows are built. The finder given to the article row's
// handlers has this window put in as its post window, so the row reaches this instance without a
// lookup.
void QmUIWindowTimelinePost::StartList() {
  if (LayoutScrollView) LayoutScrollView->ClearStartPosition();
  StartComments(&typeid(ArticleSlot), std::make_shared<ArticleSlot::ArticleSlotData>(
                                          mCurArticle, ListRect.Get(), eQmWindowType::TimeLine_post,
                                          QmTimelineRowHandlers(QmTimelineFinderWithSelf(this, RowWindows, &QmTimelineWindowFinder::post))));
}

// The article id comes in as an argument and mCurArticle is not read, so a request keeps naming
// the article it was made for after the window has moved to another.
rt::Routine QmUIWindowTimelinePost::PageRequest(std::string articleId, int32_t offset) {
  return QmRequestTimeline::_Timeline_GetTimeLineComments(std::move(articleId), offset);
}

// The flag has no effect here: both values rebuild from the store. Without a store the window is
// still shown, with its list untouched.
void QmUIWindowTimelinePost::RsfreshList(bool) {
  if (!IsShowWindow()) ShowWindow();
  QmTimelineMgr* store = QmTimelineMgr::Get();
  if (store) List.Rebuild(LayoutScrollView.Get(), store->Comments());
}

// ---- Local changes ----

void QmUIWindowTimelinePost::RefreshArticleCommentCount(int32_t commentCount) {
  if (!mCurArticle) return;
  // The stored article is changed first, because the row may not be drawn and the feed below is
  // given this same object.
  mCurArticle->commentCount = commentCount;
  if (List.LayoutItemArticle)
    if (auto* row = List.LayoutItemArticle->GetDrawItem<ArticleSlot>()) row->UpdateCommentCount(commentCount);
  // IsInstancing is asked before Get, and IsHaveWindow before the window getter, so a comment
  // count is passed on only to a feed that already exists.
  QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  if (manager && manager->IsHaveWindow(eQmWindowType::TimeLine_main))
    if (QmUIWindowTimelineMain* main = QmUIMode::WindowTimelineMain()) main->UpdateArticle(mCurArticle);
}

void QmUIWindowTimelinePost::RemoveComment(int32_t commentNo) {
  // The count drops only when a row was really removed, so a repeated removal reply does not lower
  // it twice. The floor keeps a count of 0 at 0 instead of -1.
  if (List.Remove(LayoutScrollView.Get(), commentNo) && mCurArticle)
    mCurArticle->commentCount = std::max(0, mCurArticle->commentCount - 1);
}

void QmUIWindowTimelinePost::UpdateLoveCount(const std::string& articleId, int32_t loveCount) {
  // Love counts arrive for whichever article was pressed, so a count for an article other than the
  // open one is ignored.
  if (!mCurArticle || ArticleId() != articleId || !List.LayoutItemArticle) return;
  if (auto* row = List.LayoutItemArticle->GetDrawItem<ArticleSlot>()) row->UpdateLoveCount(loveCount);
}

void QmUIWindowTimelinePost::UpdateCommentLoveCount(int32_t commentNo, int32_t loveCount) {
  // The walk does not stop at the first match; a number held by two rows updates both.
  for (const auto& item : List.LayoutItems) {
    auto comment = CommentOf(*item);
    if (!comment || comment->commentNo != commentNo) continue;
    if (auto* row = item->GetDrawItem<CommentSlot>()) row->UpdateLoveCount(loveCount);
  }
}

void QmUIWindowTimelinePost::RefreshBlockUser(const std::string& playerId) {
  // When the article itself is by the blocked player nothing is left to show, so the window closes
  // and the feed drops that author. Otherwise the article stays and just that player's comments
  // leave the list.
  if (mCurArticle && mCurArticle->authorId.value_or("") == playerId) {
    CloseWindow();
    QmTimelineDropFromFeed(RowWindows, playerId);
    return;
  }
  List.RemoveWhere(LayoutScrollView.Get(), [&](const Comment& c) { return c.commenterId.value_or("") == playerId; });
}

// The picture changes on rows drawn now: the player's own comments, and the article row if the
// player wrote the article.
void QmUIWindowTimelinePost::UpdateMyProfileUrl(const std::string& profileUrl) {
  const std::string own = OwnId();
  for (const auto& item : List.LayoutItems) {
    auto comment = CommentOf(*item);
    if (!comment || comment->commenterId.value_or("") != own) continue;
    if (auto* row = item->GetDrawItem<CommentSlot>()) row->UpdateMyProfileUrl(profileUrl);
  }
  if (mCurArticle && mCurArticle->authorId.value_or("") == own && List.LayoutItemArticle)
    if (auto* row = List.LayoutItemArticle->GetDrawItem<ArticleSlot>()) row->UpdateMyProfileUrl(profileUrl);
}

// ---- The comment input ----

void QmUIWindowTimelinePost::DropBlockedAuthor(const std::string& authorId) { QmTimelineDropFromFeed(RowWindows, authorId); }

// The feed drops the author even when this window is already hidden; only the closing depends on
// its being shown.
void QmUIWindowTimelinePost::DropCommentAuthor(const std::string& authorId) {
  if (IsShowWindow()) CloseWindow();
  QmTimelineDropFromFeed(RowWindows, authorId);
}

void QmUIWindowTimelinePost::OnClickCommentWrite() {
  if (!mCurArticle || !CommentInput) return;
  const std::string authorId = mCurArticle->authorId.value_or("");
  if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->Write_SummaryLog(kSummary_timeline_writeComment, authorId);
  // The article author's id goes into the log and CommentToWrite, while the comment that is sent
  // carries the player's own id. An empty result sends nothing, though the log entry has been
  // written by then.
  std::optional<WriteComment> com = CommentToWrite(authorId);
  if (!com) return;
  com->authorId = OwnId();
  QmRequestTimeline::Queue("QmRequest._Timeline_WriteComment", QmRequestTimeline::_Timeline_WriteComment(*com));
}
