/*
 * Defines the QuestCutSceneTable table, with CutSceneId as its named column.
 */
#include "gamedata/world/quest_cut_scene_table.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(QuestCutSceneTable, CutSceneId, QM_DBC_COLUMNS_QuestCutSceneTable)

}  // namespace Quenmar::GameData
