// Descriptions of the perfume, pet and avatar-preset replies.

#include "offline/qm_local_life_messages.h"

#include "network/json/json_date_time.h"
#include "runtime/base/members.h"

// Names, for each perfume, pet and avatar-preset reply, its base and the fields that belong to its
// description, with Result listed first even though the replies share Res_Base. These are the
// fields the life handlers fill, so a handler's res.foodItemId and the entry here must keep the
// same spelling. A field added to a reply struct isn't covered until it also gets an RT_FIELD
// entry in that reply's record. Replies with similar content still differ: a single feeding
// describes one changedUserPetInfo, while feeding several pets describes changedUserPetInfoList,
// and equipping or keeping a pet describes changedUserPetInfoMap.
RT_RECORD(RES_USE_PERFUME, Res_Base, RT_FIELD(Result), RT_FIELD(InventoryModifiedInfo), RT_FIELD(Perfume))
RT_RECORD(RES_REMOVE_PERFUME, Res_Base, RT_FIELD(Result), RT_FIELD(Perfume))
RT_RECORD(RES_EXPIRED_PERFUME, Res_Base, RT_FIELD(Result), RT_FIELD(Perfume))
RT_RECORD(RES_PUT_FOOD, Res_Base, RT_FIELD(Result), RT_FIELD(foodItemId), RT_FIELD(grade), RT_FIELD(petId),
          RT_FIELD(buffId), RT_FIELD(stackItemInventory), RT_FIELD(isSuccess))
RT_RECORD(RES_CATCH_PET, Res_Base, RT_FIELD(Result), RT_FIELD(tempUserPetInfo))
RT_RECORD(RES_KEEP_PET, Res_Base, RT_FIELD(Result), RT_FIELD(changedUserPetInfoMap))
RT_RECORD(RES_RELEASE_PET, Res_Base, RT_FIELD(Result), RT_FIELD(removedPetUid), RT_FIELD(removedPetId),
          RT_FIELD(defaultRewardItemMap), RT_FIELD(rewardRareItemMap))
RT_RECORD(RES_DO_DEFAULT_ACTION, Res_Base, RT_FIELD(Result), RT_FIELD(changedUserPetInfo))
RT_RECORD(RES_GIVE_FOOD, Res_Base, RT_FIELD(Result), RT_FIELD(foodItemId), RT_FIELD(changedUserPetInfo),
          RT_FIELD(stackItemInventory))
RT_RECORD(RES_GIVE_FOODS, Res_Base, RT_FIELD(Result), RT_FIELD(foodItemId), RT_FIELD(changedUserPetInfoList),
          RT_FIELD(stackItemInventory))
RT_RECORD(RES_PASS_PET_FOOD_COOL_TIME, Res_Base, RT_FIELD(Result), RT_FIELD(changedUserPetInfo), RT_FIELD(Profile))
RT_RECORD(RES_EVOLVE_PET, Res_Base, RT_FIELD(Result), RT_FIELD(changedUserPetInfo), RT_FIELD(Profile),
          RT_FIELD(stackItemInventory))
RT_RECORD(RES_CHANGE_PET_NAME, Res_Base, RT_FIELD(Result), RT_FIELD(changedUserPetInfo), RT_FIELD(Profile),
          RT_FIELD(errorCode), RT_FIELD(bannedWord))
RT_RECORD(RES_EQUIP_PET, Res_Base, RT_FIELD(Result), RT_FIELD(changedUserPetInfoMap))
RT_RECORD(RES_EXPEND_PET_HOUSE, Res_Base, RT_FIELD(Result), RT_FIELD(beforePetHouseId), RT_FIELD(afterPetHouseId),
          RT_FIELD(Profile))
RT_RECORD(RES_CONFIRM_EXPLORE_PET, Res_Base, RT_FIELD(Result), RT_FIELD(changedUserPetInfo),
          RT_FIELD(stackItemInventory), RT_FIELD(rewardItemInfo))
RT_RECORD(RES_LOCK_PET, Res_Base, RT_FIELD(Result), RT_FIELD(changedUserPetInfo))
RT_RECORD(RES_UN_LOCK_PET, Res_Base, RT_FIELD(Result), RT_FIELD(changedUserPetInfo))
RT_RECORD(RES_AVATAR_NAME_CHANGE, Res_Base, RT_FIELD(Result), RT_FIELD(userAvatar))
RT_RECORD(RES_AVATAR_SLOT_EXPAND, Res_Base, RT_FIELD(Result), RT_FIELD(userAvatar), RT_FIELD(Profile))
RT_RECORD(RES_CHAR_CHANGE, Res_Base, RT_FIELD(Result), RT_FIELD(modifiedUserAvatarInfo))
RT_RECORD(RES_GET_AVATAR_LIST, Res_Base, RT_FIELD(Result), RT_FIELD(userAvatarList))
RT_RECORD(RES_UNEQUIP_ALL_AVATAR_EQUIPED_ITEM, Res_Base, RT_FIELD(Result), RT_FIELD(changedItemUniqueKeys))
