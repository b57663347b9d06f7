// The status manager's common result hooks of every game-server response: the tutorial's
// record of successes before a reply's handler, the default handling of the codes no handler
// took (boxes, then a re-login or reconnect), and the quest, achievement, level and mission
// changes a reply's sub-information carries, applied around its handler during play.

#include "flow/qm_game_server_result_hooks.h"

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
#include "flow/qm_game_status_host.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_util_crash.h"
#include "foundation/util/qm_util_strings.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/tables/cmd_result.h"
#include "network/qm_command_function.h"
#include "requests/qm_request_quest.h"
#include "runtime/base/format.h"
#include "runtime/engine/component.h"
#include "ui_base/shared/qm_ui_tutorial.h"
#include "network/messages/login_messages.h"
#include "network/messages/orvik_envelope.h"
#include "network/messages/shared_records.h"
#include "assets/qm_reset_stage.h"

namespace {

// The player once the user manager holds one (the give-item check runs only then).
CDUser* PlayerUser() { return QmGlobalUserMgr::IsInstancing() ? ClientData::MyUser() : nullptr; }

// A code without a name in the enum table is written as its number, so the reports still tell
// unknown codes apart.
std::string CodeName(Quenmar::GameData::Ref_CmdResult code) {
  const char* name = rt::EnumName(code);
  return name ? std::string(name) : std::to_string(static_cast<int32_t>(code));
}

// A null box counts as closed. The wait in _GameServerError then ends at once instead of looping
// for a box that never opened.
bool BoxOpen(const std::shared_ptr<QmMsgBox>& box) { return box && !box->IsClosed(); }

}  // namespace

using Quenmar::GameData::DBC_CmdResult;
using Quenmar::GameData::QmGameDataMgr;
using Quenmar::GameData::QmString;
using Quenmar::GameData::Ref_CmdResult;
using Quenmar::GameData::Ref_FreeBundleString;
using Quenmar::GameData::Type_CmdResultAction;

// Gives the same answer for every code; the record is its one effect.
int32_t QmGameServerResultHooks::GameServer_PreCommonResult(const rt::TypeInfo& resType, Ref_CmdResult code) {
  // The tutorial's completion checks wait for given responses.
  const QmTutorialResponseRecord& record = TutorialResponseRecordSeam().Get();
  // The record may be an empty function, so it is tested before it is called. Failed replies are
  // not recorded, and a completion check that waits for this response goes on waiting.
  if (code == Ref_CmdResult::SUCCESS && record && UITutorialSeam()->IsStartTutorial()) record(resType);
  return static_cast<int32_t>(eCommonResponse::NextExecute);
}

// Sorts the codes by what must follow. A timeout is just reported, the two good results end here,
// a session conflict offers to quit, and the rest take their action from the result table and go
// on in _GameServerError.
void QmGameServerResultHooks::GameServer_PostCommonResult(const rt::TypeInfo& resType,
                                                        Ref_CmdResult code) {
  const std::string typeName = resType.Name();
  switch (code) {
    case Ref_CmdResult::GAMESERVER_CALLBACK_TIMEOUT:
      QmUtil::Fabric_Exception(rt::Format("GameServerError [ {0} ]", {typeName}),
                               "cmdResult = " + CodeName(code), 2);
      return;
    case Ref_CmdResult::SUCCESS:
    case Ref_CmdResult::REFRESHED_GAME_DATA:
      return;
    // Returns without starting the error routine, so the status does not change here; the
    // application ends when the player confirms.
    case Ref_CmdResult::INVALID_SESSION_USER_ID:
      QmString::MsgBox(Ref_FreeBundleString::Login_Conflict,
                       [](QmMsgBox&, QmMsgBoxAnswer a) {
                         if (a == QmMsgBoxAnswer::OkYes) QmUtil::ApplicationQuit();
                       });
      return;
    default:
      break;
  }
  // Re-login is the fallback. It stands when the game data is not loaded yet, as with an error
  // early in the login, and when the table has no row for the code.
  Type_CmdResultAction action = Type_CmdResultAction::ReLogin;
  if (QmGameDataMgr::IsInstancing() || QmGameDataMgr::m_IsDBCLoadComplete) {
    if (const DBC_CmdResult* row = DBC_CmdResult::GetData(code, false)) action = row->ResultAction;
  }
  // A code whose row says None is expected in play: it is not reported here, and the routine below
  // ends without a box.
  if (action != Type_CmdResultAction::None) {
    QmUtil::Fabric_Exception_AddString(rt::Format("GameServerError [ {0} ]", {typeName}),
                                       "cmdResult = " + CodeName(code), "_" + CodeName(code));
  }
  // Started on the host's component, so a re-login that stops the manager's routines also stops a
  // box still being waited for.
  host_.RoutineHost().StartRoutine(_GameServerError(code, action));
}

