/*
 * Keeps a map of opened bundles and counts who holds each, opening dependencies recursively and
 * letting them go when their dependent closes. Open and Release must be paired: a repeated Open
 * adds only to that bundle's count, not to its dependencies'. With A and B both needing C, opening
 * both leaves C at 2; releasing A brings it to 1 and releasing B closes it.
 */
#include "runtime/engine/assets/bundle_store.h"

#include <algorithm>

#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/engine/assets/bundle_format.h"
#include "runtime/engine/log.h"

namespace rt {

std::string AssetBundleStore::MapName(std::string_view name) const {
  std::string mapped = mapper_ ? mapper_(std::string(name)) : std::string(name);
  return AssetKeyOf(mapped);
}

// A bundle can also be unloaded directly by someone holding it, so an entry's presence or count
// alone does not mean open.
bool AssetBundleStore::IsOpen(const Entry& e) const { return e.bundle && e.bundle->IsAlive(); }

std::shared_ptr<AssetBundle> AssetBundleStore::Open(std::string_view name, bool withDependencies) {
  return OpenMapped(withDependencies ? MapName(name) : AssetKeyOf(name), withDependencies);
}

std::shared_ptr<AssetBundle> AssetBundleStore::OpenMapped(const std::string& key,
                                                          bool withDependencies) {
  auto it = entries_.find(key);
  if (it != entries_.end() && IsOpen(it->second)) {
    ++it->second.referencedCount;
    return it->second.bundle;
  }
  std::string path = resolver_ ? resolver_(key) : key;
  std::string error;
  std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromFile(path, &error);
  if (!bundle) {
    lastError_ = error;
    Debug::LogError("AssetBundleStore: " + error);
    return nullptr;
  }
  Entry& entry = entries_[key];
  entry = Entry{bundle, 1, {}};
  if (withDependencies && manifest_) {
    opening_.push_back(key);
    std::vector<std::string> taken;
    // The lookup is exact and the key is already folded, so the manifest must name dependents in
    // lower case.
    for (const std::string& dependency : manifest_->GetAllDependencies(key)) {
      std::string depKey = MapName(dependency);
      // If A needs B and B needs A, opening A finds A still in opening_ while opening B and skips
      // it. B takes no holder on A, so the two cannot keep each other open.
      if (depKey == key || std::find(opening_.begin(), opening_.end(), depKey) != opening_.end())
        continue;
      // A dependency that fails to open is left out, so closing will not release a holder never
      // taken; the bundle itself still opens.
      if (OpenMapped(depKey, true)) taken.push_back(depKey);
    }
    opening_.pop_back();
    entries_[key].dependencies = std::move(taken);  // the map may have grown meanwhile
  }
  return bundle;
}

void AssetBundleStore::Release(std::string_view name, bool unloadAllLoadedObjects) {
  std::string key = MapName(name);
  auto it = entries_.find(key);
  // A bundle opened without dependencies is stored under its unmapped name, so that is tried when
  // the mapped one is absent.
  if (it == entries_.end()) it = entries_.find(AssetKeyOf(name));
  if (it == entries_.end() || !IsOpen(it->second)) return;
  if (--it->second.referencedCount > 0) return;
  it->second.bundle->Unload(unloadAllLoadedObjects);
  // Moved out first, because erasing the entry would destroy the list.
  std::vector<std::string> dependencies = std::move(it->second.dependencies);
  if (unloadWithDestroy_) entries_.erase(it);
  else it->second.dependencies.clear();
  // Dependencies close without destroying their loaded assets, whatever was asked for the bundle
  // itself.
  for (const std::string& dependency : dependencies) Release(dependency, false);
}

void AssetBundleStore::DestroyAll() {
  for (auto& [key, entry] : entries_)
    if (IsOpen(entry)) entry.bundle->Unload(true);
  entries_.clear();
}

std::shared_ptr<AssetBundle> AssetBundleStore::GetLoaded(std::string_view name) const {
  const Entry* entry = Find(name);
  if (entry == nullptr || !IsOpen(*entry)) return nullptr;
  for (const std::string& dependency : entry->dependencies) {
    const Entry* dep = Find(dependency);
    if (dep == nullptr || !IsOpen(*dep)) return nullptr;
  }
  // Every dependency the manifest lists, not only those that opened: one that failed to open
  // leaves the bundle unusable.
  if (manifest_) {
    const std::string key = MapName(name);
    for (const std::string& dependency : manifest_->GetAllDependencies(key)) {
      if (MapName(dependency) == key) continue;
      const Entry* dep = Find(dependency);
      if (dep == nullptr || !IsOpen(*dep)) return nullptr;
    }
  }
  return entry->bundle;
}

// May return a closed entry when such entries are kept, so callers test IsOpen as well.
const AssetBundleStore::Entry* AssetBundleStore::Find(std::string_view name) const {
  auto it = entries_.find(MapName(name));
  if (it == entries_.end()) it = entries_.find(AssetKeyOf(name));
  return it == entries_.end() ? nullptr : &it->second;
}

int AssetBundleStore::ReferencedCount(std::string_view name) const {
  const Entry* entry = Find(name);
  return entry == nullptr || !IsOpen(*entry) ? 0 : entry->referencedCount;
}

std::vector<std::string> AssetBundleStore::OpenBundleNames() const {
  std::vector<std::string> names;
  for (const auto& [key, entry] : entries_)
    if (IsOpen(entry)) names.push_back(key);
  return names;
}

}  // namespace rt
