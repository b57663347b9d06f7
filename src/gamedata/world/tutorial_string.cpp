/*
 * Defines the TutorialString table from its column list, keyed by TutorialStringId.
 */
#include "gamedata/world/tutorial_string.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(TutorialString, TutorialStringId, QM_DBC_COLUMNS_TutorialString)

}  // namespace Quenmar::GameData
