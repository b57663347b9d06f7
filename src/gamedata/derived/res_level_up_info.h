#pragma once
// The level-up record of the local offline mode: the level walk fills it in and every local
// response carries one.

#include <cstdint>

#include "runtime/base/members_decl.h"

namespace Quenmar::GameData {

struct ResLevelUpInfo {
  RT_DESCRIBED(ResLevelUpInfo);
  int32_t Level = 0;  // the user level after the command
  int32_t LevelUpRewardValue = 0;
  bool IsLevelUp = false;
};

}  // namespace Quenmar::GameData
