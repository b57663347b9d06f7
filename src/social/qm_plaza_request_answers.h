#pragma once
// The plaza manager's answers to the requests: an in-game link's way home or into the plaza
// (requests/qm_deep_link_url.h), the plaza's players for the board's plaza requests
// (requests/qm_request_board.h) and the place of a lucky-box draw made in the plaza
// (requests/qm_request_lucky_box.h).

#include <memory>

#include "requests/qm_request_board.h"
#include "requests/qm_request_lucky_box.h"

class IQmDeepLinkPlaza;

std::shared_ptr<IQmDeepLinkPlaza> MakeQmDeepLinkPlaza();
QmPlazaChannelPlayers MakeQmPlazaChannelPlayers();
QmPlazaDrawPlace MakeQmPlazaDrawPlace();
