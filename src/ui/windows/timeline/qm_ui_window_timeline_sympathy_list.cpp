/*
 * Lists the players behind a love or share count. An Open call records what is asked about and
 * queues one request without showing anything; the reply comes back through the readers signal of
 * CDTimelineLists, connected on awake, and SetLovePlayers turns it into headings, rows and a
 * visible window. The panels are shifted to match the article window's depth just before showing.
 * Hiding drops the rows, sets the page offset back to 0 and undoes the shift, so the next opening
 * starts from the beginning.
 */
#include "ui/windows/timeline/qm_ui_window_timeline_sympathy_list.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/panels/ui_panel.h"
#include "context/social/cd_friend.h"
#include "context/timeline/cd_timeline.h"
#include "context/timeline/cd_timeline_lists.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/ref_ui_string.h"
#include "network/messages/social_records.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request_timeline.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"
#include "ui_base/kit/qm_ui_layout.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/social/qm_ui_layout_timeline_sympth_user_slot.h"
#include "ui/windows/timeline/qm_comment_post_window.h"

RT_RECORD(QmUIWindowTimelineSympathyList, QmUIWindow, RT_FIELD(LayoutScrollView))
QM_UI_WINDOW_REGISTER(WindowTimelineSympathyList, TimeLine_SympathyList, QmUIWindowTimelineSympathyList)

using namespace Quenmar::GameData;

#define QM_UI_SYMPATHY_LIST_METHODS(X) X(OnClickClose)
RT_MESSAGE_NAMES(QmUISympathyListMessages, QM_UI_SYMPATHY_LIST_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_SYMPATHY_LIST_METHODS)

namespace {

// The article window when it was made (asking never makes one).
const QmCommentPostWindow* MadePost() {
  QmUIGlobalWindowMgr* manager = QmUIGlobalWindowMgr::IsInstancing() ? QmUIGlobalWindowMgr::Get() : nullptr;
  if (!manager || !manager->IsHaveWindow(eQmWindowType::TimeLine_post)) return nullptr;
  // The cast gives null when the window held under this type is of another class; FollowPostDepth
  // then treats it as no article window.
  return dynamic_cast<const QmCommentPostWindow*>(manager->GetWindow(eQmWindowType::TimeLine_post));
}

}  // namespace

QmUIWindowTimelineSympathyList::QmUIWindowTimelineSympathyList() {
  RT_MESSAGE_METHODS(QmUISympathyListMessages, QM_UI_SYMPATHY_LIST_METHODS);
}

void QmUIWindowTimelineSympathyList::OnClickClose() { CloseWindow(); }

void QmUIWindowTimelineSympathyList::OnAwakeUI() {
  // The pointer shares ownership with an empty shared_ptr, so releasing the context does not
  // delete the CDTimeline behind it.
  SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), CDTimeline::Get()));
  // Emptied before it is filled: a panel listed twice would be shifted twice by FollowPostDepth.
  Panels.clear();
  for (rt::ui::UIPanel* panel : GetGameObject()->GetComponentsInChildren<rt::ui::UIPanel>(true)) Panels.emplace_back(panel);
  // The lambda captures this, so the connection is kept in the member readersHeard_ and ends with
  // the window.
  readersHeard_ = CDTimelineLists::Get()->OnReaders().Connect(
      [this](const std::vector<std::shared_ptr<BriefPlayer>>& players, int32_t count) { SetLovePlayers(players, count); });
  offest = 0;
  if (!LayoutScrollView) return;
  // The row template sits inactive under the list.
  rt::GameObject* row = LayoutScrollView->GetGameObject()->FindChild("Row");
  auto* slot = row ? row->GetComponent<QmUILayoutTimelineSympthUserSlot>() : nullptr;
  // The row found in the scene is added just when no prefab is set yet, and before InitBasePrefab,
  // which works on that list.
  if (slot && LayoutScrollView->m_LayoutBasePrefab.empty())
    LayoutScrollView->m_LayoutBasePrefab.push_back({rt::Ref<QmUILayoutDrawItem>(slot), 0, 0, 0});
  LayoutScrollView->InitBasePrefab(true);
}

void QmUIWindowTimelineSympathyList::Open(const std::string& articleId) {
  mArticleId = articleId;
  eListType = ListType::Article_Love;
  Request();
}

void QmUIWindowTimelineSympathyList::Open(const std::string& articleId, int32_t commentNo) {
  mArticleId = articleId;
  mCommentNo = commentNo;
  eListType = ListType::Comment_Love;
  Request();
}

