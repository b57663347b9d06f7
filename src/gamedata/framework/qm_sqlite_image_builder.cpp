/*
 * Turns SQL text into the bytes of a SQLite database. QmBuildImage works on a temporary file: it
 * opens it, applies a key if given, runs the scripts between BEGIN and COMMIT, closes the
 * database, reads the file back and deletes it. The schema helper only writes a CREATE TABLE text,
 * which can serve as one of those scripts.
 */
#include "gamedata/framework/qm_sqlite_image_builder.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "gamedata/framework/dbc_column.h"
#include "runtime/base/file_io.h"

namespace Quenmar::GameData {

std::string DBC_CreateTableSql(const DBC_TableInfo& info) {
  // Names go in unquoted, so they must be valid bare SQL identifiers.
  std::string sql = std::string("CREATE TABLE ") + info.tableName + " (";
  for (size_t i = 0; i < info.columns.size(); ++i) {
    if (i > 0) sql += ", ";
    sql += info.columns[i].name;
    sql += ' ';
    sql += DBC_SqlType(info.columns[i].kind);
  }
  sql += ");\n";
  return sql;
}

QmImageBuildResult QmBuildImage(const std::vector<std::string>& sqlScripts,
                                const std::string& key) {
  QmImageBuildResult result;
  std::string pattern = (std::filesystem::temp_directory_path() / "qm-image-XXXXXX").string();
  // Fills in the X characters in place and creates the file, which is why the open below needs no
  // create flag.
  int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    result.error = "cannot make a temporary file";
    return result;
  }
  ::close(fd);
  const std::string path = pattern;
  sqlite3* db = nullptr;
  auto finish = [&](std::string error) {
    // Closed before the file is read, so that the bytes are complete; after a failed script this
    // also rolls back the open transaction.
    if (db != nullptr) sqlite3_close(db);
    db = nullptr;
    if (error.empty()) {
      rt::FileError readError;
      result.bytes = rt::ReadAllBytes(path, &readError);
      if (!result.bytes) result.error = readError.message;
    } else {
      result.error = std::move(error);
    }
    std::filesystem::remove(path);
    return result;
  };
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
    return finish(std::string("open failed: ") + sqlite3_errmsg(db));
  // Applied before the first statement, so that pages are encrypted from the start.
  if (!key.empty() && sqlite3_key(db, key.data(), static_cast<int>(key.size())) != SQLITE_OK)
    return finish(std::string("key failed: ") + sqlite3_errmsg(db));
  auto run = [&](const std::string& sql) -> std::string {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return {};
    std::string why = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    // An empty string means success to the callers, so a failure without a message still needs
    // some text.
    return why.empty() ? "failed" : why;
  };
  if (auto why = run("BEGIN;"); !why.empty()) return finish(why);
  for (size_t i = 0; i < sqlScripts.size(); ++i) {
    if (auto why = run(sqlScripts[i]); !why.empty()) {
      // A failing BEGIN or COMMIT leaves this at -1.
      result.failedScript = static_cast<int>(i);
      return finish(why);
    }
  }
  if (auto why = run("COMMIT;"); !why.empty()) return finish(why);
  return finish({});
}

}  // namespace Quenmar::GameData
