/*
 * Moves display copies between two stores: a map of copies in use, keyed by the object's instance
 * id, and lists of waiting copies, keyed by kind. A spawn checks the item or farm row, takes a
 * waiting copy of that kind or makes one from the catalogue, and records it as in use. A despawn
 * finds the copy in that map, then parks it under its kind, or destroys it when pooling is off.
 * The sign of the kind tells farms from items, which the bulk despawns rely on.
 */
#include "field/placement/qm_prefab_pool.h"

#include <vector>

#include "field/field_reset_stage.h"
#include "field/objects/qm_field_object.h"
#include "field/placement/object_pool_manager.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/items/item_data.h"
#include "gamedata/world/farm_data.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/members.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/physics/collider_2d.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"
#include "runtime/engine/transform.h"
#include "ui_base/framework/pools/qm_ui_pool.h"

using Quenmar::GameData::DBC_FarmData;
using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::Ref_ItemType;
using Quenmar::GameData::Type_ItemPlaceType;

// Named in the singleton template of its bundle, which carries the pool and its two nodes.
RT_ROOT_RECORD(QmPrefabPool)
RT_COMPONENT(QmPrefabPool)

RT_GLOBAL_RESET(kQmResetStageField, "QmPrefabPool", [] {
  QmPrefabPool::ForgetInstance();
  QmPrefabPool::SetUseSpawnPool(true);
  QmPrefabPool::UseCachingLoad = true;
  QmPrefabPool::IsDestroyAllDespawned = false;
  // Get makes a pool only while this is true; left false, Get would return null once the instance
  // is forgotten.
  QmPrefabPool::m_IsAllowMake = true;
})

namespace {
// Farm copies live under kinds below every item id.
int32_t FarmKind(int32_t farmId) { return -1 - farmId; }
}  // namespace

QmPrefabPool* QmPrefabPool::Get() {
  // While making is not allowed this can return null, so callers must check the result.
  if (m_Instance || !m_IsAllowMake) return m_Instance.Get();
  rt::GameObject* go = nullptr;
  if (std::shared_ptr<rt::Asset> asset = QmUtil::ResourcesLoad("Singleton/QmPrefabPool", eBundleNameType::Singleton_PrefabPool))
    if (auto prefab = std::dynamic_pointer_cast<rt::TemplateAsset>(asset))
      go = QmUtil::PrefabToGameObject(prefab, false, "Singleton/QmPrefabPool");
  if (!go) go = rt::GameObject::Create("QmPrefabPool");
  QmPrefabPool* pool = go->GetComponent<QmPrefabPool>();
  if (!pool) pool = go->AddComponent<QmPrefabPool>();
  rt::Object::DontDestroyOnLoad(go);
  return pool;
}

void QmPrefabPool::SetUseSpawnPool(bool on) { mUseSpawnPool = on; }

void QmPrefabPool::Awake() {
  m_Instance = this;
  // Finds the named child or makes it, so a pool built on a bare object ends up with the same two
  // nodes as one from the template.
  auto node = [this](const char* name) {
    rt::Transform* t = GetTransform()->Find(name);
    if (!t) {
      rt::GameObject* go = rt::GameObject::Create(name);
      go->GetTransform()->SetParent(GetTransform(), false);
      t = go->GetTransform();
    }
    t->GetGameObject()->SetActive(true);
    return t;
  };
  useNode_ = node("UseNode");
  unUseNode_ = node("UnUseNode");
  // Waiting copies hang under this node, so its position decides where they are parked.
  unUseNode_->SetPosition(QmUIPool::UnUsedItemWorldPos);
}

void QmPrefabPool::OnDestroy() {
  // Only the current instance clears the pointer; the end of another pool must not drop the one in
  // use.
  if (m_Instance == this) m_Instance = nullptr;
}

void QmPrefabPool::MakeItemFunc_UI(rt::Component* copy) {
  if (!copy) return;
  rt::GameObject* go = copy->GetGameObject();
  for (rt::Collider* c : go->GetComponentsInChildren<rt::Collider>(true)) c->SetEnabled(false);
  for (rt::Collider2D* c : go->GetComponentsInChildren<rt::Collider2D>(true)) c->SetEnabled(false);
}

// A copy destroyed elsewhere leaves a dead reference in its list until a spawn pops it, so the
// list sizes could be too high; only live references count.
int32_t QmPrefabPool::WaitingCount() const {
  int32_t n = 0;
  for (const auto& [kind, list] : waiting_)
    for (const auto& ref : list) n += ref ? 1 : 0;
  return n;
}

