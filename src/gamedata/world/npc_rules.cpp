/*
 * Filters table rows down to those that fit an NPC, level or action, then lets QmDrawIndex choose
 * among them. The pickers skip null rows, return a pointer to a row of the list they were given,
 * and give null when nothing fits. QmInvitationRows draws nothing and returns one row per NPC.
 */
#include "gamedata/world/npc_rules.h"

#include <algorithm>

#include "gamedata/world/world_ranges.h"

namespace Quenmar::GameData {

namespace {

template <class Row>
const Row* DrawOne(const std::vector<const Row*>& rows, const QmDraw& draw) {
  // Returning before the draw keeps QmDrawIndex from being asked for an index into no rows.
  if (rows.empty()) return nullptr;
  return rows[QmDrawIndex(draw, static_cast<int32_t>(rows.size()))];
}

// AITargetType is an INT column, so the enum value is cast once for the comparisons.
constexpr int32_t kVisit = static_cast<int32_t>(Type_AITargetType::NPCVISIT);

}  // namespace

const DBC_SummonNpcScript* QmPickSummonScript(const DBC_SummonNpcScript::List& rows,
                                              int32_t npcId, Type_SummonNpcActionType action,
                                              const QmDraw& draw) {
  std::vector<const DBC_SummonNpcScript*> fits;
  for (const DBC_SummonNpcScript* row : rows)
    if (row != nullptr && row->NpcId() == npcId && row->ActionType == action) fits.push_back(row);
  // SIT2 uses no draw, so its result depends on table order alone.
  if (action == Type_SummonNpcActionType::SIT2) return fits.empty() ? nullptr : fits.front();
  return DrawOne(fits, draw);
}

std::vector<const DBC_NpcInviteRewTable*> QmInvitationRows(
    const DBC_NpcInviteRewTable::List& rows) {
  std::vector<const DBC_NpcInviteRewTable*> sorted;
  for (const DBC_NpcInviteRewTable* row : rows)
    if (row != nullptr) sorted.push_back(row);
  // Sorting first makes the lowest NpcRewId win for each NPC: rows 3 (NPC 7), 1 (NPC 7) and 2 (NPC
  // 9) leave rows 1 and 2.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto* a, const auto* b) { return a->NpcRewId() < b->NpcRewId(); });
  std::vector<const DBC_NpcInviteRewTable*> kept;
  for (const DBC_NpcInviteRewTable* row : sorted) {
    bool seen = std::any_of(kept.begin(), kept.end(),
                            [&](const auto* k) { return k->NpcId() == row->NpcId(); });
    if (!seen) kept.push_back(row);
  }
  return kept;
}

const DBC_NpcInviteScriptTable* QmPickInviteScript(const DBC_NpcInviteScriptTable::List& rows,
                                                   int32_t npcId, int32_t gfLevel,
                                                   const QmDraw& draw) {
  std::vector<const DBC_NpcInviteScriptTable*> fits;
  for (const DBC_NpcInviteScriptTable* row : rows)
    if (row != nullptr && row->NpcId() == npcId &&
        QmInRangeInclusive(gfLevel, row->NpcGFMinLv(), row->NpcGFMaxLv()))
      fits.push_back(row);
  return DrawOne(fits, draw);
}

const DBC_NPCAIDataGroup* QmPickVisitGroup(const DBC_NPCAIDataGroup::List& groups,
                                           const std::function<int32_t(int32_t npcId)>& gfLevelOf,
                                           const std::function<bool(int32_t npcId)>& isOut,
                                           const QmDraw& draw) {
  std::vector<int32_t> candidates;
  for (const DBC_NPCAIDataGroup* g : groups) {
    if (g == nullptr || g->AITargetType() != kVisit) continue;
    int32_t npc = g->NPCId();
    // Only accepted NPCs are in candidates, so one whose first group misses the range is still
    // tried with its later groups.
    if (std::find(candidates.begin(), candidates.end(), npc) != candidates.end()) continue;
    // An empty isOut means nobody is out, and an empty gfLevelOf counts as level 0.
    if (isOut && isOut(npc)) continue;
    int32_t level = gfLevelOf ? gfLevelOf(npc) : 0;
    if (QmInRangeInclusive(level, g->NpcGFMinLv(), g->NpcGFMaxLv())) candidates.push_back(npc);
  }
  if (candidates.empty()) return nullptr;
  // An NPC with three fitting groups has the same chance here as an NPC with one.
  int32_t npc = candidates[QmDrawIndex(draw, static_cast<int32_t>(candidates.size()))];
  std::vector<const DBC_NPCAIDataGroup*> ofNpc;
  for (const DBC_NPCAIDataGroup* g : groups)
    if (g != nullptr && g->AITargetType() == kVisit && g->NPCId() == npc) ofNpc.push_back(g);
  return DrawOne(ofNpc, draw);
}

}  // namespace Quenmar::GameData
