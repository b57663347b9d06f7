/*
 * Asks the outside providers for sign-in tokens and hands them to the sign-in adapter. Google's
 * calls return the answer directly. Apple's routine leaves its result in the adapter's fields,
 * while the Facebook and Twitter routines report through callbacks that run before the routine's
 * last wait. With all of the last three, a token counts only when the outcome is Success and the
 * token is not empty.
 */
#include "integration/pyrel_providers.h"

#include "integration/qm_scene_instance.h"
#include "runtime/base/crypto_random.h"
#include "runtime/base/hash.h"
#include "runtime/base/hex.h"
#include "runtime/engine/log.h"

using rt::sdk::ExternalAnswer;
using rt::sdk::ExternalOutcome;
using rt::sdk::ExternalProvider;
using rt::sdk::ExternalSignIn;

bool PyrelGoogleSignIn::HasConfiguration() {
  return ExternalSignIn::Configuration(ExternalProvider::Google).has_value();
}

void PyrelGoogleSignIn::Configure(const std::string& webClientId) {
  ExternalSignIn::SetConfiguration(ExternalProvider::Google, "requestIdToken;" + webClientId);
}

ExternalAnswer PyrelGoogleSignIn::SignInSilently() {
  return ExternalSignIn::Ask(ExternalProvider::Google, "SignInSilently");
}

ExternalAnswer PyrelGoogleSignIn::SignIn() {
  return ExternalSignIn::Ask(ExternalProvider::Google, "SignIn");
}

void PyrelGoogleSignIn::SignOut() { ExternalSignIn::Record(ExternalProvider::Google, "SignOut"); }

// ---- Apple ----

void PyrelAppleAuthAdapter::Initialize() {
  hasManager_ = ExternalSignIn::IsSupported(ExternalProvider::Apple);
}

void PyrelAppleAuthAdapter::Update() {
  // The stand-in answers inside the call; a real library's callbacks are delivered here.
}

std::string PyrelAppleAuthAdapter::GenerateNonce(const std::string& rawNonce) {
  return rt::Sha256Hex(rawNonce);
}

std::string PyrelAppleAuthAdapter::NewGuid() {
  // Sixteen bytes make the 32 hexadecimal digits that are cut up below.
  rt::Bytes b = rt::CryptoRandom::Bytes(16).value_or(rt::Bytes(16, 0));
  // Sets the GUID's version digit to 4: 0x5c becomes 0x0c, then 0x4c.
  b[6] = static_cast<uint8_t>((b[6] & 0x0f) | 0x40);
  // Sets the two variant bits, so this group starts with 8, 9, a or b: 0xff becomes 0x3f, then
  // 0xbf.
  b[8] = static_cast<uint8_t>((b[8] & 0x3f) | 0x80);
  const std::string hex = rt::ToHexLower(b);
  return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" +
         hex.substr(16, 4) + "-" + hex.substr(20, 12);
}

// Tries the quick login, and the full login one frame later if that gave no token. IsLoginDone is
// set at the end of each path. After a quick success IsLoginSuccess is already true for a frame
// before that, so a waiter should test IsLoginDone first.
rt::Routine PyrelAppleAuthAdapter::SignInWithApple() {
  if (!hasManager_) Initialize();
  IsLoginSuccess = false;
  IsLoginDone = false;
  // A new record for each attempt, so a holder of the previous one does not see it change.
  appleUser = std::make_shared<AppleUser>();
  appleUser->RawNonce = NewGuid();
  appleUser->Nonce = GenerateNonce(appleUser->RawNonce);
  if (!hasManager_) {
    // No Apple sign-in on this device: the attempt ends at once as a failure.
    IsLoginDone = true;
    co_return;
  }
  auto take = [this](const ExternalAnswer& answer) {
    if (answer.Outcome == ExternalOutcome::Success && !answer.Token.empty()) {
      appleUser->IdToken = answer.Token;
      appleUser->AuthCode = answer.Code;
      IsLoginSuccess = true;
    } else {
      IsLoginSuccess = false;
    }
  };
  take(ExternalSignIn::Ask(ExternalProvider::Apple, "QuickLogin"));
  rt::NextFrame frame;
  co_await frame;
  if (IsLoginSuccess) {
    IsLoginDone = true;
    co_return;
  }
  // This answer replaces the quick login's failure, so IsLoginSuccess reflects the last provider
  // asked.
  take(ExternalSignIn::Ask(ExternalProvider::Apple, "LoginWithAppleId"));
  IsLoginDone = true;
}

