/*
 * Turns a pet record, from the server or the local database, into bindable state and running
 * countdowns. Both SetByDB overloads copy the plain fields first and end in ApplyRecordTail, which
 * derives the level, arms the timers from those fields and refreshes mood and icons. IsAngry
 * compares the mood with the last stored status and pauses exploration when the pet turns angry.
 * Finished timers call back into the pet: exploration shows a balloon, affinity decay lowers the
 * points and arms itself again, default action and food raise process-wide signals.
 */
#include "context/pet/cd_pet.h"

#include <algorithm>
#include <string>

#include "context/field/qm_field_ai.h"
#include "context/field/qm_field_balloons.h"
#include "foundation/ui_services/qm_ui_enums.h"
#include "foundation/util/qm_util_time.h"
#include "gamedata/pets_shops/pet_buff_info.h"
#include "gamedata/pets_shops/pet_data.h"
#include "gamedata/pets_shops/pet_enums.h"
#include "gamedata/pets_shops/pet_good_feeling_table.h"
#include "gamedata/pets_shops/pet_lv_table.h"
#include "gamedata/pets_shops/pet_rules.h"
#include "gamedata/world/world_enums.h"
#include "network/messages/home_records.h"
#include "network/qm_network.h"
#include "network/qm_server_constants.h"
#include "offline/qm_db_pet.h"
#include "runtime/base/format.h"
#include "runtime/base/members.h"

using namespace Quenmar::GameData;

RT_ENUM_NAMES(Type_PetStatus, QM_ENUM_Type_PetStatus)
RT_RECORD(CDPetTimer, CDTimer)
RT_RECORD(CDPet, rt::binding::Context, QM_BIND_FIELD(PetName), QM_BIND_FIELD(PetEvolutionStep),
          QM_BIND_FIELD(PetGFPoint), QM_BIND_FIELD(IsEquip), QM_BIND_FIELD(IsLocked), QM_BIND_FIELD(IsMaxLv),
          QM_BIND_FIELD(PetLvText), QM_BIND_FIELD(PetExpCur), QM_BIND_FIELD(PetExpMax),
          QM_BIND_FIELD(PetGFPointCur), QM_BIND_FIELD(PetGFPointMax), QM_BIND_FIELD(PetGFName),
          QM_BIND_FIELD(PetGFDesc), QM_BIND_FIELD(PetStatusType), QM_BIND_FIELD(PetGFSpriteName),
          QM_BIND_FIELD(PetGFAtlasType), QM_BIND_FIELD(PetGradeSpriteName), QM_BIND_FIELD(PetGradeAtlasType),
          QM_BIND_FIELD(IsMaxEvolution))

namespace {

// Moves a time without leaving the representable range: an overflow ends at MaxValue, or at
// MinValue when the seconds are negative.
rt::DateTime AddSecondsClamped(rt::DateTime time, double seconds) {
  if (auto moved = time.TryAddSeconds(seconds)) return *moved;
  return seconds < 0 ? rt::DateTime::MinValue : rt::DateTime::MaxValue;
}

}  // namespace

// ---- CDPetTimer

void CDPetTimer::InitTimer(rt::DateTime completeTime, _OnCompleteCallBack callback, bool isPause) {
  IsPause = isPause;
  if (isPause) return;
  // Stored before the countdown starts, because a due time that has already passed can complete
  // inside the base call.
  OnCompleteCallBack = std::move(callback);
  CDTimer::InitTimer(QmNetwork::PacketRecvServerTime, completeTime);
}

void CDPetTimer::OnCompleteTimer() {
  CDTimer::OnCompleteTimer();
  if (!OnCompleteCallBack) return;
  // Re-arming assigns OnCompleteCallBack, which would destroy the function while it is still
  // running; the copy keeps it alive.
  _OnCompleteCallBack keep = OnCompleteCallBack;  // the callback may arm this timer again
  keep();
}

// ---- CDPet

CDPet::CDPet()
    : mPetExploreTimer(std::make_unique<CDPetTimer>()),
      mPetDefaultActTimer(std::make_unique<CDPetTimer>()),
      mPetFoodTimer(std::make_unique<CDPetTimer>()),
      mPetGFPointCheckTimer(std::make_unique<CDPetTimer>()) {}

