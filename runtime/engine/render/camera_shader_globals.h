#pragma once
// What a camera hands to the shaders: a hook raised when any camera begins to render (before it
// clears), the camera's own space as matrices, and matrices every shader may read by name. The
// software renderer reads none of them; components that feed shaders write them.

#include <functional>
#include <optional>
#include <string_view>

#include "runtime/base/signal.h"
#include "runtime/engine/math/matrix4x4.h"

namespace rt {

class Camera;

// Called at the start of every Render of every camera, with that camera.
Connection AddCameraPreRenderHook(std::function<void(Camera&)> hook);
// Camera::Render's own call.
void RaiseCameraPreRender(Camera& camera);

// Camera space: the camera's world position and rotation, +z forward (its scale is not used).
Matrix4x4 CameraToWorldMatrix(const Camera& camera);
Matrix4x4 WorldToCameraMatrix(const Camera& camera);

// A global shader matrix by property name; the last one set wins.
void SetGlobalShaderMatrix(std::string_view name, const Matrix4x4& value);
std::optional<Matrix4x4> GetGlobalShaderMatrix(std::string_view name);
void ResetGlobalShaderValues();

}  // namespace rt
