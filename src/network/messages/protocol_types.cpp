#include "network/messages/protocol_types.h"

#include "runtime/base/members.h"

RT_OPAQUE_TYPE(OVValue, "object")
