/*
 * Signs the player in to the back-end, signs out and deletes accounts, and sends the network
 * front's web requests. For guest, Google, Facebook and Twitter, a flow clears the last attempt,
 * obtains a back-end user, fetches that user's access token and lets CompletionCheck decide. The
 * steps return nothing: they pass results through the static User and AccessToken of
 * PyrelFirebaseManager, so their order matters. The login callback carries no result either; a
 * completed sign-in leaves LastError empty, a failed one leaves the reason there.
 */
#include "integration/pyrel_sign_in.h"

#include "integration/cryp_player_prefs.h"
#include "integration/pyrel_firebase.h"
#include "integration/pyrel_providers.h"
#include "integration/qm_scene_instance.h"
#include "integration/zozaz_play_manager.h"
#include "network/json/qm_net_function.h"
#include "network/qm_network.h"
#include "platform/ov_secret_store.h"
#include "runtime/engine/application.h"
#include "runtime/engine/log.h"
#include "assets/qm_reset_stage.h"

using rt::sdk::BackendCredential;
using rt::sdk::BackendTaskPtr;
using rt::sdk::MobileBackend;

namespace {

void SetNetworkUserId(const std::string& id) {
  if (QmNetwork* network = QmNetwork::Get()) network->SetUserID(id);
}

// Waits for the task to end, not to succeed: a caller must still test IsCompletedSuccessfully. The
// lambda keeps its own copy of the task pointer for as long as the wait lasts.
rt::WaitUntil WaitForThreadedTask(BackendTaskPtr task) {
  return rt::WaitUntil{[task] { return !task || task->IsCompleted(); }};
}

// The first reason wins. After "Google sign-in cancelled", the later "sign-in incomplete" from
// CompletionCheck is ignored. This relies on BeginAttempt or the deletion routine emptying
// LastError beforehand.
void Fail(const std::string& reason) {
  if (PyrelPlatformAdapter::LastError.empty()) PyrelPlatformAdapter::LastError = reason;
}

}  // namespace

// ---- Cache ----

bool PyrelPlatformAdapter::IsCachedPlatformExist() {
  return CrypPlayerPrefs::IsExist(PLATFORM_PREF_KEY);
}
int32_t PyrelPlatformAdapter::CachedPlatform() { return CrypPlayerPrefs::GetInt(PLATFORM_PREF_KEY, 0); }
std::string PyrelPlatformAdapter::CachedID() { return CrypPlayerPrefs::GetString(ID_PREF_KEY, ""); }
// The provider's token and secret live in the platform secret store, not among the sealed
// preferences. The Twitter flow fills them and reads them back.
std::string PyrelPlatformAdapter::CachedToken() { return OVSecretStore::Get(TOKEN_PREF_KEY); }
std::string PyrelPlatformAdapter::CachedSecret() { return OVSecretStore::Get(SECRET_PREF_KEY); }

// The platform and the id belong together, so one Save follows both writes. LogInAppStart uses the
// saved platform at the next start.
void PyrelPlatformAdapter::SetPlatformAndID(const std::string& id, eLoginPlatform platform) {
  CrypPlayerPrefs::SetInt(PLATFORM_PREF_KEY, static_cast<int32_t>(platform));
  CrypPlayerPrefs::SetString(ID_PREF_KEY, id);
  CrypPlayerPrefs::Save();
}

// Writes 0 and an empty id instead of deleting the entries. The text "0" is not empty, so
// IsCachedPlatformExist stays true afterwards, which is why LogInAppStart also tests for 0.
void PyrelPlatformAdapter::ClearPlatformAndID() {
  CrypPlayerPrefs::SetInt(PLATFORM_PREF_KEY, 0);
  CrypPlayerPrefs::SetString(ID_PREF_KEY, "");
  CrypPlayerPrefs::Save();
}

void PyrelPlatformAdapter::SetTokenAndSecret(const std::string& token, const std::string& secret) {
  OVSecretStore::Set(TOKEN_PREF_KEY, token);
  OVSecretStore::Set(SECRET_PREF_KEY, secret);
}

void PyrelPlatformAdapter::ClearTokenAndSecret() {
  OVSecretStore::Erase(TOKEN_PREF_KEY);
  OVSecretStore::Erase(SECRET_PREF_KEY);
}

void PyrelPlatformAdapter::ClearAllPrefData() {
  ClearPlatformAndID();
  ClearTokenAndSecret();
}

