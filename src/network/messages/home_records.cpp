/*
 * Lists by name the fields of the home, farm, food, pet and avatar records, so that each struct of
 * the home header has a matching description. Most are root records. UserFieldObject and
 * UserReservedFarmingData build on UserFarmData, UserFoodTableEx on UserFoodTable and UserZoneEx
 * on UserZone, and their entries list only what they add. The two QM_MODIFIED_INFO lines at the
 * end pair a key type with a record, int32_t for UserAvatar and int64_t for UserFieldObject, which
 * are the types of avatarId and of UserFieldObject's id.
 */
#include "network/messages/home_records.h"

#include "runtime/base/members.h"

// Keep each list equal to the members of its struct, and put a member that moves between base and
// derived struct into the entry of its new owner. A farm time such as seedTime belongs to the
// UserFarmData entry alone and reaches UserFieldObject through the base named there. Some names
// differ by little and are separate members: UserHarvestFriendHeart has both itemIds and
// itemIdList, and both itemCounts and itemCountList.
RT_ROOT_RECORD(DecoInfo, RT_FIELD(usedDecoPoint), RT_FIELD(totalTileCount),
               RT_FIELD(filledTileCount), RT_FIELD(decoBonusRate), RT_FIELD(maxDecoPoint),
               RT_FIELD(fieldComplexity), RT_FIELD(currentDecoPoint))
RT_ROOT_RECORD(UserAvatar, RT_FIELD(avatarId), RT_FIELD(avatarName), RT_FIELD(characterId),
               RT_FIELD(eyeColorId), RT_FIELD(hairSkinId), RT_FIELD(hairColorId),
               RT_FIELD(clothSkinId), RT_FIELD(bodyColorId), RT_FIELD(faceSkinId), RT_FIELD(isUse))
RT_ROOT_RECORD(UserFarmData, RT_FIELD(seedTime), RT_FIELD(harvestTime), RT_FIELD(farmingDataId),
               RT_FIELD(buffedFarmExp), RT_FIELD(buffedFarmAmount), RT_FIELD(ampouleItemId),
               RT_FIELD(ampouleCount), RT_FIELD(ampouleEffectExp), RT_FIELD(gachaRareItemIdList),
               RT_FIELD(gachaRareItemAmountList), RT_FIELD(questItemIdList),
               RT_FIELD(questItemAmountList), RT_FIELD(regTime))
RT_ROOT_RECORD(UserFarmSlotData, RT_FIELD(userFieldObjectId), RT_FIELD(farmSlotId),
               RT_FIELD(farmSlotIndex), RT_FIELD(slotSize))
RT_ROOT_RECORD(UserField, RT_FIELD(fieldSeq), RT_FIELD(fieldId), RT_FIELD(fieldName),
               RT_FIELD(decoPoint), RT_FIELD(level), RT_FIELD(filledTileCount),
               RT_FIELD(originDecoPoint))
RT_ROOT_RECORD(UserFieldData, RT_FIELD(playerId), RT_FIELD(fields), RT_FIELD(zones),
               RT_FIELD(dovrelFieldObjects), RT_FIELD(userFarmSlotDataMap),
               RT_FIELD(reservedFarmDataList))
RT_RECORD(UserFieldObject, UserFarmData, RT_FIELD(id), RT_FIELD(parentId), RT_FIELD(zoneSeq),
          RT_FIELD(itemId), RT_FIELD(state), RT_FIELD(upgradeTime), RT_FIELD(isFlip),
          RT_FIELD(posX), RT_FIELD(posY), RT_FIELD(remainedCount), RT_FIELD(isSetPassword),
          RT_FIELD(passwordColor), RT_FIELD(password))
RT_ROOT_RECORD(UserFoodTable, RT_FIELD(userFieldObjectId), RT_FIELD(orderNo), RT_FIELD(ownerId),
               RT_FIELD(eaterId), RT_FIELD(regTime))
RT_RECORD(UserFoodTableEx, UserFoodTable, RT_FIELD(eaterNickName), RT_FIELD(profileUrl))
RT_ROOT_RECORD(UserGFInfo, RT_FIELD(npcId), RT_FIELD(gfExp), RT_FIELD(haveGotten))
RT_ROOT_RECORD(UserHarvestFriendHeart, RT_FIELD(friendId), RT_FIELD(friendFieldObjectId),
               RT_FIELD(heartCnt), RT_FIELD(itemIds), RT_FIELD(itemIdList), RT_FIELD(itemCounts),
               RT_FIELD(itemCountList))
RT_ROOT_RECORD(UserInviteNpcFood, RT_FIELD(npcId), RT_FIELD(releaseCoolTime))
RT_ROOT_RECORD(UserPetInfo, RT_FIELD(petUid), RT_FIELD(petId), RT_FIELD(petExp),
               RT_FIELD(evolutionStep), RT_FIELD(petGFPoint), RT_FIELD(buffId), RT_FIELD(petName),
               RT_FIELD(freeChangeNameTime), RT_FIELD(defaultActExpireTime), RT_FIELD(foodItemId),
               RT_FIELD(foodExpireTime), RT_FIELD(evStepAtExplore), RT_FIELD(exploreStartTime),
               RT_FIELD(exploreTermSec), RT_FIELD(originStackCount), RT_FIELD(exploreStackCount),
               RT_FIELD(gfPointCheckTime), RT_FIELD(keepTime), RT_FIELD(isEquip), RT_FIELD(isTemp),
               RT_FIELD(isLocked), RT_FIELD(isTakePartHE))
RT_RECORD(UserReservedFarmingData, UserFarmData, RT_FIELD(userFieldObjectId))
RT_ROOT_RECORD(UserZone, RT_FIELD(zoneSeq), RT_FIELD(fieldSeq), RT_FIELD(zoneId),
               RT_FIELD(zoneGroupId), RT_FIELD(wallSkinItemId), RT_FIELD(floorSkinItemId))
RT_RECORD(UserZoneEx, UserZone, RT_FIELD(fieldObjects))

QM_MODIFIED_INFO(int32_t, UserAvatar)
QM_MODIFIED_INFO(int64_t, UserFieldObject)
