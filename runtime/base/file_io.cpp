#include "runtime/base/file_io.h"

#include "runtime/base/utf16.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>

namespace rt {
namespace fs = std::filesystem;

namespace {

void SetError(FileError* error, const std::string& message) {
  if (error) error->message = message;
}

std::string ErrnoText(const std::string& what, const std::string& path) {
  return what + " '" + path + "': " + std::strerror(errno);
}

std::string Utf16ToUtf8(const uint8_t* p, size_t n, bool bigEndian) {
  std::string out;
  out.reserve(n);
  auto unit = [&](size_t i) -> uint32_t {
    return bigEndian ? (uint32_t(p[i]) << 8) | p[i + 1] : (uint32_t(p[i + 1]) << 8) | p[i];
  };
  for (size_t i = 0; i + 1 < n; i += 2) {
    uint32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < n) {
      uint32_t lo = unit(i + 2);
      if (lo >= 0xDC00 && lo <= 0xDFFF) {
        rt::AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
        i += 2;
        continue;
      }
    }
    if (u >= 0xD800 && u <= 0xDFFF) u = 0xFFFD;  // a lone surrogate
    rt::AppendUtf8(out, u);
  }
  return out;
}

}  // namespace

namespace {

// Reads the whole file into `out`, sized by the file's length first: growing by chunks would
// leave up to twice the file's bytes reserved (and both copies held while it grows). A file
// whose length is not known beforehand (or changes during the read) is still read whole.
template <typename Buffer>
bool ReadWhole(const std::string& path, Buffer& out, FileError* error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    SetError(error, ErrnoText("cannot open", path));
    return false;
  }
  struct stat st {};
  size_t expected = 0;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    expected = static_cast<size_t>(st.st_size);
  constexpr size_t kChunk = 64 * 1024;
  size_t used = 0;
  out.reserve(expected + 1);
  out.resize(expected);
  for (;;) {
    // One byte more than the length told, so that the end is seen without a second buffer.
    if (out.size() - used < 1) out.resize(used + (used == expected ? 1 : kChunk));
    ssize_t n = ::read(fd, out.data() + used, out.size() - used);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      SetError(error, ErrnoText("cannot read", path));  // e.g. a folder
      ::close(fd);
      out = Buffer();
      return false;
    }
    used += static_cast<size_t>(n);
  }
  ::close(fd);
  out.resize(used);
  if (out.capacity() > used + kChunk) out.shrink_to_fit();  // the file grew during the read
  return true;
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path, FileError* error) {
  std::vector<uint8_t> bytes;
  if (!ReadWhole(path, bytes, error)) return std::nullopt;
  return bytes;
}

std::optional<std::string> ReadAllText(const std::string& path, FileError* error) {
  std::string text;
  if (!ReadWhole(path, text, error)) return std::nullopt;
  const auto* b = reinterpret_cast<const uint8_t*>(text.data());
  const size_t n = text.size();
  if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
    text.erase(0, 3);
    return text;
  }
  if (n >= 2 && b[0] == 0xFF && b[1] == 0xFE) return Utf16ToUtf8(b + 2, n - 2, false);
  if (n >= 2 && b[0] == 0xFE && b[1] == 0xFF) return Utf16ToUtf8(b + 2, n - 2, true);
  return text;
}

namespace {

FileError WriteReplacing(const std::string& path, const void* data, size_t size, bool ownerOnly) {
  std::error_code ec;
  fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  if (ec) return {"cannot create folder for '" + path + "': " + ec.message()};

  static thread_local std::mt19937_64 rng{std::random_device{}()};
  std::string temp = path + ".tmp" + std::to_string(rng() % 1000000000ULL);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, ownerOnly ? 0600 : 0644);
  if (fd < 0) return {ErrnoText("cannot create", temp)};
  // Owner only whatever the umask says, before any byte is written.
  if (ownerOnly && ::fchmod(fd, 0600) != 0) {
    FileError e{ErrnoText("cannot set the mode of", temp)};
    ::close(fd);
    ::unlink(temp.c_str());
    return e;
  }
  const char* p = static_cast<const char*>(data);
  size_t left = size;
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      FileError e{ErrnoText("cannot write", temp)};
      ::close(fd);
      ::unlink(temp.c_str());
      return e;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    FileError e{ErrnoText("cannot flush", temp)};
    ::unlink(temp.c_str());
    return e;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    FileError e{ErrnoText("cannot replace", path)};
    ::unlink(temp.c_str());
    return e;
  }
  return {};
}

}  // namespace

FileError WriteAllBytes(const std::string& path, const void* data, size_t size) {
  return WriteReplacing(path, data, size, false);
}

FileError WriteAllText(const std::string& path, std::string_view text) {
  return WriteAllBytes(path, text.data(), text.size());
}

FileError WriteOwnerOnlyText(const std::string& path, std::string_view text) {
  return WriteReplacing(path, text.data(), text.size(), true);
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool IsNotAFile(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(path, ec);
  return !ec && fs::exists(status) && !fs::is_regular_file(status);
}

bool DeleteFile(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

std::optional<std::string> MoveAside(const std::string& path, FileError* error) {
  std::error_code ec;
  for (int n = 1; n < 100000; ++n) {
    std::string candidate = path + ".corrupt-" + std::to_string(n);
    if (fs::exists(candidate, ec) || ec) continue;
    fs::rename(path, candidate, ec);
    if (ec) {
      SetError(error, "cannot move '" + path + "' aside: " + ec.message());
      return std::nullopt;
    }
    return candidate;
  }
  SetError(error, "no free name to move '" + path + "' aside");
  return std::nullopt;
}

namespace {

// "<something>.tmp<digits>" or "<something>.tmp-<digits>": the names the atomic writes use.
bool IsLeftoverTemporary(const std::string& name) {
  const size_t at = name.rfind(".tmp");
  if (at == std::string::npos || at == 0) return false;
  size_t i = at + 4;
  if (i < name.size() && name[i] == '-') ++i;
  if (i >= name.size()) return false;
  for (; i < name.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return true;
}

}  // namespace

std::vector<std::string> RemoveLeftoverTemporaries(const std::string& folder, bool recursive) {
  std::vector<std::string> removed;
  auto consider = [&removed](const fs::directory_entry& entry) {
    std::error_code typeError;
    if (!entry.is_regular_file(typeError) || !IsLeftoverTemporary(entry.path().filename().string())) return;
    std::error_code removeError;
    if (fs::remove(entry.path(), removeError)) removed.push_back(entry.path().string());
  };
  std::error_code ec;
  if (recursive) {
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) consider(*it);
  } else {
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) consider(*it);
  }
  return removed;
}

std::optional<FileLock> FileLock::TryAcquire(const std::string& path, std::string* error) {
  std::error_code ec;
  fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = ErrnoText("cannot open", path);
    return std::nullopt;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (error) *error = errno == EWOULDBLOCK ? "held by another process" : ErrnoText("cannot lock", path);
    ::close(fd);
    return std::nullopt;
  }
  return FileLock(fd);
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

}  // namespace rt
