#pragma once
// The local user's affinity experience with the NPCs, and the level an experience reaches.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "offline/qm_db_version.h"

struct QmDBGFInfo : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBGFInfo);
  int32_t baseEXP = 1;                // the starting experience last given to a new NPC entry
  std::map<int32_t, int32_t> GF_Dic;  // npc id -> affinity experience
  // Affinity level -> the experience it starts at, taken from the game data at the first lookup
  // (not kept in the file), and its levels in ascending order.
  std::map<int32_t, int32_t> levelTable;
  std::vector<int32_t> lvls;

  // A copy with an experience map of its own, so a command's dropped copy changes nothing.
  std::shared_ptr<QmDBGFInfo> Clone() const { return std::make_shared<QmDBGFInfo>(*this); }
  void InitByServer() {}
  // 0 for an NPC without affinity; else its experience, its entry made from the preset's
  // starting experience when it has none.
  int32_t GetGFExp(int32_t npcId);
  // Adds to the NPC's entry (made from the starting experience first); the new experience.
  int32_t AddGFExp(int32_t npcId, int32_t amount);
  // The level whose span holds the experience; the last level from its start; 0 below the first.
  int32_t GetGFLevel(int32_t exp);
  int32_t GetGFLevelByNPCId(int32_t npcId);

 private:
  int32_t StartExp();
};
