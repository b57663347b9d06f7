/*
 * Defines the TutorialReward table from its column list, keyed by TutorialRewardId.
 */
#include "gamedata/world/tutorial_reward.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(TutorialReward, TutorialRewardId, QM_DBC_COLUMNS_TutorialReward)

}  // namespace Quenmar::GameData
