#pragma once
// Small pieces around the field camera: the follow stepper every follow uses, the orthographic
// view's bounds and a panning clamp to them, the developer sliders that tune the camera, the
// capture camera marker, the room fields' background camera and the HUD's double tap.

#include <array>

#include "runtime/engine/component.h"
#include "runtime/engine/math/vector3.h"

class CameraCtrl;
namespace rt {
class Camera;
class Transform;
namespace ui {
class UILabel;
class UISlider;
}  // namespace ui
}  // namespace rt

// One follow step a frame: a quarter of (distance x speed x frame time) toward the target in x
// and y; the offset given takes effect one step late, a tenth of it.
class FollowCamera {
 public:
  float interpVelocity = 0;
  rt::Vector3 offset;
  void StartFollow(rt::Vector3 target, rt::Transform& cameraTransform, float speed, rt::Vector3 mOffset);
};

struct QmOrthographicBounds {
  rt::Vector3 center;
  rt::Vector3 size;
};

namespace CameraExtensions {
QmOrthographicBounds OrthographicBounds(const rt::Camera& camera);
// Bottom-left, top-left, top-right, bottom-right at the centre's z.
std::array<rt::Vector3, 4> Corners(const rt::Camera& camera);
}  // namespace CameraExtensions

// Keeps a panned camera inside the view it had when init ran.
class BoundZoom {
 public:
  float panSpeed = -1;
  rt::Vector3 bottomLeft, topRight;
  float cameraMaxY = 0, cameraMinY = 0, cameraMaxX = 0, cameraMinX = 0;
  void init(const rt::Camera& camera);
  void SetBoundZoom(rt::Camera& camera, rt::Transform& target);

 private:
  void Measure(const rt::Camera& camera);
};

// The developer panel's five sliders over the live camera's speeds and zoom buffer.
class CameraUIDevCtrl : public rt::Component {
 public:
  rt::Ref<rt::ui::UISlider> slider_Zoom, slider_Move, slider_Buffer_X, slider_Buffer_Y, slider_Buffer_Speed;
  rt::Ref<rt::ui::UILabel> label_Zoom_value, label_Move_value, label_Buffer_X_value, label_Buffer_Y_value,
      label_Buffer_Speed_value;
  rt::Ref<CameraCtrl> cameraCtrl;

  void OnChange_Zoom();
  void OnChange_Move();
  void OnChange_Buffer_X();
  void OnChange_Buffer_Y();
  void OnChange_Buffer_Speed();

 protected:
  void Start() override;
};

// The capture camera's object never renders on its own.
class CaptureCameraCtrl : public rt::Component {
 public:
  rt::Ref<rt::Camera> CaptureCam;

 protected:
  void Awake() override;
};

// The background camera of room fields: on behind a field camera that clears only depth.
class QmRoomBgCameraCtrl : public rt::Component {
 public:
  static inline bool m_IsAllowMake = true;
  // Made from the singleton template on first use; none when making is not allowed.
  static QmRoomBgCameraCtrl* Get();
  static bool IsInstancing() { return m_instance != nullptr; }
  static void ForgetInstance() { m_instance = nullptr; }
  static void SetRoomField();
  static void SetDovrelField();

 protected:
  // A background camera placed in a scene is the instance too.
  void Awake() override {
    if (!m_instance) m_instance = this;
  }
  void OnDestroy() override;

 private:
  static inline QmRoomBgCameraCtrl* m_instance = nullptr;
};

// The field HUD area's double tap starts the panorama (not in the plaza).
class QmRoomHudClickCtrl : public rt::Component {
 public:
  void OnDoubleClick();
};
