/*
 * Plain reply structs built on Res_Base, which also carries the level-up and the quest and
 * achievement changes of the command, so one reply holds both those and the records listed here. A
 * handler writes Result and then the changed records; the receiver reads Result first. Codes are
 * numbered per struct: 1 is NotEnoughPayment in RES_PASS_PET_FOOD_COOL_TIME but RemainTimeError in
 * RES_GIVE_FOOD, so compare a Result only with the enum of its own reply. Result starts at 0,
 * which reads as Success, so a failing path has to write its code. Shared pointers start null and
 * stay so until filled.
 */
#pragma once
// The older command replies of perfume, pets and avatar presets: each carries the result code of
// its command (0 success, the others each reply's own) and what the command changed.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "network/local/qm_local_mode.h"
#include "offline/qm_db_avatar.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_perfume.h"
#include "offline/qm_db_pet.h"
#include "offline/qm_db_profile.h"

// ---- Perfume ----

struct RES_USE_PERFUME : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_USE_PERFUME);
  enum eResult : int32_t {
    Success = 0, NotSlotItem = 1, NotPerfumeItem = 2, NotRemovePerfumeItem = 3, AlredySameGroup = 4, UnDefinedError = 5,
  };
  int32_t Result = 0;
  // Of the three perfume replies only this one has an inventory log; removal and expiry report
  // just the perfume record.
  QmPacketInventoryModifiedInfo InventoryModifiedInfo;
  std::shared_ptr<QmDBPerfume> Perfume;
};

// Same codes and payload as RES_EXPIRED_PERFUME; only the type tells a receiver which of the two
// happened.
struct RES_REMOVE_PERFUME : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_REMOVE_PERFUME);
  enum eResult : int32_t { Success = 0, UnDefinedError = 1 };
  int32_t Result = 0;
  std::shared_ptr<QmDBPerfume> Perfume;
};

struct RES_EXPIRED_PERFUME : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_EXPIRED_PERFUME);
  enum eResult : int32_t { Success = 0, UnDefinedError = 1 };
  int32_t Result = 0;
  std::shared_ptr<QmDBPerfume> Perfume;
};

// ---- Pets ----

using QmLocalItemCounts = std::map<int32_t, int32_t>;  // item id -> count

struct RES_PUT_FOOD : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_PUT_FOOD);
  enum eResult : int32_t {
    Success = 0, NotFoundPetIdArray = 1, NotFoundPetData = 2, NotFoundPetFoodData = 3, NotFoundPetFoodItemData = 4,
    NotFoundPetBuffData = 5, UnDefinedError = 6,
  };
  int32_t Result = 0;
  int32_t foodItemId = 0;
  int32_t grade = 0;
  int32_t petId = 0;
  int32_t buffId = 0;
  QmPacketInventoryModifiedInfo stackItemInventory;
  // Separate from Result: a fresh reply has Result 0 (Success) and isSuccess false, so a command
  // can go through without the attempt succeeding. Read both.
  bool isSuccess = false;
};

struct RES_CATCH_PET : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_CATCH_PET);
  enum eResult : int32_t { Success = 0, UnDefinedError = 1 };
  int32_t Result = 0;
  // A single pet, where RES_KEEP_PET answers with a map of changed pets.
  std::shared_ptr<QmDBPet> tempUserPetInfo;
};

struct RES_KEEP_PET : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_KEEP_PET);
  enum eResult : int32_t { Success = 0, UnDefinedError = 1 };
  int32_t Result = 0;
  // A map, so one reply can report several changed pets; RES_EQUIP_PET uses the same type.
  QmDBPetHouse::ChangedPets changedUserPetInfoMap;
};

