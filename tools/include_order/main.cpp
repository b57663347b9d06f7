// Checks that every include under runtime/ and src/ follows the folder order: a folder may
// include itself and the folders below it, never one above it or beside it. Every include that
// names a file of the project is checked, however it is spelled, and it must be spelled one way:
// in quotes, from its tree's root ("runtime/engine/x.h", "network/x.h"), never as "src/x/...",
// relative to the including file or in angle brackets.
//
// The order, bottom to top, is the table Ranks() below; folders of one rank stand beside each
// other and include none of the others. Inside a folder, subfolders follow an inner rank table
// the same way (src/gamedata's layers; src/field's; the characters' body below its handler;
// src/context's records from its machinery up to the session, its features beside each other).
//
//   include_order --root SOURCE_DIR
//
// Prints "FILE:LINE: ..." for each include against the order or the spelling and exits 1;
// exits 0 when all hold.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders, bottom to top. Folders of one rank stand beside each other.
const std::vector<std::pair<std::string, int>>& RankTable() {
  static const std::vector<std::pair<std::string, int>> table = {
      {"runtime/base", 0},
      {"runtime/engine", 1},
      {"runtime/binding", 2}, {"runtime/sdk", 2}, {"runtime/tween", 2}, {"runtime/lines", 2},
      {"runtime/screenshot", 2},
      // The widget toolkit sits above binding because its widgets are binding targets.
      {"runtime/ui", 3},
      // The sprite toolkit takes the widget toolkit's touch events; nothing below src/ needs it.
      {"runtime/sprites", 4}, {"runtime/desktop", 4}, {"src/assets", 4},
      // The skeletal runtime and the sprite-collection links stand on runtime/ only.
      {"src/foundation", 5}, {"src/skeletal", 5},
      {"src/gamedata", 6},
      {"src/platform", 7},
      {"src/network", 8},
      {"src/offline", 9},
      {"src/context", 10},
      {"src/integration", 11},
      {"src/requests", 12},
      // What the world and the windows stand on: the UI's shared services (tween player, sounds,
      // atlases, sub-states, URL images), then the widget kit and the window framework.
      {"src/ui_base/shared", 13},
      {"src/ui_base/kit", 14}, {"src/ui_base/framework", 14},
      // The world: the field, the characters on it, then what drives and marks them.
      {"src/field", 15},
      {"src/characters", 16},
      {"src/field_ai", 17}, {"src/field_overlay", 17},
      // List rows stand on the world and reach the windows they open through ports of their
      // own; the plaza and the guild square stand beside them, reached through src/context/chat.
      {"src/ui/slots", 18}, {"src/social", 18},
      {"src/ui/windows", 19},
      // The tutorial drives the running windows (arrows on their buttons, scripted steps).
      {"src/tutorial", 20},
      {"src/flow", 21},
  };
  return table;
}

