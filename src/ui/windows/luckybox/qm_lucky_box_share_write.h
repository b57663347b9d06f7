#pragma once
// A draw's share opens the timeline's write window with the box and its goods
// (qm_ui_window_lucky_box_opening.h's QmLuckyBoxShareWrite).

#include <cstdint>
#include <functional>
#include <vector>

std::function<void(int32_t feedKind, int32_t lbId, const std::vector<int32_t>& rewardIds)> MakeQmLuckyBoxShareWrite();
