/*
 * Keeps the front and back skeletons of one owner in the same named state and decides what follows
 * it. InitAnimControl hooks the skeletons up; SetAniState then settles the name, poses both and
 * starts a routine for the next state or for random idles. Notices from the skeletons mark states
 * complete in AniStateCompleteDic, which those routines poll. Facing picks the skeleton that is
 * shown. Requests made while the owner is inactive are parked, if the owner allows it, and
 * replayed by OnOwnerEnable; the disable, despawn and destroy calls give resources back.
 */
#include "characters/control/qm_skel_anim_control.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "skeletal/skeleton/animation_state.h"
#include "skeletal/skeleton/skeleton.h"
#include "skeletal/skeleton/skeleton_data.h"
#include "skeletal/skeleton/skeleton_renderer.h"
#include "skeletal/sprites/qm_tk2d_material_services.h"
#include "field/grid/constants.h"
#include "foundation/sound/qm_sound_mgr.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/animation_rules.h"
#include "gamedata/items/animation_tables.h"
#include "network/qm_net_random.h"
#include "runtime/engine/audio/audio.h"
#include "runtime/engine/component.h"
#include "runtime/engine/game_object.h"
#include "ui_base/framework/handlers/qm_ui_widget_handlers.h"
#include "ui_base/shared/qm_util_tween.h"

using Quenmar::GameData::DBC_AnimationLists;
using Quenmar::GameData::QmAnimationRules;
using QmSpine::Event;
using QmSpine::SkeletonAnimation;

namespace {

// The default behind the seam: since the seat counts as complete, SetAniState skips its tutorial
// step and leaves hasSeat alone.
class NoCharSeatTutorial final : public IQmCharSeatTutorial {
 public:
  // Without a tutorial manager the seat is never taken.
  bool CharSeatComplete() override { return true; }
  void SetCharSeatComplete() override {}
};

const DBC_AnimationLists* SkelAnimRowOf(const std::string& name) { return DBC_AnimationLists::GetData(name); }

}  // namespace

rt::Seam<IQmCharSeatTutorial>& CharSeatTutorialSeam() {
  static rt::Seam<IQmCharSeatTutorial> seam(
      "IQmCharSeatTutorial", "",
      [] { return std::shared_ptr<IQmCharSeatTutorial>(std::make_shared<NoCharSeatTutorial>()); });
  return seam;
}
RT_SEAM_AT_START(CharSeatTutorialSeam);

// The notices of the current animation state of each skeleton (front, back).
struct QmSkelAnimControl::Subscriptions {
  // Held per skeleton, so a reset of one replaces its own connections and leaves the other's in
  // place.
  std::vector<rt::ScopedConnection> front, back;
};

QmSkelAnimControl::QmSkelAnimControl() : subscriptions_(std::make_unique<Subscriptions>()) {}

// The skeletons may outlive the control, and their callbacks hold `this`, so they are taken off
// here. Routines are not stopped; they watch alive_, whose weak pointers expire with the members.
QmSkelAnimControl::~QmSkelAnimControl() {
  *alive_ = false;
  for (SkeletonAnimation* skeleton : LiveSkeletons(false)) {
    skeleton->OnResetBefore = nullptr;
    skeleton->OnResetAfter = nullptr;
    skeleton->OnChangeSkinEffects = nullptr;
  }
}

// Hierarchy state counts, not the object's own flag: an owner under an inactive parent is inactive
// too, and so is a missing one.
bool QmSkelAnimControl::OwnerActive() const {
  rt::GameObject* go = SkelAnimOwner ? SkelAnimOwner->MyObject() : nullptr;
  return go && go->ActiveInHierarchy();
}

// Reads the refs, because SkelFront, SkelBack and Skeletons are raw pointers that stay set after a
// skeleton is destroyed. Teardown paths use this list for that reason.
std::vector<SkeletonAnimation*> QmSkelAnimControl::LiveSkeletons(bool backFirst) const {
  std::vector<SkeletonAnimation*> live;
  SkeletonAnimation* front = frontRef_.Get();
  SkeletonAnimation* back = backRef_.Get();
  for (SkeletonAnimation* s : backFirst ? std::vector{back, front} : std::vector{front, back})
    if (s) live.push_back(s);
  return live;
}

// Without a host SetAniState still poses the skeletons, but no follow-up routine starts.
rt::Component* QmSkelAnimControl::Host() const { return SkelAnimOwner ? SkelAnimOwner->RoutineHost() : nullptr; }

// ---- set-up ----

