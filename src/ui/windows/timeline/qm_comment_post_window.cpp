/*
 * Runs a post window from opening to sending a comment. StartComments resets the list and asks the
 * first page, and the more-comments row asks later ones through GetNextComment. An ask is recorded
 * in List, sent as a named routine and ended by PageRoutine; the arriving rows come separately
 * through AddComment, which matches them to the recorded offset. The input's text is mirrored into
 * CDTimeline on each change, and CommentToWrite turns it into a record once the checks pass.
 * Hiding the window clears the input and the list and puts the panels back.
 */
#include "ui/windows/timeline/qm_comment_post_window.h"

#include <algorithm>

#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/client_data.h"
#include "context/level/cd_level_info.h"
#include "context/profile/cd_profile.h"
#include "context/social/cd_friend.h"
#include "context/timeline/cd_timeline.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/messages/social_records.h"
#include "network/qm_server_constants.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_timeline_comment_more_slot.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

using namespace Quenmar::GameData;

namespace {

using MoreSlot = QmUILayoutTimelineCommentMoreSlot;

int32_t PageSize() { return QmServerConstants::Get()->TIMELINE_REPLY_LOADING_COUNT(); }
int32_t ReplyMax() { return QmServerConstants::Get()->TIMELINE_REPLY_TEXT_MAX(); }

// No manager, no window of that type and a hidden window all count as not shown.
bool IsShown(eQmWindowType type) {
  QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  if (!manager || !manager->IsHaveWindow(type)) return false;
  QmUIWindow* window = manager->GetWindow(type);
  return window && window->IsShowWindow();
}

}  // namespace

QmCommentPostWindow::QmCommentPostWindow(QmLayoutRowType commentRow, QmCommentPageList::MakeRow makeRow,
                                         QmCommentPageList::CommentOf commentOf)
    : List(commentRow, std::move(makeRow), std::move(commentOf)) {}

// ---- Lifecycle ----

void QmCommentPostWindow::OnAwakeUI() {
  if (CommentInput) CommentInput->characterLimit = ReplyMax();
  CDTimeline::Get()->SetRemainText(ReplyMax());
  Panels.clear();
  for (rt::ui::UIPanel* panel : GetGameObject()->GetComponentsInChildren<rt::ui::UIPanel>(true)) Panels.emplace_back(panel);
  if (LayoutScrollView) LayoutScrollView->InitBasePrefab(true);
  // The shared pointer is built on an empty owner, so it points at CDTimeline without owning it
  // and dropping the context never deletes it.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDTimeline::Get()));
}

void QmCommentPostWindow::LiftAboveHashTags() {
  // The flag makes the lift happen once until it is reverted. Without it a second call would lift
  // again: a panel at depth 10 would go to 160 and then 310, while the revert takes off only 150.
  if (!IsShown(eQmWindowType::TimeLine_HashTagResult) || bAddDepth) return;
  for (const auto& panel : Panels)
    if (panel) panel->SetDepth(panel->depth() + nAddDepth);
  bAddDepth = true;
}

void QmCommentPostWindow::ShowPost(bool other) {
  // A shown window holding another post starts the new post's list.
  if (IsShowWindow()) {
    if (other) StartList();
    return;
  }
  ShowWindow();
}

void QmCommentPostWindow::StartComments(QmLayoutRowType articleRow, std::shared_ptr<QmUILayoutItem::DrawData> article) {
  InputClear();
  CDTimeline::Get()->SetRemainText(ReplyMax());
  // The row's callback keeps a Ref and tests it before use, because the row's data may outlive the
  // window.
  rt::Ref<QmCommentPostWindow> self(this);
  List.Start(LayoutScrollView.Get(), articleRow, std::move(article), &typeid(MoreSlot),
             std::make_shared<MoreSlot::CommentMoretSlotData>([self] {
               if (self) self->GetNextComment();
             }));
  // This must follow List.Start, which leaves the list with no page asked; the ask recorded here
  // belongs to the new list.
  Timeline_GetTimeLineComments(0);
}

void QmCommentPostWindow::OnHideAfter() {
  InputClear();
  List.Clear(LayoutScrollView.Get());
  if (LayoutScrollView) LayoutScrollView->SetOnLayoutEvent(nullptr);
  RevertPanelDepth();
}

void QmCommentPostWindow::RevertPanelDepth() {
  if (!bAddDepth) return;
  for (const auto& panel : Panels)
    if (panel) panel->SetDepth(panel->depth() - nAddDepth);
  // nAddDepth must not change between lift and revert, since the same amount is subtracted that
  // was added.
  bAddDepth = false;
}

// ---- Pages ----

