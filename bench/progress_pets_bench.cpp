// Pets and quests: one registry pass over 2 000 running pet timers (500 pets with their four
// countdowns each), and a quest log of 300 quests of two steps filled from the login records with
// its tags, count and retention group, then filtered and ordered for the home-screen list.
// "per_item" is the time per timer, or per fill and filter.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "context/pet/cd_pet.h"
#include "context/quest/cd_quest.h"
#include "context/timer/cd_timer.h"
#include "foundation/util/qm_util_time.h"
#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "network/qm_network.h"
#include "network/qm_time_system.h"

#include "bench_tables.h"
#include "bench_world.h"

namespace bench_progress_pets {

using namespace Quenmar::GameData;

// Times a registry pass over the countdowns of many pets, and a quest log being filled and then
// queried. Both benchmarks first open tables with the rows they need and set the server time, then
// build their records outside the timed loop. This count sizes the quest table, the step table and
// the login records alike, so every record finds its rows.
constexpr int kQuests = 300;

using bench_support::OpenTables;

void BM_PetTimers2000(benchmark::State& state) {
  constexpr int kPets = 500;
  OpenTables("INSERT INTO PetGoodFeelingTable (PetGFId, PetGFMinValue, PetGFMaxValue) VALUES (1, -2000, 1000);");
  CDPet::ResetGFRange();
  bench_support::World world;
  world.Frame();
  QmNetwork::PacketRecvServerTime = QmTimeSystem::UtcNow();
  // Every pet's times are counted from this one moment, which is the same server time the network
  // class holds.
  const int64_t now = QmUtil::DateTimeToUnixTimeStamp(QmNetwork::PacketRecvServerTime);
  std::vector<std::unique_ptr<CDPet>> pets;
  pets.reserve(kPets);
  for (int i = 0; i < kPets; ++i) {
    UserPetInfo record;
    record.petUid = i + 1;
    record.isEquip = true;
    record.exploreStartTime = now;
    // The index spreads the ends so that they don't all fall together: the last pet, i = 499, gets
    // a term of 3499 and expiry times of now + 3000499.
    record.exploreTermSec = 3'000 + i;
    record.defaultActExpireTime = now + 3'000'000 + i;
    record.foodExpireTime = now + 3'000'000 + i;
    record.gfPointCheckTime = now;
    pets.push_back(std::make_unique<CDPet>());
    pets.back()->SetByDB(record);
  }
  bench_support::TimePassPerFrame(state, world, kPets * 4, &CDTimer::UpdateTimers);
  // The pets go while the registry is still intact; only then is what remains in it cleared.
  pets.clear();
  CDTimer::ClearTimers();
}
BENCHMARK(BM_PetTimers2000)->Unit(benchmark::kMicrosecond);

void BM_QuestFillAndFilter300(benchmark::State& state) {
  std::string sql = "INSERT INTO QuestInfoTable (QuestId, QuestType, IsRewExtra, LimitTimeStart, LimitTimeEnd) VALUES ";
  // The remainders mix the cases: quest 70 has type 4, an extra reward as a multiple of ten and a
  // time window as a multiple of seven. Quests without a window get empty strings.
  for (int q = 1; q <= kQuests; ++q)
    sql += (q > 1 ? "," : "") + std::string("(") + std::to_string(q) + "," + std::to_string(q % 6) + "," +
           (q % 10 == 0 ? "1" : "0") + "," + (q % 7 == 0 ? "'2020-01-01 00:00:00','2099-01-01 00:00:00'" : "'',''") +
           ")";
  sql += ";INSERT INTO QuestStepTable (StepId, QuestId, StepType, Value1, Value2) VALUES ";
  // Step ids are the quest id times 100 plus the step, so quest 12 has 1201 and 1202. In every
  // third quest the second step has type 58 with a value of 40; all other steps have type 12 with
  // 0.
  for (int q = 1; q <= kQuests; ++q)
    for (int s = 1; s <= 2; ++s)
      sql += (q > 1 || s > 1 ? "," : "") + std::string("(") + std::to_string(q * 100 + s) + "," + std::to_string(q) +
             "," + (s == 2 && q % 3 == 0 ? "58,40" : "12,0") + ",5)";
  sql += ";";
  OpenTables(sql);
  QmNetwork::PacketRecvServerTime = QmTimeSystem::UtcNow();
  proto::Map<int32_t, proto::Obj<UserQuest>> log;
  log.emplace();
  for (int q = 1; q <= kQuests; ++q) {
    auto quest = std::make_shared<UserQuest>();
    quest->questId = q;
    // Every fourth quest has state 1 and every fifth readState 0, so quest 20 has both.
    quest->state = q % 4 == 0 ? 1 : 0;
    quest->readState = q % 5 == 0 ? 0 : 1;
    quest->userQuestSteps.emplace();
    for (int s = 1; s <= 2; ++s) {
      auto step = std::make_shared<UserQuestStep>();
      step->questId = q;
      step->stepId = q * 100 + s;
      // Uses the same rule as the step table's rows; change both together, or the records and the
      // table disagree.
      step->stepType = s == 2 && q % 3 == 0 ? 58 : 12;
      step->val = s;
      quest->userQuestSteps->push_back(step);
    }
    if (q % 10 == 0) {
      auto extra = std::make_shared<UserQuestRewardExtra>();
      extra->questId = q;
      // Groups go up every fifty quests: quest 40 is in group 1, quest 50 in group 2, quest 300 in
      // group 7.
      extra->rewExtraGroupId = q / 50 + 1;
      quest->userQuestRewardExtras.emplace() = {extra};
    }
    (*log)[q] = quest;
  }
  for (auto _ : state) {
    // A new log per iteration, so each fill starts empty; making and freeing it is part of the
    // measured time.
    CDQuest quest;
    quest.SetByDB(log);
    benchmark::DoNotOptimize(quest.GetRoomQuestOrder());
    benchmark::DoNotOptimize(quest.ProgressQuestCount());
  }
  state.counters["per_item"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  CDTimer::ClearTimers();
}
BENCHMARK(BM_QuestFillAndFilter300)->Unit(benchmark::kMicrosecond);

}  // namespace bench_progress_pets
