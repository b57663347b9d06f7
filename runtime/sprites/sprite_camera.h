#pragma once
// The sprite camera: drives the orthographic engine camera on its object from a zoom factor.
// At zoom 1 the view is `nativeResolutionHeight` native pixels high, `pixelsPerMeter` of them
// to one world unit; a larger zoom factor shows the world larger (closer), the zoom scale is its
// reciprocal. The camera settings' viewport (normalized, from the bottom left of the screen) is
// where it draws, the safe area as the game sets it.
//
// The engine camera follows every setter at once and, from LateUpdate, any change of the
// screen's size; Recompute applies everything now.

#include <vector>

#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/kind_registry.h"
#include "runtime/engine/math/rect.h"

namespace rt {
class Camera;
}

namespace rt::sprites {

class SpriteCamera : public rt::Cloneable<SpriteCamera>, public rt::Listed<SpriteCamera> {
 public:
  RT_DESCRIBED(SpriteCamera);
  struct Settings {
    float orthographicPixelsPerMeter = 100;
    rt::Rect rect{0, 0, 1, 1};  // the viewport, normalized
  };

  SpriteCamera();
  SpriteCamera(const SpriteCamera&) = default;

  int nativeResolutionWidth = 1280;
  int nativeResolutionHeight = 720;

  float ZoomFactor() const { return zoomFactor_; }
  // Values that are not above 0 are ignored.
  void SetZoomFactor(float zoom);
  float ZoomScale() const { return 1.0f / zoomFactor_; }

  const Settings& CameraSettings() const { return settings_; }
  void SetCameraSettings(const Settings& s);
  const rt::Rect& ViewportRect() const { return settings_.rect; }
  void SetViewportRect(const rt::Rect& normalized);
  float PixelsPerMeter() const { return settings_.orthographicPixelsPerMeter; }
  void SetPixelsPerMeter(float ppm);

  // The engine camera this drives (on the same object; made when missing).
  rt::Camera* ScreenCamera() const { return camera_; }
  // The world rectangle the view shows, relative to the camera's position.
  rt::Rect ScreenExtents() const;
  // World units covered by one screen pixel (at distance 0 from the camera's plane).
  float WorldSizePerPixel() const;
  // The orthographic half height the view uses now.
  float OrthographicSize() const;

  void Recompute();

  // The first enabled sprite camera whose engine camera draws `layer`, or null.
  static SpriteCamera* CameraForLayer(int layer);
  // The first enabled sprite camera, or null.
  static SpriteCamera* Main();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  float zoomFactor_ = 1;
  Settings settings_;
  rt::Camera* camera_ = nullptr;
  int lastScreenW_ = -1, lastScreenH_ = -1;
};

}  // namespace rt::sprites
