/*
 * Fills a visited home's header with the host's picture, nickname and today message, read from the
 * visited friend's profile on each show. Once the show action finishes, the message opens and a
 * routine closes it after a wait; a tap on the message goes through the same method and restarts
 * that wait. The profile button sends a request through QmTask, with the user id taken from the
 * visit context and the nickname from the profile.
 */
#include "ui/windows/social/qm_ui_window_friend_top.h"

#include <memory>
#include <string>

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/visit/cd_friend_home.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "requests/qm_request_profile.h"
#include "runtime/engine/message_names.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/text/markup.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/shared/qm_ui_tween_anim.h"
#include "ui_base/shared/qm_ui_url_image_loader.h"
#include "ui/slots/common/qm_slot_photo.h"

RT_RECORD(QmUIWindowFriendTop, QmUIWindow, RT_FIELD(TodayMsgShowTime), RT_FIELD(OpenTodayMsg), RT_FIELD(CloseTodayMsg),
          RT_FIELD(PhotoImageLoader), RT_FIELD(TodayMessageLabel), RT_FIELD(NickNameLabel))
QM_UI_WINDOW_REGISTER(WindowFriendTop, Friend_home_top, QmUIWindowFriendTop)

#define QM_UI_FRIEND_TOP_METHODS(X) X(OnTodayMessage) X(OnClickProfile)
RT_MESSAGE_NAMES(QmUIFriendTopMessages, QM_UI_FRIEND_TOP_METHODS)
RT_REGISTER_MESSAGE_NAMES(QM_UI_FRIEND_TOP_METHODS)

namespace {

// Null until both the client data and its friend data exist, so callers fall back to empty texts.
// The pointer is borrowed: the local shared_ptr ends on return, so use the result at once and
// don't keep it.
const CDProfile* HostProfile() {
  std::shared_ptr<ClientData> data = ClientData::Current();
  return data && data->FriendData ? data->FriendData->Profile.get() : nullptr;
}

void SetShown(const rt::Ref<QmUITweenAnimPlayer>& player, bool shown) {
  if (QmUITweenAnimPlayer* p = player.Get()) p->SetActiveWithTween(shown, false, false);
}

}  // namespace

QmUIWindowFriendTop::QmUIWindowFriendTop() { RT_MESSAGE_METHODS(QmUIFriendTopMessages, QM_UI_FRIEND_TOP_METHODS); }

QmUIWindowFriendTop* QmUIWindowFriendTop::Get() { return QmUIMode::WindowFriendTop(); }

// Opening and closing are separate tween players, so both are switched together with opposite
// flags, before and after the wait.
rt::Routine QmUIWindowFriendTop::ShowTodayMessage() {
  SetShown(OpenTodayMsg, true);
  SetShown(CloseTodayMsg, false);
  rt::WaitForSeconds wait{TodayMsgShowTime};
  co_await wait;
  SetShown(OpenTodayMsg, false);
  SetShown(CloseTodayMsg, true);
}

// The running wait must stop first, or it would close the message early: with 5 seconds and a tap
// at second 3, the old routine would close it at second 5 instead of 8.
void QmUIWindowFriendTop::OnTodayMessage() {
  StopAllRoutines();
  StartRoutine(ShowTodayMessage());
}

void QmUIWindowFriendTop::OnClickProfile() {
  const CDProfile* host = HostProfile();
  const std::string nickname = host ? host->NickName().value_or("") : std::string();
  if (QmTask* task = QmTask::Get())
    task->Request(QmNamedRoutine{"QmRequest._GetUserProfile",
                                 QmRequestProfile::_GetUserProfile(CDVisitInfo::Get()->UserID(), nickname)},
                  false, {}, 100, 0);
}

void QmUIWindowFriendTop::OnAwakeUI() {
  QmUIWindow::OnAwakeUI();
  // The shared_ptr has an empty owner and only points at the visit context, so dropping the
  // binding never deletes it.
  if (CDVisitInfo* visit = CDVisitInfo::Get()) SetContext(std::shared_ptr<rt::binding::Context>(std::shared_ptr<void>(), visit));
}

void QmUIWindowFriendTop::OnShowAfter() {
  QmUIWindow::OnShowAfter();
  const CDProfile* host = HostProfile();
  if (QmUIUrlImageLoader* loader = PhotoImageLoader.Get())
    QmSlotPhoto::ShowThumb(loader, host ? host->MainProfileUrl().value_or("") : std::string());
  // Player-written texts: markup in them shows as typed.
  if (rt::ui::UILabel* label = TodayMessageLabel.Get())
    label->SetText(rt::ui::UIText::EscapeSymbols(host ? host->TodayMessage().value_or("") : std::string()));
  if (rt::ui::UILabel* label = NickNameLabel.Get())
    label->SetText(rt::ui::UIText::EscapeSymbols(host ? host->NickName().value_or("") : std::string()));
}

void QmUIWindowFriendTop::OnShowActionFinish() {
  QmUIWindow::OnShowActionFinish();
  OnTodayMessage();
}

// Pairs with the thumbnail load in OnShowAfter, which asks for the picture again on the next show.
void QmUIWindowFriendTop::OnHideAfter() {
  QmUIWindow::OnHideAfter();
  if (QmUIUrlImageLoader* loader = PhotoImageLoader.Get()) loader->ReleaseLoadedTexture();
}
