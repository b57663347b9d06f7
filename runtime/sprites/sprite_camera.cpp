/*
 * Keeps an orthographic engine camera in step with a zoom factor, a pixel density and a viewport.
 * The setters store their value and call Recompute, the one place that writes to the engine
 * camera. LateUpdate calls it too when the screen size differs from the one remembered there.
 */
#include "runtime/sprites/sprite_camera.h"

#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"

namespace rt::sprites {

void LinkSpriteComponentTypes();

SpriteCamera::SpriteCamera() { LinkSpriteComponentTypes(); }

void SpriteCamera::Awake() {
  camera_ = GetGameObject()->GetOrAddComponent<rt::Camera>();
  Recompute();
}

void SpriteCamera::LateUpdate() {
  if (rt::Screen::Width() != lastScreenW_ || rt::Screen::Height() != lastScreenH_) Recompute();
}

void SpriteCamera::SetZoomFactor(float zoom) {
  // Written as a negated comparison so that NaN is refused as well.
  if (!(zoom > 0) || zoom == zoomFactor_) return;
  zoomFactor_ = zoom;
  Recompute();
}

void SpriteCamera::SetCameraSettings(const Settings& s) {
  settings_ = s;
  Recompute();
}

void SpriteCamera::SetViewportRect(const rt::Rect& normalized) {
  settings_.rect = normalized;
  Recompute();
}

void SpriteCamera::SetPixelsPerMeter(float ppm) {
  if (!(ppm > 0)) return;
  settings_.orthographicPixelsPerMeter = ppm;
  Recompute();
}

float SpriteCamera::OrthographicSize() const {
  // At 720 native pixels, 100 per unit and zoom 1 this is 720 / 200 = 3.6; zoom 2 halves it to
  // 1.8.
  return static_cast<float>(nativeResolutionHeight) / (2.0f * settings_.orthographicPixelsPerMeter * zoomFactor_);
}

rt::Rect SpriteCamera::ScreenExtents() const {
  const float h = 2 * OrthographicSize();
  // Until Awake has set the engine camera, the native resolution supplies the aspect.
  const float w = h * (camera_ ? camera_->Aspect() : static_cast<float>(nativeResolutionWidth) / nativeResolutionHeight);
  return {-w / 2, -h / 2, w, h};
}

float SpriteCamera::WorldSizePerPixel() const {
  const int pixels = camera_ ? camera_->PixelHeight() : 0;
  return pixels > 0 ? 2 * OrthographicSize() / static_cast<float>(pixels) : 0;
}

void SpriteCamera::Recompute() {
  lastScreenW_ = rt::Screen::Width();
  lastScreenH_ = rt::Screen::Height();
  // Setters may run before Awake: their values are kept and applied by Awake's own Recompute.
  if (!camera_) return;
  camera_->SetOrthographic(true);
  camera_->SetRect(settings_.rect);
  camera_->SetOrthographicSize(OrthographicSize());
}

SpriteCamera* SpriteCamera::CameraForLayer(int layer) {
  for (SpriteCamera* c : rt::KindRegistry<SpriteCamera>::Items())
    if (c->IsAlive() && c->IsActiveAndEnabled() && c->camera_ && c->camera_->Culls(layer)) return c;
  return nullptr;
}

SpriteCamera* SpriteCamera::Main() {
  for (SpriteCamera* c : rt::KindRegistry<SpriteCamera>::Items())
    if (c->IsAlive() && c->IsActiveAndEnabled()) return c;
  return nullptr;
}

}  // namespace rt::sprites
