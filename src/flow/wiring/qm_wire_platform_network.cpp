#include "flow/wiring/qm_client_wiring.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "context/menu/cd_main_menu.h"
#include "context/option/cd_game_option.h"
#include "context/guild/qm_guild_pushes.h"
#include "context/session/qm_game_server_pushes.h"
#include "context/timeline/qm_timeline_pushes.h"
#include "context/social/cd_friend_add.h"
#include "context/session/cd_user_local_view.h"
#include "flow/managers/qm_global_local_db_mgr.h"
#include "flow/qm_flow_play_start.h"
#include "integration/pyrel_firebase.h"
#include "integration/qm_game_flow_port.h"
#include "integration/qm_local_notification.h"
#include "integration/qm_platform_mgr.h"
#include "integration/qm_tollo_friend_info.h"
#include "network/qm_game_server_message.h"
#include "network/qm_network.h"
#include "network/qm_request_etc_data.h"
#include "offline/qm_local_player_view.h"
#include "requests/qm_request.h"
#include "ui/windows/qm_ui_window_game_option.h"
#include "foundation/task/qm_task_group.h"

namespace {

// The login's etc-data: today's invitations to the friend invitation, the keywords and shop tags
// to the trade contexts, the guide book's badge cleared, the local options saved.
class LoginEtcData final : public IQmEtcDataLogin {
 public:
  void SetTodayInviteCount(int count) override { CDFriendAdd::Get()->TodayInviteCount = count; }
  void SetMarketKeywordList(std::vector<std::string> keywords) override { trade_->SetMarketKeywordList(std::move(keywords)); }
  void SetRequestKeywordList(std::vector<std::string> keywords) override {
    trade_->SetRequestKeywordList(std::move(keywords));
  }
  void ShopNewTag(const Map* newTag, const Map* normalItems, const Map* cashItems, const Map* setItems) override {
    trade_->ShopNewTag(newTag, normalItems, cashItems, setItems);
  }
  void ShopNpcNewTag(const Map* npcItems) override { trade_->ShopNpcNewTag(npcItems); }
  void ClearGuideBookNewBadge() override { CDMainMenu::Get()->SetGuideBook_ShowNewBadge(false); }
  std::string GameOptionJson() override { return QmGlobalLocalDBMgr::Get().Option().ToJson(); }

 private:
  std::shared_ptr<IQmEtcDataLogin> trade_ = QmRequest::MakeTradeEtcData();
};

// The options window's platform side: the notice, coupon and support views, the local
// notifications taken again from the stored options, and the push topics.
class OptionPlatform final : public IQmGameOptionPlatform {
 public:
  void ShowNoticeView() override {
    if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->ShowNoticeView();
  }
  void ShowCouponPopup() override {
    if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->ShowCouponPopup();
  }
  void ShowCSView() override {
    if (QmPlatformMgr* platform = QmPlatformMgr::Get()) platform->ShowCSView();
  }
  void SetPushAlarm(bool, bool) override {
    if (QmLocalNotificationMgr* notifications = QmLocalNotificationMgr::Get()) notifications->SetPushAlarm();
  }
  void SetSubscribeState(bool subscribed) override {
    if (PyrelFirebaseManager* pushes = PyrelFirebaseManager::Instance()) pushes->SetSubscribeState(subscribed);
  }
};

// The messenger's friends at the character set-up: cleared, fetched, answered.
class PublisherFriends final : public IQmPublisherFriends {
 public:
  void ClearPublisherFriendInfo() override { QmToLloFriendInfo::Get().Clear(); }
  std::optional<rt::Routine> FetchPublisherFriendInfo() override {
    return QmToLloFriendInfo::SetToLloFriendInfosWhenStartProcess();
  }
  bool IsPublisherFriendInfoDone() override { return QmToLloFriendInfo::Get().IsResponseDone(); }
};

}  // namespace

// The platform client's, the network core's and the local rules' seams, and the game server's
// push handlers.
void QmWirePlatformAndNetwork() {
  GameOptionPlatformSeam().Install(std::make_shared<OptionPlatform>());
  QmGameServerPushes::Install();
  QmTimelinePushes::Install();
  QmGuildPushes::Install();
  // A kicked player gets no more simple notices.
  BeforeKickNoticeSeam().Install(QmBeforeKickNotice([] { GameFlowSeam()->SetAllowSimpleNotice(false); }));
  LocalPlayerViewSeam().Install(MakeLocalPlayerView());
  EtcDataLoginSeam().Install(std::make_shared<LoginEtcData>());
  PublisherFriendsSeam().Install(std::make_shared<PublisherFriends>());
  SessionSenderSeam().Install(QmSessionSender(&QmNetwork::SendThroughSession));
}
