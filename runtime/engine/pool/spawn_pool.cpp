/*
 * Hands out copies of named templates and takes them back for reuse, with a process-wide table to
 * find pools by name. A template is a source, made from an asset or a prefab, with its own stack
 * of parked copies; a second table records which source made a copy and whether it is out.
 * Spawning takes a parked copy or makes one, places it, activates it and then sends OnSpawned.
 * Despawning sends OnDespawned first, then deactivates and parks the copy, or destroys it when
 * pooling is off.
 */
#include "runtime/engine/pool/spawn_pool.h"

#include <algorithm>
#include <any>

#include "runtime/engine/assets/asset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/pool/pool_messages.h"
#include "runtime/engine/templates/template_data.h"

namespace rt {

RT_REGISTER_MESSAGE_NAMES(RT_POOL_MESSAGE_NAMES)

namespace {

// The table does not own the pools, so each must leave it before it dies. The transparent
// std::less<> allows lookup by string_view without building a string.
std::map<std::string, SpawnPool*, std::less<>>& Pools() {
  static std::map<std::string, SpawnPool*, std::less<>> pools;
  return pools;
}

}  // namespace

// Takes over the templates in their order but none of the copies, which stay with the other pool.
// The clone is not in the name table until Awake or SetPoolName puts it there.
SpawnPool::SpawnPool(const SpawnPool& other)
    : Cloneable<SpawnPool>(other), poolName_(other.poolName_), usePooling_(other.usePooling_) {
  for (const std::string& name : other.order_) {
    const Source& from = *other.sources_.at(name);
    Source& to = Learn(name);
    to.asset = from.asset;
    to.prefab = from.prefab;
  }
}

SpawnPool::~SpawnPool() { Unregister(); }

void SpawnPool::Awake() {
  if (!poolName_.empty()) Pools()[poolName_] = this;
}

void SpawnPool::Unregister() {
  auto it = Pools().find(poolName_);
  // A later pool may have taken the same name; checking for this keeps the older one from removing
  // the newer one's entry.
  if (it != Pools().end() && it->second == this) Pools().erase(it);
}

void SpawnPool::OnDestroy() { Unregister(); }

void SpawnPool::SetPoolName(std::string name) {
  // Must come before the name changes, because Unregister looks up the current name; otherwise the
  // old entry would remain.
  Unregister();
  poolName_ = std::move(name);
  Pools()[poolName_] = this;
}

SpawnPool* SpawnPool::Find(std::string_view poolName) {
  auto it = Pools().find(poolName);
  return it != Pools().end() && it->second->IsAlive() ? it->second : nullptr;
}

SpawnPool::Source* SpawnPool::FindSource(std::string_view name) {
  auto it = sources_.find(name);
  return it == sources_.end() ? nullptr : it->second.get();
}

// Returns the source of that name, adding an empty one if it is new. Sources are held by
// unique_ptr, so the pointers kept in copies_ stay good as more are added.
SpawnPool::Source& SpawnPool::Learn(std::string name) {
  if (Source* s = FindSource(name)) return *s;
  auto source = std::make_unique<Source>();
  source->name = name;
  // name is copied here and into the source before the last line moves it into the map.
  order_.push_back(name);
  return *sources_.emplace(std::move(name), std::move(source)).first->second;
}

void SpawnPool::AddTemplate(std::shared_ptr<TemplateAsset> asset, std::string name) {
  if (!asset) return;
  if (name.empty()) name = asset->Name();
  Learn(std::move(name)).asset = std::move(asset);
}

void SpawnPool::AddTemplate(GameObject* prefab) {
  if (!rt::IsAlive(prefab)) return;
  Learn(prefab->Name()).prefab = prefab;
}

bool SpawnPool::HasTemplate(std::string_view name) const { return sources_.count(name) > 0; }

std::vector<std::string> SpawnPool::TemplateNames() const { return order_; }

// The asset is preferred when a source has both. The new copy is recorded as not spawned;
// SpawnFrom sets the flag, and Prewarm leaves it off.
GameObject* SpawnPool::Make(Source& source) {
  GameObject* copy = nullptr;
  if (source.asset) {
    copy = source.asset->Instantiate();
  } else if (GameObject* prefab = source.prefab.Get()) {
    copy = GameObject::Instantiate(prefab);
  }
  if (!copy) {
    Debug::LogError("SpawnPool " + poolName_ + ": template " + source.name + " made nothing", this);
    return nullptr;
  }
  copies_[copy->GetInstanceID()] = {Ref<GameObject>(copy), &source, false};
  return copy;
}

// Tops the template up to count copies in total and returns how many were made. Copies in use
// count too: with 2 out and 1 parked, a count of 5 makes 2.
int SpawnPool::Prewarm(std::string_view name, int count) {
  Source* source = FindSource(name);
  if (!source || !usePooling_) return 0;
  int existing = 0;
  for (auto& [id, c] : copies_)
    if (c.source == source && c.object) ++existing;
  int made = 0;
  for (; existing + made < count; ++made) {
    GameObject* copy = Make(*source);
    if (!copy) break;
    // Deactivated before it goes under the pool, and no pool message is sent.
    copy->SetActive(false);
    copy->SetParent(GetGameObject(), false);
    source->despawned.emplace_back(copy);
  }
  return made;
}

Transform* SpawnPool::SpawnFrom(Source& source, Vector3 position, Quaternion rotation,
                                Transform* parent) {
  GameObject* copy = nullptr;
  // Takes the copy parked last, and goes on past entries whose object has been destroyed.
  while (!source.despawned.empty() && !copy) {
    copy = source.despawned.back().Get();  // a destroyed copy is dropped
    source.despawned.pop_back();
  }
  if (!copy) {
    copy = Make(source);
    if (!copy) return nullptr;
  }
  copies_[copy->GetInstanceID()].spawned = true;
  GameObject* under = parent ? parent->GetGameObject() : GetGameObject();
  copy->SetParent(under, true);
  // Placed after the change of parent, so that cannot shift it, and before activation, so code run
  // on activation already sees the final position.
  copy->GetTransform()->SetPosition(position);
  copy->GetTransform()->SetRotation(rotation);
  copy->SetActive(true);
  copy->BroadcastMessage(PoolMessage::OnSpawned, std::any(this));
  return copy->GetTransform();
}

Transform* SpawnPool::Spawn(std::string_view name) {
  return Spawn(name, Vector3::Zero(), Quaternion::Identity(), nullptr);
}

Transform* SpawnPool::Spawn(std::string_view name, Vector3 position, Quaternion rotation,
                            Transform* parent) {
  Source* source = FindSource(name);
  if (!source) {
    Debug::LogError("SpawnPool " + poolName_ + ": no template named " + std::string(name), this);
    return nullptr;
  }
  return SpawnFrom(*source, position, rotation, parent);
}

Transform* SpawnPool::Spawn(std::shared_ptr<TemplateAsset> asset, Vector3 position,
                            Quaternion rotation, Transform* parent) {
  if (!asset) return nullptr;
  Source& source = Learn(asset->Name());
  // The first template under a name stays: if the name already has one, the copy comes from that
  // and the asset passed in is not used.
  if (!source.asset && !source.prefab) source.asset = std::move(asset);
  return SpawnFrom(source, position, rotation, parent);
}

Transform* SpawnPool::Spawn(GameObject* prefab, Vector3 position, Quaternion rotation,
                            Transform* parent) {
  if (!rt::IsAlive(prefab)) return nullptr;
  Source& source = Learn(prefab->Name());
  if (!source.asset && !source.prefab) source.prefab = prefab;
  return SpawnFrom(source, position, rotation, parent);
}

bool SpawnPool::Despawn(Transform* copy) {
  GameObject* g = copy ? copy->GetGameObject() : nullptr;
  auto it = g ? copies_.find(g->GetInstanceID()) : copies_.end();
  // A copy destroyed with its scene (its owner putting it back as it goes) only leaves the pool.
  if (it != copies_.end() && !it->second.object) {
    copies_.erase(it);
    return false;
  }
  if (it == copies_.end()) {
    Debug::LogError("SpawnPool " + poolName_ + ": " + (g ? g->Name() : std::string("none")) +
                        " was not spawned by this pool",
                    this);
    return false;
  }
  // Refuses a second return; without this the copy would be parked twice and could be handed to
  // two users.
  if (!it->second.spawned) {
    Debug::LogError("SpawnPool " + poolName_ + ": " + g->Name() + " is already despawned", this);
    return false;
  }
  // Cleared before the message, so a handler that despawns the same copy again is stopped by the
  // check above.
  it->second.spawned = false;
  g->BroadcastMessage(PoolMessage::OnDespawned, std::any(this));
  if (!usePooling_) {
    copies_.erase(it);
    Object::Destroy(g);
    return true;
  }
  g->SetActive(false);
  g->SetParent(GetGameObject(), false);
  it->second.source->despawned.emplace_back(g);
  return true;
}

void SpawnPool::DespawnAll() {
  // Collected first because Despawn can erase from copies_ while it would be iterated. They are
  // held as Ref since a message handler may destroy a copy still waiting in the list.
  std::vector<Ref<GameObject>> out;
  for (auto& [id, c] : copies_)
    if (c.spawned && c.object) out.push_back(c.object);
  for (auto& ref : out)
    if (GameObject* g = ref.Get()) Despawn(g->GetTransform());
}

// An empty name means all templates. Copies in use are untouched, and entries already destroyed
// are dropped without being counted.
int SpawnPool::DestroyDespawned(std::string_view name) {
  int destroyed = 0;
  for (auto& [key, source] : sources_) {
    if (!name.empty() && key != name) continue;
    for (auto& ref : source->despawned) {
      if (GameObject* g = ref.Get()) {
        // Forgotten before it is destroyed, so the pool no longer owns it from here on.
        copies_.erase(g->GetInstanceID());
        Object::Destroy(g);
        ++destroyed;
      }
    }
    source->despawned.clear();
  }
  return destroyed;
}

bool SpawnPool::IsSpawned(const Transform* copy) const {
  if (!copy || !copy->GetGameObject()) return false;
  auto it = copies_.find(copy->GetGameObject()->GetInstanceID());
  return it != copies_.end() && it->second.spawned && it->second.object;
}

// True for parked copies as well as those in use, unlike IsSpawned.
bool SpawnPool::Owns(const Transform* copy) const {
  if (!copy || !copy->GetGameObject()) return false;
  auto it = copies_.find(copy->GetGameObject()->GetInstanceID());
  return it != copies_.end() && it->second.object;
}

int SpawnPool::SpawnedCount() const {
  return static_cast<int>(std::count_if(copies_.begin(), copies_.end(), [](const auto& e) {
    return e.second.spawned && e.second.object;
  }));
}

int SpawnPool::DespawnedCount() const {
  int n = 0;
  for (const auto& [key, source] : sources_)
    for (const auto& ref : source->despawned) n += ref ? 1 : 0;
  return n;
}

}  // namespace rt
