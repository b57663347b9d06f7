#pragma once
// Records of the home field, food, pets and avatars.

#include <cstdint>

#include "network/messages/catalogue_pattern.h"

struct UserFarmData {
  QM_RECORD(UserFarmData);
  int64_t seedTime = 0;
  int64_t harvestTime = 0;
  int32_t farmingDataId = 0;
  int32_t buffedFarmExp = 0;
  int32_t buffedFarmAmount = 0;
  int32_t ampouleItemId = 0;
  int32_t ampouleCount = 0;
  int32_t ampouleEffectExp = 0;
  proto::List<int32_t> gachaRareItemIdList;
  proto::List<int32_t> gachaRareItemAmountList;
  proto::List<int32_t> questItemIdList;
  proto::List<int32_t> questItemAmountList;
  int64_t regTime = 0;
};

struct UserFieldObject : UserFarmData {
  QM_RECORD(UserFieldObject);
  int64_t id = 0;
  int64_t parentId = 0;
  int32_t zoneSeq = 0;
  int32_t itemId = 0;
  int32_t state = 0;
  int64_t upgradeTime = 0;
  bool isFlip = false;
  int32_t posX = 0;
  int32_t posY = 0;
  int32_t remainedCount = 0;
  bool isSetPassword = false;
  int32_t passwordColor = 0;
  proto::List<int32_t> password;
};
