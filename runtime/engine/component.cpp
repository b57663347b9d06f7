/*
 * Carries a component through its life and holds the routines, delayed calls and messages tied to
 * it. Activate calls Awake once and then Enable, which puts a component not yet started in the
 * start queue and a started one in the update lists; CallStart takes it from the first to the
 * second. Disable, Deactivate and CallDestroy undo this in growing measure. User code may disable
 * or destroy the component from inside a call, so the flags are set before such calls and read
 * again after them. Delayed calls sit in the shared engine state, and several methods do nothing
 * without a current engine.
 */
#include "runtime/engine/component.h"

#include <algorithm>
#include <string>
#include <utility>

#include "runtime/engine/component_deaths.h"
#include "runtime/engine/engine_state.h"
#include "runtime/engine/log.h"

namespace rt {

// Made at the first registration, so a component that registers no names pays for one pointer
// only.
struct Component::Tables {
  std::vector<std::pair<std::string, std::function<void()>>> invokables;
  std::vector<std::pair<std::string, std::function<void(const std::any&)>>> messages;
};

namespace {

using engine_detail::EngineState;

// Runs user code and logs what it throws under the call's name. The second handler catches values
// not derived from std::exception.
template <class F>
void Guarded(Component* c, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Debug::LogException(std::string(what) + ": " + e.what(), c);
  } catch (...) {
    Debug::LogException(std::string(what) + ": unknown exception", c);
  }
}

// Only a component whose destruction has begun can be dead (CallDestroy and Kill set
// destroying_ first), so the others' life records are not read.
bool Alive(const Component* c, bool destroying) { return !destroying || c->IsAlive(); }

}  // namespace

// Whether the component's type overrides a call. GCC gives the address a virtual call would
// reach; elsewhere every call counts as overridden (correct, only slower).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
using CallFn = void (*)(Component*);
#define RT_OVERRIDES(c, member) ((CallFn)((c)->*(&Component::member)) != (CallFn)(&Component::member))
#else
#define RT_OVERRIDES(c, member) true
#endif

// ---- engine calls ----

void ComponentCalls::Activate(Component* c) {
  if (!c->awoken_) {
    // Set before Awake runs, so activating the object again from inside Awake does not call it
    // twice.
    c->awoken_ = true;
    // Noted before Awake, because Awake itself can switch the component on or off and so reach
    // Enable or Disable.
    c->callsOnEnable_ = RT_OVERRIDES(c, OnEnable);
    c->callsOnDisable_ = RT_OVERRIDES(c, OnDisable);
    Guarded(c, "Awake", [c] { c->Awake(); });
  }
  // Awake may have destroyed or disabled the component, or switched its object off, so all three
  // are asked again.
  if (Alive(c, c->destroying_) && c->enabled_ && c->gameObject_->activeInHierarchy_) Enable(c);
}

#undef RT_OVERRIDES
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// Disable comes first, so delayed calls added by OnDisable are cancelled too. SetEnabled(false)
// uses Disable alone and leaves routines and delayed calls in place.
void ComponentCalls::Deactivate(Component* c) {
  Disable(c);
  c->StopAllRoutines();
  CancelInvokes(c);
}

void ComponentCalls::Enable(Component* c) {
  // live_ pairs the calls: a second Enable without a Disable between them does nothing.
  if (c->live_) return;
  c->live_ = true;
  if (c->callsOnEnable_) Guarded(c, "OnEnable", [c] { c->OnEnable(); });
  // OnEnable may have switched the component off or destroyed it; it must then not be queued or
  // updated.
  if (!c->live_ || !Alive(c, c->destroying_)) return;
  EngineState* s = engine_detail::Current();
  if (!s) return;
  if (c->started_) {
    s->AddActive(c);
  } else if (!c->inStartQueue_) {
    // Disable does not take the component out of the queue. Switched on, off and on again before
    // its first frame, it still has one entry and gets one Start.
    c->inStartQueue_ = true;
    s->startQueue.emplace_back(c);
  }
}

void ComponentCalls::Disable(Component* c) {
  if (!c->live_) return;
  // Cleared before OnDisable, so a nested call to Disable returns at once.
  c->live_ = false;
  if (c->active_)
    if (EngineState* s = engine_detail::Current()) s->RemoveActive(c);
  if (c->callsOnDisable_) Guarded(c, "OnDisable", [c] { c->OnDisable(); });
}

void ComponentCalls::CallStart(Component* c) {
  // Cleared even when Start is not made now: a component disabled while waiting can then queue
  // again when it is next enabled.
  c->inStartQueue_ = false;
  if (c->started_ || !c->live_ || !c->IsAlive()) return;
  // Set before the call, so a Start that throws is not tried again.
  c->started_ = true;
  Guarded(c, "Start", [c] { c->Start(); });
  // Start may have disabled or destroyed the component, which then stays out of the update lists.
  if (c->live_ && c->IsAlive())
    if (EngineState* s = engine_detail::Current()) s->AddActive(c);
}

