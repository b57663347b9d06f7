#pragma once
// Device plug-in classes reached by their full class name with static calls (int, long and text
// arguments), as the local-notification library is. On the desktop no library is there: a class
// is "found" only when a test makes it available; every call to it is recorded, and the bool
// queries answer what the test set (false otherwise). Thread-safe.

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace rt::sdk {

using PluginArg = std::variant<int32_t, int64_t, std::string>;

struct PluginCall {
  std::string className;
  std::string method;
  std::vector<PluginArg> args;
};

class DevicePlugin {
 public:
  // Whether a handle to the class can be made.
  static bool Find(const std::string& className);
  // False without a handle.
  static bool CallBool(const std::string& className, const std::string& method);
  // Nothing without a handle.
  static void Call(const std::string& className, const std::string& method, std::vector<PluginArg> args);

  // ---- Tests ----
  static void SetAvailable(const std::string& className, bool available);
  static void SetBoolAnswer(const std::string& className, const std::string& method, bool answer);
  static std::vector<PluginCall> Calls();
  static void ClearCalls();
  static void Reset();
};

}  // namespace rt::sdk
