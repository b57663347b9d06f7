#pragma once
// The cash price of ending a cool-down early, shared by the live screens and the local rules.

#include <cstdint>

namespace Quenmar::GameData {

// 1 up to an hour left, else one per started hour (single-precision, as the screens show it).
int32_t GetResetCoolTimePrice(float remainSeconds);

}  // namespace Quenmar::GameData
