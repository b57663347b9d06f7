/*
 * Runs a press gauge from asks raised elsewhere. The constructor makes the window the current one
 * and connects it to the hold-gauge ask; a start ask places the window over the world point and
 * calls StartTimer, any other ask calls StopTimer. While isStart is set, each UI update passes the
 * frame time to Advance, which moves value towards coolTime and the slider with it. Filling up
 * triggers nothing here: the window stays until StopTimer closes it.
 */
#include "ui/windows/home_edit/qm_ui_window_timer_hold.h"

#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_progress_bar.h"
#include "characters/qm_camera.h"
#include "field/placement/qm_room_edit_windows.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui_base/framework/modes/qm_ui_mode_window_getter.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

RT_RECORD(QmUIWindowTimerHold, QmUIWindow, RT_FIELD(slider))
QM_UI_WINDOW_REGISTER(WindowTimerHold, Room_Timer_Hold, QmUIWindowTimerHold)

namespace {
rt::Ref<QmUIWindowTimerHold>& CurrentTimer() {
  static rt::Ref<QmUIWindowTimerHold> timer;
  return timer;
}
}  // namespace

QmUIWindowTimerHold::QmUIWindowTimerHold() {
  CurrentTimer() = this;
  gaugeAsked_ = HoldGaugeAsk().OnAsked().Connect([this](const QmHoldGaugeAsk& ask) {
    if (Current() != this) return;
    if (!ask.start) return StopTimer();
    if (rt::Transform* t = MyTransform()) {
      const rt::Vector3 ui = QmCamera::FieldPos_To_UIPos(ask.worldPoint, true);
      // Only x and y follow the asked point; z is kept so the window holds its own depth.
      t->SetPosition({ui.x, ui.y, t->Position().z});
    }
    // A press on a placed object starts from the gauge's own first step.
    if (ask.showSeconds <= 0)
      StartTimer();
    else
      StartTimer(ask.showSeconds, ask.coolSeconds);
  });
}
QmUIWindowTimerHold::~QmUIWindowTimerHold() {
  // A window made later may already hold the slot, so it is cleared only by its own holder.
  if (CurrentTimer().Get() == this) CurrentTimer() = nullptr;
}

QmUIWindowTimerHold* QmUIWindowTimerHold::Current() {
  if (QmUIWindowTimerHold* timer = CurrentTimer().Get()) return timer;
  return QmUIGlobalWindowMgr::IsQmUIGlobalWindowMgrExist() ? QmUIMode::WindowTimerHold() : nullptr;
}

void QmUIWindowTimerHold::StartTimer() { StartTimer(kDefaultShowTime, kDefaultCoolTime); }

void QmUIWindowTimerHold::StartTimer(float ShowTime, float cool) {
  value = ShowTime;
  coolTime = cool;
  isStart = true;
  // The slider takes a fraction: the defaults give 0.4 / 1.0 = 0.4. A coolTime of zero or less
  // would make the division meaningless, so the slider is then left as it is.
  if (slider && coolTime > 0) slider->SetValue(value / coolTime);
  if (!IsShowWindow()) QmUIWindow::ShowWindow(this);
}

void QmUIWindowTimerHold::StopTimer() {
  // A stop without a running gauge must not close the window again.
  if (!isStart) return;
  value = kDefaultShowTime;
  if (slider) slider->SetValue(kDefaultShowTime);
  isStart = false;
  QmUIWindow::CloseWindow(this);
}

void QmUIWindowTimerHold::Advance(float dt) {
  // The step that passes coolTime is the last. From 0.4 with frames of 0.25, value goes 0.65, 0.9,
  // 1.15, and then stands still.
  if (!isStart || value > coolTime) return;
  value += dt;
  if (slider && coolTime > 0) slider->SetValue(value / coolTime);
}

void QmUIWindowTimerHold::OnUpdateUI() {
  QmUIWindow::OnUpdateUI();
  Advance(rt::Time::DeltaTime());
}
