/*
 * Defines the DecoPenalty table, keyed by the whole percentage in EmptyTileRate.
 */
#include "gamedata/world/deco_penalty.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(DecoPenalty, EmptyTileRate, QM_DBC_COLUMNS_DecoPenalty)

}  // namespace Quenmar::GameData
