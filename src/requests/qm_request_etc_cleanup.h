#pragma once
// Bulk clean-ups of the server's per-player etc data: the expired messenger invitation and
// wake-up records, and every NPC guide-book tag. Each record is removed from the kind it was
// found in, and the expired list is emptied once its removals were sent. Main thread only.

#include <string>
#include <vector>

#include "network/qm_network_etc_data.h"
#include "runtime/engine/routine.h"

// One expired record: FriendInvite or FriendWakeUp, keyed by the friend's id.
struct QmExpiredFriendRecord {
  eEtcDataType kind = eEtcDataType::FriendInvite;
  std::string friendId;
};

class QmRequestEtcCleanup {
 public:
  // Filled by the invitation checks when a record's wait has run out.
  static std::vector<QmExpiredFriendRecord>& RemoveFriendIds();
  static void AddExpired(eEtcDataType kind, const std::string& friendId);

  static rt::Routine _RemoveEtcData_FriendInfo();
  static rt::Routine _RemoveEtcData_NPCBookTag();
  // The local game options stored on the server as the GameOption record under "Json".
  static rt::Routine _SetEtcData_GameOption();
};
