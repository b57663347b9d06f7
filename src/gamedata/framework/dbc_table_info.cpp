/*
 * Builds the table description that the reader works from and finds a column's attribute by name,
 * with fieldAttributes running parallel to columns so that one index serves both.
 */
#include "gamedata/framework/dbc_define.h"

namespace Quenmar::GameData {

DBC_TableInfo DBC_MakeTableInfo(const char* className, const char* tableName, const char* keyName,
                                bool textKey, std::span<const DBC_ColumnDesc> columns,
                                DBC_Base* (*make)(), const DBC_TableOptions& options) {
  DBC_TableInfo info{className, tableName, keyName, textKey, columns, make, options, {},
                     nullptr, nullptr, {}, {}};
  // A select list given by the options must follow the order of columns, because DBC_FillRow pairs
  // them by position.
  info.columnNames = options.columnNames ? options.columnNames : DBC_JoinColumnNames(columns);
  if (!options.descriptions.empty()) info.classAttribute.emplace();
  info.fieldAttributes.resize(columns.size());
  for (const DBC_ColumnDescription& description : options.descriptions) {
    for (size_t i = 0; i < columns.size(); ++i) {
      if (std::string_view(columns[i].name) == description.column)
        info.fieldAttributes[i].emplace(description.desc);
    }
  }
  return info;
}

// Null stands for an unknown column as well as for one without a description; otherwise the
// pointer leads into this object.
const DBC_FieldAttribute* DBC_TableInfo::FieldAttribute(std::string_view column) const {
  for (size_t i = 0; i < columns.size() && i < fieldAttributes.size(); ++i) {
    if (column == columns[i].name) return fieldAttributes[i] ? &*fieldAttributes[i] : nullptr;
  }
  return nullptr;
}

}  // namespace Quenmar::GameData
