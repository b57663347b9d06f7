#pragma once
// Kinds shared by the tables of every group: currencies, icon atlases, icon tags, UI links
// and buff value formats.

#include "gamedata/framework/dbc_enum.h"
// Price kinds, atlases and UI links came in with the world tables; one definition serves all.
#include "gamedata/world/world_neighbour_enums.h"

namespace Quenmar::GameData {

#define QM_ENUM_Ref_IconTagType(X) \
  X(NONE, 0)                       \
  X(NEW, 1)                        \
  X(SALE, 2)                       \
  X(HOT, 3)                        \
  X(EVENT, 4)                      \
  X(PREMIUM, 5)                    \
  X(Max, 6)

QM_DECLARE_ENUM(Ref_IconTagType, QM_ENUM_Ref_IconTagType)

#define QM_ENUM_Ref_ValueFormatType(X) \
  X(NONE, 0)                           \
  X(TIME, 1)                           \
  X(PERCENT, 2)                        \
  X(COUNT, 3)                          \
  X(ITEMNAME, 4)                       \
  X(TIME100, 5)                        \
  X(Max, 6)

QM_DECLARE_ENUM(Ref_ValueFormatType, QM_ENUM_Ref_ValueFormatType)

}  // namespace Quenmar::GameData
