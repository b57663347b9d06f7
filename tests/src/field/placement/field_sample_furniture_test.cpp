// The sample furniture, carpets, wall items and produce as data: every template packed at build
// time loads by its item row's name from the bundle of its kind, with its kind, body, seat and
// layer; names that are not one plain name never reach the bundles; a registered builder still
// comes first; and a placed object spawned from a record stands on its data template's body.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>


#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_load_asset.h"
#include "build_paths.h"
#include "../../gamedata_support.h"
#include "gamedata/world/farm_data.h"
#include "engine_log_capture.h"
#include "field/depth/qm_ngui_draw_rect_info.h"
#include "field/placement/qm_placed_block_body.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "../../field_placement_fixture.h"
#include "foundation/util/qm_game_layers.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/render/mesh.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/update_sleep.h"

namespace field_placement_test {
namespace {

void UseSampleBundles() {
  BuildInfo info;
  info.IsBundleLoad = true;
  QmLoadAsset::SetBuildInfo(info);
  QmAssetBundlesMgr::BaseDownloadingURL = QM_GAMEDATA_DIR;
}

struct SampleCase {
  const char* name;
  eBundleNameType bundle;
  eQmFieldObjectKind kind;
  rt::Color32 colour;
  float height;
  bool seat;
  // The crafting spot's kind (the item's CraftObjType: 1 wood, 6 cooking, 11 reform), 0 for none.
  int32_t craftType = 0;
  // The mode a spot of the kind UI_BeginMode begins, none for none.
  const char* beginsMode = nullptr;
};

const SampleCase kSamples[] = {
    {"obj_021", eBundleNameType::furnitures, eQmFieldObjectKind::Furniture_Floor, {196, 120, 80, 255}, 0.9f, false, 1},
    {"obj_022", eBundleNameType::furnitures, eQmFieldObjectKind::Furniture_Floor, {90, 130, 190, 255}, 0.7f, false, 6},
    {"obj_023", eBundleNameType::furnitures, eQmFieldObjectKind::Furniture_Floor, {120, 170, 90, 255}, 1.3f, false, 11},
    {"obj_024", eBundleNameType::furnitures, eQmFieldObjectKind::Furniture_Floor, {220, 190, 90, 255}, 0.6f, true},
    {"obj_025", eBundleNameType::furnitures, eQmFieldObjectKind::Furniture_Floor, {150, 100, 160, 255}, 1.1f, false},
    {"obj_026", eBundleNameType::furnitures, eQmFieldObjectKind::Furniture_Floor, {170, 60, 70, 255}, 0.04f, false},
    {"obj_027", eBundleNameType::furnitures, eQmFieldObjectKind::Furniture_Floor, {70, 120, 130, 255}, 0.04f, false},
    {"obj_028", eBundleNameType::furnitures, eQmFieldObjectKind::Furniture_Floor, {110, 80, 60, 255}, 1.6f, false},
    {"obj_029", eBundleNameType::furnitures, eQmFieldObjectKind::Furniture_Floor, {230, 130, 60, 255}, 0.8f, false},
    {"obj_030", eBundleNameType::furnitures, eQmFieldObjectKind::Furniture_Floor, {100, 100, 110, 255}, 1.0f, false, 0,
     "Room_Dress"},
    {"obj_031", eBundleNameType::FarmingObjs, eQmFieldObjectKind::Produce_Static, {110, 80, 50, 255}, 0.15f, false},
    {"obj_032", eBundleNameType::FarmingObjs, eQmFieldObjectKind::Produce_Static, {90, 160, 60, 255}, 0.5f, false},
    {"obj_033", eBundleNameType::FarmingObjs, eQmFieldObjectKind::Produce_Static, {200, 60, 60, 255}, 0.4f, false},
    {"obj_034", eBundleNameType::FarmingObjs, eQmFieldObjectKind::Produce_Static, {240, 200, 70, 255}, 0.4f, false},
    {"obj_035", eBundleNameType::FarmingObjs, eQmFieldObjectKind::Produce_Static, {60, 140, 70, 255}, 1.4f, false},
    {"obj_039", eBundleNameType::furnitures, eQmFieldObjectKind::Furniture_Wall, {200, 200, 220, 255}, 0.8f, false},
    {"obj_040", eBundleNameType::furnitures, eQmFieldObjectKind::Furniture_Floor, {160, 140, 110, 255}, 0.9f, false},
    {"obj_067", eBundleNameType::furnitures, eQmFieldObjectKind::Furniture_Floor, {60, 110, 200, 255}, 1.2f, false, 0,
     "Post_main"},
    {"obj_068", eBundleNameType::furnitures, eQmFieldObjectKind::Furniture_Floor, {140, 100, 60, 255}, 1.5f, false, 0,
     "Request"},
    {"obj_069", eBundleNameType::furnitures, eQmFieldObjectKind::Furniture_Floor, {240, 180, 50, 255}, 1.1f, false, 0,
     "Market"},
    {"obj_070", eBundleNameType::furnitures, eQmFieldObjectKind::Furniture_Floor, {200, 130, 170, 255}, 1.0f, false, 0,
     "Pet"},
    {"obj_071", eBundleNameType::furnitures, eQmFieldObjectKind::Furniture_Floor, {90, 170, 150, 255}, 1.3f, false, 0,
     "Shop_NPC"},
};

class FieldSampleFurnitureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameLayers();
    UseSampleBundles();
  }
  void TearDown() override {
    for (auto* go : made_) rt::Object::DestroyImmediate(go);
    rt::ResetGlobalState();
  }
  rt::GameObject* Make(const std::string& name, eBundleNameType bundle = eBundleNameType::None) {
    rt::GameObject* go = QmPlacementTemplates::Make(name, bundle);
    if (go) made_.push_back(go);
    return go;
  }
  testing_support::EngineHarness harness_;
  std::vector<rt::GameObject*> made_;
};

