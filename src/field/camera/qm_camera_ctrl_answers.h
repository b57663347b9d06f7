#pragma once
// What the field's camera controller answers to the code above it: the camera the field is
// drawn by, and the farming tool's drag mode.

namespace rt {
class Camera;
}

// The controller's main camera (none without the controller).
rt::Camera* QmFieldMainCamera();
// The farming tool's drag pulls the view along near the screen's edges.
void QmSetGatherToolCameraDragMode(bool on);
