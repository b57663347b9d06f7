#pragma once
// What a camera's viewport mappings read of it, taken once, for callers that map many points
// through the same camera: the placement, the projection's values and the target's size, with
// what the mappings derive from them (the inverse rotation, the aspect, the half angle's
// tangent). The camera's own mappings compute through the same functions (camera_maths.h), so a
// view maps to the same bits as the camera while Sees() holds; Sees() compares every input
// again, bit for bit.

#include "runtime/engine/math/quaternion.h"
#include "runtime/engine/math/rect.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/render/camera_maths.h"

namespace rt {

class Camera;

struct CameraView {
  // The inputs.
  Vector3 position;
  Quaternion rotation;
  Rect rect;
  int targetWidth = 0;
  int targetHeight = 0;
  bool orthographic = false;
  float orthographicSize = 0;
  float fieldOfView = 0;
  // What the mappings derive from them.
  Quaternion inverseRotation;
  float aspect = 1;
  float tanHalf = 0;  // perspective only

  static CameraView Of(const Camera& camera);
  // True when the camera's inputs are the ones this view was taken of.
  bool Sees(const Camera& camera) const;

  Vector3 WorldToViewportPoint(Vector3 world) const {
    return camera_maths::LocalToViewport(inverseRotation * (world - position), orthographic, orthographicSize, aspect,
                                         tanHalf);
  }
  Vector3 ViewportToWorldPoint(Vector3 viewport) const {
    return position +
           rotation * camera_maths::ViewportToLocal(viewport, orthographic, orthographicSize, aspect, tanHalf);
  }
};

}  // namespace rt
