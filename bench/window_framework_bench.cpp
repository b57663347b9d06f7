// The window framework: a mode of 10 windows (from the generic popup template) begun and ended
// through the mode stack, each change one show/hide batch run to its end; 100 message-box
// requests of 10 texts, deduped to 10 boxes.

#include <benchmark/benchmark.h>

#include "build_paths.h"

#include <functional>
#include <string>
#include <vector>

#include "assets/qm_load_asset.h"
#include "runtime/engine/assets/resources.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/frame_clock.h"
#include "runtime/engine/log.h"
#include "runtime/engine/screen.h"

namespace {

std::string SourceDir() { return QM_SOURCE_DIR; }

void UseTemplates() {
  rt::Screen::SetResolution(1280, 720);
  rt::Resources::SetRoot(SourceDir() + "/data/ui/windows");
  BuildInfo info;
  info.BundlePaths["UI"] = "UI";
  QmLoadAsset::SetBuildInfo(info);
  rt::Debug::SetEcho(false);
}

}  // namespace

// The framework's headers are kept apart from the asset layer's (their settings enums clash).
namespace window_bench {
void SetFrame(std::function<void()> frame);
void Setup10(int* frames);
int Cycle(bool begin);
void SetupBoxes();
int Request100();
void ClearBoxes();
void TearDown();
}  // namespace window_bench

static void BM_ModeStackBatchOf10Windows(benchmark::State& state) {
  rt::VirtualClock clock;
  rt::Engine engine(&clock);
  UseTemplates();
  int frames = 0;
  window_bench::SetFrame([&] {
    clock.Advance(1.0 / 60);
    engine.RunFrame();
  });
  window_bench::Setup10(&frames);
  int showFrames = 0, hideFrames = 0;
  for (auto _ : state) {
    showFrames = window_bench::Cycle(true);
    hideFrames = window_bench::Cycle(false);
  }
  state.counters["frames_to_show"] = showFrames;
  state.counters["frames_to_hide"] = hideFrames;
  window_bench::TearDown();
}
BENCHMARK(BM_ModeStackBatchOf10Windows)->Unit(benchmark::kMillisecond);

static void BM_HundredMessageBoxRequestsDeduped(benchmark::State& state) {
  rt::VirtualClock clock;
  rt::Engine engine(&clock);
  UseTemplates();
  window_bench::SetFrame([&] {
    clock.Advance(1.0 / 60);
    engine.RunFrame();
  });
  window_bench::SetupBoxes();
  int opened = 0;
  for (auto _ : state) {
    opened = window_bench::Request100();
    state.PauseTiming();
    window_bench::ClearBoxes();
    state.ResumeTiming();
  }
  state.counters["boxes_opened"] = opened;
  window_bench::TearDown();
}
BENCHMARK(BM_HundredMessageBoxRequestsDeduped)->Unit(benchmark::kMicrosecond);
