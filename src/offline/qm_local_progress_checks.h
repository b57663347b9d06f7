#pragma once
// How a local command's actions reach the quests and achievements: through the records' own
// checks (one step rule), with every quest and achievement they advance or open listed in the
// reply. Internal to the offline mode.

#include <cstdint>
#include <initializer_list>

#include "gamedata/world/world_enums.h"

struct QmDBUser;
struct Res_Base;

// One thing a command did, as the steps count it: the thing's id (0: any) and the amount.
struct QmLocalAction {
  Quenmar::GameData::Ref_StepType type = Quenmar::GameData::Ref_StepType::Max;
  int32_t id = 0;
  int32_t value = 0;
};

// Advances the quests and achievements by the actions, in order.
void QmLocalCheckProgress(QmDBUser& user, Res_Base& res, std::initializer_list<QmLocalAction> actions);

// After every command that went through: a level-up opens the quests of the new level, and the
// steps that count the user's state (held and placed items, level, deco, zones, slots) count
// again.
void QmLocalRecountProgress(QmDBUser& user, Res_Base& res);
