#pragma once
// QmNetwork: the request engine. RequestOrvik takes one typed request message, waits until the
// platform session may carry requests, sends it with a fresh request id, waits for the reply
// under a 24-second watchdog, maps it into the handler's response type and runs the command
// function (qm_command_function.h). Around that exchange: the daily game-data refresh on 100008
// with one resend, silent resends of Retry-action failures within RetryAllowSeconds and
// RetryCount, then the retry-or-quit question 7169; the last result per response type; the
// developer packet log; and the server clock (qm_time_system.h) from every reply's "utcNow".
//
// A handler runs once per request, on its final result: a failed attempt that is resent
// (silently or after the question) reaches neither the hooks nor the handler. Whatever a
// request carries for its handler (its argument object) is its own and survives its resends.
//
// Each request judges its own result: results are kept per request id, and ResponseDic (by
// response type, for callers that look afterwards) holds the last one that completed. A request
// leaves CurrentReqestTypeDic however its routine ends, a stopped routine included.
//
// A component on the object "QmNetwork" that survives scene loads; everything runs on the main
// thread as routines on it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "network/local/qm_local_command_function.h"
#include "network/local/qm_local_registry.h"
#include "network/qm_command_function.h"
#include "runtime/base/seam.h"
#include "runtime/base/date_time.h"
#include "runtime/base/signal.h"
#include "runtime/base/time_span.h"
#include "runtime/engine/component.h"
#include "runtime/engine/routine.h"

struct ResetDailyUserGameDataRes;

enum class eQmNetworkKind : int32_t { None = 0, Client = 1, Http = 2, Orvik = 3 };

// The five options of RequestOrvik.
struct QmRequestOptions {
  float waitForSeconds = 0;
  bool useRetry = true;
  float retryWaitForSeconds = 0;
  bool checkCallback = true;
  bool checkNetworkValid = true;
};

// What the engine sends to the platform session: the wiring installs the session facade
// (QmNetwork::SendThroughSession), which is also what answers without an install; some tests
// install a recorder.
using QmSessionSender =
    std::function<void(const std::string& uri, OVDictionaryPtr header, OVDictionaryPtr body,
                       uint64_t timeOut,
                       std::function<void(int32_t code, OVDictionaryPtr content)> callback)>;
rt::Seam<QmSessionSender>& SessionSenderSeam();

// How the player state shifts its timers on resume (seconds paused) and re-synchronises them
// on the local path (the player-state model answers; the wiring installs it).
struct QmTimerAdjusters {
  std::function<void(double seconds)> bySeconds;
  std::function<void(rt::DateTime now)> toTime;
};
rt::Seam<QmTimerAdjusters>& TimerAdjustersSeam();

class QmNetwork : public rt::Component {
 public:
  enum class eRequestKind : int32_t { Original = 0, Retry = 1, RefreshData = 2, RefreshRetry = 3 };
  enum class eStatus : int32_t { None = 0, Pause = 1, Resume = 2 };

  struct ResponseInfo {
    std::shared_ptr<IQmFunction> MyFunc;
  };
  struct PacketDebug {
    std::string mPath;
    std::string mReqString;
    std::string mResString;
  };

  // ---- The single instance ----
  static QmNetwork* Get();
  static bool IsInstancing();

  // ---- Settings (the six remote options are copied in at the version check) ----
  static inline eQmNetworkKind Kind = eQmNetworkKind::None;
  static constexpr int TimeOutSeconds = 20;
  static constexpr float WatchdogSeconds = 24.0f;
  static inline float RetryAllowSeconds = 10.0f;
  static inline int RetryCount = 2;
  static inline float RequestConnectionWaitSeconds = 10.0f;
  static inline bool UseNewProtocolParser = true;
  static inline std::string DebugProtocolName;
  static inline int DebugProtocolError = 0;

  // ---- Sending ----
  template <class TRes, class TArgs>
  rt::RoutineHandle RequestOrvik(std::shared_ptr<Req_Orvik> message,
                                 QmOrvikEvent<TRes, TArgs> handler, TArgs args,
                                 QmRequestOptions options = {});
  template <class TRes>
  rt::RoutineHandle RequestOrvik(std::shared_ptr<Req_Orvik> message,
                                 QmOrvikEvent<TRes, EventArgs> handler,
                                 QmRequestOptions options = {}) {
    return RequestOrvik<TRes, EventArgs>(std::move(message), std::move(handler), EventArgs{},
                                         options);
  }

