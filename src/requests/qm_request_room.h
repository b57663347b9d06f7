#pragma once
// The player's extra rooms: renaming one. The room takes the name that was sent (the reply
// carries only the room's key); the current name sent again is taken silently. Main thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

struct FieldNameChangeRes;

// The room list redraws its owned-room rows (when that tab shows). The fallback does nothing.
using QmRoomListRefresh = std::function<void()>;
rt::Seam<QmRoomListRefresh>& RoomListRefreshSeam();

class QmRequestRoom {
 public:
  // The name of the last rename sent, which its reply writes into the room.
  static inline std::string m_RoomSetName;

  static rt::Routine _Room_SetName(int32_t uniqueKey, std::string roomName);
  static eCommonResponse OnRes_RoomSetName_Orvik(Ref_CmdResult code, FieldNameChangeRes& res);
};
