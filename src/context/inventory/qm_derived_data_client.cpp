/*
 * Answers the derived data's questions from the client's live state. Nothing is cached: each call
 * reads the current network kind, random source or user inventory anew, so answers follow a change
 * of user.
 */
#include "context/inventory/qm_derived_data_client.h"

#include "context/client_data.h"
#include "context/inventory/cd_inventory.h"
#include "context/user/cd_user.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "network/qm_net_random.h"
#include "network/qm_network.h"

using namespace Quenmar::GameData;

namespace QmUtil {

namespace {

class PlayerForDerivedData final : public QmDerivedDataDefaults {
 public:
  bool IsOnlineNetwork() override { return QmNetwork::Kind == eQmNetworkKind::Orvik; }
  int32_t RandomNumber(int32_t min, int32_t max) override {
    return Quenmar::Network::QmNetRandom::CreateRandomNumber(min, max);
  }
  StackItems PlayerStackItems() override {
    StackItems items;
    CDUser* user = ClientData::MyUser();
    // Before a user or inventory exists the answer is an empty list, not an error.
    if (user == nullptr || user->Inventory == nullptr) return items;
    // Null stacks are skipped; the others are paired with their item row.
    for (const auto& stack : user->Inventory->StackItemList)
      if (stack != nullptr) items.emplace_back(stack, stack->ItemData());
    return items;
  }
};

}  // namespace

std::shared_ptr<IQmDerivedDataClient> MakeDerivedDataClient() { return std::make_shared<PlayerForDerivedData>(); }

}  // namespace QmUtil
