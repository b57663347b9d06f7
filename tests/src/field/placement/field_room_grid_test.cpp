// The edit mode's grid lines: one hidden line per open zone's area and place option, eight points
// per tile, shown for the edited object's options; drawn again without leaving the earlier lines
// or material behind.

#include <gtest/gtest.h>

#include <memory>

#include "engine_harness.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/grid/qm_field_zone.h"
#include "field/placement/object_manager.h"
#include "field/placement/qm_placement_object.h"
#include "field/placement/qm_room_grid_maker.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/transform.h"
#include "runtime/lines/line.h"

namespace {

using P = eQmPlaceOption;
// ORs the place options into one mask, the form in which both a grid line's placeOption and an
// object's PlaceOption() are compared here; an empty list gives 0.
constexpr int32_t Bits(std::initializer_list<P> ps) {
  int32_t b = 0;
  for (P p : ps) b |= static_cast<int32_t>(p);
  return b;
}

// A placed object standing for any place option.
class OptionObject : public QmPlacementObject {
 public:
  // Left writable so one object can change its options between two calls on the maker.
  int32_t option = 0;
  int32_t PlaceOption() const override { return option; }
};

// Builds a field with one open zone holding a floor area and two wall areas, plus a registry for
// the edited object. The maker is not built here, so each test can change tiles before the lines
// are drawn.
class FieldRoomGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Screen::SetResolution(640, 480);
    camera_ = rt::GameObject::Create("Camera");
    camera_->SetTag("MainCamera");
    camera_->AddComponent<rt::Camera>()->SetOrthographic(true);
    field_ = rt::GameObject::Create("Field");
    // The field stays inactive while bounds, zone and areas are filled in, so components wake to
    // complete data when it is switched on below.
    field_->SetActive(false);
    mgr_ = field_->AddComponent<QmFieldTileMgr>();
    mgr_->RealStartCoord = {0, 0};
    mgr_->RealEndCoord = {10, 10};
    // One slot for each tile of the 10 x 10 field.
    mgr_->TileInfos.resize(100);
    auto* zoneObject = rt::GameObject::Create("Zone");
    zoneObject->GetTransform()->SetParent(field_->GetTransform());
    auto* zone = zoneObject->AddComponent<QmFieldZone>();
    zone->ZoneID = 7;
    zone->PresetState = eQmZoneState::Opened;
    // Both corners belong to the area: x 5 to 7 and y 5 to 6 make six tiles.
    floor_ = AddArea(zoneObject, eQmFieldAreaKind::Floor, {5, 5}, {7, 6});  // 3 x 2 tiles
    AddArea(zoneObject, eQmFieldAreaKind::Wall, {0, 0}, {4, 2});            // a left wall
    AddArea(zoneObject, eQmFieldAreaKind::Wall, {0, 5}, {2, 9});            // a right wall
    field_->SetActive(true);
    mgr_->CalculateStatusByArea(false);
    scene_ = rt::GameObject::Create("Objects");
    registry_ = scene_->AddComponent<ObjectManager>();
  }
  void TearDown() override {
    for (rt::GameObject* go : {scene_, field_, camera_}) rt::Object::DestroyImmediate(go);
    // No member holds the maker, so it is looked up through its instance; a test that made none
    // skips this.
    if (QmRoomGridMaker* maker = QmRoomGridMaker::instance()) rt::Object::DestroyImmediate(maker->GetGameObject());
    rt::ResetGlobalState();
  }
  QmFieldArea* AddArea(rt::GameObject* zone, eQmFieldAreaKind kind, TileCoord from, TileCoord to) {
    auto* go = rt::GameObject::Create("Area");
    go->GetTransform()->SetParent(zone->GetTransform());
    auto* area = go->AddComponent<QmFieldArea>();
    area->Info.Init(kind, from, to);
    return area;
  }
  // Gives null when the grid's object is gone or carries no Line.
  static rt::lines::Line* LineOf(const QmGridObject& grid) {
    return grid.gridObject ? grid.gridObject->GetComponent<rt::lines::Line>() : nullptr;
  }

  testing_support::EngineHarness harness_;
  rt::GameObject* camera_ = nullptr;
  rt::GameObject* field_ = nullptr;
  rt::GameObject* scene_ = nullptr;
  QmFieldTileMgr* mgr_ = nullptr;
  QmFieldArea* floor_ = nullptr;
  ObjectManager* registry_ = nullptr;
};