// Resets the statics only; the saved platform, id, token and secret stay where they are.
void PyrelPlatformAdapter::ResetForTests() {
  IsSignedIn = false;
  CurrentPlatform = eLoginPlatform::None;
  LastError.clear();
}
RT_GLOBAL_RESET(kQmResetStageIntegration, "PyrelPlatformAdapter::ResetForTests", &PyrelPlatformAdapter::ResetForTests)

// ---- Back-end steps ----

rt::Routine PyrelPlatformAdapter::GetIdTokenAnonymousCoroutine() {
  BackendTaskPtr task = MobileBackend::SignInAnonymously();
  rt::WaitUntil wait = WaitForThreadedTask(task);
  co_await wait;
  // Success needs both a completed task and a user. Otherwise User keeps the empty state that
  // BeginAttempt gave it, and the next step stops for lack of a user.
  if (task->IsCompletedSuccessfully() && task->User()) {
    PyrelFirebaseManager::User = task->User();
  } else {
    rt::Debug::LogWarning(std::string("SignInAnonymously ") +
                          (task->IsCanceled() ? "was canceled" : "encountered an error"));
    Fail("anonymous sign-in failed: " + task->Error());
  }
}

// Trades a provider's token for a back-end user and leaves that user in
// PyrelFirebaseManager::User. The credential is taken by value because the routine outlives the
// call that started it.
rt::Routine PyrelPlatformAdapter::GetIdTokenCoroutine(std::optional<BackendCredential> credential) {
  if (!credential) {
    rt::Debug::LogError("GetIdTokenCoroutine: no credential");
    // Clears any earlier user, so that the token step cannot go on with it.
    PyrelFirebaseManager::User.reset();
    Fail("no credential");
    co_return;
  }
  BackendTaskPtr task = MobileBackend::SignInWithCredential(*credential);
  rt::WaitUntil wait = WaitForThreadedTask(task);
  co_await wait;
  if (task->IsCompletedSuccessfully() && task->User()) {
    PyrelFirebaseManager::User = task->User();
  } else {
    rt::Debug::LogWarning(std::string("SignInWithCredential ") +
                          (task->IsCanceled() ? "was canceled" : "encountered an error"));
    Fail("back-end sign-in failed: " + task->Error());
  }
}

rt::Routine PyrelPlatformAdapter::GetAcessTokenCoroutine() {
  // The flows may come here after a failed sign-in step. Dropping the token keeps CompletionCheck
  // from accepting an old one, and Fail leaves the earlier step's reason in place.
  if (!PyrelFirebaseManager::User) {
    rt::Debug::LogError("GetAcessTokenCoroutine: no user");
    PyrelFirebaseManager::AccessToken.reset();
    Fail("no back-end user");
    co_return;
  }
  BackendTaskPtr task = MobileBackend::GetIdToken(PyrelFirebaseManager::User->UserId, true);
  rt::WaitUntil wait = WaitForThreadedTask(task);
  co_await wait;
  // An empty token text counts as a failure, so this routine does not store an empty AccessToken.
  if (task->IsCompletedSuccessfully() && !task->Text().empty()) {
    PyrelFirebaseManager::AccessToken = task->Text();
  } else {
    rt::Debug::LogWarning(std::string("GetIdToken ") +
                          (task->IsCanceled() ? "was canceled" : "encountered an error"));
    Fail("token fetch failed: " + task->Error());
  }
}

void PyrelPlatformAdapter::SetLoginInfo(const std::string& platformId,
                                        const std::optional<std::string>& accessToken,
                                        eLoginPlatform platform) {
  if (platformId.empty() || !accessToken || accessToken->empty())
    rt::Debug::LogError("LoginPlatform encountered an error: Parameter is NULL");
  CurrentPlatform = platform;
  SetPlatformAndID(platformId, platform);
  IsSignedIn = true;
  // The server is told the back-end user's id; platformId is used only when there is no such user.
  // From CompletionCheck the two are the same.
  SetNetworkUserId(PyrelFirebaseManager::User ? PyrelFirebaseManager::User->UserId : platformId);
  if (ZozazPlayManager* analytics = ZozazPlayManager::Find()) analytics->LoginApp();
}

// ---- Flows ----

void PyrelPlatformAdapter::BeginAttempt() {
  // Nothing of an earlier attempt may complete this one.
  PyrelFirebaseManager::User.reset();
  PyrelFirebaseManager::AccessToken.reset();
  fbToken.reset();
  LastError.clear();
  // A login can start before the back-end's start-up check has answered, so the flag may still be
  // unset here.
  if (!PyrelFirebaseManager::Auth) PyrelFirebaseManager::SetUpAuth();
}

