#pragma once
// The game-data manager: a scene component made from the template "QmGameDataMgr" of the bundle
// kind Singleton_GameData. It opens the template's game database image and loads every table of
// the start-up list over five frames, reporting progress each frame. The table caches outlive
// it; the start-up flow then closes the databases and destroys it.
//
// m_IsDBCLoadComplete is set only when a load walked the whole list and every table loaded, so
// a missing or failing table never counts as ready; m_IsDBCLoadStarted keeps Get from making a
// second manager once a load has begun.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/util/qm_singleton_instance.h"
#include "gamedata/access/dbc_sql_table_list.h"
#include "runtime/engine/component.h"

class QmProgressPrint;

namespace Quenmar::GameData {

class IQmDataLog;

class QmGameDataMgr : public rt::Component, public QmSingletonInstance<QmGameDataMgr> {
 public:
  static constexpr const char* kTemplateName = "QmGameDataMgr";
  static constexpr const char* kImageAssetName = "GameData";

  static bool m_IsDBCLoadStarted;
  static bool m_IsDBCLoadComplete;
  // A replacement image accepted from the patcher.
  static std::optional<std::vector<uint8_t>> CustomData;

  // The manager, made from its template when none exists, creation is allowed and no load has
  // started; none when the template cannot be made.
  static QmGameDataMgr* Get();
  // Registers the builder of the template (a manager whose image is the template's sibling
  // asset "GameData").
  static void RegisterTemplate();
  // Every static back to its start value (the game reset; tests).
  static void ResetStatics();

  bool m_bInit = false;
  bool UseEncryption = false;
  DBC_SQL_Table_List m_DBC_SQL_List;
  std::shared_ptr<QmProgressPrint> MyPrint;

  // Opens the image (or CustomData); runs once. False when the default database did not open.
  bool Init();
  rt::Routine _LoadAll(std::shared_ptr<QmProgressPrint> print);
  bool LoadAll();
  void Clear(bool dbData);
  void ClearData();

  // The framework's log in the running game (the client's wiring installs it): its ordinary
  // chatter (normal and warning) stays quiet, its errors and the table guards' messages reach
  // the engine log as warnings.
  static std::shared_ptr<IQmDataLog> MakeDataLog();

 protected:
  void Update() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;

 private:
  void Finish();
};

}  // namespace Quenmar::GameData
