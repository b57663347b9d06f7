#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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


// The world placement computed from scratch up the parents, to check the cached one against.
rt::Matrix4x4 ReferenceLocalToWorld(const rt::Transform* t) {
  rt::Matrix4x4 m = rt::Matrix4x4::TRS(t->LocalPosition(), t->LocalRotation(), t->LocalScale());
  return t->Parent() ? ReferenceLocalToWorld(t->Parent()) * m : m;
}

// Random moves, turns, scales and re-parentings of a small forest, each followed by reads of
// random nodes: a cache that misses a change anywhere up the chain reads a stale placement.
TEST(TransformTest, CachedWorldPlacementFollowsEveryChange) {
  testing_support::EngineHarness h;
  std::vector<rt::Transform*> nodes;
  for (int i = 0; i < 12; ++i) {
    rt::GameObject* g = rt::GameObject::Create("n" + std::to_string(i));
    if (i > 0 && i % 4 != 0) g->SetParent(nodes[i - 1]->GetGameObject(), false);
    nodes.push_back(g->GetTransform());
  }
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  auto f = [&next] { return static_cast<float>(next(200)) / 20.0f - 5.0f; };
  for (int step = 0; step < 400; ++step) {
    rt::Transform* t = nodes[next(nodes.size())];
    switch (next(5)) {
      case 0: t->SetLocalPosition({f(), f(), f()}); break;
      case 1: t->SetLocalEulerAngles({f() * 30, f() * 30, f() * 30}); break;
      case 2: t->SetLocalScale({1 + next(3) * 0.5f, 1 + next(3) * 0.5f, 1 + next(3) * 0.5f}); break;
      case 3: t->SetPosition({f(), f(), f()}); break;
      case 4: {
        rt::Transform* parent = next(4) == 0 ? nullptr : nodes[next(nodes.size())];
        t->SetParent(parent, next(2) == 0);  // a cycle is refused; the tree stays as it was
        break;
      }
    }
    for (int r = 0; r < 3; ++r) {
      rt::Transform* read = nodes[next(nodes.size())];
      rt::Matrix4x4 want = ReferenceLocalToWorld(read);
      const rt::Matrix4x4& got = read->LocalToWorldMatrix();
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
          ASSERT_NEAR(got(row, col), want(row, col), 1e-2f)
              << "step " << step << " node " << read->GetGameObject()->Name();
      ExpectNear(read->InverseTransformPoint(read->TransformPoint({1, 2, 3})), {1, 2, 3}, 1e-2f);
    }
  }
}

TEST(TransformTest, HasChangedIsSetByOwnAndInheritedChangesAndClearedByItsReader) {
  testing_support::EngineHarness h;
  rt::GameObject* root = rt::GameObject::Create("root");
  rt::GameObject* mid = rt::GameObject::Create("mid");
  rt::GameObject* leaf = rt::GameObject::Create("leaf");
  rt::GameObject* other = rt::GameObject::Create("other");
  mid->SetParent(root, false);
  leaf->SetParent(mid, false);
  rt::Transform* rt_ = root->GetTransform();
  rt::Transform* mt = mid->GetTransform();
  rt::Transform* lt = leaf->GetTransform();
  rt::Transform* ot = other->GetTransform();
  EXPECT_TRUE(lt->HasChanged());  // new placements count as changed
  for (rt::Transform* t : {rt_, mt, lt, ot}) t->SetHasChanged(false);

  (void)lt->Position();  // reading changes nothing
  EXPECT_FALSE(lt->HasChanged());
  rt_->SetLocalScale({2, 2, 2});
  EXPECT_TRUE(rt_->HasChanged());
  EXPECT_TRUE(mt->HasChanged());
  EXPECT_TRUE(lt->HasChanged());
  EXPECT_FALSE(ot->HasChanged());

  // Cleared while the parent's world values are still stale, then the parent moves again.
  lt->SetHasChanged(false);
  rt_->SetLocalPosition({1, 0, 0});
  EXPECT_TRUE(lt->HasChanged());

  lt->SetHasChanged(false);
  leaf->SetParent(other, true);  // re-parenting keeping the world placement still flags it
  EXPECT_TRUE(lt->HasChanged());
  ExpectNear(lt->LossyScale(), {2, 2, 2});
  ot->SetHasChanged(false);
  lt->SetHasChanged(false);
  mt->SetLocalPosition({0, 3, 0});
  EXPECT_FALSE(lt->HasChanged());  // no longer below mid
  EXPECT_FALSE(ot->HasChanged());
}

