#pragma once
// A "-{count}" fly-out of an item a quest or a request takes, at a UI position: how long the
// caller waits before going on, or none when no fly-out was shown (the overlay's minus marker;
// without it the completion goes on at once).

#include <cstdint>
#include <functional>
#include <optional>

#include "runtime/base/seam.h"
#include "runtime/engine/math/vector3.h"

using QmQuestItemMinus = std::function<std::optional<float>(int32_t itemId, int32_t count, rt::Vector3 pos)>;
rt::Seam<QmQuestItemMinus>& QuestItemMinusSeam();
