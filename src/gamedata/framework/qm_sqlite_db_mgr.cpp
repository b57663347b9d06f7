/*
 * Keeps images by table name and opens connections to them on demand. ResisterDBFile only stores
 * an image; GetDBBySample opens it at the first request and caches the connection.
 * MakeDefaultDBFile opens at once, and from then on its connection answers GetDB for whatever
 * name. All this state sits in one shared manager, which Instance creates and Clear destroys, so a
 * later Instance call starts empty.
 */
#include "gamedata/framework/qm_sqlite_db_mgr.h"

#include "gamedata/framework/qm_sqlite_db.h"
#include "runtime/base/file_io.h"
#include "runtime/base/format.h"
#include "assets/qm_reset_stage.h"

#include <vector>

namespace Quenmar::GameData {
namespace {

std::unique_ptr<QmSqliteDBMgr>& InstanceSlot() {
  static std::unique_ptr<QmSqliteDBMgr> instance;
  return instance;
}
// Set once the manager has been created and dropped by Clear, so outside those two functions it
// agrees with IsInstanceExist.
bool g_instancing = false;

class SilentDataLog final : public IQmDataLog {
 public:
  void Normal(const std::string&) override {}
  void Warning(const std::string&) override {}
  void Error(const std::string&) override {}
};

std::string Compose(std::string_view text, std::span<const std::string> params) {
  // Without parameters the text is not treated as a format, so braces in a file path or a library
  // message come through unchanged.
  if (params.empty()) return std::string(text);
  std::vector<rt::FormatArg> args(params.begin(), params.end());
  return rt::Format(text, std::span<const rt::FormatArg>(args));
}

}  // namespace

rt::Seam<IQmDataLog>& DataLogSeam() {
  static rt::Seam<IQmDataLog> seam("IQmDataLog", "", [] { return std::shared_ptr<IQmDataLog>(std::make_shared<SilentDataLog>()); });
  return seam;
}
RT_SEAM_AT_START(DataLogSeam);

QmSqliteDBMgr::~QmSqliteDBMgr() = default;

QmSqliteDBMgr* QmSqliteDBMgr::Instance() {
  auto& slot = InstanceSlot();
  if (!slot && !g_instancing) {
    slot.reset(new QmSqliteDBMgr());
    g_instancing = true;
  }
  return slot.get();
}

bool QmSqliteDBMgr::IsInstancing() { return g_instancing; }
bool QmSqliteDBMgr::IsInstanceExist() { return InstanceSlot() != nullptr; }

bool QmSqliteDBMgr::ResisterDBFile(const std::string& dbTableName, QmImageBytes bytes) {
  if (!bytes || bytes->empty()) return false;
  LogWarning("QmSqliteDBMgr.ResisterDBFile [dbTableName = " + dbTableName + ", bytes] ");
  // Replaces an earlier image of that name. A connection already cached for it stays in use, so
  // DisposeDB must drop that one before the new bytes are opened.
  m_TableNameToBytes[dbTableName] = std::move(bytes);
  return true;
}

bool QmSqliteDBMgr::ResisterDBFile(const std::string& dbTableName, const std::string& dbFilePath) {
  if (dbFilePath.empty()) return false;
  LogWarning("QmSqliteDBMgr.ResisterDBFile [dbTableName = " + dbTableName +
             ", dbFilePath = " + dbFilePath + "] ");
  rt::FileError error;
  auto bytes = rt::ReadAllBytes(dbFilePath, &error);
  if (!bytes) {
    lastError_ = "cannot read " + dbFilePath + ": " + error.message;
    LogError("QmSqliteDBMgr.ResisterDBFile " + lastError_);
    return false;
  }
  return ResisterDBFile(dbTableName, MakeImageBytes(std::move(*bytes)));
}

std::shared_ptr<QmSqliteDB> QmSqliteDBMgr::Open(bool encrypt, const QmImageBytes& bytes) {
  QmSqliteOpenResult opened = QmSqliteDB::OpenReadOnlyDbConnection(encrypt, bytes);
  if (opened.connection == nullptr) {
    // Kept until the next failure; a later success does not clear it, so it is worth reading only
    // right after a failed call.
    lastError_ = opened.error;
    return nullptr;
  }
  // The QmSqliteDB takes over the raw connection and closes it with its last holder, or sooner
  // through Dispose.
  return std::make_shared<QmSqliteDB>(opened.connection);
}

bool QmSqliteDBMgr::MakeDefaultDBFile(bool encryption, QmImageBytes bytes) {
  if (!bytes || bytes->empty()) return false;
  LogWarning("QmSqliteDBMgr.MakeDefaultDBFile ");
  auto db = Open(encryption, bytes);
  if (!db) {
    LogError("MakeDefaultDBFile conn null");
    LogError("QmSqliteDBMgr.MakeDefaultDBFile " + lastError_);
    return false;
  }
  // The earlier default is let go, not closed: tables bound to it read it until they are
  // cleared, and it closes with its last holder.
  m_defaultDB = std::move(db);
  return true;
}

std::shared_ptr<QmSqliteDB> QmSqliteDBMgr::GetDB(const std::string& dbTableName) {
  if (m_defaultDB) return m_defaultDB;
  return GetDBBySample(dbTableName);
}

std::shared_ptr<QmSqliteDB> QmSqliteDBMgr::GetDBBySample(const std::string& dbTableName) {
  LogWarning("QmSqliteDBMgr.GetDBBySample [dbTableName = " + dbTableName + "] ");
  if (dbTableName.empty()) return m_defaultDB;
  auto bytes = m_TableNameToBytes.find(dbTableName);
  // When the call comes from GetDB there is no default, so an unregistered name then yields null.
  if (bytes == m_TableNameToBytes.end()) return m_defaultDB;
  auto open = m_dbDic.find(dbTableName);
  if (open != m_dbDic.end()) return open->second;
  auto db = Open(false, bytes->second);
  if (!db) {
    LogError("QmSqliteDBMgr.GetDBBySample [dbTableName = " + dbTableName + "] " + lastError_);
    return nullptr;
  }
  // Only a successful open is cached; an image that failed is tried again at the next request.
  m_dbDic[dbTableName] = db;
  return db;
}

void QmSqliteDBMgr::DisposeDB(const std::string& dbTableName) {
  LogWarning("QmSqliteDBMgr.DisposeDB [dbTableName = " + dbTableName + "] ");
  if (dbTableName.empty()) return;
  auto it = m_dbDic.find(dbTableName);
  if (it == m_dbDic.end()) return;
  // Closes the connection for all who share it: their pointers stay valid, but IsOpen turns false
  // and Execute gives none. The image stays registered, so the next GetDBBySample can open it
  // anew.
  it->second->Dispose();
  m_dbDic.erase(it);
}

void QmSqliteDBMgr::Clear() {
  LogWarning("QmSqliteDBMgr.Clear");
  for (auto& [name, db] : m_dbDic) db->Dispose();
  m_dbDic.clear();
  // Closed outright, unlike a default that is merely replaced, so tables still holding it lose
  // their connection now.
  if (m_defaultDB) m_defaultDB->Dispose();
  m_defaultDB.reset();
  // Must be dropped along with the instance: Instance creates a manager only while this is false
  // and would otherwise return null from here on.
  g_instancing = false;
  // Destroys this object on return; callers must not touch it afterwards.
  std::unique_ptr<QmSqliteDBMgr> self = std::move(InstanceSlot());
}

RT_GLOBAL_RESET(kQmResetStageGameData, "QmSqliteDBMgr", [] {
  // The test comes first because Instance would otherwise create a manager just to clear it.
  if (QmSqliteDBMgr::IsInstanceExist()) QmSqliteDBMgr::Instance()->Clear();
})

void QmSqliteDBMgr::LogNormal(std::string_view text, std::span<const std::string> insertParams) {
  DataLogSeam()->Normal(Compose(text, insertParams));
}
void QmSqliteDBMgr::LogWarning(std::string_view text, std::span<const std::string> insertParams) {
  DataLogSeam()->Warning(Compose(text, insertParams));
}
void QmSqliteDBMgr::LogError(std::string_view text, std::span<const std::string> insertParams) {
  DataLogSeam()->Error(Compose(text, insertParams));
}

}  // namespace Quenmar::GameData
