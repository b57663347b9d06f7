/*
 * Sends the game's requests through the session sender and turns each reply into a command
 * function that runs the caller's handler. StartRequest drops the last result of the response
 * type, makes an id and starts a routine; that routine runs one send per attempt and decides
 * whether the outcome is delivered, preceded by a data refresh, or resent. Results are recorded by
 * response type, transaction numbers by request id. Successful replies also set the offset between
 * the server's clock and the device's, from which the server times are worked out.
 */
#include "network/qm_network.h"

#include <utility>

#include "foundation/debug/qm_debug.h"
#include "foundation/neighbour_services.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_util_crash.h"
#include "foundation/util/qm_util_strings.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/tables/cmd_result.h"
#include "network/json/qm_net_function.h"
#include "network/messages/account_messages.h"
#include "network/qm_build_version.h"
#include "network/qm_key_generator.h"
#include "network/qm_time_system.h"
#include "platform/ov_json.h"
#include "platform/ov_session.h"
#include "runtime/base/format.h"
#include "runtime/base/clock.h"
#include "runtime/base/members.h"
#include "runtime/base/text.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/next_frame_release.h"
#include "runtime/engine/time.h"
#include "assets/qm_reset_stage.h"

using Quenmar::GameData::DBC_CmdResult;
using Quenmar::GameData::QmGameDataMgr;
using Quenmar::GameData::Type_CmdResultAction;
using Quenmar::Network::QmKeyGenerator;
using Quenmar::Network::QmNetFunction;
using Quenmar::Network::QmNetworkDefine;

// Carries the command function of one send back to the routine that awaited it. ResponseDic cannot
// serve for this: it is keyed by type, so another request of the same type could replace the entry
// meanwhile.
struct QmNetwork::SendOutcome {
  std::shared_ptr<QmCommandFunctionBase> function;
};

namespace {

struct NetworkStatics {
  QmNetwork* instance = nullptr;
  // False from application quit on, so a late Get() gives null instead of making a new object
  // during shutdown.
  bool allowMake = true;
  std::map<int64_t, const rt::TypeInfo*> inProgress;
  std::vector<QmNetwork::PacketDebug> packetLog;
};

NetworkStatics& S() {
  static NetworkStatics statics;
  return statics;
}

// Keeps a request id in the in-progress table for as long as its routine lives, however the
// routine ends (a stopped routine's frame is destroyed, and this with it).
class InProgressEntry {
 public:
  InProgressEntry(int64_t id, const rt::TypeInfo* type) : id_(id) { S().inProgress[id] = type; }
  ~InProgressEntry() { Release(); }
  InProgressEntry(const InProgressEntry&) = delete;
  InProgressEntry& operator=(const InProgressEntry&) = delete;
  // May be called more than once: the id is swapped for 0 first, so the destructor does nothing
  // after an early release.
  void Release() {
    if (id_ != 0) S().inProgress.erase(std::exchange(id_, 0));
  }

 private:
  int64_t id_;
};

// The name of the message's actual class, not of Req_Orvik; the packet log and the debug override
// compare against it.
std::string TypeName(const Req_Orvik& message) { return message.RtDynamicRef().type->Name(); }

std::string CodeName(Ref_CmdResult code) { return rt::EnumToString(code); }

float Now() { return rt::Time::RealtimeSinceStartup(); }

}  // namespace

// Fits the platform's session call to the sender's signature. Only the code of the result goes on;
// `timeOut` is in milliseconds.
void QmNetwork::SendThroughSession(const std::string& uri, OVDictionaryPtr header, OVDictionaryPtr body,
                                   uint64_t timeOut,
                                   std::function<void(int32_t code, OVDictionaryPtr content)> callback) {
  OVSession::Request(uri, std::move(header), std::move(body), timeOut,
                     [callback = std::move(callback)](const OVResult& result,
                                                      OVDictionaryPtr content) {
                       callback(result.code(), std::move(content));
                     });
}

rt::Seam<QmSessionSender>& SessionSenderSeam() {
  static rt::Seam<QmSessionSender> seam(
      "QmSessionSender", "", [] { return std::make_shared<QmSessionSender>(&QmNetwork::SendThroughSession); });
  return seam;
}
RT_SEAM_AT_START(SessionSenderSeam);

namespace {

std::string DictionaryText(const OVDictionaryPtr& dictionary) {
  if (!dictionary) return "null";
  return OVJson::Write(OVValue(dictionary)).value_or("");
}

// Owned jointly by the send routine and the reply callback, so a reply that comes after the
// routine has given up still has somewhere to write.
struct CallbackState {
  // Tells a reply from an expired watchdog, since both end the wait on the latch.
  bool came = false;
  rt::RoutineHandle latch;  // the watchdog; stopped when the reply comes
  int32_t code = 0;
  OVDictionaryPtr content;
};

}  // namespace

// ---- Instance ----

