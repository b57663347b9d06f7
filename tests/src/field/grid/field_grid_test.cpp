// The tile grid: coordinates and wall strips, areas and their tiles, status rules, the tile
// manager's mappings between tiles, the field plane, the world and the screen, zones and status
// words, and the walkable ring search.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "engine_harness.h"
#include "field/grid/constants.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_area_info.h"
#include "field/grid/qm_field_screen_rays.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/grid/qm_field_zone.h"
#include "field/objects/qm_field_object.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/transform.h"

namespace {

using S = eQmTileStatus;
using W = TileCoord::eWallKind;
using K = eQmFieldAreaKind;

// Pairs are ordered by x first and y breaks ties: (1,9) comes before (2,0) in spite of its larger
// y, and (2,3) comes after (2,1).
TEST(TileCoordTest, ComparesMeasuresAndOrdersPairs) {
  struct Case {
    TileCoord a, b;
    int sign;
  };
  for (const Case& c : {Case{{1, 9}, {2, 0}, -1}, Case{{2, 3}, {2, 1}, 1}, Case{{4, 4}, {4, 4}, 0},
                        Case{{-5, 0}, {-4, 0}, -1}}) {
    const int got = c.a.CompareTo(c.b);
    // Reduces the result to -1, 0 or 1, so the test asks only for the sign of CompareTo and not
    // for a certain size.
    EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a.ToString() << " vs " << c.b.ToString();
  }
  EXPECT_EQ(TileCoord(0, 0).SqrMagnitude({3, 4}), 25);
  EXPECT_FLOAT_EQ(TileCoord(0, 0).Magnitude({3, 4}), 5.0f);
  TileCoord min{5, 1}, max{2, 7};
  // MinMax sorts each axis on its own, so the results need not be either input: (5,1) and (2,7)
  // become (2,1) and (5,7).
  TileCoord::MinMax(min, max);
  EXPECT_EQ(min, TileCoord(2, 1));
  EXPECT_EQ(max, TileCoord(5, 7));
  EXPECT_EQ(TileCoord(-3, 12).ToString(), "x=-3,y=12");
  // An array coordinate is the tile less the field's start: 4 - (-1) = 5 and 7 - 2 = 5.
  EXPECT_EQ(ArrayCoord(TileCoord{4, 7}, TileCoord{-1, 2}), ArrayCoord(5, 5));
}

// A strip whose corners differ more in x than in y is a left wall; otherwise it is a right wall,
// equal differences and a single tile included. Swapping both corners changes nothing, but corners
// that run against each other, such as (0,2) and (6,0), give no wall kind. For (0,0) to (6,2) the
// rise is 2, so the middle corners are (0+2, 2) = (2,2) and (6-2, 0) = (4,0).
TEST(TileCoordTest, WallKindOfAStripAndItsMiddleCorners) {
  struct Case {
    TileCoord start, end;
    W kind;
    TileCoord mid0, mid1;
  };
  const Case cases[] = {
      {{0, 0}, {6, 2}, W::Left, {2, 2}, {4, 0}},  {{6, 2}, {0, 0}, W::Left, {2, 2}, {4, 0}},
      {{0, 0}, {2, 6}, W::Right, {2, 2}, {0, 4}}, {{0, 0}, {3, 3}, W::Right, {3, 3}, {0, 0}},
      {{0, 2}, {6, 0}, W::None, {2, 2}, {4, 0}},  {{4, 4}, {4, 4}, W::Right, {4, 4}, {4, 4}},
  };
  for (const Case& c : cases) {
    // The values of 99 occur in no expected corner, so they show whether the middle corners were
    // written. They must be written even when the kind is None.
    TileCoord mid0{99, 99}, mid1{99, 99};
    EXPECT_EQ(TileCoord::GetWallKind(c.start, c.end, mid0, mid1), c.kind) << c.start.ToString() << c.end.ToString();
    EXPECT_EQ(mid0, c.mid0) << c.start.ToString() << c.end.ToString();
    EXPECT_EQ(mid1, c.mid1) << c.start.ToString() << c.end.ToString();
  }
}

// Turns a tile list into a set so that tests compare which tiles are listed and not their order.
// Repeated tiles fold into one, so tests that care about the count check the list's size.
std::set<std::pair<int, int>> AsSet(const std::vector<TileCoord>& tiles) {
  std::set<std::pair<int, int>> s;
  for (const auto& t : tiles) s.insert({t.x, t.y});
  return s;
}

// A wall strip is slanted: every step along its short axis shifts the next line of tiles by one.
// The test builds the expected tiles of a right wall by hand, then checks the ring around a single
// tile and the measures of a left wall.
TEST(FieldAreaInfoTest, StripsRectanglesAndTheirEdgeRings) {
  QmFieldAreaInfo right(K::Wall, {0, 0}, {2, 6});
  EXPECT_EQ(right.WallKind(), W::Right);
  std::set<std::pair<int, int>> columns, picking;
  for (int x = 0; x <= 2; ++x) {
    // Column x of the right wall (0,0) to (2,6) starts at y = x and holds 6 - 2 = 4 tiles, so
    // column 2 runs from y 2 to 5. The picking form, asked for with true, adds one tile at the top
    // of each column.
    for (int y = x; y <= x + 3; ++y) columns.insert({x, y});
    for (int y = x; y <= x + 4; ++y) picking.insert({x, y});
  }
  EXPECT_EQ(AsSet(right.GetTileCoords(false)), columns);
  EXPECT_EQ(AsSet(right.GetTileCoords(true)), picking);

  QmFieldAreaInfo one(K::Floor, {3, 3}, {3, 3});
  EXPECT_EQ(one.GetTileCoords(false).size(), 1u);
  // The ring is the 3 x 3 block around the tile without the tile itself, 9 - 1 = 8.
  EXPECT_EQ(one.GetExpandEdgeTileCoords().size(), 8u);

  QmFieldAreaInfo left(K::Wall, {6, 2}, {0, 0});  // corners given in any order
  EXPECT_EQ(left.StartCoord, TileCoord(0, 0));
  EXPECT_EQ(left.WallKind(), W::Left);
  // Each row of the strip (0,0) to (6,2) is 6 - 2 = 4 tiles wide and there are three rows, which
  // makes 12 tiles.
  EXPECT_EQ(left.GridXCount(), 4);
  EXPECT_EQ(left.TileCount(), 12);
  // The ring corners move one step along the slant and one more along x: (0,0) goes to (-1,-1) and
  // then (-2,-1), and (6,2) goes to (7,3) and then (8,3). Growing by a plain rectangle would not
  // follow the strip.
  EXPECT_EQ(left.StartExpandEdge, TileCoord(-2, -1));
  EXPECT_EQ(left.EndExpandEdge, TileCoord(8, 3));
  for (const TileCoord& t : left.GetExpandEdgeTileCoords()) {
    EXPECT_FALSE(left.CheckInArea(t, false)) << t.ToString();
    EXPECT_TRUE(left.CheckInExpandEdge(t, false)) << t.ToString();
  }
  // The floor tile in front of a left wall is found by going down the slant to the foot and one
  // more in y. From (3,2) two rows down is (1,0), and one in front of that is (1,-1).
  EXPECT_EQ(left.GetFloorCoord({3, 2}), TileCoord(1, -1));
  EXPECT_EQ(left.GetFloorCoord({0, 0}), TileCoord(0, -1));
  EXPECT_EQ(left.GetFloorCoord({9, 9}), TileCoord(9, 9));  // outside: itself
}

// Walking is decided from three separate words: the painted base, the marks of areas and the marks
// of objects. For a character a door overrides both an object and unpainted ground, but a zone
// lock overrides the door. A field object may walk only on the plain ground of this table. The
// second half checks where furniture may be placed.
TEST(FieldTileInfoTest, WalkAndPlacementRules) {
  struct Case {
    const char* name;
    int32_t base, area, object;
    bool walkChar, walkObj;
  };
  const int32_t w = Bits(S::Walkable);
  const Case walks[] = {
      {"plain ground", w, 0, 0, true, true},
      {"door in a room under an object", w, Bits(S::Door, S::RoomFloor), Bits(S::RoomFloor), true, false},
      {"locked room floor", w, Bits(S::RoomFloor, S::LockByZone), 0, false, false},
      {"room floor", w, Bits(S::RoomFloor), 0, true, false},
      {"floor side outside a room", w, Bits(S::RoomFloorSide), 0, false, false},
      {"object on the floor", w, Bits(S::RoomFloor), Bits(S::RoomFloor), false, false},
      {"out of limit", w | Bits(S::OutOfLimit), 0, 0, false, false},
      {"not painted walkable", 0, 0, 0, false, false},
      {"door not painted walkable", 0, Bits(S::Door), 0, true, false},
      {"locked door", w, Bits(S::Door, S::LockByZone), 0, false, false},
  };
  for (const Case& c : walks) {
    EXPECT_EQ(QmFieldTileInfo::CheckWalkableChar(c.base, c.area, c.object), c.walkChar) << c.name;
    EXPECT_EQ(QmFieldTileInfo::CheckWalkableFieldObj(c.base, c.area, c.object), c.walkObj) << c.name;
  }

  struct Place {
    const char* name;
    int32_t status;
    eQmPlaceOption option;
    W wall;
    bool ok;
  };
  // Ground objects are refused on room floor, beach and fishery, though all are walkable. The two
  // wall locks are separate: a lock on the right side refuses a right wall but leaves a left wall
  // on the same tile allowed.
  const Place places[] = {
      {"ground object on room floor", Bits(S::Walkable, S::RoomFloor), eQmPlaceOption::IsGround, W::None, false},
      {"ground object on beach", Bits(S::Walkable, S::Beach), eQmPlaceOption::IsGround, W::None, false},
      {"ground object on fishery", Bits(S::Walkable, S::Fishery), eQmPlaceOption::IsGround, W::None, false},
      {"ground object on ground", Bits(S::Walkable), eQmPlaceOption::IsGround, W::None, true},
      {"floor object on a locked floor", Bits(S::Walkable, S::RoomFloor, S::LockByZone), eQmPlaceOption::IsFloor,
       W::None, false},
      {"left wall beside a locked right wall", Bits(S::Walkable, S::RoomWallLeft, S::LockByZoneRight),
       eQmPlaceOption::IsWall, W::Left, true},
      {"right wall on a locked right wall", Bits(S::Walkable, S::RoomWallRight, S::LockByZoneRight),
       eQmPlaceOption::IsWall, W::Right, false},
      {"floor object on a stair", Bits(S::Walkable, S::RoomFloor, S::Stair), eQmPlaceOption::IsFloor, W::None, false},
  };
  for (const Place& p : places) {
    QmFieldTileInfo info;
    info.Status = Bits(S::Walkable);
    info.StatusByArea = p.status;
    EXPECT_EQ(info.IsCheckPlaceOption(static_cast<int32_t>(p.option), p.wall, false), p.ok) << p.name;
  }
  // A tile with an object's carpet refuses a carpet but not other furniture.
  QmFieldTileInfo carpet;
  carpet.StatusByArea = Bits(S::RoomFloor);
  carpet.StatusByObject = Bits(S::Carpet);
  // Options are bits that add up: a carpet is a floor item with the carpet bit too. The carpet
  // already on the tile matters only to an option with that bit, so plain floor furniture still
  // fits there.
  const int32_t carpetOption = static_cast<int32_t>(eQmPlaceOption::IsFloor) | static_cast<int32_t>(eQmPlaceOption::IsCarpet);
  EXPECT_FALSE(carpet.IsCheckPlaceOption(carpetOption, W::None, true));
  EXPECT_TRUE(carpet.IsCheckPlaceOption(static_cast<int32_t>(eQmPlaceOption::IsFloor), W::None, true));
}

// A field template of 20 x 20 tiles from (-5, -3), made inactive so its values are set before
// the manager wakes.
class FieldGridTest : public ::testing::Test {
 protected:
  // The end corner lies outside the field: 15 - (-5) = 20 columns and 17 - (-3) = 20 rows, hence
  // 400 records. The number of records has to match the corners, because tiles are looked up by an
  // index worked out from them.
  void SetUp() override {
    root_ = rt::GameObject::Create("Field");
    root_->SetActive(false);
    mgr_ = root_->AddComponent<QmFieldTileMgr>();
    mgr_->RealStartCoord = {-5, -3};
    mgr_->RealEndCoord = {15, 17};
    mgr_->TileInfos.resize(400);
  }
  // Zones and areas go with the root they hang under. Cameras and furniture that a test makes
  // without a parent are not covered, so the test destroys those itself.
  void TearDown() override { rt::Object::DestroyImmediate(root_); }

