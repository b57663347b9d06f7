#pragma once
// The start-up pieces of the tests: a clean loader, bundle folder and game-data framework per
// test, and the build's sample bundles.

#include <gtest/gtest.h>

#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_load_asset.h"
#include "build_paths.h"
#include "engine_log_capture.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/access/dbc_sql_table_list.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/framework/qm_language.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "runtime/engine/assets/resources.h"

namespace startup_test {

using namespace Quenmar::GameData;

inline void ResetAll() {
  QmLoadAsset::Reset();
  rt::Resources::Reset();
  QmGameDataMgr::ResetStatics();
  QmNetGameData::Clear();
  DBC_SQL_Table_List().Clear();
  QmSqliteDBMgr::Instance()->Clear();
  DataLogSeam().Reset();
  QmLanguage::CurrentLanguage = QmLanguage::eDefine::_Jpn;
  QmUtil::ResetDocumentsPath();
}

// Bundle mode over the folder of the build's sample bundles.
inline void UseSampleBundles() {
  BuildInfo info;
  info.IsBundleLoad = true;
  QmLoadAsset::SetBuildInfo(info);
  QmAssetBundlesMgr::BaseDownloadingURL = QM_GAMEDATA_DIR;
  ASSERT_TRUE(QmAssetBundlesMgr::Initialize());
  QmGameDataMgr::RegisterTemplate();
}

}  // namespace startup_test
