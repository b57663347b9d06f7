#include "ui/windows/timeline/qm_ui_window_timeline_post.h"

#include <algorithm>

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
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
#include "integration/qm_platform_mgr.h"
#include "network/messages/social_records.h"
#include "network/messages/timeline_write_records.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_timeline.h"
#include "requests/qm_timeline_mgr.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/ports/qm_timeline_rows_port.h"
#include "ui/slots/social/qm_ui_layout_timeline_article_slot.h"
#include "ui/slots/social/qm_ui_layout_timeline_comment_more_slot.h"
#include "ui/slots/social/qm_ui_layout_timeline_comment_slot.h"
#include "ui/windows/timeline/qm_ui_window_timeline_main.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

RT_RECORD(QmUIWindowTimelinePost, QmUIWindow, RT_FIELD(LayoutScrollView), RT_FIELD(CommentInput), RT_FIELD(ListRect),
          RT_FIELD(nAddDepth))
QM_UI_WINDOW_REGISTER(WindowTimelinePost, TimeLine_post, QmUIWindowTimelinePost)

using namespace Quenmar::GameData;

#define QM_UI_TIMELINE_POST_METHODS(X) \
  X(OnClickCommentWrite) X(OnChangeInput) X(GetNextComment) X(OnClickClose) X(StopAnimLoading)
RT_MESSAGE_NAMES(QmUITimelinePostMessages, QM_UI_TIMELINE_POST_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_TIMELINE_POST_METHODS)

namespace {

using ArticleSlot = QmUILayoutTimelineArticleSlot;
using CommentSlot = QmUILayoutTimelineCommentSlot;
using MoreSlot = QmUILayoutTimelineCommentMoreSlot;
constexpr const char* kPageName = "QmRequest._Timeline_GetTimeLineComments";

int32_t PageSize() { return QmServerConstants::Get()->TIMELINE_REPLY_LOADING_COUNT(); }
int32_t ReplyMax() { return QmServerConstants::Get()->TIMELINE_REPLY_TEXT_MAX(); }
std::string OwnId() { return QmNetwork::Get() ? QmNetwork::Get()->UserID() : std::string(); }

bool IsShown(eQmWindowType type) {
  QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  if (!manager || !manager->IsHaveWindow(type)) return false;
  QmUIWindow* window = manager->GetWindow(type);
  return window && window->IsShowWindow();
}

std::shared_ptr<Comment> CommentOf(const QmUILayoutItem& item) {
  auto data = item.GetDrawData<CommentSlot::CommentSlotData>();
  return data ? data->mComment : nullptr;
}

}  // namespace

QmUIWindowTimelinePost::QmUIWindowTimelinePost()
    : List(&typeid(CommentSlot), [this](const std::shared_ptr<Comment>& comment) -> std::shared_ptr<QmUILayoutItem::DrawData> {
        return std::make_shared<CommentSlot::CommentSlotData>(comment, ListRect.Get());
      }, &CommentOf) {
  RT_MESSAGE_METHODS(QmUITimelinePostMessages, QM_UI_TIMELINE_POST_METHODS);
}

std::string QmUIWindowTimelinePost::ArticleId() const {
  return mCurArticle ? mCurArticle->articleId.value_or("") : std::string();
}

// ---- Lifecycle ----

void QmUIWindowTimelinePost::OnAwakeUI() {
  if (CommentInput) CommentInput->characterLimit = ReplyMax();
  CDTimeline::Get()->SetRemainText(ReplyMax());
  Panels.clear();
  for (rt::ui::UIPanel* panel : GetGameObject()->GetComponentsInChildren<rt::ui::UIPanel>(true)) Panels.emplace_back(panel);
  if (LayoutScrollView) LayoutScrollView->InitBasePrefab(true);
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDTimeline::Get()));
}

