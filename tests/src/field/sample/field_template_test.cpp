// The field template format: the sample home authored through the authoring operations, written
// as a template and instantiated again, keeps its grid, base status, areas, zones, markers and
// pictures; the instantiated home applies its status rules and the locked zone's tint.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <cstdlib>

#include "build_paths.h"
#include "engine_harness.h"
#include "field_camera_framing.h"
#include "../../gamedata_support.h"
#include "../../field_sample_sprites.h"
#include "field/grid/qm_field_area.h"
#include "field/sample/qm_field_template_writer.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/grid/qm_field_zone.h"
#include "field/objects/qm_field_object.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "field/placement/qm_field_shared_object.h"
#include "field/sample/qm_sample_home_field.h"
#include "field/sample/qm_sample_space_fields.h"
#include "field/sprites/qm_tk2d_field_sprite.h"
#include "foundation/util/qm_game_layers.h"
#include "gamedata/items/item_data.h"
#include "foundation/util/qm_template_assets.h"
#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/render/screen_capture.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/assets/asset.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/engine/templates/asset_refs.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/transform.h"

namespace {

using S = eQmTileStatus;

struct AreaView {
  eQmFieldAreaKind kind;
  TileCoord start, end;
  int32_t zone;
  std::string sprite;
  bool operator==(const AreaView&) const = default;
};

std::vector<AreaView> Areas(QmFieldTileMgr& mgr) {
  std::vector<AreaView> out;
  for (QmFieldArea* a : mgr.FieldAreas()) {
    const QmTk2dFieldSprite* s = a->FieldSprite.Get();
    out.push_back({a->Info.AreaKind, a->Info.StartCoord, a->Info.EndCoord, a->MyControlZoneID(), s ? s->spriteName() : ""});
  }
  return out;
}

class FieldTemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameLayers();
    collection_ = field_sample_test::SampleHomeSprites();
    ASSERT_NE(collection_, nullptr);
    rt::SetTemplateAssetResolver([this](const rt::AssetRequest& r) -> std::shared_ptr<rt::Object> {
      requests_.push_back(std::string(r.kind) + "|" + std::string(r.bundle) + "|" + std::string(r.name));
      return r.kind == "SpriteCollection" && r.name == QmSampleHome::kCollectionName ? collection_ : nullptr;
    });
  }
  void TearDown() override {
    for (rt::GameObject* go : {authored_, loaded_})
      if (go) rt::Object::DestroyImmediate(go);
    QmTemplateAssets::Install();
    rt::ResetGlobalState();
  }

  // Authors the home, writes it, drops the authored copy and instantiates the text.
  QmFieldTileMgr* AuthorWriteAndLoad() {
    std::string error;
    authored_ = QmSampleHome::Author(collection_, &error);
    EXPECT_NE(authored_, nullptr) << error;
    if (!authored_) return nullptr;
    text_ = WriteFieldTemplate(authored_, {QmSampleHome::kBundleName}, &error);
    EXPECT_FALSE(text_.empty()) << error;
    auto data = rt::TemplateData::Compile("Field_Home.template", text_, nullptr, &error);
    EXPECT_NE(data, nullptr) << error;
    if (!data) return nullptr;
    authored_->SetActive(false);  // the loaded copy's manager becomes the current one
    loaded_ = data->Instantiate();
    return loaded_ ? loaded_->GetComponent<QmFieldTileMgr>() : nullptr;
  }

  testing_support::EngineHarness harness_;
  std::shared_ptr<rt::sprites::SpriteCollectionData> collection_;
  std::vector<std::string> requests_;
  rt::GameObject* authored_ = nullptr;
  rt::GameObject* loaded_ = nullptr;
  std::string text_;
};

