// The long touch of a placed object: the timer, then the edit, once per touch.

#include "field/placement/qm_placement_touch.h"

QmPlacementTouch::Due QmPlacementTouch::Hold(float pressSeconds, bool timerShown, float longTouchSeconds) {
  Due due;
  due.showTimer = !timerShown && newTouch && pressSeconds > kHoldTimerDelay;
  if (newTouch && pressSeconds > longTouchSeconds) {
    longPressDetected = true;
    newTouch = false;
    due.longTouch = true;
  }
  return due;
}
