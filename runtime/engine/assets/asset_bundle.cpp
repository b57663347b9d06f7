#include "runtime/engine/assets/asset_bundle.h"

#include <filesystem>
#include <map>
#include <mutex>

#include "runtime/base/file_io.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/bundle_format.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/templates/template_data.h"

namespace rt {

// Shared with the templates of the bundle, which read their siblings through it.
struct AssetBundle::Data : std::enable_shared_from_this<AssetBundle::Data> {
  std::string name;
  bool alive = true;
  // The file's bytes: the entries and the assets made of them view them.
  std::shared_ptr<const Bytes> file;
  std::vector<BundleEntryView> entries;
  std::map<std::string, size_t> index;                 // key -> entry
  std::map<std::string, std::shared_ptr<Asset>> made;  // key -> loaded object

  std::shared_ptr<Asset> Load(std::string_view assetName, const std::shared_ptr<Data>& self) {
    if (!alive) return nullptr;
    std::string key = AssetKeyOf(assetName);
    auto madeIt = made.find(key);
    if (madeIt != made.end() && madeIt->second->IsAlive()) return madeIt->second;
    auto it = index.find(key);
    if (it == index.end()) return nullptr;
    const BundleEntryView& e = entries[it->second];
    std::shared_ptr<Asset> asset;
    if (e.kind == AssetKind::Template) {
      // The template keeps the bundle's data: its references stay readable after the bundle
      // is closed without its objects. The cycle through `made` ends at Unload or destruction.
      asset = MakeTemplate(e, self);
      if (!asset) return nullptr;
    } else {
      asset = std::make_shared<TextAsset>(e.name, file, e.bytes, e.kind);
    }
    made[key] = asset;
    return asset;
  }

  // Siblings are read through `self` (or a weak link when made as a sibling, so the data does
  // not keep itself).
  std::shared_ptr<Asset> MakeTemplate(const BundleEntryView& e, const std::shared_ptr<Data>& self) {
    TemplateAsset::Resolver siblings;
    if (self) {
      std::shared_ptr<Data> data = self;
      siblings = [data](std::string_view sibling) { return data->LoadDetached(sibling); };
    } else {
      std::weak_ptr<Data> weak = weak_from_this();
      siblings = [weak](std::string_view sibling) -> std::shared_ptr<Asset> {
        std::shared_ptr<Data> data = weak.lock();
        return data ? data->LoadDetached(sibling) : nullptr;
      };
    }
    std::string_view text(reinterpret_cast<const char*>(e.bytes.data()), e.bytes.size());
    return TemplateAsset::Make(e.name, name + "/" + e.name, text, std::move(siblings));
  }

  // A sibling of a template; also after the bundle was closed without its objects.
  std::shared_ptr<Asset> LoadDetached(std::string_view assetName) {
    std::string key = AssetKeyOf(assetName);
    auto madeIt = made.find(key);
    if (madeIt != made.end() && madeIt->second->IsAlive()) return madeIt->second;
    auto it = index.find(key);
    if (it == index.end()) return nullptr;
    const BundleEntryView& e = entries[it->second];
    std::shared_ptr<Asset> asset;
    if (e.kind == AssetKind::Template) {
      // Only data templates are reachable this way (nested in another template).
      std::string_view text(reinterpret_cast<const char*>(e.bytes.data()), e.bytes.size());
      if (!TemplateData::IsDataText(text)) return nullptr;
      asset = MakeTemplate(e, nullptr);
      if (!asset) return nullptr;
    } else {
      asset = std::make_shared<TextAsset>(e.name, file, e.bytes, e.kind);
    }
    made[key] = asset;
    return asset;
  }
};

namespace {

// A bundle's file reopened while assets of an earlier opening still live (they view its bytes)
// shares those bytes and their checked entries: no second read, check or copy. A file whose size
// or change time differs (replaced by a download) is read again. The files read last are also
// kept a while after their last holder is gone, within a budget, since windows open and release
// the common bundles again and again.
struct LiveFile {
  std::weak_ptr<const Bytes> bytes;
  std::vector<BundleEntryView> entries;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type changed;
};

struct LiveFiles {
  static constexpr std::uintmax_t kKeptBudget = 6u << 20;
  std::mutex mutex;
  std::map<std::string, LiveFile, std::less<>> byPath;
  std::vector<std::shared_ptr<const Bytes>> kept;  // the most recently used last

