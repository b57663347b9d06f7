#pragma once
// Internal to the engine: the world an Engine owns. Included by the engine's own .cpp files only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/base/signal.h"
#include "runtime/engine/frame_clock.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/routine_scheduler.h"
#include "runtime/engine/scene.h"
#include "runtime/engine/scene_manager.h"

namespace rt {
namespace engine_detail {

struct TimeState {
  double startReal = 0;
  double lastNow = 0;
  double delta = 0;
  double unscaledDelta = 0;
  double time = 0;
  double unscaledTime = 0;
  double levelLoadTime = 0;
  double fixedTime = 0;
  double fixedDelta = 0.02;
  double maximumDelta = 1.0 / 3.0;
  float timeScale = 1;
  int64_t frameCount = 0;
};

struct SceneData {
  int handle;
  std::string name;
  ObjectList roots;
};

struct InvokeEntry {
  Ref<Component> host;
  Component* raw;  // identity for lookups; compared only
  std::string name;
  std::function<void()> method;
  double due;
  float rate;
  bool cancelled = false;
};

struct PendingLoad {
  std::string name;
  LoadSceneMode mode;
  AsyncOperationPtr op;  // null for a synchronous load
  int stage = 0;
};

struct DelayedDestroy {
  Ref<Object> object;
  double due;
};

enum UpdatePhase { kFixedUpdatePhase, kUpdatePhase, kLateUpdatePhase, kUpdatePhaseCount };

// The components called in one phase, by execution order and then activation. Removal leaves a
// hole; additions wait until the next walk begins (a component activated during a walk is first
// called by the next one). Holes close and additions merge in Flush, never during a walk.
class UpdateList {
 public:
  explicit UpdateList(int phase) : phase_(phase) {}
  void Add(Component* c, bool asleep);
  void Remove(Component* c);
  // Marks the component's entry asleep or awake in place (EngineState::SetAsleep keeps the state).
  void MarkAsleep(Component* c, bool asleep);
  void Flush();
  size_t Size() const { return items_.size(); }
  // Null for a removed or sleeping entry.
  Component* At(size_t i) const {
    Component* c = items_[i];
    return (reinterpret_cast<uintptr_t>(c) & kAsleepBit) ? nullptr : c;
  }

 private:
  // A sleeping entry keeps its place with the pointer's low bit set, so the walk skips it
  // without reading the component.
  static constexpr uintptr_t kAsleepBit = 1;
  static Component* Entry(Component* c, bool asleep) {
    return asleep ? reinterpret_cast<Component*>(reinterpret_cast<uintptr_t>(c) | kAsleepBit) : c;
  }
  static Component* Bare(Component* e) {
    return reinterpret_cast<Component*>(reinterpret_cast<uintptr_t>(e) & ~kAsleepBit);
  }

  int phase_;
  std::vector<Component*> items_;    // null = removed; the low bit set = asleep
  std::vector<Component*> pending_;  // null = removed before it joined; the low bit set = asleep
  bool holes_ = false;
};

struct EngineState {
  FrameClock* clock = nullptr;
  std::unique_ptr<FrameClock> ownClock;
  TimeState time;

  std::vector<std::unique_ptr<GameObject>> objects;
  std::vector<std::unique_ptr<Object>> graveyard;  // freed at the safe point
  // Started, enabled, active components, in the lists of the calls their types override.
  UpdateList updateLists[kUpdatePhaseCount] = {UpdateList(kFixedUpdatePhase),
                                               UpdateList(kUpdatePhase), UpdateList(kLateUpdatePhase)};
  int activeCount = 0;
  uint64_t nextActivationSeq = 1;
  // Components with a sleeping call (update_sleep.h): one bit per phase, and the instance id, so
  // that an address freed and taken again by another component reads awake.
  struct Asleep {
    int id;
    uint8_t phases;
  };
  std::unordered_map<const Component*, Asleep> asleep;
  uint8_t AsleepPhases(const Component* c) const;
  void SetAsleep(Component* c, int phase, bool sleeping);
  // Wakes every sleeping call of the components on `top` and below it (a move to another parent).
  void WakeBelow(const GameObject* top);
  std::vector<Component*> waking;  // WakeBelow's buffer, kept
  std::vector<Ref<Component>> startQueue;
  std::vector<Ref<Object>> destroyQueue;
  std::vector<DelayedDestroy> delayedDestroys;
  std::vector<InvokeEntry> invokes;
  routine_detail::Scheduler routines;

  std::vector<SceneData> scenes;  // loaded, in load order
  SceneData dontDestroyOnLoad{-1, "DontDestroyOnLoad", {}};
  int activeScene = 0;
  int buildingScene = 0;
  int nextSceneHandle = 1;
  std::map<std::string, SceneBuilder, std::less<>> builders;
  std::vector<PendingLoad> pendingLoads;
  Signal<void(Scene, LoadSceneMode)> sceneLoaded;
  Signal<void(Scene)> sceneUnloaded;

  Signal<void()> hooks[kFramePhaseCount];
  bool inFrame = false;
  bool quitRequested = false;
  bool quitting = false;
  bool paused = false;
  bool shutDown = false;

  double RealNow() const { return clock->Now() - time.startReal; }
  SceneData* FindScene(int handle);
  SceneData& CreationScene();
  void AddActive(Component* c);
  void RemoveActive(Component* c);
  void Bury(std::unique_ptr<Object> object) { graveyard.push_back(std::move(object)); }
};

EngineState* Current();
// Carries out the scene loads that are due (frame start).
void ProcessSceneLoads(EngineState& s);

}  // namespace engine_detail

// Calls into components on the engine's behalf, each guarded so an exception is logged and
// goes no further.
struct ComponentCalls {
  static void Activate(Component* c);    // Awake if needed, then Enable if enabled
  static void Deactivate(Component* c);  // Disable, stop routines, cancel delayed calls
  static void Enable(Component* c);
  static void Disable(Component* c);
  static void CallStart(Component* c);
  static void CallUpdate(Component* c);
  static void CallLateUpdate(Component* c);
  static void CallFixedUpdate(Component* c);
  static void CallDestroy(Component* c);
  static void CallPause(Component* c, bool paused);
  static void CallQuit(Component* c);
  static void CancelInvokes(Component* c);
  static bool Awoken(const Component* c) { return c->awoken_; }
  static void Kill(Component* c) {
    c->destroying_ = true;  // dead only once this is set (see the activation walk)
    c->MarkDead();
    if (c->gameObject_) c->gameObject_->StampComponents();
    ++deaths;
  }
  // Every component's death goes through CallDestroy or Kill (component_deaths.h).
  static inline uint64_t deaths = 0;
};

}  // namespace rt
