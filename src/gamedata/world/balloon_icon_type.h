#pragma once
// Table BalloonIconType: the icon sprite of each balloon kind of the field overlays.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_enums.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_BalloonIconType(C)  \
  C(INT, Value, _)                         \
  C(TEXT, MediumIcon, _)

QM_DBC_DECLARE_TABLE(BalloonIconType, REF(Ref_BalloonIconType), QM_DBC_COLUMNS_BalloonIconType,
                     QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
