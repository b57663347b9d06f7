#pragma once
// Components that carry contexts on scene objects. A data-context holder carries the context that
// the bindings on its object and below it bind to; a root context is a holder at the top of a UI
// tree (found or added on an object by code that sets up the tree).
//
// Holders are found from a binding's object upwards, nearest first (FindNearestDataContext);
// a holder being destroyed is passed over, so its bindings move to the next holder up.

#include <memory>

#include "runtime/base/signal.h"
#include "runtime/engine/component.h"

namespace rt::binding {

class Context;

class DataContext : public Component {
 public:
  const std::shared_ptr<Context>& GetContext() const { return context_; }
  template <class T>
  std::shared_ptr<T> GetContextAs() const {
    return std::dynamic_pointer_cast<T>(context_);
  }
  // Another context: bindings that use this holder bind again. The same one changes nothing.
  virtual void SetContext(std::shared_ptr<Context> context);

  Sink<void()> ContextChanged() { return contextChanged_.GetSink(); }
  // Being destroyed: bindings no longer take this holder.
  bool IsReleased() const { return released_; }

 protected:
  // Bindings that used this holder let go of its context.
  void OnDestroy() override;

 private:
  std::shared_ptr<Context> context_;
  Signal<void()> contextChanged_;
  bool released_ = false;
};

// The nearest live holder on object or its parents (inactive ones included), or null.
DataContext* FindNearestDataContext(const GameObject* object);

class RootContext : public DataContext {
 public:
  // The root context on object, added when it has none.
  static RootContext* FindOrAdd(GameObject* object);
};

}  // namespace rt::binding
