/*
 * Defines tables OpenData, keyed by OpenDataId, and OpenType and OpenTooltipType, both keyed by
 * Value.
 */
#include "gamedata/tables/open_tables.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(OpenData, OpenDataId, QM_DBC_COLUMNS_OpenData)
QM_DBC_DEFINE_TABLE(OpenType, Value, QM_DBC_COLUMNS_OpenType)
QM_DBC_DEFINE_TABLE(OpenTooltipType, Value, QM_DBC_COLUMNS_OpenTooltipType)

}  // namespace Quenmar::GameData
