#pragma once
// Perfume buffs: using one (possibly in place of an active one of its group), removing one, and
// telling the server which expired perfumes were shown; each reply refills the perfume slots.
// An expired-perfume request that a reply of the same kind asked for again is a round of one
// cycle; a cycle stops after a few rounds, so a server that keeps marking records as expired
// cannot keep the client asking. Also the stand-alone item reform. Main thread only.

#include <cstdint>

#include "network/qm_network.h"
#include "runtime/base/seam.h"
#include "runtime/engine/routine.h"

class QmRequestPerfume {
 public:
  static constexpr int32_t kUseItemUse_Noti = 7275;
  static constexpr int32_t kUseItemRemove_Noti = 7289;
  static constexpr float kSendDelaySeconds = 0.5f;
  // Rounds of one expiry cycle before it stops for the session's time being.
  static constexpr int32_t kMaxExpiredRounds = 3;

  // The item of the last use or removal (the boxes name it).
  static inline int32_t PerfumeItemId = 0;

  static rt::Routine _UsePerfume(int32_t itemId, int32_t removeItemId);
  static rt::Routine _RemovePerfume(int32_t itemId);
  static rt::Routine _ExpiredPerfume();
  static rt::Routine _Request_Reform(int32_t itemId);
  // The perfume context asks for the expiry request: queued unless queued already or its cycle
  // has run its rounds. What the client's wiring installs into ExpiredPerfumeRequestSeam.
  static void RequestExpiredPerfume();
  static int32_t ExpiredRounds();
  static void Reset();
};
