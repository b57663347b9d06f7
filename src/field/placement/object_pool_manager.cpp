/*
 * Hands out scene objects for placed-object records and takes them back for reuse. A spawn picks
 * the template for the record, takes a waiting copy of that name or has a new one made by a
 * registered builder or from the bundles, then binds the record and loads its data. A copy is
 * listed in spawned_ while it is out and in waiting_ after its return, with the template name
 * tying the two together. UseSpawnPool decides both ends: with it off, a spawn makes a new copy
 * and a despawn destroys it.
 */
#include "field/placement/object_pool_manager.h"

#include "assets/qm_safe_path.h"
#include "context/home/cd_field_object.h"
#include "field/field_reset_stage.h"
#include "field/grid/constants.h"
#include "field/placement/qm_placement_object.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "foundation/util/qm_util_resources.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/log.h"
#include "runtime/engine/transform.h"

namespace {
// The map is built on first use, so a builder can be registered during static initialization,
// whatever the order of the source files.
std::map<std::string, QmPlacementTemplates::Builder>& Catalogue() {
  static std::map<std::string, QmPlacementTemplates::Builder> catalogue;
  return catalogue;
}
const rt::Vector3 kCarpetDefaultPosition{0, 6, -15};
const rt::Vector3 kFurnitureDefaultPosition{0, 6, -25};
}  // namespace

RT_GLOBAL_RESET(kQmResetStageField, "ObjectPoolManager", [] {
  QmPlacementTemplates::Clear();
  ObjectPoolManager::UseSpawnPool = true;
  ObjectPoolManager::IsDestroyAllDespawned = false;
  ObjectPoolManager::UseCachingLoad = true;
  ObjectPoolManager::ForgetInstance();
})

void QmPlacementTemplates::Register(const std::string& name, Builder builder) { Catalogue()[name] = std::move(builder); }
void QmPlacementTemplates::Unregister(const std::string& name) { Catalogue().erase(name); }
bool QmPlacementTemplates::Has(const std::string& name) { return Catalogue().count(name) != 0; }
namespace {
// The data template of that name in the bundle of `bundle` (None: the furniture bundle, then the
// farming objects'), or null.
std::shared_ptr<rt::TemplateAsset> DataTemplate(const std::string& name, eBundleNameType bundle) {
  // The name comes from an item row: one plain name, looked up in the bundle's index only.
  if (!QmUtil::IsSafeName(name, QmUtil::eNameRule::FileName)) {
    rt::Debug::LogWarning("QmPlacementTemplates: refused the template name \"" + name + "\"");
    return nullptr;
  }
  const eBundleNameType kinds[] = {eBundleNameType::furnitures, eBundleNameType::FarmingObjs};
  for (eBundleNameType kind : kinds) {
    // A named bundle narrows the search to that one kind; a bundle that is neither of the two
    // kinds matches nothing and gives null.
    if (bundle != eBundleNameType::None && kind != bundle) continue;
    auto prefab = std::dynamic_pointer_cast<rt::TemplateAsset>(
        QmUtil::ResourcesLoad(name, kind, false, ObjectPoolManager::UseCachingLoad));
    if (prefab && prefab->IsAlive()) return prefab;
  }
  return nullptr;
}
}  // namespace

bool QmPlacementTemplates::CanMake(const std::string& name, eBundleNameType bundle) {
  // A name registered with an empty builder answers false and does not fall back to the bundles.
  // Make follows the same rule, and the two must stay in step.
  if (auto it = Catalogue().find(name); it != Catalogue().end()) return static_cast<bool>(it->second);
  return DataTemplate(name, bundle) != nullptr;
}

rt::GameObject* QmPlacementTemplates::Make(const std::string& name, eBundleNameType bundle) {
  if (auto it = Catalogue().find(name); it != Catalogue().end()) return it->second ? it->second() : nullptr;
  auto prefab = DataTemplate(name, bundle);
  return prefab ? prefab->Instantiate() : nullptr;
}
void QmPlacementTemplates::Clear() { Catalogue().clear(); }

void ObjectPoolManager::Awake() { sInstance = this; }
void ObjectPoolManager::OnDestroy() {
  // The check keeps a late destroy of an older pool from clearing the instance of a newer one.
  if (sInstance == this) sInstance = nullptr;
}

