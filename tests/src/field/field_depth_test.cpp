// The global depth sort of field drawables: buckets and sorting layers, the comparison, back
// objects from trigger partners, the dynamic pass, destroyed entries and requests raised during
// a run, touch rays in bucket order, and put-on children following a flip.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <random>
#include <vector>

#include "engine_harness.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/depth/qm_global_setting_depth_mgr.h"
#include "field/depth/qm_touch_ray_walk.h"
#include "field/grid/constants.h"
#include "field/objects/qm_field_object.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/transform.h"

namespace {

using Kind = QmFieldDepthChecker::eLayerKind;
using Opt = QmFieldDepthChecker::eSettingDepthOption;
constexpr int kStart = Constants::FIELD_DEPTH_START;

// A drawable of a chosen layer kind that records what the sort wrote to it.
class Drawable : public QmFieldDepthChecker {
 public:
  Kind kind = Kind::Furniture_Floor;
  bool dynamic = false;
  int ordersUsed = 1;
  std::string layer;
  int order = 0;
  int writes = 0;
  std::function<void()> onWrite;
  QmFieldDepthChecker* over = nullptr;
  bool pressAlways = false;  // answers every ray, colliders or not
  bool filed = true;         // false: never filed in a bucket, though it has a kind
  QmFieldDepthChecker* parent = nullptr;
  // The footprint: the left tile `deep` tiles on, the right one `wide` tiles across.
  int deep = 0, wide = 0;

  Kind GetRoomLayerKind() const override { return kind; }
  TileCoord GetLeftTileCoordinate() const override { return {mMyCoord.x, mMyCoord.y + deep}; }
  TileCoord GetRightTileCoordinate() const override { return {mMyCoord.x + wide, mMyCoord.y}; }
  TileCoord GetLastTileCoordinate() const override { return {mMyCoord.x + wide, mMyCoord.y + deep}; }
  bool IsUseDepthChecker() const override { return filed; }
  QmFieldDepthChecker* GetParentDepthChecker() const override { return parent; }
  bool IsDynamicObject() const override { return dynamic; }
  void SetSpriteDepth(const std::string& name, int32_t& depth) override {
    layer = name;
    order = depth;
    depth += ordersUsed;
    MyLastSortingOrder = depth;
    ++writes;
    if (onWrite) onWrite();
  }
  QmFieldDepthChecker* RayCastOver(eQmRayCastKind, const rt::Ray&, rt::RaycastHit&) override { return over; }
  bool RayCast(eQmRayCastKind kind, const rt::Ray& ray, rt::RaycastHit& hit) override {
    return pressAlways || QmFieldDepthChecker::RayCast(kind, ray, hit);
  }
};

// A drawable with its own over-tile test (as a stair has).
class OverDrawable : public Drawable {
 public:
  bool answer = false;
  bool IsOverTileCoord(const QmFieldDepthChecker* /*other*/) const override { return answer; }
};

class FieldDepthTest : public ::testing::Test {
 protected:
  // Made inactive, set up, then switched on, as a field's objects are.
  template <class T, class SetUp>
  T* Spawn(const char* name, Kind kind, TileCoord at, SetUp setUp) {
    auto* go = rt::GameObject::Create(name);
    go->SetActive(false);
    auto* d = go->AddComponent<T>();
    d->kind = kind;
    setUp(*d);
    d->SetMyCoord(at);
    go->SetActive(true);
    made_.push_back(go);
    return d;
  }
  Drawable* Make(Kind kind, TileCoord at, bool dynamic = false) {
    return Spawn<Drawable>("Drawable", kind, at, [&](Drawable& d) { d.dynamic = dynamic; });
  }
  OverDrawable* MakeOver(Kind kind, TileCoord at, bool answer) {
    return Spawn<OverDrawable>("Over", kind, at, [&](OverDrawable& d) { d.answer = answer; });
  }
  void TearDown() override {
    for (rt::GameObject* go : made_) rt::Object::DestroyImmediate(go);
  }
  static void Run(int32_t options) {
    QmFieldDepthChecker::SettingDepth(options);
    QmFieldDepthChecker::UpdateSettingDepth();
  }

