/*
 * Lists the player's timeline notices page by page and, in a second window, takes a comment on an
 * article. OnShowAfter asks for offset 0, and the answer reaches AddPlayerNotice through the
 * OnPlayerNotices signal, which adds rows and moves Nextoffset on. When the paging row is spawned
 * it asks for the next page, until an empty page ends this. asked_ holds the offset of the request
 * under way, which keeps requests single and tells the handler which page arrived. The comment
 * window relies on Open to store the article and author before a comment is sent.
 */
#include "ui/windows/timeline/qm_ui_window_timeline_activity.h"

#include "runtime/base/members.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_input.h"
#include "runtime/ui/widgets/ui_label.h"
#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/timeline/cd_timeline.h"
#include "context/timeline/cd_timeline_lists.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "network/messages/social_records.h"
#include "network/messages/timeline_write_records.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_timeline.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/kit/qm_ui_layout_rows.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/windows/timeline/qm_timeline_row_handlers.h"
#include "ui/slots/social/qm_ui_layout_paging_slot.h"
#include "ui/slots/social/qm_ui_layout_timeline_player_notice_slot.h"
#include "ui/windows/timeline/qm_comment_post_window.h"

RT_RECORD(QmUIWindowTimelineActivity, QmUIWindow, RT_FIELD(LayoutScrollView))
QM_UI_WINDOW_REGISTER(WindowTimelineActivity, TimeLine_Activity, QmUIWindowTimelineActivity)
RT_RECORD(QmUIWindowTimelineCommentWrite, QmUIWindow, RT_FIELD(CommentInput))
RT_COMPONENT(QmUIWindowTimelineCommentWrite)

using namespace Quenmar::GameData;

#define QM_UI_TIMELINE_ACTIVITY_METHODS(X) X(OnClickClose)
RT_MESSAGE_NAMES(QmUITimelineActivityMessages, QM_UI_TIMELINE_ACTIVITY_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_TIMELINE_ACTIVITY_METHODS)
#define QM_UI_TIMELINE_COMMENT_WRITE_METHODS(X) X(OnClickCommentWrite) X(OnClickClose)
RT_MESSAGE_NAMES(QmUITimelineCommentWriteMessages, QM_UI_TIMELINE_COMMENT_WRITE_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_TIMELINE_COMMENT_WRITE_METHODS)

namespace {
constexpr const char* kPageName = "QmRequest._Timeline_GetPlayerNotices";
int32_t PageSize() { return QmServerConstants::Get()->TIMELINE_BODY_LOADING_COUNT(); }
}  // namespace

// ---- The activity ----

QmUIWindowTimelineActivity::QmUIWindowTimelineActivity() {
  RT_MESSAGE_METHODS(QmUITimelineActivityMessages, QM_UI_TIMELINE_ACTIVITY_METHODS);
}

void QmUIWindowTimelineActivity::OnAwakeUI() {
  // An aliasing shared_ptr with an empty owner: it points at CDTimeline but never deletes it, so
  // the window only borrows the object.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDTimeline::Get()));
  noticesHeard_ = CDTimelineLists::Get()->OnPlayerNotices().Connect(
      [this](const std::vector<std::shared_ptr<PlayerNotice>>& notices) { AddPlayerNotice(notices); });
  if (LayoutScrollView) {
    LayoutScrollView->InitBasePrefab(true);
    // The scroll view keeps the callback, so it holds a Ref and checks it instead of capturing
    // this.
    rt::Ref<QmUIWindowTimelineActivity> self = this;
    LayoutScrollView->SetOnLayoutEvent([self](eQmLayoutEvent e, QmUILayoutItem* item, QmUILayoutDrawItem* draw) {
      if (QmUIWindowTimelineActivity* w = self.Get()) w->OnLayoutEvent(e, item, draw);
    });
  }
  CDTimeline::Get()->SetIsNoticeEmpyt(false);
}

void QmUIWindowTimelineActivity::OnShowAfter() {
  // An offset left over from an earlier showing would make the call below return at once.
  asked_.reset();
  Timeline_GetPlayerNotices(0);
}

void QmUIWindowTimelineActivity::OnHideAfter() {
  LayoutItems.clear();
  // Without the group, the next answer rebuilds the list, even if it isn't the page at offset 0.
  VerticalGroup.reset();
  if (LayoutScrollView) LayoutScrollView->ClearLayout(false);
}

void QmUIWindowTimelineActivity::Timeline_GetPlayerNotices(int32_t offset) {
  if (asked_) return;
  // Set before queueing, so the answer can find it. If Queue refuses, it is cleared again;
  // otherwise no later page could be asked for.
  asked_ = offset;
  if (!QmRequestTimeline::Queue(kPageName, PageRoutine(this, offset))) asked_.reset();
}

// self is passed by value and so lives in the coroutine frame across the co_await. The window may
// be gone by the time it resumes, hence the check afterwards.
rt::Routine QmUIWindowTimelineActivity::PageRoutine(rt::Ref<QmUIWindowTimelineActivity> self, int32_t offset) {
  rt::Routine request = QmRequestTimeline::_Timeline_GetPlayerNotices(offset);
  co_await request;
  // A failed page leaves the next offset: the paging row asks it again.
  if (QmUIWindowTimelineActivity* w = self.Get()) w->asked_.reset();
}

