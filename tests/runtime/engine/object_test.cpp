#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine_harness.h"
#include "engine_log_capture.h"
#include "probe.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/scene_manager.h"
#include "runtime/engine/templates/described.h"

namespace engine_test {

// A client-style component without a hand-written copy: described, registered, copied by
// Instantiate through its description.
struct CopiedByDescription : rt::Component {
  RT_DESCRIBED(CopiedByDescription);
  int count = 0;
  std::string label;
  rt::Ref<rt::GameObject> inside;   // an object of the copied tree
  rt::Ref<rt::GameObject> outside;  // an object elsewhere
  rt::Ref<rt::Transform> self;
  int awakeCount = 0;  // not described: a copy starts from its own default

 protected:
  void Awake() override { ++awakeCount; }
};
RT_ROOT_RECORD(CopiedByDescription, RT_FIELD(count), RT_FIELD(label), RT_FIELD(inside),
               RT_FIELD(outside), RT_FIELD(self))
RT_COMPONENT(CopiedByDescription)

namespace {

using rt::GameObject;
using rt::Ref;
using testing::ElementsAre;

struct Marker : rt::Cloneable<Marker> {
  explicit Marker(int v = 0) : value(v) {}
  int value;
};
struct Other : rt::Component {};  // no copy support: Instantiate refuses it

// References by component, and lists of references, copied through the description.
struct ReferenceLists : rt::Component {
  RT_DESCRIBED(ReferenceLists);
  rt::Ref<Marker> marker;
  std::vector<rt::Ref<rt::GameObject>> objects;
  std::vector<rt::Ref<Marker>> markers;
  std::vector<rt::Ref<rt::Transform>> transforms;
};
RT_ROOT_RECORD(ReferenceLists, RT_FIELD(marker), RT_FIELD(objects), RT_FIELD(markers),
               RT_FIELD(transforms))
RT_COMPONENT(ReferenceLists)

// A reference inside a record held by value (the way a widget holds its anchors).
struct Link {
  RT_DESCRIBED(Link);
  rt::Ref<rt::Transform> target;
  int offset = 0;
};
RT_ROOT_RECORD(Link, RT_FIELD(target), RT_FIELD(offset))
struct HeldLinks : rt::Component {
  RT_DESCRIBED(HeldLinks);
  Link near;
  Link far;
  std::vector<Link> listed;  // the way a button lists its click targets
};
RT_ROOT_RECORD(HeldLinks, RT_FIELD(near), RT_FIELD(far), RT_FIELD(listed))
RT_COMPONENT(HeldLinks)

class ObjectTest : public ::testing::Test {
 protected:
  // root
  //   a (Marker 1)
  //     a1 (Marker 2, inactive)
  //     a2 (Marker 3)
  //   b (Marker 4)
  void SetUp() override {
    root = GameObject::Create("root");
    a = Child(root, "a", 1);
    a1 = Child(a, "a1", 2);
    a2 = Child(a, "a2", 3);
    b = Child(root, "b", 4);
    a1->SetActive(false);
  }
  GameObject* Child(GameObject* parent, const char* name, int v) {
    GameObject* g = GameObject::Create(name);
    g->SetParent(parent, false);
    g->AddComponent<Marker>(v);
    return g;
  }
  static std::vector<int> Values(const std::vector<Marker*>& ms) {
    std::vector<int> out;
    for (auto* m : ms) out.push_back(m->value);
    return out;
  }

