/*
 * Sets up a small placement scene: a camera, a floor, the object registry with its pool, and seven
 * items whose rows and templates are made in code. To place an object, a test names an item id;
 * its row goes into a field record, the registry takes the record, and the object is found again
 * by its client key. Drags reach the registry as screen distances worked out through the same
 * camera. The floor must exist before a row is added, and a row before a record that names it.
 */
#pragma once
// A 10 x 10 room floor with the object registry and pool on it, item rows made here, and
// placed-object templates registered by name.

#include <map>
#include <memory>
#include <string>

#include "context/home/cd_field_object.h"
#include "engine_harness.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/object_pool_manager.h"
#include "field/placement/qm_placement_object.h"
#include "gamedata/items/item_data.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/transform.h"

namespace field_placement_test {

using Quenmar::GameData::DBC_ItemData;
using Quenmar::GameData::Ref_ItemType;
using Quenmar::GameData::Type_FarmType;
using Quenmar::GameData::Type_ItemFloorType;
using Quenmar::GameData::Type_ItemPlaceLocateType;
using Quenmar::GameData::Type_ItemPlaceType;

// Filled by position, as in {100, "chair"}, so the field order is part of its use and a new field
// belongs at the end. The defaults describe a movable 1 x 1 piece of floor furniture.
struct ItemSpec {
  int32_t id;
  std::string res;
  Type_ItemPlaceType place = Type_ItemPlaceType::FUNITURETYPE;
  Type_ItemPlaceLocateType locate = Type_ItemPlaceLocateType::FLOORTYPE;
  Type_ItemFloorType floor = Type_ItemFloorType::FUNITURE;
  int32_t w = 1, h = 1;
  bool move = true;
  eQmFieldObjectKind kind = eQmFieldObjectKind::Furniture_Floor;
  Type_FarmType farm = Type_FarmType::NOFARMTYPE;
  int32_t deco = 0;
};

class FieldPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::Screen::SetResolution(640, 480);
    camera_ = rt::GameObject::Create("Camera");
    camera_->SetTag("MainCamera");
    auto* cam = camera_->AddComponent<rt::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(8);
    camera_->GetTransform()->SetPosition({3, 3, -50});

    field_ = rt::GameObject::Create("Field");
    // Kept inactive until bounds, tiles and floor area are set, so nothing on it becomes active
    // half configured.
    field_->SetActive(false);
    mgr_ = field_->AddComponent<QmFieldTileMgr>();
    mgr_->RealStartCoord = {0, 0};
    // The end is one past the last tile, while the area below names its last tile: 0 to 9 on both
    // axes, which makes the 100 tile entries.
    mgr_->RealEndCoord = {10, 10};
    mgr_->TileInfos.resize(100);
    auto* areaObject = rt::GameObject::Create("Floor");
    areaObject->GetTransform()->SetParent(field_->GetTransform());
    areaObject->AddComponent<QmFieldArea>()->Info.Init(eQmFieldAreaKind::Floor, {0, 0}, {9, 9});
    field_->SetActive(true);
    // Tile status is worked out from the areas, so this runs only once the floor is attached and
    // active.
    mgr_->CalculateStatusByArea(false);

    scene_ = rt::GameObject::Create("Objects");
    registry_ = scene_->AddComponent<ObjectManager>();
    pool_ = scene_->AddComponent<ObjectPoolManager>();