CDPet::~CDPet() {
  // The timers may still be registered: nothing they call may reach this pet any more.
  for (CDPetTimer* timer : {mPetExploreTimer.get(), mPetDefaultActTimer.get(), mPetFoodTimer.get(),
                            mPetGFPointCheckTimer.get()})
    timer->OnCompleteCallBack = nullptr;
}

// The bound flag is written on reading, so it is as fresh as the last call; UpdatePetLv makes that
// call each time it runs.
bool CDPet::IsMaxEvolution() {
  SetIsMaxEvolution(PetEvolutionStep() == PET_EVOLUTION_STEP_MAX);
  return _privateIsMaxEvolutionProperty.GetValue();
}

// Caches the table row and looks it up again once PetId differs from the cached row's id. A
// missing row is not remembered, so it is searched for on each call. An id below 1 clears the
// cache.
const DBC_PetData* CDPet::PetData() const {
  if (PetId < 1) return dbcPetData = nullptr;
  if (!dbcPetData || dbcPetData->PetId() != PetId) dbcPetData = DBC_PetData::GetData(PetId);
  return dbcPetData;
}

const DBC_PetBuffInfo* CDPet::PetBuffInfo() const {
  if (PetBuffId < 1) return dbcPetBuffInfo = nullptr;
  if (!dbcPetBuffInfo || dbcPetBuffInfo->PetBuffId() != PetBuffId)
    dbcPetBuffInfo = DBC_PetBuffInfo::GetData(PetBuffId);
  return dbcPetBuffInfo;
}

int32_t CDPet::PetGrade() const {
  const DBC_PetData* row = PetData();
  return row ? row->PetGrade() : 1;
}

void CDPet::SetPetExp(int32_t value) {
  // An unchanged value is skipped, except 0: that is also the initial value, so a pet with no
  // experience would otherwise never get its level text and bar.
  if (value == mPetExp && mPetExp != 0) return;
  mPetExp = value;
  UpdatePetLv();
}

bool CDPet::IsAngry() const {
  // The limit itself counts as angry: -1000 is angry, -999 is not.
  const bool angry = PetGFPoint() <= PET_GF_POINT_GOOD_MIN;
  OnChagePetAngry(lastAngryStatus, angry);
  // Stored after the transition has run, so that the next read compares with this one and an angry
  // pet is not paused again on each read.
  lastAngryStatus = angry;
  return angry;
}

bool CDPet::IsRemainExpireTimeFood() const { return QmUtil::IsRemainTime(FoodExpireTime); }

int32_t CDPet::PetGFTotalPoint() {
  // 0 doubles as the mark for a range not read yet, here and in the two getters below.
  if (mPetGFTotalPoint == 0) InitPetGFPoint();
  return mPetGFTotalPoint;
}
int32_t CDPet::PetGFMinPoint() {
  if (mPetGFMinPoint == 0) InitPetGFPoint();
  return mPetGFMinPoint;
}
int32_t CDPet::PetGFMaxPoint() {
  if (mPetGFMaxPoint == 0) InitPetGFPoint();
  return mPetGFMaxPoint;
}

void CDPet::ResetGFRange() { mPetGFTotalPoint = mPetGFMinPoint = mPetGFMaxPoint = 0; }

int32_t CDPet::PET_GF_POINT_DECREASE_POINT() {
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) return QmServerConstants::Get()->PET_GF_POINT_DECREASE_POINT();
  return 10;
}

int32_t CDPet::PET_GF_POINT_DECREASE_TIME() {
  if (QmNetwork::Kind == eQmNetworkKind::Orvik) return QmServerConstants::Get()->PET_GF_POINT_DECREASE_TIME();
  return 3600;
}

void CDPet::InitPetGFPoint() {
  const DBC_PetGoodFeelingTable::List* rows = DBC_PetGoodFeelingTable::GetAll();
  if (rows) {
    // Both bounds start from 0, so the range always includes 0. Rows reaching from -3000 to 5000
    // give a total of 8000.
    for (const DBC_PetGoodFeelingTable* row : *rows) {
      mPetGFMinPoint = std::min(mPetGFMinPoint, row->PetGFMinValue());
      mPetGFMaxPoint = std::max(mPetGFMaxPoint, row->PetGFMaxValue());
    }
  }
  mPetGFTotalPoint = mPetGFMaxPoint - mPetGFMinPoint;
}

int32_t CDPet::GetPetExpByLvTable(const DBC_PetLvTable* row, int32_t grade, int32_t step) {
  if (!row) return 0;
  return PetLvExp(*row, grade, step).value_or(0);
}

