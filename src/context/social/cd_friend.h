#pragma once
// The player's social graph as the client knows it: followed players with their relation
// records, visitable NPC homes, one recommended player, who is blocked and who blocks, and the
// foods eaten today per friend home. Filled by server responses and pushes; what it says about
// rights is presentation only (the server decides every social call).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "context/context_macros.h"
#include "context/property_types.h"
#include "network/messages/protocol_types.h"
#include "network/messages/social_records.h"
#include "runtime/base/date_time.h"
#include "runtime/base/signal.h"
#include "runtime/binding/context.h"

struct UserFoodTable;
struct QmDBFriend;
struct QmFriendInfo;
class CDUpdateTimer;

// One entry of the friend, NPC, recommended and visitor lists; shares its profile and relation
// records with the protocol record it was built from.
class OrvikFriendInfo : public FriendInfo {
 public:
  OrvikFriendInfo(const FriendInfo& info, bool isRecommand);
  OrvikFriendInfo(proto::Obj<UserBriefProfile> brief, bool isRecommand, OrvikSocialEntity::RelationType relation,
                  bool isFavorite);

  bool IsRecommand = false;
  bool IsNpc = false;
  bool IsToLloFriend = false;
  bool IsAllowMsg = false;
  bool IsCheckWakeUpTime = false;
  std::string uuid;

  std::string playerId() const;
  std::string nickname() const;
  bool IsFavorite() const;
  bool IsBlocked() const { return HasRelation(OrvikSocialEntity::RelationType::BLOCK); }
  bool IsBothFollow() const { return HasRelation(OrvikSocialEntity::RelationType::FRIEND); }
  bool IsFriend() const;
  bool IsCanHarvestHeart() const;
  bool IsEatFood() const;
  bool IsShowHeartIcon() const { return !IsRecommand && IsCanHarvestHeart(); }
  bool IsShowEatFoodIcon() const { return !IsCanHarvestHeart() && !IsEatFood(); }
  bool IsLatelyVisit() const;
  bool IsShowLastVisitDovrelTime() const;
  // Game days since this player last visited the player's home (computed once, then kept).
  int32_t LastVisitDovrelDate() const;
  std::string LastVisitDovrelString() const;

 private:
  bool HasRelation(OrvikSocialEntity::RelationType type) const {
    return socialInfo && socialInfo->relationType == type;
  }
  void MessengerSteps();
  mutable std::optional<int32_t> visitDovrelDate_;
};

using OrvikFriendInfoPtr = std::shared_ptr<OrvikFriendInfo>;

// A relation edit the server confirmed, once the friend context has applied it: the shown friend,
// search, block and visited-home lists follow it. `applied` tells whether the whole edit took
// effect here; `added` is the followed player's record of a follow.
struct QmFriendEdit {
  std::string playerId;
  int32_t editState = 0;
  proto::Obj<FriendInfo> added;
  bool applied = false;
};

class CDFriend : public rt::binding::Context {
 public:
  RT_DESCRIBED_VIRTUAL(CDFriend);
  static CDFriend* Get();
  // Bits of a friend edit (the local list operations below share the names).
  struct eEditState {
    enum : int32_t {
      AddFavorite = 2, RemoveFavorite = 4, AddFriend = 8, RemoveFriend = 16, AddBlock = 32, RemoveBlock = 64,
    };
  };

  QM_BINDABLE(PropertyBool, bool, IsExistFriend)
  QM_BINDABLE(PropertyInt, int32_t, FriendCount)
  QM_BINDABLE(PropertyInt, int32_t, FriendMaxCount)
  QM_BINDABLE(PropertyBool, bool, IsFriendPromotion)

  std::vector<OrvikFriendInfoPtr> OrvikFriends;
  std::vector<OrvikFriendInfoPtr> OrvikNpcFriends;
  std::vector<OrvikFriendInfoPtr> OrvikRecommendFriends;
  std::vector<std::string> BlockOrvikPlayerIds;
  std::vector<std::string> BlockerOrvikPlayerIds;
  proto::Map<std::string, proto::List<proto::Obj<UserFoodTable>>> todayEatenFoods;

  // ---- Fills
  void SetOrvikFriend(const proto::List<proto::Obj<FriendInfo>>& infos);
  void SetNpcFriends(const proto::List<proto::Obj<FriendInfo>>& infos);
  void SetRecommendFriends(const proto::Obj<FriendInfo>& info);
  void SetBlockOrvikPlayerIds(const proto::List<proto::String>& ids);
  void SetBlockerOrvikPlayerIds(const proto::List<proto::String>& ids);
  void SetUserFoodTable(const proto::Map<std::string, proto::List<proto::Obj<UserFoodTable>>>& foods);
  // The relations reply, stored whole: the NPC homes, the recommended player, then the followed
  // players in the friend order without the heart sort; then tells the shown friend list.
  void SetRelations(const proto::List<proto::Obj<FriendInfo>>& npcs, const proto::Obj<FriendInfo>& recommended,
                    const proto::List<proto::Obj<FriendInfo>>& followed);
  rt::Sink<void()> OnRelations() { return m_Relations.GetSink(); }
  // The block list reply, stored whole: the blocked players by level (highest first), then id;
  // their ids become the blocked ids. Tells the shown block list.
  void SetBlockedProfiles(std::vector<std::shared_ptr<UserBriefProfile>> profiles);
  std::vector<std::shared_ptr<UserBriefProfile>> BlockedProfiles;
  rt::Sink<void()> OnBlockedProfiles() { return m_BlockedProfiles.GetSink(); }

