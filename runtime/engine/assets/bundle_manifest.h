#pragma once
// The manifest of a build's bundles: every bundle, the bundles that have quality variants, and
// for each bundle the complete list of the bundles it depends on. Stored as the text asset of a
// manifest bundle, one statement a line:
//
//   bundle <name>
//   variant <name>            (also a bundle)
//   depends <name> <dependency>
//
// Blank lines and lines starting with "#" are skipped.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class BundleManifest {
 public:
  // None, with the line and reason in *error, for an unknown statement.
  static std::optional<BundleManifest> Parse(std::string_view text, std::string* error = nullptr);
  std::string Write() const;

  void AddBundle(const std::string& name);
  void AddVariant(const std::string& name);
  void AddDependency(const std::string& name, const std::string& dependency);

  const std::vector<std::string>& GetAllAssetBundles() const { return bundles_; }
  const std::vector<std::string>& GetAllAssetBundlesWithVariant() const { return variants_; }
  // In manifest order; empty for an unknown bundle.
  std::vector<std::string> GetAllDependencies(std::string_view name) const;

 private:
  std::vector<std::string> bundles_;
  std::vector<std::string> variants_;
  std::map<std::string, std::vector<std::string>, std::less<>> dependencies_;
};

}  // namespace rt
