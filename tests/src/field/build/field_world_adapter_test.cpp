// The contexts' view of the loaded field: zones and their areas, the registered objects, and a
// moving object's tile with the backup the edit mode keeps and puts back.

#include <gtest/gtest.h>

#include <functional>

#include "engine_harness.h"
#include "field/grid/qm_field_area.h"
#include "field/grid/qm_field_tile_mgr.h"
#include "field/grid/qm_field_zone.h"
#include "field/objects/qm_field_object.h"
#include "field/build/qm_field_world_adapter.h"
#include "field/spots/qm_field_action_ctrl.h"
#include "foundation/ui_services/qm_ui_enums.h"
#include "gamedata/items/item_data.h"
#include "../../gamedata_support.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"

namespace {

TEST(FieldWorldAdapterTest, AnswersFromTheLoadedField) {
  testing_support::EngineHarness harness;
  QmFieldWorldAdapter world;
  EXPECT_FALSE(world.HasFieldZone(1));  // no field loaded
  EXPECT_TRUE(world.GetFieldZoneAreas(1).empty());
  EXPECT_TRUE(world.Furnitures().empty());

  auto* root = rt::GameObject::Create("Field");
  root->SetActive(false);
  auto* mgr = root->AddComponent<QmFieldTileMgr>();
  mgr->RealEndCoord = {10, 10};
  auto* zoneObject = rt::GameObject::Create("Zone");
  zoneObject->GetTransform()->SetParent(root->GetTransform());
  zoneObject->AddComponent<QmFieldZone>()->ZoneID = 2;
  auto* wallObject = rt::GameObject::Create("Wall");
  wallObject->GetTransform()->SetParent(zoneObject->GetTransform());
  wallObject->AddComponent<QmFieldArea>()->Info.Init(eQmFieldAreaKind::Wall, {0, 0}, {6, 2});
  root->SetActive(true);

  EXPECT_TRUE(world.HasFieldZone(2));
  EXPECT_FALSE(world.HasFieldZone(3));
  const auto areas = world.GetFieldZoneAreas(2);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[0]->AreaKind(), eQmFieldAreaKind::Wall);
  EXPECT_TRUE(areas[0]->IsAreaSpriteLoadingCompleate());

  auto* walkerObject = rt::GameObject::Create("Produce");
  auto* walker = walkerObject->AddComponent<QmFieldObject>();
  walker->ObjectKind = eQmFieldObjectKind::Produce_Dynamic;
  walker->SetMyCoord({3, 4});
  mgr->RegistFieldObject(walker, false);
  const auto furnitures = world.Furnitures();
  ASSERT_EQ(furnitures.size(), 1u);
  EXPECT_EQ(furnitures[0].kind, eQmFieldObjectKind::Produce_Dynamic);
  EXPECT_EQ(furnitures[0].object.Get(), walkerObject);

  world.BackupDynamic(walkerObject);
  walker->SetMyCoord({7, 1});
  walker->SetIsFlip(true);
  walkerObject->GetTransform()->SetPosition({5, 5, 0});
  const QmFieldTileState now = world.CurrentTile(walkerObject);
  EXPECT_EQ(now.x, 7);
  EXPECT_TRUE(now.isFlip);
  const QmFieldTileState back = world.RestoreDynamic(walkerObject);
  EXPECT_EQ(back.x, 3);
  EXPECT_EQ(back.y, 4);
  EXPECT_FALSE(back.isFlip);
  EXPECT_EQ(walker->MyCoord(), TileCoord(3, 4));
  EXPECT_FLOAT_EQ(walkerObject->GetTransform()->Position().x, 0.0f);

  rt::Object::DestroyImmediate(walkerObject);  // leaves the registry with it
  EXPECT_TRUE(world.Furnitures().empty());
  rt::Object::DestroyImmediate(root);
  EXPECT_FALSE(world.HasFieldZone(2));
}

// The template's action spots answer for the crafting objects and the UI modes of the field: a
// spot crafts with its item's group at or above a grade, never for group 0, and a spot that
// begins a mode names it.
TEST(FieldWorldAdapterTest, TheTemplatesSpotsAnswerForCraftingAndUIModes) {
  testing_support::EngineHarness harness;
  gamedata_test::UseTextImage({Quenmar::GameData::DBC_CreateTableSql(Quenmar::GameData::DBC_ItemData::TableInfo()),
                               "INSERT INTO ItemData (ItemId, ItemGroupId, Grade) VALUES (70, 5, 2), (71, 6, 1);"});
  QmFieldWorldAdapter world;
  EXPECT_FALSE(world.IsExistCraftingObject(5, 0));  // no field
  EXPECT_FALSE(world.IsExistUIModeObject(eQmUIMode::Market));

  auto* root = rt::GameObject::Create("Field");
  root->SetActive(false);
  root->AddComponent<QmFieldTileMgr>()->RealEndCoord = {10, 10};
  auto spot = [&](std::function<void(QmFieldActionCtrl&)> setup, bool active = true) {
    auto* node = rt::GameObject::Create("Spot");
    node->GetTransform()->SetParent(root->GetTransform(), false);
    node->SetActive(active);
    setup(*node->AddComponent<QmFieldActionCtrl>());
  };
  spot([](QmFieldActionCtrl& s) { s.CraftObjItemId = 70; });
  spot([](QmFieldActionCtrl& s) { s.CraftObjItemId = 999; });  // an item without a row
  spot([](QmFieldActionCtrl& s) {
    s.ActionType = QmFieldActionCtrl::eActionType::UI_BeginMode;
    s.UIMode = "Market";
  });
  spot([](QmFieldActionCtrl& s) { s.UIMode = "Request"; });  // names a mode it does not begin
  spot(
      [](QmFieldActionCtrl& s) {
        s.ActionType = QmFieldActionCtrl::eActionType::UI_BeginMode;
        s.UIMode = "Shop_NPC";
        s.CraftObjItemId = 71;
      },
      false);  // inactive when the field wakes
  root->SetActive(true);

  struct Craft {
    int32_t group, grade;
    bool found;
  };
  for (const Craft c : {Craft{5, 0, true}, Craft{5, 2, true}, Craft{5, 3, false}, Craft{6, 0, false},
                        Craft{0, 0, false}, Craft{7, 0, false}})
    EXPECT_EQ(world.IsExistCraftingObject(c.group, c.grade), c.found) << c.group << " " << c.grade;
  EXPECT_TRUE(world.IsExistUIModeObject(eQmUIMode::Market));
  EXPECT_FALSE(world.IsExistUIModeObject(eQmUIMode::Request));
  EXPECT_FALSE(world.IsExistUIModeObject(eQmUIMode::Shop_NPC));
  rt::Object::DestroyImmediate(root);
  Quenmar::GameData::DBC_ItemData::Clear();
  gamedata_test::ResetFramework();
}

}  // namespace
