/*
 * Keeps tables keyed by state hash (flags, speed, routine name, clips) that the register calls
 * fill and LateUpdate consults when a layer differs from its stored record. The public calls that
 * need the animator or the tables run Init first, so states can be registered before the first
 * frame. Parameter writes pass through AnimatorObjectActive. A layer's record starts at hash 0, so
 * the first real state seen on it is reported as a change.
 */
#include "ui_base/framework/qm_anim_control.h"

#include <algorithm>

#include "runtime/base/format.h"
#include "runtime/base/members.h"
#include "runtime/engine/animation/animator.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"

RT_ROOT_RECORD(QmAnimControl, RT_FIELD(useLookWeight), RT_FIELD(lookWeight))
RT_COMPONENT(QmAnimControl)
RT_REGISTER_MESSAGE_NAMES(QM_ANIM_MESSAGES)

// ---- clip lengths ----

bool QmAnimClipInfo::IsRegistered(int hash) const {
  return std::find(hashNames.begin(), hashNames.end(), hash) != hashNames.end();
}

// The result tells only whether the hash is registered, not whether clips were found. An empty
// clip list is not cached, so a later entry into the state tries again.
bool QmAnimClipInfo::Read(rt::Animator& animator, int hash, int layer, bool next) {
  if (!IsRegistered(hash)) return false;
  if (!clipInfos.count(hash)) {
    // The state a cross-fade goes to is measured by its own clips, not by those it leaves.
    std::vector<rt::AnimatorClipInfo> clips =
        next ? animator.GetNextAnimatorClipInfo(layer) : animator.GetCurrentAnimatorClipInfo(layer);
    if (!clips.empty()) {
      QmAnimClip clip;
      for (const rt::AnimatorClipInfo& c : clips) clip.timeLength = std::max(clip.timeLength, c.length);
      clip.animInfo = std::move(clips);
      clipInfos.emplace(hash, std::move(clip));
    }
  }
  return true;
}

// A registered state that has not been measured yet is refused too. The pointer leads into a map
// node, which later insertions do not move.
const QmAnimClip* QmAnimClipInfo::At(int hash, std::string* error) const {
  auto it = clipInfos.find(hash);
  if (it != clipInfos.end()) return &it->second;
  if (error) *error = rt::Format("A QmAnimClip with the hashKey='{0}'", {hash});
  return nullptr;
}

// ---- the watcher ----

void QmAnimControl::Init() {
  // The search runs once, even if it finds nothing. An animator on this object wins over those
  // below it, which are searched with inactive ones included.
  if (!bInit) {
    bInit = true;
    rt::Animator* found = GetComponent<rt::Animator>();
    if (!found)
      for (rt::Animator* a : GetComponentsInChildren<rt::Animator>(true))
        if (a->GetGameObject() != GetGameObject()) {
          found = a;
          break;
        }
    mAnim = found;
  }
  rt::Animator* a = mAnim.Get();
  // Stands outside the one-time block, so an animator that reports no layers at first still gets
  // its records on a later call.
  if (aniStateInfo.empty() && a && a->LayerCount() > 0) aniStateInfo.assign(static_cast<size_t>(a->LayerCount()), {});
}

rt::Animator* QmAnimControl::anim() {
  Init();
  return mAnim.Get();
}

// The records return to hash 0, so the change reported next has 0 as its endHash, not the state
// that was playing.
void QmAnimControl::ResetStateInfo() {
  Init();
  rt::Animator* a = mAnim.Get();
  if (a && a->LayerCount() > 0) aniStateInfo.assign(static_cast<size_t>(a->LayerCount()), {});
}

void QmAnimControl::RegisterHash(int hash, const std::string& boolFlagName, const std::string& intFlagName,
                                 float animSpeed) {
  Init();
  // A repeated hash is added here again, while the tables below keep their first entry and log the
  // second. A speed of 1 makes no entry, so entering such a state sends no SetAnimSpeed unless
  // SetAnimationSpeed stored one.
  clipInfos.hashNames.push_back(hash);
  auto add = [&](auto& dic, const auto& value) {
    if (!dic.emplace(hash, value).second)
      rt::Debug::LogError(rt::Format("QmAnimControl: hash {0} is registered already", {hash}), this);
  };
  if (!boolFlagName.empty()) add(BoolFlagNameDic, boolFlagName);
  if (!intFlagName.empty()) add(IntFlagNameDic, intFlagName);
  if (animSpeed != 1) add(animSpeedDic, animSpeed);
}

// Replaces an earlier name; an empty one is ignored and does not remove the entry.
void QmAnimControl::RegisterBoolFlag(int hash, const std::string& name) {
  Init();
  if (!name.empty()) BoolFlagNameDic[hash] = name;
}

void QmAnimControl::RegisterIntFlag(int hash, const std::string& name) {
  Init();
  if (!name.empty()) IntFlagNameDic[hash] = name;
}

