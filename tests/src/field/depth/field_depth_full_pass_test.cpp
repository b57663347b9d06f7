// The depth sort's full pass against the plain rules over random fields: the numbered walk of
// back objects agrees with the walk through the drawables, and passes after any change agree
// with a fresh pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "field/depth/qm_field_depth_checker.h"
#include "field/objects/qm_field_object.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"

#include "field_depth_fixture.h"

namespace {

using namespace field_depth_testing;

// The sort as the rules state it, written plainly: back objects from the live partners, their
// closure walked recursively (reaching the drawable itself again counts it too), the arrays
// sorted largest first, and the whole bucket ordered by the comparison.
class ReferenceSort {
 public:
  // Less reads the arrays from the front, so the largest value has to stand first for it to decide
  // first.
  static std::vector<int32_t> Sorted(std::vector<int32_t> list) {
    std::sort(list.begin(), list.end(), std::greater<>());
    return list;
  }
  // The first differing value decides, the smaller going first; if one array is the start of the
  // other, the longer goes first, so {10, 3} comes before {10}. Equal arrays fall to the smaller
  // priority, then the larger y, the smaller x and last the smaller id. As ids differ between live
  // objects, no two tie, and std::sort can give just one order to compare with. The lookups insert
  // an empty array for an unknown key, but a std::map keeps its references valid through that.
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
  // Reads the partner list afresh at each call. An entry can be null once its partner was
  // destroyed without an exit, so the alive test must come before the kind is read.
  static std::vector<QmFieldDepthChecker*> Partners(QmFieldDepthChecker* d) {
    std::vector<QmFieldDepthChecker*> live;
    for (QmFieldDepthChecker* t : d->StayTriggerList())
      if (rt::IsAlive(t) && t->CurrentRoomLayerKind() == d->CurrentRoomLayerKind()) live.push_back(t);
    return live;
  }
  // The full pass of the floor bucket: every live drawable's array, then the order.
  std::vector<QmFieldDepthChecker*> Full(const std::vector<QmFieldDepthChecker*>& live) {
    // Direct links only: a partner counts as behind d if the range check says so or if its own
    // over-tile test claims d. A partner listed twice does no harm, since the walk below collects
    // by id.
    std::map<QmFieldDepthChecker*, std::vector<QmFieldDepthChecker*>> back;
    for (QmFieldDepthChecker* d : live)
      for (QmFieldDepthChecker* t : Partners(d))
        if (QmFieldDepthChecker::CheckIn_Range_Floor(d, t, 0) || t->IsOverTileCoord(d)) back[d].push_back(t);
    // Back objects reached through other back objects count too. With the bench at -10 behind the
    // stool at -30, the stool's array is {-5, -30} and the bench's {-10}; -10 is less than -5, so
    // the bench is drawn first although its own priority is higher.
    for (QmFieldDepthChecker* d : live) {
      std::map<int, QmFieldDepthChecker*> backDic;
      std::set<QmFieldDepthChecker*> visited;
      std::function<void(QmFieldDepthChecker*)> collect = [&](QmFieldDepthChecker* at) {
        // Stops the recursion when back objects form a ring. The entry is recorded before the
        // call, so a drawable in such a ring still gets itself: with A at -10 and B at -30 behind
        // each other, A's array is {-5, -10, -25} and B's {-5, -25, -30}.
        if (!visited.insert(at).second) return;
        for (QmFieldDepthChecker* b : back[at]) {
          // A wanderer is neither counted nor walked through, so what lies behind it is reached
          // only if another link leads there.
          if (b->IsDynamicObject()) continue;
          backDic[b->GetInstanceID()] = b;
          collect(b);
        }
      };
      collect(d);
      std::vector<int32_t> list;
      for (const auto& [id, b] : backDic) list.push_back(b->DepthPriority() + Constants::ROOM_DEPTH_PRIORITY_GAP / 2);
      // The drawable's own priority goes in without the half gap. It also means no array is empty,
      // which Dynamic relies on when it takes the front of a partner's array.
      list.push_back(d->DepthPriority());
      arrays[d] = Sorted(list);
    }
    return Order(live);
  }
  // The dynamic pass: only the wanderers' arrays change; the others keep the full pass's.
  std::vector<QmFieldDepthChecker*> Dynamic(const std::vector<QmFieldDepthChecker*>& live) {
    // Needs Full to have run first on the same object, as it reads the static partners' arrays
    // from there. It doesn't walk on through partners: a static one already carries its back
    // objects in its largest value, and 2 more puts the wanderer after it. A partner with {-5,
    // -30} gives -3, so the wanderer's front is at least -3 and sorts later than -5. Wanderers use
    // each other's priority, not array, so the order of this loop doesn't matter.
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
  // Carried from the full pass into the dynamic ones, so one ReferenceSort has to serve all rounds
  // of a field.
  std::map<QmFieldDepthChecker*, std::vector<int32_t>> arrays;

 private:
  // Sorts its own copy, so the caller's list keeps its order and the later random picks by index
  // don't depend on the result.
  std::vector<QmFieldDepthChecker*> Order(std::vector<QmFieldDepthChecker*> live) {
    std::sort(live.begin(), live.end(), [&](auto* l, auto* r) { return Less(l, r, arrays); });
    return live;
  }
};

// Each seed builds a field of 120 pieces, checks one full pass against ReferenceSort, then runs
// four dynamic rounds on the same field without another full pass. An error in kept state can
// therefore show up in a later round than the one that caused it.
TEST_F(FieldDepthTest, TheSortOrdersRandomFieldsAsThePlainRulesDo) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    // The standard fixes the sequence of mt19937, and a plain remainder adds nothing that differs
    // between libraries, so a seed named in a failure draws the same numbers again elsewhere.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
    std::vector<QmFieldObject*> objects;
    for (int i = 0; i < 120; ++i) {
      auto* go = rt::GameObject::Create("Piece");
      made_.push_back(go);
      go->SetActive(false);
      auto* o = go->AddComponent<QmFieldObject>();
      // A few carpets: partners filed in another bucket, which the floor's passes leave out.
      const int kind = pick(10);
      // Of the ten values, 0 and 1 give a wanderer, 2 a carpet and 3 to 9 floor furniture.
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
    // One-sided links, about three calls a piece. A piece may draw itself or the same partner
    // again, so the sort meets those inputs as well.
    for (int i = 0; i < 360; ++i) objects[static_cast<size_t>(pick(120))]->OnOverlapStart(objects[static_cast<size_t>(pick(120))]);
    Run(Opt::CalculateLayerKind | Opt::Field);
    // Some leave the field destroyed, still filed in the bucket.
    std::vector<QmFieldDepthChecker*> live;
    for (QmFieldObject* o : objects) {
      if (pick(10) == 0) rt::Object::DestroyImmediate(o->GetGameObject());
      else if (o->ObjectKind != eQmFieldObjectKind::Carpet) live.push_back(o);
    }
    // No re-filing is asked for, so the pass itself has to drop the destroyed pieces; any entry
    // left over would make the bucket longer than the expected list.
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
    // Orders run on without a gap inside the bucket: the last order of a piece is the first free
    // one after it. If a piece starts at 100 and ends with 103, the next must start at 103.
    int32_t order = kStart;
    for (QmFieldDepthChecker* d : expected) {
      EXPECT_EQ(d->MyStartSortingOrder, order);
      order = d->MyLastSortingOrder;
    }

    // The wanderers move and meet others; the dynamic pass places them among the rest. In the
    // second round a static piece is pushed aside and another leaves the field as well; the
    // rounds after it run on what the passes kept.
    std::map<QmFieldDepthChecker*, int32_t> staticLast;
    // Taken after the full pass, since dynamic passes must leave the orders of static pieces as
    // they are, in all four rounds.
    for (QmFieldDepthChecker* d : live) staticLast[d] = d->MyLastSortingOrder;
    for (int round = 0; round < 4; ++round) {
      SCOPED_TRACE(round);
      for (QmFieldDepthChecker* d : live)
        if (d->IsDynamicObject()) {
          // A new tile changes the wanderer's priority, and its partners pile up from round to
          // round because no overlap is ended here.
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
      // Wanderers are fitted in after the static piece before them, one order each, up to a cap
      // that keeps them below the next piece's range. Were the gap 10 and the last static order
      // 100, they would get 100, 101 and so on to 108, and any further ones would share 108.
      // Wanderers ahead of the first static piece count from kStart.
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
    // The list still names the pieces just destroyed, and TearDown would destroy them a second
    // time.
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
      // These two are floor drawables whatever the kind under test. They stay out of the random
      // list, so they get no partners, but in the floor round they stand in the tested bucket too.
      std::vector<Drawable*> parents = {Make(Kind::Furniture_Floor, {0, 0}), Make(Kind::Furniture_Floor, {4, 4})};
      for (int i = 0; i < 70; ++i) {
        const int what = pick(12);
        Drawable* d = nullptr;
        if (what == 0) {
          // Drawn in a statement of its own because C++ leaves the order of evaluating arguments
          // open; inside the call, the same seed could give different fields with different
          // compilers.
          const bool answer = pick(2) == 0;
          d = MakeOver(kind, {pick(8), pick(8)}, answer);
        } else {
          // Wanderers are made for the floor kind only; for wall and put-on buckets the value 2
          // gives a plain drawable.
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
      // Held by reference, so the size checks further down see the bucket as it stands at that
      // moment.
      const auto& bucket = QmFieldDepthChecker::Bucket(kind);
      std::vector<QmFieldDepthChecker*> order;
      for (const auto& r : bucket) order.push_back(r.Get());
      // Copies, because the second pass writes into the same drawables.
      std::map<QmFieldDepthChecker*, std::vector<int32_t>> arrays;
      for (QmFieldDepthChecker* d : order) arrays[d] = d->FinalDepthPriorityArray;

      // Switched off and filed again before a re-filing: it stands twice in its bucket.
      QmFieldDepthChecker* twice = order[order.size() / 2];
      twice->GetGameObject()->SetActive(false);
      QmFieldDepthChecker::AddToSettingDepthDic(twice);
      twice->GetGameObject()->SetActive(true);
      ASSERT_EQ(bucket.size(), order.size() + 1);
      // Without this, an array the second walk failed to write would still hold the first walk's
      // result and pass the comparison.
      for (QmFieldDepthChecker* d : order) d->FinalDepthPriorityArray.clear();
      // Asks for the sort alone: a re-filing would rebuild the bucket, and the double entry that
      // forces the other walk would be lost. The size check after it confirms that the entry
      // survived the pass.
      Run(static_cast<int32_t>(Opt::Field));
      ASSERT_EQ(bucket.size(), order.size() + 1);
      // Keeps the first appearance of each drawable, which makes the doubled bucket comparable
      // with the order found before.
      std::vector<QmFieldDepthChecker*> again;
      for (const auto& r : bucket)
        if (std::find(again.begin(), again.end(), r.Get()) == again.end()) again.push_back(r.Get());
      EXPECT_EQ(again, order);
      for (QmFieldDepthChecker* d : order) EXPECT_EQ(d->FinalDepthPriorityArray, arrays[d]);
      // Some arrays hold back objects, so the walks were not empty.
      EXPECT_TRUE(std::any_of(order.begin(), order.end(), [](auto* d) { return d->FinalDepthPriorityArray.size() > 1; }));
      for (rt::GameObject* go : made_) rt::Object::DestroyImmediate(go);
      made_.clear();
      // The buckets outlive the drawables, so they are re-filed with nothing left before the next
      // seed fills them.
      Run(static_cast<int32_t>(Opt::CalculateLayerKind));
    }
  }
}

// Between full passes the sort reuses who is who in a bucket (its live drawables and the numbers
// of their partners) while nothing changed them. After each change below, full passes must give
// the arrays, orders and written orders of a fresh pass from a reset state, for floor, wall and
// put-on buckets with partners filed elsewhere or nowhere.
TEST_F(FieldDepthTest, FullPassesAfterAChangeAgreeWithAFreshPass) {
  // The generator sits beside the drawables so that a case's change draws from the same sequence
  // as the field; the seed then fixes both.
  struct Field {
    std::vector<Drawable*> all;  // alive, parents included
    std::mt19937 random;
    int Pick(int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); }
    Drawable* Any() { return all[static_cast<size_t>(Pick(static_cast<int>(all.size())))]; }
    // Gives null when none fits, and draws no number in that case.
    Drawable* AnyOf(const std::function<bool(Drawable*)>& fits) {
      std::vector<Drawable*> some;
      for (Drawable* d : all)
        if (fits(d)) some.push_back(d);
      return some.empty() ? nullptr : some[static_cast<size_t>(Pick(static_cast<int>(some.size())))];
    }
  };
  // The helpers and the cases hold this by reference, so the loop that sets it below makes one
  // table of changes serve all three kinds.
  Kind kind = Kind::Furniture_Floor;
  // Judged by the drawable's own flags, not by looking into the bucket, so it tells where the
  // drawable belongs at the next filing. For the floor kind the parents fit as well.
  auto inBucket = [&](Drawable* d) { return d->filed && d->kind == kind && d->GetGameObject()->ActiveSelf(); };
  // Links are made both ways here, so a drawable with partners of its own is one that drawables in
  // the bucket may list.
  auto elsewhere = [&](Drawable* d) { return (!d->filed || d->kind != kind) && !d->StayTriggerList().empty(); };
  // Takes the drawable out of both lists and out of its children's parent pointers before freeing
  // it, as those are raw pointers that would be left dangling. The partner lists are deliberately
  // not touched: the sort has to cope with a partner that went without an exit.
  auto destroy = [&](Field& f, Drawable* d) {
    if (!d) return;
    made_.erase(std::find(made_.begin(), made_.end(), d->GetGameObject()));
    f.all.erase(std::find(f.all.begin(), f.all.end(), d));
    for (Drawable* o : f.all)
      if (o->parent == d) o->parent = nullptr;
    rt::Object::DestroyImmediate(d->GetGameObject());
  };
  // Being symmetric, it gives the same partner lists whichever of the two arguments is drawn
  // first.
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
         // Only the floor field has wanderers; for the other two kinds this comes down to three
         // dynamic passes with nothing moved.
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
         // Ends the link on one side only: the other drawable keeps this one in its list, so links
         // stop being mutual.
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
         // The tested bucket keeps the same entries here and only partner lists change, so a sort
         // that watched the bucket alone would miss it. In a put-on field a parent may be the one
         // destroyed.
         for (int i = 0; i < 4; ++i) destroy(f, f.AnyOf(elsewhere));
       }},
      {"partners filed nowhere filed in the bucket",
       [&](Field& f) {
         for (Drawable* d : f.all)
           if (!d->filed) d->filed = true;
         // Only raises the request. It is joined with the options of the next Run, so the
         // re-filing happens in the same run as the first sort after the change.
         QmFieldDepthChecker::SettingDepth(Opt::CalculateLayerKind);
       }},
      {"drawables re-filed in other buckets and back",
       [&](Field& f) {
         // Each turn sends one drawable to the carpets and brings one back, which may be the one
         // just sent or a carpet that was not in the bucket before.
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
         // The drawable ends with the kind it began with, so comparing its kind before and after
         // shows no change although it was filed anew in between.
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
         // Both runs re-file the buckets but ask only for the background group, so the re-filing
         // has already happened twice when the field group is next sorted.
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
        // Unlike in the test above, the parents are among the drawables a change can pick, so they
        // may be linked, moved or destroyed.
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
        // The first pass takes in the change; the second runs with nothing new and so checks what
        // the first one kept.
        Run(Opt::Background | Opt::Field);
        Run(Opt::Background | Opt::Field);

        struct Seen {
          std::vector<int32_t> array;
          int start, last, order;
        };
        // Copies by instance id, as the fresh pass overwrites the same drawables.
        auto look = [&] {
          std::map<int, Seen> seen;
          for (Drawable* d : f.all)
            seen[d->GetInstanceID()] = {d->FinalDepthPriorityArray, d->MyStartSortingOrder, d->MyLastSortingOrder,
                                        d->order};
          return seen;
        };
        auto orders = [] {
          std::map<Kind, std::vector<int>> byKind;
          // Each kind gets an entry even if its bucket is empty, so the two maps have the same
          // keys. A drawable filed twice is listed once, at its first place.
          for (Kind b : {Kind::Furniture_Floor, Kind::Furniture_Wall, Kind::Furniture_Puton, Kind::Furniture_Carpets}) {
            auto& ids = byKind[b];
            for (const auto& r : QmFieldDepthChecker::Bucket(b))
              if (std::find(ids.begin(), ids.end(), r->GetInstanceID()) == ids.end()) ids.push_back(r->GetInstanceID());
          }
          return byKind;
        };
        const auto seen = look();
        const auto order = orders();
        // With an empty bucket the comparisons below would agree without testing anything.
        ASSERT_FALSE(order.at(kind).empty());

        // The drawables are not rebuilt. They are switched off and on after the reset and filed by
        // the next run, so their ids, which settle the last ties, stay the same in both results.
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
          // A second writing of one drawable moves everything after it on. With one order each, a
          // bucket A, A, B puts B two orders after the start instead of one, so only the arrays
          // are comparable there.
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

}  // namespace
