/*
 * Answers questions about zone rows without keeping state. Prices are read from parallel lists, a
 * group lookup scans the whole list, and sprite names are rewritten as plain text.
 */
#include "gamedata/world/zone_rules.h"

#include <algorithm>

namespace Quenmar::GameData {

bool QmZoneIsDefault(const DBC_ZoneList& zone) {
  const auto& types = zone.BuyPriceTypeArray;
  return std::find(types.begin(), types.end(), Ref_PriceType::DEFAULT) != types.end();
}

QmZonePriceTotals QmZoneOpenPrice(const DBC_ZoneList& zone) {
  QmZonePriceTotals totals;
  // Lists of unequal length are cut to the shorter: three kinds with two amounts give two pairs.
  size_t pairs = std::min(zone.BuyPriceTypeArray.size(), zone.BuyPriceValueArray.size());
  for (size_t i = 0; i < pairs; ++i) {
    int32_t amount = zone.BuyPriceValueArray[i];
    if (amount < 1) continue;
    switch (zone.BuyPriceTypeArray[i]) {
      case Ref_PriceType::GOLD: totals.gold += amount; break;
      case Ref_PriceType::CASH: totals.cash += amount; break;
      case Ref_PriceType::HEART: totals.heart += amount; break;
      default: break;
    }
  }
  return totals;
}

std::optional<int32_t> QmZoneIdOfGroup(const DBC_ZoneList::List& zones, int32_t fieldId,
                                       int32_t zoneGroupId) {
  // The scan doesn't stop at a match, so a later row replaces an earlier one.
  std::optional<int32_t> found;
  for (const DBC_ZoneList* zone : zones) {
    if (zone != nullptr && zone->FieldId() == fieldId && zone->ZoneGroupId() == zoneGroupId)
      found = zone->ZoneId();
  }
  return found;
}

std::string QmZoneSelectedSprite(const DBC_ZoneIconType& icon) {
  const std::string& name = icon.IconSpriteName();
  std::string out;
  out.reserve(name.size());
  for (size_t i = 0; i < name.size();) {
    // Case-sensitive: "ZoneOff_2" becomes "ZoneOn_2", but "off" stays. Near the end compare sees
    // fewer than three characters and can't match.
    if (name.compare(i, 3, "Off") == 0) {
      out += "On";
      i += 3;
    } else {
      out += name[i++];
    }
  }
  return out;
}

}  // namespace Quenmar::GameData
