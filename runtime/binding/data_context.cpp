#include "runtime/binding/data_context.h"

#include "runtime/binding/context.h"

namespace rt::binding {

void DataContext::SetContext(std::shared_ptr<Context> context) {
  if (context == context_) return;
  context_ = std::move(context);
  contextChanged_.Raise();
}

void DataContext::OnDestroy() { SetContext(nullptr); }

RootContext* RootContext::FindOrAdd(GameObject* object) {
  if (!rt::IsAlive(object)) return nullptr;
  return object->GetOrAddComponent<RootContext>();
}

}  // namespace rt::binding