struct RES_RELEASE_PET : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_RELEASE_PET);
  enum eResult : int32_t {
    Success = 0, PetDataArrayNullCheckError = 1, PetDataArrayLengthCheckError = 2, NotFoundPetData = 3,
    DelPetError = 4, NotFoundPetInfo = 5, UnDefinedError = 6,
  };
  int32_t Result = 0;
  // The 64-bit uid names the one pet that went, the 32-bit id below its kind; two pets of a kind
  // share the id, so remove by uid.
  int64_t removedPetUid = 0;
  int32_t removedPetId = 0;
  // Each map holds one count per item id, so a repeated item has to be summed before it is stored.
  // The same id may stand in both maps: 2 here and 1 in the rare map make 3 in total.
  QmLocalItemCounts defaultRewardItemMap;
  QmLocalItemCounts rewardRareItemMap;
};

struct RES_DO_DEFAULT_ACTION : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_DO_DEFAULT_ACTION);
  enum eResult : int32_t {
    // Without an InvalidFoodItemId the later codes sit one lower than in RES_GIVE_FOOD: 2 is
    // NotFoundPetFoodData here and InvalidFoodItemId there.
    Success = 0, RemainTimeError = 1, NotFoundPetFoodData = 2, NotFoundPetInfo = 3, UnDefinedError = 4,
  };
  int32_t Result = 0;
  std::shared_ptr<QmDBPet> changedUserPetInfo;
};

struct RES_GIVE_FOOD : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_GIVE_FOOD);
  enum eResult : int32_t {
    Success = 0, RemainTimeError = 1, InvalidFoodItemId = 2, NotFoundPetFoodData = 3, NotFoundPetInfo = 4,
    UnDefinedError = 5,
  };
  int32_t Result = 0;
  int32_t foodItemId = 0;
  std::shared_ptr<QmDBPet> changedUserPetInfo;
  QmPacketInventoryModifiedInfo stackItemInventory;
};

// The codes match RES_GIVE_FOOD number for number. The difference is the list of pets; there is
// still one food item id and one inventory log for the whole command.
struct RES_GIVE_FOODS : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_GIVE_FOODS);
  enum eResult : int32_t {
    Success = 0, RemainTimeError = 1, InvalidFoodItemId = 2, NotFoundPetFoodData = 3, NotFoundPetInfo = 4,
    UnDefinedError = 5,
  };
  int32_t Result = 0;
  int32_t foodItemId = 0;
  std::vector<std::shared_ptr<QmDBPet>> changedUserPetInfoList;
  QmPacketInventoryModifiedInfo stackItemInventory;
};

struct RES_PASS_PET_FOOD_COOL_TIME : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_PASS_PET_FOOD_COOL_TIME);
  enum eResult : int32_t { Success = 0, NotEnoughPayment = 1, NotFoundPetInfo = 2, UnDefinedError = 3 };
  int32_t Result = 0;
  std::shared_ptr<QmDBPet> changedUserPetInfo;
  // The profile comes along because this command can fail on payment, so the receiver can refresh
  // the wallet together with the pet.
  std::shared_ptr<QmDBProfile> Profile;
};

struct RES_EVOLVE_PET : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_EVOLVE_PET);
  enum eResult : int32_t {
    Success = 0, InvalidNextStep = 1, AlreadyMaxEvolutionStep = 2, NotFoundEvolutionData = 3, NotEnoughPayment = 4,
    NotFoundPetInfo = 5, UnDefinedError = 6,
  };
  int32_t Result = 0;
  std::shared_ptr<QmDBPet> changedUserPetInfo;
  std::shared_ptr<QmDBProfile> Profile;
  QmPacketInventoryModifiedInfo stackItemInventory;
};

// Besides the usual code, a refused name can be explained by errorCode and bannedWord; they start
// at 0 and empty, so they mean something only when the handler fills them.
struct RES_CHANGE_PET_NAME : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_CHANGE_PET_NAME);
  enum eResult : int32_t {
    Success = 0, NotEnoughPayment = 1, NotFreeChangeNameTime = 2, NotFoundPet = 3, UnDefinedError = 4,
  };
  int32_t Result = 0;
  std::shared_ptr<QmDBPet> changedUserPetInfo;
  std::shared_ptr<QmDBProfile> Profile;
  int32_t errorCode = 0;
  std::string bannedWord;
};

