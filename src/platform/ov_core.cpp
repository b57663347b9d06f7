/*
 * Runs the platform client's session: it fetches the info desk, logs in by stored account or by
 * game server, keeps the login alive with heartbeats and pings, and reconnects when the socket
 * fails. Requests go through SendRequest to the keeper, which works on the connection; the info
 * desk and player lookups over HTTP need no socket. Replies arrive in lambdas that update the
 * account, the authorisation and the info desk, and then call the caller's callback. The timers
 * live in the host controller, which serves one core at a time and is claimed through Host(). A
 * socket has to be opened before a login, and a login has to succeed before the timers start.
 */
#include "platform/ov_core.h"

#include <algorithm>
#include <exception>
#include <string>

#include "foundation/util/qm_checked_number.h"
#include "platform/ov_configuration.h"
#include "platform/ov_debug.h"
#include "platform/ov_host.h"
#include "platform/ov_infodesk.h"
#include "platform/ov_json.h"
#include "platform/ov_www.h"
#include "platform/ov_player.h"
#include "platform/ov_system_internal.h"
#include "platform/ov_session_keeper.h"
#include "runtime/base/clock.h"
#include "runtime/engine/thread_pool.h"
#include "runtime/engine/timers.h"
#include "runtime/engine/url_escape.h"
#include "assets/qm_reset_stage.h"

namespace {

void LogAssert(const OVResult& param) {
  OVDebug::Error("OVCore::AssertCallback called : " + param.ToString());
}

std::string TextOf(const std::optional<std::string>& text) { return text.value_or(""); }

// Null, a missing key and a value that is no dictionary all give null, so lookups can be chained
// without checks in between.
OVDictionaryPtr Member(const OVDictionaryPtr& dictionary, const char* key) {
  OVValue value;
  if (!dictionary || !dictionary->TryGetValue(key, value)) return nullptr;
  return value.AsDictionary();
}

// Reads the engine's current clock, so the expiry computed in SendGameLogin follows the same clock
// as the rest of the engine.
int64_t CurrentUnixMs() { return rt::Clock::Current()->UtcNow().ToUnixTimeMilliseconds(); }

// Separates a refusal of the credentials from a failure of the connection: after 401 the
// game-server credentials are dropped, after 1001 they are kept for another try.
bool CredentialsRefused(int32_t code) { return code == 401 || code == 403 || code == 406; }

// The process-wide core, with the timers a default one is given (declared first: they outlive it).
struct ProcessCore {
  std::unique_ptr<rt::RealTimeTimers> timers;
  std::unique_ptr<OVCore> core;
  // Drops the core while the timers still exist, since its connection holds a reference to them.
  ~ProcessCore() { Replace(nullptr); }
  void Replace(std::unique_ptr<OVCore> next) {
    core.reset();  // the old one goes first: it lets go of the host
    core = std::move(next);
  }
};

ProcessCore& Process() {
  OVHost::instance();  // made first, so it is still there when the core goes at exit
  static ProcessCore process;
  return process;
}

}  // namespace

// Builds the default core on first use. The timers are made once and kept in the process record,
// so a core built after a reset uses the same ones.
OVCore& OVCore::instance() {
  ProcessCore& process = Process();
  if (!process.core) {
    if (!process.timers) process.timers = std::make_unique<rt::RealTimeTimers>();
    OVCoreServices services;
    services.sessionTimers = process.timers.get();
    // Fetching the environment builds the current configuration if there is none yet, so the
    // plain-WebSocket option below is read from a finished one.
    services.environment = DefaultEnvironment();
    services.sessionOptions.allowPlainWebSocket =
        services.environment.configuration &&
        services.environment.configuration->allowPlainTransport();
    process.Replace(std::make_unique<OVCore>(std::move(services)));
  }
  return *process.core;
}

// Passing null leaves no core, and the next instance() call then builds a default one.
void OVCore::SetInstance(std::unique_ptr<OVCore> core) { Process().Replace(std::move(core)); }
// HasInstance() is asked first so that the reset only ever drops a core. The timers stay for the
// next one.
RT_GLOBAL_RESET(kQmResetStagePlatform, "OVCore::Instance", [] {
  if (OVCore::HasInstance()) OVCore::SetInstance(nullptr);
})

bool OVCore::HasInstance() { return Process().core != nullptr; }

OVRequestEnvironment OVCore::DefaultEnvironment() {
  OVRequestEnvironment environment;
  environment.configuration = OVConfiguration::Current();
  environment.device = OVSystemInternal::instance()->systemInfo();
  environment.device.networkType.clear();  // it changes while the client runs
  environment.sdkVersion = OVHost::sdkVersion;
  return environment;
}

