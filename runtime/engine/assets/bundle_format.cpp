/*
 * Packs named entries into one byte block and parses such a block back, refusing it at the first
 * thing that does not fit. Writing appends to a growing vector; reading moves a bounds-checked
 * cursor over the same fields in the same order, so a layout change must touch both sides. Parsed
 * entries copy their names but only point at their contents.
 */
#include "runtime/engine/assets/bundle_format.h"

#include <cstring>
#include <set>

#include "runtime/base/crc32.h"

namespace rt {
namespace {

constexpr char kMagic[8] = {'Q', 'M', 'B', 'U', 'N', 'D', 'L', 'E'};
constexpr uint32_t kVersion = 1;

// Lowest byte first whatever the host's order: 0x01020304 is pushed as 04 03 02 01.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutU64(std::vector<uint8_t>& out, uint64_t v) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

struct Cursor {
  ByteSpan data;
  size_t pos = 0;
  // Compares n with the bytes left, because pos + n could wrap for a huge n. pos never passes the
  // end, so the subtraction cannot underflow; a failed take leaves pos where it was.
  bool Take(size_t n, const uint8_t*& p) {
    if (data.size() - pos < n) return false;
    p = data.data() + pos;
    pos += n;
    return true;
  }
  bool U32(uint32_t& v) {
    const uint8_t* p;
    if (!Take(4, p)) return false;
    v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t{p[i]} << (8 * i);
    return true;
  }
  bool U64(uint64_t& v) {
    const uint8_t* p;
    if (!Take(8, p)) return false;
    v = 0;
    for (int i = 0; i < 8; ++i) v |= uint64_t{p[i]} << (8 * i);
    return true;
  }
};

bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

}  // namespace

// Folds only ASCII A to Z, independent of locale; other bytes pass unchanged.
std::string AssetKeyOf(std::string_view name) {
  std::string key(name);
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return key;
}

std::vector<uint8_t> WriteBundle(const std::vector<BundleEntry>& entries) {
  std::vector<uint8_t> out(kMagic, kMagic + sizeof kMagic);
  PutU32(out, kVersion);
  PutU32(out, static_cast<uint32_t>(entries.size()));
  for (const BundleEntry& e : entries) {
    out.push_back(static_cast<uint8_t>(e.kind));
    PutU32(out, static_cast<uint32_t>(e.name.size()));
    out.insert(out.end(), e.name.begin(), e.name.end());
    PutU64(out, e.bytes.size());
    out.insert(out.end(), e.bytes.begin(), e.bytes.end());
  }
  // The sum is computed before PutU32 appends it, so it covers everything but itself.
  PutU32(out, Crc32(out));
  return out;
}

std::optional<std::vector<BundleEntryView>> ReadBundle(ByteSpan bytes, std::string* error) {
  constexpr size_t kHeader = sizeof kMagic + 8;
  // Signature 8, version 4, count 4 and check sum 4 make 20 bytes, the size of a bundle with no
  // entries; past this test the fixed fields can be read without checking.
  if (bytes.size() < kHeader + 4) {
    Fail(error, "truncated: " + std::to_string(bytes.size()) + " bytes");
    return std::nullopt;
  }
  if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
    Fail(error, "not a bundle (bad signature)");
    return std::nullopt;
  }
  ByteSpan body = bytes.first(bytes.size() - 4);
  Cursor tail{bytes, bytes.size() - 4};
  uint32_t stored = 0;
  tail.U32(stored);
  // Entries are read from the body alone, so a wrong length cannot reach into the check sum.
  Cursor c{body, sizeof kMagic};
  uint32_t version = 0, count = 0;
  c.U32(version);
  c.U32(count);
  if (version != kVersion) {
    Fail(error, "unsupported version " + std::to_string(version));
    return std::nullopt;
  }
  std::vector<BundleEntryView> entries;
  std::set<std::string> keys;
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* p;
    uint32_t nameLength = 0;
    uint64_t size = 0;
    BundleEntryView e;
    if (!c.Take(1, p)) return Fail(error, "truncated in entry " + std::to_string(i)), std::nullopt;
    if (*p < 1 || *p > 3) {
      Fail(error, "entry " + std::to_string(i) + " has unknown kind " + std::to_string(*p));
      return std::nullopt;
    }
    e.kind = static_cast<AssetKind>(*p);
    if (!c.U32(nameLength) || !c.Take(nameLength, p)) {
      Fail(error, "truncated in entry " + std::to_string(i));
      return std::nullopt;
    }
    e.name.assign(reinterpret_cast<const char*>(p), nameLength);
    // The size is compared as 64 bits before the cast, which could cut it down where size_t is 32
    // bits.
    if (!c.U64(size) || size > body.size() - c.pos || !c.Take(static_cast<size_t>(size), p)) {
      Fail(error, "truncated in entry " + std::to_string(i) + " \"" + e.name + "\"");
      return std::nullopt;
    }
    e.bytes = ByteSpan(p, static_cast<size_t>(size));
    if (e.name.empty() || !keys.insert(AssetKeyOf(e.name)).second) {
      Fail(error, "entry " + std::to_string(i) + " has an empty or repeated name \"" + e.name + "\"");
      return std::nullopt;
    }
    entries.push_back(std::move(e));
  }
  if (c.pos != body.size()) {
    Fail(error, "trailing bytes after the last entry (truncated or corrupt)");
    return std::nullopt;
  }
  if (Crc32(body) != stored) {
    Fail(error, "check sum mismatch (corrupt)");
    return std::nullopt;
  }
  return entries;
}

}  // namespace rt
