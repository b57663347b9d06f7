// The home: a field of 5 000 placed objects filled from its server records, its edit-mode copy
// taken and the difference of an edit of 200 moves, 50 stores and 50 new objects computed; and
// one registry pass over 2 000 running farms. "per_item" is the time per fill, copy, difference
// or farm.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "context/edit/cd_edit_mode_field.h"
#include "context/field/qm_field_world.h"
#include "context/home/cd_home.h"
#include "context/timer/cd_timer.h"
#include "gamedata/access/dbc_sql_table_list.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/dbc_table_list.h"
#include "foundation/util/qm_util_time.h"
#include "network/messages/home_records.h"
#include "network/qm_key_generator.h"
#include "network/qm_network.h"
#include "network/qm_time_system.h"
#include "runtime/base/global_reset.h"

#include "bench_world.h"

namespace bench_home {

using namespace Quenmar::GameData;

constexpr int kObjects = 5000;
constexpr int kZones = 20;

// The keys carry a fixed second, so the figures do not depend on the clock.
void FastKeys() {
  auto* keys = Quenmar::Network::QmKeyGenerator::Instance();
  keys->SetSecondSource([] { return int64_t{63'900'000'000}; });
}

// Each bench starts from a fresh process's state: tables bound to an earlier bench's database
// would keep reading its rows, and the reset also drops its current client data and seams.
void OpenHomeTables() {
  rt::ResetGlobalState();
  FastKeys();
  std::string sql;
  for (const char* name : DBC_SQL_Table_List::TableNames())
    if (const DBC_TableInfo* info = DBC_FindTable(name)) sql += DBC_CreateTableSql(*info);
  sql += "INSERT INTO ItemData (ItemId, ItemType, PlaceType, FarmType, FarmId, DecoPoint, IsSell, IsStore) VALUES ";
  for (int i = 1; i <= 200; ++i)
    sql += (i > 1 ? "," : "") + std::string("(") + std::to_string(i) + ",2," + (i % 10 == 0 ? "2,1,1" : "0,0,0") +
           ",3,1,1)";
  sql += ",(8008,2,0,0,0,0,0,0);INSERT INTO FarmData (FarmId, GrowthTime, GrowthDivideTime, PassPriceValue) VALUES (1, 3600, 600, 10);";
  sql += "INSERT INTO FieldList (FieldId, FieldType, BuyPriceType) VALUES (1, 0, 99);";
  sql += "INSERT INTO ZoneList (ZoneId, FieldId, ZoneGroupId, PlaceableTileCount) VALUES ";
  for (int z = 1; z <= kZones; ++z)
    sql += (z > 1 ? "," : "") + std::string("(") + std::to_string(z) + ",1," + std::to_string(z) + ",100)";
  sql += ",(35,1,35,100);";
  QmImageBuildResult built = QmBuildImage({sql}, "");
  QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, MakeImageBytes(std::move(*built.bytes)));
}

// Declared first in a bench, so the reset runs after everything the bench made has gone.
struct ResetWhenDone {
  ~ResetWhenDone() { rt::ResetGlobalState(); }
};

UserFieldData MakeHome() {
  UserFieldData d;
  auto field = std::make_shared<UserField>();
  field->fieldSeq = 1;
  field->fieldId = 1;
  d.fields.emplace() = {field};
  d.zones.emplace();
  for (int z = 1; z <= kZones; ++z) {
    auto zone = std::make_shared<UserZone>();
    zone->zoneSeq = 100 + z;
    zone->fieldSeq = 1;
    zone->zoneId = z;
    zone->zoneGroupId = z;
    d.zones->push_back(zone);
  }
  d.dovrelFieldObjects.emplace();
  for (int i = 1; i <= kObjects; ++i) {
    auto o = std::make_shared<UserFieldObject>();
    o->id = i;
    o->itemId = 1 + i % 200;
    o->zoneSeq = 101 + i % kZones;
    o->parentId = i % 5 == 0 ? i - 1 : 0;
    o->posX = i % 97;
    o->posY = i % 89;
    d.dovrelFieldObjects->push_back(o);
  }
  return d;
}

void BM_HomeFill5000(benchmark::State& state) {
  ResetWhenDone done;
  OpenHomeTables();
  const UserFieldData data = MakeHome();
  for (auto _ : state) {
    CDHome home;
    home.SetByDB(&data, nullptr, false);
    benchmark::DoNotOptimize(home.FieldCount());
    // Every object is there (the home's default object takes id 1234, which one of them holds).
    if (home.CurrentField()->FieldObjectDic.Count() != kObjects) state.SkipWithError("objects missing");
  }
  state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HomeFill5000)->Unit(benchmark::kMillisecond);

void BM_EditCopy5000(benchmark::State& state) {
  ResetWhenDone done;
  OpenHomeTables();
  const UserFieldData data = MakeHome();
  CDHome home;
  home.SetByDB(&data, nullptr, false);
  CDEditModeField edit;
  for (auto _ : state) {
    edit.Init(home.CurrentField(), false);
    benchmark::DoNotOptimize(edit.FieldObjectDic.Count());
  }
  if (edit.FieldObjectDic.Count() != kObjects) state.SkipWithError("objects missing");
  state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EditCopy5000)->Unit(benchmark::kMillisecond);

void BM_EditDiff5000(benchmark::State& state) {
  ResetWhenDone done;
  OpenHomeTables();
  const UserFieldData data = MakeHome();
  CDHome home;
  home.SetByDB(&data, nullptr, false);
  // The edit below picks objects by position among all of them.
  if (!home.CurrentField() || home.CurrentField()->FieldObjectDic.Count() != kObjects) {
    state.SkipWithError("objects missing");
    return;
  }
  CDEditModeField edit;
  FieldObjectDicT added, removed, sold, modified;
  for (auto _ : state) {
    state.PauseTiming();
    edit.Init(home.CurrentField(), false);
    std::vector<std::shared_ptr<CDFieldObject>> objects = edit.FieldObjectList();
    for (int i = 0; i < 200; ++i) objects[i * 20]->baseTileCoord_X += 1;
    for (int i = 0; i < 50; ++i) edit.RemoveFieldObject(objects[i * 20 + 7]);
    for (int i = 0; i < 50; ++i) edit.AddFieldObject(1 + (i * 20 + 7) % 200, 0, false, 1, 1);
    state.ResumeTiming();
    benchmark::DoNotOptimize(edit.GetEditMode_ModifiedInfo(added, removed, sold, modified));
  }
  state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EditDiff5000)->Unit(benchmark::kMillisecond);

// The object registry exists and lets timers run.
struct RunningWorld : QmNoFieldWorld {
  bool HasObjectManager() const override { return true; }
};

void BM_FarmTimers2000(benchmark::State& state) {
  constexpr int kFarms = 2000;
  OpenHomeTables();
  FieldWorldSeam().Install(std::make_shared<RunningWorld>());
  bench_support::World world;
  world.Frame();
  QmNetwork::PacketRecvServerTime = QmTimeSystem::UtcNow();
  std::vector<std::unique_ptr<CDFarm>> farms;
  farms.reserve(kFarms);
  for (int i = 0; i < kFarms; ++i) {
    auto record = std::make_shared<UserFarmData>();
    record->farmingDataId = 1;
    record->harvestTime = QmUtil::DateTimeToUnixTimeStamp(QmNetwork::PacketRecvServerTime) + 3'000'000 + i;
    farms.push_back(std::make_unique<CDFarm>());
    farms.back()->SetByDB(record);
  }
  bench_support::TimePassPerFrame(state, world, kFarms, &CDTimer::UpdateTimers);
  farms.clear();
  CDTimer::ClearTimers();
  FieldWorldSeam().Reset();
  rt::ResetGlobalState();  // while the engine still runs
}
BENCHMARK(BM_FarmTimers2000)->Unit(benchmark::kMicrosecond);

}  // namespace bench_home
