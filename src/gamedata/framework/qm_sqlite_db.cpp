/*
 * Opens an in-memory image as a read-only SQLite connection and runs statements on it. The open
 * registers the image under a temporary name, applies the key, restricts the connection and reads
 * the schema as proof. The raw connection it returns belongs in a QmSqliteDB, whose Execute
 * prepares a statement, binds its texts and hands it to a reader that steps through the rows. The
 * key is one process-wide setting and must be set before a keyed image is opened.
 */
#include "gamedata/framework/qm_sqlite_db.h"

// Has to stand before the include: the header declares sqlite3_key only when this is defined.
#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <limits>

#include "gamedata/framework/qm_memory_vfs.h"
#include "assets/qm_reset_stage.h"

namespace Quenmar::GameData {

QmSqliteStorage QmSqliteStorageOf(int sqliteType) {
  switch (sqliteType) {
    case SQLITE_INTEGER:
      return QmSqliteStorage::Integer;
    case SQLITE_FLOAT:
      return QmSqliteStorage::Real;
    case SQLITE_TEXT:
      return QmSqliteStorage::Text;
    case SQLITE_BLOB:
      return QmSqliteStorage::Blob;
    // SQLITE_NULL ends up here, as does a code that is not listed above.
    default:
      return QmSqliteStorage::Null;
  }
}
namespace {

std::string& KeySetting() {
  static std::string key;
  return key;
}

bool IsKeyForm(const std::string& key) {
  // The size is tested first, so the first two characters exist when they are read. 34 is the
  // prefix "0x" plus 32 digits, which spell 16 bytes.
  if (key.size() != 34 || key[0] != '0' || key[1] != 'x') return false;
  for (size_t i = 2; i < key.size(); ++i) {
    char c = key[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace

QmSqliteDataReader::~QmSqliteDataReader() { Dispose(); }

bool QmSqliteDataReader::Read() {
  // After Dispose there is no statement left to step, so reading simply ends, without an error
  // text.
  if (stmt_ == nullptr) return false;
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  // The text is copied at once because the library may overwrite its message on the next call for
  // this connection.
  if (rc != SQLITE_DONE) error_ = sqlite3_errmsg(db_);
  return false;
}

int QmSqliteDataReader::FieldCount() const { return stmt_ ? sqlite3_column_count(stmt_) : 0; }

QmSqliteStorage QmSqliteDataReader::StorageClass(int i) const {
  // Meaningful only while a row is current, that is after Read returned true; the index is not
  // checked here.
  return QmSqliteStorageOf(sqlite3_column_type(stmt_, i));
}

std::optional<int64_t> QmSqliteDataReader::GetInt64(int i) const {
  // The type is tested before the value is taken because the library would convert instead of
  // refusing: a TEXT cell '12' would read as 12 and a NULL as 0.
  if (sqlite3_column_type(stmt_, i) != SQLITE_INTEGER) return std::nullopt;
  return sqlite3_column_int64(stmt_, i);
}

std::optional<int32_t> QmSqliteDataReader::GetInt32(int i) const {
  auto v = GetInt64(i);
  // An INTEGER cell of 2147483648 gives none here instead of wrapping to a negative number.
  if (!v || *v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(*v);
}

std::optional<double> QmSqliteDataReader::GetDouble(int i) const {
  // An integer cell is not widened: 3 stored as INTEGER gives none, 3.0 stored as REAL gives 3.0.
  if (sqlite3_column_type(stmt_, i) != SQLITE_FLOAT) return std::nullopt;
  return sqlite3_column_double(stmt_, i);
}

std::optional<float> QmSqliteDataReader::GetFloat(int i) const {
  auto v = GetDouble(i);
  if (!v) return std::nullopt;
  return static_cast<float>(*v);
}

std::optional<bool> QmSqliteDataReader::GetBoolean(int i) const {
  auto v = GetInt64(i);
  if (!v) return std::nullopt;
  return *v != 0;
}

std::optional<std::string_view> QmSqliteDataReader::GetString(int i) const {
  if (sqlite3_column_type(stmt_, i) != SQLITE_TEXT) return std::nullopt;
  // The text is fetched before its size, since the byte count must be that of the UTF-8 form this
  // call yields. Taking the size from the library also keeps zero bytes inside the text.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
  int size = sqlite3_column_bytes(stmt_, i);
  return std::string_view(text ? text : "", static_cast<size_t>(size));
}

QmSqliteDataReader::Cell QmSqliteDataReader::CellAt(int i) const {
  return Cell(sqlite3_column_value(stmt_, i));
}

QmSqliteStorage QmSqliteDataReader::Cell::Storage() const {
  return QmSqliteStorageOf(sqlite3_value_type(static_cast<sqlite3_value*>(value_)));
}
int64_t QmSqliteDataReader::Cell::Int64() const {
  // No type test as in GetInt64: on a cell of another class the library converts, so a NULL reads
  // as 0.
  return sqlite3_value_int64(static_cast<sqlite3_value*>(value_));
}
double QmSqliteDataReader::Cell::Double() const {
  return sqlite3_value_double(static_cast<sqlite3_value*>(value_));
}
std::string_view QmSqliteDataReader::Cell::Text() const {
  auto* value = static_cast<sqlite3_value*>(value_);
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return std::string_view(text ? text : "", static_cast<size_t>(sqlite3_value_bytes(value)));
}

void QmSqliteDataReader::Dispose() {
  if (stmt_ != nullptr) {
    sqlite3_finalize(stmt_);
    // Makes a second Dispose, such as the destructor's after an explicit one, do nothing.
    stmt_ = nullptr;
  }
}

std::unique_ptr<QmSqliteDataReader> QmSqliteDB::Execute(std::string_view command,
                                                        std::string* error) {
  return Execute(command, {}, error);
}

std::unique_ptr<QmSqliteDataReader> QmSqliteDB::Execute(std::string_view command,
                                                        std::span<const std::string> textParams,
                                                        std::string* error) {
  if (error) error->clear();
  if (db == nullptr) return nullptr;
  sqlite3_stmt* stmt = nullptr;
  // The length is passed because a string_view need not end in a zero byte. One statement is
  // compiled; with no tail pointer given, text after it is ignored.
  int rc = sqlite3_prepare_v2(db, command.data(), static_cast<int>(command.size()), &stmt, nullptr);
  // Blank text or a lone comment compiles to SQLITE_OK with no statement, so both conditions are
  // tested.
  if (rc != SQLITE_OK || stmt == nullptr) {
    if (error) *error = rc == SQLITE_OK ? "empty statement" : sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    return nullptr;
  }
  for (size_t i = 0; i < textParams.size(); ++i) {
    // Placeholders count from 1, so textParams[0] fills the first "?". SQLITE_TRANSIENT has the
    // library copy the text, because the reader can outlive the caller's strings.
    rc = sqlite3_bind_text(stmt, static_cast<int>(i + 1), textParams[i].data(),
                           static_cast<int>(textParams[i].size()), SQLITE_TRANSIENT);
    // More texts than placeholders fail here with a range error; fewer leave the remaining
    // placeholders NULL.
    if (rc != SQLITE_OK) {
      if (error) *error = sqlite3_errmsg(db);
      sqlite3_finalize(stmt);
      return nullptr;
    }
  }
  // The reader's constructor is private to it and this class, so make_unique could not call it.
  return std::unique_ptr<QmSqliteDataReader>(new QmSqliteDataReader(stmt, db));
}

void QmSqliteDB::Dispose() {
  if (db != nullptr) {
    sqlite3_close_v2(db);  // readers still open keep it alive until they are disposed
    db = nullptr;
  }
}

QmSqliteOpenResult QmSqliteDB::OpenReadOnlyDbConnection(bool encrypt, const QmImageBytes& bytes) {
  QmSqliteOpenResult result;
  if (!bytes || bytes->empty()) {
    result.error = "no image bytes";
    return result;
  }
  // Tested before the open so that a missing key gets its own message and is not mistaken for a
  // wrong one.
  if (encrypt && KeySetting().empty()) {
    result.error = "the image is keyed but no database key is set";
    return result;
  }
  const std::string name = QmMemoryVfsAdd(bytes);
  sqlite3* db = nullptr;
  // Each connection is used from one thread only, so the library's per-call locking is skipped.
  int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                           QmMemoryVfsName());
  // The exit for failures once the name is registered. The library can hand back a connection even
  // when the open fails, so it is closed here too; result.connection is still null at this point.
  auto fail = [&](const std::string& why) {
    result.error = why;
    if (db != nullptr) sqlite3_close_v2(db);
    QmMemoryVfsRemove(name);
    return result;
  };
  if (rc != SQLITE_OK) return fail(std::string("open failed: ") + (db ? sqlite3_errmsg(db) : ""));
  if (encrypt) {
    const std::string& key = KeySetting();
    // The key must go in before the first statement reads a page. This call does not verify it; a
    // wrong key shows only when the schema is read below.
    if (sqlite3_key(db, key.data(), static_cast<int>(key.size())) != SQLITE_OK)
      return fail(std::string("applying the database key failed: ") + sqlite3_errmsg(db));
  }
  // An image may come from outside the build: no extension loading, no tokenizer pointers, no
  // triggers, and defensive mode where the library has it.
  struct Switch {
    int verb, value;
  };
  for (Switch sw : {Switch{SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0}, Switch{SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0},
                    Switch{SQLITE_DBCONFIG_ENABLE_TRIGGER, 0}
#ifdef SQLITE_DBCONFIG_DEFENSIVE
                    , Switch{SQLITE_DBCONFIG_DEFENSIVE, 1}
#endif
       }) {
    // Receives the value in force after the call. It starts at -1, which is neither 0 nor 1, so a
    // switch that was never reported back counts as a failure.
    int now = -1;
    if (sqlite3_db_config(db, sw.verb, sw.value, &now) != SQLITE_OK || now != sw.value)
      return fail("the connection's hardening could not be set");
  }
  // Sorting and temporary tables stay in memory: nothing may reach storage; every page's cells are
  // checked as they are read.
  char* message = nullptr;
  rc = sqlite3_exec(db, "PRAGMA temp_store=MEMORY; PRAGMA query_only=1; PRAGMA cell_size_check=ON;", nullptr,
                    nullptr, &message);
  if (rc == SQLITE_OK) {
    // Reading the schema proves the key (or the plain image) before anyone relies on it.
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, &message);
  }
  if (rc != SQLITE_OK) {
    std::string why = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    // With a wrong key the first page does not decrypt to a database header, which the library
    // reports as SQLITE_NOTADB, just as for bytes that are no database.
    if (rc == SQLITE_NOTADB)
      why = encrypt ? "the database key does not open the image (" + why + ")"
                    : "the image is not a plain database (" + why + ")";
    return fail(why);
  }
  QmMemoryVfsRemove(name);  // the open file holds its own reference to the bytes
  result.connection = db;
  return result;
}

bool QmSqliteDB::SetDatabaseKey(std::string key) {
  if (!key.empty() && !IsKeyForm(key)) return false;
  KeySetting() = std::move(key);
  return true;
}
// After a global reset, opening a keyed image fails until a key is set again.
RT_GLOBAL_RESET(kQmResetStageGameData, "QmSqliteDB::DatabaseKey", [] { QmSqliteDB::SetDatabaseKey(""); })

bool QmSqliteDB::HasDatabaseKey() { return !KeySetting().empty(); }

}  // namespace Quenmar::GameData
