// The local pet rules: taming, catching and keeping, care with its cool-downs, affinity and
// experience bounds, evolution, renaming, the accompanying pet, the pet house, exploration,
// locking and releasing.

#include <algorithm>
#include <cmath>

#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/cool_time_price.h"
#include "gamedata/pets_shops/pet_buff_info.h"
#include "gamedata/pets_shops/pet_buff_preset_data.h"
#include "gamedata/pets_shops/pet_data.h"
#include "gamedata/pets_shops/pet_evolution_info.h"
#include "gamedata/pets_shops/pet_food_type.h"
#include "gamedata/pets_shops/pet_house_expend.h"
#include "gamedata/pets_shops/pet_rules.h"
#include "network/qm_net_random.h"
#include "network/qm_time_system.h"
#include "offline/qm_db_inventory.h"
#include "offline/qm_db_pet.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_names.h"

using namespace Quenmar::GameData;
using Quenmar::Network::QmNetRandom;

namespace {

constexpr int32_t kPaidRenameCash = 10;

// Draws an index below maxExclusive. A bound of 0 or less gives 0 without a draw, so callers that
// index a list must rule out the empty list themselves.
int32_t Pick(int32_t maxExclusive) { return maxExclusive > 0 ? QmNetRandom::CreateRandomNumber(0, maxExclusive) : 0; }
// The same draw in the form that the shared pet rules take as a parameter, so their choices come
// from the same random source as the ones made here.
const QmPickFn kPick = [](int32_t maxExclusive) { return Pick(maxExclusive); };

// A time already past gives 0 rather than a negative number, so callers test for "still running"
// with > 0 and for "over" with <= 0.
float SecondsUntil(rt::DateTime end) {
  const double seconds = (end - QmTimeSystem::UtcNow()).TotalSeconds();
  return seconds > 0 ? static_cast<float>(seconds) : 0.0f;
}
rt::DateTime Now() { return QmTimeSystem::UtcNow(); }

template <class Row>
const Row* RandomOf(const std::vector<const Row*>& rows) {
  return rows.empty() ? nullptr : rows[static_cast<size_t>(Pick(static_cast<int32_t>(rows.size())))];
}

}  // namespace

// ---- QmDBPet ----

int32_t QmDBPet::PetGrade() const {
  // A pet id without a table row counts as grade 1, which keeps the level and evolution lookups
  // usable.
  const auto* row = DBC_PetData::GetData(PetId, false);
  return row ? row->PetGrade() : 1;
}

int32_t QmDBPet::GetPetBuffPresetId(int32_t step) const {
  const auto* row = DBC_PetBuffInfo::GetData(PetBuffId, false);
  // Steps run from 1 to 5. Any other step, or an unknown buff id, gives preset 0.
  return row && step >= 1 && step <= 5 ? PetBuffPresetId(*row, step) : 0;
}

float QmDBPet::DefaultActExpireRemainSeconds() const { return SecondsUntil(DefaultActExpireTime); }
float QmDBPet::FoodExpireRemainSeconds() const { return SecondsUntil(FoodExpireTime); }
float QmDBPet::ExploreRemainSeconds() const { return SecondsUntil(ExploreStartTime.AddSeconds(ExploreTermSec)); }
float QmDBPet::GFPointCheckRemainSeconds() const {
  return SecondsUntil(GFPointCheckTime.AddSeconds(kGFPointCheckSeconds));
}

// The sum is made in 64 bits and clamped first, so a large gain cannot wrap around. The ceiling
// for the pet's grade and step then applies, but only if the level table has rows. With rows
// present but no ceiling for this grade and step, the cap is 0. Only the upper side is capped, so
// negative points can take the experience below 0.
void QmDBPet::AddExp(int32_t points) {
  PetExp = static_cast<int32_t>(std::clamp<int64_t>(int64_t{PetExp} + points, INT32_MIN, INT32_MAX));
  if (!DBC_PetLvTable::GetAll() || DBC_PetLvTable::GetAll()->empty()) return;
  const int32_t cap = PetLvCeiling(PetGrade(), PetEvolutionStep).value_or(0);
  PetExp = std::min(PetExp, cap);
}

