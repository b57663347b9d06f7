#include "runtime/engine/assets/asset_bundle.h"

#include <map>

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

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path,
                                                       std::string* error) {
  FileError fileError;
  auto bytes = ReadAllBytes(path, &fileError);
  if (!bytes) {
    if (error) *error = "cannot read bundle " + path + ": " + fileError.message;
    return nullptr;
  }
  size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string why;
  auto bundle = Open(name, std::make_shared<const Bytes>(std::move(*bytes)), &why);
  if (!bundle && error) *error = "bundle " + path + ": " + why;
  return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string name, ByteSpan bytes,
                                                         std::string* error) {
  return Open(std::move(name), std::make_shared<const Bytes>(bytes.begin(), bytes.end()), error);
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string name, std::shared_ptr<const Bytes> file,
                                               std::string* error) {
  auto entries = ReadBundle(*file, error);
  if (!entries) return nullptr;
  auto data = std::make_shared<Data>();
  data->name = std::move(name);
  data->file = std::move(file);
  data->entries = std::move(*entries);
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