  void Keep(const std::shared_ptr<const Bytes>& bytes) {
    std::erase(kept, bytes);
    if (bytes->size() > kKeptBudget) return;
    kept.push_back(bytes);
    std::uintmax_t total = 0;
    for (const auto& k : kept) total += k->size();
    auto drop = kept.begin();
    while (total > kKeptBudget) total -= (*drop++)->size();
    kept.erase(kept.begin(), drop);
  }
};

LiveFiles& TheLiveFiles() {
  static LiveFiles files;
  return files;
}

struct FileStamp {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type changed;
  bool known = false;
};

FileStamp StampOf(const std::string& path) {
  std::error_code ec;
  FileStamp stamp;
  stamp.size = std::filesystem::file_size(path, ec);
  if (ec) return stamp;
  stamp.changed = std::filesystem::last_write_time(path, ec);
  stamp.known = !ec;
  return stamp;
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path,
                                                       std::string* error) {
  size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const FileStamp stamp = StampOf(path);  // before the read: a change during it reads again
  LiveFiles& live = TheLiveFiles();
  if (stamp.known) {
    std::lock_guard lock(live.mutex);
    auto it = live.byPath.find(path);
    if (it != live.byPath.end() && it->second.size == stamp.size &&
        it->second.changed == stamp.changed) {
      if (std::shared_ptr<const Bytes> bytes = it->second.bytes.lock()) {
        live.Keep(bytes);
        return Open(std::move(name), std::move(bytes), it->second.entries);
      }
    }
  }
  FileError fileError;
  auto bytes = ReadAllBytes(path, &fileError);
  if (!bytes) {
    if (error) *error = "cannot read bundle " + path + ": " + fileError.message;
    return nullptr;
  }
  auto file = std::make_shared<const Bytes>(std::move(*bytes));
  std::string why;
  auto entries = ReadBundle(*file, &why);
  if (!entries) {
    if (error) *error = "bundle " + path + ": " + why;
    return nullptr;
  }
  if (stamp.known) {
    std::lock_guard lock(live.mutex);
    std::erase_if(live.byPath, [](const auto& kv) { return kv.second.bytes.expired(); });
    live.byPath[path] = LiveFile{file, *entries, stamp.size, stamp.changed};
    live.Keep(file);
  }
  return Open(std::move(name), std::move(file), std::move(*entries));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string name, ByteSpan bytes,
                                                         std::string* error) {
  return Open(std::move(name), std::make_shared<const Bytes>(bytes.begin(), bytes.end()), error);
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string name, std::shared_ptr<const Bytes> file,
                                               std::string* error) {
  auto entries = ReadBundle(*file, error);
  if (!entries) return nullptr;
  return Open(std::move(name), std::move(file), std::move(*entries));
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string name, std::shared_ptr<const Bytes> file,
                                               std::vector<BundleEntryView> entries) {
  auto data = std::make_shared<Data>();
  data->name = std::move(name);
  data->file = std::move(file);
  data->entries = std::move(entries);
  for (size_t i = 0; i < data->entries.size(); ++i)
    data->index[AssetKeyOf(data->entries[i].name)] = i;
  return std::shared_ptr<AssetBundle>(new AssetBundle(std::move(data)));
}

AssetBundle::~AssetBundle() {
  data_->alive = false;
  data_->made.clear();
}

const std::string& AssetBundle::Name() const { return data_->name; }
bool AssetBundle::IsAlive() const { return data_->alive; }

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  if (!data_->alive) return names;
  for (const BundleEntryView& e : data_->entries) names.push_back(e.name);
  return names;
}

bool AssetBundle::Contains(std::string_view assetName) const {
  return data_->alive && data_->index.count(AssetKeyOf(assetName)) > 0;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view assetName) {
  return data_->Load(assetName, data_);
}

std::vector<std::shared_ptr<Asset>> AssetBundle::LoadAllAssets() {
  std::vector<std::shared_ptr<Asset>> all;
  if (!data_->alive) return all;
  for (const BundleEntryView& e : data_->entries) all.push_back(data_->Load(e.name, data_));
  return all;
}

AssetBundleRequestPtr AssetBundle::LoadAssetAsync(std::string_view assetName) {
  return StartAsync(std::string(assetName), false);
}

AssetBundleRequestPtr AssetBundle::LoadAllAssetsAsync() { return StartAsync({}, true); }

AssetBundleRequestPtr AssetBundle::StartAsync(std::string assetName, bool all) {
  auto request = std::make_shared<AssetBundleRequest>();
  std::weak_ptr<AssetBundle> weak = shared_from_this();
  auto finish = [request, weak, assetName, all] {
    std::shared_ptr<AssetBundle> bundle = weak.lock();
    if (bundle && bundle->IsAlive()) {
      if (all) {
        request->all_ = bundle->LoadAllAssets();
      } else if (auto asset = bundle->LoadAsset(assetName)) {
        request->all_.push_back(std::move(asset));
      }
    }
    request->SetProgress(1);
    request->Complete();
  };
  Engine* engine = Engine::Current();
  if (engine == nullptr) {
    finish();
    return request;
  }
  auto connection = std::make_shared<Connection>();
  *connection = engine->AddFrameHook(FramePhase::BeforeUpdate, [finish, connection] {
    connection->Disconnect();
    finish();
  });
  return request;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  if (!data_->alive) return;
  data_->alive = false;
  if (unloadAllLoadedObjects) {
    for (auto& [key, asset] : data_->made)
      if (asset->IsAlive()) asset->Release();
  }
  data_->made.clear();
}

int AssetBundle::LoadedObjectCount() const {
  int n = 0;
  for (const auto& [key, asset] : data_->made)
    if (asset->IsAlive()) ++n;
  return n;
}

}  // namespace rt
