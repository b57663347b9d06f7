#pragma once
// Table DataVersion: the version label of the game data in the image (row 1).

#include "gamedata/framework/dbc_declare.h"

namespace Quenmar::GameData {

#define QM_DBC_COLUMNS_DataVersion(C) \
  C(INT, VerId, _)                    \
  C(TEXT, Version, _)

QM_DBC_DECLARE_TABLE(DataVersion, INT, QM_DBC_COLUMNS_DataVersion, QM_DBC_NO_GETTERS);

}  // namespace Quenmar::GameData
