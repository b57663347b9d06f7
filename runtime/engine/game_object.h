#pragma once
// Scene objects: a name, layer, tag, own active flag, an ordered list of children, a transform
// and components. Objects are made with GameObject::Create or Instantiate and owned by the
// engine; they are reached through raw pointers for the moment and through Ref<GameObject>
// for keeps.
//
// Walks (component searches, messages, activation) work on a snapshot of the children and
// components they visit, so a call that changes the tree during a walk is safe: objects added
// are not visited, objects removed are skipped.

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/component.h"
#include "runtime/engine/object.h"
#include "runtime/engine/object_list.h"
#include "runtime/engine/scene.h"
#include "runtime/engine/transform.h"

namespace rt {

class GameObject final : public Object {
 public:
  // A new active root object in the active scene (or in the scene a builder is making).
  // Needs a running Engine; returns null (and logs an error) without one.
  static GameObject* Create(std::string name = "New Game Object");
  // A copy of `original` and its subtree: name + "(Clone)" for the top object, flags, layer, tag,
  // local placement, and a copy of every component (Clone, else through its registered
  // description; references to objects of the copied tree then point into the copy).
  // Awake/OnEnable of the copy run after the whole tree is made. Placed under `parent` (keeping the original's world placement when
  // worldPositionStays), else at the root of the active scene. A component that cannot be
  // copied fails the whole copy: null, with an error naming its object's path and its type.
  static GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr,
                                 bool worldPositionStays = false);
  // The first active object named `name`, or the object at path "a/b/c" from an active root.
  static GameObject* Find(std::string_view nameOrPath);

  ~GameObject() override;
  void SetName(std::string name) override;

  Transform* GetTransform() { return &transform_; }
  const Transform* GetTransform() const { return &transform_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Asks early for the line of the active flags, for loops over many objects. Reads nothing.
  void PrefetchActive() const { __builtin_prefetch(&activeInHierarchy_); }
  // Redundant sets call nothing.
  void SetActive(bool active);

  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  void SetLayerRecursively(int layer);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // The hierarchy.
  GameObject* Parent() const { return parent_; }
  GameObject* Root();
  int ChildCount() const { return static_cast<int>(children_.Size()); }
  GameObject* GetChild(int index) const;
  // A copy: safe to keep while the tree changes.
  std::vector<GameObject*> Children() const { return children_.Items(); }
  // The live list, for walks that do not change the tree while they run.
  const ObjectList& ChildrenView() const { return children_; }
  // See Transform::SetParent. A parent below this object (a cycle) is refused with an error.
  bool SetParent(GameObject* parent, bool worldPositionStays = true);
  GameObject* FindChild(std::string_view path) const;  // "a/b/c", inactive included
  int GetSiblingIndex() const;
  Scene GetScene() const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component* AttachComponent(std::unique_ptr<Component> component);
  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(FindComponent(&Is<T>));
  }
  template <class T>
  T* GetOrAddComponent() {
    T* c = GetComponent<T>();
    return c ? c : AddComponent<T>();
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    return Cast<T>(CollectComponents(&Is<T>, false, false));
  }
  // This object, then its descendants (a node before its children, children in order);
  // active objects only unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return static_cast<T*>(FindComponentInChildren(&Is<T>, includeInactive));
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    return Cast<T>(CollectComponents(&Is<T>, true, includeInactive));
  }
  // This object, then its parents, nearest first; active objects only unless includeInactive.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    return static_cast<T*>(FindComponentInParent(&Is<T>, includeInactive));
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  // Moves (never back) whenever a component walk of this subtree could find another list: a
  // component added to, destroyed on, enabled or disabled on an object of the subtree, an object
  // of it activated or deactivated, an object joining or leaving it. Stamps are never shared, so
  // a new object at a destroyed one's address does not show the stamp kept for the old one.
  uint64_t ComponentsStamp() const {
    ++sComponentsEpoch;
    return componentsStamp_;
  }

  // Calls OnMessage(name, arg) on every component of this object (active objects only).
  void SendMessage(std::string_view name, const std::any& arg = {}) const;
  // The same for this object and every active descendant, a node before its children.
  void BroadcastMessage(std::string_view name, const std::any& arg = {}) const;

  using ComponentMatch = bool (*)(const Component*);
  Component* FindComponent(ComponentMatch match) const;
  Component* FindComponentInChildren(ComponentMatch match, bool includeInactive) const;
  Component* FindComponentInParent(ComponentMatch match, bool includeInactive) const;
  std::vector<Component*> CollectComponents(ComponentMatch match, bool children,
                                            bool includeInactive) const;

  template <class T>
  static bool Is(const Component* c) {
    return dynamic_cast<const T*>(c) != nullptr;
  }

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;
  friend class Object;
  friend struct ComponentCalls;
  friend class ObjectList;

  explicit GameObject(std::string name);
  void DestroyNow() override;
  void UpdateActiveInHierarchy();
  void DetachFromParent();
  void KillTree();
  // Moves the components stamp of this object and of every object above it.
  void StampComponents();
  template <class T>
  static std::vector<T*> Cast(const std::vector<Component*>& in) {
    std::vector<T*> out;
    out.reserve(in.size());
    for (Component* c : in) out.push_back(static_cast<T*>(c));
    return out;
  }

  // What switching the object on or off reads and writes comes first, side by side: the
  // switch stamps the object and asks its parent, so the stamps share the flags' cache line.
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  GameObject* parent_ = nullptr;
  uint64_t componentsStamp_ = ++sComponentsStamps;
  // The epoch in which the stamp last moved. While it stays (nobody read a stamp since), every
  // object above moved its stamp in the same epoch, so stamping upwards can stop here.
  uint64_t componentsStampedAt_ = ~uint64_t{0};
  std::vector<std::unique_ptr<Component>> components_;
  ObjectList children_;
  Transform transform_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  int sceneHandle_ = 0;  // meaningful on roots; children take their root's
  int slot_ = -1;        // index in the engine's object table
  int listIndex_ = -1;   // index in its parent's children or its scene's roots
  // Counts the stamps' reads.
  static inline uint64_t sComponentsEpoch = 0;
  static inline uint64_t sComponentsStamps = 0;
};

