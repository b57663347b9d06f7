#include "runtime/engine/scene_queries.h"

#include "runtime/engine/engine_state.h"

namespace rt {
namespace {

std::vector<GameObject*> Roots() {
  std::vector<GameObject*> roots;
  engine_detail::EngineState* s = engine_detail::Current();
  if (!s) return roots;
  for (auto& scene : s->scenes)
    for (GameObject* r : scene.roots) roots.push_back(r);
  for (GameObject* r : s->dontDestroyOnLoad.roots) roots.push_back(r);
  return roots;
}

template <class Match>
GameObject* FindBelow(const GameObject* parent, Match match) {
  if (!parent) return nullptr;
  for (GameObject* c : parent->ChildrenView()) {
    if (match(c->Name())) return c;
    if (GameObject* deeper = FindBelow(c, match)) return deeper;
  }
  return nullptr;
}

void CollectTagged(GameObject* g, std::string_view tag, std::vector<GameObject*>& out) {
  if (!g->ActiveInHierarchy()) return;
  if (g->CompareTag(tag)) out.push_back(g);
  for (GameObject* c : g->ChildrenView()) CollectTagged(c, tag, out);
}

int& Collections() {
  static int count = 0;
  return count;
}

}  // namespace

std::vector<Component*> FindAllComponents(GameObject::ComponentMatch match, bool includeInactive) {
  std::vector<Component*> out;
  for (GameObject* root : Roots()) {
    std::vector<Component*> found = root->CollectComponents(match, true, includeInactive);
    for (Component* c : found)
      if (c->IsAlive()) out.push_back(c);
  }
  return out;
}

std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* root : Roots()) CollectTagged(root, tag, out);
  return out;
}

GameObject* FindWithTag(std::string_view tag) {
  std::vector<GameObject*> all = FindGameObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

GameObject* FindChildDeep(const GameObject* parent, std::string_view name) {
  return FindBelow(parent, [name](const std::string& n) { return n == name; });
}

GameObject* FindChildNameContains(const GameObject* parent, std::string_view part) {
  return FindBelow(parent, [part](const std::string& n) { return n.find(part) != std::string::npos; });
}

void GC::Collect() { ++Collections(); }
int GC::CollectCount() { return Collections(); }
void GC::ResetCount() { Collections() = 0; }

}  // namespace rt
