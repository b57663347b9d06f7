// Footprint tiles and outlines of placed objects: what the three views show, the footprint
// colours of the flat-colour table, shared footprint areas, the footprint's sorting with its
// object, and the outlines drawn around the objects that share a surface with the edited one, and
// shown and hidden over a whole home in registry order.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "field/placement/qm_flat_tile_ctrl.h"
#include "field/placement/qm_outline_ctrl.h"
#include "field/grid/constants.h"
#include "../../field_placement_fixture.h"
#include "foundation/util/qm_game_layers.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "../../gamedata_support.h"
#include "gamedata/items/colour_tables.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/lines/line.h"

namespace field_placement_test {
namespace {

using Quenmar::GameData::DBC_FlatColorData;

rt::Color FromBytes(int r, int g, int b, int a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

class FieldFlatViewTest : public FieldPlacementTest {
 protected:
  void SetUp() override {
    FieldPlacementTest::SetUp();
    RegisterGameLayers();
    // Can put, cannot put, then the furniture and props footprints (props see-through); the
    // outline colour comes from the first row of system type 2.
    DBC_FlatColorData::LoadByEditor(gamedata_test::MakeImage(
        Quenmar::GameData::DBC_CreateTableSql(DBC_FlatColorData::TableInfo()) +
        "INSERT INTO FlatColorData (fc_Id, fc_Type, fc_SystemType, fc_PlaceType, fc_FloorType, fc_FaceColorR, "
        "fc_FaceColorG, fc_FaceColorB, fc_FaceColorA, fc_OutlineColorR, fc_OutlineColorG, fc_OutlineColorB, "
        "fc_OutlineColorA) VALUES (1, 0, 0, 0, 0, 0, 255, 0, 128, 0, 0, 0, 0), (2, 0, 1, 0, 0, 255, 0, 0, 128, 0, 0, 0, 0), "
        "(3, 1, 2, 1, 1, 200, 100, 50, 255, 10, 20, 30, 255), (4, 1, 2, 1, 2, 1, 2, 3, 0, 0, 0, 0, 0);"));
    registry_->SystemColor_Possible = ObjectManager::GetSystemTileColor(0);
    registry_->SystemColor_Impossible = ObjectManager::GetSystemTileColor(1);
    AddItem({310, "lamp", Type_ItemPlaceType::FUNITURETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
             Type_ItemFloorType::PROPS});
    AddItem({311, "shelf", Type_ItemPlaceType::FUNITURETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
             Type_ItemFloorType::FUNITURE, 3, 1});
  }
  static bool TileShown(QmPlacementObject* o) { return o->flatTile() && o->flatTile()->GetGameObject()->ActiveSelf(); }
  static float Alpha(QmPlacementObject* o) { return o->GetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::InGame).a; }
  static bool Touchable(QmPlacementObject* o) { return o->GetComponent<rt::Collider>()->Enabled(); }
};

TEST_F(FieldFlatViewTest, EachViewShowsPicturesFootprintsAndFadesByKind) {
  QmPlacementObject* chair = Add(100, 1, 1, {1, 1});
  QmPlacementObject* rug = Add(102, 2, 2, {4, 4});
  QmPlacementObject* lamp = Add(310, 3, 3, {8, 1});
  ASSERT_TRUE(chair->flatTile() && rug->flatTile() && lamp->flatTile());
  EXPECT_EQ(chair->flatTile()->furniture(), chair);
  EXPECT_EQ(chair->flatTile()->Color(), FromBytes(200, 100, 50, 255));
  EXPECT_TRUE(chair->flatTile()->ableFlatMode);
  EXPECT_FALSE(rug->flatTile()->ableFlatMode);   // a carpet's footprint is see-through
  EXPECT_FALSE(lamp->flatTile()->ableFlatMode);  // so is one whose table colour is
  for (QmPlacementObject* o : {chair, rug, lamp}) EXPECT_FALSE(TileShown(o));

  struct Row {
    QmPlacementObject* object;
    bool picture, tile, touchable;
    float alpha;
  };
  struct Case {
    ViewModeType mode;
    std::vector<Row> rows;
  };
  const std::vector<Case> cases = {
      {ViewModeType::FLAT, {{chair, false, true, false, 1.0f}, {rug, true, false, true, 0.3f}, {lamp, true, false, true, 1.0f}}},
      {ViewModeType::CARPET, {{chair, true, false, false, 0.3f}, {rug, true, false, true, 1.0f}, {lamp, true, false, true, 1.0f}}},
      {ViewModeType::NORMAL, {{chair, true, false, true, 1.0f}, {rug, true, false, true, 1.0f}, {lamp, true, false, true, 1.0f}}},
  };
  for (const Case& c : cases) {
    for (const Row& r : c.rows) r.object->SetViewMode(c.mode);
    for (const Row& r : c.rows) {
      const std::string what = r.object->GetGameObject()->Name() + " in mode " + std::to_string(static_cast<int>(c.mode));
      EXPECT_EQ(r.object->SpriteActive(), r.picture) << what;
      EXPECT_EQ(TileShown(r.object), r.tile) << what;
      EXPECT_EQ(Touchable(r.object), r.touchable) << what;
      EXPECT_FLOAT_EQ(Alpha(r.object), r.alpha) << what;
    }
  }
  EXPECT_EQ(rug->flatTile()->Color().a, 0.0f);

  // The attached object shows its picture and footprint in every view; the footprint's colour
  // follows whether it may stay where it is held.
  registry_->CurrentViewMode = ViewModeType::FLAT;
  chair->EditModeOn();
  ASSERT_EQ(registry_->attachObject(), chair);
  EXPECT_TRUE(chair->SpriteActive());
  EXPECT_TRUE(TileShown(chair));
  chair->SetFlatMode();
  EXPECT_TRUE(chair->SpriteActive());
  EXPECT_FLOAT_EQ(Alpha(chair), 1.0f);
  harness_.Step(1);
  EXPECT_EQ(chair->flatTile()->Color(), FromBytes(0, 255, 0, 128));
  chair->SetPosition(mgr_->GetWorldPosByTileCoord({8, 1}, eQmFieldZValue::Object));  // onto the lamp
  harness_.Step(1);
  EXPECT_TRUE(registry_->isItemOnImpossible);
  EXPECT_EQ(chair->flatTile()->Color(), FromBytes(255, 0, 0, 128));
}

TEST_F(FieldFlatViewTest, AFriendsHomeHasNoFootprintsSoPicturesStay) {
  registry_->SetCurFieldType(FieldType::FriendHome);
  QmPlacementObject* chair = Add(100, 1, 1, {1, 1});
  EXPECT_EQ(chair->flatTile(), nullptr);
  chair->SetFlatMode();
  EXPECT_TRUE(chair->SpriteActive());
  EXPECT_FLOAT_EQ(Alpha(chair), 1.0f);
}

TEST_F(FieldFlatViewTest, FootprintAreasAreSharedByKindAndSize) {
  const FlatTileAreaInfoKey a(eQmFieldObjectKind::Furniture_Floor, 2, 3), b(eQmFieldObjectKind::Furniture_Floor, 3, 2),
      c(eQmFieldObjectKind::Furniture_Floor, 2, 3);
  EXPECT_EQ(a.ToString(), "Furniture_Floor-2-3");
  EXPECT_FALSE(FlatTileAreaInfoKey_EqualityComparer::Instance(a, b));
  EXPECT_TRUE(FlatTileAreaInfoKey_EqualityComparer::Instance(a, c));

  Add(100, 1, 1, {1, 1});
  Add(100, 2, 2, {3, 3});
  EXPECT_EQ(FlatTileCtrl::AreaInfoDic().size(), 1u);
  QmPlacementObject* bench = Add(103, 3, 3, {5, 1});  // 1 x 3
  QmPlacementObject* shelf = Add(311, 4, 4, {5, 6});  // 3 x 1
  EXPECT_EQ(FlatTileCtrl::AreaInfoDic().size(), 3u);
  EXPECT_EQ(FlatTileCtrl::Make_Count, 4);
  EXPECT_EQ(FlatTileCtrl::Debug_Count, 4);
  // The footprint covers the object's tiles: a 1 x 3 one is three times as long one way.
  const auto& p = bench->flatTile()->RectPoints();
  const auto& q = shelf->flatTile()->RectPoints();
  EXPECT_NE(p, q);
  EXPECT_NEAR((p[1] - p[0]).Magnitude() * (p[2] - p[0]).Magnitude(), (q[1] - q[0]).Magnitude() * (q[2] - q[0]).Magnitude(),
              1e-3f);
}

TEST_F(FieldFlatViewTest, TheFootprintSharesTheObjectsFirstOrderAndAGapFollows) {
  QmPlacementObject* chair = Add(100, 1, 1, {1, 1});
  rt::MeshRenderer* tile = chair->flatTile()->TileRenderer();
  int32_t depth = 500;
  chair->SetSpriteDepth("Field", depth);
  EXPECT_EQ(tile->SortingOrder(), 500);
  EXPECT_EQ(tile->SortingLayerName(), "Field");
  EXPECT_EQ(chair->MyStartSortingOrder, 500);
  EXPECT_EQ(depth, chair->MyLastSortingOrder + Constants::FIELD_OBJECT_SPRITE_DEPTH_GAP);

  // A flat floor object on the floor layer puts its footprint under everything standing.
  chair->IsFlatFloor = true;
  chair->LastApplyRoomLayerKind = QmFieldDepthChecker::eLayerKind::Furniture_Floor;
  depth = 700;
  chair->SetSpriteDepth("Field", depth);
  EXPECT_EQ(tile->SortingLayerName(), "FieldFlat");
  EXPECT_EQ(tile->SortingOrder(), 700);

  // Back on its own layer; a layer set behind the footprint's back is named again by the next sort.
  chair->IsFlatFloor = false;
  depth = 900;
  chair->SetSpriteDepth("Field", depth);
  EXPECT_EQ(tile->SortingLayerName(), "Field");
  tile->SetSortingLayerName("Carpet");
  depth = 900;
  chair->SetSpriteDepth("Field", depth);
  EXPECT_EQ(tile->SortingLayerName(), "Field");
  EXPECT_EQ(tile->SortingOrder(), 900);

  // A renderer replaced is found again and takes the next sort's order.
  rt::GameObject* node = tile->GetGameObject();
  rt::Object::DestroyImmediate(tile);
  auto* fresh = node->AddComponent<rt::MeshRenderer>();
  EXPECT_EQ(chair->flatTile()->TileRenderer(), fresh);
  depth = 1100;
  chair->SetSpriteDepth("Field", depth);
  EXPECT_EQ(fresh->SortingLayerName(), "Field");
  EXPECT_EQ(fresh->SortingOrder(), 1100);
}

TEST_F(FieldFlatViewTest, OutlinesSurroundTheObjectsOnTheEditedObjectsSurface) {
  QmPlacementObject* chair = Add(100, 1, 1, {1, 1});
  QmPlacementObject* sofa = Add(101, 2, 2, {4, 4});
  chair->EditModeOn();
  ASSERT_EQ(registry_->attachObject(), chair);
  EXPECT_EQ(chair->outLine(), nullptr);  // the edited object gets none
  OutlineCtrl* outline = sofa->outLine();
  ASSERT_NE(outline, nullptr);
  rt::lines::Line* line = outline->line();
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(outline->outline()->ActiveSelf());
  EXPECT_EQ(line->SegmentCount(), 4);
  const std::vector<rt::Vector2>& pts = line->Points2();
  ASSERT_EQ(pts.size(), 8u);
  for (size_t i = 1; i < 8; i += 2) EXPECT_EQ(pts[i], pts[(i + 1) % 8]) << i;  // one closed loop
  EXPECT_EQ(line->Colors().front(), FromBytes(10, 20, 30, 255).ToColor32());
  EXPECT_EQ(outline->GetGameObject()->Name(), "Outline_101");

  // Moving the sofa's footprint redraws its outline where it stands.
  const rt::Vector2 before = pts[0];
  sofa->SetMyCoord({6, 6});
  sofa->CalculateAreaInfo();
  sofa->initOutLine();
  EXPECT_NE(outline->line()->Points2()[0], before);

  registry_->AllEditComplete();
  EXPECT_FALSE(outline->outline()->ActiveSelf());
  const int live = OutlineCtrl::Debug_Count;
  sofa->RemoveOutline();
  harness_.Step(1);
  EXPECT_EQ(OutlineCtrl::Debug_Count, live - 1);
  EXPECT_EQ(sofa->outLine(), nullptr);
}

// An outline shown again stands on its object's footprint whichever corners moved: a flip in
// place keeps the first corner and moves the other three.
TEST_F(FieldFlatViewTest, AnOutlineShownAgainFollowsAFlipInPlaceAsWellAsAMove) {
  QmPlacementObject* chair = Add(100, 1, 1, {1, 1});
  QmPlacementObject* shelf = Add(311, 2, 2, {4, 4});  // three tiles by one
  chair->EditModeOn();
  ASSERT_NE(shelf->outLine(), nullptr);
  struct Step {
    const char* what;
    TileCoord at;
    bool flip;
  };
  const Step steps[] = {
      {"flipped in place", {4, 4}, true}, {"flipped back", {4, 4}, false},        {"moved", {7, 5}, false},
      {"flipped there", {7, 5}, true},    {"nothing changed", {7, 5}, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    shelf->SetMyCoord(step.at);
    shelf->SetIsFlip(step.flip);
    shelf->CalculateAreaInfo();
    shelf->initOutLine();
    const std::array<rt::Vector3, 4> c = mgr_->GetAreaWorldCorners(shelf->AreaInfo, 1, false);
    const std::vector<rt::Vector2>& pts = shelf->outLine()->line()->Points2();
    ASSERT_EQ(pts.size(), 8u);
    for (size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(pts[2 * k], rt::Vector2(c[k].x, c[k].y)) << k;
      EXPECT_EQ(pts[2 * k + 1], rt::Vector2(c[(k + 1) % 4].x, c[(k + 1) % 4].y)) << k;
    }
  }
}

// Runs its hook once, when its node is switched off.
class OffHook : public rt::Component {
 public:
  std::function<void()> hook;

 protected:
  void OnDisable() override {
    if (!hook) return;
    auto run = std::move(hook);
    hook = nullptr;
    run();
  }
};

TEST_F(FieldFlatViewTest, AWholeHomesOutlinesAreShownAndHiddenThroughTheirCurrentHandles) {
  std::vector<QmPlacementObject*> objects;
  for (int i = 0; i < 75; ++i) objects.push_back(Add(100, 1 + i, 1 + i, {i % 10, i / 10}));
  objects[0]->EditModeOn();
  ASSERT_EQ(registry_->attachObject(), objects[0]);
  auto shown = [](QmPlacementObject* o) {
    OutlineCtrl* outline = o->outLine();
    if (!outline || !outline->outline()) return false;
    const bool on = outline->outline()->ActiveInHierarchy();
    // The line is drawn exactly while its node is on.
    EXPECT_EQ(outline->line()->GetComponent<rt::MeshRenderer>()->IsActiveAndEnabled(), on);
    return on;
  };
  EXPECT_FALSE(shown(objects[0]));
  for (size_t i = 1; i < objects.size(); ++i) EXPECT_TRUE(shown(objects[i])) << i;

  // One outline removed before the hide, one whose line's node went behind its handle, and a
  // hook on an early outline that, while the hide runs, removes a later object's outline and
  // makes another later one anew: the hide follows each object's handles as they stand.
  objects[20]->RemoveOutline();
  rt::Object::DestroyImmediate(objects[21]->outLine()->outline());
  OutlineCtrl* replaced = objects[60]->outLine();
  const rt::Ref<OutlineCtrl> replacedHandle = replaced;  // the pointer is freed with the outline
  auto* hook = objects[5]->outLine()->outline()->AddComponent<OffHook>();
  hook->hook = [&] {
    objects[45]->RemoveOutline();
    objects[60]->RemoveOutline();
    objects[60]->initOutLine();
  };
  registry_->HideOutlines();
  EXPECT_EQ(hook->hook, nullptr);
  EXPECT_EQ(objects[45]->outLine(), nullptr);
  ASSERT_NE(objects[60]->outLine(), nullptr);
  EXPECT_NE(objects[60]->outLine(), replaced);
  EXPECT_FALSE(replacedHandle);
  for (size_t i = 0; i < objects.size(); ++i) EXPECT_FALSE(shown(objects[i])) << i;

  // Shown again: every outline (the one made during the hide included, and the removed ones drawn
  // anew), none for the edited object nor for the one whose line's node is gone.
  registry_->SetOutlines();
  for (size_t i = 0; i < objects.size(); ++i) {
    const bool gone = i == 0 || i == 21;
    EXPECT_EQ(shown(objects[i]), !gone) << i;
  }
  harness_.Step(1);
  registry_->AllEditComplete();
  for (size_t i = 0; i < objects.size(); ++i) EXPECT_FALSE(shown(objects[i])) << i;
}

}  // namespace
}  // namespace field_placement_test
