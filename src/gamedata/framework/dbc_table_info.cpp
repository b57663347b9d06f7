#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

DBC_TableInfo DBC_MakeTableInfo(const char* className, const char* tableName, const char* keyName,
                                bool textKey, std::span<const DBC_ColumnDesc> columns,
                                DBC_Base* (*make)(), const DBC_TableOptions& options) {
  DBC_TableInfo info{className, tableName, keyName, textKey, columns, make, options, {},
                     nullptr, nullptr};
  info.columnNames = options.columnNames ? options.columnNames : DBC_JoinColumnNames(columns);
  return info;
}

}  // namespace Quenmar::GameData
