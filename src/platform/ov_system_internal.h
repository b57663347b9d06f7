#pragma once
// The device facts the platform client sends with its requests, read once from the phone's
// facilities (rt::sdk) when the one process-wide instance is made. The device id is the
// device's "android_id" encrypted under the settings asset's "_deviceIdKey" (upper-case hex);
// a missing or unusable key is logged as an error and gives the upper-case hex of the id's
// SHA-256 instead, never an empty or shared id.

#include <string>
#include <string_view>

struct OVSystemInfo;

class OVSystemInternal {
 public:
  // Made on first read, from any thread.
  static OVSystemInternal* instance();
  // Tests: forgets the instance (the next read makes one and reads the facts again); pointers
  // to the old one must not be used afterwards.
  static void Reset();

  // The device id of an android id under a Base64 key (see above).
  static std::string MakeDeviceId(std::string_view androidId, std::string_view key);

  const std::string& deviceId() const { return deviceId_; }
  const std::string& countryCode() const { return countryCode_; }    // "zw" when unknown
  const std::string& languageCode() const { return languageCode_; }  // "en" when unknown
  const std::string& deviceModel() const { return deviceModel_; }    // "brand model"
  const std::string& os() const { return os_; }                      // "android"
  const std::string& osVersion() const { return osVersion_; }
  const std::string& serialNo() const { return serialNo_; }
  const std::string& telecom() const { return telecom_; }  // "unknown"
  const std::string& bundleId() const { return bundleId_; }
  // Read on every call: "cellular", "wifi" or "none" from the reachability while the
  // application presents itself as a phone (Android or iPhone); "wifi" on any other platform.
  std::string networkType() const;

  // The facts as the request environment carries them, with the network type of now.
  OVSystemInfo systemInfo() const;

 private:
  OVSystemInternal();

  std::string deviceId_;
  std::string countryCode_;
  std::string languageCode_;
  std::string deviceModel_;
  std::string os_;
  std::string osVersion_;
  std::string serialNo_;
  std::string telecom_;
  std::string bundleId_;
};
