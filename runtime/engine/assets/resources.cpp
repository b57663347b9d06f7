/*
 * Turns paths into assets and keeps the results in one shared state reached through S(). Load asks
 * the cache first, then the registered builders, then the files under the root, and caches what it
 * makes. Templates carry a function that calls back into Load with a sibling's name, so the assets
 * they ask for go through the same cache. Files are found only after SetRoot, while registered
 * builders work without a root.
 */
#include "runtime/engine/assets/resources.h"

#include <filesystem>
#include <map>

#include "runtime/base/file_io.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/base/global_reset.h"

namespace rt {
namespace {

// The maps compare with std::less<>, so find takes a string_view without building a string first.
struct ResourcesState {
  std::string root;
  std::map<std::string, Resources::TemplateBuilder, std::less<>> builders;
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> cache;
  int unloads = 0;
};

ResourcesState& S() {
  static ResourcesState state;
  return state;
}

// "ui/menu/title" gives "ui/menu"; a path without a slash gives an empty folder, and the sibling
// loaders then use the bare name.
std::string FolderOf(std::string_view path) {
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

std::string FileNameOf(std::string_view path) {
  size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::shared_ptr<Asset> LoadFile(const std::string& path) {
  // The check for an empty path must come before front() is read below.
  if (S().root.empty() || path.empty()) return nullptr;
  // Paths stay inside the resources folder.
  if (path.find("..") != std::string::npos || path.front() == '/') return nullptr;
  // The first regular file wins, so "data.bytes" hides "data.txt" when "data" is asked for.
  for (const char* ext : {"", ".bytes", ".txt", ".json", ".template"}) {
    std::string file = S().root + "/" + path + ext;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    auto bytes = ReadAllBytes(file);
    // A file that is there but cannot be read ends the search; later extensions are not tried.
    if (!bytes) return nullptr;
    std::string name = FileNameOf(path);
    if (std::string_view(ext) == ".template") {
      std::string text(bytes->begin(), bytes->end());
      std::string folder = FolderOf(path);
      // The folder is captured by value because the function outlives this call. Inside "ui/menu"
      // the sibling "icon" loads "ui/icon".
      return TemplateAsset::Make(name, path + ext, text, [folder](std::string_view sibling) {
        return Resources::Load(folder.empty() ? std::string(sibling)
                                              : folder + "/" + std::string(sibling));
      });
    }
    return std::make_shared<TextAsset>(name, std::move(*bytes));
  }
  return nullptr;
}

}  // namespace

void Resources::SetRoot(std::string folder) {
  S().root = std::move(folder);
  // Cached assets may come from the old folder, so they go with it.
  S().cache.clear();
}

const std::string& Resources::Root() { return S().root; }

void Resources::RegisterTemplate(std::string key, TemplateBuilder builder) {
  S().builders[std::move(key)] = std::move(builder);
}

void Resources::UnregisterTemplate(std::string_view key) {
  auto it = S().builders.find(key);
  if (it != S().builders.end()) S().builders.erase(it);
}

// The pointer leads into the map: it holds until the key is unregistered or Reset runs.
const Resources::TemplateBuilder* Resources::FindBuilder(std::string_view key) {
  auto it = S().builders.find(key);
  return it == S().builders.end() ? nullptr : &it->second;
}

std::shared_ptr<Asset> Resources::Load(std::string_view path) {
  ResourcesState& s = S();
  auto cached = s.cache.find(path);
  // A cached asset that has been destroyed counts as a miss and is replaced below.
  if (cached != s.cache.end() && cached->second->IsAlive()) return cached->second;
  std::shared_ptr<Asset> asset;
  // A builder takes precedence over a file at the same path.
  if (FindBuilder(path) != nullptr) {
    std::string folder = FolderOf(path);
    asset = std::make_shared<TemplateAsset>(
        FileNameOf(path), std::string(path), [folder](std::string_view sibling) {
          return Resources::Load(folder.empty() ? std::string(sibling)
                                                : folder + "/" + std::string(sibling));
        });
  } else {
    asset = LoadFile(std::string(path));
  }
  // Failures are not cached, so a file added later can still be found.
  if (asset) s.cache[std::string(path)] = asset;
  return asset;
}

void Resources::UnloadUnusedAssets() {
  S().cache.clear();
  ++S().unloads;
}

int Resources::UnloadUnusedAssetsCount() { return S().unloads; }

void Resources::Reset() {
  S().cache.clear();
  S().builders.clear();
  S().root.clear();
  S().unloads = 0;
}
RT_GLOBAL_RESET(rt::kResetStageEngine, "Resources::Reset", &Resources::Reset)

}  // namespace rt
