/*
 * Walks the child lists of scene transforms to find, create, remove, re-parent and label nodes.
 * The searches start at the children of the given node, so that node itself is not a candidate,
 * and they compare the names of the game objects. Lookups that must stay on one level go through
 * DirectChild, while the recursive ones finish one child's subtree before they turn to the next
 * sibling. SetParentTransform also raises the shared IsParentChangeMode flag while it moves a
 * node.
 */
#include "foundation/util/qm_util_scene.h"

#include <algorithm>
#include <cmath>

#include "foundation/util/qm_util_state.h"
#include "runtime/base/collation.h"
#include "runtime/base/format.h"
#include "runtime/engine/render/particle_system.h"

namespace QmUtil {

namespace {

// With `contains` set, an empty name matches every node, because an empty text is found at
// position 0.
bool NameMatches(const rt::Transform* t, std::string_view name, bool contains) {
  const std::string& n = t->GetGameObject()->Name();
  return contains ? n.find(name) != std::string::npos : n == name;
}

rt::Transform* FindChildDepthFirst(rt::Transform* find, std::string_view name, bool contains) {
  for (int i = 0; i < find->ChildCount(); ++i) {
    rt::Transform* child = find->GetChild(i);
    if (NameMatches(child, name, contains)) return child;
    // The child's subtree is searched before the next sibling, so a deep match under the first
    // child wins over a direct match in the second.
    if (rt::Transform* below = FindChildDepthFirst(child, name, contains)) return below;
  }
  return nullptr;
}

void CollectNamed(rt::Transform* find, std::string_view name, std::vector<rt::Transform*>& list) {
  for (int i = 0; i < find->ChildCount(); ++i) {
    rt::Transform* child = find->GetChild(i);
    if (child->GetGameObject()->Name() == name) list.push_back(child);
    CollectNamed(child, name, list);
  }
}

rt::Transform* DirectChild(rt::Transform* find, std::string_view name) {
  for (int i = 0; i < find->ChildCount(); ++i)
    if (find->GetChild(i)->GetGameObject()->Name() == name) return find->GetChild(i);
  return nullptr;
}

}  // namespace

rt::Transform* FindChild(rt::Transform* find, std::string_view name, bool bConstainsName,
                         bool bRecursive) {
  if (!find) return nullptr;
  if (bRecursive) return FindChildDepthFirst(find, name, bConstainsName);
  for (int i = 0; i < find->ChildCount(); ++i)
    if (NameMatches(find->GetChild(i), name, bConstainsName)) return find->GetChild(i);
  return nullptr;
}

rt::Transform* FindSimilarChild(rt::Transform* find, std::string_view name) {
  if (!find) return nullptr;
  for (int i = 0; i < find->ChildCount(); ++i) {
    rt::Transform* child = find->GetChild(i);
    const std::string& n = child->GetGameObject()->Name();
    // A node with "EffNode" in its name is only rejected as a result; its children are still
    // searched below.
    if (n.find(name) != std::string::npos && n.find("EffNode") == std::string::npos) return child;
    if (rt::Transform* below = FindSimilarChild(child, name)) return below;
  }
  return nullptr;
}

void FindChilds(rt::Transform* find, std::string_view name, std::vector<rt::Transform*>& list) {
  if (find) CollectNamed(find, name, list);
}

// Counts up from 0 and takes the first gap among the direct children: with "Slot0" and "Slot2"
// present, "Slot" gives "Slot1". Without a parent the answer ends in 0.
std::string FindUnUsedChildNumberName(rt::Transform* find, std::string_view startName) {
  for (int i = 0;; ++i) {
    std::string candidate = rt::Format("{0}{1}", {std::string(startName), i});
    if (!find || !DirectChild(find, candidate)) return candidate;
  }
}

rt::Transform* FindChildOrMake(rt::Transform* find, std::string_view name, bool acitveSelf) {
  if (!find) return nullptr;
  if (rt::Transform* child = DirectChild(find, name)) {
    // A child that already exists only has its active state changed; its layer and local transform
    // stay as they are.
    child->GetGameObject()->SetActive(acitveSelf);
    return child;
  }
  rt::GameObject* made = rt::GameObject::Create(std::string(name));
  if (!made) return nullptr;
  made->SetLayer(find->GetGameObject()->Layer());
  made->GetTransform()->SetParent(find, true);
  made->SetActive(acitveSelf);
  // Comes after SetParent, so that the zero position, identity rotation and unit scale hold
  // relative to the new parent.
  InitLocal(made->GetTransform());
  return made->GetTransform();
}

bool RemoveChild(rt::Transform* find, std::string_view name) {
  if (!find) return false;
  rt::Transform* child = DirectChild(find, name);
  if (!child) return false;
  rt::Object::Destroy(child->GetGameObject());
  return true;
}

int SortByName(const rt::Transform* a, const rt::Transform* b) {
  return rt::CompareCulture(a->GetGameObject()->Name(), b->GetGameObject()->Name());
}

int SortByIndex(int grade_Left, int grade_Right) {
  // Compares instead of subtracting, since a difference of two far-apart ints could overflow.
  return grade_Left < grade_Right ? -1 : (grade_Left > grade_Right ? 1 : 0);
}

std::vector<rt::Transform*> ChildrenByName(rt::Transform* find) {
  std::vector<rt::Transform*> children;
  for (int i = 0; i < find->ChildCount(); ++i)
    if (rt::IsAlive(find->GetChild(i))) children.push_back(find->GetChild(i));
  // The stable sort keeps children with equal names in sibling order. `find` must not be null
  // here; FindChildsInDepth checks it before calling.
  std::stable_sort(children.begin(), children.end(),
                   [](const rt::Transform* a, const rt::Transform* b) { return SortByName(a, b) < 0; });
  return children;
}

void InitLocal(rt::Transform* trans) {
  if (!trans) return;
  trans->SetLocalPosition(rt::Vector3::Zero());
  trans->SetLocalRotation(rt::Quaternion::Identity());
  trans->SetLocalScale(rt::Vector3::One());
}

void SetParentTransform(rt::Transform* item, rt::Transform* parentTrans) {
  if (!item || !parentTrans || item->Parent() == parentTrans) return;
  // The flag is up only for the duration of SetParent, so code that runs inside that call can read
  // it. A call that changes nothing returns earlier and leaves the flag alone.
  IsParentChangeMode = true;
  item->SetParent(parentTrans, true);
  IsParentChangeMode = false;
}

void SetLayerRecursively(rt::GameObject* obj, int newLayer) {
  if (obj) obj->SetLayerRecursively(newLayer);
}

void SetTagRecursively(rt::GameObject* obj, const std::string& tag) {
  if (!obj) return;
  obj->SetTag(tag);
  for (rt::GameObject* child : obj->Children()) SetTagRecursively(child, tag);
}

std::string GetFullName(const rt::GameObject* obj) {
  if (!obj) return {};
  std::vector<const rt::GameObject*> chain;
  for (const rt::GameObject* g = obj; g; g = g->Parent()) chain.push_back(g);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    // Compares positions rather than testing `out` for emptiness, so a root with an empty name
    // still gets its slash.
    if (it != chain.rbegin()) out += '/';
    out += (*it)->Name();
  }
  return out;
}

// Measures the x axis alone, without sign; both objects must exist.
float GetDistanceBetweenGO_X(const rt::GameObject* goA, const rt::GameObject* goB) {
  return std::fabs(goA->GetTransform()->Position().x - goB->GetTransform()->Position().x);
}

float GetParticlesMaxDuration(const rt::GameObject* obj) {
  float longest = 0;
  if (!obj) return longest;
  for (rt::ParticleSystem* ps : obj->GetComponentsInChildren<rt::ParticleSystem>(true))
    longest = std::max(longest, ps->Duration() + ps->StartDelay());
  return longest;
}

}  // namespace QmUtil
