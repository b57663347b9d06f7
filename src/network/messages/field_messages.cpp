/*
 * Describes the records, requests and responses for editing the home field, farming, food,
 * crafting and item use, so that the shared mapping code can read, write, copy and compare them.
 * It holds no logic: each entry ties a class to its base and its own fields, and registers it by
 * name. Small records come first, then the requests, then the responses. The headers of the home
 * and shared records are included because the messages hold such records through proto::Obj, which
 * needs no complete type where the members are declared, while the descriptions here do.
 */
#include "network/messages/field_messages.h"

#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "runtime/base/members.h"

// Each entry must name the class's own fields in declaration order; one left out would be neither
// sent nor read. Field names are wire keys, so spellings such as senedMail have to stay. Similar
// messages differ in their keys: PutAwayEmptyPlateReq takes one fieldObjectId,
// PutAwayEmptyPlateListReq a fieldObjectIds list. SelectFarmObjectReq names a field by fieldSeq,
// while SelectFarmObjectWithReservationReq names a single object by userFieldObjectId.
// GetFoodInfosReq and DisplayItemBuffExpiredReq have no fields of their own but still need an
// entry to be registered. SwapZoneRes returns field, zones and objects for both sides of the swap.
RT_ROOT_RECORD(HarvestFarmObject, RT_FIELD(fieldObjectId), RT_FIELD(offsetSecond))
RT_ROOT_RECORD(ItemEntry, RT_FIELD(itemEntryMap))
RT_ROOT_RECORD(SelectedFarmObject, RT_FIELD(fieldObjectId), RT_FIELD(selectedFarmDataId),
               RT_FIELD(offsetSecond))
RT_ROOT_RECORD(SetPasswordFoodObject, RT_FIELD(fieldObjectId), RT_FIELD(passwordColor),
               RT_FIELD(password))
RT_ROOT_RECORD(UsedAmpouleFarmObject, RT_FIELD(fieldObjectId), RT_FIELD(usedAmpouleItemId),
               RT_FIELD(offsetSecond))
RT_ROOT_RECORD(UserFieldObjectEx, RT_FIELD(clientKey), RT_FIELD(clientParentKey),
               RT_FIELD(fieldObject))
RT_ROOT_RECORD(ZoneSkinInfo, RT_FIELD(zoneSeq), RT_FIELD(type), RT_FIELD(skinItemId))
RT_RECORD(FieldEditReq, Req_Orvik, RT_FIELD(fieldSeq), RT_FIELD(deployNewFieldObjects),
          RT_FIELD(sellFieldObjectIds), RT_FIELD(sellInventoryStackItems),
          RT_FIELD(moveFieldObjects), RT_FIELD(storeFieldObjectIds), RT_FIELD(changeSkin),
          RT_FIELD(storeSkin), RT_FIELD(sellSkin))
RT_RECORD(CompleteFarmingObjectReq, Req_Orvik, RT_FIELD(fieldSeq), RT_FIELD(farmingObjectId))
RT_RECORD(HarvestFarmedObjectReq, Req_Orvik, RT_FIELD(fieldSeq), RT_FIELD(harvestFarmObjects))
RT_RECORD(SelectFarmObjectReq, Req_Orvik, RT_FIELD(fieldSeq), RT_FIELD(selectedFarmObjects))
RT_RECORD(UseAmpouleFarmObjectReq, Req_Orvik, RT_FIELD(fieldSeq), RT_FIELD(usedAmpouleFarmObjects))
RT_RECORD(CompleteReservedFarmingObjectReq, Req_Orvik, RT_FIELD(userFieldObjectId),
          RT_FIELD(reservedFarmRegTime))
RT_RECORD(HarvestFarmedObjectWithReservationReq, Req_Orvik, RT_FIELD(harvestFarmObjectId),
          RT_FIELD(reservedFarmRegTime))
RT_RECORD(SelectFarmObjectWithReservationReq, Req_Orvik, RT_FIELD(userFieldObjectId),
          RT_FIELD(reservedFarmIds))
