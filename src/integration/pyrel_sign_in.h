#pragma once
// The platform layer's account front: signs the player in to the mobile back-end with one of
// five identity providers, fetches a fresh back-end ID token, remembers which provider was used
// so the next start signs in again without asking, and signs out or deletes the back-end
// account. The back-end user id becomes the network core's user id.
//
// Every sign-in starts from a clean state (no user, token or provider answer of an earlier
// attempt survives into this one) and ends by calling back once; success is read from the state
// afterwards, and a failure leaves its reason in LastError. The cached provider and id live in
// the encrypted preferences; provider tokens and secrets only in the platform secret store.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/ov_www.h"
#include "runtime/engine/component.h"
#include "runtime/engine/routine.h"
#include "runtime/sdk/mobile_backend.h"

enum class eLoginPlatform : int32_t { None = 0, guest = 1, google = 2, apple = 3, facebook = 4, twitter = 5 };

class PyrelAppleAuthAdapter;

class PyrelPlatformAdapter : public rt::Component {
 public:
  static constexpr const char* kTypeName = "PyrelPlatformAdapter";
  using Callback = std::function<void()>;
  using DeleteCallback = std::function<void(bool deleted)>;

  static constexpr const char* PLATFORM_PREF_KEY = "Signed Platform";
  static constexpr const char* ID_PREF_KEY = "Signed ID";
  static constexpr const char* TOKEN_PREF_KEY = "Signed Token";
  static constexpr const char* SECRET_PREF_KEY = "Signed Secret";

  static inline bool IsSignedIn = false;
  static bool IsProcessEnded() { return IsSignedIn; }
  static inline eLoginPlatform CurrentPlatform = eLoginPlatform::None;
  // Why the last sign-in or deletion did not complete; empty after a success.
  static inline std::string LastError;

  static bool IsCachedPlatformExist();
  static int32_t CachedPlatform();
  static std::string CachedID();
  static std::string CachedToken();
  static std::string CachedSecret();

  void LogInAppStart(Callback callback);
  void LogIn(eLoginPlatform platform, bool cachedLogin, Callback callback);
  void LogOut(Callback callback);
  rt::Routine DeleteUserCoroutine(DeleteCallback callback);

  static void SetPlatformAndID(const std::string& id, eLoginPlatform platform);
  static void ClearPlatformAndID();
  static void SetTokenAndSecret(const std::string& token, const std::string& secret);
  static void ClearTokenAndSecret();
  static void ClearAllPrefData();

  rt::Routine GetIdTokenCoroutine(std::optional<rt::sdk::BackendCredential> credential);
  rt::Routine GetIdTokenAnonymousCoroutine();
  rt::Routine GetAcessTokenCoroutine();
  void SetLoginInfo(const std::string& platformId, const std::optional<std::string>& accessToken,
                    eLoginPlatform platform);

  PyrelAppleAuthAdapter* appleAuthAdapter = nullptr;
  std::optional<std::string> fbToken;  // this attempt's Facebook token only

  static void ResetForTests();

 private:
  void BeginAttempt();
  // Records the sign-in when this attempt produced a user with an id and a token.
  bool CompletionCheck(eLoginPlatform platform);
  void SignOutProvider(eLoginPlatform platform);

  rt::Routine LoginGuest(bool cachedLogin, Callback callback);
  rt::Routine LoginGoogle(bool cachedLogin, Callback callback);
  rt::Routine LoginApple(bool cachedLogin, Callback callback);
  rt::Routine LoginFacebook(bool cachedLogin, Callback callback);
  rt::Routine LoginTwitter(bool cachedLogin, Callback callback);
  // The cached path: the authentication service still has a current user.
  rt::Routine CachedCurrentUser(eLoginPlatform platform, Callback callback);
};

// A web request prepared by its caller and handed to the network manager to send.
struct PyrelWebRequest {
  std::string url;
  OVWWW::OVHttpMethod method = OVWWW::OVHttpMethod::Get;
  OVWWW::Headers headers;  // sent with POST (the platform's GET carries none)
  OVDictionaryPtr body;  // POST only; none sends an empty form
};

class PyrelNetworkManager : public rt::Component {
 public:
  static constexpr const char* kTypeName = "PyrelNetworkManager";
  static PyrelNetworkManager* Instance();

  // Registers the int-to-long JSON importer, so JSON integers fill 64-bit members everywhere.
  void Start() override;

  using SendCallback = std::function<void(const std::string& body)>;
  using SendFailed = std::function<void(const std::string& error)>;
  // Sends the request on this component and remembers it as the last one started; the callback
  // gets the answer's body (also an empty one). A transport error or an error status is logged
  // with the request's address and reaches `failed` when given; the callback is then not run.
  void SendToServer(PyrelWebRequest request, SendCallback callback, SendFailed failed = nullptr);
  // The send started last whose answer has not come back yet, or none.
  const OVHttpHandle& LastSend() const { return lastSend_; }

  void LoginAppStart(PyrelPlatformAdapter::Callback callback);
  void LoginCached(eLoginPlatform platform, PyrelPlatformAdapter::Callback callback);
  void LoginNew(eLoginPlatform platform, PyrelPlatformAdapter::Callback callback);
  void LogOut(PyrelPlatformAdapter::Callback callback);
  void DeleteUser(PyrelPlatformAdapter::DeleteCallback callback);
  bool CheckIfGuestMode() const;
  static bool IsWebError(int32_t code, int32_t networkType);

  PyrelPlatformAdapter* platformAdapter = nullptr;

 private:
  OVHttpHandle lastSend_;
};