QmNetwork* QmNetwork::Get() {
  // Callers must expect null: after quit there is no instance and none is made.
  if (S().instance) return S().instance;
  if (!S().allowMake) return nullptr;
  rt::GameObject* object = rt::GameObject::Create("QmNetwork");
  S().instance = object->AddComponent<QmNetwork>();
  rt::Object::DontDestroyOnLoad(object);
  return S().instance;
}

bool QmNetwork::IsInstancing() { return S().instance != nullptr; }

void QmNetwork::OnDestroy() {
  // Compared with `this` so that the end of some other component does not clear the live instance.
  if (S().instance == this) S().instance = nullptr;
}

void QmNetwork::OnApplicationQuit() {
  S().allowMake = false;
  S().instance = nullptr;
}

void QmNetwork::SetUserID(std::string id) {
  m_userID = std::move(id);
  // A player id is personal: the log gets its hash.
  rt::Debug::Log(rt::Format("QmNetwork.UserID = #{0:X8}", {rt::StringHash32(m_userID)}));
}


// ---- Recorded results ----

bool QmNetwork::IsRecvResponse(const rt::TypeInfo& responseType) const {
  // True does not promise a function: outside the Orvik kind StartRequest records an empty entry,
  // for which GetRecvResponseFunc gives null.
  return ResponseDic.count(&responseType) != 0;
}

std::shared_ptr<IQmFunction> QmNetwork::GetRecvResponseFunc(const rt::TypeInfo& responseType) const {
  auto found = ResponseDic.find(&responseType);
  return found == ResponseDic.end() ? nullptr : found->second.MyFunc;
}

void QmNetwork::ClearRecvResponse(const rt::TypeInfo& responseType) {
  ResponseDic.erase(&responseType);
}

// The key is the address of the type's info. A later result of the same type replaces the earlier
// one, and the entry keeps its function alive until it is cleared or the type is requested again.
void QmNetwork::Record(const rt::TypeInfo& type, std::shared_ptr<IQmFunction> function) {
  ResponseDic[&type] = ResponseInfo{std::move(function)};
}

// Lists one name per request id, so two requests of one type in flight show the name twice.
std::string QmNetwork::CurrentRequestNames() {
  if (S().inProgress.empty()) return "request is zero";
  std::string names;
  for (const auto& [id, type] : S().inProgress) {
    if (!names.empty()) names += ", ";
    names += type->Name();
  }
  return names;
}

// The live table, not a copy: it changes as requests start and end, so it must not be walked
// across a wait.
const std::map<int64_t, const rt::TypeInfo*>& QmNetwork::CurrentReqestTypeDic() {
  return S().inProgress;
}

// ---- Hooks ----

void QmNetwork::RegisterDefaultPreCommonResponse(QmPreCommonResult hook) {
  m_defaultPreCommonResponseFunc = std::move(hook);
}
void QmNetwork::RegisterPreCommonResponse(Ref_CmdResult code, QmPreCommonResult hook) {
  m_PreCommonResponseFuncMap[static_cast<int32_t>(code)] = std::move(hook);
}
void QmNetwork::RegisterPostCommonResponse(Ref_CmdResult code, QmPostCommonResult hook) {
  m_PostCommonResponseFuncMap[static_cast<int32_t>(code)] = std::move(hook);
}
void QmNetwork::RegisterDefaultPostCommonResponse(QmPostCommonResult hook) {
  m_defaultPostCommonResponseFunc = std::move(hook);
}

// Stores how to build the refresh request's command function rather than one function, so every
// refresh gets a fresh one. Until this is registered, a REFRESHED_GAME_DATA reply ends its request
// without a refresh or a resend.
void QmNetwork::RegisterRefreshGameData(
    QmOrvikEvent<ResetDailyUserGameDataRes, EventArgs> handler) {
  auto spec = std::make_shared<RequestSpec>();
  spec->responseType = &ResetDailyUserGameDataRes::StaticTypeInfo();
  spec->makeFunction = [handler = std::move(handler)](bool useRetry, QmCommandHooks hooks) {
    return std::make_shared<QmCommandFunction<ResetDailyUserGameDataRes, EventArgs>>(
        handler, EventArgs{}, useRetry, std::move(hooks));
  };
  m_ResetDailyUserGameData = std::move(spec);
}

// A hook registered for the code replaces the default hook; the two never both run. An empty hook
// counts as none, and without either the answer is NextExecute.
eCommonResponse QmNetwork::ExecutePreCommonResponse(const rt::TypeInfo& type, Ref_CmdResult code,
                                                    const std::vector<std::string>* subParams,
                                                    bool retry) {
  auto own = m_PreCommonResponseFuncMap.find(static_cast<int32_t>(code));
  if (own != m_PreCommonResponseFuncMap.end() && own->second)
    return own->second(type, code, subParams, retry);
  if (m_defaultPreCommonResponseFunc) return m_defaultPreCommonResponseFunc(type, code, subParams, retry);
  return eCommonResponse::NextExecute;
}

