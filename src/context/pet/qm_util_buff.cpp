/*
 * Gathers the buffs of worn items, perfumes and the equipped pet into one list, and compares two
 * such lists line by line. Gathering leaves the merging to the AddBuffValueInfo overloads and
 * MergeBuffValueInfo. The comparison pairs lines through Matches, takes the difference of their
 * values and lets UpdateStatus turn it into a mark. Nothing is kept between calls.
 */
#include "context/pet/qm_util_buff.h"

#include <algorithm>

#include "context/character/cd_char.h"
#include "context/client_data.h"
#include "context/inventory/cd_perfume.h"
#include "context/pet/cd_pet_house.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_item.h"
#include "gamedata/items/buff_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/pet_buff_preset_data.h"
#include "gamedata/pets_shops/pet_enums.h"

using namespace Quenmar::GameData;

namespace QmUtil {

namespace {

// Item-valued buffs with different items do not pair, so swapping the item gives one line that
// vanished and one that appeared. Other buffs pair whatever their amounts, which lets the
// comparison subtract them. Testing only `a` is enough, since the value format depends on BuffDesc
// alone and that is equal by then.
bool Matches(const BuffValueInfo& a, const BuffValueInfo& b) {
  if (a.BuffDesc != b.BuffDesc) return false;
  return !UsedItemIdType(a) || a.GetValue() == b.GetValue();
}

void SetStatus(BuffValueInfo& buff, eBuffValueStatus status) { buff.CurBuffValueStatus = static_cast<int32_t>(status); }

// The result points into `list` and holds only while that vector is unchanged.
const BuffValueInfo* FindMatch(const BuffValueInfo& buff, const std::vector<BuffValueInfo>& list) {
  for (const BuffValueInfo& other : list)
    if (Matches(buff, other)) return &other;
  return nullptr;
}

}  // namespace

bool UsedItemIdType(const BuffValueInfo& buff) {
  const DBC_BuffDesc* desc = DBC_BuffDesc::GetData(buff.BuffDesc, false);
  return desc != nullptr && desc->ValueFormat == Ref_ValueFormatType::ITEMNAME;
}

eBuffValueStatus CurBuffValueStatus(const BuffValueInfo& buff) {
  return static_cast<eBuffValueStatus>(buff.CurBuffValueStatus);
}

void UpdateStatus(BuffValueInfo& buff, eBuffValueStatus status) {
  if (status == eBuffValueStatus::None) {
    // Zero has to be tested first, because the `< 1` test would take it as a decrease.
    SetStatus(buff, buff.ChangeValue == 0  ? eBuffValueStatus::None
                    : buff.ChangeValue < 1 ? eBuffValueStatus::Decreased
                                           : eBuffValueStatus::Increased);
    return;
  }
  if (!UsedItemIdType(buff)) {
    SetStatus(buff, status);
    return;
  }
  if (status == eBuffValueStatus::Decreased) SetStatus(buff, eBuffValueStatus::Removed);
  else if (status == eBuffValueStatus::Increased) SetStatus(buff, eBuffValueStatus::Added);
}

std::vector<BuffValueInfo> GetBuffValueInfos(const CDChar* worn,
                                             const std::vector<const DBC_ItemData*>& perfumes,
                                             const CDPet* pet) {
  std::vector<BuffValueInfo> buffs;
  if (worn)
    for (const auto& [slot, item] : worn->EquipItems)
      if (item) AddBuffValueInfo(buffs, DBC_ItemData::GetData(item->Item_ID(), false));
  for (const DBC_ItemData* row : perfumes) AddBuffValueInfo(buffs, row);
  AddBuffValueInfo(buffs, pet);
  return buffs;
}

std::vector<const DBC_ItemData*> GetPerfumeItemDatas(const CDPerfume* perfume) {
  std::vector<const DBC_ItemData*> rows;
  if (!perfume) return rows;
  // Empty slots and slots without an item row are skipped, so an index in the result is not a slot
  // number.
  for (const auto& slot : perfume->PerfumeSlots)
    if (slot)
      if (const DBC_ItemData* row = slot->ItemData()) rows.push_back(row);
  return rows;
}

std::vector<BuffValueInfo> GetPlayerBuffValueInfos(const CDChar* worn) {
  CDUser* user = ClientData::MyUser();
  // Without a user there are no perfumes or pet to read, and the list holds the worn items' buffs
  // alone.
  if (!user) return GetBuffValueInfos(worn, {}, nullptr);
  // Held here for the whole call, since GetBuffValueInfos takes only a raw pointer.
  std::shared_ptr<CDPet> pet = user->PetHouse ? user->PetHouse->GetEquipPet() : nullptr;
  return GetBuffValueInfos(worn, GetPerfumeItemDatas(user->Perfume.get()), pet.get());
}

std::vector<BuffValueInfo> CompareBuffValueInfos(const std::vector<BuffValueInfo>& before,
                                                 const std::vector<BuffValueInfo>& after,
                                                 eBuffCompareMarks marks) {
  std::vector<BuffValueInfo> compare;
  compare.reserve(before.size() + after.size());
  for (const BuffValueInfo& d : before) {
    BuffValueInfo line;
    // Must be set before UpdateStatus, which looks up the value format by BuffDesc to choose
    // between Decreased and Removed, or Increased and Added.
    line.BuffDesc = d.BuffDesc;
    if (const BuffValueInfo* e = FindMatch(d, after)) {
      line.DefaultValue = e->DefaultValue;
      line.ItemId = e->ItemId;
      // A buff going from 5 to 8 gives DefaultValue 8 and ChangeValue 3, marked Increased under
      // EveryChange. Under AppearOrVanish the change is still stored, but the status stays as a
      // new line has it.
      line.ChangeValue = e->DefaultValue - d.DefaultValue;
      if (marks == eBuffCompareMarks::EveryChange) UpdateStatus(line, eBuffValueStatus::None);
    } else {
      // A buff of 5 that is gone gives -5.
      line.ChangeValue = -d.DefaultValue;
      line.ItemId = d.ItemId;
      UpdateStatus(line, eBuffValueStatus::Decreased);
    }
    compare.push_back(line);
  }
  for (const BuffValueInfo& e : after) {
    // Paired buffs already got their line in the first loop; without this skip they would be
    // listed twice.
    if (FindMatch(e, before)) continue;
    BuffValueInfo line;
    line.BuffDesc = e.BuffDesc;
    line.DefaultValue = e.DefaultValue;
    line.ChangeValue = e.DefaultValue;
    line.ItemId = e.ItemId;
    UpdateStatus(line, eBuffValueStatus::Increased);
    compare.push_back(line);
  }
  return compare;
}

void SortBuffValueInfosByChange(std::vector<BuffValueInfo>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const BuffValueInfo& a, const BuffValueInfo& b) { return a.ChangeValue > b.ChangeValue; });
}

void AddBuffValueInfo(std::vector<BuffValueInfo>& buffValueInfos, const CDPet* cdPet) {
  if (cdPet == nullptr || cdPet->IsAngry()) return;
  // Only the preset at index 0 counts.
  const DBC_PetBuffPresetData* preset = DBC_PetBuffPresetData::GetData(cdPet->GetPetBuffPresetId(0));
  if (preset == nullptr) return;
  switch (static_cast<Type_PetBuffType>(preset->PBPBuffType())) {
    // Both types feed the same craft count line.
    case Type_PetBuffType::CRAFTCOUNTMAX:
    case Type_PetBuffType::GETITEMANDCRAFT:
      MergeBuffValueInfo(buffValueInfos, Ref_BuffDesc::BN_CRAFTCOUNTMAX, preset->AddCraftCount());
      break;
    case Type_PetBuffType::PET_FARMTIME_PERCENTAGE:
      MergeBuffValueInfo(buffValueInfos, Ref_BuffDesc::BN_FARMTIME_PERCENTAGE,
                         preset->PBPBuffTypeValue());
      break;
    // A buff type without a case above adds no line to the list.
    default:
      break;
  }
}

}  // namespace QmUtil
