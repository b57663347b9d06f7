/*
 * Implements the social contexts' request interface by queueing friend and guild routines, so
 * those contexts depend on the interface alone. Calls return nothing to the caller; the work is
 * done when the queued routine runs.
 */
#include "requests/qm_social_requests.h"

#include <string>

#include "context/social/qm_social_neighbours.h"
#include "requests/qm_request_friends.h"
#include "requests/qm_request_guild.h"

namespace {

// The friend window's list refresh and the guild office's recommendation and search.
class SocialRequests final : public IQmSocialRequests {
 public:
  void RequestFriendListAgain() override { QmRequestFriend::QueueGetFriendList(); }
  void QueueRecommendGuild() override {
    QmRequestGuild::Queue("QmRequest._RecommendGuild", QmRequestGuild::_RecommendGuild());
  }
  void QueueSearchGuild(const std::string& text) override {
    QmRequestGuild::Queue("QmRequest._GetSearchGuilds", QmRequestGuild::_GetSearchGuilds(text));
  }
};

}  // namespace

// Callers hold the private class through its interface.
std::shared_ptr<IQmSocialRequests> MakeQmSocialRequests() { return std::make_shared<SocialRequests>(); }
