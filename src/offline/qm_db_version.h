#pragma once
// The local records' version base (network/messages, where local responses can carry records).

#include "network/messages/local_record_version.h"
