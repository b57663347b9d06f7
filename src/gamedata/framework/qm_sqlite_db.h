#pragma once
// One read-only connection to a game-data image, and the result cursor of its queries.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gamedata/framework/qm_image_bytes.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Quenmar::GameData {

enum class QmSqliteStorage { Null, Integer, Real, Text, Blob };

// The storage class of a library type code (SQLITE_INTEGER ...).
QmSqliteStorage QmSqliteStorageOf(int sqliteType);

// The cursor of one statement. Typed getters read a cell only in its own storage class (an
// INTEGER cell as an integer, a TEXT cell as text, ...) and give none otherwise, so a caller
// can tell a NULL or a mistyped cell from a value.
class QmSqliteDataReader {
 public:
  ~QmSqliteDataReader();
  QmSqliteDataReader(const QmSqliteDataReader&) = delete;
  QmSqliteDataReader& operator=(const QmSqliteDataReader&) = delete;

  // Advances to the next row; false at the end or on an error (then Error() is set).
  bool Read();
  const std::string& Error() const { return error_; }

  int FieldCount() const;
  QmSqliteStorage StorageClass(int i) const;
  bool IsDBNull(int i) const { return StorageClass(i) == QmSqliteStorage::Null; }
  std::optional<int32_t> GetInt32(int i) const;  // INTEGER within the 32-bit range
  std::optional<int64_t> GetInt64(int i) const;  // INTEGER
  std::optional<double> GetDouble(int i) const;  // REAL
  std::optional<float> GetFloat(int i) const;    // REAL, narrowed
  std::optional<bool> GetBoolean(int i) const;   // INTEGER, true when not 0
  // TEXT; the view lives until the next Read or Dispose.
  std::optional<std::string_view> GetString(int i) const;
  void Dispose();

  // One cell of the current row, read without further checks by callers that look at its
  // storage class first; valid until the next Read or Dispose.
  class Cell {
   public:
    QmSqliteStorage Storage() const;
    int64_t Int64() const;
    double Double() const;
    std::string_view Text() const;

   private:
    friend class QmSqliteDataReader;
    explicit Cell(void* value) : value_(value) {}
    void* value_;
  };
  Cell CellAt(int i) const;
  // For the framework's own row reader, which reads cells through the library directly.
  sqlite3_stmt* Statement() const { return stmt_; }

 private:
  friend class QmSqliteDB;
  QmSqliteDataReader(sqlite3_stmt* stmt, sqlite3* db) : stmt_(stmt), db_(db) {}
  sqlite3_stmt* stmt_;
  sqlite3* db_;
  std::string error_;
};

struct QmSqliteOpenResult {
  sqlite3* connection = nullptr;  // owned by the caller; none on failure
  std::string error;              // why the open failed
};

class QmSqliteDB {
 public:
  explicit QmSqliteDB(sqlite3* connection) : db(connection) {}
  ~QmSqliteDB() { Dispose(); }
  QmSqliteDB(const QmSqliteDB&) = delete;
  QmSqliteDB& operator=(const QmSqliteDB&) = delete;

  // None without a connection (error left empty) or when the library refuses the statement
  // (error set). Text parameters are bound in order to the statement's "?" placeholders.
  std::unique_ptr<QmSqliteDataReader> Execute(std::string_view command,
                                              std::string* error = nullptr);
  std::unique_ptr<QmSqliteDataReader> Execute(std::string_view command,
                                              std::span<const std::string> textParams,
                                              std::string* error);
  bool IsOpen() const { return db != nullptr; }
  void Close() { Dispose(); }
  void Dispose();

  // Opens an image read-only from memory; with encrypt the database key setting is applied
  // before any statement. A wrong key, a corrupt image or a missing key gives an error.
  static QmSqliteOpenResult OpenReadOnlyDbConnection(bool encrypt, const QmImageBytes& bytes);

  // The database key setting: "0x" and 32 lower-case hexadecimal digits. False (and the key
  // unchanged) for a text of another form. The empty text clears the key.
  static bool SetDatabaseKey(std::string key);
  static bool HasDatabaseKey();

  sqlite3* db;
};

}  // namespace Quenmar::GameData
