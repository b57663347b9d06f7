/*
 * The task steps that the loading chains are made of: setting a game status, loading a scene,
 * downloading a patch and loading the game data. Each does its work in _DoTask, reports progress
 * through an optional print, and takes its amounts from the constructor. A step that goes through
 * to its end reports 1, while a missing patcher or an unknown scene ends it earlier without that
 * report.
 */
#include "flow/qm_flow_steps.h"

#include "assets/qm_asset_bundles_mgr.h"
#include "flow/patch/qm_patcher.h"
#include "flow/qm_global_game_status_mgr.h"
#include "foundation/task/qm_task_group.h"
#include "foundation/util/qm_bundle_name_type.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/log.h"
#include "runtime/engine/scene_manager.h"
#include "runtime/engine/scene_queries.h"

using Quenmar::GameData::QmGameDataMgr;
using Quenmar::GameData::QmSqliteDBMgr;

QmTask_GameStatus::QmTask_GameStatus(eQmGameStatus status, int myAmount, int childAmount)
    : status_(status) {
  m_MyTaskAmount = myAmount;
  m_ChildTaskAmount = childAmount;
}

// Does not wait for the effects of the status; the step is done as soon as the status is set, or
// at once without a manager.
rt::Routine QmTask_GameStatus::_DoTask(std::shared_ptr<QmProgressPrint> print) {
  if (QmGlobalGameStatusMgr* mgr = QmGlobalGameStatusMgr::Get()) mgr->SetCurrentStatus(status_);
  if (print) print->Output(1);
  co_return;
}

std::string QmTask_GameStatus::DebugString() const {
  return "QmTask_GameStatus(" + rt::EnumToString(status_) + ")";
}

QmTask_LoadingScene::QmTask_LoadingScene(std::string levelName, bool additive, int myAmount,
                                         int childAmount)
    : levelName_(std::move(levelName)), additive_(additive) {
  m_MyTaskAmount = myAmount;
  m_ChildTaskAmount = childAmount;
}

rt::Routine QmTask_LoadingScene::_DoTask(std::shared_ptr<QmProgressPrint> print) {
  rt::AsyncOperationPtr load = rt::SceneManager::LoadSceneAsync(
      levelName_, additive_ ? rt::LoadSceneMode::Additive : rt::LoadSceneMode::Single);
  // A null operation means the scene is unknown. The step logs it and ends, so the chain is not
  // held up waiting for a load that never began.
  if (!load) {
    rt::Debug::LogError("QmTask_LoadingScene: no scene named " + levelName_);
    co_return;
  }
  co_await load;
  if (print) print->Output(1);
}

std::string QmTask_LoadingScene::DebugString() const {
  return "QmTask_LoadingScene(" + levelName_ + ")";
}

QmTask_AssetbundlePatch::QmTask_AssetbundlePatch(QmPatcher* patcher, int amount) : Patch(patcher) {
  m_MyTaskAmount = amount;
}

// Starts the download, then polls the patcher once a frame until it is no longer downloading.
rt::Routine QmTask_AssetbundlePatch::_DoTask(std::shared_ptr<QmProgressPrint> print) {
  if (!Patch) co_return;
  Patch->PatchDownStart();
  float shown = 0;
  while (Patch->IsDownLoading()) {
    // Progress is reported once the number of needed files is known to be above 0.
    if (Patch->nDownNeedFileCount > 0 && print) {
      // If a retry takes the progress from 0.6 back to 0.4, shown stays at 0.6 until the value
      // passes it.
      const float value = Patch->OverallProgress();
      // A retried file starts again from 0: the bar keeps its highest value.
      if (value > shown) shown = value;
      print->Output(shown, true);
    }
    co_await rt::NextFrame{};
  }
  // Opened after the downloads have ended, so the steps that follow find the manifest of the
  // patched bundles.
  QmAssetBundlesMgr::Initialize();
  if (print) print->Output(1, false);
}

QmTask_PreLoadingGameData::QmTask_PreLoadingGameData(int amount) { m_MyTaskAmount = amount; }

// Loads all the game data, then releases what the loading needed: the database, the manager's
// object and its bundle. Without a manager instance the middle part is skipped and the step still
// reports 1.
rt::Routine QmTask_PreLoadingGameData::_DoTask(std::shared_ptr<QmProgressPrint> print) {
  // The UI singletons of bundles (tween library, UI sound) come with the window framework.
  co_await rt::NextFrame{};
  if (print) print->Output(0.2f);
  if (QmGameDataMgr::IsInstancing()) {
    QmGameDataMgr* mgr = QmGameDataMgr::Get();
    std::shared_ptr<QmProgressPrint> sub;
    if (print) sub = std::make_shared<QmProgressPrint>(
        [print](float value, bool ignoreTip) { print->Output(value, ignoreTip); }, 0.2f, 0.8f);
    // A failed Init skips the load but not the clean-up below; the failure shows in the
    // m_IsDBCLoadComplete check.
    if (mgr && mgr->Init()) {
      rt::Routine load = mgr->_LoadAll(sub);
      co_await load;
    }
    QmSqliteDBMgr::Instance()->Clear();
    co_await rt::NextFrame{};
    if (print) print->Output(0.7f);
    if (!QmGameDataMgr::m_IsDBCLoadComplete)
      rt::Debug::LogError("QmTask_PreLoadingGameData: the game data did not load");
    // Asked again because frames have passed since the first check, and the instance may have gone
    // in the meantime.
    if (QmGameDataMgr::IsInstancing()) {
      rt::GameObject* go = QmGameDataMgr::Get() ? QmGameDataMgr::Get()->GetGameObject() : nullptr;
      if (go) rt::Object::Destroy(go);
    }
    QmUtil::UnloadAssetBundle(eBundleNameType::Singleton_GameData, false);
    rt::GC::Collect();
    co_await rt::NextFrame{};
    if (print) print->Output(0.8f);
  }
  co_await rt::NextFrame{};
  if (print) print->Output(1);
}
