// The derived data reads the current player's stack items and the login's network kind.

#include <memory>

#include "context/client_data.h"
#include "context/context_neighbours.h"
#include "context/inventory/cd_inventory.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_player.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/crafting_tables.h"
#include "gamedata/items/item_data.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "src/gamedata/gamedata_support.h"

namespace {

using namespace Quenmar::GameData;

// Tables, derived data, neighbours and the current player are all global, so the test clears the
// data it builds on first and resets what it changed at the end.
TEST(DerivedDataNeighbours, TheReformListAndTheShopBuildFollowThePlayer) {
  gamedata_test::ResetFramework();
  DBC_ItemData::Clear();
  ASSERT_TRUE(QmSqliteDBMgr::Instance()->MakeDefaultDBFile(
      false, gamedata_test::MakeImage(DBC_CreateTableSql(DBC_ItemData::TableInfo()) + R"(
INSERT INTO ItemData (ItemId, InvenTapType, DecoPoint) VALUES (1, 2, 0), (2, 2, 3);
)")));
  QmNetGameData::Clear();
  ClientData::SetCurrent(std::make_shared<ClientData>());
  CDUser& user = *ClientData::MyUser();
  user.Inventory->StackItemList.push_back(std::make_shared<CDInventoryItem>(1, 1));
  user.Inventory->StackItemList.push_back(std::make_shared<CDInventoryItem>(2, 4));
  QmUtil::InstallDerivedDataNeighbours();

  // The two rows differ only in DecoPoint: item 1 has 0 and is left out, item 2 has 3 and is
  // listed. The entry is the inventory's own object, not a copy.
  const auto& reform = QmNetGameData::Get()->GetReformList(Ref_CraftType::REFORM, 0);
  ASSERT_EQ(reform.size(), 1u);
  EXPECT_EQ(reform[0], user.Inventory->StackItemList[1]);
  // The network kind chosen at login decides whether the shop build is online.
  EXPECT_FALSE(QmNetGameData::Neighbours().isOnlineNetwork());
  // Changed after the neighbours were installed, so the new answer shows that the kind is read at
  // each call.
  QmContextNeighbours::NetworkKind = eQmNetworkKind::Orvik;
  EXPECT_TRUE(QmNetGameData::Neighbours().isOnlineNetwork());
  // Without a current player the list is empty. The user reference taken above must not be used
  // from here on.
  ClientData::SetCurrent(nullptr);
  EXPECT_TRUE(QmNetGameData::Neighbours().stackItems().empty());

  QmContextNeighbours::Reset();
  QmNetGameData::Clear();
  QmNetGameData::ResetNeighbours();
  DBC_ItemData::Clear();
  gamedata_test::ResetFramework();
}

}  // namespace
