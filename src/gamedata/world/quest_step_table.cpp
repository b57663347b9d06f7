/*
 * Defines the QuestStepTable table from its column list, keyed by StepId.
 */
#include "gamedata/world/quest_step_table.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(QuestStepTable, StepId, QM_DBC_COLUMNS_QuestStepTable)

}  // namespace Quenmar::GameData
