#pragma once
// The local half of QmNetFunction: access to the local user store and the rules the local
// records share with live play (crafting and zone-opening prices, the weighted pick, the NPC
// affinity window), payments and money. Every operation is class-level and keeps no state
// between calls but the store it was handed.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/world/world_neighbour_enums.h"
#include "network/json/qm_net_function.h"
#include "network/messages/protocol_dictionary.h"

namespace Quenmar::GameData {
class DBC_CraftingData;
class DBC_ZoneList;
class DBC_InventoryExpandData;
}  // namespace Quenmar::GameData
struct QmDBUser;
struct QmDBProfile;
struct QmDBMarketItem;
struct QmNetZoneOpenPayInfo;
struct QmDBFieldObject;
struct QmDBQuestInfo;
struct QmFriendInfo;
struct QmDBRequestItem;
namespace Quenmar::GameData {
struct ResLevelUpInfo;
}
class QmLocalUserStore;

class QmNetFunction : public Quenmar::Network::QmNetFunction {
 public:
  // ---- The local user store ----
  // The store the rules read and write (owned by the caller); none: nothing is stored.
  static void SetLocalUserStore(QmLocalUserStore* store);
  static QmLocalUserStore* LocalUserStore();

  // A refreshed copy of the stored user, or none. The member selectors are not used.
  static std::shared_ptr<QmDBUser> GetUserInfo(const std::string& userid, bool IsMyUserData,
                                               const std::vector<std::string>& memberExpressions = {});
  // The same into dbUser; false (nothing refreshed) when the id is not stored.
  static bool GetUserInfo(const std::string& userid, std::shared_ptr<QmDBUser>& dbUser, bool IsMyUserData);
  // False, storing nothing, when the id is already stored.
  static bool RegisterUserInfo(const std::string& userid, const QmDBUser& dbUser);
  // Refreshes dbUser with every flag and stores it, only under an id already stored.
  static void SetUserInfo(const std::string& userid, QmDBUser& dbUser, bool IsMyUserData);
  // SetUserInfo under the profile's user id.
  static QmDBUser& SaveUserInfo(QmDBUser& dbUser, bool IsMyUserData,
                                const std::vector<std::string>& memberExpressions = {});

  // ---- Other users ----
  // The other user's follower count up or down by 1, stored; false when it is not stored.
  static bool AddFriendFollowers(const std::string& FriendId);
  static bool SubFriendFollowers(const std::string& FriendId);
  // On the blocked user: UserId joins its blocked-by list and leaves its favourites; with
  // IsRemoveFollower its follower count falls; IsRemoveFollowing tells whether it followed
  // UserId (then no longer, and its following count falls). Stored; false when not stored.
  static bool SetBlockFriend(const std::string& UserId, const std::string& FriendId, bool IsRemoveFollower,
                             bool& IsRemoveFollowing);
  // True, and stored, only when UserId was on the other user's blocked-by list.
  static bool ReleaseBlockFriend(const std::string& UserId, const std::string& FriendId);

  // The other user's entry as myUser sees it; none when the other user is not stored.
  static std::shared_ptr<QmFriendInfo> GetFriendInfo(QmDBUser& myUser, const std::string& FriendId);
  static std::shared_ptr<QmFriendInfo> GetFriendInfo(QmDBUser& myUser, const std::string& FriendId, bool IsRecommand);

  using FriendInfos = std::vector<std::shared_ptr<QmFriendInfo>>;
  // The followed users (after the recommendations when asked), the blocked ones and today's
  // visitors as entries, in list order; an id without a stored user is passed over.
  static FriendInfos GetFriendProfiles(QmDBUser& MydbUser, bool IsRecommandFriend);
  static FriendInfos GetBlockFriendProfiles(QmDBUser& MydbUser);
  static FriendInfos GetVisitFriendInfo(QmDBUser& MydbUser);
  // At most two recommendations (a follower by chance, a well-ranked player), rebuilt when due
  // from users who played in the last 3 days.
  static FriendInfos GetRecommandFriendInfo(QmDBUser& MydbUser);
  // Every other stored user with no block between the two, by nickname part or exact name.
  static FriendInfos GetMyVisitor(QmDBUser& MydbUser);
  static FriendInfos GetSearchFriendProfiles(QmDBUser& dbUser, const std::string& SearchFriendNickName);
  static std::shared_ptr<QmFriendInfo> GetFriendProfile(QmDBUser& dbUser, const std::string& UserName);
  // The visited user counts a visit of MyUserID today; stored; false when it is not stored.
  static bool AddVisitID(const std::string& VisitUserID, const std::string& MyUserID);
  // The level-up reward of a response goes to the free cash.
  static void GetLevelUpResultReward(QmDBUser& dbUser, const Quenmar::GameData::ResLevelUpInfo& levelUpInfo);
  // Receives a post into the wallet, the level or the inventory and removes it; false, the post
  // kept, for an unknown key, a kind that cannot be received or a post without its item.
  static bool ReceivePost(QmDBUser& dbUser, int64_t Post_UniqueKey, Quenmar::GameData::ResLevelUpInfo* levelUpInfo,
                          std::map<int32_t, std::shared_ptr<QmDBQuestInfo>>& ChangeQuestDict);

