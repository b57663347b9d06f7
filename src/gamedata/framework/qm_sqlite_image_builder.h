#pragma once
// Makes game-data images for tools and tests: the schema of declared tables and whole images
// built from SQL text. The client itself never builds or writes an image.

#include <optional>
#include <string>
#include <vector>

namespace Quenmar::GameData {

struct DBC_TableInfo;

// "CREATE TABLE <table> (<column> <INTEGER|REAL|TEXT>, ...);" in select order.
std::string DBC_CreateTableSql(const DBC_TableInfo& info);

struct QmImageBuildResult {
  std::optional<std::vector<uint8_t>> bytes;  // none on failure
  std::string error;
  int failedScript = -1;  // the script that failed, when one did
};

// Runs the scripts, in order and in one transaction, on a new database and returns its
// bytes; with a key (the database key form) the image is keyed with it.
QmImageBuildResult QmBuildImage(const std::vector<std::string>& sqlScripts,
                                const std::string& key = {});

}  // namespace Quenmar::GameData