  QmFieldArea* AddArea(rt::GameObject* parent, K kind, TileCoord start, TileCoord end) {
    auto* go = rt::GameObject::Create("Area");
    go->GetTransform()->SetParent(parent->GetTransform());
    auto* area = go->AddComponent<QmFieldArea>();
    area->Info.Init(kind, start, end);
    return area;
  }
  // Sets the preset and the current state alike, so a zone is in the wanted state from the start,
  // without a call to SetZoneState.
  QmFieldZone* AddZone(int32_t id, eQmZoneState preset) {
    auto* go = rt::GameObject::Create("Zone");
    go->GetTransform()->SetParent(root_->GetTransform());
    auto* zone = go->AddComponent<QmFieldZone>();
    zone->ZoneID = id;
    zone->PresetState = preset;
    zone->CurrentState = preset;
    return zone;
  }
  // Tests that look at zones, areas and tile marks add their parts first and call this afterwards,
  // so that the manager wakes with the complete tree below it.
  void Wake() { root_->SetActive(true); }

  testing_support::EngineHarness harness_;
  rt::GameObject* root_ = nullptr;
  QmFieldTileMgr* mgr_ = nullptr;
};

// Records lie row by row from the start corner: the index is (x + 5) + (y + 3) * 20. Tile (14,16)
// gives 19 + 19 * 20 = 399, the last one, and column 15 is already outside and gives null.
TEST_F(FieldGridTest, TileRecordsLocalTilesAndCentres) {
  Wake();
  EXPECT_EQ(QmFieldTileMgr::Get(), mgr_);
  EXPECT_EQ(mgr_->FieldWidth(), 20);
  EXPECT_EQ(mgr_->FieldHeight(), 20);
  EXPECT_EQ(mgr_->GetTileInfo({-5, -3}), &mgr_->TileInfos[0]);
  EXPECT_EQ(mgr_->GetTileInfo({14, 16}), &mgr_->TileInfos[399]);
  EXPECT_EQ(mgr_->GetTileInfo({15, 0}), nullptr);
  EXPECT_EQ(mgr_->GetTileInfoByIndex(400), nullptr);
  // Index 21 is column 1 of row 1, which is (-5 + 1, -3 + 1). The fixture only sized the list, so
  // the coordinate was filled in by the time the manager woke.
  EXPECT_EQ(mgr_->TileInfos[21].coordinate, TileCoord(-4, -2));
  // A tile is 0.73 wide and positions round down, not towards zero: -0.01 belongs to tile -1, and
  // 0.74 to tile 1. A position right on an edge, such as 0.73, belongs to the tile that begins
  // there.
  EXPECT_EQ(QmFieldTileMgr::GetTileCoordByLocalPos({-0.01f, 0.74f, 0}), TileCoord(-1, 1));
  EXPECT_EQ(QmFieldTileMgr::GetTileCoordByLocalPos({0.73f, 0, 0}), TileCoord(1, 0));
  EXPECT_EQ(mgr_->RealCenterCoord(), TileCoord(5, 7));
  mgr_->RealEndCoord = {15, 16};
  // Halves are cut towards zero: (-3 + 16) / 2 = 6.5 gives 6, and below, (-7 + 0) / 2 = -3.5 gives
  // -3 and not -4.
  EXPECT_EQ(mgr_->RealCenterCoord(), TileCoord(5, 6));
  mgr_->RealStartCoord = {-7, 0};
  mgr_->RealEndCoord = {0, 0};
  EXPECT_EQ(mgr_->RealCenterCoord(), TileCoord(-3, 0));
}

TEST_F(FieldGridTest, TileToWorldToTileRoundTripsAndOutlines) {
  // Moves the field off the origin, so that a mapping that mixed up world and local positions
  // would miss its tile.
  root_->GetTransform()->SetPosition({1, 2, 3});
  Wake();
  for (const TileCoord t : {TileCoord{-5, -3}, TileCoord{0, 0}, TileCoord{7, 11}, TileCoord{14, 16}}) {
    const rt::Vector3 corner = mgr_->GetWorldPosByTileCoord(t, eQmFieldZValue::Original);
    // The world position of a tile is its corner, where four tiles meet and a small float error
    // could pick a neighbour. Adding the centre offset puts the point well inside the tile before
    // it is mapped back.
    EXPECT_EQ(mgr_->GetTileCoordByWorldPos(corner + mgr_->TileCenterDir(), false), t) << t.ToString();
    const rt::Vector3 zero = mgr_->GetWorldPosByTileCoord(t, eQmFieldZValue::Zero);
    const rt::Vector3 object = mgr_->GetWorldPosByTileCoord(t, eQmFieldZValue::Object);
    EXPECT_FLOAT_EQ(zero.z, 3.0f);
    EXPECT_FLOAT_EQ(object.z, zero.z);
    EXPECT_FLOAT_EQ(mgr_->GetTileInfo(t)->position().z, 3.0f);
  }
  // The tile centre lies half a tile along each local axis.
  const rt::Vector3 centre = mgr_->Field_WorldToLocal(mgr_->GetWorldPosByTileCoord({0, 0}, eQmFieldZValue::Original) +
                                                      mgr_->TileCenterDir());
  // Half of the tile width, 0.73 / 2 = 0.365.
  EXPECT_NEAR(centre.x, 0.365f, 1e-4);
  EXPECT_NEAR(centre.y, 0.365f, 1e-4);

  struct Outline {
    bool wall;
    TileCoord start, end;
    std::array<std::pair<float, float>, 4> local;
  };
  // The end tile counts in full, so the far edge lies at end + 1: the floor (2,3) to (4,5) spans 2
  // * 0.73 = 1.46 to 5 * 0.73 = 3.65 in x. The wall is 4 tiles wide and 3 rows high, and its top
  // edge is shifted by 3 tiles because of the slant.
  const Outline outlines[] = {
      {false, {2, 3}, {4, 5}, {{{1.46f, 2.19f}, {3.65f, 2.19f}, {3.65f, 4.38f}, {1.46f, 4.38f}}}},
      {true, {0, 0}, {6, 2}, {{{0, 0}, {4 * 0.73f, 0}, {7 * 0.73f, 3 * 0.73f}, {3 * 0.73f, 3 * 0.73f}}}},
  };
  const std::array<rt::Vector3, 4>* first = nullptr;
  for (const Outline& o : outlines) {
    const auto& corners = mgr_->GetAreaWorldCorners(o.wall, o.start, o.end, 1, false);
    if (!first) first = &corners;
    // A caller that needs the corners after another query has to copy them, since the reference
    // then shows the new outline. The loop therefore checks each outline before asking for the
    // next.
    EXPECT_EQ(&corners, first);  // one shared array, refilled by each query
    for (size_t i = 0; i < 4; ++i) {
      const rt::Vector3 local = mgr_->Field_WorldToLocal(corners[i]);
      EXPECT_NEAR(local.x, o.local[i].first, 1e-4) << i;
      EXPECT_NEAR(local.y, o.local[i].second, 1e-4) << i;
    }
  }
}

TEST_F(FieldGridTest, ScreenPointsFindTheirTilesThroughTheCameraRay) {
  rt::Screen::SetResolution(640, 480);
  auto* cameraObject = rt::GameObject::Create("Camera");
  // The manager is given no camera by the test; the tag is what lets it find this one as the main
  // camera.
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<rt::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(12);
  cameraObject->GetTransform()->SetPosition({0, 0, -50});
  Wake();
  for (const TileCoord t : {TileCoord{0, 0}, TileCoord{3, 5}, TileCoord{-4, 8}, TileCoord{12, -2}}) {
    // Goes from a tile's centre to the screen and back. The tiles lie on different sides of the
    // origin, so an error of sign or axis in the mapping would show in at least one of them.
    const rt::Vector3 world = mgr_->GetWorldPosByTileCoord(t, eQmFieldZValue::Original) + mgr_->TileCenterDir();
    const rt::Vector3 screen = camera->WorldToScreenPoint(world);
    EXPECT_EQ(mgr_->GetTileCoordByScreenPos(screen), t) << t.ToString();
    EXPECT_EQ(mgr_->GetTileCoordByWorldPos(world, true), t) << t.ToString();
  }
  // The camera has no parent, so the fixture's TearDown would leave it behind.
  rt::Object::DestroyImmediate(cameraObject);
}

// The cached screen mapping must follow every change of the camera, never answer for an old state.
TEST_F(FieldGridTest, ScreenRaysFollowTheCameraThroughEveryChangeOfItsState) {
  rt::Screen::SetResolution(640, 480);
  auto* cameraObject = rt::GameObject::Create("Camera");
  auto* camera = cameraObject->AddComponent<rt::Camera>();
  auto* other = rt::GameObject::Create("Other")->AddComponent<rt::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(12);
  cameraObject->GetTransform()->SetPosition({0, 0, -50});
  other->GetTransform()->SetPosition({30, -4, -20});
  QmFieldScreenRays rays;
  // The loop reads the camera through this pointer, so the last two changes can switch cameras
  // without altering either one. That checks that the mapping also depends on which camera is
  // asked for.
  const rt::Camera* asked = camera;
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The changes build on one another, so their order matters. The zoom comes while the camera is
  // orthographic and the field of view after the switch to perspective, because each has an effect
  // only in its own mode. The small move of 0.001 is larger than the allowed origin error of
  // 0.0002, so an old answer kept by a loose comparison would fail.
  const Change changes[] = {
      {"unchanged", [] {}},
      {"moved a little", [&] { cameraObject->GetTransform()->SetPosition({0.001f, 0, -50}); }},
      {"moved", [&] { cameraObject->GetTransform()->SetPosition({7, -3, -40}); }},
      {"rotated", [&] { cameraObject->GetTransform()->SetEulerAngles({60, 0, 45}); }},
      {"zoomed", [&] { camera->SetOrthographicSize(5); }},
      {"near plane", [&] { camera->SetNearClipPlane(2); }},
      {"viewport", [&] { camera->SetRect({0.25f, 0.1f, 0.5f, 0.8f}); }},
      {"screen size", [] { rt::Screen::SetResolution(1280, 720); }},
      {"perspective", [&] { camera->SetOrthographic(false); }},
      {"field of view", [&] { camera->SetFieldOfView(35); }},
      {"moved in perspective", [&] { cameraObject->GetTransform()->SetPosition({-2, 5, -30}); }},
      {"another camera", [&] { asked = other; }},
      {"back to the first", [&] { asked = camera; }},
  };
  for (const Change& c : changes) {
    c.apply();
    // The points cover a corner, the middle of the first screen size and places near or beyond its
    // edge. The last one, (1100, 700), is off the 640 x 480 screen but on the later 1280 x 720
    // one.
    for (const rt::Vector3 screen : {rt::Vector3{0, 0, 0}, rt::Vector3{320, 240, 0}, rt::Vector3{613, 17, 0},
                                     rt::Vector3{1100, 700, 0}}) {
      // The camera's own ray, worked out anew each time, is the reference. One QmFieldScreenRays
      // object serves the whole loop, so whatever it kept from the step before is put to the test.
      const rt::Ray want = asked->ScreenPointToRay(screen);
      const rt::Ray got = rays.RayAt(*asked, screen);
      EXPECT_LT((got.origin - want.origin).Magnitude(), 2e-4f) << c.what << " at " << screen.x << "," << screen.y;
      EXPECT_LT((got.direction - want.direction).Magnitude(), 1e-5f) << c.what << " at " << screen.x << "," << screen.y;
    }
  }
  rt::Object::DestroyImmediate(other->GetGameObject());
  rt::Object::DestroyImmediate(cameraObject);
}

TEST_F(FieldGridTest, AScreenPointsTileFollowsTheCameraWhenItMoves) {
  rt::Screen::SetResolution(640, 480);
  auto* cameraObject = rt::GameObject::Create("Camera");
  cameraObject->SetTag("MainCamera");
  auto* camera = cameraObject->AddComponent<rt::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(12);
  cameraObject->GetTransform()->SetPosition({0, 0, -50});
  Wake();
  const rt::Vector3 middle{320, 240, 0};
  // This first query is needed for more than its value: it gives the manager a chance to keep a
  // mapping for the old camera position, which the queries after the move must not use.
  const TileCoord before = mgr_->GetTileCoordByScreenPos(middle);
  const TileCoord target{6, -3};
  const rt::Vector3 world = mgr_->GetWorldPosByTileCoord(target, eQmFieldZValue::Original) + mgr_->TileCenterDir();
  // Puts the camera straight over the centre of the target tile. The screen point (320, 240) is
  // the middle of a 640 x 480 screen, so the same point must now find the target.
  cameraObject->GetTransform()->SetPosition({world.x, world.y, -50});
  EXPECT_NE(before, target);
  EXPECT_EQ(mgr_->GetTileCoordByScreenPos(middle), target);
  EXPECT_EQ(mgr_->GetTileCoordByScreenPos(camera->WorldToScreenPoint(world)), target);
  rt::Object::DestroyImmediate(cameraObject);
}

// Only the exact state Opened counts as open. Zone 3 has the build bit as well, so it is missing
// from the list of open zones and its wall is locked. The test then reads the area marks with
// zones counted, with zones ignored and after zone 2 has been opened.
TEST_F(FieldGridTest, ZonesLockTheirAreasAndOpenZonesAreExactlyOpened) {
  QmFieldZone* open = AddZone(1, eQmZoneState::Opened);
  QmFieldZone* closed = AddZone(2, eQmZoneState::Closed);
  QmFieldZone* building = AddZone(3, static_cast<eQmZoneState>(6));  // Opened | Build
  // Repeats id 2 with another state. The zone added earlier keeps the id, and this one is switched
  // off with no areas, so its Opened state does not leak into zone 2.
  QmFieldZone* twin = AddZone(2, eQmZoneState::Opened);
  AddArea(open->GetGameObject(), K::Floor, {0, 0}, {3, 3});
  AddArea(closed->GetGameObject(), K::Floor, {5, 0}, {7, 2});
  AddArea(twin->GetGameObject(), K::Floor, {9, 9}, {9, 9});
  AddArea(building->GetGameObject(), K::Wall, {0, 5}, {6, 7});
  Wake();
  EXPECT_FALSE(twin->GetGameObject()->ActiveSelf());  // the first zone of an id wins
  EXPECT_TRUE(twin->MyAreaList.empty());
  EXPECT_EQ(mgr_->GetOpenZoneIdList(), std::vector<int32_t>{1});

  mgr_->CalculateStatusByArea(false);
  // The three flags choose the words to combine: base, area and object. Only the area word is read
  // here, so the painted Walkable bit does not appear in the result.
  EXPECT_EQ(mgr_->GetTileStatus({1, 1}, false, true, false), Bits(S::RoomFloor));
  EXPECT_EQ(mgr_->GetTileStatus({6, 1}, false, true, false), Bits(S::RoomFloor, S::LockByZone));
  // Tile (4,1) lies between the floor that ends at x = 3 and the one that begins at x = 5. The
  // mask picks out the side mark, so other marks on the tile do not matter.
  EXPECT_EQ(mgr_->GetTileStatus({4, 1}, false, true, false) & Bits(S::RoomFloorSide), Bits(S::RoomFloorSide));
  // The wall (0,5) to (6,7) is a left wall, 4 tiles wide. Its row y = 6 is shifted by one and
  // covers x 1 to 4, so (2,6) is on it and carries the lock of the left side.
  EXPECT_TRUE(HasAny(mgr_->GetTileStatus({2, 6}, false, true, false), S::LockByZoneLeft));
  // A tile outside the field has no record to read, so the answer is OutOfRange alone, whichever
  // words are asked for.
  EXPECT_EQ(mgr_->GetTileStatus({40, 40}, true, true, true), Bits(S::OutOfRange));
  EXPECT_FALSE(mgr_->GetTileInfo({6, 1})->IsWalkableChar());

  mgr_->CalculateStatusByArea(true);  // zones ignored: nothing is locked
  EXPECT_EQ(mgr_->GetTileStatus({6, 1}, false, true, false), Bits(S::RoomFloor));
  mgr_->SetZoneState(2, eQmZoneState::Opened);
  // The marks are worked out again with zones counted. The pass before had ignored zones, so its
  // unlocked result would prove nothing about the new state.
  mgr_->CalculateStatusByArea(false);
  EXPECT_EQ(mgr_->GetTileStatus({6, 1}, false, true, false), Bits(S::RoomFloor));
  EXPECT_EQ(mgr_->CheckInAreas({6, 1}, false, false, {K::Floor}).size(), 1u);
  EXPECT_TRUE(mgr_->GetAreaList(false, {}).empty());  // no kinds asked: no areas
}

// The area keeps the zone it found; every change that can give another answer is seen on the
// next look-up, each step checked against a fresh walk up the parents.
TEST_F(FieldGridTest, AnAreasKeptControlZoneFollowsEveryChangeAboveIt) {
  QmFieldZone* first = AddZone(4, eQmZoneState::Opened);
  QmFieldZone* second = AddZone(7, eQmZoneState::Opened);
  auto* middle = rt::GameObject::Create("Middle");
  middle->GetTransform()->SetParent(first->GetGameObject()->GetTransform());
  QmFieldArea* area = AddArea(middle, K::Floor, {0, 0}, {1, 1});
  // The reference walks up the parents at every call and keeps nothing. The nearest zone wins, and
  // a group's condition counts only if there is no zone anywhere above, else the answer is -1.
  // Passing true includes inactive objects, which matters because the root is still asleep during
  // the steps.
  auto fresh = [&] {
    if (auto* zone = area->GetComponentInParent<QmFieldZone>(true)) return zone->ZoneID;
    if (auto* visible = area->GetComponentInParent<QmFieldVisible>(true)) return visible->GetUniqueZoneID();
    return -1;
  };
  auto* group = rt::GameObject::Create("Group");
  group->GetTransform()->SetParent(root_->GetTransform());
  struct Step {
    const char* what;
    std::function<void()> change;
    int32_t expected;
  };
  // These live outside the list because one step stores the component it adds and a later step
  // changes or destroys it.
  QmFieldZone* added = nullptr;
  QmFieldVisible* visible = nullptr;
  // Each step starts from the state the last one left. The first zone's id stays 5 after its
  // change, so moving the area back under it gives 5 and not the 4 it began with. Reordering the
  // steps would change the expected numbers.
  const Step steps[] = {
      {"found under the first zone", [] {}, 4},
      {"the zone's id changed", [&] { first->ZoneID = 5; }, 5},
      {"a parent moved under the second zone", [&] { middle->GetTransform()->SetParent(second->GetGameObject()->GetTransform(), false); }, 7},
      {"the area moved back under the first", [&] { area->GetTransform()->SetParent(first->GetGameObject()->GetTransform(), true); }, 5},
      {"a nearer zone added on the area's own object", [&] { added = area->GetGameObject()->AddComponent<QmFieldZone>(); added->ZoneID = 9; }, 9},
      {"that zone destroyed at once", [&] { rt::Object::DestroyImmediate(added); }, 5},
      {"under a group of one open zone, with no zone above",
       [&] {
         area->GetTransform()->SetParent(group->GetTransform(), false);
         visible = group->AddComponent<QmFieldVisible>();
         visible->ConditionList = {QmFieldConditionData{{QmFieldConditionZoneState{3, eQmZoneState::Opened}}}};
       },
       3},
      {"the group's condition changed", [&] { visible->ConditionList[0].ZoneStateList[0].ZoneID = 8; }, 8},
      {"a zone added above the group wins", [&] { added = root_->AddComponent<QmFieldZone>(); added->ZoneID = 11; }, 11},
      {"that zone destroyed at once", [&] { rt::Object::DestroyImmediate(added); }, 8},
      {"the group destroyed", [&] { rt::Object::DestroyImmediate(visible); }, -1},
      {"the area back under a zone", [&] { area->GetTransform()->SetParent(second->GetGameObject()->GetTransform(), false); }, 7},
  };
  for (const Step& step : steps) {
    step.change();
    // Both checks are needed: the fixed number shows that the step did what its text says, and the
    // fresh walk shows that the kept answer agrees with the tree.
    EXPECT_EQ(area->MyControlZoneID(), step.expected) << step.what;
    EXPECT_EQ(area->MyControlZoneID(), fresh()) << step.what;
  }
  Wake();
  EXPECT_EQ(area->MyControlZoneID(), 7);
  // A zone destroyed through the frame's queue is seen once it is gone.
  rt::Object::Destroy(second);
  // Destroy only queues the zone, so one frame has to run before it is gone. No other zone or
  // group is left above the area by then, hence -1.
  harness_.Step();
  EXPECT_EQ(area->MyControlZoneID(), fresh());
  EXPECT_EQ(area->MyControlZoneID(), -1);
}

TEST_F(FieldGridTest, RingSearchFindsTheNearestWalkableTiles) {
  Wake();
  // Clears the painted base everywhere, so that the search can find only the tiles painted below.
  for (auto& info : mgr_->TileInfos) info.Status = 0;
  auto walkable = [&](TileCoord t) { mgr_->GetTileInfo(t)->Status = Bits(S::Walkable); };
  const TileCoord start{5, 5};
  TileCoord result;
  walkable(start);
  EXPECT_TRUE(mgr_->GetNearWalkableTileCoord(eQmWalkableKind::CharObject, start, start, 0, 4, result, 2));
  EXPECT_EQ(result, start);  // min side 0: the start itself, whatever the matching count

  mgr_->GetTileInfo(start)->Status = 0;
  walkable({6, 5});  // distance 1
  // Seen from (5,5), the three tiles are at squared distances 1, 9 and 18. The search prefers
  // (5,8) to (8,8), although both lie on the ring three steps out.
  walkable({5, 8});  // distance 3
  walkable({8, 8});
  struct Case {
    int minSide, maxSide, matching;
    bool found;
    TileCoord expect;
  };
  // The matching count says how many nearer finds to pass over: 0 gives (6,5) and 1 gives (5,8).
  // The minimum side leaves out the inner rings, so with 2 the first find is (5,8). With both
  // sides at 2 only ring 2 is searched, and it is empty.
  const Case cases[] = {
      {0, 4, 0, true, {6, 5}}, {0, 4, 1, true, {5, 8}}, {2, 4, 0, true, {5, 8}},  // ring 1 skipped
      {0, 2, 0, true, {6, 5}}, {2, 2, 0, false, start},                             // nothing on ring 2
  };
  for (const Case& c : cases) {
    // Reset before every case, so that a failed search must be seen to write the start tile and
    // cannot pass on the result of the case before.
    result = {99, 99};
    EXPECT_EQ(mgr_->GetNearWalkableTileCoord(eQmWalkableKind::CharObject, start, start, c.minSide, c.maxSide, result,
                                             c.matching),
              c.found)
        << c.minSide << "/" << c.matching;
    EXPECT_EQ(result, c.expect) << c.minSide << "/" << c.matching;
  }
  // The first tile is off the field while the second is valid. The search fails and returns the
  // first one unchanged, which shows which of the two is the fallback.
  EXPECT_FALSE(mgr_->GetNearWalkableTileCoord(eQmWalkableKind::CharObject, {90, 90}, start, 0, 4, result, 0));
  EXPECT_EQ(result, TileCoord(90, 90));
}

TEST_F(FieldGridTest, GatheringSpotsAndRandomTilesComeFromTheirAreas) {
  AddArea(root_, K::ForestFloor, {0, 0}, {2, 0});  // 3 candidates
  AddArea(root_, K::BeachFloor, {0, 5}, {9, 5});   // 10 candidates
  Wake();
  mgr_->CalculateStatusByArea(false);
  const int32_t forest = 2, beach = 1;
  // Asking for no tiles gives no value at all, whereas an unknown kind, such as 99 below, gives a
  // list that is empty. Callers have to tell the two apart before they use the list.
  EXPECT_FALSE(mgr_->GetNewGatherFarmTileCoords(forest, 0).has_value());
  // Asking for 5 with only 3 candidates gives all three and no repeats to fill up the number.
  const auto all = mgr_->GetNewGatherFarmTileCoords(forest, 5);
  ASSERT_TRUE(all.has_value());
  EXPECT_EQ(*all, (std::vector<TileCoord>{{0, 0}, {1, 0}, {2, 0}}));
  const auto two = mgr_->GetNewGatherFarmTileCoords(beach, 2);
  ASSERT_EQ(two->size(), 2u);
  EXPECT_NE((*two)[0], (*two)[1]);
  for (const TileCoord& t : *two) EXPECT_EQ(t.y, 5);
  EXPECT_TRUE(mgr_->GetNewGatherFarmTileCoords(99, 2)->empty());

  TileCoord result;
  // The choice is random, so it is drawn ten times. Every tile of the beach area has y = 5, which
  // is enough to tell that a draw stayed inside it.
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(mgr_->GetRandomWalkableTileCoord(eQmWalkableKind::CharObject, false, result, {K::BeachFloor}));
    EXPECT_EQ(result.y, 5);
  }
  // The field has no area of the kind Door, so there is nothing to draw from. The result is set to
  // zero and does not keep the tile of the last draw.
  EXPECT_FALSE(mgr_->GetRandomWalkableTileCoord(eQmWalkableKind::CharObject, false, result, {K::Door}));
  EXPECT_EQ(result, TileCoord::zero);
}