TEST_F(FieldTemplateTest, TheWrittenHomeLoadsBackAsAuthored) {
  QmFieldTileMgr* loaded = AuthorWriteAndLoad();
  ASSERT_NE(loaded, nullptr);
  QmFieldTileMgr* authored = authored_->GetComponent<QmFieldTileMgr>();
  EXPECT_EQ(QmFieldTileMgr::Get(), loaded);
  EXPECT_EQ(loaded->FieldID, QmSampleHome::kFieldId);
  EXPECT_EQ(loaded->RealStartCoord, QmSampleHome::kGridStart);
  EXPECT_EQ(loaded->RealEndCoord, QmSampleHome::kGridEnd);
  EXPECT_EQ(loaded->FieldWidth(), 29);
  EXPECT_EQ(loaded->FieldHeight(), 37);
  ASSERT_EQ(loaded->TileInfos.size(), authored->TileInfos.size());
  for (size_t i = 0; i < loaded->TileInfos.size(); ++i)
    ASSERT_EQ(loaded->TileInfos[i].Status, authored->TileInfos[i].Status) << i;
  // Every area with its kind, corners, zone and picture; the grid's records carry their own tiles.
  EXPECT_EQ(Areas(*loaded), Areas(*authored));
  EXPECT_EQ(Areas(*loaded).size(), 7u);
  EXPECT_EQ(loaded->GetTileInfo({-2, -12})->coordinate, TileCoord(-2, -12));
  // Zones by id with their preset, the lock group's condition, the zoom and the scroll markers.
  ASSERT_EQ(loaded->FieldZones().size(), 2u);
  for (const auto& [id, zone] : loaded->FieldZones()) EXPECT_EQ(zone->PresetState, eQmZoneState::Closed) << id;
  ASSERT_EQ(loaded->Visibles().size(), 1u);
  EXPECT_EQ(loaded->Visibles()[0]->GetUniqueZoneID(), QmSampleHome::kLockedZoneId);
  EXPECT_EQ(loaded->Visibles()[0]->DisplayKind, QmFieldVisible::eKind::ColorTint);
  EXPECT_EQ(loaded->Field_ZoomLimit, authored->Field_ZoomLimit);
  rt::Transform *lt = nullptr, *rb = nullptr;
  loaded->GetScrollLimit(lt, rb);
  ASSERT_TRUE(lt && rb);
  EXPECT_EQ(lt->GetGameObject()->GetTransform()->Parent(), loaded_->GetTransform());
  const std::array<rt::Vector3, 4> loadedCorners = loaded->GetScrollLimitCorners();  // a shared array
  const std::array<rt::Vector3, 4> authoredCorners = authored->GetScrollLimitCorners();
  EXPECT_EQ(loadedCorners, authoredCorners);
  EXPECT_FALSE(loadedCorners[0] == loadedCorners[2]);
  // The cushion of the template stands on its tiles with its seat, which the field lists.
  ASSERT_EQ(loaded->FieldStaticObjectList.size(), 1u);
  QmFieldObject* cushion = loaded->FieldStaticObjectList[0];
  EXPECT_EQ(cushion->MyCoord(), QmSampleHome::kCushionTile);
  EXPECT_EQ(cushion->AreaInfo.TileCount(), 4);
  ASSERT_EQ(loaded->FieldActionCtrlList.size(), 1u);
  QmFieldActionCtrl* seat = loaded->FieldActionCtrlList[0];
  EXPECT_EQ(seat->ParentOwner(), cushion);
  EXPECT_EQ(cushion->ActionCtrls().size(), 1u);
  EXPECT_EQ(seat->animStateName, "sitchairstart01");
  // Its drawn parts come through: the depth sort gives its sorting to them, the seat drawn over the picture.
  ASSERT_TRUE(cushion->MyDrawObject);
  EXPECT_EQ(cushion->MyDrawObject->GetTransform()->Parent(), cushion->GetTransform());
  EXPECT_NE(cushion->MyDrawObject->GetComponent<QmTk2dFieldSprite>(), nullptr);
  ASSERT_EQ(cushion->overDrawObjects.size(), 1u);
  EXPECT_EQ(cushion->overDrawObjects[0].Get(), seat->GetGameObject());
  // Pictures keep the corners they were fitted to, and their collection came through the asset
  // resolver by name and bundle.
  for (QmFieldArea* area : loaded->FieldAreas()) {
    const QmTk2dFieldSprite* sprite = area->FieldSprite.Get();
    if (!QmFieldAreaInfo::AreaKindIsImage(area->Info.AreaKind)) continue;
    ASSERT_NE(sprite, nullptr) << area->GetGameObject()->Name();
    EXPECT_EQ(sprite->Collection(), collection_);
    ASSERT_NE(sprite->GetMeshFilter(), nullptr);
    EXPECT_NE(sprite->GetMeshFilter()->SharedMesh(), nullptr);
  }
  EXPECT_EQ(requests_.front(), "SpriteCollection|field|HomeFieldSprites");
}

