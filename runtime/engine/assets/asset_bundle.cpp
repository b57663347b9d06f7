#include "runtime/engine/assets/asset_bundle.h"

#include <filesystem>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "runtime/base/crc32.h"
#include "runtime/base/file_io.h"
#include "runtime/base/zeroed_pages.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/bundle_format.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/log.h"
#include "runtime/engine/templates/template_data.h"

namespace rt {

// A bundle's file bytes, where its entries lie as in the file. A file read from disk is checked
// whole, then its pages are given back, and each entry is read into its place again when its
// asset is first made: a bundle of hundreds of windows opened for a few of them holds only
// those. Each entry's read is checked against the sum taken of it at the first read.
class AssetBundle::FileBytes {
 public:
  // None, with the reason in *error, for a file that cannot be read or is not a bundle;
  // `entries` are then its entries, viewing the returned bytes.
  static std::shared_ptr<const FileBytes> Read(const std::string& path,
                                               std::vector<BundleEntryView>& entries,
                                               std::string* error) {
    auto file = std::make_shared<FileBytes>();
    file->fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (file->fd_ < 0 || ::fstat(file->fd_, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0)
      return ReadWhole(path, entries, error);
    const auto size = static_cast<size_t>(st.st_size);
    file->block_ = std::make_unique<ZeroedPages>(size);
    size_t done = 0;
    while (done < size) {
      ssize_t n = ::pread(file->fd_, file->block_->data() + done, size - done, static_cast<off_t>(done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return ReadWhole(path, entries, error);  // changed meanwhile: as a whole
      done += static_cast<size_t>(n);
    }
    file->span_ = ByteSpan(file->block_->data(), size);
    auto read = ReadBundle(file->span_, error);
    if (!read) return Refused(path, error);
    entries = std::move(*read);
    file->parts_.reserve(entries.size());
    for (const BundleEntryView& e : entries)
      file->parts_.push_back({static_cast<size_t>(e.bytes.data() - file->span_.data()), e.bytes.size(),
                              Crc32(e.bytes), false});
    file->block_->Clear();
    return file;
  }
  static std::shared_ptr<const FileBytes> Copy(ByteSpan bytes) {
    auto file = std::make_shared<FileBytes>();
    file->copy_.assign(bytes.begin(), bytes.end());
    file->span_ = ByteSpan(file->copy_);
    return file;
  }
  FileBytes() = default;
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;
  ~FileBytes() {
    if (fd_ >= 0) ::close(fd_);
  }

  ByteSpan Span() const { return span_; }

  // Entry `i` (in file order) is in its place; false, logged, when the file no longer gives the
  // bytes it was checked with.
  bool Bring(size_t i) const {
    if (parts_.empty()) return true;
    std::lock_guard lock(mutex_);
    Part& part = parts_[i];
    if (part.present) return true;
    auto* at = const_cast<uint8_t*>(span_.data()) + part.offset;
    size_t done = 0;
    while (done < part.size) {
      ssize_t n = ::pread(fd_, at + done, part.size - done, static_cast<off_t>(part.offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    if (done != part.size || Crc32(ByteSpan(at, part.size)) != part.sum) {
      Debug::LogError("AssetBundle: an entry's bytes changed in the file since it was checked");
      return false;
    }
    part.present = true;
    return true;
  }

 private:
  // The whole file on the heap: a file whose length is not told, or that changed during the read.
  static std::shared_ptr<const FileBytes> ReadWhole(const std::string& path,
                                                    std::vector<BundleEntryView>& entries,
                                                    std::string* error) {
    FileError fileError;
    auto bytes = ReadAllBytes(path, &fileError);
    if (!bytes) {
      if (error) *error = "cannot read bundle " + path + ": " + fileError.message;
      return nullptr;
    }
    auto file = std::make_shared<FileBytes>();
    file->copy_ = std::move(*bytes);
    file->span_ = ByteSpan(file->copy_);
    auto read = ReadBundle(file->span_, error);
    if (!read) return Refused(path, error);
    entries = std::move(*read);
    return file;
  }
  static std::shared_ptr<const FileBytes> Refused(const std::string& path, std::string* error) {
    if (error) *error = "bundle " + path + ": " + *error;  // the reason ReadBundle gave
    return nullptr;
  }

  struct Part {
    size_t offset;
    size_t size;
    uint32_t sum;
    bool present;
  };

  Bytes copy_;
  std::unique_ptr<ZeroedPages> block_;
  int fd_ = -1;
  ByteSpan span_;
  mutable std::mutex mutex_;
  mutable std::vector<Part> parts_;  // empty: every entry is in place
};

// Shared with the templates of the bundle, which read their siblings through it.
struct AssetBundle::Data : std::enable_shared_from_this<AssetBundle::Data> {
  std::string name;
  bool alive = true;
  // The file's bytes: the entries and the assets made of them view them.
  std::shared_ptr<const FileBytes> file;
  std::vector<BundleEntryView> entries;
  std::map<std::string, size_t> index;                 // key -> entry
  std::map<std::string, std::shared_ptr<Asset>> made;  // key -> loaded object

  std::shared_ptr<Asset> Load(std::string_view assetName, const std::shared_ptr<Data>& self) {
    if (!alive) return nullptr;
    std::string key = AssetKeyOf(assetName);
    auto madeIt = made.find(key);
    if (madeIt != made.end() && madeIt->second->IsAlive()) return madeIt->second;
    auto it = index.find(key);
    if (it == index.end() || !file->Bring(it->second)) return nullptr;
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
    if (it == index.end() || !file->Bring(it->second)) return nullptr;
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
  std::weak_ptr<const AssetBundle::FileBytes> bytes;
  std::vector<BundleEntryView> entries;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type changed;
};

struct LiveFiles {
  static constexpr std::uintmax_t kKeptBudget = 6u << 20;
  std::mutex mutex;
  std::map<std::string, LiveFile, std::less<>> byPath;
  std::vector<std::shared_ptr<const AssetBundle::FileBytes>> kept;  // the most recently used last

  void Keep(const std::shared_ptr<const AssetBundle::FileBytes>& bytes) {
    std::erase(kept, bytes);
    if (bytes->Span().size() > kKeptBudget) return;
    kept.push_back(bytes);
    std::uintmax_t total = 0;
    for (const auto& k : kept) total += k->Span().size();
    auto drop = kept.begin();
    while (total > kKeptBudget) total -= (*drop++)->Span().size();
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
      if (std::shared_ptr<const FileBytes> bytes = it->second.bytes.lock()) {
        live.Keep(bytes);
        return Open(std::move(name), std::move(bytes), it->second.entries);
      }
    }
  }
  std::vector<BundleEntryView> entries;
  std::shared_ptr<const FileBytes> file = FileBytes::Read(path, entries, error);
  if (!file) return nullptr;
  if (stamp.known) {
    std::lock_guard lock(live.mutex);
    std::erase_if(live.byPath, [](const auto& kv) { return kv.second.bytes.expired(); });
    live.byPath[path] = LiveFile{file, entries, stamp.size, stamp.changed};
    live.Keep(file);
  }
  return Open(std::move(name), std::move(file), std::move(entries));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string name, ByteSpan bytes,
                                                         std::string* error) {
  return Open(std::move(name), FileBytes::Copy(bytes), error);
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string name, std::shared_ptr<const FileBytes> file,
                                               std::string* error) {
  auto entries = ReadBundle(file->Span(), error);
  if (!entries) return nullptr;
  return Open(std::move(name), std::move(file), std::move(*entries));
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string name, std::shared_ptr<const FileBytes> file,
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
