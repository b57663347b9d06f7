/*
 * Collects the device facts once, in the constructor, and serves them from memory afterwards.
 * instance() builds the object under a mutex on the first call; no member changes after that, so
 * the getters read without a lock. The network type is the exception: it is asked of the engine on
 * each call. systemInfo() joins both kinds into one record.
 */
#include "platform/ov_system_internal.h"

#include <memory>
#include <mutex>
#include <optional>

#include "platform/ov_common_utilities.h"
#include "platform/ov_configuration.h"
#include "platform/ov_system_info.h"
#include "runtime/base/hash.h"
#include "runtime/base/hex.h"
#include "runtime/engine/application.h"
#include "runtime/engine/log.h"
#include "runtime/sdk/build_info.h"
#include "runtime/sdk/default_locale.h"
#include "runtime/sdk/secure_settings.h"
#include "assets/qm_reset_stage.h"

namespace {

std::mutex instanceMutex;
std::unique_ptr<OVSystemInternal> current;

}  // namespace

// The constructor runs while instanceMutex is held, so nothing it calls may come back to
// instance() or Reset(): the mutex is not recursive and the thread would block on itself.
OVSystemInternal* OVSystemInternal::instance() {
  std::lock_guard<std::mutex> guard(instanceMutex);
  if (!current) current.reset(new OVSystemInternal());
  return current.get();
}

void OVSystemInternal::Reset() {
  std::lock_guard<std::mutex> guard(instanceMutex);
  current.reset();
}
RT_GLOBAL_RESET(kQmResetStagePlatform, "OVSystemInternal::Reset", &OVSystemInternal::Reset)

std::string OVSystemInternal::MakeDeviceId(std::string_view androidId, std::string_view key) {
  // Neither the key nor the android id is logged.
  if (androidId.empty()) rt::Debug::LogError("OVSystemInternal: the device has no android id");
  std::optional<std::string> encrypted;
  // An empty key is not tried at all; it leaves the result empty like a failed encryption, and
  // both end at the hash below, each with its own message.
  if (!key.empty()) encrypted = OVAES256::Encrypt(androidId, key);
  if (encrypted) return *encrypted;
  rt::Debug::LogError(key.empty()
                          ? "OVSystemInternal: no device id key (_deviceIdKey) is set; the device "
                            "id is the SHA-256 of the android id"
                          : "OVSystemInternal: the device id key (_deviceIdKey) is not a usable "
                            "Base64 AES key; the device id is the SHA-256 of the android id");
  return rt::ToHexUpper(rt::Sha256(rt::AsBytes(androidId)));
}

OVSystemInternal::OVSystemInternal() {
  // The key is read only here, so one set later changes nothing until the instance is made again.
  deviceId_ = MakeDeviceId(rt::sdk::SecureSettings::AndroidId(),
                           OVConfigSetting::instance()->deviceIdKey);
  rt::sdk::Locale locale = rt::sdk::DefaultLocale::Get();
  // Country and language fall back separately: an empty country with the language "fr" gives "zw"
  // and "fr".
  countryCode_ = locale.country.empty() ? "zw" : locale.country;
  languageCode_ = locale.language.empty() ? "en" : locale.language;
  rt::sdk::BuildInfo build = rt::sdk::Build::Get();
  deviceModel_ = build.brand + " " + build.model;
  os_ = "android";
  osVersion_ = build.release;
  serialNo_ = build.serial;
  telecom_ = "unknown";
  bundleId_ = rt::Application::Identifier();
}

std::string OVSystemInternal::networkType() const {
  if (!rt::Application::IsMobilePlatform()) return "wifi";
  switch (rt::Application::InternetReachability()) {
    case rt::NetworkReachability::ReachableViaCarrierDataNetwork:
      return "cellular";
    case rt::NetworkReachability::ReachableViaLocalAreaNetwork:
      return "wifi";
    case rt::NetworkReachability::NotReachable:
      break;
  }
  return "none";
}

OVSystemInfo OVSystemInternal::systemInfo() const {
  OVSystemInfo info;
  info.deviceId = deviceId_;
  info.countryCode = countryCode_;
  info.languageCode = languageCode_;
  info.deviceModel = deviceModel_;
  info.os = os_;
  info.osVersion = osVersion_;
  info.serialNo = serialNo_;
  info.telecom = telecom_;
  info.bundleId = bundleId_;
  info.networkType = networkType();
  return info;
}