TEST_F(FieldTemplateTest, TheLoadedHomeAppliesItsStatusRulesAndTheLockedZonesTint) {
  QmFieldTileMgr* mgr = AuthorWriteAndLoad();
  ASSERT_NE(mgr, nullptr);
  // The player's records open zone 1; zone 2 keeps its preset.
  mgr->SetZoneState(QmSampleHome::kOpenZoneId, eQmZoneState::Opened);
  mgr->CalculateStatusByArea(false);
  mgr->UpdateZoneVisible();
  struct Case {
    TileCoord tile;
    int32_t areaBits;  // all of them set
    bool walkable;
    bool locked;
  };
  const Case cases[] = {
      {{5, 5}, Bits(S::RoomFloor), true, false},
      {{19, 17}, Bits(S::RoomFloor), true, false},
      {{5, 18}, Bits(S::RoomWallLeft), false, false},
      {{20, 5}, Bits(S::RoomWallRight), false, false},
      {{0, 5}, Bits(S::RoomFloor, S::Stair), true, false},
      {{5, -5}, Bits(S::RoomFloor), false, true},  // locked: nobody walks there
      {{20, -5}, Bits(S::RoomWallRight), false, true},
      {{-2, -12}, 0, false, false},  // the grid's margin
      {{11, 17}, Bits(S::RoomFloor, S::UnUsable), false, false},  // under the cushion
  };
  for (const Case& c : cases) {
    const QmFieldTileInfo* info = mgr->GetTileInfo(c.tile);
    ASSERT_NE(info, nullptr) << c.tile.ToString();
    EXPECT_EQ(info->StatusByArea & c.areaBits, c.areaBits) << c.tile.ToString();
    EXPECT_EQ(info->IsWalkableChar(), c.walkable) << c.tile.ToString();
    EXPECT_EQ(HasAny(info->StatusByArea, Bits(S::LockByZone, S::LockByZoneLeft, S::LockByZoneRight)), c.locked)
        << c.tile.ToString();
  }
  auto colourOf = [&](TileCoord tile) {
    for (QmFieldArea* area : mgr->CheckInAreas(tile, true, false, {eQmFieldAreaKind::Floor}))
      if (const QmTk2dFieldSprite* sprite = area->FieldSprite.Get()) return sprite->color();
    return rt::Color(0, 0, 0, 0);
  };
  EXPECT_EQ(colourOf({5, 5}), rt::Color::White());
  EXPECT_EQ(colourOf({5, -5}), rt::Color(0.5f, 0.5f, 0.5f, 1));
  // Bought: the lock goes and the tint with it.
  mgr->SetZoneState(QmSampleHome::kLockedZoneId, eQmZoneState::Opened);
  mgr->CalculateStatusByArea(false);
  mgr->UpdateZoneVisible();
  EXPECT_FALSE(HasAny(mgr->GetTileInfo({5, -5})->StatusByArea, Bits(S::LockByZone)));
  EXPECT_EQ(colourOf({5, -5}), rt::Color::White());
}

