/*
 * Defines the FieldCollectData table from its column list, keyed by FieldId.
 */
#include "gamedata/world/field_collect_data.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(FieldCollectData, FieldId, QM_DBC_COLUMNS_FieldCollectData)

}  // namespace Quenmar::GameData
