#pragma once
// Open bundles by name, with holders counted and dependencies held for their dependents.
//
// Opening a bundle that is not open reads its file and then opens each of its dependencies
// (from the manifest, after variant mapping) as a holder of its own; opening an open bundle adds
// a holder. Releasing the last holder closes the bundle and only then releases the holders it
// took on its dependencies: a dependency stays open while any open bundle needs it. A file
// that cannot be read, or is truncated or corrupt, opens nothing (LastError says why).
// Names ignore case. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/assets/bundle_manifest.h"

namespace rt {

class AssetBundle;

class AssetBundleStore {
 public:
  // The file of a bundle, from its lower-case name.
  using PathResolver = std::function<std::string(const std::string& lowerName)>;
  // The name to open for a requested name (quality variants); identity when unset.
  using VariantMapper = std::function<std::string(const std::string& name)>;

  struct Entry {
    std::shared_ptr<AssetBundle> bundle;
    int referencedCount = 0;
    std::vector<std::string> dependencies;  // the holders this bundle took, lower-case
  };

  void SetPathResolver(PathResolver resolver) { resolver_ = std::move(resolver); }
  void SetVariantMapper(VariantMapper mapper) { mapper_ = std::move(mapper); }
  void SetManifest(std::optional<BundleManifest> manifest) { manifest_ = std::move(manifest); }
  const BundleManifest* Manifest() const { return manifest_ ? &*manifest_ : nullptr; }
  // Whether a closed bundle's entry is dropped (true) or kept with count 0 until reopened.
  void SetUnloadWithDestroy(bool destroy) { unloadWithDestroy_ = destroy; }

  // Adds a holder; the open bundle, or none when its file failed. `withDependencies` false
  // opens the bundle alone (the manifest bundle itself).
  std::shared_ptr<AssetBundle> Open(std::string_view name, bool withDependencies = true);
  // Removes a holder; at the last one the bundle closes (with its loaded objects when
  // unloadAllLoadedObjects) and releases its dependencies. Unknown names change nothing.
  void Release(std::string_view name, bool unloadAllLoadedObjects);
  // Closes every open bundle with its loaded objects and forgets all entries.
  void DestroyAll();

  // The open bundle when it and all the dependencies it holds are open, else none.
  std::shared_ptr<AssetBundle> GetLoaded(std::string_view name) const;
  const Entry* Find(std::string_view name) const;
  int ReferencedCount(std::string_view name) const;
  std::vector<std::string> OpenBundleNames() const;
  const std::string& LastError() const { return lastError_; }

  std::string MapName(std::string_view name) const;

 private:
  std::shared_ptr<AssetBundle> OpenMapped(const std::string& key, bool withDependencies);
  bool IsOpen(const Entry& e) const;

  PathResolver resolver_;
  VariantMapper mapper_;
  std::optional<BundleManifest> manifest_;
  bool unloadWithDestroy_ = true;
  std::map<std::string, Entry, std::less<>> entries_;
  std::vector<std::string> opening_;  // guards against dependency cycles
  std::string lastError_;
};

}  // namespace rt