// A re-skin is taken back to the picture the template drew: a skin that is gone (a friend's home
// left, a skin stored) must not leave another area's picture on the wall.
TEST_F(FieldTemplateTest, AReskinTakenBackShowsTheTemplatesPicture) {
  QmFieldTileMgr* mgr = AuthorWriteAndLoad();
  ASSERT_NE(mgr, nullptr);
  const std::vector<AreaView> authored = Areas(*authored_->GetComponent<QmFieldTileMgr>());
  std::set<std::string> pictures;
  for (QmFieldArea* area : mgr->FieldAreas()) {
    if (!area->FieldSprite) continue;
    EXPECT_EQ(area->DefaultFieldSpriteName, area->FieldSprite->spriteName()) << area->GetGameObject()->Name();
    pictures.insert(area->DefaultFieldSpriteName);
    area->SetAreaSprite("home_floor_stone");
    area->SetAreaSprite("");
  }
  EXPECT_EQ(Areas(*mgr), authored);
  EXPECT_TRUE(pictures.count("home_wallpaper")) << "the walls keep their own picture";
}

// Every floor and wall skin of the sample catalogue draws on the home: an area given the skin's
// ResId shows that picture (a name the home's pictures lack leaves the old one on the area).
TEST_F(FieldTemplateTest, EverySampleFloorAndWallSkinHasItsPictureOnTheHome) {
  using Quenmar::GameData::DBC_ItemData;
  using Quenmar::GameData::Type_ItemPlaceSkinType;
  gamedata_test::ResetFramework();
  DBC_ItemData::Clear();
  ASSERT_TRUE(Quenmar::GameData::QmSqliteDBMgr::Instance()->MakeDefaultDBFile(
      false, gamedata_test::ReadSampleImage("GameData.bytes")));
  QmFieldTileMgr* mgr = AuthorWriteAndLoad();
  ASSERT_NE(mgr, nullptr);
  std::map<eQmFieldAreaKind, QmFieldArea*> areaOf;
  for (QmFieldArea* area : mgr->FieldAreas())
    if (area->FieldSprite) areaOf.emplace(area->Info.AreaKind, area);
  const auto* items = DBC_ItemData::GetAll();
  ASSERT_NE(items, nullptr);
  int checked = 0;
  for (const DBC_ItemData* item : *items) {
    if (!item || item->PlaceType != Quenmar::GameData::Type_ItemPlaceType::SKINTYPE) continue;
    // The backdrop skins dress no area of the home.
    if (item->PlaceSkinType != Type_ItemPlaceSkinType::FLOORSKIN && item->PlaceSkinType != Type_ItemPlaceSkinType::CEILINGSKIN)
      continue;
    SCOPED_TRACE("item " + std::to_string(item->ItemId()));
    QmFieldArea* area = areaOf[item->PlaceSkinType == Type_ItemPlaceSkinType::FLOORSKIN ? eQmFieldAreaKind::Floor
                                                                                        : eQmFieldAreaKind::Wall];
    ASSERT_NE(area, nullptr);
    area->SetAreaSprite(item->ResId());
    EXPECT_EQ(area->FieldSprite->spriteName(), item->ResId());
    area->SetAreaSprite("");
    ++checked;
  }
  EXPECT_GE(checked, 2) << "a floor and a wall skin at least";
  DBC_ItemData::Clear();
  gamedata_test::ResetFramework();
}

TEST_F(FieldTemplateTest, TheWriterRefusesWhatItCannotWrite) {
  std::string error;
  rt::GameObject* bare = rt::GameObject::Create("NoField");
  EXPECT_EQ(WriteFieldTemplate(bare, {"field"}, &error), "");
  EXPECT_NE(error.find("tile manager"), std::string::npos);
  rt::Object::DestroyImmediate(bare);
  // A picture that names no collection cannot be loaded again: the writer says which.
  authored_ = QmSampleHome::Author(collection_, &error);
  ASSERT_NE(authored_, nullptr) << error;
  rt::GameObject* loose = rt::GameObject::Create("Loose");
  loose->GetTransform()->SetParent(authored_->GetTransform(), false);
  loose->AddComponent<QmTk2dFieldSprite>();
  error.clear();
  EXPECT_EQ(WriteFieldTemplate(authored_, {"field"}, &error), "");
  EXPECT_NE(error.find("no collection"), std::string::npos) << error;
}

