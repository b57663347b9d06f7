#pragma once
// Cameras: where a view looks from, what layers it sees and where on the screen (or a render
// texture) it draws. The camera looks along its transform's forward (+z) with +y up; its scale
// is not used.
//
// Spaces: screen points are pixels from the bottom left of the target (the screen, or the
// target texture); viewport points are 0..1 over the camera's own rect; z of both is the
// distance in world units in front of the camera.
//
// Drawing: Render() clears the target as the clear flags say and then calls the draw hooks
// (AddDrawHook) with this camera and its target; the widget toolkit's renderer is one such hook.
// With no hook a camera draws nothing but its clear.

#include <functional>
#include <memory>
#include <vector>

#include "runtime/base/enum_names.h"
#include "runtime/base/signal.h"
#include "runtime/base/members_decl.h"
#include "runtime/engine/component.h"
#include "runtime/engine/kind_registry.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/geometry.h"
#include "runtime/engine/math/rect.h"
#include "runtime/engine/render/raster.h"

namespace rt {

class RenderTexture;

#define RT_CAMERA_CLEAR_FLAGS(X) X(Skybox, 1) X(SolidColor, 2) X(Depth, 3) X(Nothing, 4)
RT_ENUM(CameraClearFlags, int32_t, RT_CAMERA_CLEAR_FLAGS);

class Camera;

// What a camera draws into during Render.
struct DrawTarget {
  int width = 0;
  int height = 0;
  std::vector<Color32>* pixels = nullptr;  // width x height, bottom row first
  Rect pixelRect;                          // the camera's part of it
  // The camera's part in whole pixels, within the target.
  PixelBox Area() const;
};

class Camera : public Cloneable<Camera>, public Listed<Camera> {
 public:
  RT_DESCRIBED(Camera);
  using DrawHook = void(Camera&, DrawTarget&);

  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  int CullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  bool Culls(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer) & 1; }

  bool Orthographic() const { return orthographic_; }
  void SetOrthographic(bool ortho) { orthographic_ = ortho; }
  float OrthographicSize() const { return orthographicSize_; }  // half the view height
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float FieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float NearClipPlane() const { return nearClip_; }
  void SetNearClipPlane(float d) { nearClip_ = d; }
  float FarClipPlane() const { return farClip_; }
  void SetFarClipPlane(float d) { farClip_ = d; }

  // The viewport in 0..1 of the target (x, y from the bottom left); clamped to the target.
  Rect GetRect() const { return rect_; }
  void SetRect(const Rect& normalized) { rect_ = normalized; }
  // The viewport in pixels of the target.
  Rect PixelRect() const;
  void SetPixelRect(const Rect& pixels);
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;
  // The target's size: the target texture's, else the screen's.
  int TargetWidth() const;
  int TargetHeight() const;

  CameraClearFlags ClearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(Color c) { background_ = c; }
  const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> target) { target_ = std::move(target); }

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // From the near plane through the point: along forward for an orthographic camera, away from
  // the camera's position for a perspective one.
  Ray ViewportPointToRay(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;

  // Clears and draws into the target now (see the top of this file).
  void Render();
  // What Render draws into: the target texture, else the screen's pixels.
  DrawTarget Target();
  // The colour Render clears with; false when it leaves the target as it is.
  bool ClearColor(Color32& color) const;
  // Render's clear of the box (within the camera's area).
  void ClearBox(const DrawTarget& target, const PixelBox& box) const;

  // The first enabled camera on an active object tagged "MainCamera", or null.
  static Camera* Main();
  // The camera inside Render(), else null.
  static Camera* Current();
  // Enabled cameras on active objects, in the order they were made.
  static std::vector<Camera*> AllCameras();
  static int AllCamerasCount();
  // The camera that draws `layer`: the main camera when it does, else the first enabled one
  // whose culling mask holds the layer; null when none does.
  static Camera* FindCameraForLayer(int layer);
  // Every enabled camera renders, by depth (lower first; equal depths in the order made).
  static void RenderAll();

  static Connection AddDrawHook(std::function<DrawHook> hook);
  static size_t DrawHookCount();

 private:
  float depth_ = 0;
  int cullingMask_ = -1;
  bool orthographic_ = false;
  float orthographicSize_ = 5;
  float fieldOfView_ = 60;
  float nearClip_ = 0.3f;
  float farClip_ = 1000;
  Rect rect_{0, 0, 1, 1};
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color background_{0.19215687f, 0.3019608f, 0.4745098f, 0};
  std::shared_ptr<RenderTexture> target_;
};

}  // namespace rt
