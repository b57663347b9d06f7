#pragma once
// What both room rows decide from the room field row and the player's home: the next copy's
// price (indexed by the rooms of that field already owned, with the price lists' lengths
// checked) and whether every zone the room needs is open in the home field.

#include <cstdint>

#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {
class DBC_FieldList;
}

namespace QmSlotRoomRules {

struct Offer {
  int32_t owned = 0;
  bool buyable = false;  // below the limit, with a price kind and a price for that copy
  Quenmar::GameData::Ref_PriceType priceType{};
  int64_t price = 0;
};

Offer NextCopy(const Quenmar::GameData::DBC_FieldList& field);
// For every zone of the room field, the zone of the same group in the home field is open; false
// without a home field.
bool IsOpenRoomFieldZone(int32_t fieldId);

}  // namespace QmSlotRoomRules
