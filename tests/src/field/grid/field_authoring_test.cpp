// Authoring a field template: resizing keeps the records that stay, brushes and painting, the
// base status, new areas with their overlap rules, and the corners an area gives its sprites.

#include <gtest/gtest.h>

#include "engine_harness.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/sprites/qm_tk2d_field_sprite.h"
#include "runtime/engine/game_object.h"

namespace {

using K = eQmFieldAreaKind;
using S = eQmTileStatus;

class FieldAuthoringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = rt::GameObject::Create("Field");
    root_->SetActive(false);
    mgr_ = root_->AddComponent<QmFieldTileMgr>();
    mgr_->RealEndCoord = {10, 10};
    mgr_->TileInfos.resize(100);
    root_->SetActive(true);
  }
  void TearDown() override { rt::Object::DestroyImmediate(root_); }
  testing_support::EngineHarness harness_;
  rt::GameObject* root_ = nullptr;
  QmFieldTileMgr* mgr_ = nullptr;
};

TEST_F(FieldAuthoringTest, ResizingKeepsTheRecordsThatStay) {
  mgr_->GetTileInfo({3, 4})->Status = 0;  // painted unwalkable
  ASSERT_TRUE(mgr_->SettingRealArea({10, 10}, {-5, 0}));  // corners in any order
  EXPECT_EQ(mgr_->RealStartCoord, TileCoord(-5, 0));
  EXPECT_EQ(mgr_->FieldWidth(), 15);
  EXPECT_EQ(mgr_->TileInfos.size(), 150u);
  EXPECT_EQ(mgr_->GetTileInfo({3, 4})->Status, 0);  // moved with its tile, now at column 8
  EXPECT_EQ(&mgr_->TileInfos[8 + 4 * 15], mgr_->GetTileInfo({3, 4}));
  EXPECT_EQ(mgr_->GetTileInfo({-5, 0})->Status, Bits(S::Walkable));  // a fresh record
  EXPECT_FALSE(mgr_->SettingRealArea({0, 0}, {0, 10}));              // no width: nothing changes
  EXPECT_EQ(mgr_->TileInfos.size(), 150u);
}

TEST_F(FieldAuthoringTest, BrushesPaintingAndTheBaseStatus) {
  struct Case {
    TileCoord tile;
    int size;
    TileCoord start, end;
  };
  for (const Case& c : {Case{{10, 10}, 4, {8, 8}, {12, 12}}, Case{{3, 3}, 1, {3, 3}, {4, 4}}, Case{{3, 3}, 3, {2, 2}, {5, 5}}}) {
    TileCoord start, end;
    QmFieldTileMgr::GetBrushCoord(c.tile, start, end, c.size);
    EXPECT_EQ(start, c.start) << c.size;
    EXPECT_EQ(end, c.end) << c.size;
  }
  EXPECT_TRUE(mgr_->SettingWalkable(false, {8, 8}, {12, 12}));  // partly outside: the inside tiles
  EXPECT_FALSE(mgr_->GetTileInfo({9, 9})->IsWalkableChar());
  EXPECT_TRUE(mgr_->GetTileInfo({7, 9})->IsWalkableChar());
  EXPECT_FALSE(mgr_->SettingWalkable(true, {20, 20}, {22, 22}));

  mgr_->XMinusY_LimitMin = -3;
  mgr_->XMinusY_LimitMax = 3;
  mgr_->GetTileInfo({1, 1})->Status |= Bits(S::Door);  // only Walkable survives
  mgr_->CalculateStatusByBase();
  EXPECT_EQ(mgr_->GetTileInfo({1, 1})->Status, Bits(S::Walkable));
  EXPECT_EQ(mgr_->GetTileInfo({9, 0})->Status & Bits(S::OutOfLimit), Bits(S::OutOfLimit));
  EXPECT_EQ(mgr_->GetTileInfo({0, 4})->Status & Bits(S::OutOfLimit), Bits(S::OutOfLimit));
  EXPECT_EQ(mgr_->GetTileInfo({0, 3})->Status & Bits(S::OutOfLimit), 0);
}

