/*
 * Turns rows of the pet tables into answers: a level from experience, release rewards, evolution
 * costs, food choices and house steps. The functions keep no state of their own; they work on a
 * row passed in or on rows fetched from the tables. PetLevelOf and PetLvCeiling read their column
 * through PetLvExp, and the random draws go through Pick, which keeps an index in range. Absent
 * tables or rows end in a neutral result such as 0, 1, null or an empty optional.
 */
#include "gamedata/pets_shops/pet_rules.h"

#include <algorithm>
#include <string>

#include "gamedata/framework/dbc_reader.h"
#include "gamedata/pets_shops/pet_house_expend.h"

namespace Quenmar::GameData {

namespace {

int32_t Pick(const QmPickFn& pick, int32_t maxExclusive) {
  // With one choice or an empty function the answer is 0 and no random number is used up.
  if (maxExclusive <= 1 || !pick) return 0;
  int32_t value = pick(maxExclusive);
  // A pick outside its range is the caller's fault; keep the index valid.
  return std::clamp(value, 0, maxExclusive - 1);
}

}  // namespace

std::optional<int32_t> PetLvExp(const DBC_PetLvTable& row, int32_t grade, int32_t step) {
// Builds the case for one grade. An unknown step breaks out of both switches and so reaches the
// same log line as an unknown grade.
#define QM_PET_EXP_ROW_(g)              \
  case g:                               \
    switch (step) {                     \
      case 1:                           \
        return row.PetG##g##E1to2Exp(); \
      case 2:                           \
        return row.PetG##g##E2to3Exp(); \
      case 3:                           \
        return row.PetG##g##E3to4Exp(); \
      case 4:                           \
        return row.PetG##g##E4to5Exp(); \
      default:                          \
        break;                          \
    }                                   \
    break;
  switch (grade) {
    QM_PET_EXP_ROW_(1)
    QM_PET_EXP_ROW_(2)
    QM_PET_EXP_ROW_(3)
    QM_PET_EXP_ROW_(4)
    QM_PET_EXP_ROW_(5)
    default:
      break;
  }
#undef QM_PET_EXP_ROW_
  DBC_Log("PetLvTable has no experience column for grade " + std::to_string(grade) + " step " +
          std::to_string(step));
  return std::nullopt;
}

int32_t PetLevelOf(int32_t grade, int32_t step, int32_t exp) {
  const DBC_PetLvTable::List* rows = DBC_PetLvTable::GetAll();
  if (rows == nullptr || rows->empty()) return 1;
  int32_t level = 1;
  // The scan relies on rows whose thresholds rise. With thresholds 0, 100 and 250 for levels 1, 2
  // and 3, exp 120 passes the first two and stops at 250, which gives level 2. An exp equal to a
  // threshold already reaches that level.
  for (const DBC_PetLvTable* row : *rows) {
    std::optional<int32_t> need = PetLvExp(*row, grade, step);
    if (!need) return 1;
    if (*need > exp) break;
    level = row->PetLv();
  }
  return level;
}

std::optional<int32_t> PetLvCeiling(int32_t grade, int32_t step) {
  const DBC_PetLvTable::List* rows = DBC_PetLvTable::GetAll();
  if (rows == nullptr || rows->empty()) return std::nullopt;
  // Takes the last row as the top level without searching for a maximum, so the row order matters
  // here too.
  return PetLvExp(*rows->back(), grade, step);
}

std::vector<PetRewardItem> DrawPetRareRewards(const DBC_PetData& pet, const QmPickFn& pick) {
  std::vector<PetRewardItem> won;
  const std::vector<int32_t>& ids = pet.PetRewRareItemIdListArray;
  const std::vector<int32_t>& counts = pet.PetRewRareItemValueListArray;
  const std::vector<int32_t>& rates = pet.PetRewRareItemRateListArray;
  // The three lists are parallel, one position per item; cutting to the shortest keeps every index
  // below valid.
  const size_t n = std::min({ids.size(), counts.size(), rates.size()});
  if (n < ids.size())
    DBC_Log("PetData " + std::to_string(pet.PetId()) + " has rare items without count or rate");
  if (n == 0) return won;
  if (pet.PetRewRareItemRateMax() < 1) {
    DBC_Log("PetData " + std::to_string(pet.PetId()) + " has no rare rate maximum");
    return won;
  }
  for (size_t i = 0; i < n; ++i) {
    // Summed in 64 bits because many draws times a large count can exceed int32_t; the sum is
    // capped at INT32_MAX when it is stored.
    int64_t total = 0;
    for (int32_t draw = 0; draw < pet.PetRewRareItemLoopCnt(); ++draw) {
      // Draws start at 0, so a rate of 30 with a maximum of 100 wins on 0 to 29, which is 30 in
      // 100. A rate at or above the maximum wins on every draw, and a rate of 0 on none.
      if (Pick(pick, pet.PetRewRareItemRateMax()) < rates[i]) total += counts[i];
    }
    if (total > 0)
      won.push_back({ids[i], static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX))});
  }
  return won;
}

