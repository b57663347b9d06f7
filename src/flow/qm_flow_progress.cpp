/*
 * Applies what every game-server response has in common: its result code and the progress changes
 * it carries. The result methods note successful types for a tutorial and turn error codes into a
 * report, a message box and then a new login or reconnect. The sub-information methods work only
 * while the game plays: the pre step stores quest, achievement and mission changes, and the post
 * step refreshes the windows that show them, so the pre step has to come first. Both reach client
 * data through a replaceable table of hooks.
 */
#include "flow/qm_flow_progress.h"

#include <memory>
#include <string>

#include "context/achievement/cd_achievement.h"
#include "context/client_data.h"
#include "context/hud/cd_hud_display.h"
#include "context/level/cd_level_up_result.h"
#include "context/mission/cd_daily_mission.h"
#include "context/quest/cd_quest.h"
#include "context/user/cd_user.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "flow/qm_flow_play_start.h"
#include "flow/qm_flow_ports.h"
#include "flow/qm_global_game_status_mgr.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_crash.h"
#include "foundation/util/qm_util_strings.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/cmd_result.h"
#include "network/qm_command_function.h"
#include "runtime/base/format.h"
#include "ui/shared/qm_ui_tutorial.h"
#include "network/messages/login_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "assets/qm_reset_stage.h"

namespace {

// Each hook looks up its user or manager when called, not when the table is built, so the table
// can exist before login and follows a change of user. A missing object makes the call do nothing.
// RefreshQuestWindows and RefreshAchievementList are not set here, which is why their callers test
// them first.
QmFlowProgressHooks Defaults() {
  QmFlowProgressHooks h;
  h.SetQuestInfo = [](const QmFlowProgressHooks::QuestMap& changed) {
    if (CDUser* user = ClientData::MyUser(); user && user->Quest) user->Quest->SetQuestInfo(changed);
  };
  h.SetAchievementInfo = [](const QmFlowProgressHooks::AchievementMap& changed, bool needAlarm) {
    if (CDUser* user = ClientData::MyUser(); user && user->Achievement)
      user->Achievement->SetAchievementInfo(changed, needAlarm);
  };
  h.DailyMissionDataInit = [](const proto::Obj<UserDailyMissionInfo>& info, bool isLogin) {
    if (CDDailyMissionMain* missions = CDDailyMissionMain::Get()) missions->DataInit(info, isLogin);
  };
  h.CheckMissionOpenLevel = [] {
    if (CDDailyMissionMain* missions = CDDailyMissionMain::Get()) missions->CheckMissionOpenLevel();
  };
  h.UpdateStepTypeGiveItem = [] {
    if (CDUser* user = ClientData::MyUser(); user && user->Quest) user->Quest->UpdateStepTypeGiveItem();
  };
  h.SetPeriodicQuests = [](const proto::List<proto::Obj<PeriodicEvent>>& quests) {
    if (CDUser* user = ClientData::MyUser(); user && user->Quest) user->Quest->SetByDB(quests);
  };
  h.SetAchievementLimitTimes = [](const proto::List<proto::Obj<PeriodicEvent>>& limits) {
    if (CDUser* user = ClientData::MyUser(); user && user->Achievement) user->Achievement->SetLimitTimes_Orvik(limits);
  };
  // Gives 0 without a user or achievement data, so 0 does not tell an empty dictionary from one
  // that is not there yet.
  h.AchievementCount = []() -> size_t {
    CDUser* user = ClientData::MyUser();
    return user && user->Achievement ? user->Achievement->AchievementInfoDict().size() : 0;
  };
  return h;
}

// Falls back to the number for a code the enum has no name for, so a report still identifies it.
std::string CodeName(Quenmar::GameData::Ref_CmdResult code) {
  const char* name = rt::EnumName(code);
  return name ? std::string(name) : std::to_string(static_cast<int32_t>(code));
}

// A null box counts as closed; otherwise the wait in _GameServerError would not end when no box
// was made.
bool BoxOpen(const std::shared_ptr<QmMsgBox>& box) { return box && !box->IsClosed(); }

}  // namespace

QmFlowProgressHooks& QmFlowProgressHooks::Get() {
  static QmFlowProgressHooks hooks = Defaults();
  return hooks;
}

// Replaces the whole table, so hooks assigned from outside are dropped and must be installed again
// afterwards.
void QmFlowProgressHooks::Reset() { Get() = Defaults(); }
RT_GLOBAL_RESET(kQmResetStageFlow, "QmFlowProgressHooks::Reset", &QmFlowProgressHooks::Reset)

// ---- The status manager's common result hooks of every game-server response ----

using Quenmar::GameData::DBC_CmdResult;
using Quenmar::GameData::QmGameDataMgr;
using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_CmdResult;
using Quenmar::GameData::Ref_FreeBundleString;
using Quenmar::GameData::Type_CmdResultAction;

int32_t QmGlobalGameStatusMgr::GameServer_PreCommonResult(const rt::TypeInfo& resType, Ref_CmdResult code) {
  // The tutorial's completion checks wait for given responses.
  const QmTutorialResponseRecord& record = TutorialResponseRecordSeam().Get();
  // Failed responses are not recorded, so they cannot complete a tutorial step. The tutorial is
  // asked only when a record is installed, and the return value is the same in every case.
  if (code == Ref_CmdResult::SUCCESS && record && UITutorialSeam()->IsStartTutorial()) record(resType);
  return static_cast<int32_t>(eCommonResponse::NextExecute);
}

