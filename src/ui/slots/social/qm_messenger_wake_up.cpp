#include "ui/slots/social/qm_messenger_wake_up.h"

#include "integration/qm_platform_mgr.h"

rt::Seam<QmMessengerWakeUp>& MessengerWakeUpSeam() {
  static rt::Seam<QmMessengerWakeUp> seam("QmMessengerWakeUp", "", [] {
    return std::make_shared<QmMessengerWakeUp>(&QmMessengerWakeUpHook::Platform);
  });
  return seam;
}
RT_SEAM_AT_START(MessengerWakeUpSeam);

namespace QmMessengerWakeUpHook {

void Platform(const std::string& playerId, const std::string& uuid, const std::string& nickname) {
  if (QmPlatformMgr* mgr = QmPlatformMgr::Get()) mgr->OnTolloFriendWakeUp(playerId, uuid, nickname);
}

void Call(const std::string& playerId, const std::string& uuid, const std::string& nickname) {
  const auto& hook = MessengerWakeUpSeam().Get();
  if (hook) hook(playerId, uuid, nickname);
}

}  // namespace QmMessengerWakeUpHook