const std::map<std::string, int, std::less<>>& Ranks() {
  static const std::map<std::string, int, std::less<>> ranks(RankTable().begin(), RankTable().end());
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
      // The home field, bottom to top: the field sprites; the tiles, the drawables and their sort,
      // the action spots and the field objects, which use each other (rank 1 together); the
      // placed objects and their manager; then what drives a loaded field (the camera and the
      // touch router, the build task, the field tasks) and the sample fields built from it all.
      {"src/field/sprites", 0},
      {"src/field/grid", 1},
      {"src/field/depth", 1},
      {"src/field/spots", 1},
      {"src/field/objects", 1},
      {"src/field/placement", 2},
      {"src/field/build", 3},
      {"src/field/camera", 3},
      {"src/field/sample", 3},
      {"src/field/tasks", 3},
      // The characters, bottom to top: the body and what it is made of (the files at the top: the
      // body and its looks, the owner interface it reaches its handler by, the camera, the
      // assets; the skeleton controller, the dyes, the effects); then the handler and what it
      // does with its character (movement, field actions, titles), which use each other (rank 1
      // together).
      {"src/characters/control", 0},
      {"src/characters/look", 0},
      {"src/characters/effects", 0},
      {"src/characters/actions", 1},
      {"src/characters/handler", 1},
      {"src/characters/movement", 1},
      {"src/characters/titles", 1},
      // The player state model, bottom to top. Rank 0 is its machinery: the files directly in the
      // folder (singleton, macros, property types, class info, the login's root) and any subfolder
      // not listed here.
      // What the records stand on: the field world's ports, the clocks, the options, the cheat
      // console's record, the rules on the tables (prices, items, looks), the shape of the player
      // (CDUser, whose composing bodies are the session's), the ports and local files the shops
      // and the trade share.
      {"src/context/field", 1},
      {"src/context/timer", 1},
      {"src/context/option", 1},
      {"src/context/popup", 1},
      {"src/context/util", 1},
      {"src/context/user", 1},
      {"src/context/commerce", 1},
      // The player's own records (a look wears the bag's items, the level-up result reads the
      // profile, the post box holds items, the achievements and affinity mark the main menu).
      {"src/context/profile", 2},
      {"src/context/inventory", 2},
      {"src/context/character", 2},
      {"src/context/level", 2},
      {"src/context/menu", 2},
      {"src/context/achievement", 2},
      {"src/context/affinity", 2},
      {"src/context/postbox", 2},
      // The open conditions' panels (they read the level and the profile) and the shop's goods
      // (the discounts, the level's goods, the wallet's pay check).
      {"src/context/condition", 3},
      {"src/context/shop", 3},
      // The pets (evolution behind open conditions) and the quests (their jumps open the shops).
      {"src/context/pet", 4},
      {"src/context/quest", 4},
      // The home: its farms feed pets, its rooms are bought in the shop, its zones open on conditions.
      {"src/context/home", 5},
      // The item info shows what the home, the pets and the shop hold of an item.
      {"src/context/itemslot", 6},
      // Friends (a reward's item info), then the trade (a request names its friend).
      {"src/context/social", 7},
      {"src/context/trade", 8},
      // A visit holds the host's home, market and requests; the expansion offers read the home,
      // the pet house and the market.
      {"src/context/visit", 9},
      {"src/context/extend", 9},
      // What only reads the records: the HUD's counters follow the wallet, level, bag and the
      // visited home; the login bonus.
      {"src/context/hud", 10},
      {"src/context/loginbonus", 10},
      // The feature contexts beside each other (ContextFeatureRanks, 11), then the session's
      // assembly, which builds the player's records and hands the login's data to every one of
      // them, and the write-back of the whole player into the server's records.
      {"src/context/session", 12},
      {"src/context/conversions", 12},
  };
  return ranks;
}

// src/context's feature contexts, above its records and the readers of the records (InnerRanks),
// which stand beside each other and reach one another only through seams. The reset of every
// context singleton (progress) stands with them: it names the records and the login bonus.
const std::map<std::string, int, std::less<>>& ContextFeatureRanks() {
  static const std::map<std::string, int, std::less<>> ranks = {
      {"src/context/chat", 11},     {"src/context/cheat", 11},    {"src/context/crafting", 11},
      {"src/context/edit", 11},     {"src/context/exchange", 11}, {"src/context/expedition", 11},
      {"src/context/guild", 11},    {"src/context/loading", 11},  {"src/context/mission", 11},
      {"src/context/progress", 11}, {"src/context/timeline", 11},
  };
  return ranks;
}

