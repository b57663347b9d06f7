#pragma once
// Files into bundle entries: an entry is named by its file's name without the extension; a
// ".template" file becomes a template (its text is the builder key), a ".manifest" file a
// manifest, any other file a text asset.

#include <optional>
#include <string>
#include <vector>

#include "runtime/engine/assets/bundle_format.h"

namespace rt {

std::optional<BundleEntry> BundleEntryFromFile(const std::string& path, std::string* error);
// The regular files of the folder (not its subfolders), in name order.
std::optional<std::vector<BundleEntry>> BundleEntriesFromFolder(const std::string& folder,
                                                                std::string* error);

}  // namespace rt
