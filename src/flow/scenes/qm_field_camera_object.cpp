#include "flow/scenes/qm_field_camera_object.h"

#include "field/camera/camera_ctrl.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/render/camera.h"
#include "runtime/sprites/sprite_camera.h"

rt::GameObject* QmMakeFieldCamera() {
  rt::GameObject* go = rt::GameObject::Create(kQmFieldCameraName);
  // Made inactive so the controller wakes with its sprite camera set up.
  go->SetActive(false);
  // Pointer events that reach no widget fall through to the object tagged so.
  go->SetTag("MainCamera");
  const int field = rt::LayerMask::NameToLayer("Field");
  if (field >= 0) go->SetLayer(field);
  auto* camera = go->AddComponent<rt::Camera>();
  camera->SetDepth(0);  // under the HUD's and the common UI's cameras
  camera->SetClearFlags(rt::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(rt::Color(0, 0, 0, 1));
  // The UI's layers belong to the UI cameras.
  int mask = -1;
  for (const char* name : {"UI", "UI_Common", "UI_Dialog"})
    if (const int layer = rt::LayerMask::NameToLayer(name); layer >= 0) mask &= ~(1 << layer);
  camera->SetCullingMask(mask);
  // The sprite camera drives the engine camera above; the field is authored for a portrait
  // phone screen of 800 x 1280.
  auto* sprite = go->AddComponent<rt::sprites::SpriteCamera>();
  sprite->nativeResolutionWidth = 800;
  sprite->nativeResolutionHeight = 1280;
  go->AddComponent<CameraCtrl>();
  go->SetActive(true);
  return go;
}
