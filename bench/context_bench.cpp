// The item and social contexts: the inventory filled from a login reply of 2 000 items (1 500
// dress-room pieces and 500 stacked items that split into three stacks each), a friend list of
// 1 000 records refreshed and sorted, and the crafting list of each sample station filled,
// filtered to what can be made and sorted.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "context/client_data.h"
#include "context/crafting/cd_crafting_detail.h"
#include "context/inventory/cd_inventory.h"
#include "context/social/cd_friend.h"
#include "context/user/cd_user.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "gamedata/items/crafting_tables.h"
#include "network/messages/login_messages.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "network/qm_key_generator.h"

#include "bench_tables.h"

namespace bench_context {

using namespace Quenmar::GameData;

using bench_support::OpenTables;

// Every fill is a login of its own: the key clock moves on a second per fill.
void KeysPerLogin() {
  // Static, because the source handed to the generator is called after this function has returned,
  // and so that the count carries on over fills and over repeated runs of the benchmark.
  static int64_t second = 60'000'000'000;
  Quenmar::Network::QmKeyGenerator::Instance()->SetSecondSource([] { return second; });
  // The source reads the variable at the time of the call, so raising it after installing still
  // counts: the first fill sees 60'000'000'001, the next one 60'000'000'002.
  ++second;
}

void BM_InventoryFill(benchmark::State& state) {
  // The limits leave room for the whole reply: 500 items at three stacks each need 1 500 of the 3
  // 000 inventory places, and the 1 500 pieces fit the dress room's 2 000.
  std::string sql = "INSERT INTO ItemType (Value, SortIndex) VALUES (0, 0), (3, 3);"
                    "INSERT INTO InventoryExpandData (InvenId, MaxCnt) VALUES (0, 3000);"
                    "INSERT INTO DressroomExpandData (DressroomId, MaxCnt) VALUES (0, 2000);"
                    "INSERT INTO ItemData (ItemId, ItemType, IsUnique, UseSlot, MaxStack, SortIndex) VALUES ";
  // Ids 1 to 500 are plain stackable rows of type 0, ids 501 to 600 unique rows of type 3. Id 501
  // gives (501,3,1,1,10,7), the last number being 501 % 13, so sort indexes repeat and do not
  // follow the ids.
  for (int i = 1; i <= 600; ++i)
    sql += (i > 1 ? "," : "") + std::string("(") + std::to_string(i) + "," + (i > 500 ? "3,1" : "0,0") + ",1,10," +
           std::to_string(i % 13) + ")";
  sql += ";";
  OpenTables(sql);
  proto::Map<int32_t, proto::Obj<UserStackItem>> stacks;
  // The map starts without a value; it has to be given an empty one before it is dereferenced in
  // the loop.
  stacks.emplace();
  for (int i = 1; i <= 500; ++i) {
    auto s = std::make_shared<UserStackItem>();
    s->itemId = i;
    s->count = 25;  // 10, 10, 5
    (*stacks)[i] = s;
  }
  proto::Map<int64_t, proto::Obj<UserDressroomItem>> dress;
  dress.emplace();
  for (int i = 0; i < 1500; ++i) {
    auto d = std::make_shared<UserDressroomItem>();
    d->id = 100000 + i;
    // Cycles through the 100 unique rows, 501 to 600, so each item id is owned 15 times under
    // different piece ids.
    d->itemId = 501 + i % 100;
    (*dress)[d->id] = d;
  }
  UserGameData game;
  for (auto _ : state) {
    // Moving the key clock and building an empty inventory stay outside the timing. The inventory
    // is destroyed at the end of the body, with the clock running, so that cost is part of the
    // result.
    state.PauseTiming();
    KeysPerLogin();
    CDInventory inventory;
    state.ResumeTiming();
    inventory.SetByDB(stacks, dress, &game);
    benchmark::DoNotOptimize(inventory.CurrentInventorySlotCount());
  }
  // The generator is shared by the whole process, so this benchmark's source is taken off before
  // others run.
  Quenmar::Network::QmKeyGenerator::Instance()->SetSecondSource(nullptr);
}
BENCHMARK(BM_InventoryFill)->Unit(benchmark::kMillisecond);

void BM_FriendListRefresh(benchmark::State& state) {
  proto::List<proto::Obj<FriendInfo>> infos;
  infos.emplace();
  for (int i = 0; i < 1000; ++i) {
    auto info = std::make_shared<FriendInfo>();
    info->briefProfile = std::make_shared<UserBriefProfile>();
    // 7919 and 1000 share no factor, so the 1 000 ids are all different yet out of order: 0, 919,
    // 838 and so on. The sort therefore does not start from an ordered list.
    info->briefProfile->playerId = "player-" + std::to_string((i * 7919) % 1000);
    info->briefProfile->level = i % 40;
    info->socialInfo = std::make_shared<OrvikSocialEntity>();
    info->socialInfo->relationType = OrvikSocialEntity::RelationType::FOLLOW;
    info->socialInfo->contents = std::make_shared<OrvikSocialContents>();
    info->socialInfo->contents->favorite = i % 9 == 0;
    info->socialInfo->contents->todayHeartCount = i % 4;
    infos->push_back(info);
  }
  CDFriend friends;
  int deliveries = 0;
  // The callback holds a reference to the counter, which is declared earlier and so outlives the
  // subscription, as does the friend context.
  auto watch = friends.FriendCountProperty().Subscribe([&] { ++deliveries; });
  for (auto _ : state) {
    // The context lives across iterations: only the first pass fills an empty one, later passes
    // refresh a context that has been filled and sorted before.
    friends.SetOrvikFriend(infos);
    CDFriend::SortFriend(friends.OrvikFriends, true);
    benchmark::DoNotOptimize(friends.OrvikFriends.front().get());
  }
  // A total over all iterations, not a figure per refresh.
  state.counters["count_deliveries"] = deliveries;
}
BENCHMARK(BM_FriendListRefresh)->Unit(benchmark::kMicrosecond);

// The sample game data's SQL, found from the program's place in the build folder.
std::string SampleSql() {
  // Taken from the running program (Linux only), so the working directory does not matter. A
  // program in /src/build/bench looks in /src/data/gamedata/main.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const auto folder = exe / ".." / ".." / "data" / "gamedata" / "main";
  std::string sql;
  // An empty result is the caller's signal to skip the benchmark.
  if (!std::filesystem::exists(folder)) return sql;
  // The order of directory entries is unspecified, so no SQL file may rely on another one having
  // come first.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".sql") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    sql += text.str() + "\n";
  }
  return sql;
}

