/*
 * Prices the remaining seconds of a cool-down by rounding them up to whole hours, with 1 as the
 * lowest price.
 */
#include "gamedata/pets_shops/cool_time_price.h"

#include <cmath>

namespace Quenmar::GameData {

int32_t GetResetCoolTimePrice(float remainSeconds) {
  // Zero and negative times also cost 1, so the price is never 0.
  if (remainSeconds <= 3600.0f) return 1;
  float hours = remainSeconds / 3600.0f;
  // The added hour and the truncating cast round up: 7200 s stays at 2, while 7201 s becomes about
  // 3.0003 and costs 3.
  if (std::fmod(remainSeconds, 3600.0f) != 0.0f) hours += 1.0f;
  return static_cast<int32_t>(hours);
}

}  // namespace Quenmar::GameData
