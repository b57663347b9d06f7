/*
 * Copies a camera's mapping inputs into a view, derives the rest once, and later tells whether
 * those inputs still hold. Nothing updates a kept view, so Sees() has to be asked again before it
 * is reused.
 */
#include "runtime/engine/render/camera_view.h"

#include "runtime/engine/math/same_bits.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"

namespace rt {

CameraView CameraView::Of(const Camera& camera) {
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
  // The orthographic mappings never use the tangent. For perspective, 60 degrees gives tan 30,
  // about 0.577.
  v.tanHalf = v.orthographic ? 0.f : camera_maths::TanHalf(v.fieldOfView);
  return v;
}

bool CameraView::Sees(const Camera& camera) const {
  const Transform* t = camera.GetTransform();
  const Vector3 p = t->Position();
  const Quaternion r = t->Rotation();
  const Rect rc = camera.GetRect();
  const float size = camera.OrthographicSize(), fov = camera.FieldOfView();
  // The derived values are left out because they follow from these inputs alone.
  return SameBits(p, position) && SameBits(r, rotation) && SameBits(rc, rect) && camera.TargetWidth() == targetWidth &&
         camera.TargetHeight() == targetHeight && camera.Orthographic() == orthographic &&
         SameBits(size, orthographicSize) && SameBits(fov, fieldOfView);
}

}  // namespace rt