void QmDBPet::AddGFPoint(int32_t points) {
  // Widening to 64 bits keeps the addition from overflowing before the clamp. With 4900 points, a
  // gain of 300 makes 5200 and is stored as 5000.
  PetGFPoint = static_cast<int32_t>(std::clamp<int64_t>(int64_t{PetGFPoint} + points, kGFPointMin, kGFPointMax));
}

void QmDBPet::UpdateExploreStackCount() {
  // The term is the divisor below, so a term of 0 or less must leave here.
  if (ExploreTermSec <= 0) return;
  const double elapsed = (Now() - ExploreStartTime).TotalSeconds();
  // Only whole terms count: with a term of 60 seconds, 150 elapsed seconds give 2.5 and so 2
  // stacks. The next line treats a start in the future as 0 stacks and holds the total at
  // OriginStackCount.
  const int64_t gathered = static_cast<int64_t>(static_cast<float>(elapsed) / static_cast<float>(ExploreTermSec));
  ExploreStackCount = static_cast<int32_t>(std::min<int64_t>(OriginStackCount, ExploreStackCount + std::max<int64_t>(0, gathered)));
}

// Reacts only to updates that include PetTime. The answer is true when the explore term or the
// affinity period has run out, so the caller knows this pet needs attention.
bool QmDBPet::UpdateUserInfo(int32_t updateKind) {
  if (!QmHasUpdate(static_cast<eQmDBUpdate>(updateKind), eQmDBUpdate::PetTime)) return false;
  bool changed = false;
  if (ExploreRemainSeconds() <= 0) {
    UpdateExploreStackCount();
    changed = true;
  }
  return changed || GFPointCheckRemainSeconds() <= 0;
}

// ---- QmDBPetHouse ----

std::shared_ptr<QmDBPet> QmDBPetHouse::GetPet(int64_t petUid) const {
  auto found = PetDic.find(petUid);
  return found == PetDic.end() ? nullptr : found->second;
}

std::shared_ptr<QmDBPet> QmDBPetHouse::CreatePet(int64_t petUid, int32_t petId, int32_t buffId, bool isTemp) {
  auto pet = std::make_shared<QmDBPet>();
  pet->PetUid = petUid;
  pet->PetId = petId;
  pet->PetBuffId = buffId;
  pet->PetEvolutionStep = 1;
  if (const auto* row = DBC_PetData::GetData(petId, false)) pet->PetName = row->PetName();
  // Both care cool-downs end at the moment of creation, so a new pet can be played with and fed at
  // once.
  pet->DefaultActExpireTime = Now();
  pet->FoodExpireTime = Now();
  pet->EvolutionStepAtExplore = 1;
  pet->ExploreStartTime = QmTimeSystem::MinValue;
  // The preset lookup reads PetBuffId from the pet, so that field has to be set before this line.
  // Without a preset the pet explores in terms of 60 seconds and holds 1 stack.
  const auto* preset = DBC_PetBuffPresetData::GetData(pet->GetPetBuffPresetId(1), false);
  pet->ExploreTermSec = preset ? preset->PBPBuffType1TermTime() : 60;
  pet->OriginStackCount = preset ? preset->PBPBuffType1TermStack() : 1;
  pet->GFPointCheckTime = Now();
  pet->IsTemp = isTemp;
  return pet;
}

bool QmDBPetHouse::AddPet(int64_t petUid, int32_t petId, int32_t buffId, bool isTemp) {
  // A taken uid is refused. Assigning through the map's index would otherwise replace the pet that
  // is already there.
  if (PetDic.contains(petUid)) return false;
  PetDic[petUid] = CreatePet(petUid, petId, buffId, isTemp);
  return true;
}

