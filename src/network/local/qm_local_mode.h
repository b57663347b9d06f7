#pragma once
// What the request engine needs of the offline mode: its request and response bases and the
// result its handlers give. The offline mode's own tables and handlers live with that mode; the
// engine only carries these types through the local path.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gamedata/derived/res_level_up_info.h"
#include "gamedata/tables/ref_cmd_result.h"
#include "network/json/json_date_time.h"
#include "network/messages/catalogue_pattern.h"

// Records a local response lists (network/messages/local_progress_records.h, shared_records.h).
struct QmDBQuestInfo;
struct QmDBAchievementInfo;
struct UserDailyMissionInfo;

// The base of every local request.
struct Req_Base {
  RT_DESCRIBED_VIRTUAL(Req_Base);
  virtual ~Req_Base() = default;
  virtual std::string_view Url() const { return {}; }
  proto::String userId;
};

// The base of every local response: the server time it was made at, its result code, whether
// the local path made it, the quests and achievements the command changed (by id), the
// daily-mission state after it (none unless given) and the level change it caused.
struct Res_Base {
  RT_DESCRIBED_VIRTUAL(Res_Base);
  Res_Base();
  virtual ~Res_Base() = default;
  rt::DateTime utcNow;
  int32_t retCode = 0;
  bool isClientMode = false;
  std::map<int32_t, std::shared_ptr<QmDBQuestInfo>> ChangeQuestDict;
  std::map<int32_t, std::shared_ptr<QmDBAchievementInfo>> ChangeAchievementDict;
  std::shared_ptr<UserDailyMissionInfo> changeDailyMissionInfo;
  Quenmar::GameData::ResLevelUpInfo LevelUpInfo;
};

// A bare result record of the older protocol.
struct RES_CMD_RESULT {
  RT_DESCRIBED(RES_CMD_RESULT);
  Quenmar::GameData::Ref_CmdResult cmdResult = Quenmar::GameData::Ref_CmdResult::SUCCESS;
  std::vector<std::string> subParams;
};

// What a local handler answers: a code, the response text and the code's sub-parameters.
struct QmCmdResult {
  // No command ran: UNDEFINED_REQUEST, no text.
  QmCmdResult() = default;
  // A failure (or a bare code): the text is a bare response carrying the code.
  QmCmdResult(Quenmar::GameData::Ref_CmdResult code, std::vector<std::string> subParams = {});
  // A success: the response, marked made here with code SUCCESS, as the text.
  explicit QmCmdResult(Res_Base& response);

  Quenmar::GameData::Ref_CmdResult m_cmdResult = Quenmar::GameData::Ref_CmdResult::UNDEFINED_REQUEST;
  std::string m_datajsonString;
  std::vector<std::string> m_subParams;
};
