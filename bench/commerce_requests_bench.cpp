// The commerce and progression requests end to end on the shared loopback stage (each request
// queued as its routine, sent through the request engine, answered from the embedded default's
// commerce replies, its reply applied), and one analytics report: a market purchase's lookups,
// stash operations and records.

#include <benchmark/benchmark.h>

#include "bench_tables.h"
#include "context/client_data.h"
#include "context/user/cd_user.h"
#include "integration/zozaz_play_manager.h"
#include "network/messages/shared_records.h"
#include "request_round_trips.h"
#include "requests/qm_request.h"
#include "requests/qm_request_expedition.h"
#include "requests/qm_request_market.h"
#include "requests/qm_request_shop.h"
#include "runtime/engine/game_object.h"
#include "runtime/sdk/player_analytics.h"

namespace {

void RunCommerce(benchmark::State& state, const std::function<bool()>& queueOne) {
  bench_requests::RunRoundTrips(state, {"login_chain.json", "flow_replies.json", "commerce_replies.json"}, queueOne);
}

void BM_CommerceGoodsPurchase(benchmark::State& state) {
  RunCommerce(state, [] {
    return QmRequestShop::QueueItemBuying(Goods_BuyPlaceType::NormalShop_Inven, 1, 0, 1, 0, std::nullopt);
  });
}
void BM_CommerceMarketSearch(benchmark::State& state) {
  RunCommerce(state, [] {
    return QmRequest::Request("QmRequest._Market_Product_List", QmRequestMarket::_Market_Product_List({1, 5}, ""));
  });
}
void BM_CommerceExpeditionRanking(benchmark::State& state) {
  RunCommerce(state, [] {
    return QmRequest::Request("QmRequest._GetHabEPointRank", QmRequestExpedition::_GetHabEPointRank());
  });
}

// One market purchase reported: the item row, the price kind's row and the balance looked up,
// one currency use and one item got recorded, the seller's id hashed under the settings' key.
void BM_CommerceMarketPurchaseReport(benchmark::State& state) {
  bench_support::OpenTables(R"(
INSERT INTO ItemData (ItemId, Name_Kor, Name_Eng, Name_Jpn, ItemType) VALUES (1, 'Wool', 'Wool', 'Wool', 0);
INSERT INTO PriceType (Value, Name_Kor, Name_Eng, Name_Jpn) VALUES (0, 'Gold', 'Gold', 'Gold');
)");
  rt::SteadyClock clock;
  rt::Engine engine{&clock};
  auto data = std::make_shared<ClientData>();
  data->Init();
  ClientData::SetCurrent(data);
  rt::GameObject* host = rt::GameObject::Create("ZozazPlayManager");
  ZozazPlayManager* zozaz = host->AddComponent<ZozazPlayManager>();
  UserMoney spent;
  spent.gold = -120;
  int64_t n = 0;
  for (auto _ : state) {
    zozaz->TPStash_UseCurrency(&spent, "ShopPurchase", ZozazPlayManager::market_category_slug,
                               ZozazPlayManager::PseudonymousPlayerId("loopback-friend-1"));
    zozaz->TPStash_GetItem(1, 1, "ShopPurchase", ZozazPlayManager::market_category_slug, "seller");
    if (++n % 4096 == 0) {
      state.PauseTiming();
      rt::sdk::PlayerAnalytics::Reset();
      state.ResumeTiming();
    }
  }
  state.counters["us_per_report"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  rt::ResetGlobalState();
}

}  // namespace

BENCHMARK(BM_CommerceMarketPurchaseReport)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CommerceGoodsPurchase)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_CommerceMarketSearch)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_CommerceExpeditionRanking)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
