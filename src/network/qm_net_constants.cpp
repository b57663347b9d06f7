/*
 * Helpers for time checks, packed colours and whole-file reading and writing. The two writers
 * first check that the target's parent folder exists, then write through the runtime and turn its
 * error message into a bool. LoadJson and SaveJson in the header build on FileToString and
 * StringToFile, so a failed read reaches the JSON mapper as empty text.
 */
#include "network/qm_net_constants.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "network/qm_time_system.h"
#include "runtime/base/file_io.h"
#include "runtime/base/members.h"
#include "runtime/engine/log.h"

bool QmNetConstants::CheckValidDateTime(rt::DateTime time) {
  return QmTimeSystem::MinValue.Ticks() < time.Ticks() && time.Ticks() <= QmTimeSystem::MaxValue.Ticks();
}

// Each channel keeps its low 8 bits, so 256 becomes 0. Shifting in unsigned keeps the alpha byte
// clear of signed overflow; (255, 0, 0, 0) packs to 0xFF000000 and returns as -16777216.
int32_t QmNetConstants::ARGBToInt32(int32_t a, int32_t r, int32_t g, int32_t b) {
  const uint32_t packed = (static_cast<uint32_t>(a & 0xFF) << 24) |
                          (static_cast<uint32_t>(r & 0xFF) << 16) |
                          (static_cast<uint32_t>(g & 0xFF) << 8) | static_cast<uint32_t>(b & 0xFF);
  return static_cast<int32_t>(packed);
}

namespace {
// Tests the parent of `path`, not `path` itself; a bare file name has no parent and passes. A
// failed lookup counts as no folder instead of throwing.
bool FolderExists(const std::string& path) {
  std::error_code ignored;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  return parent.empty() || std::filesystem::is_directory(parent, ignored);
}
}  // namespace

bool QmNetConstants::ByteArrayToFile(const std::string& path, const std::vector<uint8_t>& buffer) {
  if (!FolderExists(path)) return false;
  return rt::WriteAllBytes(path, buffer.data(), buffer.size()).message.empty();
}

std::optional<std::vector<uint8_t>> QmNetConstants::FileToByteArray(const std::string& path) {
  // Asking for both directions makes a missing file fail to open instead of being created.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  if (!file.is_open()) return std::nullopt;
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) return std::nullopt;
  return bytes;
}

bool QmNetConstants::StringToFile(const std::string& path, const std::string& text) {
  if (!FolderExists(path)) return false;
  return rt::WriteAllText(path, text).message.empty();
}

std::string QmNetConstants::FileToString(const std::string& path) {
  return rt::ReadAllText(path).value_or("");
}

void QmNetConstants::LogSave(const std::string& fileName, const rt::TypeInfo& type) {
  rt::Debug::Log("QmNetConstants.SaveXml [ path = " + fileName + ", type = " + type.Name() + "]");
}

void QmNetConstants::LogSaveError(const std::string& error) {
  rt::Debug::Log("XML Save ERROR! : " + error);
}
