// The depth sort's dynamic pass: wanderers placed in the spare orders behind a static object,
// and every move of a kept static's transform seen by the next pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "field/depth/qm_field_depth_checker.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"

#include "field_depth_fixture.h"

namespace {

using namespace field_depth_testing;

TEST_F(FieldDepthTest, DynamicPassPlacesWanderersInTheSpareOrdersBehindAStaticObject) {
  Drawable* wardrobe = Make(Kind::Furniture_Floor, {20, 20});
  wardrobe->ordersUsed = 2;
  std::vector<Drawable*> walkers;
  for (int i = 0; i < 31; ++i) walkers.push_back(Make(Kind::Furniture_Floor, {0, 0}, true));
  Run(Opt::CalculateLayerKind | Opt::Field);
  const int wardrobeLast = wardrobe->MyLastSortingOrder;
  for (Drawable* w : walkers) w->writes = 0;
  wardrobe->writes = 0;

  Run(static_cast<int32_t>(Opt::DynamicObject));
  EXPECT_EQ(wardrobe->writes, 0);  // the static object keeps its orders
  std::vector<int> starts;
  for (Drawable* w : walkers) starts.push_back(w->MyStartSortingOrder);
  std::sort(starts.begin(), starts.end());
  const int cap = wardrobeLast + Constants::FIELD_OBJECT_SPRITE_DEPTH_GAP - 2;
  for (size_t i = 0; i < starts.size(); ++i)
    EXPECT_EQ(starts[i], std::min<int>(wardrobeLast + static_cast<int>(i), cap)) << i;
  for (Drawable* w : walkers) EXPECT_EQ(w->MyLastSortingLayerName, "Field");

  // On the plaza a dynamic request widens to the field group.
  QmFieldDepthChecker::ForceFieldOption = true;
  Run(static_cast<int32_t>(Opt::DynamicObject));
  EXPECT_EQ(wardrobe->writes, 1);
}

// Between full passes the dynamic pass keeps the static drawables' places while no transform of
// theirs moved. Whatever moves one (its own change, a parent's, a new parent), the next dynamic
// pass must see it, also after passes that found nothing moved.
TEST_F(FieldDepthTest, DynamicPassSeesEveryMoveOfAKeptStaticsTransform) {
  Drawable* a = Make(Kind::Furniture_Floor, {4, 4});
  Drawable* b = Make(Kind::Furniture_Floor, {4, 4});
  Make(Kind::Furniture_Floor, {0, 0}, true);
  auto* stand = rt::GameObject::Create("Stand");
  auto* other = rt::GameObject::Create("Other");
  made_.push_back(stand);
  made_.push_back(other);
  auto floorOrder = [] {
    std::vector<QmFieldDepthChecker*> order;
    for (const auto& r : QmFieldDepthChecker::Bucket(Kind::Furniture_Floor)) order.push_back(r.Get());
    return order;
  };
  auto before = [&](QmFieldDepthChecker* x, QmFieldDepthChecker* y) {
    const auto order = floorOrder();
    return std::find(order.begin(), order.end(), x) < std::find(order.begin(), order.end(), y);
  };
  // Same tile and priority: the higher position is drawn first. A starts below B.
  struct Case {
    const char* what;
    std::function<void()> move;  // lifts A above B
  } cases[] = {
      {"its own position", [&] { a->GetTransform()->SetPosition({0, 2, 0}); }},
      {"its own position, twice before the pass",
       [&] {
         a->GetTransform()->SetPosition({0, 3, 0});
         a->GetTransform()->SetPosition({0, 2, 0});
       }},
      {"its parent's position", [&] { stand->GetTransform()->SetPosition({0, 2, 0}); }},
      {"a new parent, placement kept locally", [&] { a->GetGameObject()->SetParent(other, false); }},
      // After the full pass read the keys: that pass still draws A below B.
      {"its own position, while a full pass writes",
       [&] {
         bool moved = false;
         b->onWrite = [&] {
           if (!moved) a->GetTransform()->SetPosition({0, 2, 0});
           moved = true;
         };
         Run(Opt::Background | Opt::Field);
         b->onWrite = nullptr;
         ASSERT_TRUE(moved);
         ASSERT_TRUE(before(b, a));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    a->GetGameObject()->SetParent(stand, false);
    stand->GetTransform()->SetPosition({0, 0, 0});
    other->GetTransform()->SetPosition({0, 2, 0});
    a->GetTransform()->SetLocalPosition({0, 0, 0});
    b->GetTransform()->SetPosition({0, 1, 0});
    Run(Opt::CalculateLayerKind | Opt::Field);
    ASSERT_TRUE(before(b, a));
    Run(static_cast<int32_t>(Opt::DynamicObject));
    Run(static_cast<int32_t>(Opt::DynamicObject));
    ASSERT_TRUE(before(b, a));
    c.move();
    Run(static_cast<int32_t>(Opt::DynamicObject));
    EXPECT_TRUE(before(a, b));
    const auto afterDynamic = floorOrder();
    Run(Opt::Background | Opt::Field);
    EXPECT_EQ(floorOrder(), afterDynamic);
  }
}

// The kept floor is taken after the full pass's writes, but answers for the counters as they
// stood when the keys were read: a change a write makes to a static (here its tile, which its key's
// priority follows) sends the next dynamic pass the plain way, as a pass over freshly filed
// buckets goes. W and B tie on their arrays, so only B's priority places W.
TEST_F(FieldDepthTest, DynamicPassAfterAFullPassAgreesWithAFreshOneWhateverTheWritesChanged) {
  struct Case {
    const char* what;
    std::function<void(Drawable* b)> duringWrites;
  } cases[] = {
      {"nothing", [](Drawable*) {}},
      {"another static's tile", [](Drawable* b) { b->SetMyCoord({1, 0}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Drawable* a = Make(Kind::Furniture_Floor, {2, 2});
    Drawable* b = Make(Kind::Furniture_Floor, {10, 10});
    Drawable* w = Make(Kind::Furniture_Floor, {10, 10}, true);
    auto floorOrder = [] {
      std::vector<QmFieldDepthChecker*> order;
      for (const auto& r : QmFieldDepthChecker::Bucket(Kind::Furniture_Floor)) order.push_back(r.Get());
      return order;
    };
    Run(Opt::CalculateLayerKind | Opt::Field);
    ASSERT_EQ(floorOrder(), (std::vector<QmFieldDepthChecker*>{b, w, a}));
    bool done = false;
    a->onWrite = [&] {
      if (!done) c.duringWrites(b);
      done = true;
    };
    Run(Opt::Background | Opt::Field);
    a->onWrite = nullptr;
    ASSERT_TRUE(done);
    Run(static_cast<int32_t>(Opt::DynamicObject));
    const auto kept = floorOrder();
    // Filed anew in registry order, the bucket is sorted from its drawables' own keys.
    Run(Opt::CalculateLayerKind | Opt::DynamicObject);
    EXPECT_EQ(kept, floorOrder());
    for (Drawable* d : {a, b, w}) {
      made_.erase(std::find(made_.begin(), made_.end(), d->GetGameObject()));
      rt::Object::DestroyImmediate(d->GetGameObject());
    }
  }
}

}  // namespace
