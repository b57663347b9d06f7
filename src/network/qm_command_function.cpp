#include "network/qm_command_function.h"

#include <atomic>
#include <utility>

#include "network/json/qm_net_function.h"

using Quenmar::Network::QmNetFunction;

namespace {
std::atomic<int> g_liveCount{0};
}  // namespace

QmCommandFunctionBase::QmCommandFunctionBase(const rt::TypeInfo& responseType, bool useRetry,
                                             QmCommandHooks hooks)
    : responseType_(responseType),
      hooks_(std::move(hooks)),
      m_UseRetry(useRetry),
      m_createTime(std::chrono::steady_clock::now()) {
  ++g_liveCount;
}

QmCommandFunctionBase::~QmCommandFunctionBase() { --g_liveCount; }

int QmCommandFunctionBase::LiveCount() { return g_liveCount.load(); }

bool QmCommandFunctionBase::RunPreResult() {
  if (hooks_.preResult &&
      hooks_.preResult(responseType_, m_Result, nullptr, m_UseRetry) == eCommonResponse::PassThrough) {
    m_PostCommonResult = eCommonResponse::PassThrough;
    return false;
  }
  return true;
}

void QmCommandFunctionBase::Deliver(std::shared_ptr<Res_Orvik> mapped, bool runBaseHooks,
                                    const std::shared_ptr<Res_OrvikSubInfo>& subInfo) {
  // A reply that does not map (the mapper has reported it) reaches the handler as a default
  // response, so a handler never sees a missing object.
  m_Response = mapped ? std::move(mapped) : MakeDefault();
  if (runBaseHooks && hooks_.basePre) hooks_.basePre(nullptr, subInfo.get(), m_UseRetry);
  m_PostCommonResult = InvokeHandler(m_Result, *m_Response, subInfo.get());
  if (runBaseHooks && hooks_.basePost) hooks_.basePost(nullptr, subInfo.get(), m_UseRetry);
}

void QmCommandFunctionBase::ExecuteOrvik(Ref_CmdResult code, const std::string* json,
                                         std::shared_ptr<Res_OrvikSubInfo> subInfo) {
  m_Result = code;
  if (!RunPreResult()) return;
  if (!json || json->empty()) return Deliver(nullptr, false, subInfo);
  rt::Boxed boxed = QmNetFunction::ToObject(responseType_, *json);
  Deliver(boxed ? Adopt(std::move(boxed.object)) : nullptr, true, subInfo);
}

void QmCommandFunctionBase::ExecuteOrvikDic(Ref_CmdResult code, const OVDictionaryPtr& dictionary,
                                            std::shared_ptr<Res_OrvikSubInfo> subInfo) {
  m_Result = code;
  if (!RunPreResult()) return;
  if (!dictionary || dictionary->Empty()) return Deliver(nullptr, false, subInfo);
  rt::Boxed boxed = QmNetFunction::ToObjectByDic(responseType_, OVValue(dictionary));
  Deliver(boxed ? Adopt(std::move(boxed.object)) : nullptr, true, subInfo);
}

void QmCommandFunctionBase::HoldOrvik(Ref_CmdResult code) {
  m_Result = code;
  held_ = true;
}

void QmCommandFunctionBase::DeliverHeld() {
  if (!std::exchange(held_, false)) return;
  ExecuteOrvik(m_Result, nullptr, nullptr);
}

void QmCommandFunctionBase::ExecuteOrvikPostCommonResult() {
  if (m_PostCommonResult == eCommonResponse::NextExecute && hooks_.postResult)
    hooks_.postResult(responseType_, m_Result, nullptr, m_UseRetry);
}

void QmCommandFunctionBase::RefreshSetting() { m_Result = Ref_CmdResult::REFRESHED_GAME_DATA; }

bool QmCommandFunctionBase::IsExpired() const {
  return std::chrono::steady_clock::now() - m_createTime >= std::chrono::seconds(5);
}