void QmSkelAnimControl::InitAnimControl(ISkelAnimOwner* owner, SkeletonAnimation* front, SkeletonAnimation* back) {
  SkelAnimOwner = owner;
  SkelFront = front;
  SkelBack = back;
  frontRef_ = front;
  backRef_ = back;
  Skeletons.clear();
  if (front) Skeletons.push_back(front);
  if (back) Skeletons.push_back(back);
  // The hooks go on before the Reset at the end of each round, so that this first reset already
  // reaches OnResetAfter, which fills the animation dictionaries.
  for (SkeletonAnimation* skeleton : Skeletons) {
    std::weak_ptr<bool> alive = alive_;
    skeleton->OnResetBefore = [this, alive](SkeletonAnimation& s, QmSpine::AnimationState*) {
      if (!alive.expired() && IsCashingClearAtReset) s.ClearMeshCashingInfo();
    };
    skeleton->OnResetAfter = [this, alive](SkeletonAnimation& s, QmSpine::AnimationState* state) {
      if (!alive.expired()) OnResetAfter(s, state);
    };
    // Only the shown skeleton's skins have their effects on screen.
    skeleton->OnChangeSkinEffects = [this, alive](QmSpine::SkeletonRenderer& r,
                                                  const std::vector<QmSpine::QmSkinEffectInfo>& infos) {
      if (alive.expired() || !Effects) return;
      const bool shown = (&r == SkelFront || &r == SkelBack) && r.GetGameObject()->ActiveInHierarchy();
      if (shown) Effects->ApplySkinEffectInfos(infos);
    };
    skeleton->Reset();
  }
  SetIsDirFront(true);
}

// Binds the control to the state a reset hands over. Clearing the old connections first keeps a
// notice from arriving twice. A null state leaves both connections and dictionary as they were.
void QmSkelAnimControl::OnResetAfter(SkeletonAnimation& skeleton, QmSpine::AnimationState* state) {
  if (!state) return;
  const bool front = &skeleton == SkelFront;
  std::vector<rt::ScopedConnection>& connections = front ? subscriptions_->front : subscriptions_->back;
  connections.clear();
  connections.emplace_back(state->Start.Connect([this](QmSpine::AnimationState&, int) { OnTrackStartOrEnd(); }));
  connections.emplace_back(state->End.Connect([this](QmSpine::AnimationState&, int) { OnTrackStartOrEnd(); }));
  connections.emplace_back(
      state->EventRaised.Connect([this](QmSpine::AnimationState& s, int track, Event& e) { OnEvent(s, track, e); }));
  connections.emplace_back(
      state->Complete.Connect([this](QmSpine::AnimationState& s, int track, int) { OnComplete(s, track); }));
  std::map<std::string, AnimationInfo>& animations = front ? FrontAnimationDic : BackAnimationDic;
  // Emptied before the data test, so a skeleton without data offers no names, and HaveAniResult
  // does not answer from the previous skin's list.
  animations.clear();
  const std::shared_ptr<QmSpine::SkeletonData>& data = state->Data()->GetSkeletonData();
  if (!data) return;
  for (const std::shared_ptr<QmSpine::Animation>& animation : data->animations)
    if (animation) animations[animation->name] = {animation->name, animation->duration};
}

// ---- facing ----

void QmSkelAnimControl::SetDir(rt::Vector3 d) {
  // Each axis is judged alone, and a move within the threshold keeps the old facing. A purely
  // horizontal move can turn the body left or right but never changes front and back; downward
  // (negative y) is front.
  if (std::fabs(d.x) > DIR_CHANGE_MIN_DISTANCE) SetIsDirLeft(d.x < 0);
  if (std::fabs(d.y) > DIR_CHANGE_MIN_DISTANCE) SetIsDirFront(d.y < 0);
}

void QmSkelAnimControl::SetIsDirLeft(bool left) {
  m_IsDirLeft = left;
  if (!SkelAnimOwner) return;
  rt::Vector3 scale = SkelAnimOwner->GetLocalScale();
  // Positive x is left. Taking the absolute value first makes repeated calls harmless: 1.5 or -1.5
  // becomes 1.5 for left and -1.5 for right.
  scale.x = left ? std::fabs(scale.x) : -std::fabs(scale.x);
  SkelAnimOwner->SetLocalScale(scale, left);
}