TEST_F(FieldSampleFurnitureTest, EverySampleTemplateLoadsFromTheBundleOfItsKind) {
  const int layer = rt::LayerMask::NameToLayer("BuildObject");
  ASSERT_GE(layer, 0);
  // Every load asks its bundle (the asset cache would answer by name alone).
  ObjectPoolManager::UseCachingLoad = false;
  for (const SampleCase& c : kSamples) {
    SCOPED_TRACE(c.name);
    rt::GameObject* go = Make(c.name, c.bundle);
    ASSERT_NE(go, nullptr);
    EXPECT_FALSE(go->ActiveSelf());  // the pool shows a copy when it spawns it
    auto* placed = go->GetComponent<QmPlacementObject>();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->ObjectKind, c.kind);
    EXPECT_NE(go->GetComponent<rt::BoxCollider>(), nullptr);
    rt::Transform* draw = go->GetTransform()->Find("Draw");
    ASSERT_NE(draw, nullptr);
    auto* body = draw->GetGameObject()->GetComponent<QmPlacedBlockBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Colour, c.colour);
    EXPECT_FLOAT_EQ(body->Height, c.height);
    EXPECT_NE(draw->GetGameObject()->GetComponent<rt::MeshFilter>(), nullptr);
    EXPECT_NE(draw->GetGameObject()->GetComponent<rt::MeshRenderer>(), nullptr);
    const auto spots = go->GetComponentsInChildren<QmFieldActionCtrl>(true);
    ASSERT_EQ(spots.size(), c.seat || c.craftType != 0 || c.beginsMode ? 1u : 0u);
    if (c.seat) {
      EXPECT_EQ(spots[0]->ActionType, QmFieldActionCtrl::eActionType::TargetToAttach);
      EXPECT_EQ(spots[0]->animStateName, "sitchairstart01");
    }
    if (c.craftType != 0) {
      // A crafting station's tap walks to this spot, which opens the station's recipes.
      EXPECT_EQ(spots[0]->ActionType, QmFieldActionCtrl::eActionType::Play_Crafting);
      EXPECT_EQ(spots[0]->CraftingType, c.craftType);
    }
    if (c.beginsMode) {
      // The dresser (the wardrobe), the mailbox, the request board, the market stall, the pet
      // house and the shop stand: a tap walks to this spot, which opens the object's windows.
      EXPECT_EQ(spots[0]->ActionType, QmFieldActionCtrl::eActionType::UI_BeginMode);
      EXPECT_EQ(spots[0]->UIMode, c.beginsMode);
    }
    // Drawn by the field camera only, on the layer the edit controls use too.
    EXPECT_EQ(go->Layer(), layer);
    for (int i = 0; i < go->GetTransform()->ChildCount(); ++i)
      EXPECT_EQ(go->GetTransform()->GetChild(i)->GetGameObject()->Layer(), layer);
    // Only its own kind's bundle holds it; without a kind both are asked.
    const eBundleNameType other =
        c.bundle == eBundleNameType::furnitures ? eBundleNameType::FarmingObjs : eBundleNameType::furnitures;
    EXPECT_EQ(Make(c.name, other), nullptr);
    EXPECT_NE(Make(c.name), nullptr);
  }
}

