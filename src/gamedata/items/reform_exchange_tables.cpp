/*
 * Defines both tables from the header's column lists, each keyed on ItemId.
 */
#include "gamedata/items/reform_exchange_tables.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

QM_DBC_DEFINE_TABLE(ReformItemData, ItemId, QM_DBC_COLUMNS_ReformItemData)
QM_DBC_DEFINE_TABLE(ExchangeItemData, ItemId, QM_DBC_COLUMNS_ExchangeItemData)

}  // namespace Quenmar::GameData
