// The start-up game-data load of the sample image: the manager made from its template in the
// sample bundle, its image opened and every listed table loaded over frames, exactly as the
// start-up step does it. Reports the frames to ready and the process's peak memory.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <string>

#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_load_asset.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/framework/dbc_sql_table_list.h"
#include "gamedata/framework/qm_game_data_mgr.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/frame_clock.h"
#include "runtime/engine/game_object.h"

namespace {

using namespace Quenmar::GameData;

// The sample bundles sit in gamedata/ beside this program in the build folder.
std::string SampleFolder() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "gamedata").string();
}

void BM_StartUpLoad(benchmark::State& state) {
  int frames = 0;
  bool ready = true;
  for (auto _ : state) {
    state.PauseTiming();
    QmLoadAsset::Reset();
    rt::Resources::Reset();
    QmGameDataMgr::ResetStatics();
    DBC_SQL_Table_List().Clear();
    BuildInfo info;
    info.IsBundleLoad = true;
    QmLoadAsset::SetBuildInfo(info);
    QmAssetBundlesMgr::BaseDownloadingURL = SampleFolder();
    QmGameDataMgr::RegisterTemplate();
    rt::VirtualClock clock;
    rt::Engine engine(&clock);
    state.ResumeTiming();

    QmAssetBundlesMgr::Initialize();
    QmGameDataMgr* mgr = QmGameDataMgr::Get();
    if (mgr == nullptr || !mgr->Init()) {
      state.SkipWithError("the sample bundle did not give a manager");
      return;
    }
    rt::RoutineHandle load = mgr->StartRoutine(mgr->_LoadAll(nullptr));
    frames = 0;
    while (load.IsRunning()) {
      clock.Advance(1.0 / 60);
      engine.RunFrame();
      ++frames;
    }
    ready = QmGameDataMgr::m_IsDBCLoadComplete;
    QmSqliteDBMgr::Instance()->Clear();
    rt::Object::DestroyImmediate(mgr->GetGameObject());
    QmUtil::UnloadAssetBundle(eBundleNameType::Singleton_GameData, true);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["frames"] = frames;
  state.counters["ready"] = ready ? 1 : 0;
  state.counters["peak_rss_kb"] = static_cast<double>(usage.ru_maxrss);
}
BENCHMARK(BM_StartUpLoad)->Unit(benchmark::kMillisecond);

}  // namespace