// Every seed the sample's plots offer in their seed lists has its crop's model in the produce
// bundle, which the list shows with the finger while the seed is dragged.
TEST_F(FieldSampleFurnitureTest, EverySeedOfTheSamplesPlotsHasACropModel) {
  ASSERT_TRUE(Quenmar::GameData::QmSqliteDBMgr::Instance()->MakeDefaultDBFile(
      false, gamedata_test::ReadSampleImage("GameData.bytes")));
  ObjectPoolManager::UseCachingLoad = false;
  int seeds = 0;
  using Quenmar::GameData::DBC_FarmData;
  const DBC_FarmData::List* rows = DBC_FarmData::GetAll();
  ASSERT_NE(rows, nullptr);
  for (const DBC_FarmData* row : *rows) {
    if (!row || row->FarmType != Quenmar::GameData::Type_FarmType::ONETOMULTITYPE) continue;
    SCOPED_TRACE(row->ResId());
    ++seeds;
    rt::GameObject* go = Make(row->ResId(), eBundleNameType::FarmingObjs);
    ASSERT_NE(go, nullptr) << "farm " << row->FarmId();
    EXPECT_NE(go->GetComponent<QmPlacementObject>(), nullptr);
    EXPECT_EQ(go->GetComponent<rt::BoxCollider>(), nullptr) << "the finger's model takes no touches";
    rt::Transform* draw = go->GetTransform()->Find("Draw");
    ASSERT_NE(draw, nullptr);
    EXPECT_NE(draw->GetGameObject()->GetComponent<QmPlacedBlockBody>(), nullptr);
  }
  EXPECT_GE(seeds, 2) << "the carrots and the apples";
  ObjectPoolManager::UseCachingLoad = true;
  DBC_FarmData::Clear();
}

TEST_F(FieldSampleFurnitureTest, NamesThatAreNoPlainNameNeverReachTheBundles) {
  testing_support::EngineLogCapture log;
  // Each would strip down to a packed template's name if it were cut at its last separator.
  for (const char* name : {"../obj_021", "furnitures/obj_021", "/obj_021", "x\\obj_021", "", "..", "C:obj_021"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Make(name, eBundleNameType::furnitures), nullptr);
  }
  EXPECT_EQ(Make("obj_999"), nullptr);
  EXPECT_NE(Make("obj_021"), nullptr);
}

TEST_F(FieldSampleFurnitureTest, ARegisteredBuilderComesBeforeTheDataAndCanBeTakenBack) {
  QmPlacementTemplates::Register("obj_021", [] { return rt::GameObject::Create("built"); });
  rt::GameObject* built = Make("obj_021");
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->Name(), "built");
  QmPlacementTemplates::Unregister("obj_021");
  rt::GameObject* data = Make("obj_021");
  ASSERT_NE(data, nullptr);
  EXPECT_NE(data->GetComponent<QmPlacementObject>(), nullptr);
}

TEST_F(FieldSampleFurnitureTest, WithoutBundlesNoTemplateIsMade) {
  QmLoadAsset::SetBuildInfo(std::nullopt);
  EXPECT_EQ(Make("obj_021"), nullptr);
}

class FieldSampleSpawnTest : public FieldPlacementTest {
 protected:
  // The rows of a 2 x 2 chair (22) and a one-tile stool (23) of the sample data's template.
  void AddChairAndStoolItems() {
    RegisterGameLayers();
    UseSampleBundles();
    AddItem({22, "obj_022", Type_ItemPlaceType::FUNITURETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
             Type_ItemFloorType::FUNITURE, 2, 2});
    AddItem({23, "obj_022", Type_ItemPlaceType::FUNITURETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
             Type_ItemFloorType::FUNITURE, 1, 1});
    QmPlacementTemplates::Unregister("obj_022");
  }
  // The chair and the stool placed and built.
  void PlaceChairAndStool() {
    AddChairAndStoolItems();
    chair_ = Add(22, 1, 11, {2, 2});
    stool_ = Add(23, 2, 12, {8, 3});
    ASSERT_NE(chair_, nullptr);
    ASSERT_NE(stool_, nullptr);
    harness_.Step(2);
  }
  QmPlacementObject* chair_ = nullptr;
  QmPlacementObject* stool_ = nullptr;
};

