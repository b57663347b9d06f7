/*
 * Scripts sign-in providers: tests load answers and flags per provider, and callers draw on them
 * through Ask and the state queries. Everything sits in one map under one lock, and a provider's
 * entry appears with its defaults the first time any method names it. Ask only hands out an
 * answer: a success does not mark the provider as logged in, so the caller has to follow it with
 * SetLoggedIn.
 */
#include "runtime/sdk/external_sign_in.h"
#include "runtime/base/global_reset.h"

#include <deque>
#include <map>
#include <mutex>

namespace rt::sdk {
namespace {

// The defaults here are what a provider reports before anything is set, and again after Reset.
struct Provider {
  std::deque<ExternalAnswer> queued;
  // Used once the queue is empty. No value means the built-in "not scripted" failure.
  std::optional<ExternalAnswer> standing;
  std::vector<std::string> calls;
  bool loggedIn = false;
  std::string token;
  bool initialized = false;
  bool supported = true;
  std::optional<std::string> configuration;
};

struct State {
  std::mutex lock;
  std::map<ExternalProvider, Provider> providers;
};

State& S() {
  static State state;
  return state;
}

}  // namespace

ExternalAnswer ExternalSignIn::Ask(ExternalProvider provider, const std::string& operation) {
  std::lock_guard<std::mutex> guard(S().lock);
  // The reference points into the map, so it must not be used after the guard is released, when
  // Reset could destroy the entry.
  Provider& p = S().providers[provider];
  p.calls.push_back(operation);
  if (!p.queued.empty()) {
    // Moved out before pop_front destroys the element. With A queued and B standing, three calls
    // get A, B, B.
    ExternalAnswer answer = std::move(p.queued.front());
    p.queued.pop_front();
    return answer;
  }
  // Returned as a copy, so it serves any number of calls.
  if (p.standing) return *p.standing;
  ExternalAnswer none;
  none.Message = "not scripted";
  return none;
}

void ExternalSignIn::Record(ExternalProvider provider, const std::string& operation) {
  std::lock_guard<std::mutex> guard(S().lock);
  S().providers[provider].calls.push_back(operation);
}

bool ExternalSignIn::IsLoggedIn(ExternalProvider provider) {
  std::lock_guard<std::mutex> guard(S().lock);
  return S().providers[provider].loggedIn;
}

void ExternalSignIn::SetLoggedIn(ExternalProvider provider, bool loggedIn, std::string token) {
  std::lock_guard<std::mutex> guard(S().lock);
  Provider& p = S().providers[provider];
  p.loggedIn = loggedIn;
  // Logging out drops the token, even one passed in with the call, so CurrentToken can never
  // return a token for a logged-out provider.
  p.token = loggedIn ? std::move(token) : std::string();
}

std::string ExternalSignIn::CurrentToken(ExternalProvider provider) {
  std::lock_guard<std::mutex> guard(S().lock);
  return S().providers[provider].token;
}

bool ExternalSignIn::IsInitialized(ExternalProvider provider) {
  std::lock_guard<std::mutex> guard(S().lock);
  return S().providers[provider].initialized;
}

void ExternalSignIn::SetInitialized(ExternalProvider provider, bool initialized) {
  std::lock_guard<std::mutex> guard(S().lock);
  S().providers[provider].initialized = initialized;
}

bool ExternalSignIn::IsSupported(ExternalProvider provider) {
  std::lock_guard<std::mutex> guard(S().lock);
  return S().providers[provider].supported;
}

void ExternalSignIn::SetSupported(ExternalProvider provider, bool supported) {
  std::lock_guard<std::mutex> guard(S().lock);
  S().providers[provider].supported = supported;
}

std::optional<std::string> ExternalSignIn::Configuration(ExternalProvider provider) {
  std::lock_guard<std::mutex> guard(S().lock);
  return S().providers[provider].configuration;
}

void ExternalSignIn::SetConfiguration(ExternalProvider provider, std::string configuration) {
  std::lock_guard<std::mutex> guard(S().lock);
  S().providers[provider].configuration = std::move(configuration);
}

void ExternalSignIn::Queue(ExternalProvider provider, ExternalAnswer answer) {
  std::lock_guard<std::mutex> guard(S().lock);
  S().providers[provider].queued.push_back(std::move(answer));
}

void ExternalSignIn::SetStandingAnswer(ExternalProvider provider, ExternalAnswer answer) {
  std::lock_guard<std::mutex> guard(S().lock);
  S().providers[provider].standing = std::move(answer);
}

std::vector<std::string> ExternalSignIn::Calls(ExternalProvider provider) {
  std::lock_guard<std::mutex> guard(S().lock);
  return S().providers[provider].calls;
}

void ExternalSignIn::Reset() {
  std::lock_guard<std::mutex> guard(S().lock);
  // Dropping the entries restores the defaults, since the next access builds a new one: supported
  // again, logged out, nothing queued.
  S().providers.clear();
}
RT_GLOBAL_RESET(rt::kResetStageBindingAndSdk, "ExternalSignIn::Reset", &ExternalSignIn::Reset)

}  // namespace rt::sdk
