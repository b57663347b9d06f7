/*
 * Keeps the shaders by name, the numbering of property names, and the values that materials and
 * property blocks store under those numbers. A name is turned into an id once through
 * Shader::PropertyToID, and values are then looked up by id. Reading a property that was not set
 * gives zero or null, not an error.
 */
#include "runtime/engine/render/material.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_map>

#include "runtime/engine/render/texture.h"

namespace rt {
namespace {

// `ids` and `names` mirror each other: the name at index n has the id n. Entries must be added to
// both together.
struct ShaderRegistry {
  std::map<std::string, std::shared_ptr<Shader>, std::less<>> shaders;
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names{""};  // id -> name; 0 is never handed out
};

ShaderRegistry& R() {
  static ShaderRegistry r;
  return r;
}

template <class Map, class V>
V Lookup(const Map& m, int id, V fallback) {
  auto it = m.find(id);
  return it == m.end() ? fallback : it->second;
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  auto it = R().shaders.find(name);
  return it == R().shaders.end() ? nullptr : it->second;
}

std::shared_ptr<Shader> Shader::Register(std::string name, std::vector<std::string> properties,
                                         int renderQueue) {
  std::vector<int> ids;
  for (const std::string& p : properties) ids.push_back(PropertyToID(p));
  auto shader = std::make_shared<Shader>(name, std::move(ids), renderQueue);
  // The name is moved last, after the shader has taken its copy. Registering a name again replaces
  // the entry, while holders of the earlier shader keep it.
  R().shaders[std::move(name)] = shader;
  return shader;
}

int Shader::PropertyToID(std::string_view name) {
  ShaderRegistry& r = R();
  // The next free index is the new id: the first name gets 1, the second 2, and a repeated name
  // gets its existing id back.
  auto [it, added] = r.ids.try_emplace(std::string(name), static_cast<int>(r.names.size()));
  if (added) r.names.emplace_back(name);
  return it->second;
}

std::string Shader::PropertyName(int id) {
  return id > 0 && id < static_cast<int>(R().names.size()) ? R().names[id] : std::string();
}

// Ids survive the reset, so those already held by callers and materials keep their meaning.
void Shader::ResetRegistry() { R().shaders.clear(); }

bool Shader::Declares(int id) const {
  return std::find(properties_.begin(), properties_.end(), id) != properties_.end();
}

float MaterialPropertyBlock::GetFloat(int id) const { return Lookup(floats_, id, 0.0f); }
Vector4 MaterialPropertyBlock::GetVector(int id) const { return Lookup(vectors_, id, Vector4{}); }
// Colours are read from the vector table, so a colour and a vector under one id are the same
// value.
Color MaterialPropertyBlock::GetColor(int id) const {
  Vector4 v = GetVector(id);
  return {v.x, v.y, v.z, v.w};
}
std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(int id) const {
  return Lookup(textures_, id, std::shared_ptr<Texture>());
}
void MaterialPropertyBlock::Clear() {
  floats_.clear();
  vectors_.clear();
  textures_.clear();
}

namespace {
// Compared as bits, 0 and -0 differ, while a NaN equals an identical NaN.
bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
bool SameBits(const Vector4& a, const Vector4& b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z) && SameBits(a.w, b.w);
}
template <class Map>
bool SameEntries(const Map& a, const Map& b) {
  // Walks both maps in step, so equal contents must iterate in the same order; a difference in
  // length gives false.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
    return x.first == y.first && SameBits(x.second, y.second);
  });
}
}  // namespace

bool MaterialPropertyBlock::SameValues(const MaterialPropertyBlock& other) const {
  return SameEntries(floats_, other.floats_) && SameEntries(vectors_, other.vectors_) && textures_ == other.textures_;
}

// The base is initialised before shader_, so the name is read before the pointer is moved away.
Material::Material(std::shared_ptr<Shader> shader)
    : Object(shader ? shader->Name() : std::string()), shader_(std::move(shader)) {}

Material::Material(const Material& other)
    : Object(other),
      shader_(other.shader_),
      renderQueue_(other.renderQueue_),
      floats_(other.floats_),
      vectors_(other.vectors_),
      textures_(other.textures_),
      keywords_(other.keywords_),
      hideFlags_(other.hideFlags_) {}

int Material::RenderQueueValue() const {
  // A negative value means the material has no queue of its own: -1 falls back to the shader's,
  // then to Geometry.
  if (renderQueue_ >= 0) return renderQueue_;
  return shader_ ? shader_->RenderQueueValue() : RenderQueue::Geometry;
}

// Asks what the shader declares, not what is stored, so it can be false for an id that has a
// value.
bool Material::HasProperty(int id) const { return shader_ && shader_->Declares(id); }

float Material::GetFloat(int id) const { return Lookup(floats_, id, 0.0f); }
Vector4 Material::GetVector(int id) const { return Lookup(vectors_, id, Vector4{}); }
Color Material::GetColor(int id) const {
  Vector4 v = Lookup(vectors_, id, Vector4{0, 0, 0, 0});
  return {v.x, v.y, v.z, v.w};
}
std::shared_ptr<Texture> Material::GetTexture(int id) const {
  return Lookup(textures_, id, std::shared_ptr<Texture>());
}

// The shader, the name and the hide flags stay this material's own.
void Material::CopyPropertiesFromMaterial(const Material& other) {
  floats_ = other.floats_;
  vectors_ = other.vectors_;
  textures_ = other.textures_;
  keywords_ = other.keywords_;
  renderQueue_ = other.renderQueue_;
}

void Material::EnableKeyword(std::string_view keyword) {
  // The check keeps each keyword in the list once.
  if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
  std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

}  // namespace rt
