#include "runtime/engine/templates/component_types.h"

#include <map>
#include <typeinfo>
#include <unordered_map>

#include "runtime/engine/component.h"
#include "runtime/engine/templates/described.h"

namespace rt {
namespace {

struct Registry {
  std::map<std::string, ComponentType, std::less<>> byName;
  std::unordered_map<std::type_index, const ComponentType*> byClass;
  std::unordered_map<const TypeInfo*, const RefMemberOps*> refOps;
};

Registry& R() {
  static Registry registry;
  return registry;
}

}  // namespace

bool RegisterComponentType(ComponentType type) {
  Registry& r = R();
  if (r.byName.count(type.name) || r.byClass.count(type.id)) return false;
  std::string name = type.name;
  auto it = r.byName.emplace(std::move(name), std::move(type)).first;
  r.byClass[it->second.id] = &it->second;
  return true;
}

const ComponentType* FindComponentType(std::string_view name) {
  auto it = R().byName.find(name);
  return it == R().byName.end() ? nullptr : &it->second;
}

const ComponentType* ComponentTypeOf(const Component* component) {
  if (!component) return nullptr;
  auto it = R().byClass.find(std::type_index(typeid(*component)));
  return it == R().byClass.end() ? nullptr : it->second;
}

std::vector<std::string> RegisteredComponentTypeNames() {
  std::vector<std::string> names;
  for (const auto& [name, type] : R().byName) names.push_back(name);
  return names;
}

const RefMemberOps* FindRefMemberOps(const TypeInfo& type) {
  auto it = R().refOps.find(&type);
  return it == R().refOps.end() ? nullptr : it->second;
}

bool RegisterRefMemberOps(const TypeInfo* type, const RefMemberOps* ops) {
  return R().refOps.emplace(type, ops).second;
}

RT_OPAQUE_TYPE(Vector2, "Vector2")
RT_OPAQUE_TYPE(Vector3, "Vector3")
RT_OPAQUE_TYPE(Vector4, "Vector4")
RT_OPAQUE_TYPE(Quaternion, "Quaternion")
RT_OPAQUE_TYPE(Color, "Color")
RT_OPAQUE_TYPE(Color32, "Color32")
RT_OPAQUE_TYPE(Rect, "Rect")
RT_OPAQUE_TYPE(Bounds, "Bounds")

}  // namespace rt