    AddItem({100, "chair"});
    AddItem({101, "sofa", Type_ItemPlaceType::FUNITURETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
             Type_ItemFloorType::FUNITURE, 2, 2});
    AddItem({102, "rug", Type_ItemPlaceType::FUNITURETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
             Type_ItemFloorType::CARPET, 2, 2, true, eQmFieldObjectKind::Carpet});
    AddItem({103, "bench", Type_ItemPlaceType::FUNITURETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
             Type_ItemFloorType::FUNITURE, 1, 3});
    AddItem({104, "statue", Type_ItemPlaceType::FUNITURETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
             Type_ItemFloorType::FUNITURE, 1, 1, false});
    AddItem({105, "wallpaper", Type_ItemPlaceType::SKINTYPE});
    AddItem({106, "berry", Type_ItemPlaceType::PRODUCETYPE, Type_ItemPlaceLocateType::FLOORTYPE,
             Type_ItemFloorType::FUNITURE, 1, 1, true, eQmFieldObjectKind::CollectFarm, Type_FarmType::COLLECTTYPE});
  }

  // The objects go before the global reset, and both before the fixture's members, so the rows and
  // records outlive the objects placed from them.
  void TearDown() override {
    for (auto* go : {scene_, field_, camera_}) rt::Object::DestroyImmediate(go);
    rt::ResetGlobalState();
  }

  void AddItem(const ItemSpec& spec) {
    auto row = std::make_shared<DBC_ItemData>();
    row->SetItemId(spec.id);
    row->SetResId(spec.res);
    row->ItemType = Ref_ItemType::PLACEITEM;
    row->PlaceType = spec.place;
    row->PlaceLocate = spec.locate;
    row->FloorType = spec.floor;
    row->FarmType = spec.farm;
    row->SetPlaceWidth(spec.w);
    row->SetPlaceHeight(spec.h);
    row->SetIsMove(spec.move);
    row->SetIsFloor(true);
    row->SetIsGround(spec.floor == Type_ItemFloorType::CARPET);
    row->SetDecoPoint(spec.deco);
    items_[spec.id] = row;
    const eQmFieldObjectKind kind = spec.kind;
    // The registered function can run after this call, when the spec, often a temporary, is gone.
    // It therefore captures copies of the kind, the name and the tile centre.
    const rt::Vector3 centre = mgr_->TileCenterDir();
    QmPlacementTemplates::Register(spec.res, [kind, res = spec.res, centre] {
      auto* go = rt::GameObject::Create(res);
      go->SetActive(false);
      auto* placed = go->AddComponent<QmPlacementObject>();
      placed->ObjectKind = kind;
      // A touch target over the first tile's centre.
      auto* box = go->AddComponent<rt::BoxCollider>();
      // The box has the same size for every item: the 2 x 2 sofa can be touched only around its
      // first tile, not across its whole footprint.
      box->SetCenter(centre);
      box->SetSize({0.5f, 0.5f, 4.0f});
      return go;
    });
  }

  // Builds a record without registering it. An item id that was never passed to AddItem makes
  // items_.at throw.
  std::shared_ptr<CDFieldObject> Record(int32_t itemId, int64_t clientKey, int64_t uniqueKey, TileCoord tile,
                                        bool flip = false) {
    auto record = std::make_shared<CDFieldObject>(clientKey);
    record->Item_ID = itemId;
    record->FieldObject_UniqueKey = uniqueKey;
    record->baseTileCoord_X = tile.x;
    record->baseTileCoord_Y = tile.y;
    record->isFlip = flip;
    record->PrimeItemData(items_.at(itemId).get());
    return record;
  }

  // The result is looked up by client key, so each object in a test needs a key of its own.
  QmPlacementObject* Add(int32_t itemId, int64_t clientKey, int64_t uniqueKey, TileCoord tile, bool flip = false) {
    auto record = Record(itemId, clientKey, uniqueKey, tile, flip);
    records_.push_back(record);
    registry_->AddFurniture(record, false, true);
    return registry_->GetFurnitureByClientKey(clientKey);
  }

  rt::Camera* Cam() const { return camera_->GetComponent<rt::Camera>(); }
  rt::Vector3 TileCentreOnScreen(TileCoord t) {
    return Cam()->WorldToScreenPoint(mgr_->GetWorldPosByTileCoord(t, eQmFieldZValue::Object) + mgr_->TileCenterDir());
  }
  // The edit's drag of the attached object: the finger from the object's tile onto the target
  // tile, half way first, since the object jumps only when the finger crosses into another tile.
  void DragTo(TileCoord target) {
    // The start point is read after the press that begins the drag. OnDrag takes distances, not
    // positions, so the two halves add up: a target 60 pixels to the right is sent as 30 and 30.
    registry_->OnMouseDown();
    const rt::Vector3 to = TileCentreOnScreen(target);
    const rt::Vector3 from = registry_->mouseDownScreenPoint;
    registry_->OnDrag((to.x - from.x) * 0.5f, (to.y - from.y) * 0.5f);
    registry_->OnDrag((to.x - from.x) * 0.5f, (to.y - from.y) * 0.5f);
  }

  testing_support::EngineHarness harness_;
  rt::GameObject* camera_ = nullptr;
  rt::GameObject* field_ = nullptr;
  rt::GameObject* scene_ = nullptr;
  QmFieldTileMgr* mgr_ = nullptr;
  ObjectManager* registry_ = nullptr;
  ObjectPoolManager* pool_ = nullptr;
  std::map<int32_t, std::shared_ptr<DBC_ItemData>> items_;
  std::vector<std::shared_ptr<CDFieldObject>> records_;
};

}  // namespace field_placement_test
