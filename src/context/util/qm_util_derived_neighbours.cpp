// The derived data's view of the player: its stack items and the network kind of the login.

#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/user/cd_user.h"
#include "context/util/qm_util_player.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "network/qm_network.h"

using namespace Quenmar::GameData;

namespace QmUtil {

void InstallDerivedDataNeighbours() {
  QmNetGameData::Neighbours().isOnlineNetwork = [] {
    return QmNetwork::Kind == eQmNetworkKind::Orvik;
  };
  QmNetGameData::Neighbours().stackItems = [] {
    QmNetGameDataNeighbours::StackItems items;
    CDUser* user = ClientData::MyUser();
    if (user == nullptr || user->Inventory == nullptr) return items;
    for (const auto& stack : user->Inventory->StackItemList)
      if (stack != nullptr) items.emplace_back(stack, stack->ItemData());
    return items;
  };
}

namespace {
// The contexts are linked into every program that has the derived data, so they point it at the
// player when the program starts (ResetNeighbours drops this; tests install again).
const bool kDerivedDataNeighboursInstalled = (InstallDerivedDataNeighbours(), true);
}  // namespace

}  // namespace QmUtil
