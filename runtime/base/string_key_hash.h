#pragma once
// A hash for string keys of hash maps, quick for the short names of a reply's members: up to 16
// bytes are read as two (possibly overlapping) words and mixed; longer keys take the library's
// hash. Transparent: a std::string, a string_view and a C string of the same text hash alike, so
// a map can look a key up, or add it, from a view without building a std::string first.
// Not for anything stored or sent: the values may change between builds.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace rt {

struct StringKeyHash {
  using is_transparent = void;

  size_t operator()(std::string_view key) const noexcept {
    const size_t size = key.size();
    if (size > 16) return std::hash<std::string_view>{}(key);
    const char* p = key.data();
    uint64_t a = 0;
    uint64_t b = 0;
    if (size >= 8) {
      std::memcpy(&a, p, 8);
      std::memcpy(&b, p + size - 8, 8);
    } else if (size >= 4) {
      uint32_t first;
      uint32_t last;
      std::memcpy(&first, p, 4);
      std::memcpy(&last, p + size - 4, 4);
      a = first;
      b = last;
    } else if (size > 0) {
      // The first, middle and last bytes: with the size, every key of 1-3 bytes is one of its own.
      a = static_cast<unsigned char>(p[0]) | static_cast<uint64_t>(static_cast<unsigned char>(p[size / 2])) << 8 |
          static_cast<uint64_t>(static_cast<unsigned char>(p[size - 1])) << 16;
    }
    // The size is mixed in as well: the words of "ab" and "abb" are the same. The first word is
    // spread over the whole state before the second is laid over it, so that changes in the two
    // do not cancel out.
    uint64_t h = (a ^ static_cast<uint64_t>(size) << 56) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 32;
    h = (h * 0xD6E8FEB86659FD93ull ^ b) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 32;
    return static_cast<size_t>(h);
  }
};

}  // namespace rt
