#pragma once
// The invitation and blocking rules (foundation/util/qm_util_friends.h), read from the live
// server's records or the local store.

#include <memory>

class IQmFriendRules;

std::shared_ptr<IQmFriendRules> MakeQmClientFriendRules();