void QmSkelAnimControl::SetIsDirFront(bool front) {
  // A body with no back skeleton counts as facing front whatever is asked.
  m_IsDirFront = SkelBack ? front : true;
  const bool ownerActive = OwnerActive();
  auto face = [ownerActive](SkeletonAnimation* skeleton, bool wanted, bool& resetFlag) {
    if (!skeleton) return;
    rt::GameObject* go = skeleton->GetGameObject();
    // The facing above is recorded in any case, but the objects are switched only under an active
    // owner and only when their flag differs.
    if (go->ActiveSelf() == wanted || !ownerActive) return;
    go->SetActive(wanted);
    // The mark left by MarkClearedForReset is spent only when the skeleton is being shown; hiding
    // it keeps the mark for the next turn.
    if (wanted && resetFlag) {
      skeleton->Reset();
      resetFlag = false;
    } else {
      skeleton->ApplySkinEffects();
    }
  };
  face(SkelFront, m_IsDirFront, IsResetAtFrontDir);
  face(SkelBack, !m_IsDirFront, IsResetAtBackDir);
}

// Looks at each object's own flag, so the answer holds while the owner is hidden. If neither is
// active the front one is given, or the back one when there is no front; null only when both are
// missing.
SkeletonAnimation* QmSkelAnimControl::CurrentSkeleton() const {
  if (SkelFront && SkelFront->GetGameObject()->ActiveSelf()) return SkelFront;
  if (SkelBack && SkelBack->GetGameObject()->ActiveSelf()) return SkelBack;
  if (SkelBack && !SkelFront) return SkelBack;
  return SkelFront;
}

void QmSkelAnimControl::SetLocalScaleByLossyScale(rt::Vector3 scale) {
  if (!SkelAnimOwner) return;
  // Takes only the size from the argument and the sign from the facing: x of -2 becomes 2 while
  // facing left.
  scale.x = m_IsDirLeft ? std::fabs(scale.x) : -std::fabs(scale.x);
  SkelAnimOwner->SetLocalScale(scale, m_IsDirLeft);
}

rt::Vector3 QmSkelAnimControl::GetAnimOwnerLossyScale() const {
  return SkelAnimOwner ? SkelAnimOwner->GetLossyScale() : rt::Vector3{1, 1, 1};
}

// ---- queries ----

bool QmSkelAnimControl::IsAniStateComplete(const std::string& name) const {
  // A state that was never set counts as complete, so waiting for one does not last for ever.
  auto it = AniStateCompleteDic.find(name);
  return it == AniStateCompleteDic.end() || it->second;
}

namespace {
// A wait for a state's completion asks every frame. It looks the name up until the name has an
// entry and then reads that entry: entries are never erased, so the node stays where it is for
// the control's life, and the wait checks the control is alive first.
class CompletionOf {
 public:
  explicit CompletionOf(std::string name) : name_(std::move(name)) {}
  bool operator()(const QmSkelAnimControl& control) {
    if (!flag_) {
      auto it = control.AniStateCompleteDic.find(name_);
      // Same answer as IsAniStateComplete for an unknown name. The pointer stays unset, so a later
      // call looks again.
      if (it == control.AniStateCompleteDic.end()) return true;
      flag_ = &it->second;
    }
    return *flag_;
  }

 private:
  std::string name_;
  const bool* flag_ = nullptr;
};
}  // namespace

bool QmSkelAnimControl::IsMatchingOrRandomAnimation(const std::string& name) const {
  if (name == m_CurrentAniStateName) return true;
  // The row of the name asked for is consulted, not that of the current state, so the answer is
  // also yes while one of that row's own animations plays.
  const DBC_AnimationLists* row = SkelAnimRowOf(name);
  return row && QmAnimationRules::IsInAnimation(m_CurrentAniStateName, *row);
}

bool QmSkelAnimControl::IsMatchingOrRandomAnimation(Quenmar::GameData::Ref_AnimationLists name) const {
  return IsMatchingOrRandomAnimation(std::string(QmAnimationRules::NameOf(name)));
}

eHaveAniResult QmSkelAnimControl::HaveAniResult(const std::string& name) const {
  const bool front = FrontAnimationDic.count(name) > 0;
  const bool back = BackAnimationDic.count(name) > 0;
  // Front adds 1 and back adds 2, so 3 means both and 0 neither; the enum must keep these values.
  return static_cast<eHaveAniResult>((front ? 1 : 0) | (back ? 2 : 0));
}

float QmSkelAnimControl::GetDuration(const std::string& name) const {
  // The longer side wins: 1.2 s in front and 1.5 s behind give 1.5. An unknown name gives 0.
  float duration = 0;
  if (auto it = FrontAnimationDic.find(name); it != FrontAnimationDic.end()) duration = std::max(duration, it->second.Duration);
  if (auto it = BackAnimationDic.find(name); it != BackAnimationDic.end()) duration = std::max(duration, it->second.Duration);
  return duration;
}

// ---- states ----

