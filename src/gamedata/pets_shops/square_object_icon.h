#pragma once
// Table SquareObjectIcon: the icon of each tappable plaza object.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/pets_shops/emotion_enums.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_SquareObjectIcon(C) \
  C(INT, Value, _)                    \
  C(ENUM, AtlasType, Type_AtlasType)  \
  C(TEXT, IconSpriteName, _)

QM_DBC_DECLARE_TABLE(SquareObjectIcon, REF(Ref_SquareObjectIcon), QM_DBC_COLUMNS_SquareObjectIcon,
                     QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
