#pragma once
// Rules the zone rows are written for: default zones, the opening price totals, the zone of a
// field's zone group and the selected sprite of a zone edit balloon.

#include <cstdint>
#include <optional>
#include <string>

#include "gamedata/world/zone_icon_type.h"
#include "gamedata/world/zone_list.h"

namespace Quenmar::GameData {

// A zone whose price kinds include DEFAULT is one of its field's default zones.
bool QmZoneIsDefault(const DBC_ZoneList& zone);

struct QmZonePriceTotals {
  int64_t gold = 0, cash = 0, heart = 0;
  bool operator==(const QmZonePriceTotals&) const = default;
};

// Adds every amount of at least 1 to the total of its kind (GOLD, CASH, HEART); pairs of other
// kinds, and kinds without an amount, add nothing.
QmZonePriceTotals QmZoneOpenPrice(const DBC_ZoneList& zone);

// The ZoneId of the last row in table order with the field and zone group; none without one.
std::optional<int32_t> QmZoneIdOfGroup(const DBC_ZoneList::List& zones, int32_t fieldId,
                                       int32_t zoneGroupId);

// The sprite of a selected zone edit balloon: IconSpriteName with every "Off" made "On".
std::string QmZoneSelectedSprite(const DBC_ZoneIconType& icon);

}  // namespace Quenmar::GameData
