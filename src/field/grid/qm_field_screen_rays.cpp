#include "field/grid/qm_field_screen_rays.h"

#include <algorithm>

#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"

QmFieldScreenRays::CameraState QmFieldScreenRays::StateOf(const rt::Camera& camera) {
  const rt::Transform* t = camera.GetTransform();
  CameraState s;
  s.camera = &camera;
  s.position = t->Position();
  s.rotation = t->Rotation();
  s.pixelRect = camera.PixelRect();
  s.orthographic = camera.Orthographic();
  s.orthographicSize = camera.OrthographicSize();
  s.fieldOfView = camera.FieldOfView();
  s.nearClip = camera.NearClipPlane();
  return s;
}

namespace {
// Exact: the vector's own == forgives small moves, which would keep a stale mapping.
bool Exactly(rt::Vector3 a, rt::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
}  // namespace

bool QmFieldScreenRays::Same(const CameraState& a, const CameraState& b) {
  return a.camera == b.camera && Exactly(a.position, b.position) && a.rotation.x == b.rotation.x &&
         a.rotation.y == b.rotation.y && a.rotation.z == b.rotation.z && a.rotation.w == b.rotation.w &&
         a.pixelRect.x == b.pixelRect.x && a.pixelRect.y == b.pixelRect.y &&
         a.pixelRect.width == b.pixelRect.width && a.pixelRect.height == b.pixelRect.height &&
         a.orthographic == b.orthographic && a.orthographicSize == b.orthographicSize &&
         a.fieldOfView == b.fieldOfView && a.nearClip == b.nearClip;
}

void QmFieldScreenRays::Refresh(const rt::Camera& camera, const CameraState& state) {
  // Sampled across the whole pixel rect so the per-pixel steps keep their precision.
  const rt::Rect& r = state.pixelRect;
  const float spanX = std::max(r.width, 1.0f), spanY = std::max(r.height, 1.0f);
  const rt::Vector3 corner = camera.ScreenToWorldPoint({r.x, r.y, state.nearClip});
  const rt::Vector3 alongX = camera.ScreenToWorldPoint({r.x + spanX, r.y, state.nearClip});
  const rt::Vector3 alongY = camera.ScreenToWorldPoint({r.x, r.y + spanY, state.nearClip});
  mOriginAtRectCorner = corner;
  mOriginPerPixelX = (alongX - corner) / spanX;
  mOriginPerPixelY = (alongY - corner) / spanY;
  mOrthographicDirection = camera.ScreenPointToRay({r.x, r.y, 0}).direction;
  mState = state;
  mValid = true;
}

rt::Ray QmFieldScreenRays::RayAt(const rt::Camera& camera, rt::Vector3 screen) {
  const CameraState state = StateOf(camera);
  if (!mValid || !Same(state, mState)) Refresh(camera, state);
  const rt::Vector3 origin = mOriginAtRectCorner + mOriginPerPixelX * (screen.x - mState.pixelRect.x) +
                             mOriginPerPixelY * (screen.y - mState.pixelRect.y);
  if (!mState.orthographic) return rt::Ray(origin, origin - mState.position);
  rt::Ray ray;
  ray.origin = origin;
  ray.direction = mOrthographicDirection;
  return ray;
}