QmPlacementObject* ObjectPoolManager::Spawn(rt::Transform* parent, const std::shared_ptr<CDFieldObject>& record,
                                            int32_t spawnType) {
  if (!record) return nullptr;
  const QmPlacementTemplate templ = TemplateOf(*record);
  rt::GameObject* copy = nullptr;
  if (UseSpawnPool) {
    auto& list = waiting_[templ.name];
    // Handles whose object has died are dropped on the way. With A and a destroyed B waiting, B is
    // popped first and gives null, then A is popped and used. If the list runs out, a new copy is
    // made below.
    while (!list.empty() && !copy) {
      copy = list.back().Get();
      list.pop_back();
    }
  }
  if (!copy) copy = QmPlacementTemplates::Make(templ.name, templ.bundle);
  if (!copy) {
    rt::Debug::LogWarning("ObjectPoolManager.Spawn: no template \"" + templ.name + "\"", this);
    return nullptr;
  }
  auto* placed = copy->GetComponent<QmPlacementObject>();
  if (!placed) {
    rt::Debug::LogWarning("ObjectPoolManager.Spawn: template \"" + templ.name + "\" has no placed object", this);
    rt::Object::Destroy(copy);
    return nullptr;
  }
  copy->SetActive(true);
  // The name stored here is the key the copy was looked up by, so Despawn returns it to the list
  // the next spawn of that template searches.
  spawned_[copy->GetInstanceID()] = {rt::Ref<rt::GameObject>(copy), templ.name};
  placed->OnSpawned();
  placed->SetSpawnType(static_cast<QmFieldDepthChecker::eQmSpawnType>(spawnType));
  placed->LoadedBundleNameType = templ.bundle;
  placed->LoadedTemplateName = templ.name;
  // The parent is set before the position, so the default position is applied to the copy in its
  // final place in the hierarchy.
  if (parent) copy->GetTransform()->SetParent(parent, false);
  placed->SetPosition(placed->ObjectKind == eQmFieldObjectKind::Carpet ? kCarpetDefaultPosition : kFurnitureDefaultPosition);
  placed->SetContextData(record);
  // Comes last, when the record, the template name and the spawn type are all in place.
  placed->LoadData();
  return placed;
}

void ObjectPoolManager::Despawn(QmPlacementObject* object) {
  if (!rt::IsAlive(object)) return;
  rt::GameObject* go = object->GetGameObject();
  auto it = spawned_.find(go->GetInstanceID());
  // The name is copied before the entry is erased, as the iterator is no longer valid afterwards.
  // An object this pool did not list falls back to the name it carries itself.
  const std::string name = it != spawned_.end() ? it->second.second : object->LoadedTemplateName;
  if (it != spawned_.end()) spawned_.erase(it);
  object->OnDespawned();
  if (!UseSpawnPool) {
    rt::Object::Destroy(go);
    return;
  }
  go->SetActive(false);
  go->GetTransform()->SetParent(GetTransform(), false);
  waiting_[name].emplace_back(go);
}

void ObjectPoolManager::DespawnAll() {
  // Despawn erases from spawned_, which would break a loop running over that map, so the handles
  // are collected first.
  std::vector<rt::Ref<rt::GameObject>> out;
  for (const auto& [id, entry] : spawned_) out.push_back(entry.first);
  for (const auto& go : out) {
    if (!go) continue;
    if (auto* placed = go->GetComponent<QmPlacementObject>()) Despawn(placed);
  }
  // Drops the entries the loop skipped, such as those whose object had already died.
  spawned_.clear();
}

// Touches only the waiting copies; those still out stay listed in spawned_.
void ObjectPoolManager::DestroyAllDespawned() {
  if (!UseSpawnPool) return;
  for (auto& [name, list] : waiting_) {
    for (auto& ref : list) {
      if (ref) rt::Object::Destroy(ref.Get());
    }
  }
  waiting_.clear();
}

// Counts live copies only. Dead handles can remain in the lists until a spawn pops them or the
// lists are cleared.
size_t ObjectPoolManager::WaitingCount() const {
  size_t n = 0;
  for (const auto& [name, list] : waiting_) {
    for (const auto& ref : list) n += ref ? 1 : 0;
  }
  return n;
}
