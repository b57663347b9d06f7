/*
 * Joins column, table and condition texts into one SELECT statement.
 */
#include "gamedata/framework/qm_sqlite_util.h"

namespace Quenmar::GameData {

std::string QmSqliteUtil::ToSelectStatement(std::string_view ColumnNames,
                                            std::string_view QuotedTableName,
                                            std::string_view sqlWhere) {
  std::string s;
  // The 20 covers the fixed words: 7 for "SELECT ", 6 for " FROM " and 7 for " WHERE ".
  s.reserve(ColumnNames.size() + QuotedTableName.size() + sqlWhere.size() + 20);
  s.append("SELECT ").append(ColumnNames).append(" FROM ").append(QuotedTableName);
  if (!sqlWhere.empty()) s.append(" WHERE ").append(sqlWhere);
  return s;
}

}  // namespace Quenmar::GameData
