#pragma once
// The engine: owns the world (scene objects, components, routines, scenes, time) and runs it
// frame by frame on the main thread. One Engine is current at a time (the last one made); the
// static facades (GameObject::Create, Time, SceneManager, Object::Destroy) act on it.
//
// One frame (RunFrame), in order:
//   1. time: read the clock; unscaled delta = clock difference; scaled delta = unscaled delta
//      clamped to the maximum delta, times the time scale; frame count + 1
//   2. hook FrameStart
//   3. queued scene loads (a load requested during frame N is carried out in frame N+1)
//   4. Start for every component enabled since the last frame (repeated while Starts enable more)
//   5. FixedUpdate, once per whole fixed step that scaled time has passed; hook AfterFixedStep
//      after each step (trigger checks)
//   6. hook BeforeUpdate, then Update on every started, enabled, active component
//   7. hook AfterUpdate (the main-thread dispatch point)
//   8. delayed calls (Invoke) that are due
//   9. routines: next-frame waits of the previous frame, then due timed / condition / operation
//      waits, then waiters of routines that ended
//  10. LateUpdate, then hook AfterLateUpdate
//  11. routines waiting for the end of the frame; hook FrameEnd
//  12. the safe point: due delayed destroys and queued destroys are carried out; the memory of
//      everything destroyed this frame is released
//
// Components enabled in the middle of a frame get their Start (and first Update) next frame.
// A routine wait begun in any phase of frame N (or between frames N and N+1) resumes in frame
// N+1 at the earliest; only the end-of-frame wait and the end of an awaited routine can resume
// within the frame they were begun in.
// Tree changes (new objects, re-parenting, activation, immediate destroys) apply at once; every
// walk of the engine runs on a snapshot, and memory is released only at the safe point (12).
// Objects made by a scene builder wake (Awake/OnEnable) as their components are added.
// Application quit: RequestQuit() asks the owner's loop to stop; Shutdown() then calls
// OnApplicationQuit on every component and destroys everything.

#include <functional>
#include <memory>

#include "runtime/base/signal.h"

namespace rt {

class FrameClock;
namespace engine_detail {
struct EngineState;
EngineState* Current();
}

enum class FramePhase {
  FrameStart,
  BeforeUpdate,
  AfterUpdate,
  AfterLateUpdate,
  FrameEnd,
  AfterFixedStep
};
inline constexpr int kFramePhaseCount = 6;

class Engine {
 public:
  // The clock must outlive the engine; null means the steady clock.
  explicit Engine(FrameClock* clock = nullptr);
  ~Engine();  // destroys every object (OnDisable, OnDestroy) and ends every routine
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();

  void RunFrame();

  // `hook` runs at `phase` of every frame until the connection is ended. Exceptions are logged.
  Connection AddFrameHook(FramePhase phase, std::function<void()> hook);

  void RequestQuit();
  bool QuitRequested() const;
  // OnApplicationQuit to every awake component on an active object, then every object is
  // destroyed. Runs once; later frames do nothing.
  void Shutdown();
  // True from the start of Shutdown (singletons stop making themselves then).
  bool IsQuitting() const;

  // OnApplicationPause(paused) to every awake component on an active object, when it changes.
  // Frames keep running if the owner keeps calling RunFrame.
  void SetApplicationPause(bool paused);
  bool IsPaused() const;

  int ObjectCount() const;        // live scene objects
  int ActiveComponentCount() const;  // components that get Update
  int RunningRoutineCount() const;

 private:
  friend engine_detail::EngineState* engine_detail::Current();

  void RunPhaseHooks(FramePhase phase);
  void AdvanceTime();
  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  void RunInvokes();
  void RunSafePoint();
  void DestroyEverything();

  std::unique_ptr<engine_detail::EngineState> state_;
  Engine* previous_;
  ScopedConnection appQuit_;
  ScopedConnection appPause_;
};

}  // namespace rt
