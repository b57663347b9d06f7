/*
 * Joins one create statement per listed table and the caller's rows into a single script, builds a
 * database image from it in memory and makes that the default database.
 */
#include "bench_tables.h"

#include <utility>

#include "gamedata/framework/dbc_column.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/dbc_table_list.h"

namespace bench_support {

using namespace Quenmar::GameData;

void OpenTables(const std::string& extra) {
  std::string sql;
  for (const DBC_TableInfo* info : DBC_AllTables()) sql += DBC_CreateTableSql(*info);
  // Comes after the create statements because the inserts need their tables to exist.
  sql += extra;
  for (const DBC_TableInfo* info : DBC_AllTables()) info->clear();
  QmImageBuildResult built = QmBuildImage({sql}, "");
  QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, MakeImageBytes(std::move(*built.bytes)));
}

}  // namespace bench_support