// An object's GetComponent<T>() (null for no object), kept and looked for again only when
// another object is asked for or the object's ComponentsStamp moved.
template <class T>
class KeptComponent {
 public:
  T* Of(const GameObject* object) {
    if (!object) return nullptr;
    const uint64_t stamp = object->ComponentsStamp();
    if (!kept_ || object != object_ || stamp != stamp_) {
      found_ = object->GetComponent<T>();
      object_ = object;
      stamp_ = stamp;
      kept_ = true;
    }
    return found_;
  }

 private:
  const GameObject* object_ = nullptr;
  uint64_t stamp_ = 0;
  bool kept_ = false;
  T* found_ = nullptr;
};

// An object's GetComponentsInChildren<T>(includeInactive), kept and gathered again only when
// another object is asked for or the object's ComponentsStamp moved. The list stays as it is
// until the next call of Of or Refresh, whatever the caller changes while it walks it.
template <class T>
class KeptComponentsInChildren {
 public:
  const std::vector<T*>& Of(const GameObject* object, bool includeInactive) {
    Refresh(object, includeInactive);
    return items_;
  }
  // Gathers the list again if it may differ; true when it did.
  bool Refresh(const GameObject* object, bool includeInactive) {
    const uint64_t stamp = object->ComponentsStamp();
    if (kept_ && object == object_ && stamp == stamp_ && includeInactive == includeInactive_) return false;
    items_ = object->GetComponentsInChildren<T>(includeInactive);
    object_ = object;
    stamp_ = stamp;
    includeInactive_ = includeInactive;
    kept_ = true;
    return true;
  }
  const std::vector<T*>& Items() const { return items_; }

 private:
  const GameObject* object_ = nullptr;
  uint64_t stamp_ = 0;
  bool includeInactive_ = false;
  bool kept_ = false;
  std::vector<T*> items_;
};

// The first component of type T on an active object among all loaded objects (scenes in load
// order, roots in order, a node before its children).
Component* FindFirstActiveComponent(GameObject::ComponentMatch match);
template <class T>
T* FindObjectOfType() {
  return static_cast<T*>(FindFirstActiveComponent(&GameObject::Is<T>));
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive)
                     : std::vector<T*>{};
}

}  // namespace rt
