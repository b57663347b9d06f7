#pragma once
// Whole-file reads and writes. Writes go to a temporary file beside the target that is then
// renamed over it, so a crash leaves either the old file or the new one, never half of one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct FileError {
  std::string message;  // empty when the call succeeded
  explicit operator bool() const { return !message.empty(); }
};

std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path, FileError* error = nullptr);
// Text as UTF-8; a UTF-8 BOM is dropped and UTF-16 (LE/BE, with BOM) is converted.
std::optional<std::string> ReadAllText(const std::string& path, FileError* error = nullptr);

// Atomic replace; creates missing parent folders. Text is written as UTF-8 without a BOM.
FileError WriteAllBytes(const std::string& path, const void* data, size_t size);
FileError WriteAllText(const std::string& path, std::string_view text);

bool FileExists(const std::string& path);
bool DeleteFile(const std::string& path);

}  // namespace rt
