#pragma once
// The where-to-get sources (eQuickMove bits) of a quest step's items, limited to those the step
// kind allows (the navigator's answer, installed by the client's wiring); 0 (nowhere) without it.

#include <cstdint>
#include <functional>
#include <vector>

#include "runtime/base/seam.h"

using QmQuestItemQuickMove = std::function<int32_t(const std::vector<int32_t>& itemIds, int32_t stepType)>;
rt::Seam<QmQuestItemQuickMove>& QuestItemQuickMoveSeam();
