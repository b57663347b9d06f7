/*
 * Keeps the player's pets in step with server records and, through twin overloads, with offline
 * ones. SetByDB rebuilds the whole list, while AddPet, ChangePet and DelPet alter single entries
 * found by uid. These paths lead to UpdateEquipPet, which finds the equipped pet again, refreshes
 * its buff display and recounts the house slots, so the bindable properties follow the list.
 * CDPetHouseTooltip is separate and only turns a pet and an option mask into flags and a lock
 * text.
 */
#include "context/pet/cd_pet_house.h"

#include <algorithm>

#include "context/context_singleton.h"
#include "context/pet/qm_pet_neighbours.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/pets_shops/pet_buff_info.h"
#include "gamedata/pets_shops/pet_buff_preset_data.h"
#include "gamedata/pets_shops/pet_data.h"
#include "gamedata/pets_shops/pet_enums.h"
#include "gamedata/pets_shops/pet_house_expend.h"
#include "gamedata/tables/ref_game_string.h"
#include "network/messages/home_records.h"
#include "network/messages/login_messages.h"
#include "offline/qm_db_pet.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDPetHouse, rt::binding::Context, QM_BIND_FIELD(IsEquipPet), QM_BIND_FIELD(IsPetHouseSlotExpend),
          QM_BIND_FIELD(CurPetHouseSlotCount), QM_BIND_FIELD(PetHouseSlotCount),
          QM_BIND_FIELD(EnoughtInventoryType), QM_BIND_FIELD(IsHaveTempPet), QM_BIND_FIELD(EnableEvolution),
          QM_BIND_FIELD(IsShowBuffType1), QM_BIND_FIELD(IsShowBuffType2), QM_BIND_FIELD(EquipPetBuffText),
          QM_BIND_FIELD(EquipPetCraftingCount), QM_BIND_FIELD(PetCraftingBuffText),
          QM_BIND_FIELD(IsShowCraftingBuffOnlyText))
RT_ENUM_NAMES(eQmUIPetTooltipOption, QM_ENUM_eQmUIPetTooltipOption)
RT_RECORD(CDPetHouseTooltip, rt::binding::Context, QM_BIND_FIELD(IsShowInfo), QM_BIND_FIELD(IsShowProtection),
          QM_BIND_FIELD(IsShowHouse), QM_BIND_FIELD(IsShowSend), QM_BIND_FIELD(IsShowEquip),
          QM_BIND_FIELD(IsShowFeeding), QM_BIND_FIELD(IsLock), QM_BIND_FIELD(LockText))

void CDPetHouse::SetEquipPetUid(int64_t uid) {
  mEquipPetUid = uid;
  SetIsEquipPet(uid > 0);
}

void CDPetHouse::SetTempPet(std::shared_ptr<CDPet> pet) {
  mTempPet = std::move(pet);
  SetIsHaveTempPet(mTempPet != nullptr);
}

void CDPetHouse::SetpetHouseId(int32_t id) {
  mPetHouseId = id;
  // The house can grow only if the table has a row after the current one: with id 3, row 4 is
  // looked up.
  SetIsPetHouseSlotExpend(DBC_PetHouseExpend::GetData(id + 1, false) != nullptr);
  UpdatePetHouseSlotCount();
}

// Clears the list even when info is null. Clearing has to come first, as AddPet refuses a uid
// already listed and would keep the old entry. The temporary pet is left alone unless a record
// replaces it.
void CDPetHouse::SetByDB(const UserInfo* info, const UserGameData* gameData) {
  PetList.clear();
  if (!info) return;
  if (gameData) SetpetHouseId(gameData->petHouseId);
  if (info->userPetInfo)
    for (const auto& [uid, record] : *info->userPetInfo) AddPet(record.get());
  // Repeats the refresh that each AddPet already ran, because a player without pet records gets
  // none from the loop.
  SetEquipPetUid(info->equippedPetUid);
  UpdateEquipPet();
  UpdatePetHouseSlotCount();
}

