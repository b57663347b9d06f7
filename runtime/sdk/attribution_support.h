#pragma once
// The attribution and customer-support SDKs on the desktop: each records its configuration and
// the screens asked for; the support SDK's unread count is whatever a test set. Values that
// could identify a person are kept only as given to the SDK, never logged. Thread-safe.

#include <map>
#include <string>
#include <vector>

namespace rt::sdk {

struct AttributionConfig {
  std::string AppToken;
  bool Production = false;
  std::string LogLevel;
  bool SendInBackground = false;
  bool LaunchDeferredDeepLink = false;
  std::vector<std::string> Delegates;  // the handler names registered
};

class Attribution {
 public:
  static void Start(AttributionConfig config);
  static bool IsStarted();
  static const AttributionConfig* Config();  // none before Start
  static void Reset();
};

class CustomerSupport {
 public:
  using ConfigMap = std::map<std::string, std::string>;

  static void Install(const std::string& apiKey, const std::string& domain,
                      const std::string& appId, const ConfigMap& config);
  static bool IsInstalled();
  static void RegisterDelegate(const std::string& name);
  static int RequestUnreadCount();  // the count a test set (0 by default)
  static void ShowFAQs(const ConfigMap& config);
  static void ShowConversation(const ConfigMap& config);

  // ---- Tests ----
  static void SetUnreadCount(int count);
  // "Install", "Delegate <name>", "Unread", "FAQs", "Conversation", in order.
  static std::vector<std::string> Calls();
  static ConfigMap LastScreenConfig();
  static ConfigMap InstallConfig();
  // The API key, domain and app id of the last install, as given.
  static std::vector<std::string> InstallIds();
  static void Reset();
};

}  // namespace rt::sdk
