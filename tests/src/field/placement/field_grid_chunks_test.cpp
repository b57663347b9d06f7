// The stand-alone grid drawers: chunk lines of a diamond grid (only the first drawn, each edge
// running its own partition's length) and the demo grid of tile lines between two tiles.

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/qm_grid_chunks.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"
#include "runtime/lines/line.h"

namespace {

// Checks the points that two grid builders write into their lines against positions worked out by
// coordinate conversion. The fixture's harness is a member, so it exists before SetUp creates the
// tagged orthographic camera and outlives TearDown. Each test builds its own objects, calls
// MakeGrid and reads the points back in pairs, one pair per segment. Sizes and tile bounds are set
// before MakeGrid, since the results asserted depend on them.
class FieldGridChunksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    camera_ = rt::GameObject::Create("Camera");
    camera_->SetTag("MainCamera");
    camera_->AddComponent<rt::Camera>()->SetOrthographic(true);
  }
  // Test objects go first, then the camera, and the global reset comes last, when the objects it
  // might concern are gone.
  void TearDown() override {
    for (rt::GameObject* go : made_) rt::Object::DestroyImmediate(go);
    rt::Object::DestroyImmediate(camera_);
    rt::ResetGlobalState();
  }
  testing_support::EngineHarness harness_;
  rt::GameObject* camera_ = nullptr;
  // Objects are listed here as soon as they are created, because a failed ASSERT leaves the test
  // body early and TearDown still has to destroy them.
  std::vector<rt::GameObject*> made_;
};

TEST_F(FieldGridChunksTest, OnlyTheFirstChunkIsDrawnAndItsEdgesRunTheirOwnPartition) {
  auto* go = rt::GameObject::Create("Chunks");
  made_.push_back(go);
  auto* chunks = go->AddComponent<GridChunkManager>();
  chunks->MakeGrid();
  EXPECT_EQ(chunks->numColumns * chunks->numRows, 16);  // 128 x 128 cells in 32 x 32 chunks
  EXPECT_TRUE(chunks->GetGridChunk(0, 0)->IsDrawn());
  EXPECT_FALSE(chunks->GetGridChunk(3, 3)->IsDrawn());
  EXPECT_EQ(chunks->GetGridChunk(4, 0), nullptr);
  TileCoord offset;
  // 70 = 2 * 32 + 6 and 33 = 1 * 32 + 1, so the cell is in chunk (2, 1) at offset (6, 1).
  EXPECT_EQ(chunks->FindChunkAndCoordinate(70, 33, offset), chunks->GetGridChunk(2, 1));
  EXPECT_EQ(offset, (TileCoord{6, 1}));

  // A 4 x 2 partition: four lines of constant x two cells long, two of constant y four long.
  auto* go2 = rt::GameObject::Create("Narrow");
  made_.push_back(go2);
  auto* narrow = go2->AddComponent<GridChunkManager>();
  narrow->SetGridSizeX(8);
  narrow->SetGridSizeY(6);
  narrow->SetPartitionSizeX(4);
  narrow->SetPartitionSizeY(2);
  narrow->MakeGrid();
  EXPECT_EQ(narrow->numColumns, 2);
  EXPECT_EQ(narrow->numRows, 3);
  const std::vector<rt::Vector3>& p = narrow->GetGridChunk(0, 0)->Points3();
  ASSERT_EQ(p.size(), 12u);
  // Points 0 to 7 are the lines x = 0 to 3, each from y = 2 down to 0; points 8 to 11 are y = 0
  // and 1, each from x = 0 to 4.
  EXPECT_EQ(p[0], GridChunkManager::GetGridDiamondToScreen(0, 2));
  EXPECT_EQ(p[1], GridChunkManager::GetGridDiamondToScreen(0, 0));
  EXPECT_EQ(p[6], GridChunkManager::GetGridDiamondToScreen(3, 2));
  EXPECT_EQ(p[8], GridChunkManager::GetGridDiamondToScreen(0, 0));
  EXPECT_EQ(p[9], GridChunkManager::GetGridDiamondToScreen(4, 0));
  EXPECT_EQ(p[11], GridChunkManager::GetGridDiamondToScreen(4, 1));
}

TEST_F(FieldGridChunksTest, TheDemoGridDrawsOnlyTheDirectionsThatRunForward) {
  auto* field = rt::GameObject::Create("Field");
  made_.push_back(field);
  field->SetActive(false);
  auto* mgr = field->AddComponent<QmFieldTileMgr>();
  mgr->RealStartCoord = {0, 0};
  mgr->RealEndCoord = {10, 10};
  // One entry per tile of the 10 x 10 bounds, in place before the field is switched on.
  mgr->TileInfos.resize(100);
  field->SetActive(true);
  auto* go = rt::GameObject::Create("Demo");
  made_.push_back(go);
  go->SetActive(false);
  auto* demo = go->AddComponent<GridDemo>();
  struct Case {
    TileCoord start, end;
    size_t points;
    int forwardX, forwardY;  // segments written along x, then along y
  };
  // Both spans count their end tiles: 3 along x plus 2 along y gives 5 segments, or 10 points. The
  // size stays 10 when a direction runs backward, but that direction's segments are not written.
  for (Case c : {Case{{1, 1}, {3, 2}, 10, 3, 2}, Case{{3, 1}, {1, 2}, 10, 0, 2}, Case{{1, 2}, {3, 1}, 10, 3, 0}}) {
    rt::lines::Line* line = demo->MakeGrid(c.start, c.end, go->GetTransform());
    const std::vector<rt::Vector3>& p = line->Points3();
    ASSERT_EQ(p.size(), c.points);
    int written = 0;
    for (size_t i = 0; i + 1 < p.size(); i += 2)
      if (!(p[i] == p[i + 1])) ++written;
    EXPECT_EQ(written, c.forwardX + c.forwardY) << c.start.x << "," << c.start.y;
    // With x running backward there is no x segment whose ends could be compared.
    if (c.forwardX > 0) {
      EXPECT_EQ(p[0], mgr->GetWorldPosByTileCoord({c.start.x, c.start.y}, eQmFieldZValue::Zero));
      EXPECT_EQ(p[1], mgr->GetWorldPosByTileCoord({c.start.x, c.end.y}, eQmFieldZValue::Zero));
    }
  }
}

}  // namespace
