#pragma once
// The reset of the contexts' singletons (tests, re-login).

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "network/messages/protocol_types.h"
#include "runtime/binding/context.h"

struct UserInfo;
struct UserQuest;

// Every singleton of the contexts folders back to a new one.
void ResetContextSingletons();
