// The market's and the promotions' hot paths: the stall's name search over a catalogue of
// 1 000 tradeable items, the sales list of one item made from its template with 100 sales of
// other sellers laid out, and the event-sale list made from its template with 10 open offers.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_tables.h"
#include "bench_ui_scene.h"
#include "bench_world.h"
#include "context/client_data.h"
#include "gamedata/derived/qm_net_game_data.h"
#include "network/messages/shared_records.h"
#include "network/messages/social_records.h"
#include "network/qm_network.h"
#include "requests/qm_cash_promotion_mgr.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/windows/market/qm_ui_window_market.h"
#include "ui/windows/market/qm_ui_window_market_search.h"
#include "ui/windows/shop/qm_ui_window_cash_promotion_list.h"

namespace {

using Quenmar::GameData::QmNetGameData;

// Tradeable items 1000.. named "rose 0", "tulip 1", ... (every tenth a rose).
std::string Catalogue(int count) {
  // Every row carries the same text in all three name columns, so a search finds it whichever of
  // them is read. SortIndex runs down as the id runs up: with a count of 1000, item 1000 gets 1000
  // and item 1999 gets 1, so table order is the reverse of sort order. The count must be at least
  // 1, since zero would leave VALUES with no row after it.
  std::string sql = "INSERT INTO ItemData (ItemId, IsShow, IsTrade, SortIndex, Name_Kor, Name_Eng, Name_Jpn) VALUES ";
  for (int i = 0; i < count; ++i) {
    // A catalogue of 1000 therefore holds 100 roses, at i = 0, 10, ... 990, well over the 20 that
    // the search benchmark asks for.
    const std::string name = (i % 10 == 0 ? "rose " : "tulip ") + std::to_string(i);
    // The comma goes in front of each row but the first, which keeps the joined statement valid
    // without trimming a trailing one.
    sql += (i ? ", " : "") + ("(" + std::to_string(1000 + i) + ", 1, 1, " + std::to_string(count - i) + ", '" + name +
                               "', '" + name + "', '" + name + "')");
  }
  return sql + ";";
}

// FindProductItems is static, so this needs tables and game data but neither a window nor a UI
// scene. The global state is reset on both sides, so nothing set here reaches the next benchmark
// in the same process.
void BM_MarketNameSearchOver1000Items(benchmark::State& state) {
  rt::ResetGlobalState();
  bench_support::World world;
  bench_support::OpenTables(Catalogue(1000));
  QmNetGameData::Get()->InitGameData();
  for (auto _ : state) {
    std::vector<int32_t> ids = QmUIWindowMarket::FindProductItems("rose", 20);
    // With 100 matching names and a limit of 20, any other size means the tables were not read or
    // the limit was not kept, and the timing would be worthless.
    if (ids.size() != 20) {
      state.SkipWithError("the search did not find 20 roses");
      break;
    }
    benchmark::DoNotOptimize(ids.data());
  }
  rt::ResetGlobalState();
}
BENCHMARK(BM_MarketNameSearchOver1000Items)->Unit(benchmark::kMicrosecond);

// The sales, the profiles and the player are built once. Each iteration then makes a new window
// and fills it, so the time covers instantiation, filling and layout together.
void BM_MarketSalesListOf100SalesMadeAndLaidOut(benchmark::State& state) {
  rt::ResetGlobalState();
  bench_support::World world;
  bench_support::OpenTables(Catalogue(10));
  QmNetGameData::Get()->InitGameData();
  auto data = std::make_shared<ClientData>();
  data->Init();
  ClientData::SetCurrent(data);
  // The player's id matches none of the sellers p0 to p99, so all 100 sales belong to others.
  if (QmNetwork::Get()) QmNetwork::Get()->SetUserID("me");
  bench_support::UiScene scene = bench_support::MakeUiScene();
  QmUIWindowMarketSearch::Sales sales;
  QmUIWindowMarketSearch::Profiles profiles;
  for (int i = 0; i < 100; ++i) {
    auto sale = std::make_shared<UserMarketSale>();
    sale->saleId = "s" + std::to_string(i);
    sale->sellerId = "p" + std::to_string(i);
    sale->state = 1;
    sale->itemId = 1000;
    // Prices climb from 10 to 109 and counts cycle from 1 to 5; sale 7, for example, costs 17 and
    // has a count of 3.
    sale->itemPrice = 10 + i;
    sale->itemCount = 1 + i % 5;
    sales.push_back(sale);
    const std::string seller = "p" + std::to_string(i);
    auto profile = std::make_shared<UserBriefProfile>();
    profile->playerId = seller;
    profile->nickname = "seller " + std::to_string(i);
    // Keyed by the same text as the sale's sellerId, so a lookup by seller finds exactly one
    // profile for each sale.
    profiles[seller] = profile;
  }
  for (auto _ : state) {
    auto* window = bench_support::MakeFromSourceTemplate<QmUIWindowMarketSearch>(scene, "Market_Sale_Info");
    if (!window) {
      state.SkipWithError("no sales list window");
      // Leaving the loop instead of returning lets the clean-up below it run.
      break;
    }
    window->ShowSearchProductWindow(1000, sales, &profiles, true);
    window->MarketSearchLayoutScrollView->RefreshScrollView(true, false);
    // The check and the removal are kept out of the time. The window is destroyed at once so that
    // windows do not pile up under the scene from one iteration to the next.
    state.PauseTiming();
    if (window->SearchItemDatas.size() != 100) state.SkipWithError("the sales were not all listed");
    rt::GameObject::DestroyImmediate(window->GetGameObject());
    state.ResumeTiming();
  }
  ClientData::SetCurrent(nullptr);
  rt::ResetGlobalState();
}
BENCHMARK(BM_MarketSalesListOf100SalesMadeAndLaidOut)->Unit(benchmark::kMicrosecond);

// The offers go to the promotion manager once. The window's fill takes no arguments, so they have
// to be set before the loop starts.
void BM_EventSaleListMadeWithTenOffers(benchmark::State& state) {
  rt::ResetGlobalState();
  bench_support::World world;
  bench_support::OpenTables(Catalogue(10));
  bench_support::UiScene scene = bench_support::MakeUiScene();
  std::vector<std::shared_ptr<UserPopupPromotion>> offers;
  for (int i = 0; i < 10; ++i) {
    auto offer = std::make_shared<UserPopupPromotion>();
    offer->id = 1 + i;
    offer->orderNum = i;
    offer->viewPoint = 3;
    offer->purchaseType = 1;
    offer->productItemId = 1000;
    offer->maxBuyCount = 3;
    // In milliseconds since 1970, so the offers stay open whenever the benchmark is run.
    offer->endTime = 4102444800000;  // 2100
    offers.push_back(offer);
  }
  QmCashPromotionMgr::Get()->SetPromotion_Orvik(&offers);
  for (auto _ : state) {
    auto* window = bench_support::MakeFromSourceTemplate<QmUIWindowCashPromotionList>(scene, "Shop_EventSale_Main");
    if (!window) {
      state.SkipWithError("no event-sale list window");
      break;
    }
    window->UpdateLayoutScroll();
    window->ShopItemLayout->RefreshScrollView(true, false);
    state.PauseTiming();
    // One entry is expected for each of the ten offers; fewer would mean some were filtered out
    // and less work was timed.
    if (window->m_items.size() != 10) state.SkipWithError("the offers were not all listed");
    rt::GameObject::DestroyImmediate(window->GetGameObject());
    state.ResumeTiming();
  }
  rt::ResetGlobalState();
}
BENCHMARK(BM_EventSaleListMadeWithTenOffers)->Unit(benchmark::kMicrosecond);

}  // namespace