// Makes a core without timers and so without connection or keeper: SendRequest answers 3001 and
// OpenSession gives false, while HTTP calls still work if the environment is filled in.
OVCore::OVCore(rt::ThreadPool* pool) : asyncManager_(pool) {
  services_.pool = pool;
  Host();
}

OVCore::OVCore(OVCoreServices services)
    : services_(std::move(services)),
      asyncManager_(services_.pool) {
  // The host comes last: enabling it starts this core's dispatcher.
  if (services_.sessionTimers) CreateSession();
  Host();
}

// The connection comes first because the keeper takes a reference to it. The hooks capture this,
// so the keeper must be gone before the core is, which the destructor sees to.
void OVCore::CreateSession() {
  connection_ = std::make_unique<OVSessionConnection>(asyncManager_, *services_.sessionTimers,
                                                      services_.sessionOptions);
  OVSessionKeeperHooks hooks;
  // Goes to Reconnect and not to Resume: Resume hands over to the keeper, which would lead
  // straight back here.
  hooks.resume = [this](std::function<void(const OVResult&)> done) {
    Reconnect(std::move(done));
  };
  // The listener is looked up when the hook runs, so one that is set after construction is still
  // called.
  hooks.onRevived = [this] {
    if (onRevived_) onRevived_();
  };
  hooks.onLost = [this] { OnSessionLost(); };
  rt::ThreadPool& pool = services_.pool ? *services_.pool : rt::ThreadPool::Shared();
  keeper_ = std::make_unique<OVSessionKeeper>(*connection_, asyncManager_, pool, std::move(hooks),
                                              services_.livenessWait);
}

// The process-wide player is cleared only when it is this core's own; a player that another core
// has set since then stays.
void OVCore::ForgetLocalPlayer() {
  if (localPlayer_ && OVLocalPlayer::currentPlayer() == localPlayer_) {
    OVLocalPlayer::SetCurrentPlayer(nullptr);
  }
  localPlayer_.reset();
}

// Globals first, then the host, the socket, the keeper and the queue. The host is detached early
// so that its timers no longer call into a core that is being taken apart.
OVCore::~OVCore() {
  ForgetLocalPlayer();
  if (infodesk_ && OVInfodesk::currentInfodesk() == infodesk_) {
    OVInfodesk::SetCurrentInfodesk(nullptr);
  }
  // Without making a host: the engine may be gone already.
  if (OVHostController* host = OVHost::instance().heldController()) host->Detach(this);
  // Closed directly and not through CloseSession, whose timer stops go through Host() and could
  // claim a host again for a dying core.
  if (connection_) connection_->Close();
  keeper_.reset();  // waits for its pool work, which reaches the connection and the queue
  // Last, because the keeper's pool work may still post to the queue until the keeper is gone.
  asyncManager_.Disable();
}

// Returns true when the check failed, so a caller writes "if (AssertCallback(...)) return;". The
// failure is logged and the callback is handed to RunOnMainThread instead of being called here. A
// null callback is allowed: the failure is then only logged.
bool OVCore::AssertCallback(bool expression, const OVResult& param, ResultCallback callback) {
  if (expression) return false;
  LogAssert(param);
  if (callback) {
    RunOnMainThread([callback = std::move(callback), param] { callback(param); });
  }
  return true;
}

// The same check for callbacks that also take content; param2 is passed on as given, and the
// callers here pass null.
bool OVCore::AssertCallback(bool expression, const OVResult& param, OVDictionaryPtr param2,
                            ResultContentCallback callback) {
  if (expression) return false;
  LogAssert(param);
  if (callback) {
    RunOnMainThread([callback = std::move(callback), param, param2] { callback(param, param2); });
  }
  return true;
}

// The account alone or an authorisation that is no longer valid is not enough. Both timers ask
// this before they send, and stop themselves when it is false.
bool OVCore::isAuthorized() const { return authData_ && authData_->IsValid() && account_; }

// The one way to the socket for all requests. The callback is copied into the checks and moved
// only in the last line, so it is still whole when a check fails: a null request answers 4000, a
// core without session 3001.
void OVCore::SendRequest(std::shared_ptr<OVSessionRequest> request,
                         ResultContentCallback callback) {
  if (AssertCallback(request != nullptr, OVResult(4000, std::string("request is null")), nullptr,
                     callback)) {
    return;
  }
  if (AssertCallback(keeper_ != nullptr, OVResult(3001), nullptr, callback)) return;
  keeper_->SendRequest(std::move(request), std::move(callback));
}