void QmCommentPostWindow::Timeline_GetTimeLineComments(int32_t offset) {
  // HasPost comes first so that no ask is recorded without a post. BeginAsk then records the
  // offset and refuses while another page is out.
  if (!HasPost() || !List.BeginAsk(offset)) return;
  // A refused request never runs PageRoutine, so the ask is ended here; otherwise BeginAsk would
  // refuse every later page.
  if (!QmTask::Get()->Request(QmNamedRoutine{PageName(), PageRoutine(this, PageRequest(ArticleId(), offset))}))
    List.AskEnded();
}

// Both parameters are taken by value, so the coroutine keeps its own copies while it waits. The
// window is looked up again afterwards because it may be gone by then.
rt::Routine QmCommentPostWindow::PageRoutine(rt::Ref<QmCommentPostWindow> self, rt::Routine request) {
  co_await request;
  // A failed page leaves the next offset: the more-comments row asks it again.
  if (QmCommentPostWindow* w = self.Get()) w->List.AskEnded();
}

void QmCommentPostWindow::GetNextComment() { Timeline_GetTimeLineComments(List.Nextoffset); }

bool QmCommentPostWindow::AddComment(const std::vector<std::shared_ptr<Comment>>& comments) {
  // This test runs before TakeArrival, so another post's page does not use up the ask of this one.
  // Null comments, comments without an article id and an empty page pass.
  for (const auto& comment : comments)
    if (comment && comment->articleId && *comment->articleId != ArticleId()) return false;
  std::optional<int32_t> offset = List.TakeArrival();
  if (!IsShowWindow()) {
    // A page arriving after the window closed shows the post again, from that page.
    ShowWindow();
    offset = 0;
  }
  // A page nobody asked has no offset and adds no rows, yet the call still returns true because
  // the page was this post's.
  if (offset) List.AddPage(LayoutScrollView.Get(), comments, *offset, PageSize());
  return true;
}

void QmCommentPostWindow::StopAnimLoading() {
  if (!List.CommentMoreLayoutItem) return;
  if (auto* row = List.CommentMoreLayoutItem->GetDrawItem<MoreSlot>())
    if (row->Loading) row->Loading->SetActive(false);
}

// ---- The comment input ----

void QmCommentPostWindow::InputClear() {
  if (CommentInput) {
    CommentInput->SetValue("");
    if (CommentInput->label) CommentInput->label->SetText("");
  }
  CDTimeline::Get()->ResetCommentInput();
}

void QmCommentPostWindow::OnChangeInput() {
  if (!CommentInput) return;
  std::string value = CommentInput->value();
  // Each break character becomes one space, so the length stays the same: "a\r\nb" turns into "a",
  // two spaces and "b". The input is written back only when a break was found.
  if (value.find_first_of("\r\n") != std::string::npos) {
    std::replace(value.begin(), value.end(), '\n', ' ');
    std::replace(value.begin(), value.end(), '\r', ' ');
    CommentInput->SetValue(value);
  }
  CDTimeline::Get()->SetCommentText(CommentInput->value());
  EventExecuteUpdateInfo();
}

std::optional<WriteComment> QmCommentPostWindow::CommentToWrite(const std::string& authorId) {
  if (!CommentInput) return std::nullopt;
  // The lambda refers to authorId by reference, which holds because QmCommentToWrite runs it
  // before returning and does not store it.
  return QmCommentToWrite(CommentInput->value(), ArticleId(), authorId, [&] {
    CloseWindow();
    DropBlockedAuthor(authorId);
  });
}

std::optional<WriteComment> QmCommentToWrite(const std::string& content, const std::string& articleId,
                                             const std::string& authorId, const std::function<void()>& blocked) {
  // The send button follows IsWriteComment; a blank text is never sent.
  if (content.find_first_not_of(' ') == std::string::npos) return std::nullopt;
  // The word check precedes the author check, so a text that fails both shows only the word box
  // and the window stays open.
  if (UIForbiddenWordSeam().Get()(content)) {
    QmString::MsgBox(Ref_MessageBox::Cannot_Write_Ngword);
    return std::nullopt;
  }
  CDFriend* friends = CDFriend::Get();
  // An empty author id skips this check, and so does a missing friend list.
  if (!authorId.empty() && friends && friends->IsBlockerOrvikFriend(authorId)) {
    QmString::MsgBox(Ref_MessageBox::Blocked_User_Timeline_Reply_Failed);
    blocked();
    return std::nullopt;
  }
  WriteComment com;
  com.articleId = articleId;
  com.content = content;
  // Without a user, profile or level info the matching fields keep their WriteComment defaults,
  // and the comment is still returned.
  if (CDUser* me = ClientData::MyUser()) {
    if (me->Profile) com.commenterNickname = me->Profile->NickName().value_or("");
    if (me->LevelInfo) com.commenterLevel = me->LevelInfo->UserLevel();
  }
  return com;
}
