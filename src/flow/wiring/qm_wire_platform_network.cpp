#include "flow/wiring/qm_client_wiring.h"

#include <memory>

#include "context/guild/qm_guild_pushes.h"
#include "context/session/cd_user_local_view.h"
#include "context/session/qm_game_server_pushes.h"
#include "context/timeline/qm_timeline_pushes.h"
#include "flow/managers/qm_login_etc_data.h"
#include "flow/qm_flow_play_start.h"
#include "flow/qm_play_start_answers.h"
#include "integration/qm_game_flow_port.h"
#include "network/qm_game_server_message.h"
#include "network/qm_network.h"
#include "network/qm_request_etc_data.h"
#include "offline/qm_local_player_view.h"
#include "ui/windows/qm_game_option_answers.h"
#include "ui/windows/qm_ui_window_game_option.h"

// The platform client's, the network core's and the local rules' seams, and the game server's
// push handlers.
void QmWirePlatformAndNetwork() {
  GameOptionPlatformSeam().Install(MakeQmGameOptionPlatform());
  QmGameServerPushes::Install();
  QmTimelinePushes::Install();
  QmGuildPushes::Install();
  // A kicked player gets no more simple notices.
  BeforeKickNoticeSeam().Install(QmBeforeKickNotice([] { GameFlowSeam()->SetAllowSimpleNotice(false); }));
  LocalPlayerViewSeam().Install(MakeLocalPlayerView());
  EtcDataLoginSeam().Install(MakeQmLoginEtcData());
  PublisherFriendsSeam().Install(MakeQmPublisherFriends());
  SessionSenderSeam().Install(QmSessionSender(&QmNetwork::SendThroughSession));
}