// Picks its hook as ExecutePreCommonResponse does, but has no answer to give.
void QmNetwork::ExecutePostCommonResponse(const rt::TypeInfo& type, Ref_CmdResult code,
                                          const std::vector<std::string>* subParams, bool retry) {
  auto own = m_PostCommonResponseFuncMap.find(static_cast<int32_t>(code));
  if (own != m_PostCommonResponseFuncMap.end() && own->second)
    return own->second(type, code, subParams, retry);
  if (m_defaultPostCommonResponseFunc) m_defaultPostCommonResponseFunc(type, code, subParams, retry);
}

void QmNetwork::ExecuteBasePreCommonResponse(const Res_Base* response,
                                             const Res_OrvikSubInfo* subInfo, bool retry) {
  // Only a local response has a base; a live reply set the clock when it arrived.
  if (response) SettingPacketRecvServerTime("Res_Base", response->utcNow);
  // Raised after the clock is set, so listeners that ask for the server time already get the new
  // offset.
  basePre_.Raise(response, subInfo, retry);
}

void QmNetwork::ExecuteBasePostCommonResponse(const Res_Base* response,
                                              const Res_OrvikSubInfo* subInfo, bool retry) {
  basePost_.Raise(response, subInfo, retry);
}

QmCommandHooks QmNetwork::Hooks() {
  // Bound to this component: the registry is read when a reply arrives, not when the request
  // was made. The engine's routines die with the component, so `this` outlives every call.
  QmCommandHooks hooks;
  hooks.basePre = [this](const Res_Base* r, const Res_OrvikSubInfo* s, bool retry) {
    ExecuteBasePreCommonResponse(r, s, retry);
  };
  hooks.basePost = [this](const Res_Base* r, const Res_OrvikSubInfo* s, bool retry) {
    ExecuteBasePostCommonResponse(r, s, retry);
  };
  hooks.preResult = [this](const rt::TypeInfo& t, Ref_CmdResult c,
                           const std::vector<std::string>* p, bool retry) {
    return ExecutePreCommonResponse(t, c, p, retry);
  };
  hooks.postResult = [this](const rt::TypeInfo& t, Ref_CmdResult c,
                            const std::vector<std::string>* p, bool retry) {
    ExecutePostCommonResponse(t, c, p, retry);
  };
  return hooks;
}

// ---- Packet log ----

bool QmNetwork::UsePacketDebug() { return QmDebug::IsDraw(eQmDebug::Network); }

// PacketEntry looks before it inserts, so a path has one entry at most and the search can stop
// there. The return must follow the erase at once, as the erase invalidates the iterator.
void QmNetwork::ClearPacketDebug(const std::string& path) {
  if (!UsePacketDebug()) return;
  auto& log = S().packetLog;
  for (auto it = log.begin(); it != log.end(); ++it) {
    if (it->mPath == path) {
      log.erase(it);
      return;
    }
  }
}

namespace {
// Finds the path's entry or puts a new one at the front, newest first. The reference is good only
// until the log next changes. Since each send clears its path first, a resent packet moves to the
// front.
QmNetwork::PacketDebug& PacketEntry(const std::string& path) {
  auto& log = S().packetLog;
  for (auto& entry : log)
    if (entry.mPath == path) return entry;
  log.insert(log.begin(), QmNetwork::PacketDebug{path, {}, {}});
  return log.front();
}
}  // namespace

void QmNetwork::AddReqPacketDebug(const std::string& path, const std::string& text) {
  if (!UsePacketDebug()) return;
  PacketEntry(path).mReqString = text;
}

void QmNetwork::AddResPacketDebug(const std::string& path, const std::string& text) {
  if (!UsePacketDebug()) return;
  PacketEntry(path).mResString = text;
}

const std::vector<QmNetwork::PacketDebug>& QmNetwork::PacketDebugList() { return S().packetLog; }

// ---- Requests ----

// Ends after the watchdog's time unless the reply stops it first. A send waits on it, so it is
// woken by the reply instead of checking for it every frame (thousands may be in flight).
rt::Routine QmNetwork::WatchdogLatch(float seconds) {
  rt::WaitForSecondsRealtime watchdog{seconds};
  co_await watchdog;
}

// The message is only checked for null and never sent: an accepted call ends a frame later with
// UNDEFINED_REQUEST. A refused call gives an empty handle and `finish` is not called.
rt::RoutineHandle QmNetwork::StartLocalRequest(std::shared_ptr<Req_Base> message,
                                               std::function<void(Ref_CmdResult)> finish) {
  QmNetwork* self = Get();
  if (!self || !message || Kind != eQmNetworkKind::Client) return {};
  return self->StartRoutine(_RequestLocal(std::move(finish)));
}

rt::Routine QmNetwork::_RequestLocal(std::function<void(Ref_CmdResult)> finish) {
  // A frame later, so a caller that raises its wait after sending still sees it lowered.
  rt::NextFrame next;
  co_await next;
  if (finish) finish(Ref_CmdResult::UNDEFINED_REQUEST);
}

std::string QmNetwork::LocalTypeName(const rt::TypeInfo& type) {
  return "Quenmar.Network." + type.Name();
}

