// The desktop window's frame: the game run to Playing as qmclient runs it (the embedded loopback
// default, the built assets beside the program), then a full 1280 x 720 picture of the home menu
// and of the settings window over it drawn on one and on four threads; the window's whole frame
// (the game's frame and the window's picture of it) in the home and in the plaza with 20
// players; the presenter's frame when nothing changed; and the sound mixer's 10 ms block with 32
// voices playing.
// Each benchmark starts the client from the one reset and ends it with the reset.
// The client's assets are read beside the program, or from QM_BENCH_CLIENT_DIR (a build folder
// holding qmclient's Assets/ and gamedata/).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "flow/qm_flow_ports.h"
#include "flow/wiring/qm_client_wiring.h"
#include "foundation/util/qm_client_settings.h"
#include "../tools/loopback_platform_server/embedded_default.h"
#include "flow/qm_flow_start.h"
#include "flow/qm_global_game_status_mgr.h"
#include "flow/windows/qm_flow_windows.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "field/placement/object_manager.h"
#include "platform/ov_configuration.h"
#include "social/qm_square_mgr.h"
#include "ui_base/framework/qm_ui_window.h"
#include "ui_base/framework/common/qm_ui_global_common.h"
#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/desktop/audio_mixer.h"
#include "runtime/desktop/screen_presenter.h"
#include "runtime/engine/application.h"
#include "runtime/engine/audio/audio.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/frame_clock.h"
#include "runtime/engine/log.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/render_bands.h"
#include "runtime/engine/render/screen_redraw.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/screen.h"
#include "runtime/ui/render/ui_renderer.h"

namespace {

namespace fs = std::filesystem;

// The screen's window batches complete as they do on screen, as in qmclient (the plaza's UI mode
// waits for them).
struct BatchingHeadlessUi final : QmHeadlessUiPresenter {
  int64_t UICompleteBatchingNumber() override { return QmUIWindow::mUICompleteBatchingNumber; }
};

// The client, started for one benchmark and gone with it: a client left running (its engine,
// its managers) breaks the benchmarks after it. The benchmarks run a fixed number of
// iterations, so each starts the client once.
struct RunningClient {
  rt::SteadyClock clock;
  std::unique_ptr<rt::Engine> engine;
  std::unique_ptr<loopback::EmbeddedDefault> embedded;
  std::string error;
  bool settingsOpen = false;

  RunningClient() {
    rt::Debug::SetEcho(false);
    std::error_code ignored;
    const char* clientDir = std::getenv("QM_BENCH_CLIENT_DIR");
    const fs::path program = clientDir && *clientDir ? fs::path(clientDir)
                                                     : fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path root = fs::temp_directory_path() / "qm_window_bench";
    fs::remove_all(root, ignored);
    engine = std::make_unique<rt::Engine>(&clock);
    // From the one reset: an earlier bench may have left its state, or the application quitting
    // from its engine's shutdown (the status manager is then never made).
    rt::ResetGlobalState();
    rt::Application::SetRoot(root.string());
    rt::Application::SetPlaying(true);
    rt::Screen::SetResolution(1280, 720);
    OVConfigSetting::SetAssetPath((program / "Assets" / "OrvikConfiguration.json").string());
    embedded = loopback::StartEmbeddedDefault((program / "Assets").string(), &error);
    if (!embedded) return;
    // The sample player still has the tutorials ahead, which end in PlayingTutorial; the home
    // menu is pictured for a player past them.
    const fs::path tutorialsDone = program / "Assets" / "loopback" / "tutorials_done.json";
    const std::optional<std::string> script = rt::ReadAllText(tutorialsDone.string());
    if (!script) {
      error = tutorialsDone.string() + ": cannot read it";
      return;
    }
    if (!embedded->server->LoadGameReplies(*script, &error)) return;
    QmFlowStartOptions options;
    options.platformServer = embedded->PlatformUrl();
    options.cdnAddress = embedded->CdnUrl();
    options.bundleFolder = (program / "gamedata").string();
    options.resourcesFolder = (program / "Assets" / "Resources").string();
    options.settingsFile = (program / "Assets" / QmClientSettings::kFileName).string();
    options.splashSeconds = 0.1f;
    QmWireClient();
    FlowReportSeam().Install(QmFlowReport{});  // the sign-in steps stay off the bench output
    if (!QmFlowStart::Configure(options, &error)) return;
    // Nobody answers a box here: the headless presenter answers each with OK.
    UiPresenterSeam().Install(std::make_shared<BatchingHeadlessUi>());
    QmHeadlessUi()->SetStandingAnswer(QmMsgBoxAnswer::OkYes);
    QmFlowStart::Begin();
    if (!RunUntil(
            [] {
              QmGlobalGameStatusMgr* status = QmGlobalGameStatusMgr::Get();
              return status && status->CurrentStatus() == eQmGameStatus::Playing;
            },
            30)) {
      error = "the game did not reach Playing";
      return;
    }
    RunFor(1.0);  // the home menu's tweens settle
  }

