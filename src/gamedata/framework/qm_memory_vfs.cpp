/*
 * Lets SQLite open a database held in memory through a read-only virtual file system.
 * QmMemoryVfsAdd stores an image under a fresh name; opening that name through the file system
 * named by QmMemoryVfsName reaches Open, which finds the image and ties a shared reference to the
 * file handle. Reads copy out of that image, while writes are refused and locks do nothing. A
 * mutex guards the registry, but an open file no longer needs it, so removing a name leaves open
 * connections working.
 */
#include "gamedata/framework/qm_memory_vfs.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>

namespace Quenmar::GameData {
namespace {

constexpr const char* kVfsName = "qm_memory_ro";

// The local static is built on first use, so images can be registered even while other globals are
// still being initialised.
std::mutex& RegistryMutex() {
  static std::mutex m;
  return m;
}
std::map<std::string, QmImageBytes>& Registry() {
  static std::map<std::string, QmImageBytes> r;
  return r;
}

// The library allocates this as raw memory and sees only base, so base must stay first. No
// constructor runs, which is why the shared pointer is held through a plain pointer.
struct MemFile {
  sqlite3_file base;
  QmImageBytes* bytes;  // owned; released in Close
};

int Close(sqlite3_file* f) {
  auto* file = reinterpret_cast<MemFile*>(f);
  delete file->bytes;
  file->bytes = nullptr;
  return SQLITE_OK;
}

int Read(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
  const auto& data = **reinterpret_cast<MemFile*>(f)->bytes;
  const auto size = static_cast<sqlite3_int64>(data.size());
  if (offset < 0 || amount < 0) return SQLITE_IOERR_READ;
  // For an image of 1000 bytes, a read of 100 at offset 950 copies 50 and clears the other 50; an
  // offset past the end gives 0 available.
  sqlite3_int64 available =
      std::max<sqlite3_int64>(0, std::min<sqlite3_int64>(amount, size - offset));
  if (available > 0) std::memcpy(out, data.data() + offset, static_cast<size_t>(available));
  if (available < amount) {
    // The library expects the missing tail zero-filled on a short read.
    std::memset(static_cast<char*>(out) + available, 0, static_cast<size_t>(amount - available));
    return SQLITE_IOERR_SHORT_READ;
  }
  return SQLITE_OK;
}

int Write(sqlite3_file*, const void*, int, sqlite3_int64) { return SQLITE_READONLY; }
int Truncate(sqlite3_file*, sqlite3_int64) { return SQLITE_READONLY; }
int Sync(sqlite3_file*, int) { return SQLITE_OK; }
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  *size = static_cast<sqlite3_int64>((*reinterpret_cast<MemFile*>(f)->bytes)->size());
  return SQLITE_OK;
}
// Nothing can write to the image, so readers need no real lock and no lock state is kept.
int Lock(sqlite3_file*, int) { return SQLITE_OK; }
int Unlock(sqlite3_file*, int) { return SQLITE_OK; }
int CheckReservedLock(sqlite3_file*, int* out) {
  *out = 0;
  return SQLITE_OK;
}
int FileControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
int SectorSize(sqlite3_file*) { return 512; }
// Tells the library that the file cannot change, so it can do without locking and change checks.
int DeviceCharacteristics(sqlite3_file*) { return SQLITE_IOCAP_IMMUTABLE; }

// Version 1 limits the library to the entries up to DeviceCharacteristics, so the null ones after
// it are not called.
const sqlite3_io_methods kIoMethods = {1,
                                       Close,
                                       Read,
                                       Write,
                                       Truncate,
                                       Sync,
                                       FileSize,
                                       Lock,
                                       Unlock,
                                       CheckReservedLock,
                                       FileControl,
                                       SectorSize,
                                       DeviceCharacteristics,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       nullptr};

sqlite3_vfs* DefaultVfs() {
  static sqlite3_vfs* v = sqlite3_vfs_find(nullptr);
  return v;
}

int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* outFlags) {
  // The library calls Close only when pMethods is set, so a failed open must leave it null.
  f->pMethods = nullptr;
  // Only the main database of a registered image opens; journals and temporary files never do.
  if (name == nullptr || (flags & SQLITE_OPEN_MAIN_DB) == 0) return SQLITE_CANTOPEN;
  QmImageBytes bytes;
  {
    // The lock covers only the lookup and the copy of the reference; that copy keeps the bytes
    // alive if the name is removed straight afterwards.
    std::lock_guard lock(RegistryMutex());
    auto it = Registry().find(name);
    if (it == Registry().end()) return SQLITE_CANTOPEN;
    bytes = it->second;
  }
  auto* file = reinterpret_cast<MemFile*>(f);
  file->bytes = new QmImageBytes(std::move(bytes));
  file->base.pMethods = &kIoMethods;
  if (outFlags) *outFlags = SQLITE_OPEN_READONLY;
  return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char*, int) { return SQLITE_IOERR_DELETE; }
