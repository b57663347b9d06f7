#pragma once
// The device facts as one record: made by the device layer (platform/ov_system_internal.h),
// carried by the platform's requests (platform/ov_platform_requests.h).

#include <string>

// The device facts requests carry, read once by the device layer.
struct OVSystemInfo {
  std::string deviceId;
  std::string countryCode = "zw";
  std::string languageCode = "en";
  std::string deviceModel;
  std::string os;
  std::string osVersion;
  std::string serialNo;
  std::string telecom = "unknown";
  std::string bundleId;
  // "wifi", "cellular" or "none"; empty: read from the device when each request is built.
  std::string networkType = "wifi";
};
