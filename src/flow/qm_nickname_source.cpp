/*
 * Returns a callable that looks the nickname up afresh at each call, so one source made early
 * keeps following the player from the prologue into normal play.
 */
#include "flow/qm_nickname_source.h"

#include <string>

#include "context/client_data.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "flow/prologue/qm_prologue_mgr.h"
#include "flow/qm_global_game_status_mgr.h"

QmNicknameSource MakeQmNicknameSource() {
  return []() -> std::string {
    const bool inPrologue = QmPrologueMgr::IsInstancing() && QmGlobalGameStatusMgr::IsInstancing() &&
                            (QmGlobalGameStatusMgr::Get()->CurrentStatus() == eQmGameStatus::Prologue ||
                             QmGlobalGameStatusMgr::Get()->CurrentStatus() == eQmGameStatus::Prologue_AfterCreateAccount);
    if (inPrologue) return QmPrologueMgr::Get()->NickName;
    const CDUser* user = QmGlobalUserMgr::IsInstancing() ? ClientData::MyUser() : nullptr;
    // With no user manager, user, profile or stored nickname the result is an empty string, so
    // callers get a string in each case.
    return user && user->Profile ? user->Profile->NickName().value_or("") : std::string();
  };
}
