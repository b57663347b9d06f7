#include "runtime/engine/scene_manager.h"

#include "runtime/engine/engine_state.h"
#include "runtime/engine/log.h"

namespace rt {
namespace engine_detail {
namespace {

void DestroySceneObjects(EngineState& s, int handle) {
  for (int pass = 0; pass < 8; ++pass) {
    SceneData* scene = s.FindScene(handle);
    if (!scene || scene->roots.Empty()) return;
    std::vector<Ref<GameObject>> roots(scene->roots.begin(), scene->roots.end());
    for (auto& r : roots)
      if (GameObject* g = r.Get()) Object::DestroyImmediate(g);
  }
}

void Unload(EngineState& s, int handle) {
  DestroySceneObjects(s, handle);
  std::erase_if(s.scenes, [handle](const SceneData& d) { return d.handle == handle; });
  if (s.activeScene == handle) s.activeScene = s.scenes.empty() ? 0 : s.scenes.front().handle;
  s.sceneUnloaded.Raise(Scene(handle));
}

void DoLoad(EngineState& s, const std::string& name, LoadSceneMode mode) {
  auto builder = s.builders.find(name);
  if (builder == s.builders.end()) return;
  SceneBuilder build = builder->second;  // the builder may register scenes
  if (mode == LoadSceneMode::Single) {
    std::vector<int> handles;
    for (auto& d : s.scenes) handles.push_back(d.handle);
    for (int h : handles) Unload(s, h);
  }
  int handle = s.nextSceneHandle++;
  s.scenes.push_back({handle, name, {}});
  if (mode == LoadSceneMode::Single || s.activeScene == 0) s.activeScene = handle;
  int outer = s.buildingScene;
  s.buildingScene = handle;
  try {
    build(Scene(handle));
  } catch (const std::exception& e) {
    Debug::LogException("Scene " + name + " failed to build: " + e.what());
  } catch (...) {
    Debug::LogException("Scene " + name + " failed to build");
  }
  s.buildingScene = outer;
  if (mode == LoadSceneMode::Single) s.time.levelLoadTime = s.time.time;
  s.sceneLoaded.Raise(Scene(handle), mode);
}

}  // namespace

void ProcessSceneLoads(EngineState& s) {
  while (!s.pendingLoads.empty()) {
    PendingLoad& load = s.pendingLoads.front();
    if (load.op) {
      if (load.stage == 0) {
        load.stage = 1;
        load.op->SetProgress(0.9f);
        return;  // later loads wait their turn
      }
      if (!load.op->AllowSceneActivation()) return;
    }
    PendingLoad taken = std::move(load);
    s.pendingLoads.erase(s.pendingLoads.begin());
    DoLoad(s, taken.name, taken.mode);
    if (taken.op) taken.op->Complete();
  }
}

}  // namespace engine_detail

namespace {

engine_detail::EngineState* Need(const char* what) {
  engine_detail::EngineState* s = engine_detail::Current();
  if (!s) Debug::LogError(std::string(what) + ": no engine is running");
  return s;
}

}  // namespace

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
  if (auto* s = Need("RegisterScene")) s->builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
  auto* s = engine_detail::Current();
  return s && s->builders.find(name) != s->builders.end();
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  auto* s = Need("LoadScene");
  if (!s) return false;
  if (!HasScene(name)) {
    Debug::LogError("Scene '" + std::string(name) + "' cannot be loaded: it is not registered");
    return false;
  }
  s->pendingLoads.push_back({std::string(name), mode, nullptr, 0});
  return true;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  auto* s = Need("LoadSceneAsync");
  if (!s) return nullptr;
  if (!HasScene(name)) {
    Debug::LogError("Scene '" + std::string(name) + "' cannot be loaded: it is not registered");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  s->pendingLoads.push_back({std::string(name), mode, op, 0});
  return op;
}

bool SceneManager::UnloadScene(Scene scene) {
  auto* s = engine_detail::Current();
  if (!s || scene.Handle() <= 0 || !s->FindScene(scene.Handle())) return false;
  if (s->scenes.size() <= 1) {
    Debug::LogError("The last loaded scene cannot be unloaded");
    return false;
  }
  engine_detail::Unload(*s, scene.Handle());
  return true;
}

Scene SceneManager::GetActiveScene() {
  auto* s = engine_detail::Current();
  return s ? Scene(s->activeScene) : Scene();
}

bool SceneManager::SetActiveScene(Scene scene) {
  auto* s = engine_detail::Current();
  if (!s || scene.Handle() <= 0 || !s->FindScene(scene.Handle())) return false;
  s->activeScene = scene.Handle();
  return true;
}

int SceneManager::SceneCount() {
  auto* s = engine_detail::Current();
  return s ? static_cast<int>(s->scenes.size()) : 0;
}

Scene SceneManager::GetSceneAt(int index) {
  auto* s = engine_detail::Current();
  if (!s || index < 0 || index >= static_cast<int>(s->scenes.size())) return Scene();
  return Scene(s->scenes[index].handle);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
  auto* s = engine_detail::Current();
  if (!s) return Scene();
  for (auto& d : s->scenes)
    if (d.name == name) return Scene(d.handle);
  return Scene();
}

Sink<void(Scene, LoadSceneMode)> SceneManager::SceneLoaded() {
  static Signal<void(Scene, LoadSceneMode)> none;  // without an engine nothing is ever raised
  auto* s = engine_detail::Current();
  return s ? s->sceneLoaded.GetSink() : none.GetSink();
}

Sink<void(Scene)> SceneManager::SceneUnloaded() {
  static Signal<void(Scene)> none;
  auto* s = engine_detail::Current();
  return s ? s->sceneUnloaded.GetSink() : none.GetSink();
}

// ---- Scene ----

bool Scene::IsValid() const {
  auto* s = engine_detail::Current();
  return s && handle_ != 0 && s->FindScene(handle_);
}

bool Scene::IsLoaded() const { return IsValid(); }

std::string Scene::Name() const {
  auto* s = engine_detail::Current();
  auto* d = s ? s->FindScene(handle_) : nullptr;
  return d ? d->name : std::string();
}

int Scene::RootCount() const {
  auto* s = engine_detail::Current();
  auto* d = s ? s->FindScene(handle_) : nullptr;
  return d ? static_cast<int>(d->roots.Size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  auto* s = engine_detail::Current();
  auto* d = s ? s->FindScene(handle_) : nullptr;
  return d ? d->roots.Items() : std::vector<GameObject*>{};
}

}  // namespace rt
