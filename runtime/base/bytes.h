#pragma once
// Byte buffers shared by the hashing, cipher, encoding and compression wrappers. Functions that
// can fail return std::optional and, when given an error string, say there why they failed.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

// The bytes of a text as they are (UTF-8 for our strings), without copying.
inline ByteSpan AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string BytesToString(ByteSpan bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace rt
