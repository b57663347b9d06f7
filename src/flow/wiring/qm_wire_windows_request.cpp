// The request board windows' installs: the request rows' taps, the
// get-item shortcut's moves to the board and the block handler's removal, each over what the other families installed before; and the tutorial told
// when the board or the registration window opens.

#include "context/social/qm_social_neighbours.h"
#include "flow/wiring/qm_client_wiring.h"
#include "requests/qm_timeline_windows.h"
#include "tutorial/qm_tutorial_manager_answers.h"
#include "ui/windows/request/qm_request_board_answers.h"
#include "ui/windows/request/qm_request_window_ports.h"

void QmWireWindowsRequest() {
  // A blocked player leaves the request board, then the shared spaces.
  BlockedPlayerRemovedSeam().Install(MakeQmBlockedPlayerRemoved());
  QmInstallRequestFinishPush();
  RequestTutorialOpenUISeam().Install(MakeQmRequestTutorialOpenUI());
  // A shared request card advertises the request the info window shows (a window not made
  // yet shows none).
  SharedRequestIdSeam().Install(MakeQmSharedRequestId());
}
