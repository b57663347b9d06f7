/*
 * Keeps one set of caches for each row class and turns the class's column list into the TableInfo
 * that the shared reader works from. A lookup tries the caches first, then gets the database
 * through InitDB and has DBC_ReadRows fill rows that NewRow hands out. A full load builds both the
 * whole list and the key index, while a lookup by key adds just that key's rows to the index. Row
 * and list pointers stay valid until Clear, which drops the caches, the rows and the database
 * handle together, so nothing handed out may be kept across it.
 */
#pragma once
// Defines a table row class declared with QM_DBC_DECLARE_TABLE; include only in the table's
// own .cpp:
//
//   QM_DBC_DEFINE_TABLE(CmdResult, Result_ID, QM_DBC_COLUMNS_CmdResult)
//   QM_DBC_DEFINE_TABLE(DataVersion, VerId, QM_DBC_COLUMNS_DataVersion,
//                       .columnNames = "VerId, Version", .toStringTrailingSeparator = false)
//
// The trailing arguments are DBC_TableOptions members. The shared reader does the work; the
// small template below only keeps the table's typed caches.

#include <algorithm>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "assets/qm_reset_stage.h"
#include "gamedata/framework/dbc_column.h"
#include "gamedata/framework/dbc_reader.h"
#include "gamedata/framework/qm_sqlite_db.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"

namespace Quenmar::GameData {

// The info refers to the columns through a span and does not own them, so the array passed here
// must live as long as the info does. QM_DBC_DEFINE_TABLE meets this with a static array.
DBC_TableInfo DBC_MakeTableInfo(const char* className, const char* tableName, const char* keyName,
                                bool textKey, std::span<const DBC_ColumnDesc> columns,
                                DBC_Base* (*make)(), const DBC_TableOptions& options);

// T must be default constructible and assignable, because rows are made in arrays and reset by
// assigning T(). It must also supply List, Key, TableInfo() and KeyOf(), which
// QM_DBC_DECLARE_TABLE declares.
template <class T>
class DBC_TableImpl {
 public:
  using List = typename T::List;
  using Key = typename T::Key;
  using Dic = std::pmr::unordered_map<Key, List>;

  struct State {
    // Lists and index entries live here until Clear: a full load makes one list per key, and
    // taking them from one growing buffer costs far less than an allocation each. Declared
    // first, so it outlives the lists when the program ends.
    std::unique_ptr<std::pmr::monotonic_buffer_resource> pool;
    bool ms_InitDB = false;
    // Null until InitDB finds a database; both GetAll forms test it before Read, which
    // dereferences it unchecked.
    std::shared_ptr<QmSqliteDB> ms_DB;
    // Set only by a successful full load, so it is the sign that the whole table is in memory. An
    // empty table still gives a list here, with no rows in it.
    std::unique_ptr<List> ms_CashedList;
    // May hold only the keys asked for so far, so a key missing here is not proof that the table
    // lacks it. A key found to have no rows is kept with an empty list, which spares a second
    // read.
    std::unique_ptr<Dic> ms_CashedDic;
    // Every row made since Clear, in blocks that grow as the table does, and indexes replaced
    // by a full load: lists handed out earlier stay valid for their holders until Clear.
    std::vector<std::unique_ptr<T[]>> blocks;
    size_t blockUsed = 0;  // rows used in the last block
    std::vector<std::unique_ptr<Dic>> retired;
    // Written by Read alone and emptied by Clear; a missing database leaves it as it was.
    std::optional<DBC_ReadError> lastError;
    // Made on demand because Clear destroys the pool, and the next load then starts with a new
    // one. Lists keep a plain pointer to it, so it must not be replaced while one of them is
    // alive.
    std::pmr::memory_resource* Pool() {
      if (!pool) pool = std::make_unique<std::pmr::monotonic_buffer_resource>();
      return pool.get();
    }
  };

