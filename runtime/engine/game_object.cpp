#include "runtime/engine/game_object.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <typeinfo>
#include <unordered_map>

#include "runtime/base/members.h"
#include "runtime/engine/engine_state.h"
#include "runtime/engine/templates/component_types.h"
#include "runtime/engine/log.h"

namespace rt {
namespace {

using engine_detail::EngineState;

std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

GameObject* ChildNamed(const GameObject* parent, std::string_view name) {
  for (GameObject* c : parent->ChildrenView())
    if (c->Name() == name) return c;
  return nullptr;
}

void Preorder(GameObject* root, bool includeInactive, std::vector<GameObject*>& out) {
  if (!includeInactive && !root->ActiveInHierarchy()) return;
  out.push_back(root);
  for (GameObject* c : root->ChildrenView()) Preorder(c, includeInactive, out);
}

std::vector<Ref<Component>> Snapshot(const GameObject* go) {
  std::vector<Ref<Component>> out;
  out.reserve(go->Components().size());
  for (const auto& c : go->Components()) out.emplace_back(c.get());
  return out;
}

void DeliverMessage(const GameObject* go, std::string_view name, const std::any& arg) {
  std::vector<Ref<Component>> snapshot = Snapshot(go);
  for (auto& ref : snapshot) {
    Component* c = ref.Get();
    if (!c) continue;
    try {
      c->OnMessage(name, arg);
    } catch (const std::exception& e) {
      Debug::LogException(std::string("Message ") + std::string(name) + ": " + e.what(), c);
    } catch (...) {
      Debug::LogException(std::string("Message ") + std::string(name) + ": unknown exception", c);
    }
  }
}

struct Placement {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
};

Placement WorldPlacement(const Transform* t) {
  return {t->Position(), t->Rotation(), t->LossyScale()};
}

float SafeDiv(float a, float b) { return b != 0 ? a / b : a; }

void SetWorldPlacement(Transform* t, const Placement& p) {
  t->SetPosition(p.position);
  t->SetRotation(p.rotation);
  const Transform* parent = t->Parent();
  Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
  t->SetLocalScale({SafeDiv(p.scale.x, ps.x), SafeDiv(p.scale.y, ps.y), SafeDiv(p.scale.z, ps.z)});
}

}  // namespace

GameObject::GameObject(std::string name) : Object(name), transform_(this, name) {}

// The components go first: their destructors may still reach the transform, which the member
// order would destroy before them.
GameObject::~GameObject() { components_.clear(); }

GameObject* GameObject::Create(std::string name) {
  EngineState* s = engine_detail::Current();
  if (!s) {
    Debug::LogError("GameObject::Create: no engine is running");
    return nullptr;
  }
  std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
  GameObject* raw = go.get();
  raw->slot_ = static_cast<int>(s->objects.size());
  s->objects.push_back(std::move(go));
  engine_detail::SceneData& scene = s->CreationScene();
  raw->sceneHandle_ = scene.handle;
  scene.roots.Add(raw);
  return raw;
}

namespace {

// "root/child/leaf": where an object sits, for messages.
std::string ObjectPath(const GameObject* g) {
  std::string path = g->Name();
  for (const GameObject* p = g->Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

std::string TypeNameOf(const Component& c) {
  const char* mangled = typeid(c).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   std::free);
  return status == 0 && readable ? std::string(readable.get()) : std::string(mangled);
}

// One copy in the making: what was copied so far (objects, their transforms and components,
// original to copy) and the components copied through their descriptions, whose references are
// pointed into the copy last.
struct CopyState {
  std::string failure;  // the first component that could not be copied
  std::unordered_map<const Object*, Object*> copies;
  struct Described {
    const ComponentType* type;
    Component* original;
    Component* copy;
  };
  std::vector<Described> described;
};

// A new component of the original's registered type, its members copied by their descriptions
// (lists, maps and shared records are shared, as a member-wise copy does); null when the type is
// not registered.
std::unique_ptr<Component> CopyByDescription(const Component& original, CopyState& state) {
  const ComponentType* type = ComponentTypeOf(&original);
  if (!type || !type->create) return nullptr;
  std::unique_ptr<Component> copy = type->create();
  if (!copy) return nullptr;
  Component* source = const_cast<Component*>(&original);
  CopyMembersByName(type->RefTo(copy.get()), ConstRef(type->RefTo(source)));
  copy->SetName(original.Name());
  copy->SetEnabled(original.Enabled());
  copy->SetExecutionOrder(original.ExecutionOrder());
  state.described.push_back({type, source, copy.get()});
  return copy;
}

// References of copied components that point into the original tree (fields, the items of
// list fields, and the fields of records held by value or listed, such as a widget's anchors or
// a button's click targets) now point
// at the same place in the copy: the copied object, its transform, or the copy of that very
// component (not merely the first of its type).
void RetargetFields(const CopyState& state, const TypeInfo& type, void* copy, const void* original) {
  auto retarget = [&state](const RefMemberOps& ops, void* field, const void* originalField) {
    auto it = state.copies.find(ops.object(originalField));
    if (it != state.copies.end()) ops.assignObject(field, it->second);
  };
  for (const MemberInfo* m : type.Members()) {
    if (!m->IsField()) continue;
    void* field = m->FieldAddress(type.UpcastTo(copy, m->Owner()));
    const void* originalField = m->FieldAddress(const_cast<void*>(type.UpcastTo(original, m->Owner())));
    if (const RefMemberOps* ops = FindRefMemberOps(m->Type())) {
      retarget(*ops, field, originalField);
      continue;
    }
    const TypeInfo& fieldType = m->Type();
    if (fieldType.IsRecord()) {
      RetargetFields(state, fieldType, field, originalField);
      continue;
    }
    if (fieldType.Kind() != TypeKind::List) continue;
    const TypeInfo& itemType = *fieldType.Element();
    const RefMemberOps* itemOps = FindRefMemberOps(itemType);
    // A list of records (a button's click targets) is walked as each record is.
    if (!itemOps && !itemType.IsRecord()) continue;
    const ListOps& list = *fieldType.List();
    void* originalList = const_cast<void*>(originalField);
    size_t count = std::min(list.size(field), list.size(originalList));
    for (size_t i = 0; i < count; ++i) {
      if (itemOps)
        retarget(*itemOps, list.at(field, i), list.at(originalList, i));
      else
        RetargetFields(state, itemType, list.at(field, i), list.at(originalList, i));
    }
  }
}

void RetargetReferences(CopyState& state) {
  for (const CopyState::Described& d : state.described) {
    TypedRef from = d.type->RefTo(d.original);
    TypedRef to = d.type->RefTo(d.copy);
    RetargetFields(state, *to.type, to.ptr, from.ptr);
  }
}

// Builds the copy below an inactive top, so no component wakes before the tree is complete.
GameObject* CopyTree(const GameObject* src, GameObject* parent, std::string name, CopyState& state) {
  GameObject* copy = GameObject::Create(std::move(name));
  if (!copy) return nullptr;
  if (parent) {
    copy->SetParent(parent, false);
  } else {
    copy->SetActive(false);
  }
  copy->SetLayer(src->Layer());
  copy->SetTag(src->Tag());
  Transform* t = copy->GetTransform();
  const Transform* st = src->GetTransform();
  t->SetLocalPosition(st->LocalPosition());
  t->SetLocalRotation(st->LocalRotation());
  t->SetLocalScale(st->LocalScale());
  if (parent) copy->SetActive(src->ActiveSelf());
  state.copies[src] = copy;
  state.copies[st] = t;
  for (const auto& c : src->Components()) {
    if (!c->IsAlive()) continue;
    std::unique_ptr<Component> made = c->Clone();
    if (made) {
      // A cloned component's described references into the original tree move to the copy too
      // (a progress bar's foreground, a list's items), as they do for components copied by
      // description.
      if (const ComponentType* type = ComponentTypeOf(c.get()))
        state.described.push_back({type, c.get(), made.get()});
    } else {
      made = CopyByDescription(*c, state);
    }
    if (made) {
      if (Component* attached = copy->AttachComponent(std::move(made))) {
        state.copies[c.get()] = attached;
      }
    } else if (state.failure.empty()) {
      state.failure = "the component " + TypeNameOf(*c) + " on \"" + ObjectPath(src) +
                      "\" cannot be copied (no Clone and no registered description)";
    }
  }
  for (GameObject* child : src->Children()) CopyTree(child, copy, child->Name(), state);
  return copy;
}

}  // namespace

GameObject* GameObject::Instantiate(const GameObject* original, GameObject* parent,
                                    bool worldPositionStays) {
  if (!rt::IsAlive(original)) {
    Debug::LogError("Instantiate: the object to copy is null or destroyed");
    return nullptr;
  }
  CopyState state;
  GameObject* copy = CopyTree(original, nullptr, original->Name() + "(Clone)", state);
  if (!copy) return nullptr;
  if (!state.failure.empty()) {
    // Nothing of the copy has woken yet (its top is inactive): it goes without a callback.
    Object::DestroyImmediate(copy);
    Debug::LogError("Instantiate: " + state.failure + "; nothing was copied", original);
    return nullptr;
  }
  RetargetReferences(state);
  if (rt::IsAlive(parent)) {
    copy->SetParent(parent, false);
    if (worldPositionStays) SetWorldPlacement(copy->GetTransform(), WorldPlacement(original->GetTransform()));
  }
  copy->SetActive(original->ActiveSelf());
  return copy;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  EngineState* s = engine_detail::Current();
  if (!s) return nullptr;
  std::vector<engine_detail::SceneData*> scenes;
  for (auto& scene : s->scenes) scenes.push_back(&scene);
  scenes.push_back(&s->dontDestroyOnLoad);
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::vector<std::string_view> parts = SplitPath(nameOrPath);
    if (parts.empty()) return nullptr;
    for (auto* scene : scenes)
      for (GameObject* root : scene->roots) {
        if (root->Name() != parts[0] || !root->ActiveInHierarchy()) continue;
        GameObject* at = root;
        for (size_t i = 1; at && i < parts.size(); ++i) at = ChildNamed(at, parts[i]);
        if (at && at->ActiveInHierarchy()) return at;
      }
    return nullptr;
  }
  for (auto* scene : scenes)
    for (GameObject* root : scene->roots) {
      std::vector<GameObject*> all;
      Preorder(root, false, all);
      for (GameObject* go : all)
        if (go->Name() == nameOrPath) return go;
    }
  return nullptr;
}

void GameObject::SetName(std::string name) {
  transform_.Object::SetName(name);
  Object::SetName(std::move(name));
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || (destroying_ && !IsAlive())) return;
  activeSelf_ = active;
  UpdateActiveInHierarchy();
}

