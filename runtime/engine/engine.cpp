/*
 * Runs the world one frame at a time: time moves on first, then scene loads, starts, updates,
 * delayed calls and routines take their turns between hooks, and destroyed objects are freed last.
 * The phases share one EngineState, reached through g_current by code that holds no Engine.
 * Components join and leave the update lists through AddActive and RemoveActive, but a list is
 * reordered only in Flush, just before its walk. Callbacks may create or destroy objects, so walks
 * use handles, fixed counts or lists with holes.
 */
#include "runtime/engine/engine.h"

#include "runtime/engine/application.h"
#include "runtime/engine/preferences.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "runtime/engine/engine_state.h"
#include "runtime/engine/log.h"
#include "runtime/engine/update_sleep.h"

namespace rt {
namespace {

// A new engine takes this place and its destructor hands it back to the one before; RunFrame
// borrows it for one frame.
Engine* g_current = nullptr;

// Every awake component on an active object, a node before its children, scenes in load order.
std::vector<Ref<Component>> LiveComponents(engine_detail::EngineState& s) {
  // Handles, not pointers: a pause or quit callback may destroy a component further down the list,
  // whose handle then reads null.
  std::vector<Ref<Component>> out;
  std::vector<engine_detail::SceneData*> scenes;
  for (auto& scene : s.scenes) scenes.push_back(&scene);
  scenes.push_back(&s.dontDestroyOnLoad);
  struct Walk {
    static void Visit(GameObject* g, std::vector<Ref<Component>>& out) {
      if (!g->ActiveInHierarchy()) return;
      for (const auto& c : g->Components())
        if (c->IsAlive() && ComponentCalls::Awoken(c.get())) out.emplace_back(c.get());
      for (GameObject* child : g->ChildrenView()) Visit(child, out);
    }
  };
  for (auto* scene : scenes)
    for (GameObject* root : scene->roots) Walk::Visit(root, out);
  return out;
}

}  // namespace

namespace engine_detail {

EngineState* Current() { return g_current ? g_current->state_.get() : nullptr; }

SceneData* EngineState::FindScene(int handle) {
  if (handle == dontDestroyOnLoad.handle) return &dontDestroyOnLoad;
  for (auto& s : scenes)
    if (s.handle == handle) return &s;
  return nullptr;
}

// Uses the scene being built, else the active one; a buildingScene of 0 means none is being built.
// If the chosen handle is gone, the first loaded scene becomes active. With no scenes, as in the
// Engine constructor, "Untitled" is made, with handle 1 in a new engine.
SceneData& EngineState::CreationScene() {
  if (SceneData* s = FindScene(buildingScene != 0 ? buildingScene : activeScene)) return *s;
  if (scenes.empty()) {
    scenes.push_back({nextSceneHandle++, "Untitled", {}});
  }
  activeScene = scenes.front().handle;
  return scenes.front();
}

namespace {

// Which of the per-frame calls the component's type overrides, one bit per UpdatePhase.
// GCC gives the address a virtual call would reach; elsewhere every call is taken as overridden
// (correct, only slower).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
using PhaseFn = void (*)(Component*);
#define RT_OVERRIDES(c, member) ((PhaseFn)((c)->*(&Component::member)) != (PhaseFn)(&Component::member))
#else
#define RT_OVERRIDES(c, member) true
#endif

}  // namespace

// Repeated calls do nothing, so activeCount counts each component once, even one that overrides no
// per-frame call. The fresh sequence number puts a reactivated component behind others of equal
// execution order.
void EngineState::AddActive(Component* c) {
  if (c->active_) return;
  c->active_ = true;
  ++activeCount;
  c->activationSeq_ = nextActivationSeq++;
  const uint8_t sleeping = asleep.empty() ? 0 : AsleepPhases(c);
  if (RT_OVERRIDES(c, FixedUpdate)) updateLists[kFixedUpdatePhase].Add(c, sleeping & (1u << kFixedUpdatePhase));
  if (RT_OVERRIDES(c, Update)) updateLists[kUpdatePhase].Add(c, sleeping & (1u << kUpdatePhase));
  if (RT_OVERRIDES(c, LateUpdate)) updateLists[kLateUpdatePhase].Add(c, sleeping & (1u << kLateUpdatePhase));
}

#undef RT_OVERRIDES
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

void EngineState::RemoveActive(Component* c) {
  if (!c->active_) return;
  c->active_ = false;
  --activeCount;
  for (auto& list : updateLists) list.Remove(c);
}

uint8_t EngineState::AsleepPhases(const Component* c) const {
  auto it = asleep.find(c);
  return it != asleep.end() && it->second.id == c->GetInstanceID() ? it->second.phases : 0;
}

// Flips one phase bit. Update is 2 and LateUpdate 4, so a component asleep in both holds 6, and
// waking Update leaves 4. An entry that reaches 0 is erased, which keeps the asleep.empty()
// shortcuts elsewhere useful.
void EngineState::SetAsleep(Component* c, int phase, bool sleeping) {
  const auto bit = static_cast<uint8_t>(1u << phase);
  uint8_t phases = AsleepPhases(c);
  if (((phases & bit) != 0) == sleeping) return;
  phases = static_cast<uint8_t>(phases ^ bit);
  if (phases)
    asleep[c] = {c->GetInstanceID(), phases};
  else
    asleep.erase(c);
  // In a list only while active; otherwise the bit is read when it joins one.
  if (c->updateIndex_[phase] != -1) updateLists[phase].MarkAsleep(c, sleeping);
}

void EngineState::WakeBelow(const GameObject* top) {
  // The sleepers are few and shallow: walking up from each costs less than the subtree's walk.
  waking.clear();
  for (const auto& [c, state] : asleep)
    for (const GameObject* go = c->GetGameObject(); go; go = go->Parent())
      if (go == top) {
        // Collected first, because SetAsleep erases from the map this loop is iterating.
        waking.push_back(const_cast<Component*>(c));
        break;
      }
  for (Component* c : waking)
    for (int phase = 0; phase < kUpdatePhaseCount; ++phase) SetAsleep(c, phase, false);
  waking.clear();
}

// updateIndex_: >= 0 a place in items_, <= -2 a place in pending_ (-2 - index), -1 not here.
void UpdateList::Add(Component* c, bool asleep) {
  // With three entries already pending the index becomes -5, and -2 - (-5) gives back place 3.
  c->updateIndex_[phase_] = -2 - static_cast<int>(pending_.size());
  pending_.push_back(Entry(c, asleep));
}

void UpdateList::MarkAsleep(Component* c, bool asleep) {
  const int at = c->updateIndex_[phase_];
  if (at >= 0)
    items_[at] = Entry(c, asleep);
  else if (at <= -2)
    pending_[-2 - at] = Entry(c, asleep);
}

void UpdateList::Remove(Component* c) {
  int& at = c->updateIndex_[phase_];
  if (at >= 0) {
    // A null keeps the other places and indices as they are, so a component may be removed in the
    // middle of a walk.
    items_[at] = nullptr;
    holes_ = true;
  } else if (at <= -2) {
    pending_[-2 - at] = nullptr;
  }
  at = -1;
}

// Closes holes, sorts the newcomers in and renumbers. Walks hold plain positions, so it must run
// only between them. `from` is the first place whose stored index may be wrong; everything before
// it is left untouched.
void UpdateList::Flush() {
  if (pending_.empty() && !holes_) return;
  size_t from = items_.size();
  if (holes_) {
    std::erase(items_, nullptr);
    holes_ = false;
    from = 0;
  }
  std::erase(pending_, nullptr);
  if (!pending_.empty()) {
    auto before = [](Component* ea, Component* eb) {
      const Component* a = Bare(ea);
      const Component* b = Bare(eb);
      return a->executionOrder_ != b->executionOrder_ ? a->executionOrder_ < b->executionOrder_
                                                      : a->activationSeq_ < b->activationSeq_;
    };
    // Pending entries are in activation order already; sort them by order, then merge.
    std::stable_sort(pending_.begin(), pending_.end(), before);
    // Newcomers that belong at the end are simply appended. With orders 0, 0, 5 in place, a later
    // 5 goes behind them and only its index is written, while a later 0 needs the merge.
    if (items_.empty() || !before(pending_.front(), items_.back())) {
      from = std::min(from, items_.size());
      items_.insert(items_.end(), pending_.begin(), pending_.end());
    } else {
      std::vector<Component*> merged;
      merged.reserve(items_.size() + pending_.size());
      std::merge(items_.begin(), items_.end(), pending_.begin(), pending_.end(),
                 std::back_inserter(merged), before);
      items_ = std::move(merged);
      from = 0;
    }
    pending_.clear();
  }
  for (size_t i = from; i < items_.size(); ++i) Bare(items_[i])->updateIndex_[phase_] = static_cast<int>(i);
}

}  // namespace engine_detail

Engine::Engine(FrameClock* clock) : state_(std::make_unique<engine_detail::EngineState>()), previous_(g_current) {
  auto& s = *state_;
  if (!clock) {
    s.ownClock = std::make_unique<SteadyClock>();
    clock = s.ownClock.get();
  }
  s.clock = clock;
  s.time.startReal = s.time.lastNow = clock->Now();
  s.routines.engine = &s;
  g_current = this;
  s.CreationScene();  // there is always an active scene
  // The application's own quit and pause requests reach this engine.
  appQuit_ = Application::QuitRequested().Connect([this] { RequestQuit(); });
  appPause_ = Application::PauseChanged().Connect([this](bool paused) { SetApplicationPause(paused); });
}

Engine::~Engine() {
  g_current = this;  // teardown callbacks see this engine
  // The objects go while state_ and g_current still stand, because their OnDisable and OnDestroy
  // callbacks may use both.
  DestroyEverything();
  state_->routines.Clear();
  state_->invokes.clear();
  state_->graveyard.clear();
  state_->objects.clear();
  g_current = previous_;
}

Engine* Engine::Current() { return g_current; }

Connection Engine::AddFrameHook(FramePhase phase, std::function<void()> hook) {
  return state_->hooks[static_cast<int>(phase)].Connect(std::move(hook));
}

void Engine::RequestQuit() { state_->quitRequested = true; }
bool Engine::QuitRequested() const { return state_->quitRequested; }
bool Engine::IsQuitting() const { return state_->quitting; }
bool Engine::IsPaused() const { return state_->paused; }
int Engine::ObjectCount() const { return static_cast<int>(state_->objects.size()); }
int Engine::RunningRoutineCount() const { return state_->routines.running; }

int Engine::ActiveComponentCount() const { return state_->activeCount; }

void Engine::SetApplicationPause(bool paused) {
  auto& s = *state_;
  if (s.paused == paused || s.shutDown) return;
  s.paused = paused;
  for (auto& ref : LiveComponents(s))
    if (Component* c = ref.Get()) ComponentCalls::CallPause(c, paused);
}

void Engine::Shutdown() {
  auto& s = *state_;
  if (s.shutDown || s.quitting) return;
  // Set first, so a quit callback that calls Shutdown again returns at once. shutDown follows only
  // after the teardown, and from then on RunFrame and SetApplicationPause do nothing.
  s.quitting = true;
  Application::SetQuitting(true);
  for (auto& ref : LiveComponents(s))
    if (Component* c = ref.Get()) ComponentCalls::CallQuit(c);
  PlayerPrefs::Save();  // after the quit calls, which may still set preferences
  DestroyEverything();
  s.routines.Clear();
  s.invokes.clear();
  s.graveyard.clear();
  s.shutDown = true;
}

void Engine::DestroyEverything() {
  auto& s = *state_;
  // Roots in order; a destroy may make new objects, so repeat until the world is empty.
  constexpr int kMaxPasses = 8;
  for (int pass = 0; pass < kMaxPasses && !s.objects.empty(); ++pass) {
    // The roots are copied as handles, since each destroy takes its object out of the scene's list
    // and a callback may destroy a root whose turn has not come.
    std::vector<Ref<GameObject>> roots;
    for (auto& scene : s.scenes)
      for (GameObject* r : scene.roots) roots.emplace_back(r);
    for (GameObject* r : s.dontDestroyOnLoad.roots) roots.emplace_back(r);
    for (auto& r : roots)
      if (GameObject* g = r.Get()) Object::DestroyImmediate(g);
  }
  if (!s.objects.empty())
    Debug::LogError("Engine teardown: destroys kept making new objects for " +
                    std::to_string(kMaxPasses) + " passes; " + std::to_string(s.objects.size()) +
                    " objects remain");
  s.destroyQueue.clear();
  s.delayedDestroys.clear();
  s.startQueue.clear();
}

void Engine::RunPhaseHooks(FramePhase phase) {
  auto& hooks = state_->hooks[static_cast<int>(phase)];
  if (hooks.Empty()) return;
  try {
    hooks.Raise();
  } catch (const std::exception& e) {
    Debug::LogException(std::string("Frame hook: ") + e.what());
  } catch (...) {
    Debug::LogException("Frame hook: unknown exception");
  }
}

// Only the scaled side is clamped. If the clock goes from 1.0 to 1.5 with a maximum delta of 1/3
// and a time scale of 2, unscaledDelta is 0.5 and delta about 0.667. A time scale of 0 stops only
// scaled time.
void Engine::AdvanceTime() {
  auto& t = state_->time;
  double now = state_->clock->Now();
  double unscaled = std::max(0.0, now - t.lastNow);
  t.lastNow = now;
  double limited = t.maximumDelta > 0 ? std::min(unscaled, t.maximumDelta) : unscaled;
  t.unscaledDelta = unscaled;
  t.delta = limited * t.timeScale;
  t.unscaledTime += unscaled;
  t.time += t.delta;
  ++t.frameCount;
}

void Engine::RunStarts() {
  auto& s = *state_;
  constexpr int kMaxRounds = 100;
  for (int round = 0; round < kMaxRounds && !s.startQueue.empty(); ++round) {
    std::vector<Ref<Component>> batch = std::move(s.startQueue);
    s.startQueue.clear();
    for (auto& ref : batch)
      if (Component* c = ref.Get()) ComponentCalls::CallStart(c);
  }
  if (!s.startQueue.empty())
    Debug::LogError("Start: components kept enabling more for " + std::to_string(kMaxRounds) +
                    " rounds; " + std::to_string(s.startQueue.size()) + " start next frame");
}

namespace {
template <void (*Call)(Component*)>
void WalkUpdateList(engine_detail::UpdateList& list) {
  // Merges newcomers before the walk. Later additions stay pending, so the count holds; At is
  // asked anew at each place, so a component removed or put to sleep earlier in the walk is
  // skipped.
  list.Flush();
  for (size_t i = 0, n = list.Size(); i < n; ++i)
    if (Component* c = list.At(i)) Call(c);
}
}  // namespace

// Steps while a whole fixedDelta fits into scaled time; the rest carries over. From 0, with steps
// of 0.02 and time at 0.05, it runs at 0.02 and 0.04 and leaves 0.01 for later frames.
void Engine::RunFixedUpdates() {
  auto& s = *state_;
  auto& t = s.time;
  constexpr int kMaxSteps = 50;
  int steps = 0;
  // The small tolerance keeps rounding in the summed times from putting off a step that is just
  // due.
  for (; steps < kMaxSteps && t.fixedTime + t.fixedDelta <= t.time + 1e-9; ++steps) {
    t.fixedTime += t.fixedDelta;
    WalkUpdateList<&ComponentCalls::CallFixedUpdate>(s.updateLists[engine_detail::kFixedUpdatePhase]);
    RunPhaseHooks(FramePhase::AfterFixedStep);
  }
  if (steps == kMaxSteps && t.fixedTime + t.fixedDelta <= t.time + 1e-9) {
    // Left behind, fixed time would never catch up and every later frame would hit the limit.
    Debug::LogWarning("FixedUpdate: " + std::to_string(kMaxSteps) + " steps in one frame; " +
                      std::to_string(static_cast<int64_t>((t.time - t.fixedTime) / t.fixedDelta)) +
                      " more steps skipped");
    // Skips whole steps only, keeping the fraction. With a time scale of 4, a frame clamped to 1/3
    // s adds about 1.333 s: 50 steps reach 1.0, 16 are skipped to 1.32, and about 0.013 stays
    // over.
    t.fixedTime += std::floor((t.time - t.fixedTime) / t.fixedDelta) * t.fixedDelta;
  }
}

namespace {
void SetPhaseAsleep(Component& c, int phase, bool asleep) {
  if (engine_detail::EngineState* s = engine_detail::Current(); s && c.IsAlive()) s->SetAsleep(&c, phase, asleep);
}
bool PhaseAsleep(const Component& c, int phase) {
  const engine_detail::EngineState* s = engine_detail::Current();
  return s && !s->asleep.empty() && (s->AsleepPhases(&c) & (1u << phase)) != 0;
}
}  // namespace

void SetUpdateAsleep(Component& c, bool asleep) { SetPhaseAsleep(c, engine_detail::kUpdatePhase, asleep); }
void SetLateUpdateAsleep(Component& c, bool asleep) { SetPhaseAsleep(c, engine_detail::kLateUpdatePhase, asleep); }
bool UpdateAsleep(const Component& c) { return PhaseAsleep(c, engine_detail::kUpdatePhase); }
bool LateUpdateAsleep(const Component& c) { return PhaseAsleep(c, engine_detail::kLateUpdatePhase); }

void Engine::RunUpdates() {
  WalkUpdateList<&ComponentCalls::CallUpdate>(state_->updateLists[engine_detail::kUpdatePhase]);
}

void Engine::RunLateUpdates() {
  WalkUpdateList<&ComponentCalls::CallLateUpdate>(state_->updateLists[engine_detail::kLateUpdatePhase]);
}

// Runs each due call at most once per frame. A repeating call due at 1.0 with a rate of 0.1 runs
// once when now is 1.35 and is next due at 1.1, so it catches up one call per frame. Calls added
// meanwhile lie beyond n and wait.
void Engine::RunInvokes() {
  auto& s = *state_;
  if (s.invokes.empty()) return;
  double now = s.time.time;
  for (size_t i = 0, n = s.invokes.size(); i < n; ++i) {
    auto& e = s.invokes[i];
    if (e.cancelled || e.due > now) continue;
    Component* c = e.host.Get();
    if (!c) {
      e.cancelled = true;
      continue;
    }
    // An inactive host loses this turn: a single call is dropped, a repeating one tries again
    // after its rate.
    bool run = c->IsActiveAndEnabled();
    if (e.rate > 0) {
      // Rescheduled before the call, since the method may grow the list and leave e dangling; the
      // handlers below index s.invokes again for the same reason.
      e.due += e.rate;
    } else {
      e.cancelled = true;
    }
    if (!run) continue;
    std::function<void()> method = e.method;  // the list may grow while it runs
    try {
      method();
    } catch (const std::exception& ex) {
      Debug::LogException("Invoke " + s.invokes[i].name + ": " + ex.what(), c);
    } catch (...) {
      Debug::LogException("Invoke " + s.invokes[i].name + ": unknown exception", c);
    }
  }
  std::erase_if(s.invokes, [](const engine_detail::InvokeEntry& e) { return e.cancelled; });
}

void Engine::RunSafePoint() {
  auto& s = *state_;
  if (!s.delayedDestroys.empty()) {
    double now = s.time.time;
    std::vector<engine_detail::DelayedDestroy> waiting;
    for (auto& d : s.delayedDestroys) {
      if (!d.object) continue;
      if (d.due <= now) {
        s.destroyQueue.push_back(d.object);
      } else {
        waiting.push_back(d);
      }
    }
    s.delayedDestroys = std::move(waiting);
  }
  // Destroys requested by OnDestroy callbacks are carried out in the same safe point.
  constexpr int kMaxRounds = 100;
  for (int round = 0; round < kMaxRounds && !s.destroyQueue.empty(); ++round) {
    std::vector<Ref<Object>> batch = std::move(s.destroyQueue);
    s.destroyQueue.clear();
    for (auto& ref : batch)
      if (Object* o = ref.Get()) Object::DestroyImmediate(o);
  }
  if (!s.destroyQueue.empty())
    Debug::LogError("Destroy: destroys kept queueing more for " + std::to_string(kMaxRounds) +
                    " rounds; " + std::to_string(s.destroyQueue.size()) + " wait for the next frame");
  // Freed only after the last destroy, as walks earlier in the frame may hold plain pointers to
  // dead objects.
  s.graveyard.clear();
}

// Makes this engine current for the frame and then puts the other one back. The order of the
// phases matters: each sees what the ones before it changed.
void Engine::RunFrame() {
  auto& s = *state_;
  if (s.shutDown) return;
  Engine* outer = g_current;
  g_current = this;
  s.inFrame = true;
  AdvanceTime();
  s.routines.BeginFrame();  // waits begun from here on belong to the next frame
  RunPhaseHooks(FramePhase::FrameStart);
  // Loads come before RunStarts so that the components they enable are started in the same frame.
  engine_detail::ProcessSceneLoads(s);
  RunStarts();
  RunFixedUpdates();
  RunPhaseHooks(FramePhase::BeforeUpdate);
  RunUpdates();
  RunPhaseHooks(FramePhase::AfterUpdate);
  RunInvokes();
  s.routines.RunAfterUpdate();
  RunLateUpdates();
  RunPhaseHooks(FramePhase::AfterLateUpdate);
  s.routines.RunEndOfFrame();
  RunPhaseHooks(FramePhase::FrameEnd);
  RunSafePoint();
  s.inFrame = false;
  g_current = outer;
}

}  // namespace rt
