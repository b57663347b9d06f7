// Named scene paths (case-ignoring names, the spline through their points, gone with their
// component) and target markers by kind while active.

#include <gtest/gtest.h>

#include <vector>

#include "engine_harness.h"
#include "field_ai/qm_npc_path.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"

namespace {

using V = rt::Vector2;

// Checks scene paths looked up by name and target markers looked up by kind, both through static
// queries on the component classes. The helper builds a path on an inactive object, fills in its
// name and points and only then activates it, so the component meets finished data when it
// registers; the marker test does the same with its kind. Tests that create objects hold an engine
// harness for their whole body, while the spline test works on plain vectors and needs none.
QmNPCPath* MakePath(const std::string& name, std::vector<V> nodes) {
  rt::GameObject* go = rt::GameObject::Create("Path");
  go->SetActive(false);
  auto* path = go->AddComponent<QmNPCPath>();
  path->pathName = name;
  path->nodes = std::move(nodes);
  go->SetActive(true);
  return path;
}

TEST(ScenePathTest, NamesIgnoreCaseAndADestroyedPathFreesItsName) {
  testing_support::EngineHarness h;
  rt::Debug::SetEcho(false);
  QmNPCPath* first = MakePath("Garden_Walk", {{0, 0}, {2, 1}, {4, 0}});
  MakePath("garden_walk", {{9, 9}, {8, 8}});  // refused: the first stays
  const auto got = QmNPCPath::GetPath("GARDEN_WALK");
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, (std::vector<V>{{0, 0}, {2, 1}, {4, 0}}));
  EXPECT_FALSE(QmNPCPath::GetPath("nowhere"));

  // A deactivated path keeps its name; activating it again is no clash with itself.
  first->GetGameObject()->SetActive(false);
  EXPECT_TRUE(QmNPCPath::GetPath("garden_walk"));
  first->GetGameObject()->SetActive(true);
  // After a scene reload the new path of that name takes it.
  rt::Object::DestroyImmediate(first->GetGameObject());
  EXPECT_FALSE(QmNPCPath::GetPath("garden_walk")) << "a destroyed path is never read";
  MakePath("Garden_Walk", {{1, 1}, {3, 3}});
  ASSERT_TRUE(QmNPCPath::GetPath("garden_walk"));
  EXPECT_EQ(QmNPCPath::GetPath("garden_walk")->front(), V(1, 1));
  rt::Debug::SetEcho(true);
}

TEST(ScenePathTest, TheSplineRunsThroughItsEndsAndLoopsWhenClosed) {
  const std::vector<V> open = {{0, 0}, {2, 2}, {4, 0}, {6, 2}};
  // One control point is added before the first point and one after the last, so 4 become 6. On an
  // open path each mirrors its neighbour across the end: (0, 0) - (2, 2) = (-2, -2), and (6, 2) +
  // ((6, 2) - (4, 0)) = (8, 4).
  const auto c = QmNPCPath::PathControlPointGenerator(open);
  ASSERT_EQ(c.size(), 6u);
  EXPECT_EQ(c.front(), V(-2, -2));
  EXPECT_EQ(c.back(), V(8, 4));
  EXPECT_EQ(QmNPCPath::Interp(c, 0), V(0, 0));
  EXPECT_EQ(QmNPCPath::Interp(c, 1), V(6, 2)) << "t = 1 ends the last section";
  // Four points make three sections of equal share, so t = 1/3 ends the first one, exactly on the
  // second point.
  EXPECT_EQ(QmNPCPath::Interp(c, 1.0f / 3), V(2, 2));

  const std::vector<V> closed = {{0, 0}, {4, 0}, {4, 4}, {0, 0}};
  const auto loop = QmNPCPath::PathControlPointGenerator(closed);
  // Equal first and last points close the path, and the added points come from the other side: the
  // front is (4, 4), the point before the closing one, and the back is (4, 0), the one after the
  // start.
  EXPECT_EQ(loop.front(), loop[3]);
  EXPECT_EQ(loop.back(), loop[2]);
  EXPECT_EQ(QmNPCPath::Interp(loop, 0), QmNPCPath::Interp(loop, 1));
}

TEST(TargetPosTest, MarkersAreFoundByKindWhileActive) {
  testing_support::EngineHarness h;
  using K = QmTargetPos::eKind;
  EXPECT_TRUE(QmTargetPos::GetTargetPosList(K::FarmingResultObject_Goal).empty());
  auto make = [] {
    rt::GameObject* go = rt::GameObject::Create("Goal");
    go->SetActive(false);
    auto* marker = go->AddComponent<QmTargetPos>();
    marker->MyKind = K::FarmingResultObject_Goal;
    go->SetActive(true);
    return marker;
  };
  QmTargetPos* a = make();
  QmTargetPos* b = make();
  // Compared in order: the marker activated first comes first.
  EXPECT_EQ(QmTargetPos::GetTargetPosList(K::FarmingResultObject_Goal), (std::vector<QmTargetPos*>{a, b}));
  a->GetGameObject()->SetActive(false);
  EXPECT_EQ(QmTargetPos::GetTargetPosList(K::FarmingResultObject_Goal), std::vector<QmTargetPos*>{b});
  rt::Object::DestroyImmediate(b->GetGameObject());
  EXPECT_TRUE(QmTargetPos::GetTargetPosList(K::FarmingResultObject_Goal).empty());
  EXPECT_TRUE(QmTargetPos::GetTargetPosList(K::None).empty());
}

}  // namespace