// Subfolders that may include none of their own rank but themselves.
bool StandsBesideItsRank(const std::string& subfolder) {
  return ContextFeatureRanks().count(subfolder) > 0;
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
// ("src/ui_base/kit"), else its first two segments ("src/network").
std::string RankedFolderOf(const std::string& path) {
  const std::string sub = FirstSegments(path, 3);
  if (!sub.empty() && Ranks().count(sub) > 0) return sub;
  return FirstSegments(path, 2);
}

// The folder a file belongs to ("runtime/engine", "src/network"); empty outside both trees.

std::string FolderOfFile(const std::string& relative) {
  if (relative.rfind("runtime/", 0) == 0 || relative.rfind("src/", 0) == 0) return RankedFolderOf(relative);
  return {};
}

struct Include {
  std::string spelled;
  bool angled = false;
};

std::optional<Include> IncludeOf(const std::string& line) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return std::nullopt;
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return std::nullopt;
  i = line.find_first_not_of(" \t", i + 7);
  if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) return std::nullopt;
  const char close = line[i] == '"' ? '"' : '>';
  size_t end = line.find(close, i + 1);
  if (end == std::string::npos) return std::nullopt;
  return Include{line.substr(i + 1, end - i - 1), close == '>'};
}

// A project file an include names: its path from the source root ("src/network/x.h") and the
// one spelling it should have ("network/x.h"). Empty for a library's header.
struct Named {
  std::string path;
  std::string canonical;
};

bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// Resolves as the compiler does: beside the including file first (quotes only), then from the
// source root and from src/ (both are on the include path).
std::optional<Named> NamedFile(const fs::path& root, const std::string& includer, const Include& include) {
  auto named = [](std::string path) {
    const std::string canonical = path.rfind("src/", 0) == 0 ? path.substr(4) : path;
    return Named{std::move(path), canonical};
  };
  if (!include.angled) {
    const fs::path beside = (fs::path(includer).parent_path() / include.spelled).lexically_normal();
    if (IsFile(root / beside)) {
      const std::string path = beside.generic_string();
      if (path.rfind("src/", 0) == 0 || path.rfind("runtime/", 0) == 0) return named(path);
    }
  }
  const std::string& s = include.spelled;
  if (s.rfind("runtime/", 0) == 0) return named(s);
  // "src/x/..." names the same file as "x/..."; an unknown top folder is a library's.
  const std::string inSrc = s.rfind("src/", 0) == 0 ? s.substr(4) : s;
  const std::string top = FirstSegments(inSrc, 1);
  std::error_code ec;
  if (!top.empty() && fs::is_directory(root / "src" / top, ec)) return named("src/" + inSrc);
  return std::nullopt;
}

bool IsSource(const fs::path& p) {
  static const std::vector<std::string> exts = {".h", ".hpp", ".cpp", ".cc", ".inc"};
  return std::find(exts.begin(), exts.end(), p.extension().string()) != exts.end();
}

// One include of a project file, resolved.
struct Edge {
  std::string file;
  int line = 0;
  Include include;
  Named named;
};

std::vector<Edge> ReadEdges(const fs::path& root, const std::vector<std::string>& files) {
  std::vector<Edge> edges;
  for (const std::string& file : files) {
    std::ifstream in(root / file);
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
      std::optional<Include> include = IncludeOf(text);
      if (!include) continue;
      if (std::optional<Named> named = NamedFile(root, file, *include))
        edges.push_back(Edge{file, number, *include, *named});
    }
  }
  return edges;
}

// The faults of one include against the order and the spelling, as printed lines.
std::vector<std::string> Faults(const Edge& e) {
  std::vector<std::string> out;
  auto fault = [&](const std::string& what) {
    const char open = e.include.angled ? '<' : '"', close = e.include.angled ? '>' : '"';
    out.push_back(e.file + ":" + std::to_string(e.line) + ": includes " + open + e.include.spelled + close +
                  ": " + what);
  };
  if (e.include.angled || e.include.spelled != e.named.canonical) fault("spell it \"" + e.named.canonical + "\"");
  const std::string from = FolderOfFile(e.file);
  const std::string to = RankedFolderOf(e.named.path);
  if (to == from) {
    const std::string fromSub = SubfolderOf(e.file);
    const std::string toSub = SubfolderOf(e.named.path);
    // Files directly in a folder sit at its lowest rank: they include no subfolder above it.
    if (fromSub.empty() && (StandsBesideItsRank(toSub) || InnerRankOf(toSub) > 0)) {
      fault(from + " may not include " + toSub);
      return out;
    }
    if (fromSub.empty() || toSub.empty() || fromSub == toSub) return out;
    const int toInner = InnerRankOf(toSub), fromInner = InnerRankOf(fromSub);
    if (toInner < fromInner || (toInner == fromInner && !StandsBesideItsRank(fromSub))) return out;
    fault(fromSub + " may not include " + toSub);
    return out;
  }
  std::optional<int> fromRank = RankOf(from), toRank = RankOf(to);
  if (fromRank && toRank && *toRank < *fromRank) return out;
  fault(from + " may not include " + to);
  return out;
}

