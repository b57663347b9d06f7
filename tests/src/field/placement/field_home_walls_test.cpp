// The sample home's walls as the edit uses them: the wall clock of the sample data hangs on the
// left wall and on the right wall, dragged from one to the other it turns to face out of the
// wall it hangs on, and its drawn body stands on that wall; nobody walks onto the walls.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_load_asset.h"
#include "build_paths.h"
#include "field/grid/qm_field_path_finder.h"
#include "field/grid/qm_field_zone.h"
#include "field/placement/qm_placed_block_body.h"
#include "field/sample/qm_sample_home_field.h"
#include "../../field_placement_fixture.h"
#include "../../field_sample_sprites.h"
#include "foundation/util/qm_game_layers.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/sprites/collection_asset.h"

namespace field_placement_test {
namespace {

constexpr int32_t kClock = 39;  // the sample data's wall clock, 2 x 2

class FieldHomeWallsTest : public FieldPlacementTest {
 protected:
  void SetUp() override {
    FieldPlacementTest::SetUp();
    RegisterGameLayers();
    BuildInfo info;
    info.IsBundleLoad = true;
    QmLoadAsset::SetBuildInfo(info);
    QmAssetBundlesMgr::BaseDownloadingURL = QM_GAMEDATA_DIR;
    // The sample home instead of the fixture's floor, its first zone open as a player's is, with
    // the route finder the field uses.
    rt::Object::DestroyImmediate(field_);
    FieldPathFinderSeam().Install(std::make_shared<QmPathfinder2D>());
    collection_ = field_sample_test::SampleHomeSprites();
    ASSERT_NE(collection_, nullptr);
    std::string error;
    field_ = QmSampleHome::Author(collection_, &error);
    ASSERT_NE(field_, nullptr) << error;
    mgr_ = field_->GetComponent<QmFieldTileMgr>();
    ASSERT_EQ(QmFieldTileMgr::Get(), mgr_);
    mgr_->SetZoneState(QmSampleHome::kOpenZoneId, eQmZoneState::Opened);
    mgr_->SettingPathFinder_Walkables(false);
    // The camera over the middle of the home, all of it in view.
    const rt::Vector3 middle = mgr_->GetWorldPosByTileCoord({12, 10}, eQmFieldZValue::Zero);
    camera_->GetTransform()->SetPosition({middle.x, middle.y, -50});
    Cam()->SetOrthographicSize(16);

    AddItem({kClock, "obj_039", Type_ItemPlaceType::FUNITURETYPE, Type_ItemPlaceLocateType::WALLTYPE,
             Type_ItemFloorType::FUNITURE, 2, 2, true, eQmFieldObjectKind::Furniture_Wall, Type_FarmType::NOFARMTYPE, 19});
    QmPlacementTemplates::Unregister("obj_039");  // the data's template, with its drawn body
  }
  void TearDown() override {
    QmLoadAsset::SetBuildInfo(std::nullopt);
    FieldPlacementTest::TearDown();
  }


  // The wall tiles of one wall kind (left or right), from the areas' own tile lists.
  std::vector<TileCoord> WallTiles() {
    std::vector<TileCoord> tiles;
    for (QmFieldArea* area : mgr_->FieldAreas())
      if (area->Info.AreaKind == eQmFieldAreaKind::Wall)
        for (TileCoord t : area->Info.GetTileCoords(false)) tiles.push_back(t);
    return tiles;
  }

  // Whether the body's top face, in the world, covers the object's footprint: a body mirrored by
  // its owner's flip stands beside it with the other wall's slant.
  static void ExpectBodyOnFootprint(QmPlacementObject& object) {
    auto* body = object.GetComponentInChildren<QmPlacedBlockBody>(true);
    ASSERT_NE(body, nullptr);
    auto* filter = body->GetGameObject()->GetComponent<rt::MeshFilter>();
    ASSERT_TRUE(filter && filter->SharedMesh());
    const std::vector<rt::Vector3>& v = filter->SharedMesh()->Vertices();
    ASSERT_GE(v.size(), 4u);
    const std::array<rt::Vector3, 4> foot = object.GetPositionForFlatTile();
    for (size_t i = 0; i < 4; ++i) {
      const rt::Vector3 top = body->GetTransform()->TransformPoint(v[v.size() - 4 + i]);
      float nearest = 1e9f;
      for (const rt::Vector3& corner : foot)
        nearest = std::min(nearest, std::hypot(top.x - corner.x, top.y - body->Height - corner.y));
      EXPECT_LT(nearest, 1e-3f) << "top corner " << i;
    }
  }

