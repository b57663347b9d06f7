/*
 * Turns the result of one SELECT into row objects. DBC_ReadRows builds and runs the statement,
 * makes a row for each result line and passes it to DBC_FillRow, which walks the column
 * descriptions and lets ReadCell check the storage class, parse the cell and store it through the
 * column's setter. Cells are matched to descriptions by position, so the select list must have the
 * order of info.columns. A cell that ReadCell refuses ends the whole read, and the reason travels
 * up through the why strings into DBC_ReadError and the log. The remaining functions build text
 * forms and failure lines that the tables share.
 */
#include "gamedata/framework/dbc_reader.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "gamedata/framework/dbc_base.h"
#include "gamedata/framework/qm_language.h"
#include "gamedata/framework/qm_sqlite_db.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_util.h"
#include "runtime/engine/log.h"

namespace Quenmar::GameData {
namespace {

// Tests a fixed set of characters, so the answer depends neither on the locale nor on whether char
// is signed, as it would with std::isspace.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The result is a view into the caller's text and lasts only as long as that text; input made up
// of blanks gives an empty view.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// A decimal integer with blanks around it and an optional sign, as the original's integer
// parsing accepts.
template <class I>
bool ParseInteger(std::string_view piece, I& out) {
  // The common case first: a few plain digits, optionally negative.
  if (!piece.empty() && piece.size() <= 9) {
    // Nine characters at most keep the value below 1000000000, which fits int32_t, so this path
    // needs no range check.
    const size_t first = piece[0] == '-' ? 1 : 0;
    size_t i = first;
    if (i < piece.size()) {
      int64_t v = 0;
      for (; i < piece.size(); ++i) {
        // A character below '0' wraps to a large unsigned number, so the single comparison rejects
        // characters on both sides of the digits.
        unsigned d = static_cast<unsigned char>(piece[i]) - '0';
        if (d > 9) break;
        v = v * 10 + d;
      }
      // Text that is not plain digits falls through to the full rules below instead of failing
      // here, so " 12" and "+12" are still read as 12.
      if (i == piece.size() && i > first) {
        out = static_cast<I>(piece[0] == '-' ? -v : v);
        return true;
      }
    }
  }
  std::string_view s = Trim(piece);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  if (s.empty() || s.front() == '+' || s.front() == '-') return false;
  // Parse the magnitude as unsigned 64-bit, then range-check with the sign.
  uint64_t magnitude = 0;
  // from_chars skips no blanks and takes no plus sign, which is why both were removed first. It
  // also stops quietly at the first odd character, so the end has to be compared: "12x" would
  // otherwise pass as 12.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
  if (ec != std::errc() || end != s.data() + s.size()) return false;
  using Limits = std::numeric_limits<I>;
  if (negative) {
    // Negative numbers reach one further than positive ones: for int32_t, "-2147483648" has the
    // magnitude 2147483648, exactly the limit allowed here.
    if (magnitude > static_cast<uint64_t>(Limits::max()) + 1) return false;
    // Taking one off before negating keeps the lowest value from overflowing: for int64_t the
    // magnitude 9223372036854775808 becomes -9223372036854775807 - 1. For " -0" the unsigned
    // subtraction wraps and converts to -1, and -(-1) - 1 gives 0 again.
    out = static_cast<I>(-static_cast<int64_t>(magnitude - 1) - 1);
  } else {
    if (magnitude > static_cast<uint64_t>(Limits::max())) return false;
    out = static_cast<I>(magnitude);
  }
  return true;
}

// Follows the blank and sign rules of ParseInteger. from_chars ignores the locale, so the decimal
// separator is a point everywhere; the general format takes "1.5" as well as "1e3". On failure out
// is left alone.
bool ParseFloat(std::string_view piece, float& out) {
  std::string_view s = Trim(piece);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // from_chars accepts a minus sign of its own here, so without this test "--5" would be read as
  // 5.
  if (s.empty() || s.front() == '+' || s.front() == '-') return false;
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (ec != std::errc() || end != s.data() + s.size()) return false;
  out = negative ? -v : v;
  return true;
}

// The text is asked for before the length, because sqlite3_value_text may convert the value and
// sqlite3_value_bytes then counts the converted bytes. The library owns the memory, so the view
// must be used up before the statement steps on.
std::string_view ValueText(sqlite3_value* value) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return std::string_view(text ? text : "", static_cast<size_t>(sqlite3_value_bytes(value)));
}

// Integer lists: pieces split at '|' and parsed in one pass; a piece that is not a few plain
// digits goes through the full integer rules. Short lists (nearly all) are gathered on the stack
// and copied out with one exact allocation.
bool ParseIntList(std::string_view text, std::vector<int32_t>& out, std::string& why) {
  constexpr size_t kLocal = 16;
  int32_t local[kLocal];
  // Up to kLocal this counts the pieces held in local. The value kLocal + 1 only marks that they
  // have moved to out, and it grows no further.
  size_t count = 0;
  auto put = [&](int32_t v) {
    if (count < kLocal) {
      local[count++] = v;
      return;
    }
    if (count == kLocal) {
      // The seventeenth piece moves the sixteen gathered ones to out before it is appended itself.
      out.reserve(kLocal * 2);
      out.assign(local, local + kLocal);
      ++count;
    }
    out.push_back(v);
  };
  const char* const end = text.data() + text.size();
  const char* piece = text.data();
  int index = 0;
  while (true) {
    const char* q = piece;
    const bool negative = q < end && *q == '-';
    if (negative) ++q;
    const char* digits = q;
    int64_t v = 0;
    // Nine digits keep v inside int32_t. A tenth is left unread, so the test below sends the piece
    // to ParseInteger, which checks the range: "2147483648" is refused there.
    while (q < end && q - digits < 9 && static_cast<unsigned>(*q - '0') <= 9)
      v = v * 10 + (*q++ - '0');
    if (q > digits && (q == end || *q == '|')) {
      put(static_cast<int32_t>(negative ? -v : v));
    } else {
      // The slow path starts again from the beginning of the piece, so the sign and digits already
      // passed are seen once more.
      const char* bar = std::find(piece, end, '|');
      std::string_view slow(piece, static_cast<size_t>(bar - piece));
      int32_t value = 0;
      if (!ParseInteger(slow, value)) {
        why = "list piece " + std::to_string(index) + " \"" + std::string(slow) +
              "\" is not a number (cell \"" + std::string(text) + "\")";
        return false;
      }
      put(value);
      q = bar;
    }
    // Tested after the piece is stored, so a text ending in '|' goes round again with an empty
    // piece, which is refused: "1|2|" fails at piece 2. An empty cell fails in the same way at
    // piece 0.
    if (q == end) {
      if (count <= kLocal) out.assign(local, local + count);
      return true;
    }
    piece = q + 1;
    ++index;
  }
}

const char* StorageName(QmSqliteStorage s) {
  switch (s) {
    case QmSqliteStorage::Null:
      return "NULL";
    case QmSqliteStorage::Integer:
      return "INTEGER";
    case QmSqliteStorage::Real:
      return "REAL";
    case QmSqliteStorage::Text:
      return "TEXT";
    case QmSqliteStorage::Blob:
      return "BLOB";
  }
  return "?";
}

// Names the class of the stored value, not the declared type of the column, since SQLite keeps a
// class for each value: "expected REAL, found TEXT".
std::string WrongClass(const char* want, QmSqliteStorage got) {
  return std::string("expected ") + want + ", found " + StorageName(got);
}

// Makes one more piece than there are bars, so an empty text is one empty piece that parse has to
// accept or refuse. On failure out keeps the pieces before the bad one, and the caller must drop
// them.
template <class E, class F>
bool SplitParse(std::string_view text, std::vector<E>& out, F parse, std::string& why) {
  out.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '|')) + 1);
  size_t start = 0;
  int index = 0;
  while (true) {
    size_t bar = text.find('|', start);
    std::string_view piece =
        text.substr(start, bar == std::string_view::npos ? text.npos : bar - start);
    E value{};
    if (!parse(piece, value)) {
      why = "list piece " + std::to_string(index) + " \"" + std::string(piece) +
            "\" is not a number (cell \"" + std::string(text) + "\")";
      return false;
    }
    out.push_back(value);
    if (bar == std::string_view::npos) return true;
    start = bar + 1;
    ++index;
  }
}

