#pragma once
// What the depth sort's tests share: a drawable of a chosen layer kind that records what the sort
// wrote to it, one with its own over-tile test, and a fixture that spawns them as a field's
// objects are and runs the sort.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine_harness.h"
#include "field/depth/qm_field_depth_checker.h"
#include "field/grid/constants.h"
#include "runtime/engine/game_object.h"

namespace field_depth_testing {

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

}  // namespace field_depth_testing