void BM_CraftingListFilter(benchmark::State& state) {
  const std::string sample = SampleSql();
  if (sample.empty()) {
    state.SkipWithError("no sample game data beside the build folder");
    return;
  }
  OpenTables(sample);
  // Cleared after the tables are switched, so that nothing derived from an earlier benchmark's
  // tables is used with the sample.
  QmNetGameData::Clear();
  auto root = std::make_shared<ClientData>();
  ClientData::SetCurrent(root);
  // Each pair of craft type and station item once, in table order: ten recipes at one station give
  // one entry. The linear search is outside the timing.
  std::vector<std::pair<Ref_CraftType, int32_t>> stations;
  if (const auto* rows = DBC_CraftingData::GetAll())
    for (const DBC_CraftingData* row : *rows)
      if (std::find(stations.begin(), stations.end(), std::make_pair(row->CraftType, row->CraftObjItemId())) ==
          stations.end())
        stations.emplace_back(row->CraftType, row->CraftObjItemId());
  CDCraftingDetail detail;
  size_t listed = 0;
  for (auto _ : state) {
    for (const auto& [type, station] : stations) {
      if (type == Ref_CraftType::REFORM) continue;
      detail.UpdateCraftingDetailList(type, station);
      detail.UpdateCraftingDetailCollection(true);
      listed += detail.m_OrignCraftList.size();
    }
  }
  // Counts every pair collected, including the REFORM ones the loop passes over.
  state.counters["stations"] = static_cast<double>(stations.size());
  // The sum over all passes divided by their number: 360 listed in 3 passes gives 120. The test
  // avoids a division by zero.
  state.counters["recipes_per_pass"] = state.iterations() ? static_cast<double>(listed) / state.iterations() : 0;
  ClientData::SetCurrent(nullptr);
}
BENCHMARK(BM_CraftingListFilter)->Unit(benchmark::kMicrosecond);

}  // namespace bench_context
