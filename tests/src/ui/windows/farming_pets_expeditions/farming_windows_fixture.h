#pragma once
// The window framework with a field camera beside the UI's, a small image of the farming tables,
// a player with a wallet and a home field, placed field objects whose records the field world
// answers, and a presenter that keeps the message boxes it is asked to show.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../../framework_fixture.h"
#include "context/client_data.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_farm.h"
#include "context/home/cd_field.h"
#include "context/home/cd_field_object.h"
#include "context/home/cd_home.h"
#include "context/inventory/cd_inventory.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/profile/cd_profile.h"
#include "context/user/cd_user.h"
#include "foundation/task/qm_task.h"
#include "gamedata/tables/dbc_table_list.h"
#include "gamedata/items/item_data.h"
#include "gamedata/pets_shops/pet_food_type.h"
#include "gamedata/world/farm_data.h"
#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/physics/collider.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/transform.h"
#include "characters/qm_camera.h"
#include "field/placement/qm_placement_object.h"
#include "ui_base/framework/common/qm_ui_framework_presenter.h"
#include "ui_base/shared/qm_ui_tutorial.h"

namespace farming_windows_test {

using namespace Quenmar::GameData;

struct BoxKeepingPresenter : QmUIFrameworkPresenter {
  std::vector<std::shared_ptr<QmMsgBox>> boxes;
  int waitShown = 0;  // times a request routine raised the packet-wait window
  void ShowMsgBox(const std::shared_ptr<QmMsgBox>& box) override { boxes.push_back(box); }
  void SetPacketWaitShown(bool shown) override {
    if (shown) ++waitShown;
    QmUIFrameworkPresenter::SetPacketWaitShown(shown);
  }
  std::vector<int32_t> Ids() const {
    std::vector<int32_t> ids;
    for (const auto& b : boxes) ids.push_back(b->Spec().textId);
    return ids;
  }
};

struct PlacedFieldWorld : QmNoFieldWorld {
  std::map<rt::Object*, std::shared_ptr<CDFieldObject>> objects;
  std::shared_ptr<CDFieldObject> PlacedFieldObject(rt::Object* placed) const override {
    auto it = objects.find(placed);
    return it == objects.end() ? nullptr : it->second;
  }
};

struct RunningTutorial : QmUINoTutorial {
  bool IsStartTutorial() override { return true; }
};

// Farm 1 grows on item 20 (a one-to-many farm plot) in 100 s, costs 10 gold to plant and skips
// for up to 10 gold; farm 2 grows there too, farm 3 on item 40. Nothing grows on item 30.
inline constexpr const char* kFarmTables =
    "INSERT INTO FarmData (FarmId, FarmType, ItemId, GrowthTime, BuyPriceType, BuyPriceValue, PassPriceType,"
    " PassPriceValue, Name_Jpn, IsShow, IconId, GatherUIType, GatherUIGroup) VALUES"
    " (1, 2, 20, 100, 0, 10, 0, 10, 'wheat', 1, 'icon_leaf', 1, 7), (2, 2, 20, 100, 0, 10, 0, 10, 'corn', 1, 'icon_coin', 1, 7),"
    " (3, 2, 40, 100, 0, 10, 0, 10, 'rice', 1, 'icon_leaf', 2, 8), (4, 2, 30, 100, 0, 10, 0, 10, 'moss', 0, 'icon_leaf', 0, 0);"
    // The scythe (farms 1 and 2, group 7) and the hoe (farm 3, group 8); farm 4 needs no tool.
    "INSERT INTO GatherUIType (Value, IconSpriteName) VALUES (1, 'icon_leaf'), (2, 'icon_coin');"
    // Ampoules 60 and 61 suit farm 1; ampoule 62 suits no farm.
    "UPDATE FarmData SET AmpouleItemId = '60|61' WHERE FarmId = 1;"
    // Item 70 a plot of use-item seeds: farm 5 uses up one item 80 per planting.
    "INSERT INTO FarmData (FarmId, FarmType, ItemId, UseItemId, GrowthTime, Name_Jpn, IsShow, IconId) VALUES"
    " (5, 5, 70, 80, 100, 'truffle', 1, 'icon_leaf');"
    "INSERT INTO ItemData (ItemId, ItemGroupId, Grade, ItemType, PlaceType, FarmType, Name_Jpn) VALUES"
    " (70, 5, 1, 2, 2, 5, 'truffle bed'), (80, 1, 1, 1, 0, 0, 'spore');"
    "INSERT INTO ItemData (ItemId, ItemType, UseType, UseAloneType, Name_Jpn) VALUES (60, 1, 0, 2, 'grow'),"
    " (61, 1, 0, 2, 'bloom'), (62, 1, 0, 2, 'zest');"
    "INSERT INTO ItemData (ItemId, ItemGroupId, Grade, ItemType, PlaceType, FarmType) VALUES (20, 5, 1, 2, 2, 2),"
    " (30, 5, 1, 2, 2, 2), (40, 5, 1, 2, 2, 2);"
    "INSERT INTO PriceType (Value, Name_Jpn, SmallIcon) VALUES (0, 'Gold', 'icon_gold_s'), (1, 'Gems', 'icon_cash_s');"
    // Item 50 a pet food of food row 3; item 51 names a food row that does not exist.
    "INSERT INTO ItemData (ItemId, ItemType, UseAloneValue, Name_Jpn, Desc_Jpn) VALUES (50, 1, 3, 'kibble', 'crunchy'),"
    " (51, 1, 9, 'stone', 'hard');"
    "INSERT INTO PetFoodType (PetFoodPresetId, PetEatAddExp, PetEatCoolTime) VALUES (3, 12, 60);";

class FarmingWindowsTest : public framework_test::FrameworkTest {
 protected:
  // bundles: the templates come from the packed UI bundle, where the windows find their row
  // templates beside them.
  // moreTables: rows a test adds to the farming tables.
  explicit FarmingWindowsTest(bool bundles = false, const char* moreTables = "") {
    if (bundles) {
      EXPECT_TRUE(framework_test::UseSampleBundleFiles());
      rt::Resources::SetRoot("");
    }
    UiPresenterSeam().Install(presenter);
    FieldWorldSeam().Install(world);
    std::string script;
    for (const DBC_TableInfo* info : DBC_AllTables()) script += DBC_CreateTableSql(*info);
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    EXPECT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script + kFarmTables + moreTables)));
    ClientData::SetCurrent(std::make_shared<ClientData>());
    auto field = std::make_shared<CDField>();
    field->Field_ID = 1;
    field->Field_UniqueKey = 5;
    User().Home->FieldDic.Set(1, field);
    User().Home->SetCurrentField(field);
    SetGold(1000);
    if (rt::LayerMask::NameToLayer("Field") < 0) {
      EXPECT_TRUE(rt::LayerMask::RegisterLayer(9, "Field"));
    }
    EXPECT_NE(Mgr(), nullptr);
    rt::GameObject* go = rt::GameObject::Create("FieldCamera");
    go->GetTransform()->SetPosition({0, 0, -10});
    fieldCamera = go->AddComponent<rt::Camera>();
    fieldCamera->SetOrthographic(true);
    fieldCamera->SetOrthographicSize(5);
    fieldCamera->SetCullingMask(1 << rt::LayerMask::NameToLayer("Field"));
    h.Step();
  }
  ~FarmingWindowsTest() override {
    for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
    framework_test::ForgetBuildInfo();
  }

  CDUser& User() { return *ClientData::MyUser(); }
  void SetGold(int64_t gold) {
    UserMoney money;
    money.gold = gold;
    User().Profile->SetByDB(&money);
  }
  // A plot of farm 1 at a field point, its farm in `status` with `remain` of 100 seconds left.
  QmPlacementObject* Plot(int64_t key, rt::Vector3 at, CDFarm::eStatus status, float remain = 50, int32_t item = 20,
                         int32_t farmId = 1) {
    rt::GameObject* go = rt::GameObject::Create("plot");
    go->SetLayer(rt::LayerMask::NameToLayer("Field"));
    go->GetTransform()->SetPosition(at);
    go->AddComponent<rt::BoxCollider>()->SetSize({0.5f, 0.5f, 1});  // what the drag's trigger meets
    auto* placed = go->AddComponent<QmPlacementObject>();
    auto object = std::make_shared<CDFieldObject>(key + 1000);
    object->FieldObject_UniqueKey = key;
    object->Item_ID = item;
    std::shared_ptr<CDFarm> farm = object->CurrentFarm();
    EXPECT_TRUE(farm) << "a farm plot";
    if (farm) {
      if (status != CDFarm::eStatus::Ready) farm->SetFarm_ID(farmId);
      farm->SetGrowthTotalSeconds(100);
      farm->SetRemainSeconds(remain);
      farm->SetCurrentStatus(status);
    }
    placed->SetContextData(object);
    world->objects[placed] = object;
    User().Home->CurrentField()->FieldObjectDic.Set(key, object);
    return placed;
  }
  static std::shared_ptr<CDFarm> FarmOf(QmPlacementObject* p) { return p->contextData()->HeldFarm(); }
  static bool Queued(const std::string& name) {
    QmTaskGroup* g = QmTask::Get() ? QmTask::Get()->RequestTaskGroup() : nullptr;
    return g && g->IsHaveSameRequestName(name);
  }
  void Own(int32_t itemId, int32_t count) {
    User().Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(itemId, count));
  }
  // Where a field point shows on the UI camera.
  static rt::Vector3 OnUi(rt::Vector3 field) { return QmCamera::FieldPos_To_UIPos(field, true); }

  std::shared_ptr<BoxKeepingPresenter> presenter = std::make_shared<BoxKeepingPresenter>();
  std::shared_ptr<PlacedFieldWorld> world = std::make_shared<PlacedFieldWorld>();
  rt::Camera* fieldCamera = nullptr;
};

}  // namespace farming_windows_test
