#pragma once
// The camera part of the character subsystem that the UI framework uses: the shared UI camera
// and fitting a camera's viewport to the screen's safe area (the notch and rounded corners of a
// phone stay out of it). The rest of the subsystem's cameras lives with the subsystem.

#include "runtime/engine/object.h"

namespace rt {
class Camera;
}

class QmCamera {
 public:
  // The UI camera; the window manager sets it when it wakes.
  static inline rt::Ref<rt::Camera> mHudCamera;

  // The camera's viewport becomes the safe area in viewport units; none is ignored.
  static void ApplySafeArea(rt::Camera* camera);
};
