// Put-on surfaces: the surface nodes and their mirror, surface tiles under a ray or a point, where a
// child stands, the children re-placed each frame, and the registry's ray casts onto surfaces and
// objects.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine_harness.h"
#include "field/grid/constants.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/objects/qm_field_object.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/transform.h"

namespace {

// One tile's side, used for y as well as x, so the expected places below hold only while surface
// tiles are square.
constexpr float kTile = Constants::TILE_SIZE_X;

// A ray straight down the z axis onto the point (x, y) of the plane z = 0.
rt::Ray Down(float x, float y) { return rt::Ray{{x, y, -10}, {0, 0, 1}}; }

class FieldSurfaceTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (rt::GameObject* go : made_) rt::Object::DestroyImmediate(go);
  }
  // A table with a 2 x 2 floor surface; optionally its surface node authored at a local position.
  QmFieldObject* Table(rt::Vector3 at, std::optional<rt::Vector3> authoredSurface = std::nullopt,
                       bool withBox = false) {
    auto* go = rt::GameObject::Create("Table");
    made_.push_back(go);
    // The position, the surface nodes, the collider and the area size are all set before the table
    // wakes, so its surface is built from final values.
    go->SetActive(false);
    go->GetTransform()->SetPosition(at);
    // Two nested nodes are needed: the root carries the mirroring scale and the inner node the
    // authored position. Without them the table has to make its own surface node.
    if (authoredSurface) {
      auto* root = rt::GameObject::Create("PutonRoot");
      root->GetTransform()->SetParent(go->GetTransform(), false);
      auto* pos = rt::GameObject::Create("PutonPos");
      pos->GetTransform()->SetParent(root->GetTransform(), false);
      pos->GetTransform()->SetLocalPosition(*authoredSurface);
      pos->AddComponent<QmFieldObjectPutOn>();
    }
    // Only tests that cast rays at the object itself need the box. It is centred on the table's
    // position, so a ray down through that point hits it.
    if (withBox) go->AddComponent<rt::BoxCollider>()->SetSize({1, 1, 1});
    auto* table = go->AddComponent<QmFieldObject>();
    table->PutonAreaKind = eQmPutonAreaKind::Floor;
    table->PutonAreaWidth = 2;
    table->PutonAreaHeight = 2;
    go->SetActive(true);
    table->SetIsFlip(false);
    return table;
  }
  // The cup gets a tile and a parent but no position; moving it onto its tile is left to the
  // table's next frame.
  QmFieldObject* Cup(QmFieldObject* parent, TileCoord tile) {
    auto* go = rt::GameObject::Create("Cup");
    made_.push_back(go);
    auto* cup = go->AddComponent<QmFieldObject>();
    cup->SetMyCoord(tile);
    cup->SetPutonParent(parent);
    return cup;
  }

  testing_support::EngineHarness harness_;
  std::vector<rt::GameObject*> made_;
};

