#pragma once
// The local command path's answers to the daily and the monthly login-bonus claims: whether
// there was a reward today, its day (from 1), what it gave and the NPC that presents it.

#include <cstdint>

#include "gamedata/world/world_neighbour_enums.h"
#include "runtime/base/members_decl.h"

struct RES_LOGINBONUS {
  RT_DESCRIBED(RES_LOGINBONUS);
  bool m_HasReward = false;
  int32_t m_Day = 0;
  int32_t m_ItemID = 0;
  int32_t m_ItemAmount = 0;
  int32_t m_NpcID = 0;
};

struct RES_LOGINBONUSMONTHLY {
  RT_DESCRIBED(RES_LOGINBONUSMONTHLY);
  bool m_HasReward = false;
  int32_t m_Day = 0;
  Quenmar::GameData::Ref_RewardType m_type = Quenmar::GameData::Ref_RewardType::NONE;
  int32_t m_ItemID = 0;
  int32_t m_ItemAmount = 0;
  int32_t m_NpcID = 0;
};