// The single decision on an attempt: it needs a user, a non-empty user id and an access token.
// Only then are the platform and id saved. A failure leaves the saved pair alone, so LogInAppStart
// can try it again at the next start.
bool PyrelPlatformAdapter::CompletionCheck(eLoginPlatform platform) {
  const auto& user = PyrelFirebaseManager::User;
  if (user && !user->UserId.empty() && PyrelFirebaseManager::AccessToken) {
    SetLoginInfo(user->UserId, PyrelFirebaseManager::AccessToken, platform);
    LastError.clear();
    return true;
  }
  Fail("sign-in incomplete");
  return false;
}

void PyrelPlatformAdapter::LogInAppStart(Callback callback) {
  const int32_t cached = CachedPlatform();
  // Both tests are needed: the first is false when nothing readable was saved, the second catches
  // the 0 written at log-out.
  if (IsCachedPlatformExist() && cached != 0) {
    LogIn(static_cast<eLoginPlatform>(cached), true, std::move(callback));
    return;
  }
  if (callback) callback();
}

// Starts the routine of one platform and returns at once; the result comes later through the
// callback. With cachedLogin true, the guest, Google, Facebook and Twitter flows first try the
// user the back-end still remembers.
void PyrelPlatformAdapter::LogIn(eLoginPlatform platform, bool cachedLogin, Callback callback) {
  switch (platform) {
    case eLoginPlatform::guest: StartRoutine(LoginGuest(cachedLogin, std::move(callback))); break;
    case eLoginPlatform::google: StartRoutine(LoginGoogle(cachedLogin, std::move(callback))); break;
    case eLoginPlatform::apple: StartRoutine(LoginApple(cachedLogin, std::move(callback))); break;
    case eLoginPlatform::facebook:
      StartRoutine(LoginFacebook(cachedLogin, std::move(callback)));
      break;
    case eLoginPlatform::twitter: StartRoutine(LoginTwitter(cachedLogin, std::move(callback))); break;
    default: break;
  }
}

// Reuses the back-end's current user, so no provider is asked and only a new access token is
// fetched. It calls the callback itself, so the flows that hand over to it return without calling
// it again.
rt::Routine PyrelPlatformAdapter::CachedCurrentUser(eLoginPlatform platform, Callback callback) {
  PyrelFirebaseManager::User = MobileBackend::CurrentUser();
  rt::Routine token = GetAcessTokenCoroutine();
  co_await token;
  // Drops the stored Twitter pair after a failure, so that the next full Twitter login asks the
  // provider again.
  if (!CompletionCheck(platform) && platform == eLoginPlatform::twitter) ClearTokenAndSecret();
  if (callback) callback();
}

rt::Routine PyrelPlatformAdapter::LoginGuest(bool cachedLogin, Callback callback) {
  BeginAttempt();
  // A cached login without a current user falls through to a full anonymous sign-in.
  if (cachedLogin && MobileBackend::CurrentUser()) {
    rt::Routine cached = CachedCurrentUser(eLoginPlatform::guest, std::move(callback));
    co_await cached;
    co_return;
  }
  rt::Routine signIn = GetIdTokenAnonymousCoroutine();
  co_await signIn;
  // Runs even if the sign-in failed: with no User it ends early and the first reason stays in
  // LastError.
  rt::Routine token = GetAcessTokenCoroutine();
  co_await token;
  CompletionCheck(eLoginPlatform::guest);
  if (callback) callback();
}