// What the build wrote: the bundle "field" holds the collection and the template, which
// compiles and wakes as the sample home.
TEST_F(FieldTemplateTest, TheBuiltFieldBundleHoldsTheSampleHome) {
  std::string error;
  auto bundle = rt::AssetBundle::LoadFromFile(std::string(QM_GAMEDATA_DIR) + "/field", &error);
  ASSERT_NE(bundle, nullptr) << error;
  auto built = rt::sprites::LoadSpriteCollection(*bundle, QmSampleHome::kCollectionName, &error);
  ASSERT_NE(built, nullptr) << error;
  collection_ = built;
  auto asset = std::dynamic_pointer_cast<rt::TemplateAsset>(bundle->LoadAsset(QmSampleHome::kTemplateName));
  ASSERT_NE(asset, nullptr) << rt::TemplateData::LastError();
  loaded_ = asset->Instantiate();
  ASSERT_NE(loaded_, nullptr);
  QmFieldTileMgr* mgr = loaded_->GetComponent<QmFieldTileMgr>();
  ASSERT_NE(mgr, nullptr);
  EXPECT_EQ(mgr->FieldID, QmSampleHome::kFieldId);
  EXPECT_EQ(mgr->FieldAreas().size(), 7u);
  EXPECT_EQ(mgr->FieldZones().size(), 2u);
  EXPECT_EQ(mgr->FieldAreas().front()->FieldSprite->Collection(), built);
}