// The time-out is set before the socket opens, so the first request already waits by it. False
// means that there is no connection or that it could not be opened.
bool OVCore::OpenSession(const std::string& address) {
  if (!connection_) return false;
  ApplySessionTimeout();
  return connection_->Open(address);
}

void OVCore::ApplySessionTimeout() {
  if (!connection_) return;
  // The server's value, kept between 1 s and 10 min before it becomes milliseconds (a huge one
  // would wrap); none or zero and less take the default.
  double seconds = sessionTimeoutFromInfodesk();
  // 0.2 s becomes 1 s and 5000 s becomes 600 s, which is passed on as 600000 ms. With 0 or a
  // negative value the default is taken and not the lower bound.
  seconds = seconds > 0 ? std::clamp(seconds, 1.0, 600.0) : defaultSessionTimeoutSecond;
  connection_->SetSessionTimeout(std::chrono::milliseconds(
      QmUtil::CheckedToInt64(seconds * 1000, 20000, "OVCore sessionTimeout")));
}

// Null until the first info desk has been stored, which Member() accepts, so the readers below
// then fall back to their defaults.
OVDictionaryPtr OVCore::infodesk() const {
  return infodesk_ ? infodesk_->GetDictionary() : nullptr;
}

// Replaces the info desk as a whole; nothing of the previous one is merged in. infodesk_ must be
// set before ApplySessionTimeout, which reads the new value through it.
void OVCore::SetInfodesk(OVDictionaryPtr content) {
  infodesk_ = std::make_shared<OVInfodesk>(content);
  // Such a notice is kept as an empty one; the fetch still counts as done.
  if (!infodesk_->IsBuiltWhole()) OVDebug::Error("OVCore : an info desk notice is not an object");
  OVInfodesk::SetCurrentInfodesk(infodesk_);
  // Requests sent from now on wait as long as this info desk says.
  ApplySessionTimeout();
}

// Reads a number of milliseconds from the "sdk" part and gives seconds: 30000 becomes 30.0. Both
// integer widths are tried because a value answers only to the accessor of its own kind. A missing
// entry gives the fallback quietly, one of another type is reported first.
double OVCore::InfodeskSdkSeconds(const char* key, double fallback) const {
  OVDictionaryPtr sdk = Member(infodesk(), "sdk");
  OVValue value;
  if (!sdk || !sdk->TryGetValue(key, value)) return fallback;
  if (const int64_t* ms = value.AsInt64()) return static_cast<double>(*ms) / 1000.0;
  if (const int32_t* ms = value.AsInt32()) return static_cast<double>(*ms) / 1000.0;
  OVDebug::Exception(std::string("info desk option of another type: ") + key);
  return fallback;
}

double OVCore::heartbeatIntervalFromInfodesk() const {
  return InfodeskSdkSeconds("heartbeatInterval", defaultHeartbeatIntervalSecond);
}

double OVCore::sessionTimeoutFromInfodesk() const {
  return InfodeskSdkSeconds("sessionTimeout", defaultSessionTimeoutSecond);
}

// Begins by closing any earlier session. With a stored account and authorisation it takes the
// socket path; with either one missing it only fetches the info desk over HTTP and reports false,
// leaving the login to the caller.
void OVCore::Start(rt::Component* host, std::function<void(const OVResult&, bool)> callback) {
  CloseSession();
  const OVConfiguration* config = environment().configuration.get();
  std::optional<OVAccount> account =
      config ? OVAccount::LoadFromPersistentStorage(*config) : std::nullopt;
  std::optional<OVAuthData> authData =
      config ? OVAuthData::LoadFromPersistentStorage(*config) : std::nullopt;
  if (account && authData) {
    ConnectAndUpdateInfodeskAndLogin(
        account, authData,
        [this, callback](const OVResult& infodesk, const std::optional<OVResult>&) {
          // The login result is not passed on as such: the caller gets the info desk's result and
          // learns from the flag whether the login held.
          if (callback) callback(infodesk, isAuthorized());
        });
    return;
  }
  UpdateInfodeskViaHTTP(host, [callback](const OVResult& infodesk) {
    if (callback) callback(infodesk, false);
  });
}

