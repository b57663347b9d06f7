#pragma once
// The friend's home top bar counts today's hearts (requests/qm_request_heart.h).

#include "requests/qm_request_heart.h"

QmFriendRoomTopHearts MakeQmFriendRoomTopHearts();
