#pragma once
// Table GatherUIType: the icon of each gathering tool.

#include "gamedata/framework/dbc_declare.h"
#include "gamedata/world/world_enums.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_GatherUIType(C)  \
  C(INT, Value, _)                      \
  C(TEXT, IconSpriteName, _)

QM_DBC_DECLARE_TABLE(GatherUIType, REF(Ref_GatherUIType), QM_DBC_COLUMNS_GatherUIType,
                     QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
