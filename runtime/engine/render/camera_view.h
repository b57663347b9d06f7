#pragma once
// What a camera's viewport mappings read of it, taken once, for callers that map many points
// through the same camera: the placement, the projection's values and the target's size, with
// what the mappings derive from them (the inverse rotation, the aspect, the half angle's
// tangent). The camera's own mappings compute through the same functions (camera_maths.h), so a
// view maps to the same bits as the camera while Sees() holds; Sees() compares every input
// again, bit for bit.

#include <cstring>

#include "runtime/engine/math/quaternion.h"
#include "runtime/engine/math/rect.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/camera_maths.h"
#include "runtime/engine/transform.h"

namespace rt {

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

inline CameraView CameraView::Of(const Camera& camera) {
  CameraView v;
  const Transform* t = camera.GetTransform();
  v.position = t->Position();
  v.rotation = t->Rotation();
  v.rect = camera.GetRect();
  v.targetWidth = camera.TargetWidth();
  v.targetHeight = camera.TargetHeight();
  v.orthographic = camera.Orthographic();
  v.orthographicSize = camera.OrthographicSize();
  v.fieldOfView = camera.FieldOfView();
  v.inverseRotation = Quaternion::Inverse(v.rotation);
  v.aspect = camera_maths::AspectOf(v.rect, v.targetWidth, v.targetHeight);
  v.tanHalf = v.orthographic ? 0.f : camera_maths::TanHalf(v.fieldOfView);
  return v;
}

inline bool CameraView::Sees(const Camera& camera) const {
  // Bits, not ==: -0 against 0 or a NaN would map otherwise.
  const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
  const Transform* t = camera.GetTransform();
  const Vector3 p = t->Position();
  const Quaternion r = t->Rotation();
  const Rect rc = camera.GetRect();
  const float size = camera.OrthographicSize(), fov = camera.FieldOfView();
  return same(p, position) && same(r, rotation) && same(rc, rect) && camera.TargetWidth() == targetWidth &&
         camera.TargetHeight() == targetHeight && camera.Orthographic() == orthographic &&
         same(size, orthographicSize) && same(fov, fieldOfView);
}

}  // namespace rt
