#pragma once
// The messenger's wake-up hook that the friend, friend-add and guild member rows call for a
// long-absent messenger friend: the platform manager's, unless something else is installed.

#include <functional>
#include <string>

#include "runtime/base/seam.h"

using QmMessengerWakeUp =
    std::function<void(const std::string& playerId, const std::string& uuid, const std::string& nickname)>;
rt::Seam<QmMessengerWakeUp>& MessengerWakeUpSeam();

namespace QmMessengerWakeUpHook {
// The platform manager's hook (what the client's wiring installs).
void Platform(const std::string& playerId, const std::string& uuid, const std::string& nickname);
// Calls the installed hook.
void Call(const std::string& playerId, const std::string& uuid, const std::string& nickname);
}  // namespace QmMessengerWakeUpHook
