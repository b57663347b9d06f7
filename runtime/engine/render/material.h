#pragma once
// Shaders and materials as records. Shaders are known by name (a registry filled at start-up
// with the names the game uses, each with the properties it declares and its render queue);
// materials hold a shader, a render queue, keywords and property values by property id.
// Property ids are made once per name (Shader::PropertyToID) and stay for the run.
//
// Materials are shared (std::shared_ptr) by renderers; a copy is a new material with the same
// shader, values and keywords. Destroy / DestroyImmediate end a material like any engine object.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/math/color.h"
#include "runtime/engine/math/vector4.h"
#include "runtime/engine/object.h"

namespace rt {

class Texture;

namespace RenderQueue {
constexpr int Background = 1000;
constexpr int Geometry = 2000;
constexpr int AlphaTest = 2450;
constexpr int Transparent = 3000;
constexpr int Overlay = 4000;
}  // namespace RenderQueue

class Shader final : public Object {
 public:
  // The shader registered under the name, or null (Find never makes one).
  static std::shared_ptr<Shader> Find(std::string_view name);
  // Registers (or replaces the declaration of) a shader name.
  static std::shared_ptr<Shader> Register(std::string name, std::vector<std::string> properties,
                                          int renderQueue = RenderQueue::Geometry);
  // The id of a property name: the same for the same name for the whole run, never 0.
  static int PropertyToID(std::string_view name);
  // The name of an id made by PropertyToID, or empty.
  static std::string PropertyName(int id);
  // Forgets the registered shaders (ids stay), for tests.
  static void ResetRegistry();

  int RenderQueueValue() const { return renderQueue_; }
  bool Declares(int propertyId) const;
  bool IsSupported() const { return true; }

  Shader(std::string name, std::vector<int> properties, int renderQueue)
      : Object(std::move(name)), properties_(std::move(properties)), renderQueue_(renderQueue) {}

 private:
  void DestroyNow() override { MarkDead(); }
  std::vector<int> properties_;
  int renderQueue_;
};

// Values a renderer puts over its materials without copying them.
class MaterialPropertyBlock {
 public:
  void SetFloat(int id, float v) { floats_[id] = v; }
  void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
  void SetVector(int id, Vector4 v) { vectors_[id] = v; }
  void SetVector(std::string_view name, Vector4 v) { SetVector(Shader::PropertyToID(name), v); }
  void SetColor(int id, Color c) { vectors_[id] = {c.r, c.g, c.b, c.a}; }
  void SetColor(std::string_view name, Color c) { SetColor(Shader::PropertyToID(name), c); }
  void SetTexture(int id, std::shared_ptr<Texture> t) { textures_[id] = std::move(t); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> t) {
    SetTexture(Shader::PropertyToID(name), std::move(t));
  }
  float GetFloat(int id) const;
  Vector4 GetVector(int id) const;
  Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
  Color GetColor(int id) const;
  std::shared_ptr<Texture> GetTexture(int id) const;
  bool HasFloat(int id) const { return floats_.count(id) > 0; }
  bool HasVector(int id) const { return vectors_.count(id) > 0; }
  bool HasTexture(int id) const { return textures_.count(id) > 0; }
  bool IsEmpty() const { return floats_.empty() && vectors_.empty() && textures_.empty(); }
  void RemoveVector(int id) { vectors_.erase(id); }
  void Clear();
  // The same properties with the same bits (a texture by identity).
  bool SameValues(const MaterialPropertyBlock& other) const;

 private:
  std::map<int, float> floats_;
  std::map<int, Vector4> vectors_;
  std::map<int, std::shared_ptr<Texture>> textures_;
};

class Material final : public Object {
 public:
  explicit Material(std::shared_ptr<Shader> shader);
  // A new material with the other's name, shader, render queue, keywords and values.
  Material(const Material& other);

  const std::shared_ptr<Shader>& GetShader() const { return shader_; }
  void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }
  // The shader's queue unless one was set (-1 goes back to the shader's).
  int RenderQueueValue() const;
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

  // The shader declares the property.
  bool HasProperty(int id) const;
  bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }

  void SetFloat(int id, float v) { floats_[id] = v; }
  void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
  float GetFloat(int id) const;
  float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
  // A value was set (whatever the shader declares).
  bool HasFloat(int id) const { return floats_.count(id) > 0; }
  bool HasVector(int id) const { return vectors_.count(id) > 0; }
  void SetVector(int id, Vector4 v) { vectors_[id] = v; }
  void SetVector(std::string_view name, Vector4 v) { SetVector(Shader::PropertyToID(name), v); }
  Vector4 GetVector(int id) const;
  Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
  void SetColor(int id, Color c) { vectors_[id] = {c.r, c.g, c.b, c.a}; }
  void SetColor(std::string_view name, Color c) { SetColor(Shader::PropertyToID(name), c); }
  Color GetColor(int id) const;
  Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
  void SetTexture(int id, std::shared_ptr<Texture> t) { textures_[id] = std::move(t); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> t) {
    SetTexture(Shader::PropertyToID(name), std::move(t));
  }
  std::shared_ptr<Texture> GetTexture(int id) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const {
    return GetTexture(Shader::PropertyToID(name));
  }
  // "_MainTex" and "_Color".
  std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
  Color GetMainColor() const { return GetColor("_Color"); }
  void SetMainColor(Color c) { SetColor("_Color", c); }

  // The values and keywords of `other` replace this material's (shader and name stay).
  void CopyPropertiesFromMaterial(const Material& other);

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::vector<std::string>& ShaderKeywords() const { return keywords_; }

  int GetHideFlags() const { return hideFlags_; }
  void SetHideFlags(int flags) { hideFlags_ = flags; }

 private:
  void DestroyNow() override { MarkDead(); }

  std::shared_ptr<Shader> shader_;
  int renderQueue_ = -1;
  std::map<int, float> floats_;
  std::map<int, Vector4> vectors_;
  std::map<int, std::shared_ptr<Texture>> textures_;
  std::vector<std::string> keywords_;
  int hideFlags_ = 0;
};

}  // namespace rt
