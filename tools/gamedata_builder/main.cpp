// Builds a sample game-data image from the declared tables and SQL sources:
//   gamedata_builder --out GameData.bytes --sql-dir data/gamedata/main --exclude FreeBundleString
//   gamedata_builder --out FreeBundleString.bytes --sql-dir data/gamedata/free_bundle
//                    --table FreeBundleString

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "gamedata/framework/dbc_column.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/dbc_table_list.h"
#include "runtime/base/file_io.h"

using namespace Quenmar::GameData;

// Collects SQL texts in two groups, the create statements of the chosen declared tables and then
// the folder's .sql files, and has QmBuildImage turn the list into one image in memory. The schema
// comes first so that the sources find their tables. origins grows in step with scripts, so a
// failing script's index leads back to its table or file. The output is written only after the
// whole image is built.
int main(int argc, char** argv) {
  CLI::App cli{"gamedata_builder - builds a game-data image from SQL sources"};
  std::string out, sqlDir, key;
  std::vector<std::string> tables, excluded;
  cli.add_option("--out", out, "Image file to write")->required();
  cli.add_option("--sql-dir", sqlDir, "Folder of .sql sources, run in name order")->required();
  cli.add_option("--table", tables, "Create only these declared tables (default: all)");
  cli.add_option("--exclude", excluded, "Do not create these declared tables");
  cli.add_option("--key", key, "Key the image with this database key");
  CLI11_PARSE(cli, argc, argv);

  std::vector<std::string> scripts, origins;
  for (const DBC_TableInfo* info : DBC_AllTables()) {
    auto named = [&](const std::vector<std::string>& names) {
      return std::find(names.begin(), names.end(), info->tableName) != names.end();
    };
    // --exclude wins over --table, and both choose schemas only: every .sql file in the folder
    // still runs.
    if ((!tables.empty() && !named(tables)) || named(excluded)) continue;
    scripts.push_back(DBC_CreateTableSql(*info));
    origins.push_back(std::string("schema of ") + info->tableName);
  }
  std::vector<std::filesystem::path> sources;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(sqlDir, ec))
    if (entry.path().extension() == ".sql") sources.push_back(entry.path());
  // A folder that cannot be opened gives an empty loop with ec set; without this test it would
  // pass as a folder with no sources.
  if (ec) {
    std::fprintf(stderr, "gamedata_builder: cannot list %s: %s\n", sqlDir.c_str(),
                 ec.message().c_str());
    return 1;
  }
  // Directory order is unspecified, so sorting fixes the run order. Names compare as text: 10.sql
  // runs before 2.sql.
  std::sort(sources.begin(), sources.end());
  for (const auto& source : sources) {
    auto text = rt::ReadAllText(source.string());
    if (!text) {
      std::fprintf(stderr, "gamedata_builder: cannot read %s\n", source.c_str());
      return 1;
    }
    scripts.push_back(*text);
    origins.push_back(source.string());
  }
  QmImageBuildResult image = QmBuildImage(scripts, key);
  if (!image.bytes) {
    // A negative failedScript points at no script, so the message names the output file instead.
    std::string where = image.failedScript >= 0 ? origins[image.failedScript] : out;
    std::fprintf(stderr, "gamedata_builder: %s: %s\n", where.c_str(), image.error.c_str());
    return 1;
  }
  if (auto error = rt::WriteAllBytes(out, image.bytes->data(), image.bytes->size())) {
    std::fprintf(stderr, "gamedata_builder: cannot write %s: %s\n", out.c_str(),
                 error.message.c_str());
    return 1;
  }
  return 0;
}