void QmUIWindowTimelineActivity::InitLayoutScroll() {
  QmUILayoutScrollView* sv = LayoutScrollView.Get();
  if (!sv) return;
  sv->ShowPositionToStartPosition();
  sv->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
  if (sv->MainTopSpace() > 0) sv->AddSpace(0, sv->MainTopSpace());
  // The group is opened and closed empty, and its pointer is kept. AddPlayerNotice later attaches
  // rows to it, which keeps them above the paging row added last.
  VerticalGroup = sv->BeginVertical("Timeline_BeginVertical Notice", eQmLayoutAlign::Center);
  sv->EndVertical();
  if (sv->MainBottomSpace() > 0) sv->AddSpace(0, sv->MainBottomSpace());
  QmUILayoutRows::AddOwnLine(*sv, "Timeline_BeginVertical PageMoreSlot", "Request_BeginHorizontal. PageMoreSlot",
                             &typeid(QmUILayoutPagingSlot), std::make_shared<QmUILayoutPagingSlot::SlotData>());
  sv->EndLayoutScroll();
  sv->RefreshScrollView(true, false);
  sv->ApplyStartPosition();
}

void QmUIWindowTimelineActivity::AddPlayerNotice(const std::vector<std::shared_ptr<PlayerNotice>>& notices) {
  // Copied out before asked_ is freed, since it says which page this is. Notices that arrive with
  // no request under way leave it empty, and Nextoffset then stays put.
  const std::optional<int32_t> offset = asked_;
  asked_.reset();
  if (!IsShowWindow()) ShowWindow();
  // Steps by the page size, not by the rows added, because some notices are skipped below. If
  // PageSize() is 20, the answer for offset 40 gives 60 even when only 3 rows appear.
  if (offset) Nextoffset = *offset + PageSize();
  // A page that is the first of a showing starts the list again.
  if (offset == 0 || !VerticalGroup) {
    // An empty offset doesn't equal 0, so notices without a request join the present list and
    // start a new one only when there is no group.
    LayoutItems.clear();
    if (LayoutScrollView) LayoutScrollView->ClearLayout(false);
    InitLayoutScroll();
    bPaging = true;
  }
  // Comes after the restart above, so an empty first page ends paging too. A page whose notices
  // are all filtered out does not end it.
  if (notices.empty()) bPaging = false;
  QmUILayoutScrollView* sv = LayoutScrollView.Get();
  if (sv && VerticalGroup && !notices.empty()) {
    // Attaching rows and refreshing can spawn the paging row; the flag makes OnLayoutEvent ignore
    // that until the page is complete.
    adding_ = true;
    for (const auto& notice : notices) {
      if (!notice || notice->noticeGroup != PlayerNotice::NoticeGroup::TIMELINE) continue;
      LayoutItems.push_back(QmUILayoutRows::AttachSpaced(*sv, VerticalGroup, "Request_BeginHorizontal.", -1,
                                                         &typeid(QmUILayoutTimelinePlayerNoticeSlot),
                                                         std::make_shared<QmUILayoutTimelinePlayerNoticeSlot::SlotData>(notice)));
    }
    sv->RefreshScrollView(true, false);
    adding_ = false;
  }
  // Counts rows, not notices received: a page of 5 with 2 in the TIMELINE group raises it by 2.
  CDTimeline::Get()->SetNoticeRowCount(static_cast<int32_t>(LayoutItems.size()));
}

void QmUIWindowTimelineActivity::OnLayoutEvent(eQmLayoutEvent event, QmUILayoutItem* item, QmUILayoutDrawItem*) {
  if (event != eQmLayoutEvent::SpawnDrawItem || !item || adding_ || !bPaging) return;
  // Other rows raise the same event, and only the one carrying paging data asks for more. Repeated
  // spawns are harmless, since a request under way blocks another.
  if (!item->GetDrawData<QmUILayoutPagingSlot::SlotData>()) return;
  Timeline_GetPlayerNotices(Nextoffset);
}

// ---- The comment entry ----

QmUIWindowTimelineCommentWrite::QmUIWindowTimelineCommentWrite() {
  RT_MESSAGE_METHODS(QmUITimelineCommentWriteMessages, QM_UI_TIMELINE_COMMENT_WRITE_METHODS);
}

void QmUIWindowTimelineCommentWrite::OnAwakeUI() {
  if (CommentInput) CommentInput->characterLimit = QmServerConstants::Get()->TIMELINE_BODY_TEXT_MAX();
}

void QmUIWindowTimelineCommentWrite::OnShowAfter() {
  if (!CommentInput) return;
  CommentInput->SetValue("");
  if (CommentInput->label) CommentInput->label->SetText("");
}

void QmUIWindowTimelineCommentWrite::Open(const std::string& id, const std::string& author) {
  // Stored before showing, because OnClickCommentWrite reads both when the comment is sent.
  articleId = id;
  authorId = author;
  ShowWindow();
}

void QmUIWindowTimelineCommentWrite::OnClickCommentWrite() {
  if (!CommentInput) return;
  // The same checks as every other write path.
  std::optional<WriteComment> com = QmCommentToWrite(CommentInput->value(), articleId, authorId, [&] {
    // QmCommentToWrite gets this as a callback; when run, it closes the entry and passes the
    // article's author to the feed removal.
    CloseWindow();
    QmTimelineDropFromFeed(QmTimelineWindowFinder::Screen(), authorId);
  });
  // No value means there is nothing to send.
  if (!com) return;
  // The member authorId is the author given to Open; the record needs the comment's own writer.
  // Without a profile it keeps what QmCommentToWrite put there.
  if (CDUser* me = ClientData::MyUser(); me && me->Profile) com->authorId = me->Profile->UserID().value_or("");
  QmRequestTimeline::Queue("QmRequest._Timeline_WriteComment", QmRequestTimeline::_Timeline_WriteComment(*com));
}