void QmSkelAnimControl::SetAniState(const std::string& requested, ePlayType playType, bool initAniRoutine, bool force,
                                    const std::string& customPrevAniStateName, bool allowLateUpdate) {
  // The name can still change below, by ImmediateNext or by the fallback, so later steps must use
  // `name`, not `requested`.
  std::string name = requested;
  if (Constants::IsStartTutorial && name == "sitchairstart01" && CharSeatTutorialSeam().Has()) {
    IQmCharSeatTutorial& tutorial = CharSeatTutorialSeam().Get();
    if (!tutorial.CharSeatComplete()) {
      hasSeat = true;
      tutorial.SetCharSeatComplete();
    }
  }
  if (name == kNoState) return;
  if (!OwnerActive()) {
    // One request is parked at most, and a later one overwrites it. If the owner does not allow
    // waiting, the request is dropped.
    if (SkelAnimOwner && SkelAnimOwner->IsAllowWaitState()) {
      waitAniStateName_ = name;
      waitPlayType_ = playType;
      waitForce_ = force;
      isWaitSetAniState_ = true;
    }
    return;
  }
  // Skips a one-shot state: its default next state, if that has a row, is set in its place at
  // once. The play type stays ImmediateNext, so no follow-up routine is started below.
  if (playType == ePlayType::ImmediateNext) {
    const DBC_AnimationLists* row = SkelAnimRowOf(name);
    if (row && !row->AnimLoopType() && DBC_AnimationLists::GetData(row->DefaultNextAnim(), false))
      name = row->DefaultNextAnim();
  }
  // Comes before the early return, so asking again for the current state still applies its skin.
  ApplyAttachedSkinOfState(name);
  // An unforced repeat leaves the running animation and its routines untouched.
  if (name == m_CurrentAniStateName && !force) return;
  // This follows the repeat test, so an unknown name restarts the fallback even if the fallback is
  // already playing.
  if (HaveAniResult(name) == eHaveAniResult::None) name = kFallbackState;
  const DBC_AnimationLists* row = SkelAnimRowOf(name);
  if (!row) return;

  // A state drawn for one side only turns the body to that side; one that exists for both keeps
  // the facing.
  if (!m_IsDirFront && row->ExistFrontAnim() && !row->ExistBackAnim()) SetIsDirFront(true);
  else if (m_IsDirFront && row->ExistBackAnim() && !row->ExistFrontAnim()) SetIsDirFront(false);
  SetLoop(row->AnimLoopType());

  // Taken before the current name is overwritten, because the choice of the next state depends on
  // the pair of previous and current.
  const std::string previous =
      QmAnimationRules::IsNone(customPrevAniStateName) ? m_CurrentAniStateName : customPrevAniStateName;
  // Raised while m_CurrentAniStateName still holds the old name. A forced restart of the same
  // state raises nothing.
  if (name != m_CurrentAniStateName) OnAniStateChanged.Raise(m_CurrentAniStateName, name);
  m_CurrentAniStateName = name;
  // Marked unfinished before the skeletons advance; set after them, it would wipe out a completion
  // raised by Update(0).
  AniStateCompleteDic[name] = false;

  // The hidden skeleton is set as well, so a turn in mid-state shows the same state. The setup
  // pose comes first, since bones the new animation does not key would otherwise keep their old
  // pose.
  for (SkeletonAnimation* skeleton : Skeletons) {
    if (QmSpine::Skeleton* pose = skeleton->skeleton()) pose->SetToSetupPose();
    skeleton->SetAnimationName(name, 1);
    skeleton->UpdateCashingInfo(0);
  }
  // The new pose shows at once; its sounds and effects belong to the first real frame.
  const bool soundWas = ignoreSound, effectWas = ignoreEffect;
  ignoreSound = ignoreEffect = true;
  for (SkeletonAnimation* skeleton : Skeletons) {
    skeleton->Update(0);
    if (allowLateUpdate) skeleton->LateUpdate();
  }
  // Restored, not cleared, so muting that was on before the call stays on.
  ignoreSound = soundWas;
  ignoreEffect = effectWas;

  // A looping state never moves on by itself and gets random idles; a one-shot gets a successor.
  if (playType == ePlayType::AutoSetting) playType = row->AnimLoopType() ? ePlayType::WithRandom : ePlayType::CompleteNext;
  rt::Component* host = Host();
  switch (playType) {
    case ePlayType::CompleteNext:
      StopAnimationCoroutine();
      // The successor is started with AutoSetting, so each state in a chain picks its own
      // follow-up from its row.
      if (host) waitCompleteRoutine_ = host->StartRoutine(WaitCompleteThenNext(this, alive_, previous, name, ePlayType::AutoSetting));
      break;
    case ePlayType::WithRandom:
      StopAnimationCoroutine();
      if (host && !row->RndAnimListsArray.empty()) randomAnimationRoutine_ = host->StartRoutine(RandomIdles(this, alive_, name));
      break;
    default:
      // PlayOnceThen passes false here, so an idle does not stop the RandomIdles routine that
      // awaits it.
      if (initAniRoutine) StopAnimationCoroutine();
      break;
  }
}