// An unknown type name is an ordinary result, not an error path: UNDEFINED_REQUEST with the name
// as its parameter.
QmCmdResult QmNetwork::Dispatch(const std::string& typeName, const std::string& json) {
  auto found = m_funcMap.find(typeName);
  if (found == m_funcMap.end()) return QmCmdResult(Ref_CmdResult::UNDEFINED_REQUEST, {typeName});
  return found->second->Execute(json);
}

std::optional<std::string> QmNetwork::ProtocolPerformanceTest(int) { return std::nullopt; }

// The last result goes before any of the checks on kind and address, so even a request that is not
// sent leaves no stale answer for its type. An empty handle means that no routine was started.
rt::RoutineHandle QmNetwork::StartRequest(std::shared_ptr<Req_Orvik> message,
                                          std::shared_ptr<RequestSpec> spec,
                                          QmRequestOptions options) {
  QmNetwork* self = Get();
  if (!self || !message) return {};
  const rt::TypeInfo& type = *spec->responseType;
  // The last answer of this type goes; freeing it (its mapped reply) waits for the next frame,
  // out of the way of this request's send.
  if (auto last = self->ResponseDic.find(&type); last != self->ResponseDic.end()) {
    rt::ReleaseAtNextFrame(std::move(last->second.MyFunc));
    self->ResponseDic.erase(last);
  }
  if (Kind != eQmNetworkKind::Orvik) {
    // The empty entry makes IsRecvResponse true at once, so code that waits for this type is not
    // held up.
    self->ResponseDic[&type] = ResponseInfo{};
    return {};
  }
  if (message->Url().empty()) return {};
  // The same id serves as the key in the in-progress table, as the message's requestTime and as
  // the key under which the reply's transaction number is left.
  const int64_t requestId = QmKeyGenerator::Instance()->NewKey("QmNetwork", "RequestKey");
  return self->StartRoutine(
      self->_RequestOrvikWithRefresh(std::move(message), std::move(spec), options, requestId));
}

