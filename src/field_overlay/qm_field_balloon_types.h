#pragma once
// What a field balloon shows and what the features behind the balloons answer about it: the
// balloon's kind and an upgrade balloon's data.
#include <cstdint>
#include <string>

#include "gamedata/world/world_enums.h"
#include "runtime/base/date_time.h"

using QmBalloonKind = Quenmar::GameData::Ref_BalloonIconType;

// What an upgrade balloon shows of the object's running upgrade.
struct QmUpgradeBalloonInfo {
  std::string TargetName;
  rt::DateTime EndTime;
  float GrowthTime = 0;
  int32_t PassPriceValue = 0;
  int32_t PassPriceType = 1;  // cash
  std::string PassPriceIcon;
  std::string PassPriceName;
};
