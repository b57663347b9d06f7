#pragma once
// The attribution and customer-support managers over their runtime/sdk stand-ins. The support
// screens carry the player's user id as the SDK's "User Sequence"; delegate calls are logged
// by kind only (their texts can hold what the player wrote).

#include <string>

#include "runtime/engine/component.h"
#include "runtime/sdk/attribution_support.h"

class PyrelAdjustManager : public rt::Component {
 public:
  static constexpr const char* kTypeName = "PyrelAdjustManager";
  static PyrelAdjustManager* Instance();
  // The app token comes from the deployment settings asset ("_attributionAppToken"); without one
  // the SDK is not started.
  static std::string AppToken();
  void Initialize();
};

class PyrelHelpShiftManager : public rt::Component {
 public:
  static constexpr const char* kTypeName = "PyrelHelpShiftManager";
  static PyrelHelpShiftManager* Instance();
  // From the deployment settings asset ("_supportApiKey", "_supportDomain", "_supportAppId");
  // without an API key the SDK is not installed.
  static std::string ApiKey();
  static std::string Domain();
  static std::string AppId();

  void Awake() override;
  void Start() override;
  void ShowFAQs();
  void ShowConversation();
  // Delegate calls from the SDK.
  void NewConversationStarted();
  void UserRepliedToConversation();
  void UserCompletedCustomerSatisfactionSurvey(const std::string& json);
  void AuthenticationFailed(const std::string& json);
  void UserClickOnAction(const std::string& type, const std::string& data);

  rt::sdk::CustomerSupport::ConfigMap configMap;

 private:
  rt::sdk::CustomerSupport::ConfigMap UserMap() const;
};