void QmUIWindowTimelinePost::Open(const std::shared_ptr<Article>& article) {
  if (IsShown(eQmWindowType::TimeLine_HashTagResult) && !bAddDepth) {
    for (const auto& panel : Panels)
      if (panel) panel->SetDepth(panel->depth() + nAddDepth);
    bAddDepth = true;
  }
  const bool other = mCurArticle != article;
  mCurArticle = article;
  // A shown window holding another article starts the new article's list.
  if (IsShowWindow()) {
    if (other) StartList();
    return;
  }
  ShowWindow();
}

void QmUIWindowTimelinePost::OnShowAfter() { StartList(); }

void QmUIWindowTimelinePost::StartList() {
  InputClear();
  CDTimeline::Get()->SetRemainText(ReplyMax());
  if (LayoutScrollView) LayoutScrollView->ClearStartPosition();
  List.Start(LayoutScrollView.Get(), &typeid(ArticleSlot),
             std::make_shared<ArticleSlot::ArticleSlotData>(mCurArticle, ListRect.Get(), eQmWindowType::TimeLine_post),
             &typeid(MoreSlot), std::make_shared<MoreSlot::CommentMoretSlotData>());
  Timeline_GetTimeLineComments(0);
}

void QmUIWindowTimelinePost::OnHideAfter() {
  InputClear();
  List.Clear(LayoutScrollView.Get());
  if (LayoutScrollView) LayoutScrollView->SetOnLayoutEvent(nullptr);
  RevertPanelDepth();
}

void QmUIWindowTimelinePost::RevertPanelDepth() {
  if (!bAddDepth) return;
  for (const auto& panel : Panels)
    if (panel) panel->SetDepth(panel->depth() - nAddDepth);
  bAddDepth = false;
}

// ---- Pages ----

void QmUIWindowTimelinePost::Timeline_GetTimeLineComments(int32_t offset) {
  if (!mCurArticle || !List.BeginAsk(offset)) return;
  if (!QmTask::Get()->Request(QmNamedRoutine{kPageName, PageRoutine(this, ArticleId(), offset)})) List.AskEnded();
}

rt::Routine QmUIWindowTimelinePost::PageRoutine(rt::Ref<QmUIWindowTimelinePost> self, std::string articleId, int32_t offset) {
  rt::Routine request = QmRequestTimeline::_Timeline_GetTimeLineComments(std::move(articleId), offset);
  co_await request;
  // A failed page leaves the next offset: the more-comments row asks it again.
  if (QmUIWindowTimelinePost* w = self.Get()) w->List.AskEnded();
}

void QmUIWindowTimelinePost::GetNextComment() { Timeline_GetTimeLineComments(List.Nextoffset); }

void QmUIWindowTimelinePost::AddComment(const std::vector<std::shared_ptr<Comment>>& comments) {
  for (const auto& comment : comments)
    if (comment && comment->articleId && *comment->articleId != ArticleId()) return;
  std::optional<int32_t> offset = List.TakeArrival();
  if (!IsShowWindow()) {
    // A page arriving after the window closed shows the article again, from that page.
    ShowWindow();
    offset = 0;
  }
  if (!offset) return;
  List.AddPage(LayoutScrollView.Get(), comments, *offset, PageSize());
}

void QmUIWindowTimelinePost::RsfreshList(bool) {
  if (!IsShowWindow()) ShowWindow();
  QmTimelineMgr* store = QmTimelineMgr::Get();
  if (store) List.Rebuild(LayoutScrollView.Get(), store->Comments());
}

// ---- Local changes ----

void QmUIWindowTimelinePost::RefreshArticleCommentCount(int32_t commentCount) {
  if (!mCurArticle) return;
  mCurArticle->commentCount = commentCount;
  if (List.LayoutItemArticle)
    if (auto* row = List.LayoutItemArticle->GetDrawItem<ArticleSlot>()) row->UpdateCommentCount(commentCount);
  QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  if (manager && manager->IsHaveWindow(eQmWindowType::TimeLine_main))
    if (QmUIWindowTimelineMain* main = QmUIMode::WindowTimelineMain()) main->UpdateArticle(mCurArticle);
}

