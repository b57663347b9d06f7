/*
 * Holds one experience number per NPC and works out the level it reaches. An entry is made from
 * the preset's starting value when an NPC is first read or added to, so a read can change the
 * stored map. The level table is loaded when empty and then reused.
 */
#include "offline/qm_db_affinity.h"

#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/preset_tables.h"
#include "gamedata/world/npc_data.h"

using namespace Quenmar::GameData;

namespace {
bool HasAffinity(int32_t npcId) {
  const DBC_NpcData* row = DBC_NpcData::GetData(npcId, false);
  return row && row->IsGFTable();
}
}  // namespace

int32_t QmDBGFInfo::StartExp() {
  const DBC_UserPreset* preset = QmNetGameData::Get()->UserPreset();
  baseEXP = preset ? preset->GFExp() : 0;
  return baseEXP;
}

int32_t QmDBGFInfo::GetGFExp(int32_t npcId) {
  if (!HasAffinity(npcId)) return 0;
  auto it = GF_Dic.find(npcId);
  if (it != GF_Dic.end()) return it->second;
  return GF_Dic[npcId] = StartExp();
}

int32_t QmDBGFInfo::AddGFExp(int32_t npcId, int32_t amount) {
  auto it = GF_Dic.find(npcId);
  if (it == GF_Dic.end()) it = GF_Dic.emplace(npcId, StartExp()).first;
  it->second += amount;
  return it->second;
}

int32_t QmDBGFInfo::GetGFLevel(int32_t exp) {
  if (levelTable.empty()) {
    levelTable = QmNetGameData::Get()->GetGFTableDic();
    lvls.clear();
    for (const auto& [level, start] : levelTable) lvls.push_back(level);
  }
  // With levels 1, 2 and 3 starting at 0, 100 and 300, an experience of 150 returns 2, and 300
  // returns 3 through the second test, as the last level has no next start.
  for (size_t i = 0; i + 1 < lvls.size(); ++i) {
    const int32_t level = lvls[i];
    auto next = levelTable.find(level + 1);
    if (next != levelTable.end() && levelTable.at(level) <= exp && exp < next->second) return level;
    if (exp >= levelTable.at(lvls.back())) return lvls.back();
  }
  return 0;
}

int32_t QmDBGFInfo::GetGFLevelByNPCId(int32_t npcId) {
  if (!HasAffinity(npcId)) return 0;
  return GetGFLevel(GetGFExp(npcId));
}
