/*
 * Ties a component to a value found by path. UpdateBinding lets go of the old binding, then Bind
 * asks ContextFor for a context and hands it to a follower. Settings changed on a bound component
 * rebind at once; before the first bind they are only stored. ContextFor also subscribes to the
 * holder it used, so a new context there leads back to UpdateBinding.
 */
#include "runtime/binding/binding.h"

#include "runtime/binding/context.h"
#include "runtime/binding/data_context.h"
#include "runtime/binding/property.h"
#include "runtime/engine/game_object.h"

namespace rt::binding {

void Binding::SetPath(std::string path) {
  path_ = std::move(path);
  if (bound_) UpdateBinding();
}

void Binding::SetContextTypeName(std::string typeName) {
  contextTypeName_ = std::move(typeName);
  cache_.Clear();
  if (bound_) UpdateBinding();
}

DataContext* Binding::SelectedDataContext() const { return selected_.Get(); }

void Binding::SetSelectedDataContext(DataContext* holder) {
  selected_ = holder;
  if (bound_) UpdateBinding();
}

void Binding::UpdateBinding() {
  if (!rt::IsAlive(this)) return;
  if (rebinding_) {
    // A holder changed while binding: bind once more afterwards.
    rebindAgain_ = true;
    return;
  }
  rebinding_ = true;
  // Eight rounds at most, so holders that keep changing during a bind cannot loop forever.
  for (int round = 0; round < 8 && rt::IsAlive(this); ++round) {
    rebindAgain_ = false;
    Unbound();
    // Set even when Bind finds no holder; OnEnable recognises that case by the empty
    // holderConnections_.
    bound_ = true;
    Bind();
    if (!rebindAgain_) break;
  }
  rebinding_ = false;
}

void Binding::Unbound() {
  if (bound_) Unbind();
  bound_ = false;
  holderConnections_.clear();
}

std::shared_ptr<Context> Binding::ContextFor(std::string_view typeName, DataContext* selected) {
  DataContext* holder = selected;
  // A chosen holder that is dead or released falls back to the search.
  if (!rt::IsAlive(holder) || holder->IsReleased()) {
    holder = nullptr;
    GameObject* own = GetGameObject();
    if (!typeName.empty() && typeName != "None") {
      holder = FindDataContextByTypeName(own, typeName, &cache_);
    } else if (own) {
      holder = FindNearestDataContext(own);
    }
  }
  if (!holder) return nullptr;
  // Connected before the context is read and whatever it turns out to be, so one set later still
  // causes a rebind.
  holderConnections_.emplace_back(holder->ContextChanged().Connect([this] { UpdateBinding(); }));
  return holder->GetContext();
}

void Binding::OnEnable() {
  // Not bound yet, or bound where no holder was: the holder may exist now.
  if (bound_ && !holderConnections_.empty()) return;
  // One non-empty path is enough; with none set, binding waits for Start.
  for (const std::string& path : ReferencedPaths())
    if (!path.empty()) return UpdateBinding();
}

void Binding::Start() { UpdateBinding(); }

void Binding::OnDestroy() { Unbound(); }

// ---- PropertyBinding ----------------------------------------------------------------------

PropertyBinding::PropertyBinding() {
  auto changed = [this] {
    if (rt::IsAlive(this)) OnChange();
  };
  follower_.SetHandlers(changed, changed);
}

void PropertyBinding::Bind() {
  follower_.Follow(ContextFor(ContextTypeName(), SelectedDataContext()), Path(),
                   PathTarget::Property);
  if (follower_.Property()) OnChange();
}

void PropertyBinding::Unbind() { follower_.Reset(); }

}  // namespace rt::binding