  testing_support::EngineHarness harness_;
  std::vector<rt::GameObject*> made_;
};

TEST(FieldDepthSortFuncTest, ArraysThenPriorityThenPositionThenId) {
  testing_support::EngineHarness harness;
  auto make = [](std::vector<int32_t> array, TileCoord at) {
    auto* d = rt::GameObject::Create("D")->AddComponent<Drawable>();
    d->SetMyCoord(at);
    if (!array.empty()) {
      d->FinalDepthPriorityArray = std::move(array);
      d->HasFinalDepthPriorityArray = true;
    }
    return d;
  };
  struct Case {
    std::vector<int32_t> left, right;
    int sign;
  };
  const Case cases[] = {{{10, 3}, {10}, -1}, {{9, 50}, {10}, -1}, {{10}, {10, 3}, 1}, {{4, 1}, {4, 2}, -1}};
  for (const Case& c : cases) {
    auto* l = make(c.left, {0, 0});
    auto* r = make(c.right, {0, 0});
    const int got = QmFieldDepthChecker::SortFunc(l, r);
    EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.left.size() << "/" << c.right.size();
    rt::Object::DestroyImmediate(l->GetGameObject());
    rt::Object::DestroyImmediate(r->GetGameObject());
  }
  // Equal arrays, priority and position: the smaller instance id first.
  auto* a = make({5}, {1, 1});
  auto* b = make({5}, {1, 1});
  EXPECT_LT(QmFieldDepthChecker::SortFunc(a, b), 0);
  EXPECT_GT(QmFieldDepthChecker::SortFunc(b, a), 0);
  // Without arrays the tile decides: a larger x + y lies further back and is drawn first.
  auto* back = make({}, {5, 5});
  auto* front = make({}, {1, 1});
  EXPECT_LT(QmFieldDepthChecker::SortFunc(back, front), 0);
  EXPECT_EQ(back->DepthPriority(), -100);
  for (auto* d : {a, b, back, front}) rt::Object::DestroyImmediate(d->GetGameObject());
}

TEST_F(FieldDepthTest, BucketsRestartOrdersPerSortingLayerAndSkipUnrequestedGroups) {
  Drawable* floorArea = Make(Kind::Area_Floor, {0, 0});
  Drawable* wall = Make(Kind::Furniture_Wall, {0, 0});
  Drawable* carpet = Make(Kind::Furniture_Carpets, {0, 0});
  Drawable* light = Make(Kind::Image_Light, {0, 0});
  Drawable* floor = Make(Kind::Furniture_Floor, {0, 0});
  Drawable* never = Make(Kind::NoSettingChar, {0, 0});
  carpet->ordersUsed = 3;

  Run(static_cast<int32_t>(Opt::CalculateLayerKind));  // re-files, writes nothing
  EXPECT_EQ(QmFieldDepthChecker::Bucket(Kind::Furniture_Floor).size(), 1u);
  for (Drawable* d : {floorArea, wall, carpet, light, floor}) EXPECT_EQ(d->writes, 0);

  Run(static_cast<int32_t>(Opt::Field));
  EXPECT_EQ(floorArea->writes, 0);  // the background group was not asked for
  EXPECT_EQ(wall->layer, "Carpet");
  EXPECT_EQ(wall->order, kStart);
  EXPECT_EQ(carpet->layer, "Carpet");
  EXPECT_EQ(carpet->order, kStart + 2);  // one spare order between buckets of one layer
  EXPECT_EQ(light->layer, "Shadow");
  EXPECT_EQ(light->order, 1);
  EXPECT_EQ(floor->layer, "Field");
  EXPECT_EQ(floor->order, kStart);
  EXPECT_EQ(never->writes, 0);
  EXPECT_EQ(QmFieldDepthChecker::SettingDepthOption(), 0);

  Run(Opt::Background | Opt::Field);
  EXPECT_EQ(floorArea->layer, "Background");
  EXPECT_EQ(floorArea->order, kStart);
}

TEST_F(FieldDepthTest, ObjectsBehindThroughTriggerPartnersAreDrawnFirst) {
  // A long bench from (1, 0) to (1, 3) stands behind a stool at (0, 3): by its anchor tile alone
  // the bench (priority -10) would be drawn after the stool (-30), over it.
  auto object = [&](TileCoord at, int width) {
    auto* go = rt::GameObject::Create("Furniture");
    go->SetActive(false);
    auto* o = go->AddComponent<QmFieldObject>();
    o->PlaceWidth = width;
    o->SetMyCoord(at);
    go->SetActive(true);
    made_.push_back(go);
    return o;
  };
  QmFieldObject* stool = object({0, 3}, 1);
  QmFieldObject* bench = object({1, 0}, 4);
  ASSERT_EQ(bench->GetLeftTileCoordinate(), TileCoord(1, 3));
  stool->OnOverlapStart(bench);
  bench->OnOverlapStart(stool);
  Run(Opt::CalculateLayerKind | Opt::Field);
  EXPECT_LT(bench->MyStartSortingOrder, stool->MyStartSortingOrder);
  ASSERT_TRUE(stool->HasFinalDepthPriorityArray);
  EXPECT_EQ(stool->FinalDepthPriorityArray, (std::vector<int32_t>{bench->DepthPriority() + 5, stool->DepthPriority()}));
  EXPECT_EQ(bench->FinalDepthPriorityArray, std::vector<int32_t>{bench->DepthPriority()});
  EXPECT_TRUE(stool->tempBackObjectList.empty());  // cleared after every run

  // A partner freed without an exit reads as absent.
  rt::Object::DestroyImmediate(bench->GetGameObject());
  EXPECT_FALSE(stool->IsStayTrigger(bench));
  EXPECT_EQ(stool->StayTriggerList(), std::vector<QmFieldDepthChecker*>{nullptr});
  Run(static_cast<int32_t>(Opt::Field));
  EXPECT_EQ(stool->FinalDepthPriorityArray, std::vector<int32_t>{stool->DepthPriority()});
}

TEST_F(FieldDepthTest, DestroyedEntriesLeaveTheBucketBeforeSorting) {
  std::vector<Drawable*> drawables;
  for (int i = 0; i < 40; ++i) drawables.push_back(Make(Kind::Furniture_Floor, {i % 7, i / 7}));
  Run(Opt::CalculateLayerKind | Opt::Field);
  // Destroyed without leaving its bucket: the next run must neither compare nor write it.
  for (int i = 0; i < 40; i += 3) rt::Object::DestroyImmediate(drawables[static_cast<size_t>(i)]->GetGameObject());
  Run(static_cast<int32_t>(Opt::Field));
  const auto& bucket = QmFieldDepthChecker::Bucket(Kind::Furniture_Floor);
  EXPECT_EQ(bucket.size(), 26u);
  for (size_t i = 1; i < bucket.size(); ++i) {
    ASSERT_TRUE(bucket[i - 1] && bucket[i]);
    EXPECT_LT(QmFieldDepthChecker::SortFunc(bucket[i - 1].Get(), bucket[i].Get()), 0);
    EXPECT_LT(static_cast<Drawable*>(bucket[i - 1].Get())->order, static_cast<Drawable*>(bucket[i].Get())->order);
  }
}

// The sort as the rules state it, written plainly: back objects from the live partners, their
// closure walked recursively (reaching the drawable itself again counts it too), the arrays
// sorted largest first, and the whole bucket ordered by the comparison.
class ReferenceSort {
 public:
  static std::vector<int32_t> Sorted(std::vector<int32_t> list) {
    std::sort(list.begin(), list.end(), std::greater<>());
    return list;
  }
  static bool Less(QmFieldDepthChecker* l, QmFieldDepthChecker* r, std::map<QmFieldDepthChecker*, std::vector<int32_t>>& arrays) {
    const auto& a = arrays[l];
    const auto& b = arrays[r];
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
      if (a[i] != b[i]) return a[i] < b[i];
    if (a.size() != b.size()) return a.size() > b.size();
    if (l->DepthPriority() != r->DepthPriority()) return l->DepthPriority() < r->DepthPriority();
    const rt::Vector3 pl = l->GetTransform()->Position(), pr = r->GetTransform()->Position();
    if (pl.y != pr.y) return pl.y > pr.y;
    if (pl.x != pr.x) return pl.x < pr.x;
    return l->GetInstanceID() < r->GetInstanceID();
  }
  static std::vector<QmFieldDepthChecker*> Partners(QmFieldDepthChecker* d) {
    std::vector<QmFieldDepthChecker*> live;
    for (QmFieldDepthChecker* t : d->StayTriggerList())
      if (rt::IsAlive(t) && t->CurrentRoomLayerKind() == d->CurrentRoomLayerKind()) live.push_back(t);
    return live;
  }
  // The full pass of the floor bucket: every live drawable's array, then the order.
  std::vector<QmFieldDepthChecker*> Full(const std::vector<QmFieldDepthChecker*>& live) {
    std::map<QmFieldDepthChecker*, std::vector<QmFieldDepthChecker*>> back;
    for (QmFieldDepthChecker* d : live)
      for (QmFieldDepthChecker* t : Partners(d))
        if (QmFieldDepthChecker::CheckIn_Range_Floor(d, t, 0) || t->IsOverTileCoord(d)) back[d].push_back(t);
    for (QmFieldDepthChecker* d : live) {
      std::map<int, QmFieldDepthChecker*> backDic;
      std::set<QmFieldDepthChecker*> visited;
      std::function<void(QmFieldDepthChecker*)> collect = [&](QmFieldDepthChecker* at) {
        if (!visited.insert(at).second) return;
        for (QmFieldDepthChecker* b : back[at]) {
          if (b->IsDynamicObject()) continue;
          backDic[b->GetInstanceID()] = b;
          collect(b);
        }
      };
      collect(d);
      std::vector<int32_t> list;
      for (const auto& [id, b] : backDic) list.push_back(b->DepthPriority() + Constants::ROOM_DEPTH_PRIORITY_GAP / 2);
      list.push_back(d->DepthPriority());
      arrays[d] = Sorted(list);
    }
    return Order(live);
  }
  // The dynamic pass: only the wanderers' arrays change; the others keep the full pass's.
  std::vector<QmFieldDepthChecker*> Dynamic(const std::vector<QmFieldDepthChecker*>& live) {
    for (QmFieldDepthChecker* d : live) {
      if (!d->IsDynamicObject()) continue;
      std::vector<int32_t> list;
      for (QmFieldDepthChecker* t : Partners(d))
        if (QmFieldDepthChecker::CheckIn_Range_Floor(d, t, 0) || t->IsOverTileCoord(d) || t->DepthPriority() < d->DepthPriority())
          list.push_back(t->IsDynamicObject() ? t->DepthPriority() + 7 : arrays[t].front() + 2);
      list.push_back(d->DepthPriority());
      arrays[d] = Sorted(list);
    }
    return Order(live);
  }
  std::map<QmFieldDepthChecker*, std::vector<int32_t>> arrays;

