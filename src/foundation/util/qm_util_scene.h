#pragma once
// The scene-tree facet of the utility class: finding parts by name or component type (a node
// before its children, children in order), holder objects made on demand, re-parenting and
// re-layering whole subtrees. Searches never log; they give nothing, false or an empty list.

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/engine/game_object.h"
#include "runtime/engine/scene_queries.h"
#include "runtime/engine/transform.h"

namespace QmUtil {

rt::Transform* FindChild(rt::Transform* find, std::string_view name, bool bConstainsName = false,
                         bool bRecursive = true);
// The first descendant whose name contains `name` and not "EffNode".
rt::Transform* FindSimilarChild(rt::Transform* find, std::string_view name);
// Appends (never clears) every descendant named `name`.
void FindChilds(rt::Transform* find, std::string_view name, std::vector<rt::Transform*>& list);
std::string FindUnUsedChildNumberName(rt::Transform* find, std::string_view startName);
rt::Transform* FindChildOrMake(rt::Transform* find, std::string_view name, bool acitveSelf);
// Destroys the first direct child named `name` at the end of the frame.
bool RemoveChild(rt::Transform* find, std::string_view name);

// The culture-sensitive comparison of the names.
int SortByName(const rt::Transform* a, const rt::Transform* b);
int SortByIndex(int grade_Left, int grade_Right);

void InitLocal(rt::Transform* trans);
void SetParentTransform(rt::Transform* item, rt::Transform* parentTrans);
void SetLayerRecursively(rt::GameObject* obj, int newLayer);
void SetTagRecursively(rt::GameObject* obj, const std::string& tag);
// Root first, joined by "/".
std::string GetFullName(const rt::GameObject* obj);
float GetDistanceBetweenGO_X(const rt::GameObject* goA, const rt::GameObject* goB);
// The longest duration plus start delay of the particle systems on and below obj, inactive
// ones included; 0 without any.
float GetParticlesMaxDuration(const rt::GameObject* obj);

// ---- by component type ----

template <class T>
T* FindChild(rt::Transform* find, std::string_view name) {
  if (!find) return nullptr;
  for (T* c : find->GetGameObject()->GetComponentsInChildren<T>(false))
    if (c->GetGameObject()->Name() == name) return c;
  return nullptr;
}

template <class T>
void FindChilds(rt::Transform* find, std::string_view name, std::vector<T*>& list) {
  if (!find) return;
  for (T* c : find->GetGameObject()->GetComponentsInChildren<T>(false))
    if (c->GetGameObject()->Name() == name) list.push_back(c);
}

template <class T>
int SortByName(const T* a, const T* b) {
  return SortByName(a->GetTransform(), b->GetTransform());
}

// Children in name order (destroyed ones left out) for the depth walk.
std::vector<rt::Transform*> ChildrenByName(rt::Transform* find);

template <class T>
void FindChildsInDepth(rt::Transform* find, std::vector<T*>& list, int limitDepth,
                       bool sortByName, int forceDepth, int curDepth) {
  if (!find) return;
  std::vector<rt::Transform*> children;
  if (sortByName) {
    children = ChildrenByName(find);
  } else {
    for (int i = 0; i < find->ChildCount(); ++i) children.push_back(find->GetChild(i));
  }
  for (rt::Transform* child : children) {
    if (!rt::IsAlive(child)) continue;
    if (forceDepth < 0 || forceDepth == curDepth)
      if (T* own = child->GetGameObject()->GetComponent<T>()) list.push_back(own);
    if (limitDepth < 0 || curDepth < limitDepth)
      FindChildsInDepth(child, list, limitDepth, sortByName, forceDepth, curDepth + 1);
  }
}

template <class T>
std::vector<T*> FindFirstChilds(rt::Transform* find) {
  std::vector<T*> list;
  if (!find) return list;
  for (int i = 0; i < find->ChildCount(); ++i)
    if (T* c = find->GetChild(i)->GetGameObject()->GetComponentInChildren<T>(false))
      list.push_back(c);
  return list;
}

template <class T>
T* FindInParents(rt::GameObject* go) {
  for (rt::GameObject* g = go; g; g = g->Parent())
    if (T* c = g->GetComponent<T>()) return c;
  return nullptr;
}

// None for a missing object; the object's own T alone when it has one; else every ancestor's,
// nearest first.
template <class T>
std::optional<std::vector<T*>> FindInParentsAll(rt::GameObject* go) {
  if (!go) return std::nullopt;
  if (T* own = go->GetComponent<T>()) return std::vector<T*>{own};
  std::vector<T*> list;
  for (rt::GameObject* g = go->Parent(); g; g = g->Parent())
    if (T* c = g->GetComponent<T>()) list.push_back(c);
  return list;
}

template <class T>
T* FindInRoot(rt::GameObject* go) {
  return go ? go->Root()->GetComponent<T>() : nullptr;
}

// Every loaded active component of type T.
template <class T>
std::vector<T*> FindActive() {
  return rt::FindObjectsOfType<T>(false);
}

template <class T>
void SortByName(std::vector<T*>& objectArray) {
  std::stable_sort(objectArray.begin(), objectArray.end(),
                   [](const T* a, const T* b) { return SortByName<T>(a, b) < 0; });
}

// ---- containers ----

template <class T>
void ArrayToList(const std::vector<T*>& array, std::vector<T*>& list) {
  list.clear();
  for (T* item : array)
    if (item) list.push_back(item);
}

// None for an empty list.
template <class T>
std::optional<std::vector<T>> ListToArray(const std::vector<T>& list) {
  if (list.empty()) return std::nullopt;
  return list;
}

template <class T>
std::vector<T> AddItemToArray(const std::vector<T>& original, T itemToAdd) {
  std::vector<T> out;
  out.reserve(original.size() + 1);
  out.insert(out.end(), original.begin(), original.end());
  out.push_back(std::move(itemToAdd));
  return out;
}

}  // namespace QmUtil
