#include "ui/windows/guild/qm_ui_window_guild_timeline_post.h"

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
#include "network/messages/guild_board_messages.h"
#include "network/messages/social_records.h"
#include "network/messages/timeline_write_records.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_guild_board.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_guild_timeline_article_slot.h"
#include "ui/slots/social/qm_ui_layout_guild_timeline_comment_slot.h"
#include "ui/slots/social/qm_ui_layout_timeline_comment_more_slot.h"
#include "ui/windows/guild/qm_ui_window_guild_timeline_main.h"
#include "ui/windows/timeline/qm_ui_window_timeline_write.h"

RT_RECORD(QmUIWindowGuildTimeLinePost, QmUIWindow, RT_FIELD(LayoutScrollView), RT_FIELD(CommentInput),
          RT_FIELD(ListRect), RT_FIELD(nAddDepth))
QM_UI_WINDOW_REGISTER(WindowGuildTimelinePost, Guild_Timeline_Post, QmUIWindowGuildTimeLinePost)

using namespace Quenmar::GameData;

#define QM_UI_GUILD_TIMELINE_POST_METHODS(X) X(OnClickCommentWrite) X(OnChangeInput) X(GetNextComment) X(OnClickClose)
RT_MESSAGE_NAMES(QmUIGuildTimelinePostMessages, QM_UI_GUILD_TIMELINE_POST_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_GUILD_TIMELINE_POST_METHODS)

namespace {

using ArticleSlot = QmUILayoutGuildTimeLineArticleSlot;
using CommentSlot = QmUILayoutGuildTimelineCommentSlot;
using MoreSlot = QmUILayoutTimelineCommentMoreSlot;
constexpr const char* kPageName = "QmRequest._Guild_Timeline_GetTimeLineComments";

int32_t PageSize() { return QmServerConstants::Get()->TIMELINE_REPLY_LOADING_COUNT(); }
int32_t ReplyMax() { return QmServerConstants::Get()->TIMELINE_REPLY_TEXT_MAX(); }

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

QmUIWindowGuildTimeLinePost::QmUIWindowGuildTimeLinePost()
    : List(&typeid(CommentSlot), [this](const std::shared_ptr<Comment>& comment) -> std::shared_ptr<QmUILayoutItem::DrawData> {
        return std::make_shared<CommentSlot::CommentSlotData>(comment, ListRect.Get());
      }, &CommentOf) {
  RT_MESSAGE_METHODS(QmUIGuildTimelinePostMessages, QM_UI_GUILD_TIMELINE_POST_METHODS);
}

std::string QmUIWindowGuildTimeLinePost::ArticleId() const {
  return mCurArticle ? mCurArticle->guildBoardId.value_or("") : std::string();
}

// ---- Lifecycle ----

void QmUIWindowGuildTimeLinePost::OnAwakeUI() {
  if (CommentInput) CommentInput->characterLimit = ReplyMax();
  CDTimeline::Get()->SetRemainText(ReplyMax());
  Panels.clear();
  for (rt::ui::UIPanel* panel : GetGameObject()->GetComponentsInChildren<rt::ui::UIPanel>(true))
    Panels.emplace_back(panel);
  if (LayoutScrollView) LayoutScrollView->InitBasePrefab(true);
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDTimeline::Get()));
}

void QmUIWindowGuildTimeLinePost::Open(const std::shared_ptr<GuildBoard>& board) {
  if (IsShown(eQmWindowType::TimeLine_HashTagResult) && !bAddDepth) {
    for (const auto& panel : Panels)
      if (panel) panel->SetDepth(panel->depth() + nAddDepth);
    bAddDepth = true;
  }
  const bool other = mCurArticle != board;
  mCurArticle = board;
  // A shown window holding another post starts the new post's list.
  if (IsShowWindow()) {
    if (other) StartList();
    return;
  }
  ShowWindow();
}

void QmUIWindowGuildTimeLinePost::OnShowBefore() { StartList(); }

void QmUIWindowGuildTimeLinePost::StartList() {
  InputClear();
  CDTimeline::Get()->SetRemainText(ReplyMax());
  List.Start(LayoutScrollView.Get(), &typeid(ArticleSlot),
             std::make_shared<ArticleSlot::ArticleSlotData>(mCurArticle, ListRect.Get(), eQmWindowType::Guild_Timeline_Post),
             &typeid(MoreSlot), std::make_shared<MoreSlot::CommentMoretSlotData>());
  Timeline_GetTimeLineComments(0);
}

void QmUIWindowGuildTimeLinePost::OnHideAfter() {
  InputClear();
  List.Clear(LayoutScrollView.Get());
  if (LayoutScrollView) LayoutScrollView->SetOnLayoutEvent(nullptr);
  RevertPanelDepth();
}

