/*
 * Answers the friend rules' questions about invitations and blocking from whatever the network
 * layer, the friend context and the local store hold at that moment. The class keeps no copy of
 * its own, so two calls in a row may differ. IsLiveKind decides where the block checks look: the
 * friend context's live lookups, or its plain ID lists.
 */
#include "flow/managers/qm_client_friend_rules.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "context/social/cd_friend.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "foundation/util/qm_util_friends.h"
#include "network/qm_network.h"
#include "network/qm_network_etc_data.h"
#include "network/qm_server_constants.h"

namespace {

// Exact match by linear search; an empty list gives false.
bool Listed(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The invitation and blocking rules read the live server's records or the local store.
class ClientFriendRules : public IQmFriendRules {
 public:
  bool IsLiveKind() override { return QmNetwork::Kind == eQmNetworkKind::Orvik; }
  rt::DateTime PacketRecvServerTime() override { return QmNetwork::PacketRecvServerTime; }
  int TOLLO_INVITE_WAIT_TIME_DAY() override { return QmServerConstants::Get()->TOLLO_INVITE_WAIT_TIME_DAY(); }
  std::optional<std::string> EtcData(int kind, const std::string& uuid) override {
    std::string value;
    // The instance test comes first, so Get is not called without an instance; a missing instance
    // and a missing record both give none.
    if (!QmNetworkEtcData::IsInstancing() ||
        !QmNetworkEtcData::Get()->TryGetLoadedEtcData(static_cast<eEtcDataType>(kind), uuid, &value))
      return std::nullopt;
    return value;
  }
  // Hands out the store's own map, so a caller's change stays in memory until SaveInviteInfo
  // writes it.
  InviteMap& InviteInfos() override { return QmGlobalLocalDBMgr::Get().InviteInfos(); }
  // Without a network instance the user ID is empty.
  std::string UserID() override { return QmNetwork::IsInstancing() ? QmNetwork::Get()->UserID() : std::string(); }
  void SaveInviteInfo() override { QmGlobalLocalDBMgr::Get().SaveInviteInfo(); }
  // The request layer keeps no list of expired invitation records to delete yet.
  void InviteRecordExpired(const std::string&) override {}
  bool IsBlocked(const std::string& playerId) override {
    const CDFriend* friends = CDFriend::Get();
    return IsLiveKind() ? friends->IsBlockOrvikFriend(playerId) : Listed(friends->BlockFriendIDList, playerId);
  }
  bool IsBlocker(const std::string& playerId) override {
    const CDFriend* friends = CDFriend::Get();
    return IsLiveKind() ? friends->IsBlockerOrvikFriend(playerId) : Listed(friends->BlockMeFriendIDList, playerId);
  }
};

}  // namespace

std::shared_ptr<IQmFriendRules> MakeQmClientFriendRules() { return std::make_shared<ClientFriendRules>(); }
