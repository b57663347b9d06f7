#pragma once
// The shared, table-independent part of the row family: binding a table to its connection,
// reading rows by the table's column descriptions, text forms and the family's log lines.

#include <memory>
#include <string>
#include <vector>

#include "gamedata/framework/dbc_column.h"
#include "gamedata/framework/dbc_read_error.h"

namespace Quenmar::GameData {

class DBC_Base;
class QmSqliteDB;
class QmSqliteDataReader;

// The select list joined from the column names.
std::string DBC_JoinColumnNames(std::span<const DBC_ColumnDesc> columns);

// Binds once: db becomes the registry's connection for the table; logs when there is none.
void DBC_InitDB(const DBC_TableInfo& info, bool& initDB, std::shared_ptr<QmSqliteDB>& db);

// The key of a keyed read; none of both for the whole table.
struct DBC_KeyRef {
  const int32_t* intKey = nullptr;
  const std::string* textKey = nullptr;
};

// Runs the table's SELECT (of one key, or all rows) and makes its rows in table order with
// info.make, appending them to out. A closed connection gives no rows for a key and fails a
// whole-table read. False when the statement is refused or a row cannot be read: error says where,
// the failure is logged to the framework's error hook and to the engine log, and the rows already
// made stay in out for the caller to take back.
bool DBC_ReadRows(const DBC_TableInfo& info, QmSqliteDB& db, DBC_KeyRef key,
                  std::vector<DBC_Base*>& out, DBC_ReadError& error);

// Fills a row with its starting values from the reader's current row; false, with column and
// why set, when a cell cannot be read in its column's kind.
bool DBC_FillRow(const DBC_TableInfo& info, const QmSqliteDataReader& reader, DBC_Base& row,
                 std::string& column, std::string& why);

std::string DBC_RowToString(const DBC_TableInfo& info, const DBC_Base& row);

std::string DBC_KeyText(int32_t key);
inline const std::string& DBC_KeyText(const std::string& key) { return key; }

// The family's log lines, pre-formatted, to the framework's error hook.
void DBC_Log(const std::string& text);
std::string DBC_GetAllKeyFailedText(const DBC_TableInfo& info, const std::string& key);
std::string DBC_GetDataFailedText(const DBC_TableInfo& info, const std::string& key);

// Text forms of cell values, as ToString writes them.
std::string DBC_ValueText(int32_t v);
std::string DBC_ValueText(int64_t v);
std::string DBC_ValueText(float v);
std::string DBC_ValueText(bool v);
inline const std::string& DBC_ValueText(const std::string& v) { return v; }
std::string DBC_EnumText(const char* name, int32_t value);

}  // namespace Quenmar::GameData