namespace {
// The items of a list as they stood when a walk began, for a walk whose callbacks may add or
// destroy some. Plain pointers stay valid while an engine keeps the memory of destroyed objects
// until the frame's safe point; each item is asked whether it still lives when its turn comes.
// Only an object that has begun its destruction can be dead, so the others' life records (a
// cache miss each) are not read. Most objects have a few components and children: those stay off
// the heap.
template <class T>
class WalkList {
 public:
  template <class Range, class Pointer>
  WalkList(const Range& items, size_t count, Pointer pointer) : size_(count) {
    T** at = inline_;
    if (size_ > kInline) {
      heap_.resize(size_);
      at = heap_.data();
    }
    size_t i = 0;
    for (const auto& item : items) at[i++] = pointer(item);
  }
  T* const* begin() const { return size_ > kInline ? heap_.data() : inline_; }
  T* const* end() const { return begin() + size_; }

 private:
  static constexpr size_t kInline = 8;
  T* inline_[kInline];
  std::vector<T*> heap_;
  size_t size_;
};
}  // namespace

void GameObject::UpdateActiveInHierarchy() {
  bool now = activeSelf_ && !destroying_ && (parent_ ? parent_->activeInHierarchy_ : true);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  StampComponents();
  auto live = [](const auto& item) {
    if constexpr (std::is_pointer_v<std::decay_t<decltype(item)>>) {
      return item->destroying_ && !item->IsAlive() ? nullptr : item;
    } else {
      return item.Get();
    }
  };
  // A callback may flip the object again: the walk then follows the current state only.
  auto components = [&](const auto& comps) {
    for (const auto& item : comps) {
      Component* c = live(item);
      if (!c) continue;
      if (activeInHierarchy_ != now) return;
      if (now) {
        ComponentCalls::Activate(c);
      } else {
        ComponentCalls::Deactivate(c);
      }
    }
  };
  auto children = [&](const auto& kids) {
    for (const auto& item : kids) {
      GameObject* k = live(item);
      if (k && k->parent_ == this) k->UpdateActiveInHierarchy();
    }
  };
  // The children are taken after the components' callbacks, which may add some.
  if (engine_detail::Current()) {
    components(WalkList<Component>(components_, components_.size(), [](const auto& c) { return c.get(); }));
    if (activeInHierarchy_ != now) return;
    if (!children_.Empty())
      children(WalkList<GameObject>(children_, children_.Size(), [](GameObject* g) { return g; }));
  } else {
    // Without an engine a destroyed object's memory goes at once: the walk holds handles.
    components(Snapshot(this));
    if (activeInHierarchy_ != now) return;
    children(std::vector<Ref<GameObject>>(children_.begin(), children_.end()));
  }
}