// A pet just filled from a server or local record joins the house (or becomes the temporary one).
void CDPetHouse::TakeNewPet(std::shared_ptr<CDPet> pet, bool isTemp) {
  // Both values are read before the pointer is moved away, since pet is empty afterwards.
  const bool equipped = pet->IsEquip();
  const int64_t uid = pet->PetUid;
  if (isTemp) {
    SetTempPet(std::move(pet));
  } else {
    PetList.push_back(std::move(pet));
  }
  if (equipped) SetEquipPetUid(uid);
  UpdatePetHouseSlotCount();
  UpdateEquipPet();
}

// Returns false for a null record or a listed uid. The duplicate check covers PetList only, so a
// temporary record simply replaces the previous temporary pet.
bool CDPetHouse::AddPet(const UserPetInfo* record) {
  if (!record || GetPet(record->petUid)) return false;
  auto pet = std::make_shared<CDPet>();
  pet->SetByDB(*record);
  TakeNewPet(std::move(pet), record->isTemp);
  return true;
}

// Refills the existing object instead of replacing it, so others holding a pointer to this pet see
// the new values. A uid that is not in PetList, such as the temporary pet's, returns false.
bool CDPetHouse::ChangePet(const UserPetInfo* record) {
  if (!record) return false;
  std::shared_ptr<CDPet> pet = GetPet(record->petUid);
  if (!pet) return false;
  pet->SetByDB(*record);
  UpdateEquipPet();
  return true;
}

// Records for unlisted pets are skipped, not added. The closing refresh runs even when there are
// no records.
void CDPetHouse::ChangePetByList(const proto::Map<int64_t, proto::Obj<UserPetInfo>>& records) {
  if (records)
    for (const auto& [uid, record] : *records) ChangePet(record.get());
  UpdateEquipPet();
  UpdatePetHouseSlotCount();
}

// Needs no closing refresh: each ChangePet that succeeds already runs UpdateEquipPet.
void CDPetHouse::ChangePetInfoFromList(const proto::List<proto::Obj<UserPetInfo>>& records) {
  if (!records) return;
  for (const auto& record : *records) ChangePet(record.get());
}

// Follows the same order as the server fill, for the same reasons, but the house id comes from the
// one record and is set whenever that record exists.
void CDPetHouse::SetByDB(const QmDBPetHouse* house) {
  PetList.clear();
  if (!house) return;
  SetpetHouseId(house->PetHouseId);
  for (const auto& [uid, record] : house->PetDic) AddPet(record.get());
  SetEquipPetUid(house->EquipPetUid);
  UpdateEquipPet();
  UpdatePetHouseSlotCount();
}

bool CDPetHouse::AddPet(const QmDBPet* record) {
  if (!record || GetPet(record->PetUid)) return false;
  auto pet = std::make_shared<CDPet>();
  pet->SetByDB(*record);
  TakeNewPet(std::move(pet), record->IsTemp);
  return true;
}

// Same in-place refill as the server overload; it also reaches only pets in PetList.
bool CDPetHouse::ChangePet(const QmDBPet* record) {
  if (!record) return false;
  std::shared_ptr<CDPet> pet = GetPet(record->PetUid);
  if (!pet) return false;
  pet->SetByDB(*record);
  UpdateEquipPet();
  return true;
}

void CDPetHouse::ChangePetByList(const proto::Dictionary<int64_t, std::shared_ptr<QmDBPet>>* records) {
  if (records)
    for (const auto& [uid, record] : *records) ChangePet(record.get());
  UpdateEquipPet();
  UpdatePetHouseSlotCount();
}

// Erases before refreshing, so removing the equipped pet makes UpdateEquipPet find none and reset
// the uid to 0.
bool CDPetHouse::DelPet(int64_t uid) {
  auto it = std::find_if(PetList.begin(), PetList.end(), [uid](const auto& p) { return p && p->PetUid == uid; });
  if (it == PetList.end()) return false;
  PetList.erase(it);
  UpdateEquipPet();
  UpdatePetHouseSlotCount();
  return true;
}

