/*
 * Supplies the code behind the small camera helpers: a follow step, view bounds and a pan clamp,
 * tuning sliders, the room background camera and the HUD's double tap. The follow step and the
 * clamp keep their own state between calls and write straight to a transform. The sliders read the
 * camera controller's values once at start, then write each change back to whichever controller is
 * current. The background camera is a lazily made single instance, switched together with the main
 * camera's clear flags.
 */
#include "field/camera/qm_camera_companions.h"

#include <string>

#include "field/camera/camera_ctrl.h"
#include "field/camera/qm_panorama_manager.h"
#include "field/field_reset_stage.h"
#include "field/placement/object_manager.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/base/format.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/time.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/controls/ui_slider.h"
#include "runtime/ui/widgets/ui_label.h"

// Only the pointer is dropped here, the object itself is not destroyed. Making is allowed again,
// so the next Get can build a new one.
RT_GLOBAL_RESET(kQmResetStageField, "QmRoomBgCameraCtrl", [] {
  QmRoomBgCameraCtrl::ForgetInstance();
  QmRoomBgCameraCtrl::m_IsAllowMake = true;
})

// ---- Follow

void FollowCamera::StartFollow(rt::Vector3 target, rt::Transform& cameraTransform, float speed, rt::Vector3 mOffset) {
  // Scaled now but read by the next call: with mOffset (0, 10, 0) this step still uses the stored
  // offset, and the following one aims 1 unit higher.
  const rt::Vector3 o = mOffset * 0.1f;
  const rt::Vector3 position = cameraTransform.Position();
  // The step never changes the camera's z.
  const rt::Vector3 dir = (target + offset) - rt::Vector3{position.x, position.y, target.z};
  // Must stay below the line that computes dir, otherwise the new offset would act in this same
  // step.
  offset = o;
  // Speed grows with distance, so the follow slows down as it closes in. At distance 4, speed 10
  // and a 0.02 s frame the velocity is 40, p lies 0.8 ahead, and the quarter Lerp moves the camera
  // 0.2.
  interpVelocity = dir.Magnitude() * speed;
  const rt::Vector3 p = position + dir.Normalized() * interpVelocity * rt::Time::DeltaTime();
  cameraTransform.SetPosition(rt::Vector3::Lerp(position, p, 0.25f));
}

// ---- Bounds

QmOrthographicBounds CameraExtensions::OrthographicBounds(const rt::Camera& camera) {
  // Both sides are cast before dividing, since integer division would turn 1920 / 1080 into 1.
  const float aspect = static_cast<float>(rt::Screen::Width()) / static_cast<float>(rt::Screen::Height());
  // The orthographic size is half the view's height: size 5 on a 1920 x 1080 screen gives a view
  // 10 high and about 17.8 wide.
  const float h = camera.OrthographicSize() * 2;
  return {camera.GetTransform()->Position(), {aspect * h, h, 0}};
}

std::array<rt::Vector3, 4> CameraExtensions::Corners(const rt::Camera& camera) {
  const QmOrthographicBounds b = OrthographicBounds(camera);
  const rt::Vector3 half = b.size * 0.5f;
  const rt::Vector3 c = b.center;
  return {rt::Vector3{c.x - half.x, c.y - half.y, c.z}, rt::Vector3{c.x - half.x, c.y + half.y, c.z},
          rt::Vector3{c.x + half.x, c.y + half.y, c.z}, rt::Vector3{c.x + half.x, c.y - half.y, c.z}};
}

void BoundZoom::Measure(const rt::Camera& camera) {
  // ScreenToWorldPoint takes z as the distance in front of the camera. For an unrotated camera at
  // z -100 the depth is 100, so both corners land on the world plane z = 0.
  const float depth = -camera.GetTransform()->Position().z;
  topRight = camera.ScreenToWorldPoint(
      {static_cast<float>(camera.PixelWidth()), static_cast<float>(camera.PixelHeight()), depth});
  bottomLeft = camera.ScreenToWorldPoint({0, 0, depth});
}

// Has to run before SetBoundZoom: the four limits start at 0, and the clamp would otherwise pull
// the view toward the origin.
void BoundZoom::init(const rt::Camera& camera) {
  Measure(camera);
  cameraMinX = bottomLeft.x;
  cameraMinY = bottomLeft.y;
  cameraMaxX = topRight.x;
  cameraMaxY = topRight.y;
}

