// The guide book's search over 5 000 item names (half of them in kana, every third one matching)
// by part of a name, the matches sorted by their sort index.

#include <benchmark/benchmark.h>

#include <string>

#include "bench_tables.h"
#include "gamedata/items/item_data.h"
#include "src/ui/windows/guidebook/qm_collection_search_manager.h"

namespace {

void BM_GuideBookSearchOver5000Names(benchmark::State& state) {
  std::string sql = "INSERT INTO ItemData (ItemId, ItemType, IsUnique, MaxStack, Name_Jpn, BookIsShow, IsShow, SortIndex) VALUES ";
  for (int i = 1; i <= 5000; ++i) {
    const std::string name = (i % 2 ? "あおい" : "green ") + std::string(i % 3 == 0 ? "いすの" : "つくえ") + std::to_string(i);
    sql += (i > 1 ? "," : "") + std::string("(") + std::to_string(i) + ", 0, 0, 99, '" + name + "', 1, 1, " +
           std::to_string((i * 7919) % 5000) + ")";
  }
  bench_support::OpenTables(sql + ";");
  Quenmar::GameData::DBC_ItemData::GetAll();  // the table read once, as the running game has it
  size_t found = 0;
  for (auto _ : state) {
    found = QmCollectionSearchManager::FindBookItems("いす").size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_GuideBookSearchOver5000Names)->Unit(benchmark::kMicrosecond);

}  // namespace
