// Checks that every quoted include under runtime/ and src/ follows the folder order: a folder
// may include itself and the folders before it, never one after it or beside it.
//
//   runtime/base <- runtime/engine <- runtime/binding, runtime/sdk, runtime/tween,
//     runtime/lines, runtime/screenshot <- runtime/ui
//     <- runtime/sprites, runtime/desktop, src/assets <- src/foundation <- src/gamedata <- src/platform <- src/network
//     <- src/context <- src/integration <- src/requests <- src/ui/shared
//     <- src/ui/kit, src/ui/framework <- src/field <- src/characters <- (the field AI)
//     <- src/ui/slots (list rows) <- src/ui/windows <- src/tutorial <- src/flow
//     <- every other src/ folder (the features)
//   src/characters/skeleton and src/characters/sprites are one library ranked with
//   src/foundation: they include runtime/ and each other only.
//
// A subfolder the table names (src/ui/kit) is a folder of its own there. Inside a folder,
// subfolders follow an inner rank table the same way (src/context's features above its core, and
// beside each other). "src/x/..." is read as "x/...".
//
//   include_order --root SOURCE_DIR
//
// Prints "FILE:LINE: ..." for each include against the order and exits 1; exits 0 when all hold.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Folders beside each other share a rank; none may include another of its rank.
const std::map<std::string, int, std::less<>>& Ranks() {
  static const std::map<std::string, int, std::less<>> ranks = {
      {"runtime/base", 0},    {"runtime/engine", 1},  {"runtime/binding", 2},
      {"runtime/sdk", 2},     {"runtime/ui", 3},      {"src/assets", 4},
      {"runtime/tween", 2},   {"runtime/lines", 2},   {"runtime/screenshot", 2},
      // The sprite toolkit takes the widget toolkit's touch events; nothing below src/ needs it.
      {"runtime/sprites", 4},
      {"runtime/desktop", 4},
      {"src/foundation", 5},  {"src/gamedata", 6},    {"src/platform", 7},
      {"src/network", 8},     {"src/offline", 9},     {"src/context", 10},
      {"src/integration", 11}, {"src/requests", 12},
      // src/ui's shared services (tween player, sounds, atlases, sub-states, URL images) stand
      // below the widget kit and the window framework, which stand beside each other; the world
      // (the field at 15, the characters, the field AI at 17) stands on both, and the windows
      // stand on the world.
      {"src/ui/shared", 13},  {"src/ui/kit", 14},     {"src/ui/framework", 14},
      {"src/field", 15},      {"src/characters", 16}, {"src/ui/windows", 19},
      // The tutorial drives the running windows (arrows on their buttons, scripted steps); the
      // windows ask it through the UI's tutorial seam, and the flow's wiring installs it.
      {"src/tutorial", 20},
      {"src/flow", 21},
      // List rows stand on the world (models, indicators, a dragged row's tile) and reach the
      // windows they open through ports of their own, so the windows stand on them.
      {"src/ui/slots", 18},
      // The field AI and the field's overlays stand on the characters (the route finder is the
      // field's, in src/field/grid).
      {"src/field/ai", 17},   {"src/field/overlay", 17},
      // The plaza and the guild square stand on the world and beside the windows, which reach
      // them through the port in src/context/chat.
      {"src/social", 18},
      // The skeletal runtime and the sprite-collection links: one library on runtime/ only.
      {"src/characters:skeletal", 5},
  };
  return ranks;
}
constexpr int kFeatureRank = 22;

// The order inside a folder of the table above, by its subfolders: a subfolder may include
// those of lower rank and those of its own rank (subfolders not listed have rank 0).
const std::map<std::string, int, std::less<>>& InnerRanks() {
  static const std::map<std::string, int, std::less<>> ranks = {
      // (src/ui's subfolders are folders of the table above.)
      // Game data: the row framework, the table groups on it (which share a rank), the data
      // derived from the tables, then what the client reaches the data through (texts, the table
      // list, the start-up load that builds the derived data).
      {"src/gamedata/framework", 0},
      {"src/gamedata/tables", 1},
      {"src/gamedata/items", 1},
      {"src/gamedata/world", 1},
      {"src/gamedata/pets_shops", 1},
      {"src/gamedata/derived", 2},
      {"src/gamedata/access", 3},
  };
  return ranks;
}

// src/context: the player state model (the core, rank 0, everything not listed) below the
// feature contexts, which stand beside each other and reach one another only through seams.
// The reset of every context singleton (progress) stands with them: it names the whole core.
const std::map<std::string, int, std::less<>>& ContextFeatureRanks() {
  static const std::map<std::string, int, std::less<>> ranks = {
      {"src/context/chat", 1},     {"src/context/cheat", 1},    {"src/context/crafting", 1},
      {"src/context/edit", 1},     {"src/context/exchange", 1}, {"src/context/expedition", 1},
      {"src/context/guild", 1},    {"src/context/loading", 1},  {"src/context/mission", 1},
      {"src/context/progress", 1}, {"src/context/timeline", 1},
  };
  return ranks;
}

// Subfolders that may include none of their own rank but themselves.
bool StandsBesideItsRank(const std::string& subfolder) {
  return ContextFeatureRanks().count(subfolder) > 0;
}

// Subfolders that are one library together, ranked in Ranks() by the library's name.
const std::map<std::string, std::string, std::less<>>& SubLibraries() {
  static const std::map<std::string, std::string, std::less<>> libraries = {
      {"src/characters/skeleton", "src/characters:skeletal"},
      {"src/characters/sprites", "src/characters:skeletal"},
  };
  return libraries;
}