 private:
  std::vector<QmFieldDepthChecker*> Order(std::vector<QmFieldDepthChecker*> live) {
    std::sort(live.begin(), live.end(), [&](auto* l, auto* r) { return Less(l, r, arrays); });
    return live;
  }
};

TEST_F(FieldDepthTest, TheSortOrdersRandomFieldsAsThePlainRulesDo) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
    std::vector<QmFieldObject*> objects;
    for (int i = 0; i < 120; ++i) {
      auto* go = rt::GameObject::Create("Piece");
      made_.push_back(go);
      go->SetActive(false);
      auto* o = go->AddComponent<QmFieldObject>();
      // A few carpets: partners filed in another bucket, which the floor's passes leave out.
      const int kind = pick(10);
      o->ObjectKind = kind < 2   ? eQmFieldObjectKind::Produce_Dynamic
                      : kind < 3 ? eQmFieldObjectKind::Carpet
                                 : eQmFieldObjectKind::Furniture_Floor;
      o->PlaceWidth = 1 + pick(3);
      o->PlaceHeight = 1 + pick(3);
      o->SetMyCoord({pick(12), pick(12)});
      // Few distinct positions, so that ties reach the position and id steps.
      go->GetTransform()->SetPosition({static_cast<float>(pick(3)), static_cast<float>(pick(3)), 0});
      go->SetActive(true);
      o->CalculateAreaInfo();
      objects.push_back(o);
    }
    for (int i = 0; i < 360; ++i) objects[static_cast<size_t>(pick(120))]->OnOverlapStart(objects[static_cast<size_t>(pick(120))]);
    Run(Opt::CalculateLayerKind | Opt::Field);
    // Some leave the field destroyed, still filed in the bucket.
    std::vector<QmFieldDepthChecker*> live;
    for (QmFieldObject* o : objects) {
      if (pick(10) == 0) rt::Object::DestroyImmediate(o->GetGameObject());
      else if (o->ObjectKind != eQmFieldObjectKind::Carpet) live.push_back(o);
    }
    Run(Opt::Background | Opt::Field);
    ReferenceSort reference;
    auto bucketOrder = [] {
      std::vector<QmFieldDepthChecker*> order;
      for (const auto& r : QmFieldDepthChecker::Bucket(Kind::Furniture_Floor)) order.push_back(r.Get());
      return order;
    };
    const std::vector<QmFieldDepthChecker*> expected = reference.Full(live);
    ASSERT_EQ(bucketOrder(), expected);
    for (QmFieldDepthChecker* d : live) EXPECT_EQ(d->FinalDepthPriorityArray, reference.arrays[d]);
    int32_t order = kStart;
    for (QmFieldDepthChecker* d : expected) {
      EXPECT_EQ(d->MyStartSortingOrder, order);
      order = d->MyLastSortingOrder;
    }

