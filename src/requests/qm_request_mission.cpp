/*
 * Sends the tutorial save and the daily mission requests and applies their replies to the player's
 * contexts. Each routine builds a request, hands it to SendCommerce with a reply handler and
 * waits; the handler changes the contexts and returns PassThrough, or returns NextExecute for a
 * code it does not deal with. The save differs: it loops until the point is stored or the player
 * declines another try, and it publishes its progress in one shared state that IsSaveComplete and
 * LastSaveFailed read.
 */
#include "requests/qm_request_mission.h"

#include <exception>

#include "assets/qm_reset_stage.h"
#include "context/client_data.h"
#include "context/level/cd_level_info.h"
#include "context/mission/cd_daily_mission.h"
#include "context/quest/cd_tutorial.h"
#include "context/user/cd_user.h"
#include "gamedata/tables/free_bundle_string.h"
#include "gamedata/world/tutorial_save_point.h"
#include "integration/qm_platform_mgr.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/account_messages.h"
#include "network/messages/quest_messages.h"
#include "network/qm_server_constants.h"
#include "requests/qm_request.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "requests/qm_request_commerce_frame.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/log.h"

namespace {

// Starts as complete and not failed, so a step that asks before any save was begun does not wait.
// Shared by all saves; ResetState puts these same values back.
struct SaveState {
  bool complete = true;
  bool failed = false;
};
SaveState& Save() {
  static SaveState state;
  return state;
}

// What one save's reply told its routine.
struct SaveReply {
  // Filled by the routine before sending; the other two fields are written by the reply handler.
  int32_t savePointId = 0;
  bool stored = false;
  // Stays 0 until a reply is handled, which the send loop uses to tell that no handler ran.
  int32_t code = 0;
};

constexpr int32_t kWindowTask = 2;  // the UI mode's window-task option
constexpr auto kBoard = eQmWindowType::Daily_Mission_Main;

// Wraps OnRes_TutorialSave to note the outcome for the waiting routine. Stored depends on the code
// alone: SUCCESS and 308003 (already completed) both end the loop, even when applying the reply
// threw.
eCommonResponse OnSaveReply(Ref_CmdResult code, SaveTutorialRes& res, SaveReply& reply) {
  reply.code = static_cast<int32_t>(code);
  eCommonResponse answer = QmRequestMission::OnRes_TutorialSave(code, res, reply.savePointId);
  reply.stored = code == Ref_CmdResult::SUCCESS || reply.code == QmRequestMission::kAlreadyCompletedTutorial;
  return answer;
}

// Polls once a frame until the box is closed. The pointer is taken by value so the box outlives
// the wait, and a null box ends it at once.
rt::Routine WaitClosed(std::shared_ptr<QmMsgBox> box) {
  while (box && !box->IsClosed()) {
    rt::NextFrame next;
    co_await next;
  }
}

}  // namespace

bool QmRequestMission::IsSaveComplete() { return Save().complete; }
bool QmRequestMission::LastSaveFailed() { return Save().failed; }
void QmRequestMission::ResetState() { Save() = SaveState{}; }
RT_GLOBAL_RESET(kQmResetStageRequests, "QmRequestMission::ResetState", &QmRequestMission::ResetState)

rt::Routine QmRequestMission::Req_TutorialSave(int32_t savePointId) {
  // The gather tool closes first: its drag would harvest under the save.
  QmUiServices::CloseWindow(eQmWindowType::Farming_GatherTool);
  // Both flags are cleared before the first wait, so a poller cannot take the previous save's
  // result for this one.
  Save().complete = false;
  Save().failed = false;
  // Held as a local of the routine, so it spans every retry and the question box as well as the
  // first send.
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  while (true) {
    auto req = std::make_shared<SaveTutorialReq>();
    req->savePointId = savePointId;
    // A new record for each attempt, so a code left by a refused try cannot be read as the answer
    // to the next.
    auto reply = std::make_shared<SaveReply>();
    reply->savePointId = savePointId;
    rt::RoutineHandle wait = SendCommerce<SaveTutorialRes>(req, &OnSaveReply, reply);
    // Leaving here takes the same path as giving up: the save ends complete but marked failed.
    if (!wait.IsRunning() && reply->code == 0) break;  // nothing was sent (off the live path)
    co_await wait;
    if (reply->stored) {
      Save().complete = true;
      co_return;
    }
    // Not stored (refused, or no answer before the watchdog): offer to send it again.
    QmMsgBoxSpec spec;
    spec.source = QmMsgBoxSource::FreeBundleString;
    spec.textId = static_cast<int32_t>(Quenmar::GameData::Ref_FreeBundleString::OVGameServer_Error_Retry);
    // Shows the refusal to the player, for example " [520004]" for code 520004.
    spec.addString = " [" + std::to_string(reply->code) + "]";
    std::shared_ptr<QmMsgBox> box = QmUiServices::MsgBox(std::move(spec));
    rt::Routine closed = WaitClosed(box);
    co_await closed;
    // Only OkYes goes round again, with the same save point; another answer, or no box at all,
    // gives up.
    if (!box || box->Answer() != QmMsgBoxAnswer::OkYes) break;
  }
  // Given up: the step goes on; the save point is sent again at the next save.
  Save().failed = true;
  Save().complete = true;
}