void QmGlobalGameStatusMgr::GameServer_PostCommonResult(const rt::TypeInfo& resType,
                                                        Ref_CmdResult code) {
  const std::string typeName = resType.Name();
  switch (code) {
    // A timeout is only reported: no box is shown, the table is not consulted and no login or
    // reconnect is started from here.
    case Ref_CmdResult::GAMESERVER_CALLBACK_TIMEOUT:
      QmUtil::Fabric_Exception(rt::Format("GameServerError [ {0} ]", {typeName}),
                               "cmdResult = " + CodeName(code), 2);
      return;
    case Ref_CmdResult::SUCCESS:
    case Ref_CmdResult::REFRESHED_GAME_DATA:
      return;
    // Handled before the table lookup, so no row can turn this code into a new login; the only way
    // on from this box is to quit.
    case Ref_CmdResult::INVALID_SESSION_USER_ID:
      QmString::MsgBox(Ref_FreeBundleString::Login_Conflict,
                       [](QmMsgBox&, QmMsgBoxAnswer a) {
                         if (a == QmMsgBoxAnswer::OkYes) QmUtil::ApplicationQuit();
                       });
      return;
    default:
      break;
  }
  // ReLogin stands when the lookup is not made or finds no row. A code without a row therefore
  // shows the error box and then leads to ReLogin, while a row with None ends without box or
  // report.
  Type_CmdResultAction action = Type_CmdResultAction::ReLogin;
  if (QmGameDataMgr::IsInstancing() || QmGameDataMgr::m_IsDBCLoadComplete) {
    if (const DBC_CmdResult* row = DBC_CmdResult::GetData(code, false)) action = row->ResultAction;
  }
  if (action != Type_CmdResultAction::None) {
    QmUtil::Fabric_Exception_AddString(rt::Format("GameServerError [ {0} ]", {typeName}),
                                       "cmdResult = " + CodeName(code), "_" + CodeName(code));
  }
  // The box stays open over many frames, so the rest runs as a routine of the manager and this
  // method returns at once.
  StartRoutine(_GameServerError(code, action));
}

rt::Routine QmGlobalGameStatusMgr::_GameServerError(Ref_CmdResult code, Type_CmdResultAction action) {
  if (action == Type_CmdResultAction::None) co_return;
  // The code's number goes into the box text, so the player can quote it.
  auto box = QmString::MsgBox(Ref_FreeBundleString::OVGameServer_Error, {},
                              {static_cast<int32_t>(code)});
  while (BoxOpen(box)) co_await rt::NextFrame{};
  // The status changes only after the box is closed, so the player sees the error before the flow
  // moves on. An action other than these two ends with the box.
  if (action == Type_CmdResultAction::ReLogin) {
    SetCurrentStatus(eQmGameStatus::ReLogin);
  } else if (action == Type_CmdResultAction::ReConnect) {
    RequestReConnect();
  }
}

void QmGlobalGameStatusMgr::GameServer_BasePreCommonRes(const Res_Base*,
                                                        const Res_OrvikSubInfo* subInfo) {
  // Live replies carry only the sub-information; the local mode's base record is not built.
  if (!CurrentStatusIsPlaying() || !subInfo) return;
  QmFlowProgressHooks& progress = QmFlowProgressHooks::Get();
  // An empty quest map is passed on too; achievements below need at least one entry.
  if (subInfo->changeQuest && progress.SetQuestInfo) progress.SetQuestInfo(subInfo->changeQuest);
  if (subInfo->changeAchieve && !subInfo->changeAchieve->empty() && progress.SetAchievementInfo)
    progress.SetAchievementInfo(subInfo->changeAchieve, true);
  if (subInfo->levelUpInfos && !subInfo->levelUpInfos->empty()) {
    // Null entries are skipped. With entries for levels 11 and 12 the tracker gets two events,
    // while the display set-up after the loop runs once for the response.
    for (const auto& info : *subInfo->levelUpInfos)
      if (info) QmFlowPorts::TrackLevelUp(info->level);
    CDHudDisplay::SettingBegin(false, false, true, false, true);
  }
  if (subInfo->changeDailyMissionInfo && progress.DailyMissionDataInit)
    progress.DailyMissionDataInit(subInfo->changeDailyMissionInfo, false);
}

void QmGlobalGameStatusMgr::GameServer_BasePostCommonRes(const Res_Base*,
                                                         const Res_OrvikSubInfo* subInfo) {
  if (!CurrentStatusIsPlaying()) return;
  QmFlowProgressHooks& progress = QmFlowProgressHooks::Get();
  // The quest data is already stored at this point; this only redraws, and only when at least one
  // quest changed.
  if (subInfo && subInfo->changeQuest && !subInfo->changeQuest->empty() && progress.RefreshQuestWindows)
    progress.RefreshQuestWindows();
  // Placed before the null check on `subInfo`, so give-item quest steps are updated after replies
  // without sub-information as well.
  if (QmGlobalUserMgr::IsInstancing() && ClientData::MyUser() && progress.UpdateStepTypeGiveItem)
    progress.UpdateStepTypeGiveItem();
  if (!subInfo) return;
  if (subInfo->changeAchieve && !subInfo->changeAchieve->empty() && progress.RefreshAchievementList)
    progress.RefreshAchievementList();
  if (subInfo->levelUpInfos) {
    // Passes the address of the response's own list, not a copy, so the pointer is good only as
    // long as that list lives.
    if (CDLevelUpResult* result = CDLevelUpResult::Get()) result->ShowLevelUpInfo(&*subInfo->levelUpInfos);
  }
  if (subInfo->changeDailyMissionInfo && progress.DailyMissionDataInit)
    progress.DailyMissionDataInit(subInfo->changeDailyMissionInfo, false);
}