RT_RECORD(ExpandFarmSlotSizeReq, Req_Orvik, RT_FIELD(userFieldObjectId), RT_FIELD(farmSlotIndex),
          RT_FIELD(priceType))
RT_RECORD(UseAmpouleFarmObjectWithReservationReq, Req_Orvik, RT_FIELD(userFieldObjectId),
          RT_FIELD(usedAmpouleItemId), RT_FIELD(targetFarmDataRegTimes))
RT_RECORD(BuyInviteNpcFoodCoolTimeReq, Req_Orvik, RT_FIELD(clientCurrentTime))
RT_RECORD(EatFoodReq, Req_Orvik, RT_FIELD(ownerId), RT_FIELD(fieldObjectId), RT_FIELD(password),
          RT_FIELD(ignorePassword))
RT_RECORD(InviteNpcFoodReq, Req_Orvik, RT_FIELD(npcId), RT_FIELD(fieldObjectId))
RT_RECORD(ReleaseFoodPasswordReq, Req_Orvik, RT_FIELD(fieldObjectIds))
RT_RECORD(SetFoodPasswordReq, Req_Orvik, RT_FIELD(foodObjects))
RT_RECORD(PutAwayEmptyPlateReq, Req_Orvik, RT_FIELD(fieldObjectId))
RT_RECORD(PutAwayEmptyPlateListReq, Req_Orvik, RT_FIELD(fieldObjectIds))
RT_RECORD(PutAwayRemainedFoodReq, Req_Orvik, RT_FIELD(fieldObjectId))
RT_RECORD(GetFoodInfoReq, Req_Orvik, RT_FIELD(fieldObjectId))
RT_RECORD(GetFoodInfosReq, Req_Orvik)
RT_RECORD(HarvestHeartReq, Req_Orvik, RT_FIELD(ownerId), RT_FIELD(fieldObjectId))
RT_RECORD(FieldNameChangeReq, Req_Orvik, RT_FIELD(fieldSeq), RT_FIELD(fieldName))
RT_RECORD(CraftItemReq, Req_Orvik, RT_FIELD(fieldObjectId), RT_FIELD(craftingId), RT_FIELD(count))
RT_RECORD(BeginUpgradeFieldObjectReq, Req_Orvik, RT_FIELD(fieldObjectId), RT_FIELD(targetItemId))
RT_RECORD(CompleteUpgradeFieldObjectReq, Req_Orvik, RT_FIELD(isPass), RT_FIELD(fieldObjectId),
          RT_FIELD(targetItemId))
RT_RECORD(CraftItemVisitedReq, Req_Orvik, RT_FIELD(craftingId), RT_FIELD(count))
RT_RECORD(GetFieldObjectListReq, Req_Orvik, RT_FIELD(fieldSeq))
RT_RECORD(FieldUpgradeReq, Req_Orvik, RT_FIELD(fieldSeq))
RT_RECORD(OpenZoneReq, Req_Orvik, RT_FIELD(fieldSeq), RT_FIELD(zoneId), RT_FIELD(priceType))
RT_RECORD(SwapZoneReq, Req_Orvik, RT_FIELD(roomFieldSeq))
RT_RECORD(ItemChangeColorReq, Req_Orvik, RT_FIELD(dyeItemId), RT_FIELD(dressroomItemId),
          RT_FIELD(dyeColorA))
RT_RECORD(DisplayItemBuffExpiredReq, Req_Orvik)
RT_RECORD(ExchangeItemReq, Req_Orvik, RT_FIELD(itemId), RT_FIELD(dressroomItemId), RT_FIELD(count))
RT_RECORD(OpenRandomBoxReq, Req_Orvik, RT_FIELD(boxItemId))
RT_RECORD(RemoveItemBuffReq, Req_Orvik, RT_FIELD(itemId))
RT_RECORD(SelectBoxReq, Req_Orvik, RT_FIELD(boxItemId), RT_FIELD(selectItemIdList))
RT_RECORD(UseItemBuffReq, Req_Orvik, RT_FIELD(itemId), RT_FIELD(removeItemId))
RT_RECORD(BeginUpgradeFieldObjectRes, Res_Orvik, RT_FIELD(money), RT_FIELD(updatedFieldObject),
          RT_FIELD(modifiedStackItems), RT_FIELD(modifiedDressroomItems))
