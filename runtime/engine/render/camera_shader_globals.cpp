/*
 * Holds two function-local stores, the pre-render hooks and the matrices by name, both built on
 * first use. The camera matrices are computed from the transform at each call and reach the named
 * table only when a caller sets them there.
 */
#include "runtime/engine/render/camera_shader_globals.h"

#include <string>
#include <unordered_map>

#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"

namespace rt {
namespace {

Signal<void(Camera&)>& PreRenderHooks() {
  static Signal<void(Camera&)> hooks;
  return hooks;
}

std::unordered_map<std::string, Matrix4x4>& GlobalMatrices() {
  static std::unordered_map<std::string, Matrix4x4> matrices;
  return matrices;
}

}  // namespace

Connection AddCameraPreRenderHook(std::function<void(Camera&)> hook) {
  return PreRenderHooks().Connect(std::move(hook));
}

void RaiseCameraPreRender(Camera& camera) { PreRenderHooks().Raise(camera); }

Matrix4x4 CameraToWorldMatrix(const Camera& camera) {
  const Transform* t = camera.GetTransform();
  // Unit scale replaces the transform's own, so scaling the camera's object does not stretch
  // camera space. Without a transform this matrix is the identity.
  return t ? Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::One()) : Matrix4x4::Identity();
}

Matrix4x4 WorldToCameraMatrix(const Camera& camera) { return CameraToWorldMatrix(camera).Inverse(); }

void SetGlobalShaderMatrix(std::string_view name, const Matrix4x4& value) {
  GlobalMatrices()[std::string(name)] = value;
}

std::optional<Matrix4x4> GetGlobalShaderMatrix(std::string_view name) {
  auto it = GlobalMatrices().find(std::string(name));
  if (it == GlobalMatrices().end()) return std::nullopt;
  return it->second;
}

void ResetGlobalShaderValues() { GlobalMatrices().clear(); }

}  // namespace rt