void GameObject::SetLayerRecursively(int layer) {
  layer_ = layer;
  for (GameObject* c : children_) c->SetLayerRecursively(layer);
}

GameObject* GameObject::Root() {
  GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g;
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.Size())) return nullptr;
  return children_[index];
}

int GameObject::GetSiblingIndex() const {
  if (!parent_) {
    EngineState* s = engine_detail::Current();
    engine_detail::SceneData* scene = s ? s->FindScene(sceneHandle_) : nullptr;
    if (!scene) return 0;
    return std::max(0, scene->roots.IndexOf(this));
  }
  return parent_->children_.IndexOf(this);
}

Scene GameObject::GetScene() const {
  const GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return Scene(g->sceneHandle_);
}

void GameObject::StampComponents() {
  for (GameObject* g = this; g && g->componentsStampedAt_ != sComponentsEpoch; g = g->parent_) {
    g->componentsStamp_ = ++sComponentsStamps;
    g->componentsStampedAt_ = sComponentsEpoch;
  }
}

void GameObject::DetachFromParent() {
  if (parent_) {
    Transform::StampUpwards(&parent_->transform_);  // the old parent's subtree lost this one
    parent_->StampComponents();
    parent_->children_.Remove(this);
    parent_ = nullptr;
  } else if (EngineState* s = engine_detail::Current()) {
    if (engine_detail::SceneData* scene = s->FindScene(sceneHandle_)) scene->roots.Remove(this);
  }
}

