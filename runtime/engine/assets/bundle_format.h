#pragma once
// The bundle container: one file holding named assets.
//
//   "QMBUNDLE"  u32 version (1)  u32 count
//   count x { u8 kind  u32 nameLength  name  u64 size  bytes }
//   u32 CRC-32 of everything before it
//
// Little-endian. Names are unique ignoring case. A file that is truncated, has trailing bytes,
// a wrong check sum, an unknown kind or a repeated name is refused as a whole. Entries are
// written from their own bytes and read as views into the file's bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/base/bytes.h"
#include "runtime/engine/assets/asset.h"

namespace rt {

struct BundleEntry {
  std::string name;
  AssetKind kind = AssetKind::Text;
  std::vector<uint8_t> bytes;
};

// An entry as read: its bytes lie inside the bytes read, which must outlive it.
struct BundleEntryView {
  std::string name;
  AssetKind kind = AssetKind::Text;
  ByteSpan bytes;
};

std::vector<uint8_t> WriteBundle(const std::vector<BundleEntry>& entries);
// The entries, or none with the reason in *error.
std::optional<std::vector<BundleEntryView>> ReadBundle(ByteSpan bytes, std::string* error = nullptr);

std::string AssetKeyOf(std::string_view name);  // the case-insensitive lookup key

}  // namespace rt