// Wall objects on the two sides of a corner may share the tile where the walls meet, but two on
// the same side may not overlap. The test also covers the registry's refusal of repeats and the
// lists with and without locked objects.
TEST_F(FieldGridTest, RegistryCachesAndWallsShareOnlyTheirCornerColumn) {
  AddArea(root_, K::Wall, {0, 0}, {9, 3});   // a left wall
  AddArea(root_, K::Wall, {0, 0}, {3, 9});   // a right wall meeting it at the corner
  Wake();
  mgr_->CalculateStatusByArea(false);
  auto makeWall = [&](TileCoord at, bool flip, int width) {
    auto* go = rt::GameObject::Create("Wall furniture");
    auto* o = go->AddComponent<QmFieldObject>();
    o->ObjectKind = eQmFieldObjectKind::Furniture_Wall;
    // The kind and width are set before the coordinate and the flip, so the object's area is
    // worked out from final values. The flip is what turns a left wall object into a right one.
    o->PlaceWidth = width;
    o->SetMyCoord(at);
    o->SetIsFlip(flip);
    return o;
  };
  QmFieldObject* left = makeWall({0, 0}, false, 2);
  QmFieldObject* right = makeWall({0, 0}, true, 2);
  // With a width of 2, this one begins at column 1, which the first left object also covers. It
  // can still be registered, since RegistFieldObject does not test the position;
  // CheckFieldObjectPosition reports the overlap.
  QmFieldObject* left2 = makeWall({1, 0}, false, 2);
  ASSERT_EQ(left->AreaInfo.WallKind(), W::Left);
  ASSERT_EQ(right->AreaInfo.WallKind(), W::Right);
  EXPECT_TRUE(mgr_->RegistFieldObject(left, false));
  EXPECT_FALSE(mgr_->RegistFieldObject(left, false));
  EXPECT_TRUE(mgr_->RegistFieldObject(right, false));
  // The object passes itself in the list to ignore, because it is already registered and would
  // otherwise collide with itself.
  EXPECT_TRUE(mgr_->CheckFieldObjectPosition(right, true, {right}));
  EXPECT_TRUE(mgr_->RegistFieldObject(left2, false));
  EXPECT_FALSE(mgr_->CheckFieldObjectPosition(left2, true, {left2}));

  right->CurrentLockZoneID = 3;
  // The lock was written straight into the object's field, so the manager has to be told by hand
  // that its kept lists are out of date before they are asked for again.
  mgr_->IsChanged_FieldObjects = true;
  const auto& unlocked = mgr_->GetFieldObjects(false);
  EXPECT_EQ(std::count(unlocked.begin(), unlocked.end(), right), 0);
  const auto& all = mgr_->GetFieldObjects(true);
  EXPECT_EQ(std::count(all.begin(), all.end(), right), 1);

  mgr_->CalculateStatusByFieldObject(false);
  EXPECT_TRUE(HasAny(mgr_->GetTileStatus({1, 0}, false, false, true), S::RoomWallLeft));
  EXPECT_TRUE(mgr_->UnRegistFieldObject(left2, true));
  EXPECT_FALSE(mgr_->UnRegistFieldObject(left2, true));
  for (QmFieldObject* o : {left, right, left2}) rt::Object::DestroyImmediate(o->GetGameObject());
}