  static State& S() {
    static State state;
    // The static initializer registers Clear once, on the first use of this table's state; the
    // comma expression only supplies a value for the variable.
    static const bool registered =
        (rt::RegisterGlobalReset(kQmResetStageGameDataTables, T::TableInfo().className, &Clear), true);
    (void)registered;
    return state;
  }

  // Passed to the table info as its make function. Growing the vector moves only the block
  // pointers, never the rows, so addresses given out earlier hold. With a first block of 16, the
  // 17th row opens a block of 32 that lasts through row 48.
  static DBC_Base* NewRow() {
    State& s = S();
    if (s.blocks.empty() || s.blockUsed == BlockSize(s.blocks.size() - 1)) {
      s.blocks.push_back(std::make_unique<T[]>(BlockSize(s.blocks.size())));
      s.blockUsed = 0;
    }
    // The slot is handed out without being cleared, which is why Read puts the rows of a failed
    // read back to T() before giving them up.
    return &s.blocks.back()[s.blockUsed++];
  }

  static void InitDB() { DBC_InitDB(T::TableInfo(), S().ms_InitDB, S().ms_DB); }

  static List* GetAll() {
    State& s = S();
    // Every successful call returns the same list, so a caller that sorts it changes the order
    // later callers see. The lists in the index are separate vectors and keep table order.
    if (s.ms_CashedList) return s.ms_CashedList.get();
    InitDB();
    if (!s.ms_DB) {
      DBC_Log(std::string(T::TableInfo().className) + "::GetAll()");
      return nullptr;
    }
    auto list = std::make_unique<List>(s.Pool());
    // A failed read caches nothing: the current index stays in use and the next call reads the
    // table again.
    if (!Read(nullptr, *list)) return nullptr;
    auto dic = std::make_unique<Dic>(s.Pool());
    // The row count is the most keys there can be, so filling the index causes no rehash.
    dic->reserve(list->size());
    for (const T* row : *list) {
      // A key seen for the first time gets a list that takes its memory from the same pool,
      // because the map passes its allocator on to its values. Rows with equal keys are appended
      // in table order.
      if (row != nullptr) (*dic)[T::KeyOf(*row)].push_back(row);
    }
    // Callers may hold pointers to lists inside the old index, so it is set aside and not
    // destroyed. The full load made new row objects, so a row fetched by key earlier and the same
    // row fetched now have different addresses.
    if (s.ms_CashedDic) s.retired.push_back(std::move(s.ms_CashedDic));
    s.ms_CashedDic = std::move(dic);
    s.ms_CashedList = std::move(list);
    return s.ms_CashedList.get();
  }

  static const List* GetAll(const Key& key) {
    State& s = S();
    if (!s.ms_CashedDic) s.ms_CashedDic = std::make_unique<Dic>(s.Pool());
    auto it = s.ms_CashedDic->find(key);
    // The address of a map value survives later inserts and rehashes, so the caller's pointer
    // holds while other keys are added.
    if (it != s.ms_CashedDic->end()) return &it->second;
    InitDB();
    if (!s.ms_DB) {
      DBC_Log(DBC_GetAllKeyFailedText(T::TableInfo(), DBC_KeyText(key)));
      return nullptr;
    }
    List list(s.Pool());
    if (!Read(&key, list)) return nullptr;
    // The list is built on the same pool as the map, so the move hands over its buffer without
    // copying. An empty result is stored too, and the caller gets an empty list, not null.
    return &s.ms_CashedDic->emplace(key, std::move(list)).first->second;
  }

  static const T* GetData(const Key& askedKey, bool IsOutputLog) {
    Key key = askedKey;
    // The fold works on int32_t, so this branch must be left out at compile time for text keys,
    // where the assignment would not compile.
    if constexpr (!std::is_same_v<Key, std::string>) {
      if (auto fold = T::TableInfo().options.getDataKeyFold) key = fold(key);
    }
    const List* list = GetAll(key);
    // When several rows share the key, the first in table order wins. A failed read and a key
    // without rows both end in null here; GetAll(key) tells them apart.
    if (list != nullptr && !list->empty()) return list->front();
    // IsOutputLog silences this line only; GetAll(key) still logs when there is no database.
    if (IsOutputLog) DBC_Log(DBC_GetDataFailedText(T::TableInfo(), DBC_KeyText(key)));
    return nullptr;
  }

