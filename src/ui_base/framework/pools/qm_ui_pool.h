#pragma once
// A pool of UI template copies kept by the owner of a group of repeated UI objects (balloons,
// indicators, fly-outs, list rows): copies are handed out with UseItem and parked, inactive,
// under a node far off screen with UnUseItem, and the next request for the same template gets a
// parked copy back instead of a new one. Pools are kept by the component class of the copies
// and a kind number the owner chooses.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "runtime/engine/game_object.h"
#include "runtime/engine/math/vector3.h"
#include "runtime/engine/object.h"

namespace rt {
class Component;
class Transform;
}  // namespace rt

class QmUIPool {
 public:
  // Where owners place the parking node.
  static const rt::Vector3 UnUsedItemWorldPos;

  struct PoolData {
    std::string PrefabName;
    rt::Ref<rt::GameObject> PrefabGO;
    // By the instance id of the copy's object; a copy is in at most one of the two.
    std::map<int32_t, rt::Ref<rt::GameObject>> UsedItemDic;
    std::map<int32_t, rt::Ref<rt::GameObject>> RemainItemDic;
  };
  using KindMap = std::map<int32_t, std::shared_ptr<PoolData>>;
  using _MakeFunc = std::function<void(rt::Component*)>;

  // False turns pooling off: a copy given back is destroyed.
  bool UseSpawnPool = true;

  rt::Transform* UseAttachNode() const { return m_ItemUseNode.Get(); }
  void SetUseAttachNode(rt::Transform* t) { m_ItemUseNode = t; }
  rt::Transform* UnUseAttachNode() const { return m_ItemUnUnseNode.Get(); }
  void SetUnUseAttachNode(rt::Transform* t) { m_ItemUnUnseNode = t; }
  const std::map<std::type_index, KindMap>& TypeDic() const { return mTypeDic; }

  template <class T>
  T* UseItem(rt::GameObject* prefab, rt::Vector3 localPos, int32_t kind, _MakeFunc makeFunc = {}) {
    return static_cast<T*>(UseItem(Key<T>(), prefab, localPos, kind, std::move(makeFunc)));
  }
  template <class T>
  bool UnUseItem(T* item, int32_t kind) {
    return UnUseItem(Key<T>(), item, kind);
  }
  template <class T>
  void UnUseItemAll(int32_t kind) {
    UnUseItemAll(Key<T>().type, kind);
  }
  void UnUseItemAll();
  void DestroyAllDespawned();
  template <class T>
  std::vector<T*> GetUsedItems() const {
    std::vector<T*> out;
    for (rt::Component* c : GetUsedItems(Key<T>())) out.push_back(static_cast<T*>(c));
    return out;
  }
  template <class T>
  int32_t GetUsedCount() const {
    return GetUsedCount(std::type_index(typeid(T)));
  }
  template <class T>
  int32_t GetUsedCount(int32_t kind) const {
    return GetUsedCount(std::type_index(typeid(T)), kind);
  }
  template <class T>
  rt::GameObject* GetPrefabGO(int32_t kind) const {
    const PoolData* p = GetPoolData(std::type_index(typeid(T)), kind);
    return p ? p->PrefabGO.Get() : nullptr;
  }
  template <class T>
  PoolData* GetPoolData(int32_t kind) const {
    return GetPoolData(std::type_index(typeid(T)), kind);
  }
  template <class T>
  PoolData& MakePoolData(rt::GameObject* prefab, int32_t kind) {
    return MakePoolData(std::type_index(typeid(T)), prefab, kind);
  }
  template <class T>
  T* MakeItem(rt::GameObject* prefab, bool immediateUse) {
    return static_cast<T*>(MakeItem(Key<T>(), prefab, immediateUse));
  }

  // The type-erased forms the templates above call.
  struct TypeKey {
    std::type_index type;
    rt::GameObject::ComponentMatch match;
    std::function<rt::Component*(rt::GameObject*)> add;
  };
  rt::Component* UseItem(const TypeKey& key, rt::GameObject* prefab, rt::Vector3 localPos, int32_t kind,
                         _MakeFunc makeFunc);
  bool UnUseItem(const TypeKey& key, rt::Component* item, int32_t kind);
  void UnUseItemAll(std::type_index type, int32_t kind);
  std::vector<rt::Component*> GetUsedItems(const TypeKey& key) const;
  int32_t GetUsedCount(std::type_index type) const;
  int32_t GetUsedCount(std::type_index type, int32_t kind) const;
  PoolData* GetPoolData(std::type_index type, int32_t kind) const;
  PoolData& MakePoolData(std::type_index type, rt::GameObject* prefab, int32_t kind);
  rt::Component* MakeItem(const TypeKey& key, rt::GameObject* prefab, bool immediateUse);

 private:
  template <class T>
  static TypeKey Key() {
    return TypeKey{std::type_index(typeid(T)), &rt::GameObject::Is<T>,
                   [](rt::GameObject* go) -> rt::Component* { return go->AddComponent<T>(); }};
  }
  void Park(rt::GameObject* go, PoolData& pool);

  std::map<std::type_index, KindMap> mTypeDic;
  rt::Ref<rt::Transform> m_ItemUseNode;
  rt::Ref<rt::Transform> m_ItemUnUnseNode;
};
