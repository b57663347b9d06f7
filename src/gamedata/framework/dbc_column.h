#pragma once
// How a table is described to the shared reader: its columns in select order, each with the
// way its cell is read and stored. Included by table definitions (.cpp), the reader and the
// image builder; users of a table need only its header.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quenmar::GameData {

class DBC_Base;

enum class DBC_ColumnKind : uint8_t {
  Int,        // 32-bit INTEGER
  Int64,      // 64-bit number stored as TEXT (a zero fraction such as ".0" is dropped)
  Float,      // REAL
  Bool,       // INTEGER, true when not 0
  Text,       // TEXT; NULL reads as the empty text
  Enum,       // INTEGER kept as it is, named or not
  IntList,    // TEXT split at '|'
  FloatList,
  BoolList,
  TextList,
  EnumList,
};

// The language of a localized column; None for every other column.
enum class DBC_Lang : int8_t { None = -1, Kor = 0, Eng = 1, Jpn = 2 };

bool DBC_IsList(DBC_ColumnKind kind);
// The declared type of the column in a built image: INTEGER, REAL or TEXT.
const char* DBC_SqlType(DBC_ColumnKind kind);

struct DBC_ColumnDesc {
  const char* name = nullptr;
  DBC_ColumnKind kind = DBC_ColumnKind::Int;
  DBC_Lang lang = DBC_Lang::None;
  void (*setInt)(DBC_Base&, int32_t) = nullptr;  // Int, Enum
  void (*setInt64)(DBC_Base&, int64_t) = nullptr;
  void (*setFloat)(DBC_Base&, float) = nullptr;
  void (*setBool)(DBC_Base&, bool) = nullptr;
  void (*setText)(DBC_Base&, std::string_view) = nullptr;
  void (*setIntList)(DBC_Base&, std::vector<int32_t>&&) = nullptr;  // IntList, EnumList
  void (*setFloatList)(DBC_Base&, std::vector<float>&&) = nullptr;
  void (*setBoolList)(DBC_Base&, std::vector<bool>&&) = nullptr;
  void (*setTextList)(DBC_Base&, std::vector<std::string>&&) = nullptr;
  std::string (*text)(const DBC_Base&) = nullptr;  // the value's text form; none for lists
};

// A mark on a table whose column members carry descriptions; no data.
struct DBC_ClassAttribute {};

// The description of one column member.
class DBC_FieldAttribute {
 public:
  explicit DBC_FieldAttribute(std::string desc) : desc_(std::move(desc)) {}
  const std::string& Desc() const { return desc_; }
  void SetDesc(std::string desc) { desc_ = std::move(desc); }

 private:
  std::string desc_;
};

// One column's description as a table definition gives it.
struct DBC_ColumnDescription {
  const char* column;
  const char* desc;
};

struct DBC_TableOptions {
  const char* columnNames = nullptr;     // the select list when it is not the names joined by ","
  const char* getAllKeyLabel = nullptr;  // the key's name in the keyed GetAll log text
  const char* getDataKeyLabel = nullptr;  // the key's name in the GetData log text
  // ToString with fewer than three columns: "A=1, B=2, ]" (true) or "A=1, B=2]" (false).
  bool toStringTrailingSeparator = true;
  // Applied to an int key by GetData alone, before the lookup and its log line (the item
  // catalogue reads reformed ids as their original item's); none leaves the key as it is.
  int32_t (*getDataKeyFold)(int32_t key) = nullptr;
  // Descriptions of columns; not empty marks the table (DBC_ClassAttribute).
  std::span<const DBC_ColumnDescription> descriptions{};
};

struct DBC_TableInfo {
  const char* className;  // "DBC_CmdResult"
  const char* tableName;  // "CmdResult"
  const char* keyName;    // the first column
  bool textKey;
  std::span<const DBC_ColumnDesc> columns;
  DBC_Base* (*make)() = nullptr;
  DBC_TableOptions options;
  std::string columnNames;  // the select list
  // The table's full load (true when its list is cached) and its reset, for code that walks
  // tables by name (the start-up table list).
  bool (*loadAll)() = nullptr;
  void (*clear)() = nullptr;
  // Emitted from the declaration: the mark of a described table, and one entry per column
  // (in column order) with its description, none for an undescribed column.
  std::optional<DBC_ClassAttribute> classAttribute;
  std::vector<std::optional<DBC_FieldAttribute>> fieldAttributes;

  const DBC_FieldAttribute* FieldAttribute(std::string_view column) const;
};

}  // namespace Quenmar::GameData
