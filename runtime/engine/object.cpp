/*
 * Handles an engine object's identity and its end. Each object shares a Life record that its
 * destructor clears, and destruction is either queued on the engine state, delayed by time, or
 * immediate. DontDestroyOnLoad moves a whole hierarchy between root lists.
 */
#include "runtime/engine/object.h"

#include "runtime/engine/engine_state.h"
#include "runtime/engine/log.h"

namespace rt {
namespace {

int NextInstanceId() {
  static int next = 0;  // main thread only, as every engine object
  return ++next;
}

}  // namespace

Object::Object(std::string name)
    : name_(std::move(name)),
      instanceId_(NextInstanceId()),
      life_(std::make_shared<object_detail::Life>(object_detail::Life{this})) {}

// Only the name is copied; the new object gets its own instance id and Life.
Object::Object(const Object& other) : Object(other.name_) {}

// The shared record can outlive the object, so its pointer must be cleared here.
Object::~Object() { life_->object = nullptr; }

void Object::Destroy(Object* object, float delaySeconds) {
  if (!rt::IsAlive(object)) return;
  engine_detail::EngineState* s = engine_detail::Current();
  if (!s) {
    Debug::LogError("Destroy: no engine is running", object);
    return;
  }
  if (delaySeconds > 0) {
    // Held as a Ref with an absolute due time.
    s->delayedDestroys.push_back({Ref<Object>(object), s->time.time + delaySeconds});
    return;
  }
  // Keeps repeated calls from queueing the object twice.
  if (object->destroyQueued_) return;
  object->destroyQueued_ = true;
  s->destroyQueue.emplace_back(object);
}

void Object::DestroyImmediate(Object* object, bool allowDestroyingAssets) {
  (void)allowDestroyingAssets;
  if (!rt::IsAlive(object)) return;
  object->DestroyNow();
}

void Object::DontDestroyOnLoad(Object* object) {
  if (!rt::IsAlive(object)) return;
  GameObject* go = dynamic_cast<GameObject*>(object);
  if (!go) {
    if (auto* c = dynamic_cast<Component*>(object)) go = c->GetGameObject();
    if (auto* t = dynamic_cast<Transform*>(object)) go = t->GetGameObject();
  }
  engine_detail::EngineState* s = engine_detail::Current();
  if (!go || !s) return;
  GameObject* root = go->Root();
  // Already moved, so adding it again would duplicate the root.
  if (root->sceneHandle_ == s->dontDestroyOnLoad.handle) return;
  if (engine_detail::SceneData* scene = s->FindScene(root->sceneHandle_)) {
    // Must precede the handle change, because the old handle finds the scene.
    scene->roots.Remove(root);
  }
  root->sceneHandle_ = s->dontDestroyOnLoad.handle;
  s->dontDestroyOnLoad.roots.Add(root);
}

}  // namespace rt
