#include "gamedata/tables/dbc_table_list.h"

#include "gamedata/framework/dbc_column.h"

namespace Quenmar::GameData {

// The item and avatar tables. One line per table: &DBC_<Table>::TableInfo(),
std::span<const DBC_TableInfo* const> DBC_ItemTables() {
  static const DBC_TableInfo* const* const tables = nullptr;
  return {tables, size_t{0}};
}

}  // namespace Quenmar::GameData