    // The wanderers move and meet others; the dynamic pass places them among the rest. In the
    // second round a static piece is pushed aside and another leaves the field as well; the
    // rounds after it run on what the passes kept.
    std::map<QmFieldDepthChecker*, int32_t> staticLast;
    for (QmFieldDepthChecker* d : live) staticLast[d] = d->MyLastSortingOrder;
    for (int round = 0; round < 4; ++round) {
      SCOPED_TRACE(round);
      for (QmFieldDepthChecker* d : live)
        if (d->IsDynamicObject()) {
          d->SetMyCoord({pick(12), pick(12)});
          d->OnOverlapStart(live[static_cast<size_t>(pick(static_cast<int>(live.size())))]);
        }
      if (round == 1) {
        for (QmFieldDepthChecker* d : live)
          if (!d->IsDynamicObject()) {
            d->GetTransform()->SetPosition({5, 5, 0});
            break;
          }
        auto gone = std::find_if(live.begin(), live.end(), [](QmFieldDepthChecker* d) { return !d->IsDynamicObject(); });
        rt::Object::DestroyImmediate((*gone)->GetGameObject());
        live.erase(gone);
      }
      Run(static_cast<int32_t>(Opt::DynamicObject));
      const std::vector<QmFieldDepthChecker*> dynamicExpected = reference.Dynamic(live);
      ASSERT_EQ(bucketOrder(), dynamicExpected);
      int32_t running = kStart, latestStatic = kStart;
      for (QmFieldDepthChecker* d : dynamicExpected) {
        if (!d->IsDynamicObject()) {
          running = latestStatic = staticLast[d];
          EXPECT_EQ(d->MyLastSortingOrder, staticLast[d]) << "a static drawable keeps its orders";
          continue;
        }
        running = std::min(running, latestStatic + Constants::FIELD_OBJECT_SPRITE_DEPTH_GAP - 2);
        EXPECT_EQ(d->MyStartSortingOrder, running);
        ++running;
      }
    }
    for (QmFieldObject* o : objects)
      if (rt::IsAlive(o)) rt::Object::DestroyImmediate(o->GetGameObject());
    made_.clear();
  }
}

