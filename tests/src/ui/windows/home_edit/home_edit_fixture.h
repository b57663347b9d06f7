#pragma once
// A home being edited: a 10 x 10 home floor with the object registry and pool on it, the sample
// placed-object templates registered by name, a small item table, the player with a saved home
// (a sofa at 4,4 carrying a vase, a chair at 1,1, a second chair at 7,7) and an inventory of two
// chairs, one rug and three lamps, and the edit bar made in code. The home edit windows are
// wired as the client wires them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../../home_world_fake.h"
#include "../../../gamedata_support.h"
#include "context/client_data.h"
#include "context/edit/cd_edit_mode.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "engine_harness.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/placement/object_manager.h"
#include "field/placement/object_pool_manager.h"
#include "field/placement/qm_field_skin_manager.h"
#include "field/placement/qm_placement_object.h"
#include "flow/wiring/qm_client_wiring.h"
#include "home_edit_templates.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/transform.h"
#include "ui_base/framework/modes/qm_ui_mode.h"
#include "ui/windows/home_edit/qm_ui_room_edit_handler.h"
#include "ui/windows/home_edit/qm_ui_window_room_bottom_edit.h"

namespace home_edit_test {

// Items: 100 chair (deco 3), 101 sofa 2 x 2 (deco 5), 102 rug, 103 lamp, 104 a statue that may
// not move, 105 wallpaper (a skin), 106 berries (a collect farm), 107 wheat (a farm plot), 108 a
// gloomy crate of deco -500, 110 a cake of three portions. Every item sells for 10 gold; only
// chairs and statues take inventory slots (the inventory has none free).
inline constexpr const char* kItems = R"(
INSERT INTO ItemData (ItemId, Name_Jpn, ItemType, PlaceType, PlaceLocate, FloorType, IsFloor, IsGround, IsMove, IsSell,
  IsStore, PlaceWidth, PlaceHeight, ResId, DecoPoint, SellPriceType, SellPriceValue, FarmType, MaxStack, UseSlot) VALUES
  (100, 'Chair', 2, 0, 0, 0, 1, 0, 1, 1, 1, 1, 1, 'chair', 3, 0, 10, 0, 99, 1),
  (101, 'Sofa', 2, 0, 0, 0, 1, 0, 1, 1, 1, 2, 2, 'sofa', 5, 0, 10, 0, 99, 0),
  (102, 'Rug', 2, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 'rug', 1, 0, 10, 0, 99, 0),
  (103, 'Lamp', 2, 0, 0, 0, 1, 0, 1, 1, 1, 1, 1, 'lamp', 1, 0, 10, 0, 99, 0),
  (104, 'Statue', 2, 0, 0, 0, 1, 0, 0, 1, 1, 1, 1, 'statue', 1, 0, 10, 0, 99, 1),
  (105, 'Wallpaper', 2, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 'wallpaper', 1, 0, 10, 0, 99, 0),
  (106, 'Berries', 2, 2, 0, 0, 1, 0, 1, 1, 1, 1, 1, 'berry', 0, 0, 10, 4, 99, 0),
  (107, 'Wheat', 2, 2, 0, 0, 1, 0, 1, 1, 1, 1, 1, 'wheat', 0, 0, 10, 1, 99, 0),
  (108, 'Crate', 2, 0, 0, 0, 1, 0, 1, 1, 1, 1, 1, 'crate', -500, 0, 10, 0, 99, 0),
  (110, 'Cake', 2, 0, 0, 0, 1, 0, 1, 1, 1, 1, 1, 'cake', 1, 0, 10, 0, 99, 0);
UPDATE ItemData SET Eatable = 1, EatableCnt = 3 WHERE ItemId = 110;
INSERT INTO PriceType (Value, Name_Jpn) VALUES (0, 'Gold'), (1, 'Cash');
INSERT INTO FieldList (FieldId, FieldType, BuyPriceType) VALUES (1, 0, 99), (50, 2, 0), (51, 2, 0);
UPDATE FieldList SET MaxLv = 3, MaxDecoPointEachLevelList = '1500|3000|4500', UpgradeMat1ItemIdList = '100|100',
  Upgrademat1ItemCntList = '1|2', UpgradeMat2ItemIdList = '999|103', Upgrademat2ItemCntList = '1|1',
  UpgradePriceTypeList = '0|1', UpgradePriceValue = '500|20' WHERE FieldId = 50;
INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0), (1, 1), (2, 2), (3, 3);
)";

