/*
 * Turns the line-based manifest text into bundle, variant and dependency lists and back. Parse
 * feeds each statement through the same Add methods that callers use, so duplicates collapse and
 * first-seen order is kept either way. Dependency lists are stored as given and not expanded, so a
 * lookup returns just what was listed for that name.
 */
#include "runtime/engine/assets/bundle_manifest.h"

#include <algorithm>
#include <sstream>

namespace rt {
namespace {

void AddUnique(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

}  // namespace

std::optional<BundleManifest> BundleManifest::Parse(std::string_view text, std::string* error) {
  BundleManifest manifest;
  std::istringstream in{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::string verb, a, b, extra;
    words >> verb >> a >> b >> extra;
    if (verb.empty() || verb[0] == '#') continue;
    // A fourth word fails the line, so names cannot contain spaces; "bundle a b" fails too,
    // because b must be empty there.
    bool ok = extra.empty() && !a.empty();
    if (ok && verb == "bundle" && b.empty()) manifest.AddBundle(a);
    else if (ok && verb == "variant" && b.empty()) manifest.AddVariant(a);
    else if (ok && verb == "depends" && !b.empty()) manifest.AddDependency(a, b);
    else {
      if (error) *error = "manifest line " + std::to_string(number) + ": cannot read \"" + line + "\"";
      return std::nullopt;
    }
  }
  return manifest;
}

std::string BundleManifest::Write() const {
  std::string out;
  for (const std::string& b : bundles_) {
    // One statement is enough for a variant, since AddVariant also registers the bundle when the
    // text is parsed again.
    bool variant = std::find(variants_.begin(), variants_.end(), b) != variants_.end();
    out += (variant ? "variant " : "bundle ") + b + "\n";
  }
  for (const auto& [name, deps] : dependencies_)
    for (const std::string& d : deps) out += "depends " + name + " " + d + "\n";
  return out;
}

void BundleManifest::AddBundle(const std::string& name) { AddUnique(bundles_, name); }

void BundleManifest::AddVariant(const std::string& name) {
  AddUnique(bundles_, name);
  AddUnique(variants_, name);
}

void BundleManifest::AddDependency(const std::string& name, const std::string& dependency) {
  // Registers the dependent only; the dependency needs its own statement to be listed as a bundle.
  AddBundle(name);
  AddUnique(dependencies_[name], dependency);
}

std::vector<std::string> BundleManifest::GetAllDependencies(std::string_view name) const {
  auto it = dependencies_.find(name);
  return it == dependencies_.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace rt
