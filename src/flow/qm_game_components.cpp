// The game components a login builds and the next one clears: the time, game-data, local-file
// and user managers (a failing step stops the chain behind a retry-or-quit box), the local
// options file the prologue deletes, and the free-bundle texts of the login screens.

#include "flow/qm_game_components.h"

#include <filesystem>
#include <stdexcept>

#include "flow/managers/qm_global_local_db_mgr.h"
#include "flow/managers/qm_global_time_mgr.h"
#include "flow/managers/qm_global_user_mgr.h"
#include "flow/prologue/qm_prologue_mgr.h"
#include "flow/qm_game_status_host.h"
#include "flow/qm_sprite_pre_loading.h"
#include "foundation/util/qm_util_crash.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/access/qm_free_bundle_data_manager.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/access/qm_string_format.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "network/qm_network.h"
#include "runtime/base/format.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "skeletal/skeleton/skeleton_data_mgr.h"
#include "tutorial/qm_tutorial_manager.h"

using Quenmar::GameData::QmFreeBundleDataManager;
using Quenmar::GameData::QmGameDataMgr;
using Quenmar::GameData::QmNetGameData;
using Quenmar::GameData::QmSqliteDBMgr;

// Runs the steps in order, with `label` naming the one under way, so that a single catch can tell
// which failed. IsInitComponent is set after the last step; after a failure the next call
// therefore starts again from the top, and after a success it returns at once.
bool QmGameComponents::InitGameComponent() {
  if (IsInitComponent) return true;
  const char* label = "QmGlobalTimeMgr.Get.Init";
  try {
    if (QmGlobalTimeMgr* time = QmGlobalTimeMgr::Get()) time->SetPauseBySystemMenu(false);
    label = "QmGameDataMgr.Get.Init";
    // A database that is already loaded is not opened again. ClearGameComponent resets this flag,
    // which makes the next login load it anew.
    if (!QmGameDataMgr::m_IsDBCLoadComplete) {
      QmGameDataMgr* data = QmGameDataMgr::Get();
      // A false result is turned into an exception so that it takes the same path as a step that
      // throws.
      if (!data || !data->Init()) throw std::runtime_error("the game database did not open");
    }
    label = "QmGlobalLocalDBMgr.Get.LoadConfig";
    // The local options are read for these two network kinds; with another kind the step is passed
    // over and the chain goes on.
    if (QmNetwork::Kind == eQmNetworkKind::None || QmNetwork::Kind == eQmNetworkKind::Client)
      QmGlobalLocalDBMgr::Get().LoadConfig();
    label = "QmGlobalUserMgr.Get.Init";
    QmGlobalUserMgr* user = QmGlobalUserMgr::Get();
    if (!user) throw std::runtime_error("no user manager");
    user->Init();
    IsInitComponent = true;
    return true;
  } catch (const std::exception& e) {
    // A database that does not open gives
    // "QmGlobalGameStatusMgr.InitGameComponent[QmGameDataMgr.Get.Init]", followed in the log by
    // the exception's text.
    const std::string name = rt::Format("QmGlobalGameStatusMgr.InitGameComponent[{0}]", {label});
    QmUtil::Fabric_ExceptionTrace(name, e.what(), "");
    rt::Debug::LogError(name + " " + e.what());
    // Hands the label to the host as the place where the flow stopped; the false result tells the
    // caller not to go on.
    host_.StopAt(label);
    return false;
  }
}

// The first four clears happen on every call. The managers are taken down just when
// InitGameComponent ran to its end, so a second call in a row skips that block.
void QmGameComponents::ClearGameComponent() {
  host_.PreLoading().Clear();
  QmSpine::QmSkeletonDataMgr::ClearAll();
  QmPrologueMgr::SafeDestroy();
  QmTutorialManager::Reset();  // made again on next use, for the next login
  if (IsInitComponent) {
    QmGlobalUserMgr::DestroyInstance();
    QmStringFormat::Clear();
    QmGlobalTimeMgr::DestroyInstance();
    QmGameDataMgr::m_IsDBCLoadComplete = false;
    // Asks for an existing instance first, so Get is not called merely to clear a manager that was
    // never made.
    if (QmGameDataMgr::IsInstancing()) {
      QmGameDataMgr* data = QmGameDataMgr::Get();
      if (data) {
        // The data is cleared before its game object is destroyed, while the manager can still be
        // used.
        data->Clear(true);
        rt::Object::Destroy(data->GetGameObject());
      }
    }
    QmGameDataMgr::m_IsDBCLoadStarted = false;
    QmSqliteDBMgr::Instance()->Clear();
    QmNetGameData::Clear();
    // Lets the next InitGameComponent do its work instead of returning early.
    IsInitComponent = false;
  }
  isBeginAssetBundleAll = false;
}

void QmGameComponents::ResetLocalDatas() {
  const std::string path = QmUtil::pathForDocumentsFileNew("LocalGameOption.json");
  std::error_code ignored;
  // The error_code overload does not throw. A file that is not there, or cannot be removed, leaves
  // the call without effect and the prologue goes on.
  std::filesystem::remove(path, ignored);
}

void QmGameComponents::InitFreeBundleData() {
  QmFreeBundleDataManager::RegisterTemplate();
  // Without a store the texts are not loaded and no error is raised; InitGameComponent is not
  // needed first.
  if (QmFreeBundleDataManager* store = QmFreeBundleDataManager::Get()) store->InitData();
}
