/*
 * Walks an offset through the bytes, cutting a line at each line end and stepping over that one
 * byte.
 */
#include "platform/ov_byte_reader.h"

#include <algorithm>

std::optional<std::string> OVByteReader::ReadLine(bool skipEmptyLines) {
  const auto length = static_cast<int32_t>(bytes_.size());
  if (skipEmptyLines) {
    while (offset_ < length && bytes_[offset_] < 32) ++offset_;
  }
  if (offset_ >= length) {
    offset_ = length;
    return std::nullopt;
  }
  int32_t end = offset_;
  while (end < length && bytes_[end] != 10 && bytes_[end] != 13) ++end;
  std::string line = ReadLine(bytes_, offset_, end - offset_);
  // For ab CR LF cd the offset goes from 0 to 3; the next skipping read passes the LF, returns cd
  // and leaves 7, past the length of 6, which the check above sets back.
  offset_ = end + 1;
  return line;
}

std::string OVByteReader::ReadLine(rt::ByteSpan bytes, int32_t start, int32_t count) {
  if (start < 0 || count <= 0 || static_cast<size_t>(start) >= bytes.size()) return {};
  const size_t available = bytes.size() - static_cast<size_t>(start);
  const size_t take = std::min(available, static_cast<size_t>(count));
  return std::string(reinterpret_cast<const char*>(bytes.data()) + start, take);
}
