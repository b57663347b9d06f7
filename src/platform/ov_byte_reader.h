#pragma once
// Reads UTF-8 lines out of a byte array; line ends are a line feed or a carriage return each.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/base/bytes.h"

class OVByteReader {
 public:
  explicit OVByteReader(rt::Bytes bytes) : bytes_(std::move(bytes)) {}
  // A text resource: its bytes.
  explicit OVByteReader(std::string_view text) : bytes_(text.begin(), text.end()) {}

  bool canRead() const { return static_cast<size_t>(offset_) < bytes_.size(); }

  std::optional<std::string> ReadLine() { return ReadLine(true); }
  // Skipping empty lines passes over every byte below 32 first. None at the end. A CR LF pair
  // read without skipping gives an empty line between the two bytes.
  std::optional<std::string> ReadLine(bool skipEmptyLines);
  // The bytes of the range as text (UTF-8, kept as it is).
  static std::string ReadLine(rt::ByteSpan bytes, int32_t start, int32_t count);

 private:
  rt::Bytes bytes_;
  int32_t offset_ = 0;
};
