// The player model: the login fill of a realistically sized reply (300 stacks, 200 dress-room
// items, 5 fields with 600 placed objects, 80 quests, 60 NPC affinities), and one registry pass
// over 10 000 running timers. "per_item" is the time per fill or per timer.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "context/client_data.h"
#include "context/timer/cd_timer.h"
#include "context/user/cd_user.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "gamedata/access/dbc_sql_table_list.h"
#include "gamedata/framework/qm_sqlite_image_builder.h"
#include "gamedata/tables/dbc_table_list.h"
#include "gamedata/items/item_data.h"
#include "gamedata/items/level_tables.h"
#include "network/messages/home_records.h"
#include "network/messages/login_messages.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "network/qm_key_generator.h"

#include "bench_world.h"

namespace bench_player {

using namespace Quenmar::GameData;

// Times a new ClientData taking in a made-up login reply, and one registry pass over many timers.
// The fill needs item, item-kind and level rows, so a database image is built first; a static flag
// lets that happen once per process, and later runs use the same tables. The reply is built once
// and only read, while each fill gets its own ClientData, made current before the clock resumes.
void OpenItemTables() {
  static bool opened = false;
  if (opened) return;
  opened = true;
  // Every start-up table exists (empty but for items and levels), as in the game's image.
  std::string sql;
  for (const char* name : DBC_SQL_Table_List::TableNames())
    if (const DBC_TableInfo* info = DBC_FindTable(name)) sql += DBC_CreateTableSql(*info);
  sql += "INSERT INTO ItemData (ItemId, ItemGroupId, IsUnique, UseSlot, MaxStack, ItemType, IsLimit, LimitCntLevel, LimitCnt) VALUES ";
  // Items above 900 are unique and of type 3, the rest type 0. Every seventh item gets a group, i
  // / 7: item 14 is in group 2, item 15 in group 0. The ids in Reply rely on this split.
  for (int i = 1; i <= 1200; ++i) {
    if (i > 1) sql += ",";
    const bool unique = i > 900;
    sql += "(" + std::to_string(i) + "," + std::to_string(i % 7 == 0 ? i / 7 : 0) + "," + (unique ? "1" : "0") +
           ",1,99," + (unique ? "3" : "0") + ",1,'1|10','50|99')";
  }
  // The inventory keeps only items whose kind has a row.
  sql += ";INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0), (3, 3)";
  sql += ";INSERT INTO LevelTable (UserLevel, UserExp) VALUES ";
  // The experience column grows with the square of the level: 400 for level 2, 360000 for level
  // 60.
  for (int l = 1; l <= 60; ++l) sql += (l > 1 ? "," : "") + std::string("(") + std::to_string(l) + "," + std::to_string(l * l * 100) + ")";
  sql += ";";
  QmImageBuildResult built = QmBuildImage({sql}, "");
  QmSqliteDBMgr::Instance()->MakeDefaultDBFile(false, MakeImageBytes(std::move(*built.bytes)));
}

// One reply serves every fill, so it is handed over as const. Its ids have to exist in the tables
// above: stacks use items 1 to 300, dress-room items 901 to 1100 and placed objects 1 to 600.
struct Reply {
  UserInfo info;
  UserFieldData fields;
  Reply() {
    info.profile = std::make_shared<UserProfile>();
    info.profile->nickname = "bench";
    info.gameData = std::make_shared<UserGameData>();
    info.gameData->level = 25;
    info.gameData->exp = 70000;
    info.gameData->gold = 123456;
    info.gameData->cashFree = 30;
    info.gameData->cashPay = 12;
    info.decoInfo = std::make_shared<DecoInfo>();
    info.decoInfo->currentDecoPoint = 900;
    info.decoInfo->maxDecoPoint = 1200;
    info.stackItemInventory.emplace();
    for (int i = 1; i <= 300; ++i) {
      auto s = std::make_shared<UserStackItem>();
      s->itemId = i;
      // Counts run from 1 to 150 and then start over: item 149 has 150, item 150 has 1.
      s->count = 1 + i % 150;
      (*info.stackItemInventory)[i] = s;
    }
    info.dressroomItems.emplace();
    info.equipedDressroomItems.emplace();
    for (int i = 0; i < 200; ++i) {
      auto d = std::make_shared<UserDressroomItem>();
      d->id = 10000 + i;
      d->itemId = 901 + i;
      d->equipType = i % 7;
      (*info.dressroomItems)[d->id] = d;
      // The first seven items have equip types 0 to 6, so each type is worn once. The worn map
      // points to the same records as the dress-room map, not to copies.
      if (i < 7) (*info.equipedDressroomItems)[d->id] = d;
    }
    info.quests.emplace();
    for (int q = 0; q < 80; ++q) (*info.quests)[q] = std::make_shared<UserQuest>();
    info.npcGoodFeelExps.emplace();
    for (int n = 0; n < 60; ++n) {
      auto g = std::make_shared<UserGFInfo>();
      g->npcId = n;
      (*info.npcGoodFeelExps)[n] = g;
    }
    auto& list = fields.fields.emplace();
    auto& zones = fields.zones.emplace();
    auto& objects = fields.dovrelFieldObjects.emplace();
    for (int f = 0; f < 5; ++f) {
      auto field = std::make_shared<UserField>();
      field->fieldSeq = f + 1;
      field->fieldId = f + 1;
      list.push_back(field);
      for (int z = 0; z < 6; ++z) {
        auto zone = std::make_shared<UserZone>();
        // Ten numbers are set aside per field and six used, so zones never clash: f = 2 and z = 4
        // give 24.
        zone->zoneSeq = f * 10 + z;
        zone->fieldSeq = f + 1;
        zone->zoneId = f * 100 + z;
        zones.push_back(zone);
      }
    }
    for (int o = 0; o < 600; ++o) {
      auto object = std::make_shared<UserFieldObject>();
      object->id = 50000 + o;
      object->itemId = 1 + o % 900;
      // Always hits a zone made above: o = 17 gives 2 * 10 + 5 = 25. As 5 and 6 share no factor,
      // all 30 zones are reached, with 20 objects each.
      object->zoneSeq = (o % 5) * 10 + o % 6;
      objects.push_back(object);
    }
  }
};

void BM_LoginFill(benchmark::State& state) {
  OpenItemTables();
  const Reply reply;
  // Every fill is a login of its own: the key clock moves on a second per fill (the generator
  // pauses a second after 10 000 keys in one second).
  int64_t second = 60'000'000'000;
  // The lambda refers to a local variable, so the source has to be taken out again before this
  // function returns.
  Quenmar::Network::QmKeyGenerator::Instance()->SetSecondSource([&second] { return second; });
  for (auto _ : state) {
    state.PauseTiming();
    ++second;
    auto root = std::make_shared<ClientData>();
    ClientData::SetCurrent(root);
    state.ResumeTiming();
    root->MyData->SetByDB(reply.info, &reply.fields, nullptr);
    benchmark::DoNotOptimize(root->MyData->Inventory.get());
  }
  ClientData::SetCurrent(nullptr);
  Quenmar::Network::QmKeyGenerator::Instance()->SetSecondSource(nullptr);
  // Rate and invert together turn iterations per second into seconds per fill.
  state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoginFill)->Unit(benchmark::kMillisecond);

void BM_TimerPass(benchmark::State& state) {
  constexpr int kTimers = 10000;
  bench_support::World world;
  world.Frame();
  std::vector<std::unique_ptr<CDTimer>> timers;
  timers.reserve(kTimers);
  for (int i = 0; i < kTimers; ++i) {
    timers.push_back(std::make_unique<CDTimer>());
    timers.back()->InitTimer(1e9 + i);
  }
  bench_support::TimePassPerFrame(state, world, kTimers, &CDTimer::UpdateTimers);
  // UpdateTimers is called without a timer, so the registry is shared by the whole process;
  // clearing it keeps these timers out of the passes of later benchmarks.
  CDTimer::ClearTimers();
}
BENCHMARK(BM_TimerPass)->Unit(benchmark::kMicrosecond);

}  // namespace bench_player