  ~RunningClient() {
    rt::ResetGlobalState();
    engine->Shutdown();
    engine.reset();
    if (embedded) embedded->server->Stop();
    // The shutdown marks the application quitting; the reset above ran before it.
    rt::Application::SetQuitting(false);
    rt::Debug::SetEcho(true);
  }
  RunningClient(const RunningClient&) = delete;
  RunningClient& operator=(const RunningClient&) = delete;

  bool ok() const { return error.empty(); }

  template <class Done>
  bool RunUntil(Done done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      engine->RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  void RunFor(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    RunUntil([&] { return std::chrono::steady_clock::now() >= end; }, seconds + 1);
  }

  // Into the plaza's channel, with `others` more members walking there besides its resident.
  void JoinPlaza(int others) {
    if (!ok()) return;
    loopback::AddPlazaCrowd(*embedded->server, others);
    QmSquareMgr* square = QmSquareMgr::Get();
    if (!square) {
      error = "no plaza manager";
      return;
    }
    square->_ChannelJoin(0, true);
    const bool in = RunUntil(
        [&] {
          ObjectManager* registry = ObjectManager::instance();
          QmUIGlobalCommon* common = QmUIGlobalCommon::IsInstancing() ? QmUIGlobalCommon::Get() : nullptr;
          return registry && registry->isSquare() && !square->bSpaceFieldLoading && (!common || !common->IsLoadingMode());
        },
        30);
    if (!in) {
      ObjectManager* registry = ObjectManager::instance();
      QmUIGlobalCommon* common = QmUIGlobalCommon::IsInstancing() ? QmUIGlobalCommon::Get() : nullptr;
      error = std::string("the plaza did not open: ") + (registry ? (registry->isSquare() ? "square" : "not square") : "no registry") +
              (square->bSpaceFieldLoading ? ", loading its field" : "") + (common && common->IsLoadingMode() ? ", loading screen" : "");
    }
    RunFor(2.0);  // the crowd comes in and starts walking
  }

  void OpenSettings() {
    if (settingsOpen) return;
    std::string why;
    settingsOpen = QmFlowWindows::OpenWindowByName("Setting_main", &why);
    if (!settingsOpen) error = "Setting_main: " + why;
    RunFor(1.0);
  }
};

// One full picture as the window draws it: black, then every camera by depth.
void DrawPicture() {
  std::vector<rt::Color32>& screen = rt::ScreenPixels();
  std::fill(screen.begin(), screen.end(), rt::Color32(0, 0, 0, 255));
  rt::Camera::RenderAll();
}

void Picture(benchmark::State& state, bool settings) {
  RunningClient client;
  if (settings) client.OpenSettings();
  if (!client.ok()) {
    state.SkipWithError(client.error.c_str());
    return;
  }
  const int saved = rt::RenderBands::Threads();
  rt::RenderBands::SetThreads(static_cast<int>(state.range(0)));
  for (auto _ : state) DrawPicture();
  state.counters["pixels_blended"] = static_cast<double>(rt::ui::UIRenderer::lastPixelCount());
  rt::RenderBands::SetThreads(saved);
}

void BM_WindowHomeMenuPicture(benchmark::State& state) { Picture(state, false); }
void BM_WindowSettingsPicture(benchmark::State& state) { Picture(state, true); }

// The window's frame: the game's frame, then the window's picture of it drawn whole (as after a
// scroll of the field) through the world renderer and the UI. Counters: the calling thread's
// share of it: preparing (the scene read, vertices carried to the screen), describing (the
// tiles' signatures) and drawing, of which waiting for the band threads once it had no more
// to take, in ms a frame; the game's frame before it; and the drawing's processor time, the
// busiest thread's and all threads' (on a machine whose cores are busy with other work the wall
// time waits for cores: the busiest thread's time is what the drawing takes on free ones).
void WindowFrame(benchmark::State& state, bool plaza) {
  RunningClient client;
  if (plaza) client.JoinPlaza(19);
  if (!client.ok()) {
    state.SkipWithError(client.error.c_str());
    return;
  }
  const int saved = rt::RenderBands::Threads();
  rt::RenderBands::SetThreads(static_cast<int>(state.range(0)));
  rt::desktop::ScreenPresenter presenter;
  double prepare = 0, describe = 0, draw = 0, wait = 0, game = 0, busiest = 0, drawCpu = 0;
  for (auto _ : state) {
    const auto gameStart = std::chrono::steady_clock::now();
    client.engine->RunFrame();
    game += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - gameStart).count();
    presenter.Invalidate();
    presenter.RenderIfChanged();
    const rt::ScreenRedraw::Timings& t = presenter.redraw().LastTimings();
    prepare += t.prepareMs;
    describe += t.describeMs;
    draw += t.drawMs;
    wait += t.waitMs;
    busiest += t.busiestCpuMs;
    drawCpu += t.drawCpuMs;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["game_ms"] = game / n;
  state.counters["prepare_ms"] = prepare / n;
  state.counters["describe_ms"] = describe / n;
  state.counters["draw_ms"] = draw / n;
  state.counters["wait_ms"] = wait / n;
  state.counters["busiest_cpu_ms"] = busiest / n;
  state.counters["draw_cpu_ms"] = drawCpu / n;
  state.counters["pixels_blended"] = static_cast<double>(rt::ui::UIRenderer::lastPixelCount());
  rt::RenderBands::SetThreads(saved);
}

void BM_WindowFrameHome(benchmark::State& state) { WindowFrame(state, false); }
void BM_WindowFramePlaza(benchmark::State& state) { WindowFrame(state, true); }

// The window's frame when nothing on screen changed: the picture prepared, described and found
// equal to the last one, no drawing; with the game's frame before it (`withFrames`), the home
// going on as it idles (the counters say how many frames drew, and how many pixels a frame).
void Unchanged(benchmark::State& state, bool withFrames) {
  RunningClient client;
  if (!client.ok()) {
    state.SkipWithError(client.error.c_str());
    return;
  }
  rt::desktop::ScreenPresenter presenter;
  presenter.RenderIfChanged();
  long long pixels = 0;
  for (auto _ : state) {
    if (withFrames) client.engine->RunFrame();
    benchmark::DoNotOptimize(presenter.RenderIfChanged());
    pixels += presenter.lastDrawnPixels();
  }
  state.counters["drawn"] = static_cast<double>(presenter.drawnFrames());
  state.counters["pixels_drawn"] = static_cast<double>(pixels) / static_cast<double>(state.iterations());
}

void BM_WindowFrameIdle(benchmark::State& state) { Unchanged(state, true); }
void BM_WindowUnchangedFramePresented(benchmark::State& state) { Unchanged(state, false); }

// The band threads' own ceiling on this machine: 24 jobs of arithmetic alone (no memory, nothing
// shared), a third of a millisecond each, run as a picture's bands are. Beside the frames above,
// it tells what the threads can give where the machine's cores are busy elsewhere.
void BM_WindowBandsOfArithmetic(benchmark::State& state) {
  const int saved = rt::RenderBands::Threads();
  rt::RenderBands::SetThreads(static_cast<int>(state.range(0)));
  std::vector<double> out(24);
  for (auto _ : state) {
    rt::RenderBands::Run(24, [&](int i) {
      double x = i;
      for (int k = 0; k < 200000; ++k) x = x * 1.0000001 + 0.5;
      out[static_cast<size_t>(i)] = x;
    });
    benchmark::DoNotOptimize(out.data());
  }
  rt::RenderBands::SetThreads(saved);
}

// 32 voices of one-second stereo clips at 44.1 kHz (a third looping, pitches 0.8 to 1.4) mixed
// into 480 frames at 48 kHz: one 10 ms block of the sound device.
void BM_WindowAudioMix32Voices(benchmark::State& state) {
  rt::desktop::AudioMixer mixer(48000);
  std::vector<std::shared_ptr<rt::AudioClip>> clips;
  for (int i = 0; i < 32; ++i) {
    auto clip = std::make_shared<rt::AudioClip>("tone", 1.0f, 44100, 2);
    std::vector<int16_t> samples(44100 * 2);
    for (size_t k = 0; k < samples.size(); ++k) samples[k] = static_cast<int16_t>((k * (97 + i)) % 20000 - 10000);
    clip->SetSamples(std::move(samples));
    rt::desktop::VoiceSettings settings;
    settings.volume = 0.3f;
    settings.pitch = 0.8f + 0.02f * static_cast<float>(i);
    settings.loop = i % 3 == 0;
    mixer.SetVoice(static_cast<uint64_t>(i), clip, settings);
    clips.push_back(std::move(clip));
  }
  std::vector<float> block(480 * 2);
  int blocks = 0;
  for (auto _ : state) {
    mixer.Mix(block.data(), 480);
    benchmark::DoNotOptimize(block.data());
    // Restart the voices before their clips run out, so every block mixes 32.
    if (++blocks == 60) {
      state.PauseTiming();
      blocks = 0;
      for (int i = 0; i < 32; ++i) {
        rt::desktop::VoiceSettings settings;
        settings.volume = 0.3f;
        settings.pitch = 0.8f + 0.02f * static_cast<float>(i);
        settings.loop = i % 3 == 0;
        mixer.SetVoice(static_cast<uint64_t>(i), clips[static_cast<size_t>(i)], settings, true);
      }
      state.ResumeTiming();
    }
  }
}

}  // namespace

BENCHMARK(BM_WindowHomeMenuPicture)->Arg(1)->Arg(4)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowSettingsPicture)->Arg(1)->Arg(4)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowFrameHome)->Arg(1)->Arg(4)->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowFramePlaza)->Arg(1)->Arg(4)->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowFrameIdle)->Iterations(2000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_WindowUnchangedFramePresented)->Iterations(200000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowBandsOfArithmetic)->Arg(1)->Arg(4)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WindowAudioMix32Voices)->Unit(benchmark::kMicrosecond);
