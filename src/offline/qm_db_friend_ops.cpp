// The local friend edit: the user's own lists, and the other stored user's counts and blocks.

#include "offline/qm_db_friend.h"
#include "offline/qm_db_profile.h"
#include "offline/qm_db_user.h"
#include "offline/qm_local_requests.h"
#include "offline/qm_net_function_local.h"

namespace {
using Edit = REQ_PROFILE_EDIT_FRIEND::eEditState;
// EditState is a set of bits, so one request can carry a block, a follow and a favourite step
// together.
bool Flag(int32_t flags, Edit flag) { return (flags & static_cast<int32_t>(flag)) != 0; }
}  // namespace

// Within each pair the first flag tested wins. Steps already applied stay applied when a later one
// returns false.
bool QmDBFriend::EditFriend(QmDBUser& dbUser, const std::string& FriendId, int32_t EditState,
                            RES_PROFILE_EDIT_FRIEND& sendData) {
  if (!dbUser.Profile) return false;
  const std::string& myId = dbUser.Profile->UserID;
  QmDBProfile& profile = *dbUser.Profile;
  if (Flag(EditState, Edit::AddBlock)) {
    if (!AddBlockFriend(FriendId)) return false;
    // Blocking also ends the user's own follow; the following count drops only if there was one.
    const bool unfollowed = RemoveFriend(FriendId);
    if (unfollowed) profile.SubFollowing();
    bool theyUnfollowed = false;
    if (!QmNetFunction::SetBlockFriend(myId, FriendId, unfollowed, theyUnfollowed)) return false;
    // The other user's follow may end as well, which costs this user a follower.
    if (theyUnfollowed) profile.SubFollowers();
  } else if (Flag(EditState, Edit::RemoveBlock)) {
    if (!RemoveBlockFriend(FriendId) || !QmNetFunction::ReleaseBlockFriend(myId, FriendId)) return false;
  }
  if (Flag(EditState, Edit::AddFriend)) {
    if (AddFriend(FriendId)) {
      profile.AddFollowing();
      if (!QmNetFunction::AddFriendFollowers(FriendId)) return false;
      sendData.AddFriendInfo = QmNetFunction::GetFriendInfo(dbUser, FriendId);
      if (!sendData.AddFriendInfo) return false;
    } else if (Flag(EditState, Edit::RemoveBlock)) {
      // Already followed, but the unblock above has gone through, so the edit continues and
      // reports this through IsSuccess instead of the return value.
      sendData.IsSuccess = false;
    } else {
      return false;
    }
  } else if (Flag(EditState, Edit::RemoveFriend)) {
    if (!RemoveFriend(FriendId)) return false;
    profile.SubFollowing();
    if (!QmNetFunction::SubFriendFollowers(FriendId)) return false;
  }
  // The favourite step decides the final result: marking an existing favourite returns false even
  // after a successful follow.
  if (Flag(EditState, Edit::AddFavorite)) return AddFavoriteFriend(FriendId);
  if (Flag(EditState, Edit::RemoveFavorite)) return RemoveFavoriteFriend(FriendId);
  return true;
}