TEST_F(FieldSampleSpawnTest, ARecordOfASampleItemSpawnsItsDataTemplateFromThePool) {
  RegisterGameLayers();
  UseSampleBundles();
  AddItem({22, "obj_022", Type_ItemPlaceType::FUNITURETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
           Type_ItemFloorType::FUNITURE, 2, 2});
  AddItem({31, "obj_031", Type_ItemPlaceType::PRODUCETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
           Type_ItemFloorType::FUNITURE, 1, 1, true, eQmFieldObjectKind::Produce_Static});
  QmPlacementTemplates::Unregister("obj_022");  // the fixture's stand-ins go: the data is used
  QmPlacementTemplates::Unregister("obj_031");
  QmPlacementObject* chair = Add(22, 1, 11, {2, 2});
  QmPlacementObject* crop = Add(31, 2, 12, {6, 6});
  ASSERT_NE(chair, nullptr);
  ASSERT_NE(crop, nullptr);
  EXPECT_EQ(chair->LoadedBundleNameType, eBundleNameType::furnitures);
  EXPECT_EQ(crop->LoadedBundleNameType, eBundleNameType::FarmingObjs);
  EXPECT_EQ(crop->ObjectKind, eQmFieldObjectKind::Produce_Static);
  EXPECT_TRUE(chair->GetGameObject()->ActiveSelf());
  harness_.Step(2);
  // The body stands on the chair's 2 x 2 footprint once it is placed.
  auto* body = chair->GetTransform()->Find("Draw")->GetGameObject()->GetComponent<QmPlacedBlockBody>();
  ASSERT_NE(body, nullptr);
  auto* filter = body->GetGameObject()->GetComponent<rt::MeshFilter>();
  ASSERT_NE(filter->SharedMesh(), nullptr);
  EXPECT_EQ(filter->SharedMesh()->Vertices().size(), 12u);  // the top and the two sides facing the view
  EXPECT_NE(chair->GetComponentInChildren<QmFieldActionCtrl>(true), nullptr);

  // A copy taken back waits for the next spawn of the same template.
  ASSERT_TRUE(registry_->RemoveFurniture(chair, true));
  EXPECT_EQ(pool_->WaitingCount(), 1u);
  QmPlacementObject* again = Add(22, 3, 13, {2, 2});
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(pool_->WaitingCount(), 0u);
}

// A body gives its object's touch target the footprint's shape as soon as the object is placed:
// the balloon point found before the first frame (the field set-up's, kept while the object
// stands still) stands over that shape, a third of its height above its middle.
TEST_F(FieldSampleSpawnTest, ABalloonPointFoundAtPlacingStandsOverTheBodysShape) {
  AddChairAndStoolItems();
  for (const auto& [item, tile] : {std::pair{22, TileCoord{2, 2}}, std::pair{23, TileCoord{8, 3}}}) {
    SCOPED_TRACE(item);
    QmPlacementObject* placed = Add(item, item, item + 10, tile);
    ASSERT_NE(placed, nullptr);
    const rt::Vector3 atPlacing = placed->BalloonPosition();
    harness_.Step(2);
    const rt::Bounds shape = placed->GetComponent<rt::BoxCollider>()->GetBounds();
    const rt::Vector3 overShape = shape.center + rt::Vector3{0, shape.Size().y / 3, 0};
    EXPECT_LT((atPlacing - overShape).Magnitude(), 1e-4f);
    EXPECT_LT((placed->BalloonPosition() - overShape).Magnitude(), 1e-4f) << "the point kept since";
  }
}

