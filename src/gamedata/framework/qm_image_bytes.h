#pragma once
// A game-data image: the bytes of one SQLite database, shared by whoever registered it and by
// every connection opened over it (a connection keeps reading its image after re-registration).

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/base/bytes.h"

namespace Quenmar::GameData {

using QmImageBytes = std::shared_ptr<const std::vector<uint8_t>>;

inline QmImageBytes MakeImageBytes(std::vector<uint8_t> bytes) {
  return std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
}
inline QmImageBytes MakeImageBytes(rt::ByteSpan bytes) {
  return std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
}

}  // namespace Quenmar::GameData
