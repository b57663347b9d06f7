#pragma once
// The registry of game-data images: images by table name, the default database, one
// connection per table image, and the log through which the framework reports (DataLogSeam).
// Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/framework/qm_image_bytes.h"
#include "runtime/base/seam.h"

namespace Quenmar::GameData {

class QmSqliteDB;

// Where the framework's reports go: its ordinary chatter, warnings and errors (the table guards'
// messages among them). The game data manager above answers in the running game; without it
// the framework is silent.
class IQmDataLog {
 public:
  virtual ~IQmDataLog() = default;
  virtual void Normal(const std::string& text) = 0;
  virtual void Warning(const std::string& text) = 0;
  virtual void Error(const std::string& text) = 0;
};

rt::Seam<IQmDataLog>& DataLogSeam();

class QmSqliteDBMgr {
 public:
  static QmSqliteDBMgr* Instance();
  static bool IsInstancing();
  static bool IsInstanceExist();

  // False, with nothing changed, for no or empty bytes.
  bool ResisterDBFile(const std::string& dbTableName, QmImageBytes bytes);
  bool ResisterDBFile(const std::string& dbTableName, std::vector<uint8_t> bytes) {
    return ResisterDBFile(dbTableName, MakeImageBytes(std::move(bytes)));
  }
  // The whole content of a file; false for an empty path or a file that cannot be read.
  bool ResisterDBFile(const std::string& dbTableName, const std::string& dbFilePath);

  // Opens the image as the default database (keyed with encryption). False, with the default
  // database unchanged, for no bytes or a failed open (LastError() says why).
  bool MakeDefaultDBFile(bool encryption, QmImageBytes bytes);

  std::shared_ptr<QmSqliteDB> GetDefaultDB() const { return m_defaultDB; }
  // The default database when there is one, whatever the name; else GetDBBySample.
  std::shared_ptr<QmSqliteDB> GetDB(const std::string& dbTableName);
  // The connection over the image registered under the name (opened plain on first use), the
  // default database for an unregistered name; none when the image does not open.
  std::shared_ptr<QmSqliteDB> GetDBBySample(const std::string& dbTableName);
  void DisposeDB(const std::string& dbTableName);
  // Disposes every connection and drops the shared manager: the pointer from Instance() is
  // no longer valid afterwards.
  void Clear();

  // The reason of the last failed open or file read.
  const std::string& LastError() const { return lastError_; }

  // With parameters the text is a format whose "{0}", "{1}", ... take them in order.
  static void LogNormal(std::string_view text, std::span<const std::string> insertParams = {});
  static void LogWarning(std::string_view text, std::span<const std::string> insertParams = {});
  static void LogError(std::string_view text, std::span<const std::string> insertParams = {});
  static void Log(std::string_view text, std::span<const std::string> insertParams = {}) {
    LogError(text, insertParams);
  }

  ~QmSqliteDBMgr();

 private:
  QmSqliteDBMgr() = default;
  std::shared_ptr<QmSqliteDB> Open(bool encrypt, const QmImageBytes& bytes);

  std::map<std::string, QmImageBytes> m_TableNameToBytes;
  std::map<std::string, std::shared_ptr<QmSqliteDB>> m_dbDic;
  std::shared_ptr<QmSqliteDB> m_defaultDB;
  std::string lastError_;
};

}  // namespace Quenmar::GameData