  // The first open own request of each followed user, in follow order, that is neither on the
  // board nor finished since its rebuild, up to limit (0: no limit).
  static std::vector<std::shared_ptr<QmDBRequestItem>> GetSearchFriendRequest(QmDBUser& dbUser, size_t limit);
  // Whether the owner still has that own request open.
  static bool FindFriendRequest(const std::string& ownerId, int64_t uniqueKey);
  // Settles a friend's request on the owner's side: done, off the owner's list, the goods in the
  // owner's post box, the owner stored. False (nothing stored) when it is no longer open.
  static bool FriendRequestAccept(const std::string& ownerId, int64_t uniqueKey);

  // Offers of an item by every stored user but UserId.
  static int32_t GetSignMarketItemCount(const std::string& UserId, int32_t ItemId);
  using MarketItemMap = proto::Dictionary<int64_t, std::shared_ptr<QmDBMarketItem>>;
  using MarketProfileMap = proto::Dictionary<int64_t, std::shared_ptr<QmDBProfile>>;
  // Copies of those offers by unit price, then count, then sign-up time, each with a copy of its
  // seller's profile, added by offer key (either map made when missing); false at once when an
  // offer key is met twice.
  static bool SearchSignMarketItem(const std::string& UserId, int32_t ItemId, std::shared_ptr<MarketItemMap>& MarketItems,
                                   std::shared_ptr<MarketProfileMap>& MarketItemUserProfiles);

  // ---- Rules shared with live play ----
  // The price of crafting makeCount at once (the recipe's rising price); 0 without a recipe.
  static int32_t GetCraftingPrice(const Quenmar::GameData::DBC_CraftingData* dbcCraftingData, int32_t makeCount);
  // The zone's own prices, the price of the required items still missing and the cash that
  // opens the zone at once. False when the counts do not match the required items (pass price
  // 0) or a required item has no row; payInfo is always given.
  static bool CalculateZoneOpenPayInfo(const Quenmar::GameData::DBC_ZoneList& dbcZoneList,
                                       const std::vector<int32_t>& currentItemCounts, QmNetZoneOpenPayInfo& payInfo);
  // The rates as chances out of maxRate (normalised to add up to it when they exceed it and
  // normalize is set): a draw in [0, maxRate) picks the first index whose running sum exceeds
  // it; -1 when none does.
  static int SelectChance(const std::vector<int32_t>& rateArray, int32_t maxRate, bool normalize);
  // The smallest and largest value; false (both untouched) for none or an empty list, and when
  // either end never moved from its start at the type's limit.
  static bool FindMinMax(const std::vector<int32_t>* values, int32_t& min, int32_t& max);
  static bool FindMinMax(const std::vector<int64_t>* values, int64_t& min, int64_t& max);
  // The current player's affinity level with the NPC within [min, max]; a bound of 0 is none.
  static bool IsRangeNpcGF(int32_t NpcId, int32_t NpcGFMinLv, int32_t NpcGFMaxLv);

  // Whether the local user meets every open condition (pairs of open-data id and value up to the
  // shorter list; an id without a row is passed over; kinds the local records do not keep fail).
  static bool IsCheckOpenCondition(QmDBUser& dbUser, const std::vector<int32_t>& openDataIDs,
                                   const std::vector<int32_t>& openValues);

  // ---- Payments and money ----
  // The wallet's one payment rule (QmDBProfile::PaymentPrice): a price below 1 succeeds without
  // paying; false without a user or profile.
  static bool Payment(QmDBUser* dbUser, Quenmar::GameData::Ref_PriceType priceType, int64_t priceValue);
  static bool InventoryExpandPayment(QmDBUser* dbUser, const Quenmar::GameData::DBC_InventoryExpandData* expandData);
  // Gold, free cash or hearts; true without change for 0 or less; false for other kinds.
  static bool AddMoney(QmDBProfile* dbProfile, Quenmar::GameData::Ref_PriceType priceType, int64_t priceValue);

#if QM_DEVELOPMENT_BUILD
  // ---- The developer command (development builds only) ----
  using ZoneOpenDic = std::map<int32_t, std::vector<std::shared_ptr<QmDBFieldObject>>>;
  using ChangeQuestDic = std::map<int32_t, std::shared_ptr<QmDBQuestInfo>>;
  // Runs the command text on dbUser (not stored here) and answers the RES_CHEAT_COMMAND::Command
  // it ran; 0 for a text it does not know or a bad argument. zoneOpenDic is set by zoneopenall.
  static int32_t CheatCommand(const std::string& userID, QmDBUser& dbUser, const std::string& cheatMessage,
                              bool ignoreMaxCheck, ZoneOpenDic& zoneOpenDic, ChangeQuestDic& ChangeQuestDict,
                              Quenmar::GameData::ResLevelUpInfo* levelUpInfo);
#endif

  // One of the placeholder pictures of new local users, on the configured image server.
  static std::string GetRandomProfileUrl();
  static void SetProfileImageServer(std::string baseUrl);
};