rt::Routine PyrelPlatformAdapter::LoginGoogle(bool cachedLogin, Callback callback) {
  BeginAttempt();
  if (cachedLogin && MobileBackend::CurrentUser()) {
    rt::Routine cached = CachedCurrentUser(eLoginPlatform::google, std::move(callback));
    co_await cached;
    co_return;
  }
  // The configuration is stored before the first question to the provider and then left as it is.
  if (!PyrelGoogleSignIn::HasConfiguration()) PyrelGoogleSignIn::Configure(PyrelGoogleSignIn::WebClientId);
  std::optional<std::string> googleIdToken;
  rt::sdk::ExternalAnswer silent = PyrelGoogleSignIn::SignInSilently();
  // The silent answer decides the path. A token is used at once, a failure leads to the
  // interactive sign-in one frame later, and a cancel ends the attempt without a second prompt.
  if (silent.Outcome == rt::sdk::ExternalOutcome::Success && !silent.Token.empty()) {
    googleIdToken = silent.Token;
  } else if (silent.Outcome == rt::sdk::ExternalOutcome::Failure) {
    rt::Debug::LogWarning("Google silent sign-in failed");
    rt::NextFrame frame;
    co_await frame;
    rt::sdk::ExternalAnswer asked = PyrelGoogleSignIn::SignIn();
    if (asked.Outcome == rt::sdk::ExternalOutcome::Success && !asked.Token.empty())
      googleIdToken = asked.Token;
    else
      Fail(asked.Outcome == rt::sdk::ExternalOutcome::Cancel ? "Google sign-in cancelled"
                                                              : "Google sign-in failed");
  } else {
    rt::Debug::Log("Google silent sign-in cancelled");
    Fail("Google sign-in cancelled");
  }
  // Without a Google token both back-end steps are skipped. BeginAttempt has already cleared User,
  // so CompletionCheck then fails.
  if (googleIdToken) {
    rt::Routine signIn = GetIdTokenCoroutine(BackendCredential{"google.com", *googleIdToken, ""});
    co_await signIn;
    rt::Routine token = GetAcessTokenCoroutine();
    co_await token;
  }
  CompletionCheck(eLoginPlatform::google);
  if (callback) callback();
}

rt::Routine PyrelPlatformAdapter::LoginApple(bool, Callback callback) {
  // Clears the previous attempt's user and token, although no new ones are fetched in this flow.
  BeginAttempt();
  // The Apple answer is never exchanged for a back-end account here: say so instead of
  // failing without a reason.
  Fail("Apple sign-in is not supported");
  // The frame's wait makes the callback arrive after LogIn has returned, as a caller of an
  // asynchronous login expects.
  rt::NextFrame frame;
  co_await frame;
  if (callback) callback();
}

rt::Routine PyrelPlatformAdapter::LoginFacebook(bool cachedLogin, Callback callback) {
  BeginAttempt();
  if (cachedLogin && MobileBackend::CurrentUser()) {
    rt::Routine cached = CachedCurrentUser(eLoginPlatform::facebook, std::move(callback));
    co_await cached;
    co_return;
  }
  if (PyrelFacebookManager* facebook = PyrelFacebookManager::Instance()) {
    // Login reports through this callback before its routine ends, so fbToken is settled once the
    // await returns. CurrentPlatform is not touched by BeginAttempt and still names the present
    // sign-in, which tells Login whether a live Facebook session may be reused.
    rt::Routine login = facebook->Login(
        [this](std::shared_ptr<FacebookLoginResult> result, std::optional<std::string> token) {
          // The token is tested first because a reused session comes with a null result.
          if (token) fbToken = std::move(token);
          else if (result) Fail(result->Cancelled ? "Facebook login cancelled" : "Facebook login failed");
        },
        CurrentPlatform == eLoginPlatform::facebook);
    co_await login;
  }
  if (fbToken) {
    rt::Routine signIn = GetIdTokenCoroutine(BackendCredential{"facebook.com", *fbToken, ""});
    co_await signIn;
    rt::Routine token = GetAcessTokenCoroutine();
    co_await token;
  } else {
    // Takes effect only if no reason is set yet, for example when Login ended without calling back
    // because Facebook was not initialised.
    Fail("Facebook gave no token");
  }
  CompletionCheck(eLoginPlatform::facebook);
  if (callback) callback();
}

