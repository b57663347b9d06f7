// The skin moves of a room edit: opposite moves of one skin cancel out, a sale of a skin placed
// from the inventory in the same edit is an inventory sale, a move the field refuses leaves no
// record, and confirming hands every record on and empties the working lists.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../gamedata_support.h"
#include "context/edit/cd_edit_mode.h"
#include "context/home/cd_field.h"
#include "engine_harness.h"
#include "field/placement/qm_field_skin_manager.h"
#include "field/build/qm_field_world_adapter.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/items/item_data.h"
#include "runtime/base/global_reset.h"
#include "runtime/base/signal.h"
#include "runtime/engine/game_object.h"

namespace {

using Skins = QmFieldSkinManager;

class FieldSkinMovesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    go_ = rt::GameObject::Create("SkinManager");
    skins_ = go_->AddComponent<QmFieldSkinManager>();
  }
  void TearDown() override {
    rt::Object::DestroyImmediate(go_);
    rt::ResetGlobalState();
  }
  size_t Pending() const {
    return skins_->tempInvenToZoneSkins.size() + skins_->tempZoneToInvenSkins.size() +
           skins_->tempZoneToSellSkins.size() + skins_->tempInvenToSellSkins.size();
  }
  testing_support::EngineHarness harness_;
  rt::GameObject* go_ = nullptr;
  QmFieldSkinManager* skins_ = nullptr;
};

TEST_F(FieldSkinMovesTest, OppositeMovesOfOneSkinCancelOut) {
  skins_->AddInvenToZoneList(11, 3, 500);
  skins_->AddInvenToZoneList(11, 3, 500);  // the same placement once
  EXPECT_EQ(skins_->tempInvenToZoneSkins.size(), 1u);
  EXPECT_TRUE(skins_->isContainItemTemps(Skins::SkinDataType::INVENtoZONE, 3, 500));
  skins_->AddZoneToInvenList(11, 3, 500);
  EXPECT_EQ(Pending(), 0u);

  // The zone's own skin taken away and put back: nothing either.
  skins_->AddZoneToInvenList(12, 4, 501);
  skins_->AddInvenToZoneList(12, 4, 501);
  EXPECT_EQ(Pending(), 0u);

  // Another zone's skin is a move of its own.
  skins_->AddInvenToZoneList(13, 5, 500);
  skins_->AddZoneToInvenList(14, 6, 500);
  EXPECT_EQ(Pending(), 2u);
  QmFieldWorldAdapter world;
  EXPECT_TRUE(world.HasPendingSkinMoves());
}

TEST_F(FieldSkinMovesTest, SellingASkinPlacedInThisEditIsAnInventorySale) {
  skins_->AddInvenToZoneList(11, 3, 500);
  skins_->AddZoneToSellList(11, 3, 500, 70);
  EXPECT_TRUE(skins_->tempInvenToZoneSkins.empty());
  EXPECT_TRUE(skins_->tempZoneToSellSkins.empty());
  ASSERT_EQ(skins_->tempInvenToSellSkins.size(), 1u);
  EXPECT_EQ(skins_->tempInvenToSellSkins[0].Count, 1);
  EXPECT_EQ(skins_->tempInvenToSellSkins[0].ItemPrice, 70);

  skins_->AddZoneToSellList(15, 8, 502, 40);  // the zone's own skin: a zone sale
  ASSERT_EQ(skins_->tempZoneToSellSkins.size(), 1u);
  EXPECT_EQ(skins_->tempZoneToSellSkins[0].SkinItem_ZoneUniqueKey, 8);
  EXPECT_EQ(skins_->tempZoneToSellSkins[0].ClientKey, 0);

  // The working inventory's stack sales come through the field world.
  QmFieldWorldAdapter world;
  world.AddInvenToSellList(20, 503, 3, 9);
  EXPECT_EQ(skins_->tempInvenToSellSkins.back().Count, 3);
}

