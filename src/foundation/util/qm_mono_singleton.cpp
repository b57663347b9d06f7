#include "foundation/util/qm_mono_singleton.h"

#include <vector>

#include "runtime/engine/game_object.h"
#include "runtime/engine/scene_queries.h"

RT_FLAGS_ENUM_NAMES(QmMonoSingleton::AutoRemove, QM_AUTO_REMOVE_MEMBERS)

bool QmMonoSingleton::IsAutoRemove(AutoRemove removeType) const {
  const int32_t wanted = static_cast<int32_t>(removeType);
  return (static_cast<int32_t>(mAutoRemoveType) & wanted) == wanted;
}

int QmMonoSingleton::ExecuteAutoRemove(AutoRemove removeType) {
  // The objects are gathered first: two managers may share one object, and destroying it must
  // not leave the walk holding a gone component.
  std::vector<rt::Ref<rt::GameObject>> doomed;
  for (QmMonoSingleton* s : rt::FindObjectsOfType<QmMonoSingleton>())
    if (s->IsAutoRemove(removeType)) doomed.emplace_back(s->GetGameObject());
  int count = 0;
  for (auto& go : doomed) {
    if (rt::GameObject* alive = go.Get()) {
      rt::Object::DestroyImmediate(alive);
      ++count;
    }
  }
  return count;
}
