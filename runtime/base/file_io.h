#pragma once
// Whole-file reads and writes. Writes go to a temporary file beside the target that is then
// renamed over it, so a crash leaves either the old file or the new one, never half of one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct FileError {
  std::string message;  // empty when the call succeeded
  explicit operator bool() const { return !message.empty(); }
};

std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path, FileError* error = nullptr);
// Text as UTF-8; a UTF-8 BOM is dropped and UTF-16 (LE/BE, with BOM) is converted.
std::optional<std::string> ReadAllText(const std::string& path, FileError* error = nullptr);

// Atomic replace; creates missing parent folders. Text is written as UTF-8 without a BOM.
FileError WriteAllBytes(const std::string& path, const void* data, size_t size);
FileError WriteAllText(const std::string& path, std::string_view text);
// The same, readable and writable by the owner only (mode 0600) from the first byte on: for
// what identifies the player.
FileError WriteOwnerOnlyText(const std::string& path, std::string_view text);

bool FileExists(const std::string& path);
// Something other than a regular file (a folder, a link, a device) stands at `path`: a read or
// an atomic replace there fails.
bool IsNotAFile(const std::string& path);
bool DeleteFile(const std::string& path);

// Moves a file that does not read out of the way, as "<path>.corrupt-<n>" under the first free
// n, so that what may be recovered is never overwritten. The new path, or none (with `error`).
std::optional<std::string> MoveAside(const std::string& path, FileError* error = nullptr);

// The temporary files an interrupted atomic replace left in `folder` (and its sub-folders when
// `recursive`): "<name>.tmp<digits>" and "<name>.tmp-<digits>". Removes them and returns their
// paths. Only safe while no other process writes there (hold the folder's FileLock).
std::vector<std::string> RemoveLeftoverTemporaries(const std::string& folder, bool recursive = true);

// An exclusive advisory lock on a file (made if missing), held until destruction; one process
// at a time holds it. None when another holds it or the file cannot be made (`error` says which).
class FileLock {
 public:
  static std::optional<FileLock> TryAcquire(const std::string& path, std::string* error = nullptr);
  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

 private:
  explicit FileLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace rt
