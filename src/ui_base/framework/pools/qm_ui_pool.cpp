/*
 * Hands out copies of UI templates and takes them back for reuse, with one pool for each pair of
 * component class and kind. UseItem takes a parked copy or has MakeItem build one, then lists it
 * as used; UnUseItem and UnUseItemAll take it off that list and Park it. A pool keeps its used and
 * parked copies in two maps by instance id, and a copy belongs in one at a time. With UseSpawnPool
 * off, returned copies are destroyed instead of parked.
 */
#include "ui_base/framework/pools/qm_ui_pool.h"

#include "runtime/engine/component.h"
#include "runtime/engine/log.h"
#include "runtime/engine/pool/pool_messages.h"
#include "runtime/engine/transform.h"

const rt::Vector3 QmUIPool::UnUsedItemWorldPos{-1000, -1000, -1000};

namespace {

void ResetPlacement(rt::Transform* t) {
  t->SetLocalPosition(rt::Vector3::Zero());
  t->SetLocalRotation(rt::Quaternion::Identity());
  t->SetLocalScale(rt::Vector3::One());
}

void ParentUnder(rt::GameObject* go, rt::Transform* node) {
  // Without a node the object keeps the parent it has.
  if (node) go->GetTransform()->SetParent(node, false);
}

}  // namespace

QmUIPool::PoolData* QmUIPool::GetPoolData(std::type_index type, int32_t kind) const {
  // Looks up without creating, so a question about an unknown class or kind leaves no empty pool
  // behind.
  auto byType = mTypeDic.find(type);
  if (byType == mTypeDic.end()) return nullptr;
  auto byKind = byType->second.find(kind);
  return byKind == byType->second.end() ? nullptr : byKind->second.get();
}

QmUIPool::PoolData& QmUIPool::MakePoolData(std::type_index type, rt::GameObject* prefab, int32_t kind) {
  // Parked copies are shared by class and kind, whatever prefab the caller passes. A second
  // template of the same class needs its own kind, or UseItem may hand out a parked copy of the
  // first.
  std::shared_ptr<PoolData>& slot = mTypeDic[type][kind];
  if (!slot) {
    // An existing pool keeps the template it was made with.
    slot = std::make_shared<PoolData>();
    slot->PrefabGO = prefab;
    if (prefab) slot->PrefabName = prefab->Name();
  }
  return *slot;
}

rt::Component* QmUIPool::MakeItem(const TypeKey& key, rt::GameObject* prefab, bool immediateUse) {
  // The copy is placed before it wakes, so its widgets find the panel above their node.
  rt::Transform* node = immediateUse && m_ItemUseNode ? m_ItemUseNode.Get() : m_ItemUnUnseNode.Get();
  rt::GameObject* go = nullptr;
  if (prefab) {
    // A template without the class would leave a stray active copy behind; refuse it first.
    if (!prefab->FindComponent(key.match)) {
      rt::Debug::LogWarning("QmUIPool.MakeItem: template \"" + prefab->Name() + "\" has no component of the pooled class");
      return nullptr;
    }
    go = rt::GameObject::Instantiate(prefab, node ? node->GetGameObject() : nullptr);
    if (!go) return nullptr;
  } else {
    go = rt::GameObject::Create();
    if (!go) return nullptr;
    // Inactive until it has its parent, its component and its placement, so the added component
    // does not wake half set up.
    go->SetActive(false);
    ParentUnder(go, node);
    key.add(go);
  }
  ResetPlacement(go->GetTransform());
  go->SetActive(true);
  rt::Component* item = go->FindComponent(key.match);
  if (!item) {
    // A failed make must not leave an active object without its class under the node.
    rt::Object::Destroy(go);
    return nullptr;
  }
  return item;
}

rt::Component* QmUIPool::UseItem(const TypeKey& key, rt::GameObject* prefab, rt::Vector3 localPos, int32_t kind,
                                 _MakeFunc makeFunc) {
  // A template is required even when a parked copy could have served.
  if (!prefab) return nullptr;
  PoolData& pool = MakePoolData(key.type, prefab, kind);
  rt::Component* item = nullptr;
  if (UseSpawnPool) {
    // A parked copy destroyed from outside, or one that lost its class, is dropped.
    while (!item && !pool.RemainItemDic.empty()) {
      auto first = pool.RemainItemDic.begin();
      rt::GameObject* go = first->second.Get();
      pool.RemainItemDic.erase(first);
      if (go) item = go->FindComponent(key.match);
    }
    if (item) ParentUnder(item->GetGameObject(), m_ItemUseNode.Get());
  }
  if (!item) {
    item = MakeItem(key, prefab, true);
    // Runs for a newly made copy only; a reused one keeps the setup from when it was made.
    if (item && makeFunc) makeFunc(item);
  }
  if (!item) return nullptr;
  rt::GameObject* go = item->GetGameObject();
  ParentUnder(go, m_ItemUseNode.Get());
  ResetPlacement(go->GetTransform());
  pool.UsedItemDic.emplace(go->GetInstanceID(), go);
  go->GetTransform()->SetLocalPosition(localPos);
  go->SetActive(true);
  // Sent last, so handlers find the item listed as used, placed and active.
  go->BroadcastMessage(rt::PoolMessage::OnSpawned);
  return item;
}