// Reads one cell into the row; false with why set when it cannot be read in its kind.
bool ReadCell(const DBC_ColumnDesc& c, const QmSqliteDataReader& reader, int i, DBC_Base& row,
              std::string& why) {
  // The two enums are compared as plain numbers, so the members of DBC_Lang must keep the values
  // of QmLanguage::eDefine. A skipped column leaves the field at its starting value.
  if (c.lang != DBC_Lang::None &&
      static_cast<int>(c.lang) != static_cast<int>(QmLanguage::CurrentLanguage))
    return true;  // another language's column is never read
  // The column's value is read directly (one library call per accessor); the connection is used
  // from one thread only, so the unprotected value is safe here.
  sqlite3_value* value = sqlite3_column_value(reader.Statement(), i);
  // The storage class by the library's own numbers (SQLITE_INTEGER 1 .. SQLITE_NULL 5), mapped
  // inline: this runs for every cell of every table.
  static_assert(SQLITE_INTEGER == 1 && SQLITE_FLOAT == 2 && SQLITE_TEXT == 3 && SQLITE_BLOB == 4);
  // Position matters: entry n is the class for the library's number n. A type outside 1 to 4 is
  // taken as NULL by the test below.
  static constexpr QmSqliteStorage kStorage[] = {QmSqliteStorage::Null, QmSqliteStorage::Integer,
                                                 QmSqliteStorage::Real, QmSqliteStorage::Text,
                                                 QmSqliteStorage::Blob, QmSqliteStorage::Null};
  // The type is asked for before a value accessor runs, because the library does not promise a
  // meaningful type once a conversion has taken place.
  const int type = sqlite3_value_type(value);
  const QmSqliteStorage storage =
      type >= 1 && type <= 4 ? kStorage[type] : QmSqliteStorage::Null;
  if (storage == QmSqliteStorage::Null) {
    return true;  // every kind keeps its starting value (the empty text for a text)
  }
  // This switch takes the kinds that are not plain text cells, each with its own test of the
  // storage class; the others drop out through default to the common text test further down.
  switch (c.kind) {
    case DBC_ColumnKind::Int:
    case DBC_ColumnKind::Enum: {
      // The comma expression sets the reason and still returns false. A number stored as text is
      // refused, although the library could convert it.
      if (storage != QmSqliteStorage::Integer) return why = WrongClass("INTEGER", storage), false;
      int64_t v = sqlite3_value_int64(value);
      // An enum shares this path and the integer setter, so its value is checked against the
      // 32-bit range but not against the enum's members.
      if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return why = "value out of the 32-bit range", false;
      c.setInt(row, static_cast<int32_t>(v));
      return true;
    }
    case DBC_ColumnKind::Bool:
      if (storage != QmSqliteStorage::Integer) return why = WrongClass("INTEGER", storage), false;
      // The full 64-bit value is compared, since narrowing first would turn 4294967296 into 0 and
      // so into false.
      c.setBool(row, sqlite3_value_int64(value) != 0);
      return true;
    case DBC_ColumnKind::Float:
      // SQLite reports REAL for whole numbers kept in a column declared REAL, so 2.0 passes there;
      // a value whose own class is INTEGER is refused.
      if (storage != QmSqliteStorage::Real) return why = WrongClass("REAL", storage), false;
      c.setFloat(row, static_cast<float>(sqlite3_value_double(value)));
      return true;
    case DBC_ColumnKind::Int64: {
      if (storage == QmSqliteStorage::Integer) {
        c.setInt64(row, sqlite3_value_int64(value));
        return true;
      }
      if (storage != QmSqliteStorage::Text) return why = WrongClass("TEXT", storage), false;
      // Numbers come as text, some written with a zero fraction ("1500.0"): only such a
      // trailing fraction goes. Anything else that does not parse ("10.05") leaves 0, logged.
      const std::string_view text = ValueText(value);
      std::string_view whole = text;
      if (size_t dot = text.rfind('.'); dot != std::string_view::npos) {
        std::string_view fraction = text.substr(dot + 1);
        while (!fraction.empty() && IsBlank(fraction.back())) fraction.remove_suffix(1);
        // With "1500.0" the fraction is "0" and whole becomes "1500". A bare "12." has an empty
        // fraction, so the dot stays and ParseInteger refuses it.
        if (!fraction.empty() && fraction.find_first_not_of('0') == std::string_view::npos)
          whole = text.substr(0, dot);
      }
      int64_t v = 0;
      if (ParseInteger(whole, v)) {
        c.setInt64(row, v);
      } else {
        // The cell still counts as read although the setter is skipped, so a bad number here does
        // not end the table read as it does in a list column.
        DBC_Log(std::string("DBC: column ") + c.name + ": '" + std::string(text) +
                "' is not a whole number; read as 0");
      }
      return true;
    }
    default:
      break;
  }
  // The kinds still left, lists included, are stored as text, so one test serves them all.
  if (storage != QmSqliteStorage::Text) return why = WrongClass("TEXT", storage), false;
  const std::string_view cellText = ValueText(value);
  const std::string_view* text = &cellText;
  switch (c.kind) {
    case DBC_ColumnKind::Text:
      c.setText(row, *text);
      return true;
    case DBC_ColumnKind::IntList:
    case DBC_ColumnKind::EnumList: {
      // Parsed into a local first, so a list that fails halfway does not reach the row.
      std::vector<int32_t> v;
      if (!ParseIntList(*text, v, why)) return false;
      c.setIntList(row, std::move(v));
      return true;
    }
    case DBC_ColumnKind::BoolList: {
      std::vector<int32_t> ints;
      if (!ParseIntList(*text, ints, why)) return false;
      // Pieces are read as integers and nonzero means true: "1|0|2" gives true, false, true, while
      // a word such as "true" has already been refused.
      std::vector<bool> v(ints.size());
      for (size_t k = 0; k < ints.size(); ++k) v[k] = ints[k] != 0;
      c.setBoolList(row, std::move(v));
      return true;
    }
    case DBC_ColumnKind::FloatList: {
      std::vector<float> v;
      if (!SplitParse(*text, v, ParseFloat, why)) return false;
      c.setFloatList(row, std::move(v));
      return true;
    }
    case DBC_ColumnKind::TextList: {
      // Text pieces are taken as they stand, blanks included, and cannot fail: "a||b" gives "a",
      // "" and "b", and an empty cell gives a list of one empty text.
      std::vector<std::string> v;
      v.reserve(static_cast<size_t>(std::count(text->begin(), text->end(), '|')) + 1);
      size_t start = 0;
      while (true) {
        size_t bar = text->find('|', start);
        v.emplace_back(
            text->substr(start, bar == std::string_view::npos ? text->npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
      }
      c.setTextList(row, std::move(v));
      return true;
    }
    default:
      return true;
  }
}

// Names the read for the failure line: the class name with "::GetAll()" for a whole table, or with
// "::GetAll(Id=5)" for key 5 when the label is "Id". The label option changes only this text; the
// SQL condition keeps info.keyName.
std::string KeyLabel(const DBC_TableInfo& info, DBC_KeyRef key) {
  if (key.intKey == nullptr && key.textKey == nullptr)
    return std::string(info.className) + "::GetAll()";
  std::string label = info.options.getAllKeyLabel ? info.options.getAllKeyLabel : info.keyName;
  return std::string(info.className) + "::GetAll(" + label + "=" +
         (key.intKey ? DBC_KeyText(*key.intKey) : *key.textKey) + ")";
}

void LogFailure(const std::string& text) {
  DBC_Log(text);
  // The framework's hooks are silent in the client; a table that cannot be read must not be.
  rt::Debug::LogError(text);
}

}  // namespace

// DBC_RowToString leaves out the kinds named here, so a new list kind has to be added or it would
// be treated as a single value.
bool DBC_IsList(DBC_ColumnKind kind) {
  switch (kind) {
    case DBC_ColumnKind::IntList:
    case DBC_ColumnKind::FloatList:
    case DBC_ColumnKind::BoolList:
    case DBC_ColumnKind::TextList:
    case DBC_ColumnKind::EnumList:
      return true;
    default:
      return false;
  }
}

// Kept in step with the classes ReadCell demands. Int64 falls under TEXT with the lists, though
// ReadCell also takes it from an INTEGER cell.
const char* DBC_SqlType(DBC_ColumnKind kind) {
  switch (kind) {
    case DBC_ColumnKind::Int:
    case DBC_ColumnKind::Bool:
    case DBC_ColumnKind::Enum:
      return "INTEGER";
    case DBC_ColumnKind::Float:
      return "REAL";
    default:
      return "TEXT";
  }
}

// Names go into the list unquoted and in the order of the descriptions: a and b give "a,b".
// DBC_FillRow relies on that order.
std::string DBC_JoinColumnNames(std::span<const DBC_ColumnDesc> columns) {
  std::string s;
  for (const auto& c : columns) {
    if (!s.empty()) s += ',';
    s += c.name;
  }
  return s;
}

void DBC_Log(const std::string& text) { QmSqliteDBMgr::Log(text); }

// The flag is set even when no connection was found, so the failure is logged once and the lookup
// is not repeated while the flag stays set. db can therefore be null afterwards and has to be
// tested.
void DBC_InitDB(const DBC_TableInfo& info, bool& initDB, std::shared_ptr<QmSqliteDB>& db) {
  if (initDB) return;
  db = QmSqliteDBMgr::Instance()->GetDB(info.tableName);
  initDB = true;
  if (!db) DBC_Log(std::string(info.className) + ":InitDB Failed!!!");
}

// Stops at the first cell that fails, so the columns before it are already set while those after
// it keep their starting values.
bool DBC_FillRow(const DBC_TableInfo& info, const QmSqliteDataReader& reader, DBC_Base& row,
                 std::string& column, std::string& why) {
  for (size_t i = 0; i < info.columns.size(); ++i) {
    if (!ReadCell(info.columns[i], reader, static_cast<int>(i), row, why)) {
      column = info.columns[i].name;
      return false;
    }
  }
  return true;
}

bool DBC_ReadRows(const DBC_TableInfo& info, QmSqliteDB& db, DBC_KeyRef key,
                  std::vector<DBC_Base*>& out, DBC_ReadError& error) {
  std::string condition;
  std::vector<std::string> params;
  // With neither pointer set the condition stays empty and asks for the whole table; if both were
  // set, the integer key would win.
  if (key.intKey) {
    // An integer key consists of digits and perhaps a minus sign, so it can stand in the statement
    // without quoting or binding.
    condition = std::string(info.keyName) + "=" + DBC_KeyText(*key.intKey);
  } else if (key.textKey) {
    condition = std::string(info.keyName) + "=?";  // text keys are bound, never spliced in
    params.push_back(*key.textKey);
  }
  const std::string statement =
      QmSqliteUtil::ToSelectStatement(info.columnNames, info.tableName, condition);
  std::string sqlError;
  auto reader = db.Execute(statement, params, &sqlError);
  // Fills error, logs the matching line and returns false, so each failure below leaves with one
  // return. Row 0 stands for a failure before the first row; the statement is then quoted only
  // while the connection is open. A row number with an empty column means that stepping to the row
  // failed, not one of its cells.
  auto fail = [&](int64_t row, std::string column, std::string message) {
    // Column and message are moved away here, so the log text has to take them from error.
    error = DBC_ReadError{info.className, row, std::move(column), std::move(message)};
    std::string text = KeyLabel(info, key) + " Failed!!! ";
    if (row == 0 && db.IsOpen())
      text += "statement \"" + statement + "\": " + error.message;
    else if (row == 0)
      text += error.message;
    else if (error.column.empty())
      text += "row " + std::to_string(row) + ": " + error.message;
    else
      text += "row " + std::to_string(row) + ", column " + error.column + ": " + error.message;
    LogFailure(text);
    return false;
  };
  if (!reader) {
    // The error text tells the two causes of a missing reader apart: it is filled for a refused
    // statement and empty for a closed connection.
    if (!sqlError.empty()) return fail(0, "", sqlError);
    // A closed connection answers a key with no rows (the table was loaded before it closed);
    // a whole table read from it would pass for an empty table, so that is a failure.
    if (key.intKey == nullptr && key.textKey == nullptr)
      return fail(0, "", "the database is closed");
    return true;
  }
  int64_t rowNumber = 0;
  std::string column, why;  // set only on the failure that ends the read
  while (reader->Read()) {
    ++rowNumber;
    DBC_Base* row = info.make();
    // The row joins out before it is filled, so that a row failing halfway is still in the list
    // from which the caller takes rows back; otherwise its pointer would be lost.
    out.push_back(row);
    if (!DBC_FillRow(info, *reader, *row, column, why)) return fail(rowNumber, column, why);
  }
  // Read() returning false does not tell the end of the table from an error, so the error is asked
  // for after the loop. An error after three good rows is reported as row 4.
  if (!reader->Error().empty()) return fail(rowNumber + 1, "", reader->Error());
  return true;
}

// Shows the first three columns that are not lists and have a text function, for example "T[a=1,
// b=2, c=3]" for a class named T.
std::string DBC_RowToString(const DBC_TableInfo& info, const DBC_Base& row) {
  std::string s = std::string(info.className) + "[";
  int written = 0;
  for (const auto& c : info.columns) {
    if (DBC_IsList(c.kind) || c.text == nullptr) continue;
    if (written == 3) break;
    if (written > 0) s += ", ";
    s.append(c.name).append("=").append(c.text(row));
    ++written;
  }
  // Only one or two values get the optional closing separator, as in "T[a=1, ]"; a row with three
  // or none ends without it.
  if (written > 0 && written < 3 && info.options.toStringTrailingSeparator) s += ", ";
  s += "]";
  return s;
}

std::string DBC_KeyText(int32_t key) { return std::to_string(key); }

// This text has two blanks before "Failed!!!", while the line from DBC_ReadRows has one, so a
// search through the log must allow for both.
std::string DBC_GetAllKeyFailedText(const DBC_TableInfo& info, const std::string& key) {
  std::string label = info.options.getAllKeyLabel ? info.options.getAllKeyLabel : info.keyName;
  return std::string(info.className) + "::GetAll(" + label + "=" + key + ")  Failed!!!";
}

// Has a label option of its own, so a table can name its key differently here than in the GetAll
// text.
std::string DBC_GetDataFailedText(const DBC_TableInfo& info, const std::string& key) {
  std::string label = info.options.getDataKeyLabel ? info.options.getDataKeyLabel : info.keyName;
  return std::string(info.className) + "::GetData(" + label + "=" + key + ")  Failed!!!";
}

std::string DBC_ValueText(int32_t v) { return std::to_string(v); }
std::string DBC_ValueText(int64_t v) { return std::to_string(v); }
std::string DBC_ValueText(bool v) { return v ? "True" : "False"; }
// Without a precision, to_chars writes the shortest text that reads back as the same float, so
// 0.1f gives "0.1"; the buffer has room for any float in that form.
std::string DBC_ValueText(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}
// A value that no member has comes with a null name and is shown as its number, so it stays
// visible in the text.
std::string DBC_EnumText(const char* name, int32_t value) {
  return name ? std::string(name) : std::to_string(value);
}

}  // namespace Quenmar::GameData
