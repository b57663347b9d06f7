#pragma once
// The sprite atlas that holds a sprite named by a table row.

#include "gamedata/framework/dbc_enum.h"

namespace Quenmar::GameData {

#define QM_ENUM_Type_AtlasType(X) \
  X(UIATLAS, 0) \
  X(ICONATLAS, 1) \
  X(INGAMEATLAS, 2) \
  X(LUCKYBOXGOODSATLAS, 3) \
  X(ROOM, 4) \
  X(SEASONSHOP, 5) \
  X(LUCKYBOXATLAS, 6) \
  X(Max, 7) \

QM_DECLARE_ENUM(Type_AtlasType, QM_ENUM_Type_AtlasType)

}  // namespace Quenmar::GameData