TEST(TransformTest, ChangeStampMovesOnOwnAndInheritedChangesAndServesManyReaders) {
  testing_support::EngineHarness h;
  rt::GameObject* root = rt::GameObject::Create("root");
  rt::GameObject* leaf = rt::GameObject::Create("leaf");
  rt::GameObject* other = rt::GameObject::Create("other");
  leaf->SetParent(root, false);
  rt::Transform* rt_ = root->GetTransform();
  rt::Transform* lt = leaf->GetTransform();
  rt::Transform* ot = other->GetTransform();

  // Two readers of the leaf: neither clears anything, so both see the one change.
  const uint64_t seenA = lt->ChangeStamp(), seenB = lt->ChangeStamp();
  const uint64_t otherSeen = ot->ChangeStamp();
  (void)lt->Position();
  EXPECT_EQ(lt->ChangeStamp(), seenA);  // reading changes nothing
  rt_->SetLocalPosition({1, 0, 0});
  EXPECT_NE(lt->ChangeStamp(), seenA);
  EXPECT_NE(lt->ChangeStamp(), seenB);
  EXPECT_EQ(ot->ChangeStamp(), otherSeen);

  // A reader that caught up still sees a second change before anyone read the world values
  // (the parent's cache is stale, which once let repeated marks stop at the parent).
  const uint64_t caughtUp = lt->ChangeStamp();
  rt_->SetLocalPosition({2, 0, 0});
  EXPECT_NE(lt->ChangeStamp(), caughtUp);
  const uint64_t again = lt->ChangeStamp();
  rt_->SetLocalScale({2, 2, 2});
  EXPECT_NE(lt->ChangeStamp(), again);

  // Clearing HasChanged hides nothing from stamp readers.
  const uint64_t beforeClear = lt->ChangeStamp();
  lt->SetHasChanged(false);
  EXPECT_EQ(lt->ChangeStamp(), beforeClear);
  rt_->SetLocalPosition({3, 0, 0});
  EXPECT_NE(lt->ChangeStamp(), beforeClear);

  // Re-parenting moves it too.
  const uint64_t beforeParent = lt->ChangeStamp();
  leaf->SetParent(other, true);
  EXPECT_NE(lt->ChangeStamp(), beforeParent);
}

TEST(TransformTest, WatchedStampMovesOnEveryChangeOfAWatchedTransformOnly) {
  testing_support::EngineHarness h;
  rt::GameObject* top = rt::GameObject::Create("top");
  rt::GameObject* leaf = rt::GameObject::Create("leaf");
  rt::GameObject* away = rt::GameObject::Create("away");
  rt::GameObject* plain = rt::GameObject::Create("plain");
  leaf->SetParent(top, false);
  rt::Transform* tt = top->GetTransform();
  rt::Transform* lt = leaf->GetTransform();
  EXPECT_FALSE(lt->Watched());

  // Changed before it was watched, with nobody reading since: watching must end the short cut
  // that lets a repeated change stop early, or the next change would move nothing.
  lt->SetLocalPosition({1, 0, 0});
  tt->SetLocalPosition({1, 0, 0});
  lt->Watch();
  EXPECT_TRUE(lt->Watched());
  const uint64_t atWatch = rt::Transform::WatchedStamp();
  tt->SetLocalPosition({2, 0, 0});
  EXPECT_NE(rt::Transform::WatchedStamp(), atWatch) << "inherited change just after watching";

  struct Case {
    const char* what;
    std::function<void()> change;
    bool moves;
  } cases[] = {
      {"own change", [&] { lt->SetLocalPosition({0, 3, 0}); }, true},
      {"own change twice before a read",
       [&] {
         lt->SetLocalPosition({0, 4, 0});
         lt->SetLocalScale({2, 2, 2});
       },
       true},
      {"a parent rotated", [&] { tt->SetLocalEulerAngles({0, 0, 30}); }, true},
      {"the parent moved twice before a read",
       [&] {
         tt->SetLocalPosition({3, 0, 0});
         tt->SetLocalPosition({4, 0, 0});
       },
       true},
      {"re-parented", [&] { leaf->SetParent(away, true); }, true},
      {"its old parent moved", [&] { tt->SetLocalPosition({5, 0, 0}); }, false},
      {"an unwatched transform moved", [&] { plain->GetTransform()->SetLocalPosition({1, 1, 0}); }, false},
      {"only read", [&] { (void)lt->Position(); }, false},
      {"HasChanged cleared", [&] { lt->SetHasChanged(false); }, false},
  };
  for (const Case& c : cases) {
    const uint64_t before = rt::Transform::WatchedStamp();
    const uint64_t own = lt->ChangeStamp();
    c.change();
    EXPECT_EQ(rt::Transform::WatchedStamp() != before, c.moves) << c.what;
    // The shared stamp moves exactly when the watched transform's own stamp does.
    EXPECT_EQ(lt->ChangeStamp() != own, c.moves) << c.what;
  }
  // A copy starts unwatched.
  rt::GameObject* copy = rt::GameObject::Instantiate(leaf);
  EXPECT_FALSE(copy->GetTransform()->Watched());
}

