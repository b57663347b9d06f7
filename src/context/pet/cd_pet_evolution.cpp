/*
 * Fills two view contexts from a pet and the buff and evolution tables, writing bindable
 * properties and item lists for display. CDPetEvolution::Init compares the buff preset of the
 * pet's step with that of the step after it, then hands the texts and craft counts to UpdateInfo
 * and the cost to UpdateEvolutionInfo. CDPetData shows a single preset instead: InitPetData and
 * InitPetDataByEvolution both remember the pet, pass one preset id to UpdatePetBuffInfo and set
 * button flags. Reflash repeats the plain fill for the remembered pet.
 */
#include "context/pet/cd_pet_evolution.h"

#include <algorithm>
#include <cstdlib>

#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/pet/qm_pet_neighbours.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_price.h"
#include "foundation/ui_services/qm_ui_enums.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/pets_shops/pet_buff_info.h"
#include "gamedata/pets_shops/pet_buff_preset_data.h"
#include "gamedata/pets_shops/pet_data.h"
#include "gamedata/pets_shops/pet_enums.h"
#include "gamedata/pets_shops/pet_evolution_info.h"
#include "gamedata/pets_shops/pet_rules.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDPetEvolution, rt::binding::Context, QM_BIND_FIELD(PetGetItemBuffText),
          QM_BIND_FIELD(PetCraftingBuffText), QM_BIND_FIELD(PetCraftingCount), QM_BIND_FIELD(PetAddCraftingCount),
          QM_BIND_FIELD(PetEvolutionNeedMaterial), QM_BIND_FIELD(PetEvolutionPriceIcon),
          QM_BIND_FIELD(PetEvolutionPriceIconAtlasType), QM_BIND_FIELD(PetEvolutionPrice),
          QM_BIND_FIELD(PetEvolutionPriceType), QM_BIND_FIELD(IsShowBuffItems), QM_BIND_FIELD(IsShowCraftingCount),
          QM_BIND_FIELD(IsShowCraftingBuffOnlyText), QM_BIND_FIELD(IsShowFarmTimeBuffIcon))
RT_RECORD(CDPetData, CDUIOpenConditionRoot, QM_BIND_FIELD(PetGetItemBuffText), QM_BIND_FIELD(PetCraftingBuffText),
          QM_BIND_FIELD(PetCraftingCount), QM_BIND_FIELD(EnableEvolution), QM_BIND_FIELD(EnableKeep),
          QM_BIND_FIELD(EnableEquip), QM_BIND_FIELD(VisibieEquip), QM_BIND_FIELD(EnableChangeName),
          QM_BIND_FIELD(IsEvolutionInfo), QM_BIND_FIELD(IsShowGetItemBuff), QM_BIND_FIELD(IsShowCraftingCount),
          QM_BIND_FIELD(IsShowCraftingBuffOnlyText), QM_BIND_FIELD(IsFarmTimeBuffType))

// ---- CDPetEvolution

CDPetEvolution* CDPetEvolution::Get() { return QmContextSingleton<CDPetEvolution>::Get(); }

// Returns 0 when the buff has no row. Init looks up presets only from 1 upward, so 0 reads as no
// preset.
int32_t CDPetEvolution::GetPetBuffPresetId(int32_t buffId, int32_t evolutionStep) {
  const DBC_PetBuffInfo* row = DBC_PetBuffInfo::GetData(buffId);
  return row ? PetBuffPresetId(*row, evolutionStep) : 0;
}

// Appends without looking for duplicates, unlike AddUniquePetBuffItems. Ids {10, 11} with counts
// {3} give item 10 a count of 3 and item 11 a count of 1.
void CDPetEvolution::AddPetBuffItem(std::vector<CDPetBuffItem>& list, const std::vector<int32_t>* ids,
                                    const std::vector<int32_t>* counts) {
  if (!ids || !counts) return;
  for (size_t i = 0; i < ids->size(); ++i)
    list.emplace_back((*ids)[i], i < counts->size() ? (*counts)[i] : 1, 0, false);
}

