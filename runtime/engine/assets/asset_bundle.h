#pragma once
// An open bundle: its named assets, made on first load and kept as the bundle's loaded objects.
// Unload(false) closes the bundle and leaves loaded assets to their holders; Unload(true) also
// destroys them. Async loads complete at the start of the next frame of the running engine (at
// once without one), as AsyncOperations that routines can wait on. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/bytes.h"
#include "runtime/engine/async_operation.h"

namespace rt {

class Asset;
class AssetBundle;
struct BundleEntryView;

// A running asset load: Asset() is the main asset (the first of AllAssets()) when done.
class AssetBundleRequest : public AsyncOperation {
 public:
  std::shared_ptr<rt::Asset> Asset() const { return all_.empty() ? nullptr : all_.front(); }
  const std::vector<std::shared_ptr<rt::Asset>>& AllAssets() const { return all_; }

 private:
  friend class AssetBundle;
  std::vector<std::shared_ptr<rt::Asset>> all_;
};
using AssetBundleRequestPtr = std::shared_ptr<AssetBundleRequest>;

class AssetBundle : public std::enable_shared_from_this<AssetBundle> {
 public:
  // None, with the reason in *error, for a missing, truncated or corrupt file. A file opened
  // again while assets of its earlier opening live shares their bytes instead of a new read.
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path,
                                                   std::string* error = nullptr);
  // The bundle keeps one copy of `bytes`; its entries and their assets view it.
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::string name, ByteSpan bytes,
                                                     std::string* error = nullptr);
  ~AssetBundle();

  const std::string& Name() const;
  bool IsAlive() const;  // until Unload
  std::vector<std::string> GetAllAssetNames() const;  // in file order
  bool Contains(std::string_view assetName) const;

  // Names ignore case. A second load gives the same asset while it is alive.
  std::shared_ptr<Asset> LoadAsset(std::string_view assetName);
  std::vector<std::shared_ptr<Asset>> LoadAllAssets();
  AssetBundleRequestPtr LoadAssetAsync(std::string_view assetName);
  AssetBundleRequestPtr LoadAllAssetsAsync();

  void Unload(bool unloadAllLoadedObjects);
  // Assets made by this bundle that are still alive.
  int LoadedObjectCount() const;

  struct Data;
  class FileBytes;

 private:
  explicit AssetBundle(std::shared_ptr<Data> data) : data_(std::move(data)) {}
  static std::shared_ptr<AssetBundle> Open(std::string name, std::shared_ptr<const FileBytes> file,
                                           std::string* error);
  // `entries` view `file`'s bytes, already checked.
  static std::shared_ptr<AssetBundle> Open(std::string name, std::shared_ptr<const FileBytes> file,
                                           std::vector<BundleEntryView> entries);
  AssetBundleRequestPtr StartAsync(std::string assetName, bool all);
  std::shared_ptr<Data> data_;
};

}  // namespace rt
