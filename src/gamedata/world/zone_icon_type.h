#pragma once
// Table ZoneIconType: the icon sprite that stands for a zone in the home edit mode, keyed by
// zone id.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_enums.h"
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_ZoneIconType(C)  \
  C(INT, Value, _)                      \
  C(ENUM, AtlasType, Type_AtlasType)    \
  C(TEXT, IconSpriteName, _)            \
  C(INT, ZoneId, _)

QM_DBC_DECLARE_TABLE(ZoneIconType, REF(Ref_ZoneIconType), QM_DBC_COLUMNS_ZoneIconType,
                     QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