int Access(sqlite3_vfs*, const char*, int, int* out) {
  *out = 0;  // no journal or WAL file ever exists
  return SQLITE_OK;
}
// The name is a registry key, not a path; changing it here would make the lookup in Open fail.
int FullPathname(sqlite3_vfs*, const char* name, int outSize, char* out) {
  sqlite3_snprintf(outSize, out, "%s", name);
  return SQLITE_OK;
}
void* DlOpen(sqlite3_vfs*, const char*) { return nullptr; }
void DlError(sqlite3_vfs*, int n, char* out) { sqlite3_snprintf(n, out, "not supported"); }
void (*DlSym(sqlite3_vfs*, void*, const char*))(void) { return nullptr; }
void DlClose(sqlite3_vfs*, void*) {}
int Randomness(sqlite3_vfs*, int n, char* out) {
  return DefaultVfs()->xRandomness(DefaultVfs(), n, out);
}
int Sleep(sqlite3_vfs*, int us) { return DefaultVfs()->xSleep(DefaultVfs(), us); }
int CurrentTime(sqlite3_vfs*, double* t) { return DefaultVfs()->xCurrentTime(DefaultVfs(), t); }
int GetLastError(sqlite3_vfs*, int, char*) { return 0; }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) {
  return DefaultVfs()->xCurrentTimeInt64(DefaultVfs(), t);
}

}  // namespace

const char* QmMemoryVfsName() {
  // The initialiser runs once even with several threads. The library keeps the pointer to vfs, so
  // that has to be static as well.
  static const bool registered = [] {
    static sqlite3_vfs vfs = {2,
                              static_cast<int>(sizeof(MemFile)),
                              512,
                              nullptr,
                              kVfsName,
                              nullptr,
                              Open,
                              Delete,
                              Access,
                              FullPathname,
                              DlOpen,
                              DlError,
                              DlSym,
                              DlClose,
                              Randomness,
                              Sleep,
                              CurrentTime,
                              GetLastError,
                              CurrentTimeInt64,
                              nullptr,
                              nullptr,
                              nullptr};
    // The 0 keeps this from becoming the default file system; otherwise DefaultVfs could find this
    // one and Randomness would call itself.
    return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
  }();
  (void)registered;
  return kVfsName;
}

std::string QmMemoryVfsAdd(QmImageBytes bytes) {
  // Names start at "test-1" and the counter only grows, so a removed name is not handed out again.
  static std::atomic<unsigned long> counter{0};
  std::string name = "test-" + std::to_string(++counter);
  std::lock_guard lock(RegistryMutex());
  Registry()[name] = std::move(bytes);
  return name;
}

// Drops the registry's reference only; an unknown name has no effect.
void QmMemoryVfsRemove(const std::string& name) {
  std::lock_guard lock(RegistryMutex());
  Registry().erase(name);
}

}  // namespace Quenmar::GameData