// The circles among units (a header and its source of one name are one unit), each as its
// units, largest first.
std::vector<std::vector<std::string>> UnitCircles(const std::vector<Edge>& edges) {
  auto unit = [](const std::string& path) { return fs::path(path).replace_extension().generic_string(); };
  std::map<std::string, std::set<std::string>> next;
  for (const Edge& e : edges) {
    const std::string from = unit(e.file), to = unit(e.named.path);
    next[from];
    if (from != to) next[from].insert(to);
  }
  // Tarjan's strongly connected components, iterative (the unit graph is deep).
  std::map<std::string, int> index, low;
  std::set<std::string> onStack;
  std::vector<std::string> stack;
  std::vector<std::vector<std::string>> circles;
  int counter = 0;
  for (const auto& [start, ignored] : next) {
    if (index.count(start)) continue;
    std::vector<std::pair<std::string, std::set<std::string>::const_iterator>> work;
    auto enter = [&](const std::string& v) {
      index[v] = low[v] = counter++;
      stack.push_back(v);
      onStack.insert(v);
      work.emplace_back(v, next[v].cbegin());
    };
    enter(start);
    while (!work.empty()) {
      auto& [v, it] = work.back();
      if (it != next[v].cend()) {
        const std::string w = *it++;
        if (!index.count(w)) {
          enter(w);
        } else if (onStack.count(w)) {
          low[v] = std::min(low[v], index[w]);
        }
        continue;
      }
      const std::string done = v;
      work.pop_back();
      if (!work.empty()) low[work.back().first] = std::min(low[work.back().first], low[done]);
      if (low[done] != index[done]) continue;
      std::vector<std::string> component;
      for (;;) {
        std::string w = stack.back();
        stack.pop_back();
        onStack.erase(w);
        component.push_back(w);
        if (w == done) break;
      }
      if (component.size() > 1) {
        std::sort(component.begin(), component.end());
        circles.push_back(std::move(component));
      }
    }
  }
  std::stable_sort(circles.begin(), circles.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  return circles;
}

// The top-level folder of a path ("src/ui", "runtime/engine").
std::string TopFolderOf(const std::string& path) { return FirstSegments(path, 2); }

// The layers as a picture, top to bottom: one row a rank, its folders side by side. Only folders
// that hold sources are drawn, so the picture follows the tree.
void PrintDiagram(const std::vector<std::string>& files) {
  std::map<int, std::set<std::string>> rows;
  for (const std::string& f : files) {
    const std::string folder = FolderOfFile(f);
    if (std::optional<int> rank = RankOf(folder)) rows[*rank].insert(*rank == kFeatureRank ? "src/<feature>" : folder);
  }
  constexpr size_t kWidth = 112;  // the rank's column, then the folders
  const std::string rule = "+----+" + std::string(kWidth - 7, '-') + "+";
  std::printf("%s\n", rule.c_str());
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    const std::vector<std::string> cells(row->second.begin(), row->second.end());
    // Cells share the row's width; the last takes what is left.
    const size_t inner = kWidth - 7 - cells.size() + 1;
    char rank[8];
    std::snprintf(rank, sizeof rank, "| %2d |", row->first);
    std::string line = rank;
    for (size_t i = 0; i < cells.size(); ++i) {
      const size_t width = i + 1 < cells.size() ? inner / cells.size() : inner - (inner / cells.size()) * i;
      std::string text = " " + cells[i];
      if (text.size() > width) text.resize(width);
      line += text + std::string(width - text.size(), ' ') + "|";
    }
    std::printf("%s\n%s\n", line.c_str(), rule.c_str());
  }
}