struct RES_EQUIP_PET : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_EQUIP_PET);
  enum eResult : int32_t {
    Success = 0, AlreadyEquipPet = 1, NotFoundEquipPet = 2, NotFoundPet = 3, NotEquipPet = 4, UnDefinedError = 5,
  };
  int32_t Result = 0;
  QmDBPetHouse::ChangedPets changedUserPetInfoMap;
};

struct RES_EXPEND_PET_HOUSE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_EXPEND_PET_HOUSE);
  enum eResult : int32_t { Success = 0, InvalidNextId = 1, NotFoundExpendData = 2, NotEnoughPayment = 3, UnDefinedError = 4 };
  int32_t Result = 0;
  // Both ids start at 0, so on a failed expansion they name no change unless written.
  int32_t beforePetHouseId = 0;
  int32_t afterPetHouseId = 0;
  std::shared_ptr<QmDBProfile> Profile;
};

struct RES_CONFIRM_EXPLORE_PET : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_CONFIRM_EXPLORE_PET);
  enum eResult : int32_t { Success = 0, StackCountZeroError = 1, NotFoundPetInfo = 2, UnDefinedError = 3 };
  int32_t Result = 0;
  std::shared_ptr<QmDBPet> changedUserPetInfo;
  QmPacketInventoryModifiedInfo stackItemInventory;
  // Item id to count, kept beside the inventory log: this is what the exploration gave, the log is
  // what changed in storage.
  QmLocalItemCounts rewardItemInfo;
};

struct RES_LOCK_PET : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_LOCK_PET);
  enum eResult : int32_t { Success = 0, NotFoundPet = 1, AlreayLocked = 2, UnDefinedError = 3 };
  int32_t Result = 0;
  std::shared_ptr<QmDBPet> changedUserPetInfo;
};

// Numbered like RES_LOCK_PET, but 2 has the opposite sense: already unlocked here, already locked
// there.
struct RES_UN_LOCK_PET : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_UN_LOCK_PET);
  enum eResult : int32_t { Success = 0, NotFoundPet = 1, AlreayUnLocked = 2, UnDefinedError = 3 };
  int32_t Result = 0;
  std::shared_ptr<QmDBPet> changedUserPetInfo;
};

// ---- Avatar presets ----

struct RES_AVATAR_NAME_CHANGE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_AVATAR_NAME_CHANGE);
  int32_t Result = 0;  // QmDBAvatarStorage::eResult
  std::shared_ptr<QmDBAvatar> userAvatar;
};

struct RES_AVATAR_SLOT_EXPAND : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_AVATAR_SLOT_EXPAND);
  // No enum is declared in this struct, so there are no local names for the codes other than 0.
  int32_t Result = 0;
  std::shared_ptr<QmDBAvatar> userAvatar;
  std::shared_ptr<QmDBProfile> Profile;
};

struct RES_CHAR_CHANGE : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_CHAR_CHANGE);
  int32_t Result = 0;
  std::vector<std::shared_ptr<QmDBAvatar>> modifiedUserAvatarInfo;
};

struct RES_GET_AVATAR_LIST : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_GET_AVATAR_LIST);
  int32_t Result = 0;
  std::vector<std::shared_ptr<QmDBAvatar>> userAvatarList;
};

struct RES_UNEQUIP_ALL_AVATAR_EQUIPED_ITEM : Res_Base {
  RT_DESCRIBED_VIRTUAL(RES_UNEQUIP_ALL_AVATAR_EQUIPED_ITEM);
  int32_t Result = 0;
  // Keys only, not item records: the receiver has to look up each item among those it already
  // holds.
  std::vector<int64_t> changedItemUniqueKeys;
};