// An already completed point returns before the tutorial context is touched, since there is no new
// progress to apply.
eCommonResponse QmRequestMission::OnRes_TutorialSave(Ref_CmdResult code, SaveTutorialRes& res, int32_t& savePointId) {
  if (static_cast<int32_t>(code) == kAlreadyCompletedTutorial) return eCommonResponse::PassThrough;
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  try {
    const auto* row = Quenmar::GameData::DBC_TutorialSavePoint::GetData(savePointId, false);
    // Only save points whose row belongs to tutorial 1 go to the platform's action log; a missing
    // row skips the log but not the context update below.
    if (row && row->TutorialId() == 1)
      if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->Write_ActionLog_TutorialComplete(savePointId);
    CDUser* user = ClientData::MyUser();
    if (user && user->Tutorial) user->Tutorial->SetByOrvik(res);
  } catch (const std::exception& error) {
    // The reply was stored on the server; what could not be applied is logged, not hidden.
    rt::Debug::LogError(std::string("QmRequest.OnRes_TutorialSave: the reply could not be applied: ") + error.what());
  }
  // Reached after a caught exception too, in line with OnSaveReply counting the point as stored.
  return eCommonResponse::PassThrough;
}

// An open board first makes the UI begin Room mode. If the board is still shown after that, no new
// list is requested.
void QmRequestMission::Do_RefreshDailyMission() {
  if (QmUiServices::IsWindowShown(kBoard)) QmUiServices::Presenter().UIModeBegin(eQmUIMode::Room, kWindowTask);
  CDUser* user = ClientData::MyUser();
  if (!user || !user->LevelInfo) return;
  if (QmUiServices::IsWindowShown(kBoard)) return;
  // Without server constants the limit is 0, so it holds nobody back. With a limit of 5, a level 4
  // player stops here and a level 5 player goes on.
  const int32_t firstLevel =
      QmServerConstants::IsInstancing() ? QmServerConstants::Get()->MISSIONBOARD_FIRST_CREATE_LEVEL() : 0;
  if (user->LevelInfo->UserLevel() < firstLevel) return;
  CDDailyMissionMain::Get()->ShowDailyMissionIcon(true);
  // Handed over without waiting; the icon is already on before the list arrives.
  QmRequest::Request("QmRequest._GetDailyMission", _GetDailyMission(true));
}

// The flag does not change the request, only which handler stores the reply.
rt::Routine QmRequestMission::_GetDailyMission(bool isFirstCreate) {
  rt::RoutineHandle wait = SendCommerce<GetTodayMissionRes>(
      std::make_shared<GetTodayMissionReq>(),
      isFirstCreate ? &OnResGetFirstDailyMission_Orvik : &OnResGetDailyMission_Orvik);
  co_await wait;
}

// Stores the list without calling ListRefreshed, unlike the handler for later requests.
eCommonResponse QmRequestMission::OnResGetFirstDailyMission_Orvik(Ref_CmdResult code, GetTodayMissionRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDDailyMissionMain::Get()->DataInit(res.userDailyMissionInfo, true);
  return eCommonResponse::PassThrough;
}

eCommonResponse QmRequestMission::OnResGetDailyMission_Orvik(Ref_CmdResult code, GetTodayMissionRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  CDDailyMissionMain* main = CDDailyMissionMain::Get();
  main->DataInit(res.userDailyMissionInfo, true);
  // Comes after DataInit so that whatever reacts to it finds the new list.
  main->ListRefreshed();
  return eCommonResponse::PassThrough;
}

rt::Routine QmRequestMission::_GetDailyMission_TotalReward() {
  auto req = std::make_shared<ReceiveCompleteMissionRewardReq>();
  // Read from the main context when sending, whereas the single reward gets its mission time from
  // the caller.
  req->missionTime = CDDailyMissionMain::Get()->mainMissionTime;
  rt::RoutineHandle wait = SendCommerce<ReceiveCompleteMissionRewardRes>(req, &OnResGetDailyMissionTotalReward_Orvik);
  co_await wait;
}

eCommonResponse QmRequestMission::OnResGetDailyMissionTotalReward_Orvik(Ref_CmdResult code,
                                                                       ReceiveCompleteMissionRewardRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // The context takes the reward before the analytics call here; the single-reward handler uses
  // the reverse order because its report compares counts.
  CDDailyMissionMain::Get()->TakeTotalReward(res);
  if (ZozazPlayManager* zozaz = ZozazPlayManager::Instance()) zozaz->TPStashDaily_GetDailyMissionTotalReward(res);
  return eCommonResponse::PassThrough;
}

rt::Routine QmRequestMission::_GetDailyMission_EachReward(int32_t missionId, int64_t missionTime) {
  auto req = std::make_shared<ReceiveEachMissionRewardReq>();
  req->missionId = missionId;
  req->missionTime = missionTime;
  rt::RoutineHandle wait = SendCommerce<ReceiveEachMissionRewardRes>(req, &OnResGetDailyMissionEachReward_Orvik);
  co_await wait;
}

eCommonResponse QmRequestMission::OnResGetDailyMissionEachReward_Orvik(Ref_CmdResult code,
                                                                      ReceiveEachMissionRewardRes& res) {
  if (code != Ref_CmdResult::SUCCESS) return eCommonResponse::NextExecute;
  // The analytics compares counts with the inventory before the rewards are applied.
  if (ZozazPlayManager* zozaz = ZozazPlayManager::Instance()) zozaz->TPStashDaily_GetDailyMissionEachReward(res);
  CDDailyMissionMain* main = CDDailyMissionMain::Get();
  main->SetMissionEachReward(res);
  // Uses the mission id from the reply, and only after the reward itself has been applied.
  main->EachRewardTaken(res.missionId);
  return eCommonResponse::PassThrough;
}
