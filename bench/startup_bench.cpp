// The start-up game-data load of the sample image: the manager made from its template in the
// sample bundle, its image opened and every listed table loaded over frames, exactly as the
// start-up step does it. Reports the frames to ready and the process's peak memory. Also the
// check sum each bundle read computes.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/qm_asset_bundles_mgr.h"
#include "assets/qm_load_asset.h"
#include "foundation/util/qm_util_resources.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/access/dbc_sql_table_list.h"
#include "gamedata/access/qm_game_data_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/dbc_table_list.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "runtime/base/crc32.h"
#include "runtime/base/file_io.h"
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
    ready = QmGameDataMgr::m_IsDBCLoadComplete && QmNetGameData::IsInstancing();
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

// The check sum of a 4 MiB bundle, as every bundle read at start computes it over its bytes.
void BM_BundleCheckSum4MiB(benchmark::State& state) {
  std::vector<uint8_t> bytes(std::size_t{4} << 20);
  uint32_t seed = 7;
  for (uint8_t& b : bytes) b = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 16);
  for (auto _ : state) benchmark::DoNotOptimize(rt::Crc32(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_BundleCheckSum4MiB)->Unit(benchmark::kMicrosecond);

// The derived lookups alone, rebuilt from the loaded caches of the sample image (the load's
// last frame runs this once).
void BM_DerivedGameDataBuild(benchmark::State& state) {
  QmSqliteDBMgr::Instance()->Clear();
  DBC_SQL_Table_List list;
  list.Clear();
  auto bytes = rt::ReadAllBytes(SampleFolder() + "/GameData.bytes");
  if (!bytes || !QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, MakeImageBytes(std::move(*bytes)))) {
    state.SkipWithError("the sample image did not open");
    return;
  }
  list.GetAll();
  QmNetGameData::Clear();
  QmNetGameData* data = QmNetGameData::Get();
  for (auto _ : state) data->InitGameData();
  state.counters["tables_ok"] = list.Succeeded() ? 1 : 0;
  QmNetGameData::Clear();
  list.Clear();
  QmSqliteDBMgr::Instance()->Clear();
}
BENCHMARK(BM_DerivedGameDataBuild)->Unit(benchmark::kMicrosecond);

// The derived lookups over tables of a full game's size: 8 000 items, 2 000 recipes of 3
// ingredients, 4 000 shop goods, 1 500 farm rows, 600 zones.
void BM_DerivedGameDataBuildLarge(benchmark::State& state) {
  QmSqliteDBMgr::Instance()->Clear();
  DBC_SQL_Table_List list;
  list.Clear();
  auto rows = [](int n, const std::string& table, const std::string& columns,
                 const std::string& values) {
    return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
           std::to_string(n) + ") INSERT INTO " + table + " (" + columns + ") SELECT " + values +
           " FROM n;";
  };
  std::vector<std::string> scripts;
  for (const DBC_TableInfo* info : DBC_AllTables()) scripts.push_back(DBC_CreateTableSql(*info));
  scripts.push_back(rows(8000, "ItemData",
                         "ItemId, ItemType, InvenTapType, IsTrade, IsShow, IsTestData, SortIndex, "
                         "OpenDataId, OpenValue, FarmId, PlaceType, FarmType",
                         "i, i % 4, 1 + i % 4, i % 3 = 0, 1, i % 50 = 0, i % 97, '1', "
                         "(i % 40) || '', i % 1500, 1, 0"));
  scripts.push_back(rows(2000, "CraftingData",
                         "CraftId, CraftObjItemId, CraftType, ReqItemId, GetItemId, "
                         "ShowItemInfoShotcut, IsShow, SortIndex",
                         "i, 7000 + i % 30, 1 + i % 7, (i % 8000) || '|' || ((i * 7) % 8000) || "
                         "'|' || ((i * 13) % 8000), (i + 100) || '', i % 2, 1, i % 11"));
  scripts.push_back(rows(4000, "ShopGoods", "ShopID, ShopType, TabID, ItemId",
                         "i, 1 + i % 5, i % 12, 1 + i % 8000"));
  scripts.push_back(rows(1500, "FarmData", "FarmId, FarmType, ItemId, IsShow, SortIndex, OpenDataId, OpenValue",
                         "i, 1, 1 + i % 8000, 1, i % 5, '1', '3'"));
  scripts.push_back(rows(600, "ZoneList", "ZoneId, FieldId, ZoneGroupId, BuyPriceType",
                         "i, 1 + i % 6, i % 100, '0|99'"));
  QmImageBuildResult image = QmBuildImage(scripts);
  if (!image.bytes || !QmSqliteDBMgr::Instance()->MakeDefaultDBFile(
                          false, MakeImageBytes(std::move(*image.bytes)))) {
    state.SkipWithError("the large image did not open");
    return;
  }
  list.GetAll();
  QmNetGameData::Clear();
  QmNetGameData* data = QmNetGameData::Get();
  for (auto _ : state) data->InitGameData();
  QmNetGameData::Clear();
  list.Clear();
  QmSqliteDBMgr::Instance()->Clear();
}
BENCHMARK(BM_DerivedGameDataBuildLarge)->Unit(benchmark::kMillisecond);

}  // namespace
