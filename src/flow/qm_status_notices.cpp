// What the servers hand the status manager to show: the notice bar's minute poll of the simple
// notice (each notice shown once per kind) and the loading images of the version check.

#include "flow/qm_status_notices.h"

#include "flow/managers/qm_ng_word_mgr.h"
#include "flow/qm_flow_loading.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_game_status_host.h"
#include "foundation/task/qm_task.h"
#include "foundation/task/qm_task_group.h"
#include "network/messages/login_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "network/qm_command_function.h"
#include "network/qm_network.h"
#include "runtime/engine/component.h"

using Quenmar::GameData::Ref_CmdResult;

RT_ENUM_NAMES(eSimpleNoticeType, QM_ENUM_eSimpleNoticeType)

// ---- The notice bar

void QmStatusNotices::SettingNoticeBarProcess(bool enable) {
  // The old poll is stopped first, so enabling twice leaves one poll running. A new poll forgets
  // the remembered sequences, and notices already shown may appear again.
  rt::Component& host = host_.RoutineHost();
  if (noticeRoutine_.IsRunning()) host.StopRoutine(noticeRoutine_);
  noticeRoutine_ = {};
  if (enable) noticeRoutine_ = host.StartRoutine(_NoticeBarProcess());
}

// Loops until it is stopped or finds a network kind other than Orvik. The minute is waited before
// the request, so the first one goes out at least a minute after a playing status is seen.
rt::Routine QmStatusNotices::_NoticeBarProcess() {
  m_InitNoticeBar = true;
  for (int& sequence : m_NoticeSequences) sequence = 0;
  while (true) {
    while (!IsPlayingStatus(host_.CurrentStatus())) co_await rt::NextFrame{};
    if (QmNetwork::Kind != eQmNetworkKind::Orvik) {
      m_InitNoticeBar = false;
      co_return;
    }
    rt::WaitForSeconds minute{60.0f};
    co_await minute;
    // Read when the minute is over: if notices are disallowed at that moment this poll is skipped,
    // and the next chance comes a minute later.
    if (IsAllowSimpleNotice)
      QmTask::Get()->Request(QmNamedRoutine{"_GetSimpleNotice", _GetSimpleNotice()}, false, {}, 100, 0);
  }
}

rt::Routine QmStatusNotices::_GetSimpleNotice() {
  QmRequestOptions options;
  // The polling loop asks again anyway, so a failed request can be let go.
  options.useRetry = false;
  // Waiting here keeps the queued task unfinished until the reply has been handled.
  rt::RoutineHandle request = QmNetwork::Get()->RequestOrvik<GetSimpleNoticeRes>(
      std::make_shared<GetSimpleNoticeReq>(),
      [this](Ref_CmdResult code, GetSimpleNoticeRes& res, const EventArgs&, const Res_OrvikSubInfo*) {
        return static_cast<eCommonResponse>(Res_GetSimpleNotice(code, res));
      },
      options);
  while (request.IsRunning()) co_await rt::NextFrame{};
}

int32_t QmStatusNotices::Res_GetSimpleNotice(Ref_CmdResult code, const GetSimpleNoticeRes& res) {
  if (code == Ref_CmdResult::INVALID_SESSION_USER_ID) return static_cast<int32_t>(eCommonResponse::NextExecute);
  // At most one notice is shown per reply, the immediate one first. If immediate 7 and scheduled 3
  // are both new, this reply shows 7; the next finds 7 already remembered and shows 3.
  if (code == Ref_CmdResult::SUCCESS && !ShowNoticeBar(res.immediatelyNotice.get(), eSimpleNoticeType::Immediate))
    ShowNoticeBar(res.scheduledNotice.get(), eSimpleNoticeType::Schedule);
  return static_cast<int32_t>(eCommonResponse::PassThrough);
}

bool QmStatusNotices::ShowNoticeBar(const SimpleNotice* notice, eSimpleNoticeType type) {
  const int index = static_cast<int>(type);
  // Max equals the array's length, so the range tests must come before the array read. Sequences
  // are compared for equality, not order: 5, 6, 5 shows three notices.
  if (!notice || index < 0 || type >= eSimpleNoticeType::Max || notice->seq == m_NoticeSequences[index]) return false;
  QmFlowPorts::ShowNotice(notice->content.value_or(""), notice->endTime, type == eSimpleNoticeType::Schedule);
  m_NoticeSequences[index] = notice->seq;
  return true;
}

// ---- The loading images

int32_t QmStatusNotices::OnRes_GetLoadingImage(Ref_CmdResult code, const GetLoadingImageRes& res) {
  // A failed reply keeps the earlier images and word-list address, while a success without an
  // address replaces the old one with an empty string.
  if (code == Ref_CmdResult::SUCCESS) {
    QmFlowLoading::Get().SetLoadingImages(res);
    QmNGWordMgr::ListUrl = res.bannedWordUrl.value_or("");
  }
  return static_cast<int32_t>(eCommonResponse::PassThrough);
}
