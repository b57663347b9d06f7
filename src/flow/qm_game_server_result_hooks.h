#pragma once
// QmGameServerResultHooks: the common hooks around every game-server response. Before a reply's
// handler: the tutorial's record of successes, and the quest, achievement, level and mission
// changes its sub-information carries (during play); after it: the windows that show them
// redrawn; for a code no handler took, its box and then a re-login or reconnect.

#include <cstdint>

#include "gamedata/tables/ref_cmd_result.h"
#include "runtime/engine/routine.h"

class IQmGameStatusHost;
struct Res_Base;
struct Res_OrvikSubInfo;
namespace rt {
class TypeInfo;
}

class QmGameServerResultHooks {
 public:
  explicit QmGameServerResultHooks(IQmGameStatusHost& host) : host_(host) {}

  int32_t GameServer_PreCommonResult(const rt::TypeInfo& resType, Quenmar::GameData::Ref_CmdResult code);
  void GameServer_PostCommonResult(const rt::TypeInfo& resType, Quenmar::GameData::Ref_CmdResult code);
  void GameServer_BasePreCommonRes(const Res_Base* base, const Res_OrvikSubInfo* subInfo);
  void GameServer_BasePostCommonRes(const Res_Base* base, const Res_OrvikSubInfo* subInfo);

 private:
  rt::Routine _GameServerError(Quenmar::GameData::Ref_CmdResult code,
                               Quenmar::GameData::Type_CmdResultAction action);

  IQmGameStatusHost& host_;
};
