#pragma once
// Game-data enumerations that protocol members carry as numbers (the numbers are shared with
// the server). The game-data layer owns them; they live here until it exists.

#include <cstdint>

#include "gamedata/tables/ref_price_type.h"  // the currency kinds
#include "runtime/base/enum_names.h"

namespace Quenmar::GameData {

// The surface a room skin covers.
#define TYPE_ITEM_PLACE_SKIN_TYPE_MEMBERS(X) \
  X(BACKGROUNDSKIN, 0) X(FLOORSKIN, 1) X(CEILINGSKIN, 2) X(Max, 3)
RT_ENUM(Type_ItemPlaceSkinType, int32_t, TYPE_ITEM_PLACE_SKIN_TYPE_MEMBERS);

// The changeable body parts of an avatar; the part-change requests key their maps by these.
#define TYPE_CHAR_PART_TYPE_MEMBERS(X)                                                           \
  X(EYECOLOR, 0)                                                                                 \
  X(HAIRSKIN, 1) X(HAIRCOLOR, 2) X(CLOTHESSKIN, 3) X(BODYCOLOR, 4) X(FACESKIN, 5) X(BODYTYPE, 6) \
      X(Max, 7)
RT_ENUM(Type_CharPartType, int32_t, TYPE_CHAR_PART_TYPE_MEMBERS);

}  // namespace Quenmar::GameData