// A drawable filed twice in its bucket makes the full pass walk that bucket through the
// drawables themselves; a bucket filed once is walked over numbered arrays. Both walks must give
// the same arrays and order, for floor, wall and put-on buckets, with partners filed nowhere,
// partners in another bucket, wanderers and over-tile tests of their own.
TEST_F(FieldDepthTest, TheNumberedBackObjectWalkAgreesWithTheWalkThroughDrawables) {
  for (Kind kind : {Kind::Furniture_Floor, Kind::Furniture_Wall, Kind::Furniture_Puton}) {
    for (uint32_t seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " seed " << seed);
      std::mt19937 random(seed);
      auto pick = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
      std::vector<Drawable*> all;
      std::vector<Drawable*> parents = {Make(Kind::Furniture_Floor, {0, 0}), Make(Kind::Furniture_Floor, {4, 4})};
      for (int i = 0; i < 70; ++i) {
        const int what = pick(12);
        Drawable* d = nullptr;
        if (what == 0) {
          const bool answer = pick(2) == 0;
          d = MakeOver(kind, {pick(8), pick(8)}, answer);
        } else {
          d = Make(what == 1 ? Kind::Furniture_Carpets : kind, {pick(8), pick(8)}, kind == Kind::Furniture_Floor && what == 2);
        }
        d->filed = what != 3;
        d->deep = pick(3);
        d->wide = pick(3);
        if (kind == Kind::Furniture_Puton) d->parent = parents[static_cast<size_t>(pick(2))];
        all.push_back(d);
      }
      for (int i = 0; i < 240; ++i) all[static_cast<size_t>(pick(70))]->OnOverlapStart(all[static_cast<size_t>(pick(70))]);
      Run(Opt::CalculateLayerKind | Opt::Field);
      const auto& bucket = QmFieldDepthChecker::Bucket(kind);
      std::vector<QmFieldDepthChecker*> order;
      for (const auto& r : bucket) order.push_back(r.Get());
      std::map<QmFieldDepthChecker*, std::vector<int32_t>> arrays;
      for (QmFieldDepthChecker* d : order) arrays[d] = d->FinalDepthPriorityArray;

      // Switched off and filed again before a re-filing: it stands twice in its bucket.
      QmFieldDepthChecker* twice = order[order.size() / 2];
      twice->GetGameObject()->SetActive(false);
      QmFieldDepthChecker::AddToSettingDepthDic(twice);
      twice->GetGameObject()->SetActive(true);
      ASSERT_EQ(bucket.size(), order.size() + 1);
      for (QmFieldDepthChecker* d : order) d->FinalDepthPriorityArray.clear();
      Run(static_cast<int32_t>(Opt::Field));
      ASSERT_EQ(bucket.size(), order.size() + 1);
      std::vector<QmFieldDepthChecker*> again;
      for (const auto& r : bucket)
        if (std::find(again.begin(), again.end(), r.Get()) == again.end()) again.push_back(r.Get());
      EXPECT_EQ(again, order);
      for (QmFieldDepthChecker* d : order) EXPECT_EQ(d->FinalDepthPriorityArray, arrays[d]);
      // Some arrays hold back objects, so the walks were not empty.
      EXPECT_TRUE(std::any_of(order.begin(), order.end(), [](auto* d) { return d->FinalDepthPriorityArray.size() > 1; }));
      for (rt::GameObject* go : made_) rt::Object::DestroyImmediate(go);
      made_.clear();
      Run(static_cast<int32_t>(Opt::CalculateLayerKind));
    }
  }
}