// Does not register the hash for clip reading: a state given only a speed gets its message but no
// cached length. Unlike in RegisterHash, a speed of 1 is stored and sent.
void QmAnimControl::SetAnimationSpeed(int hash, float speed) {
  Init();
  animSpeedDic[hash] = speed;
}

void QmAnimControl::RegisterRoutineName(int hash, const std::string& name) {
  Init();
  if (!name.empty()) RoutineNameDic[hash] = name;
}

// Answers from the record LateUpdate keeps, not from the live animator. 0 means a layer out of
// range or one with no state recorded yet.
int QmAnimControl::GetCurrentHashName(int layer) {
  Init();
  if (layer < 0 || layer >= static_cast<int>(aniStateInfo.size())) return 0;
  return aniStateInfo[static_cast<size_t>(layer)].fullPathHash;
}

// A true result also means that mAnim is set, which the flag and parameter methods rely on when
// they use it without a check.
bool QmAnimControl::AnimatorObjectActive() {
  rt::Animator* a = anim();
  return a && a->GetGameObject()->ActiveInHierarchy();
}

void QmAnimControl::ClearFlag(int hash) {
  if (!AnimatorObjectActive()) return;
  if (auto it = BoolFlagNameDic.find(hash); it != BoolFlagNameDic.end()) mAnim->SetBool(it->second, false);
  if (auto it = IntFlagNameDic.find(hash); it != IntFlagNameDic.end()) mAnim->SetInteger(it->second, 0);
}

void QmAnimControl::ClearAllFlag() {
  if (!AnimatorObjectActive()) return;
  for (const auto& [hash, name] : BoolFlagNameDic) mAnim->SetBool(name, false);
  for (const auto& [hash, name] : IntFlagNameDic) mAnim->SetInteger(name, 0);
}

void QmAnimControl::SetBool(std::string_view name, bool value) {
  if (AnimatorObjectActive()) mAnim->SetBool(name, value);
}

void QmAnimControl::SetInt(std::string_view name, int value) {
  if (AnimatorObjectActive()) mAnim->SetInteger(name, value);
}

void QmAnimControl::SetFloat(std::string_view name, float value) {
  if (AnimatorObjectActive()) mAnim->SetFloat(name, value);
}

void QmAnimControl::SetTrigger(std::string_view name) {
  if (AnimatorObjectActive()) mAnim->SetTrigger(name);
}

void QmAnimControl::LateUpdate() {
  rt::Animator* animator = anim();
  if (!animator || !animator->HasController()) return;
  if (useLookWeight) animator->SetLookAtWeight(lookWeight);
  // The records are sized once, so the animator's layer count may differ later; the smaller number
  // keeps both lookups in range.
  const int layers = std::min<int>(animator->LayerCount(), static_cast<int>(aniStateInfo.size()));
  rt::GameObject* go = GetGameObject();
  for (int layer = 0; layer < layers; ++layer) {
    const rt::AnimatorStateInfo next = animator->GetNextAnimatorStateInfo(layer);
    const rt::AnimatorStateInfo seen = next.fullPathHash != 0 ? next : animator->GetCurrentAnimatorStateInfo(layer);
    AniStateInfo& stored = aniStateInfo[static_cast<size_t>(layer)];
    // Time running backwards within the same state counts as a restart: 0.9 followed by 0.1 is a
    // change, while a loop running on from 0.9 to 1.1 is not.
    const bool changed = seen.fullPathHash != stored.fullPathHash || seen.normalizedTime < stored.normalizedTime;
    if (changed) {
      // Both hashes are copied before the stored one is overwritten, so the end and start messages
      // carry the same pair.
      animChangeInfo = {layer, stored.fullPathHash, seen.fullPathHash};
      if (auto it = animSpeedDic.find(seen.fullPathHash); it != animSpeedDic.end())
        go->SendMessage(QmAnimMessages::SetAnimSpeed, it->second);
      clipInfos.Read(*animator, seen.fullPathHash, layer, next.fullPathHash != 0);
      if (auto it = RoutineNameDic.find(stored.fullPathHash); it != RoutineNameDic.end())
        go->SendMessage(QmAnimMessages::OnAniState_StopCoroutine, it->second);
      go->SendMessage(QmAnimMessages::OnAnimationEnd, animChangeInfo);
      // Moves on between the two messages: GetCurrentHashName still gives the old state during
      // OnAnimationEnd and gives the new one during OnAnimationStart. The routine lookups before
      // and after use the same key expression, so the first finds the routine to stop and the
      // second the one to start.
      stored.fullPathHash = seen.fullPathHash;
      go->SendMessage(QmAnimMessages::OnAnimationStart, animChangeInfo);
      if (auto it = RoutineNameDic.find(stored.fullPathHash); it != RoutineNameDic.end())
        go->SendMessage(QmAnimMessages::OnAniState_StartCoroutine, it->second);
    }
    stored.normalizedTime = seen.normalizedTime;
    // Runs after the messages and on unchanged frames too, so a flag that a start handler sets for
    // the state just entered is cleared in the same frame.
    ClearFlag(seen.fullPathHash);
  }
}