// Works out the marks of each object alone, joins them with OR, and expects the same words from
// one pass over all objects. This holds only if no object's marks depend on the others or on the
// order of registering.
TEST_F(FieldGridTest, ObjectStatusOfAFullFieldIsEachObjectsOwnStatusTogether) {
  Wake();
  using OK = eQmFieldObjectKind;
  struct Spec {
    OK kind;
    TileCoord at;
    int32_t w, h;
    bool flip;
  };
  // Floors, carpets, walls both ways, produce, an object of no kind; footprints that overlap and
  // run off the field's edges. Each spec is placed three times over, so the pass has more
  // objects than it asks for ahead.
  const Spec specs[] = {
      {OK::Furniture_Floor, {0, 0}, 2, 2, false},  {OK::Furniture_Floor, {13, 15}, 3, 3, false},
      {OK::Carpet, {1, 1}, 3, 2, false},           {OK::Carpet, {-6, -4}, 3, 3, false},
      {OK::Furniture_Wall, {2, 0}, 2, 1, false},   {OK::Furniture_Wall, {0, 2}, 2, 1, true},
      {OK::Furniture_Wall, {14, 14}, 3, 1, false}, {OK::Produce_Dynamic, {6, 6}, 1, 1, false},
      {OK::Produce_Static, {5, 9}, 2, 1, true},    {OK::None, {8, 8}, 2, 2, false},
      {OK::Furniture_Floor, {-5, 16}, 1, 2, true}, {OK::CollectFarm, {10, 2}, 1, 1, false},
  };
  std::vector<QmFieldObject*> objects;
  // The 12 specs make 36 objects. Each round shifts them by 2 in x and 1 in y, so the copies
  // overlap one another without lying on the same tiles.
  for (int32_t round = 0; round < 3; ++round) {
    for (const Spec& spec : specs) {
      auto* o = rt::GameObject::Create("Furniture")->AddComponent<QmFieldObject>();
      o->ObjectKind = spec.kind;
      o->PlaceWidth = spec.w;
      o->PlaceHeight = spec.h;
      o->SetMyCoord({spec.at.x + round * 2, spec.at.y + round});
      o->SetIsFlip(spec.flip);
      objects.push_back(o);
    }
  }
  // Clears the registry first, so that the next pass sees exactly the given objects. It can then
  // register the same object again, which would be refused if it were still listed.
  auto registerOnly = [&](const std::vector<QmFieldObject*>& list) {
    mgr_->ClearFieldObjects();
    for (QmFieldObject* o : list) ASSERT_TRUE(mgr_->RegistFieldObject(o, false));
  };
  // Takes a copy of the object words, because the next pass rewrites them in the tile records.
  auto words = [&] {
    std::vector<int32_t> w;
    for (const QmFieldTileInfo& info : mgr_->TileInfos) w.push_back(info.StatusByObject);
    return w;
  };
  for (const bool withDynamic : {false, true}) {
    SCOPED_TRACE(withDynamic ? "with the dynamic produce" : "without the dynamic produce");
    std::vector<int32_t> together(mgr_->TileInfos.size(), 0);
    for (QmFieldObject* o : objects) {
      registerOnly({o});
      mgr_->CalculateStatusByFieldObject(withDynamic);
      const std::vector<int32_t> alone = words();
      // The dynamic produce (all on the field) marks its tiles only with the flag.
      if (o->ObjectKind == OK::Produce_Dynamic) {
        EXPECT_EQ(std::any_of(alone.begin(), alone.end(), [](int32_t w) { return w != 0; }), withDynamic)
            << o->GetFirstTileCoordinate().ToString();
      }
      // OR fits because the marks are bits: a tile covered by a floor object and a carpet carries
      // both, and a mark set twice counts once.
      for (size_t t = 0; t < alone.size(); ++t) together[t] |= alone[t];
    }
    registerOnly(objects);
    mgr_->CalculateStatusByFieldObject(withDynamic);
    EXPECT_EQ(words(), together);
    // The field holds every mark, so the comparison above is not between two empty fields.
    const std::vector<int32_t> all = words();
    // Looks for one mark from each group of objects: floors, carpets and walls on either side.
    // Both runs of the loop must hold them, as none of these comes from the dynamic produce.
    for (S mark : {S::RoomFloor, S::Carpet, S::RoomWallLeft, S::RoomWallRight}) {
      EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](int32_t w) { return HasAny(w, mark); }))
          << static_cast<int>(mark);
    }
  }
  // The furniture was made without a parent, so it would outlive the field that TearDown destroys.
  for (QmFieldObject* o : objects) rt::Object::DestroyImmediate(o->GetGameObject());
}

}  // namespace