// Checks the values in order and stops at the first empty one, which is answered with 4000 and its
// name. The OS version and country code are not checked and may go out empty.
void OVCore::UpdateInfodeskViaHTTP(rt::Component* host, ResultCallback callback) {
  const OVRequestEnvironment& env = environment();
  const OVConfiguration* config = env.configuration.get();
  const std::string infodeskUrl = config ? TextOf(config->infodeskUrl()) : "";
  const std::string appId = config ? TextOf(config->appId()) : "";
  const std::string appVersion = config ? TextOf(config->appVersion()) : "";
  const std::string market = config ? TextOf(config->market()) : "";
  const std::pair<std::string, const char*> checks[] = {
      {infodeskUrl, "invalid infodeskUrl"},
      {appId, "invalid appId"},
      {appVersion, "invalid appVersion"},
      {env.sdkVersion, "invalid sdkVersion"},
      {env.device.os, "invalid os"},
      {market, "invalid market"},
      {env.device.languageCode, "invalid languageCode"},
      {env.device.deviceId, "invalid deviceId"},
  };
  for (const auto& check : checks) {
    if (AssertCallback(!check.first.empty(), OVResult(4000, std::string(check.second)),
                       callback)) {
      return;
    }
  }
  // The values are escaped: device facts and versions are not ours to trust in a query.
  const std::pair<const char*, std::string> query[] = {
      {"?appId=", appId},           {"&appVer=", appVersion},
      {"&sdkVer=", env.sdkVersion}, {"&os=", env.device.os},
      {"&osVer=", env.device.osVersion}, {"&market=", market},
      {"&lang=", "en"},             {"&deviceId=", env.device.deviceId},
      {"&country=", env.device.countryCode}, {"&whiteKey=", env.device.deviceId},
  };
  std::string url = infodeskUrl;
  // The first key carries the question mark, so the configured URL must not have a query of its
  // own.
  for (const auto& part : query) url += part.first + rt::EscapeURL(part.second);
  OVWWW::RequestGetMethod(HttpHost(host), url, [this, callback](bool ok, const std::string& text) {
    // Stands when the transfer fails or the body is empty; any other reply overwrites it below.
    OVResult result(1001, std::string("Infodesk request fail"));
    if (ok && !text.empty()) {
      OVDictionaryPtr reply = OVJson::JsonToDictionary(text);
      OVDictionaryPtr content = Member(reply, "content");
      // Stored whenever it is present, before the status is looked at, so the caller's callback
      // already sees the new info desk.
      if (content) SetInfodesk(content);
      OVValue status;
      std::optional<int32_t> code;
      if (reply && reply->TryGetValue("status", status)) code = status.AsWholeInt32();
      // A code can only have come from a reply, so reply is not null in this branch. A body that
      // is no JSON object or has no whole-number status ends in 2003.
      if (code) {
        OVValue desc;
        std::string description =
            reply->TryGetValue("desc", desc) && desc.AsString() ? *desc.AsString() : "";
        result = OVResult(*code, description);
      } else {
        result = OVResult(2003);
      }
    }
    if (callback) callback(result);
  });
}

// Three steps, each started by the success of the one before: info desk, login, local player. The
// callback runs once. Its second result is none when the info desk step failed; otherwise it is
// the login's error or, after a good login, the player step's result.
void OVCore::ConnectAndUpdateInfodeskAndLogin(const std::optional<OVAccount>& account,
                                              const std::optional<OVAuthData>& authData,
                                              PairCallback callback) {
  const OVConfiguration* config = environment().configuration.get();
  OpenSession(config ? TextOf(config->sessionUrl()) : "");
  UpdateInfodesk([this, account, authData, callback](const OVResult& infodesk) {
    if (!infodesk.isSuccess()) {
      if (callback) callback(infodesk, std::nullopt);
      return;
    }
    // A missing account goes on as an empty one, so that Login's own validity check answers for
    // it.
    Login(account.value_or(OVAccount()), authData,
          [this, infodesk, callback](const OVResult& login) {
      if (!login.isSuccess()) {
        if (callback) callback(infodesk, login);
        return;
      }
      UpdateLocalPlayer([infodesk, callback](const OVResult& player) {
        if (callback) callback(infodesk, player);
      });
    });
  });
}

// The socket counterpart of UpdateInfodeskViaHTTP: it needs an open session but no info desk URL.
// A success without content is reported as a success and leaves the stored info desk as it was.
void OVCore::UpdateInfodesk(ResultCallback callback) {
  const OVRequestEnvironment& env = environment();
  const OVConfiguration* config = env.configuration.get();
  const std::pair<std::string, const char*> checks[] = {
      {config ? TextOf(config->appId()) : "", "invalid appId"},
      {config ? TextOf(config->appVersion()) : "", "invalid appVersion"},
      {env.sdkVersion, "invalid sdkVersion"},
      {env.device.os, "invalid os"},
      {config ? TextOf(config->market()) : "", "invalid market"},
      {env.device.languageCode, "invalid languageCode"},
      {env.device.deviceId, "invalid deviceId"},
  };
  for (const auto& check : checks) {
    if (AssertCallback(!check.first.empty(), OVResult(4000, std::string(check.second)),
                       callback)) {
      return;
    }
  }
  SendRequest(OVPlatformRequests::InfodeskRequest(env),
              [this, callback](const OVResult& result, OVDictionaryPtr content) {
                if (result.isSuccess() && content) SetInfodesk(content);
                if (callback) callback(result);
              });
}

