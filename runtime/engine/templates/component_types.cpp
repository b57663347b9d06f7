#include "runtime/engine/templates/component_types.h"

#include <map>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/base/members_names.h"
#include "runtime/engine/component.h"
#include "runtime/engine/templates/described.h"

namespace rt {
namespace {

// Registered by RT_COMPONENT, not yet named.
struct Pending {
  TypeInfo::TypeFn describe;
  std::unique_ptr<Component> (*create)();
  void* (*cast)(Component*);
  std::type_index id;
};

struct Registry {
  std::map<std::string, ComponentType, std::less<>> byName;
  std::unordered_map<std::type_index, ComponentType*> byClass;
  std::vector<Pending> pending;  // in the order registered
  std::unordered_set<std::type_index> pendingClasses;
  std::unordered_map<const ComponentType*, TypeInfo::TypeFn> undescribed;
  std::unordered_map<const TypeInfo*, const RefMemberOps*> refOps;
};

Registry& R() {
  static Registry registry;
  return registry;
}

bool Add(Registry& r, ComponentType type, TypeInfo::TypeFn describe) {
  if (r.byName.count(type.name) || r.byClass.count(type.id)) return false;
  std::string name = type.name;
  ComponentType& added = r.byName.emplace(std::move(name), std::move(type)).first->second;
  r.byClass[added.id] = &added;
  if (!added.type && describe) r.undescribed.emplace(&added, describe);
  return true;
}

// The pending registrations named, in their order, by the names their records were registered
// under; only a type whose record is not registered so is described to learn its name.
Registry& Named() {
  Registry& r = R();
  if (r.pending.empty()) return r;
  std::vector<Pending> pending = std::move(r.pending);
  r.pending.clear();
  r.pendingClasses.clear();
  const std::unordered_map<TypeInfo::TypeFn, std::string> names = RegisteredTypeNamesByFunction();
  for (const Pending& p : pending) {
    ComponentType type;
    type.create = p.create;
    type.cast = p.cast;
    type.id = p.id;
    if (auto found = names.find(p.describe); found != names.end()) {
      type.name = found->second;
    } else {
      type.type = &p.describe();
      type.name = type.type->Name();
    }
    Add(r, std::move(type), p.describe);
  }
  return r;
}

// A looked-up type with its description, made now if it was not before.
const ComponentType* Described(Registry& r, ComponentType* type) {
  if (auto it = type && !type->type ? r.undescribed.find(type) : r.undescribed.end(); it != r.undescribed.end()) {
    type->type = &it->second();
    r.undescribed.erase(it);
  }
  return type;
}

}  // namespace

bool RegisterComponentType(ComponentType type) { return Add(Named(), std::move(type), nullptr); }

bool RegisterComponentType(TypeInfo::TypeFn describe, std::unique_ptr<Component> (*create)(),
                           void* (*cast)(Component*), std::type_index id) {
  Registry& r = R();
  if (r.byClass.count(id) || !r.pendingClasses.insert(id).second) return false;
  r.pending.push_back({describe, create, cast, id});
  return true;
}

const ComponentType* FindComponentType(std::string_view name) {
  Registry& r = Named();
  auto it = r.byName.find(name);
  return it == r.byName.end() ? nullptr : Described(r, &it->second);
}

const ComponentType* ComponentTypeOf(const Component* component) {
  if (!component) return nullptr;
  Registry& r = Named();
  auto it = r.byClass.find(std::type_index(typeid(*component)));
  return it == r.byClass.end() ? nullptr : Described(r, it->second);
}

std::vector<std::string> RegisteredComponentTypeNames() {
  std::vector<std::string> names;
  for (const auto& [name, type] : Named().byName) names.push_back(name);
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
