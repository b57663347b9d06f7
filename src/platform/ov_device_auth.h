#pragma once
// The device access token from the platform's open API: a POST to
// <openApiUrl>/createOrvikDevice2Token with the app id and secret as headers and the device
// facts as body (its device id, os and serial number). Neither the reply nor the token is logged.

#include <functional>
#include <string>

class OVConfiguration;
struct OVSystemInfo;
namespace rt {
class Component;
}

class OVDeviceAuth {
 public:
  static constexpr const char* sdkVersion = "2.29.14";
  // (ok, userId = the device id, accessToken); on failure (false, "", "").
  using Callback = std::function<void(bool, const std::string&, const std::string&)>;

  // Runs on the host component's frames and calls back exactly once on the main thread. A reply
  // that is not a JSON object or has no text "accessToken" counts as a failed device login.
  static void DeviceLoginViaHTTP(rt::Component* host, const OVConfiguration& configuration,
                                 const OVSystemInfo& device, Callback callback);
  static void Login(rt::Component* host, const OVConfiguration& configuration,
                    const OVSystemInfo& device, Callback callback) {
    DeviceLoginViaHTTP(host, configuration, device, std::move(callback));
  }
};
