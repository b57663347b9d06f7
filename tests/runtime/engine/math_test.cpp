#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/math/matrix4x4.h"
#include "runtime/engine/math/rect.h"

namespace engine_test {
namespace {

using rt::Quaternion;
using rt::Vector3;

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, EulerAnglesTurnAboutZThenXThenY) {
  struct Case {
    Vector3 euler, in, out;
  } cases[] = {
      {{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
      {{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
      {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},   // Z first: right -> up -> forward
      {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},   // X then Y: up -> forward -> right
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    ExpectNear(Quaternion::Euler(c.euler) * c.in, c.out);
  }
}

TEST(MathTest, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vector3 in, out;
  } cases[] = {
      {{30, 45, 60}, {30, 45, 60}},
      {{-30, 0, 0}, {330, 0, 0}},
      {{0, -90, 0}, {0, 270, 0}},
      {{10, 370, -20}, {10, 10, 340}},
  };
  for (const Case& c : cases) ExpectNear(Quaternion::Euler(c.in).EulerAngles(), c.out, 1e-2f);
  EXPECT_TRUE(Quaternion::Euler(0, 0, 0) == Quaternion::Identity());
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90, 1e-3);
}

TEST(MathTest, ColorToColor32ClampsScalesAndTruncates) {
  struct Case {
    float in;
    uint8_t out;
  } cases[] = {{0, 0}, {1, 255}, {0.5f, 127}, {0.1f, 25}, {0.999f, 254}, {1.5f, 255}, {-0.2f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    rt::Color32 c32 = rt::Color(c.in, c.in, c.in, c.in).ToColor32();
    EXPECT_EQ(c32, rt::Color32(c.out, c.out, c.out, c.out));
  }
  EXPECT_FLOAT_EQ(rt::Color32(255, 0, 51, 255).ToColor().b, 0.2f);
}

TEST(MathTest, MatrixInverseAndRect) {
  rt::Matrix4x4 m = rt::Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 2, 2});
  ExpectNear(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4({4, 5, 6})), {4, 5, 6});
  rt::Matrix4x4 singular;
  EXPECT_EQ(singular.Inverse().m[0][0], 0.0f);
  rt::Rect r(0, 0, 10, 5);
  EXPECT_TRUE(r.Contains({0, 0}));
  EXPECT_FALSE(r.Contains({10, 2}));
  EXPECT_TRUE(r.Overlaps(rt::Rect(9, 4, 5, 5)));
  EXPECT_FALSE(r.Overlaps(rt::Rect(10, 0, 5, 5)));
}

TEST(TransformTest, WorldPlacementAndReparenting) {
  testing_support::EngineHarness h;
  rt::GameObject* parent = rt::GameObject::Create("parent");
  rt::GameObject* child = rt::GameObject::Create("child");
  rt::Transform* pt = parent->GetTransform();
  rt::Transform* ct = child->GetTransform();
  pt->SetLocalPosition({10, 0, 0});
  pt->SetLocalEulerAngles({0, 90, 0});
  pt->SetLocalScale({2, 2, 2});
  child->SetParent(parent, false);
  ct->SetLocalPosition({1, 0, 0});
  ExpectNear(ct->Position(), {10, 0, -2});
  ExpectNear(ct->LossyScale(), {2, 2, 2});
  ExpectNear(ct->LocalToWorldMatrix().GetPosition(), {10, 0, -2});
  ExpectNear(ct->TransformPoint({1, 0, 0}), {10, 0, -4});
  ExpectNear(ct->InverseTransformPoint({10, 0, -4}), {1, 0, 0});
  ct->SetPosition({10, 0, 4});
  ExpectNear(ct->LocalPosition(), {-2, 0, 0});

  // Keeping the world placement.
  ct->SetParent(nullptr, true);
  ExpectNear(ct->Position(), {10, 0, 4});
  ExpectNear(ct->LocalScale(), {2, 2, 2});
  ExpectNear(ct->EulerAngles(), {0, 90, 0}, 1e-2f);
  ct->SetParent(pt, true);
  ExpectNear(ct->Position(), {10, 0, 4});
  ExpectNear(ct->LocalPosition(), {-2, 0, 0});
  ExpectNear(ct->LocalScale(), {1, 1, 1});
  // Keeping the local values.
  rt::GameObject* other = rt::GameObject::Create("other");
  other->GetTransform()->SetLocalPosition({0, 5, 0});
  ct->SetParent(other->GetTransform(), false);
  ExpectNear(ct->LocalPosition(), {-2, 0, 0});
  ExpectNear(ct->Position(), {-2, 5, 0});
  EXPECT_EQ(ct->Root(), other->GetTransform());
  EXPECT_EQ(pt->ChildCount(), 0);
}

}  // namespace
}  // namespace engine_test
