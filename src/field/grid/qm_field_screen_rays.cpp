/*
 * Turns screen points into camera rays by stepping linearly from a sampled corner of the near
 * plane. Each request first checks that the stored camera state still holds and samples three
 * points again if it does not. One state is kept, so callers that alternate between two cameras
 * sample again on each change.
 */
#include "field/grid/qm_field_screen_rays.h"

#include <algorithm>

#include "runtime/engine/render/camera.h"

QmFieldScreenRays::CameraState QmFieldScreenRays::StateOf(const rt::Camera& camera) {
  CameraState s;
  s.camera = &camera;
  s.view = rt::CameraView::Of(camera);
  s.pixelRect = camera.PixelRect();
  s.nearClip = camera.NearClipPlane();
  return s;
}

// Exact: the view compares its inputs bit for bit, so no small move keeps a stale mapping.
bool QmFieldScreenRays::Holds(const CameraState& state, const rt::Camera& camera) {
  return state.camera == &camera && state.view.Sees(camera) && state.nearClip == camera.NearClipPlane();
}

void QmFieldScreenRays::Refresh(const rt::Camera& camera, const CameraState& state) {
  // Sampled across the whole pixel rect so the per-pixel steps keep their precision.
  const rt::Rect& r = state.pixelRect;
  // The lower bound of 1 keeps the divisions below from dividing by zero when the pixel rect is
  // empty.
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
  if (!mValid || !Holds(mState, camera)) Refresh(camera, StateOf(camera));
  const rt::Vector3 origin = mOriginAtRectCorner + mOriginPerPixelX * (screen.x - mState.pixelRect.x) +
                             mOriginPerPixelY * (screen.y - mState.pixelRect.y);
  // Perspective rays fan out from the camera's position, so the near-plane point minus that
  // position is the direction. Orthographic rays are parallel and share the one direction sampled
  // in Refresh.
  if (!mState.view.orthographic) return rt::Ray(origin, origin - mState.view.position);
  rt::Ray ray;
  ray.origin = origin;
  ray.direction = mOrthographicDirection;
  return ray;
}