// A linear search of the kept pets. Null is the answer for an unknown uid, including the 0 that
// stands for no equipped pet if no pet carries it.
std::shared_ptr<CDPet> CDPetHouse::GetPet(int64_t uid) const {
  for (const auto& pet : PetList)
    if (pet && pet->PetUid == uid) return pet;
  return nullptr;
}

std::vector<std::shared_ptr<CDPet>> CDPetHouse::GetPetList() const {
  std::vector<std::shared_ptr<CDPet>> list;
  for (const auto& pet : PetList)
    if (pet && !pet->IsEquip() && !pet->IsTemp) list.push_back(pet);
  return list;
}

// The first listed pet that reports itself equipped wins, and its uid replaces the stored one.
// Without one, the uid becomes 0 and both buff areas are hidden, while the buff texts and items
// keep their last values.
void CDPetHouse::UpdateEquipPet() {
  std::shared_ptr<CDPet> equipped;
  for (const auto& pet : PetList)
    if (pet && pet->IsEquip()) {
      equipped = pet;
      break;
    }
  if (equipped) {
    // Has to precede UpdateEquipPetBuff, which looks the pet up through this uid.
    SetEquipPetUid(equipped->PetUid);
    UpdateEquipPetBuff();
  } else {
    SetEquipPetUid(0);
    SetIsShowBuffType1(false);
    SetIsShowBuffType2(false);
  }
  UpdatePetHouseSlotCount();
}

void CDPetHouse::UpdateEquipPetBuff() {
  std::shared_ptr<CDPet> pet = GetEquipPet();
  if (!pet) return;
  // Both areas are hidden first, so each case only turns on what it needs and an unlisted type
  // shows neither.
  SetIsShowBuffType1(false);
  SetIsShowBuffType2(false);
  switch (pet->GetPetBuffType()) {
    case Type_PetBuffType::GETITEMEACHTIME: SetIsShowBuffType1(true); break;
    case Type_PetBuffType::CRAFTCOUNTMAX:
    case Type_PetBuffType::PET_FARMTIME_PERCENTAGE: SetIsShowBuffType2(true); break;
    case Type_PetBuffType::GETITEMANDCRAFT:
      SetIsShowBuffType1(true);
      SetIsShowBuffType2(true);
      break;
    default: break;
  }
  // An offset of 0 asks for the preset of the pet's present step, without the extra steps an
  // evolution preview adds.
  UpdatePetBuffInfo(pet->GetPetBuffPresetId(0));
}

void CDPetHouse::UpdatePetBuffInfo(int32_t presetId) {
  m_PetBuffItemList.clear();
  const DBC_PetBuffPresetData* row = presetId >= 1 ? DBC_PetBuffPresetData::GetData(presetId) : nullptr;
  if (!row) {
    SetEquipPetBuffText("");
    SetPetCraftingBuffText("");
    SetEquipPetCraftingCount(0);
  } else {
    const int32_t type = row->PBPBuffType();
    if (type == 1 || type == 3) AddPetBuffItem(&row->PBPBuffType1ItemIdListArray, &row->PBPBuffType1CntListArray);
    // Types 2 and 3 alone carry a craft count; for the others it is forced to 0, which makes the
    // text-only flag below true.
    SetEquipPetCraftingCount(type == 2 || type == 3 ? row->AddCraftCount() : 0);
    SetPetCraftingBuffText(type == 4 ? row->PBPName() : std::string());
    SetEquipPetBuffText(row->PBPName());
  }
  // Placed after both branches because it reads the count either of them has just set.
  SetIsShowCraftingBuffOnlyText(EquipPetCraftingCount() < 1);
}

