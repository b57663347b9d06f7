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
  // Deployment setting (12 lower-case letters and digits).
  static inline std::string AppToken = "loopbacktokn";
  void Initialize();
};

class PyrelHelpShiftManager : public rt::Component {
 public:
  static constexpr const char* kTypeName = "PyrelHelpShiftManager";
  static PyrelHelpShiftManager* Instance();
  // Deployment settings.
  static inline std::string ApiKey = "00000000000000000000000000000000";
  static inline std::string Domain = "support.invalid";
  static inline std::string AppId = "loopback_app";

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
