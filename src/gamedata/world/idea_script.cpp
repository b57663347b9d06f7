/*
 * Defines the IdeaScript table from its column list, keyed by IdeaId.
 */
#include "gamedata/world/idea_script.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(IdeaScript, IdeaId, QM_DBC_COLUMNS_IdeaScript)

}  // namespace Quenmar::GameData