bool GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (!IsAlive() || destroying_) return false;
  if (parent && (!parent->IsAlive() || parent->destroying_)) {
    Debug::LogError("SetParent: the new parent is destroyed", this);
    return false;
  }
  if (parent == parent_) return true;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) {
      Debug::LogError("SetParent: an object cannot be placed below itself", this);
      return false;
    }
  Placement world = WorldPlacement(&transform_);
  int sceneHandle = GetScene().Handle();
  DetachFromParent();
  if (parent) {
    parent->children_.Add(this);
    parent_ = parent;
    parent->StampComponents();
  } else {
    EngineState* s = engine_detail::Current();
    engine_detail::SceneData* scene = s ? s->FindScene(sceneHandle) : nullptr;
    if (!scene && s) scene = &s->CreationScene();
    if (scene) {
      sceneHandle_ = scene->handle;
      scene->roots.Add(this);
    }
  }
  transform_.MarkParentChanged();
  // What a sleeping call waits for may be found through the parents (update_sleep.h).
  if (EngineState* s = engine_detail::Current(); s && !s->asleep.empty()) s->WakeBelow(this);
  if (worldPositionStays) SetWorldPlacement(&transform_, world);
  UpdateActiveInHierarchy();
  return true;
}

GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* at = this;
  for (std::string_view part : SplitPath(path)) {
    at = ChildNamed(at, part);
    if (!at) return nullptr;
  }
  return at == this ? nullptr : const_cast<GameObject*>(at);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  if (!IsAlive() || destroying_) {
    Debug::LogError("AddComponent: the object is destroyed", this);
    return nullptr;
  }
  Component* raw = component.get();
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  StampComponents();
  if (activeInHierarchy_) ComponentCalls::Activate(raw);
  return raw;
}

