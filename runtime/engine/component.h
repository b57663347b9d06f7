#pragma once
// Components: the behaviour attached to scene objects. User components derive from Component
// and override the calls they need. The frame loop makes them in this order (see engine.h):
//
//   Awake        once, when the component first is on an active object (at AddComponent if the
//                object is active, otherwise when it becomes active)
//   OnEnable     each time it becomes enabled on an active object (after Awake the first time)
//   Start        once, at the start of the first frame in which it is enabled, before its
//                first FixedUpdate/Update
//   FixedUpdate, Update, LateUpdate   every frame while enabled on an active object
//   OnDisable    each time it stops being enabled-and-active (also before destruction)
//   OnDestroy    once, at destruction, if Awake was called
//   OnApplicationPause(bool), OnApplicationQuit   to every awake component on an active object
//
// Setting enabled or active to the value it already has calls nothing. Exceptions thrown by a
// call are caught and logged; they never cross the frame loop.
//
// A component is called in FixedUpdate, Update and LateUpdate only for the calls its type
// overrides (an idle component costs the frame nothing). Within a phase, components run by their
// execution order (lower first, 0 by default), and in the order they became active within one
// order.
//
// Copies for Instantiate: a component whose type is registered with its description
// (RT_COMPONENT, runtime/engine/templates/component_types.h) is copied member by member through
// it, the default. Clone() is the explicit path and comes first: derive through
// Cloneable<YourType> to get a Clone() made from your copy constructor. A component with
// neither makes Instantiate fail with an error naming it.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/object.h"
#include "runtime/engine/routine.h"

namespace rt {

class GameObject;
class Transform;
struct ComponentCalls;

namespace routine_detail {
struct Scheduler;
}
namespace engine_detail {
struct EngineState;
class UpdateList;
}
class Engine;

class Component : public Object {
 public:
  ~Component() override;

  GameObject* GetGameObject() const { return gameObject_; }
  Transform* GetTransform() const;
  const std::string& Tag() const;
  bool CompareTag(std::string_view tag) const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy, and not destroyed.
  bool IsActiveAndEnabled() const;

  // Lower runs first in every phase; equal orders keep the order of activation.
  int ExecutionOrder() const { return executionOrder_; }
  void SetExecutionOrder(int order);

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Routines hosted here. Starting needs an active object and a live component: otherwise an
  // error is logged, the routine is discarded and an empty (done) handle returned.
  RoutineHandle StartRoutine(Routine routine);
  RoutineHandle StartCoroutine(Routine routine) { return StartRoutine(std::move(routine)); }
  void StopRoutine(const RoutineHandle& handle);
  void StopCoroutine(const RoutineHandle& handle) { StopRoutine(handle); }
  // Stops the routines started on this component, and no others.
  void StopAllRoutines();
  void StopAllCoroutines() { StopAllRoutines(); }
  int RunningRoutineCount() const;

  // Delayed calls by name in scaled time. A name must be registered first (or passed with its
  // function). Due calls are skipped on a disabled component; deactivating the object or
  // destroying the component cancels them.
  void RegisterInvokable(std::string name, std::function<void()> method);
  void Invoke(std::string_view name, float seconds);
  void Invoke(std::string name, float seconds, std::function<void()> method);
  // First call after `seconds`, then every `repeatRate` seconds (a rate <= 0 means once).
  void InvokeRepeating(std::string_view name, float seconds, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view name) const;

  // Messages by name: a receiver overrides OnMessage or registers a handler. No receiver needed.
  void RegisterMessage(std::string name, std::function<void(const std::any&)> handler);
  void SendMessage(std::string_view name, const std::any& arg = {}) const;
  void BroadcastMessage(std::string_view name, const std::any& arg = {}) const;
  // Returns whether the message was handled. The default looks the name up in the table.
  virtual bool OnMessage(std::string_view name, const std::any& arg);
  // Whether OnMessage handles the name, without handling it. A class that overrides OnMessage
  // overrides this too (template compiles ask it of every event handler name).
  virtual bool HandlesMessage(std::string_view name) const;

  virtual std::unique_ptr<Component> Clone() const { return nullptr; }

 protected:
  Component();
  // Copies the user-visible state (name, enabled), not the engine's bookkeeping.
  Component(const Component& other);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend struct ComponentCalls;
  friend struct routine_detail::Scheduler;
  friend struct engine_detail::EngineState;
  friend class Engine;
  struct Tables;
  friend class engine_detail::UpdateList;

  void DestroyNow() override;

  // What switching an object on or off reads comes first, side by side.
  GameObject* gameObject_ = nullptr;
  routine_detail::RoutineState* routines_ = nullptr;  // routines hosted here, a linked list
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable delivered, OnDisable not yet
  bool inStartQueue_ = false;
  bool destroying_ = false;
  bool active_ = false;  // started, enabled, active: in the update lists of its calls
  // Whether the type overrides OnEnable / OnDisable (noted at Awake): an empty call is skipped
  // without reading the call table.
  bool callsOnEnable_ = true;
  bool callsOnDisable_ = true;
  bool invoked_ = false;  // may have delayed calls pending: a cancel has the list to scan
  int executionOrder_ = 0;
  uint64_t activationSeq_ = 0;
  int updateIndex_[3] = {-1, -1, -1};  // place in each phase list (engine_detail::UpdateList)
  std::unique_ptr<Tables> tables_;
};

using Behaviour = Component;
using MonoBehaviour = Component;

// Gives T a Clone() that copy-constructs T.
template <class T, class Base = Component>
class Cloneable : public Base {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<T>(static_cast<const T&>(*this));
  }

 protected:
  using Base::Base;
};

}  // namespace rt

#include "runtime/engine/game_object.h"
