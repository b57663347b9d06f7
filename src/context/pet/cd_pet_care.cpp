/*
 * Feeds the small pet windows from a pet they hold by weak reference, so each use locks it first
 * and copes with a pet that is gone. InitPetData or SetTempPet picks the pet and fills the bound
 * values, and the UpdateTimeText methods then refresh countdowns from the pet's own timers. When a
 * default action or meal ends, the pet's static signal reaches the care singleton, which passes it
 * on to its window if that pet is the one in care.
 */
#include "context/pet/cd_pet_care.h"

#include <cmath>

#include "context/client_data.h"
#include "context/context_singleton.h"
#include "context/pet/cd_pet_house.h"
#include "context/user/cd_user.h"
#include "foundation/util/qm_checked_number.h"
#include "gamedata/pets_shops/cool_time_price.h"
#include "gamedata/pets_shops/pet_buff_info.h"
#include "gamedata/pets_shops/pet_default_action.h"
#include "gamedata/pets_shops/pet_enums.h"
#include "gamedata/pets_shops/pet_food_type.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_RECORD(CDPetCare, rt::binding::Context, QM_BIND_FIELD(IsMultiPetCare), QM_BIND_FIELD(IsEmptyFood),
          QM_BIND_FIELD(IsShowGFPoint), QM_BIND_FIELD(IsCoolTimeDefaultAct), QM_BIND_FIELD(DefaultActCoolTimeText),
          QM_BIND_FIELD(DefaultActCoolTimeCur), QM_BIND_FIELD(DefaultActCoolTimeMax),
          QM_BIND_FIELD(DefaultActGFPoint), QM_BIND_FIELD(FoodCoolTimeText), QM_BIND_FIELD(ResetFoodCoolTimePrice),
          QM_BIND_FIELD(IsShowPetCareIcon), QM_BIND_FIELD(IsShowPetActionIcon))
RT_RECORD(CDPetTaming, rt::binding::Context, QM_BIND_FIELD(PetName), QM_BIND_FIELD(IsEquipPet),
          QM_BIND_FIELD(PetSlotCount), QM_BIND_FIELD(PetSlotMaxCount), QM_BIND_FIELD(PetGradeIconPath),
          QM_BIND_FIELD(PetGradeAtlasType), QM_BIND_FIELD(IsMaxSlotCount))
RT_RECORD(CDPetTamingAction, CDTimer)
RT_RECORD(CDPetProgress, rt::binding::Context, QM_BIND_FIELD(IsShowCoolTime), QM_BIND_FIELD(IsShowBad),
          QM_BIND_FIELD(CoolTimeText), QM_BIND_FIELD(CoolTimeCur), QM_BIND_FIELD(CoolTimeMax))

// ---- CDPetCare

CDPetCare* CDPetCare::Get() { return QmContextSingleton<CDPetCare>::Get(); }

// The ask is bound to its window type and built on first use, so raising and listening share one
// instance whichever comes first.
QmWindowAsk<void()>& CDPetCare::CareAsk() {
  static QmWindowAsk<void()> ask{eQmWindowType::Pet_Care};
  return ask;
}

QmWindowAsk<void(const ConfirmExplorePetRes&)>& CDPetCare::ExploreRewardAsk() {
  static QmWindowAsk<void(const ConfirmExplorePetRes&)> ask{eQmWindowType::Tutorial_Result};
  return ask;
}

namespace {
// A pet's finished default action or meal is ended by the care; connected once, for the process.
[[maybe_unused]] const rt::Connection kCareEndsDefaultActions =
    CDPet::OnDefaultActionEnded().Connect([](const CDPet& pet) { CDPetCare::Get()->EndDefaultAction(pet); });
// The singleton is fetched when the signal fires, not while this connection is made during static
// initialization.
[[maybe_unused]] const rt::Connection kCareEndsMeals =
    CDPet::OnFoodEnded().Connect([](const CDPet& pet) { CDPetCare::Get()->EndGiveFood(pet); });
}  // namespace

const DBC_PetDefaultAction* CDPetCare::PetDefaultAction() const {
  // The row is kept until PetDefaultActionId changes; an id without a row is looked up again on
  // each call.
  if (!dbcPetDefaultAction || dbcPetDefaultAction->PDAID() != PetDefaultActionId)
    dbcPetDefaultAction = DBC_PetDefaultAction::GetData(PetDefaultActionId);
  return dbcPetDefaultAction;
}

bool CDPetCare::IsCoolTimeFood() const {
  std::shared_ptr<CDPet> pet = Pet();
  return pet && pet->IsCoolTimeFood();
}

void CDPetCare::InitPetData(const std::shared_ptr<CDPet>& pet, int32_t defaultActionId) {
  mPet = pet;
  PetDefaultActionId = defaultActionId;
  // The default action's cool-down length and points come from the food row it refers to. If
  // either row is missing, the values of the pet shown before stay.
  if (const DBC_PetDefaultAction* action = PetDefaultAction()) {
    if (const DBC_PetFoodType* food = DBC_PetFoodType::GetData(action->PDAFoodId())) {
      SetDefaultActCoolTimeMax(food->PetEatCoolTime());
      SetDefaultActGFPoint(food->PetEatAddGFPoint());
    }
  }
  // Runs after the points are set, because whether they are shown depends on them.
  UpdateTimeText();
}