TEST_F(FieldSkinMovesTest, AMoveTheFieldRefusesLeavesNoRecord) {
  auto skin = std::make_shared<CDSkinItem>();
  skin->Item_ClientKey = 11;
  skin->Zone_UniqueKey = 3;  // the working field has no such zone
  skin->SetItem_ID(500);
  EXPECT_FALSE(skins_->OnEdit_InvenToSkinSlotSetup(skin));
  EXPECT_EQ(Pending(), 0u);
  skin->Item_ClientKey = 0;
  EXPECT_FALSE(skins_->OnEdit_InvenToSkinSlotSetup(skin));

  // A zone the field has takes the wall skin, and then the move is recorded.
  Quenmar::GameData::DBC_ItemData::LoadByEditor(gamedata_test::MakeImage(
      Quenmar::GameData::DBC_CreateTableSql(Quenmar::GameData::DBC_ItemData::TableInfo()) +
      "INSERT INTO ItemData (ItemId, ItemType, PlaceType, PlaceSkinType) VALUES (500, 2, 1, 2);"));
  auto zone = std::make_shared<CDZone>();
  zone->Zone_UniqueKey = 3;
  zone->Zone_ID = 30;
  CDEditMode::Get()->EditField->ZoneDic[30] = zone;
  skin->Item_ClientKey = 11;
  EXPECT_TRUE(skins_->OnEdit_InvenToSkinSlotSetup(skin));
  EXPECT_TRUE(skins_->isContainItemTemps(Skins::SkinDataType::INVENtoZONE, 3, 500));
  EXPECT_EQ(skins_->tempInvenToZoneSkins[0].SkinType, 2);
  ASSERT_TRUE(zone->Skin_Wall);
  EXPECT_EQ(zone->Skin_Wall->Item_ID(), 500);
}

TEST_F(FieldSkinMovesTest, ConfirmHandsEveryRecordOnAndEmptiesTheWorkingLists) {
  skins_->ConfirmSkinEdit();
  EXPECT_TRUE(skins_->GetInvenToZoneList().empty() && skins_->GetZoneToInvenList().empty() &&
              skins_->GetZoneToSellList().empty() && skins_->GetInvenToSellList().empty());
  skins_->AddInvenToZoneList(11, 3, 500);
  skins_->AddZoneToInvenList(12, 4, 501);
  skins_->AddZoneToSellList(13, 5, 502, 10);
  skins_->AddInvenToSellList(14, 503, 2, 5);
  skins_->ConfirmSkinEdit();
  EXPECT_EQ(Pending(), 0u);
  EXPECT_EQ(skins_->GetInvenToZoneList().size(), 1u);
  EXPECT_EQ(skins_->GetZoneToInvenList().size(), 1u);
  EXPECT_EQ(skins_->GetZoneToSellList().size(), 1u);
  ASSERT_EQ(skins_->GetInvenToSellList().size(), 1u);
  EXPECT_EQ(skins_->GetInvenToSellList()[0].Count, 2);
  QmFieldWorldAdapter world;
  EXPECT_FALSE(world.HasPendingSkinMoves());
}

TEST_F(FieldSkinMovesTest, TheSkinEditorTellsTheEditContextWhatTheBarRedraws) {
  CDEditMode* edit = CDEditMode::Get();
  if (!edit->EditInventory) edit->EditInventory = std::make_shared<CDEditModeInventory>();
  if (!edit->EditProfile) edit->EditProfile = std::make_shared<CDEditModeProfile>();
  std::vector<std::string> heard;
  rt::ScopedConnection entered = edit->OnSkinEditEntered().Connect([&] { heard.push_back("skin edit"); });
  rt::ScopedConnection skins = edit->OnSkinListChanged().Connect([&] { heard.push_back("skins"); });
  rt::ScopedConnection inventory = edit->OnInventoryListChanged().Connect([&] { heard.push_back("inventory"); });

  // Taking a skin off a zone enters the skin edit first, even when the zone has none to give.
  auto skin = std::make_shared<CDSkinItem>();
  skin->Zone_UniqueKey = 3;
  skin->SetItem_ID(500);
  EXPECT_FALSE(skins_->OnEdit_SkinSlotToInven(skin, false, false));
  EXPECT_EQ(heard, (std::vector<std::string>{"skin edit"}));

  // A cancelled skin edit rebuilds the bar's whole list once, after the working lists are empty.
  heard.clear();
  skins_->AddInvenToZoneList(11, 3, 500);
  std::vector<size_t> pendingWhenHeard;
  rt::ScopedConnection order = edit->OnInventoryListChanged().Connect([&] { pendingWhenHeard.push_back(Pending()); });
  skins_->CancelSkinEdit();
  EXPECT_EQ(heard, (std::vector<std::string>{"inventory"}));
  EXPECT_EQ(pendingWhenHeard, (std::vector<size_t>{0}));
}

}  // namespace
