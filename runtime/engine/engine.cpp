#include "runtime/engine/engine.h"

#include "runtime/engine/application.h"
#include "runtime/engine/preferences.h"

#include <algorithm>

#include "runtime/engine/engine_state.h"
#include "runtime/engine/log.h"

namespace rt {
namespace {

Engine* g_current = nullptr;

// Every awake component on an active object, a node before its children, scenes in load order.
std::vector<Ref<Component>> LiveComponents(engine_detail::EngineState& s) {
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

EngineState* Current() { return g_current ? &g_current->State() : nullptr; }

SceneData* EngineState::FindScene(int handle) {
  if (handle == dontDestroyOnLoad.handle) return &dontDestroyOnLoad;
  for (auto& s : scenes)
    if (s.handle == handle) return &s;
  return nullptr;
}

SceneData& EngineState::CreationScene() {
  if (SceneData* s = FindScene(buildingScene != 0 ? buildingScene : activeScene)) return *s;
  if (scenes.empty()) {
    scenes.push_back({nextSceneHandle++, "Untitled", {}});
  }
  activeScene = scenes.front().handle;
  return scenes.front();
}

void EngineState::AddActive(Component* c) {
  if (c->activeIndex_ >= 0) return;
  c->activeIndex_ = static_cast<int>(active.size());
  active.push_back(c);
}

void EngineState::RemoveActive(Component* c) {
  if (c->activeIndex_ < 0) return;
  active[c->activeIndex_] = nullptr;
  c->activeIndex_ = -1;
  activeHoles = true;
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

int Engine::ActiveComponentCount() const {
  return static_cast<int>(std::count_if(state_->active.begin(), state_->active.end(),
                                        [](Component* c) { return c != nullptr; }));
}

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
  for (int pass = 0; pass < 8 && !s.objects.empty(); ++pass) {
    std::vector<Ref<GameObject>> roots;
    for (auto& scene : s.scenes)
      for (GameObject* r : scene.roots) roots.emplace_back(r);
    for (GameObject* r : s.dontDestroyOnLoad.roots) roots.emplace_back(r);
    for (auto& r : roots)
      if (GameObject* g = r.Get()) Object::DestroyImmediate(g);
  }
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
  for (int round = 0; round < 100 && !s.startQueue.empty(); ++round) {
    std::vector<Ref<Component>> batch = std::move(s.startQueue);
    s.startQueue.clear();
    for (auto& ref : batch)
      if (Component* c = ref.Get()) ComponentCalls::CallStart(c);
  }
}

void Engine::RunFixedUpdates() {
  auto& s = *state_;
  auto& t = s.time;
  for (int steps = 0; steps < 50 && t.fixedTime + t.fixedDelta <= t.time + 1e-9; ++steps) {
    t.fixedTime += t.fixedDelta;
    for (size_t i = 0, n = s.active.size(); i < n; ++i)
      if (Component* c = s.active[i]) ComponentCalls::CallFixedUpdate(c);
    RunPhaseHooks(FramePhase::AfterFixedStep);
  }
}

void Engine::RunUpdates() {
  auto& active = state_->active;
  for (size_t i = 0, n = active.size(); i < n; ++i)
    if (Component* c = active[i]) ComponentCalls::CallUpdate(c);
}

void Engine::RunLateUpdates() {
  auto& active = state_->active;
  for (size_t i = 0, n = active.size(); i < n; ++i)
    if (Component* c = active[i]) ComponentCalls::CallLateUpdate(c);
}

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
    bool run = c->IsActiveAndEnabled();
    if (e.rate > 0) {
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
  for (int round = 0; round < 100 && !s.destroyQueue.empty(); ++round) {
    std::vector<Ref<Object>> batch = std::move(s.destroyQueue);
    s.destroyQueue.clear();
    for (auto& ref : batch)
      if (Object* o = ref.Get()) Object::DestroyImmediate(o);
  }
  if (s.activeHoles) {
    size_t w = 0;
    for (size_t r = 0; r < s.active.size(); ++r) {
      Component* c = s.active[r];
      if (!c) continue;
      c->activeIndex_ = static_cast<int>(w);
      s.active[w++] = c;
    }
    s.active.resize(w);
    s.activeHoles = false;
  }
  s.graveyard.clear();
}

void Engine::RunFrame() {
  auto& s = *state_;
  if (s.shutDown) return;
  Engine* outer = g_current;
  g_current = this;
  s.inFrame = true;
  AdvanceTime();
  s.routines.BeginFrame();  // waits begun from here on belong to the next frame
  RunPhaseHooks(FramePhase::FrameStart);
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