// The plaza and the guild square as the build wrote them: the field list's sizes walkable, the
// spawn tiles the data names on their floors, benches that seat two and exits with their actions,
// all shared scenery a touch finds through its picture's middle.
TEST_F(FieldTemplateTest, TheBuiltFieldBundleHoldsThePlazaAndTheGuildSquare) {
  std::string error;
  auto bundle = rt::AssetBundle::LoadFromFile(std::string(QM_GAMEDATA_DIR) + "/field", &error);
  ASSERT_NE(bundle, nullptr) << error;
  collection_ = rt::sprites::LoadSpriteCollection(*bundle, QmSampleHome::kCollectionName, &error);
  ASSERT_NE(collection_, nullptr) << error;
  using Action = QmFieldActionCtrl::eActionType;
  struct Case {
    const char* name;
    int32_t fieldId;
    int side;  // the field list's EndX and EndY
    std::vector<TileCoord> spawns;  // FieldSpawnTileCoord's first tiles into this field
    size_t benches;
    std::vector<Action> exits;
  } cases[] = {
      {QmSampleSpaces::kPlazaTemplateName, 3, 24, {{10, 10}, {13, 12}, {2, 12}, {3, 13}}, 4,
       {Action::GoHome, Action::GoAssociation}},
      {QmSampleSpaces::kGuildSquareTemplateName, 5, 16, {{7, 7}, {9, 9}}, 2, {Action::GoHome}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto asset = std::dynamic_pointer_cast<rt::TemplateAsset>(bundle->LoadAsset(c.name));
    ASSERT_NE(asset, nullptr) << rt::TemplateData::LastError();
    if (loaded_) rt::Object::DestroyImmediate(loaded_);
    loaded_ = asset->Instantiate();
    QmFieldTileMgr* mgr = loaded_ ? loaded_->GetComponent<QmFieldTileMgr>() : nullptr;
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->FieldID, c.fieldId);
    mgr->CalculateStatusByArea(false);
    harness_.Step();  // the scenery starts and counts its spots
    auto walkable = [mgr](TileCoord t) { return mgr->GetTileWalkableWithArea(t, false); };
    for (TileCoord t : {TileCoord{0, 0}, TileCoord{c.side - 1, c.side - 1}, TileCoord{c.side / 2, 0}})
      EXPECT_TRUE(walkable(t)) << t.ToString();
    EXPECT_FALSE(walkable({c.side, c.side / 2})) << "outside the floor";
    for (TileCoord t : c.spawns) EXPECT_TRUE(walkable(t)) << t.ToString();
    size_t benches = 0;
    std::vector<Action> exits;
    std::set<int32_t> seatIndexes;
    for (QmFieldObject* object : mgr->FieldStaticObjectList) {
      // Its picture and its spots, which the depth sort writes.
      ASSERT_TRUE(object->MyDrawObject) << object->GetGameObject()->Name();
      EXPECT_NE(object->MyDrawObject->GetComponent<QmTk2dFieldSprite>(), nullptr);
      EXPECT_EQ(object->overDrawObjects.size(), object->ActionCtrls().size());
      // A tap: shared scenery takes it, once the ray meets its collider.
      EXPECT_NE(dynamic_cast<QmFieldSharedObject*>(object), nullptr) << object->GetGameObject()->Name();
      const auto* picture = object->MyDrawObject->GetComponent<QmTk2dFieldSprite>();
      if (picture && picture->GetRenderer()) {
        rt::Vector3 middle = picture->GetRenderer()->GetBounds().center;
        middle.z -= 50;
        rt::RaycastHit hit;
        EXPECT_TRUE(object->RayCast(QmFieldDepthChecker::eQmRayCastKind::Normal, rt::Ray(middle, rt::Vector3::Forward()), hit))
            << object->GetGameObject()->Name() << " is found by a touch on its picture";
      }
      ASSERT_FALSE(object->ActionCtrls().empty());
      if (dynamic_cast<const QmFieldSharedActionCtrl*>(object->ActionCtrls()[0].Get())) {
        ++benches;
        ASSERT_EQ(object->ActionCtrls().size(), 2u);
        EXPECT_EQ(object->AreaInfo.TileCount(), 2);
        for (const auto& seat : object->ActionCtrls()) {
          EXPECT_EQ(seat->ActionType, Action::TargetToAttach);
          const auto* shared = dynamic_cast<const QmFieldSharedActionCtrl*>(seat.Get());
          ASSERT_NE(shared, nullptr) << "a seat the channel can name";
          EXPECT_TRUE(seatIndexes.insert(shared->Index).second) << "indexes are the space's own";
        }
      } else {
        ASSERT_EQ(object->ActionCtrls().size(), 1u);
        exits.push_back(object->ActionCtrls()[0]->ActionType);
      }
    }
    EXPECT_EQ(benches, c.benches);
    EXPECT_EQ(exits, c.exits);
    // Drawn: the floor's picture inside, nothing outside. QM_SPACE_FIELD_PNG_DIR names a folder
    // to keep the pictures in (docs/plaza-field.png, docs/guild-square-field.png).
    rt::Screen::SetResolution(960, 720);
    auto* cameraObject = rt::GameObject::Create("Camera");
    auto* cam = cameraObject->AddComponent<rt::Camera>();
    cam->SetOrthographic(true);
    cam->SetBackgroundColor(rt::Color(0.16f, 0.18f, 0.22f, 1));
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (QmFieldArea* area : mgr->FieldAreas())
      for (const rt::Vector3& corner : mgr->GetAreaWorldCorners(area->Info, 1, true)) {
        minX = std::min(minX, corner.x), maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y), maxY = std::max(maxY, corner.y);
      }
    cameraObject->GetTransform()->SetPosition({(minX + maxX) / 2, (minY + maxY) / 2, -50});
    cam->SetOrthographicSize(std::max((maxY - minY) / 2, (maxX - minX) / 2 * 720 / 960) * 1.05f);
    auto shot = rt::ScreenCapture::CaptureCamera(*cam, rt::TextureFormat::RGB24);
    ASSERT_NE(shot, nullptr);
    auto pixelAt = [&](TileCoord tile) {
      const rt::Vector3 p =
          cam->WorldToScreenPoint(mgr->GetWorldPosByTileCoord(tile, eQmFieldZValue::Zero) + mgr->TileCenterDir());
      return shot->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const rt::Color32 floor = pixelAt({c.side / 2, c.side / 2 - 3}), outside = pixelAt({-2, c.side / 2});
    rt::Object::DestroyImmediate(cameraObject);
    EXPECT_GT(floor.r + floor.g + floor.b, 200) << "the floor is drawn";
    EXPECT_TRUE(std::abs(outside.r - 41) <= 1 && std::abs(outside.b - 56) <= 1) << "nothing beyond the floor";
    if (const char* dir = std::getenv("QM_SPACE_FIELD_PNG_DIR")) {
      const auto png = shot->EncodeToPNG();
      const std::string file = std::string(dir) + "/" + (c.fieldId == 3 ? "plaza-field.png" : "guild-square-field.png");
      EXPECT_FALSE(rt::WriteAllBytes(file, png.data(), png.size())) << file;
    }
  }
}

