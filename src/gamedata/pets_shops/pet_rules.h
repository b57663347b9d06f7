#pragma once
// Rules that the readers of the pet tables share: the level curve, affinity levels, evolution
// costs, buff presets, pet food and pet-house steps. Indexes by grade or step are checked: an
// index outside the table's columns is logged and gives the neutral result named below.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "gamedata/pets_shops/pet_buff_info.h"
#include "gamedata/pets_shops/pet_data.h"
#include "gamedata/pets_shops/pet_evolution_info.h"
#include "gamedata/pets_shops/pet_food_type.h"
#include "gamedata/pets_shops/pet_good_feeling_table.h"
#include "gamedata/pets_shops/pet_lv_table.h"
#include "gamedata/pets_shops/qm_pick.h"

namespace Quenmar::GameData {

// The experience column of a level row for pet grade 1..5 and evolution step 1..4; none (logged)
// for any other grade or step.
std::optional<int32_t> PetLvExp(const DBC_PetLvTable& row, int32_t grade, int32_t step);

// The level of a pet with exp experience in its step: the PetLv of the last row (load order)
// before the first row whose value exceeds exp; 1 when the first row already does, when the
// table has no rows or when grade or step is outside the columns.
int32_t PetLevelOf(int32_t grade, int32_t step, int32_t exp);

// The experience ceiling of a step: the value of the last level row; none without rows or for
// a grade or step outside the columns.
std::optional<int32_t> PetLvCeiling(int32_t grade, int32_t step);

struct PetRewardItem {
  int32_t itemId = 0;
  int32_t count = 0;
};
// The rare rewards of releasing a pet: for each rare item, PetRewRareItemLoopCnt draws in
// [0, PetRewRareItemRateMax); a draw below the item's rate adds the item's count. Items that won
// nothing are left out. Positions past the end of the shorter of the three lists are skipped,
// and a rate maximum below 1 draws nothing (both logged).
std::vector<PetRewardItem> DrawPetRareRewards(const DBC_PetData& pet, const QmPickFn& pick);

// The first affinity level, in load order, whose bounds (both inclusive) hold points.
const DBC_PetGoodFeelingTable* PetGoodFeelingFor(int32_t points);
// The lowest lower bound and the highest upper bound of all levels; none without rows.
std::optional<std::pair<int32_t, int32_t>> PetGoodFeelingRange();

// The evolution costs of a grade: the first row in load order with that PetGrade.
const DBC_PetEvolutionInfo* PetEvolutionInfoForGrade(int32_t grade);

struct PetEvolutionCost {
  const std::vector<int32_t>* itemIds = nullptr;
  const std::vector<int32_t>* itemValues = nullptr;
  Ref_PriceType priceType{};
  int32_t priceValue = 0;
  // Materials are listed only when both lists are non-empty and equally long.
  bool HasMaterials() const;
};
// The block for evolving from step to step + 1 (step 1..4); none (logged) for other steps.
std::optional<PetEvolutionCost> PetEvolutionCostOf(const DBC_PetEvolutionInfo& row, int32_t step);

// PetBuffEv1..PetBuffEv5 for evolution step 1..5; 0 (no preset) for any other step.
int32_t PetBuffPresetId(const DBC_PetBuffInfo& row, int32_t step);
// The buff kind of a pet's buff row; Max when the id is below 1 or has no row.
Type_PetBuffType PetBuffTypeOf(int32_t petBuffId);

// The food row's use type (its stored number). Where a food is offered: the pet-care list takes
// Default and OnlyFood, the taming list Default and OnlyCatch.
ePetFoodUseType PetFoodUseTypeOf(const DBC_PetFoodType& food);
bool PetFoodForCare(const DBC_PetFoodType& food);
bool PetFoodForTaming(const DBC_PetFoodType& food);
// Seconds the catch chance stays open: PetCatchTime / 100, or 1 without a preset.
float PetCatchSeconds(const DBC_PetFoodType* food);
// The pet grade 1..5 drawn with the food's PetSpawnRateGrade weights; 0 when no weight is
// positive. Negative weights count as 0.
int32_t DrawPetSpawnGrade(const DBC_PetFoodType& food, const QmPickFn& pick);
// A pet id of PetSpawnPetIdList, uniformly; 0 when the list is empty.
int32_t PickSpawnPetId(const DBC_PetFoodType& food, const QmPickFn& pick);

// Pet-house steps: the house can grow while a row for the next step exists; an expansion adds
// the next step's slots less the current step's, never below 0 (0 when either row is missing).
bool PetHouseCanExpand(int32_t currentStep);
int32_t PetHouseAddedSlots(int32_t currentStep);
// The PetHouseId of the last row of the table; 0 without rows.
int32_t PetHouseLastStep();

}  // namespace Quenmar::GameData
