/*
 * Describes the offline mode's base messages for the JSON mapper and builds the answer a local
 * handler returns. Both QmCmdResult constructors stamp the code and the client mark on a Res_Base
 * and turn it into text, which the local command function later maps back into a typed response.
 */
#include "network/local/qm_local_mode.h"

#include "network/json/qm_net_function.h"
#include "network/messages/local_progress_records.h"
#include "network/messages/shared_records.h"
#include "network/qm_time_system.h"
#include "runtime/base/members.h"

RT_RECORD_AS(Quenmar::GameData::ResLevelUpInfo, "ResLevelUpInfo", void, RT_FIELD(Level),
             RT_FIELD(LevelUpRewardValue), RT_FIELD(IsLevelUp))
RT_ROOT_RECORD(Req_Base, RT_FIELD(userId))
RT_ROOT_RECORD(Res_Base, RT_FIELD(retCode), RT_FIELD(utcNow), RT_FIELD(isClientMode), RT_FIELD(ChangeQuestDict),
               RT_FIELD(ChangeAchievementDict), RT_FIELD(changeDailyMissionInfo), RT_FIELD(LevelUpInfo))
RT_ROOT_RECORD(RES_CMD_RESULT, RT_FIELD(cmdResult), RT_FIELD(subParams))

Res_Base::Res_Base() : utcNow(QmTimeSystem::UtcNow()) {}

QmCmdResult::QmCmdResult(Quenmar::GameData::Ref_CmdResult code, std::vector<std::string> subParams)
    : m_cmdResult(code), m_subParams(std::move(subParams)) {
  Res_Base bare;
  bare.retCode = static_cast<int32_t>(code);
  bare.isClientMode = true;
  // If serialising fails the text stays empty, which QmLocalCommandFunction treats as no body: its
  // handler then gets a default response.
  m_datajsonString = Quenmar::Network::QmNetFunction::ToJson(bare).value_or(std::string());
}

QmCmdResult::QmCmdResult(Res_Base& response) : m_cmdResult(Quenmar::GameData::Ref_CmdResult::SUCCESS) {
  // Written into the caller's own object, and before ToJson, since the text is a snapshot.
  response.retCode = static_cast<int32_t>(Quenmar::GameData::Ref_CmdResult::SUCCESS);
  response.isClientMode = true;
  // The response's own description, so every field of the derived message is written.
  m_datajsonString =
      Quenmar::Network::QmNetFunction::ToJson(std::as_const(response).RtDynamicRef()).value_or(std::string());
}