void ComponentCalls::CallUpdate(Component* c) { Guarded(c, "Update", [c] { c->Update(); }); }
void ComponentCalls::CallLateUpdate(Component* c) {
  Guarded(c, "LateUpdate", [c] { c->LateUpdate(); });
}
void ComponentCalls::CallFixedUpdate(Component* c) {
  Guarded(c, "FixedUpdate", [c] { c->FixedUpdate(); });
}

// The order matters. destroying_ comes first and blocks a second destruction, new routines and
// SetEnabled's calls. OnDisable and OnDestroy then run while the component still reads as alive,
// and only after them is it marked dead.
void ComponentCalls::CallDestroy(Component* c) {
  if (c->destroying_ || !c->IsAlive()) return;
  c->destroying_ = true;
  Deactivate(c);
  if (c->awoken_) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
  c->StopAllRoutines();  // OnDestroy cannot start one (the component is inactive), but be sure
  // Invoke asks only whether the component is alive, so OnDestroy can still add delayed calls;
  // this cancels them.
  CancelInvokes(c);
  c->MarkDead();
  if (c->gameObject_) c->gameObject_->StampComponents();
  // The destructor counts only components still alive, so one marked dead here is not counted
  // twice.
  ++deaths;
}

uint64_t ComponentDeaths() { return ComponentCalls::deaths; }

