#pragma once
// The outside sign-in providers as the sign-in adapter waits for them inside its routines:
// Google (silent, then interactive sign-in), Apple (quick login, then the full Apple-ID login,
// with a hashed nonce), Facebook (initialisation, login with read permissions, log-out) and
// Twitter (login with success and error callbacks, log-out). Each speaks to its runtime/sdk
// stand-in (external_sign_in.h). Logs never carry tokens, identity tokens or codes.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/engine/component.h"
#include "runtime/engine/routine.h"
#include "runtime/sdk/external_sign_in.h"

// The Google account library.
class PyrelGoogleSignIn {
 public:
  static bool HasConfiguration();
  static void Configure(const std::string& webClientId);
  static rt::sdk::ExternalAnswer SignInSilently();
  static rt::sdk::ExternalAnswer SignIn();
  static void SignOut();
  // The web client id of the back-end project (a deployment setting; empty here).
  static inline std::string WebClientId;
};

class PyrelAppleAuthAdapter : public rt::Component {
 public:
  static constexpr const char* kTypeName = "PyrelAppleAuthAdapter";
  struct AppleUser {
    std::string IdToken;
    std::string AuthCode;
    std::string RawNonce;
    std::string Nonce;
  };

  void Initialize();
  void Update() override;
  rt::Routine SignInWithApple();
  // Lower-case hexadecimal SHA-256 of the nonce's bytes (64 characters).
  static std::string GenerateNonce(const std::string& rawNonce);
  // A random GUID, 8-4-4-4-12 lower-case hexadecimal.
  static std::string NewGuid();

  bool HasManager() const { return hasManager_; }
  bool IsLoginSuccess = false;
  bool IsLoginDone = false;
  std::shared_ptr<AppleUser> appleUser;

 private:
  bool hasManager_ = false;
};

struct FacebookLoginResult {
  bool Cancelled = false;
  std::string Error;
};

class PyrelFacebookManager : public rt::Component {
 public:
  static constexpr const char* kTypeName = "PyrelFacebookManager";
  using LoginCallback = std::function<void(std::shared_ptr<FacebookLoginResult> result,
                                           std::optional<std::string> accessToken)>;
  static PyrelFacebookManager* Instance();

  bool IsInitialized() const;
  void Initialize();
  // signedInWithFacebook: the player's current sign-in is this provider's, so a live session is
  // answered at once.
  rt::Routine Login(LoginCallback callback, bool signedInWithFacebook);
  void LogOut();
};

class PyrelTwitterManager : public rt::Component {
 public:
  static constexpr const char* kTypeName = "PyrelTwitterManager";
  using SuccessCallback = std::function<void(const std::string& token, const std::string& secret)>;
  using ErrorCallback = std::function<void(const std::string& message)>;
  static PyrelTwitterManager* Instance();

  void AwakeInit();
  void Initialize();
  rt::Routine Login(SuccessCallback successCallback, ErrorCallback errorCallback);
  void LogOut();
};
