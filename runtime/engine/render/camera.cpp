/*
 * Converts points between world, viewport and screen space and runs the drawing of cameras.
 * RenderAll sorts the usable cameras by depth and calls Render on those still active; Render
 * clears the camera's area and then raises the draw hooks, which receive the target to draw into.
 * Conversions meet in viewport space: the world side uses the transform and camera_maths, the
 * screen side uses PixelRect. The hook list and the current camera are shared by all cameras.
 */
#include "runtime/engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/camera_shader_globals.h"
#include "runtime/engine/render/camera_maths.h"
#include "runtime/engine/render/render_bands.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/screen.h"

namespace rt {

RT_ENUM_NAMES(CameraClearFlags, RT_CAMERA_CLEAR_FLAGS)

namespace {

Signal<Camera::DrawHook>& DrawHooks() {
  static Signal<Camera::DrawHook> hooks;
  return hooks;
}

// Returned by reference so that Render can set it. It is non-null only while Render raises the
// draw hooks.
Camera*& CurrentCamera() {
  static Camera* current = nullptr;
  return current;
}

float SafeDivide(float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a / 1e-12f; }

bool Usable(const Camera* c) { return c->IsAlive() && c->IsActiveAndEnabled(); }

}  // namespace

int Camera::TargetWidth() const { return target_ ? target_->Width() : Screen::Width(); }
int Camera::TargetHeight() const { return target_ ? target_->Height() : Screen::Height(); }

// The edges are clamped, not the width, so a part outside the target is cut off: x = -0.25 with
// width 0.5 on 800 pixels gives edges 0 and 0.25, hence 200 pixels from 0.
Rect Camera::PixelRect() const {
  float w = static_cast<float>(TargetWidth()), h = static_cast<float>(TargetHeight());
  float x0 = std::clamp(rect_.x, 0.f, 1.f), y0 = std::clamp(rect_.y, 0.f, 1.f);
  float x1 = std::clamp(rect_.x + rect_.width, 0.f, 1.f);
  float y1 = std::clamp(rect_.y + rect_.height, 0.f, 1.f);
  return {x0 * w, y0 * h, (x1 - x0) * w, (y1 - y0) * h};
}

// Stored as fractions of the present target size, so the rectangle follows a later resize: 400
// pixels of 800 is kept as 0.5 and becomes 512 at a width of 1024.
void Camera::SetPixelRect(const Rect& p) {
  float w = static_cast<float>(TargetWidth()), h = static_cast<float>(TargetHeight());
  rect_ = {p.x / w, p.y / h, p.width / w, p.height / h};
}

int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const { return camera_maths::AspectOf(rect_, TargetWidth(), TargetHeight()); }

// The arithmetic is camera_maths', which the views kept of a camera share (camera_view.h).
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Transform* t = GetTransform();
  // Takes out the position first and the rotation second, the reverse of ViewportToWorldPoint. The
  // transform's scale plays no part.
  const Vector3 local = Quaternion::Inverse(t->Rotation()) * (world - t->Position());
  return camera_maths::LocalToViewport(local, orthographic_, orthographicSize_, Aspect(),
                                       orthographic_ ? 0.f : camera_maths::TanHalf(fieldOfView_));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
  const Transform* t = GetTransform();
  const Vector3 local = camera_maths::ViewportToLocal(v, orthographic_, orthographicSize_, Aspect(),
                                                      orthographic_ ? 0.f : camera_maths::TanHalf(fieldOfView_));
  return t->Position() + t->Rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  Rect r = PixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  Rect r = PixelRect();
  return {SafeDivide(s.x - r.x, r.width), SafeDivide(s.y - r.y, r.height), s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

// The ray starts on the near plane in both projections and v.z is ignored. Orthographic rays all
// run along the camera's forward axis; perspective rays run from the camera's position through the
// start point.
Ray Camera::ViewportPointToRay(Vector3 v) const {
  Vector3 origin = ViewportToWorldPoint({v.x, v.y, nearClip_});
  const Transform* t = GetTransform();
  if (orthographic_) return Ray(origin, t->Rotation() * Vector3::Forward());
  return Ray(origin, origin - t->Position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

// x1 and y1 are exclusive. The last max keeps the ends from falling before the starts, so a
// rectangle outside the buffer gives an empty box: x = 900 on a width of 800 gives x0 = x1 = 900.
PixelBox DrawTarget::Area() const {
  const int x0 = std::max(0, static_cast<int>(pixelRect.x)), y0 = std::max(0, static_cast<int>(pixelRect.y));
  const int x1 = std::min(width, static_cast<int>(std::lround(pixelRect.x + pixelRect.width)));
  const int y1 = std::min(height, static_cast<int>(std::lround(pixelRect.y + pixelRect.height)));
  return {x0, y0, std::max(x0, x1), std::max(y0, y1)};
}

DrawTarget Camera::Target() {
  DrawTarget target;
  target.width = TargetWidth();
  target.height = TargetHeight();
  target.pixels = target_ ? &target_->Pixels() : &ScreenPixels();
  target.pixelRect = PixelRect();
  return target;
}

// When it returns false the colour is left untouched, and the caller keeps the pixels already in
// the target.
bool Camera::ClearColor(Color32& color) const {
  // No sky is drawn here: a sky clears to the background colour as well.
  if (clearFlags_ != CameraClearFlags::SolidColor && clearFlags_ != CameraClearFlags::Skybox) return false;
  color = background_.ToColor32();
  return true;
}

void Camera::ClearBox(const DrawTarget& target, const PixelBox& box) const {
  Color32 c;
  if (!ClearColor(c)) return;
  // Cutting to Area keeps the fill inside the camera's rectangle whatever box is passed. Rows lie
  // target.width apart: at width 800, row 2 from x0 = 10 starts at index 1610.
  const PixelBox cut = box.Intersect(target.Area());
  for (int y = cut.y0; y < cut.y1; ++y)
    std::fill(target.pixels->begin() + static_cast<std::ptrdiff_t>(y) * target.width + cut.x0,
              target.pixels->begin() + static_cast<std::ptrdiff_t>(y) * target.width + cut.x1, c);
}

void Camera::Render() {
  if (!IsAlive()) return;
  RaiseCameraPreRender(*this);
  // A pre-render listener may destroy this camera, hence the second check. The target is taken
  // after the listeners, so a size or rectangle they change counts for this draw.
  if (!IsAlive()) return;
  DrawTarget target = Target();
  const PixelBox area = target.Area();
  // A full screen is a few megabytes: cleared in the bands the picture is drawn in.
  Color32 c;
  if (ClearColor(c) && !area.Empty())
    RenderBands::Draw(area.y0, area.y1, [&](int y0, int y1) { ClearBox(target, {area.x0, y0, area.x1, y1}); });
  // The previous camera is put back afterwards, so a draw hook that renders another camera finds
  // its own camera in Current again when the inner Render returns.
  Camera* outer = CurrentCamera();
  CurrentCamera() = this;
  DrawHooks().Raise(*this, target);
  CurrentCamera() = outer;
  if (target_) target_->MarkDrawn();
}

Camera* Camera::Main() {
  // If several usable cameras carry the tag, the first in registry order wins.
  for (Camera* c : KindRegistry<Camera>::Items())
    if (Usable(c) && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

Camera* Camera::Current() { return CurrentCamera(); }

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> out;
  for (Camera* c : KindRegistry<Camera>::Items())
    if (Usable(c)) out.push_back(c);
  return out;
}

int Camera::AllCamerasCount() { return static_cast<int>(AllCameras().size()); }

Camera* Camera::FindCameraForLayer(int layer) {
  // The main camera has first claim; the rest are tried in registry order.
  Camera* main = Main();
  if (main && main->Culls(layer)) return main;
  for (Camera* c : KindRegistry<Camera>::Items())
    if (Usable(c) && c->Culls(layer)) return c;
  return nullptr;
}

void Camera::RenderAll() {
  std::vector<Ref<Camera>> cameras;
  std::vector<Camera*> all = AllCameras();
  // Lower depths draw first, so higher ones land on top. The stable sort keeps registry order
  // among equals: depths 1, 0, 1 draw as second, first, third.
  std::stable_sort(all.begin(), all.end(),
                   [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
  // Held as Refs because one Render can destroy or disable a camera later in the list; each is
  // looked up and checked again at its turn.
  for (Camera* c : all) cameras.emplace_back(c);
  for (auto& ref : cameras)
    if (Camera* c = ref.Get(); c && c->IsActiveAndEnabled()) c->Render();
}

Connection Camera::AddDrawHook(std::function<DrawHook> hook) {
  return DrawHooks().Connect(std::move(hook));
}

size_t Camera::DrawHookCount() { return DrawHooks().Count(); }

}  // namespace rt