void CDPet::UpdatePetLv() {
  const DBC_PetLvTable::List* rows = DBC_PetLvTable::GetAll();
  const int32_t grade = PetGrade();
  const int32_t step = PetEvolutionStep();
  // Takes the last row as the highest level, so the table must be in ascending order; the walk
  // below relies on that too.
  const int32_t top = rows && !rows->empty() ? rows->back()->PetLv() : 30;
  // At the last evolution step the experience is not consulted: the bar is full, PetLv reads 1 and
  // PetRealLv holds the top level. The span comes from the step before, so step 5 uses the values
  // of step 4.
  if (IsMaxEvolution()) {
    const DBC_PetLvTable* last = DBC_PetLvTable::GetData(top, false);
    if (last) {
      const DBC_PetLvTable* before = DBC_PetLvTable::GetData(top - 1, false);
      const int32_t span = GetPetExpByLvTable(last, grade, step - 1) - GetPetExpByLvTable(before, grade, step - 1);
      SetPetExpCur(span);
      SetPetExpMax(span);
      SetIsMaxLv(true);
      mPetLv = 1;
      mPetRealLv = top;
    }
  } else {
    int32_t level = 1;
    int32_t floor = 0;
    int32_t need = 0;
    if (rows) {
      // Each row holds the total experience its level needs. With thresholds 0, 100 and 250 for
      // levels 1 to 3, 120 experience passes the first two rows and stops at the third: level 2,
      // floor 100, need 250, shown as 20 of 150.
      for (size_t i = 0; i < rows->size(); ++i) {
        const DBC_PetLvTable* row = (*rows)[i];
        need = GetPetExpByLvTable(row, grade, step);
        if (mPetExp < need) break;
        level = row->PetLv();
        // The last row leaves the floor at the threshold before it, so the top level still has a
        // span: 300 experience in that example gives 250 - 100 = 150, shown as 150 of 150.
        if (i + 1 < rows->size()) floor = need;
      }
    }
    const bool isTop = level == top;
    SetPetExpMax(need - floor);
    // At the top level the bar is full: the experience past the last threshold has no span.
    SetPetExpCur(isTop ? need - floor : mPetExp - floor);
    SetIsMaxLv(isTop);
    mPetLv = mPetRealLv = level;
  }
  SetPetLvText(IsMaxLv() ? std::string("MAX") : std::to_string(mPetLv));
}

void CDPet::UpdateGFPoint() {
  const int32_t p = PetGFPoint();
  if (const DBC_PetGoodFeelingTable* row = PetGoodFeelingFor(p)) {
    SetPetGFName(row->PetGFName());
    SetPetGFDesc(row->PetGFDesc());
  }
  const int32_t span = PetGFTotalPoint();
  // Moves the signed points onto a bar that starts at 0. In a range of -5000 to 5000, -1000 points
  // show as 4000 of 10000.
  SetPetGFPointCur(p + span / 2);
  SetPetGFPointMax(span);
  // Compared here rather than through IsAngry, so refreshing the display does not run the mood
  // transition.
  const bool bad = p <= PET_GF_POINT_GOOD_MIN;
  SetPetStatusType(bad ? Type_PetStatus::Bad : Type_PetStatus::Good);
  SetPetGFSpriteName(bad ? "icon_property_NPClike_01" : "icon_property_NPClike");
  SetPetGFAtlasType(Type_AtlasType::UIATLAS);
}

Type_PetBuffType CDPet::GetPetBuffType() const {
  const DBC_PetBuffInfo* row = PetBuffInfo();
  return row ? row->PetBuffType : Type_PetBuffType::Max;
}

int32_t CDPet::GetPetBuffPresetId(int32_t addEvolutionStep) const {
  const DBC_PetBuffInfo* row = PetBuffInfo();
  if (!row) return 0;
  const int32_t step = PetEvolutionStep() + addEvolutionStep;
  // 0 stands for no preset. From step 4, an added step of 1 gives step 5 and its preset; from step
  // 5 the same request gives 0.
  return step >= 1 && step <= PET_EVOLUTION_STEP_MAX ? PetBuffPresetId(*row, step) : 0;
}

void CDPet::PauseExplore() const {
  mPetExploreTimer->IsPause = true;
  // Clearing the mark lets the next finished exploration show its balloon again.
  m_isCompleteExplore = false;
}

