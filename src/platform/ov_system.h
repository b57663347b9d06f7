#pragma once
// The device facts as the rest of the game reads them.

#include <string>

class OVSystem {
 public:
  static std::string deviceId();
  static std::string networkType();  // "wifi", "cellular" or "none", as of this call
  static std::string countryCode();
  static std::string languageCode();
  static std::string deviceModel();
};