void QmSkelAnimControl::SetAniState(Quenmar::GameData::Ref_AnimationLists name, ePlayType playType,
                                    bool initAniRoutine, bool force, Quenmar::GameData::Ref_AnimationLists customPrev,
                                    bool allowLateUpdate) {
  SetAniState(QmAnimationRules::NameOf(name), playType, initAniRoutine, force, QmAnimationRules::NameOf(customPrev),
              allowLateUpdate);
}

void QmSkelAnimControl::SetLoop(bool loop) {
  if (OwnerActive()) {
    for (SkeletonAnimation* skeleton : Skeletons) skeleton->loop = loop;
  } else if (SkelAnimOwner && SkelAnimOwner->IsAllowWaitState()) {
    isWaitSetLoop_ = true;
    waitSetLoop_ = loop;
  }
}

void QmSkelAnimControl::SetPause(bool pause) {
  if (OwnerActive()) {
    // Runs for pausing and resuming alike: a frozen body must not receive a timed idle or
    // successor. A later SetAniState starts the next routine.
    StopAnimationCoroutine();
    for (SkeletonAnimation* skeleton : Skeletons) skeleton->SetTimeScale(pause ? 0.0f : 1.0f);
  } else if (SkelAnimOwner && SkelAnimOwner->IsAllowWaitState()) {
    isWaitSetPause_ = true;
    waitSetPause_ = pause;
  }
}

// ---- routines ----

void QmSkelAnimControl::StopAnimationCoroutine() {
  // Covers only the two routines SetAniState starts. Those of SetAniStateWaitComplete are held by
  // their callers, which lets PlayOnceThen call this without ending itself.
  if (rt::Component* host = Host()) {
    host->StopRoutine(randomAnimationRoutine_);
    host->StopRoutine(waitCompleteRoutine_);
  }
  randomAnimationRoutine_ = {};
  waitCompleteRoutine_ = {};
}

rt::Routine QmSkelAnimControl::WaitCompleteThenNext(QmSkelAnimControl* self, std::weak_ptr<bool> alive,
                                                    std::string previous, std::string name, ePlayType nextPlayType) {
  // The routine runs on the owner's host and may outlast the control, so alive is tested before
  // self is used, here and after the wait.
  rt::WaitUntil complete{
      [self, alive, done = CompletionOf(name)]() mutable { return alive.expired() || done(*self); }};
  co_await complete;
  if (alive.expired()) co_return;
  // The table's answer for this previous and current pair comes first, then the row's default next
  // state. With neither, the routine ends and the last pose stays.
  std::string next = Quenmar::GameData::QmNetGameData::Get()
                         ? Quenmar::GameData::QmNetGameData::Get()->GetNextAnimation(previous, name)
                         : kNoState;
  if (QmAnimationRules::IsNone(next))
    if (const DBC_AnimationLists* row = SkelAnimRowOf(name)) next = row->DefaultNextAnim();
  if (QmAnimationRules::IsNone(next)) co_return;
  if (self->SkelAnimOwner) self->SkelAnimOwner->OnSkelAnimEvent(eSkelAnimEvent::CompleteNext, name, next);
  // Must stay the last step: SetAniState stops the routine in waitCompleteRoutine_, which is
  // normally this one.
  self->SetAniState(next, nextPlayType, true, false, {}, true);
}

