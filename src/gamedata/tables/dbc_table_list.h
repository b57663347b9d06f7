#pragma once
// Every declared table, for tools that work on all of them (the sample-image builder). Adding a
// table: its header and .cpp, and one line in the list below.

#include <span>
#include <string_view>

namespace Quenmar::GameData {

struct DBC_TableInfo;

#define QM_DBC_ALL_TABLES(X) \
  X(CmdResult)               \
  X(DataVersion)             \
  X(FreeBundleString)        \
  X(GameString)              \
  X(MessageBox)              \
  X(StringFormat)            \
  X(UIString)

std::span<const DBC_TableInfo* const> DBC_AllTables();
const DBC_TableInfo* DBC_FindTable(std::string_view tableName);

}  // namespace Quenmar::GameData