// Room field 50 rises to level 3: level 1 needs one chair and an item without a row for 500
// gold, level 2 two chairs and a lamp for 20 cash.
// The saved home's objects: server keys 11 (sofa at 4,4), 12 (a vase-chair standing on the sofa,
// one tile into it), 13 (chair at 1,1), 14 (chair at 7,7).
inline std::vector<std::shared_ptr<UserFieldObject>> SavedObjects() {
  auto object = [](int64_t id, int32_t itemId, int32_t x, int32_t y, int64_t parent = 0) {
    auto o = std::make_shared<UserFieldObject>();
    o->id = id;
    o->itemId = itemId;
    o->zoneSeq = 16;
    o->posX = x;
    o->posY = y;
    o->parentId = parent;
    return o;
  };
  return {object(11, 101, 4, 4), object(12, 100, 1, 0, 11), object(13, 100, 1, 1), object(14, 100, 7, 7)};
}

// The bar's template with its rows' template, made below parent and hidden.
inline QmUIWindowRoomBottomEdit* MakeBar(rt::GameObject* parent) {
  return MakeWindowWithRows<QmUIWindowRoomBottomEdit>(parent, "Room_Hud_BottomEdit");
}

// The floor, the registry and the templates; the tables and the player.
class HomeEditStage {
 public:
  void Build() {
    rt::Screen::SetResolution(640, 480);
    camera_ = rt::GameObject::Create("Camera");
    camera_->SetTag("MainCamera");
    auto* cam = camera_->AddComponent<rt::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(8);
    camera_->GetTransform()->SetPosition({3, 3, -50});

    field_ = rt::GameObject::Create("Field");
    field_->SetActive(false);
    tiles_ = field_->AddComponent<QmFieldTileMgr>();
    tiles_->RealStartCoord = {0, 0};
    tiles_->RealEndCoord = {10, 10};
    tiles_->TileInfos.resize(100);
    auto* areaObject = rt::GameObject::Create("Floor");
    areaObject->GetTransform()->SetParent(field_->GetTransform());
    areaObject->AddComponent<QmFieldArea>()->Info.Init(eQmFieldAreaKind::Floor, {0, 0}, {9, 9});
    field_->SetActive(true);
    tiles_->CalculateStatusByArea(false);

    scene_ = rt::GameObject::Create("Objects");
    registry_ = scene_->AddComponent<ObjectManager>();
    scene_->AddComponent<ObjectPoolManager>();
    skins_ = scene_->AddComponent<QmFieldSkinManager>();
    const rt::Vector3 centre = tiles_->TileCenterDir();
    for (const char* res : {"chair", "sofa", "rug", "lamp", "statue", "wallpaper", "berry", "wheat", "crate", "cake"}) {
      QmPlacementTemplates::Register(res, [res = std::string(res), centre] {
        auto* go = rt::GameObject::Create(res);
        go->SetActive(false);
        auto* placed = go->AddComponent<QmPlacementObject>();
        placed->ObjectKind = eQmFieldObjectKind::Furniture_Floor;
        auto* box = go->AddComponent<rt::BoxCollider>();
        box->SetCenter(centre);
        box->SetSize({0.5f, 0.5f, 4.0f});
        return go;
      });
    }

    std::string script;
    for (const Quenmar::GameData::DBC_TableInfo* info : Quenmar::GameData::DBC_AllTables()) {
      script += Quenmar::GameData::DBC_CreateTableSql(*info);
      info->clear();
    }
    gamedata_test::UseTextImage({script + kItems + extraSql});

    root_ = std::make_shared<ClientData>();
    ClientData::SetCurrent(root_);
    user_ = root_->MyData.get();
    UserFieldData saved = home_test::OneZoneHome(SavedObjects());
    user_->Home->SetByDB(&saved, nullptr, false);
    user_->Inventory->AddStackItem(100, 2);
    user_->Inventory->AddStackItem(102, 1);
    user_->Inventory->AddStackItem(103, 3);
    UserMoney money;
    money.gold = 1000;
    money.heart = 5;
    user_->Profile->SetByDB(&money);

    QmWireWindowsHomeEdit();
    QmWireSharedAnswers();  // the answers several families share
    barObject_ = rt::GameObject::Create("Room_Hud_BottomEdit");
    bar_ = barObject_->AddComponent<QmUIWindowRoomBottomEdit>();
  }