// Both arguments are taken by value, because the routine goes on over many frames after its caller
// has returned.
rt::Routine QmGameServerResultHooks::_GameServerError(Ref_CmdResult code, Type_CmdResultAction action) {
  if (action == Type_CmdResultAction::None) co_return;
  // The box text receives the numeric code as its argument, not the name used in the reports.
  auto box = QmString::MsgBox(Ref_FreeBundleString::OVGameServer_Error, {},
                              {static_cast<int32_t>(code)});
  while (BoxOpen(box)) co_await rt::NextFrame{};
  // Acts once the box is closed, whichever answer closed it. An action other than these two ends
  // with the box and leaves the status as it is.
  if (action == Type_CmdResultAction::ReLogin) {
    host_.SetCurrentStatus(eQmGameStatus::ReLogin);
  } else if (action == Type_CmdResultAction::ReConnect) {
    host_.RequestReConnect();
  }
}

// Brings the context data up to date before the reply's own handler runs, so the handler already
// sees the new quests, achievements and missions. Outside play it does nothing, even when the
// reply carries changes.
void QmGameServerResultHooks::GameServer_BasePreCommonRes(const Res_Base*,
                                                        const Res_OrvikSubInfo* subInfo) {
  // Live replies carry only the sub-information; the local mode's base record is not built.
  if (!IsPlayingStatus(host_.CurrentStatus()) || !subInfo) return;
  CDUser* user = ClientData::MyUser();
  // Quests are handed on even when the list is empty, while an empty achievement list is held back
  // by the next test.
  if (subInfo->changeQuest && user && user->Quest) user->Quest->SetQuestInfo(subInfo->changeQuest);
  if (subInfo->changeAchieve && !subInfo->changeAchieve->empty() && user && user->Achievement)
    user->Achievement->SetAchievementInfo(subInfo->changeAchieve, true);
  // Each level is tracked singly, but the HUD batch is opened once for the whole list. Two
  // level-ups in one reply give two tracking calls and one SettingBegin.
  if (subInfo->levelUpInfos && !subInfo->levelUpInfos->empty()) {
    for (const auto& info : *subInfo->levelUpInfos)
      if (info) QmFlowPorts::TrackLevelUp(info->level);
    CDHudDisplay::SettingBegin(false, false, true, false, true);
  }
  if (subInfo->changeDailyMissionInfo) {
    if (CDDailyMissionMain* missions = CDDailyMissionMain::Get()) missions->DataInit(subInfo->changeDailyMissionInfo, false);
  }
}

// Runs after the handler and refreshes what is on show. The status is read again because the
// handler may have ended play in the meantime.
void QmGameServerResultHooks::GameServer_BasePostCommonRes(const Res_Base*,
                                                         const Res_OrvikSubInfo* subInfo) {
  if (!IsPlayingStatus(host_.CurrentStatus())) return;
  // The quest windows that show redraw the changed quests (the log took them in the base step).
  if (subInfo && subInfo->changeQuest && !subInfo->changeQuest->empty())
    if (CDUser* me = ClientData::MyUser(); me && me->Quest) me->Quest->RefreshQuestWindows();
  // Stands before the null test on purpose: the give-item steps are checked after every reply
  // during play, with or without sub-information.
  if (CDUser* user = PlayerUser(); user && user->Quest) user->Quest->UpdateStepTypeGiveItem();
  if (!subInfo) return;
  // The achievement book rebuilds its list while it shows.
  if (subInfo->changeAchieve && !subInfo->changeAchieve->empty()) {
    CDUser* me = ClientData::MyUser();
    // The user's own book comes first; the global one is the fallback when there is no user or the
    // user has none.
    CDAchievement* book = me && me->Achievement ? me->Achievement.get() : CDAchievement::Get();
    if (book) book->RefreshAchieveList();
  }
  if (subInfo->levelUpInfos) {
    // Passes the address of the list inside the reply rather than a copy. An empty list is passed
    // too, unlike in the base step, which skips it.
    if (CDLevelUpResult* result = CDLevelUpResult::Get()) result->ShowLevelUpInfo(&*subInfo->levelUpInfos);
  }
  // The same record was applied before the handler; giving it again makes the missions match the
  // reply whatever the handler did to them.
  if (subInfo->changeDailyMissionInfo) {
    if (CDDailyMissionMain* missions = CDDailyMissionMain::Get()) missions->DataInit(subInfo->changeDailyMissionInfo, false);
  }
}
