/*
 * Defines the enum Ref_RewardType from the member list in its header.
 */
#include "gamedata/tables/ref_reward_type.h"

namespace Quenmar::GameData {

QM_DEFINE_ENUM(Ref_RewardType, QM_ENUM_Ref_RewardType)

}  // namespace Quenmar::GameData