  void Destroy() {
    for (auto* go : {buttons_, barObject_, scene_, field_, camera_})
      if (go) rt::Object::DestroyImmediate(go);
    ClientData::SetCurrent(nullptr);
    gamedata_test::ResetFramework();
  }

  // Begins a home edit as the bar's show does; the field build then shows the working field.
  void BeginEdit(testing_support::EngineHarness& harness) {
    QmUIMode::Begin(eQmUIMode::RoomEdit, 0);
    bar_->InitRoomEditMode(false);
    harness.Step(15);
  }

  // A handler on a button of its own, clicked once.
  void Click(RoomEditButtonType type) {
    if (!buttons_) buttons_ = rt::GameObject::Create("Btn");
    auto* handler = buttons_->AddComponent<QmUIRoomEditHandler>();
    handler->type = type;
    handler->OnClick();
    lastHandler_ = handler;
  }

  static CDEditMode& Edit() { return *CDEditMode::Get(); }
  std::shared_ptr<CDFieldObject> Working(int64_t uniqueKey) const {
    return Edit().EditField->GetFieldObjectByFieldObjectUniqueKey(uniqueKey);
  }
  std::shared_ptr<CDFieldObject> Saved(int64_t uniqueKey) const {
    return user_->Home->CurrentField()->GetFieldObjectByFieldObjectUniqueKey(uniqueKey);
  }
  QmPlacementObject* Placed(int64_t uniqueKey) const {
    auto record = Working(uniqueKey);
    return record ? registry_->GetFurnitureByClientKey(record->FieldObject_ClientKey) : nullptr;
  }
  int32_t WorkingCount(int32_t itemId) const { return Edit().EditInventory->GetStackItemCount(itemId); }
  int64_t StackKey(int32_t itemId) const {
    auto stack = Edit().EditInventory->GetStackItem(itemId);
    return stack ? stack->Item_ClientKey : 0;
  }
  std::vector<int32_t> MessageIds() const {
    std::vector<int32_t> ids;
    if (QmHeadlessUiPresenter* ui = QmHeadlessUi())
      for (const auto& box : ui->Shown())
        if (box->Spec().source == QmMsgBoxSource::MessageBox) ids.push_back(box->Spec().textId);
    return ids;
  }
  // Answers the newest box.
  void Answer(QmMsgBoxAnswer answer) {
    QmHeadlessUiPresenter* ui = QmHeadlessUi();
    ASSERT_TRUE(ui && !ui->Shown().empty());
    ui->Shown().back()->Close(answer);
  }

  // More rows for the tables, set before Build.
  std::string extraSql;
  rt::GameObject* camera_ = nullptr;
  rt::GameObject* field_ = nullptr;
  rt::GameObject* scene_ = nullptr;
  rt::GameObject* barObject_ = nullptr;
  rt::GameObject* buttons_ = nullptr;
  QmFieldTileMgr* tiles_ = nullptr;
  ObjectManager* registry_ = nullptr;
  QmFieldSkinManager* skins_ = nullptr;
  QmUIWindowRoomBottomEdit* bar_ = nullptr;
  QmUIRoomEditHandler* lastHandler_ = nullptr;
  std::shared_ptr<ClientData> root_;
  CDUser* user_ = nullptr;
};

}  // namespace home_edit_test
