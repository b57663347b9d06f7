#pragma once
// The messages a pool sends to every component of a copy it hands out or takes back.

#include "runtime/engine/message_names.h"

#define RT_POOL_MESSAGE_NAMES(X) X(OnSpawned) X(OnDespawned)

RT_MESSAGE_NAMES(rt::PoolMessage, RT_POOL_MESSAGE_NAMES)
