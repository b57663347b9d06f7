// Touch rays over the depth buckets: kinds in order and buckets from the front, the collider
// tree's candidates answering as the full walk, bare entries and triggers in draw order, and the
// index following bucket changes between full passes.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "field/depth/qm_field_depth_checker.h"
#include "field/depth/qm_touch_ray_walk.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/transform.h"

#include "field_depth_fixture.h"

namespace {

using namespace field_depth_testing;

TEST_F(FieldDepthTest, TouchRaysWalkKindsInOrderAndBucketsFromTheFront) {
  auto withBox = [](Drawable* d) {
    auto* box = d->GetGameObject()->AddComponent<rt::BoxCollider>();
    box->SetSize({10, 10, 1});
    return d;
  };
  // A drawable made inactive first so its collider is in place when it wakes.
  auto make = [&](Kind kind, TileCoord at) {
    auto* go = rt::GameObject::Create("Touchable");
    go->SetActive(false);
    auto* d = go->AddComponent<Drawable>();
    d->kind = kind;
    d->SetMyCoord(at);
    withBox(d);
    go->SetActive(true);
    made_.push_back(go);
    return d;
  };
  Drawable* far = make(Kind::Furniture_Floor, {5, 5});
  Drawable* near = make(Kind::Furniture_Floor, {0, 0});
  Drawable* carpet = make(Kind::Furniture_Carpets, {0, 0});
  Run(Opt::CalculateLayerKind | Opt::Field);
  const rt::Ray ray{{0, 0, -10}, {0, 0, 1}};
  const auto& kinds = QmFieldDepthChecker::sDefaultShotRayCastKinds();
  EXPECT_EQ(QmFieldDepthChecker::ShotRayCast(ray, QmFieldDepthChecker::eQmRayCastKind::Normal, kinds), near);
  const auto all = QmFieldDepthChecker::ShotRayCastList(ray, QmFieldDepthChecker::eQmRayCastKind::Normal, kinds);
  EXPECT_EQ(all, (std::vector<QmFieldDepthChecker*>{near, far, carpet}));
  // An over-drawn part in front of an entry answers before the entry's own colliders.
  near->over = carpet;
  EXPECT_EQ(QmFieldDepthChecker::ShotRayCast(ray, QmFieldDepthChecker::eQmRayCastKind::Normal, kinds), carpet);
  near->over = nullptr;
  const rt::Ray miss{{50, 50, -10}, {0, 0, 1}};
  EXPECT_EQ(QmFieldDepthChecker::ShotRayCast(miss, QmFieldDepthChecker::eQmRayCastKind::Normal, kinds), nullptr);
  EXPECT_EQ(QmFieldDepthChecker::sSquareShotRayCastKinds().front(), Kind::NoSettingChar);
  EXPECT_EQ(QmFieldDepthChecker::sSquareShotRayCastKinds().size(), 10u);
}

// The collider tree only narrows which entries are asked: over a random field, as drawables
// are placed, moved, switched off and removed, every ray gets the same answer as asking all.
TEST_F(FieldDepthTest, TouchRaysThroughTheColliderTreeAnswerAsTheFullWalk) {
  std::mt19937 rng(20261228);
  auto uni = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  const auto& kinds = QmFieldDepthChecker::sSquareShotRayCastKinds();
  std::vector<Drawable*> drawables;
  auto place = [&] {
    auto* go = rt::GameObject::Create("Touchable");
    go->SetActive(false);
    auto* d = go->AddComponent<Drawable>();
    d->kind = kinds[rng() % kinds.size()];
    d->SetMyCoord({static_cast<int>(rng() % 40), static_cast<int>(rng() % 40)});
    go->GetTransform()->SetPosition({uni(-20, 20), uni(-20, 20), uni(-5, 5)});
    // Colliders on the drawable itself or on a child; some triggers, some switched off.
    const int colliders = 1 + static_cast<int>(rng() % 2);
    for (int i = 0; i < colliders; ++i) {
      rt::GameObject* holder = go;
      if (rng() % 2) {
        holder = rt::GameObject::Create("Part");
        holder->GetTransform()->SetParent(go->GetTransform());
        holder->GetTransform()->SetLocalPosition({uni(-2, 2), uni(-2, 2), 0});
      }
      auto* box = holder->AddComponent<rt::BoxCollider>();
      box->SetSize({uni(0.5f, 4), uni(0.5f, 4), uni(0.5f, 2)});
      box->SetIsTrigger(rng() % 4 == 0);
      if (rng() % 8 == 0) box->SetEnabled(false);
    }
    go->SetActive(true);
    made_.push_back(go);
    drawables.push_back(d);
  };
  for (int i = 0; i < 200; ++i) place();
  Run(Opt::CalculateLayerKind | Opt::Field);

  int hits = 0;
  auto compareRays = [&] {
    for (int i = 0; i < 300; ++i) {
      const rt::Vector3 dir = i % 3 ? rt::Vector3{0, 0, 1} : rt::Vector3{uni(-0.3f, 0.3f), uni(-0.3f, 0.3f), 1};
      const rt::Ray ray{{uni(-22, 22), uni(-22, 22), -50}, dir.Normalized()};
      const auto kind = QmFieldDepthChecker::eQmRayCastKind::Normal;
      QmFieldDepthChecker* walked = QmTouchRayWalk::First(ray, kind, kinds, true);
      ASSERT_EQ(QmFieldDepthChecker::ShotRayCast(ray, kind, kinds), walked) << "ray " << i;
      ASSERT_EQ(QmFieldDepthChecker::ShotRayCastList(ray, kind, kinds),
                QmTouchRayWalk::All(ray, kind, kinds, true))
          << "ray " << i;
      if (walked) ++hits;
    }
  };
  compareRays();
  // Moved in this frame (no step between), switched off, removed, and newly placed.
  for (int i = 0; i < 40; ++i)
    drawables[rng() % drawables.size()]->GetTransform()->SetPosition({uni(-20, 20), uni(-20, 20), 0});
  for (int i = 0; i < 10; ++i)
    for (rt::Collider* c : drawables[rng() % drawables.size()]->MyColliders()) c->SetEnabled(rng() % 2 == 0);
  for (int i = 0; i < 20; ++i) {
    const size_t at = rng() % drawables.size();
    rt::GameObject* go = drawables[at]->GetGameObject();
    made_.erase(std::find(made_.begin(), made_.end(), go));
    rt::Object::DestroyImmediate(go);
    drawables.erase(drawables.begin() + static_cast<std::ptrdiff_t>(at));
  }
  for (int i = 0; i < 30; ++i) place();
  Run(Opt::CalculateLayerKind | Opt::Field);
  compareRays();
  // The field is dense enough that many rays press something and many do not.
  EXPECT_GT(hits, 150);
  EXPECT_LT(hits, 570);
}

// Overlapping drawables, entries without colliders and triggers under one ray: the answers come
// in the buckets' order, last drawn first, as walking every entry gives them.
TEST_F(FieldDepthTest, TouchRaysAskCandidatesAndBareEntriesInDrawOrder) {
  auto make = [&](Kind kind, TileCoord at, bool box, bool trigger) {
    auto* go = rt::GameObject::Create("Touchable");
    go->SetActive(false);
    auto* d = go->AddComponent<Drawable>();
    d->kind = kind;
    d->SetMyCoord(at);
    if (box) {
      auto* c = go->AddComponent<rt::BoxCollider>();
      c->SetSize({10, 10, 1});
      c->SetIsTrigger(trigger);
    }
    go->SetActive(true);
    made_.push_back(go);
    return d;
  };
  // Tiles spread so the sort gives an order unlike the order of making (and of addresses).
  std::vector<Drawable*> floor;
  const TileCoord tiles[] = {{3, 1}, {0, 0}, {6, 6}, {1, 4}, {5, 0}, {2, 2}, {0, 7}, {4, 4}};
  for (size_t i = 0; i < std::size(tiles); ++i) floor.push_back(make(Kind::Furniture_Floor, tiles[i], i % 3 != 2, i % 4 == 1));
  for (size_t i = 0; i < floor.size(); ++i)
    if (i % 3 == 2) floor[i]->pressAlways = true;  // bare: answers without colliders
  Drawable* bareSilent = make(Kind::Furniture_Floor, {7, 1}, false, false);  // asked, answers nothing
  make(Kind::Furniture_Carpets, {1, 1}, true, false);
  Drawable* carpetBare = make(Kind::Furniture_Carpets, {3, 3}, false, false);
  carpetBare->pressAlways = true;
  Run(Opt::CalculateLayerKind | Opt::Field);

  const auto& kinds = QmFieldDepthChecker::sDefaultShotRayCastKinds();
  const auto kind = QmFieldDepthChecker::eQmRayCastKind::Normal;
  const rt::Ray ray{{0, 0, -10}, {0, 0, 1}};
  // Expected: each bucket from its end, the floor before the carpets (their place in the kinds).
  std::vector<QmFieldDepthChecker*> expected;
  for (Kind k : {Kind::Furniture_Floor, Kind::Furniture_Carpets}) {
    const auto& bucket = QmFieldDepthChecker::Bucket(k);
    for (auto e = bucket.rbegin(); e != bucket.rend(); ++e)
      if (e->Get() != bareSilent) expected.push_back(e->Get());
  }
  ASSERT_EQ(expected.size(), floor.size() + 2);
  EXPECT_NE(std::vector<QmFieldDepthChecker*>(expected.begin(), expected.begin() + floor.size()),
            std::vector<QmFieldDepthChecker*>(floor.rbegin(), floor.rend()));
  EXPECT_EQ(QmFieldDepthChecker::ShotRayCastList(ray, kind, kinds), expected);
  EXPECT_EQ(QmTouchRayWalk::All(ray, kind, kinds, true), expected);
  EXPECT_EQ(QmFieldDepthChecker::ShotRayCast(ray, kind, kinds), expected.front());
  // Away from the boxes only the bare entries answer, still in draw order.
  const rt::Ray away{{80, 80, -10}, {0, 0, 1}};
  std::vector<QmFieldDepthChecker*> bare;
  for (QmFieldDepthChecker* d : expected)
    if (d == carpetBare || static_cast<Drawable*>(d)->pressAlways) bare.push_back(d);
  ASSERT_EQ(bare.size(), 3u);
  EXPECT_EQ(QmFieldDepthChecker::ShotRayCastList(away, kind, kinds), bare);
  EXPECT_EQ(QmFieldDepthChecker::ShotRayCast(away, kind, kinds), bare.front());
  // A destroyed entry (no run since) is passed over; the next one in order answers.
  rt::GameObject* gone = expected.front()->GetGameObject();
  made_.erase(std::find(made_.begin(), made_.end(), gone));
  rt::Object::DestroyImmediate(gone);
  expected.erase(expected.begin());
  EXPECT_EQ(QmFieldDepthChecker::ShotRayCastList(ray, kind, kinds), expected);
  EXPECT_EQ(QmFieldDepthChecker::ShotRayCast(ray, kind, kinds), expected.front());
}

// The same answers as asking every entry while the buckets change between rays without a full
// pass: wanderers re-placed by the dynamic pass, a drawable filed on its own, one filed twice,
// one destroyed; with bare entries and triggers mixed in.
TEST_F(FieldDepthTest, TouchRaysFollowBucketChangesBetweenFullPasses) {
  std::mt19937 rng(20261229);
  auto uni = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
  const auto& kinds = QmFieldDepthChecker::sSquareShotRayCastKinds();
  std::vector<Drawable*> drawables, wanderers;
  // Only a bare entry may answer by itself: one with colliders answers through them.
  auto place = [&](Kind k, bool dynamic, bool bare) {
    auto* go = rt::GameObject::Create("Touchable");
    go->SetActive(false);
    auto* d = go->AddComponent<Drawable>();
    d->kind = k;
    d->dynamic = dynamic;
    d->SetMyCoord({static_cast<int>(rng() % 30), static_cast<int>(rng() % 30)});
    go->GetTransform()->SetPosition({uni(-15, 15), uni(-15, 15), 0});
    if (bare) {
      d->pressAlways = rng() % 2 == 0;
    } else {
      auto* box = go->AddComponent<rt::BoxCollider>();
      box->SetSize({uni(1, 5), uni(1, 5), 1});
      box->SetIsTrigger(rng() % 3 == 0);
    }
    go->SetActive(true);
    made_.push_back(go);
    drawables.push_back(d);
    if (dynamic) wanderers.push_back(d);
    return d;
  };
  for (int i = 0; i < 120; ++i) place(rng() % 2 ? Kind::Furniture_Floor : kinds[rng() % kinds.size()], false, rng() % 4 == 0);
  for (int i = 0; i < 20; ++i) place(Kind::Furniture_Floor, true, rng() % 4 == 0);
  Run(Opt::CalculateLayerKind | Opt::Field);
  // Once more: the first pass re-orders buckets after the floor's and so drops the floor's kept
  // state, which the dynamic pass below should run over.
  Run(static_cast<int32_t>(Opt::Field));

  const auto kind = QmFieldDepthChecker::eQmRayCastKind::Normal;
  int answered = 0;
  auto compareRays = [&](const char* step) {
    for (int i = 0; i < 120; ++i) {
      const rt::Ray ray{{uni(-17, 17), uni(-17, 17), -50}, {0, 0, 1}};
      const auto all = QmTouchRayWalk::All(ray, kind, kinds, true);
      ASSERT_EQ(QmFieldDepthChecker::ShotRayCastList(ray, kind, kinds), all) << step << ", ray " << i;
      ASSERT_EQ(QmFieldDepthChecker::ShotRayCast(ray, kind, kinds), QmTouchRayWalk::First(ray, kind, kinds, true))
          << step << ", ray " << i;
      answered += static_cast<int>(all.size());
    }
  };
  compareRays("sorted");
  const auto floorBefore = QmFieldDepthChecker::Bucket(Kind::Furniture_Floor);
  for (Drawable* w : wanderers) w->SetMyCoord({static_cast<int>(rng() % 30), static_cast<int>(rng() % 30)});
  Run(static_cast<int32_t>(Opt::DynamicObject));
  ASSERT_NE(QmFieldDepthChecker::Bucket(Kind::Furniture_Floor), floorBefore);  // the pass moved wanderers
  compareRays("after the dynamic pass");
  Drawable* late = place(Kind::Furniture_Floor, false, true);
  late->pressAlways = true;
  QmFieldDepthChecker::AddToSettingDepthDic(late);
  compareRays("after a drawable was filed");
  // Switched off it leaves the registry but not its bucket; filed again it stands there twice.
  Drawable* twice = *std::find_if(drawables.begin(), drawables.begin() + 120, [](Drawable* d) { return d->pressAlways; });
  twice->GetGameObject()->SetActive(false);
  QmFieldDepthChecker::AddToSettingDepthDic(twice);
  twice->GetGameObject()->SetActive(true);
  const auto& bucket = QmFieldDepthChecker::Bucket(twice->kind);
  ASSERT_EQ(std::count(bucket.begin(), bucket.end(), twice), 2);
  compareRays("after a drawable was filed twice");
  for (int i = 0; i < 10; ++i) {
    const size_t at = rng() % drawables.size();
    rt::GameObject* go = drawables[at]->GetGameObject();
    made_.erase(std::find(made_.begin(), made_.end(), go));
    rt::Object::DestroyImmediate(go);
    drawables.erase(drawables.begin() + static_cast<std::ptrdiff_t>(at));
  }
  compareRays("after drawables were destroyed");
  EXPECT_GT(answered, 600);
}

}  // namespace
