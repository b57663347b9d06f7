/*
 * Puts small scenes of boxes, spheres, meshes and 2D shapes in place and checks what ray casts,
 * sweeps, overlap queries and trigger messages report about them. The fixture resets the static
 * physics state and builds box objects; the tests then move, disable, reparent or destroy them and
 * ask again. Once a scene has been queried, a moved transform is followed by SyncTransforms or a
 * harness step before the next query, since shapes catch up at those points. Expected distances
 * come from the near faces: a unit box centred at z 5 begins at 4.5.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/physics.h"
#include "runtime/engine/render/mesh.h"

namespace engine_test {
namespace {

using rt::BoxCollider;
using rt::GameObject;
using rt::Physics;
using rt::Ray;
using rt::Transform;
using rt::RaycastHit;
using rt::Vector3;

class PhysicsTest : public ::testing::Test {
 protected:
  // Physics is used through static calls, so its state would otherwise carry over from one test to
  // the next. The harness member is already built when this runs.
  void SetUp() override { Physics::Reset(); }
  // Returns the collider, from which tests reach the object and its transform. The defaults give a
  // unit cube on layer 0, which a mask of 1 selects.
  BoxCollider* Box(const char* name, Vector3 at, int layer = 0, Vector3 size = Vector3::One()) {
    GameObject* g = GameObject::Create(name);
    g->GetTransform()->SetPosition(at);
    g->SetLayer(layer);
    auto* b = g->AddComponent<BoxCollider>();
    b->SetSize(size);
    return b;
  }
  testing_support::EngineHarness h;
};

// The three boxes stand in line on the ray, so a filter that wrongly lets one through or drops one
// changes which collider is nearest.
TEST_F(PhysicsTest, RaycastPicksTheNearestEnabledColliderUnderTheMask) {
  BoxCollider* nearBox = Box("near", {0, 0, 5});
  BoxCollider* midBox = Box("mid", {0, 0, 10}, 5);
  BoxCollider* farBox = Box("far", {0, 0, 20});
  Ray ray({0, 0, 0}, {0, 0, 1});
  struct Case {
    const char* what;
    int mask;
    float maxDistance;
    BoxCollider* expect;
  };
  // The mask holds one bit per layer: 1 << 5 leaves only the middle box, although the near one
  // stands before it. The distance 4 ends short of the near box's face at 4.5, so that case must
  // miss with every layer allowed.
  const Case cases[] = {
      {"everything", Physics::kAllLayers, rt::kInfinity, nearBox},
      {"layer 5 only", 1 << 5, rt::kInfinity, midBox},
      {"default layer only", 1 << 0, rt::kInfinity, nearBox},
      {"too short", Physics::kAllLayers, 4.0f, nullptr},
      {"empty mask", 0, rt::kInfinity, nullptr},
  };
  for (const Case& c : cases) {
    // A fresh hit for each case, so that on a miss the null collider compared below is not left
    // over from the case before.
    RaycastHit hit;
    bool got = Physics::Raycast(ray, hit, c.maxDistance, c.mask);
    EXPECT_EQ(got, c.expect != nullptr) << c.what;
    EXPECT_EQ(hit.collider, c.expect) << c.what;
  }
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  // The near box is centred at 5 with half depth 0.5, so its face is at 4.5; the normal points
  // back at the ray's origin.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
  EXPECT_EQ(hit.GetGameObject(), nearBox->GetGameObject());

  // Two separate ways to leave the queries: the component switched off, and the whole object
  // switched off. Only the far box should remain.
  nearBox->SetEnabled(false);
  midBox->GetGameObject()->SetActive(false);
  ASSERT_TRUE(Physics::Raycast(ray, hit));
  EXPECT_EQ(hit.collider, farBox) << "disabled and inactive colliders are passed through";
  auto all = Physics::RaycastAll(ray);
  ASSERT_EQ(all.size(), 1u);

  // The middle object stays inactive from here on, so two hits are expected, and they must come
  // ordered by distance.
  nearBox->SetEnabled(true);
  all = Physics::RaycastAll(ray);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider, nearBox);
  EXPECT_EQ(all[1].collider, farBox);
  // The default mask leaves out "Ignore Raycast".
  farBox->GetGameObject()->SetLayer(Physics::kIgnoreRaycastLayer);
  EXPECT_EQ(Physics::RaycastAll(ray).size(), 1u);
}

// The first cast finds the new box without a sync. Each later move is followed by either a sync or
// a frame before the box is asked for again, so both ways are covered.
TEST_F(PhysicsTest, ShapesFollowTheirTransformsFromTheNextFrameOrAtASync) {
  BoxCollider* box = Box("box", {0, 0, 5});
  Ray ray({0, 0, 0}, {0, 0, 1});
  EXPECT_TRUE(Physics::Raycast(ray));
  box->GetTransform()->SetPosition({10, 0, 5});
  Physics::SyncTransforms();
  EXPECT_FALSE(Physics::Raycast(ray));
  box->GetTransform()->SetPosition({0, 0, 5});
  h.Step();
  EXPECT_TRUE(Physics::Raycast(ray));
  // Rotated and scaled: a box 1 x 1 x 4 turned 90 degrees about y lies along x.
  box->SetSize({1, 1, 4});
  box->GetTransform()->SetEulerAngles({0, 90, 0});
  // Scale works along the box's own axes before the turn: the local depth 4 times 2 is 8, which
  // the turn lays along x, from -4 to 4. A ray starting at x -10 therefore travels 6.
  box->GetTransform()->SetLocalScale({1, 1, 2});
  Physics::SyncTransforms();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({-10, 0, 5}, {1, 0, 0}), hit));
  EXPECT_NEAR(hit.distance, 6.0f, 1e-3f);  // half length 4 after scale
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  // Along z the box is now 1 thick, so its face is at 4.5, beyond the limit of 3. Had the turn
  // been ignored, the face would be at 5 - 4 = 1 and the ray would hit.
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 3.0f)) << "thin along z now";
  // A ray that starts inside a shape does not hit it.
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 5}, {1, 0, 0})));
}

// A parent at the origin with a box child 5 ahead on the ray from the origin along z, an empty
// root off to the side, and a row of boxes away from the ray, so that the tree's leaves part the
// ray's side from theirs.
struct RayScene {
  // These two are plain pointers that the destructor destroys without a check, so a case that
  // destroys one must put a new object in its place.
  GameObject* parent = GameObject::Create("parent");
  GameObject* other = GameObject::Create("other");
  BoxCollider* child = nullptr;
  std::vector<rt::Ref<GameObject>> extra;  // the cleanup's view: a case may destroy some
  RayScene() {
    other->GetTransform()->SetPosition({-30, 0, 0});
    GameObject* c = GameObject::Create("child");
    c->GetTransform()->SetParent(parent->GetTransform(), false);
    // The parent stands at the origin unturned and unscaled, so this local place is also the world
    // place, until a case changes the parent.
    c->GetTransform()->SetLocalPosition({0, 0, 5});
    child = c->AddComponent<BoxCollider>();
    extra.emplace_back(c);
    // The row runs from x 40 to 54 at the child's own depth, well clear of the ray at x 0.
    for (int i = 0; i < 8; ++i) {
      GameObject* g = GameObject::Create("row");
      g->GetTransform()->SetPosition({40.0f + 2 * i, 0, 5});
      g->AddComponent<BoxCollider>();
      extra.emplace_back(g);
    }
  }
  ~RayScene() {
    // The roots go first. What went with them, or was destroyed by the case itself, then reads as
    // empty in the loop below and is skipped.
    for (GameObject* g : {parent, other}) rt::Object::DestroyImmediate(g);
    for (const rt::Ref<GameObject>& g : extra)
      if (g) rt::Object::DestroyImmediate(g.Get());
  }
  Transform* T(GameObject* g) { return g->GetTransform(); }
  Transform* Child() { return child->GetTransform(); }
  // Answers with a name instead of a pointer, so that the case table can state its expectations
  // before any scene exists, and a miss has a word of its own.
  static std::string FirstHit() {
    RaycastHit hit;
    if (!Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit)) return "nothing";
    return hit.collider->GetGameObject()->Name();
  }
};

// The tree only narrows the exact tests down, so a stale box shows when a collider comes onto the
// ray from a leaf the ray misses: most cases put the child off the ray first (the index sees
// that), then bring it back by the change between two rays.
TEST_F(PhysicsTest, AChangeBetweenTwoRaysIsSeenByTheNext) {
  using Change = void (*)(RayScene&);
  // The setup runs before the first ray and the change between the two rays; before and expect
  // name what each ray should meet. The steps are plain function pointers, so the lambdas capture
  // nothing and reach everything through the scene they are given.
  struct Case {
    const char* what;
    Change setup;
    const char* before;
    Change change;
    const char* expect;
  };
  const Change none = [](RayScene&) {};
  // Passing false to SetParent keeps the local pose: a parent at x 30 put below the other root at
  // x -30 ends at 0, and its child lands on the ray. In the last case the child at x 1.5 spans 1
  // to 2 and misses; at width 4 it spans -0.5 to 3.5 and covers the ray without any transform
  // changing.
  const Case cases[] = {
      {"nothing changed", none, "child", none, "child"},
      {"the collider moved onto the ray", [](RayScene& s) { s.Child()->SetPosition({30, 0, 5}); }, "nothing",
       [](RayScene& s) { s.Child()->SetPosition({0, 0, 5}); }, "child"},
      {"moved twice, the first time before the first ray",
       [](RayScene& s) { s.Child()->SetPosition({30, 0, 5}); }, "nothing",
       [](RayScene& s) {
         // Two moves with no sync between them: the last place counts, not the one in passing.
         s.Child()->SetPosition({31, 0, 5});
         s.Child()->SetPosition({0, 0, 5});
       },
       "child"},
      {"the parent moved", [](RayScene& s) { s.T(s.parent)->SetPosition({30, 0, 0}); }, "nothing",
       [](RayScene& s) { s.T(s.parent)->SetPosition({0, 0, 0}); }, "child"},
      {"the parent scaled",
       [](RayScene& s) {
         // The child starts at world x -30 + 60 = 30. Halving the parent's x scale brings it to
         // -30 + 60 * 0.5 = 0, so the scale alone moves it onto the ray.
         s.T(s.parent)->SetPosition({-30, 0, 0});
         s.Child()->SetLocalPosition({60, 0, 5});
       },
       "nothing", [](RayScene& s) { s.T(s.parent)->SetLocalScale({0.5f, 1, 1}); }, "child"},
      {"the parent turned", [](RayScene& s) { s.T(s.parent)->SetEulerAngles({0, 90, 0}); }, "nothing",
       [](RayScene& s) { s.T(s.parent)->SetEulerAngles({0, 0, 0}); }, "child"},
      {"the parent put below another root",
       [](RayScene& s) { s.T(s.parent)->SetPosition({30, 0, 0}); }, "nothing",
       [](RayScene& s) { s.T(s.parent)->SetParent(s.T(s.other), false); }, "child"},
      {"the collider put below another root",
       [](RayScene& s) { s.Child()->SetLocalPosition({30, 0, 5}); }, "nothing",
       [](RayScene& s) { s.Child()->SetParent(s.T(s.other), false); }, "child"},
      {"the collider put below another root, which moved after",
       [](RayScene& s) { s.Child()->SetPosition({30, 0, 5}); }, "nothing",
       [](RayScene& s) {
         // Passing true keeps the world place x 30, which is local x 60 below a root at -30. The
         // sync takes in the new parent first, so that the move after it is a change of the new
         // root alone: -60 + 60 = 0.
         s.Child()->SetParent(s.T(s.other), true);
         Physics::SyncTransforms();
         s.T(s.other)->SetPosition({-60, 0, 0});
       },
       "child"},
      {"the collider made a root, keeping its local place",
       [](RayScene& s) { s.T(s.parent)->SetPosition({30, 0, 0}); }, "nothing",
       [](RayScene& s) { s.Child()->SetParent(nullptr, false); }, "child"},
      {"the collider made a root, then moved alone",
       [](RayScene& s) { s.T(s.parent)->SetPosition({30, 0, 0}); }, "nothing",
       [](RayScene& s) {
         // The child stays at world x 30 as a root of its own. After the sync its old parent moves
         // elsewhere, and the child's own move must still be noticed although it no longer belongs
         // to that parent.
         s.Child()->SetParent(nullptr, true);
         Physics::SyncTransforms();
         s.T(s.parent)->SetPosition({10, 0, 0});
         s.Child()->SetPosition({0, 0, 5});
       },
       "child"},
      {"moved while inactive, then activated",
       [](RayScene& s) {
         // The collider is switched off at x 30 and moved while off, so on activation it must be
         // entered at its present place and not at the one it had when it left.
         s.Child()->SetPosition({30, 0, 5});
         s.child->GetGameObject()->SetActive(false);
       },
       "nothing",
       [](RayScene& s) {
         s.Child()->SetPosition({0, 0, 5});
         s.child->GetGameObject()->SetActive(true);
       },
       "child"},
      {"the parent deactivated", none, "child", [](RayScene& s) { s.parent->SetActive(false); }, "nothing"},
      {"the collider destroyed", none, "child",
       [](RayScene& s) { rt::Object::DestroyImmediate(s.child->GetGameObject()); }, "nothing"},
      {"the parent destroyed", none, "child",
       [](RayScene& s) {
         // The child goes with its parent, which is why nothing is hit. The new parent gives the
         // scene's destructor a live object to destroy.
         rt::Object::DestroyImmediate(s.parent);
         s.parent = GameObject::Create("parent");
       },
       "nothing"},
      {"a collider made in front", none, "child",
       [](RayScene& s) {
         // Centred at z 2, its face at 1.5 comes before the child's at 4.5. Listing it in extra
         // lets the scene clean it up, so it cannot stand in the ray of the next case.
         GameObject* g = GameObject::Create("new");
         g->GetTransform()->SetPosition({0, 0, 2});
         g->AddComponent<BoxCollider>();
         s.extra.emplace_back(g);
       },
       "new"},
      {"the collider grew onto the ray", [](RayScene& s) { s.Child()->SetLocalPosition({1.5f, 0, 5}); }, "nothing",
       [](RayScene& s) { s.child->SetSize({4, 1, 1}); }, "child"},
  };
  // The whole table runs twice, because an explicit sync and a frame must each be enough to bring
  // a change in.
  for (const bool sync : {true, false}) {
    for (const Case& c : cases) {
      // Built and destroyed within one pass, also when the assertion below returns early.
      RayScene scene;
      c.setup(scene);
      h.Step();  // the last case's objects leave the collider list at a frame's safe point
      Physics::SyncTransforms();
      // An assertion rather than an expectation: if the first ray already meets the wrong thing,
      // the second says nothing about the change.
      ASSERT_EQ(RayScene::FirstHit(), c.before) << c.what;
      c.change(scene);
      if (sync)
        Physics::SyncTransforms();
      else
        h.Step();
      EXPECT_EQ(RayScene::FirstHit(), c.expect) << c.what << (sync ? ", after a sync" : ", next frame");
    }
  }
}

TEST_F(PhysicsTest, MovesStaySeenAfterTheOldParentWentAndAmongManyRoots) {
  RayScene scene;
  scene.Child()->SetPosition({30, 0, 5});
  ASSERT_EQ(RayScene::FirstHit(), "nothing");
  // It leaves its parent, the old parent goes, and then it moves onto the ray.
  scene.Child()->SetParent(nullptr, true);
  Physics::SyncTransforms();
  // The child has already left and been synced as a root, so it survives this. Its later move has
  // to be seen without the parent it was first known under.
  rt::Object::DestroyImmediate(scene.parent);
  scene.parent = GameObject::Create("parent");
  Physics::SyncTransforms();
  EXPECT_EQ(RayScene::FirstHit(), "nothing");
  scene.Child()->SetPosition({0, 0, 5});
  Physics::SyncTransforms();
  EXPECT_EQ(RayScene::FirstHit(), "child");
  // Colliders on many roots of their own, each moved onto the ray and off again.
  std::vector<BoxCollider*> many;
  // Forty roots from x 100 to 217, all off the ray, so the child is still what the ray meets
  // first.
  for (int i = 0; i < 40; ++i) many.push_back(Box("many", {100.0f + 3 * i, 0, 0}));
  Physics::SyncTransforms();
  EXPECT_EQ(RayScene::FirstHit(), "child");
  // Each box in turn comes to z 1, where its face at 0.5 hides the child at 4.5, and then leaves
  // again. It must leave before the next one comes, or the next hit could be the old box and would
  // prove nothing.
  for (BoxCollider* b : many) {
    b->GetTransform()->SetPosition({0, 0, 1});
    Physics::SyncTransforms();
    EXPECT_EQ(RayScene::FirstHit(), "many");
    b->GetTransform()->SetPosition({100, 0, 1});
    Physics::SyncTransforms();
    EXPECT_EQ(RayScene::FirstHit(), "child");
  }
  // These are not in the scene's list, so its destructor would not remove them.
  for (BoxCollider* b : many) rt::Object::DestroyImmediate(b->GetGameObject());
}

TEST_F(PhysicsTest, SpheresMeshesAndSphereCasts) {
  GameObject* s = GameObject::Create("sphere");
  s->GetTransform()->SetPosition({0, 0, 10});
  auto* sphere = s->AddComponent<rt::SphereCollider>();
  sphere->SetRadius(2);
  GameObject* m = GameObject::Create("mesh");
  m->GetTransform()->SetPosition({5, 0, 10});
  auto mesh = std::make_shared<rt::Mesh>();
  // An upright triangle in its own z 0 plane, with its tip at y 1. With the object at x 5 and z
  // 10, a ray along z at x 5 meets it at distance 10, and one at y 1.5 passes over the tip.
  mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}});
  ASSERT_TRUE(mesh->SetTriangles({0, 1, 2}));
  // The refused call leaves the earlier triangle in place, since the ray below still hits triangle
  // 0.
  EXPECT_FALSE(mesh->SetTriangles({0, 1, 3})) << "an index past the vertices is refused";
  auto* meshCollider = m->AddComponent<rt::MeshCollider>();
  meshCollider->SetSharedMesh(mesh);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider, sphere);
  // The centre is at 10 and the radius is 2, so the surface begins at 8.
  EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
  ASSERT_TRUE(Physics::Raycast(Ray({5, 0, 0}, {0, 0, 1}), hit));
  EXPECT_EQ(hit.collider, meshCollider);
  EXPECT_NEAR(hit.distance, 10.0f, 1e-4f);
  EXPECT_EQ(hit.triangleIndex, 0);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f) << "the normal faces the ray";
  EXPECT_FALSE(Physics::Raycast(Ray({5, 1.5f, 0}, {0, 0, 1}))) << "beside the triangle";

  // A ray passing 2.5 from the sphere's centre misses it, a sphere of radius 1 along it does not.
  Ray beside({2.5f, 0, 0}, {0, 0, 1});
  EXPECT_FALSE(Physics::Raycast(beside, hit, 100, 1));
  // The two spheres touch when their centres are 1 + 2 = 3 apart. With 2.5 of that sideways, the
  // depth left is the root of 9 - 6.25, about 1.66, so the sweep stops near 8.34, between the
  // bounds below.
  ASSERT_TRUE(Physics::SphereCast(beside, 1.0f, hit, 100, 1));
  EXPECT_EQ(hit.collider, sphere);
  EXPECT_GT(hit.distance, 8.0f);
  EXPECT_LT(hit.distance, 10.0f);
  // The centres are 3 apart and the radii add up to 3.5, so the two overlap; the mesh is too far
  // off to be counted.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 13}, 1.5f).size(), 1u);

  // The sweep that reports every collider it meets, nearest first: a box in front of the
  // sphere hides nothing behind it, and a cut-off distance ends the list.
  GameObject* b = GameObject::Create("box");
  b->GetTransform()->SetPosition({2.5f, 0, 4});
  b->AddComponent<rt::BoxCollider>()->SetSize({1, 1, 1});
  const std::vector<RaycastHit> all = Physics::SphereCastAll(beside, 1.0f, 100, 1);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider, b->GetComponent<rt::BoxCollider>());
  EXPECT_EQ(all[1].collider, sphere);
  EXPECT_LT(all[0].distance, all[1].distance);
  ASSERT_TRUE(Physics::SphereCast(beside, 1.0f, hit, 100, 1));
  EXPECT_EQ(hit.collider, all[0].collider) << "the single sweep answers the nearest";
  // The sweep touches the box at 3.5 - 1 = 2.5 and the sphere at about 8.34, so a limit of 5 keeps
  // only the box.
  EXPECT_EQ(Physics::SphereCastAll(beside, 1.0f, 5, 1).size(), 1u) << "past the cut-off";
  EXPECT_TRUE(Physics::SphereCastAll(beside, 1.0f, 100, 0).empty()) << "no layer asked";

  // A capsule across the depth meets what lies within its radius of its segment, at any depth
  // the segment spans: the box (x 2 to 3, z 3.5 to 4.5) is 2 from the z axis.
  const auto capsuleMeets = [&](Vector3 a, Vector3 z, float radius) {
    const std::vector<rt::Collider*> met = Physics::OverlapCapsule(a, z, radius, 1);
    return std::find(met.begin(), met.end(), b->GetComponent<rt::BoxCollider>()) != met.end();
  };
  EXPECT_FALSE(capsuleMeets({0, 0, -100}, {0, 0, 100}, 1.9f));
  EXPECT_TRUE(capsuleMeets({0, 0, -100}, {0, 0, 100}, 2.1f));
  // From the segment's end at z 1 the nearest edge of the box is 2 aside and 2.5 ahead, about 3.2
  // away, more than the radius.
  EXPECT_FALSE(capsuleMeets({0, 0, -100}, {0, 0, 1}, 2.1f)) << "the segment ends before the box's depth";
  // Both ends are the same point, 3.5 in front of the box's face, just within the radius of 3.6.
  EXPECT_TRUE(capsuleMeets({2.5f, 0, 0}, {2.5f, 0, 0}, 3.6f)) << "a point: a sphere";
  EXPECT_TRUE(Physics::OverlapCapsule({0, 0, -100}, {0, 0, 100}, 2.1f, 0).empty()) << "no layer asked";
}

// The plane lies level at y 1. The distance is written on a miss too: negative when the plane is
// behind the origin, and 0 when the ray runs parallel to it.
TEST_F(PhysicsTest, PlaneRaycast) {
  rt::Plane ground(Vector3::Up(), Vector3(0, 1, 0));
  float enter = 0;
  EXPECT_TRUE(ground.Raycast(Ray({0, 5, 0}, {0, -1, 0}), enter));
  EXPECT_FLOAT_EQ(enter, 4);
  EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {0, 1, 0}), enter));
  EXPECT_FLOAT_EQ(enter, -4) << "behind the origin";
  EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, {1, 0, 0}), enter));
  EXPECT_EQ(enter, 0);
  // The order of the points decides the side: the edge along z crossed with the edge along x gives
  // up, and swapping two points would turn the normal down.
  rt::Plane three({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
  EXPECT_NEAR(three.normal.y, 1.0f, 1e-6f);
}

// Records the trigger messages an object gets.
struct TriggerLog : rt::Component {
  std::vector<std::string> got;
  // The message must carry exactly a Collider pointer: any_cast does not convert, so a BoxCollider
  // pointer in the argument would throw. Other messages are declined by returning false.
  bool OnMessage(std::string_view name, const std::any& arg) override {
    if (name.rfind("OnTrigger", 0) != 0) return false;
    auto* other = std::any_cast<rt::Collider*>(arg);
    got.push_back(std::string(name) + ":" + other->GetGameObject()->Name());
    return true;
  }
};

TEST_F(PhysicsTest, TriggersEnterAndLeaveOnceAcrossFixedSteps) {
  // The zone spans -1 to 1 on each axis and the mover starts well outside it. The mover has the
  // body that the pair needs; with gravity off it stays where the test puts it.
  BoxCollider* zone = Box("zone", {0, 0, 0}, 0, {2, 2, 2});
  zone->SetIsTrigger(true);
  auto* zoneLog = zone->GetGameObject()->AddComponent<TriggerLog>();
  BoxCollider* mover = Box("mover", {5, 0, 0});
  mover->GetGameObject()->AddComponent<rt::Rigidbody>()->SetUseGravity(false);
  auto* moverLog = mover->GetGameObject()->AddComponent<TriggerLog>();
  BoxCollider* still = Box("still", {0.5f, 0, 0});  // overlaps, but neither has a body
  (void)still;

  h.Step(3, 0.02);
  EXPECT_TRUE(zoneLog->got.empty());
  mover->GetTransform()->SetPosition({0.5f, 0, 0});
  // Three steps inside the zone must still give one enter. The still box overlaps the mover as
  // well, but neither of those two is a trigger, so the mover hears of the zone alone.
  h.Step(3, 0.02);
  EXPECT_EQ(zoneLog->got, std::vector<std::string>{"OnTriggerEnter:mover"});
  EXPECT_EQ(moverLog->got, std::vector<std::string>{"OnTriggerEnter:zone"});
  mover->GetTransform()->SetPosition({9, 0, 0});
  h.Step(3, 0.02);
  EXPECT_EQ(zoneLog->got, (std::vector<std::string>{"OnTriggerEnter:mover", "OnTriggerExit:mover"}));
  // Disabling a collider inside the zone leaves with an exit.
  mover->GetTransform()->SetPosition({0, 0, 0});
  // This step records the enter, the third entry. Without it the pair would not exist when the
  // collider is disabled, and no exit could follow.
  h.Step(1, 0.02);
  mover->SetEnabled(false);
  h.Step(1, 0.02);
  ASSERT_EQ(zoneLog->got.size(), 4u);
  EXPECT_EQ(zoneLog->got[3], "OnTriggerExit:mover");
}

// Long spells without a 3D trigger (a screen of buttons) let the trigger grid go idle; a trigger
// that comes afterwards, by its flag or by being switched on, still pairs with what it overlaps.
TEST_F(PhysicsTest, ATriggerThatComesAfterALongSpellWithoutOneStillEntersAndLeaves) {
  BoxCollider* mover = Box("mover", {0.5f, 0, 0});
  mover->GetGameObject()->AddComponent<rt::Rigidbody>()->SetUseGravity(false);
  auto* moverLog = mover->GetGameObject()->AddComponent<TriggerLog>();
  BoxCollider* zone = Box("zone", {0, 0, 0}, 0, {2, 2, 2});  // overlaps the mover
  // Two seconds of steps in which the overlapping boxes are both plain colliders, so nothing is
  // reported.
  h.Step(100, 0.02);
  EXPECT_TRUE(moverLog->got.empty());
  // Nothing moves here: the flag alone has to start the pair, and clearing it below has to end it
  // with an exit.
  zone->SetIsTrigger(true);
  h.Step(1, 0.02);
  EXPECT_EQ(moverLog->got, std::vector<std::string>{"OnTriggerEnter:zone"});
  zone->SetIsTrigger(false);
  h.Step(1, 0.02);
  EXPECT_EQ(moverLog->got, (std::vector<std::string>{"OnTriggerEnter:zone", "OnTriggerExit:zone"}));

  BoxCollider* later = Box("later", {0, 0, 0}, 0, {2, 2, 2});
  later->SetEnabled(false);
  later->SetIsTrigger(true);
  mover->GetTransform()->SetPosition({0.2f, 0, 0});  // moved while nothing watches for pairs
  h.Step(100, 0.02);
  // Still the two entries from before: the flag on a disabled collider pairs with nothing until
  // the collider is enabled.
  ASSERT_EQ(moverLog->got.size(), 2u);
  later->SetEnabled(true);
  h.Step(1, 0.02);
  ASSERT_EQ(moverLog->got.size(), 3u);
  EXPECT_EQ(moverLog->got[2], "OnTriggerEnter:later");
  mover->GetTransform()->SetPosition({9, 0, 0});
  h.Step(1, 0.02);
  ASSERT_EQ(moverLog->got.size(), 4u);
  EXPECT_EQ(moverLog->got[3], "OnTriggerExit:later");
}

// The body a collider reports is its own or its nearest parent's, also when bodies come and go.
TEST_F(PhysicsTest, AColliderReportsItsNearestBodyAsBodiesComeAndGo) {
  GameObject* parent = GameObject::Create("parent");
  BoxCollider* child = Box("child", {0, 0, 0});
  child->GetGameObject()->SetParent(parent, false);
  EXPECT_EQ(child->AttachedRigidbody(), nullptr) << "no body anywhere";
  auto* body = parent->AddComponent<rt::Rigidbody>();
  EXPECT_EQ(child->AttachedRigidbody(), body);
  auto* own = child->GetGameObject()->AddComponent<rt::Rigidbody>();
  EXPECT_EQ(child->AttachedRigidbody(), own) << "its own comes first";
  // The answer falls back to the parent's body at once, with no step or sync between.
  rt::Object::DestroyImmediate(own);
  EXPECT_EQ(child->AttachedRigidbody(), body);
  rt::Object::DestroyImmediate(body);
  EXPECT_EQ(child->AttachedRigidbody(), nullptr);
}

TEST_F(PhysicsTest, Physics2DRaycastAndPoints) {
  GameObject* a = GameObject::Create("box2d");
  a->GetTransform()->SetPosition({10, 0, 0});
  auto* box = a->AddComponent<rt::BoxCollider2D>();
  box->SetSize({2, 2});
  // The offset lifts the box to y 0 to 2, while its object stays at y 0; x spans 9 to 11.
  box->SetOffset({0, 1});
  GameObject* b = GameObject::Create("poly");
  auto* poly = b->AddComponent<rt::PolygonCollider2D>();
  poly->SetPoints({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
  b->GetTransform()->SetPosition({0, 0, 3});  // z does not matter in 2D

  auto hit = rt::Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, poly) << "the origin inside a shape hits it at 0";
  EXPECT_EQ(hit.distance, 0);
  // Starts to the right of the polygon, so only the box lies ahead, its side at x 9 being 6 away.
  hit = rt::Physics2D::Raycast({3, 0.5f}, {1, 0}, 1e8f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider, box);
  EXPECT_NEAR(hit.distance, 6.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
  EXPECT_FALSE(rt::Physics2D::Raycast({3, -0.5f}, {1, 0})) << "the offset moved the box up";
  EXPECT_EQ(rt::Physics2D::OverlapPoint({10, 1.5f}), box);
  EXPECT_EQ(rt::Physics2D::OverlapPoint({5, 5}), nullptr);
  EXPECT_NEAR(box->GetBounds().center.y, 1.0f, 1e-5f);
}

TEST_F(PhysicsTest, CollidersAreListedByKindWhileTheyLive) {
  // Counts are compared with this starting value, so colliders listed earlier do not matter.
  size_t before = rt::KindRegistry<rt::Collider>::Count();
  BoxCollider* b = Box("b", {0, 0, 0});
  GameObject* copy = GameObject::Instantiate(b->GetGameObject());
  EXPECT_EQ(rt::KindRegistry<rt::Collider>::Count(), before + 2) << "copies are listed";
  auto items = rt::KindRegistry<rt::Collider>::Items();
  EXPECT_EQ(items.back(), copy->GetComponent<BoxCollider>());
  // Destroy is deferred, unlike DestroyImmediate, so the step is what takes the copy off the list;
  // the original is then last again.
  rt::Object::Destroy(copy);
  h.Step();
  EXPECT_EQ(rt::KindRegistry<rt::Collider>::Count(), before + 1) << "gone at the safe point";
  EXPECT_EQ(rt::KindRegistry<rt::Collider>::Items().back(), b);
}

}  // namespace
}  // namespace engine_test
