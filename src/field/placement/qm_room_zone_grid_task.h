#pragma once
// A zone just opened gets its edit grid, when the room grid maker is there.

#include <cstdint>
#include <optional>

#include "runtime/engine/routine.h"

std::optional<rt::Routine> QmRoomZoneGridTask(int32_t zoneId);