void AddUniquePetBuffItems(std::vector<CDPetBuffItem>& list, const std::vector<int32_t>* ids,
                           const std::vector<int32_t>* counts) {
  if (!ids || !counts) return;
  // Counts are matched by position in ids, so a skipped duplicate does not shift them. Ids {5, 5,
  // 7} with counts {2, 9} add item 5 with 2 and item 7 with the default 1.
  for (size_t i = 0; i < ids->size(); ++i) {
    const int32_t id = (*ids)[i];
    const bool listed =
        std::any_of(list.begin(), list.end(), [id](const CDPetBuffItem& item) { return item.ItemId == id; });
    if (!listed) list.emplace_back(id, i < counts->size() ? (*counts)[i] : 1, 0, false);
  }
}

void CDPetHouse::AddPetBuffItem(const std::vector<int32_t>* ids, const std::vector<int32_t>* counts) {
  AddUniquePetBuffItems(m_PetBuffItemList, ids, counts);
}

// An equipped or temporary pet takes no slot. The filter matches GetPetList, so the number shown
// equals the length of that list; change both together.
void CDPetHouse::UpdateCurPetHouseSlotCount() {
  int32_t used = 0;
  for (const auto& pet : PetList)
    if (pet && !pet->IsTemp && !pet->IsEquip()) ++used;
  SetCurPetHouseSlotCount(used);
}

void CDPetHouse::UpdatePetHouseSlotCount() {
  UpdateCurPetHouseSlotCount();
  // A missing row keeps the previous capacity.
  if (const DBC_PetHouseExpend* row = DBC_PetHouseExpend::GetData(mPetHouseId))
    SetPetHouseSlotCount(row->PetHouseSlotNum());
  SetEnoughtInventoryType(PetHouseSlotCount() - CurPetHouseSlotCount() < 1 ? Type_EnoughInventory::LackInventory
                                                                          : Type_EnoughInventory::EnoughInventory);
}

// Appends the equipped pet's PetId, at most one entry, when its data row names an effect. Existing
// contents of the list are kept.
void CDPetHouse::GetEffectBuffPresetDataIDList(std::vector<int32_t>& list) const {
  std::shared_ptr<CDPet> pet = GetEquipPet();
  if (!pet) return;
  const DBC_PetData* row = pet->PetData();
  if (row && !row->PBPBuffTypeEffName().empty()) list.push_back(row->PetId());
}

// Uids without a listed pet are skipped. Only the flag on the pets changes; no house property is
// refreshed.
void CDPetHouse::UpdatePetTakePareHEState(const std::vector<int64_t>* uids, bool flag) {
  if (!uids) return;
  for (int64_t uid : *uids)
    if (std::shared_ptr<CDPet> pet = GetPet(uid)) pet->IsTakePareHE = flag;
}

// ---- CDPetHouseTooltip

CDPetHouseTooltip* CDPetHouseTooltip::Get() { return QmContextSingleton<CDPetHouseTooltip>::Get(); }

// Each option is one bit of the mask: 18 is 2 + 16 and shows Protection and Equip only. The info
// entry is shown whatever the mask says.
void CDPetHouseTooltip::SetTooltip(const CDPet& pet, int32_t optionMask) {
  auto has = [optionMask](eQmUIPetTooltipOption bit) { return (optionMask & static_cast<int32_t>(bit)) != 0; };
  SetIsShowInfo(true);
  SetIsShowProtection(has(eQmUIPetTooltipOption::Protection));
  SetIsShowHouse(has(eQmUIPetTooltipOption::House));
  SetIsShowSend(has(eQmUIPetTooltipOption::Send));
  SetIsShowEquip(has(eQmUIPetTooltipOption::Equip));
  SetIsShowFeeding(has(eQmUIPetTooltipOption::Feeding));
  SetIsLock(pet.IsLocked());
  // The text is the reverse of the state: a locked pet gets the LockOff string and an unlocked one
  // the LockOn string.
  SetLockText(QmString::Get(pet.IsLocked() ? Ref_GameString::PetHouse_LockOff_Btn
                                           : Ref_GameString::PetHouse_LockOn_Btn));
}