rt::Routine QmSkelAnimControl::RandomIdles(QmSkelAnimControl* self, std::weak_ptr<bool> alive, std::string stateName) {
  while (!alive.expired()) {
    const DBC_AnimationLists* row = SkelAnimRowOf(stateName);
    if (!row) co_return;
    const int32_t r = Quenmar::Network::QmNetRandom::CreateRandomNumber(0, 10000);
    // Spreads the random number over the row's range: with 3 to 7 seconds and r = 2500 the wait is
    // 3 + 4 * 0.25 = 4 seconds.
    const float wait = static_cast<float>(row->RndMinTime()) +
                       static_cast<float>(row->RndMaxTime() - row->RndMinTime()) * static_cast<float>(r) / 10000.0f;
    if (wait > 0) {
      rt::WaitForSeconds pause{wait};
      co_await pause;
    } else {
      // Every round yields to the frame, so a table with no pause and no held idle cannot hang it.
      rt::NextFrame frame;
      co_await frame;
    }
    if (alive.expired()) co_return;
    // The tables are read again at a new login, which frees the row read before the wait.
    row = SkelAnimRowOf(stateName);
    if (!row) co_return;
    // Only idles that a skeleton really has are drawn from; for any other, SetAniState would show
    // the fallback state.
    std::vector<std::string> held;
    for (const std::string& idle : row->RndAnimListsArray)
      if (self->HaveAniResult(idle) != eHaveAniResult::None) held.push_back(idle);
    if (held.empty()) continue;
    // The size is passed as the upper bound of an index, so this relies on CreateRandomNumber
    // leaving that bound out.
    const std::string chosen =
        held[static_cast<size_t>(Quenmar::Network::QmNetRandom::CreateRandomNumber(0, static_cast<int32_t>(held.size())))];
    // Copied before the idle starts, because the idle then becomes the current state and this is
    // the one to return to.
    const std::string current = self->m_CurrentAniStateName;
    if (self->SkelAnimOwner) self->SkelAnimOwner->OnSkelAnimEvent(eSkelAnimEvent::WithRandom, current, chosen);
    rt::RoutineHandle idle = self->SetAniStateWaitComplete(chosen, current, false);
    // After the idle, PlayOnceThen sets `current` again with AutoSetting. That change of state
    // stops this routine and, for a looping state with idles, starts a fresh one.
    co_await idle;
  }
}

rt::Routine QmSkelAnimControl::PlayOnceThen(QmSkelAnimControl* self, std::weak_ptr<bool> alive, std::string name,
                                            std::string next, bool initAniRoutine, bool nextFromRow) {
  if (initAniRoutine) self->StopAnimationCoroutine();
  // Normal with no routine reset makes SetAniState start and stop nothing, so this routine alone
  // decides what follows. If the name was swapped for the fallback and has never been played, it
  // has no entry and the wait below ends at once.
  self->SetAniState(name, ePlayType::Normal, false, false, {}, true);
  rt::WaitUntil complete{
      [self, alive, done = CompletionOf(name)]() mutable { return alive.expired() || done(*self); }};
  co_await complete;
  if (alive.expired()) co_return;
  // Here the row decides and the `next` passed in is ignored; without a row there is no next
  // state.
  if (nextFromRow) {
    const DBC_AnimationLists* row = SkelAnimRowOf(name);
    next = row ? row->DefaultNextAnim() : kNoState;
  }
  // An empty next state is no state (it would otherwise fall back to standing).
  if (QmAnimationRules::IsNone(next)) co_return;
  if (self->SkelAnimOwner) self->SkelAnimOwner->OnSkelAnimEvent(eSkelAnimEvent::CompleteNext, self->m_CurrentAniStateName, next);
  self->SetAniState(next, ePlayType::AutoSetting, false, false, {}, true);
}

rt::RoutineHandle QmSkelAnimControl::SetAniStateWaitComplete(const std::string& name, const std::string& next,
                                                             bool initAniRoutine) {
  rt::Component* host = Host();
  // The handle is empty without a host, and then the state is not set at all.
  return host ? host->StartRoutine(PlayOnceThen(this, alive_, name, next, initAniRoutine, false)) : rt::RoutineHandle{};
}

rt::RoutineHandle QmSkelAnimControl::SetAniStateWaitComplete(const std::string& name) {
  rt::Component* host = Host();
  return host ? host->StartRoutine(PlayOnceThen(this, alive_, name, {}, false, true)) : rt::RoutineHandle{};
}

// ---- notices and events ----

void QmSkelAnimControl::OnTrackStartOrEnd() {
  // Cleaning up at both ends of a track keeps effects and sounds of one animation from running on
  // into the next.
  if (Effects) Effects->DespawnAllEffect(static_cast<int>(eSkelEffectKind::Normal));
  StopAllSounds();
}

void QmSkelAnimControl::OnComplete(QmSpine::AnimationState& state, int track) {
  // Raised before the entry is marked, so a listener that asks IsAniStateComplete still gets the
  // earlier answer.
  OnAniComplete.Raise();
  const bool ours = std::any_of(Skeletons.begin(), Skeletons.end(),
                                [&state](SkeletonAnimation* s) { return s->state() == &state; });
  // A state that no skeleton uses any longer, such as one replaced by a reset, must not complete a
  // name.
  if (!ours) return;
  std::shared_ptr<QmSpine::TrackEntry> entry = state.GetCurrent(track);
  if (entry && entry->animation) AniStateCompleteDic[entry->animation->name] = true;
}

