/*
 * Turns a reply, given as JSON text or as a dictionary, into a handler call with the hooks around
 * it. ExecuteOrvik and ExecuteOrvikDic map the data first, then store the code, ask the pre-result
 * hook and deliver. Data that does not map goes through Refuse and HoldOrvik and waits for
 * DeliverHeld. m_PostCommonResult carries the verdict of hook or handler to
 * ExecuteOrvikPostCommonResult, so that call has to come last.
 */
#include "network/qm_command_function.h"

#include <atomic>
#include <utility>

#include "network/json/qm_net_function.h"

using Quenmar::Network::QmNetFunction;

namespace {
// Atomic, so objects made and destroyed on different threads do not lose a count.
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
    // Deliver is skipped on this path, so the verdict is stored here; it keeps the post-result
    // hook from running later.
    m_PostCommonResult = eCommonResponse::PassThrough;
    return false;
  }
  return true;
}

void QmCommandFunctionBase::Deliver(std::shared_ptr<Res_Orvik> mapped,
                                    const std::shared_ptr<Res_OrvikSubInfo>& subInfo) {
  // Without data the handler gets a default response and the base hooks do not run.
  const bool runBaseHooks = mapped != nullptr;
  // Set before the handler runs, so GetResponse already works inside it. The move empties mapped,
  // which is why runBaseHooks is taken first.
  m_Response = mapped ? std::move(mapped) : MakeDefault();
  if (runBaseHooks && hooks_.basePre) hooks_.basePre(nullptr, subInfo.get(), m_UseRetry);
  m_PostCommonResult = InvokeHandler(m_Result, *m_Response, subInfo.get());
  if (runBaseHooks && hooks_.basePost) hooks_.basePost(nullptr, subInfo.get(), m_UseRetry);
}

void QmCommandFunctionBase::Refuse(std::string why) {
  // A reply whose data does not map is no success: it is held as a failure, so it ends as every
  // failed attempt does (the pre-result hook, the handler with a default response, the common
  // handling), never as a success with an empty record.
  mapFailure_ = std::move(why);
  HoldOrvik(kMalformedReply);
}

void QmCommandFunctionBase::ExecuteOrvik(Ref_CmdResult code, const std::string* json,
                                         std::shared_ptr<Res_OrvikSubInfo> subInfo) {
  std::shared_ptr<Res_Orvik> mapped;
  if (json && !json->empty()) {
    rt::Boxed boxed = QmNetFunction::ToObject(responseType_, *json);
    // Returns before the reply's own code is stored: m_Result becomes kMalformedReply even if the
    // code was a success.
    if (!boxed) return Refuse(QmNetFunction::WhyNotMapped(responseType_, *json));
    mapped = Adopt(std::move(boxed.object));
  }
  m_Result = code;
  if (!RunPreResult()) return;
  Deliver(std::move(mapped), subInfo);
}

void QmCommandFunctionBase::ExecuteOrvikDic(Ref_CmdResult code, const OVDictionaryPtr& dictionary,
                                            std::shared_ptr<Res_OrvikSubInfo> subInfo) {
  std::shared_ptr<Res_Orvik> mapped;
  if (dictionary && !dictionary->Empty()) {
    std::string why;
    rt::Boxed boxed = QmNetFunction::ToObjectByDic(responseType_, OVValue(dictionary), &why);
    if (!boxed) return Refuse(std::move(why));
    mapped = Adopt(std::move(boxed.object));
  }
  m_Result = code;
  if (!RunPreResult()) return;
  Deliver(std::move(mapped), subInfo);
}

void QmCommandFunctionBase::HoldOrvik(Ref_CmdResult code) {
  m_Result = code;
  held_ = true;
}

void QmCommandFunctionBase::DeliverHeld() {
  // The flag is cleared before anything runs, so a second call, even from inside the handler, does
  // nothing unless a code is held again.
  if (!std::exchange(held_, false)) return;
  ExecuteOrvik(m_Result, nullptr, nullptr);
}

void QmCommandFunctionBase::ExecuteOrvikPostCommonResult() {
  if (m_PostCommonResult == eCommonResponse::NextExecute && hooks_.postResult)
    hooks_.postResult(responseType_, m_Result, nullptr, m_UseRetry);
}

void QmCommandFunctionBase::RefreshSetting() { m_Result = Ref_CmdResult::REFRESHED_GAME_DATA; }

// Measured from construction on the steady clock, so changes of the wall clock do not matter;
// exactly five seconds already counts as expired.
bool QmCommandFunctionBase::IsExpired() const {
  return std::chrono::steady_clock::now() - m_createTime >= std::chrono::seconds(5);
}
