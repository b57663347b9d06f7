#pragma once
// Cameras by render layer and positions mapped between the field camera and the UI camera
// through viewport space (balloons, markers and menus over field objects, UI items dropped on the
// field), and fitting a camera to the screen's safe area (the notch and rounded corners of a
// phone stay out of it). Also the camera component that hands its camera's view matrices to
// every shader right before the camera draws.

#include <string>

#include "runtime/base/members_decl.h"
#include "runtime/base/signal.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"

namespace rt {
class Camera;
class GameObject;
}  // namespace rt

class QmCamera {
 public:
  static inline const std::string kFieldLayer = "Field";
  static inline const std::string kUILayer = "UI";

  // The UI camera; the window manager sets it when it wakes.
  static inline rt::Ref<rt::Camera> mHudCamera;

  // The camera drawing the layer: the last enabled camera whose culling mask has it (the main
  // camera first), remembered per layer while it lives; none when no camera draws it.
  static rt::Camera* FindCameraForLayer(int layer);
  static rt::Camera* FieldCamera();
  static rt::Camera* UICamera();
  // Zero when either camera is missing. zIsZero: z is 0 on the UI side, the field camera's own z
  // on the field side.
  static rt::Vector3 FieldPos_To_UIPos(rt::Vector3 fieldPos, bool zIsZero);
  static rt::Vector3 UIPos_To_FieldPos(rt::Vector3 uiPos, bool zIsZero);
  // The object's position seen by the camera of its own layer, in the camera of the target layer.
  static rt::Vector3 NewCameraWorldPos(rt::GameObject* go, int targetLayer, bool zIsZero);
  // The camera's viewport (or its sprite camera's) becomes the safe area in viewport units; none
  // is ignored.
  static void ApplySafeArea(rt::Camera* camera);
  static void ResetCache();
};

// Right before its own object's camera draws: "_Camera2World" and "_World2Camera" become that
// camera's matrices. Nothing without a camera.
class QmShaderCameraSetting : public rt::Component {
 public:
  RT_DESCRIBED(QmShaderCameraSetting);
  rt::Ref<rt::Camera> myCamera;

  void OnPreRender();

 protected:
  void Awake() override;

 private:
  rt::ScopedConnection preRender_;
};
