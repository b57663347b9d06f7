/*
 * Builds small scenes of 2D and 3D colliders, steps the engine, and checks two things: which
 * trigger messages arrive, and what point and ray queries return. Trigger tests follow one path:
 * change a transform or collider, step, then read the strings a log component on the object
 * gathered from its messages. Query tests compare the indexed answers with a plain scan over the
 * collider registry, where order matters because ties go to the collider made first. The registry
 * and the physics state are global, so they are reset before each test. Log pointers and colliders
 * belong to their game objects; the tests just borrow them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "runtime/base/random.h"
#include "runtime/engine/component.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/physics.h"

namespace engine_test {
namespace {

using rt::GameObject;
using rt::Physics;
using rt::Physics2D;
using rt::PolygonCollider2D;
using rt::Vector2;
using rt::Vector3;

// Records the 2D trigger messages an object gets.
struct TriggerLog2D : rt::Component {
  // Messages in order of arrival, as "enter:name" or "exit:name". Tests either clear it before a
  // step to see that step alone, or leave it to grow and compare the whole history.
  std::vector<std::string> got;
  bool OnMessage(std::string_view name, const std::any& arg) override {
    // The name is checked before the cast, because any_cast to a pointer type the message does not
    // carry would throw.
    if (name != "OnTriggerEnter2D" && name != "OnTriggerExit2D") return false;
    auto* other = std::any_cast<rt::Collider2D*>(arg);  // null once the other is destroyed
    got.push_back(std::string(name == "OnTriggerEnter2D" ? "enter:" : "exit:") +
                  (other ? other->GetGameObject()->Name() : "(destroyed)"));
    return true;
  }
};

class Physics2DTest : public ::testing::Test {
 protected:
  // Runs after the fixture's members are built, so the harness already exists when the physics
  // state is reset.
  void SetUp() override { Physics::Reset(); }
  // The points are relative to the object's position: a triangle from (0, 0) placed at (20, 0)
  // covers (20.2, 0.2). No step runs between adding the collider and setting its points, so no
  // pair is formed from the shape it starts with.
  PolygonCollider2D* Polygon(const char* name, Vector3 at, std::vector<Vector2> points) {
    GameObject* g = GameObject::Create(name);
    g->GetTransform()->SetPosition(at);
    auto* p = g->AddComponent<PolygonCollider2D>();
    p->SetPoints(std::move(points));
    return p;
  }
  testing_support::EngineHarness h;
};

// A right triangle with its right angle at the lower left: its box is the unit square, but it
// holds only the half below the diagonal from (1, 0) to (0, 1).
const std::vector<Vector2> kTriangle{{0, 0}, {1, 0}, {0, 1}};

TEST_F(Physics2DTest, PolygonTriggersEnterAndLeaveByTheirShapesNotTheirBoxes) {
  PolygonCollider2D* zone = Polygon("zone", {0, 0, 0}, kTriangle);
  zone->SetIsTrigger(true);
  auto* zoneLog = zone->GetGameObject()->AddComponent<TriggerLog2D>();
  // The mover: the same triangle turned half a turn, so its box is the unit square below and
  // left of its origin.
  PolygonCollider2D* mover = Polygon("mover", {5, 5, 0}, {{0, 0}, {-1, 0}, {0, -1}});
  mover->GetGameObject()->AddComponent<rt::Rigidbody2D>();
  auto* moverLog = mover->GetGameObject()->AddComponent<TriggerLog2D>();
  struct Case {
    const char* what;
    Vector3 at;
    std::vector<std::string> zoneGets;
  };
  // The hypotenuses decide each case. The zone's lies on x + y = 1, and the unturned mover's at
  // (p, p) on x + y = 2p - 1. At 1.4 that is 1.8, clear of the zone although the boxes share 0.4
  // to 1; at 0.9 it is 0.8, so they overlap; at 1.2 it is 1.4, apart again. After the quarter turn
  // at 0.6 the corners are (0.6, 0.6), (0.6, -0.4) and (1.6, 0.6), which still cut the zone.
  const Case steps[] = {
      {"far away", {5, 5, 0}, {}},
      {"boxes overlap, the hypotenuses face each other apart", {1.4f, 1.4f, 0}, {}},
      {"the tips cross the diagonal", {0.9f, 0.9f, 0}, {"enter:mover"}},
      {"still inside: nothing new", {0.8f, 0.8f, 0}, {}},
      {"back to boxes only", {1.2f, 1.2f, 0}, {"exit:mover"}},
      {"turned a quarter, the mover reaches in", {0.6f, 0.6f, 0}, {"enter:mover"}},
  };
  for (const Case& c : steps) {
    zoneLog->got.clear();
    // A match at position 0 means "starts with", so the label itself triggers the turn; rewording
    // that label would drop the rotation. The turn stays for later steps.
    if (std::string(c.what).rfind("turned", 0) == 0) mover->GetTransform()->SetEulerAngles({0, 0, 90});
    mover->GetTransform()->SetPosition(c.at);
    // Two steps, so a pair that was announced again on the second one would show up as an extra
    // entry.
    h.Step(2, 0.02);
    EXPECT_EQ(zoneLog->got, c.zoneGets) << c.what;
  }
  // This log is never cleared, so it holds the whole run and shows that the other side of the pair
  // is told as well.
  EXPECT_EQ(moverLog->got, (std::vector<std::string>{"enter:zone", "exit:zone", "enter:zone"}));
}

// The turned box has its edges at distance 1 from the centre. The ball at (0.8, 0.8) is 1.131 away
// along the edge's normal, a gap of 0.131, within its radius of 0.2. At (1.5, 0) it is 0.086 from
// the corner at 1.414.
TEST_F(Physics2DTest, BoxesTurnedByTheirTransformAndCirclesOverlapExactly) {
  GameObject* z = GameObject::Create("diamond");
  z->GetTransform()->SetEulerAngles({0, 0, 45});
  auto* diamond = z->AddComponent<rt::BoxCollider2D>();
  diamond->SetSize({2, 2});  // corners at distance 1.414 on the axes
  diamond->SetIsTrigger(true);
  auto* log = z->AddComponent<TriggerLog2D>();
  GameObject* b = GameObject::Create("ball");
  auto* ball = b->AddComponent<rt::CircleCollider2D>();
  ball->SetRadius(0.2f);
  b->AddComponent<rt::Rigidbody2D>();
  struct Case {
    Vector3 at;
    bool inside;
  };
  // (1.1, 1.1) lies in the diamond's box but 0.14 beyond its edge, more than the radius.
  const Case cases[] = {{{1.1f, 1.1f, 0}, false}, {{1.5f, 0, 0}, true}, {{0.8f, 0.8f, 0}, true}, {{3, 0, 0}, false}};
  bool was = false;
  for (const Case& c : cases) {
    log->got.clear();
    b->GetTransform()->SetPosition(c.at);
    h.Step(1, 0.02);
    std::vector<std::string> want;
    // A message is expected just when the state flips. Of the four cases the second gives an
    // enter, the third stays inside and gives nothing, and the fourth gives an exit.
    if (c.inside != was) want.push_back(c.inside ? "enter:ball" : "exit:ball");
    EXPECT_EQ(log->got, want) << c.at.x << "," << c.at.y;
    was = c.inside;
  }
}

TEST_F(Physics2DTest, RestingPairsStayWhileOthersMoveAndDisablingLeaves) {
  PolygonCollider2D* zone = Polygon("zone", {0, 0, 0}, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
  zone->SetIsTrigger(true);
  auto* log = zone->GetGameObject()->AddComponent<TriggerLog2D>();
  PolygonCollider2D* sitter = Polygon("sitter", {0.5f, 0, 0}, kTriangle);
  sitter->GetGameObject()->AddComponent<rt::Rigidbody2D>();
  PolygonCollider2D* walker = Polygon("walker", {5, 0, 0}, kTriangle);
  walker->GetGameObject()->AddComponent<rt::Rigidbody2D>();
  h.Step(1, 0.02);
  EXPECT_EQ(log->got, std::vector<std::string>{"enter:sitter"});
  // The zone spans -1 to 1. At 4 the walker is outside, at 0 it enters, at -0.5 it is still inside
  // and adds nothing, and back at 4 it leaves.
  for (float x : {4.0f, 0.0f, -0.5f, 4.0f}) {
    walker->GetTransform()->SetPosition({x, 0, 0});
    h.Step(1, 0.02);
  }
  EXPECT_EQ(log->got, (std::vector<std::string>{"enter:sitter", "enter:walker", "exit:walker"}))
      << "the sitter's pair is kept while the walker comes and goes";
  // A move away and back between two steps is no move for the pairs.
  sitter->GetTransform()->SetPosition({9, 9, 0});
  sitter->GetTransform()->SetPosition({0.5f, 0, 0});
  h.Step(1, 0.02);
  EXPECT_EQ(log->got.size(), 3u);
  sitter->SetEnabled(false);
  h.Step(1, 0.02);
  EXPECT_EQ(log->got.back(), "exit:sitter");
  sitter->SetEnabled(true);
  h.Step(1, 0.02);
  EXPECT_EQ(log->got.back(), "enter:sitter");
  // A new shape counts at once.
  sitter->SetPoints({{3, 3}, {4, 3}, {3, 4}});
  // The transform has not moved: the new points alone put the shape at x 3.5 and beyond, outside
  // the zone.
  h.Step(1, 0.02);
  EXPECT_EQ(log->got.back(), "exit:sitter");
}

// 3D pairs rest as 2D ones do: a body moving among resting triggers changes only its own pairs.
struct TriggerLog3D : rt::Component {
  std::vector<std::string> got;
  bool OnMessage(std::string_view name, const std::any& arg) override {
    if (name != "OnTriggerEnter" && name != "OnTriggerExit") return false;
    // Uses the collider straight from the message, so the other object must still exist; the test
    // below switches colliders off but destroys none.
    got.push_back(std::string(name == "OnTriggerEnter" ? "enter:" : "exit:") +
                  std::any_cast<rt::Collider*>(arg)->GetGameObject()->Name());
    return true;
  }
};

// Five zones stand at x 0, 3, 6, 9 and 12 without bodies; the sitter and the walker carry the
// bodies. The sitter is never moved from where it was created, in zone 0.
TEST_F(Physics2DTest, ThreeDTriggerPairsOfRestingCollidersStayWhileABodyWalksPast) {
  std::vector<TriggerLog3D*> logs;
  for (int i = 0; i < 5; ++i) {
    GameObject* g = GameObject::Create("zone" + std::to_string(i));
    g->GetTransform()->SetPosition({i * 3.0f, 0, 0});
    g->AddComponent<rt::BoxCollider>()->SetIsTrigger(true);
    logs.push_back(g->AddComponent<TriggerLog3D>());
  }
  GameObject* sitter = GameObject::Create("sitter");
  sitter->AddComponent<rt::BoxCollider>();
  sitter->AddComponent<rt::Rigidbody>();
  GameObject* walker = GameObject::Create("walker");
  walker->GetTransform()->SetPosition({-5, 0, 0});
  walker->AddComponent<rt::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
  walker->AddComponent<rt::Rigidbody>();
  h.Step(1, 0.02);
  EXPECT_EQ(logs[0]->got, std::vector<std::string>{"enter:sitter"});
  // Whole steps put the walker on each zone's centre in turn. The walk ends at 12, so the last
  // zone has an enter but no exit.
  for (int i = 0; i <= 12; ++i) {
    walker->GetTransform()->SetPosition({i * 1.0f, 0, 0});
    h.Step(1, 0.02);
  }
  EXPECT_EQ(logs[0]->got, (std::vector<std::string>{"enter:sitter", "enter:walker", "exit:walker"}));
  EXPECT_EQ(logs[4]->got, std::vector<std::string>{"enter:walker"}) << "the walker stands in the last zone";
  for (int i = 1; i < 4; ++i) EXPECT_EQ(logs[static_cast<size_t>(i)]->got, (std::vector<std::string>{"enter:walker", "exit:walker"})) << i;
  // A new size is taken at once: the walker, 16 long around x 12, reaches back into zones 2 and 3.
  auto* box = walker->GetComponent<rt::BoxCollider>();
  box->SetSize({16, 0.5f, 0.5f});
  h.Step(1, 0.02);
  EXPECT_EQ(logs[2]->got.back(), "enter:walker");
  EXPECT_EQ(logs[3]->got.back(), "enter:walker");
  // The last entry is still the exit from the walk, which shows that no new enter followed it.
  EXPECT_EQ(logs[1]->got.back(), "exit:walker") << "zone 1 (x 3) lies beyond its reach (x 4)";
  // Off and on within one step changes nothing; off for a step leaves every zone.
  box->SetEnabled(false);
  box->SetEnabled(true);
  h.Step(1, 0.02);
  // One entry since the walk: neither the resize nor the switch off and on sent zone 4 anything.
  EXPECT_EQ(logs[4]->got.size(), 1u);
  box->SetEnabled(false);
  h.Step(1, 0.02);
  for (int i = 2; i < 5; ++i) EXPECT_EQ(logs[static_cast<size_t>(i)]->got.back(), "exit:walker") << i;
  EXPECT_EQ(logs[0]->got.back(), "exit:walker") << "the sitter's pair stays";
  // Still the three messages from the walk, so zone 0 heard nothing from the resize or the
  // disabling, and the sitter never left.
  EXPECT_EQ(logs[0]->got.size(), 3u);
}

// The reference: every collider's own shape test, nearest first, ties in the order made.
rt::RaycastHit2D ScanEveryCollider(Vector2 origin, Vector2 direction, float distance) {
  // Applies no enabled or alive test, so it is a fair reference just for scenes where every
  // collider is live and switched on.
  rt::Ray2D ray(origin, direction);
  rt::RaycastHit2D best;
  for (rt::Collider2D* c : rt::KindRegistry<rt::Collider2D>::Items()) {
    rt::RaycastHit2D h;
    if (!c->RaycastShape(ray, distance, h)) continue;
    // With >= a later collider at an equal distance loses, which keeps the first one made. The
    // first hit passes because best has no collider yet.
    if (best.collider && h.distance >= best.distance) continue;
    h.collider = c;
    best = h;
  }
  return best;
}

TEST_F(Physics2DTest, RayCastsThroughTheIndexFindWhatAScanOfEveryColliderFinds) {
  rt::Random random(7);
  // A field of 1 600 small polygons and a few large ones spanning many cells.
  for (int i = 0; i < 40; ++i)
    for (int j = 0; j < 40; ++j) {
      // With draws from 0 to 1, s runs from 0.3 to 0.8. Tiles 2 apart therefore never touch, and a
      // point such as (31, 31), 1 away from its nearest centres on both axes, lies in none of
      // them.
      const float s = 0.3f + 0.5f * static_cast<float>(random.NextDouble());
      Polygon("tile", {i * 2.0f, j * 2.0f, 0}, {{-s, -s}, {s, -s * 0.5f}, {s * 0.8f, s}, {-s * 0.6f, s * 0.7f}});
    }
  Polygon("wall", {40, -3, 0}, {{-45, -0.5f}, {45, -0.5f}, {45, 0.5f}, {-45, 0.5f}});
  GameObject* g = GameObject::Create("disc");
  g->GetTransform()->SetPosition({30, 30, 0});
  g->AddComponent<rt::CircleCollider2D>()->SetRadius(3);
  h.Step();
  // The result is dropped on purpose: any index build a first query causes must happen before the
  // count is read.
  Physics2D::OverlapPoint({0, 0});
  const int builds = Physics2D::IndexBuildCount();
  int hits = 0;
  for (int k = 0; k < 400; ++k) {
    const Vector2 origin{static_cast<float>(random.NextDouble() * 100 - 10), static_cast<float>(random.NextDouble() * 100 - 10)};
    const double angle = random.NextDouble() * 6.2831853;
    const Vector2 dir{static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
    // Every third ray is practically endless and the rest stop at 15, so both long walks through
    // the index and the distance limit are tried.
    const float distance = k % 3 == 0 ? 1e8f : 15.0f;
    const rt::RaycastHit2D want = ScanEveryCollider(origin, dir, distance);
    const rt::RaycastHit2D got = Physics2D::Raycast(origin, dir, distance);
    // Compares misses too: both colliders are then null, and the ray ends at the next line.
    ASSERT_EQ(got.collider, want.collider) << "ray " << k;
    if (!got) continue;
    ++hits;
    EXPECT_NEAR(got.distance, want.distance, 1e-4f);
    EXPECT_NEAR(got.point.x, want.point.x, 1e-3f);
    EXPECT_NEAR(got.normal.y, want.normal.y, 1e-4f);
    const auto all = Physics2D::RaycastAll(origin, dir, distance);
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front().collider, got.collider);
  }
  // Guards against an empty success, since two searches that never hit anything would agree on
  // each ray.
  EXPECT_GT(hits, 100);
  EXPECT_EQ(Physics2D::IndexBuildCount(), builds) << "queries reuse the index";
  // Zero direction: a point test at the origin (between four tiles, inside the disc).
  EXPECT_EQ(Physics2D::Raycast({31, 31}, {0, 0}).collider, g->GetComponent<rt::CircleCollider2D>());
  EXPECT_EQ(Physics2D::OverlapPointAll({31, 31}).size(), 1u);
  EXPECT_EQ(Physics2D::OverlapPointAll({30, 30}).size(), 2u) << "a tile under the disc";
  EXPECT_EQ(Physics2D::OverlapPoint({40, -3})->GetGameObject()->Name(), "wall");
}

TEST_F(Physics2DTest, CollidersComingGoingAndChangingOneByOneKeepQueriesAndPairsRight) {
  rt::Random random(3);
  // Slots of destroyed polygons become null and replacements go at the end, so the picks below
  // must skip nulls.
  std::vector<PolygonCollider2D*> all;
  auto spot = [&] { return Vector3{static_cast<float>(random.NextDouble() * 30), static_cast<float>(random.NextDouble() * 30), 0}; };
  for (int i = 0; i < 300; ++i) all.push_back(Polygon("p", spot(), kTriangle));
  PolygonCollider2D* zone = Polygon("zone", {15, 15, 0}, {{-6, -6}, {6, -6}, {6, 6}, {-6, 6}});
  zone->SetIsTrigger(true);
  auto* log = zone->GetGameObject()->AddComponent<TriggerLog2D>();
  // Every third polygon, 100 of the 300, gets a body and so can form pairs with the zone.
  for (size_t i = 0; i < all.size(); i += 3) all[i]->GetGameObject()->AddComponent<rt::Rigidbody2D>();
  h.Step(1, 0.02);
  const int builds = Physics2D::IndexBuildCount();
  for (int frame = 0; frame < 40; ++frame) {
    for (int k = 0; k < 12; ++k) {
      PolygonCollider2D* p = all[static_cast<size_t>(random.Next(static_cast<int>(all.size())))];
      if (!p) continue;
      switch (random.Next(6)) {
        case 0: p->SetEnabled(!p->Enabled()); break;
        case 1: p->GetGameObject()->SetActive(!p->GetGameObject()->ActiveSelf()); break;
        case 2: p->GetTransform()->SetPosition(spot()); break;
        case 3: p->SetPoints({{0, 0}, {2, 0}, {0, 2}}); break;
        case 4: p->SetIsTrigger(!p->IsTrigger()); break;
        default:
          // A body going would build the grid again (bodies change many pairs at once).
          if (p->GetGameObject()->GetComponent<rt::Rigidbody2D>()) break;
          rt::Object::Destroy(p->GetGameObject());
          // The pointer is cleared right after Destroy so that no later pick touches the removed
          // collider.
          std::replace(all.begin(), all.end(), p, static_cast<PolygonCollider2D*>(nullptr));
          all.push_back(Polygon("new", spot(), kTriangle));
      }
    }
    // Switched off and on again inside one step: no pair changes for it.
    zone->SetEnabled(false);
    zone->SetEnabled(true);
    // The changes come before the step and the queries after it, so the index has caught up with
    // the moves when it is compared.
    h.Step(1, 0.02);
    for (int q = 0; q < 20; ++q) {
      const Vector2 at{static_cast<float>(random.NextDouble() * 30), static_cast<float>(random.NextDouble() * 30)};
      std::vector<rt::Collider2D*> want;
      // The scan filters out dead and inactive colliders itself. Comparing vectors checks the
      // order as well as the members: results must follow the registry.
      for (rt::Collider2D* c : rt::KindRegistry<rt::Collider2D>::Items())
        if (c->IsAlive() && c->IsActiveAndEnabled() && c->OverlapPoint(at)) want.push_back(c);
      ASSERT_EQ(Physics2D::OverlapPointAll(at), want) << "frame " << frame;
      const Vector2 dir{1, 0.3f};
      rt::RaycastHit2D ref;
      for (rt::Collider2D* c : rt::KindRegistry<rt::Collider2D>::Items()) {
        rt::RaycastHit2D hit;
        // The same nearest-first scan as ScanEveryCollider, with the alive and enabled tests that
        // this changing scene needs.
        if (!c->IsAlive() || !c->IsActiveAndEnabled() || !c->RaycastShape(rt::Ray2D(at, dir), 40, hit)) continue;
        if (ref.collider && hit.distance >= ref.distance) continue;
        hit.collider = c;
        ref = hit;
      }
      ASSERT_EQ(Physics2D::Raycast(at, dir, 40).collider, ref.collider) << "frame " << frame;
    }
  }
  EXPECT_EQ(Physics2D::IndexBuildCount(), builds) << "no collider made the grid build again";
  EXPECT_FALSE(log->got.empty()) << "bodies came and went through the zone";
}

TEST_F(Physics2DTest, QueriesSeeMovesFromTheNextFrameOrAtOnceAfterASync) {
  PolygonCollider2D* p = Polygon("p", {0, 0, 0}, kTriangle);
  h.Step();
  EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), p);
  p->GetTransform()->SetPosition({10, 0, 0});
  // The transform is already at x 10, yet the query answers from the index of the last step.
  EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), p) << "this frame's index";
  Physics::SyncTransforms();
  EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0.2f}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({10.2f, 0.2f}), p);
  p->GetTransform()->SetPosition({20, 0, 0});
  h.Step();
  EXPECT_EQ(Physics2D::OverlapPoint({20.2f, 0.2f}), p);
  // Points come in the order the colliders were made.
  PolygonCollider2D* q = Polygon("q", {20, 0, 0}, kTriangle);
  // q is found with no step or sync since it was made, unlike a move, which waits for one.
  EXPECT_EQ(Physics2D::OverlapPointAll({20.2f, 0.2f}), (std::vector<rt::Collider2D*>{p, q}));
  p->GetGameObject()->SetActive(false);
  EXPECT_EQ(Physics2D::OverlapPointAll({20.2f, 0.2f}), std::vector<rt::Collider2D*>{q}) << "a deactivated object at once";
}

}  // namespace
}  // namespace engine_test
