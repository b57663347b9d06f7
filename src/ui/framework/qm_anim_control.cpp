/*
 * Turns state changes of the object's Animator into end and start messages, layer by layer.
 * LateUpdate does this from its remembered states alone; the registered hashes only answer
 * IsRegistered and filter no messages.
 */
#include "src/ui/framework/qm_anim_control.h"

#include <algorithm>

#include "runtime/base/members.h"
#include "runtime/engine/animation/animator.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"

RT_ROOT_RECORD(QmAnimControl, RT_FIELD(useLookWeight))
RT_COMPONENT(QmAnimControl)
RT_REGISTER_MESSAGE_NAMES(QM_ANIM_MESSAGES)

void QmAnimControl::RegisterHash(int hash, const char*, const char*, float) {
  if (!IsRegistered(hash)) hashes_.push_back(hash);
}

bool QmAnimControl::IsRegistered(int hash) const {
  return std::find(hashes_.begin(), hashes_.end(), hash) != hashes_.end();
}

void QmAnimControl::LateUpdate() {
  auto* animator = GetComponent<rt::Animator>();
  if (!animator || !animator->HasController()) return;
  const int layers = animator->LayerCount();
  // A new layer starts with hash 0, so its first state with another hash is announced with endHash
  // 0.
  layerStates_.resize(static_cast<size_t>(layers));
  for (int layer = 0; layer < layers; ++layer) {
    const bool fading = animator->IsInTransition(layer);
    const rt::AnimatorStateInfo state =
        fading ? animator->GetNextAnimatorStateInfo(layer) : animator->GetCurrentAnimatorStateInfo(layer);
    LayerState& remembered = layerStates_[static_cast<size_t>(layer)];
    // The same state with a smaller time has begun again: 0.9 followed by 0.1 counts as a restart,
    // 0.1 followed by 0.9 does not.
    const bool restarted = state.fullPathHash == remembered.hash && state.normalizedTime < remembered.time;
    // Copied out because the next line overwrites the remembered state, and the messages still
    // need the old hash.
    const int endHash = remembered.hash;
    remembered = {state.fullPathHash, state.normalizedTime};
    if (state.fullPathHash == endHash && !restarted) continue;
    const QmAnimChangeInfo info{layer, endHash, state.fullPathHash};
    GetGameObject()->SendMessage(QmAnimMessages::OnAnimationEnd, info);
    GetGameObject()->SendMessage(QmAnimMessages::OnAnimationStart, info);
  }
}
