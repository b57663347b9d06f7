#include "platform/ov_device_auth.h"

#include "platform/ov_configuration.h"
#include "platform/ov_debug.h"
#include "platform/ov_json.h"
#include "platform/ov_platform_requests.h"
#include "platform/ov_www.h"

void OVDeviceAuth::DeviceLoginViaHTTP(rt::Component* host, const OVConfiguration& configuration,
                                      const OVSystemInfo& device, Callback callback) {
  OVWWW::Headers headers = {{"Content-Type", "application/json"},
                            {"appId", configuration.appId().value_or("")},
                            {"appSecret", configuration.appSecret().value_or("")}};
  OVDictionaryPtr body = MakeOVDictionary();
  body->Set("appVer", OVValue(configuration.appVersion().value_or("")));
  body->Set("sdkVer", OVValue(sdkVersion));
  body->Set("os", OVValue(device.os));
  body->Set("market", OVValue(configuration.market().value_or("")));
  body->Set("deviceId", OVValue(device.deviceId));
  body->Set("serialNo", OVValue(device.serialNo));
  std::string url = configuration.openApiUrl().value_or("") + "/createOrvikDevice2Token";
  std::string deviceId = device.deviceId;
  OVWWW::Request(
      host, url, OVWWW::OVHttpMethod::Post, headers, body,
      [callback = std::move(callback), deviceId](bool ok, const std::string& text) {
        if (!ok) {
          OVDebug::Error("OVDeviceAuth::DeviceLoginViaHTTP Fail. error : " + text);
          if (callback) callback(false, "", "");
          return;
        }
        OVJsonParseResult parsed = OVJson::Parse(text);  // quiet: the text holds the token
        OVDictionaryPtr reply = parsed.value ? parsed.value->AsDictionary() : nullptr;
        const OVValue* token = reply ? static_cast<const OVDictionary&>(*reply).Find("accessToken")
                                     : nullptr;
        if (!token || !token->AsString()) {
          OVDebug::Error("OVDeviceAuth::DeviceLoginViaHTTP Fail. error : the reply has no token");
          if (callback) callback(false, "", "");
          return;
        }
        if (callback) callback(true, deviceId, *token->AsString());
      });
}
