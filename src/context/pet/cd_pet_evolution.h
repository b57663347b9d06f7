/*
 * Declares two contexts that are filled by explicit calls and then read through bindable
 * properties and plain list getters. CDPetEvolution copies what it needs out of the pet during
 * Init, so it keeps no reference to it, while CDPetData holds a weak one so that Reflash can fill
 * again. The item lists are ordinary vectors outside the bindable properties, so a reader has to
 * fetch them again after a fill. Results of an evolution travel separately, raised by ShowResult
 * to whoever listens on OnShowResult.
 */
#pragma once
// The evolution window's context (what the next step brings, its materials with the player's
// stock, its price) and the pet info popup's (the shown pet's buff at its step or a later one,
// and which of the popup's buttons work). Both are window singletons.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/condition/context_utills.h"
#include "context/context_macros.h"
#include "context/pet/cd_pet_house.h"
#include "context/property_types.h"
#include "foundation/ui_services/qm_window_ask.h"
#include "runtime/base/signal.h"

class CDPetEvolution : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDPetEvolution);
  using Type_AtlasType = Quenmar::GameData::Type_AtlasType;
  using Ref_PriceType = Quenmar::GameData::Ref_PriceType;

  // One material of the evolution cost, with the stock as counted when UpdateEvolutionInfo ran;
  // later changes to the inventory do not reach it.
  struct PetEvolutionMaterialItem {
    PetEvolutionMaterialItem(int32_t itemId, int32_t currentCount, int32_t requireCount)
        : ItemId(itemId), CurrentCount(currentCount), RequireCount(requireCount) {}
    int32_t ItemId = 0;
    int32_t CurrentCount = 0;
    int32_t RequireCount = 0;
    // Holding exactly the required count is enough: 5 of 5 passes, 4 of 5 does not.
    bool IsEnough() const { return CurrentCount >= RequireCount; }
  };

  static CDPetEvolution* Get();

  QM_BINDABLE(PropertyString, std::optional<std::string>, PetGetItemBuffText)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PetCraftingBuffText)
  QM_BINDABLE(PropertyInt, int32_t, PetCraftingCount)
  QM_BINDABLE(PropertyInt, int32_t, PetAddCraftingCount)
  QM_BINDABLE(PropertyBool, bool, PetEvolutionNeedMaterial)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PetEvolutionPriceIcon)
  QM_BINDABLE(rt::binding::Property<Type_AtlasType>, Type_AtlasType, PetEvolutionPriceIconAtlasType)
  QM_BINDABLE(PropertyInt, int32_t, PetEvolutionPrice)
  QM_BINDABLE(rt::binding::Property<Ref_PriceType>, Ref_PriceType, PetEvolutionPriceType)
  QM_BINDABLE(PropertyBool, bool, IsShowBuffItems)
  QM_BINDABLE(PropertyBool, bool, IsShowCraftingCount)
  QM_BINDABLE(PropertyBool, bool, IsShowCraftingBuffOnlyText)
  QM_BINDABLE(PropertyBool, bool, IsShowFarmTimeBuffIcon)

  const std::vector<CDPetBuffItem>& PetBuffItemList() const { return m_PetBuffItemList; }
  // Returned by reference to the member, so the contents change under the caller on the next Init
  // or UpdateEvolutionInfo.
  const std::vector<PetEvolutionMaterialItem>& PetEvolutionMaterialItemList() const {
    return m_PetEvolutionMaterialItemList;
  }
  // 0 after Init was given no pet.
  int64_t PetUid() const { return mPetUid; }
  int32_t PetEvolutionStep() const { return mPetEvolutionStep; }

  // Runs the whole fill, ending in UpdateInfo and UpdateEvolutionInfo. The pet is only read during
  // the call and may go away afterwards.
  void Init(const CDPet* pet);
  static int32_t GetPetBuffPresetId(int32_t buffId, int32_t evolutionStep);
  static void AddPetBuffItem(std::vector<CDPetBuffItem>& list, const std::vector<int32_t>* itemIds,
                             const std::vector<int32_t>* counts);
  // Both craft counts are totals for their step; the increase is worked out inside as next minus
  // current.
  void UpdateInfo(int32_t buffType, const std::string& buffText, int32_t currentCraftCount, int32_t nextCraftCount);
  // Takes the step the pet is on now, not the one it will reach.
  void UpdateEvolutionInfo(int32_t petGrade, int32_t step);
  // Judges the material list of the last fill, so it needs an Init for the pet in question first.
  bool AblePetEvolution() const;

  // An evolution's reply: the result window (made here when it is not yet, hearing this for its
  // whole life) shows the pet first at `evolutionStep`, then at the step after it.
  void ShowResult(int32_t petId, int32_t evolutionStep) { m_ShowResult.Raise(petId, evolutionStep); }
  // Handlers receive the pet id first and the step second. Both are int32_t, so swapping them
  // would still compile.
  rt::Sink<void(int32_t, int32_t)> OnShowResult() { return m_ShowResult.OnAsked(); }

 private:
  QmWindowAsk<void(int32_t, int32_t)> m_ShowResult{eQmWindowType::Pet_Evolution_Result};
  // Items of the next step's preset, each already compared with the current step.
  std::vector<CDPetBuffItem> m_PetBuffItemList;
  std::vector<PetEvolutionMaterialItem> m_PetEvolutionMaterialItemList;
  int64_t mPetUid = 0;
  int32_t mPetEvolutionStep = 0;
};

