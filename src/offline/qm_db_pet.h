#pragma once
// The offline mode's pet house and its pets, with the fields the player's pet contexts read.
// Times are UTC times of the game clock; the pet map keeps its pets in the order they came.

#include <cstdint>
#include <memory>
#include <string>

#include "network/messages/protocol_dictionary.h"
#include "offline/qm_db_version.h"
#include "runtime/base/date_time.h"

struct QmDBPet : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBPet);
  int64_t PetUid = 0;
  int32_t PetId = 0;
  int32_t PetEvolutionStep = 0;
  int32_t PetGFPoint = 0;
  int32_t PetBuffId = 0;
  std::string PetName;
  int64_t FreeChangeNameTime = 0;
  rt::DateTime DefaultActExpireTime;
  int32_t FoodItemId = 0;
  rt::DateTime FoodExpireTime;
  int32_t EvolutionStepAtExplore = 0;
  rt::DateTime ExploreStartTime;
  int32_t ExploreTermSec = 0;
  int32_t OriginStackCount = 0;
  int32_t ExploreStackCount = 0;
  // Start of the current affinity period; the next decay is one period later.
  rt::DateTime GFPointCheckTime;
  bool IsEquip = false;
  bool IsTemp = false;
  int32_t PetExp = 0;
  bool IsLocked = false;
};

struct QmDBPetHouse : QmDBVersion {
  RT_DESCRIBED_VIRTUAL(QmDBPetHouse);
  using PetMap = proto::Dictionary<int64_t, std::shared_ptr<QmDBPet>>;
  PetMap PetDic;  // by pet uid
  int64_t EquipPetUid = 0;
  int32_t PetHouseId = 0;
};