  // ---- Queries
  bool IsOrvikFriend(const std::string& playerId) const { return GetOrvikFriendInfo(playerId) != nullptr; }
  OrvikFriendInfoPtr GetOrvikFriendInfo(const std::string& playerId) const;
  bool IsBlockOrvikFriend(const std::string& playerId) const;
  bool IsBlockerOrvikFriend(const std::string& playerId) const;
  bool IsRecommandFriend(const std::string& playerId) const;
  bool IsVisitableNPC(const std::string& npcId) const;
  bool IsUserEatFood(const std::string& playerId) const;
  bool IsEnoughOrvikFriendCount() const;

  // ---- Edits; true when the whole edit took effect
  // Applies a confirmed edit, then tells whoever follows the edits (OnEdited).
  bool UpdateByEditOrvikFriend(const std::string& playerId, int32_t editState, const proto::Obj<FriendInfo>& added);
  rt::Sink<void(const QmFriendEdit&)> OnEdited() { return m_Edited.GetSink(); }
  bool AddOrvikFriend(const proto::Obj<FriendInfo>& info);
  bool RemoveOrvikFriend(const std::string& playerId);
  bool AddFavoriteOrvikFriend(const std::string& playerId) { return SetFavourite(playerId, true); }
  bool RemoveFavoriteOrvikFriend(const std::string& playerId) { return SetFavourite(playerId, false); }
  bool AddBlockOrvikFriend(const std::string& id);
  bool AddBlockerOrvikFriend(const std::string& id);
  // A player blocked this one (an online notice): a blocker from now on, and the shown windows
  // that list that player react.
  void BlockedByPush(const std::string& playerId) {
    AddBlockerOrvikFriend(playerId);
    m_BlockedBy.Raise(playerId);
  }
  rt::Sink<void(const std::string&)> OnBlockedByPush() { return m_BlockedBy.GetSink(); }
  bool RemoveBlockOrvikFriend(const std::string& id);
  bool RemoveBlockerOrvikFriend(const std::string& id);
  void UpdateFriendRelation(const std::string& playerId, bool add);
  void UpdateFriendRelationUpdate(const std::string& playerId, bool add);
  // Records today's meal in a friend's home; true when it was not recorded yet.
  bool AddUserEatFood(const std::string& playerId);

  static std::vector<OrvikFriendInfoPtr>& SortFriend(std::vector<OrvikFriendInfoPtr>& list, bool byHeart);
  // The followed players in the order a list shows them; the stored list keeps its own.
  std::vector<OrvikFriendInfoPtr> SortedFriends(bool byHeart) const;

  // ---- Local offline mode only: plain id lists filled from the local user record
  std::vector<std::string> FriendIDList;
  std::vector<std::string> FavoriteFriendIDList;
  std::vector<std::string> BlockFriendIDList;
  std::vector<std::string> BlockMeFriendIDList;
  std::shared_ptr<CDUpdateTimer> UpdateTimer;

  rt::DateTime UpdateTime() const { return updateTime_; }
  // A new time arms the timer to end then (UTC) and ask for the friend list again.
  void SetUpdateTime(rt::DateTime value);
  void SetByDB(const QmDBFriend* record);
  // Favourite bits, then friend bits, then block bits; false at the first step that fails.
  bool UpdateByEditFriend(const std::string& id, int32_t editState);
  bool AddFavoriteFriend(const std::string& id) { return AddId(FavoriteFriendIDList, id); }
  bool RemoveFavoriteFriend(const std::string& id) { return RemoveId(FavoriteFriendIDList, id); }
  bool AddFriend(const std::string& id) { return AddId(FriendIDList, id); }
  bool RemoveFriend(const std::string& id) { return RemoveId(FriendIDList, id); }
  bool AddBlockFriend(const std::string& id) { return AddId(BlockFriendIDList, id); }
  bool RemoveBlockFriend(const std::string& id) { return RemoveId(BlockFriendIDList, id); }
  bool AddBlockMeFriend(const std::string& id) { return AddId(BlockMeFriendIDList, id); }
  bool RemoveBlockMeFriend(const std::string& id) { return RemoveId(BlockMeFriendIDList, id); }
  bool IsFriend(const std::string& id) const { return HasId(FriendIDList, id); }
  bool IsBlockFriend(const std::string& id) const { return HasId(BlockFriendIDList, id); }
  bool IsBlockMeFriend(const std::string& id) const { return HasId(BlockMeFriendIDList, id); }
  bool IsEnoughFriendCount() const;
  bool IsEnoughBlockFriendCount() const;
  static std::vector<std::shared_ptr<QmFriendInfo>>& SortFriend(std::vector<std::shared_ptr<QmFriendInfo>>& list,
                                                                bool byHeart);

 private:
  bool SetFavourite(const std::string& playerId, bool value);
  void UpdateCounts();
  static bool HasId(const std::vector<std::string>& list, const std::string& id);
  static bool AddId(std::vector<std::string>& list, const std::string& id);
  static bool RemoveId(std::vector<std::string>& list, const std::string& id);
  rt::DateTime updateTime_;
  rt::Signal<void()> m_Relations;
  rt::Signal<void()> m_BlockedProfiles;
  rt::Signal<void(const QmFriendEdit&)> m_Edited;
  rt::Signal<void(const std::string&)> m_BlockedBy;
};
