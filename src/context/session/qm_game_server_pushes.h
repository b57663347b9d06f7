#pragma once
// What the game server's state pushes change in the player state: the shop's discounts, the
// friends and blocks, the request board, the market sales, the home's food records, the
// achievements, the recent guest-book entries, newly added quests and the login's tutorial
// records. Install puts the handlers into the push dispatch (after a reset of the dispatch they
// are installed again). The timeline's counters push and the guild's members push are their
// folders' own (context/timeline/qm_timeline_pushes.h, context/guild/qm_guild_pushes.h).

struct AddedUserQuestGsm;
struct BlockerIdsGsm;
struct BlockingIdsGsm;
struct FoodInfosGsm;
struct FriendInfosGsm;
struct GoodsDiscountRateInfoGsm;
struct GuestBookInfoGsm;
struct UserAchievementInfoGsm;
struct UserMarketSalesGsm;
struct UserRequestResultGsm;
struct UserTutorialsGsm;

class QmGameServerPushes {
 public:
  static void Install();

  static void Recv_GoodsDiscountRateInfos(const GoodsDiscountRateInfoGsm& message);
  static void Recv_FriendInfos(const FriendInfosGsm& message);
  static void Recv_BlockingIds(const BlockingIdsGsm& message);
  static void Recv_BlockerIds(const BlockerIdsGsm& message);
  static void Recv_UserRequestResult(const UserRequestResultGsm& message);
  static void Recv_UserMarketSales(const UserMarketSalesGsm& message);
  static void Recv_UserAchievementInfo(const UserAchievementInfoGsm& message);

  static void Recv_FoodInfosGsm(const FoodInfosGsm& message);
  static void Recv_GuestBookInfoGsm(const GuestBookInfoGsm& message);
  static void Recv_AddedUserQuestGsm(const AddedUserQuestGsm& message);
  // The save points, finished tutorials and rewards the player reached (the resume point).
  static void Recv_UserTutorials(const UserTutorialsGsm& message);
};