QmFieldObject* QmPrefabPool::Spawn(rt::Transform* parent, int32_t key, int32_t kind, const std::string& resId) {
  rt::GameObject* go = nullptr;
  if (mUseSpawnPool) {
    std::vector<rt::Ref<rt::GameObject>>& list = waiting_[kind];
    // Takes from the back and drops dead references on the way: from a list of a live copy
    // followed by a dead one, the first pass pops the dead one and the second yields the live one.
    while (!go && !list.empty()) {
      go = list.back().Get();
      list.pop_back();
    }
  }
  QmFieldObject* copy = go ? go->GetComponent<QmFieldObject>() : nullptr;
  if (!copy) {
    // The template comes from the catalogue by the row's resource name, never from a path.
    go = QmPlacementTemplates::Make(resId);
    copy = go ? go->GetComponent<QmFieldObject>() : nullptr;
    if (!copy) {
      // An object without the field object component cannot serve as a copy, so it is destroyed
      // here rather than left in the scene with no owner.
      if (go) rt::Object::DestroyImmediate(go);
      return nullptr;
    }
    MakeItemFunc_UI(copy);
  }
  go->GetTransform()->SetParent(parent ? parent : useNode_.Get(), false);
  go->GetTransform()->SetLocalPosition(rt::Vector3::Zero());
  go->SetActive(true);
  copy->SetSpawnType(QmFieldDepthChecker::eQmSpawnType::UI);
  // The copy carries the plain item or farm id, while the entry below holds the kind that a
  // despawn needs to choose the waiting list.
  copy->SpawnUI_ItemID = key;
  inUse_[go->GetInstanceID()] = {kind, go};
  return copy;
}

namespace {
// The item's row when the item is a placed kind with a resource name, else null.
const DBC_ItemData* ModelRow(int32_t itemId) {
  const DBC_ItemData* row = DBC_ItemData::GetData(itemId, false);
  if (!row || row->ResId().empty() || row->ItemType != Ref_ItemType::PLACEITEM) return nullptr;
  if (row->PlaceType != Type_ItemPlaceType::FUNITURETYPE && row->PlaceType != Type_ItemPlaceType::PRODUCETYPE)
    return nullptr;
  return row;
}
}  // namespace

QmFieldObject* QmPrefabPool::Spawn_FieldObjectForUI(rt::Transform* parent, int32_t itemId) {
  const DBC_ItemData* row = ModelRow(itemId);
  return row ? Spawn(parent, itemId, itemId, row->ResId()) : nullptr;
}

bool QmPrefabPool::CanSpawn_FieldObjectForUI(int32_t itemId) const {
  const DBC_ItemData* row = ModelRow(itemId);
  if (!row) return false;
  if (auto it = waiting_.find(itemId); it != waiting_.end())
    for (const auto& go : it->second)
      if (go) return true;
  return QmPlacementTemplates::CanMake(row->ResId());
}

QmFieldObject* QmPrefabPool::Spawn_FarmObjectForUI(rt::Transform* parent, int32_t farmId) {
  const DBC_FarmData* row = DBC_FarmData::GetData(farmId, false);
  if (!row || row->ResId().empty()) return nullptr;
  // Farm 0 becomes kind -1 and farm 7 becomes kind -8, so a farm and an item with the same id
  // never share a waiting list.
  return Spawn(parent, farmId, FarmKind(farmId), row->ResId());
}

void QmPrefabPool::Despawn_FieldObjectForUI(QmFieldObject* copy) {
  if (!rt::IsAlive(copy)) return;
  rt::GameObject* go = copy->GetGameObject();
  auto it = inUse_.find(go->GetInstanceID());
  // A copy that is not in use, such as one already handed back, is left alone; otherwise a second
  // despawn would list it twice and two windows could get the same object.
  if (it == inUse_.end()) return;
  // Read before the erase, which invalidates the iterator.
  const int32_t kind = it->second.kind;
  inUse_.erase(it);
  if (!mUseSpawnPool) {
    rt::Object::DestroyImmediate(go);
    return;
  }
  go->SetActive(false);
  go->GetTransform()->SetParent(unUseNode_.Get(), false);
  waiting_[kind].push_back(go);
}

void QmPrefabPool::DespawnAll(bool farms) {
  // Each despawn erases from inUse_, so the copies are gathered first; despawning inside the loop
  // would break its iterator.
  std::vector<QmFieldObject*> out;
  for (const auto& [id, use] : inUse_)
    if ((use.kind < 0) == farms)
      if (rt::GameObject* go = use.go.Get()) out.push_back(go->GetComponent<QmFieldObject>());
  for (QmFieldObject* copy : out) Despawn_FieldObjectForUI(copy);
}

void QmPrefabPool::DespawnAll_FieldObjectForUI() { DespawnAll(false); }
void QmPrefabPool::DespawnAll_FarmObjectForUI() { DespawnAll(true); }

// Destroys only the waiting copies; those in use stay, and can still be handed back afterwards.
void QmPrefabPool::DestroyAllDespawned() {
  for (auto& [kind, list] : waiting_)
    for (auto& ref : list)
      if (rt::GameObject* go = ref.Get()) rt::Object::DestroyImmediate(go);
  waiting_.clear();
}