// A body keeps its owner between frames, but one moved under another placed object stands on
// the footprint of the one it is under now, also where the move is one link further up.
TEST_F(FieldSampleSpawnTest, ABodyMovedUnderAnotherObjectStandsOnThatObjectsFootprint) {
  ASSERT_NO_FATAL_FAILURE(PlaceChairAndStool());
  QmPlacementObject* chair = chair_;
  QmPlacementObject* stool = stool_;
  rt::GameObject* draw = chair->GetTransform()->Find("Draw")->GetGameObject();
  auto* filter = draw->GetComponent<rt::MeshFilter>();
  ASSERT_NE(filter->SharedMesh(), nullptr);
  auto width = [&] {  // of the footprint, in the body's own space
    float lo = 1e9f, hi = -1e9f;
    for (const rt::Vector3& v : filter->SharedMesh()->Vertices()) {
      lo = std::min(lo, v.x);
      hi = std::max(hi, v.x);
    }
    return hi - lo;
  };
  const float onChair = width();
  rt::GameObject* holder = rt::GameObject::Create("holder");
  holder->SetParent(chair->GetGameObject(), false);
  draw->SetParent(holder, false);
  harness_.Step(1);
  EXPECT_FLOAT_EQ(width(), onChair) << "still the chair's";
  holder->SetParent(stool->GetGameObject(), false);  // the link above the body's parent moves
  harness_.Step(1);
  EXPECT_GT(std::abs(width() - onChair), 0.01f) << "built on the stool's one tile";
  draw->SetParent(chair->GetGameObject(), false);
  harness_.Step(1);
  EXPECT_FLOAT_EQ(width(), onChair);
}

// A window that frames an object in the field (the crafting list's close-up) reads the drawn
// rectangle drawn art carries; a body gives its object its own bounds as that rectangle, centred
// on the body and as wide as its larger side, and keeps it with the footprint it stands on.
TEST_F(FieldSampleSpawnTest, ABodyGivesItsObjectTheRectangleAWindowFramesItBy) {
  ASSERT_NO_FATAL_FAILURE(PlaceChairAndStool());
  QmPlacementObject* chair = chair_;
  QmPlacementObject* stool = stool_;
  rt::GameObject* draw = chair->GetTransform()->Find("Draw")->GetGameObject();
  auto* renderer = draw->GetComponent<rt::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  auto expectFramed = [&](const char* what) -> float {
    SCOPED_TRACE(what);
    const QmNGUIDrawRectInfo* rect = chair->GetNGUIDrawRectInfo(eNGUIRectKind::Large, false);
    EXPECT_NE(rect, nullptr);
    if (!rect) return -1;
    const rt::Bounds b = renderer->GetBounds();
    const rt::Vector3 centre = chair->GetTransform()->InverseTransformPoint(b.center);
    EXPECT_NEAR((rect->minPos.x + rect->maxPos.x) / 2, centre.x, 1e-3f);
    EXPECT_NEAR((rect->minPos.y + rect->maxPos.y) / 2, centre.y, 1e-3f);
    EXPECT_NEAR(rect->maxPos.x - rect->minPos.x, std::max(b.Size().x, b.Size().y), 1e-3f);
    return rect->maxPos.x - rect->minPos.x;
  };
  const float onChair = expectFramed("on the chair's footprint");
  draw->SetParent(stool->GetGameObject(), false);
  harness_.Step(1);
  const QmNGUIDrawRectInfo* rect = chair->GetNGUIDrawRectInfo(eNGUIRectKind::Large, false);
  ASSERT_NE(rect, nullptr) << "the chair keeps the one it had";
  EXPECT_NEAR(rect->maxPos.x - rect->minPos.x, onChair, 1e-3f);
  draw->SetParent(chair->GetGameObject(), false);
  harness_.Step(1);
  EXPECT_NEAR(expectFramed("back on the chair"), onChair, 1e-3f);
  EXPECT_NE(stool->GetNGUIDrawRectInfo(eNGUIRectKind::Large, false), nullptr) << "the stool's own body framed it";
}

// The views fade a body through its owner's in-game colour, as they fade a sprite: the carpet
// view shows the furniture see-through, and the normal view brings it back.
TEST_F(FieldSampleSpawnTest, ABodyTakesItsOwnersTint) {
  RegisterGameLayers();
  UseSampleBundles();
  AddItem({22, "obj_022", Type_ItemPlaceType::FUNITURETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
           Type_ItemFloorType::FUNITURE, 2, 2});
  QmPlacementTemplates::Unregister("obj_022");
  QmPlacementObject* chair = Add(22, 1, 11, {2, 2});
  ASSERT_NE(chair, nullptr);
  harness_.Step(2);
  auto* filter = chair->GetTransform()->Find("Draw")->GetGameObject()->GetComponent<rt::MeshFilter>();
  auto topAlpha = [&] {
    const auto& colours = filter->SharedMesh()->Colors32();
    return colours.empty() ? -1 : static_cast<int>(colours.back().a);
  };
  ASSERT_NE(filter->SharedMesh(), nullptr);
  EXPECT_EQ(topAlpha(), 255);
  chair->SetAlpha(0.3f);
  harness_.Step(1);
  EXPECT_EQ(topAlpha(), 76);
  EXPECT_EQ(filter->SharedMesh()->Colors32().back().b, 190) << "the colour itself stays under a white tint";
  chair->SetAlpha(1.0f);
  harness_.Step(1);
  EXPECT_EQ(topAlpha(), 255);
}

