#pragma once
// The gauge over an object the player keeps pressing (window type Room_Timer_Hold): it fills
// from the press time so far to the time at which the long press counts.

#include "runtime/base/signal.h"
#include "ui_base/framework/qm_ui_window.h"

namespace rt::ui {
class UIProgressBar;
}

class QmUIWindowTimerHold : public QmUIWindow {
 public:
  RT_DESCRIBED(QmUIWindowTimerHold);
  QmUIWindowTimerHold();
  ~QmUIWindowTimerHold() override;

  static constexpr float kDefaultShowTime = 0.4f;
  static constexpr float kDefaultCoolTime = 1.0f;

  rt::Ref<rt::ui::UIProgressBar> slider;
  float value = kDefaultShowTime;
  float coolTime = kDefaultCoolTime;
  bool isStart = false;

  void StartTimer();
  void StartTimer(float ShowTime, float coolTime);
  void StopTimer();
  // Advances the gauge by one frame of dt seconds (the per-frame update's step).
  void Advance(float dt);

  static QmUIWindowTimerHold* Current();

 protected:
  void OnUpdateUI() override;

 private:
  rt::ScopedConnection gaugeAsked_;
};