// Signs in with an account and, if given, an earlier authorisation. The members change only when
// the reply carries a player id, a token and an expiry; an incomplete reply reports its error and
// leaves the previous account and authorisation in place.
void OVCore::Login(const OVAccount& account, const std::optional<OVAuthData>& authData,
                   ResultCallback callback) {
  if (AssertCallback(account.IsValid(), OVResult(4000, std::string("account is null")),
                     callback)) {
    return;
  }
  OVRequestPtr request =
      OVPlatformRequests::LoginRequest(environment(), &account, authData ? &*authData : nullptr);
  if (AssertCallback(request != nullptr, OVResult(4000, std::string("request is null")),
                     callback)) {
    return;
  }
  SendRequest(request, [this, account, callback](const OVResult& result,
                                                 OVDictionaryPtr content) {
    OVResult outcome = result;
    if (!result.isSuccess()) {
      // After 401 or 406 the saved copies go as well. After any other failure, such as a time-out,
      // they stay on disk and the next Start can try them again.
      RemoveAuthData(result.code() == 401 || result.code() == 406);
      CloseSession();
    } else {
      OVDictionaryPtr playerDictionary = Member(content, "player");
      OVPlayer player(playerDictionary);
      OVValue ovt;
      OVValue expiry;
      // This test covers a null content too, since Member() then gives null; the later branches
      // may therefore use content without asking.
      if (!playerDictionary) {
        outcome = OVResult(4001, std::string("reply has no player"));
      } else if (!player.playerId() || player.playerId()->empty()) {
        outcome = OVResult(2003);
      } else if (!content->TryGetValue("ovt", ovt) || !ovt.AsString() ||
                 !content->TryGetValue("ovtExpiryTime", expiry) || !expiry.AsInt64()) {
        outcome = OVResult(4001, std::string("reply has no ovt or ovtExpiryTime"));
      } else {
        OVAccount signedIn = account;
        OVValue idpId;
        // For other identity providers the server's own idpId replaces the account's user id, and
        // that is the version saved. A missing or empty idpId keeps the id the caller gave.
        if (account.idpCode() != std::optional<std::string>(OVAccount::OVIdpCode::GSP) &&
            playerDictionary->TryGetValue("idpId", idpId) && idpId.AsString() &&
            !idpId.AsString()->empty()) {
          signedIn.SetUserId(*idpId.AsString());
        }
        account_ = signedIn;
        authData_ = OVAuthData(*player.playerId(), *ovt.AsString(), *expiry.AsInt64());
        // Tells RenewIfDue to leave this login alone; only game-server logins are renewed.
        authorisedByGameServer_ = false;
        if (const OVConfiguration* config = environment().configuration.get()) {
          account_->SaveToPersistentStorage(*config);
          authData_->SaveToPersistentStorage(*config);
        }
        // The timers start only after account_ and authData_ are set, because a beat or ping
        // without them would stop its own timer.
        StartHeartbeat();
        StartPing();
      }
    }
    if (callback) callback(outcome);
  });
}

// Needs a completed login; without one it answers 3002 and sends nothing. The player is shared
// with OVLocalPlayer's global, which ForgetLocalPlayer later compares by pointer.
void OVCore::UpdateLocalPlayer(ResultCallback callback) {
  if (AssertCallback(account_ && account_->IsValid(), OVResult(3002), callback)) return;
  if (AssertCallback(authData_ && authData_->IsValid(), OVResult(3002), callback)) return;
  SendRequest(OVPlatformRequests::LocalPlayerRequest(environment(), &*authData_),
              [this, callback](const OVResult& result, OVDictionaryPtr content) {
                OVResult outcome = result;
                if (result.isSuccess()) {
                  OVDictionaryPtr player = Member(content, "player");
                  if (player) {
                    localPlayer_ = std::make_shared<OVLocalPlayer>(player);
                    OVLocalPlayer::SetCurrentPlayer(localPlayer_);
                  } else {
                    outcome = OVResult(4001, std::string("reply has no player"));
                  }
                }
                if (callback) callback(outcome);
              });
}