const DBC_PetGoodFeelingTable* PetGoodFeelingFor(int32_t points) {
  const DBC_PetGoodFeelingTable::List* rows = DBC_PetGoodFeelingTable::GetAll();
  if (rows == nullptr) return nullptr;
  for (const DBC_PetGoodFeelingTable* row : *rows) {
    if (row->PetGFMinValue() <= points && points <= row->PetGFMaxValue()) return row;
  }
  return nullptr;
}

std::optional<std::pair<int32_t, int32_t>> PetGoodFeelingRange() {
  const DBC_PetGoodFeelingTable::List* rows = DBC_PetGoodFeelingTable::GetAll();
  if (rows == nullptr || rows->empty()) return std::nullopt;
  // Seeded from the first row rather than from 0, so that ranges lying wholly above or below 0
  // come out right.
  std::pair<int32_t, int32_t> range{rows->front()->PetGFMinValue(), rows->front()->PetGFMaxValue()};
  for (const DBC_PetGoodFeelingTable* row : *rows) {
    range.first = std::min(range.first, row->PetGFMinValue());
    range.second = std::max(range.second, row->PetGFMaxValue());
  }
  return range;
}

const DBC_PetEvolutionInfo* PetEvolutionInfoForGrade(int32_t grade) {
  const DBC_PetEvolutionInfo::List* rows = DBC_PetEvolutionInfo::GetAll();
  if (rows == nullptr) return nullptr;
  for (const DBC_PetEvolutionInfo* row : *rows) {
    if (row->PetGrade() == grade) return row;
  }
  return nullptr;
}

bool PetEvolutionCost::HasMaterials() const {
  // The null tests come first because a default-constructed cost has no lists to look into.
  return itemIds != nullptr && itemValues != nullptr && !itemIds->empty() &&
         itemIds->size() == itemValues->size();
}

