#pragma once
// What the game server's state pushes change in the player state: the home's food records, the
// recent guest-book entries and newly added quests. Install puts the handlers into the push
// dispatch (after a reset of the dispatch they are installed again). The timeline's counters
// push is the timeline's own (context/timeline/qm_timeline_pushes.h).

struct AddedUserQuestGsm;
struct FoodInfosGsm;
struct GuestBookInfoGsm;

class QmGameServerPushes {
 public:
  static void Install();

  static void Recv_FoodInfosGsm(const FoodInfosGsm& message);
  static void Recv_GuestBookInfoGsm(const GuestBookInfoGsm& message);
  static void Recv_AddedUserQuestGsm(const AddedUserQuestGsm& message);
};