// Everything is forgotten only after the server has confirmed; a failed logout leaves login,
// timers and socket running. Unlike CloseSession, it also clears the game-server credentials, so a
// later Resume finds nothing to reconnect with.
void OVCore::Logout(ResultCallback callback) {
  if (AssertCallback(account_ && account_->IsValid(), OVResult(3002), callback)) return;
  if (AssertCallback(authData_ && authData_->IsValid(), OVResult(3002), callback)) return;
  SendRequest(OVPlatformRequests::OVTLogoutRequest(environment(), &*authData_),
              [this, callback](const OVResult& result, OVDictionaryPtr) {
                if (result.isSuccess()) {
                  RemoveAuthData(true);
                  CloseSession();
                  gameServerPlayerId_.clear();
                  gameServerAccessToken_.clear();
                }
                if (callback) callback(result);
              });
}

// The entry for a connect the caller asks for: it gives the keeper a new count of reconnects.
// Reconnect calls OpenGameServer directly, so that its own attempts do not reset the count that
// limits them.
void OVCore::ConnectGameServer(const std::string& playerId, const std::string& token,
                               ResultCallback callback, const std::string& serverAddress) {
  if (keeper_) keeper_->ResetReconnects();
  OpenGameServer(playerId, token, std::move(callback), serverAddress);
}

void OVCore::OpenGameServer(const std::string& playerId, const std::string& token,
                            ResultCallback callback, const std::string& serverAddress) {
  const OVConfiguration* config = environment().configuration.get();
  // The remote options are the server's word: credentials go only to a host the client's own
  // settings name.
  if (!serverAddress.empty() && (!config || !config->IsGameServerAddressAllowed(serverAddress))) {
    AssertCallback(false, OVResult(4000, std::string("game server host not allowed")), callback);
    return;
  }
  std::string address = serverAddress;
  // Without an address the last one that opened is used, and the configured session URL before
  // there has been any. Only an address given by the caller has to pass the host check above; the
  // remembered one passed it or came from the configuration.
  if (address.empty()) address = gameServerAddress_;
  if (address.empty() && config) address = TextOf(config->sessionUrl());
  // A socket that cannot be opened fails the connect here rather than re-entering resume from
  // the send path over and over.
  if (!OpenSession(address)) {
    if (connection_) connection_->Close();
    StopHeartbeat();
    StopPing();
    AssertCallback(false, OVResult(1001, std::string("session connect failed")), callback);
    return;
  }
  // Remembered only once the socket has opened, so a failed address is not tried again by the next
  // reconnect.
  gameServerAddress_ = address;
  // A side request with no callback: its outcome is only logged, and the login below does not wait
  // for it.
  GetPlayerViaHTTP(nullptr, playerId, nullptr);
  // Until the login is answered, sends go out on the socket just opened: a socket that misses
  // its pongs must not start another reconnect from inside this one.
  if (keeper_) keeper_->BeginConnect();
  SendGameLogin(playerId, token,
                [this, callback](const OVResult& result) {
                  // Must pair with BeginConnect. It does because SendGameLogin calls this callback
                  // after a failure as well as after a success, there once the info desk request
                  // has been answered.
                  if (keeper_) keeper_->EndConnect();
                  if (callback) callback(result);
                },
                false);
}

// Shared by the first login and the hourly renewal. A first login that fails closes the session,
// and one that succeeds goes on to the info desk. A renewal leaves the socket open either way, and
// calls back at once.
void OVCore::SendGameLogin(const std::string& playerId, const std::string& token,
                           ResultCallback callback, bool renewal) {
  OVRequestPtr request = OVPlatformRequests::GameLoginRequest(environment(), playerId, token);
  // The lambda keeps copies of the id and token: Reconnect and RenewIfDue pass the members
  // themselves by reference, and the answer may clear those.
  SendRequest(request, [this, playerId, token, callback, renewal](const OVResult& result,
                                                                  OVDictionaryPtr) {
    // Cleared on every answer, so after a failed renewal the next heartbeat may try again,
    // provided the credentials were kept.
    renewing_ = false;
    if (!result.isSuccess()) {
      // Only a refusal of the credentials themselves forgets them; a lost or slow server keeps
      // them for the next resume.
      if (CredentialsRefused(result.code())) {
        gameServerPlayerId_.clear();
        gameServerAccessToken_.clear();
      }
      if (!renewal) CloseSession();
      if (callback) callback(result);
      return;
    }
    gameServerPlayerId_ = playerId;
    gameServerAccessToken_ = token;
    // The expiry is set by the client's own clock, counted from the moment the answer is handled.
    authData_ = OVAuthData(playerId, token, CurrentUnixMs() + kGameServerAuthorisationMs);
    account_ = OVAccount::CreateDeviceAccount(playerId, token);
    authorisedByGameServer_ = true;
    if (renewal) {
      // A renewal that lands after the expiry stopped the timers starts them again.
      OVHostController* host = OVHost::instance().heldController();
      // Timers that still run for this core are left alone; starting them again would put the
      // heartbeat sequence back to 1 and begin both intervals anew.
      if (!host || host->servedCore() != this || !host->IsHeartbeatRunning()) {
        StartHeartbeat();
        StartPing();
      }
      if (callback) callback(result);
      return;
    }
    StartHeartbeat();
    StartPing();
    SendRequest(OVPlatformRequests::InfodeskRequest(environment()),
                [this, result, callback](const OVResult& infodesk, OVDictionaryPtr content) {
                  if (infodesk.isSuccess() && content) SetInfodesk(content);
                  // Reports the login's result, not the info desk's: a failed info desk request
                  // here does not fail the connect.
                  if (callback) callback(result);
                });
  });
}

