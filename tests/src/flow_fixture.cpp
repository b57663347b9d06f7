/*
 * Puts a finger on a UI object by projecting its world position through the HUD camera, with
 * frames run after press and release so both get processed.
 */
#include "flow_fixture.h"

#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"
#include "ui_base/framework/window_manager/qm_ui_global_window_mgr.h"

void FlowTest::TouchUIObject(rt::GameObject* object) {
  rt::Camera* camera = QmUIGlobalWindowMgr::Get()->HudCamera.Get();
  const rt::Vector3 at = camera->WorldToScreenPoint(object->GetTransform()->Position());
  rt::InputDevice::TouchDown(0, {at.x, at.y});
  RunFrames(3);
  rt::InputDevice::TouchUp(0);
  RunFrames(2);
}
