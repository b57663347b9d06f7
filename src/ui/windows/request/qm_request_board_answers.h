#pragma once
// The request board's answers to the layers below: a blocked player leaves the board, then the
// shared spaces (context/social/qm_social_neighbours.h); a request filled elsewhere (the online
// push); and the request a shared card advertises (requests/qm_timeline_windows.h).

#include <functional>
#include <string>

std::function<void(const std::string& playerId)> MakeQmBlockedPlayerRemoved();
void QmInstallRequestFinishPush();
std::function<std::string()> MakeQmSharedRequestId();