void CDPet::OnChagePetAngry(bool last, bool now) const {
  // Acts just on the change from calm to angry. Calming down restarts nothing here; exploration is
  // armed again when a record is applied.
  if (last || !now) return;
  PauseExplore();
  FieldBalloonsSeam().Get().RemoveBalloon(Ref_BalloonIconType::PETBUFFGETITEM);
}

void CDPet::OnChangeEquipStaus(bool last, bool now) {
  if (last && !now) PauseExplore();
}

void CDPet::SetAIAngry() {
  IQmFieldAI& ai = FieldAISeam().Get();
  // Reading IsAngry here also runs the mood transition for the equipped pet.
  if (IsEquip() && ai.HasMyPetAICtrl()) ai.SetMyPetAngry(IsAngry());
}

void CDPet::SetByDB(const UserPetInfo& r) {
  PetUid = r.petUid;
  PetId = r.petId;
  SetPetEvolutionStep(r.evolutionStep);
  SetPetGFPoint(r.petGFPoint);
  PetBuffId = r.buffId;
  SetPetName(r.petName ? std::optional<std::string>(*r.petName) : std::nullopt);
  FreeChangeNameTime = r.freeChangeNameTime;
  DefaultActExpireTime = QmUtil::UnixTimeStampToDateTime(r.defaultActExpireTime);
  FoodItemId = r.foodItemId;
  FoodExpireTime = QmUtil::UnixTimeStampToDateTime(r.foodExpireTime);
  EvolutionStepAtExplore = r.evStepAtExplore;
  ExploreStartTime = QmUtil::UnixTimeStampToDateTime(r.exploreStartTime);
  ExploreTermSec = r.exploreTermSec;
  OriginStackCount = r.originStackCount;
  ExploreStackCount = r.exploreStackCount;
  // The record holds the start of a decay period, and the field holds its end: with a period of
  // 3600 seconds, 10:00 becomes due at 11:00.
  GFPointCheckTime =
      AddSecondsClamped(QmUtil::UnixTimeStampToDateTime(r.gfPointCheckTime), PET_GF_POINT_DECREASE_TIME());
  // Must come before SetIsEquip, which overwrites the old flag that this compares with.
  OnChangeEquipStaus(IsEquip(), r.isEquip);
  SetIsEquip(r.isEquip);
  IsTemp = r.isTemp;
  SetIsLocked(r.isLocked);
  IsTakePareHE = r.isTakePartHE;
  ApplyRecordTail(r.petExp);
}

void CDPet::SetByDB(const QmDBPet& r) {
  // The old equip flag is still in place here; SetIsEquip further down replaces it.
  OnChangeEquipStaus(IsEquip(), r.IsEquip);
  PetUid = r.PetUid;
  PetId = r.PetId;
  SetPetEvolutionStep(r.PetEvolutionStep);
  SetPetGFPoint(r.PetGFPoint);
  PetBuffId = r.PetBuffId;
  SetPetName(r.PetName);
  FreeChangeNameTime = r.FreeChangeNameTime;
  DefaultActExpireTime = r.DefaultActExpireTime;
  FoodItemId = r.FoodItemId;
  FoodExpireTime = r.FoodExpireTime;
  EvolutionStepAtExplore = r.EvolutionStepAtExplore;
  ExploreStartTime = r.ExploreStartTime;
  ExploreTermSec = r.ExploreTermSec;
  OriginStackCount = r.OriginStackCount;
  ExploreStackCount = r.ExploreStackCount;
  SetIsEquip(r.IsEquip);
  IsTemp = r.IsTemp;
  SetIsLocked(r.IsLocked);
  GFPointCheckTime = AddSecondsClamped(r.GFPointCheckTime, PET_GF_POINT_DECREASE_TIME());
  ApplyRecordTail(r.PetExp);
}

