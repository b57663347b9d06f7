/*
 * Defines the TutorialData table from its column list, keyed by TutorialId.
 */
#include "gamedata/world/tutorial_data.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(TutorialData, TutorialId, QM_DBC_COLUMNS_TutorialData)

}  // namespace Quenmar::GameData
