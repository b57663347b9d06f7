#include "flow/wiring/qm_client_wiring.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "skeletal/skeleton/skeleton_renderer.h"
#include "context/option/cd_game_option.h"
#include "context/social/cd_friend.h"
#include "foundation/debug/qm_debug_mgr.h"
#include "foundation/debug/qm_debug_overlay.h"
#include "foundation/util/qm_util_destroy.h"
#include "foundation/util/qm_util_friends.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "foundation/neighbour_services.h"
#include "foundation/sound/qm_sound_mgr.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/access/qm_string.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/tables/ref_game_string.h"
#include "integration/qm_platform_mgr.h"
#include "network/qm_network.h"
#include "network/qm_network_etc_data.h"
#include "network/qm_server_constants.h"
#include "ui_base/kit/qm_renderer_clipping.h"

namespace {

// The player's sound switches, read anew at every play.
class GameOptionSounds : public IQmSoundOptions {
 public:
  bool LocalDataMgrExists() override { return true; }
  bool Sound_FX_ON() override { return QmGlobalLocalDBMgr::Get().Option().Sound_FX_ON(); }
  bool Sound_BGM_ON() override { return QmGlobalLocalDBMgr::Get().Option().Sound_BGM_ON(); }
};

// Destroying at once follows the live connection's remote option; clipped materials let go of
// their clipping records.
class LiveDestroyRules : public IQmDestroyRules {
 public:
  bool IsLiveNetwork() override { return QmNetwork::IsInstancing() && QmNetwork::Kind == eQmNetworkKind::Orvik; }
  bool IsDestroyImmediate() override { return QmPlatformMgr::IsInstancing() && QmPlatformMgr::Get()->IsDestroyImmediate(); }
  void RemoveClippingInfo(int instanceId) override { QmRendererClippingByNGUI::RemoveInfo(instanceId); }
};

// The memory overlay's switch is the skeleton renderer's own.
class SkeletonLateUpdateLimit final : public IQmLateUpdateLimit {
 public:
  bool UseLateUpdateLimit() override { return QmSpine::SkeletonRenderer::UseLateUpdateLimit; }
  void SetUseLateUpdateLimit(bool use) override { QmSpine::SkeletonRenderer::UseLateUpdateLimit = use; }
};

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
    if (!QmNetworkEtcData::IsInstancing() ||
        !QmNetworkEtcData::Get()->TryGetLoadedEtcData(static_cast<eEtcDataType>(kind), uuid, &value))
      return std::nullopt;
    return value;
  }
  InviteMap& InviteInfos() override { return QmGlobalLocalDBMgr::Get().InviteInfos(); }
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

// The foundation's seams and the game data's registration.
void QmWireFoundation() {
  Quenmar::GameData::QmGameDataMgr::RegisterTemplate();
  Quenmar::GameData::DataLogSeam().Install(Quenmar::GameData::QmGameDataMgr::MakeDataLog());
  SoundOptionsSeam().Install(std::make_shared<GameOptionSounds>());
  DestroyRulesSeam().Install(std::make_shared<LiveDestroyRules>());
  FriendRulesSeam().Install(std::make_shared<ClientFriendRules>());
  ObjectsInMemorySeam().Install(QmObjectsInMemory(&QmDebugMgr::LoadedSceneObjects));
  LateUpdateLimitSeam().Install(std::make_shared<SkeletonLateUpdateLimit>());
  RequestNamesSeam().Install(QmRequestNamesSource(&QmNetwork::CurrentRequestNames));
  // The login response's copy of the server constants (5 until then).
  DailyResetHourSeam().Install(QmDailyResetHourSource([] { return QmServerConstants::Get()->DAILY_RESET_TIME(); }));
  GameStringSeam().Install(QmGameStringSource([](int row) {
    return Quenmar::GameData::QmString::Get(static_cast<Quenmar::GameData::Ref_GameString>(row)).value_or("");
  }));
}
