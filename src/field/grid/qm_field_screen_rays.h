#pragma once
// Rays from screen points through one camera. A screen point's tile is asked for many times a
// frame while the camera stands still, so the camera's own math (rotation, aspect, pixel rect)
// runs once per camera state and each ray after that is a few multiply-adds.

#include "runtime/engine/math/geometry.h"
#include "runtime/engine/math/rect.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/render/camera_view.h"

namespace rt {
class Camera;
}

class QmFieldScreenRays {
 public:
  // The same ray as camera.ScreenPointToRay(screen), to float rounding.
  rt::Ray RayAt(const rt::Camera& camera, rt::Vector3 screen);

 private:
  // Everything the camera's screen-to-ray mapping reads: the view's inputs and the near plane.
  struct CameraState {
    const rt::Camera* camera = nullptr;
    rt::CameraView view;
    rt::Rect pixelRect;  // derived from the view's rect and target size
    float nearClip = 0;
  };
  static CameraState StateOf(const rt::Camera& camera);
  // Whether `state` was taken of the camera as it stands.
  static bool Holds(const CameraState& state, const rt::Camera& camera);
  void Refresh(const rt::Camera& camera, const CameraState& state);

  bool mValid = false;
  CameraState mState;
  // The ray's origin on the near plane: affine in the screen point.
  rt::Vector3 mOriginAtRectCorner, mOriginPerPixelX, mOriginPerPixelY;
  rt::Vector3 mOrthographicDirection;  // normalized
};
