/*
 * Defines the DecoBonus table from its column list, keyed by DecoBonusId.
 */
#include "gamedata/world/deco_bonus.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(DecoBonus, DecoBonusId, QM_DBC_COLUMNS_DecoBonus)

}  // namespace Quenmar::GameData
