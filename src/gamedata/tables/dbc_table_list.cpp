#include "gamedata/tables/dbc_table_list.h"

#include <string_view>

#include "gamedata/framework/dbc_column.h"
#include "gamedata/tables/cmd_result.h"
#include "gamedata/tables/data_version.h"
#include "gamedata/tables/free_bundle_string.h"
#include "gamedata/tables/game_string.h"
#include "gamedata/tables/message_box.h"
#include "gamedata/tables/string_format.h"
#include "gamedata/tables/ui_string.h"

namespace Quenmar::GameData {

std::span<const DBC_TableInfo* const> DBC_AllTables() {
#define QM_DBC_TABLE_INFO_(Table) &DBC_##Table::TableInfo(),
  static const DBC_TableInfo* const tables[] = {QM_DBC_ALL_TABLES(QM_DBC_TABLE_INFO_)};
#undef QM_DBC_TABLE_INFO_
  return tables;
}

const DBC_TableInfo* DBC_FindTable(std::string_view tableName) {
  for (const DBC_TableInfo* info : DBC_AllTables())
    if (tableName == info->tableName) return info;
  return nullptr;
}

}  // namespace Quenmar::GameData
