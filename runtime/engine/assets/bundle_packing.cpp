/*
 * Reads files from disk into bundle entries, one at a time or a whole folder, choosing the kind by
 * extension. The folder version passes each path to the single-file one and gives up at the first
 * failure, so callers get a complete list or none.
 */
#include "runtime/engine/assets/bundle_packing.h"

#include <algorithm>
#include <filesystem>

#include "runtime/base/file_io.h"

namespace rt {

std::optional<BundleEntry> BundleEntryFromFile(const std::string& path, std::string* error) {
  FileError fileError;
  auto bytes = ReadAllBytes(path, &fileError);
  if (!bytes) {
    if (error) *error = "cannot read " + path + ": " + fileError.message;
    return std::nullopt;
  }
  std::filesystem::path p(path);
  BundleEntry entry;
  entry.name = p.stem().string();
  std::string ext = p.extension().string();
  // The match is case-sensitive and only the last extension counts: "a.b.template" is a template
  // named "a.b".
  entry.kind = ext == ".template"   ? AssetKind::Template
               : ext == ".manifest" ? AssetKind::Manifest
                                    : AssetKind::Text;
  // A final newline would otherwise become part of the key; "hero\r\n" is stored as "hero".
  if (entry.kind == AssetKind::Template) {
    while (!bytes->empty() && (bytes->back() == '\n' || bytes->back() == '\r')) bytes->pop_back();
  }
  entry.bytes = std::move(*bytes);
  return entry;
}

std::optional<std::vector<BundleEntry>> BundleEntriesFromFolder(const std::string& folder,
                                                                std::string* error) {
  std::error_code ec;
  std::vector<std::string> files;
  for (const auto& item : std::filesystem::directory_iterator(folder, ec))
    if (item.is_regular_file()) files.push_back(item.path().string());
  if (ec) {
    if (error) *error = "cannot list " + folder + ": " + ec.message();
    return std::nullopt;
  }
  // Directory iteration order is unspecified; sorting gives the entries a repeatable order.
  std::sort(files.begin(), files.end());
  std::vector<BundleEntry> entries;
  for (const std::string& file : files) {
    auto entry = BundleEntryFromFile(file, error);
    if (!entry) return std::nullopt;
    entries.push_back(std::move(*entry));
  }
  return entries;
}

}  // namespace rt
