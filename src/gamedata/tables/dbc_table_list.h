#pragma once
// Every declared table, for tools that work on all of them (the sample-image builder). Each table
// group keeps its own list: adding a table is its header and .cpp, and one line in its group's
// list (this file for the framework's text tables, <group>/<group>_table_list.cpp for the rest).

#include <span>
#include <string_view>

namespace Quenmar::GameData {

struct DBC_TableInfo;

#define QM_DBC_FRAMEWORK_TABLES(X) \
  X(CmdResult) \
  X(DataVersion) \
  X(FreeBundleString) \
  X(GameString) \
  X(IconTagType) \
  X(LoadingData) \
  X(MessageBox) \
  X(OpenData) \
  X(OpenTooltipType) \
  X(OpenType) \
  X(PriceType) \
  X(PushData) \
  X(RewardType) \
  X(StringFormat) \
  X(UIString) \
  X(UiLinkType) \
  X(ValueFormatType)

// The groups' lists, each in its group's folder.
std::span<const DBC_TableInfo* const> DBC_FrameworkTables();
std::span<const DBC_TableInfo* const> DBC_ItemTables();      // items/
std::span<const DBC_TableInfo* const> DBC_WorldTables();     // world/
std::span<const DBC_TableInfo* const> DBC_PetShopTables();   // pets_shops/

// All groups, framework first.
std::span<const DBC_TableInfo* const> DBC_AllTables();
const DBC_TableInfo* DBC_FindTable(std::string_view tableName);

}  // namespace Quenmar::GameData