  Journal j;
  testing_support::EngineHarness h;
  GameObject *root, *a, *a1, *a2, *b;
};

TEST_F(ObjectTest, TreeAndPaths) {
  EXPECT_EQ(root->ChildCount(), 2);
  EXPECT_EQ(a1->Parent(), a);
  EXPECT_EQ(a1->Root(), root);
  EXPECT_EQ(root->FindChild("a/a2"), a2);
  EXPECT_EQ(root->FindChild("a/a1"), a1);  // inactive objects are found by path
  EXPECT_EQ(root->FindChild("a/zz"), nullptr);
  EXPECT_EQ(root->GetTransform()->Find("b")->GetGameObject(), b);
  EXPECT_EQ(a2->GetSiblingIndex(), 1);
  EXPECT_EQ(GameObject::Find("a2"), a2);
  EXPECT_EQ(GameObject::Find("a1"), nullptr);  // global find sees active objects only
  EXPECT_EQ(GameObject::Find("root/a/a2"), a2);
  EXPECT_EQ(root->GetScene(), rt::Scene(a2->GetScene()));
}

TEST_F(ObjectTest, ComponentSearchesVisitNodeBeforeChildrenInOrder) {
  EXPECT_THAT(Values(root->GetComponentsInChildren<Marker>()), ElementsAre(1, 3, 4));
  EXPECT_THAT(Values(root->GetComponentsInChildren<Marker>(true)), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(root->GetComponentInChildren<Marker>()->value, 1);
  EXPECT_EQ(a1->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(a1->GetComponentInChildren<Marker>(true)->value, 2);
  // Parents: nearest first.
  root->AddComponent<Marker>(9);
  EXPECT_EQ(a2->GetComponentInParent<Marker>()->value, 3);
  EXPECT_EQ(a2->GetComponentInParent<Other>(), nullptr);
  a->AddComponent<Other>();
  EXPECT_EQ(a2->GetComponentInParent<Other>()->GetGameObject(), a);
  EXPECT_EQ(rt::FindObjectOfType<Other>()->GetGameObject(), a);
  a->SetActive(false);
  EXPECT_EQ(rt::FindObjectOfType<Other>(), nullptr);
  EXPECT_EQ(b->GetOrAddComponent<Marker>()->value, 4);
  EXPECT_NE(b->GetOrAddComponent<Other>(), nullptr);
  EXPECT_EQ(b->GetComponents<rt::Component>().size(), 2u);
}

// A family of kinds: a search by a base finds the derived, one by a sibling does not.
struct Shape : rt::Component {};
struct Round : Shape {};
struct Square : Shape {};
int askedOfRound = 0;
bool CountedIsRound(const rt::Component* c) {
  ++askedOfRound;
  return dynamic_cast<const Round*>(c) != nullptr;
}

// Searches ask a match once for each type they meet and keep the answer, for every kind of
// search and for several kinds of one family side by side.
TEST_F(ObjectTest, ComponentSearchesAnswerByKindAndAskAMatchOncePerType) {
  std::vector<GameObject*> objects;
  for (int i = 0; i < 30; ++i) {
    GameObject* g = GameObject::Create("shape");
    g->SetParent(root, false);
    if (i % 2) {
      g->AddComponent<Round>();
    } else {
      g->AddComponent<Square>();
    }
    objects.push_back(g);
  }
  EXPECT_EQ(root->GetComponentsInChildren<Shape>().size(), 30u);
  EXPECT_EQ(root->GetComponentsInChildren<Round>().size(), 15u);
  EXPECT_EQ(root->GetComponentsInChildren<Square>().size(), 15u);
  EXPECT_EQ(objects[1]->GetComponent<Square>(), nullptr);
  EXPECT_NE(objects[1]->GetComponent<Round>(), nullptr);
  EXPECT_NE(objects[0]->GetComponent<Shape>(), nullptr);
  EXPECT_EQ(objects[0]->GetComponentInParent<Round>(), nullptr);

  askedOfRound = 0;
  for (int pass = 0; pass < 3; ++pass) {
    int found = 0;
    for (GameObject* g : objects)
      if (g->FindComponent(&CountedIsRound)) ++found;
    EXPECT_EQ(found, 15);
    EXPECT_EQ(root->CollectComponents(&CountedIsRound, true, false).size(), 15u);
  }
  // The tree holds Marker, Round and Square alone: asked once for each, not 189 times.
  EXPECT_LE(askedOfRound, 3) << "the answer for a type is kept";
}

// The walk of the tree by a list search, against the same search written out node by node: a
// tree of a few levels with several components a node, some switched off, some destroyed.
void ListBySteps(const GameObject* g, bool includeInactive, std::vector<const rt::Component*>& out) {
  if (!includeInactive && !g->ActiveInHierarchy()) return;
  for (const auto& c : g->Components())
    if (c->IsAlive() && dynamic_cast<const Shape*>(c.get())) out.push_back(c.get());
  for (const GameObject* child : g->Children()) ListBySteps(child, includeInactive, out);
}

TEST_F(ObjectTest, AListSearchFindsWhatANodeByNodeWalkFindsInItsOrder) {
  std::vector<GameObject*> nodes{root};
  for (int i = 0; i < 40; ++i) {
    GameObject* g = GameObject::Create("node");
    g->SetParent(nodes[static_cast<size_t>(i * 7 % (i + 1))], false);
    for (int k = 0; k < i % 4; ++k) {
      if ((i + k) % 3) {
        g->AddComponent<Round>();
      } else {
        g->AddComponent<Square>();
      }
    }
    if (i % 5 == 0) g->AddComponent<Marker>(i);
    nodes.push_back(g);
  }
  for (size_t i = 3; i < nodes.size(); i += 6) nodes[i]->SetActive(false);
  for (size_t i = 2; i < nodes.size(); i += 9)
    if (auto* shape = nodes[i]->GetComponent<Shape>()) rt::Object::DestroyImmediate(shape);

  size_t searched = 0, found = 0;
  for (GameObject* from : nodes) {
    for (bool includeInactive : {false, true}) {
      std::vector<const rt::Component*> want;
      ListBySteps(from, includeInactive, want);
      const std::vector<Shape*> got = from->GetComponentsInChildren<Shape>(includeInactive);
      ASSERT_EQ(std::vector<const rt::Component*>(got.begin(), got.end()), want)
          << from->Name() << " at " << from->GetSiblingIndex() << (includeInactive ? ", inactive too" : "");
      ++searched;
      found += want.size();
    }
    // One object alone: its own live components, switched off or not.
    std::vector<const rt::Component*> own;
    for (const auto& c : from->Components())
      if (c->IsAlive() && dynamic_cast<const Shape*>(c.get())) own.push_back(c.get());
    const std::vector<Shape*> got = from->GetComponents<Shape>();
    EXPECT_EQ(std::vector<const rt::Component*>(got.begin(), got.end()), own);
  }
  EXPECT_EQ(searched, 2 * nodes.size());
  EXPECT_GT(found, 60u) << "the tree holds enough to compare";
}

// Kept lists of a's subtree against lists gathered from scratch after each kind of change in
// turn, and a's stamp moving exactly on the changes that concern its subtree (the root's with
// it: a is below it).
TEST_F(ObjectTest, AKeptSubtreeListIsTheOneGatheredFromScratchAfterEveryChange) {
  GameObject* outside = GameObject::Create("outside");
  Marker* onA2 = a2->GetComponent<Marker>();
  GameObject* spare = nullptr;
  GameObject* deep = nullptr;
  struct Step {
    const char* what;
    std::function<void()> change;
    bool moves;
  };
  const std::vector<Step> steps = {
      {"nothing", [] {}, false},
      {"a component added", [&] { a2->AddComponent<Marker>(5); }, true},
      {"a component of another kind added", [&] { a1->AddComponent<Other>(); }, true},
      {"a component disabled", [&] { onA2->SetEnabled(false); }, true},
      {"the same component disabled again", [&] { onA2->SetEnabled(false); }, false},
      {"a component enabled", [&] { onA2->SetEnabled(true); }, true},
      {"a component destroyed at once",
       [&] { rt::Object::DestroyImmediate(a2->GetComponents<Marker>().back()); }, true},
      {"a component destroyed at the frame's end",
       [&] {
         rt::Object::Destroy(onA2);
         h.Step();
       },
       true},
      {"an object made below", [&] { spare = Child(a2, "spare", 6); }, true},
      {"an object made below the new one", [&] { deep = Child(spare, "deep", 7); }, true},
      {"a placement below moved", [&] { deep->GetTransform()->SetLocalPosition({1, 2, 3}); }, false},
      {"an object below deactivated", [&] { spare->SetActive(false); }, true},
      {"an object below activated", [&] { spare->SetActive(true); }, true},
      {"an inactive object below activated", [&] { a1->SetActive(true); }, true},
      {"an object moved out", [&] { spare->SetParent(outside, false); }, true},
      {"changes outside the subtree",
       [&] {
         deep->AddComponent<Marker>(8);
         b->AddComponent<Marker>(9);
         b->SetActive(false);
         outside->SetActive(false);
       },
       false},
      {"an object moved in", [&] { spare->SetParent(a1, false); }, true},
      {"two changes deep below before a read",
       [&] {
         deep->AddComponent<Other>();
         Child(deep, "deeper", 10);
       },
       true},
      {"a component added deep below after a read", [&] { deep->AddComponent<Marker>(11); }, true},
      {"an object below destroyed at once",
       [&] {
         GameObject::DestroyImmediate(deep);
         deep = nullptr;
       },
       true},
      {"an object below destroyed at the frame's end",
       [&] {
         rt::Object::Destroy(spare);
         h.Step();
       },
       true},
      {"the subtree's top deactivated", [&] { a->SetActive(false); }, true},
      {"the top's parent deactivated and activated",
       [&] {
         a->SetActive(true);
         root->SetActive(false);
       },
       true},
      {"the top's parent activated", [&] { root->SetActive(true); }, true},
      {"a frame with nothing changed", [&] { h.Step(); }, false},
  };
  rt::KeptComponentsInChildren<Marker> active, all;
  rt::KeptComponentsInChildren<rt::Component> anyKind;
  rt::KeptComponent<Marker> onA2Kept, onDeepKept;
  rt::KeptComponent<Other> otherOnA1Kept;
  auto compare = [&](const char* what) {
    EXPECT_EQ(active.Of(a, false), a->GetComponentsInChildren<Marker>(false)) << what;
    EXPECT_EQ(all.Of(a, true), a->GetComponentsInChildren<Marker>(true)) << what;
    EXPECT_EQ(anyKind.Of(a, true), a->GetComponentsInChildren<rt::Component>(true)) << what;
    EXPECT_EQ(onA2Kept.Of(a2), a2->GetComponent<Marker>()) << what;
    EXPECT_EQ(otherOnA1Kept.Of(a1), a1->GetComponent<Other>()) << what;
    if (rt::IsAlive(deep)) {
      EXPECT_EQ(onDeepKept.Of(deep), deep->GetComponent<Marker>()) << what;
    }
  };
  compare("at the start");
  size_t gatheredAgain = 0;
  for (const Step& step : steps) {
    const uint64_t before = a->ComponentsStamp(), rootBefore = root->ComponentsStamp();
    step.change();
    EXPECT_EQ(a->ComponentsStamp() != before, step.moves) << step.what;
    if (step.moves) {
      EXPECT_NE(root->ComponentsStamp(), rootBefore) << step.what;
    }
    if (!step.moves) gatheredAgain += all.Refresh(a, true);
    compare(step.what);
  }
  EXPECT_EQ(gatheredAgain, 0u) << "the list is kept while nothing below changes";
  // The outside object saw its own changes only.
  const uint64_t outsideNow = outside->ComponentsStamp();
  a2->AddComponent<Marker>(12);
  EXPECT_EQ(outside->ComponentsStamp(), outsideNow);
  compare("after the table");
  // Another object asked of a kept list is gathered for.
  EXPECT_EQ(all.Of(b, true), b->GetComponentsInChildren<Marker>(true));
  EXPECT_EQ(all.Of(a, true), a->GetComponentsInChildren<Marker>(true));
}

TEST_F(ObjectTest, InstanceIdsAreUniqueMapKeys) {
  std::unordered_map<int, GameObject*> byId;
  for (GameObject* g : {root, a, a1, a2, b}) byId[g->GetInstanceID()] = g;
  EXPECT_EQ(byId.size(), 5u);
  EXPECT_NE(a->GetComponent<Marker>()->GetInstanceID(), a->GetInstanceID());
}

TEST_F(ObjectTest, DestroyedObjectsReadAsNoneThroughEveryHandle) {
  Ref<GameObject> ra = a;
  Ref<GameObject> ra2 = a2;
  Ref<Marker> marker = a2->GetComponent<Marker>();
  Ref<rt::Component> asBase = marker;
  Ref<rt::Transform> t = a2->GetTransform();
  GameObject::Destroy(a);
  EXPECT_TRUE(ra && ra2 && marker && t);  // deferred: alive until the end of the frame
  h.Step();
  EXPECT_FALSE(ra);
  EXPECT_TRUE(ra == nullptr);
  EXPECT_EQ(ra2.Get(), nullptr);
  EXPECT_EQ(marker.Get(), nullptr);
  EXPECT_EQ(asBase.Get(), nullptr);
  EXPECT_EQ(t.Get(), nullptr);
  EXPECT_EQ(root->ChildCount(), 1);
  EXPECT_THAT(Values(root->GetComponentsInChildren<Marker>(true)), ElementsAre(4));
  EXPECT_EQ(rt::RefCast<Marker>(asBase).Get(), nullptr);
}

TEST_F(ObjectTest, ImmediateDestroyEndsAtOnceAndAComponentCanGoAlone) {
  Ref<GameObject> rb = b;
  Ref<Marker> m = a->GetComponent<Marker>();
  GameObject::DestroyImmediate(m.Get());
  EXPECT_FALSE(m);
  EXPECT_EQ(a->GetComponent<Marker>(), nullptr);
  EXPECT_TRUE(a->IsAlive());
  GameObject::DestroyImmediate(b);
  EXPECT_FALSE(rb);
  EXPECT_EQ(root->ChildCount(), 1);
  int before = h.Engine().ObjectCount();
  GameObject::DestroyImmediate(b);  // a second destroy of a dead handle is harmless
  GameObject::Destroy(rb.Get());
  h.Step();
  EXPECT_EQ(h.Engine().ObjectCount(), before);
}

class DestroyInUpdate : public rt::Component {
 public:
  Ref<GameObject> victim;
  bool immediate = false;

 protected:
  void Update() override {
    if (immediate) {
      GameObject::DestroyImmediate(victim.Get());
    } else {
      GameObject::Destroy(victim.Get());
    }
  }
};

TEST_F(ObjectTest, DeferredDestroyLetsTheFrameFinishImmediateDoesNot) {
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate);
    j.clear();
    GameObject* killer = GameObject::Create("killer");
    auto* d = killer->AddComponent<DestroyInUpdate>();
    GameObject* victim = GameObject::Create("victim");
    victim->AddComponent<Probe>(&j, "V");
    d->victim = victim;
    d->immediate = immediate;
    h.Step();  // both start; the victim updates after the killer (enabled later)
    if (immediate) {
      EXPECT_THAT(j, ElementsAre("V:Awake", "V:OnEnable", "V:Start", "V:OnDisable", "V:OnDestroy"));
    } else {
      EXPECT_THAT(j, ElementsAre("V:Awake", "V:OnEnable", "V:Start", "V:Update", "V:LateUpdate",
                                 "V:OnDisable", "V:OnDestroy"));
    }
    GameObject::DestroyImmediate(killer);
  }
}

class Spawn : public rt::Component {
 public:
  std::vector<Ref<GameObject>> made;
  bool OnMessage(std::string_view name, const std::any& arg) override {
    if (name == "spawn") {
      // Changes the tree during the broadcast walk: new children are not visited this time.
      GameObject* g = GameObject::Create("spawned");
      g->SetParent(GetGameObject());
      g->AddComponent<Spawn>();
      made.push_back(g);
      if (auto* victim = std::any_cast<GameObject*>(&arg)) GameObject::DestroyImmediate(*victim);
      return true;
    }
    return Component::OnMessage(name, arg);
  }
};

TEST_F(ObjectTest, TreeChangesDuringAWalkAreSafe) {
  auto* sa = a->AddComponent<Spawn>();
  auto* sb = b->AddComponent<Spawn>();
  root->BroadcastMessage("spawn", std::any(b));  // a's handler destroys b before b is visited
  EXPECT_EQ(sa->made.size(), 1u);
  (void)sb;  // destroyed before its turn
  EXPECT_EQ(root->ChildCount(), 1);
  EXPECT_EQ(a->ChildCount(), 3);
  h.Step();
}

TEST_F(ObjectTest, ReparentingRefusesCyclesAndDestroyedParents) {
  rt::Debug::SetEcho(false);
  EXPECT_FALSE(a->SetParent(a2));
  EXPECT_FALSE(a->SetParent(a));
  GameObject* dead = GameObject::Create("dead");
  GameObject::DestroyImmediate(dead);
  EXPECT_FALSE(b->SetParent(dead));
  rt::Debug::SetEcho(true);
  EXPECT_EQ(a->Parent(), root);
  EXPECT_TRUE(b->SetParent(nullptr));
  EXPECT_EQ(b->Parent(), nullptr);
  EXPECT_EQ(root->ChildCount(), 1);
  auto roots = rt::SceneManager::GetActiveScene().GetRootGameObjects();
  EXPECT_THAT(roots, ElementsAre(root, b));
}

TEST_F(ObjectTest, InstantiateCopiesTheTreeAndWakesItWhenComplete) {
  a->SetLayer(5);
  a->SetTag("Player");
  a->GetTransform()->SetLocalPosition({1, 2, 3});
  a2->AddComponent<Probe>(&j, "P");
  j.clear();
  GameObject* copy = GameObject::Instantiate(a);
  EXPECT_EQ(copy->Name(), "a(Clone)");
  EXPECT_EQ(copy->Parent(), nullptr);
  EXPECT_EQ(copy->Layer(), 5);
  EXPECT_EQ(copy->Tag(), "Player");
  EXPECT_EQ(copy->GetTransform()->LocalPosition(), rt::Vector3(1, 2, 3));
  EXPECT_EQ(copy->GetComponent<Marker>()->value, 1);
  ASSERT_EQ(copy->ChildCount(), 2);
  EXPECT_EQ(copy->GetChild(0)->Name(), "a1");
  EXPECT_FALSE(copy->GetChild(0)->ActiveSelf());
  EXPECT_THAT(Values(copy->GetComponentsInChildren<Marker>(true)), ElementsAre(1, 2, 3));
  EXPECT_NE(copy->GetComponent<Marker>(), a->GetComponent<Marker>());
  EXPECT_THAT(j, ElementsAre("P:Awake", "P:OnEnable"));  // the copy's probe woke once
  GameObject* under = GameObject::Instantiate(a2, b);
  EXPECT_EQ(under->Parent(), b);
}

TEST_F(ObjectTest, AComponentWithoutCopySupportFailsInstantiateByPathAndType) {
  testing_support::EngineLogCapture log;
  a2->AddComponent<Other>();
  a2->AddComponent<Probe>(&j, "P");
  const int before = h.Engine().ObjectCount();
  j.clear();
  EXPECT_EQ(GameObject::Instantiate(a), nullptr);
  EXPECT_TRUE(log.Has(rt::LogType::Error,
                      "the component engine_test::(anonymous namespace)::Other on \"root/a/a2\" "
                      "cannot be copied"))
      << (log.Lines().empty() ? "" : log.Lines().back().text);
  EXPECT_EQ(h.Engine().ObjectCount(), before);  // nothing half-made is left
  EXPECT_TRUE(j.empty());                        // the partial copy never woke
  h.Step();
  EXPECT_EQ(GameObject::Find("a(Clone)"), nullptr);
}

TEST_F(ObjectTest, InstantiateCopiesDescribedComponentsAndPointsTheirReferencesIntoTheCopy) {
  auto* d = a->AddComponent<CopiedByDescription>();
  d->count = 7;
  d->label = "seven";
  d->inside = a2;
  d->outside = b;
  d->self = a->GetTransform();
  d->SetEnabled(false);
  d->SetExecutionOrder(-3);
  GameObject* copy = GameObject::Instantiate(a);
  ASSERT_NE(copy, nullptr);
  auto* c = copy->GetComponent<CopiedByDescription>();
  ASSERT_NE(c, nullptr);
  EXPECT_NE(c, d);
  EXPECT_EQ(c->count, 7);
  EXPECT_EQ(c->label, "seven");
  EXPECT_EQ(c->inside.Get(), copy->GetChild(1));  // a2's copy, not a2
  EXPECT_EQ(c->outside.Get(), b);                 // outside the tree: kept
  EXPECT_EQ(c->self.Get(), copy->GetTransform());
  EXPECT_FALSE(c->Enabled());
  EXPECT_EQ(c->ExecutionOrder(), -3);
  EXPECT_EQ(c->awakeCount, 1);
  EXPECT_EQ(d->inside.Get(), a2);  // the original is untouched
}

TEST_F(ObjectTest, InstantiatePointsListedReferencesAndComponentReferencesAtTheirOwnCopies) {
  Marker* first = a2->GetComponent<Marker>();
  Marker* second = a2->AddComponent<Marker>(30);
  Marker* outsideMarker = b->GetComponent<Marker>();
  auto* d = a->AddComponent<ReferenceLists>();
  d->marker = second;  // the second of its type on a2: the copy's second, not its first
  d->objects = {a1, b, a, nullptr};
  d->markers = {second, first, outsideMarker};
  d->transforms = {a2->GetTransform(), root->GetTransform()};
  GameObject* copy = GameObject::Instantiate(a);
  ASSERT_NE(copy, nullptr);
  GameObject* a1Copy = copy->GetChild(0);
  GameObject* a2Copy = copy->GetChild(1);
  std::vector<Marker*> copiedMarkers = a2Copy->GetComponents<Marker>();
  ASSERT_EQ(copiedMarkers.size(), 2u);
  auto* c = copy->GetComponent<ReferenceLists>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->marker.Get(), copiedMarkers[1]);
  EXPECT_EQ(c->marker->value, 30);
  ASSERT_EQ(c->objects.size(), 4u);
  EXPECT_EQ(c->objects[0].Get(), a1Copy);
  EXPECT_EQ(c->objects[1].Get(), b);  // outside the tree: kept
  EXPECT_EQ(c->objects[2].Get(), copy);
  EXPECT_EQ(c->objects[3].Get(), nullptr);
  ASSERT_EQ(c->markers.size(), 3u);
  EXPECT_EQ(c->markers[0].Get(), copiedMarkers[1]);
  EXPECT_EQ(c->markers[1].Get(), copiedMarkers[0]);
  EXPECT_EQ(c->markers[2].Get(), outsideMarker);
  ASSERT_EQ(c->transforms.size(), 2u);
  EXPECT_EQ(c->transforms[0].Get(), a2Copy->GetTransform());
  EXPECT_EQ(c->transforms[1].Get(), root->GetTransform());
  // The original's lists are its own and still point into the original.
  EXPECT_EQ(d->marker.Get(), second);
  EXPECT_EQ(d->objects[0].Get(), a1);
  EXPECT_EQ(d->markers[0].Get(), second);
  EXPECT_EQ(d->transforms[0].Get(), a2->GetTransform());
}

// A copy's record fields that point into the original tree point into the copy: a copied
// widget follows its own copied neighbour, not the original's.
TEST_F(ObjectTest, InstantiatePointsReferencesInsideHeldRecordsAtTheCopy) {
  auto* d = a->AddComponent<HeldLinks>();
  d->near = {a2->GetTransform(), 6};
  d->far = {b->GetTransform(), -6};
  d->listed = {{a2->GetTransform(), 1}, {b->GetTransform(), 2}};
  GameObject* copy = GameObject::Instantiate(a);
  ASSERT_NE(copy, nullptr);
  auto* c = copy->GetComponent<HeldLinks>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->near.target.Get(), copy->GetChild(1)->GetTransform());
  EXPECT_EQ(c->near.offset, 6);
  EXPECT_EQ(c->far.target.Get(), b->GetTransform());  // outside the tree: kept
  EXPECT_EQ(c->far.offset, -6);
  ASSERT_EQ(c->listed.size(), 2u);
  EXPECT_EQ(c->listed[0].target.Get(), copy->GetChild(1)->GetTransform());
  EXPECT_EQ(c->listed[1].target.Get(), b->GetTransform());
  EXPECT_EQ(c->listed[1].offset, 2);
  EXPECT_EQ(d->near.target.Get(), a2->GetTransform());  // the original is untouched
  EXPECT_EQ(d->listed[0].target.Get(), a2->GetTransform());
}

TEST_F(ObjectTest, AnEngineTakesItsObjectsWithIt) {
  Ref<GameObject> kept;
  {
    testing_support::EngineHarness inner;
    kept = GameObject::Create("inner");
    EXPECT_TRUE(kept);
  }
  EXPECT_FALSE(kept);  // the engine took its objects with it
}

}  // namespace
}  // namespace engine_test