bool QmDBPetHouse::DelPet(int64_t petUid) { return PetDic.erase(petUid); }

int32_t QmDBPetHouse::PutFood(int32_t foodItemId) {
  // The last outcome is cleared before any check, so every failed return below leaves isSucces
  // false and CatchPet refuses.
  TammingPetInfo.Init();
  const auto* item = DBC_ItemData::GetData(foodItemId, false);
  if (!item) return 4;  // NotFoundPetFoodItemData
  const auto* food = DBC_PetFoodType::GetData(item->UseAloneValue(), false);
  if (!food) return 3;  // NotFoundPetFoodData
  const DBC_PetData* pet = nullptr;
  int32_t grade = 0;
  // A food either names its possible pets or draws a grade first. In the second case the pet is
  // picked evenly from those of that grade that are marked as spawned by food, and no match ends
  // with code 2.
  if (food->PetSpawnUsePetID()) {
    if (food->PetSpawnPetIdListArray.empty()) return 1;  // NotFoundPetIdArray
    pet = DBC_PetData::GetData(PickSpawnPetId(*food, kPick), false);
    if (!pet) return 2;  // NotFoundPetData
    grade = pet->PetGrade();
  } else {
    grade = DrawPetSpawnGrade(*food, kPick);
    std::vector<const DBC_PetData*> candidates;
    if (const auto* rows = DBC_PetData::GetAll())
      for (const auto* row : *rows)
        if (row && row->PetGrade() == grade && row->PetSpawnUseFood()) candidates.push_back(row);
    pet = RandomOf(candidates);
    if (!pet) return 2;
  }
  // The buff must have the pet's grade and not be marked as a random buff. The outcome is written
  // only once both pet and buff are known, so no partial result is left behind.
  std::vector<const DBC_PetBuffInfo*> buffs;
  if (const auto* rows = DBC_PetBuffInfo::GetAll())
    for (const auto* row : *rows)
      if (row && row->PetBuffGrade() == grade && !row->PetRandomBuff()) buffs.push_back(row);
  const DBC_PetBuffInfo* buff = RandomOf(buffs);
  if (!buff) return 5;  // NotFoundPetBuffData
  TammingPetInfo.PetId = pet->PetId();
  TammingPetInfo.PetGrade = grade;
  TammingPetInfo.PetBuffId = buff->PetBuffId();
  TammingPetInfo.isSucces = true;
  return 0;
}

int32_t QmDBPetHouse::CatchPet(int32_t petId, int32_t buffId, int32_t) {
  if (!TammingPetInfo.isSucces) return 1;
  // The current tick count serves as the pet's uid. AddPet refuses a repeated one, and then
  // TempPetUid keeps its old value. The new pet stays temporary until KeepPet.
  const int64_t key = Now().Ticks();
  if (!AddPet(key, petId, buffId, true)) return 1;
  TempPetUid = key;
  return 0;
}

int32_t QmDBPetHouse::KeepPet(int64_t petUid, bool equip, ChangedPets& changed) {
  changed.clear();
  auto pet = GetPet(TempPetUid);
  if (!pet) return 1;
  pet->IsEquip = equip;
  pet->IsTemp = false;
  changed[petUid] = pet;
  if (equip) {
    // The pet that accompanied the player until now is unmarked and reported too. The comparison
    // with pet matters because the kept pet has just been marked and must not lose its mark here.
    if (auto previous = GetPet(EquipPetUid); previous && previous != pet) {
      previous->IsEquip = false;
      changed[EquipPetUid] = previous;
    }
    EquipPetUid = pet->PetUid;
    EquipPetId = pet->PetId;
    EquipPetEvolutionStep = pet->PetEvolutionStep;
  }
  // With no pet waiting any more, a second KeepPet ends with code 1 until CatchPet succeeds again.
  TempPetUid = 0;
  return 0;
}

