#include "flow/wiring/qm_client_wiring.h"

#include "context/qm_game_server_pushes.h"
#include "context/user/cd_user_local_view.h"
#include "integration/qm_game_flow_port.h"
#include "network/qm_game_server_message.h"
#include "offline/qm_local_player_view.h"

// The platform client's, the network core's and the local rules' seams, and the game server's
// push handlers.
void QmWirePlatformAndNetwork() {
  QmGameServerPushes::Install();
  // A kicked player gets no more simple notices.
  BeforeKickNoticeSeam().Install(QmBeforeKickNotice([] { GameFlowSeam()->SetAllowSimpleNotice(false); }));
  LocalPlayerViewSeam().Install(MakeLocalPlayerView());
}
