// Filing every drawable again before a sort: whatever the buckets held before (drawables that
// changed kind with or without saying so, switched off, destroyed or new), each bucket ends with
// exactly the registered drawables of its kind; a bucket the run sorts stands in the one sorted
// order with its orders written in turn, and a bucket it does not sort stands in registry order.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/constants.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"

namespace {

using Kind = QmFieldDepthChecker::eLayerKind;
using Opt = QmFieldDepthChecker::eSettingDepthOption;

class Piece : public QmFieldDepthChecker {
 public:
  Kind kind = Kind::Furniture_Floor;
  int order = -1;
  std::string layer;
  Kind GetRoomLayerKind() const override { return kind; }
  void SetSpriteDepth(const std::string& name, int32_t& depth) override {
    layer = name;
    order = depth;
    depth += 2;
    MyLastSortingOrder = depth;
  }
};

// Field kinds (sorted when the field is asked for), a background kind (sorted only with the
// background) and a kind never sorted.
constexpr Kind kKinds[] = {Kind::Furniture_Floor, Kind::Furniture_Carpets, Kind::Furniture_Wall,
                           Kind::EditMode_AttachObject, Kind::Image_YDepth, Kind::TouchTrigger};

bool SortedHere(Kind kind, int32_t groups) {
  const int k = static_cast<int>(kind);
  if (k >= 1 && k <= 3) return false;
  const bool background = k == 0 || (k >= 4 && k <= 12);
  return (groups & static_cast<int32_t>(background ? Opt::Background : Opt::Field)) != 0;
}

class FieldRefileOrderTest : public ::testing::Test {
 protected:
  Piece* Make(Kind kind, std::mt19937& random) {
    auto* go = rt::GameObject::Create("Piece");
    go->SetActive(false);
    auto* p = go->AddComponent<Piece>();
    p->kind = kind;
    p->SetMyCoord({static_cast<int>(random() % 9), static_cast<int>(random() % 9)});
    go->GetTransform()->SetPosition({static_cast<float>(random() % 3), static_cast<float>(random() % 3), 0});
    go->SetActive(true);
    made_.push_back(go);
    return p;
  }
  // What filing everything from the registry gives: the registered pieces by kind, in instance
  // id order; a sorted bucket in the sorted order, written in turn.
  void ExpectFiled(const std::vector<Piece*>& pieces, int32_t groups) {
    std::map<Kind, std::vector<QmFieldDepthChecker*>> expected;
    std::vector<Piece*> byId;
    for (Piece* p : pieces)
      if (rt::IsAlive(p) && p->IsRegistered) byId.push_back(p);
    std::sort(byId.begin(), byId.end(), [](Piece* a, Piece* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    for (Piece* p : byId) expected[p->kind].push_back(p);
    for (Kind kind : kKinds) {
      SCOPED_TRACE(static_cast<int>(kind));
      std::vector<QmFieldDepthChecker*>& want = expected[kind];
      if (SortedHere(kind, groups))
        std::sort(want.begin(), want.end(), [](auto* a, auto* b) { return QmFieldDepthChecker::CompareLive(a, b) < 0; });
      std::vector<QmFieldDepthChecker*> got;
      for (const auto& r : QmFieldDepthChecker::Bucket(kind)) got.push_back(r.Get());
      ASSERT_EQ(got, want);
      if (!SortedHere(kind, groups)) continue;
      // Written in that order, each piece taking two orders; the floor's layer starts with it.
      int32_t order = kind == Kind::Furniture_Floor || want.empty() ? Constants::FIELD_DEPTH_START
                                                                    : static_cast<Piece*>(want[0])->order;
      for (QmFieldDepthChecker* d : want) {
        EXPECT_EQ(static_cast<Piece*>(d)->order, order);
        order += 2;
      }
    }
  }
  void TearDown() override {
    for (rt::GameObject* go : made_)
      if (rt::IsAlive(go)) rt::Object::DestroyImmediate(go);
  }
  testing_support::EngineHarness harness_;
  std::vector<rt::GameObject*> made_;
};

TEST_F(FieldRefileOrderTest, EachBucketHoldsItsKindInTheSortedOrRegistryOrder) {
  for (uint32_t seed = 1; seed <= 16; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
    std::vector<Piece*> pieces;
    for (int i = 0; i < 90; ++i) pieces.push_back(Make(kKinds[pick(6)], random));
    QmFieldDepthChecker::SettingDepth(static_cast<int32_t>(Opt::CalculateLayerKind) | static_cast<int32_t>(Opt::Field) |
                                      static_cast<int32_t>(Opt::Background));
    QmFieldDepthChecker::UpdateSettingDepth();
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(round);
      // Changes between runs: kinds told and untold, moves, switched off and on, destroyed, new.
      for (Piece* p : pieces) {
        if (!rt::IsAlive(p)) continue;
        switch (pick(12)) {
          case 0: p->kind = kKinds[pick(6)]; p->ResetRoomLayerKind(); break;
          case 1: p->kind = kKinds[pick(6)]; break;  // not told: only a full filing sees it
          case 2: p->GetGameObject()->SetActive(false); break;
          case 3: p->GetGameObject()->SetActive(true); break;
          case 4: rt::Object::DestroyImmediate(p->GetGameObject()); break;
          case 5: p->SetMyCoord({pick(9), pick(9)}); break;
          default: break;
        }
      }
      for (int i = 0; i < 6; ++i) pieces.push_back(Make(kKinds[pick(6)], random));
      const int32_t groups = round == 1 ? static_cast<int32_t>(Opt::Field)
                                        : static_cast<int32_t>(Opt::Field) | static_cast<int32_t>(Opt::Background);
      QmFieldDepthChecker::SettingDepth(static_cast<int32_t>(Opt::CalculateLayerKind) | groups);
      QmFieldDepthChecker::UpdateSettingDepth();
      ExpectFiled(pieces, groups);
    }
    for (rt::GameObject* go : made_)
      if (rt::IsAlive(go)) rt::Object::DestroyImmediate(go);
    made_.clear();
  }
}

// Rounds whose changes touch only kinds the run does not sort: every sorted drawable is found in
// its list already, and the others are filed again without a second walk of the registry.
TEST_F(FieldRefileOrderTest, OnlyUnsortedKindsChangedKeepsTheSameFiling) {
  constexpr Kind kUnsorted[] = {Kind::Image_YDepth, Kind::TouchTrigger};
  const int32_t groups = static_cast<int32_t>(Opt::Field);
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<uint32_t>(n)); };
    std::vector<Piece*> pieces;
    for (int i = 0; i < 60; ++i) pieces.push_back(Make(kKinds[pick(6)], random));
    QmFieldDepthChecker::SettingDepth(static_cast<int32_t>(Opt::CalculateLayerKind) | groups);
    QmFieldDepthChecker::UpdateSettingDepth();
    ExpectFiled(pieces, groups);
    for (int round = 0; round < 4; ++round) {
      SCOPED_TRACE(round);
      for (Piece* p : pieces) {
        if (!rt::IsAlive(p) || SortedHere(p->kind, groups)) continue;
        switch (pick(6)) {
          case 0: p->kind = kUnsorted[pick(2)]; p->ResetRoomLayerKind(); break;
          case 1: p->kind = kUnsorted[pick(2)]; break;
          case 2: rt::Object::DestroyImmediate(p->GetGameObject()); break;
          case 3: p->GetGameObject()->SetActive(false); break;
          case 4: p->GetGameObject()->SetActive(true); break;
          default: break;
        }
      }
      for (int i = 0; i < 3; ++i) pieces.push_back(Make(kUnsorted[pick(2)], random));
      QmFieldDepthChecker::SettingDepth(static_cast<int32_t>(Opt::CalculateLayerKind) | groups);
      QmFieldDepthChecker::UpdateSettingDepth();
      ExpectFiled(pieces, groups);
    }
    for (rt::GameObject* go : made_)
      if (rt::IsAlive(go)) rt::Object::DestroyImmediate(go);
    made_.clear();
  }
}

}  // namespace