RT_RECORD(BuyInviteNpcFoodCoolTimeRes, Res_Orvik, RT_FIELD(money), RT_FIELD(userInviteNpcFood))
RT_RECORD(CompleteFarmingObjectRes, Res_Orvik, RT_FIELD(fieldSeq), RT_FIELD(money),
          RT_FIELD(userFieldObject))
RT_RECORD(CompleteReservedFarmingObjectRes, Res_Orvik, RT_FIELD(money), RT_FIELD(userFieldObjectId),
          RT_FIELD(reservedFarmData))
RT_RECORD(CompleteUpgradeFieldObjectRes, Res_Orvik, RT_FIELD(decoInfo), RT_FIELD(isPass),
          RT_FIELD(money), RT_FIELD(updatedFieldObject))
RT_RECORD(CraftItemRes, Res_Orvik, RT_FIELD(craftingId), RT_FIELD(userLevel), RT_FIELD(userExp),
          RT_FIELD(money), RT_FIELD(modifiedStackItems), RT_FIELD(modifiedDressroomItems),
          RT_FIELD(gachaRareItems), RT_FIELD(buffedExp), RT_FIELD(buffedItemInfo))
RT_RECORD(CraftItemVisitedRes, Res_Orvik, RT_FIELD(craftingId), RT_FIELD(userLevel),
          RT_FIELD(userExp), RT_FIELD(money), RT_FIELD(modifiedStackItems),
          RT_FIELD(modifiedDressroomItems), RT_FIELD(gachaRareItems))
RT_RECORD(DisplayItemBuffExpiredRes, Res_Orvik, RT_FIELD(itemConsumingBuffInfo))
RT_RECORD(EatFoodRes, Res_Orvik, RT_FIELD(foodCountOnToday), RT_FIELD(remainCount), RT_FIELD(money),
          RT_FIELD(modifiedInventoryStackItems))
RT_RECORD(ExchangeItemRes, Res_Orvik, RT_FIELD(rewardItems), RT_FIELD(rareRewardItems),
          RT_FIELD(senedMail), RT_FIELD(stackItemInfo), RT_FIELD(dressroomItemInfo),
          RT_FIELD(usedMoney), RT_FIELD(resultMoney))
RT_RECORD(ExpandFarmSlotSizeRes, Res_Orvik, RT_FIELD(money), RT_FIELD(userFarmSlotData))
RT_RECORD(FieldEditRes, Res_Orvik, RT_FIELD(fieldSeq), RT_FIELD(userField), RT_FIELD(money),
          RT_FIELD(decoInfo), RT_FIELD(stackItemInventory), RT_FIELD(fieldObjects),
          RT_FIELD(changeSkin))
RT_RECORD(FieldNameChangeRes, Res_Orvik, RT_FIELD(fieldSeq))
RT_RECORD(FieldUpgradeRes, Res_Orvik, RT_FIELD(fieldSeq), RT_FIELD(upgradedUserField),
          RT_FIELD(decoInfo), RT_FIELD(money), RT_FIELD(stackItemInventory),
          RT_FIELD(dressroomItemInventory))
RT_RECORD(GetFieldObjectListRes, Res_Orvik, RT_FIELD(fieldSeq), RT_FIELD(userZones),
          RT_FIELD(fieldObjects))
RT_RECORD(GetFoodInfoRes, Res_Orvik, RT_FIELD(foodInfos))
RT_RECORD(GetFoodInfosRes, Res_Orvik, RT_FIELD(foodInfos))
RT_RECORD(HarvestFarmedObjectRes, Res_Orvik, RT_FIELD(decoInfo), RT_FIELD(fieldSeq),
          RT_FIELD(userExp), RT_FIELD(userLevel), RT_FIELD(stackItemInventory),
          RT_FIELD(fieldObjects))
