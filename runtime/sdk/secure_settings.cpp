#include "runtime/sdk/secure_settings.h"

#include <cstdint>
#include <mutex>
#include <random>

#include "runtime/base/crypto_random.h"
#include "runtime/base/file_io.h"
#include "runtime/base/hex.h"
#include "runtime/engine/application.h"
#include "runtime/engine/log.h"
#include "runtime/base/global_reset.h"

namespace rt::sdk {
namespace {

struct State {
  std::mutex mutex;
  std::optional<std::string> override;
  // The id read or made for `path`: a file that cannot be written must not make every read a
  // new id within one run.
  std::string path;
  std::string id;
};

State& S() {
  static State state;
  return state;
}

bool IsAndroidId(std::string_view text) {
  if (text.size() != 16) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string_view Trim(std::string_view text) {
  const char* space = " \t\r\n";
  size_t begin = text.find_first_not_of(space);
  if (begin == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(space);
  return text.substr(begin, end - begin + 1);
}

std::string NewAndroidId() {
  uint8_t bytes[8];
  if (!CryptoRandom::Fill(bytes, sizeof bytes)) {
    // Still distinct per installation, only not of cryptographic quality.
    std::random_device device;
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(device());
  }
  return ToHexLower(ByteSpan(bytes, sizeof bytes));
}

}  // namespace

std::optional<std::string> SecureSettings::GetString(std::string_view name) {
  if (name == kAndroidId) return AndroidId();
  return std::nullopt;
}

std::string SecureSettings::AndroidIdPath() {
  return Application::PersistentDataPath() + "/" + kAndroidId;
}

std::string SecureSettings::AndroidId() {
  State& s = S();
  std::lock_guard<std::mutex> guard(s.mutex);
  if (s.override) return *s.override;
  std::string path = AndroidIdPath();
  if (path == s.path && !s.id.empty()) return s.id;
  FileError readError;
  std::optional<std::string> text = ReadAllText(path, &readError);
  std::string id;
  if (text && IsAndroidId(Trim(*text))) {
    id = std::string(Trim(*text));
  } else {
    id = NewAndroidId();
    // A file that is there but empty, unreadable or not an id is kept for recovery before a new
    // id is written; if it cannot be moved it is not overwritten either.
    bool mayWrite = true;
    if (text || FileExists(path)) {
      FileError moveError;
      if (std::optional<std::string> aside = MoveAside(path, &moveError)) {
        Debug::LogWarning("android_id: the kept id is not valid (" +
                          (text ? std::string(text->empty() ? "empty" : "not an id") : readError.message) +
                          "); kept as " + *aside + ", a new one replaces it");
      } else {
        mayWrite = false;
        Debug::LogError("android_id: the kept id is not valid and " + moveError.message +
                        "; a new id lasts for this run only");
      }
    }
    if (mayWrite) {
      if (FileError error = WriteAllText(path, id)) {
        Debug::LogError("android_id: cannot keep the id (" + error.message +
                        "); it lasts for this run only");
      }
    }
  }
  s.path = path;
  s.id = id;
  return id;
}

void SecureSettings::SetAndroidIdOverride(std::string id) {
  std::lock_guard<std::mutex> guard(S().mutex);
  S().override = std::move(id);
}

void SecureSettings::Reset() {
  State& s = S();
  std::lock_guard<std::mutex> guard(s.mutex);
  s.override.reset();
  s.path.clear();
  s.id.clear();
}
RT_GLOBAL_RESET(rt::kResetStageBindingAndSdk, "SecureSettings::Reset", &SecureSettings::Reset)

}  // namespace rt::sdk