// Each pass of the loop is one attempt: wait for the session, send, pick up the transaction
// number, then finish or prepare a resend. The arguments are taken by value because the routine
// outlives the call that started it. Failures arrive here held, not delivered, so each way out has
// to decide whether the handler hears of them.
rt::Routine QmNetwork::_RequestOrvikWithRefresh(std::shared_ptr<Req_Orvik> message,
                                                std::shared_ptr<RequestSpec> spec,
                                                QmRequestOptions options, int64_t requestId) {
  InProgressEntry entry(requestId, message->RtDynamicRef().type);
  const rt::TypeInfo& type = *spec->responseType;
  // Counts the resends made without asking since the start or since the player last agreed to go
  // on.
  int silentResends = 0;
  eRequestKind kind = eRequestKind::Original;
  int32_t txNo = -1;

  while (true) {
    // Inside the loop, so it delays resends as well as the first send. It comes before
    // attemptStart and does not count toward the attempt's time.
    if (options.waitForSeconds > 0) {
      rt::WaitForSeconds delay{options.waitForSeconds};
      co_await delay;
    }
    const float attemptStart = Now();
    if (options.checkNetworkValid) {
      // Adds up the nominal 0.5 s steps rather than measuring. With a limit of 10 s, 10.0 is not
      // yet over it, so the wait gives up at 10.5, after 21 polls.
      float waited = 0;
      while (!mIsCanRequestOrvik) {
        if (waited > RequestConnectionWaitSeconds) {
          QmUtil::Fabric_Exception("QmNetwork.IsCanRequestOrvik = false", TypeName(*message), 2);
          // The request leaves the in-progress table before the handler runs, so a handler that
          // looks there does not find it.
          entry.Release();
          SettingFuncResult(*message, *spec, options.useRetry,
                            Ref_CmdResult::GAMESERVER_CALLBACK_TIMEOUT);
          const std::string line = rt::Format(
              "QmNetwork: the session was not ready after {0} s (limit {1} s)",
              {waited, RequestConnectionWaitSeconds});
          for (int i = 0; i < 3; ++i) rt::Debug::Log(line);
          co_return;
        }
        rt::WaitForSeconds poll{0.5f};
        co_await poll;
        waited += 0.5f;
      }
    }

    auto outcome = std::make_shared<SendOutcome>();
    {
      rt::Routine send = _RequestOrvik(message, spec, options.useRetry, kind, txNo, requestId,
                                       options.checkCallback, outcome);
      co_await send;
    }

    // Only an original send leaves a number in the table. It is taken out here so that it does not
    // linger, and the local copy serves the resends that follow.
    if (kind == eRequestKind::Original) {
      auto found = TxNoDic.find(requestId);
      if (found != TxNoDic.end()) {
        txNo = found->second;
        TxNoDic.erase(found);
      }
    }
    // This request's own command function, whatever else of its type completed meanwhile.
    std::shared_ptr<QmCommandFunctionBase> function = outcome->function;
    if (!function) {
      QmUtil::Fabric_Exception(
          "QmNetwork._RequestOrvikWithRefresh is Error !!! ResponseDic Find Failed!!!.",
          rt::Format("ReqType = {0}", {TypeName(*message)}), 2);
      co_return;
    }
    const Ref_CmdResult code = function->GetResult();

    // The server wants the daily data refreshed first: the refresh request runs under its own id,
    // its result is delivered, and then the original message goes out again. That resend has a new
    // id and no transaction number, so it counts as a new request.
    if (code == Ref_CmdResult::REFRESHED_GAME_DATA) {
      if (!m_ResetDailyUserGameData) co_return;
      const int64_t refreshId = QmKeyGenerator::Instance()->NewKey("QmNetwork", "Refresh");
      auto refreshed = std::make_shared<SendOutcome>();
      {
        rt::Routine refresh =
            _RequestOrvik(std::make_shared<ResetDailyUserGameDataReq>(), m_ResetDailyUserGameData,
                          false, eRequestKind::RefreshData, -1, refreshId, true, refreshed);
        co_await refresh;
      }
      if (refreshed->function) refreshed->function->DeliverHeld();
      const int64_t retryId = QmKeyGenerator::Instance()->NewKey("QmNetwork", "Retry");
      // Drops the recorded REFRESHED_GAME_DATA result, so that IsRecvResponse does not report an
      // answer while the resend is under way.
      ResponseDic.erase(&type);
      auto resent = std::make_shared<SendOutcome>();
      {
        rt::Routine resend = _RequestOrvik(message, spec, options.useRetry,
                                           eRequestKind::RefreshRetry, -1, retryId, true, resent);
        co_await resend;
      }
      if (resent->function) resent->function->DeliverHeld();  // the one resend is final
      co_return;
    }

    // From here on a failed attempt reaches the handler only when it is not resent.
    if (!options.useRetry) {
      // Also reached by a success, whose handler has already run inside the send. The held result
      // goes to the handler before the common post hooks run, the same order as on the other final
      // paths.
      function->DeliverHeld();
      function->ExecuteOrvikPostCommonResult();
      co_return;
    }
    // Stays null until the game data manager exists or the tables are loaded, which makes any
    // failure before that final.
    const DBC_CmdResult* row = nullptr;
    if (QmGameDataMgr::IsInstancing() || QmGameDataMgr::m_IsDBCLoadComplete)
      row = DBC_CmdResult::GetData(code, false);
    // The table decides which codes are worth resending. A code with no row or with another action
    // is final; a success ends here too unless its row says Retry.
    if (!row || row->ResultAction != Type_CmdResultAction::Retry) {
      function->DeliverHeld();
      function->ExecuteOrvikPostCommonResult();
      co_return;
    }
    // Without a transaction number the server cannot be told which transaction is being repeated.
    // Only a network failure may be resent without one; for other codes the answer is final and is
    // reported.
    if (txNo <= 0 && code != Ref_CmdResult::ORVIK_NETWORKFAILURE) {
      function->DeliverHeld();
      function->ExecuteOrvikPostCommonResult();
      QmUtil::Fabric_Exception(
          "QmNetwork._RequestOrvikWithRefresh Retry Error",
          rt::Format("ReqType = {0}, currentTxNo = {1}, cmdResult = {2}",
                     {TypeName(*message), txNo, CodeName(code)}),
          2);
      co_return;
    }
    // With 10 s and 2, the values ResetForTests sets, an attempt that failed after 3 s is resent
    // silently, twice at most; the third such failure asks the player. An attempt that took 12 s
    // asks at once.
    const float elapsed = Now() - attemptStart;
    if (elapsed < RetryAllowSeconds && silentResends < RetryCount) {
      ++silentResends;
    } else {
      std::shared_ptr<QmMsgBox> box =
          QmUiServices::MsgBox(QmMsgBoxSource::MessageBox, 7169 /* Network_Unstable_Retry */, {},
                               {std::to_string(static_cast<int32_t>(code))});
      rt::WaitUntil closed{[box] { return box->IsClosed(); }};
      co_await closed;
      // Any answer but OkYes closes the game, after the handler has heard the failure.
      if (box->Answer() != QmMsgBoxAnswer::OkYes) {
        function->DeliverHeld();  // the last answer is final; no common message over the quit
        QmUtil::ApplicationQuit(false, false);
        co_return;
      }
      // Agreeing buys a full new round of silent resends before the box can come back for quick
      // failures.
      silentResends = 0;
    }

    // Resend: never sooner than 1.1 s after the failed attempt started.
    const float sinceStart = Now() - attemptStart;
    // An attempt that failed after 0.3 s waits 0.7 + 0.1 = 0.8 s; one that took a second or more
    // does not wait here.
    if (sinceStart < 1.0f) {
      rt::WaitForSeconds spacing{(1.0f - sinceStart) + 0.1f};
      co_await spacing;
    }
    if (options.retryWaitForSeconds > 0) {
      rt::WaitForSeconds extra{options.retryWaitForSeconds};
      co_await extra;
    }
    // With a number the next send names its transaction. Without one it is an original again, so
    // the number in its reply will be picked up. The request id stays the same in both cases.
    kind = txNo > 0 ? eRequestKind::Retry : eRequestKind::Original;
    // The failed attempt was recorded under its type; it goes so that nobody takes it for the
    // final answer.
    ResponseDic.erase(&type);
  }
}

