// The device-side goals of the commerce work: an in-game link parsed, 500 cash promotions taken
// over and chosen among, and a 4096 x 3072 picture box-filtered to 1024 x 768 (the worker's body,
// timed on the calling thread).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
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
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/texture.h"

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

struct ResizeHost : rt::Component {};

double ThreadCpuUs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The whole job as the profile picture runs it: the worker scales a picture (4096 x 3072) to
// 1024 x 768 and writes it as a JPEG file while frames go on (the longest frame is kept, by the
// wall clock and by the main thread's own CPU time, which a loaded machine does not inflate), the
// texture is made on the main thread from the worker's pixels; the main thread's Init and its
// save call (which finds the file written) are timed apart.
void ResizeOnWorkerThenJpeg(benchmark::State& state, int width, int height) {
  rt::SteadyClock clock;
  rt::Engine engine{&clock};
  rt::GameObject* go = rt::GameObject::Create("ResizeHost");
  rt::Component* host = go->AddComponent<ResizeHost>();
  auto source = std::make_shared<rt::Texture2D>(width, height, rt::TextureFormat::RGBA32, false);
  source->SetPixels32(std::vector<rt::Color32>(static_cast<size_t>(width) * static_cast<size_t>(height),
                                               rt::Color32{120, 80, 40, 255}));
  const std::string path = (std::filesystem::temp_directory_path() / "qm_resize_bench.jpg").string();
  double longestFrameUs = 0, longestFrameCpuUs = 0, jpegMs = 0, initMs = 0;
  std::vector<double> textureFrames;
  for (auto _ : state) {
    QmResizeTextureThread worker;
    const auto initStart = std::chrono::steady_clock::now();
    worker.Init(source, 1024, 768);  // on the main thread: the job takes the source, copies nothing
    initMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - initStart).count();
    worker.SetJpegOnWorker(80, path);
    rt::RoutineHandle run = host->StartRoutine(worker._ResizeTexture());
    while (run.IsRunning()) {
      const bool hadTexture = worker.resizedTexture() != nullptr;
      const auto before = std::chrono::steady_clock::now();
      const double cpuBefore = ThreadCpuUs();
      engine.RunFrame();
      longestFrameCpuUs = std::max(longestFrameCpuUs, ThreadCpuUs() - cpuBefore);
      const double frameUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - before).count();
      longestFrameUs = std::max(longestFrameUs, frameUs);
      if (!hadTexture && worker.resizedTexture()) textureFrames.push_back(frameUs);
    }
    const auto before = std::chrono::steady_clock::now();
    const bool saved = worker.SaveResizedTexture_ToJPG(path);
    jpegMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
    if (!saved) state.SkipWithError("the JPEG was not written");
  }
  state.counters["longest_frame_us"] = longestFrameUs;
  state.counters["longest_frame_cpu_us"] = longestFrameCpuUs;
  // The frame that made the texture, the job's one piece of main-thread work, median over the
  // runs (the longest frame of a loaded machine is often one the main thread lost the processor in).
  if (!textureFrames.empty()) {
    std::nth_element(textureFrames.begin(), textureFrames.begin() + textureFrames.size() / 2, textureFrames.end());
    state.counters["texture_frame_us"] = textureFrames[textureFrames.size() / 2];
  }
  state.counters["jpeg_ms"] = jpegMs;
  state.counters["init_ms"] = initMs;
  std::filesystem::remove(path);
  rt::ResetGlobalState();
}
void BM_ResizeOnWorkerThenJpeg4096To1024(benchmark::State& state) { ResizeOnWorkerThenJpeg(state, 4096, 3072); }
BENCHMARK(BM_ResizeOnWorkerThenJpeg4096To1024)->Unit(benchmark::kMillisecond)->UseRealTime();
// A phone camera's 12-megapixel photo (4032 x 3024) through the same job.
void BM_PhotoJob4032x3024(benchmark::State& state) { ResizeOnWorkerThenJpeg(state, 4032, 3024); }
BENCHMARK(BM_PhotoJob4032x3024)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