TEST(TransformTest, SubtreeStampMovesOnAnyChangeBelowAndOnlyThere) {
  testing_support::EngineHarness h;
  // top / a / a1 / a2, top / b / b1, and an object elsewhere.
  auto make = [](const char* name, rt::GameObject* parent) {
    rt::GameObject* go = rt::GameObject::Create(name);
    if (parent) go->SetParent(parent, false);
    return go;
  };
  rt::GameObject* top = make("top", nullptr);
  rt::GameObject* a = make("a", top);
  rt::GameObject* a1 = make("a1", a);
  rt::GameObject* a2 = make("a2", a1);
  rt::GameObject* b = make("b", top);
  rt::GameObject* b1 = make("b1", b);
  rt::GameObject* away = make("away", nullptr);
  auto stamp = [](rt::GameObject* g) { return g->GetTransform()->SubtreeStamp(); };
  struct Seen {
    uint64_t top, a, b, away;
  };
  auto seen = [&] { return Seen{stamp(top), stamp(a), stamp(b), stamp(away)}; };

  struct Case {
    const char* what;
    std::function<void()> change;
    bool top, a, b, away;  // whose stamp moves
  } cases[] = {
      {"a deep child moved", [&] { a2->GetTransform()->SetLocalPosition({1, 2, 0}); }, true, true, false, false},
      {"the same child moved twice before a read",
       [&] {
         a2->GetTransform()->SetLocalPosition({3, 0, 0});
         a2->GetTransform()->SetLocalScale({2, 2, 2});
       },
       true, true, false, false},
      {"a child rotated", [&] { b1->GetTransform()->SetLocalEulerAngles({0, 0, 30}); }, true, false, true, false},
      {"a child moved from one subtree to the other", [&] { a2->SetParent(b1, false); }, true, true, true, false},
      {"a child left the tree", [&] { a2->SetParent(away, false); }, true, false, true, true},
      {"an outside object joined a subtree", [&] { a2->SetParent(a, false); }, true, true, false, true},
      {"a child destroyed", [&] { rt::Object::DestroyImmediate(a2); }, true, true, false, false},
      {"the top moved: everything below with it", [&] { top->GetTransform()->SetLocalPosition({5, 0, 0}); }, true,
       true, true, false},
      {"only read", [&] { (void)a1->GetTransform()->Position(); }, false, false, false, false},
  };
  for (const Case& c : cases) {
    const Seen before = seen();
    const Seen second = seen();  // a second reader saw the same
    c.change();
    const Seen after = seen();
    EXPECT_EQ(after.top != before.top, c.top) << c.what;
    EXPECT_EQ(after.a != before.a, c.a) << c.what;
    EXPECT_EQ(after.b != before.b, c.b) << c.what;
    EXPECT_EQ(after.away != before.away, c.away) << c.what;
    EXPECT_EQ(after.top != second.top, c.top) << c.what;
  }
  // The stamp of a subtree's own top moves with its own ChangeStamp too.
  const uint64_t own = a->GetTransform()->SubtreeStamp();
  a->GetTransform()->SetLocalPosition({0, 1, 0});
  EXPECT_NE(a->GetTransform()->SubtreeStamp(), own);
}

