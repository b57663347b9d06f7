/*
 * Defines the QuestInfoTable table, with QuestId as its named column.
 */
#include "gamedata/world/quest_info_table.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(QuestInfoTable, QuestId, QM_DBC_COLUMNS_QuestInfoTable)

}  // namespace Quenmar::GameData