namespace {

// A match answers by the component's most derived type (GameObject::Is<T>, or a cast of its own),
// so each (match, type) is asked once per thread and then looked up: a cast that fails walks the
// whole class graph comparing type names, and a window's first frame asks it thousands of times.
class MatchAnswers {
 public:
  bool Matches(GameObject::ComponentMatch match, const Component* c) {
    const std::type_info* type = &typeid(*c);
    const std::uintptr_t key =
        reinterpret_cast<std::uintptr_t>(match) ^ (reinterpret_cast<std::uintptr_t>(type) * 31);
    std::size_t slot = (key >> 4) & (kSlots - 1);
    for (std::size_t probe = 0; probe < kProbes; ++probe, slot = (slot + 1) & (kSlots - 1)) {
      Entry& e = entries_[slot];
      if (e.match == match && e.type == type) return e.answer;
      if (!e.match) {
        e = {match, type, match(c)};
        return e.answer;
      }
    }
    return match(c);  // a crowded neighbourhood: asked every time
  }

 private:
  struct Entry {
    GameObject::ComponentMatch match = nullptr;
    const std::type_info* type = nullptr;
    bool answer = false;
  };
  static constexpr std::size_t kSlots = 1024;
  static constexpr std::size_t kProbes = 8;
  Entry entries_[kSlots];
};

bool Matches(GameObject::ComponentMatch match, const Component* c) {
  thread_local MatchAnswers answers;
  return answers.Matches(match, c);
}

// The order of Preorder, a node's components before its children's, without listing the
// objects first: a match only reads, so nothing changes the tree while it is walked.
void CollectInTree(const GameObject* g, GameObject::ComponentMatch match, bool includeInactive,
                   std::vector<Component*>& out) {
  if (!includeInactive && !g->ActiveInHierarchy()) return;
  for (const auto& c : g->Components())
    if (c->IsAlive() && Matches(match, c.get())) out.push_back(c.get());
  for (const GameObject* child : g->ChildrenView()) CollectInTree(child, match, includeInactive, out);
}

}  // namespace

Component* GameObject::FindComponent(ComponentMatch match) const {
  for (const auto& c : components_)
    if (c->IsAlive() && Matches(match, c.get())) return c.get();
  return nullptr;
}

Component* GameObject::FindComponentInChildren(ComponentMatch match, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (Component* c = FindComponent(match)) return c;
  for (GameObject* child : children_)
    if (Component* c = child->FindComponentInChildren(match, includeInactive)) return c;
  return nullptr;
}

Component* GameObject::FindComponentInParent(ComponentMatch match, bool includeInactive) const {
  for (const GameObject* g = this; g; g = g->parent_) {
    if (!includeInactive && !g->activeInHierarchy_) continue;
    if (Component* c = g->FindComponent(match)) return c;
  }
  return nullptr;
}

std::vector<Component*> GameObject::CollectComponents(ComponentMatch match, bool children,
                                                      bool includeInactive) const {
  std::vector<Component*> out;
  if (children) {
    CollectInTree(this, match, includeInactive, out);
  } else {
    for (const auto& c : components_)
      if (c->IsAlive() && Matches(match, c.get())) out.push_back(c.get());
  }
  return out;
}

void GameObject::SendMessage(std::string_view name, const std::any& arg) const {
  if (!IsAlive() || !activeInHierarchy_) return;
  DeliverMessage(this, name, arg);
}

