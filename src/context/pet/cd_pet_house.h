#pragma once
// The player's pets: the kept pets, the equipped one (whose buff applies), the temporary pet just
// caught, the house slots against its expansion step, and the texts and items of the equipped
// pet's current buff preset. The pet-house tooltip's context sits beside it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/inventory/qm_enough_inventory.h"
#include "context/pet/cd_pet.h"
#include "context/property_types.h"
#include "network/messages/protocol_types.h"
#include "runtime/binding/context.h"

struct UserInfo;
struct UserGameData;
struct UserPetInfo;
struct QmDBPet;
struct QmDBPetHouse;

// One item a buff preset gives: its count, the increase over the current step and whether the
// current step lacks it (the evolution view).
struct CDPetBuffItem {
  CDPetBuffItem(int32_t itemId, int32_t itemCnt, int32_t itemAddCnt, bool isNew)
      : ItemId(itemId), ItemCnt(itemCnt), ItemAddCnt(itemAddCnt), IsNew(isNew) {}
  int32_t ItemId = 0;
  int32_t ItemCnt = 0;
  int32_t ItemAddCnt = 0;
  bool IsNew = false;
};

// Appends the preset's items to the list, skipping ids already listed (a missing count reads 1).
void AddUniquePetBuffItems(std::vector<CDPetBuffItem>& list, const std::vector<int32_t>* itemIds,
                           const std::vector<int32_t>* counts);

class CDPetHouse : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPetHouse);
  CDPetHouse() = default;

  QM_BINDABLE(PropertyBool, bool, IsEquipPet)
  QM_BINDABLE(PropertyBool, bool, IsPetHouseSlotExpend)
  QM_BINDABLE(PropertyInt, int32_t, CurPetHouseSlotCount)
  QM_BINDABLE(PropertyInt, int32_t, PetHouseSlotCount)
  QM_BINDABLE(rt::binding::Property<Type_EnoughInventory>, Type_EnoughInventory, EnoughtInventoryType)
  QM_BINDABLE(PropertyBool, bool, IsHaveTempPet)
  QM_BINDABLE(PropertyBool, bool, EnableEvolution)
  QM_BINDABLE(PropertyBool, bool, IsShowBuffType1)
  QM_BINDABLE(PropertyBool, bool, IsShowBuffType2)
  QM_BINDABLE(PropertyString, std::optional<std::string>, EquipPetBuffText)
  QM_BINDABLE(PropertyInt, int32_t, EquipPetCraftingCount)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PetCraftingBuffText)
  QM_BINDABLE(PropertyBool, bool, IsShowCraftingBuffOnlyText)

  // Kept pets in order of addition; the temporary pet is never among them.
  std::vector<std::shared_ptr<CDPet>> PetList;

  int64_t EquipPetUid() const { return mEquipPetUid; }
  void SetEquipPetUid(int64_t uid);
  const std::shared_ptr<CDPet>& TempPet() const { return mTempPet; }
  void SetTempPet(std::shared_ptr<CDPet> pet);
  const std::vector<CDPetBuffItem>& PetBuffItemList() const { return m_PetBuffItemList; }
  int32_t petHouseId() const { return mPetHouseId; }
  void SetpetHouseId(int32_t id);

  void SetByDB(const UserInfo* userInfo, const UserGameData* gameData);
  bool AddPet(const UserPetInfo* record);
  bool AddPet(const UserPetInfo& record) { return AddPet(&record); }
  bool ChangePet(const UserPetInfo* record);
  void ChangePetByList(const proto::Map<int64_t, proto::Obj<UserPetInfo>>& records);
  void ChangePetInfoFromList(const proto::List<proto::Obj<UserPetInfo>>& records);
  bool DelPet(int64_t uid);
  std::shared_ptr<CDPet> GetPet(int64_t uid) const;
  std::shared_ptr<CDPet> GetEquipPet() const { return GetPet(mEquipPetUid); }
  std::shared_ptr<CDPet> EquipPet() const { return GetEquipPet(); }
  // Neither equipped nor temporary, in list order.
  std::vector<std::shared_ptr<CDPet>> GetPetList() const;
  // The local mode's twins: the same fills from the offline records.
  void SetByDB(const QmDBPetHouse* house);
  bool AddPet(const QmDBPet* record);
  bool ChangePet(const QmDBPet* record);
  void ChangePetByList(const proto::Dictionary<int64_t, std::shared_ptr<QmDBPet>>* records);
  void UpdateEquipPet();
  void UpdateEquipPetBuff();
  void UpdatePetBuffInfo(int32_t presetId);
  void AddPetBuffItem(const std::vector<int32_t>* itemIds, const std::vector<int32_t>* counts);
  void UpdatePetHouseSlotCount();
  void UpdateCurPetHouseSlotCount();
  void GetEffectBuffPresetDataIDList(std::vector<int32_t>& list) const;
  void UpdatePetTakePareHEState(const std::vector<int64_t>* uids, bool flag);

 private:
  void TakeNewPet(std::shared_ptr<CDPet> pet, bool isTemp);
  int64_t mEquipPetUid = 0;
  std::shared_ptr<CDPet> mTempPet;
  std::vector<CDPetBuffItem> m_PetBuffItemList;
  int32_t mPetHouseId = 0;
};

#define QM_ENUM_eQmUIPetTooltipOption(X) \
  X(None, 0) X(Info, 1) X(Protection, 2) X(House, 4) X(Send, 8) X(Equip, 16) X(Feeding, 32)
RT_ENUM(eQmUIPetTooltipOption, int32_t, QM_ENUM_eQmUIPetTooltipOption);

// What the pet-house tooltip offers for one pet.
class CDPetHouseTooltip : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPetHouseTooltip);
  static CDPetHouseTooltip* Get();

  QM_BINDABLE(PropertyBool, bool, IsShowInfo)
  QM_BINDABLE(PropertyBool, bool, IsShowProtection)
  QM_BINDABLE(PropertyBool, bool, IsShowHouse)
  QM_BINDABLE(PropertyBool, bool, IsShowSend)
  QM_BINDABLE(PropertyBool, bool, IsShowEquip)
  QM_BINDABLE(PropertyBool, bool, IsShowFeeding)
  QM_BINDABLE(PropertyBool, bool, IsLock)
  QM_BINDABLE(PropertyString, std::optional<std::string>, LockText)

  // The tooltip window's fill for a pet and its option bits.
  void SetTooltip(const CDPet& pet, int32_t optionMask);
};

