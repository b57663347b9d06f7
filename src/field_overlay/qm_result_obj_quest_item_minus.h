#pragma once
// A quest item handed over flies off from the field through the fly-out manager; the wait
// until it has gone, or none when nothing was shown.

#include <cstdint>
#include <optional>

#include "runtime/engine/math/vector3.h"

std::optional<float> QmResultObjQuestItemMinus(int32_t itemId, int32_t count, rt::Vector3 pos);
