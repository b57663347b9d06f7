#pragma once
// The messenger's wake-up that the friend, friend-add and guild member rows call for a
// long-absent messenger friend: the platform manager takes the friend as its wake-up target.

#include <string>

namespace QmMessengerWakeUpHook {
void Call(const std::string& playerId, const std::string& uuid, const std::string& nickname);
}  // namespace QmMessengerWakeUpHook
