/*
 * Answers for plug-in classes from three things kept under one lock: the class names made
 * available, the scripted bool answers and a log of calls. Availability gates both kinds of call:
 * for a class not made available they return at once and leave no trace in the log. Find is not
 * logged either.
 */
#include "runtime/sdk/device_plugin.h"

#include <mutex>
#include <set>

#include "runtime/base/global_reset.h"

namespace rt::sdk {
namespace {

struct PluginState {
  std::mutex lock;
  std::set<std::string> available;
  // Keyed by class and method. An answer may be set before its class is available and is kept when
  // the class is withdrawn.
  std::map<std::pair<std::string, std::string>, bool> answers;
  std::vector<PluginCall> calls;
};

PluginState& P() {
  static PluginState state;
  return state;
}

}  // namespace

bool DevicePlugin::Find(const std::string& className) {
  std::lock_guard<std::mutex> guard(P().lock);
  return P().available.count(className) != 0;
}

bool DevicePlugin::CallBool(const std::string& className, const std::string& method) {
  std::lock_guard<std::mutex> guard(P().lock);
  if (!P().available.count(className)) return false;
  // Logged before the answer is looked up, so unscripted queries show too.
  P().calls.push_back({className, method, {}});
  // find, because [] would add an entry for each unscripted query.
  auto found = P().answers.find({className, method});
  return found != P().answers.end() && found->second;
}

void DevicePlugin::Call(const std::string& className, const std::string& method, std::vector<PluginArg> args) {
  std::lock_guard<std::mutex> guard(P().lock);
  if (!P().available.count(className)) return;
  P().calls.push_back({className, method, std::move(args)});
}

void DevicePlugin::SetAvailable(const std::string& className, bool available) {
  std::lock_guard<std::mutex> guard(P().lock);
  if (available) {
    P().available.insert(className);
  } else {
    P().available.erase(className);
  }
}

void DevicePlugin::SetBoolAnswer(const std::string& className, const std::string& method, bool answer) {
  std::lock_guard<std::mutex> guard(P().lock);
  P().answers[{className, method}] = answer;
}

std::vector<PluginCall> DevicePlugin::Calls() {
  std::lock_guard<std::mutex> guard(P().lock);
  return P().calls;
}

void DevicePlugin::ClearCalls() {
  std::lock_guard<std::mutex> guard(P().lock);
  // Classes and answers stay, so a test can look at a later step's calls alone.
  P().calls.clear();
}

void DevicePlugin::Reset() {
  std::lock_guard<std::mutex> guard(P().lock);
  P().available.clear();
  P().answers.clear();
  P().calls.clear();
}
RT_GLOBAL_RESET(rt::kResetStageBindingAndSdk, "DevicePlugin::Reset", &DevicePlugin::Reset)

}  // namespace rt::sdk
