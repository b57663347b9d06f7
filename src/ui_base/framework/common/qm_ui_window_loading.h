#pragma once
// The loading window: a window with a progress bar that the loading screen drives. The game
// flow's loading window (tips, pictures per scene) builds on it; until then it shows the bar.

#include <cstdint>

#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UIProgressBar;
}

class QmUIWindowLoading : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowLoading);
  enum class eLoadingType : int32_t { STARTAPP = 0, VISITFILED = 1 };

  rt::Ref<rt::ui::UIProgressBar> m_ProgressBar;

  virtual void InitByLoadingScene(int32_t sceneType, eLoadingType loadingType);
  virtual void SetProgressValue(float value);
  virtual void SettingLoadingImage() {}
  float ProgressValue() const { return progressValue; }
  int32_t SceneType() const { return sceneType; }
  eLoadingType LoadingType() const { return loadingType; }

 private:
  float progressValue = 0;
  int32_t sceneType = 0;
  eLoadingType loadingType = eLoadingType::STARTAPP;
};
