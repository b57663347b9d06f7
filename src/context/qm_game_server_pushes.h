#pragma once
// What the game server's state pushes change in the player state: the home's food records, the
// recent guest-book entries, newly added quests and the login's tutorial records. Install puts the handlers into the push
// dispatch (after a reset of the dispatch they are installed again). The timeline's counters
// push is the timeline's own (context/timeline/qm_timeline_pushes.h).

struct AddedUserQuestGsm;
struct FoodInfosGsm;
struct GuestBookInfoGsm;
struct UserTutorialsGsm;

class QmGameServerPushes {
 public:
  static void Install();

  static void Recv_FoodInfosGsm(const FoodInfosGsm& message);
  static void Recv_GuestBookInfoGsm(const GuestBookInfoGsm& message);
  static void Recv_AddedUserQuestGsm(const AddedUserQuestGsm& message);
  // The save points, finished tutorials and rewards the player reached (the resume point).
  static void Recv_UserTutorials(const UserTutorialsGsm& message);
};
