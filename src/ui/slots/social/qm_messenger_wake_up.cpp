/*
 * Hands the friend's ids and nickname to the platform manager, and does nothing when there is
 * none.
 */
#include "ui/slots/social/qm_messenger_wake_up.h"

#include "integration/qm_platform_mgr.h"

namespace QmMessengerWakeUpHook {

void Call(const std::string& playerId, const std::string& uuid, const std::string& nickname) {
  if (QmPlatformMgr* mgr = QmPlatformMgr::Get()) mgr->OnTolloFriendWakeUp(playerId, uuid, nickname);
}

}  // namespace QmMessengerWakeUpHook
