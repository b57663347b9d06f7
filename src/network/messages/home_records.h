/*
 * Holds the data structs for a player's home: fields contain zones, zones contain placed objects,
 * and farming data hangs on the objects. UserFieldData gathers these as flat lists and maps that
 * are joined through fieldSeq, zoneSeq and object ids, while UserZoneEx nests the objects inside
 * their zone. The structs have no methods, so keeping the ids consistent is up to the code that
 * fills them.
 */
#pragma once
// Records of the home field, food, pets and avatars.

#include <cstdint>

#include "network/messages/catalogue_pattern.h"

// Declared ahead because UserFieldData names these types before their definitions further down.
struct UserFarmSlotData;
struct UserField;
struct UserFieldObject;
struct UserReservedFarmingData;
struct UserZone;

struct DecoInfo {
  QM_RECORD(DecoInfo);
  int32_t usedDecoPoint = 0;
  int32_t totalTileCount = 0;
  int32_t filledTileCount = 0;
  int32_t decoBonusRate = 0;
  int32_t maxDecoPoint = 0;
  // The only fractional value in this record; the points, counts and the bonus rate are whole
  // numbers.
  float fieldComplexity = 0;
  int32_t currentDecoPoint = 0;
};

struct UserAvatar {
  QM_RECORD(UserAvatar);
  int32_t avatarId = 0;
  proto::String avatarName;
  int32_t characterId = 0;
  int32_t eyeColorId = 0;
  int32_t hairSkinId = 0;
  int32_t hairColorId = 0;
  int32_t clothSkinId = 0;
  int32_t bodyColorId = 0;
  int32_t faceSkinId = 0;
  bool isUse = false;
};

// Serves as the base of both a placed object and a reserved farming entry, so a member added here
// appears in both.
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
  // The ids and their amounts are in two separate lists, here and for the quest items below. The
  // type does not keep a pair equal in length, so compare both sizes before reading them by
  // position.
  proto::List<int32_t> gachaRareItemIdList;
  proto::List<int32_t> gachaRareItemAmountList;
  proto::List<int32_t> questItemIdList;
  proto::List<int32_t> questItemAmountList;
  int64_t regTime = 0;
};

struct UserFarmSlotData {
  QM_RECORD(UserFarmSlotData);
  int64_t userFieldObjectId = 0;
  int32_t farmSlotId = 0;
  int32_t farmSlotIndex = 0;
  int32_t slotSize = 0;
};

struct UserField {
  QM_RECORD(UserField);
  int32_t fieldSeq = 0;
  int32_t fieldId = 0;
  proto::String fieldName;
  int32_t decoPoint = 0;
  int32_t level = 0;
  int32_t filledTileCount = 0;
  int32_t originDecoPoint = 0;
};

struct UserFieldData {
  QM_RECORD(UserFieldData);
  proto::String playerId;
  proto::List<proto::Obj<UserField>> fields;
  proto::List<proto::Obj<UserZone>> zones;
  // A flat list over the whole home; an object's zone is found through its zoneSeq.
  proto::List<proto::Obj<UserFieldObject>> dovrelFieldObjects;
  proto::Map<int64_t, proto::Obj<UserFarmSlotData>> userFarmSlotDataMap;
  // A map despite its name: one int64_t key leads to a whole list of reserved entries, where
  // userFarmSlotDataMap leads to a single record.
  proto::Map<int64_t, proto::List<proto::Obj<UserReservedFarmingData>>> reservedFarmDataList;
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
  // A flag of its own, so whether a password is set does not have to be read from the length of
  // the list below.
  bool isSetPassword = false;
  int32_t passwordColor = 0;
  proto::List<int32_t> password;
};

struct UserFoodTable {
  QM_RECORD(UserFoodTable);
  int64_t userFieldObjectId = 0;
  int32_t orderNo = 0;
  proto::String ownerId;
  proto::String eaterId;
  int64_t regTime = 0;
};

struct UserFoodTableEx : UserFoodTable {
  QM_RECORD(UserFoodTableEx);
  proto::String eaterNickName;
  proto::String profileUrl;
};

struct UserGFInfo {
  QM_RECORD(UserGFInfo);
  int32_t npcId = 0;
  int32_t gfExp = 0;
  bool haveGotten = false;
};

struct UserHarvestFriendHeart {
  QM_RECORD(UserHarvestFriendHeart);
  proto::String friendId;
  int64_t friendFieldObjectId = 0;
  int32_t heartCnt = 0;
  // Ids and counts exist both as one string and as a list. They are independent members, so
  // changing one form does not update the other.
  proto::String itemIds;
  proto::List<int32_t> itemIdList;
  proto::String itemCounts;
  proto::List<int32_t> itemCountList;
};

struct UserInviteNpcFood {
  QM_RECORD(UserInviteNpcFood);
  int32_t npcId = 0;
  int64_t releaseCoolTime = 0;
};

struct UserPetInfo {
  QM_RECORD(UserPetInfo);
  int64_t petUid = 0;
  int32_t petId = 0;
  int32_t petExp = 0;
  int32_t evolutionStep = 0;
  int32_t petGFPoint = 0;
  int32_t buffId = 0;
  proto::String petName;
  int64_t freeChangeNameTime = 0;
  int64_t defaultActExpireTime = 0;
  int32_t foodItemId = 0;
  int64_t foodExpireTime = 0;
  // Separate from evolutionStep above, so a later change of that step leaves this value alone.
  int32_t evStepAtExplore = 0;
  int64_t exploreStartTime = 0;
  // A 32-bit count of seconds. Converting it to milliseconds needs 64-bit arithmetic: 3,000,000
  // times 1000 is 3,000,000,000, above the int32_t limit of 2,147,483,647.
  int32_t exploreTermSec = 0;
  int32_t originStackCount = 0;
  int32_t exploreStackCount = 0;
  int64_t gfPointCheckTime = 0;
  int64_t keepTime = 0;
  bool isEquip = false;
  bool isTemp = false;
  bool isLocked = false;
  bool isTakePartHE = false;
};

struct UserReservedFarmingData : UserFarmData {
  QM_RECORD(UserReservedFarmingData);
  int64_t userFieldObjectId = 0;
};

struct UserZone {
  QM_RECORD(UserZone);
  int32_t zoneSeq = 0;
  int32_t fieldSeq = 0;
  int32_t zoneId = 0;
  int32_t zoneGroupId = 0;
  int32_t wallSkinItemId = 0;
  int32_t floorSkinItemId = 0;
};

struct UserZoneEx : UserZone {
  QM_RECORD(UserZoneEx);
  // Adds the zone's objects to the six members of UserZone, so no matching by zoneSeq is needed.
  proto::List<proto::Obj<UserFieldObject>> fieldObjects;
};