void QmUIWindowTimelineSympathyList::OpenShare(const std::string& articleId) {
  mArticleId = articleId;
  eListType = ListType::Article_Share;
  Request();
}

void QmUIWindowTimelineSympathyList::Request() {
  CDTimelineLists* lists = CDTimelineLists::Get();
  // Stored before the request is queued, so the ids are in place whenever the reply is handled.
  lists->readersArticleId = mArticleId;
  lists->readersCommentNo = mCommentNo;
  // One page: the list shows the first players only (nothing asks for more).
  switch (eListType) {
    case ListType::Article_Love:
      QmRequestTimeline::Queue("_Timeline_GetLoveReaders", QmRequestTimeline::_Timeline_GetLoveReaders(offest, mArticleId));
      break;
    case ListType::Comment_Love:
      QmRequestTimeline::Queue("_Timeline_GetLoveCommentReaders",
                               QmRequestTimeline::_Timeline_GetLoveCommentReaders(offest, mArticleId, mCommentNo));
      break;
    case ListType::Article_Share:
      QmRequestTimeline::Queue("_Timeline_GetSharingReaders",
                               QmRequestTimeline::_Timeline_GetSharingReaders(offest, mArticleId));
      break;
  }
  // The offset moves on as soon as a request is queued, not when it is answered. With a page size
  // of 20, the first request sends 0 and leaves 20 here until OnHideAfter sets it back.
  offest += QmServerConstants::Get()->TIMELINE_BODY_LOADING_COUNT();
}

void QmUIWindowTimelineSympathyList::SetLovePlayers(const std::vector<std::shared_ptr<BriefPlayer>>& players,
                                                    int32_t loveCount) {
  CDTimeline& timeline = *CDTimeline::Get();
  // The reply does not say what it lists, so the type stored by the last Open or OpenShare picks
  // the title, the unit and the icon.
  const bool share = eListType == ListType::Article_Share;
  timeline.SetLoveUserCount(loveCount);
  timeline.SetIsSympathyIcon(!share);
  timeline.SetSympathy_title(QmString::Get(share ? Ref_UIString::Btn_post_share : Ref_UIString::Btn_sympathy));
  timeline.SetSympathy_ea(QmString::Get(share ? Ref_UIString::Title_Count : Ref_UIString::Title_Quantity_unit_01));
  FollowPostDepth();
  ShowWindow();
  const CDFriend* friends = CDFriend::Get();
  for (const auto& player : players) {
    if (!player) continue;
    const std::string id = player->playerId.value_or("");
    // Both directions of blocking are tested. Without friend data nobody is left out.
    if (friends && (friends->IsBlockOrvikFriend(id) || friends->IsBlockerOrvikFriend(id))) continue;
    rows_.push_back(std::make_shared<QmUILayoutTimelineSympthUserSlot::SlotData>(*player, 0));
  }
  if (LayoutScrollView) {
    // The layout is cleared and rebuilt from the whole of rows_, not just from the players of this
    // reply.
    LayoutScrollView->ClearLayout(false);
    LayoutScrollView->AutoSettingLayout(false, static_cast<int>(rows_.size()), &rows_);
  }
  EventExecuteUpdateInfo();
}

// Moves the panels by the difference between the new lift and the one already applied. With a
// panel at 50 and a lift of 10, the first call gives 50 + 10 - 0 = 60; if the lift is gone at the
// next call, 60 + 0 - 10 = 50.
void QmUIWindowTimelineSympathyList::FollowPostDepth() {
  const QmCommentPostWindow* post = MadePost();
  const int32_t lift = post && post->IsShowWindow() && post->bAddDepth ? post->nAddDepth : 0;
  if (lift == liftedBy_) return;
  for (const auto& panel : Panels)
    if (panel) panel->SetDepth(panel->depth() + lift - liftedBy_);
  liftedBy_ = lift;
}

void QmUIWindowTimelineSympathyList::OnShowAfter() {
  if (LayoutScrollView) {
    LayoutScrollView->ClearStartPosition();
    LayoutScrollView->ApplyStartPosition();
  }
}

void QmUIWindowTimelineSympathyList::OnHideAfter() {
  rows_.clear();
  if (LayoutScrollView) LayoutScrollView->ClearLayout(false);
  offest = 0;
  CDTimeline::Get()->SetLoveUserCount(0);
  // The shift is taken off before liftedBy_ is cleared; otherwise the next lift would be added on
  // top of this one.
  for (const auto& panel : Panels)
    if (panel) panel->SetDepth(panel->depth() - liftedBy_);
  liftedBy_ = 0;
}
