// The derived data reads the current player's stack items and the login's network kind.

#include <memory>

#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/user/cd_user.h"
#include "context/inventory/qm_derived_data_client.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/tables/dbc_table_list.h"
#include "network/qm_network.h"
#include "src/gamedata_support.h"

namespace {

using namespace Quenmar::GameData;

// Items 1 and 2 share an inventory tab, but item 1 has deco 0 and item 2 has deco 3; the stacks
// hold one and four units.
TEST(DerivedDataNeighbours, TheReformListAndTheShopBuildFollowThePlayer) {
  gamedata_test::ResetFramework();
  for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
  // Every table's schema, so the build reads empty tables rather than missing ones.
  std::string script;
  for (const DBC_TableInfo* info : DBC_AllTables()) script += DBC_CreateTableSql(*info);
  script += "INSERT INTO ItemData (ItemId, InvenTapType, DecoPoint) VALUES (1, 2, 0), (2, 2, 3);";
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, gamedata_test::MakeImage(script)));
  // Dropping what was derived earlier makes the list below come from the tables and stacks set up
  // here.
  QmNetGameData::Clear();
  ClientData::SetCurrent(std::make_shared<ClientData>());
  CDUser& user = *ClientData::MyUser();
  user.Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(1, 1));
  user.Inventory->StackItemList.push_back(std::make_shared<CDInventoryStackItem>(2, 4));
  DerivedDataClientSeam().Install(QmUtil::MakeDerivedDataClient());

  const auto& reform = QmNetGameData::Get()->GetReformList(Ref_CraftType::REFORM, 0);
  ASSERT_EQ(reform.size(), 1u);
  // The comparison is with the player's own stack object, so an equal copy would fail; item 1,
  // with deco 0, is absent.
  EXPECT_EQ(reform[0], user.Inventory->StackItemList[1]);
  // The network kind chosen at login decides whether the shop build is online.
  QmNetwork::Kind = eQmNetworkKind::None;
  // The client was installed before either kind was set, so both answers show that it reads the
  // kind at the call.
  EXPECT_FALSE(DerivedDataClientSeam()->IsOnlineNetwork());
  QmNetwork::Kind = eQmNetworkKind::Orvik;
  EXPECT_TRUE(DerivedDataClientSeam()->IsOnlineNetwork());
  // With no current player the stack list is empty. The reference `user` came from the released
  // data, so nothing below may use it.
  ClientData::SetCurrent(nullptr);
  EXPECT_TRUE(DerivedDataClientSeam()->PlayerStackItems().empty());

  // These are process-wide; left as they are, the next test would start with the Orvik kind and
  // this player's derived data.
  QmNetwork::Kind = eQmNetworkKind::None;
  QmNetGameData::Clear();
  QmNetGameData::ResetNeighbours();
  for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
  gamedata_test::ResetFramework();
}

}  // namespace