// Fetches the player record by app credentials instead of a session. Only the player id is read,
// for the debug log; no member of the core changes. The callback may be null.
void OVCore::GetPlayerViaHTTP(rt::Component* host, const std::string& playerId,
                              ResultCallback callback) {
  const OVRequestEnvironment& env = environment();
  const OVConfiguration* config = env.configuration.get();
  const std::string openApiUrl = config ? TextOf(config->openApiUrl()) : "";
  const std::string appId = config ? TextOf(config->appId()) : "";
  const std::string appSecret = config ? TextOf(config->appSecret()) : "";
  const std::pair<const std::string*, const char*> checks[] = {
      {&openApiUrl, "invalid openApiUrl"}, {&appId, "invalid appId"},
      {&appSecret, "invalid appSecret"}};
  for (const auto& check : checks) {
    if (AssertCallback(!check.first->empty(), OVResult(4000, std::string(check.second)),
                       callback)) {
      return;
    }
  }
  // "ovt" stands where a token would: this call carries none.
  const OVWWW::Headers headers = {{"appId", appId},
                                  {"appSecret", appSecret},
                                  {"playerId", playerId},
                                  {"ovt", "0"},
                                  {"country", env.device.countryCode},
                                  {"os", env.device.os},
                                  {"market", config ? TextOf(config->market()) : ""},
                                  {"deviceId", env.device.deviceId}};
  OVWWW::RequestPostEmptyForm(
      HttpHost(host), openApiUrl + "/client/getPlayer", headers,
      [callback](bool ok, const std::string& text) {
        // A read record is a success and says so: an empty result would read as 9999.
        OVResult result(OVResult::OVResultCode::Success);
        if (!ok || text.empty()) {
          result = OVResult(1001, std::string("playerInfo request fail"));
        } else if (OVDictionaryPtr reply = OVJson::JsonToDictionary(text)) {
          if (OVDictionaryPtr player = Member(reply, "player")) {
            OVPlayer read(player);
            OVDebug::Debug("OVCore::GetPlayerViaHTTP : player " +
                           read.playerId().value_or(""));
          }
        } else {
          result = OVResult(2003);
        }
        if (callback) callback(result);
      });
}

void OVCore::Resume(ResultCallback callback) {
  if (keeper_) {
    keeper_->Resume(std::move(callback));  // through the keeper: see OVSessionKeeper::Resume
  } else {
    Reconnect(std::move(callback));
  }
}

// A session that still answers gives 200 without a new socket. Otherwise the stored game-server
// credentials are needed, and their absence gives 3002, as after a logout or a refused login.
void OVCore::Reconnect(ResultCallback callback) {
  auto proceed = [this, callback](bool alive) {
    if (alive) {
      if (callback) callback(OVResult(200, std::string("_sessionConnection is opened")));
      return;
    }
    if (AssertCallback(HasGameServerCredentials(), OVResult(3002), callback)) return;
    // The empty address selects the one remembered from the last successful opening.
    OpenGameServer(gameServerPlayerId_, gameServerAccessToken_, callback, "");
  };
  // The pong wait runs on a pool thread; the answer comes back on a later frame.
  if (keeper_) {
    keeper_->CheckAlive(proceed);
  } else {
    // Without a keeper there is no liveness to ask about, so the session counts as dead.
    RunOnMainThread([proceed] { proceed(false); });
  }
}

// Closes before it calls the listener, so a listener that starts a new connect does not have its
// new socket closed afterwards.
void OVCore::OnSessionLost() {
  OVDebug::Error("OVCore : the session stopped answering and its reconnects ran out");
  CloseSession();
  if (onSessionLost_) onSessionLost_();
}

