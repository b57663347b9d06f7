#pragma once
// The platform client's core: owns the main-thread dispatcher and, when given its services, the
// session connection and its keeper, the signed-in account and auth data, the local player and
// the last info desk. It carries out the stored login over the session, the game-server connect,
// resume after a lost socket and the heartbeat. Public operations run on the main thread; every
// callback runs there too, and a failure found before any work reaches its callback on a later
// frame, never inside the call that failed.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/ov_async_manager.h"
#include "platform/ov_auth_data.h"
#include "platform/ov_platform_requests.h"
#include "platform/ov_result.h"
#include "platform/ov_session_connection.h"
#include "platform/ov_value.h"

class OVSessionKeeper;
class OVLocalPlayer;
class OVInfodesk;
class OVHostController;
namespace rt {
class Component;
class Timers;
}  // namespace rt

struct OVCoreServices {
  rt::ThreadPool* pool = nullptr;       // null: the shared pool
  rt::Timers* sessionTimers = nullptr;  // request time-outs
  OVSessionOptions sessionOptions;
  // How long a liveness check waits for its pong (always on a pool thread).
  std::chrono::milliseconds livenessWait = OVSessionConnection::kLivenessWait;
  OVRequestEnvironment environment;     // configuration and device facts
};

class OVCore {
 public:
  using ResultCallback = std::function<void(const OVResult& result)>;
  using ResultContentCallback =
      std::function<void(const OVResult& result, OVDictionaryPtr content)>;
  using PairCallback =
      std::function<void(const OVResult& infodesk, const std::optional<OVResult>& last)>;

  static constexpr double defaultSessionTimeoutSecond = 20.0;
  static constexpr double defaultHeartbeatIntervalSecond = 120.0;
  // A game-server connect authorises for this long; renewed by a new game login beforehand.
  static constexpr int64_t kGameServerAuthorisationMs = 3600000;
  static constexpr int64_t kRenewBeforeExpiryMs = 300000;

  static constexpr float kPingIntervalSecond = 30.0f;

  // Both forms take the host object (made when missing) while an engine runs: its component
  // drives the dispatcher and the repeating timers of this core.
  // Guards only: no session.
  explicit OVCore(rt::ThreadPool* pool = nullptr);
  // With the session (the session timer service is required).
  explicit OVCore(OVCoreServices services);
  ~OVCore();
  OVCore(const OVCore&) = delete;

  // The process-wide core: the installed one, or one made on first read with the default
  // services (the shared pool, real-time session timers, the current configuration and the
  // device facts). The session facade reaches it.
  static OVCore& instance();
  // Replaces the process-wide core (null: the next read makes a default one). The services the
  // core was given must outlive it.
  static void SetInstance(std::unique_ptr<OVCore> core);
  static bool HasInstance();
  // The default request environment: the current configuration, the device facts, the SDK
  // version.
  static OVRequestEnvironment DefaultEnvironment();

  OVCore& operator=(const OVCore&) = delete;

  OVAsyncManager& asyncManager() { return asyncManager_; }
  void RunOnMainThread(std::function<void()> action) {
    asyncManager_.QueueOnMainThread(std::move(action));
  }

  // False, doing nothing, when `expression` holds. Otherwise logs the failure, queues the
  // callback (when present) with `param` for a later frame, and returns true: the caller stops.
  bool AssertCallback(bool expression, const OVResult& param, ResultCallback callback);
  bool AssertCallback(bool expression, const OVResult& param, OVDictionaryPtr param2,
                      ResultContentCallback callback);

  // Start-up: closes the session; with a stored account and unexpired auth data, the stored
  // login over the session, otherwise the info desk over HTTP (on `host`'s frames). The callback
  // gets the info desk's result and whether the client is authorised then.
  // `host` null: the core's host component.
  void Start(rt::Component* host, std::function<void(const OVResult&, bool)> callback);
  void UpdateInfodeskViaHTTP(rt::Component* host, ResultCallback callback);
  // The host component serving this core (made when missing); null without an engine.
  OVHostController* Host();

