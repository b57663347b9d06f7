/*
 * Defines the TutorialSavePoint table from its column list, keyed by SavePointId.
 */
#include "gamedata/world/tutorial_save_point.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(TutorialSavePoint, SavePointId, QM_DBC_COLUMNS_TutorialSavePoint)

}  // namespace Quenmar::GameData