// Between full passes the sort reuses who is who in a bucket (its live drawables and the numbers
// of their partners) while nothing changed them. After each change below, full passes must give
// the arrays, orders and written orders of a fresh pass from a reset state, for floor, wall and
// put-on buckets with partners filed elsewhere or nowhere.
TEST_F(FieldDepthTest, FullPassesAfterAChangeAgreeWithAFreshPass) {
  struct Field {
    std::vector<Drawable*> all;  // alive, parents included
    std::mt19937 random;
    int Pick(int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); }
    Drawable* Any() { return all[static_cast<size_t>(Pick(static_cast<int>(all.size())))]; }
    Drawable* AnyOf(const std::function<bool(Drawable*)>& fits) {
      std::vector<Drawable*> some;
      for (Drawable* d : all)
        if (fits(d)) some.push_back(d);
      return some.empty() ? nullptr : some[static_cast<size_t>(Pick(static_cast<int>(some.size())))];
    }
  };
  Kind kind = Kind::Furniture_Floor;
  auto inBucket = [&](Drawable* d) { return d->filed && d->kind == kind && d->GetGameObject()->ActiveSelf(); };
  auto elsewhere = [&](Drawable* d) { return (!d->filed || d->kind != kind) && !d->StayTriggerList().empty(); };
  auto destroy = [&](Field& f, Drawable* d) {
    if (!d) return;
    made_.erase(std::find(made_.begin(), made_.end(), d->GetGameObject()));
    f.all.erase(std::find(f.all.begin(), f.all.end(), d));
    for (Drawable* o : f.all)
      if (o->parent == d) o->parent = nullptr;
    rt::Object::DestroyImmediate(d->GetGameObject());
  };
  auto link = [](Drawable* a, Drawable* b) {
    a->OnOverlapStart(b);
    b->OnOverlapStart(a);
  };
  struct Case {
    const char* what;
    std::function<void(Field&)> change;
    bool writesAsFresh = true;  // a drawable filed twice is written twice
  };
  const Case cases[] = {
      {"nothing changed", [](Field&) {}},
      {"drawables moved to other tiles",
       [&](Field& f) {
         for (int i = 0; i < 8; ++i) f.Any()->SetMyCoord({f.Pick(8), f.Pick(8)});
       }},
      {"wanderers moved by dynamic passes",
       [&](Field& f) {
         for (int round = 0; round < 3; ++round) {
           for (Drawable* d : f.all)
             if (d->dynamic) d->SetMyCoord({f.Pick(8), f.Pick(8)});
           Run(static_cast<int32_t>(Opt::DynamicObject));
         }
       }},
      {"partners added",
       [&](Field& f) {
         for (int i = 0; i < 16; ++i) link(f.Any(), f.Any());
       }},
      {"partners removed",
       [&](Field& f) {
         for (int i = 0; i < 16; ++i)
           if (Drawable* d = f.AnyOf([](Drawable* x) { return !x->StayTriggerList().empty(); }))
             d->OnOverlapEnd(d->StayTriggerList().front());
       }},
      {"partners cleared on despawn",
       [&](Field& f) {
         for (int i = 0; i < 4; ++i) f.Any()->ClearStayTriggerByDespawn();
       }},
      {"drawables in the bucket destroyed",
       [&](Field& f) {
         for (int i = 0; i < 4; ++i) destroy(f, f.AnyOf(inBucket));
       }},
      {"partners filed elsewhere destroyed",
       [&](Field& f) {
         for (int i = 0; i < 4; ++i) destroy(f, f.AnyOf(elsewhere));
       }},
      {"partners filed nowhere filed in the bucket",
       [&](Field& f) {
         for (Drawable* d : f.all)
           if (!d->filed) d->filed = true;
         QmFieldDepthChecker::SettingDepth(Opt::CalculateLayerKind);
       }},
      {"drawables re-filed in other buckets and back",
       [&](Field& f) {
         for (int i = 0; i < 4; ++i) {
           if (Drawable* d = f.AnyOf(inBucket)) {
             d->kind = Kind::Furniture_Carpets;
             d->ResetRoomLayerKind();
           }
           if (Drawable* d = f.AnyOf([](Drawable* x) { return x->kind == Kind::Furniture_Carpets; })) {
             d->kind = kind;
             d->ResetRoomLayerKind();
           }
         }
       }},
      {"re-filed with nothing changed", [](Field&) { QmFieldDepthChecker::SettingDepth(Opt::CalculateLayerKind); }},
      {"a drawable re-filed in another bucket",
       [&](Field& f) {
         if (Drawable* d = f.AnyOf(inBucket)) {
           d->kind = Kind::Furniture_Carpets;
           d->ResetRoomLayerKind();
         }
       }},
      {"a drawable gone to another bucket and back before the re-filing",
       [&](Field& f) {
         if (Drawable* d = f.AnyOf(inBucket)) {
           d->kind = Kind::Furniture_Carpets;
           d->ResetRoomLayerKind();
           d->kind = kind;
           d->ResetRoomLayerKind();
         }
       }},
      {"a drawable switched off and on before the re-filing",
       [&](Field& f) {
         if (Drawable* d = f.AnyOf(inBucket)) {
           d->GetGameObject()->SetActive(false);
           d->GetGameObject()->SetActive(true);
         }
         QmFieldDepthChecker::SettingDepth(Opt::CalculateLayerKind);
       }},
      {"re-filed by a sort of the other group, twice",
       [&](Field&) {
         Run(Opt::CalculateLayerKind | Opt::Background);
         Run(Opt::CalculateLayerKind | Opt::Background);
       }},
      {"a drawable filed twice",
       [&](Field& f) {
         Drawable* d = f.AnyOf(inBucket);
         d->GetGameObject()->SetActive(false);
         QmFieldDepthChecker::AddToSettingDepthDic(d);
         d->GetGameObject()->SetActive(true);
       },
       false},
  };
  for (Kind k : {Kind::Furniture_Floor, Kind::Furniture_Wall, Kind::Furniture_Puton}) {
    kind = k;
    for (const Case& c : cases) {
      for (uint32_t seed = 1; seed <= 2; ++seed) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " " << c.what << " seed " << seed);
        Field f{{}, std::mt19937(seed)};
        std::vector<Drawable*> parents = {Make(Kind::Furniture_Floor, {0, 0}), Make(Kind::Furniture_Floor, {4, 4})};
        f.all = parents;
        for (int i = 0; i < 60; ++i) {
          const int what = f.Pick(10);
          Drawable* d = nullptr;
          if (what == 0) {
            const bool answer = f.Pick(2) == 0;
            d = MakeOver(kind, {f.Pick(8), f.Pick(8)}, answer);
          } else {
            d = Make(what == 1 ? Kind::Furniture_Carpets : kind, {f.Pick(8), f.Pick(8)},
                     kind == Kind::Furniture_Floor && what == 2);
          }
          d->filed = what != 3;
          d->deep = f.Pick(3);
          d->wide = f.Pick(3);
          if (kind == Kind::Furniture_Puton) d->parent = parents[static_cast<size_t>(f.Pick(2))];
          f.all.push_back(d);
        }
        for (int i = 0; i < 150; ++i) link(f.Any(), f.Any());
        // Passes until the buckets stand sorted, so that the later ones reuse what they found.
        Run(Opt::CalculateLayerKind | Opt::Background | Opt::Field);
        Run(Opt::Background | Opt::Field);
        Run(Opt::Background | Opt::Field);
        c.change(f);
        Run(Opt::Background | Opt::Field);
        Run(Opt::Background | Opt::Field);

        struct Seen {
          std::vector<int32_t> array;
          int start, last, order;
        };
        auto look = [&] {
          std::map<int, Seen> seen;
          for (Drawable* d : f.all)
            seen[d->GetInstanceID()] = {d->FinalDepthPriorityArray, d->MyStartSortingOrder, d->MyLastSortingOrder,
                                        d->order};
          return seen;
        };
        auto orders = [] {
          std::map<Kind, std::vector<int>> byKind;
          for (Kind b : {Kind::Furniture_Floor, Kind::Furniture_Wall, Kind::Furniture_Puton, Kind::Furniture_Carpets}) {
            auto& ids = byKind[b];
            for (const auto& r : QmFieldDepthChecker::Bucket(b))
              if (std::find(ids.begin(), ids.end(), r->GetInstanceID()) == ids.end()) ids.push_back(r->GetInstanceID());
          }
          return byKind;
        };
        const auto seen = look();
        const auto order = orders();
        ASSERT_FALSE(order.at(kind).empty());

        QmFieldDepthChecker::ResetStatics();
        for (Drawable* d : f.all) {
          d->GetGameObject()->SetActive(false);
          d->GetGameObject()->SetActive(true);
        }
        Run(Opt::CalculateLayerKind | Opt::Background | Opt::Field);
        EXPECT_EQ(orders(), order);
        const auto fresh = look();
        for (Drawable* d : f.all) {
          const Seen& a = seen.at(d->GetInstanceID());
          const Seen& b = fresh.at(d->GetInstanceID());
          EXPECT_EQ(a.array, b.array) << d->GetInstanceID();
          if (c.writesAsFresh) {
            EXPECT_EQ(a.start, b.start) << d->GetInstanceID();
            EXPECT_EQ(a.last, b.last) << d->GetInstanceID();
            EXPECT_EQ(a.order, b.order) << d->GetInstanceID();
          }
        }
        for (rt::GameObject* go : made_) rt::Object::DestroyImmediate(go);
        made_.clear();
        // Empty buckets count in the orders too: the next field starts without them.
        QmFieldDepthChecker::ResetStatics();
      }
    }
  }
}

