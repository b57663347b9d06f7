// Each test process keeps the client's saved data and caches in a folder of its own: CTest runs
// the cases in parallel processes, which would otherwise read and delete one another's files in
// the user's data folder. The folder goes when the process ends. (The desktop's documents stay
// beside the program: a case writing one names it by its process.)

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

struct ProcessDataFolder {
  std::filesystem::path root;
  ProcessDataFolder() {
    std::error_code ec;
    root = std::filesystem::temp_directory_path(ec) / ("qm_test_data_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root, ec);
    ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
  }
  ~ProcessDataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
};

const ProcessDataFolder kFolder;

}  // namespace
