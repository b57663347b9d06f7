/*
 * Forwards two requests to the current CameraCtrl; without one the first returns null and the
 * second does nothing.
 */
#include "field/camera/qm_camera_ctrl_answers.h"

#include "field/camera/camera_ctrl.h"

rt::Camera* QmFieldMainCamera() {
  CameraCtrl* camera = CameraCtrl::instance();
  return camera ? camera->MainCamera : nullptr;
}

void QmSetGatherToolCameraDragMode(bool on) {
  if (CameraCtrl* camera = CameraCtrl::instance()) camera->SetFarmGatherToolDragMode(on);
}
