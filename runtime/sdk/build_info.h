#pragma once
// The phone's build information: brand, model, release version and serial. The desktop gives
// the distribution id from /etc/os-release as the brand ("debian"), the machine from uname as
// the model ("x86_64"), the distribution's VERSION_ID as the release (the kernel release when
// there is none) and "unknown" as the serial, which is what current phones report to apps.
// Read once and kept; safe from any thread.

#include <string>
#include <string_view>

namespace rt::sdk {

struct BuildInfo {
  std::string brand;
  std::string model;
  std::string release;
  std::string serial = "unknown";
  // The Android system level; 0 where the system is not Android (the desktop).
  int sdkInt = 0;
  friend bool operator==(const BuildInfo&, const BuildInfo&) = default;
};

class Build {
 public:
  static BuildInfo Get();
  // One value of an os-release text (KEY=value lines, values optionally quoted); empty when
  // the key is absent.
  static std::string OsReleaseValue(std::string_view text, std::string_view key);

  // Tests.
  static void SetOverride(BuildInfo info);
  // Forgets the override and the values read.
  static void Reset();
};

}  // namespace rt::sdk
