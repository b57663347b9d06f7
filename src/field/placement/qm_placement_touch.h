#pragma once
// QmPlacementTouch: the press on a placed object and its long touch. A held press first shows
// the hold timer (after 0.4 s), then, past the long-touch time, starts the object's edit; any
// touch phase but a still finger ends it.

class QmPlacementTouch {
 public:
  static constexpr float kHoldTimerDelay = 0.4f;

  void Press() { mIsClickThisITem = mIsHoldThisItem = true; }
  void Release() { mIsClickThisITem = mIsHoldThisItem = false; }
  void Reset() {
    newTouch = longPressDetected = false;
    Release();
  }
  void Began() { newTouch = true; }

  // What a still finger held `pressSeconds` is due, in this order (both may fall in one frame).
  struct Due {
    bool showTimer = false;
    bool longTouch = false;
  };
  Due Hold(float pressSeconds, bool timerShown, float longTouchSeconds);

  bool mIsClickThisITem = false;
  bool mIsHoldThisItem = false;
  bool longPressDetected = false;
  bool newTouch = false;
  // The press came from the footprint in the edit: it takes the object into the edit.
  bool isSelectFromFlatTile = false;
};
