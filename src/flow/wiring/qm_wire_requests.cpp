#include "flow/wiring/qm_client_wiring.h"

#include <memory>
#include <string>

#include "context/context_neighbours.h"
#include "context/inventory/cd_perfume.h"
#include "context/social/qm_social_neighbours.h"
#include "foundation/task/qm_task_group.h"
#include "integration/qm_platform_mgr.h"
#include "requests/qm_request.h"
#include "requests/qm_request_food_password.h"
#include "requests/qm_request_friends.h"
#include "requests/qm_request_guild.h"
#include "requests/qm_request_perfume.h"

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

// The request routines where the layers below ask for them: the daily reset timer's expiry, the
// network core's refresh handler, the platform manager's go-background request and player-level
// report, the login's handovers to the progression and trade contexts, and the social contexts'
// requests, and the home contexts' food-password and friend's-food requests.
void QmWireRequests() {
  SocialRequestsSeam().Install(std::make_shared<SocialRequests>());
  ResetDailyGameDataSeam().Install(QmContextRequest([] { QmRequest::Do_ResetDailyGameData(); }));
  PlayerLevelReportSeam().Install(QmPlayerLevelReport([](int32_t level) { QmPlatformMgr::SetPlayerLevel(level); }));
  GoBackgroundSeam().Install(QmGoBackgroundAction([] { QmRequest::Do_GoBackground(); }));
  QmRequest::RegisterRefreshHandler();
  QmRequest::InstallProgressHandover();
  QmRequest::InstallTradeHandover();
  HomeRequestsSeam().Install(std::make_shared<QmHomeLifeRequests>());
  ExpiredPerfumeRequestSeam().Install(QmRequestExpiredPerfume([] { QmRequestPerfume::RequestExpiredPerfume(); }));
}
