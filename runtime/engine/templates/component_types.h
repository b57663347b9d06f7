#pragma once
// Component types by name: what templates (and copies by description) use to make a component
// from its registered type name and to reach its members through the member descriptions.
//
// A component type is described like any record (RT_DESCRIBED in the class, RT_RECORD in one
// .cpp, see runtime/base/members.h) and registered next to its description:
//
//   RT_ROOT_RECORD(QmMsgBox, RT_FIELD(titleLabel), RT_FIELD(okButton))
//   RT_COMPONENT(QmMsgBox)
//
// Fields of type Ref<T> (a scene object, a transform or a component) are described too: a
// template sets them by a path inside the template (see template_data.h). Main thread only
// after start-up; registration happens in static initialisers, and makes no description.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "runtime/base/members_decl.h"

namespace rt {

class Component;
class GameObject;
class Object;
class TypeInfo;

struct ComponentType {
  std::string name;
  const TypeInfo* type = nullptr;
  std::unique_ptr<Component> (*create)() = nullptr;
  void* (*cast)(Component*) = nullptr;  // the component as its own class, for its members
  std::type_index id = typeid(void);

  TypedRef RefTo(Component* c) const { return {cast(c), type}; }
};

// False (and nothing changes) for a name or class registered before.
bool RegisterComponentType(ComponentType type);
// What RT_COMPONENT registers: the class and how to make its description, which is made only
// when the type is first looked up (its name is the one its record was registered under). False
// for a class registered before; a name registered before is found at the first look-up, and
// the later registration is left out as above.
bool RegisterComponentType(const TypeInfo& (*describe)(), std::unique_ptr<Component> (*create)(),
                           void* (*cast)(Component*), std::type_index id);
const ComponentType* FindComponentType(std::string_view name);
// The registered type of the component's own (most derived) class, or null.
const ComponentType* ComponentTypeOf(const Component* component);
std::vector<std::string> RegisteredComponentTypeNames();

template <class T>
bool RegisterComponentType();

// The members of a field of type Ref<T>: how to point it at an object of a tree (the object
// itself, its transform, or its first T component) and where it points. Null for other types.
struct RefMemberOps {
  bool (*assign)(void* field, GameObject* target);  // false when target has nothing of type T
  GameObject* (*target)(const void* field);          // the object it points into, or null
  // What it points at itself (an object, a transform, a component), or null; and pointing it
  // at exactly that (false, and nothing changes, when `object` is not a T).
  Object* (*object)(const void* field);
  bool (*assignObject)(void* field, Object* object);
};
const RefMemberOps* FindRefMemberOps(const TypeInfo& type);
bool RegisterRefMemberOps(const TypeInfo* type, const RefMemberOps* ops);

}  // namespace rt

// In the .cpp holding the type's RT_RECORD.
#define RT_COMPONENT(Type)                                                            \
  [[maybe_unused]] static const bool RT_COMPONENT_CAT_(rtComponent_, __COUNTER__) = \
      ::rt::RegisterComponentType<Type>();
#define RT_COMPONENT_CAT2_(a, b) a##b
#define RT_COMPONENT_CAT_(a, b) RT_COMPONENT_CAT2_(a, b)
