#pragma once
// What the UI asks of the character subsystem's cameras: the shared UI camera is the window
// manager's HUD camera, and every UI camera fits its viewport to the screen's safe area. The
// characters stand above the UI's kit and framework, so the UI reaches them through this seam.

#include "runtime/base/seam.h"
#include "runtime/engine/object.h"

namespace rt {
class Camera;
}

class IQmUICameras {
 public:
  virtual ~IQmUICameras() = default;
  // The UI camera the rest of the client draws widgets with.
  virtual void SetHudCamera(rt::Ref<rt::Camera> camera) = 0;
  // The camera's viewport becomes the safe area; none is ignored.
  virtual void ApplySafeArea(rt::Camera* camera) = 0;
};

rt::Seam<IQmUICameras>& UICamerasSeam();
