// A placed object's animations: its skeleton's named states, the placement state of each farm
// status (the characters' farming and eating states played by the room character), still
// pictures in windows, durations and the stand and walk animations of produce.

#include "context/home/cd_farm.h"
#include "context/home/cd_field_object.h"
#include "field/placement/qm_placed_object_farming.h"
#include "field/placement/qm_placement_object.h"
#include "gamedata/items/animation_rules.h"

using Quenmar::GameData::QmAnimationRules;
using Quenmar::GameData::Ref_AnimationLists;
using Status = CDFarm::eStatus;
using State = eQmPlacementAnimState;
using PlayType = IQmPlacedSkeleton::ePlayType;

namespace {
// A null record counts as not farming, which is what lets PlayFarmingCompleteAnimation dereference
// the record once this returns true.
bool IsFarmingKind(const CDFieldObject* data) { return data && data->FarmingKind() != eFarmingKind::None; }
}  // namespace

// Null in two cases: there is no animation control, or the control is of another kind. Callers
// must test the result even when SkelAnimControl() is set.
IQmPlacedSkeleton* QmPlacementObject::PlacedSkeleton() const { return dynamic_cast<IQmPlacedSkeleton*>(SkelAnimControl()); }

void QmPlacementObject::SetAniState(const std::string& animation, ePlayType playType, bool force) {
  IQmSkelAnimControl* control = SkelAnimControl();
  if (!control) return;
  if (IQmPlacedSkeleton* skeleton = PlacedSkeleton()) {
    // The play type crosses by number, so ePlayType and IQmPlacedSkeleton::ePlayType must keep
    // matching values. The plain control below learns only whether the type is PlayAutoSetting,
    // and force is dropped there.
    skeleton->SetAniState(animation, static_cast<PlayType>(playType), true, force, std::string(), true);
  } else {
    control->PlayAnimation(animation, playType == PlayAutoSetting);
  }
}

// AnimInfo wins over the component on the object. Both can be absent, so each caller handles null.
const QmPlacementAnimInfo* QmPlacementObject::AnimNames() const {
  return AnimInfo ? AnimInfo.get() : GetComponent<QmPlacementAnimInfo>();
}

void QmPlacementObject::SetAniState(Ref_AnimationLists entry, ePlayType playType, bool force) {
  SetAniState(std::string(QmAnimationRules::NameOf(entry)), playType, force);
}

void QmPlacementObject::SetAniState(eQmPlacementAnimState state, bool force, ePlayType playType) {
  const auto n = static_cast<int32_t>(state);
  // This is a numeric range test, so it relies on the enum keeping the character states contiguous
  // from Char_Farming_Start to Char_Eat_Food. These states go to the room character and return
  // early: the object's own skeleton and LastPlacementAnimState stay untouched, and force and
  // playType are unused.
  if (n >= static_cast<int32_t>(State::Char_Farming_Start) && n <= static_cast<int32_t>(State::Char_Eat_Food)) {
    IQmFarmingCharacters& characters = FarmingCharactersSeam().Get();
    if (!characters.HasRoomCharacter()) return;
    const QmPlacementAnimInfo* names = AnimNames();
    if (!names) {
      characters.FarmingAction(*this, QmAnimationRules::NameOf(Ref_AnimationLists::stand01), false, rt::Vector3::Zero(),
                               true, std::string());
      return;
    }
    const QmPlacementAnimInfo& info = *names;
    switch (state) {
      case State::Char_Eat_Food:
        characters.FoodAction(*this, info.Char_EatFood, info.Char_EatFood_ForceAni, info.Char_EatFood_AttachedSkin);
        break;
      case State::Char_Farming_Start:
        characters.FarmingAction(*this, info.Char_Farming_Start, true, CharPosition(), info.Char_Farming_Start_ForceAni,
                                 info.Char_Farming_Start_AttachedSkin);
        break;
      case State::Char_Farming_Select:
        characters.FarmingAction(*this, info.Char_Farming_Select, true, CharPosition(), info.Char_Farming_Select_ForceAni,
                                 info.Char_Farming_Select_AttachedSkin);
        break;
      // Any state inside the range without its own case lands here, so a new character state needs
      // a case or it plays the completion animation.
      default:
        characters.FarmingAction(*this, info.Char_Farming_Complete, true, CharPosition(),
                                 info.Char_Farming_Complete_ForceAni, info.Char_Farming_Complete_AttachedSkin);
        break;
    }
    return;
  }
  // Recorded before the control check, so the state is tracked even for an object with nothing to
  // animate. The Produce1 branch of SetAniStateByFarmingStatus depends on it, and OnSpawned resets
  // it because OnDespawned leaves Produce_Start here.
  LastPlacementAnimState = state;
  if (!SkelAnimControl()) return;
  const QmPlacementAnimInfo* names = AnimNames();
  SetAniState(names ? names->GetAniName(state) : std::string(), playType, force);
  // A picture in a window that does not loop stands still on its first frame.
  if (!names || (state != State::UI_Inventory && state != State::UI_Shop)) return;
  if (IQmPlacedSkeleton* skeleton = PlacedSkeleton()) {
    const bool loop = state == State::UI_Inventory ? names->UI_InventoryIsLoop : names->UI_ShopIsLoop;
    // Both flags are written each time, so a looping picture also lifts a pause left by an earlier
    // one. With UI_ShopIsLoop false, UI_Shop gives SetLoop(false) and SetPause(true).
    skeleton->SetLoop(loop);
    skeleton->SetPause(!loop);
  }
}