  // The local path (Kind Client). No handler is linked to it in this build, so the request
  // ends on the next frame with UNDEFINED_REQUEST through the common hooks: every wait raised
  // for it ends. Every other kind: no routine and no answer.
  template <class TRes, class TArgs>
  rt::RoutineHandle Request(std::shared_ptr<Req_Base> message, QmCommandEvent<TRes, TArgs> handler,
                            TArgs args, float waitForSeconds = 0) {
    static_assert(std::is_base_of_v<Res_Base, TRes>, "a local response derives from Res_Base");
    (void)waitForSeconds;
    if (!message || Kind != eQmNetworkKind::Client) return {};
    auto function = std::make_shared<QmLocalCommandFunction<TRes, TArgs>>(std::move(handler), std::move(args),
                                                                          false, Hooks());
    return StartLocalRequest(std::move(message), [function](Ref_CmdResult code) { function->Execute(code); });
  }
  template <class TRes>
  rt::RoutineHandle Request(std::shared_ptr<Req_Base> message,
                            QmCommandEvent<TRes, EventArgs> handler, float waitForSeconds = 0) {
    return Request<TRes, EventArgs>(std::move(message), std::move(handler), EventArgs{},
                                    waitForSeconds);
  }

  // The name a local request is registered and dispatched under: its namespace, a dot, its class.
  static std::string LocalTypeName(const rt::TypeInfo& type);
  template <class T>
  static std::string LocalTypeName() {
    return LocalTypeName(T::StaticTypeInfo());
  }

  // ---- Local-path handler registry ----
  // False when the type already has a handler (the first one stays).
  template <class T>
  bool Register(QmHandler<T> handler) {
    return m_funcMap.try_emplace(LocalTypeName<T>(),
                                 std::make_unique<QmDelegate<T>>(std::move(handler)))
        .second;
  }
  // The registered handler's result; UNDEFINED_REQUEST naming the type when it has none.
  QmCmdResult Dispatch(const std::string& typeName, const std::string& json);

  // The debug console's protocol timing: this build times nothing, so there is no text.
  std::optional<std::string> ProtocolPerformanceTest(int count);

  bool IsCanRequestOrvik() const { return mIsCanRequestOrvik; }
  void SetIsCanRequestOrvik(bool value) { mIsCanRequestOrvik = value; }
  const std::string& UserID() const { return m_userID; }
  void SetUserID(std::string id);
  static std::string OrvikTokenID() { return "NoOrvik"; }

  // ---- The last result per response type ----
  bool IsRecvResponse(const rt::TypeInfo& responseType) const;
  std::shared_ptr<IQmFunction> GetRecvResponseFunc(const rt::TypeInfo& responseType) const;
  void ClearRecvResponse(const rt::TypeInfo& responseType);
  template <class TRes>
  bool IsRecvResponse() const { return IsRecvResponse(TRes::StaticTypeInfo()); }
  template <class TRes>
  std::shared_ptr<IQmFunction> GetRecvResponseFunc() const {
    return GetRecvResponseFunc(TRes::StaticTypeInfo());
  }

  // Requests in progress, in id order: "request is zero" when none.
  static std::string CurrentRequestNames();
  static const std::map<int64_t, const rt::TypeInfo*>& CurrentReqestTypeDic();

  // ---- Common result hooks ----
  rt::Sink<void(const Res_Base*, const Res_OrvikSubInfo*, bool)> BasePreCommonRes() {
    return basePre_.GetSink();
  }
  rt::Sink<void(const Res_Base*, const Res_OrvikSubInfo*, bool)> BasePostCommonRes() {
    return basePost_.GetSink();
  }
  void RegisterDefaultPreCommonResponse(QmPreCommonResult hook);
  void RegisterPreCommonResponse(Ref_CmdResult code, QmPreCommonResult hook);
  void RegisterPostCommonResponse(Ref_CmdResult code, QmPostCommonResult hook);
  void RegisterDefaultPostCommonResponse(QmPostCommonResult hook);
  void RegisterRefreshGameData(QmOrvikEvent<ResetDailyUserGameDataRes, EventArgs> handler);

  eCommonResponse ExecutePreCommonResponse(const rt::TypeInfo& type, Ref_CmdResult code,
                                           const std::vector<std::string>* subParams,
                                           bool retry);
  void ExecutePostCommonResponse(const rt::TypeInfo& type, Ref_CmdResult code,
                                 const std::vector<std::string>* subParams, bool retry);
  void ExecuteBasePreCommonResponse(const Res_Base* response, const Res_OrvikSubInfo* subInfo,
                                    bool retry);
  void ExecuteBasePostCommonResponse(const Res_Base* response, const Res_OrvikSubInfo* subInfo,
                                     bool retry);

  // ---- Developer packet log (records only while the Network debug channel draws) ----
  static bool UsePacketDebug();
  static void ClearPacketDebug(const std::string& path);
  static void AddReqPacketDebug(const std::string& path, const std::string& text);
  static void AddResPacketDebug(const std::string& path, const std::string& text);
  static const std::vector<PacketDebug>& PacketDebugList();