// A body that has drawn sleeps through still frames, and each of its owner's setters of what it
// draws from (tile, flip, spawn type, tint) wakes it to draw again in the next frame.
TEST_F(FieldSampleSpawnTest, AStillBodySleepsUntilItsOwnerSetsWhatItDrawsFrom) {
  ASSERT_NO_FATAL_FAILURE(PlaceChairAndStool());
  QmPlacementObject* chair = chair_;
  auto* body = chair->GetTransform()->Find("Draw")->GetGameObject()->GetComponent<QmPlacedBlockBody>();
  ASSERT_NE(body, nullptr);
  auto* filter = body->GetGameObject()->GetComponent<rt::MeshFilter>();
  ASSERT_NE(filter->SharedMesh(), nullptr);
  EXPECT_TRUE(rt::LateUpdateAsleep(*body));
  const rt::Mesh* drawn = filter->SharedMesh().get();
  harness_.Step(3);
  EXPECT_EQ(filter->SharedMesh().get(), drawn) << "a still frame draws nothing";
  using Spawn = QmFieldDepthChecker::eQmSpawnType;
  struct Case {
    const char* what;
    std::function<void()> set;
  };
  const TileCoord at = chair->MyCoord();
  const bool flip = chair->IsFlip();
  const std::vector<Case> cases = {
      {"another tile", [&] { chair->SetMyCoord({at.x + 2, at.y + 1}); }},
      {"flipped", [&] { chair->SetIsFlip(!flip); }},
      {"shown in a window", [&] { chair->SetSpawnType(Spawn::UI); }},
      {"back on the field", [&] { chair->SetSpawnType(Spawn::Field); }},
      {"faded", [&] { chair->SetAlpha(0.3f); }},
      {"tinted in the field", [&] { chair->SetSpriteVisibleColor(QmFieldDepthChecker::eVisibleColor::Field, {1, 0.5f, 0.5f, 1}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    drawn = filter->SharedMesh().get();
    c.set();
    EXPECT_FALSE(rt::LateUpdateAsleep(*body));
    harness_.Step(1);
    EXPECT_NE(filter->SharedMesh().get(), drawn) << "drawn again";
    EXPECT_TRUE(rt::LateUpdateAsleep(*body)) << "and asleep again";
  }
}

// A press anywhere on a drawn block picks its object, at its foot and its top as at its middle,
// and one beside it does not; where two blocks are drawn over each other the one drawn in front
// is picked, also after a re-filing of the drawables that left the sort's order, and beside the
// top face, inside the block's rectangle, the one drawn behind it there.
TEST_F(FieldSampleSpawnTest, APressPicksAPlacedBlockWhereverItIsDrawn) {
  RegisterGameLayers();
  UseSampleBundles();
  // The sample's wardrobe (its tallest furniture) and a low stool further back, whose picture
  // shows beside the wardrobe's top.
  AddItem({72, "obj_072", Type_ItemPlaceType::FUNITURETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
           Type_ItemFloorType::FUNITURE, 2, 2});
  AddItem({24, "obj_024", Type_ItemPlaceType::FUNITURETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
           Type_ItemFloorType::FUNITURE, 1, 1});
  QmPlacementTemplates::Unregister("obj_072");
  QmPlacementTemplates::Unregister("obj_024");
  QmPlacementObject* tall = Add(72, 1, 11, {4, 4});
  QmPlacementObject* low = Add(24, 2, 12, {7, 9});
  ASSERT_NE(tall, nullptr);
  ASSERT_NE(low, nullptr);
  harness_.Step(2);
  // The field's sort files them in their drawing order, which the touch walks from the front.
  QmFieldDepthChecker::SettingDepth(QmFieldDepthChecker::eSettingDepthOption::Field |
                                    QmFieldDepthChecker::eSettingDepthOption::CalculateLayerKind);
  QmFieldDepthChecker::UpdateSettingDepth();
  ASSERT_GT(tall->MyStartSortingOrder, low->MyStartSortingOrder) << "the wardrobe is drawn over the stool";
  const float height = tall->GetTransform()->Find("Draw")->GetGameObject()->GetComponent<QmPlacedBlockBody>()->Height;
  const rt::Bounds drawn =
      tall->GetTransform()->Find("Draw")->GetGameObject()->GetComponent<rt::MeshRenderer>()->GetBounds();
  rt::Vector3 left = tall->GetPositionForFlatTile()[0];  // the footprint's left corner
  for (const rt::Vector3& corner : tall->GetPositionForFlatTile())
    if (corner.x < left.x) left = corner;
  const float x = drawn.center.x, z = drawn.center.z;
  struct Case {
    const char* where;
    rt::Vector3 at;
    QmPlacementObject* picked;
  };
  const Case cases[] = {
      {"the foot of the front corner", {x, drawn.Min().y + 0.05f, z}, tall},
      {"the middle", {x, drawn.center.y, z}, tall},
      {"the top of the back corner", {x, drawn.Max().y - 0.05f, z}, tall},
      {"the left side, low", {left.x + 0.05f, left.y, z}, tall},
      {"the left side's top, over the stool", {left.x + 0.13f, left.y + height - 0.1f, z}, tall},
      {"beside the top face, on the stool", {left.x + 0.13f, left.y + height + 0.12f, z}, low},
      {"beside the top face, on nothing", {drawn.Max().x - 0.13f, left.y + height + 0.12f, z}, nullptr},
      {"below the foot", {x, drawn.Min().y - 0.05f, z}, nullptr},
      {"beside the left side", {drawn.Min().x - 0.05f, drawn.center.y, z}, nullptr},
  };
  auto pressEach = [&](const char* when) {
    SCOPED_TRACE(when);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.where);
      const rt::Vector3 screen = Cam()->WorldToScreenPoint(c.at);
      EXPECT_EQ(QmFieldDepthChecker::ShotRayCastToDepthCheker(screen, QmFieldDepthChecker::eQmRayCastKind::Normal),
                c.picked);
    }
  };
  pressEach("after the sort");
  // A re-filing without a sort (as the edit's store of an object asks) files the wardrobe, made
  // first, before the stool, while the field still draws the orders of the sort.
  QmFieldDepthChecker::SettingDepth(QmFieldDepthChecker::eSettingDepthOption::CalculateLayerKind);
  QmFieldDepthChecker::UpdateSettingDepth();
  pressEach("after a re-filing");
}

// A food table has two bodies, the table and its empty plate (shown in turn): a press on either
// end of the shown table picks it, whichever body was drawn last.
TEST_F(FieldSampleSpawnTest, APressPicksAFoodTableAtItsTopAndFoot) {
  RegisterGameLayers();
  UseSampleBundles();
  AddItem({40, "obj_040", Type_ItemPlaceType::FUNITURETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
           Type_ItemFloorType::FUNITURE, 2, 2});
  QmPlacementTemplates::Unregister("obj_040");
  QmPlacementObject* table = Add(40, 1, 11, {4, 4});
  ASSERT_NE(table, nullptr);
  harness_.Step(2);
  QmFieldDepthChecker::SettingDepth(QmFieldDepthChecker::eSettingDepthOption::Field |
                                    QmFieldDepthChecker::eSettingDepthOption::CalculateLayerKind);
  QmFieldDepthChecker::UpdateSettingDepth();
  rt::GameObject* drawn = table->MyDrawObject.Get();
  ASSERT_NE(drawn, nullptr);
  ASSERT_TRUE(drawn->ActiveInHierarchy());
  const rt::Bounds b = drawn->GetComponent<rt::MeshRenderer>()->GetBounds();
  const std::pair<const char*, float> cases[] = {
      {"the foot", b.Min().y + 0.05f}, {"the middle", b.center.y}, {"the top", b.Max().y - 0.05f}};
  for (const auto& [where, y] : cases) {
    SCOPED_TRACE(where);
    const rt::Vector3 screen = Cam()->WorldToScreenPoint({b.center.x, y, b.center.z});
    EXPECT_EQ(QmFieldDepthChecker::ShotRayCastToDepthCheker(screen, QmFieldDepthChecker::eQmRayCastKind::Normal), table);
  }
}

}  // namespace
}  // namespace field_placement_test