TEST_F(FieldSurfaceTest, RaysFindSurfaceTilesAndOnlyTilesOfTheAreaCount) {
  // With no authored node the surface starts at the table's own position, so tile (0, 0) begins at
  // x = 1, y = 2.
  QmFieldObject* table = Table({1, 2, 0});
  ASSERT_NE(table->PutonTrans(), nullptr);
  EXPECT_EQ(table->PutonTrans()->GetGameObject()->Name(), "PutonPos");
  EXPECT_NE(table->PutonTrans()->GetGameObject()->GetComponent<QmFieldObjectPutOn>(), nullptr);
  struct Case {
    const char* name;
    rt::Ray ray;
    bool inside;
    std::optional<TileCoord> tile;  // none: the plane is missed and the result stays
  };
  // The tile is the distance from the start divided by the tile size and rounded down: 2.1 tiles
  // along x gives 2, outside the width of 2, and 0.9 lies 0.1 before the start and gives -1, not
  // 0.
  const Case cases[] = {
      {"first tile", Down(1.1f, 2.1f), true, TileCoord{0, 0}},
      {"next along x", Down(1 + 1.5f * kTile, 2.1f), true, TileCoord{1, 0}},
      {"last tile", Down(1 + 1.9f * kTile, 2 + 1.9f * kTile), true, TileCoord{1, 1}},
      {"beyond the area", Down(1 + 2.1f * kTile, 2.1f), false, TileCoord{2, 0}},
      {"before its start", Down(0.9f, 2.1f), false, TileCoord{-1, 0}},
      {"parallel to the surface", rt::Ray{{0, 0, -1}, {1, 0, 0}}, false, std::nullopt},
  };
  for (const Case& c : cases) {
    // A value no case expects. A ray that meets the plane outside the area still writes its tile,
    // while one that misses the plane must leave this as it was.
    TileCoord got{99, 99};
    EXPECT_EQ(table->RayCastPutonArea(c.ray, false, got), c.inside) << c.name;
    EXPECT_EQ(got, c.tile.value_or(TileCoord{99, 99})) << c.name;
  }
  // 1.2 tiles along x and 0.5 along y round down to (1, 0), the same rule as for rays.
  EXPECT_EQ(table->GetPutonTileCoordByWorldPos({1 + 1.2f * kTile, 2 + 0.5f * kTile, 0}, false), TileCoord(1, 0));

  // An object without a surface answers nothing and maps nothing.
  table->PutonAreaKind = eQmPutonAreaKind::None;
  TileCoord got{99, 99};
  EXPECT_FALSE(table->RayCastPutonArea(Down(1.1f, 2.1f), false, got));
  // The zero vector stands for "no surface" here and is not a place on the table, which is at (1,
  // 2, 0).
  EXPECT_EQ(table->Field_LocalToWorld({1, 1, 0}), rt::Vector3{});
}

TEST_F(FieldSurfaceTest, TheAuthoredSurfaceIsMirroredWithTheObjectAndChildrenStandAtTheObjectsDepth) {
  // The table's depth of 3 and the node's local 0.4 differ on purpose, so the check on child.z can
  // tell which one a child takes.
  QmFieldObject* table = Table({0, 0, 3}, rt::Vector3{0.5f, 0.2f, 0.4f});
  rt::Transform* surface = table->PutonTrans();
  ASSERT_NE(surface, nullptr);
  EXPECT_NEAR(table->PutonPosition().x, 0.5f, 1e-5);
  // A tile maps to its start corner, not its centre: (1, 1) lies exactly one tile from the
  // surface's start on each axis.
  const rt::Vector3 child = table->GetPutonPosByTileCoord({1, 1});
  EXPECT_NEAR(child.x, 0.5f + kTile, 1e-5);
  EXPECT_NEAR(child.y, 0.2f + kTile, 1e-5);
  EXPECT_FLOAT_EQ(child.z, 3.0f) << "children take the object's own depth, not the surface's";

  table->SetIsFlip(true);
  EXPECT_EQ(table->PutonTrans(), surface) << "the authored node is kept";
  // The root's scale and the node's local x change sign together, and flipping back has to restore
  // both or the surface ends up on the wrong side.
  EXPECT_FLOAT_EQ(surface->Parent()->LocalScale().x, -1.0f);
  EXPECT_NEAR(surface->LocalPosition().x, -0.5f, 1e-5);
  EXPECT_NEAR(table->PutonPosition().x, -0.5f, 1e-5) << "the surface sits on the mirrored side";
  table->SetIsFlip(false);
  EXPECT_FLOAT_EQ(surface->Parent()->LocalScale().x, 1.0f);
  EXPECT_NEAR(table->PutonPosition().x, 0.5f, 1e-5);

  // The corners span ten tiles each way on the surface plane.
  const auto& corners = table->PutonAreaWorldCorners();
  // The span doesn't depend on the 2 x 2 area set on the table. Corner 2 is reached along x from
  // corner 0, and corner 1 along y.
  EXPECT_NEAR(corners[2].x - corners[0].x, 10 * kTile, 1e-4);
  EXPECT_NEAR(corners[1].y - corners[0].y, 10 * kTile, 1e-4);
  EXPECT_TRUE(table->RemovePutonTrans());
  EXPECT_EQ(table->PutonTrans(), nullptr);
}

