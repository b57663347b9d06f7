/*
 * Defines the item table and hands it FoldItemId as its key fold.
 */
#include "gamedata/items/item_data.h"

#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

// Exactly 100000000 is returned unchanged; 200001234 gives 1234.
int32_t FoldItemId(int32_t itemId) { return itemId > 100000000 ? itemId % 100000000 : itemId; }

QM_DBC_DEFINE_TABLE(ItemData, ItemId, QM_DBC_COLUMNS_ItemData, .getDataKeyFold = &FoldItemId)

}  // namespace Quenmar::GameData
