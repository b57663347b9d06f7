#pragma once
// The field's one-finger touch as the touch router (QmInputManager) decides it once a frame:
// whether a press is on, its phase and when it began. The router is its one writer and the
// current one; placed objects read it for their long press.
#include <cstdint>

enum class eQmTouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

class QmFieldTouchState {
 public:
  // The current router's touch, or none.
  static const QmFieldTouchState* Current() { return sCurrent; }

  bool OnTouch = false;
  eQmTouchPhase phase = eQmTouchPhase::Ended;
  // Seconds the current press has lasted (0 between presses).
  float PressTime() const;

 protected:
  static void SetCurrent(const QmFieldTouchState* touch) { sCurrent = touch; }
  float pressStartTime_ = 0;

 private:
  static inline const QmFieldTouchState* sCurrent = nullptr;
};