void QmUIWindowTimelinePost::RemoveComment(int32_t commentNo) {
  if (List.Remove(LayoutScrollView.Get(), commentNo) && mCurArticle)
    mCurArticle->commentCount = std::max(0, mCurArticle->commentCount - 1);
}

void QmUIWindowTimelinePost::UpdateLoveCount(const std::string& articleId, int32_t loveCount) {
  if (!mCurArticle || ArticleId() != articleId || !List.LayoutItemArticle) return;
  if (auto* row = List.LayoutItemArticle->GetDrawItem<ArticleSlot>()) row->UpdateLoveCount(loveCount);
}

void QmUIWindowTimelinePost::UpdateCommentLoveCount(int32_t commentNo, int32_t loveCount) {
  for (const auto& item : List.LayoutItems) {
    auto comment = CommentOf(*item);
    if (!comment || comment->commentNo != commentNo) continue;
    if (auto* row = item->GetDrawItem<CommentSlot>()) row->UpdateLoveCount(loveCount);
  }
}

void QmUIWindowTimelinePost::RefreshBlockUser(const std::string& playerId) {
  if (mCurArticle && mCurArticle->authorId.value_or("") == playerId) {
    CloseWindow();
    TimelineRowWindowsSeam()->RefreshBlockUser(eQmWindowType::TimeLine_main, playerId);
    return;
  }
  List.RemoveWhere(LayoutScrollView.Get(), [&](const Comment& c) { return c.commenterId.value_or("") == playerId; });
}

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

void QmUIWindowTimelinePost::StopAnimLoading() {
  if (!List.CommentMoreLayoutItem) return;
  if (auto* row = List.CommentMoreLayoutItem->GetDrawItem<MoreSlot>())
    if (row->Loading) row->Loading->SetActive(false);
}

// ---- The comment input ----

void QmUIWindowTimelinePost::InputClear() {
  if (CommentInput) {
    CommentInput->SetValue("");
    if (CommentInput->label) CommentInput->label->SetText("");
  }
  CDTimeline::Get()->ResetCommentInput();
}

void QmUIWindowTimelinePost::OnChangeInput() {
  if (!CommentInput) return;
  std::string value = CommentInput->value();
  if (value.find_first_of("\r\n") != std::string::npos) {
    std::replace(value.begin(), value.end(), '\n', ' ');
    std::replace(value.begin(), value.end(), '\r', ' ');
    CommentInput->SetValue(value);
  }
  CDTimeline::Get()->SetCommentText(CommentInput->value());
  EventExecuteUpdateInfo();
}

void QmUIWindowTimelinePost::OnClickCommentWrite() {
  if (!mCurArticle || !CommentInput) return;
  const std::string authorId = mCurArticle->authorId.value_or("");
  if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->Write_SummaryLog(kSummary_timeline_writeComment, authorId);
  const std::string content = CommentInput->value();
  // The send button follows IsWriteComment; a blank text is never sent.
  if (content.find_first_not_of(' ') == std::string::npos) return;
  if (UIForbiddenWordSeam().Get()(content)) {
    QmString::MsgBox(Ref_MessageBox::Cannot_Write_Ngword);
    return;
  }
  CDFriend* friends = CDFriend::Get();
  if (friends && friends->IsBlockerOrvikFriend(authorId)) {
    QmString::MsgBox(Ref_MessageBox::Blocked_User_Timeline_Reply_Failed);
    CloseWindow();
    TimelineRowWindowsSeam()->RefreshBlockUser(eQmWindowType::TimeLine_main, authorId);
    return;
  }
  WriteComment com;
  com.authorId = OwnId();
  com.articleId = ArticleId();
  com.content = content;
  if (CDUser* me = ClientData::MyUser()) {
    if (me->Profile) com.commenterNickname = me->Profile->NickName().value_or("");
    if (me->LevelInfo) com.commenterLevel = me->LevelInfo->UserLevel();
  }
  QmRequestTimeline::Queue("QmRequest._Timeline_WriteComment", QmRequestTimeline::_Timeline_WriteComment(com));
}