  // ---- Server clock (qm_network_clock.cpp) ----
  static inline rt::DateTime PacketRecvServerTime;
  static inline rt::DateTime PacketRecvClientTime;
  static inline rt::TimeSpan PacketRecvTimeGap;
  static inline bool isFirstServerTime = true;
  static inline std::string PacketRecvRequestName;
  static void SettingPacketRecvServerTime(const std::string& requestName, rt::DateTime serverTime);
  static rt::DateTime CalculateServerUtcNow();
  static rt::DateTime CalculateServerKstNow();
  static rt::DateTime CalculateServerLocalNow();
  eStatus CurrentStatus() const { return currentStatus_; }
  void OnApplicationPause(bool paused) override;

  // ---- Seams ----
  // The platform session's request facade.
  static void SendThroughSession(const std::string& uri, OVDictionaryPtr header, OVDictionaryPtr body,
                                 uint64_t timeOut, std::function<void(int32_t code, OVDictionaryPtr content)> callback);
  // Everything back to its start (the instance destroyed, settings, clock, logs), for tests.
  static void ResetForTests();

  void OnDestroy() override;
  void OnApplicationQuit() override;

  // Internal: one request's type-erased description.
  struct RequestSpec {
    const rt::TypeInfo* responseType = nullptr;
    std::function<std::shared_ptr<QmCommandFunctionBase>(bool useRetry, QmCommandHooks hooks)>
        makeFunction;
  };

 private:
  struct SendOutcome;
  rt::RoutineHandle StartLocalRequest(std::shared_ptr<Req_Base> message,
                                      std::function<void(Ref_CmdResult)> finish);
  static rt::Routine _RequestLocal(std::function<void(Ref_CmdResult)> finish);
  QmCommandHooks Hooks();
  rt::RoutineHandle StartRequest(std::shared_ptr<Req_Orvik> message,
                                 std::shared_ptr<RequestSpec> spec, QmRequestOptions options);
  rt::Routine _RequestOrvikWithRefresh(std::shared_ptr<Req_Orvik> message,
                                       std::shared_ptr<RequestSpec> spec, QmRequestOptions options,
                                       int64_t requestId);
  rt::Routine _RequestOrvik(std::shared_ptr<Req_Orvik> message, std::shared_ptr<RequestSpec> spec,
                            bool useRetry, eRequestKind kind, int32_t txNo, int64_t requestId,
                            bool checkCallback, std::shared_ptr<SendOutcome> outcome);
  rt::Routine WatchdogLatch(float seconds);
  void SettingFuncResult(const Req_Orvik& message, const RequestSpec& spec, bool useRetry,
                         Ref_CmdResult code);
  void Record(const rt::TypeInfo& type, std::shared_ptr<IQmFunction> function);
  static void ResetClockForTests();

  std::string m_userID = "QmNetwork.NoUser";
  eStatus currentStatus_ = eStatus::None;
  bool pauseStarted_ = false;
  rt::DateTime pauseStartDate;
  bool mIsCanRequestOrvik = false;

  std::unordered_map<const rt::TypeInfo*, ResponseInfo> ResponseDic;
  std::map<int64_t, int32_t> TxNoDic;
  std::map<std::string, std::unique_ptr<IQmDelegate>> m_funcMap;

  QmPreCommonResult m_defaultPreCommonResponseFunc;
  std::map<int32_t, QmPreCommonResult> m_PreCommonResponseFuncMap;
  std::map<int32_t, QmPostCommonResult> m_PostCommonResponseFuncMap;
  QmPostCommonResult m_defaultPostCommonResponseFunc;
  std::shared_ptr<RequestSpec> m_ResetDailyUserGameData;
  rt::Signal<void(const Res_Base*, const Res_OrvikSubInfo*, bool)> basePre_;
  rt::Signal<void(const Res_Base*, const Res_OrvikSubInfo*, bool)> basePost_;
};

template <class TRes, class TArgs>
rt::RoutineHandle QmNetwork::RequestOrvik(std::shared_ptr<Req_Orvik> message,
                                          QmOrvikEvent<TRes, TArgs> handler, TArgs args,
                                          QmRequestOptions options) {
  auto spec = std::make_shared<RequestSpec>();
  spec->responseType = &TRes::StaticTypeInfo();
  spec->makeFunction = [handler = std::move(handler), args = std::move(args)](
                           bool useRetry, QmCommandHooks hooks) {
    return std::make_shared<QmCommandFunction<TRes, TArgs>>(handler, args, useRetry,
                                                            std::move(hooks));
  };
  return StartRequest(std::move(message), std::move(spec), options);
}
