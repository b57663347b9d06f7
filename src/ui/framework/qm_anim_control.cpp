#include "src/ui/framework/qm_anim_control.h"

#include <algorithm>

#include "runtime/base/members.h"
#include "runtime/engine/animation/animator.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"

RT_ROOT_RECORD(QmAnimControl, RT_FIELD(useLookWeight))
RT_COMPONENT(QmAnimControl)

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
  layerStates_.resize(static_cast<size_t>(layers), 0);
  for (int layer = 0; layer < layers; ++layer) {
    const rt::AnimatorStateInfo state = animator->IsInTransition(layer) ? animator->GetNextAnimatorStateInfo(layer)
                                                                        : animator->GetCurrentAnimatorStateInfo(layer);
    int& remembered = layerStates_[static_cast<size_t>(layer)];
    if (state.fullPathHash == remembered) continue;
    const QmAnimChangeInfo info{layer, remembered, state.fullPathHash};
    remembered = state.fullPathHash;
    GetGameObject()->SendMessage("OnAnimationEnd", info);
    GetGameObject()->SendMessage("OnAnimationStart", info);
  }
}
