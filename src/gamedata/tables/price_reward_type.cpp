/*
 * Defines tables PriceType and RewardType, both with Value as their key column.
 */
#include "gamedata/tables/price_reward_type.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(PriceType, Value, QM_DBC_COLUMNS_PriceType)
QM_DBC_DEFINE_TABLE(RewardType, Value, QM_DBC_COLUMNS_RewardType)

}  // namespace Quenmar::GameData