void BoundZoom::SetBoundZoom(rt::Camera& camera, rt::Transform& target) {
  // The pan comes before the measurement, so when target is the camera's own transform the clamp
  // already sees the panned view. The default panSpeed of -1 moves the target against the mouse.
  if (rt::Input::GetMouseButton(0)) {
    const rt::Vector3 t = target.Position();
    target.SetPosition({t.x + rt::Input::GetAxis("Mouse X") * panSpeed, t.y + rt::Input::GetAxis("Mouse Y") * panSpeed, t.z});
  }
  Measure(camera);
  rt::Transform* cam = camera.GetTransform();
  // Reads the position afresh on each call, so a correction in y keeps the one just made in x.
  auto move = [&](float dx, float dy) {
    const rt::Vector3 p = cam->Position();
    cam->SetPosition({p.x + dx, p.y + dy, p.z});
  };
  // Each overshoot is undone by its own size: with cameraMaxX 10 and a right edge at 12 the camera
  // moves 2 to the left.
  if (topRight.x > cameraMaxX) move(-(topRight.x - cameraMaxX), 0);
  if (topRight.y > cameraMaxY) move(0, -(topRight.y - cameraMaxY));
  if (bottomLeft.x < cameraMinX) move(cameraMinX - bottomLeft.x, 0);
  if (bottomLeft.y < cameraMinY) move(0, cameraMinY - bottomLeft.y);
}

// ---- Developer sliders

namespace {
std::string Plain(float v) { return rt::Format("{0}", {v}); }
}  // namespace

void CameraUIDevCtrl::Start() {
  struct Hook {
    rt::Ref<rt::ui::UISlider>* slider;
    void (CameraUIDevCtrl::*handler)();
  };
  // Pairs each slider with its handler through member pointers, so one loop can skip the missing
  // sliders and hook up the others.
  const Hook hooks[] = {{&slider_Zoom, &CameraUIDevCtrl::OnChange_Zoom},
                        {&slider_Move, &CameraUIDevCtrl::OnChange_Move},
                        {&slider_Buffer_X, &CameraUIDevCtrl::OnChange_Buffer_X},
                        {&slider_Buffer_Y, &CameraUIDevCtrl::OnChange_Buffer_Y},
                        {&slider_Buffer_Speed, &CameraUIDevCtrl::OnChange_Buffer_Speed}};
  for (const Hook& h : hooks) {
    rt::ui::UISlider* slider = h.slider->Get();
    if (!slider) continue;
    // The callback holds a reference that is checked on each call, not a bare this, because the
    // slider may outlive this component.
    const rt::Ref<CameraUIDevCtrl> self(this);
    const auto handler = h.handler;
    slider->onChange.emplace_back([self, handler] {
      if (CameraUIDevCtrl* me = self.Get()) (me->*handler)();
    });
  }
  // At start an assigned controller wins over the global instance; the change handlers prefer the
  // instance.
  CameraCtrl* camera = cameraCtrl ? cameraCtrl.Get() : CameraCtrl::instance();
  if (!camera) return;
  auto show = [](rt::Ref<rt::ui::UISlider>& slider, rt::Ref<rt::ui::UILabel>& label, float sliderValue, float shown) {
    if (slider) slider->SetValue(sliderValue);
    if (label) label->SetText(Plain(shown));
  };
  // The two speed sliders work on a tenth of the real value: a zoom speed of 10 puts the slider at
  // 1, and the handler multiplies by 10 again. The buffer sliders carry their values unscaled.
  show(slider_Zoom, label_Zoom_value, camera->m_ZoomSpeed * 0.1f, camera->m_ZoomSpeed * 0.1f);
  show(slider_Move, label_Move_value, camera->MoveSpeed * 0.1f, camera->MoveSpeed * 0.1f);
  show(slider_Buffer_X, label_Buffer_X_value, camera->ZoomBuffer.x, camera->ZoomBuffer.x);
  show(slider_Buffer_Y, label_Buffer_Y_value, camera->ZoomBuffer.y, camera->ZoomBuffer.y);
  show(slider_Buffer_Speed, label_Buffer_Speed_value, camera->ZoomSpeed_Buffer_Out, camera->ZoomSpeed_Buffer_Out);
}

namespace {
// The live camera controller and the changed slider's value, or false without them.
bool Live(rt::Ref<CameraCtrl>& held, const rt::Ref<rt::ui::UISlider>& slider, const rt::Ref<rt::ui::UILabel>& label,
          CameraCtrl*& camera, float& value) {
  // A current instance replaces the held reference, so the panel keeps working after the
  // controller has been recreated. Without an instance the held one is still tried.
  if (CameraCtrl* live = CameraCtrl::instance()) held = live;
  camera = held.Get();
  // The label is required too, because the handlers write to it unchecked; a slider without its
  // label therefore changes nothing on the camera.
  if (!camera || !label || !slider) return false;
  value = slider->value();
  return true;
}
}  // namespace