rt::Routine PyrelPlatformAdapter::LoginTwitter(bool cachedLogin, Callback callback) {
  BeginAttempt();
  if (cachedLogin && MobileBackend::CurrentUser()) {
    rt::Routine cached = CachedCurrentUser(eLoginPlatform::twitter, std::move(callback));
    co_await cached;
    co_return;
  }
  // A stored token and secret let the flow skip the provider; if either is empty, both are
  // requested again.
  if (CachedToken().empty() || CachedSecret().empty()) {
    // Shared by the two callbacks and the wait below, so it lives as long as the last of them.
    auto answered = std::make_shared<bool>(false);
    if (PyrelTwitterManager* twitter = PyrelTwitterManager::Instance()) {
      rt::Routine login = twitter->Login(
          [answered](const std::string& token, const std::string& secret) {
            // The new pair goes through the secret store and is read back from there after the end
            // of the frame.
            SetTokenAndSecret(token, secret);
            *answered = true;
          },
          [answered](const std::string& message) {
            rt::Debug::LogWarning("Twitter login error: " + message);
            // Also removes a pair of which only one half was stored, so the test further down
            // finds nothing to sign in with.
            ClearTokenAndSecret();
            Fail("Twitter login failed");
            *answered = true;
          });
      co_await login;
      // Passes at once if a callback has already run; otherwise it holds the flow until one does.
      rt::WaitUntil wait{[answered] { return *answered; }};
      co_await wait;
    }
  }
  rt::WaitForEndOfFrame end;
  co_await end;
  if (!CachedToken().empty() && !CachedSecret().empty()) {
    // Of the three credentials built here, only Twitter's carries a secret; the Google and
    // Facebook ones leave that field empty.
    rt::Routine signIn =
        GetIdTokenCoroutine(BackendCredential{"twitter.com", CachedToken(), CachedSecret()});
    co_await signIn;
  }
  rt::Routine token = GetAcessTokenCoroutine();
  co_await token;
  // A stored pair that did not lead to a sign-in is dropped, otherwise the next attempt would
  // present it again instead of asking the player.
  if (!CompletionCheck(eLoginPlatform::twitter)) ClearTokenAndSecret();
  if (callback) callback();
}

// Ends the session at the provider itself. Twitter and Facebook are skipped when Find returns no
// component, and the remaining platforms need no call here.
void PyrelPlatformAdapter::SignOutProvider(eLoginPlatform platform) {
  switch (platform) {
    case eLoginPlatform::twitter:
      if (PyrelTwitterManager* twitter = QmSceneInstance<PyrelTwitterManager>::Find()) twitter->LogOut();
      break;
    case eLoginPlatform::facebook:
      if (PyrelFacebookManager* facebook = QmSceneInstance<PyrelFacebookManager>::Find()) facebook->LogOut();
      break;
    case eLoginPlatform::google: PyrelGoogleSignIn::SignOut(); break;
    default: break;
  }
}

void PyrelPlatformAdapter::LogOut(Callback callback) {
  MobileBackend::SignOut();
  // Must come before the next line, since CurrentPlatform selects the provider to sign out of.
  SignOutProvider(CurrentPlatform);
  CurrentPlatform = eLoginPlatform::None;
  ClearPlatformAndID();
  ClearTokenAndSecret();
  IsSignedIn = false;
  // The signed-out account's user and token must not reach the next sign-in.
  PyrelFirebaseManager::User.reset();
  PyrelFirebaseManager::AccessToken.reset();
  SetNetworkUserId("");
  // Called last, so the callback sees the signed-out state and can start a new login.
  if (callback) callback();
}

// Unlinks each provider from the back-end account, then deletes the account, and clears the local
// sign-in only once nothing is left to delete. The callback receives the outcome, and LastError
// the reason for a failure.
rt::Routine PyrelPlatformAdapter::DeleteUserCoroutine(DeleteCallback callback) {
  LastError.clear();
  SignOutProvider(CurrentPlatform);
  bool deleted = true;
  // The local pointer keeps the user's record alive across the waits, even if the shared User
  // changes meanwhile.
  if (std::shared_ptr<rt::sdk::BackendUser> user = PyrelFirebaseManager::User) {
    // A copy, so that a change to the user's provider list during a wait cannot disturb the loop.
    const std::vector<std::string> providers = user->ProviderIds;
    for (const std::string& provider : providers) {
      BackendTaskPtr unlink = MobileBackend::Unlink(user->UserId, provider);
      rt::WaitUntil wait = WaitForThreadedTask(unlink);
      co_await wait;
      // A failed unlink is only logged and the deletion is still tried; the result of the deletion
      // alone sets deleted.
      if (!unlink->IsCompletedSuccessfully()) rt::Debug::LogWarning("Unlink did not complete");
    }
    BackendTaskPtr removal = MobileBackend::DeleteUser(user->UserId);
    rt::WaitUntil wait = WaitForThreadedTask(removal);
    co_await wait;
    if (removal->IsCompletedSuccessfully()) {
      PyrelFirebaseManager::User.reset();
    } else {
      // The account still exists: keep the sign-in, so the player can still reach it.
      rt::Debug::LogWarning("DeleteUser did not complete");
      deleted = false;
      Fail("account deletion failed: " + removal->Error());
    }
  }
  // With no User this part runs directly, since there was no account to remove.
  if (deleted) {
    MobileBackend::SignOut();
    CurrentPlatform = eLoginPlatform::None;
    ClearPlatformAndID();
    ClearTokenAndSecret();
    IsSignedIn = false;
    PyrelFirebaseManager::AccessToken.reset();
  }
  if (callback) callback(deleted);
}