TEST_F(FieldDepthTest, RequestsRaisedDuringARunWaitForTheNext) {
  Drawable* d = Make(Kind::Furniture_Floor, {0, 0});
  Run(Opt::CalculateLayerKind | Opt::Field);
  ASSERT_EQ(d->writes, 1);
  // A drawable that asks for another sort while being written, even an immediate one.
  d->onWrite = [] { QmFieldDepthChecker::SettingDepth(Opt::Field, "during", true); };
  Run(static_cast<int32_t>(Opt::Field));
  EXPECT_EQ(d->writes, 2);  // not re-entered from inside the run
  EXPECT_EQ(QmFieldDepthChecker::SettingDepthOption(), static_cast<int32_t>(Opt::Field));
  d->onWrite = nullptr;
  QmFieldDepthChecker::UpdateSettingDepth();
  EXPECT_EQ(d->writes, 3);
  EXPECT_EQ(QmFieldDepthChecker::SettingDepthOption(), 0);
}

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

TEST_F(FieldDepthTest, TheManagerRunsTheSortLateInTheFrame) {
  Drawable* d = Make(Kind::Furniture_Floor, {0, 0});
  QmGlobalSettingDepthMgr* mgr = QmGlobalSettingDepthMgr::Get();
  ASSERT_NE(mgr, nullptr);
  EXPECT_EQ(QmGlobalSettingDepthMgr::Get(), mgr);
  QmFieldDepthChecker::SettingDepth(Opt::CalculateLayerKind | Opt::Field);
  QmFieldDepthChecker::SettingDepth(static_cast<int32_t>(Opt::Field));  // coalesced into one run
  EXPECT_EQ(d->writes, 0);
  harness_.Step();
  EXPECT_EQ(d->writes, 1);
  harness_.Step();
  EXPECT_EQ(d->writes, 1);  // nothing pending, nothing run
  rt::Object::DestroyImmediate(mgr->GetGameObject());
}