void QmUIPool::Park(rt::GameObject* go, PoolData& pool) {
  ParentUnder(go, m_ItemUnUnseNode.Get());
  // Sent while the copy is still active, before it is switched off and its placement reset.
  go->BroadcastMessage(rt::PoolMessage::OnDespawned);
  go->SetActive(false);
  ResetPlacement(go->GetTransform());
  if (UseSpawnPool) pool.RemainItemDic.emplace(go->GetInstanceID(), go);
  else rt::Object::Destroy(go);
}

bool QmUIPool::UnUseItem(const TypeKey& key, rt::Component* item, int32_t kind) {
  PoolData* pool = GetPoolData(key.type, kind);
  if (!pool || !item || !item->GetGameObject()) return false;
  rt::GameObject* go = item->GetGameObject();
  const int32_t id = go->GetInstanceID();
  auto used = pool->UsedItemDic.find(id);
  // A second return of the same copy, or a return under a kind it was not taken from, finds no
  // entry and changes nothing.
  if (used == pool->UsedItemDic.end()) return false;
  // Taken off the list before Park sends OnDespawned, so a handler that returns the same item
  // again gets false instead of parking it twice.
  pool->UsedItemDic.erase(used);
  if (pool->RemainItemDic.count(id)) return false;
  Park(go, *pool);
  return true;
}

void QmUIPool::UnUseItemAll(std::type_index type, int32_t kind) {
  PoolData* pool = GetPoolData(type, kind);
  if (!pool) return;
  // Moved out first, because OnDespawned handlers may call back into the pool and change the map
  // during the loop. An item they take meanwhile goes into the emptied map and stays in use.
  auto used = std::move(pool->UsedItemDic);
  // A moved-from map is valid but not guaranteed to be empty, hence the explicit clear.
  pool->UsedItemDic.clear();
  for (auto& [id, ref] : used)
    if (rt::GameObject* go = ref.Get(); go && !pool->RemainItemDic.count(id)) Park(go, *pool);
}

void QmUIPool::UnUseItemAll() {
  for (auto& [type, kinds] : mTypeDic)
    for (auto& [kind, pool] : kinds) UnUseItemAll(type, kind);
}

void QmUIPool::DestroyAllDespawned() {
  for (auto& [type, kinds] : mTypeDic) {
    for (auto it = kinds.begin(); it != kinds.end();) {
      PoolData& pool = *it->second;
      for (auto& [id, ref] : pool.RemainItemDic)
        if (rt::GameObject* go = ref.Get()) rt::Object::Destroy(go);
      pool.RemainItemDic.clear();
      // A pool with copies in use stays, so that they can still be returned. An idle one goes
      // together with its record of the template, and the next UseItem makes it anew with the
      // prefab it is given.
      it = pool.UsedItemDic.empty() ? kinds.erase(it) : std::next(it);
    }
  }
}

std::vector<rt::Component*> QmUIPool::GetUsedItems(const TypeKey& key) const {
  // Copies that were destroyed or have lost the class are left out, so the result can be shorter
  // than GetUsedCount says.
  std::vector<rt::Component*> out;
  auto byType = mTypeDic.find(key.type);
  if (byType == mTypeDic.end()) return out;
  for (const auto& [kind, pool] : byType->second)
    for (const auto& [id, ref] : pool->UsedItemDic)
      if (rt::GameObject* go = ref.Get())
        if (rt::Component* c = go->FindComponent(key.match)) out.push_back(c);
  return out;
}

int32_t QmUIPool::GetUsedCount(std::type_index type) const {
  auto byType = mTypeDic.find(type);
  if (byType == mTypeDic.end()) return 0;
  int32_t n = 0;
  // Counts entries without resolving them: with 3 copies out and 1 of them destroyed elsewhere
  // this still gives 3, while GetUsedItems returns 2.
  for (const auto& [kind, pool] : byType->second) n += static_cast<int32_t>(pool->UsedItemDic.size());
  return n;
}

int32_t QmUIPool::GetUsedCount(std::type_index type, int32_t kind) const {
  const PoolData* pool = GetPoolData(type, kind);
  return pool ? static_cast<int32_t>(pool->UsedItemDic.size()) : 0;
}