  std::shared_ptr<rt::sprites::SpriteCollectionData> collection_;
};

TEST_F(FieldHomeWallsTest, TheClockHangsOnBothWallsFacingOutOfEachAndNobodyWalksOnThem) {
  struct Case {
    const char* wall;
    TileCoord tile;
    bool flip;  // a wall object faces out of the right wall flipped
  };
  int64_t key = 1;
  for (const Case& c : {Case{"left", {5, 18}, false}, Case{"right", {21, 5}, true}, Case{"left, near the corner", {15, 20}, false},
                        Case{"right, high up", {23, 14}, true}}) {
    SCOPED_TRACE(c.wall);
    QmPlacementObject* clock = Add(kClock, key, 100 + key, c.tile, c.flip);
    ++key;
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->ObjectKind, eQmFieldObjectKind::Furniture_Wall);
    EXPECT_TRUE(mgr_->CheckFieldObjectPosition(clock, false, {})) << "hung at " << c.tile.ToString();
    harness_.Step(2);
    ExpectBodyOnFootprint(*clock);
  }
  // A clock on the floor is refused: it hangs on walls only.
  QmPlacementObject* onFloor = Add(kClock, key, 100 + key, {8, 8});
  EXPECT_FALSE(mgr_->CheckFieldObjectPosition(onFloor, false, {}));

  // Taken from the left wall to the right one: it turns to face out of it, and is put there.
  QmPlacementObject* clock = registry_->GetFurnitureByClientKey(1);
  clock->EditModeOn();
  ASSERT_EQ(registry_->attachObject(), clock);
  DragTo({22, 9});
  EXPECT_TRUE(clock->IsFlip()) << "facing out of the right wall";
  EXPECT_EQ(clock->AreaInfo.WallKind(), TileCoord::eWallKind::Right);
  EXPECT_TRUE(registry_->SaveEditPosition(true)) << "put at " << clock->MyCoord().ToString();
  EXPECT_TRUE(clock->contextData()->isFlip);
  EXPECT_TRUE(mgr_->CheckFieldObjectPosition(clock, false, {})) << "put at " << clock->MyCoord().ToString();
  harness_.Step(2);
  ExpectBodyOnFootprint(*clock);
  // And back onto the left wall: it turns again.
  clock->EditModeOn();
  DragTo({9, 19});
  EXPECT_FALSE(clock->IsFlip());
  EXPECT_TRUE(registry_->SaveEditPosition(true));

  // Characters, pets and walking produce keep off the walls; a route along the back wall stays
  // on the floor, and a wall tile is no goal.
  mgr_->SettingPathFinder_Walkables(false);
  IQmFieldPathFinder& finder = mgr_->PathFinder();
  const std::vector<TileCoord> walls = WallTiles();
  ASSERT_GT(walls.size(), 100u);
  for (TileCoord t : walls) {
    const QmFieldTileInfo* info = mgr_->GetTileInfo(t);
    ASSERT_NE(info, nullptr) << t.ToString();
    EXPECT_FALSE(info->IsWalkableChar()) << t.ToString();
    EXPECT_FALSE(info->IsWalkableFieldObj()) << t.ToString();
    EXPECT_FALSE(finder.IsWalkable(eQmWalkableKind::CharObject, t)) << t.ToString();
    EXPECT_FALSE(finder.IsWalkable(eQmWalkableKind::FieldObject, t)) << t.ToString();
  }
  QmSegmentMap route;
  ASSERT_TRUE(finder.FindPath(eQmWalkableKind::CharObject, {2, 17}, {18, 14}, route));
  for (const auto& [node, tiles] : route) {
    EXPECT_EQ(std::count(walls.begin(), walls.end(), finder.MakeTileCoordByID(node)), 0);
    if (!tiles) continue;
    for (int32_t id : *tiles) EXPECT_EQ(std::count(walls.begin(), walls.end(), finder.MakeTileCoordByID(id)), 0);
  }
  EXPECT_FALSE(finder.FindPath(eQmWalkableKind::CharObject, {5, 5}, {5, 19}, route));
}

}  // namespace
}  // namespace field_placement_test