// A null pet empties both lists and zeroes the uid and step, but leaves the bindable properties as
// they were.
void CDPetEvolution::Init(const CDPet* pet) {
  m_PetBuffItemList.clear();
  m_PetEvolutionMaterialItemList.clear();
  if (!pet) {
    mPetUid = 0;
    mPetEvolutionStep = 0;
    return;
  }
  mPetUid = pet->PetUid;
  const int32_t step = pet->PetEvolutionStep();
  mPetEvolutionStep = step;

  std::vector<CDPetBuffItem> current;
  int32_t currentCraft = 0;
  const int32_t currentPreset = GetPetBuffPresetId(pet->PetBuffId, step);
  if (const DBC_PetBuffPresetData* row = currentPreset >= 1 ? DBC_PetBuffPresetData::GetData(currentPreset) : nullptr) {
    currentCraft = row->AddCraftCount();
    AddPetBuffItem(current, &row->PBPBuffType1ItemIdListArray, &row->PBPBuffType1CntListArray);
  }
  std::string buffText;
  int32_t nextCraft = 0;
  const int32_t nextPreset = GetPetBuffPresetId(pet->PetBuffId, step + 1);
  // Without a preset for the next step, the text and the item list stay empty and the craft count
  // stays 0.
  if (const DBC_PetBuffPresetData* row = nextPreset >= 1 ? DBC_PetBuffPresetData::GetData(nextPreset) : nullptr) {
    buffText = row->PBPName();
    nextCraft = row->AddCraftCount();
    AddPetBuffItem(m_PetBuffItemList, &row->PBPBuffType1ItemIdListArray, &row->PBPBuffType1CntListArray);
  }
  // Walks only the next step's items, so an item given by the current step alone is not listed. An
  // item going from 3 to 5 gets ItemAddCnt 2; one the current step lacks keeps 0 and is marked
  // new.
  for (CDPetBuffItem& item : m_PetBuffItemList) {
    auto same = std::find_if(current.begin(), current.end(),
                             [&item](const CDPetBuffItem& c) { return c.ItemId == item.ItemId; });
    if (same != current.end())
      item.ItemAddCnt = std::abs(item.ItemCnt - same->ItemCnt);
    else
      item.IsNew = true;
  }
  UpdateInfo(static_cast<int32_t>(pet->GetPetBuffType()), buffText, currentCraft, nextCraft);
  UpdateEvolutionInfo(pet->PetGrade(), step);
}

// Picks which areas the window shows by buff type. A type outside 1 to 4 changes no property, so
// the values of the previous call remain.
void CDPetEvolution::UpdateInfo(int32_t buffType, const std::string& text, int32_t current, int32_t next) {
  switch (buffType) {
    case 1:
      SetPetGetItemBuffText(text);
      SetPetCraftingCount(0);
      SetPetAddCraftingCount(0);
      SetIsShowBuffItems(true);
      SetIsShowCraftingCount(false);
      SetIsShowFarmTimeBuffIcon(false);
      break;
    case 2:
    case 3:
      // Types 2 and 3 both raise the craft count, but only type 3 also gives items, so type 2
      // blanks the item text. Going from 2 crafts to 5 shows 5 with 3 added.
      SetPetGetItemBuffText(buffType == 2 ? std::string() : text);
      SetPetCraftingCount(next);
      SetPetAddCraftingCount(next - current);
      SetIsShowBuffItems(buffType == 3);
      SetIsShowCraftingCount(true);
      SetIsShowCraftingBuffOnlyText(false);
      SetIsShowFarmTimeBuffIcon(false);
      break;
    case 4:
      // Type 4 has a text but no count, so it turns the crafting area on and marks it as text
      // only.
      SetPetCraftingBuffText(text);
      SetPetCraftingCount(0);
      SetPetAddCraftingCount(0);
      SetIsShowBuffItems(false);
      SetIsShowCraftingCount(true);
      SetIsShowCraftingBuffOnlyText(true);
      SetIsShowFarmTimeBuffIcon(true);
      break;
    default: break;
  }
}

void CDPetEvolution::UpdateEvolutionInfo(int32_t grade, int32_t step) {
  // Cleared here as well as in Init, so that a direct call does not append to the materials of an
  // earlier one.
  m_PetEvolutionMaterialItemList.clear();
  std::optional<PetEvolutionCost> cost;
  // Costs are looked up for steps 1 to 4 only. Any other step, or a grade without a row, leaves
  // cost empty, which ends below as no materials and a price of 0 in GOLD.
  if (const DBC_PetEvolutionInfo* row = PetEvolutionInfoForGrade(grade); row && step >= 1 && step <= 4)
    cost = PetEvolutionCostOf(*row, step);
  const CDUser* user = ClientData::MyUser();
  if (cost && cost->HasMaterials()) {
    SetPetEvolutionNeedMaterial(true);
    for (size_t i = 0; i < cost->itemIds->size(); ++i) {
      const int32_t id = (*cost->itemIds)[i];
      // Without a user the stock counts as 0, so a material requiring at least one reads as
      // lacking.
      const int32_t held = user ? user->GetItemCurrentCount(id, true, true, false) : 0;
      m_PetEvolutionMaterialItemList.emplace_back(id, held, (*cost->itemValues)[i]);
    }
  } else {
    SetPetEvolutionNeedMaterial(false);
  }
  const Ref_PriceType type = cost ? cost->priceType : Ref_PriceType::GOLD;
  SetPetEvolutionPriceIcon(QmUtil::GetPriceIconName(type, true));
  SetPetEvolutionPriceIconAtlasType(Type_AtlasType::UIATLAS);
  SetPetEvolutionPrice(cost ? cost->priceValue : 0);
  SetPetEvolutionPriceType(type);
}

