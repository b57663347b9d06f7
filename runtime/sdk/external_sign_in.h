#pragma once
// The outside sign-in providers (Google, Facebook, Twitter, Apple) on the desktop: none can be
// reached here, so each provider records what it was asked and answers as a test tells it.
// An operation takes the oldest queued answer for that provider; with none queued it answers
// with the provider's standing answer (a failure "not scripted" unless a test set another).
// Logged-in state, configuration and support are per provider, for the checks the adapters
// make. Tokens are never part of the record. Thread-safe.

#include <optional>
#include <string>
#include <vector>

namespace rt::sdk {

enum class ExternalProvider { Google, Facebook, Twitter, Apple };

enum class ExternalOutcome { Success, Failure, Cancel };

struct ExternalAnswer {
  ExternalOutcome Outcome = ExternalOutcome::Failure;
  std::string Token;    // ID token, access token or OAuth token
  std::string Secret;   // OAuth token secret
  std::string Code;     // Apple authorisation code
  std::string Message;  // failure text
};

class ExternalSignIn {
 public:
  // The provider answers `operation` (recorded as "<operation>").
  static ExternalAnswer Ask(ExternalProvider provider, const std::string& operation);
  // A call that needs no answer (sign-out, activation, initialisation).
  static void Record(ExternalProvider provider, const std::string& operation);

  static bool IsLoggedIn(ExternalProvider provider);
  static void SetLoggedIn(ExternalProvider provider, bool loggedIn, std::string token = {});
  // The token of the logged-in session (empty when logged out).
  static std::string CurrentToken(ExternalProvider provider);

  static bool IsInitialized(ExternalProvider provider);
  static void SetInitialized(ExternalProvider provider, bool initialized);
  static bool IsSupported(ExternalProvider provider);  // true unless a test says otherwise
  static void SetSupported(ExternalProvider provider, bool supported);
  static std::optional<std::string> Configuration(ExternalProvider provider);
  static void SetConfiguration(ExternalProvider provider, std::string configuration);

  // ---- Tests ----
  static void Queue(ExternalProvider provider, ExternalAnswer answer);
  static void SetStandingAnswer(ExternalProvider provider, ExternalAnswer answer);
  static std::vector<std::string> Calls(ExternalProvider provider);
  static void Reset();
};

}  // namespace rt::sdk