// ---- Front ----

PyrelNetworkManager* PyrelNetworkManager::Instance() {
  return QmSceneInstance<PyrelNetworkManager>::Instance();
}

// This call and the four after it do nothing while platformAdapter is null, and then the callback
// is not called either.
void PyrelNetworkManager::LoginAppStart(PyrelPlatformAdapter::Callback callback) {
  if (platformAdapter) platformAdapter->LogInAppStart(std::move(callback));
}
void PyrelNetworkManager::LoginCached(eLoginPlatform platform,
                                      PyrelPlatformAdapter::Callback callback) {
  if (platformAdapter) platformAdapter->LogIn(platform, true, std::move(callback));
}
void PyrelNetworkManager::LoginNew(eLoginPlatform platform, PyrelPlatformAdapter::Callback callback) {
  if (platformAdapter) platformAdapter->LogIn(platform, false, std::move(callback));
}
void PyrelNetworkManager::LogOut(PyrelPlatformAdapter::Callback callback) {
  if (platformAdapter) platformAdapter->LogOut(std::move(callback));
}
void PyrelNetworkManager::DeleteUser(PyrelPlatformAdapter::DeleteCallback callback) {
  // The adapter runs the routine, as it does for its own login flows.
  if (platformAdapter) platformAdapter->StartRoutine(platformAdapter->DeleteUserCoroutine(std::move(callback)));
}
bool PyrelNetworkManager::CheckIfGuestMode() const {
  // Being offline answers true before the stored flag is read.
  if (rt::Application::InternetReachability() == rt::NetworkReachability::NotReachable) return true;
  return CrypPlayerPrefs::GetBool("GoogleLogin", false);
}
bool PyrelNetworkManager::IsWebError(int32_t, int32_t) { return false; }

void PyrelNetworkManager::Start() { Quenmar::Network::QmNetFunction::RegisterIntToLongImporter(); }

namespace {
// The address without its query or fragment: those may carry a caller's keys, and logs never do.
std::string AddressForLog(const std::string& url) {
  // "path?k=1#x" gives "path". When neither sign occurs, find_first_of returns npos and substr
  // keeps the whole text.
  return url.substr(0, url.find_first_of("?#"));
}
}  // namespace

// Sends one request and remembers its handle in lastSend_ until it ends. At most one of the two
// callbacks runs: callback with the reply text, or failed with the error text.
void PyrelNetworkManager::SendToServer(PyrelWebRequest request, SendCallback callback,
                                       SendFailed failed) {
  // The answer may come after this manager is gone, so the callback reaches it through a Ref.
  rt::Ref<PyrelNetworkManager> self(this);
  // The callback must exist before the request returns its handle. Both share this slot, which is
  // filled when the request call returns.
  auto sent = std::make_shared<OVHttpHandle>();
  const std::string address = AddressForLog(request.url);
  OVWWW::Callback done = [self, sent, address, callback = std::move(callback),
                          failed = std::move(failed)](bool ok, const std::string& text) {
    // Clears lastSend_ only if it still holds this request; a newer send may have replaced it and
    // must stay recorded.
    if (PyrelNetworkManager* manager = self.Get(); manager && manager->lastSend_ == *sent)
      manager->lastSend_.reset();
    if (!ok) {
      rt::Debug::LogError("SendToServer failed: " + text + " (" + address + ")");
      if (failed) failed(text);
      return;
    }
    if (callback) callback(text);
  };
  // Exactly one branch runs, so done is moved once. A Post without a body goes out as an empty
  // form, and any other method as a Get.
  if (request.method == OVWWW::OVHttpMethod::Post) {
    *sent = request.body ? OVWWW::RequestPostMethod(this, request.url, request.headers, request.body,
                                                    std::move(done))
                         : OVWWW::RequestPostEmptyForm(this, request.url, request.headers,
                                                       std::move(done));
  } else {
    *sent = OVWWW::RequestGetMethod(this, request.url, std::move(done));
  }
  // An exchange that already ended (a refused address answers on a later frame) stays the last.
  lastSend_ = *sent;
}
