// The status manager's server notices (the notice bar's minute poll of the simple notice, each
// notice shown once per kind) and the log hook's forward of exception lines to the log upload.

#include "flow/qm_global_game_status_mgr.h"

#include "flow/qm_flow_ports.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "network/messages/login_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "runtime/base/clock.h"

using Quenmar::GameData::Ref_CmdResult;

RT_ENUM_NAMES(eSimpleNoticeType, QM_ENUM_eSimpleNoticeType)

void QmGlobalGameStatusMgr::SettingNoticeBarProcess(bool enable) {
  // The old poll is stopped before a new one starts, so enabling twice still leaves a single poll
  // running.
  if (noticeRoutine_.IsRunning()) StopRoutine(noticeRoutine_);
  noticeRoutine_ = {};
  if (enable) noticeRoutine_ = StartRoutine(_NoticeBarProcess());
}

rt::Routine QmGlobalGameStatusMgr::_NoticeBarProcess() {
  m_InitNoticeBar = true;
  // A restarted poll forgets what it has shown, so the current notice can appear once more. Since
  // 0 is the starting value, a notice numbered 0 counts as already shown.
  for (int& sequence : m_NoticeSequences) sequence = 0;
  while (true) {
    while (!CurrentStatusIsPlaying()) co_await rt::NextFrame{};
    // Checked anew on each round once the game is playing; on another network kind the poll ends
    // for good until it is enabled again.
    if (QmNetwork::Kind != eQmNetworkKind::Orvik) {
      m_InitNoticeBar = false;
      co_return;
    }
    // The wait comes before the request, so the first poll goes out a minute after play is
    // reached, not at once.
    rt::WaitForSeconds minute{60.0f};
    co_await minute;
    if (IsAllowSimpleNotice)
      QmTask::Get()->Request(QmNamedRoutine{"_GetSimpleNotice", _GetSimpleNotice()}, false, {}, 100, 0);
  }
}

rt::Routine QmGlobalGameStatusMgr::_GetSimpleNotice() {
  QmRequestOptions options;
  // A failed poll is not retried; the next round asks again anyway.
  options.useRetry = false;
  rt::RoutineHandle request = QmNetwork::Get()->RequestOrvik<GetSimpleNoticeRes>(
      std::make_shared<GetSimpleNoticeReq>(),
      [this](Ref_CmdResult code, GetSimpleNoticeRes& res, const EventArgs&, const Res_OrvikSubInfo*) {
        return static_cast<eCommonResponse>(Res_GetSimpleNotice(code, res));
      },
      options);
  while (request.IsRunning()) co_await rt::NextFrame{};
}

int32_t QmGlobalGameStatusMgr::Res_GetSimpleNotice(Ref_CmdResult code, const GetSimpleNoticeRes& res) {
  // A lost session is answered with NextExecute; every other result, failures included, passes
  // through without a word to the player.
  if (code == Ref_CmdResult::INVALID_SESSION_USER_ID) return static_cast<int32_t>(eCommonResponse::NextExecute);
  // The scheduled notice gets its turn only when the immediate one is missing or was already
  // shown. If both are new, the immediate one shows on this poll and the scheduled one on the
  // next.
  if (code == Ref_CmdResult::SUCCESS && !ShowNoticeBar(res.immediatelyNotice.get(), eSimpleNoticeType::Immediate))
    ShowNoticeBar(res.scheduledNotice.get(), eSimpleNoticeType::Schedule);
  return static_cast<int32_t>(eCommonResponse::PassThrough);
}

bool QmGlobalGameStatusMgr::ShowNoticeBar(const SimpleNotice* notice, eSimpleNoticeType type) {
  const int index = static_cast<int>(type);
  // The range is tested before the array is read. Just the last number per kind is remembered: 5,
  // 5, 6, 5 shows, skips, shows and shows again.
  if (!notice || index < 0 || type >= eSimpleNoticeType::Max || notice->seq == m_NoticeSequences[index]) return false;
  QmFlowPorts::ShowNotice(notice->content.value_or(""), notice->endTime, type == eSimpleNoticeType::Schedule);
  m_NoticeSequences[index] = notice->seq;
  return true;
}

// With a last send at 10000 ms, a line at 12999 is dropped and one at 13000 goes out. Dropped
// lines are not kept and do not push the time forward. If two threads both read 10000, the first
// exchange succeeds and the second fails, because the stored value has changed.
void QmGlobalGameStatusMgr::Write_ActionLog_Exception(const std::string& logString) {
  const int64_t now = rt::DateTime::UtcNow().ToUnixTimeMilliseconds();
  int64_t last = lastSendTimeMs_.load();
  // One forward per 3 s, whichever thread wins the exchange.
  if (now - last < 3000 || !lastSendTimeMs_.compare_exchange_strong(last, now)) return;
  ++forwardedExceptions_;
  QmFlowPorts::UploadLog(logString);
}

void QmGlobalGameStatusMgr::RestartAppForAOS() {
  rt::Debug::Log("QmGlobalGameStatusMgr: restarting the application is an Android service, not built here");
}