// Ends the timers but keeps the socket, the login and the credentials.
void OVCore::Stop() {
  StopHeartbeat();
  StopPing();
}

// The account and authorisation stay as well; callers that want them gone call RemoveAuthData. It
// may be called with nothing open, as Start does.
void OVCore::CloseSession() {
  if (connection_) connection_->Close();
  StopHeartbeat();
  StopPing();
  // The game-server credentials stay: a paused or failed session is resumed with them.
}

// With false only this run forgets the login, and the next Start can load it again from storage;
// with true the saved account and authorisation are removed too.
void OVCore::RemoveAuthData(bool persistent) {
  account_.reset();
  authData_.reset();
  ForgetLocalPlayer();
  authorisedByGameServer_ = false;
  if (persistent) {
    if (const OVConfiguration* config = environment().configuration.get()) {
      OVAccount::RemovePersistentStorage(*config);
      OVAuthData::RemovePersistentStorage(*config);
    }
  }
}

// Listeners belong to the connection: in a core without a session the call has no effect.
void OVCore::RegisterOnlinePushListener(const std::string& key, OVPushListener listener) {
  if (connection_) connection_->SetOnlinePushListener(key, std::move(listener));
}

rt::Component* OVCore::HttpHost(rt::Component* host) {
  return host ? host : static_cast<rt::Component*>(Host());
}

// Claims the shared controller for this core when it serves another one, so the core that asked
// last is the one whose timers run. It may give null, which its callers test.
OVHostController* OVCore::Host() {
  OVHostController* host = OVHost::instance().controller();
  if (host && host->servedCore() != this) host->Serve(this);
  return host;
}

void OVCore::StartHeartbeat() {
  StopHeartbeat();
  heartbeatSequence_ = 1;
  heartbeatInterval_ = heartbeatIntervalFromInfodesk();
  // Written as a negation so that zero, negative values and NaN all switch the beats off. The
  // earlier StopHeartbeat has already ended any running ones.
  if (!(heartbeatInterval_ > 0)) return;
  // Kept in the session time-out's range: a huge value would stop the beats for good and a tiny
  // one would flood the service.
  heartbeatInterval_ = std::clamp(heartbeatInterval_, 1.0, 600.0);
  if (OVHostController* host = Host()) host->StartHeartbeat(static_cast<float>(heartbeatInterval_));
}

void OVCore::StopHeartbeat() {
  if (OVHostController* host = Host()) host->StopHeartbeat();
}

// Called from each heartbeat, so a renewal starts at the first beat that finds the expiry within
// kRenewBeforeExpiryMs. renewing_ keeps later beats from sending a second login while the first is
// unanswered.
void OVCore::RenewIfDue() {
  if (renewing_ || !authData_ || authData_->MillisecondsToExpiry() > kRenewBeforeExpiryMs) return;
  // The game-server authorisation lasts an hour: a new game login renews it in time.
  if (authorisedByGameServer_ && HasGameServerCredentials()) {
    renewing_ = true;
    SendGameLogin(gameServerPlayerId_, gameServerAccessToken_, nullptr, true);
  }
  // A session login holds until the server's own expiry: the client never refreshes its token.
}

void OVCore::SendHeartbeat() {
  // Comes before the check, so that an authorisation found expired still gets its renewal sent
  // although the beats stop now; the answer then starts them again.
  RenewIfDue();
  if (!isAuthorized()) {
    StopHeartbeat();
    return;
  }
  // Tells the server the interval in milliseconds, 30 s as 30000. There is no callback, so the
  // answer to a beat changes nothing here.
  SendRequest(OVPlatformRequests::HeartbeatRequest(
                  environment(), &*authData_, heartbeatSequence_,
                  QmUtil::CheckedToInt64(heartbeatInterval_ * 1000, 120000,
                                         "OVCore heartbeatInterval")),
              nullptr);
}

// Uses a fixed interval, unlike the heartbeat, whose interval the info desk can set.
void OVCore::StartPing() {
  StopPing();
  pingInterval_ = kPingIntervalSecond;
  if (OVHostController* host = Host()) host->StartPing(pingInterval_);
}

void OVCore::StopPing() {
  if (OVHostController* host = Host()) host->StopPing();
}

// Sends no request of its own: the keeper checks whether the socket still answers, and its hooks
// bring the outcome back to Reconnect or OnSessionLost.
void OVCore::SendPing() {
  if (!isAuthorized()) {
    StopPing();
    return;
  }
  if (keeper_) keeper_->CheckLiveness();
}
