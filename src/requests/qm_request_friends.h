#pragma once
// The friend lists (relations with the invite promotion, the nickname search, the block list)
// and the relation edits (follow, unfollow, favourite, block, unblock, unblock-then-follow),
// with the reports of relation pushes back to the server. Every edit request carries its own
// target (player, edit, nickname) to its handlers, so a reply is applied to the player it was
// sent for. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "network/qm_network.h"
#include "runtime/engine/routine.h"

struct BlockRes;
struct FollowRes;
struct FriendInfo;
struct GetBlockInfosRes;
struct GetInviteFriendPromotionRes;
struct GetRelationsRes;
struct SearchFriendRes;

// The edit bits (72 = RemoveBlock + AddFriend: unblock, then follow).
struct eEditState {
  enum : int32_t {
    None = 1, AddFavorite = 2, RemoveFavorite = 4, AddFriend = 8, RemoveFriend = 16, AddBlock = 32, RemoveBlock = 64,
    UnblockThenFollow = RemoveBlock | AddFriend,
  };
};

// What one relation edit is about; travels with each of its requests.
struct QmEditTarget {
  std::string playerId;
  int32_t editState = eEditState::None;
  std::optional<std::string> nickname;
};

class QmRequestFriend {
 public:
  // Message rows.
  static constexpr int32_t kFriend_Search_Failed_Desc = 7171;
  static constexpr int32_t kFriend_Favorite_Success = 7115;
  static constexpr int32_t kFriend_Unfavorite_Success = 7114;
  static constexpr int32_t kFriend_Follow_Success = 7113;
  static constexpr int32_t kFriend_Unfollow_Success = 7109;
  static constexpr int32_t kFriend_Block_Success = 7118;
  static constexpr int32_t kBlock_User_Unblock_Success = 7147;
  static constexpr int32_t kCannot_Change = 7182;
  static constexpr int32_t kFriend_Cannot_Follow_Deactivated = 7155;
  static constexpr int32_t kFriend_Cannot_Follow_Blocked = 7111;
  static constexpr int32_t kBlock_User_Unblock_Add_Friend_Failed = 7148;
  static constexpr int32_t kFriend_Cannot_Follow = 7110;
  static constexpr int32_t kFriend_Cannot_Block = 7116;
  static constexpr int32_t kBlock_User_Visit_Failed = 7138;
  static constexpr int32_t kSummary_clickFriendList = 3;

  // ---- Lists ----
  static rt::Routine _Get_Friend_List();
  static rt::Routine _Friend_Search(std::string searchText);
  static rt::Routine _Get_BlockFriend_List();
  static eCommonResponse OnRes_GetRelations_Orvik(Ref_CmdResult code, GetRelationsRes& data);
  static eCommonResponse OnRes_GetInviteFriendPromotion_Orvik(Ref_CmdResult code, GetInviteFriendPromotionRes& data);
  static eCommonResponse OnRes_SearchFriend_Orvik(Ref_CmdResult code, SearchFriendRes& data);
  static eCommonResponse OnRes_GetBlockInfos_Orvik(Ref_CmdResult code, GetBlockInfosRes& data);
  static bool QueueGetFriendList();
  static bool QueueFriendSearch(const std::string& searchText);
  static bool QueueGetBlockFriendList();

  // ---- Edits ----
  static rt::Routine _Edit_Friend(std::string FriendId, int32_t EditState, std::optional<std::string> PlayerNickname);
  static rt::Routine _FollowSocilFriend(std::string PlayerId);
  static rt::Routine _BlockedFriendByPush(std::string byPlayerId);
  static rt::Routine _UnBlockedFriendByPush(std::string byPlayerId);
  static rt::Routine _RefreshRelation();
  static bool QueueEditFriend(const std::string& FriendId, int32_t EditState,
                              std::optional<std::string> PlayerNickname = std::nullopt);
  static bool QueueFollowSocilFriend(const std::string& PlayerId);
  // The relation pushes' reports: one per player (a second push about another player while the
  // first is queued is reported too).
  static bool QueueBlockedFriendByPush(const std::string& byPlayerId);
  static bool QueueUnBlockedFriendByPush(const std::string& byPlayerId);
  static bool QueueRefreshRelation();

  // Empty replies: the edit bits other than follow and block.
  static eCommonResponse OnRes_PlainEdit(Ref_CmdResult code, const QmEditTarget& target, bool showBox,
                                         bool leavedBox);
  static eCommonResponse OnRes_Follow_Orvik(Ref_CmdResult code, FollowRes& data, const QmEditTarget& target);
  static eCommonResponse OnRes_Block_Orvik(Ref_CmdResult code, BlockRes& data, const QmEditTarget& target);
  static eCommonResponse OnRes_FollowSocilFriend(Ref_CmdResult code, FollowRes& data, const QmEditTarget& target);

 private:
  static void UpdateEditFriendOrvik(const QmEditTarget& target, const std::shared_ptr<FriendInfo>& AddFriendInfo);
  static void OnResEditFriendOrvikMessage(const QmEditTarget& target);
};
