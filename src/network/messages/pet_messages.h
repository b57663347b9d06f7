#pragma once
// Messages of pets and avatars.

#include <cstdint>

#include "network/messages/catalogue_pattern.h"

struct ChangingEquipmentInfo;
struct DecoInfo;
struct UserAvatar;
struct UserDressroomItem;
struct UserMoney;
struct UserPetInfo;
struct UserStackItem;

struct ChangingEquipmentInfo {
  QM_RECORD(ChangingEquipmentInfo);
  int64_t oldItemId = 0;
  int64_t newItemId = 0;
  int32_t newSlot = 0;
};

struct AvatarNameChangeReq : Req_Orvik {
  QM_REQUEST(AvatarNameChangeReq, "dovrel_game://v1/character/avatar/change/name");
  int32_t avatarId = 0;
  proto::String avatarName;
};

struct AvatarSlotExpandReq : Req_Orvik {
  QM_REQUEST(AvatarSlotExpandReq, "dovrel_game://v1/character/avatar/expand/slot");
  proto::Obj<UserAvatar> userAvatar;
};

struct GetAvatarListReq : Req_Orvik {
  QM_REQUEST(GetAvatarListReq, "dovrel_game://v1/character/avatar/get/list");
};

struct UnequipAllAvatarEquipedItemReq : Req_Orvik {
  QM_REQUEST(UnequipAllAvatarEquipedItemReq,
             "dovrel_game://v1/character/avatar/unequip/allDressroomItem");
  int32_t avatarId = 0;
};

struct CharChangeReq : Req_Orvik {
  QM_REQUEST(CharChangeReq, "dovrel_game://v1/character/change");
  int32_t avatarId = 0;
};

struct CharChangeEquipReq : Req_Orvik {
  QM_REQUEST(CharChangeEquipReq, "dovrel_game://v1/character/change/equipment");
  proto::List<proto::Obj<ChangingEquipmentInfo>> chagedEquipments;
  proto::List<int64_t> sellDressroomItemIds;
};

struct CharChangePartReq : Req_Orvik {
  QM_REQUEST(CharChangePartReq, "dovrel_game://v1/character/change/part");
  int32_t changeSetType = 0;
  proto::Map<int32_t, int32_t> charPartChangeInfos;
};

struct CatchPetReq : Req_Orvik {
  QM_REQUEST(CatchPetReq, "dovrel_game://v1/pet/catch");
  int32_t petId = 0;
  int32_t buffId = 0;
  int64_t channelNumber = 0;
};

struct ChangePetNameReq : Req_Orvik {
  QM_REQUEST(ChangePetNameReq, "dovrel_game://v1/pet/changeName");
  int64_t petUid = 0;
  bool isFree = false;
  proto::String petName;
};

struct ConfirmExplorePetReq : Req_Orvik {
  QM_REQUEST(ConfirmExplorePetReq, "dovrel_game://v1/pet/confirmExplore");
  int64_t petUid = 0;
};

struct DoDefaultActionReq : Req_Orvik {
  QM_REQUEST(DoDefaultActionReq, "dovrel_game://v1/pet/doDefaultAction");
  int64_t petUid = 0;
  int32_t foodPresetId = 0;
};

struct EquipPetReq : Req_Orvik {
  QM_REQUEST(EquipPetReq, "dovrel_game://v1/pet/equip");
  int64_t petUid = 0;
  bool isEquip = false;
};

struct EvolvePetReq : Req_Orvik {
  QM_REQUEST(EvolvePetReq, "dovrel_game://v1/pet/evolve");
  int64_t petUid = 0;
  int32_t nextEvId = 0;
};

struct ExpendPetHouseReq : Req_Orvik {
  QM_REQUEST(ExpendPetHouseReq, "dovrel_game://v1/pet/expendPetHouse");
  int32_t nextPetHouseId = 0;
};

struct GiveFoodReq : Req_Orvik {
  QM_REQUEST(GiveFoodReq, "dovrel_game://v1/pet/giveFood");
  int64_t petUid = 0;
  int32_t foodItemId = 0;
  int32_t foodItemCliCnt = 0;
};

struct GiveFoodsReq : Req_Orvik {
  QM_REQUEST(GiveFoodsReq, "dovrel_game://v1/pet/giveFoods");
  proto::List<int64_t> petUids;
  int32_t foodItemId = 0;
  int32_t foodItemCliCnt = 0;
};

struct KeepPetReq : Req_Orvik {
  QM_REQUEST(KeepPetReq, "dovrel_game://v1/pet/keep");
  int64_t petUid = 0;
  bool isEquip = false;
};

struct LockPetReq : Req_Orvik {
  QM_REQUEST(LockPetReq, "dovrel_game://v1/pet/lock");
  int64_t petUid = 0;
};

struct PassPetFoodCoolTimeReq : Req_Orvik {
  QM_REQUEST(PassPetFoodCoolTimeReq, "dovrel_game://v1/pet/passFoodCoolTime");
  int64_t petUid = 0;
};

struct PutFoodReq : Req_Orvik {
  QM_REQUEST(PutFoodReq, "dovrel_game://v1/pet/putfood");
  int32_t foodItemId = 0;
  int32_t foodItemCliCnt = 0;
};

struct ReleasePetReq : Req_Orvik {
  QM_REQUEST(ReleasePetReq, "dovrel_game://v1/pet/release");
  int64_t petUid = 0;
};