void QmPlacementObject::SetAniStateByFarmingStatus(CDFarm::eStatus status, bool isSelect, bool isWalk, bool force,
                                                   bool reset) {
  if (reset) {
    if (IQmPlacedSkeleton* skeleton = PlacedSkeleton()) skeleton->SetToSetupPose();
  }
  // Walking outranks the status and the selection, and the caller's force is not passed on.
  // Wandering is neither started nor stopped on this path.
  if (isWalk) return SetAniState(State::Produce_Walk, false, PlayAutoSetting);
  auto play = [&](State s) { SetAniState(s, force, PlayAutoSetting); };
  switch (status) {
    case Status::Ready: play(isSelect ? State::Produce_Select_Ready : State::Produce_Normal_Ready); break;
    case Status::StartByClient: play(State::Produce_Start); break;
    case Status::Produce1:
      // StartByClient leaves LastPlacementAnimState at Produce_Start. The first unselected
      // Produce1 then only rewrites that record, even with force set, without playing or
      // wandering; a second Produce1 call finds Produce_Normal_Doing1 and does both. Selecting the
      // object skips this wait.
      if (isSelect) {
        StopWandering();
        play(State::Produce_Select_Doing1);
      } else if (LastPlacementAnimState == State::Produce_Start) {
        // The start animation plays on; growth shows once it is over.
        LastPlacementAnimState = State::Produce_Normal_Doing1;
      } else {
        play(State::Produce_Normal_Doing1);
        StartWandering(false);
      }
      break;
    case Status::Produce2:
      if (isSelect) {
        StopWandering();
        play(State::Produce_Select_Doing2);
      } else {
        play(State::Produce_Normal_Doing2);
        StartWandering(false);
      }
      break;
    case Status::Complete:
      StopWandering();
      play(isSelect ? State::Produce_Select_Complete : State::Produce_Normal_Complete);
      break;
    // Harvesting keeps whatever animation is current, and LastPlacementAnimState with it.
    case Status::HarvestByClientStart:
    case Status::HarvestByClientEnd: break;
  }
}

float QmPlacementObject::GetAniDuration(eQmPlacementAnimState state) const {
  const IQmPlacedSkeleton* skeleton = PlacedSkeleton();
  // An object with a plain control also reports 0, so 0 does not prove that nothing is playing.
  if (!skeleton) return 0;
  const QmPlacementAnimInfo* names = AnimNames();
  return skeleton->GetDuration(names ? names->GetAniName(state) : std::string());
}

void QmPlacementObject::PlayFarmingCompleteAnimation(Ref_AnimationLists ani) {
  // The conditional yields a temporary shared_ptr whose life the reference extends, so the farm
  // stays alive through the call below.
  const std::shared_ptr<CDFarm>& farm = IsFarmingKind(contextData_.get()) ? contextData_->HeldFarm() : nullptr;
  if (farm && farm->CurrentStatus() == Status::Complete) SetAniState(ani, PlayAutoSetting, true);
}

void QmPlacementObject::PlayFarmingCompleteIdleAnimation() { PlayFarmingCompleteAnimation(Ref_AnimationLists::idle01); }

std::string QmPlacementObject::StandAnimation() const {
  const std::shared_ptr<CDFarm>& farm = contextData_ ? contextData_->HeldFarm() : nullptr;
  const QmPlacementAnimInfo* names = AnimNames();
  if (farm && names) {
    // Only the growing and ripe statuses name a stand animation; the others, like a missing farm
    // or missing names, fall through to the base class. Selection is not considered: a selected
    // plot still reports its Normal name.
    switch (farm->CurrentStatus()) {
      case Status::Produce1: return names->Produce_Normal_Doing1;
      case Status::Produce2: return names->Produce_Normal_Doing2;
      case Status::Complete: return names->Produce_Normal_Complete;
      default: break;
    }
  }
  return QmFieldObject::StandAnimation();
}

std::string QmPlacementObject::WalkAnimation() const {
  const std::shared_ptr<CDFarm>& farm = contextData_ ? contextData_->HeldFarm() : nullptr;
  const QmPlacementAnimInfo* names = AnimNames();
  // Unlike StandAnimation, the status does not matter here: any held farm with names walks with
  // Produce_Walk, the state the isWalk path plays.
  if (farm && names) return names->Produce_Walk;
  return QmFieldObject::WalkAnimation();
}
