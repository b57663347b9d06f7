/*
 * Runs the small menu of choices for one article or one comment. Each Open overload stores
 * handlers bound to its target, records that target in CDTimelineLists, sets the visibility flags
 * in CDTimelineSetting and shows the window. Delete, hide and report go from the click method to
 * the stored handler, then to a question box, and a request is queued only after a yes. The flags
 * change which buttons are active, and Realign closes the gaps whenever that set differs from the
 * last one.
 */
#include "ui/windows/timeline/qm_ui_window_timeline_setting.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "context/timeline/cd_timeline.h"
#include "context/timeline/cd_timeline_lists.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_message_box.h"
#include "network/messages/social_records.h"
#include "network/qm_network.h"
#include "requests/qm_request_timeline.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_child_widget_align.h"

RT_RECORD(QmUIWindowTimelineSetting, QmUIWindow, RT_FIELD(align))
QM_UI_WINDOW_REGISTER(WindowTimelineSetting, TimeLine_Setting, QmUIWindowTimelineSetting)

using namespace Quenmar::GameData;

// This one list feeds the name table, the registration and the binding in the constructor, so a
// handler reached by name has to be added here.
#define QM_UI_TIMELINE_SETTING_METHODS(X) X(OnClickDelete) X(OnClickHide) X(OnClickReport) X(OnClickShare) X(OnClickClose)
RT_MESSAGE_NAMES(QmUITimelineSettingMessages, QM_UI_TIMELINE_SETTING_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_TIMELINE_SETTING_METHODS)

namespace {

constexpr const char* kReportType = "1";

std::string OwnId() { return QmNetwork::Get() ? QmNetwork::Get()->UserID() : std::string(); }

// Articles of these two types get no delete and no report button, whoever their author is.
bool IsOperator(const Article& a) { return a.type == Article::Type::ADMIN_TEXT || a.type == Article::Type::ADMIN_IMAGE; }

// The box's first button queues the request; any other answer sends nothing.
void AskThenQueue(Ref_MessageBox box, std::string name, std::function<rt::Routine()> make) {
  // The name and the maker are moved into the callback because the answer can come after this
  // function has returned. The routine is made only on a yes, so a refused question creates no
  // request.
  QmString::MsgBox(box, [name = std::move(name), make = std::move(make)](QmMsgBox&, QmMsgBoxAnswer answer) {
    if (answer == QmMsgBoxAnswer::OkYes) QmRequestTimeline::Queue(name, make());
  });
}

}  // namespace

QmUIWindowTimelineSetting::QmUIWindowTimelineSetting() {
  RT_MESSAGE_METHODS(QmUITimelineSettingMessages, QM_UI_TIMELINE_SETTING_METHODS);
}

void QmUIWindowTimelineSetting::OnAwakeUI() {
  // The pointer is built on an empty owner, so it points at the shared context without owning it
  // and the window does not delete it.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDTimelineSetting::Get()));
}

void QmUIWindowTimelineSetting::Open(const std::shared_ptr<Article>& article, eQmWindowType) {
  // Each choice acts on the article it was opened for, whatever the menu shows later.
  const std::string id = article && article->articleId ? *article->articleId : std::string();
  // Read once, on opening: an article with 3 comments gets the question that mentions replies, one
  // with 0 gets the plain one, and comments arriving later do not change the choice.
  const bool withComments = article && article->commentCount > 0;
  onButtonDelete = [id, withComments] {
    AskThenQueue(withComments ? Ref_MessageBox::Timeline_Delete_Include_Reply_Ask : Ref_MessageBox::Timeline_Delete_Ask,
                 "_Timeline_RemoveArticle", [id] { return QmRequestTimeline::_Timeline_RemoveArticle(id); });
  };
  onButtonShare = [] {};
  onButtonReport = [id] {
    AskThenQueue(Ref_MessageBox::Timeline_Report_Ask, "_Timeline_ReportArticle",
                 [id] { return QmRequestTimeline::_Timeline_ReportArticle(id, kReportType); });
  };
  onButtonHide = [id] {
    AskThenQueue(Ref_MessageBox::Timeline_Hide_Ask, "_Timeline_DiscardArticle",
                 [id] { return QmRequestTimeline::_Timeline_DiscardArticle(id); });
  };
  mArticle = article;
  // Only one target is held at a time. The other is reset before KeepOpenedFor, so the shared
  // record cannot name an article and a comment together; for a null article it becomes an empty
  // id and 0.
  mComment.reset();
  KeepOpenedFor();
  if (!article) return;
  const bool own = article->authorId.value_or("") == OwnId();
  CDTimelineSetting& s = *CDTimelineSetting::Get();
  s.SetIsShare(false);
  // The player's own ordinary article offers delete alone, and another author's offers hide and
  // report. An operator article by someone else offers hide alone.
  s.SetIsDelete(own && !IsOperator(*article));
  s.SetIsHide(!own);
  s.SetIsReport(!own && !IsOperator(*article));
  ShowWindow();
  EventExecuteUpdateInfo();
  Realign();
}