std::optional<PetEvolutionCost> PetEvolutionCostOf(const DBC_PetEvolutionInfo& row, int32_t step) {
  switch (step) {
// The cost points at the lists inside row and does not copy them, so row must outlive it. Step 2
// pastes to the PetEv2To3 columns.
#define QM_PET_EVO_BLOCK_(a, b)                                                          \
  case a:                                                                                \
    return PetEvolutionCost{                                                             \
        &row.PetEv##a##To##b##ItemIdListArray, &row.PetEv##a##To##b##ItemValueListArray, \
        row.PetEv##a##To##b##BuyPriceType, row.PetEv##a##To##b##BuyPriceValue()};
    QM_PET_EVO_BLOCK_(1, 2)
    QM_PET_EVO_BLOCK_(2, 3)
    QM_PET_EVO_BLOCK_(3, 4)
    QM_PET_EVO_BLOCK_(4, 5)
#undef QM_PET_EVO_BLOCK_
    default:
      DBC_Log("PetEvolutionInfo has no block for evolution step " + std::to_string(step));
      return std::nullopt;
  }
}

int32_t PetBuffPresetId(const DBC_PetBuffInfo& row, int32_t step) {
  switch (step) {
    case 1:
      return row.PetBuffEv1();
    case 2:
      return row.PetBuffEv2();
    case 3:
      return row.PetBuffEv3();
    case 4:
      return row.PetBuffEv4();
    case 5:
      return row.PetBuffEv5();
    default:
      return 0;
  }
}

Type_PetBuffType PetBuffTypeOf(int32_t petBuffId) {
  // Max doubles as the answer for no buff, so callers must test for it before using the result as
  // a kind.
  if (petBuffId < 1) return Type_PetBuffType::Max;
  const DBC_PetBuffInfo* row = DBC_PetBuffInfo::GetData(petBuffId, false);
  return row != nullptr ? row->PetBuffType : Type_PetBuffType::Max;
}

ePetFoodUseType PetFoodUseTypeOf(const DBC_PetFoodType& food) {
  // The stored number is cast unchecked; one that matches no use type named in the two tests below
  // is offered in neither list.
  return static_cast<ePetFoodUseType>(food.PetFoodUseType());
}

bool PetFoodForCare(const DBC_PetFoodType& food) {
  const ePetFoodUseType use = PetFoodUseTypeOf(food);
  return use == ePetFoodUseType::Default || use == ePetFoodUseType::OnlyFood;
}

bool PetFoodForTaming(const DBC_PetFoodType& food) {
  const ePetFoodUseType use = PetFoodUseTypeOf(food);
  return use == ePetFoodUseType::Default || use == ePetFoodUseType::OnlyCatch;
}

float PetCatchSeconds(const DBC_PetFoodType* food) {
  if (food == nullptr) return 1.0f;
  // Dividing by 100.0 keeps the fraction: a stored 250 gives 2.5 seconds.
  return static_cast<float>(food->PetCatchTime() / 100.0);
}

int32_t DrawPetSpawnGrade(const DBC_PetFoodType& food, const QmPickFn& pick) {
  const int32_t weights[] = {food.PetSpawnRateGrade1(), food.PetSpawnRateGrade2(),
                             food.PetSpawnRateGrade3(), food.PetSpawnRateGrade4(),
                             food.PetSpawnRateGrade5()};
  int64_t total = 0;
  // Negative weights are raised to 0 here and again in the loop below; both places must agree or
  // the roll would no longer match the total.
  for (int32_t w : weights) total += std::max(w, 0);
  if (total <= 0) {
    DBC_Log("PetFoodType " + std::to_string(food.PetFoodPresetId()) + " has no spawn weight");
    return 0;
  }
  // Five int32_t weights can add up to more than Pick accepts, so the total is capped before the
  // cast.
  if (total > INT32_MAX) total = INT32_MAX;
  int64_t roll = Pick(pick, static_cast<int32_t>(total));
  for (int32_t grade = 1; grade <= 5; ++grade) {
    // Each weight is taken off the roll until it drops below 0. With weights 10, 30, 60, 0, 0 a
    // roll of 25 becomes 15, then -15, which gives grade 2. A grade of weight 0 cannot be the one
    // that crosses.
    roll -= std::max(weights[grade - 1], 0);
    if (roll < 0) return grade;
  }
  // The roll is smaller than the sum of the weights, so the loop has returned by now; this only
  // gives the function a value on its last path.
  return 5;
}

int32_t PickSpawnPetId(const DBC_PetFoodType& food, const QmPickFn& pick) {
  const std::vector<int32_t>& ids = food.PetSpawnPetIdListArray;
  if (ids.empty()) {
    DBC_Log("PetFoodType " + std::to_string(food.PetFoodPresetId()) + " has no spawn pets");
    return 0;
  }
  return ids[static_cast<size_t>(Pick(pick, static_cast<int32_t>(ids.size())))];
}

bool PetHouseCanExpand(int32_t currentStep) {
  // The INT32_MAX test keeps currentStep + 1 from overflowing.
  return currentStep < INT32_MAX && DBC_PetHouseExpend::GetData(currentStep + 1, false) != nullptr;
}

int32_t PetHouseAddedSlots(int32_t currentStep) {
  if (currentStep == INT32_MAX) return 0;
  const DBC_PetHouseExpend* current = DBC_PetHouseExpend::GetData(currentStep, false);
  const DBC_PetHouseExpend* next = DBC_PetHouseExpend::GetData(currentStep + 1, false);
  if (current == nullptr || next == nullptr) return 0;
  // A step of 10 slots followed by one of 15 adds 5; a following step with fewer slots adds 0.
  return std::max(0, next->PetHouseSlotNum() - current->PetHouseSlotNum());
}

int32_t PetHouseLastStep() {
  const DBC_PetHouseExpend::List* rows = DBC_PetHouseExpend::GetAll();
  if (rows == nullptr || rows->empty()) return 0;
  // The last row stands for the highest step, which holds as long as the table lists its steps in
  // ascending order.
  return rows->back()->PetHouseId();
}

}  // namespace Quenmar::GameData
