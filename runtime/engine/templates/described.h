#pragma once
// For the .cpp files that describe components: the member descriptions, descriptions of the
// engine's value types (vectors, quaternions, colours, rects, bounds) and of Ref<T> fields, and
// RegisterComponentType<T>. Heavy: never include it from a header.

#include <memory>

#include "runtime/base/members.h"
#include "runtime/engine/component.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/geometry.h"
#include "runtime/engine/math/quaternion.h"
#include "runtime/engine/math/rect.h"
#include "runtime/engine/math/vector4.h"
#include "runtime/engine/object.h"
#include "runtime/engine/templates/asset_refs.h"
#include "runtime/engine/templates/component_types.h"

namespace rt {

RT_DECLARE_OPAQUE_TYPE(Vector2);
RT_DECLARE_OPAQUE_TYPE(Vector3);
RT_DECLARE_OPAQUE_TYPE(Vector4);
RT_DECLARE_OPAQUE_TYPE(Quaternion);
RT_DECLARE_OPAQUE_TYPE(Color);
RT_DECLARE_OPAQUE_TYPE(Color32);
RT_DECLARE_OPAQUE_TYPE(Rect);
RT_DECLARE_OPAQUE_TYPE(Bounds);

namespace template_detail {
template <class T>
struct RefFns {
  static bool Assign(void* field, GameObject* target) {
    Ref<T>& ref = *static_cast<Ref<T>*>(field);
    if (!target) {
      ref = nullptr;
      return true;
    }
    if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) {
      ref = target;
      return true;
    } else if constexpr (std::is_same_v<T, Transform>) {
      ref = target->GetTransform();
      return true;
    } else if constexpr (std::is_base_of_v<Component, T>) {
      T* c = target->GetComponent<T>();
      ref = c;
      return c != nullptr;
    } else {
      return false;
    }
  }
  static Object* ObjectOf(const void* field) { return static_cast<const Ref<T>*>(field)->Get(); }
  static bool AssignObject(void* field, Object* object) {
    Ref<T>& ref = *static_cast<Ref<T>*>(field);
    if constexpr (std::is_same_v<T, Object>) {
      ref = object;
    } else {
      T* typed = dynamic_cast<T*>(object);
      if (object && !typed) return false;
      ref = typed;
    }
    return true;
  }
  static GameObject* Target(const void* field) {
    T* o = static_cast<const Ref<T>*>(field)->Get();
    if (!o) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      return o;
    } else if constexpr (std::is_same_v<T, Transform> || std::is_base_of_v<Component, T>) {
      return o->GetGameObject();
    } else {
      return dynamic_cast<GameObject*>(static_cast<Object*>(o));
    }
  }
};
}  // namespace template_detail

// Ref<T> members: opaque values (copied and compared as handles) with RefMemberOps.
template <class T>
const TypeInfo& RtTypeInfo(const Ref<T>*) {
  static const TypeInfo info({.kind = TypeKind::Opaque,
                              .size = sizeof(Ref<T>),
                              .ops = members_detail::OpsOf<Ref<T>, true>(),
                              .name = "Ref"});
  static const RefMemberOps ops{&template_detail::RefFns<T>::Assign,
                                &template_detail::RefFns<T>::Target,
                                &template_detail::RefFns<T>::ObjectOf,
                                &template_detail::RefFns<T>::AssignObject};
  [[maybe_unused]] static const bool registered = RegisterRefMemberOps(&info, &ops);
  return info;
}

namespace template_detail {
template <class T>
struct AssetFns {
  static bool Accepts(const Object* asset) { return dynamic_cast<const T*>(asset) != nullptr; }
  static void AssignRef(void* field, const std::shared_ptr<Object>& asset) {
    *static_cast<Ref<T>*>(field) = dynamic_cast<T*>(asset.get());
  }
  static void AssignShared(void* field, const std::shared_ptr<Object>& asset) {
    *static_cast<std::shared_ptr<T>*>(field) = std::dynamic_pointer_cast<T>(asset);
  }
};
}  // namespace template_detail

// Fields of type Ref<T> take the asset by name in templates, and so do std::shared_ptr<T>
// fields when T is described.
template <class T>
bool RegisterAssetKind(const char* kind) {
  static_assert(std::is_base_of_v<Object, T> && !std::is_base_of_v<Component, T>);
  using F = template_detail::AssetFns<T>;
  static const AssetMemberOps refOps{kind, &F::Accepts, &F::AssignRef};
  bool ok = RegisterAssetMemberOps(&TypeOf<Ref<T>>(), &refOps);
  if constexpr (members_detail::Described<T>) {
    static const AssetMemberOps sharedOps{kind, &F::Accepts, &F::AssignShared};
    ok = RegisterAssetMemberOps(&TypeOf<std::shared_ptr<T>>(), &sharedOps) && ok;
  }
  return ok;
}

// Runs in every component unit's static initialiser: it only hands over function addresses, so
// the start-up neither makes the descriptions nor touches the code that makes them.
template <class T>
bool RegisterComponentType() {
  static_assert(std::is_base_of_v<Component, T>);
  TypeInfo::TypeFn describe = &TypeOf<T>;
  if constexpr (members_detail::Described<T>) describe = &T::StaticTypeInfo;  // what RT_RECORD registered
  return RegisterComponentType(
      describe, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
      [](Component* c) -> void* { return static_cast<T*>(c); }, typeid(T));
}

}  // namespace rt
