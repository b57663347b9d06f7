// The device-side goals of the commerce work: an in-game link parsed, 500 cash promotions taken
// over and chosen among, and a 4096 x 3072 picture box-filtered to 1024 x 768 (the worker's body,
// timed on the calling thread).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "integration/qm_resize_texture_thread.h"
#include "network/messages/shared_records.h"
#include "requests/qm_cash_promotion_mgr.h"
#include "requests/qm_deep_link_url.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/frame_clock.h"

namespace {

void BM_DeepLinkParse(benchmark::State& state) {
  Quenmar::GameData::Type_DovrellinkType kind;
  std::string value;
  for (auto _ : state) {
    bool parsed = QmDeepLinkUrl::ParseDeepLinkUrl("dovrellink://VISITFRIEND.loopback-friend-1", kind, value);
    benchmark::DoNotOptimize(parsed);
  }
}
BENCHMARK(BM_DeepLinkParse);

void BM_CashPromotionTakeOver500(benchmark::State& state) {
  rt::SteadyClock clock;
  rt::Engine engine{&clock};
  std::vector<std::shared_ptr<UserPopupPromotion>> list;
  for (int i = 0; i < 500; ++i) {
    auto p = std::make_shared<UserPopupPromotion>();
    p->id = i + 1;
    p->viewPoint = 1;
    p->purchaseType = 1;
    p->criteriaRate = 50;
    p->orderNum = (i * 37) % 500;
    p->endTime = 4102444800000LL + i * 1000LL;  // 2100
    p->productItemId = 21;
    list.push_back(p);
  }
  QmCashPromotionMgr* mgr = QmCashPromotionMgr::Get();
  for (auto _ : state) {
    mgr->SetLogin_Orvik(&list);
    benchmark::DoNotOptimize(mgr->m_ShowList.size());
  }
  rt::ResetGlobalState();
}
BENCHMARK(BM_CashPromotionTakeOver500)->Unit(benchmark::kMicrosecond);

void BM_ResizeBoxFilter4096To1024(benchmark::State& state) {
  const std::vector<rt::Color32> source(4096u * 3072u, rt::Color32{120, 80, 40, 255});
  for (auto _ : state) {
    std::vector<rt::Color> scaled = QmResizeTextureThread::Scale(source, rt::Vector2(4096, 3072), 1024, 768);
    benchmark::DoNotOptimize(scaled.data());
  }
}
BENCHMARK(BM_ResizeBoxFilter4096To1024)->Unit(benchmark::kMillisecond);

}  // namespace