TEST_F(FieldSurfaceTest, EachFrameChildrenStandOnTheirTilesAndChildrenThatLeftAreDropped) {
  QmFieldObject* table = Table({1, 2, 0});
  table->SetSpawnType(QmFieldDepthChecker::eQmSpawnType::Field);
  QmFieldObject* cup = Cup(table, {1, 0});
  QmFieldObject* plate = Cup(table, {0, 1});
  // One frame moves both children; nothing in the test sets their positions.
  harness_.Step();
  const rt::Vector3 want = table->GetPutonPosByTileCoord({1, 0});
  EXPECT_NEAR(cup->GetPosition().x, want.x, 1e-5);
  EXPECT_NEAR(cup->GetPosition().y, want.y, 1e-5);
  EXPECT_NEAR(plate->GetPosition().y, table->GetPutonPosByTileCoord({0, 1}).y, 1e-5);

  // Taken out of made_ before it is destroyed: the lookup needs the live plate, and TearDown would
  // otherwise destroy the same object again.
  made_.erase(std::find(made_.begin(), made_.end(), plate->GetGameObject()));
  rt::Object::DestroyImmediate(plate->GetGameObject());
  // The dead child is dropped in the table's next frame, so the list is checked only after this
  // step.
  harness_.Step();
  ASSERT_EQ(table->PutonChildren().size(), 1u);
  EXPECT_EQ(table->PutonChildren()[0].Get(), cup);
}

TEST_F(FieldSurfaceTest, TheRegistryFindsTheFirstSurfaceOrObjectARayHits) {
  auto* field = rt::GameObject::Create("Field");
  made_.push_back(field);
  field->SetActive(false);
  auto* mgr = field->AddComponent<QmFieldTileMgr>();
  mgr->RealStartCoord = {0, 0};
  mgr->RealEndCoord = {10, 10};
  // One entry for each tile from (0, 0) up to but not including (10, 10).
  mgr->TileInfos.resize(100);
  mgr->FieldRotation = {0, 0, 0};  // surfaces lie flat in the x-y plane
  field->SetActive(true);

  // The two tables stand ten units apart, so their surfaces don't overlap and the answer shows
  // which object was hit.
  QmFieldObject* far = Table({10, 0, 0}, std::nullopt, true);
  QmFieldObject* locked = Table({0, 0, 0}, std::nullopt, true);
  locked->CurrentLockZoneID = 4;
  for (QmFieldObject* o : {far, locked}) ASSERT_TRUE(mgr->RegistFieldObject(o, false));
  TileCoord tile{99, 99};
  EXPECT_EQ(mgr->RayCastToPutonArea(Down(0.1f, 0.9f), false, tile), nullptr) << "a locked zone's object is left out";
  EXPECT_EQ(tile, TileCoord(99, 99));
  // The second argument lets objects in locked zones answer. At y = 0.9 the ray is in the second
  // row, which gives tile (0, 1).
  EXPECT_EQ(mgr->RayCastToPutonArea(Down(0.1f, 0.9f), true, tile), locked);
  EXPECT_EQ(tile, TileCoord(0, 1));
  EXPECT_EQ(mgr->RayCastToPutonArea(Down(10.9f, 0.1f), true, tile), far);
  EXPECT_EQ(tile, TileCoord(1, 0));

  // Objects answer their own colliders; a locked one never answers.
  QmFieldObject* fresh = Table({5, 5, 0}, std::nullopt, true);
  ASSERT_TRUE(mgr->RegistFieldObject(fresh, false));
  using Kind = QmFieldDepthChecker::eQmRayCastKind;
  EXPECT_EQ(mgr->RayCastToObject(Kind::Normal, Down(5, 5), true), fresh);
  EXPECT_EQ(mgr->RayCastToObject(Kind::Normal, Down(10, 0), false), far);
  // The locked table has a box under this ray and still doesn't answer, even with true as the last
  // argument, unlike in RayCastToPutonArea.
  EXPECT_EQ(mgr->RayCastToObject(Kind::Normal, Down(0, 0), true), nullptr);
  EXPECT_EQ(mgr->RayCastToObject(Kind::Normal, Down(3, 3), true), nullptr);
  // The field is first in made_ and is destroyed first in TearDown, so the objects leave the
  // registry while it still exists.
  for (QmFieldObject* o : {far, locked, fresh}) mgr->UnRegistFieldObject(o, false);
}

}  // namespace