void CameraUIDevCtrl::OnChange_Zoom() {
  CameraCtrl* c = nullptr;
  float v = 0;
  if (!Live(cameraCtrl, slider_Zoom, label_Zoom_value, c, v)) return;
  c->m_ZoomSpeed = v * 10;
  label_Zoom_value->SetText(Plain(c->m_ZoomSpeed));
}

void CameraUIDevCtrl::OnChange_Move() {
  CameraCtrl* c = nullptr;
  float v = 0;
  if (!Live(cameraCtrl, slider_Move, label_Move_value, c, v)) return;
  c->MoveSpeed = v * 10;
  label_Move_value->SetText(Plain(c->MoveSpeed));
}

void CameraUIDevCtrl::OnChange_Buffer_X() {
  CameraCtrl* c = nullptr;
  float v = 0;
  if (!Live(cameraCtrl, slider_Buffer_X, label_Buffer_X_value, c, v)) return;
  c->ZoomBuffer.x = v;
  label_Buffer_X_value->SetText(Plain(c->ZoomBuffer.x));
}

void CameraUIDevCtrl::OnChange_Buffer_Y() {
  CameraCtrl* c = nullptr;
  float v = 0;
  if (!Live(cameraCtrl, slider_Buffer_Y, label_Buffer_Y_value, c, v)) return;
  c->ZoomBuffer.y = v;
  label_Buffer_Y_value->SetText(Plain(c->ZoomBuffer.y));
}

void CameraUIDevCtrl::OnChange_Buffer_Speed() {
  CameraCtrl* c = nullptr;
  float v = 0;
  if (!Live(cameraCtrl, slider_Buffer_Speed, label_Buffer_Speed_value, c, v)) return;
  // Sets the outward speed only; ZoomSpeed_Buffer_In keeps its value.
  c->ZoomSpeed_Buffer_Out = v;
  label_Buffer_Speed_value->SetText(Plain(c->ZoomSpeed_Buffer_Out));
}

// ---- Capture camera marker

void CaptureCameraCtrl::Awake() { GetGameObject()->SetActive(false); }

// ---- Room background camera

QmRoomBgCameraCtrl* QmRoomBgCameraCtrl::Get() {
  // An existing instance is returned even while making is forbidden; the flag only blocks
  // creation, and the result is then null.
  if (m_instance || !m_IsAllowMake) return m_instance;
  rt::GameObject* go = QmUtil::PrefabToGameObject("Singleton/QmRoomBgCamera", eBundleNameType::Singleton_RoomBGCamera);
  // Nothing is stored on failure, so a later call tries to load the template again.
  if (!go) return nullptr;
  rt::Object::DontDestroyOnLoad(go);
  m_instance = go->GetComponent<QmRoomBgCameraCtrl>();
  // Covers a template that does not carry the component itself.
  if (!m_instance) m_instance = go->AddComponent<QmRoomBgCameraCtrl>();
  return m_instance;
}

void QmRoomBgCameraCtrl::OnDestroy() {
  // Destroying a surplus copy must not clear the pointer to the one in use.
  if (m_instance == this) m_instance = nullptr;
}

void QmRoomBgCameraCtrl::SetRoomField() {
  CameraCtrl* camera = CameraCtrl::instance();
  // Clearing depth alone leaves the background camera's picture standing behind the field; a solid
  // colour clear would paint over it.
  if (camera && camera->MainCamera) camera->MainCamera->SetClearFlags(rt::CameraClearFlags::Depth);
  if (QmRoomBgCameraCtrl* bg = Get()) bg->GetGameObject()->SetActive(true);
}

void QmRoomBgCameraCtrl::SetDovrelField() {
  CameraCtrl* camera = CameraCtrl::instance();
  if (camera && camera->MainCamera) camera->MainCamera->SetClearFlags(rt::CameraClearFlags::SolidColor);
  // Get may create the object here, in which case it is switched off straight away.
  if (QmRoomBgCameraCtrl* bg = Get()) bg->GetGameObject()->SetActive(false);
}

// ---- HUD double tap

void QmRoomHudClickCtrl::OnDoubleClick() {
  ObjectManager* registry = ObjectManager::instance();
  if (!registry || registry->isSquare()) return;
  if (QmPanoramaManager* panorama = QmPanoramaManager::GET()) panorama->PanoramaOn(true);
}
