#pragma once
// What the game server's state pushes change in the player state: the home's food records, the
// timeline and guest-book counters with the menu's alarm counts, the recent guest-book entries
// and newly added quests. Install puts the handlers into the push dispatch (after a reset of the
// dispatch they are installed again).

struct AddedUserQuestGsm;
struct FoodInfosGsm;
struct GuestBookInfoGsm;
struct TimelineInfoGsm;

class QmGameServerPushes {
 public:
  static void Install();

  static void Recv_FoodInfosGsm(const FoodInfosGsm& message);
  static void Recv_TimelineInfoGsm(const TimelineInfoGsm& message);
  static void Recv_GuestBookInfoGsm(const GuestBookInfoGsm& message);
  static void Recv_AddedUserQuestGsm(const AddedUserQuestGsm& message);
};