void GameObject::BroadcastMessage(std::string_view name, const std::any& arg) const {
  if (!IsAlive()) return;
  std::vector<GameObject*> all;
  Preorder(const_cast<GameObject*>(this), false, all);
  std::vector<Ref<GameObject>> snapshot(all.begin(), all.end());
  for (auto& ref : snapshot)
    if (GameObject* g = ref.Get(); g && g->activeInHierarchy_) DeliverMessage(g, name, arg);
}

void GameObject::DestroyNow() {
  if (destroying_ || !IsAlive()) return;
  std::vector<GameObject*> tree;
  Preorder(this, true, tree);
  for (GameObject* g : tree) g->destroying_ = true;
  // Disable everything first (a node before its children), then OnDestroy in the same order.
  for (GameObject* g : tree) {
    if (!g->activeInHierarchy_) continue;
    g->activeInHierarchy_ = false;
    g->StampComponents();
    std::vector<Ref<Component>> comps = Snapshot(g);
    for (auto& ref : comps)
      if (Component* c = ref.Get()) ComponentCalls::Deactivate(c);
  }
  for (GameObject* g : tree) {
    std::vector<Ref<Component>> comps = Snapshot(g);
    for (auto& ref : comps)
      if (Component* c = ref.Get()) ComponentCalls::CallDestroy(c);
  }
  DetachFromParent();
  EngineState* s = engine_detail::Current();
  for (GameObject* g : tree) g->KillTree();
  if (!s) return;
  for (GameObject* g : tree) {
    int slot = g->slot_;
    if (slot < 0 || slot >= static_cast<int>(s->objects.size()) || s->objects[slot].get() != g) continue;
    std::unique_ptr<GameObject> owned = std::move(s->objects[slot]);
    if (slot + 1 != static_cast<int>(s->objects.size())) {
      s->objects[slot] = std::move(s->objects.back());
      s->objects[slot]->slot_ = slot;
    }
    s->objects.pop_back();
    owned->slot_ = -1;
    s->Bury(std::move(owned));
  }
}

void GameObject::KillTree() {
  // Components added during the teardown callbacks die with the object as well.
  EngineState* s = engine_detail::Current();
  for (auto& c : components_) {
    if (c->IsAlive()) {
      ComponentCalls::Deactivate(c.get());
      ComponentCalls::Kill(c.get());
    }
    // The sleepers' list holds live components only: a move to another parent walks up from each.
    if (s && !s->asleep.empty()) s->asleep.erase(c.get());
  }
  transform_.Kill();
  MarkDead();
}

Component* FindFirstActiveComponent(GameObject::ComponentMatch match) {
  EngineState* s = engine_detail::Current();
  if (!s) return nullptr;
  std::vector<engine_detail::SceneData*> scenes;
  for (auto& scene : s->scenes) scenes.push_back(&scene);
  scenes.push_back(&s->dontDestroyOnLoad);
  for (auto* scene : scenes)
    for (GameObject* root : scene->roots)
      if (Component* c = root->FindComponentInChildren(match, false)) return c;
  return nullptr;
}

}  // namespace rt

namespace rt {

void ObjectList::Add(GameObject* g) {
  if (holes_) Compact();
  g->listIndex_ = static_cast<int>(items_.size());
  items_.push_back(g);
  ++count_;
}

void ObjectList::Remove(GameObject* g) {
  int i = g->listIndex_;
  if (i < 0 || i >= static_cast<int>(items_.size()) || items_[i] != g) return;
  items_[i] = nullptr;
  g->listIndex_ = -1;
  --count_;
  if (i + 1 == static_cast<int>(items_.size()) && !holes_) {
    items_.pop_back();
  } else {
    holes_ = true;
  }
}

int ObjectList::IndexOf(const GameObject* g) const {
  if (holes_) Compact();
  int i = g->listIndex_;
  return i >= 0 && i < static_cast<int>(items_.size()) && items_[i] == g ? i : -1;
}

void ObjectList::Compact() const {
  size_t w = 0;
  for (GameObject* g : items_) {
    if (!g) continue;
    g->listIndex_ = static_cast<int>(w);
    items_[w++] = g;
  }
  items_.resize(w);
  holes_ = false;
}

}  // namespace rt