void QmUIWindowTimelineSetting::Open(const std::shared_ptr<Comment>& comment) {
  // The handlers hold the comment by shared pointer, so it stays alive for a late answer even
  // after the menu was opened for something else.
  onButtonDelete = [comment] {
    AskThenQueue(Ref_MessageBox::Timeline_Delete_Ask, "_Timeline_DeleteComment",
                 [comment] { return QmRequestTimeline::_Timeline_DeleteComment(comment); });
  };
  onButtonReport = [comment] {
    AskThenQueue(Ref_MessageBox::Timeline_Report_Ask, "_Timeline_ReportComment",
                 [comment] { return QmRequestTimeline::_Timeline_ReportComment(comment); });
  };
  onButtonHide = [comment] {
    AskThenQueue(Ref_MessageBox::Timeline_Hide_Ask, "_Timeline_DiscardComment",
                 [comment] { return QmRequestTimeline::_Timeline_DiscardComment(comment); });
  };
  mComment = comment;
  mArticle.reset();
  KeepOpenedFor();
  if (!comment) return;
  const bool own = comment->commenterId.value_or("") == OwnId();
  CDTimelineSetting& s = *CDTimelineSetting::Get();
  s.SetIsShare(false);
  s.SetIsDelete(own);
  s.SetIsHide(!own);
  s.SetIsReport(!own);
  ShowWindow();
  EventExecuteUpdateInfo();
  Realign();
}

void QmUIWindowTimelineSetting::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  Realign();
}

// The set of active buttons can change after Open has run, so it is checked again on each UI
// update; Realign returns early when nothing changed.
void QmUIWindowTimelineSetting::OnUpdateUI() {
  QmUIWindow::OnUpdateUI();
  Realign();
}

void QmUIWindowTimelineSetting::Realign() {
  QmUIChildWidgetAlign* a = align.Get();
  if (!a) return;
  // Each child has one bit, in child order: with the first and third active the mask is 1 + 4 = 5,
  // and hiding the first makes it 4, which triggers a new alignment. The mask has 32 bits, so it
  // covers the first 32 children.
  uint32_t shown = 0, bit = 1;
  for (rt::GameObject* child : a->GetGameObject()->Children()) {
    if (child->ActiveSelf()) shown |= bit;
    bit <<= 1;
  }
  if (shown == alignedShown_) return;
  alignedShown_ = shown;
  a->ReAlign();
}

// Handlers are set by Open, so each click method tests its own before calling it.
void QmUIWindowTimelineSetting::OnClickDelete() {
  if (onButtonDelete) onButtonDelete();
}
void QmUIWindowTimelineSetting::OnClickHide() {
  if (onButtonHide) onButtonHide();
}
void QmUIWindowTimelineSetting::OnClickReport() {
  if (onButtonReport) onButtonReport();
}
void QmUIWindowTimelineSetting::OnClickShare() { CloseWindow(); }
void QmUIWindowTimelineSetting::OnClickClose() { CloseWindow(); }

// Other code can read from these two fields what the menu was opened for; an empty id means no
// article and 0 means no comment.
void QmUIWindowTimelineSetting::KeepOpenedFor() const {
  CDTimelineLists* lists = CDTimelineLists::Get();
  lists->settingArticleId = GetArticleId();
  lists->settingCommentNo = GetCommentNo();
}

std::string QmUIWindowTimelineSetting::GetArticleId() const {
  return mArticle && mArticle->articleId ? *mArticle->articleId : std::string();
}

int32_t QmUIWindowTimelineSetting::GetCommentNo() const { return mComment ? mComment->commentNo : 0; }