// petId is filled as soon as the pet is found, even if the release is then refused. The reward
// maps are not cleared here: amounts are added to what the caller passes in, so an item listed
// twice gets the sum.
int32_t QmDBPetHouse::ReleasePet(int64_t petUid, int32_t& petId, Rewards& rewards, Rewards& rareRewards) {
  auto pet = GetPet(petUid);
  if (!pet) return 5;  // NotFoundPetInfo
  petId = pet->PetId;
  // A locked pet, or the one that accompanies the player, stays.
  if (pet->IsLocked || petUid == EquipPetUid) return 4;  // DelPetError
  const auto* row = DBC_PetData::GetData(pet->PetId, false);
  if (!row) return 3;
  // The reward lists run in parallel and are read by a shared index, so their lengths must agree
  // before any reward is granted or drawn.
  if (row->PetRewItemIdListArray.size() != row->PetRewItemValueListArray.size() ||
      row->PetRewRareItemIdListArray.size() != row->PetRewRareItemValueListArray.size() ||
      row->PetRewRareItemIdListArray.size() != row->PetRewRareItemRateListArray.size())
    return 2;  // PetDataArrayLengthCheckError
  for (size_t i = 0; i < row->PetRewItemIdListArray.size(); ++i)
    rewards[row->PetRewItemIdListArray[i]] += row->PetRewItemValueListArray[i];
  for (const PetRewardItem& won : DrawPetRareRewards(*row, kPick)) rareRewards[won.itemId] += won.count;
  return DelPet(petUid) ? 0 : 4;
}

// foodPresetId is a key of the food table itself, unlike the item id that GiveFoods takes. The
// action changes affinity and its own cool-down, and leaves experience and the food cool-down
// alone.
int32_t QmDBPetHouse::DoDefaultAction(int64_t petUid, int32_t foodPresetId) {
  auto pet = GetPet(petUid);
  if (!pet) return 3;
  if (pet->DefaultActExpireRemainSeconds() > 0) return 1;  // RemainTimeError
  const auto* food = DBC_PetFoodType::GetData(foodPresetId, false);
  if (!food) return 2;
  pet->DefaultActExpireTime = Now().AddSeconds(food->PetEatCoolTime());
  pet->AddGFPoint(food->PetEatAddGFPoint());
  return 0;
}

int32_t QmDBPetHouse::GiveFood(int64_t petUid, int32_t foodItemId) {
  return GiveFoods({petUid}, foodItemId);
}

int32_t QmDBPetHouse::GiveFoods(const std::vector<int64_t>& petUids, int32_t foodItemId) {
  std::vector<std::shared_ptr<QmDBPet>> fed;
  for (int64_t uid : petUids) {
    auto pet = GetPet(uid);
    if (!pet) return 4;  // NotFoundPetInfo
    if (pet->FoodExpireRemainSeconds() > 0) return 1;  // RemainTimeError
    const auto* item = DBC_ItemData::GetData(foodItemId, false);
    if (!item || item->UseAloneType != Type_ItemUseAloneType::PETFOOD) return 2;  // InvalidFoodItemId
    const auto* food = DBC_PetFoodType::GetData(item->UseAloneValue(), false);
    if (!food) return 3;
    // The feeding is worked out on a copy, so a failure at a later pet leaves the earlier ones
    // unfed. A uid listed twice is copied twice from the same unfed pet, so it still gains only
    // one meal.
    auto copy = std::make_shared<QmDBPet>(*pet);
    copy->FoodItemId = foodItemId;
    copy->FoodExpireTime = Now().AddSeconds(food->PetEatCoolTime());
    copy->AddExp(food->PetEatAddExp());
    copy->AddGFPoint(food->PetEatAddGFPoint());
    fed.push_back(copy);
  }
  // Writes into the existing pet objects instead of swapping the pointers, so other holders of a
  // pet see the change.
  for (const auto& pet : fed) *PetDic[pet->PetUid] = *pet;  // all fed, or none
  return 0;
}