// One send and its reply. A mapped success runs the handler in here, before the routine ends; a
// failure is only held in the command function, because the caller may still resend. Either way
// the function is recorded under the response type and handed back through `outcome`.
rt::Routine QmNetwork::_RequestOrvik(std::shared_ptr<Req_Orvik> message,
                                     std::shared_ptr<RequestSpec> spec, bool useRetry,
                                     eRequestKind kind, int32_t txNo, int64_t requestId,
                                     bool checkCallback, std::shared_ptr<SendOutcome> outcome) {
  const std::string path = TypeName(*message);
  const rt::TypeInfo& type = *spec->responseType;
  ClearPacketDebug(path);
  std::shared_ptr<QmCommandFunctionBase> function = spec->makeFunction(useRetry, Hooks());
  // Set before the first wait, so the caller has this function however the send goes.
  outcome->function = function;

  const std::string uri = QmNetworkDefine::GetURI(message->Url());
  auto header = std::make_shared<OVDictionary>();
  // Must come before the body is built, since the body is made from the message's fields.
  message->requestTime = requestId;
  OVDictionaryPtr body = QmNetFunction::MakeChildObjectDic(std::as_const(*message).RtDynamicRef());
  // The lines below write into the body, so a message that gives none gets an empty dictionary.
  if (!body) body = std::make_shared<OVDictionary>();
  if (kind == eRequestKind::Retry && txNo >= 1) {
    header->Set("txNo", OVValue(txNo));
    body->Set("requestRetry", OVValue(true));
  }
  if (UsePacketDebug()) AddReqPacketDebug(path, DictionaryText(body));

  const float start = Now();
  auto state = std::make_shared<CallbackState>();
  // Nothing reads the reply's tree once its handler ran, and freeing a large one takes a while:
  // it is freed at the next frame, out of the way of what follows the reply within this one.
  struct FreeReplyAtNextFrame {
    // A reference is enough: `state` is declared earlier in the routine and so is destroyed after
    // this guard. The destructor covers each way out, including a routine stopped while it waits.
    CallbackState& state;
    ~FreeReplyAtNextFrame() { rt::ReleaseAtNextFrame(std::move(state.content)); }
  } freeReply{*state};
  // Kept for the call: a reply may install another sender.
  const QmSessionSender sender = SessionSenderSeam().Get();
  // Captures only the shared state and not the component, so a reply that comes after the
  // component is gone touches nothing else. It may also run inside sender() itself, before there
  // is a latch; `came` is then already true and no wait starts.
  auto callback = [state](int32_t code, OVDictionaryPtr content) {
    // Set before the latch stops, because the routine reads it as soon as it wakes.
    state->came = true;
    state->code = code;
    state->content = std::move(content);
    state->latch.Stop();
  };
  sender(uri, header, body, TimeOutSeconds * 1000, callback);

  if (!state->came && checkCallback) {
    // The time already spent in the call counts.
    state->latch = StartRoutine(WatchdogLatch(WatchdogSeconds - (Now() - start)));
    co_await state->latch;
  } else if (!state->came) {
    // Without the callback check there is no limit on this side: the wait lasts until the sender
    // calls back, which leaves the time-out passed to it as the only bound.
    rt::WaitUntil reply{[state] { return state->came; }};
    co_await reply;
  }

  std::string errorText;
  if (!state->came) {
    const std::string reason =
        rt::Format("Packet = {0}, Code = {1}, cmdResult = {2}, isRecvResult = {3}",
                   {path, 110, 110, state->came});
    QmUtil::Fabric_Exception("QmNetwork._RequestOrvik is Error !!! [ result is null ]", reason, 2);
    // Held like any other failure, so the caller can resend it if the result table allows.
    function->HoldOrvik(Ref_CmdResult::GAMESERVER_CALLBACK_TIMEOUT);
    errorText = "QmNetwork._RequestOrvik is Error !!! " + reason;
  } else {
    const int32_t replyCode = state->code;
    // `used` decides what happens from here on, while `replyCode` keeps the server's own number
    // for the log. The debug setting can therefore turn even a success into a failure for one
    // message type.
    int32_t used = replyCode;
    if (!DebugProtocolName.empty() && DebugProtocolError > 0 && path == DebugProtocolName)
      used = DebugProtocolError;
    const auto code = static_cast<Ref_CmdResult>(used);
    const OVDictionaryPtr& content = state->content;
    if (code == Ref_CmdResult::SUCCESS) {
      if (UsePacketDebug()) AddResPacketDebug(path, DictionaryText(content));
      if (content) {
        // Handled before the handler runs, so server times read in the handler already rest on
        // this reply. The number may be stored in 32 or 64 bits, depending on how it was parsed.
        if (const OVValue* utcNow = content->Find("utcNow")) {
          int64_t ms = 0;
          if (const int64_t* wide = utcNow->AsInt64()) ms = *wide;
          else if (const int32_t* narrow = utcNow->AsInt32()) ms = *narrow;
          if (auto stamp = rt::DateTime::TryFromUnixTimeMilliseconds(ms))
            SettingPacketRecvServerTime(path, *stamp);
        }
        auto subInfo =
            std::make_shared<Res_OrvikSubInfo>(QmNetFunction::ToObject<Res_OrvikSubInfo>(*content));
        const OVValue* data = content->Find("data");
        // A success without data still owes the handler a response: a default object of the
        // response type is written as JSON and goes the normal way. If the type cannot be made,
        // the text is empty.
        if (!data) {
          rt::Boxed made = rt::CreateInstance(type);
          std::string json =
              made ? QmNetFunction::ToJson(rt::ConstRef(made.AsRef())).value_or("") : "";
          function->ExecuteOrvik(code, &json, subInfo);
        } else if (OVDictionaryPtr dictionary = data->AsDictionary();
                   dictionary && UseNewProtocolParser) {
          // Maps straight from the parsed tree and spares writing it out as text and parsing it
          // again.
          function->ExecuteOrvikDic(code, dictionary, subInfo);
        } else {
          // Taken when the data is not a dictionary, such as a list or a plain value, or when the
          // switch turns direct mapping off.
          std::string json = OVJson::Write(*data).value_or("");
          function->ExecuteOrvik(code, &json, subInfo);
        }
        if (function->IsHeld()) {
          // The reply did not map: it ends as the failure the command function holds.
          const std::string reason = rt::Format(
              "Packet = {0}, the reply's data does not map: {1}; it ends with cmdResult = {2}",
              {path, function->MapFailure(), static_cast<int32_t>(function->GetResult())});
          rt::Debug::LogError("QmNetwork._RequestOrvik: " + reason);
          QmUtil::Fabric_Exception("QmNetwork._RequestOrvik malformed reply", reason, 2);
          AddResPacketDebug(path, reason);
        }
        // Recorded after the handler has run, so IsRecvResponse turns true only once its work is
        // done. A failure, by contrast, is recorded below while still held, before the handler
        // hears of it.
        Record(type, function);
        co_return;
      }
      // Success with no content at all: the command function gets the code without data, and the
      // packet log gets the error text below.
      function->ExecuteOrvik(code, nullptr, nullptr);
    } else {
      // A retry already carries its number, and the caller reads the table only after an original
      // send, so other kinds must not leave an entry behind.
      if (content && kind == eRequestKind::Original) {
        if (const OVValue* serverTx = content->Find("txNo")) {
          // A number outside 32 bits names no transaction of ours: wrapped, a resend would
          // claim another one. Such a reply is malformed and is not resent under it.
          if (std::optional<int32_t> checked = serverTx->AsWholeInt32()) {
            TxNoDic[requestId] = *checked;
          } else {
            QmUtil::Fabric_Exception("QmNetwork._RequestOrvik malformed reply",
                                     rt::Format("Packet = {0}, txNo is not a 32-bit whole number",
                                                {path}),
                                     2);
          }
        }
      }
      // The caller answers this code with a refresh and a resend, so it is not held as a failure
      // for the handler.
      if (code == Ref_CmdResult::REFRESHED_GAME_DATA) {
        function->RefreshSetting();
      } else {
        function->HoldOrvik(code);  // the caller delivers it unless it resends
      }
    }
    errorText = rt::Format("QmNetwork._RequestOrvik is Error !!! Packet = {0}, Code = {1}, cmdResult = {2}",
                           {path, replyCode, CodeName(code)});
  }
  AddResPacketDebug(path, errorText);
  Record(type, function);
}