// ---- Facebook ----

PyrelFacebookManager* PyrelFacebookManager::Instance() {
  return QmSceneInstance<PyrelFacebookManager>::Instance();
}

bool PyrelFacebookManager::IsInitialized() const {
  return ExternalSignIn::IsInitialized(ExternalProvider::Facebook);
}

void PyrelFacebookManager::Initialize() {
  // Init is recorded only while the provider is not initialised, but ActivateApp on every call.
  if (!IsInitialized()) {
    ExternalSignIn::Record(ExternalProvider::Facebook, "Init");
    ExternalSignIn::SetInitialized(ExternalProvider::Facebook, true);
  }
  ExternalSignIn::Record(ExternalProvider::Facebook, "ActivateApp");
}

rt::Routine PyrelFacebookManager::Login(LoginCallback callback, bool signedInWithFacebook) {
  // Ends without calling the callback, so a caller must wait for the routine and not for the
  // callback.
  if (!IsInitialized()) {
    rt::Debug::LogError("FB Module Error::Not Initialized");
    co_return;
  }
  if (signedInWithFacebook && ExternalSignIn::IsLoggedIn(ExternalProvider::Facebook)) {
    // A null result with a token means that a live session was reused; callbacks must test result
    // before reading it.
    if (callback) callback(nullptr, ExternalSignIn::CurrentToken(ExternalProvider::Facebook));
    co_return;
  }
  ExternalAnswer answer =
      ExternalSignIn::Ask(ExternalProvider::Facebook, "LogInWithReadPermissions public_profile,email");
  auto result = std::make_shared<FacebookLoginResult>();
  std::optional<std::string> token;
  if (answer.Outcome == ExternalOutcome::Success && !answer.Token.empty()) {
    ExternalSignIn::SetLoggedIn(ExternalProvider::Facebook, true, answer.Token);
    token = answer.Token;
  } else if (answer.Outcome == ExternalOutcome::Cancel) {
    rt::Debug::Log("Login Cancelled");
    result->Cancelled = true;
  } else {
    // A Success without a token also ends here.
    result->Error = answer.Message;
  }
  // Runs before the wait below, so a routine awaiting this one finds the token in place when it
  // resumes.
  if (callback) callback(result, token);
  rt::NextFrame frame;
  co_await frame;
}

void PyrelFacebookManager::LogOut() {
  ExternalSignIn::Record(ExternalProvider::Facebook, "LogOut");
  // Without this the next Login could answer from the old session instead of asking.
  ExternalSignIn::SetLoggedIn(ExternalProvider::Facebook, false);
}

// ---- Twitter ----

PyrelTwitterManager* PyrelTwitterManager::Instance() {
  return QmSceneInstance<PyrelTwitterManager>::Instance();
}

void PyrelTwitterManager::AwakeInit() { ExternalSignIn::Record(ExternalProvider::Twitter, "AwakeInit"); }

void PyrelTwitterManager::Initialize() {
  ExternalSignIn::Record(ExternalProvider::Twitter, "Init");
  ExternalSignIn::SetInitialized(ExternalProvider::Twitter, true);
}

rt::Routine PyrelTwitterManager::Login(SuccessCallback successCallback,
                                       ErrorCallback errorCallback) {
  ExternalAnswer answer = ExternalSignIn::Ask(ExternalProvider::Twitter, "LogIn");
  // One answer leads to at most one callback. A cancel is reported as the fixed text "cancelled",
  // any other failure as the provider's own message.
  if (answer.Outcome == ExternalOutcome::Success && !answer.Token.empty()) {
    if (successCallback) successCallback(answer.Token, answer.Secret);
  } else if (errorCallback) {
    errorCallback(answer.Outcome == ExternalOutcome::Cancel ? std::string("cancelled")
                                                            : answer.Message);
  }
  rt::WaitForEndOfFrame end;
  co_await end;
}

// Records the log-out only; the stored token and secret are cleared by the sign-in adapter.
void PyrelTwitterManager::LogOut() { ExternalSignIn::Record(ExternalProvider::Twitter, "LogOut"); }
