#pragma once
// The local command path's answers to the daily and the monthly login-bonus claims: whether
// there was a reward today, its day (from 1), what it gave and the NPC that presents it; the
// daily one also the posts by post key.

#include <cstdint>
#include <map>
#include <memory>

#include "gamedata/world/world_neighbour_enums.h"
#include "network/local/qm_local_mode.h"

struct QmDBPost;

struct RES_LOGINBONUS : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_LOGINBONUS);
  bool m_HasReward = false;
  int32_t m_Day = 0;
  int32_t m_ItemID = 0;
  int32_t m_ItemAmount = 0;
  int32_t m_NpcID = 0;
  std::map<int64_t, std::shared_ptr<QmDBPost>> PostDict;
};

struct RES_LOGINBONUSMONTHLY : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_LOGINBONUSMONTHLY);
  bool m_HasReward = false;
  int32_t m_Day = 0;
  Quenmar::GameData::Ref_RewardType m_type = Quenmar::GameData::Ref_RewardType::NONE;
  int32_t m_ItemID = 0;
  int32_t m_ItemAmount = 0;
  int32_t m_NpcID = 0;
};