TEST(TransformTest, ASetToTheValueHeldMarksNothingAndAnyOtherBitsMarkAsBefore) {
  testing_support::EngineHarness h;
  rt::GameObject* top = rt::GameObject::Create("top");
  rt::GameObject* mid = rt::GameObject::Create("mid");
  rt::GameObject* leaf = rt::GameObject::Create("leaf");
  mid->SetParent(top, false);
  leaf->SetParent(mid, false);
  rt::Transform* tt = top->GetTransform();
  rt::Transform* mt = mid->GetTransform();
  rt::Transform* lt = leaf->GetTransform();
  tt->SetLocalPosition({4, -2, 1});
  tt->SetLocalEulerAngles({0, 0, 45});
  mt->SetLocalPosition({1, 2, 3});
  mt->SetLocalEulerAngles({10, 20, 30});
  mt->SetLocalScale({2, 0.5f, 1});
  lt->SetLocalPosition({0, 1, 0});

  struct Case {
    const char* what;
    std::function<void()> set;
    bool marks;
  } cases[] = {
      {"the same local position", [&] { mt->SetLocalPosition(mt->LocalPosition()); }, false},
      {"the same local rotation", [&] { mt->SetLocalRotation(mt->LocalRotation()); }, false},
      {"the same local scale", [&] { mt->SetLocalScale(mt->LocalScale()); }, false},
      {"the same Euler angles as set before", [&] { mt->SetLocalEulerAngles({10, 20, 30}); }, false},
      {"a new world position", [&] { mt->SetPosition({7, 1, 2}); }, true},
      {"the same world position again, the parent still", [&] { mt->SetPosition({7, 1, 2}); }, false},
      {"a position one step away", [&] {
         Vector3 p = mt->LocalPosition();
         p.x = std::nextafter(p.x, 100.0f);
         mt->SetLocalPosition(p);
       }, true},
      {"-0 for 0", [&] {
         Vector3 p = mt->LocalPosition();
         p.z = std::signbit(p.z) ? 0.0f : -0.0f;
         mt->SetLocalPosition(p);
       }, true},
      {"a new rotation", [&] { mt->SetLocalEulerAngles({10, 20, 31}); }, true},
      {"a new scale", [&] { mt->SetLocalScale({2, 0.5f, 2}); }, true},
  };
  for (const Case& c : cases) {
    (void)lt->Position();  // caught up: the short cut of repeated marks is over
    for (rt::Transform* t : {tt, mt, lt}) t->SetHasChanged(false);
    const uint64_t own = mt->ChangeStamp(), below = lt->ChangeStamp(), above = tt->SubtreeStamp();
    c.set();
    EXPECT_EQ(mt->HasChanged(), c.marks) << c.what;
    EXPECT_EQ(lt->HasChanged(), c.marks) << c.what;
    EXPECT_EQ(mt->ChangeStamp() != own, c.marks) << c.what;
    EXPECT_EQ(lt->ChangeStamp() != below, c.marks) << c.what;
    EXPECT_EQ(tt->SubtreeStamp() != above, c.marks) << c.what;
    EXPECT_FALSE(tt->HasChanged()) << c.what;

    // The kept world values are those of the same chain built afresh, bit for bit.
    rt::GameObject* freshTop = rt::GameObject::Create("fresh top");
    rt::GameObject* freshMid = rt::GameObject::Create("fresh mid");
    rt::GameObject* freshLeaf = rt::GameObject::Create("fresh leaf");
    freshMid->SetParent(freshTop, false);
    freshLeaf->SetParent(freshMid, false);
    const std::pair<rt::Transform*, rt::Transform*> pairs[] = {
        {tt, freshTop->GetTransform()}, {mt, freshMid->GetTransform()}, {lt, freshLeaf->GetTransform()}};
    for (auto [kept, fresh] : pairs) {
      fresh->SetLocalPosition(kept->LocalPosition());
      fresh->SetLocalRotation(kept->LocalRotation());
      fresh->SetLocalScale(kept->LocalScale());
    }
    for (auto [kept, fresh] : pairs) {
      const rt::Matrix4x4& a = kept->LocalToWorldMatrix();
      const rt::Matrix4x4& b = fresh->LocalToWorldMatrix();
      EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << c.what << ": " << kept->GetGameObject()->Name();
      const rt::Matrix4x4& ai = kept->WorldToLocalMatrix();
      const rt::Matrix4x4& bi = fresh->WorldToLocalMatrix();
      EXPECT_EQ(std::memcmp(&ai, &bi, sizeof ai), 0) << c.what << ": " << kept->GetGameObject()->Name();
    }
    rt::Object::DestroyImmediate(freshTop);
  }
}

}  // namespace
}  // namespace engine_test
