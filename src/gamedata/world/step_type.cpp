/*
 * Defines the StepType table, whose key column shares the table's name.
 */
#include "gamedata/world/step_type.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(StepType, StepType, QM_DBC_COLUMNS_StepType)

}  // namespace Quenmar::GameData