  // The row belongs to the caller and lies outside the blocks, so Clear does not affect it. The
  // caches and LastError() are left alone.
  static std::unique_ptr<T> ConvertTo(std::unique_ptr<QmSqliteDataReader> reader) {
    if (reader == nullptr) return nullptr;
    std::unique_ptr<T> result;
    if (reader->Read()) {
      std::string column, why;
      result = std::make_unique<T>();
      if (!DBC_FillRow(T::TableInfo(), *reader, *result, column, why)) {
        // A row that failed partway is dropped, so the caller never sees one with only some of its
        // columns set.
        result.reset();
        DBC_Log(std::string(T::TableInfo().className) + "::ConvertTo Failed!!! column " +
                   column + ": " + why);
      }
    } else {
      DBC_Log(std::string(T::TableInfo().className) + "::ConvertTo    Failed !!!");
    }
    reader->Dispose();
    return result;
  }

  // Resetting the flag along with the handle makes the next lookup go through InitDB afresh. The
  // lists, the index and the retired indexes must all be gone before the pool is, since their
  // destructors still use it.
  static void Clear() {
    State& s = S();
    s.ms_CashedList.reset();
    s.ms_CashedDic.reset();
    s.ms_DB.reset();
    s.ms_InitDB = false;
    s.retired.clear();
    s.pool.reset();  // after everything that took memory from it
    s.blocks.clear();
    s.blockUsed = 0;
    s.lastError.reset();
  }

  static void LoadByEditor(QmImageBytes bytes, bool force) {
    // Without force, an existing index is enough to keep the current data, even one that a lookup
    // by key started.
    if (!force && S().ms_CashedDic) return;
    Clear();
    const std::string table = T::TableInfo().tableName;
    QmSqliteDBMgr::Instance()->DisposeDB(table);
    // The whole table is loaded at once, while the image is registered, because the registration
    // is dropped again right below.
    if (QmSqliteDBMgr::Instance()->ResisterDBFile(table, std::move(bytes))) GetAll();
    else DBC_Log(std::string(T::TableInfo().className) + " ResisterDB Failed!!!");
    QmSqliteDBMgr::Instance()->DisposeDB(table);
  }

  // Points into the shared state, so read it before the next lookup or Clear. A lookup answered
  // from the caches does no read and leaves the earlier result in place.
  static const DBC_ReadError* LastError() {
    return S().lastError ? &*S().lastError : nullptr;
  }

 private:
  // Doubles from 16 rows and stops at 1024: index 0 gives 16, index 3 gives 128, and index 6 and
  // above give 1024. NewRow and TakeBack work out a block's capacity from its index, so the result
  // must depend on the index alone.
  static size_t BlockSize(size_t index) { return size_t{16} << std::min<size_t>(index, 6); }

  // A null key asks for the whole table. The list is filled only on success, so a failed read
  // leaves out empty.
  static bool Read(const Key* key, List& out) {
    State& s = S();
    DBC_KeyRef ref;
    if constexpr (std::is_same_v<Key, std::string>) ref.textKey = key;
    else ref.intKey = key;
    std::vector<DBC_Base*> rows;
    DBC_ReadError error;
    if (!DBC_ReadRows(T::TableInfo(), *s.ms_DB, ref, rows, error)) {
      // The rows of a failed read go back to their starting values and are used again.
      for (DBC_Base* row : rows) *static_cast<T*>(row) = T();
      // Must follow the reset above, since it can free a block that rows still points into. It
      // relies on rows holding exactly the rows this read made, which are the newest in the store.
      TakeBack(rows.size());
      s.lastError = std::move(error);
      return false;
    }
    s.lastError.reset();
    out.reserve(rows.size());
    for (DBC_Base* row : rows) out.push_back(static_cast<const T*>(row));
    return true;
  }

