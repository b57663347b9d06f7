#pragma once
// Built-in resources: assets shipped with the application, loaded by path. A path names either a
// template whose builder is registered under that path, or a file in the resources folder (the
// path as given, or with one of the extensions ".bytes", ".txt", ".json", ".template"). A
// ".template" file holds the key of the builder that makes it. Loads are cached by path.
// Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

class Asset;
class GameObject;
class TemplateAsset;

class Resources {
 public:
  using TemplateBuilder = std::function<GameObject*(const TemplateAsset&)>;

  static void SetRoot(std::string folder);
  static const std::string& Root();

  // Builders are also found by the templates of bundles, by their key.
  static void RegisterTemplate(std::string key, TemplateBuilder builder);
  static void UnregisterTemplate(std::string_view key);
  static const TemplateBuilder* FindBuilder(std::string_view key);

  // The asset at the path, or none.
  static std::shared_ptr<Asset> Load(std::string_view path);
  // Forgets the cache; assets still held elsewhere stay alive. Each call is counted.
  static void UnloadUnusedAssets();
  static int UnloadUnusedAssetsCount();
  // The cache, the builders and the root, for tests and the game's reset.
  static void Reset();
};

}  // namespace rt
