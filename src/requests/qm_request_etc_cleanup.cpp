/*
 * Removes batches of the player's etc data records from the server and stores the local game
 * options there. AddExpired collects expired friend records in one shared list, which
 * _RemoveEtcData_FriendInfo later takes over and works through one removal at a time. The routines
 * end early when the network is not of the Orvik kind.
 */
#include "requests/qm_request_etc_cleanup.h"

#include <algorithm>

#include "assets/qm_reset_stage.h"
#include "context/option/cd_game_option.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "network/qm_network.h"
#include "runtime/base/global_reset.h"

namespace {

// Created on first use, so it is ready no matter in which order static objects are set up.
std::vector<QmExpiredFriendRecord>& Expired() {
  static std::vector<QmExpiredFriendRecord> list;
  return list;
}
void ResetExpired() { Expired().clear(); }

rt::Routine WaitFrame() {
  rt::NextFrame next;
  co_await next;
}

}  // namespace

// Empties the list on a global reset, so records of one session do not carry over into the next.
RT_GLOBAL_RESET(kQmResetStageRequests, "QmRequestEtcCleanup", &ResetExpired)

std::vector<QmExpiredFriendRecord>& QmRequestEtcCleanup::RemoveFriendIds() { return Expired(); }

void QmRequestEtcCleanup::AddExpired(eEtcDataType kind, const std::string& friendId) {
  auto& list = Expired();
  // Kind and friend id together form the key: the same friend may be listed once for an invitation
  // and once for a wake-up.
  const bool known = std::any_of(list.begin(), list.end(), [&](const QmExpiredFriendRecord& r) {
    return r.kind == kind && r.friendId == friendId;
  });
  if (!known) list.push_back({kind, friendId});
}

rt::Routine QmRequestEtcCleanup::_RemoveEtcData_FriendInfo() {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) co_return;
  // Taken out first: a record that expires while these go out waits for the next clean-up.
  std::vector<QmExpiredFriendRecord> records;
  records.swap(Expired());
  for (const QmExpiredFriendRecord& record : records) {
    // Looked up again for each record, as the wait in between gives other code the chance to run.
    QmNetworkEtcData* store = QmNetworkEtcData::Get();
    if (!store) break;
    rt::RoutineHandle removed = store->RequestRemoveEtcData(record.kind, record.friendId, nullptr);
    co_await removed;
  }
  rt::Routine frame = WaitFrame();
  co_await frame;
}

rt::Routine QmRequestEtcCleanup::_RemoveEtcData_NPCBookTag() {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::CheckOnce);
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) co_return;
  // The keys are copied before the first removal, because a removal may change the loaded records
  // while the loop still runs over them.
  std::vector<std::string> keys;
  if (QmNetworkEtcData* store = QmNetworkEtcData::Get())
    if (const auto* loaded = store->GetLoadedEtcDataByType(eEtcDataType::NPCBookTagInfo))
      for (const auto& entry : *loaded) keys.push_back(entry.first);
  for (const std::string& key : keys) {
    QmNetworkEtcData* store = QmNetworkEtcData::Get();
    if (!store) break;
    rt::RoutineHandle removed = store->RequestRemoveEtcData(eEtcDataType::NPCBookTagInfo, key, nullptr);
    co_await removed;
  }
  rt::Routine frame = WaitFrame();
  co_await frame;
}

rt::Routine QmRequestEtcCleanup::_SetEtcData_GameOption() {
  QmPacketWaitHold hold = QmUiServices::RaisePacketWait(eQmLock::_Etc_GameOption);
  if (QmNetwork::Kind != eQmNetworkKind::Orvik) co_return;
  QmNetworkEtcData* store = QmNetworkEtcData::Get();
  if (!store) co_return;
  rt::RoutineHandle stored =
      store->RequestSetEtcData(eEtcDataType::GameOption, "Json", QmLocalOptionStore::Get().GameOption().ToJson(), nullptr);
  co_await stored;
}
