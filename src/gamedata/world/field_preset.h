#pragma once
// Table FieldPreset: the preset objects of a field, all rows of its FieldId.

#include "gamedata/framework/dbc_declare.h"


namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_FieldPreset(C)  \
  C(INT, FieldId, _)                   \
  C(INT, ZoneId, _)                    \
  C(INT, CreateIndex, _)               \
  C(INT, ParentIndex, _)               \
  C(INT, ItemId, _)                    \
  C(BOOL, IsFlip, _)                   \
  C(INT, TileCoordX, _)                \
  C(INT, TileCoordY, _)

QM_DBC_DECLARE_TABLE(FieldPreset, INT, QM_DBC_COLUMNS_FieldPreset, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