TEST_F(FieldDepthTest, PutOnChildrenFollowTheirParentsFlip) {
  auto* table = rt::GameObject::Create("Table")->AddComponent<QmFieldObject>();
  made_.push_back(table->GetGameObject());
  table->PutonAreaKind = eQmPutonAreaKind::Floor;
  table->PutonAreaWidth = 2;
  table->PutonAreaHeight = 3;
  table->PlaceWidth = 2;
  table->PlaceHeight = 3;
  table->CalculateAreaInfo();
  auto* vase = rt::GameObject::Create("Vase")->AddComponent<QmFieldObject>();
  made_.push_back(vase->GetGameObject());
  vase->SetMyCoord({2, 1});
  ASSERT_TRUE(table->CheckAddPutonChild2(vase, {2, 1}));
  vase->SetPutonParent(table);
  EXPECT_EQ(vase->GetRoomLayerKind(), Kind::Furniture_Puton);
  EXPECT_FALSE(vase->RealFlip());

  table->SetIsFlip(true);
  EXPECT_TRUE(vase->RealFlip());
  EXPECT_FALSE(vase->IsFlip());
  EXPECT_EQ(vase->MyCoord(), TileCoord(1, 2));  // the mirrored surface swaps the child's axes
  EXPECT_EQ(vase->AreaInfo.StartCoord, TileCoord(1, 2));
  EXPECT_LT(vase->GetTransform()->LocalScale().x, 0);
  EXPECT_EQ(vase->FrontSide(), eQmFrontSide::RIGHT);
  EXPECT_TRUE(table->PutonAreaInfo.CheckInArea(vase->MyCoord(), false));

  table->SetIsFlip(false);
  EXPECT_FALSE(vase->RealFlip());
  EXPECT_EQ(vase->MyCoord(), TileCoord(2, 1));
  // Another child may not take a tile the vase holds, nor stand off the surface.
  auto* cup = rt::GameObject::Create("Cup")->AddComponent<QmFieldObject>();
  made_.push_back(cup->GetGameObject());
  EXPECT_FALSE(table->CheckAddPutonChild2(cup, {2, 1}));
  EXPECT_FALSE(table->CheckAddPutonChild2(cup, {0, 2}));
  EXPECT_TRUE(table->CheckAddPutonChild2(cup, {1, 0}));
  // A wall object is never put on a floor surface.
  cup->ObjectKind = eQmFieldObjectKind::Furniture_Wall;
  EXPECT_FALSE(table->CheckAddPutonChild2(cup, {1, 0}));
}

}  // namespace
