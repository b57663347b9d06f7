#pragma once
// The game server's login counters push: the timeline's and the guest book's counters and the
// menu's two alarm sums. Install puts the handler into the push dispatch beside the player
// state's own (after a reset of the dispatch it is installed again).

struct TimelineInfoGsm;

class QmTimelinePushes {
 public:
  static void Install();

  static void Recv_TimelineInfoGsm(const TimelineInfoGsm& message);
};