void QmUIWindowGuildTimeLinePost::RevertPanelDepth() {
  if (!bAddDepth) return;
  for (const auto& panel : Panels)
    if (panel) panel->SetDepth(panel->depth() - nAddDepth);
  bAddDepth = false;
}

// ---- Pages ----

void QmUIWindowGuildTimeLinePost::Timeline_GetTimeLineComments(int32_t offset) {
  if (!mCurArticle || !List.BeginAsk(offset)) return;
  if (!QmTask::Get()->Request(QmNamedRoutine{kPageName, PageRoutine(this, ArticleId(), offset)})) List.AskEnded();
}

rt::Routine QmUIWindowGuildTimeLinePost::PageRoutine(rt::Ref<QmUIWindowGuildTimeLinePost> self, std::string articleId,
                                                     int32_t offset) {
  rt::Routine request = QmRequestGuildBoard::_Guild_Timeline_GetTimeLineComments(std::move(articleId), offset);
  co_await request;
  // A failed page leaves the next offset: the more-comments row asks it again.
  if (QmUIWindowGuildTimeLinePost* w = self.Get()) w->List.AskEnded();
}

void QmUIWindowGuildTimeLinePost::GetNextComment() { Timeline_GetTimeLineComments(List.Nextoffset); }

void QmUIWindowGuildTimeLinePost::AddComment(const std::vector<std::shared_ptr<Comment>>& comments) {
  // A page of another post (the window moved on) is not this list's.
  for (const auto& comment : comments)
    if (comment && comment->articleId && *comment->articleId != ArticleId()) return;
  std::optional<int32_t> offset = List.TakeArrival();
  if (!IsShowWindow()) {
    // A page arriving after the window closed shows the post again, from that page.
    ShowWindow();
    offset = 0;
  }
  if (!offset) return;
  List.AddPage(LayoutScrollView.Get(), comments, *offset, PageSize());
}

void QmUIWindowGuildTimeLinePost::RefreshArticleCommentCount(int32_t count) {
  if (!mCurArticle) return;
  mCurArticle->commentCount = count;
  if (List.LayoutItemArticle)
    if (auto* row = List.LayoutItemArticle->GetDrawItem<ArticleSlot>()) row->UpdateCommentCount(count);
  if (QmUIWindowGuildTimeLineMain* main = BoardMain.Get()) main->UpdateArticle(mCurArticle);
}

void QmUIWindowGuildTimeLinePost::RemoveComment(int32_t commentNo) {
  if (!List.Remove(LayoutScrollView.Get(), commentNo) || !mCurArticle) return;
  mCurArticle->commentCount = std::max(0, mCurArticle->commentCount - 1);
  if (List.LayoutItemArticle)
    if (auto* row = List.LayoutItemArticle->GetDrawItem<ArticleSlot>()) row->UpdateCommentCount(mCurArticle->commentCount);
}

void QmUIWindowGuildTimeLinePost::StopAnimLoading() {
  if (!List.CommentMoreLayoutItem) return;
  if (auto* row = List.CommentMoreLayoutItem->GetDrawItem<MoreSlot>())
    if (row->Loading) row->Loading->SetActive(false);
}

// ---- The comment input ----

void QmUIWindowGuildTimeLinePost::InputClear() {
  if (CommentInput) {
    CommentInput->SetValue("");
    if (CommentInput->label) CommentInput->label->SetText("");
  }
  CDTimeline::Get()->ResetCommentInput();
}

void QmUIWindowGuildTimeLinePost::OnChangeInput() {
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

void QmUIWindowGuildTimeLinePost::OnClickCommentWrite() {
  if (!mCurArticle || !CommentInput) return;
  const std::string content = CommentInput->value();
  // The send button follows IsWriteComment; a blank text is never sent.
  if (content.find_first_not_of(' ') == std::string::npos) return;
  if (UIForbiddenWordSeam().Get()(content)) {
    QmString::MsgBox(Ref_MessageBox::Cannot_Write_Ngword);
    return;
  }
  const std::string authorId = mCurArticle->authorId.value_or("");
  CDFriend* friends = CDFriend::Get();
  if (friends && friends->IsBlockerOrvikFriend(authorId)) {
    QmString::MsgBox(Ref_MessageBox::Blocked_User_Timeline_Reply_Failed);
    CloseWindow();
    if (QmUIWindowGuildTimeLineMain* main = BoardMain.Get()) main->RefreshBlockUser(authorId);
    return;
  }
  WriteComment com;
  com.articleId = ArticleId();
  com.content = content;
  if (CDUser* me = ClientData::MyUser()) {
    if (me->Profile) com.commenterNickname = me->Profile->NickName().value_or("");
    if (me->LevelInfo) com.commenterLevel = me->LevelInfo->UserLevel();
  }
  QmRequestGuildBoard::Queue("QmRequest._Guild_Timeline_WriteComment", QmRequestGuildBoard::_Guild_Timeline_WriteComment(com));
}
