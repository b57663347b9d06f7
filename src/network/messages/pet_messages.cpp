#include "network/messages/pet_messages.h"

#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "runtime/base/members.h"

RT_ROOT_RECORD(ChangingEquipmentInfo, RT_FIELD(oldItemId), RT_FIELD(newItemId), RT_FIELD(newSlot))
RT_RECORD(AvatarNameChangeReq, Req_Orvik, RT_FIELD(avatarId), RT_FIELD(avatarName))
RT_RECORD(AvatarSlotExpandReq, Req_Orvik, RT_FIELD(userAvatar))
RT_RECORD(GetAvatarListReq, Req_Orvik)
RT_RECORD(UnequipAllAvatarEquipedItemReq, Req_Orvik, RT_FIELD(avatarId))
RT_RECORD(CharChangeReq, Req_Orvik, RT_FIELD(avatarId))
RT_RECORD(CharChangeEquipReq, Req_Orvik, RT_FIELD(chagedEquipments), RT_FIELD(sellDressroomItemIds))
RT_RECORD(CharChangePartReq, Req_Orvik, RT_FIELD(changeSetType), RT_FIELD(charPartChangeInfos))
RT_RECORD(CatchPetReq, Req_Orvik, RT_FIELD(petId), RT_FIELD(buffId), RT_FIELD(channelNumber))
RT_RECORD(ChangePetNameReq, Req_Orvik, RT_FIELD(petUid), RT_FIELD(isFree), RT_FIELD(petName))
RT_RECORD(ConfirmExplorePetReq, Req_Orvik, RT_FIELD(petUid))
RT_RECORD(DoDefaultActionReq, Req_Orvik, RT_FIELD(petUid), RT_FIELD(foodPresetId))
RT_RECORD(EquipPetReq, Req_Orvik, RT_FIELD(petUid), RT_FIELD(isEquip))
RT_RECORD(EvolvePetReq, Req_Orvik, RT_FIELD(petUid), RT_FIELD(nextEvId))
RT_RECORD(ExpendPetHouseReq, Req_Orvik, RT_FIELD(nextPetHouseId))
RT_RECORD(GiveFoodReq, Req_Orvik, RT_FIELD(petUid), RT_FIELD(foodItemId), RT_FIELD(foodItemCliCnt))
RT_RECORD(GiveFoodsReq, Req_Orvik, RT_FIELD(petUids), RT_FIELD(foodItemId),
          RT_FIELD(foodItemCliCnt))
RT_RECORD(KeepPetReq, Req_Orvik, RT_FIELD(petUid), RT_FIELD(isEquip))
RT_RECORD(LockPetReq, Req_Orvik, RT_FIELD(petUid))
RT_RECORD(PassPetFoodCoolTimeReq, Req_Orvik, RT_FIELD(petUid))
RT_RECORD(PutFoodReq, Req_Orvik, RT_FIELD(foodItemId), RT_FIELD(foodItemCliCnt))
RT_RECORD(ReleasePetReq, Req_Orvik, RT_FIELD(petUid))
RT_RECORD(UnLockPetReq, Req_Orvik, RT_FIELD(petUid))
RT_RECORD(AvatarNameChangeRes, Res_Orvik, RT_FIELD(userAvatar))
RT_RECORD(AvatarSlotExpandRes, Res_Orvik, RT_FIELD(userAvatar), RT_FIELD(userMoney))
RT_RECORD(CatchPetRes, Res_Orvik, RT_FIELD(tempUserPetInfo))
RT_RECORD(ChangePetNameRes, Res_Orvik, RT_FIELD(changedUserPetInfo), RT_FIELD(userMoney),
          RT_FIELD(errorCode), RT_FIELD(bannedWord))
RT_RECORD(CharChangeEquipRes, Res_Orvik, RT_FIELD(decoInfo), RT_FIELD(money),
          RT_FIELD(chagedEquipments), RT_FIELD(sellDressroomItemIds))
RT_RECORD(CharChangePartRes, Res_Orvik, RT_FIELD(money), RT_FIELD(charPartChangeInfos))
RT_RECORD(CharChangeRes, Res_Orvik, RT_FIELD(modifiedUserAvatarInfo))
RT_RECORD(ConfirmExplorePetRes, Res_Orvik, RT_FIELD(changedUserPetInfo),
          RT_FIELD(stackItemInventory), RT_FIELD(rewardItemInfo))
RT_RECORD(DoDefaultActionRes, Res_Orvik, RT_FIELD(changedUserPetInfo))
RT_RECORD(EquipPetRes, Res_Orvik, RT_FIELD(changedUserPetInfoMap))
RT_RECORD(EvolvePetRes, Res_Orvik, RT_FIELD(stackItemInventory), RT_FIELD(changedUserPetInfo),
          RT_FIELD(userMoney))
RT_RECORD(ExpendPetHouseRes, Res_Orvik, RT_FIELD(beforePetHouseId), RT_FIELD(afterPetHouseId),
          RT_FIELD(userMoney))
RT_RECORD(GetAvatarListRes, Res_Orvik, RT_FIELD(userAvatarList))
RT_RECORD(GiveFoodRes, Res_Orvik, RT_FIELD(foodItemId), RT_FIELD(changedUserPetInfo),
          RT_FIELD(stackItemInventory))
RT_RECORD(GiveFoodsRes, Res_Orvik, RT_FIELD(foodItemId), RT_FIELD(changedUserPetInfo),
          RT_FIELD(stackItemInventory))
RT_RECORD(KeepPetRes, Res_Orvik, RT_FIELD(changedUserPetInfoMap))
RT_RECORD(LockPetRes, Res_Orvik, RT_FIELD(changedUserPetInfo))
RT_RECORD(PassPetFoodCoolTimeRes, Res_Orvik, RT_FIELD(changedUserPetInfo), RT_FIELD(userMoney))
RT_RECORD(PutFoodRes, Res_Orvik, RT_FIELD(foodItemId), RT_FIELD(grade), RT_FIELD(petId),
          RT_FIELD(buffId), RT_FIELD(isSuccess), RT_FIELD(stackItemInventory))
RT_RECORD(ReleasePetRes, Res_Orvik, RT_FIELD(removedPetUid), RT_FIELD(removedPetId),
          RT_FIELD(defaultRewardItemMap), RT_FIELD(rewardRareItemMap))
RT_RECORD(UnLockPetRes, Res_Orvik, RT_FIELD(changedUserPetInfo))
RT_RECORD(UnequipAllAvatarEquipedItemRes, Res_Orvik, RT_FIELD(modifiedUserDressroomItemInfo))
