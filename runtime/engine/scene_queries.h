#pragma once
// Searches over the loaded scenes and within a tree that the client makes often: every live
// component of a type, objects by tag, a child by name or by part of its name at any depth.
// Scenes are visited in load order and then the objects kept across loads; roots in order, a
// node before its children.

#include <string_view>
#include <vector>

#include "runtime/engine/game_object.h"

namespace rt {

// Every component that matches, on active objects only unless includeInactive.
std::vector<Component*> FindAllComponents(GameObject::ComponentMatch match, bool includeInactive);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> out;
  for (Component* c : FindAllComponents(&GameObject::Is<T>, includeInactive)) out.push_back(static_cast<T*>(c));
  return out;
}

// Active objects with the tag; the first one, or null.
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
GameObject* FindWithTag(std::string_view tag);

// The first object below `parent` (not itself), depth first, a node before its children,
// inactive ones included, whose name is `name` (FindChildDeep) or holds it
// (FindChildNameContains). Null when none.
GameObject* FindChildDeep(const GameObject* parent, std::string_view name);
GameObject* FindChildNameContains(const GameObject* parent, std::string_view part);

// Requests to free memory, counted so tests and the game's own rate limits can see them.
class GC {
 public:
  static void Collect();
  static int CollectCount();
  static void ResetCount();
};

}  // namespace rt
