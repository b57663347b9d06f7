#include "gamedata/world/field_preset.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(FieldPreset, FieldId, QM_DBC_COLUMNS_FieldPreset)

}  // namespace Quenmar::GameData