void QmSkelAnimControl::OnEvent(QmSpine::AnimationState& state, int track, Event& e) {
  if (auto it = AniEventActionDic.find(e.EventType); it != AniEventActionDic.end()) {
    const std::vector<EventAction> listeners = it->second;  // a listener may change the list
    for (const EventAction& listener : listeners) listener(e);
  }
  std::shared_ptr<QmSpine::TrackEntry> entry = state.GetCurrent(track);
  // The -1 keeps a missing animation apart from the zero-length one tested below.
  const float duration = entry && entry->animation ? entry->animation->duration : -1.0f;
  switch (e.EventType) {
    case Event::eEventType::eff_:
      // A zero-length animation shows its effects even while muted, as during the Update(0) in
      // SetAniState. Sounds have no such exception.
      if ((!ignoreEffect || duration == 0) && Effects) {
        if (e.IsAddPrefab) Effects->AddEffect(e.PrefabName, e.UniqueKey, e.AttachType, e.AttachTargetName, eSkelEffectKind::Normal);
        else Effects->RemoveEffectInfo(e.PrefabName, e.UniqueKey);
      }
      break;
    case Event::eEventType::sfx_:
      // PlaySound uses the sound manager without a test of its own, so the check is made here.
      if (!ignoreSound && QmSoundMgr::IsInstancing()) {
        if (e.IsAddPrefab) PlaySound(e.PrefabName);
        else StopSound(e.PrefabName);
      }
      break;
    case Event::eEventType::sui_:
      if (QmUISpineEventHandler* handler = QmUISpineEventHandler::GetHandler(e.PrefabName)) {
        // A handler without a target switches its own object. The mute flags do not apply here,
        // and empty text leaves the old text standing.
        rt::GameObject* target = handler->targetObject ? handler->targetObject.Get() : handler->GetGameObject();
        QmUtil::SetActiveWithTweenPlayer(target, e.IsAddPrefab, false);
        if (!e.CustomString0.empty()) handler->SetText(e.CustomString0);
      }
      break;
    default:
      break;
  }
}

void QmSkelAnimControl::PlaySound(const std::string& name) {
  rt::AudioSource* source = QmSoundMgr::Get()->Play(name);
  if (!source) return;
  // The old source must be stopped before the new one is stored, or StopSound would find and stop
  // the new one. If nothing could be played, the old sound runs on.
  StopSound(name);
  SoundDic[name] = source;
}

void QmSkelAnimControl::StopSound(const std::string& name) {
  auto it = SoundDic.find(name);
  if (it == SoundDic.end()) return;
  if (rt::AudioSource* source = it->second.Get(); source && source->IsPlaying()) source->Stop();
  SoundDic.erase(it);
}

void QmSkelAnimControl::StopAllSounds() {
  for (auto& [name, ref] : SoundDic)
    if (rt::AudioSource* source = ref.Get(); source && source->IsPlaying()) source->Stop();
  SoundDic.clear();
}

void QmSkelAnimControl::AddEventAction(Event::eEventType kind, EventAction action) {
  AniEventActionDic[kind].push_back(std::move(action));
}

void QmSkelAnimControl::ClearEventAction() { AniEventActionDic.clear(); }

void QmSkelAnimControl::ClearEventAction(Event::eEventType kind) { AniEventActionDic.erase(kind); }

void QmSkelAnimControl::SetToSetupPose() {
  for (SkeletonAnimation* skeleton : Skeletons)
    if (QmSpine::Skeleton* pose = skeleton->skeleton()) pose->SetToSetupPose();
}

void QmSkelAnimControl::SetBonesToSetupPose() {
  for (SkeletonAnimation* skeleton : Skeletons)
    if (QmSpine::Skeleton* pose = skeleton->skeleton()) pose->SetBonesToSetupPose();
}

void QmSkelAnimControl::SkeletonLateUpdate() {
  for (SkeletonAnimation* skeleton : Skeletons) skeleton->LateUpdate();
}

void QmSkelAnimControl::SetTintColor(rt::Color color) {
  for (SkeletonAnimation* skeleton : Skeletons) skeleton->TintColor = color;
}

void QmSkelAnimControl::SetMaterialNull_Is_DrawSkip(bool skip) {
  for (SkeletonAnimation* skeleton : Skeletons) skeleton->MaterialNull_Is_DrawSkip = skip;
}

void QmSkelAnimControl::SetSpawnType(QmSpine::eQmSpawnType spawnType) {
  for (SkeletonAnimation* skeleton : Skeletons) skeleton->SpawnType = spawnType;
}

