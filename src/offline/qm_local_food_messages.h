#pragma once
// The older command replies of placed food, plates, NPC invitations and NPC affinity.

#include <cstdint>
#include <map>
#include <memory>

#include "network/local/qm_local_mode.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_local_home_messages.h"

struct QmDBFieldObject;
struct QmDBProfile;

using QmLocalFoodObjects = std::map<int64_t, std::shared_ptr<QmDBFieldObject>>;  // by object key

// A portion eaten. RewardDic: item id -> count, kHeartRewardKey for hearts.
struct RES_EATFOOD : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_EATFOOD);
  static constexpr int32_t kHeartRewardKey = -99;
  enum eResult : int32_t {
    Success = 0, IsNotFood = 1, AlreadyEatFood = 2, RemainCountZeroFood = 3, WrongFieldObjectUnqiueKey = 4,
  };
  int32_t Result = 0;
  int32_t RemainCount = 0;  // the portions left
  std::shared_ptr<QmDBProfile> Profile;
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
  std::map<int32_t, int32_t> RewardDic;
};

struct RES_PUTAWAYPLATE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_PUTAWAYPLATE);
  enum eResult : int32_t { Success = 0, IsNotFood = 1, WrongFieldObjectUniqueKey = 2 };
  int32_t Result = 0;
  int32_t FieldUniqueKey = 0;
  std::shared_ptr<QmDBProfile> Profile;
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
  QmPacketFieldModifiedInfo FieldModifiedInfo;
};

// m_releaseTime: the end of the invitation cool-down, Unix milliseconds (UTC).
struct RES_INVITENPCFOOD : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_INVITENPCFOOD);
  int32_t m_npcID = 0;
  int32_t m_gfExp = 0;
  int32_t m_remainCount = 0;
  int64_t m_releaseTime = 0;
  QmPacketInventoryModifiedInfo m_modifiedInfo;
};

struct RES_SETFOODPASSWORD : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_SETFOODPASSWORD);
  QmLocalFoodObjects m_foodObjects;
};

struct RES_RELEASEFOODPASSWORD : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_RELEASEFOODPASSWORD);
  QmLocalFoodObjects m_foodObjects;
};

// An NPC's affinity experience and level after an addition.
struct RES_GFInfo : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_GFInfo);
  RES_GFInfo() = default;
  RES_GFInfo(int32_t npcId, int32_t gfExp) : NpcId(npcId), GFExp(gfExp) {}
  RES_GFInfo(int32_t npcId, int32_t gfExp, int32_t gfLevel) : NpcId(npcId), GFExp(gfExp), GFLevel(gfLevel) {}
  int32_t NpcId = 0;
  int32_t GFExp = 0;
  int32_t GFLevel = 0;
};