int InnerRankOf(const std::string& subfolder) {
  if (auto it = ContextFeatureRanks().find(subfolder); it != ContextFeatureRanks().end()) return it->second;
  auto it = InnerRanks().find(subfolder);
  return it == InnerRanks().end() ? 0 : it->second;
}

std::optional<int> RankOf(const std::string& folder) {
  auto it = Ranks().find(folder);
  if (it != Ranks().end()) return it->second;
  if (folder.rfind("src/", 0) == 0) return kFeatureRank;
  return std::nullopt;  // an unknown runtime/ folder
}

std::string FirstSegments(const std::string& path, int count) {
  size_t at = 0;
  for (int i = 0; i < count; ++i) {
    at = path.find('/', at);
    if (at == std::string::npos) return {};
    ++at;
  }
  return path.substr(0, at - 1);
}

// The subfolder of a path inside its folder ("src/ui/windows" of "src/ui/windows/a/b.h"); empty
// for a file directly in the folder.
std::string SubfolderOf(const std::string& path) { return FirstSegments(path, 3); }

// The folder of a path inside runtime/ or src/: its subfolder where the rank table names one
// ("src/ui/kit"), else its first two segments ("src/network").
std::string RankedFolderOf(const std::string& path) {
  const std::string sub = FirstSegments(path, 3);
  if (auto it = SubLibraries().find(sub); it != SubLibraries().end()) return it->second;
  if (!sub.empty() && Ranks().count(sub) > 0) return sub;
  return FirstSegments(path, 2);
}

// The folder a file belongs to ("runtime/engine", "src/network"); empty outside both trees.

std::string FolderOfFile(const std::string& relative) {
  if (relative.rfind("runtime/", 0) == 0 || relative.rfind("src/", 0) == 0) return RankedFolderOf(relative);
  return {};
}

// The folder an include names: "runtime/x/..." from the source root, "x/..." or "src/x/..."
// when src/x exists. Empty for a file beside the includer or outside the project (a library).
std::string FolderOfInclude(const fs::path& root, const std::string& spelled) {
  if (spelled.rfind("runtime/", 0) == 0) return RankedFolderOf(spelled);
  // The source root is on the include path too, so "src/x/..." names the same file as "x/...".
  const std::string include = spelled.rfind("src/", 0) == 0 ? spelled.substr(4) : spelled;
  std::string top = FirstSegments(include, 1);
  if (top.empty()) return {};
  std::error_code ec;
  if (fs::is_directory(root / "src" / top, ec)) return RankedFolderOf("src/" + include);
  return {};
}

std::optional<std::string> QuotedInclude(const std::string& line) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return std::nullopt;
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return std::nullopt;
  i = line.find_first_not_of(" \t", i + 7);
  if (i == std::string::npos || line[i] != '"') return std::nullopt;
  size_t end = line.find('"', i + 1);
  if (end == std::string::npos) return std::nullopt;
  return line.substr(i + 1, end - i - 1);
}

bool IsSource(const fs::path& p) {
  static const std::vector<std::string> exts = {".h", ".hpp", ".cpp", ".cc", ".inc"};
  return std::find(exts.begin(), exts.end(), p.extension().string()) != exts.end();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Checks the folder order of includes"};
  std::string rootText = ".";
  cli.add_option("--root", rootText, "The source folder (holds runtime/ and src/)");
  CLI11_PARSE(cli, argc, argv);
  const fs::path root = fs::path(rootText);

  std::vector<std::string> files;
  for (const char* tree : {"runtime", "src"}) {
    std::error_code ec;
    if (!fs::is_directory(root / tree, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(root / tree, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (ec) break;
      if (it->is_regular_file() && IsSource(it->path()))
        files.push_back(fs::relative(it->path(), root).generic_string());
    }
  }
  std::sort(files.begin(), files.end());

  int faults = 0;
  for (const std::string& file : files) {
    const std::string from = FolderOfFile(file);
    std::optional<int> fromRank = RankOf(from);
    std::ifstream in(root / file);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::optional<std::string> include = QuotedInclude(line);
      if (!include) continue;
      const std::string to = FolderOfInclude(root, *include);
      if (to.empty()) continue;
      if (to == from) {
        const std::string spelled = include->rfind("src/", 0) == 0 ? *include : "src/" + *include;
        const std::string fromSub = SubfolderOf(file);
        const std::string toSub = include->rfind("runtime/", 0) == 0 ? SubfolderOf(*include) : SubfolderOf(spelled);
        // Files directly in a folder sit at its lowest rank: they include no feature subfolder.
        if (fromSub.empty() && StandsBesideItsRank(toSub)) {
          ++faults;
          std::printf("%s:%d: includes \"%s\": %s may not include %s\n", file.c_str(), number,
                      include->c_str(), from.c_str(), toSub.c_str());
          continue;
        }
        if (fromSub.empty() || toSub.empty() || fromSub == toSub) continue;
        const int toInner = InnerRankOf(toSub), fromInner = InnerRankOf(fromSub);
        if (toInner < fromInner || (toInner == fromInner && !StandsBesideItsRank(fromSub))) continue;
        ++faults;
        std::printf("%s:%d: includes \"%s\": %s may not include %s\n", file.c_str(), number,
                    include->c_str(), fromSub.c_str(), toSub.c_str());
        continue;
      }
      std::optional<int> toRank = RankOf(to);
      if (fromRank && toRank && *toRank < *fromRank) continue;
      ++faults;
      std::printf("%s:%d: includes \"%s\": %s may not include %s\n", file.c_str(), number,
                  include->c_str(), from.c_str(), to.c_str());
    }
  }
  if (faults > 0) {
    std::printf("%d include(s) against the folder order\n", faults);
    return 1;
  }
  return 0;
}
