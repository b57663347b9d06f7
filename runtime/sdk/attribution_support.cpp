/*
 * Holds in memory what callers hand to two SDK classes and sends nothing on. Both classes share
 * one state and one lock, though each Reset clears just its own half. Attribution is a single
 * optional configuration whose presence means started. CustomerSupport appends a short text to a
 * call log for its actions and keeps the latest settings beside it; its getters return copies, so
 * a result does not change under the caller.
 */
#include "runtime/sdk/attribution_support.h"
#include "runtime/base/global_reset.h"

#include <memory>
#include <mutex>

#include "runtime/base/global_reset.h"

namespace rt::sdk {
namespace {

// The lock is not recursive: a method that holds it must not call another method of either class.
struct State {
  std::mutex lock;
  std::unique_ptr<AttributionConfig> attribution;
  bool installed = false;
  int unread = 0;
  std::vector<std::string> calls;
  CustomerSupport::ConfigMap lastScreen;
  CustomerSupport::ConfigMap installConfig;
  std::vector<std::string> installIds;
};

// Built on the first call, which the language makes thread-safe, so it is ready even when another
// file's static initialiser gets here first.
State& S() {
  static State state;
  return state;
}

}  // namespace

void Attribution::Start(AttributionConfig config) {
  std::lock_guard<std::mutex> guard(S().lock);
  S().attribution = std::make_unique<AttributionConfig>(std::move(config));
}

bool Attribution::IsStarted() {
  std::lock_guard<std::mutex> guard(S().lock);
  return S().attribution != nullptr;
}

// The pointer outlives the guard but not the object: a later Start or Reset frees the
// configuration, so use it before either can run and do not store it.
const AttributionConfig* Attribution::Config() {
  std::lock_guard<std::mutex> guard(S().lock);
  return S().attribution.get();
}

void Attribution::Reset() {
  std::lock_guard<std::mutex> guard(S().lock);
  S().attribution.reset();
}
RT_GLOBAL_RESET(rt::kResetStageBindingAndSdk, "Attribution::Reset", &Attribution::Reset)

void CustomerSupport::Install(const std::string& apiKey, const std::string& domain,
                              const std::string& appId, const ConfigMap& config) {
  std::lock_guard<std::mutex> guard(S().lock);
  // A second Install replaces the ids and settings but adds another log entry. The key is kept
  // here and stays out of the log.
  S().installIds = {apiKey, domain, appId};
  S().installed = true;
  S().installConfig = config;
  S().calls.push_back("Install");
}

bool CustomerSupport::IsInstalled() {
  std::lock_guard<std::mutex> guard(S().lock);
  return S().installed;
}

void CustomerSupport::RegisterDelegate(const std::string& name) {
  std::lock_guard<std::mutex> guard(S().lock);
  S().calls.push_back("Delegate " + name);
}

int CustomerSupport::RequestUnreadCount() {
  std::lock_guard<std::mutex> guard(S().lock);
  S().calls.push_back("Unread");
  return S().unread;
}

void CustomerSupport::ShowFAQs(const ConfigMap& config) {
  std::lock_guard<std::mutex> guard(S().lock);
  S().calls.push_back("FAQs");
  // Just the newest screen's settings are held; the last "FAQs" or "Conversation" entry in the log
  // tells which screen they belong to.
  S().lastScreen = config;
}

void CustomerSupport::ShowConversation(const ConfigMap& config) {
  std::lock_guard<std::mutex> guard(S().lock);
  S().calls.push_back("Conversation");
  S().lastScreen = config;
}

void CustomerSupport::SetUnreadCount(int count) {
  std::lock_guard<std::mutex> guard(S().lock);
  S().unread = count;
}

std::vector<std::string> CustomerSupport::Calls() {
  std::lock_guard<std::mutex> guard(S().lock);
  return S().calls;
}

CustomerSupport::ConfigMap CustomerSupport::LastScreenConfig() {
  std::lock_guard<std::mutex> guard(S().lock);
  return S().lastScreen;
}

CustomerSupport::ConfigMap CustomerSupport::InstallConfig() {
  std::lock_guard<std::mutex> guard(S().lock);
  return S().installConfig;
}

std::vector<std::string> CustomerSupport::InstallIds() {
  std::lock_guard<std::mutex> guard(S().lock);
  return S().installIds;
}

void CustomerSupport::Reset() {
  std::lock_guard<std::mutex> guard(S().lock);
  S().installIds.clear();
  S().installed = false;
  S().unread = 0;
  S().calls.clear();
  S().lastScreen.clear();
  S().installConfig.clear();
}
RT_GLOBAL_RESET(rt::kResetStageBindingAndSdk, "CustomerSupport::Reset", &CustomerSupport::Reset)

}  // namespace rt::sdk