void CDPetCare::UpdateTimeText() {
  std::shared_ptr<CDPet> pet = Pet();
  if (!pet) return;
  SetIsCoolTimeDefaultAct(pet->IsCoolTimeDefaultAct());
  // Reads the flag set just above: the points to gain appear once the action is ready and gives
  // more than 0.
  SetIsShowGFPoint(!IsCoolTimeDefaultAct() && DefaultActGFPoint() > 0);
  if (IsCoolTimeDefaultAct()) {
    CDTimer& timer = pet->PetDefaultActTimer();
    SetDefaultActCoolTimeText(timer.RemainTimeText());
    // Remaining seconds that do not fit 32 bits show as INT32_MAX.
    SetDefaultActCoolTimeCur(QmUtil::TryToInt32(timer.RemainSeconds()).value_or(INT32_MAX));
  } else {
    SetDefaultActCoolTimeCur(0);
  }
  // Once the food cool-down is over, the last text and price stay in place, so readers should
  // check IsCoolTimeFood first.
  if (pet->IsCoolTimeFood()) {
    CDTimer& timer = pet->PetFoodTimer();
    SetFoodCoolTimeText(timer.RemainTimeText());
    SetResetFoodCoolTimePrice(GetResetCoolTimePrice(timer.RemainSeconds()));
  }
}

bool CDPetCare::IsInCare(const CDPet& pet) const {
  std::shared_ptr<CDPet> inCare = Pet();
  // Compared by PetUid rather than by object, so another object for the same pet still matches.
  return inCare && inCare->PetUid == pet.PetUid;
}

void CDPetCare::EndDefaultAction(const CDPet& pet) {
  if (IsInCare(pet)) m_EndDefaultAction.Raise();
}

void CDPetCare::EndGiveFood(const CDPet& pet) {
  if (IsInCare(pet)) m_EndGiveFood.Raise();
}

// The namespace must be spelled out: the bare name would find this method and call itself without
// end.
int32_t CDPetCare::GetResetCoolTimePrice(float r) { return Quenmar::GameData::GetResetCoolTimePrice(r); }

void CDPetCare::UpdateGFPoint() {
  if (std::shared_ptr<CDPet> pet = Pet()) pet->UpdateGFPoint();
}

// ---- CDPetTaming

CDPetTaming* CDPetTaming::Get() { return QmContextSingleton<CDPetTaming>::Get(); }

int32_t CDPetTaming::petID() const {
  std::shared_ptr<CDPet> pet = tempPet();
  return pet ? pet->PetId : 0;
}
int64_t CDPetTaming::petUId() const {
  std::shared_ptr<CDPet> pet = tempPet();
  return pet ? pet->PetUid : 0;
}
int32_t CDPetTaming::petEvolutionSetp() const {
  std::shared_ptr<CDPet> pet = tempPet();
  return pet ? pet->PetEvolutionStep() : 0;
}

void CDPetTaming::SetTempPet(const std::shared_ptr<CDPet>& pet) {
  m_tempPet = pet;
  // A null pet clears the reference, but the name and icon shown before remain.
  if (!pet) return;
  SetPetName(pet->PetName());
  const CDUser* user = ClientData::MyUser();
  // Tells whether the user's pet house has an equipped pet, not whether this pet is equipped. It
  // is false when there is no user or pet house.
  SetIsEquipPet(user && user->PetHouse && user->PetHouse->IsEquipPet());
  SetPetGradeAtlasType(Type_AtlasType::UIATLAS);
  SetPetGradeIconPath(rt::Format("icon_pet_grade_{0:00}", {pet->PetGrade()}));
}

// ---- CDPetTamingAction

CDPetTamingAction* CDPetTamingAction::Get() { return QmContextSingleton<CDPetTamingAction>::Get(); }

// ---- CDPetProgress

CDPetProgress* CDPetProgress::Get() { return QmContextSingleton<CDPetProgress>::Get(); }

void CDPetProgress::InitPetData(const std::shared_ptr<CDPet>& pet) {
  mPet = pet;
  // Both marks are reset first because UpdatePetInfo leaves IsShowCoolTime alone for buff types
  // without a timed item, and the previous pet's mark would stay.
  SetIsShowBad(false);
  SetIsShowCoolTime(false);
  UpdatePetInfo(true);
  UpdateTimeText();
}

void CDPetProgress::UpdatePetInfo(bool force) {
  std::shared_ptr<CDPet> pet = Pet();
  if (!pet) return;
  CDTimer& explore = pet->PetExploreTimer();
  bool changed = pet->PetGFPoint() != mGFPoint;
  // An exploration that has run out must refresh even with unchanged points, or its bar would stay
  // visible.
  if (IsShowCoolTime() && explore.RemainSeconds() <= 0) changed = true;
  if (!changed && !force) return;
  // Read before the timer, since a pet that has just turned angry pauses its exploration in this
  // call.
  SetIsShowBad(pet->IsAngry());
  const Type_PetBuffType type = pet->GetPetBuffType();
  if (type == Type_PetBuffType::GETITEMEACHTIME || type == Type_PetBuffType::GETITEMANDCRAFT) {
    // An angry pet shows the bad mark in place of the countdown.
    SetIsShowCoolTime(!IsShowBad() && explore.RemainSeconds() > 0);
    SetCoolTimeMax(pet->ExploreTermSec);
    SetCoolTimeCur(QmUtil::TryToInt32(explore.RemainSeconds()).value_or(INT32_MAX));
  }
  // Remembered so that the next unforced call can return early while the points are the same.
  mGFPoint = pet->PetGFPoint();
}

void CDPetProgress::UpdateTimeText() {
  std::shared_ptr<CDPet> pet = Pet();
  // Does nothing while the bar is hidden; showing and hiding it is left to UpdatePetInfo.
  if (!IsShowCoolTime() || !pet) return;
  CDTimer& explore = pet->PetExploreTimer();
  SetCoolTimeText(explore.RemainTimeText());
  SetCoolTimeCur(QmUtil::TryToInt32(explore.RemainSeconds()).value_or(INT32_MAX));
}
