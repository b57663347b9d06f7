/*
 * Gives an object's skeletons the skin configured for the current field type whenever the pool's
 * spawn message arrives, collecting the child skeletons the first time and reusing that list on
 * later spawns.
 */
#include "characters/control/qm_skeleton_skin.h"

#include "skeletal/skeleton/skeleton_renderer.h"
#include "field/placement/object_manager.h"
#include "runtime/base/members.h"
#include "runtime/engine/pool/pool_messages.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/templates/described.h"

RT_ROOT_RECORD(QmSkeletonSkin, RT_FIELD(IsEqualSKin), RT_FIELD(SkinNames), RT_FIELD(SettingSkinName))
RT_COMPONENT(QmSkeletonSkin)

void QmSkeletonSkin::OnSpawned() {
  if (SkeletonAnimations.empty())
    for (QmSpine::SkeletonAnimation* s : GetComponentsInChildren<QmSpine::SkeletonAnimation>(true)) SkeletonAnimations.push_back(s);
  const ObjectManager* objects = ObjectManager::instance();
  const size_t index = objects ? static_cast<size_t>(objects->CurFieldType()) : 0;
  // The second test covers a configured list with fewer than six names; in either case the
  // skeletons keep their present skin.
  if (index >= 6 || index >= SettingSkinName.size()) return;
  for (const rt::Ref<QmSpine::SkeletonAnimation>& ref : SkeletonAnimations) {
    QmSpine::SkeletonAnimation* skeleton = ref.Get();
    // A skeleton destroyed since the list was filled is skipped, and its entry stays.
    if (!skeleton) continue;
    skeleton->initialSkinName = SettingSkinName[index];
    skeleton->ResetSkin(true);
  }
}

bool QmSkeletonSkin::OnMessage(std::string_view name, const std::any& arg) {
  if (name == rt::PoolMessage::OnSpawned) {
    OnSpawned();
    return true;
  }
  return rt::Component::OnMessage(name, arg);
}

// Has to accept the same message names that OnMessage acts on.
bool QmSkeletonSkin::HandlesMessage(std::string_view name) const {
  return name == rt::PoolMessage::OnSpawned || rt::Component::HandlesMessage(name);
}