int32_t QmDBPetHouse::PassPetFoodCoolTime(int64_t petUid, QmDBUser& dbUser) {
  auto pet = GetPet(petUid);
  if (!pet) return 2;
  // The price follows from the seconds still left, so it must be worked out before FoodExpireTime
  // is reset below.
  const int32_t price = Quenmar::GameData::GetResetCoolTimePrice(pet->FoodExpireRemainSeconds());
  if (!dbUser.Profile || !dbUser.Profile->IsCanPayment(Ref_PriceType::CASH, price)) return 1;
  dbUser.Profile->PaymentPrice(Ref_PriceType::CASH, price);
  pet->FoodItemId = 0;
  pet->FoodExpireTime = Now();
  return 0;
}

int32_t QmDBPetHouse::EvolvePet(int64_t petUid, int32_t nextStep, QmDBUser& dbUser) {
  auto pet = GetPet(petUid);
  if (!pet) return 5;
  // Steps go up one at a time. This test comes before the maximum: at step 5, asking for 6 gives
  // code 2, while any other number gives 1.
  if (nextStep != pet->PetEvolutionStep + 1) return 1;             // InvalidNextStep
  if (pet->PetEvolutionStep >= PET_EVOLUTION_STEP_MAX) return 2;  // AlreadyMaxEvolutionStep
  const auto* row = PetEvolutionInfoForGrade(pet->PetGrade());
  if (!row) return 3;
  const auto cost = PetEvolutionCostOf(*row, pet->PetEvolutionStep);
  if (!cost) return 3;
  if (!dbUser.Profile || !dbUser.Profile->IsCanPayment(cost->priceType, cost->priceValue)) return 4;
  // Every material must be held before anything is paid or taken.
  std::map<int32_t, int64_t> materials;
  // Amounts are summed per item, so a material listed as 3 and again as 2 is checked as 5.
  // Checking each entry alone would accept a stock of 3. The 64-bit sum is compared with INT32_MAX
  // before it is narrowed.
  if (cost->itemIds && cost->itemValues)
    for (size_t i = 0; i < cost->itemIds->size() && i < cost->itemValues->size(); ++i)
      materials[(*cost->itemIds)[i]] += (*cost->itemValues)[i];
  for (const auto& [item, count] : materials)
    if (count > 0 && (!dbUser.Inventory || count > INT32_MAX ||
                      !dbUser.Inventory->IsEnoughItemCount(item, static_cast<int32_t>(count))))
      return 6;  // NotEnoughMaterial
  dbUser.Profile->PaymentPrice(cost->priceType, cost->priceValue);
  for (const auto& [item, count] : materials)
    if (count > 0) dbUser.Inventory->SubtractItem(item, static_cast<int32_t>(count));
  pet->PetExp = 0;
  pet->PetEvolutionStep += 1;
  // The house keeps its own copy of the accompanying pet's step, which has to follow the pet.
  if (petUid == EquipPetUid) EquipPetEvolutionStep = pet->PetEvolutionStep;
  return 0;
}

int32_t QmDBPetHouse::ChangePetName(int64_t petUid, bool isFree, const std::string& name, QmDBUser& dbUser) {
  auto pet = GetPet(petUid);
  if (!pet) return 3;
  std::string stored;
  // The name is checked before either branch, so a refused name uses up neither the free change
  // nor any cash.
  if (!QmLocalMakeName(name, stored)) return 4;  // NotAllowedName
  if (isFree) {
    // A time other than 0 marks the one free change as used.
    if (pet->FreeChangeNameTime != 0) return 2;
    pet->FreeChangeNameTime = Now().Ticks();
  } else {
    if (!dbUser.Profile || !dbUser.Profile->IsCanPayment(Ref_PriceType::CASH, kPaidRenameCash)) return 1;
    dbUser.Profile->PaymentPrice(Ref_PriceType::CASH, kPaidRenameCash);
  }
  pet->PetName = stored;
  return 0;
}

