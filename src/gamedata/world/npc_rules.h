#pragma once
// How the callers choose NPC rows: summoned-NPC lines, invitation rows and lines, and the NPC
// that visits the home.

#include <cstdint>
#include <functional>
#include <vector>

#include "gamedata/world/npc_ai_data_group.h"
#include "gamedata/world/npc_invite_rew_table.h"
#include "gamedata/world/npc_invite_script_table.h"
#include "gamedata/world/summon_npc_script.h"
#include "gamedata/world/world_draw.h"

namespace Quenmar::GameData {

// The line of a summoned NPC at an event: one of the NPC's rows of that action drawn uniformly;
// for SIT2 the first in table order. None without a row.
const DBC_SummonNpcScript* QmPickSummonScript(const DBC_SummonNpcScript::List& rows,
                                              int32_t npcId, Type_SummonNpcActionType action,
                                              const QmDraw& draw);

// The invitation rows: the table ordered by NpcRewId, the first row of each NPC kept.
std::vector<const DBC_NpcInviteRewTable*> QmInvitationRows(
    const DBC_NpcInviteRewTable::List& rows);

// The line of an invited NPC: one of its rows whose plain inclusive range NpcGFMinLv..NpcGFMaxLv
// holds the affinity level, drawn uniformly; none without one (the NPC is then not spawned).
const DBC_NpcInviteScriptTable* QmPickInviteScript(const DBC_NpcInviteScriptTable::List& rows,
                                                   int32_t npcId, int32_t gfLevel,
                                                   const QmDraw& draw);

// The visiting NPC's group: the NPCs of NPCVISIT groups that are not out and whose affinity
// level lies in a group's plain inclusive range count once each; one is drawn uniformly, then
// one of all its NPCVISIT groups (ranges not checked again). None without a candidate.
const DBC_NPCAIDataGroup* QmPickVisitGroup(const DBC_NPCAIDataGroup::List& groups,
                                           const std::function<int32_t(int32_t npcId)>& gfLevelOf,
                                           const std::function<bool(int32_t npcId)>& isOut,
                                           const QmDraw& draw);

}  // namespace Quenmar::GameData