// Ends a request that was never sent. Unlike a failed send it holds nothing back: the handler, the
// record and the common post hooks all run at once, and no resend follows.
void QmNetwork::SettingFuncResult(const Req_Orvik& message, const RequestSpec& spec, bool useRetry,
                                  Ref_CmdResult code) {
  const std::string path = TypeName(message);
  ClearPacketDebug(path);
  std::shared_ptr<QmCommandFunctionBase> function = spec.makeFunction(useRetry, Hooks());
  function->ExecuteOrvik(code, nullptr, nullptr);
  AddResPacketDebug(path, rt::Format("QmNetwork.SettingFuncResult is Error !!! Packet = {0}, Code = {1}, cmdResult = {2}, ",
                                     {path, static_cast<int32_t>(code), CodeName(code)}));
  Record(*spec.responseType, function);
  function->ExecuteOrvikPostCommonResult();
}

// The instance goes first: its routines end with it, and their in-progress entries take themselves
// out of the table before it is cleared. Making an instance is allowed again afterwards, even
// after a quit.
void QmNetwork::ResetForTests() {
  if (S().instance) {
    rt::Object::DestroyImmediate(S().instance->GetGameObject());
    S().instance = nullptr;
  }
  S().allowMake = true;
  S().inProgress.clear();
  S().packetLog.clear();
  Kind = eQmNetworkKind::None;
  RetryAllowSeconds = 10.0f;
  RetryCount = 2;
  RequestConnectionWaitSeconds = 10.0f;
  UseNewProtocolParser = true;
  DebugProtocolName.clear();
  DebugProtocolError = 0;
  ResetClockForTests();
}
RT_GLOBAL_RESET(kQmResetStageNetwork, "QmNetwork::ResetForTests", &QmNetwork::ResetForTests)