struct UnLockPetReq : Req_Orvik {
  QM_REQUEST(UnLockPetReq, "dovrel_game://v1/pet/unlock");
  int64_t petUid = 0;
};

struct AvatarNameChangeRes : Res_Orvik {
  QM_RESPONSE(AvatarNameChangeRes);
  proto::Obj<UserAvatar> userAvatar;
};

struct AvatarSlotExpandRes : Res_Orvik {
  QM_RESPONSE(AvatarSlotExpandRes);
  proto::Obj<UserAvatar> userAvatar;
  proto::Obj<UserMoney> userMoney;
};

struct CatchPetRes : Res_Orvik {
  QM_RESPONSE(CatchPetRes);
  proto::Obj<UserPetInfo> tempUserPetInfo;
};

struct ChangePetNameRes : Res_Orvik {
  QM_RESPONSE(ChangePetNameRes);
  proto::Obj<UserPetInfo> changedUserPetInfo;
  proto::Obj<UserMoney> userMoney;
  int32_t errorCode = 0;
  proto::String bannedWord;
};

struct CharChangeEquipRes : Res_Orvik {
  QM_RESPONSE(CharChangeEquipRes);
  proto::Obj<DecoInfo> decoInfo;
  proto::Obj<UserMoney> money;
  proto::List<proto::Obj<ChangingEquipmentInfo>> chagedEquipments;
  proto::List<int64_t> sellDressroomItemIds;
};

struct CharChangePartRes : Res_Orvik {
  QM_RESPONSE(CharChangePartRes);
  proto::Obj<UserMoney> money;
  proto::Map<int32_t, int32_t> charPartChangeInfos;
};

struct CharChangeRes : Res_Orvik {
  QM_RESPONSE(CharChangeRes);
  proto::Obj<ModifiedInfo<int32_t, UserAvatar>> modifiedUserAvatarInfo;
};

struct ConfirmExplorePetRes : Res_Orvik {
  QM_RESPONSE(ConfirmExplorePetRes);
  proto::Obj<UserPetInfo> changedUserPetInfo;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
  proto::Map<int32_t, int32_t> rewardItemInfo;
};

struct DoDefaultActionRes : Res_Orvik {
  QM_RESPONSE(DoDefaultActionRes);
  proto::Obj<UserPetInfo> changedUserPetInfo;
};

struct EquipPetRes : Res_Orvik {
  QM_RESPONSE(EquipPetRes);
  proto::Map<int64_t, proto::Obj<UserPetInfo>> changedUserPetInfoMap;
};

struct EvolvePetRes : Res_Orvik {
  QM_RESPONSE(EvolvePetRes);
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
  proto::Obj<UserPetInfo> changedUserPetInfo;
  proto::Obj<UserMoney> userMoney;
};

struct ExpendPetHouseRes : Res_Orvik {
  QM_RESPONSE(ExpendPetHouseRes);
  int32_t beforePetHouseId = 0;
  int32_t afterPetHouseId = 0;
  proto::Obj<UserMoney> userMoney;
};

struct GetAvatarListRes : Res_Orvik {
  QM_RESPONSE(GetAvatarListRes);
  proto::List<proto::Obj<UserAvatar>> userAvatarList;
};

struct GiveFoodRes : Res_Orvik {
  QM_RESPONSE(GiveFoodRes);
  int32_t foodItemId = 0;
  proto::Obj<UserPetInfo> changedUserPetInfo;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
};

struct GiveFoodsRes : Res_Orvik {
  QM_RESPONSE(GiveFoodsRes);
  int32_t foodItemId = 0;
  proto::List<proto::Obj<UserPetInfo>> changedUserPetInfo;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
};

struct KeepPetRes : Res_Orvik {
  QM_RESPONSE(KeepPetRes);
  proto::Map<int64_t, proto::Obj<UserPetInfo>> changedUserPetInfoMap;
};

struct LockPetRes : Res_Orvik {
  QM_RESPONSE(LockPetRes);
  proto::Obj<UserPetInfo> changedUserPetInfo;
};

struct PassPetFoodCoolTimeRes : Res_Orvik {
  QM_RESPONSE(PassPetFoodCoolTimeRes);
  proto::Obj<UserPetInfo> changedUserPetInfo;
  proto::Obj<UserMoney> userMoney;
};

struct PutFoodRes : Res_Orvik {
  QM_RESPONSE(PutFoodRes);
  int32_t foodItemId = 0;
  int32_t grade = 0;
  int32_t petId = 0;
  int32_t buffId = 0;
  bool isSuccess = false;
  proto::Obj<ModifiedInfo<int32_t, UserStackItem>> stackItemInventory;
};

struct ReleasePetRes : Res_Orvik {
  QM_RESPONSE(ReleasePetRes);
  int64_t removedPetUid = 0;
  int32_t removedPetId = 0;
  proto::Map<int32_t, int32_t> defaultRewardItemMap;
  proto::Map<int32_t, int32_t> rewardRareItemMap;
};

struct UnLockPetRes : Res_Orvik {
  QM_RESPONSE(UnLockPetRes);
  proto::Obj<UserPetInfo> changedUserPetInfo;
};

struct UnequipAllAvatarEquipedItemRes : Res_Orvik {
  QM_RESPONSE(UnequipAllAvatarEquipedItemRes);
  proto::Obj<ModifiedInfo<int64_t, UserDressroomItem>> modifiedUserDressroomItemInfo;
};