void CDPet::ApplyRecordTail(int32_t petExp) {
  // The level depends on the grade and evolution step, so PetId and the step must be set before
  // this. Zero is recalculated each time, as in SetPetExp.
  if (petExp != mPetExp || mPetExp == 0) {
    mPetExp = petExp;
    UpdatePetLv();
  }
  if (const DBC_PetData* row = PetData(); row && (!PetName() || PetName()->empty())) SetPetName(row->PetName());

  // The year check filters out a start time that was never set, such as a zero Unix time in 1970.
  // An angry pet's exploration is not armed. A start at 12:00 with a term of 1800 seconds
  // completes at 12:30.
  if (IsEquip() && ExploreStartTime.Year() > 2000 && !IsAngry())
    mPetExploreTimer->InitTimer(AddSecondsClamped(ExploreStartTime, ExploreTermSec),
                                [this] { OnExploreCompleteTimer(); }, false);
  // The default action and decay timers are armed for the equipped pet alone, while food runs for
  // any pet.
  mPetDefaultActTimer->InitTimer(DefaultActExpireTime, [this] { OnDefaultActCompleteTimer(); }, !IsEquip());
  mPetFoodTimer->InitTimer(FoodExpireTime, [this] { OnFoodCompleteTimer(); }, false);
  mPetGFPointCheckTimer->InitTimer(GFPointCheckTime, [this] { OnGFPointCheckCompleteTimer(); }, !IsEquip());
  SetAIAngry();
  // The grade is padded to two digits, so grade 3 gives icon_pet_grade_03.
  SetPetGradeSpriteName(rt::Format("icon_pet_grade_{0:00}", {PetGrade()}));
  SetPetGradeAtlasType(Type_AtlasType::UIATLAS);
  // Comes last because arming the decay timer above may already have lowered the points.
  UpdateGFPoint();
}

void CDPet::OnExploreCompleteTimer() {
  if (m_isCompleteExplore) return;
  // Set for an unequipped pet as well, though it shows no balloon.
  m_isCompleteExplore = true;
  if (IsEquip()) FieldBalloonsSeam().Get().ShowExploreBallon(PetUid);
}

namespace {
// Built on first use, because other source files connect to these signals during static
// initialization, when a plain global might not exist yet.
rt::Signal<void(const CDPet&)>& DefaultActionEnded() {
  static rt::Signal<void(const CDPet&)> signal;
  return signal;
}
rt::Signal<void(const CDPet&)>& FoodEnded() {
  static rt::Signal<void(const CDPet&)> signal;
  return signal;
}
}  // namespace

rt::Sink<void(const CDPet&)> CDPet::OnDefaultActionEnded() { return DefaultActionEnded().GetSink(); }
rt::Sink<void(const CDPet&)> CDPet::OnFoodEnded() { return FoodEnded().GetSink(); }

void CDPet::OnDefaultActCompleteTimer() { DefaultActionEnded().Raise(*this); }

void CDPet::OnFoodCompleteTimer() { FoodEnded().Raise(*this); }

void CDPet::OnGFPointCheckCompleteTimer() {
  // A due time that has passed by several periods completes again while it is being re-armed:
  // those steps are taken here one after another instead of nesting.
  if (mInDecay) {
    // A nested completion just leaves a mark, and the outer loop takes the step.
    mDecayPending = true;
    return;
  }
  mInDecay = true;
  do {
    // Cleared before the step, since arming the timer below may set it again.
    mDecayPending = false;
    const int32_t period = PET_GF_POINT_DECREASE_TIME();
    const int32_t old = PetGFPoint();
    const int32_t lowest = PetGFMinPoint();
    const int32_t decrease = PET_GF_POINT_DECREASE_POINT();
    // Widened to 64 bits so that the subtraction cannot overflow.
    const int64_t lowered = static_cast<int64_t>(old) - decrease;
    // A step that would pass the floor stops on it and leaves the timer unarmed, which ends the
    // decay.
    if (lowered < lowest) {
      SetPetGFPoint(lowest);
    } else {
      SetPetGFPoint(static_cast<int32_t>(lowered));
      // A period of 0 or less would complete again at once for ever, and a decrease of 0 or
      // less never reaches the floor: the decay then waits for the server's next record.
      if (period > 0 && decrease > 0) {
        // Counted from the previous due time, not from now, so each missed period costs its
        // points. Due at 10:00 with hourly steps of 10, a pet with 50 points at 12:30 drops to 20
        // and is next due at 13:00.
        GFPointCheckTime = AddSecondsClamped(GFPointCheckTime, period);
        mPetGFPointCheckTimer->InitTimer(GFPointCheckTime, [this] { OnGFPointCheckCompleteTimer(); }, false);
      }
    }
    // Runs after the points are set, so a step from -995 to -1005 turns the equipped pet's AI
    // angry at once.
    SetAIAngry();
    if (PetGFPoint() != old) UpdateGFPoint();
  } while (mDecayPending);
  mInDecay = false;
}
