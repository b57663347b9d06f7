/*
 * Keeps the scene, loading type and progress a loading screen hands in, and shows the progress on
 * the bar.
 */
#include "ui_base/framework/common/qm_ui_window_loading.h"

#include "runtime/base/members.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/ui/controls/ui_progress_bar.h"

RT_RECORD(QmUIWindowLoading, QmUIWindow, RT_FIELD(m_ProgressBar))
RT_COMPONENT(QmUIWindowLoading)

void QmUIWindowLoading::InitByLoadingScene(int32_t scene, eLoadingType type) {
  sceneType = scene;
  loadingType = type;
}

void QmUIWindowLoading::SetProgressValue(float value) {
  // Kept first, so ProgressValue() answers even without a bar.
  progressValue = value;
  if (m_ProgressBar) m_ProgressBar->SetValue(value);
}