void QmSkelAnimControl::ResetSkeleton() {
  // Leaves the reset marks as they are, so a marked skeleton is reset once more when it is next
  // shown.
  if (SkelFront) SkelFront->Reset();
  if (SkelBack) SkelBack->Reset();
}

// ---- lifecycle ----

void QmSkelAnimControl::OnOwnerEnable() {
  if (isWaitSetAniState_) {
    // Cleared before the replay, so a request that SetAniState parks again is not lost. The order
    // matters too: a parked loop overrides the one from the state's row, and a parked pause stops
    // the routines that state has started.
    isWaitSetAniState_ = false;
    const std::string name = std::exchange(waitAniStateName_, kNoState);
    SetAniState(name, waitPlayType_, true, waitForce_, {}, true);
  }
  if (isWaitSetLoop_) {
    isWaitSetLoop_ = false;
    SetLoop(waitSetLoop_);
  }
  if (isWaitSetPause_) {
    isWaitSetPause_ = false;
    SetPause(waitSetPause_);
  }
  if (SkelFront) {
    // Only the side being shown is reset now. Facing front, a marked back skeleton just registers
    // its sprites and keeps its mark until SetIsDirFront turns to it.
    if (IsResetAtFrontDir && m_IsDirFront) {
      IsResetAtFrontDir = false;
      SkelFront->Reset();
    } else {
      SkelFront->RegisterSpriteCollection();
    }
  }
  if (SkelBack) {
    if (IsResetAtBackDir && !m_IsDirFront) {
      IsResetAtBackDir = false;
      SkelBack->Reset();
    } else {
      SkelBack->RegisterSpriteCollection();
    }
  }
  if (Effects) Effects->ShowAllEffect(true);
}

void QmSkelAnimControl::OnOwnerDisable() {
  randomAnimationRoutine_ = {};
  waitCompleteRoutine_ = {};
  // If either switch says to keep the materials, the meshes stay as well, and no reset mark is
  // needed.
  if (Tk2dMaterialMgrSeam().Get().IsAllowUnRegister() && !IsIgnoreUnregisterMaterialAtDisable) {
    for (SkeletonAnimation* skeleton : LiveSkeletons(true)) {
      skeleton->Clear();
      skeleton->UnRegisterSpriteCollection();
    }
    MarkClearedForReset();
  }
  if (Effects) Effects->ShowAllEffect(false);
}

// A cleared skeleton has given up its meshes: it draws again only after a reset, which the
// next enable (or the turn that shows it) makes. A body whose last owner turned it about had
// spent the mark, and came back from the pool drawing nothing.
void QmSkelAnimControl::MarkClearedForReset() { IsResetAtFrontDir = IsResetAtBackDir = true; }

// Lifts any muting left from the body's previous life.
void QmSkelAnimControl::OnSpawned() { ignoreSound = ignoreEffect = false; }

void QmSkelAnimControl::DropOwnerState() {
  // Shared by despawn and destroy. It drops effects of all kinds, where a track notice drops only
  // the normal ones, and forgets the parked state so that a later enable does not replay it.
  if (Effects) {
    Effects->DespawnAllEffect(static_cast<int>(eSkelEffectKind::All));
    Effects->DestroyEffectDatas();
  }
  StopAllSounds();
  isWaitSetAniState_ = false;
  waitAniStateName_ = kNoState;
}

void QmSkelAnimControl::OnDespawned() {
  // Comes first, so no successor or idle can be set on the skeletons while they are being cleared.
  // Unlike a disable, a despawn gives the materials up whatever the two switches say.
  StopAnimationCoroutine();
  for (SkeletonAnimation* skeleton : LiveSkeletons(true)) {
    // A pooled body's next owner starts it fresh: kept, the last life's animation would come back
    // at the next reset and the first state would crossfade from it, leaving bones that state
    // does not key in that old pose.
    skeleton->SetAnimationName("");
    skeleton->Clear();
    skeleton->UnRegisterSpriteCollection();
  }
  MarkClearedForReset();
  DropOwnerState();
  // The exemption lasts for one life; the next owner has to ask for it again.
  IsIgnoreUnregisterMaterialAtDisable = false;
}

void QmSkelAnimControl::OnOwnerDestroy() {
  randomAnimationRoutine_ = {};
  waitCompleteRoutine_ = {};
  // No clearing and no reset mark here, unlike OnDespawned: the body is not coming back, so only
  // the registrations have to be returned.
  for (SkeletonAnimation* skeleton : LiveSkeletons(true)) skeleton->UnRegisterSpriteCollection();
  DropOwnerState();
}
