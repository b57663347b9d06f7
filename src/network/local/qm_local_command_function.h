#pragma once
// The command function of the local path: the offline mode's response (a Res_Base) delivered to
// a local handler through the same four common hooks as a live reply. The order is the live one:
//   pre-result hook -> base pre-response hook -> handler -> base post-response hook
//   -> post-result hook (at once, when the handler did not take the code).

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "network/json/json_mapper.h"
#include "network/json/qm_net_function.h"
#include "network/local/qm_local_mode.h"
#include "network/qm_command_function.h"

// A local handler, OnRes_<Name>_Client by convention.
template <class TRes, class TArgs>
using QmCommandEvent =
    std::function<eCommonResponse(Ref_CmdResult code, TRes& response, const TArgs& args)>;

// What a time-out notifies.
struct QmCommandResult {
  Ref_CmdResult cmdResult = Ref_CmdResult::SUCCESS;
  std::string data;
  std::vector<std::string> subParams;
};
template <class T>
using QmEvent = std::function<void(const T&)>;

template <class TRes, class TArgs>
class QmLocalCommandFunction {
  static_assert(std::is_base_of_v<Res_Base, TRes>, "a local response derives from Res_Base");

 public:
  QmLocalCommandFunction(QmCommandEvent<TRes, TArgs> handler, TArgs args, bool useRetry,
                         QmCommandHooks hooks)
      : m_func(std::move(handler)),
        m_Args(std::move(args)),
        m_UseRetry(useRetry),
        hooks_(std::move(hooks)),
        m_createTime(std::chrono::steady_clock::now()) {}

  void Execute(Ref_CmdResult code) { Execute(code, nullptr, nullptr); }

  // The code is the one the text carries; a text that is no response at all counts as the
  // client's failure, never as success.
  void Execute(const std::string& json) {
    std::optional<Res_Base> base = MapBase(json);
    Execute(base ? static_cast<Ref_CmdResult>(base->retCode) : Ref_CmdResult::ORVIK_CLIENTEXCEPTION,
            base ? &*base : nullptr, &json);
  }

  void Execute(Ref_CmdResult code, const std::string& json) {
    std::optional<Res_Base> base = MapBase(json);
    Execute(code, base ? &*base : nullptr, &json);
  }

  void Execute(Ref_CmdResult code, const Res_Base* base, const std::string* json) {
    m_Result = code;
    if (hooks_.preResult && hooks_.preResult(TRes::StaticTypeInfo(), m_Result, nullptr,
                                             m_UseRetry) == eCommonResponse::PassThrough) {
      m_PostCommonResult = eCommonResponse::PassThrough;
      return;
    }
    const bool noBody = !json || json->empty() || (code != Ref_CmdResult::SUCCESS && !base);
    std::optional<TRes> mapped;
    if (!noBody) mapped = Quenmar::Network::QmNetFunction::ToObject<TRes>(*json);
    if (!mapped) {
      // Nothing to map (or a text that does not map): the handler still gets a response.
      m_Response = std::make_shared<TRes>();
      m_PostCommonResult = Invoke();
    } else {
      m_Response = std::make_shared<TRes>(std::move(*mapped));
      m_Response->retCode = static_cast<int32_t>(m_Result);
      if (hooks_.basePre) hooks_.basePre(m_Response.get(), nullptr, m_UseRetry);
      m_PostCommonResult = Invoke();
      if (hooks_.basePost) hooks_.basePost(m_Response.get(), nullptr, m_UseRetry);
    }
    if (m_PostCommonResult == eCommonResponse::NextExecute && hooks_.postResult)
      hooks_.postResult(TRes::StaticTypeInfo(), m_Result, nullptr, m_UseRetry);
  }

  // The reply did not come in time: the handler hears SERVER_TIMEOUT with a default response.
  void TimeOut() {
    m_Result = Ref_CmdResult::SERVER_TIMEOUT;
    m_Response = std::make_shared<TRes>();
    m_PostCommonResult = Invoke();
    if (m_postFunc) m_postFunc(QmCommandResult{Ref_CmdResult::SERVER_TIMEOUT, {}, {}});
  }

  bool IsExpired() const {
    return std::chrono::steady_clock::now() - m_createTime >= std::chrono::seconds(5);
  }
  Ref_CmdResult GetResult() const { return m_Result; }
  std::shared_ptr<TRes> GetResponse() const { return m_Response; }
  eCommonResponse PostCommonResult() const { return m_PostCommonResult; }

  QmEvent<QmCommandResult> m_postFunc;

 private:
  static std::optional<Res_Base> MapBase(const std::string& json) {
    // Every response carries keys the base lacks: not worth a log line each.
    const bool log = LitJsonDovrel::JsonMapper::UseNonMemberLog;
    LitJsonDovrel::JsonMapper::UseNonMemberLog = false;
    std::optional<Res_Base> base = Quenmar::Network::QmNetFunction::ToObject<Res_Base>(json);
    LitJsonDovrel::JsonMapper::UseNonMemberLog = log;
    return base;
  }
  eCommonResponse Invoke() {
    return m_func ? m_func(m_Result, *m_Response, m_Args) : eCommonResponse::NextExecute;
  }

  QmCommandEvent<TRes, TArgs> m_func;
  TArgs m_Args;
  bool m_UseRetry;
  QmCommandHooks hooks_;
  std::chrono::steady_clock::time_point m_createTime;
  std::shared_ptr<TRes> m_Response;
  Ref_CmdResult m_Result = Ref_CmdResult::Max;
  eCommonResponse m_PostCommonResult = eCommonResponse::NextExecute;
};
