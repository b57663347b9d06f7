#pragma once
// The welcome-event window, which claims the day's reward when its row's button is pressed. Until
// that window is reached from here nothing is claimed.

#include "runtime/base/seam.h"

class IQmSlotWelcomeEventWindow {
 public:
  virtual ~IQmSlotWelcomeEventWindow() = default;
  // Claims the current step's reward (the window queues the request).
  virtual void OnClickStepRewardComplete() = 0;
};

class QmSlotNoWelcomeEventWindow : public IQmSlotWelcomeEventWindow {
 public:
  void OnClickStepRewardComplete() override {}
};

rt::Seam<IQmSlotWelcomeEventWindow>& SlotWelcomeEventWindowSeam();
