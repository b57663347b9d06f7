// A login-sized reply (about 1 MB of JSON: placed field objects, inventory items, quests with
// steps, promotions) mapped into its typed response and written back, against nlohmann-json
// parsing the same text as the anchor.

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "network/json/json_mapper.h"
#include "network/json/qm_net_function.h"
#include "network/messages/home_records.h"
#include "network/messages/shared_records.h"
#include "platform/ov_json.h"
#include "runtime/base/members.h"

namespace {

// Stands in for the login response: the same kinds of collections at the same size.
struct BenchLoginRes : Res_Orvik {
  QM_RESPONSE(BenchLoginRes);
  proto::Obj<UserMoney> userMoney;
  proto::Map<int64_t, proto::Obj<UserFieldObject>> fieldObjects;
  proto::Map<int32_t, proto::Obj<UserQuest>> quests;
  proto::List<proto::Obj<UserPopupPromotion>> userPopupPromotions;
  proto::List<proto::Obj<LevelUpInfo>> levelUpInfos;
  proto::String dataVersion;
  bool dailyReset = false;
  int64_t intervalNextDailyReset = 0;
};

}  // namespace

// Lists the response's fields by name, so a field added to the struct belongs here too. The
// anonymous namespace is closed before it and opened again after, which puts the macro at global
// scope.
RT_RECORD(BenchLoginRes, Res_Orvik, RT_FIELD(userMoney), RT_FIELD(fieldObjects), RT_FIELD(quests),
          RT_FIELD(userPopupPromotions), RT_FIELD(levelUpInfos), RT_FIELD(dataVersion),
          RT_FIELD(dailyReset), RT_FIELD(intervalNextDailyReset))

namespace {

using Quenmar::Network::QmNetFunction;

// Builds the text on the first call and keeps it for the whole process, so all benchmarks here
// read the same bytes. They fetch it before their timed loops, which keeps the building out of the
// results. Since the text is written from a BenchLoginRes by ToJson, its keys and shapes follow
// the struct that the mapper reads it back into.
const std::string& ReplyText() {
  static const std::string text = [] {
    BenchLoginRes res;
    res.userMoney = std::make_shared<UserMoney>();
    res.userMoney->gold = 123456789;
    res.fieldObjects.emplace();
    for (int i = 0; i < 1800; i++) {
      auto o = std::make_shared<UserFieldObject>();
      // Too large for 32 bits, as is the map key taken from it, so the 64-bit number path is
      // exercised.
      o->id = 880000000000LL + i;
      o->itemId = 300000 + i % 500;
      o->zoneSeq = i % 7;
      // Positions lie on both sides of zero, -20 to 19 here and -15 to 14 below, so the text has
      // negative numbers too: i = 45 gives -15 and 0.
      o->posX = i % 40 - 20;
      o->posY = i % 30 - 15;
      o->isFlip = i % 2 == 0;
      o->upgradeTime = 1766600000000LL + i;
      o->regTime = 1766000000000LL + i;
      // Two short lists per object add 3600 small arrays to the text, which weigh on allocation
      // more than on size.
      o->password = std::vector<int32_t>{1, 2, 3};
      o->questItemIdList = std::vector<int32_t>{i, i + 1};
      (*res.fieldObjects)[o->id] = o;
    }
    res.quests.emplace();
    // Gives 600 quests with 1800 steps in all. Values tell the steps apart: q = 12 and s = 2 give
    // quest 10012 and the value 122.
    for (int q = 0; q < 600; q++) {
      auto quest = std::make_shared<UserQuest>();
      quest->questId = 10000 + q;
      quest->state = q % 3;
      quest->userQuestSteps.emplace();
      for (int s = 0; s < 3; s++) {
        auto step = std::make_shared<UserQuestStep>();
        step->questId = quest->questId;
        step->stepId = s;
        step->val = q * 10 + s;
        step->modTime = 1766600000000LL;
        quest->userQuestSteps->push_back(step);
      }
      (*res.quests)[quest->questId] = quest;
    }
    res.userPopupPromotions.emplace();
    for (int p = 0; p < 200; p++) {
      auto promo = std::make_shared<UserPopupPromotion>();
      promo->id = p;
      promo->imageUrl = "https://cdn.example/promo/" + std::to_string(p) + ".png";
      promo->linkUrl = "game://shop/" + std::to_string(p);
      promo->endTime = 1767000000000LL;
      res.userPopupPromotions->push_back(promo);
    }
    res.dataVersion = "2025.12.26.1";
    res.intervalNextDailyReset = 43200000;
    return *QmNetFunction::ToJson(res);
  }();
  return text;
}

// Parses into an untyped tree, with no mapping to a struct. The tree is freed at the end of each
// iteration, so that cost is in the time as well.
void BM_NlohmannParse(benchmark::State& state) {
  const std::string& text = ReplyText();
  for (auto _ : state) {
    auto j = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(j);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);

// The text path: the mapper's own lexer straight into the typed response, then written back.
void BM_MapperTextPathReadAndWrite(benchmark::State& state) {
  const std::string& text = ReplyText();
  for (auto _ : state) {
    auto res = QmNetFunction::ToObject<BenchLoginRes>(text);
    auto back = QmNetFunction::ToJson(*res);
    benchmark::DoNotOptimize(back);
  }
  // Counts only the text read, not the text written back, so the throughput stays comparable with
  // the read-only benchmarks.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MapperTextPathReadAndWrite)->Unit(benchmark::kMillisecond);

// The same read without writing back; the difference in time to the benchmark above is the cost of
// writing.
void BM_MapperTextPathRead(benchmark::State& state) {
  const std::string& text = ReplyText();
  for (auto _ : state) {
    auto res = QmNetFunction::ToObject<BenchLoginRes>(text);
    benchmark::DoNotOptimize(res);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_MapperTextPathRead)->Unit(benchmark::kMillisecond);

// The dictionary path of a live reply: the platform tree, then the strict mapping.
void BM_DictionaryPathReadAndWrite(benchmark::State& state) {
  const std::string& text = ReplyText();
  for (auto _ : state) {
    auto tree = OVJson::Parse(text);
    // The tree is declared before the response and so outlives it within the iteration; freeing
    // both is part of the time.
    auto res = QmNetFunction::ToObjectByDic<BenchLoginRes>(*tree.value);
    auto back = QmNetFunction::ToJson(*res);
    benchmark::DoNotOptimize(back);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DictionaryPathReadAndWrite)->Unit(benchmark::kMillisecond);

// Reports the size of the shared text as a counter; its time means nothing. One iteration is
// enough because the text never changes.
void BM_ReplySize(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReplyText().size());
  state.counters["bytes"] = static_cast<double>(ReplyText().size());
}
BENCHMARK(BM_ReplySize)->Iterations(1);

}  // namespace

namespace {
// The platform tree alone, to tell its share of the dictionary path.
void BM_PlatformTreeParse(benchmark::State& state) {
  const std::string& text = ReplyText();
  for (auto _ : state) {
    auto tree = OVJson::Parse(text);
    benchmark::DoNotOptimize(tree);
  }
  // Uses the same byte count as the dictionary path, so the two throughputs can be set side by
  // side.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_PlatformTreeParse)->Unit(benchmark::kMillisecond);
}  // namespace