  // Session operations (need the services).
  void SendRequest(std::shared_ptr<OVSessionRequest> request, ResultContentCallback callback);
  // `authData` none: the account signs in with its own credentials.
  void ConnectAndUpdateInfodeskAndLogin(const std::optional<OVAccount>& account,
                                        const std::optional<OVAuthData>& authData,
                                        PairCallback callback);
  void UpdateInfodesk(ResultCallback callback);
  void Login(const OVAccount& account, const std::optional<OVAuthData>& authData,
             ResultCallback callback);
  void UpdateLocalPlayer(ResultCallback callback);
  // On 200 erases the stored records and closes the session.
  void Logout(ResultCallback callback);
  // `serverAddress` empty: the configuration's session url. An address from the remote options
  // must be on the configuration's game-server hosts, or the connect fails with 4000 before
  // anything is sent. Starts the keeper's count of reconnects over.
  void ConnectGameServer(const std::string& playerId, const std::string& orvikAccessToken,
                         ResultCallback callback, const std::string& serverAddress = "");
  // The player's record over the open API, read and not kept; on `host`'s frames (null: the
  // core's host). The callback gets 1001 "playerInfo request fail" after a failed or empty
  // exchange, 2003 for a reply that is not a JSON object, else 200.
  void GetPlayerViaHTTP(rt::Component* host, const std::string& playerId,
                        ResultCallback callback);
  // The game's resume: starts the keeper's count of reconnects over, then reconnects when the
  // socket fails its liveness check (made on a pool thread).
  void Resume(ResultCallback callback);
  void Stop();
  void CloseSession();
  void RemoveAuthData(bool persistent);

  // One listener per key: registering a key again replaces its listener.
  void RegisterOnlinePushListener(const std::string& key, OVPushListener listener);

  void StartHeartbeat();
  void StopHeartbeat();
  void SendHeartbeat();
  void StartPing();
  void StopPing();
  void SendPing();

  bool isAuthorized() const;
  const std::optional<OVAccount>& account() const { return account_; }
  const std::optional<OVAuthData>& authData() const { return authData_; }
  OVDictionaryPtr infodesk() const;
  std::shared_ptr<OVLocalPlayer> localPlayer() const { return localPlayer_; }
  bool HasGameServerCredentials() const { return !gameServerPlayerId_.empty(); }
  double heartbeatIntervalFromInfodesk() const;
  double sessionTimeoutFromInfodesk() const;
  OVSessionConnection* sessionConnection() { return connection_.get(); }
  OVSessionKeeper* sessionKeeper() { return keeper_.get(); }
  const OVRequestEnvironment& environment() const { return services_.environment; }

  // Tests: clears the game's input lock after a revived socket.
  void SetOnRevived(std::function<void()> hook) { onRevived_ = std::move(hook); }
  // The game hears here that the reconnects ran out; the session is closed by then.
  void SetOnSessionLost(std::function<void()> hook) { onSessionLost_ = std::move(hook); }

 private:
  void CreateSession();
  // The last fetched info desk, also as the record the game reads (OVInfodesk::currentInfodesk).
  void SetInfodesk(OVDictionaryPtr content);
  void ApplySessionTimeout();
  // Drops the local player, also as the game's current player when it is this one.
  void ForgetLocalPlayer();
  bool OpenSession(const std::string& address);
  void OpenGameServer(const std::string& playerId, const std::string& token,
                      ResultCallback callback, const std::string& serverAddress);
  // The keeper's resume: the game-server connect again unless the socket turns out alive.
  void Reconnect(ResultCallback callback);
  void OnSessionLost();
  void SendGameLogin(const std::string& playerId, const std::string& token,
                     ResultCallback callback, bool renewal);
  void RenewIfDue();
  double InfodeskSdkSeconds(const char* key, double fallback) const;
  rt::Component* HttpHost(rt::Component* host);

  OVCoreServices services_;
  OVAsyncManager asyncManager_;
  std::unique_ptr<OVSessionConnection> connection_;
  std::unique_ptr<OVSessionKeeper> keeper_;
  std::optional<OVAccount> account_;
  std::optional<OVAuthData> authData_;
  std::shared_ptr<OVLocalPlayer> localPlayer_;
  std::shared_ptr<OVInfodesk> infodesk_;  // the last fetched one; also the game's record
  std::string gameServerPlayerId_;
  std::string gameServerAccessToken_;
  std::string gameServerAddress_;
  bool authorisedByGameServer_ = false;
  bool renewing_ = false;
  int64_t heartbeatSequence_ = 1;
  double heartbeatInterval_ = defaultHeartbeatIntervalSecond;
  float pingInterval_ = kPingIntervalSecond;
  std::function<void()> onRevived_;
  std::function<void()> onSessionLost_;
};