int32_t QmDBPetHouse::EquipPet(int64_t petUid, bool equip, ChangedPets& changed) {
  changed.clear();
  if (equip) {
    if (petUid == EquipPetUid) return 1;  // AlreadyEquipPet
    // The new pet is looked up before the previous one is unmarked, so an unknown uid leaves the
    // current companion in place.
    auto pet = GetPet(petUid);
    if (!pet) return 3;
    if (auto previous = GetPet(EquipPetUid)) {
      previous->IsEquip = false;
      changed[EquipPetUid] = previous;
    }
    pet->IsEquip = true;
    EquipPetUid = petUid;
    EquipPetId = pet->PetId;
    EquipPetEvolutionStep = pet->PetEvolutionStep;
    changed[petUid] = pet;
    return 0;
  }
  if (petUid != EquipPetUid) return 4;  // NotEquipPet
  auto pet = GetPet(petUid);
  if (!pet) return 2;  // NotFoundEquipPet
  pet->IsEquip = false;
  changed[petUid] = pet;
  EquipPetUid = 0;
  EquipPetId = 0;
  EquipPetEvolutionStep = 0;
  return 0;
}

int32_t QmDBPetHouse::ExpendPetHouse(int32_t nextHouseId, QmDBUser& dbUser) {
  // The house grows one level at a time: from house 1 only 2 is accepted.
  if (nextHouseId != PetHouseId + 1) return 1;
  const auto* row = DBC_PetHouseExpend::GetData(nextHouseId, false);
  if (!row) return 2;
  if (!dbUser.Profile || !dbUser.Profile->IsCanPayment(row->PetHouseBuyPriceType, row->PetHouseBuyPriceValue()))
    return 3;
  dbUser.Profile->PaymentPrice(row->PetHouseBuyPriceType, row->PetHouseBuyPriceValue());
  PetHouseId = nextHouseId;
  return 0;
}

int32_t QmDBPetHouse::ConfirmExplorePet(int64_t petUid, Rewards& rewards) {
  auto pet = GetPet(petUid);
  if (!pet) return 2;
  pet->UpdateExploreStackCount();
  if (pet->ExploreStackCount < 1) return 1;  // StackCountZeroError
  // Rewards follow the step stored when the exploration began, so a pet that evolved meanwhile
  // still pays out by its earlier step. Each stack draws one item, and an item without a matching
  // count adds nothing.
  if (const auto* preset = DBC_PetBuffPresetData::GetData(pet->ExplorePetBuffPresetId(), false)) {
    const auto& items = preset->PBPBuffType1ItemIdListArray;
    const auto& counts = preset->PBPBuffType1CntListArray;
    for (int32_t stack = 0; stack < pet->ExploreStackCount && !items.empty(); ++stack) {
      const size_t index = static_cast<size_t>(Pick(static_cast<int32_t>(items.size())));
      if (index < counts.size()) rewards[items[index]] += counts[index];
    }
  }
  // The next exploration starts here with the current step, a new start time and an empty stack.
  pet->EvolutionStepAtExplore = pet->PetEvolutionStep;
  pet->ExploreStartTime = Now();
  pet->ExploreStackCount = 0;
  return 0;
}

// A locked pet is refused by ReleasePet. Locking twice gives code 2 and changes nothing.
int32_t QmDBPetHouse::LockPet(int64_t petUid) {
  auto pet = GetPet(petUid);
  if (!pet) return 1;
  if (pet->IsLocked) return 2;
  pet->IsLocked = true;
  return 0;
}

int32_t QmDBPetHouse::UnLockPet(int64_t petUid) {
  auto pet = GetPet(petUid);
  if (!pet) return 1;
  if (!pet->IsLocked) return 2;
  pet->IsLocked = false;
  return 0;
}

bool QmDBPetHouse::UpdateUserInfo(int32_t updateKind) {
  bool changed = false;
  for (auto& [uid, pet] : PetDic)
    if (pet) changed = pet->UpdateUserInfo(updateKind) || changed;
  return changed;
}
