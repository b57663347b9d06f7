/*
 * Swaps the context a holder carries, telling bindings through a signal, and climbs from an object
 * through its parents to the first holder still usable.
 */
#include "runtime/binding/data_context.h"

#include "runtime/binding/context.h"
#include "runtime/engine/game_object.h"

namespace rt::binding {

void DataContext::SetContext(std::shared_ptr<Context> context) {
  if (context == context_) return;
  context_ = std::move(context);
  contextChanged_.Raise();
}

void DataContext::OnDestroy() {
  // Set before the signal goes out, so a binding that searches again while handling it passes over
  // this holder.
  released_ = true;
  SetContext(nullptr);
}

DataContext* FindNearestDataContext(const GameObject* object) {
  for (const GameObject* o = object; o; o = o->Parent()) {
    for (DataContext* holder : o->GetComponents<DataContext>()) {
      if (rt::IsAlive(holder) && !holder->IsReleased()) return holder;
    }
  }
  return nullptr;
}

RootContext* RootContext::FindOrAdd(GameObject* object) {
  if (!rt::IsAlive(object)) return nullptr;
  return object->GetOrAddComponent<RootContext>();
}

}  // namespace rt::binding
