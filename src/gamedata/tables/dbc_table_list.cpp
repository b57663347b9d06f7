/*
 * Collects the descriptors of the declared tables by joining the four group lists, and finds one
 * by name.
 */
#include "gamedata/tables/dbc_table_list.h"

#include <string_view>
#include <vector>

#include "gamedata/framework/dbc_column.h"
#include "gamedata/tables/cmd_result.h"
#include "gamedata/tables/data_version.h"
#include "gamedata/tables/free_bundle_string.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/icon_tag_ui_link.h"
#include "gamedata/tables/loading_data.h"
#include "gamedata/tables/message_box.h"
#include "gamedata/tables/open_tables.h"
#include "gamedata/tables/price_reward_type.h"
#include "gamedata/tables/push_data.h"
#include "gamedata/tables/string_format.h"
#include "gamedata/tables/ui_string.h"
#include "gamedata/tables/value_format_type.h"

namespace Quenmar::GameData {

std::span<const DBC_TableInfo* const> DBC_FrameworkTables() {
// Turns each name of the list into the address of that table's descriptor; the trailing comma
// separates the array entries.
#define QM_DBC_TABLE_INFO_(Table) &DBC_##Table::TableInfo(),
  // Static because the returned span only points into this array.
  static const DBC_TableInfo* const tables[] = {QM_DBC_FRAMEWORK_TABLES(QM_DBC_TABLE_INFO_)};
#undef QM_DBC_TABLE_INFO_
  return tables;
}

std::span<const DBC_TableInfo* const> DBC_AllTables() {
  // Built once, on the first call, so later calls share the same storage.
  static const std::vector<const DBC_TableInfo*> tables = [] {
    std::vector<const DBC_TableInfo*> all;
    for (auto group : {DBC_FrameworkTables(), DBC_ItemTables(), DBC_WorldTables(), DBC_PetShopTables()})
      all.insert(all.end(), group.begin(), group.end());
    return all;
  }();
  return tables;
}

// Searches linearly for an exact, case-sensitive match and returns null for an unknown name.
const DBC_TableInfo* DBC_FindTable(std::string_view tableName) {
  for (const DBC_TableInfo* info : DBC_AllTables())
    if (tableName == info->tableName) return info;
  return nullptr;
}

}  // namespace Quenmar::GameData
