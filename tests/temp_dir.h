/*
 * Ties a directory under the system's temporary folder to an object's lifetime, deleting its whole
 * contents on destruction.
 */
#pragma once
// A fresh folder per test, removed afterwards.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

namespace testing_support {

class TempDir {
 public:
  TempDir() {
    static std::atomic<int> counter{0};
    // The process id separates concurrent processes, the counter instances within one:
    // qmtest-70-0, then qmtest-70-1.
    path_ = std::filesystem::temp_directory_path() /
            ("qmtest-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A killed run leaves its folder behind, and process ids get reused.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // With an error_code a failed removal doesn't throw, which in a destructor would terminate the
    // process.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  // A copy's destructor would delete the folder still in use.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