  // Returns the last count rows made to the store.
  static void TakeBack(size_t count) {
    // Works backwards from the newest row. With 16 rows in the first block and 5 in the second,
    // taking back 10 empties and drops the second block, sets blockUsed to 16, then lowers it to
    // 11. A block emptied exactly as the count reaches 0 is kept for the next row.
    State& s = S();
    while (count > 0 && !s.blocks.empty()) {
      size_t n = std::min(count, s.blockUsed);
      s.blockUsed -= n;
      count -= n;
      if (s.blockUsed == 0 && count > 0) {
        s.blocks.pop_back();
        s.blockUsed = s.blocks.empty() ? 0 : BlockSize(s.blocks.size() - 1);
      }
    }
  }
};

}  // namespace Quenmar::GameData

// Self and the private members are reachable because the column entries expand inside the class's
// own TableInfo(). The cast is unchecked, so a setter may be given only rows of its own table.
#define QM_DBC_ROW_(r) static_cast<Self&>(r)
#define QM_DBC_CROW_(r) static_cast<const Self&>(r)

// Sets exactly one setter and leaves the others null, so kind and setter must match. For INT and
// Result_ID, the entry is named "Result_ID", has kind Int, and its setInt writes Result_ID_. The
// designated initializers have to keep the member order of DBC_ColumnDesc, and the closing comma
// separates the entries in the array.
#define QM_DBC_DESC_SCALAR_(col, Kind, Lang, setter, Type)                                   \
  ::Quenmar::GameData::DBC_ColumnDesc{                                                        \
      .name = #col,                                                                          \
      .kind = ::Quenmar::GameData::DBC_ColumnKind::Kind,                                      \
      .lang = ::Quenmar::GameData::DBC_Lang::Lang,                                            \
      .setter = [](::Quenmar::GameData::DBC_Base& r, Type v) { QM_DBC_ROW_(r).col##_ = v; }, \
      .text = [](const ::Quenmar::GameData::DBC_Base& r) {                                    \
        return std::string(::Quenmar::GameData::DBC_ValueText(QM_DBC_CROW_(r).col##_));      \
      }},

#define QM_DBC_DESC_INT(col, extra) QM_DBC_DESC_SCALAR_(col, Int, None, setInt, int32_t)
#define QM_DBC_DESC_INT64(col, extra) QM_DBC_DESC_SCALAR_(col, Int64, None, setInt64, int64_t)
#define QM_DBC_DESC_FLOAT(col, extra) QM_DBC_DESC_SCALAR_(col, Float, None, setFloat, float)
#define QM_DBC_DESC_BOOL(col, extra) QM_DBC_DESC_SCALAR_(col, Bool, None, setBool, bool)
#define QM_DBC_DESC_TEXT(col, extra) \
  QM_DBC_DESC_SCALAR_(col, Text, None, setText, std::string_view)
#define QM_DBC_DESC_LOC(col, lang) QM_DBC_DESC_SCALAR_(col, Text, lang, setText, std::string_view)

// The number is cast without a check, so a value with no enum name is kept. The text form gets
// both the name and the number.
#define QM_DBC_DESC_ENUM_PROP(col, E)                                                        \
  ::Quenmar::GameData::DBC_ColumnDesc{                                                       \
      .name = #col,                                                                          \
      .kind = ::Quenmar::GameData::DBC_ColumnKind::Enum,                                     \
      .lang = ::Quenmar::GameData::DBC_Lang::None,                                           \
      .setInt = [](::Quenmar::GameData::DBC_Base& r, int32_t v) {                            \
        QM_DBC_ROW_(r).col##_ = static_cast<E>(v);                                           \
      },                                                                                     \
      .text = [](const ::Quenmar::GameData::DBC_Base& r) {                                   \
        E value = QM_DBC_CROW_(r).col##_;                                                    \
        return ::Quenmar::GameData::DBC_EnumText(EnumName(value), static_cast<int32_t>(value)); \
      }},

// Differs from the ENUM_PROP form only in the target, a public field without the trailing
// underscore.
#define QM_DBC_DESC_ENUM(col, E)                                                            \
  ::Quenmar::GameData::DBC_ColumnDesc{                                                       \
      .name = #col,                                                                         \
      .kind = ::Quenmar::GameData::DBC_ColumnKind::Enum,                                     \
      .lang = ::Quenmar::GameData::DBC_Lang::None,                                           \
      .setInt = [](::Quenmar::GameData::DBC_Base& r, int32_t v) {                            \
        QM_DBC_ROW_(r).col = static_cast<E>(v);                                              \
      },                                                                                     \
      .text = [](const ::Quenmar::GameData::DBC_Base& r) {                                   \
        E value = QM_DBC_CROW_(r).col;                                                      \
        return ::Quenmar::GameData::DBC_EnumText(EnumName(value), static_cast<int32_t>(value)); \
      }},

// The column keeps its plain name while the value goes to the member with Array added. No text
// function is set, so code that walks the columns must allow for a null one.
#define QM_DBC_DESC_LIST_(col, Kind, Lang, setter, Elem)                                    \
  ::Quenmar::GameData::DBC_ColumnDesc{                                                       \
      .name = #col,                                                                         \
      .kind = ::Quenmar::GameData::DBC_ColumnKind::Kind,                                     \
      .lang = ::Quenmar::GameData::DBC_Lang::Lang,                                           \
      .setter = [](::Quenmar::GameData::DBC_Base& r, std::vector<Elem>&& v) {                \
        QM_DBC_ROW_(r).col##Array = std::move(v);                                           \
      }},

#define QM_DBC_DESC_LIST_INT(col, extra) QM_DBC_DESC_LIST_(col, IntList, None, setIntList, int32_t)
#define QM_DBC_DESC_LIST_FLOAT(col, extra) \
  QM_DBC_DESC_LIST_(col, FloatList, None, setFloatList, float)
#define QM_DBC_DESC_LIST_BOOL(col, extra) QM_DBC_DESC_LIST_(col, BoolList, None, setBoolList, bool)
#define QM_DBC_DESC_LIST_TEXT(col, extra) \
  QM_DBC_DESC_LIST_(col, TextList, None, setTextList, std::string)
#define QM_DBC_DESC_LOC_LIST(col, lang) \
  QM_DBC_DESC_LIST_(col, TextList, lang, setTextList, std::string)

// Enum lists arrive as integers through setIntList and are cast one by one, since a vector of
// int32_t cannot be moved into a vector of E. Order and duplicates are kept.
#define QM_DBC_DESC_ENUM_LIST_(col, E)                                                      \
  ::Quenmar::GameData::DBC_ColumnDesc{                                                       \
      .name = #col,                                                                         \
      .kind = ::Quenmar::GameData::DBC_ColumnKind::EnumList,                                 \
      .lang = ::Quenmar::GameData::DBC_Lang::None,                                           \
      .setIntList = [](::Quenmar::GameData::DBC_Base& r, std::vector<int32_t>&& v) {         \
        std::vector<E> values;                                                               \
        values.reserve(v.size());                                                            \
        for (int32_t x : v) values.push_back(static_cast<E>(x));                             \
        QM_DBC_ROW_(r).col##Array = std::move(values);                                      \
      }},
#define QM_DBC_DESC_LIST_ENUM(col, E) QM_DBC_DESC_ENUM_LIST_(col, E)
// The same entry serves the optional field, because assigning a vector makes the optional present.
// A list that was set but is empty therefore differs from one never set.
#define QM_DBC_DESC_LIST_ENUM_OPT(col, E) QM_DBC_DESC_ENUM_LIST_(col, E)

// Picks the entry macro by pasting the kind, so a new column kind needs both a QM_DBC_DESC_ macro
// here and a QM_DBC_MEMBER_ macro in the declaration header.
#define QM_DBC_DESC_(kind, col, extra) QM_DBC_DESC_##kind(col, extra)

// KeyColumn is called as a getter, so the key must be a property kind, not a public ENUM field.
// Both statics are built on the first TableInfo() call, columns first, because info keeps a span
// over them. Trailing arguments must follow the member order of DBC_TableOptions; with none, the
// defaults apply.
#define QM_DBC_DEFINE_TABLE(Table, KeyColumn, COLUMNS, ...)                                    \
  const ::Quenmar::GameData::DBC_TableInfo& DBC_##Table::TableInfo() {                        \
    static const ::Quenmar::GameData::DBC_ColumnDesc columns[] = {COLUMNS(QM_DBC_DESC_)};     \
    static const ::Quenmar::GameData::DBC_TableInfo info = [] {                                \
      ::Quenmar::GameData::DBC_TableInfo made = ::Quenmar::GameData::DBC_MakeTableInfo(        \
          "DBC_" #Table, #Table, #KeyColumn, std::is_same_v<Key, std::string>, columns,        \
          &::Quenmar::GameData::DBC_TableImpl<Self>::NewRow,                                   \
          ::Quenmar::GameData::DBC_TableOptions{__VA_ARGS__});                                 \
      made.loadAll = [] { return DBC_##Table::GetAll() != nullptr; };                          \
      made.clear = [] { DBC_##Table::Clear(); };                                               \
      return made;                                                                             \
    }();                                                                                       \
    return info;                                                                               \
  }                                                                                            \
  DBC_##Table::Key DBC_##Table::KeyOf(const Self& row) { return row.KeyColumn(); }            \
  DBC_##Table::List* DBC_##Table::GetAll() {                                                   \
    return ::Quenmar::GameData::DBC_TableImpl<Self>::GetAll();                                 \
  }                                                                                            \
  const DBC_##Table::List* DBC_##Table::GetAll(KeyArg key) {                                   \
    return ::Quenmar::GameData::DBC_TableImpl<Self>::GetAll(key);                              \
  }                                                                                            \
  const DBC_##Table* DBC_##Table::GetData(KeyArg key, bool IsOutputLog) {                      \
    return ::Quenmar::GameData::DBC_TableImpl<Self>::GetData(key, IsOutputLog);                \
  }                                                                                            \
  void DBC_##Table::InitDB() { ::Quenmar::GameData::DBC_TableImpl<Self>::InitDB(); }          \
  std::unique_ptr<DBC_##Table> DBC_##Table::ConvertTo(                                         \
      std::unique_ptr<::Quenmar::GameData::QmSqliteDataReader> dataReader) {                   \
    return ::Quenmar::GameData::DBC_TableImpl<Self>::ConvertTo(std::move(dataReader));         \
  }                                                                                            \
  void DBC_##Table::Clear() { ::Quenmar::GameData::DBC_TableImpl<Self>::Clear(); }            \
  void DBC_##Table::LoadByEditor(::Quenmar::GameData::QmImageBytes bytes, bool force) {        \
    ::Quenmar::GameData::DBC_TableImpl<Self>::LoadByEditor(std::move(bytes), force);           \
  }                                                                                            \
  const ::Quenmar::GameData::DBC_ReadError* DBC_##Table::LastError() {                         \
    return ::Quenmar::GameData::DBC_TableImpl<Self>::LastError();                              \
  }                                                                                            \
  std::string DBC_##Table::ToString() const {                                                  \
    return ::Quenmar::GameData::DBC_RowToString(TableInfo(), *this);                           \
  }