TEST_F(FieldAuthoringTest, NewAreasRespectTheirRivals) {
  QmFieldArea* floor = mgr_->MakeArea(K::Floor, {0, 0}, {4, 4});
  ASSERT_NE(floor, nullptr);
  EXPECT_EQ(floor->GetGameObject()->Name(), "Floor[0,0][4,4][5x5]");
  EXPECT_NE(mgr_->MakeArea(K::Fishery, {2, 2}, {3, 3}), nullptr);  // no rival of a floor
  EXPECT_EQ(mgr_->MakeArea(K::RegionWall, {4, 0}, {6, 6}), nullptr);
  EXPECT_EQ(mgr_->MakeArea(K::Fishery, {3, 3}, {5, 5}), nullptr);  // over the first fishery
  EXPECT_TRUE(mgr_->ChangeArea(floor, {0, 0}, {4, 4}));  // its own corners: it ignores itself

  // A right wall along y at x = 5..7, and walls meeting it.
  ASSERT_NE(mgr_->MakeArea(K::Wall, {5, 0}, {7, 6}), nullptr);
  QmFieldArea* right = mgr_->FieldAreas().back();
  ASSERT_EQ(right->Info.WallKind(), TileCoord::eWallKind::Right);
  const TileCoord corner = right->Info.StartCoord;  // on the right wall's start diagonal
  ASSERT_TRUE(right->Info.CheckInWallVerticalEdge(corner, false));
  QmFieldAreaInfo left(K::Wall, {corner.x - 6, corner.y - 2}, corner);
  ASSERT_EQ(left.WallKind(), TileCoord::eWallKind::Left);
  std::vector<QmFieldArea*> ignoreFloor{floor};
  EXPECT_FALSE(mgr_->CheckDuplicateArea(left, ignoreFloor));
  QmFieldAreaInfo sameSide(K::Wall, {5, 0}, {7, 6});
  EXPECT_TRUE(mgr_->CheckDuplicateArea(sameSide, ignoreFloor));
}

// An area of the floor or of a wall has the sprite on its own node order its corners as that kind;
// a sprite on a child node without an area, and the sprite of any other kind, keep them as given.
TEST_F(FieldAuthoringTest, AnAreaOrdersTheCornersOfItsOwnSpriteByItsKind) {
  using Order = QmTk2dFieldSprite::eCornerOrder;
  const TileCoord start{1, 1}, end{3, 2};
  auto reference = [&](bool wall, Order order) {
    auto* go = rt::GameObject::Create("Reference");
    go->GetTransform()->SetParent(root_->GetTransform());
    auto* sprite = go->AddComponent<QmTk2dFieldSprite>();
    sprite->SetSpriteInfoByAreaWorldCorners(mgr_->GetAreaWorldCorners(wall, start, end, 1, true), order);
    return sprite->RectPoints;
  };
  struct Case {
    K kind;
    Order own;
  };
  for (const Case& c : {Case{K::Floor, Order::Floor}, Case{K::Wall, Order::Wall}, Case{K::OutSideWall, Order::AsGiven}}) {
    auto* go = rt::GameObject::Create("Area");
    go->GetTransform()->SetParent(root_->GetTransform());
    auto* own = go->AddComponent<QmTk2dFieldSprite>();
    auto* area = go->AddComponent<QmFieldArea>();
    auto* childGo = rt::GameObject::Create("Picture");
    childGo->GetTransform()->SetParent(go->GetTransform());
    auto* child = childGo->AddComponent<QmTk2dFieldSprite>();
    area->Info.AreaKind = c.kind;
    area->SetInfo(start, end);
    const bool wall = area->Info.WallKind() != TileCoord::eWallKind::None;
    const auto ordered = reference(wall, c.own), given = reference(wall, Order::AsGiven);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(own->RectPoints[i], ordered[i]) << static_cast<int>(c.kind) << " corner " << i;
      EXPECT_EQ(child->RectPoints[i], given[i]) << static_cast<int>(c.kind) << " corner " << i;
    }
    if (c.own != Order::AsGiven) {
      EXPECT_NE(ordered, given) << "the case orders nothing";
    }
  }
}

}  // namespace
