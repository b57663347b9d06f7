#include <gtest/gtest.h>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/transform.h"

namespace engine_test {
namespace {

using rt::Vector3;

TEST(LineRendererRecord, PositionsAndBoundsInWorldOrLocalSpace) {
  testing_support::EngineHarness h;
  rt::GameObject* g = rt::GameObject::Create("line");
  g->GetTransform()->SetPosition({10, 0, 0});
  auto* line = g->AddComponent<rt::LineRenderer>();
  line->SetPositions({{0, 0, 0}, {2, 4, 0}, {-2, 1, 6}});
  line->SetStartWidth(0.5f);
  line->SetEndWidth(1);
  EXPECT_EQ(line->PositionCount(), 3);
  line->SetPosition(7, {99, 99, 99});  // out of range: nothing
  EXPECT_EQ(line->GetPosition(7), Vector3());
  EXPECT_EQ(line->GetPosition(1), Vector3(2, 4, 0));

  // World points: the object's placement does not matter; the widest end pads the box.
  rt::Bounds world = line->GetBounds();
  EXPECT_FLOAT_EQ(world.center.x, 0);
  EXPECT_FLOAT_EQ(world.extents.x, 2.5f);
  EXPECT_FLOAT_EQ(world.extents.z, 3.5f);
  // Points of the object: carried by its transform.
  line->SetUseWorldSpace(false);
  rt::Bounds local = line->GetBounds();
  EXPECT_FLOAT_EQ(local.center.x, 10);
  EXPECT_FLOAT_EQ(local.center.y, 2);
  line->SetPositionCount(1);
  EXPECT_EQ(line->GetPositions(), std::vector<Vector3>{Vector3(0, 0, 0)});
}

}  // namespace
}  // namespace engine_test