// True for an empty list, so a step without materials passes. The price plays no part in this
// answer.
bool CDPetEvolution::AblePetEvolution() const {
  return std::all_of(m_PetEvolutionMaterialItemList.begin(), m_PetEvolutionMaterialItemList.end(),
                     [](const PetEvolutionMaterialItem& item) { return item.IsEnough(); });
}

// ---- CDPetData

CDPetData* CDPetData::Get() { return QmContextSingleton<CDPetData>::Get(); }

// A null pet, or one without a data row, returns before anything is written, so the previous pet
// stays shown.
void CDPetData::InitPetData(const std::shared_ptr<CDPet>& pet) {
  if (!pet || !pet->PetData()) return;
  m_cdPet = pet;
  UpdatePetBuffInfo(pet->GetPetBuffPresetId(0));
  // A temporary pet gets none of the actions; a kept one can open evolution at its maximum level
  // or maximum evolution.
  SetEnableEvolution(!pet->IsTemp && (pet->IsMaxLv() || pet->IsMaxEvolution()));
  SetEnableKeep(!pet->IsTemp && pet->IsEquip());
  SetVisibieEquip(!pet->IsTemp && !pet->IsEquip());
  // Refreshed only while the equip button is visible, and off while the AirBalloon_main window is
  // shown.
  if (VisibieEquip()) SetEnableEquip(!QmPetNeighbours::IsWindowShown(eQmWindowType::AirBalloon_main));
  SetEnableChangeName(!pet->IsTemp);
  SetIsEvolutionInfo(false);
}

// Previews the buff addEvolutionStep steps past the pet's own. Evolution and renaming are switched
// off, and IsEvolutionInfo tells this view from the plain one.
void CDPetData::InitPetDataByEvolution(const std::shared_ptr<CDPet>& pet, int32_t addEvolutionStep) {
  if (!pet || !pet->PetData()) return;
  m_cdPet = pet;
  UpdatePetBuffInfo(pet->GetPetBuffPresetId(addEvolutionStep));
  SetIsEvolutionInfo(true);
  SetEnableEvolution(false);
  SetEnableChangeName(false);
}

// Goes through InitPetData, so a preview turns back into the plain view. If the pet is gone,
// lock() gives null and nothing changes.
void CDPetData::Reflash() { InitPetData(m_cdPet.lock()); }

// The result tells whether the list holds anything, not whether this call added something.
// UpdatePetBuffInfo clears the list first, so there the two agree.
bool CDPetData::AddPetBuffItem(const std::vector<int32_t>* ids, const std::vector<int32_t>* counts) {
  if (!ids || !counts) return false;
  AddUniquePetBuffItems(m_PetBuffItemList, ids, counts);
  return !m_PetBuffItemList.empty();
}

void CDPetData::UpdatePetBuffInfo(int32_t presetId) {
  m_PetBuffItemList.clear();
  const DBC_PetBuffPresetData* row = presetId >= 1 ? DBC_PetBuffPresetData::GetData(presetId) : nullptr;
  if (!row) {
    SetPetGetItemBuffText("");
    SetPetCraftingBuffText("");
    SetPetCraftingCount(0);
    SetIsShowGetItemBuff(false);
    SetIsShowCraftingCount(false);
    SetIsFarmTimeBuffType(false);
    SetIsShowCraftingBuffOnlyText(true);
    return;
  }
  const int32_t type = row->PBPBuffType();
  bool items = false;
  if (type == 1 || type == 3)
    items = AddPetBuffItem(&row->PBPBuffType1ItemIdListArray, &row->PBPBuffType1CntListArray);
  SetPetGetItemBuffText(type == 1 || type == 3 ? row->PBPName() : std::string());
  SetPetCraftingBuffText(type == 4 ? row->PBPName() : std::string());
  SetPetCraftingCount(type == 2 || type == 3 ? row->AddCraftCount() : 0);
  // Follows the list rather than the type: a type 1 preset with no item ids keeps the item area
  // hidden.
  SetIsShowGetItemBuff(items);
  SetIsShowCraftingCount(type >= 2 && type <= 4);
  SetIsFarmTimeBuffType(type == 4);
  // Reads the count set a few lines above, so it has to come after it. Type 3 with 2 extra crafts
  // gives false; type 4 has its count forced to 0 and gives true.
  SetIsShowCraftingBuffOnlyText(PetCraftingCount() < 1);
}
