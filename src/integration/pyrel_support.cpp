/*
 * Brings up the attribution SDK and the customer-support SDK with tokens and keys read from the
 * deployment settings, and leaves either one off with a warning when its token or key is empty.
 * The support manager installs in Awake, then registers for delegate calls and asks for the unread
 * count in Start. Opening one of its screens first rebuilds the shared configMap, so the SDK gets
 * the user id as it stands at that moment. Delegate calls end as log lines and change no state.
 */
#include "integration/pyrel_support.h"

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "integration/qm_scene_instance.h"
#include "platform/ov_configuration.h"
#include "runtime/engine/log.h"

PyrelAdjustManager* PyrelAdjustManager::Instance() {
  return QmSceneInstance<PyrelAdjustManager>::Instance();
}

std::string PyrelAdjustManager::AppToken() { return OVConfigSetting::instance()->attributionAppToken; }

void PyrelAdjustManager::Initialize() {
  rt::sdk::AttributionConfig config;
  config.AppToken = AppToken();
  if (config.AppToken.empty()) {
    rt::Debug::LogWarning("attribution: no app token in the settings, not started");
    return;
  }
  config.Production = true;
  config.LogLevel = "Info";
  config.SendInBackground = true;
  config.LaunchDeferredDeepLink = true;
  config.Delegates = {"EventSuccess", "EventFailure", "SessionSuccess", "SessionFailure",
                      "DeferredDeeplink", "AttributionChanged", "ConversionValueUpdated"};
  rt::sdk::Attribution::Start(std::move(config));
}

PyrelHelpShiftManager* PyrelHelpShiftManager::Instance() {
  return QmSceneInstance<PyrelHelpShiftManager>::Instance();
}

std::string PyrelHelpShiftManager::ApiKey() { return OVConfigSetting::instance()->supportApiKey; }
std::string PyrelHelpShiftManager::Domain() { return OVConfigSetting::instance()->supportDomain; }
std::string PyrelHelpShiftManager::AppId() { return OVConfigSetting::instance()->supportAppId; }

void PyrelHelpShiftManager::Awake() {
  // The SDK is installed with an empty map; the user id is added only when a screen is opened.
  configMap.clear();
  if (ApiKey().empty()) {
    rt::Debug::LogWarning("support: no API key in the settings, not installed");
    return;
  }
  rt::sdk::CustomerSupport::Install(ApiKey(), Domain(), AppId(), configMap);
}

void PyrelHelpShiftManager::Start() {
  rt::sdk::CustomerSupport::RegisterDelegate(kTypeName);
  rt::sdk::CustomerSupport::RequestUnreadCount();
}

// Looks the id up on each call, since the user can change between two openings. With no user,
// profile or id the key is still present, with an empty string as its value.
rt::sdk::CustomerSupport::ConfigMap PyrelHelpShiftManager::UserMap() const {
  std::string userId;
  if (CDUser* user = ClientData::MyUser())
    if (user->Profile) userId = user->Profile->UserID().value_or("");
  return {{"User Sequence", userId}};
}

void PyrelHelpShiftManager::ShowFAQs() {
  configMap = UserMap();
  rt::sdk::CustomerSupport::ShowFAQs(configMap);
}

void PyrelHelpShiftManager::ShowConversation() {
  configMap = UserMap();
  rt::sdk::CustomerSupport::ShowConversation(configMap);
}

void PyrelHelpShiftManager::NewConversationStarted() { rt::Debug::Log("support: conversation started"); }
void PyrelHelpShiftManager::UserRepliedToConversation() { rt::Debug::Log("support: user replied"); }
// Logs the length of the answer, not its text.
void PyrelHelpShiftManager::UserCompletedCustomerSatisfactionSurvey(const std::string& json) {
  rt::Debug::Log("Customer satisfaction information : " + std::to_string(json.size()) + " bytes");
}
void PyrelHelpShiftManager::AuthenticationFailed(const std::string& json) {
  rt::Debug::Log("Authentication failed : (" + std::to_string(json.size()) + " bytes)");
}
// The second argument is left unnamed and out of the log.
void PyrelHelpShiftManager::UserClickOnAction(const std::string& type, const std::string&) {
  rt::Debug::Log("User clicked on action: Type: " + type);
}
