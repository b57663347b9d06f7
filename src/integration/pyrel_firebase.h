#pragma once
// The mobile back-end: its start-up check, the authentication state that sign-in writes and the
// platform manager reads, analytics events and the push topic of cloud messages, over the
// back-end SDK stand-in (runtime/sdk/mobile_backend.h). Logs name operations and outcomes only,
// never message bodies, user ids or tokens.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "integration/qm_value_records.h"
#include "runtime/engine/component.h"
#include "runtime/sdk/mobile_backend.h"


struct AnalyticsMessage {
  std::string category;
  std::string eventName;
  Pair<std::string, std::string> param1;
  Pair<std::string, std::string> param2;
  Pair<std::string, int64_t> value1long;
  Pair<std::string, int64_t> value2long;
  Pair<std::string, int64_t> value3long;
  Pair<std::string, int64_t> value1double;
  Pair<std::string, int64_t> value2double;
  Pair<std::string, int64_t> value3double;
};

class IAnalyticsHandler {
 public:
  virtual ~IAnalyticsHandler() = default;
  virtual void SetAnalyticsMessageQueue(AnalyticsMessage message) = 0;
};

class PyrelFirebaseAnalytics : public rt::Component, public IAnalyticsHandler {
 public:
  static constexpr const char* kTypeName = "PyrelFirebaseAnalytics";
  void Initialize(std::function<void()> callbackFinished);
  void AnalyticsAppOpen();
  void LogCustomEvent(const std::string& category, const std::string& eventName,
                      const std::string& param1, const std::string& param2, int64_t value1,
                      int64_t value2, int64_t value3);
  void AnalyticsLevelStart(const std::string& levelName);
  void AnalyticsLevelEnd(const std::string& levelName, bool isSuccess);
  void SetAnalyticsMessageQueue(AnalyticsMessage message) override;
  bool CheckMessageQueue();
  // Every queued message goes to the back-end as a custom event.
  void SendLogToFirebase();

  std::deque<AnalyticsMessage> analyticsMessageQueue;
  bool isInitialized = false;
};

class PyrelFirebaseCloudMessage : public rt::Component {
 public:
  static constexpr const char* kTypeName = "PyrelFirebaseCloudMessage";
  void Initialize();
  void Subscribe();
  void Unsubscribe();
  static bool LogTaskCompletion(const rt::sdk::BackendTask& task, const std::string& operation);

  bool isInitialized = false;
  std::string topic = "Default";
};

class PyrelFirebaseManager : public rt::Component {
 public:
  static constexpr const char* kTypeName = "PyrelFirebaseManager";
  static PyrelFirebaseManager* Instance();

  void CheckFirebaseVersion();
  void SetUpAnalytics();
  void SetUpCloudMessage();
  static void SetUpAuth();
  void Subscribe();
  void Unsubscribe();
  void SetSubscribeState(bool state);

  // Shared with the sign-in adapter; main thread.
  static inline bool Auth = false;  // the authentication handle is set up
  static inline std::shared_ptr<rt::sdk::BackendUser> User;
  static inline std::optional<std::string> AccessToken;  // never logged
  static inline bool IsAvailable = false;
  static void ResetForTests();

  PyrelFirebaseAnalytics* analytics = nullptr;
  PyrelFirebaseCloudMessage* cloudMessage = nullptr;

  void Awake() override;
};
