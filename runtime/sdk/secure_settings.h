#pragma once
// The phone's secure settings, as far as the client reads them: "android_id", the 64-bit
// per-installation id as 16 lower-case hex digits. The desktop keeps it in a file under the
// application's persistent data folder, made on the first read and kept across runs; a file
// whose content is not such an id is replaced by a new one. Safe from any thread.

#include <optional>
#include <string>
#include <string_view>

namespace rt::sdk {

class SecureSettings {
 public:
  static constexpr const char* kAndroidId = "android_id";

  // The value of a secure setting; none for a name the desktop does not know.
  static std::optional<std::string> GetString(std::string_view name);
  static std::string AndroidId();
  // <persistent data folder>/android_id.
  static std::string AndroidIdPath();

  // Tests: a fixed id instead of the file (any text, the empty text included).
  static void SetAndroidIdOverride(std::string id);
  // Forgets the override and the id kept in memory; the file stays.
  static void Reset();
};

}  // namespace rt::sdk
