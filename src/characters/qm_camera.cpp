/*
 * Finds the camera that draws a layer and converts positions between cameras. The conversions go
 * through viewport coordinates, which both cameras share: a world point becomes a viewport point
 * of one camera and then a world point of the other. Lookups are cached per layer until the global
 * reset clears them. A separate component publishes its camera's matrices to the shaders before
 * that camera renders.
 */
#include "characters/qm_camera.h"

#include <map>

#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/camera_shader_globals.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/transform.h"
#include "runtime/sprites/sprite_camera.h"

namespace {

std::map<int, rt::Ref<rt::Camera>>& LayerToCameraDic() {
  static std::map<int, rt::Ref<rt::Camera>> cameras;
  return cameras;
}

bool Draws(const rt::Camera* camera, int layer) {
  // A layer is one bit of the mask: layer 5 tests bit 5 (value 32). The remainder keeps the shift
  // below 32.
  return camera && (camera->CullingMask() & (1 << (layer % 32))) != 0;
}

}  // namespace

RT_GLOBAL_RESET(rt::kResetStageUi + 6, "QmCamera", [] { QmCamera::ResetCache(); })

void QmCamera::ResetCache() {
  LayerToCameraDic().clear();
}

rt::Camera* QmCamera::FindCameraForLayer(int layer) {
  if (layer < 0) return nullptr;  // an unnamed layer
  std::map<int, rt::Ref<rt::Camera>>& cameras = LayerToCameraDic();
  if (auto it = cameras.find(layer); it != cameras.end()) {
    // A cached camera is returned as long as it exists, without testing again whether it is
    // enabled or still draws the layer.
    if (rt::Camera* cached = it->second.Get()) return cached;
    cameras.erase(it);
  }
  rt::Camera* found = Draws(rt::Camera::Main(), layer) ? rt::Camera::Main() : nullptr;
  // The last enabled camera in the list that draws the layer wins, even over the main camera,
  // which is only the fallback. A miss is not cached, so the next call searches again.
  for (rt::Camera* camera : rt::Camera::AllCameras())
    if (camera->IsActiveAndEnabled() && Draws(camera, layer)) found = camera;
  if (found) cameras[layer] = found;
  return found;
}

rt::Camera* QmCamera::FieldCamera() { return FindCameraForLayer(rt::LayerMask::NameToLayer(kFieldLayer)); }

rt::Camera* QmCamera::UICamera() { return FindCameraForLayer(rt::LayerMask::NameToLayer(kUILayer)); }

rt::Vector3 QmCamera::FieldPos_To_UIPos(rt::Vector3 fieldPos, bool zIsZero) {
  rt::Camera* field = FieldCamera();
  rt::Camera* ui = UICamera();
  if (!field || !ui) return {};
  rt::Vector3 pos = ui->ViewportToWorldPoint(field->WorldToViewportPoint(fieldPos));
  if (zIsZero) pos.z = 0;
  return pos;
}

rt::Vector3 QmCamera::UIPos_To_FieldPos(rt::Vector3 uiPos, bool zIsZero) {
  rt::Camera* field = FieldCamera();
  rt::Camera* ui = UICamera();
  if (!field || !ui) return {};
  rt::Vector3 pos = field->ViewportToWorldPoint(ui->WorldToViewportPoint(uiPos));
  // Unlike the other conversions, the flag here gives the field camera's own z, not 0.
  if (zIsZero) pos.z = field->GetTransform()->Position().z;
  return pos;
}

rt::Vector3 QmCamera::NewCameraWorldPos(rt::GameObject* go, int targetLayer, bool zIsZero) {
  if (!go) return {};
  rt::Camera* own = FindCameraForLayer(go->Layer());
  rt::Camera* target = FindCameraForLayer(targetLayer);
  if (!own || !target) return {};
  rt::Vector3 pos = target->ViewportToWorldPoint(own->WorldToViewportPoint(go->GetTransform()->Position()));
  if (zIsZero) pos.z = 0;
  return pos;
}

void QmCamera::ApplySafeArea(rt::Camera* camera) {
  if (!camera) return;
  const rt::ScreenRect safe = rt::Screen::SafeArea();
  // The screen's size is never below 1.
  const float w = static_cast<float>(rt::Screen::Width());
  const float h = static_cast<float>(rt::Screen::Height());
  // Turns pixels into fractions of the screen: on a width of 2000, a safe area from x 100 and 1800
  // wide becomes 0.05 and 0.9.
  const rt::Rect rect(safe.x / w, safe.y / h, safe.width / w, safe.height / h);
  if (auto* sprites = camera->GetComponent<rt::sprites::SpriteCamera>()) sprites->SetViewportRect(rect);
  else camera->SetRect(rect);
}

RT_ROOT_RECORD(QmShaderCameraSetting)
RT_COMPONENT(QmShaderCameraSetting)

void QmShaderCameraSetting::Awake() {
  myCamera = GetComponent<rt::Camera>();
  rt::Ref<QmShaderCameraSetting> self(this);
  preRender_ = rt::AddCameraPreRenderHook([self](rt::Camera& camera) {
    // The hook receives whichever camera is about to render, so others are filtered out. The weak
    // reference turns the call into nothing once the component is gone.
    if (QmShaderCameraSetting* me = self.Get(); me && me->myCamera.Get() == &camera) me->OnPreRender();
  });
}

void QmShaderCameraSetting::OnPreRender() {
  const rt::Camera* camera = myCamera.Get();
  if (!camera) return;
  // Global shader values are shared by all cameras, so they are set again right before each render
  // of this one.
  rt::SetGlobalShaderMatrix("_Camera2World", rt::CameraToWorldMatrix(*camera));
  rt::SetGlobalShaderMatrix("_World2Camera", rt::WorldToCameraMatrix(*camera));
}
