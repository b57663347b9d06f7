/*
 * Defines the MinigameResultGrade table from its header's column list, named by Value.
 */
#include "gamedata/world/minigame_result_grade.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(MinigameResultGrade, Value, QM_DBC_COLUMNS_MinigameResultGrade)

}  // namespace Quenmar::GameData
