#pragma once
// The home's view-mode window (window type Room_Hud_ViewMode): its sub-state shows which of the
// three modes is on, and it puts the registry's mode back on the field after an edit, a cancel
// or a rebuild. The registry's CurrentViewMode is the truth; the sub-state only mirrors it.

#include "runtime/base/signal.h"
#include "runtime/engine/object.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/shared/qm_ui_sub_state_names.h"

class QmUISubState;
enum class ViewModeType : int32_t;

class QmUIWindowViewmode : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowViewmode);
  QmUIWindowViewmode();
  ~QmUIWindowViewmode() override;

  rt::Ref<QmUISubState> SubState;

  // The instance once its object has woken; none before.
  static QmUIWindowViewmode* Get();

  // The registry's current mode applied to the field (nothing without a registry).
  void SetViewMode();
  // Enters `state` unless it is the sub-state shown last (no show animation repeats).
  void SetSubsState(eQmUISubState state);
  // The sub-state from the registry's mode, entered again even when it is shown.
  void CheckCurrentViewMode();

  static eQmUISubState SubStateOf(ViewModeType mode);

 protected:
  void OnAwakeUI() override;
  void OnShowBefore() override;
  void OnShowActionFinish() override;

 private:
  // The registry's switches, mirrored while the window lives (shown or not).
  rt::ScopedConnection m_ModeSwitched;
};