// What the includes make of the layers: each folder with the folders it includes and how often,
// the two-way pairs of top-level folders and the circles among units.
void PrintSummary(const std::vector<std::string>& files, const std::vector<Edge>& edges) {
  std::map<std::string, std::map<std::string, int>> uses;
  std::set<std::string> folders;
  for (const std::string& f : files) folders.insert(FolderOfFile(f));
  std::map<std::pair<std::string, std::string>, int> topEdges;
  for (const Edge& e : edges) {
    const std::string from = FolderOfFile(e.file), to = RankedFolderOf(e.named.path);
    if (from != to) ++uses[from][to];
    const std::string a = TopFolderOf(e.file), b = TopFolderOf(e.named.path);
    if (a != b) ++topEdges[{a, b}];
  }
  std::vector<std::pair<int, std::string>> ordered;
  for (const std::string& folder : folders) {
    if (std::optional<int> rank = RankOf(folder)) ordered.emplace_back(*rank, folder);
  }
  std::sort(ordered.begin(), ordered.end());
  for (const auto& [rank, folder] : ordered) {
    std::printf("%2d  %s\n", rank, folder.c_str());
    std::vector<std::pair<int, std::string>> below;
    for (const auto& [to, count] : uses[folder]) {
      std::optional<int> toRank = RankOf(to);
      below.emplace_back(toRank ? -*toRank : 0, to + " " + std::to_string(count));
    }
    std::sort(below.begin(), below.end());
    std::string line = "      on:";
    for (const auto& [ignored, text] : below) {
      if (line.size() + text.size() > 96) {
        std::printf("%s\n", line.c_str());
        line = "         ";
      }
      line += " " + text;
    }
    if (!below.empty()) std::printf("%s\n", line.c_str());
  }
  int pairs = 0;
  for (const auto& [key, count] : topEdges) {
    if (key.first < key.second && topEdges.count({key.second, key.first})) {
      std::printf("two-way: %s <-> %s\n", key.first.c_str(), key.second.c_str());
      ++pairs;
    }
  }
  const std::vector<std::vector<std::string>> circles = UnitCircles(edges);
  std::printf("Top-level folders that include each other: %d.\n", pairs);
  std::printf("Circles among units (a header and its source are one unit): %zu", circles.size());
  if (!circles.empty()) std::printf(", the largest of %zu units", circles.front().size());
  std::printf(".\n");
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Checks the folder order of includes"};
  std::string rootText = ".";
  bool diagram = false, summary = false, circles = false;
  cli.add_option("--root", rootText, "The source folder (holds runtime/ and src/)");
  cli.add_flag("--diagram", diagram, "Print the layers as a picture, top to bottom, and exit 0");
  cli.add_flag("--summary", summary, "Print what each folder includes, the two-way folder pairs and the "
               "circles among units, and exit 0");
  cli.add_flag("--circles", circles, "Print each circle among units, largest first, and exit 0");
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
  const std::vector<Edge> edges = ReadEdges(root, files);
  if (diagram) {
    PrintDiagram(files);
    return 0;
  }
  if (summary) {
    PrintSummary(files, edges);
    return 0;
  }
  if (circles) {
    for (const std::vector<std::string>& circle : UnitCircles(edges)) {
      std::printf("%zu:", circle.size());
      for (const std::string& unit : circle) std::printf(" %s", unit.c_str());
      std::printf("\n");
    }
    return 0;
  }

  int faults = 0;
  for (const Edge& e : edges) {
    for (const std::string& line : Faults(e)) {
      ++faults;
      std::printf("%s\n", line.c_str());
    }
  }
  if (faults > 0) {
    std::printf("%d include(s) against the folder order or its spelling\n", faults);
    return 1;
  }
  return 0;
}