// The picture of the empty sample home as the build wrote it: zone 1 open as the sample login
// says, zone 2 locked and greyed. QM_HOME_FIELD_PNG names a file to keep it in
// (docs/home-field-empty.png).
TEST_F(FieldTemplateTest, TheEmptyHomeAsDrawn) {
  std::string error;
  auto bundle = rt::AssetBundle::LoadFromFile(std::string(QM_GAMEDATA_DIR) + "/field", &error);
  ASSERT_NE(bundle, nullptr) << error;
  collection_ = rt::sprites::LoadSpriteCollection(*bundle, QmSampleHome::kCollectionName, &error);
  ASSERT_NE(collection_, nullptr) << error;
  auto asset = std::dynamic_pointer_cast<rt::TemplateAsset>(bundle->LoadAsset(QmSampleHome::kTemplateName));
  ASSERT_NE(asset, nullptr);
  loaded_ = asset->Instantiate();
  QmFieldTileMgr* mgr = loaded_->GetComponent<QmFieldTileMgr>();
  ASSERT_NE(mgr, nullptr);
  mgr->SetZoneState(QmSampleHome::kOpenZoneId, eQmZoneState::Opened);
  mgr->CalculateStatusByArea(false);
  mgr->UpdateZoneVisible();

  rt::Screen::SetResolution(960, 720);
  rt::Camera* cam = testing_support::CameraFramedOnAreas(*mgr, 1.05f);
  rt::GameObject* go = cam->GetGameObject();
  auto shot = rt::ScreenCapture::CaptureCamera(*cam, rt::TextureFormat::RGB24);
  ASSERT_NE(shot, nullptr);
  auto pixelAt = [&](TileCoord tile) {
    const rt::Vector3 p = cam->WorldToScreenPoint(mgr->GetWorldPosByTileCoord(tile, eQmFieldZValue::Zero) + mgr->TileCenterDir());
    return shot->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  const rt::Color32 wood = pixelAt({8, 8}), stone = pixelAt({8, -6}), wall = pixelAt({8, 20}), outside = pixelAt({-2, 5});
  EXPECT_GT(wood.r, wood.b + 60) << "the open floor is wood";
  EXPECT_LT(stone.r, 130) << "the locked floor is greyed";
  EXPECT_LT(std::abs(static_cast<int>(stone.r) - static_cast<int>(stone.b)), 30) << "stone is grey";
  EXPECT_GT(wall.r, 180) << "the back wall is papered";
  const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
  EXPECT_TRUE(near(outside.r, 41) && near(outside.g, 46) && near(outside.b, 56)) << "nothing is drawn off the areas";
  if (const char* keep = std::getenv("QM_HOME_FIELD_PNG")) {
    const auto png = shot->EncodeToPNG();
    EXPECT_FALSE(rt::WriteAllBytes(keep, png.data(), png.size())) << keep;
  }
  rt::Object::DestroyImmediate(go);
}

}  // namespace