class CDPetData : public CDUIOpenConditionRoot {
 public:
  RT_DESCRIBED_VIRTUAL(CDPetData);
  using PetBuffItem = CDPetBuffItem;
  static CDPetData* Get();

  // PetGetItemBuffText and PetCraftingBuffText are not filled together: types 1 and 3 use the
  // first, type 4 the second, and type 2 leaves both empty.
  QM_BINDABLE(PropertyString, std::optional<std::string>, PetGetItemBuffText)
  QM_BINDABLE(PropertyString, std::optional<std::string>, PetCraftingBuffText)
  QM_BINDABLE(PropertyInt, int32_t, PetCraftingCount)
  QM_BINDABLE(PropertyBool, bool, EnableEvolution)
  QM_BINDABLE(PropertyBool, bool, EnableKeep)
  QM_BINDABLE(PropertyBool, bool, EnableEquip)
  QM_BINDABLE(PropertyBool, bool, VisibieEquip)
  QM_BINDABLE(PropertyBool, bool, EnableChangeName)
  QM_BINDABLE(PropertyBool, bool, IsEvolutionInfo)
  QM_BINDABLE(PropertyBool, bool, IsShowGetItemBuff)
  QM_BINDABLE(PropertyBool, bool, IsShowCraftingCount)
  QM_BINDABLE(PropertyBool, bool, IsShowCraftingBuffOnlyText)
  QM_BINDABLE(PropertyBool, bool, IsFarmTimeBuffType)

  const std::vector<CDPetBuffItem>& PetBuffItemList() const { return m_PetBuffItemList; }
  // The shown pet, not owned: none once its owner dropped it.
  std::shared_ptr<CDPet> Pet() const { return m_cdPet.lock(); }

  // Shows the pet as it is now; the pet is remembered only if it passes the checks.
  void InitPetData(const std::shared_ptr<CDPet>& pet);
  void InitPetDataByEvolution(const std::shared_ptr<CDPet>& pet, int32_t addEvolutionStep);
  void Reflash();
  // Rewrites the buff texts, counts and items only. The button flags belong to the two Init
  // methods.
  void UpdatePetBuffInfo(int32_t presetId);
  bool AddPetBuffItem(const std::vector<int32_t>* itemIds, const std::vector<int32_t>* counts);

 private:
  std::vector<CDPetBuffItem> m_PetBuffItemList;
  // Weak, so an open popup does not keep a removed pet alive. A pet changed in place stays
  // reachable, but a house rebuilt from records holds new objects.
  std::weak_ptr<CDPet> m_cdPet;
};
