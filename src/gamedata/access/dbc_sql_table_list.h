#pragma once
// The start-up table list: the 143 tables that the game loads at start-up, in load order (table
// names ignoring case, DataVersion last), and the image they are read from. Tables are reached
// by name through their TableInfo (DBC_FindTable), so the list names tables of every group.
//
// A table that is not declared, or whose full load fails, is logged and recorded in
// FailedTables(); the other tables still load, and Succeeded() stays false.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "runtime/engine/routine.h"

namespace rt {
class TextAsset;
}

namespace Quenmar::GameData {

class DBC_SQL_Table_List {
 public:
  std::string m_AddAssetDataPath;                 // not read
  std::shared_ptr<rt::TextAsset> m_DefaultGameData;  // the game database image
  int getAll_totalCount = 143;
  int getAll_currentCount = 0;

  static std::span<const char* const> TableNames();

  // Opens the image as the default database; false (logged) when it does not open.
  bool RegisterAll(bool encryption);
  // Loads the listed tables in order, waiting one frame after every Count tables.
  rt::Routine _GetAll(int Count);
  // All at once; true when every table loaded.
  bool GetAll();
  float getAllPercent() const;
  // Every listed table's cache, then the database registry.
  void Clear();
  // Writes the asset's bytes to the persistent data folder as "<name>.db" (atomic replace);
  // none for a missing asset, an empty name or image, a name that is not a plain file name, or
  // a write error (logged).
  static std::optional<std::string> MakeDBFilePath(const std::shared_ptr<rt::TextAsset>& asset);

  // The tables of the last load that were missing or failed, in list order.
  const std::vector<std::string>& FailedTables() const { return failed_; }
  // The last load walked the whole list and every table loaded.
  bool Succeeded() const { return finished_ && failed_.empty(); }

 private:
  void Begin();
  void LoadOne(const char* tableName);
  std::vector<std::string> failed_;
  bool finished_ = false;
};

// The server's way to read the listed tables (the client's flow does not call it): one image
// file per table, "GameData/<table>.bytes" under a folder, registered with the database
// registry; DataVersion is not among them.
class DBC_SERVER_SQL_Table_List {
 public:
  // The tables it registers: the start-up list without DataVersion (142).
  static std::vector<std::string> TableNames();
  // Registers every table's file; true when every one could be read (a missing one is logged
  // by the registry and the others still register).
  static bool RegisterAll(const std::string& path);
  // Every table's full load, in list order; true when every one loaded.
  static bool GetAll();
  // Every table's cache; the registry keeps its files.
  static void Clear();
};

}  // namespace Quenmar::GameData
