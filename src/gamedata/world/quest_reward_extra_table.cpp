/*
 * Defines the QuestRewardExtraTable table, with RewExtraGroupId as its named column.
 */
#include "gamedata/world/quest_reward_extra_table.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(QuestRewardExtraTable, RewExtraGroupId, QM_DBC_COLUMNS_QuestRewardExtraTable)

}  // namespace Quenmar::GameData
