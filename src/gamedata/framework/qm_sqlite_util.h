#pragma once
// Text of the tables' SELECT statements.

#include <string>
#include <string_view>

namespace Quenmar::GameData {

class QmSqliteUtil {
 public:
  // "SELECT {columns} FROM {table}", followed by " WHERE {condition}" when there is one; all
  // three are inserted unchanged, so a condition never carries a text value (bind it instead).
  static std::string ToSelectStatement(std::string_view ColumnNames,
                                       std::string_view QuotedTableName,
                                       std::string_view sqlWhere);
};

}  // namespace Quenmar::GameData