TEST_F(FieldRoomGridTest, EachOpenAreaGetsOneHiddenLineOfEightPointsPerTile) {
  // The tile at (6, 5) takes no floor object.
  mgr_->GetTileInfo(6, 5)->StatusByArea = 0;
  QmRoomGridMaker* maker = QmRoomGridMaker::InitForField();
  ASSERT_NE(maker, nullptr);
  ASSERT_EQ(maker->floorGrids.size(), 1u);
  ASSERT_EQ(maker->wallGrids.size(), 2u);
  for (const auto* grids : {&maker->floorGrids, &maker->wallGrids})
    for (const QmGridObject& grid : *grids) {
      EXPECT_EQ(grid.ZoneId, 7);
      ASSERT_TRUE(grid.gridObject);
      EXPECT_FALSE(grid.gridObject->ActiveSelf());
    }
  const QmGridObject& floor = maker->floorGrids.front();
  EXPECT_EQ(floor.placeOption, Bits({P::IsFloor, P::IsCanMove}));
  EXPECT_EQ(floor.gridObject->Name(), "Zone7_33");
  rt::lines::Line* line = LineOf(floor);
  ASSERT_NE(line, nullptr);
  const std::vector<rt::Vector2>& pts = line->Points2();
  // Six tiles of eight points; the blocked tile keeps its share, so later tiles do not shift.
  ASSERT_EQ(pts.size(), 48u);
  EXPECT_EQ(line->SortingOrder(), 1600);
  // Cells run column by column: (6, 5) is the third cell.
  for (size_t k = 16; k < 24; ++k) EXPECT_EQ(pts[k], rt::Vector2(0, 0)) << k;
  const QmFieldTileInfo& first = *mgr_->GetTileInfo(5, 5);
  EXPECT_EQ(pts[0], rt::Vector2(first.RectPosUnUseZ[0].x, first.RectPosUnUseZ[0].y));
  EXPECT_EQ(pts[1], rt::Vector2(first.RectPosUnUseZ[1].x, first.RectPosUnUseZ[1].y));
  EXPECT_EQ(pts[7], pts[0]);  // the tile's outline closes
  EXPECT_EQ(maker->wallGrids[0].placeOption, Bits({P::IsWall, P::IsCanMove}));
  EXPECT_EQ(maker->wallGrids[0].gridObject->Name(), "Zone7_347");
  // A left wall of 2 x 3 cells and a right wall of 3 x 2.
  EXPECT_EQ(LineOf(maker->wallGrids[0])->PointCount(), 2 * 3 * 8);
  // A wall's five-tile side yields two cells and its three-tile side three, so both walls come to
  // 48 points.
  EXPECT_EQ(LineOf(maker->wallGrids[1])->PointCount(), 3 * 2 * 8);
}

TEST_F(FieldRoomGridTest, DrawingAgainLeavesNoEarlierLinesOrMaterial) {
  QmRoomGridMaker* maker = QmRoomGridMaker::InitForField();
  EXPECT_EQ(QmRoomGridMaker::InitForField(), maker);  // the same field: nothing is drawn again
  const rt::Ref<rt::GameObject> earlier = maker->floorGrids.front().gridObject;
  // Held weakly, because a shared pointer here would itself keep the old material alive and the
  // expiry check would fail.
  const std::weak_ptr<rt::Material> earlierMat = maker->lineMat;
  maker->init();
  // One frame passes so that destruction put off to the end of the frame has happened before the
  // checks.
  harness_.Step(1);
  EXPECT_FALSE(earlier);
  EXPECT_TRUE(earlierMat.expired());
  EXPECT_EQ(maker->floorGrids.size(), 1u);
  EXPECT_EQ(maker->wallGrids.size(), 2u);
  // One floor line and two wall lines; a leftover from the first drawing would raise the count.
  EXPECT_EQ(maker->GetTransform()->ChildCount(), 3);
}

TEST_F(FieldRoomGridTest, TheEditedObjectsOptionsDecideWhichLinesShow) {
  QmRoomGridMaker* maker = QmRoomGridMaker::InitForField();
  auto* go = rt::GameObject::Create("Chair");
  auto* chair = go->AddComponent<OptionObject>();
  const rt::GameObject* floorLine = maker->floorGrids.front().gridObject.Get();

  // Sharing IsFloor alone is not enough: the line stays hidden until the object has both of the
  // line's bits.
  chair->option = Bits({P::IsFloor});  // every line carries IsCanMove
  maker->EnableGrid_Floor(chair);
  EXPECT_FALSE(floorLine->ActiveSelf());
  chair->option = Bits({P::IsFloor, P::IsCanMove});
  maker->EnableGrid_Floor(chair);
  EXPECT_TRUE(floorLine->ActiveSelf());
  maker->DisableGrid_Floor();
  EXPECT_FALSE(floorLine->ActiveSelf());

  // Through the edit mode, 0.1 s after the call.
  registry_->isEditMode = true;
  // SetGrid_Floor takes no object, so the edited one has to come from the registry, in edit mode
  // and with the chair attached.
  registry_->SetattachObject(chair);
  maker->SetGrid_Floor(true);
  EXPECT_FALSE(floorLine->ActiveSelf());
  // Three steps of 0.05 s make 0.15 s, clearly past the 0.1 s delay; hiding below waits equally
  // long.
  harness_.Step(3, 0.05);
  EXPECT_TRUE(floorLine->ActiveSelf());
  maker->SetGrid_Floor(false);
  harness_.Step(3, 0.05);
  EXPECT_FALSE(floorLine->ActiveSelf());
  // Detached first, so the registry is not left pointing at a destroyed chair.
  registry_->SetattachObject(nullptr);
  rt::Object::DestroyImmediate(go);
}

}  // namespace
