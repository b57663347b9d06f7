/*
 * Takes a toast from its restart to its own closing. ShowNotify closes the window, sets the text
 * and shows it again; OnShowBefore restores the self-disabling parts, OnShowActionFinish sends
 * them on their way out, and OnUpdateUI closes the window once they are all inactive. mStaying
 * marks the span between those last two.
 */
#include "ui_base/framework/notice/qm_ui_common_notify.h"

#include "runtime/base/members.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "ui_base/shared/qm_ui_tween_anim.h"

RT_RECORD(CDUICommonNotify, rt::binding::Context, QM_BIND_FIELD(Message))
RT_RECORD(QmUIWindowCommonNotify, QmUIWindow)
RT_COMPONENT(QmUIWindowCommonNotify)

void QmUIWindowCommonNotify::ShowNotify(const std::string& message) {
  QmUIWindow::ForceCloseWindow(this);
  NotifyContext->SetMessage(message);
  QmUIWindow::ShowWindow(this);
}

void QmUIWindowCommonNotify::OnStartUI() { SetContext(NotifyContext); }

std::vector<QmUITweenAnimPlayer*> QmUIWindowCommonNotify::StayPlayers() const {
  std::vector<QmUITweenAnimPlayer*> out;
  for (QmUITweenAnimPlayer* p : TweenPlayers())
    if (p && p->GetAnimData_SelfDisable()) out.push_back(p);
  return out;
}

void QmUIWindowCommonNotify::OnShowBefore() {
  mStaying = false;
  // A notice cut short by the next one: its parts come back and its stay starts over.
  for (QmUITweenAnimPlayer* p : StayPlayers()) {
    // The tween is cancelled before the part is switched on, since a disable tween left running
    // could hide it again.
    p->CancelSelfTween();
    p->GetGameObject()->SetActive(true);
  }
}

void QmUIWindowCommonNotify::OnShowActionFinish() {
  const std::vector<QmUITweenAnimPlayer*> players = StayPlayers();
  if (players.empty()) return;
  mStaying = true;
  for (QmUITweenAnimPlayer* p : players) p->SetActiveWithTween(false, false, false);
}

void QmUIWindowCommonNotify::OnUpdateUI() {
  // Outside the Show state the parts are not watched, so a window already on its way out is not
  // closed from here.
  if (!mStaying || CurUIState() != UIState::Show) return;
  for (QmUITweenAnimPlayer* p : StayPlayers())
    if (p->GetGameObject()->ActiveSelf()) return;
  // Cleared before the close, so that later updates do not ask for it again.
  mStaying = false;
  // The parts have played their own way out: the window only has to go.
  QmUIWindow::ForceCloseWindow(this);
}
