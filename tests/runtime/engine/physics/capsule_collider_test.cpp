// The capsule collider: its world segment and radius under scale, ray hits on the caps and the
// side, and trigger enters decided on the capsule's shape, not its box.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/physics.h"

namespace engine_test {
namespace {

using rt::CapsuleCollider;
using rt::GameObject;
using rt::Vector3;

struct EnterLog : rt::Component {
  std::vector<std::string> got;
  bool OnMessage(std::string_view name, const std::any& arg) override {
    if (name != "OnTriggerEnter") return false;
    got.push_back(std::any_cast<rt::Collider*>(arg)->GetGameObject()->Name());
    return true;
  }
};

class CapsuleColliderTest : public ::testing::Test {
 protected:
  void SetUp() override { rt::Physics::Reset(); }
  // An upright capsule of radius 1 and height 4 (caps' centres at y -1 and 1).
  CapsuleCollider* Capsule(Vector3 at) {
    GameObject* g = GameObject::Create("capsule");
    g->GetTransform()->SetPosition(at);
    auto* c = g->AddComponent<CapsuleCollider>();
    c->SetRadius(1);
    c->SetHeight(4);
    return c;
  }
  testing_support::EngineHarness h;
};

TEST_F(CapsuleColliderTest, TheSegmentAndRadiusFollowTheTransform) {
  CapsuleCollider* c = Capsule({2, 0, 0});
  Vector3 a, b;
  c->WorldSegment(a, b);
  EXPECT_NEAR(a.y, -1, 1e-5f);
  EXPECT_NEAR(b.y, 1, 1e-5f);
  EXPECT_NEAR(a.x, 2, 1e-5f);
  c->GetTransform()->SetLocalScale({3, 2, 1});
  c->WorldSegment(a, b);
  EXPECT_NEAR(b.y, 2, 1e-5f) << "the axis scales with y";
  EXPECT_NEAR(c->WorldRadius(), 3, 1e-5f) << "the radius with the larger of x and z";
  c->GetTransform()->SetLocalScale({1, 1, 1});
  c->SetHeight(1);  // shorter than its diameter: a sphere
  c->WorldSegment(a, b);
  EXPECT_NEAR((b - a).Magnitude(), 0, 1e-5f);
  const rt::Bounds box = c->GetBounds();
  EXPECT_NEAR(box.Max().y, 1, 1e-5f);
}

TEST_F(CapsuleColliderTest, RaysHitTheSideAndTheCapsButNotFromInside) {
  CapsuleCollider* c = Capsule({0, 0, 0});
  struct Case {
    Vector3 origin, dir;
    bool hits;
    float distance;
  };
  for (const Case& k : {Case{{-5, 0, 0}, {1, 0, 0}, true, 4},       // the side
                        Case{{0, 10, 0}, {0, -1, 0}, true, 8},       // the top cap
                        Case{{-5, 1.9f, 0.9f}, {1, 0, 0}, false, 0},  // the box's corner, beside the cap
                        Case{{0, 0, 0}, {1, 0, 0}, false, 0}}) {   // from inside
    rt::RaycastHit hit;
    const bool got = c->Raycast(rt::Ray(k.origin, k.dir), hit, 100);
    EXPECT_EQ(got, k.hits) << k.origin.x << "," << k.origin.y;
    if (got) {
      EXPECT_NEAR(hit.distance, k.distance, 1e-4f);
    }
  }
}

TEST_F(CapsuleColliderTest, ATriggerCapsuleEntersOnItsShapeNotItsBox) {
  CapsuleCollider* trigger = Capsule({0, 0, 0});
  trigger->SetIsTrigger(true);
  trigger->GetGameObject()->AddComponent<rt::Rigidbody>()->SetUseGravity(false);
  auto* log = trigger->GetGameObject()->AddComponent<EnterLog>();
  // A small box inside the capsule's bounds at a corner, beside the rounded cap: no contact.
  GameObject* corner = GameObject::Create("corner");
  corner->GetTransform()->SetPosition({0.9f, 1.9f, 0});
  corner->AddComponent<rt::BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
  // A sphere beside the side.
  GameObject* side = GameObject::Create("side");
  side->GetTransform()->SetPosition({1.4f, 0, 0});
  side->AddComponent<rt::SphereCollider>()->SetRadius(0.5f);
  h.Step(3, 0.02);
  EXPECT_EQ(log->got, std::vector<std::string>{"side"});
  // Moved under the box, the capsule meets it.
  trigger->GetTransform()->SetPosition({0.9f, 0.2f, 0});
  h.Step(3, 0.02);
  EXPECT_EQ(log->got, (std::vector<std::string>{"side", "corner"}));
}

}  // namespace
}  // namespace engine_test