RT_RECORD(HarvestFarmedObjectWithReservationRes, Res_Orvik, RT_FIELD(userExp), RT_FIELD(userLevel),
          RT_FIELD(money), RT_FIELD(stackItemInventory), RT_FIELD(removedFarmRegTime))
RT_RECORD(HarvestHeartRes, Res_Orvik, RT_FIELD(heartCountOnToday), RT_FIELD(harvestHeartInfo),
          RT_FIELD(money), RT_FIELD(stackItemInventory))
RT_RECORD(InviteNpcFoodRes, Res_Orvik, RT_FIELD(remainCount), RT_FIELD(money),
          RT_FIELD(userInviteNpcFood), RT_FIELD(modifiedInventoryStackItems),
          RT_FIELD(modifiedNpcGfInfos), RT_FIELD(npcRewId), RT_FIELD(newAtePiece))
RT_RECORD(ItemChangeColorRes, Res_Orvik, RT_FIELD(dyeItemId), RT_FIELD(dressroomItemId),
          RT_FIELD(dyeColorA), RT_FIELD(colorId))
RT_RECORD(OpenRandomBoxRes, Res_Orvik, RT_FIELD(givenRewards), RT_FIELD(modifiedStackItems),
          RT_FIELD(modifiedUserDressroomItems))
RT_RECORD(OpenZoneRes, Res_Orvik, RT_FIELD(fieldSeq), RT_FIELD(decoInfo), RT_FIELD(money),
          RT_FIELD(zone), RT_FIELD(stackItemInventory), RT_FIELD(modifiedDressroomItems),
          RT_FIELD(fieldObjects))
RT_RECORD(PutAwayEmptyPlateListRes, Res_Orvik, RT_FIELD(money), RT_FIELD(stackItemInventory))
RT_RECORD(PutAwayEmptyPlateRes, Res_Orvik, RT_FIELD(money), RT_FIELD(stackItemInventory))
RT_RECORD(PutAwayRemainedFoodRes, Res_Orvik, RT_FIELD(money))
RT_RECORD(ReleaseFoodPasswordRes, Res_Orvik, RT_FIELD(fieldObjects))
RT_RECORD(RemoveItemBuffRes, Res_Orvik, RT_FIELD(itemConsumingBuffInfo))
RT_RECORD(SelectBoxRes, Res_Orvik, RT_FIELD(givenRewards), RT_FIELD(modifiedStackItems),
          RT_FIELD(modifiedUserDressroomItems))
RT_RECORD(SelectFarmObjectRes, Res_Orvik, RT_FIELD(fieldSeq), RT_FIELD(money),
          RT_FIELD(modifiedStackItems), RT_FIELD(modifiedDressroomItems),
          RT_FIELD(updatedUserFieldObjects))
RT_RECORD(SelectFarmObjectWithReservationRes, Res_Orvik, RT_FIELD(money),
          RT_FIELD(userFieldObjectId), RT_FIELD(reservedFarmData), RT_FIELD(modifiedStackItems))
RT_RECORD(SetFoodPasswordRes, Res_Orvik, RT_FIELD(fieldObjects))
RT_RECORD(SwapZoneRes, Res_Orvik, RT_FIELD(dovrelFieldSeq), RT_FIELD(roomFieldSeq),
          RT_FIELD(decoInfo), RT_FIELD(dovrelField), RT_FIELD(roomField),
          RT_FIELD(dovrelFieldZones), RT_FIELD(roomFieldZones), RT_FIELD(dovrelFieldObjects),
          RT_FIELD(roomFieldObjects))
RT_RECORD(UseAmpouleFarmObjectRes, Res_Orvik, RT_FIELD(fieldSeq), RT_FIELD(stackItemInfo),
          RT_FIELD(updatedUserFieldObjects))
RT_RECORD(UseAmpouleFarmObjectWithReservationRes, Res_Orvik, RT_FIELD(stackItemInfo),
          RT_FIELD(userFieldObjectId), RT_FIELD(reservedFarmData))
RT_RECORD(UseItemBuffRes, Res_Orvik, RT_FIELD(stackItemInfo), RT_FIELD(itemConsumingBuffInfo))