rt::Seam<QmTimerAdjusters>& TimerAdjustersSeam() {
  static rt::Seam<QmTimerAdjusters> seam("QmTimerAdjusters");
  return seam;
}
RT_SEAM_AT_START(TimerAdjustersSeam);

namespace {

// Nothing may be installed, so callers test each adjuster before they call it.
QmTimerAdjusters& Adjusters() { return TimerAdjustersSeam().Get(); }

}  // namespace

// ---- The server clock of QmNetwork ----

void QmNetwork::SettingPacketRecvServerTime(const std::string& requestName,
                                            rt::DateTime serverTime) {
  // The first stamp is taken whatever it says, as there is nothing to compare it with. Later ones
  // must not be older, to the millisecond; an equal stamp is accepted and measures the offset
  // anew.
  if (isFirstServerTime) {
    isFirstServerTime = false;
  } else if (serverTime.ToUnixTimeMilliseconds() < PacketRecvServerTime.ToUnixTimeMilliseconds()) {
    return;  // an earlier stamp than the last accepted one never moves the offset
  }
  PacketRecvRequestName = requestName;
  PacketRecvServerTime = serverTime;
  PacketRecvClientTime = QmTimeSystem::UtcNow();
  // Positive when the server is ahead: server 12:00:05 against device 12:00:00 gives +5 s, and
  // CalculateServerUtcNow then adds 5 s to the device's time.
  PacketRecvTimeGap = serverTime - PacketRecvClientTime;
  // Code below the network core reads the offset through the foundation's stand-in.
  QmNeighbourServices::SetServerTimeOffset(PacketRecvTimeGap);
}

// The offset is a plain span, so the same value turns the device's UTC, KST or local time into the
// server's.
rt::DateTime QmNetwork::CalculateServerUtcNow() { return QmTimeSystem::UtcNow() + PacketRecvTimeGap; }
rt::DateTime QmNetwork::CalculateServerKstNow() { return QmTimeSystem::KstNow() + PacketRecvTimeGap; }
rt::DateTime QmNetwork::CalculateServerLocalNow() { return QmTimeSystem::Now() + PacketRecvTimeGap; }

void QmNetwork::OnApplicationPause(bool paused) {
  if (Kind == eQmNetworkKind::Client) {
    // In the Client kind no pause length is measured: on resume the timers are set to the current
    // time instead.
    if (!paused && Adjusters().toTime) Adjusters().toTime(QmTimeSystem::UtcNow());
    return;
  }
  const eStatus next = paused ? eStatus::Pause : eStatus::Resume;
  // The platform can report one state twice. A second pause returns quietly, so the recorded start
  // stays that of the first; a second resume is reported.
  if (currentStatus_ == next) {
    if (!paused) {
      QmUtil::Fabric_Exception("QmNetwork.OnApplicationPause Error",
                               rt::Format("CurrentStatus = {0}, NewStatus = {1}",
                                          {"Resume", "Resume"}),
                               2);
    }
    return;
  }
  currentStatus_ = next;
  if (paused) {
    pauseStartDate = QmTimeSystem::UtcNow();
    pauseStarted_ = true;
    return;
  }
  // Only time since a recorded pause start counts as paused: a first resume without a pause
  // before it shifts nothing.
  if (!pauseStarted_) return;
  // Cleared before the time is handed on, so one pause is counted once.
  pauseStarted_ = false;
  // A pause at 12:00:00 with a resume at 12:01:30 moves the timers by 90 s.
  const double elapsed = (QmTimeSystem::UtcNow() - pauseStartDate).TotalSeconds();
  if (Adjusters().bySeconds) Adjusters().bySeconds(elapsed);
}

// Clears the offset here and in the foundation's copy, which would otherwise disagree until the
// next reply. As the first-stamp flag is set again, the next server stamp is accepted even if it
// is older than the current time.
void QmNetwork::ResetClockForTests() {
  const rt::DateTime now = rt::Clock::Current()->UtcNow();
  PacketRecvServerTime = now;
  PacketRecvClientTime = now;
  PacketRecvTimeGap = rt::TimeSpan();
  isFirstServerTime = true;
  PacketRecvRequestName.clear();
  QmTimeSystem::Instance().SetRealTime();
  QmNeighbourServices::SetServerTimeOffset(rt::TimeSpan());
}