void ComponentCalls::CallPause(Component* c, bool paused) {
  Guarded(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
}

void ComponentCalls::CallQuit(Component* c) {
  Guarded(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
}

void ComponentCalls::CancelInvokes(Component* c) {
  // invoked_ spares a component that never used delayed calls the scan of the shared list.
  if (!c->invoked_) return;
  EngineState* s = engine_detail::Current();
  if (!s) return;
  // Entries are marked and not erased, so the list keeps its length and order during a cancel.
  for (auto& e : s->invokes)
    if (e.raw == c) e.cancelled = true;
  c->invoked_ = false;  // all its calls are cancelled; a new one notes itself again
}

// ---- Component ----

Component::Component(const Component& other)
    : Object(other), enabled_(other.enabled_), executionOrder_(other.executionOrder_) {}

void Component::SetExecutionOrder(int order) {
  if (executionOrder_ == order) return;
  // Outside the update lists there is no place to change, and the stored order is enough.
  if (!active_) {
    executionOrder_ = order;
    return;
  }
  // Taking its new place counts as a new activation.
  EngineState* s = engine_detail::Current();
  if (s) s->RemoveActive(this);
  executionOrder_ = order;
  if (s) s->AddActive(this);
}

Component::Component() = default;
// A component freed while its handles still read it as live (an engine torn down with it) dies
// here, for the count as well.
Component::~Component() {
  if (IsAlive()) ++ComponentCalls::deaths;
}

Transform* Component::GetTransform() const {
  return gameObject_ ? gameObject_->GetTransform() : nullptr;
}

const std::string& Component::Tag() const {
  // Tag returns a reference, so the value for a component without an object has to outlive the
  // call.
  static const std::string kNone;
  return gameObject_ ? gameObject_->Tag() : kNone;
}

bool Component::CompareTag(std::string_view tag) const { return Tag() == tag; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Stamped ahead of the checks below, as the flag has changed even when no engine call follows.
  if (gameObject_) gameObject_->StampComponents();
  // Before Awake only the flag is kept; Activate reads it when the object becomes active.
  if (!IsAlive() || destroying_ || !awoken_ || !gameObject_ || !gameObject_->activeInHierarchy_) return;
  if (enabled) {
    ComponentCalls::Enable(this);
  } else {
    ComponentCalls::Disable(this);
  }
}

bool Component::IsActiveAndEnabled() const {
  return IsAlive() && enabled_ && gameObject_ && gameObject_->activeInHierarchy_;
}

void Component::DestroyNow() {
  if (destroying_ || !IsAlive()) return;
  ComponentCalls::CallDestroy(this);
  GameObject* go = gameObject_;
  EngineState* s = engine_detail::Current();
  auto& list = go->components_;
  // Looked up only after CallDestroy, whose user code may have changed the list and made an
  // earlier iterator invalid.
  auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
  if (it == list.end()) return;
  // Ownership is taken before the erase; otherwise erasing the entry would free this component
  // while its own method still runs.
  std::unique_ptr<Component> owned = std::move(*it);
  list.erase(it);
  go->StampComponents();
  if (s && !s->asleep.empty()) s->asleep.erase(this);
  // The engine takes over the memory here. Without one it is freed on return, so nothing after
  // this point may touch a member.
  if (s) s->Bury(std::move(owned));
  // Without an engine the memory goes with `owned` here; nothing can still be walking.
}

// ---- routines ----

RoutineHandle Component::StartRoutine(Routine routine) {
  EngineState* s = engine_detail::Current();
  // A routine that is not valid gives an empty handle without logging an error.
  if (!routine.Valid()) return RoutineHandle();
  if (!s || !IsAlive() || destroying_ || !gameObject_ || !gameObject_->activeInHierarchy_) {
    Debug::LogError("A routine could not be started: its host \"" + Name() +
                        "\" is destroyed or its object is inactive",
                    this);
    return RoutineHandle();
  }
  return s->routines.Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  routine_detail::RoutineState* st = handle.State();
  // The host check keeps a component from stopping a routine that another one started.
  if (st && st->host == this && handle.IsRunning()) st->scheduler->Stop(st);
}

void Component::StopAllRoutines() {
  if (!routines_) return;
  routines_->scheduler->StopAll(this);
}

int Component::RunningRoutineCount() const {
  int n = 0;
  for (auto* r = routines_; r; r = r->next) ++n;
  return n;
}

// ---- delayed calls ----

void Component::RegisterInvokable(std::string name, std::function<void()> method) {
  if (!tables_) tables_ = std::make_unique<Tables>();
  // A known name gets the new function in place, so the table holds one entry a name.
  for (auto& [n, m] : tables_->invokables)
    if (n == name) {
      m = std::move(method);
      return;
    }
  tables_->invokables.emplace_back(std::move(name), std::move(method));
}

void Component::Invoke(std::string_view name, float seconds) { InvokeRepeating(name, seconds, 0); }

void Component::Invoke(std::string name, float seconds, std::function<void()> method) {
  EngineState* s = engine_detail::Current();
  if (!s || !IsAlive() || !method) return;
  // The due time is absolute: 1.5 seconds asked at time 10 is due at 11.5, and a negative delay is
  // due at 10. The Ref tells whether the component still lives, while the raw pointer is what
  // cancels compare.
  s->invokes.push_back({Ref<Component>(this), this, std::move(name), std::move(method),
                        s->time.time + std::max(seconds, 0.0f), 0, false});
  invoked_ = true;
}

void Component::InvokeRepeating(std::string_view name, float seconds, float repeatRate) {
  EngineState* s = engine_detail::Current();
  if (!s || !IsAlive()) return;
  const std::function<void()>* method = nullptr;
  if (tables_)
    for (auto& [n, m] : tables_->invokables)
      if (n == name) method = &m;
  if (!method || !*method) {
    Debug::LogError("Invoke: \"" + std::string(name) + "\" is not an invokable method of " + Name(),
                    this);
    return;
  }
  // The entry takes a copy of the function, so registering the name again does not change calls
  // already pending.
  s->invokes.push_back({Ref<Component>(this), this, std::string(name), *method,
                        s->time.time + std::max(seconds, 0.0f), repeatRate, false});
  invoked_ = true;
}

void Component::CancelInvoke() { ComponentCalls::CancelInvokes(this); }

void Component::CancelInvoke(std::string_view name) {
  EngineState* s = engine_detail::Current();
  if (!s) return;
  // invoked_ stays set, since calls under other names may still be pending.
  for (auto& e : s->invokes)
    if (e.raw == this && e.name == name) e.cancelled = true;
}

bool Component::IsInvoking() const {
  EngineState* s = engine_detail::Current();
  if (!s) return false;
  // Cancelled entries can still be in the list, and so can those of a component that is gone;
  // neither counts.
  for (auto& e : s->invokes)
    if (e.raw == this && !e.cancelled && e.host) return true;
  return false;
}

bool Component::IsInvoking(std::string_view name) const {
  EngineState* s = engine_detail::Current();
  if (!s) return false;
  for (auto& e : s->invokes)
    if (e.raw == this && !e.cancelled && e.host && e.name == name) return true;
  return false;
}

// ---- messages ----

void Component::RegisterMessage(std::string name, std::function<void(const std::any&)> handler) {
  if (!tables_) tables_ = std::make_unique<Tables>();
  // A name registered again replaces its handler, so a message reaches one handler a component.
  for (auto& [n, h] : tables_->messages)
    if (n == name) {
      h = std::move(handler);
      return;
    }
  tables_->messages.emplace_back(std::move(name), std::move(handler));
}

void Component::SendMessage(std::string_view name, const std::any& arg) const {
  if (gameObject_) gameObject_->SendMessage(name, arg);
}

void Component::BroadcastMessage(std::string_view name, const std::any& arg) const {
  if (gameObject_) gameObject_->BroadcastMessage(name, arg);
}

bool Component::HandlesMessage(std::string_view name) const {
  if (!tables_) return false;
  // The same test as in OnMessage, so the two agree: a name registered with an empty function
  // counts as not handled.
  for (const auto& [n, h] : tables_->messages)
    if (n == name && h) return true;
  return false;
}

bool Component::OnMessage(std::string_view name, const std::any& arg) {
  if (!tables_) return false;
  for (auto& [n, h] : tables_->messages)
    if (n == name && h) {
      auto handler = h;  // the handler may re-register itself
      handler(arg);
      return true;
    }
  return false;
}

}  // namespace rt
