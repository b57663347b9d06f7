#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <cstdio>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>

#include "platform/ov_configuration.h"
#include "platform/ov_core.h"
#include "platform_start.h"
#include "runtime/base/version.h"
#include "runtime/engine/application.h"
#include "runtime/engine/frame_clock.h"
#include "runtime/engine/engine.h"
#include "runtime/ui/render/ui_renderer.h"

namespace {

std::atomic<bool> g_stopRequested{false};
std::atomic<bool> g_pauseRequested{false};
std::atomic<bool> g_resumeRequested{false};

void OnStopSignal(int) { g_stopRequested.store(true); }
// Ctrl-Z pauses the game (its pause calls run) before the process really stops; SIGCONT resumes.
void OnPauseSignal(int) { g_pauseRequested.store(true); }
void OnContinueSignal(int) { g_resumeRequested.store(true); }

constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"qmclient - the game client, headless on this machine"};
  long frames = -1;
  bool showVersion = false;
  cli.add_option("--frames", frames, "Quit after this many frames (default: run until SIGINT/SIGTERM)")
      ->check(CLI::NonNegativeNumber);
  cli.add_flag("--version", showVersion, "Print the version and exit");
  std::string dataRoot;
  cli.add_option("--data-root", dataRoot,
                 "Keep persistent data, caches and assets under this folder");
  std::string platformServer;
  cli.add_option("--platform-server", platformServer,
                 "Sign in against this platform server (http://HOST:PORT, e.g. the loopback "
                 "server of tools/) and connect to its game server");
  std::string screenshotFile;
  long screenshotFrame = 1;
  cli.add_option("--screenshot", screenshotFile,
                 "Write the screen as a PNG file after frame N (--screenshot-frame, default 1); "
                 "without --frames the client then quits");
  cli.add_option("--screenshot-frame", screenshotFrame, "The frame after which --screenshot is taken")
      ->check(CLI::PositiveNumber);
  CLI11_PARSE(cli, argc, argv);
  if (!screenshotFile.empty() && frames < 0) frames = screenshotFrame;
  if (!screenshotFile.empty() && screenshotFrame > frames) {
    std::fprintf(stderr, "qmclient: --screenshot-frame %ld comes after the last frame (%ld)\n",
                 screenshotFrame, frames);
    return 2;
  }

  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  std::signal(SIGTSTP, OnPauseSignal);
  std::signal(SIGCONT, OnContinueSignal);

  std::printf("qmclient %s\n", rt::Version());
  std::fflush(stdout);
  if (showVersion) return 0;

  if (!dataRoot.empty()) rt::Application::SetRoot(dataRoot);
  rt::Application::SetPlaying(true);
  rt::SteadyClock clock;
  rt::Engine engine(&clock);
  if (!platformServer.empty()) {
    // A data root without its own settings asset uses the one shipped beside the program.
    std::error_code ignored;
    if (!std::filesystem::exists(OVConfigSetting::AssetPath(), ignored)) {
      OVConfigSetting::SetAssetPath(
          (std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / "Assets" /
           "OrvikConfiguration.json")
              .string());
    }
    std::string error;
    if (!UsePlatformServer(platformServer, &error)) {
      std::fprintf(stderr, "qmclient: %s\n", error.c_str());
      return 2;
    }
    StartPlatformSignIn([](const std::string& line) {
      std::printf("%s\n", line.c_str());
      std::fflush(stdout);
    });
  }
  // Frames are paced to fixed deadlines; a late frame does not make the next ones hurry.
  using SteadyTime = std::chrono::steady_clock;
  const auto step = std::chrono::duration_cast<SteadyTime::duration>(
      std::chrono::duration<double>(kFrameSeconds));
  auto deadline = SteadyTime::now();
  for (long frame = 0; frames < 0 || frame < frames; ++frame) {
    if (g_stopRequested.load() || engine.QuitRequested()) break;
    if (g_pauseRequested.exchange(false)) {
      rt::Application::SetPaused(true);
      std::raise(SIGSTOP);
    }
    if (g_resumeRequested.exchange(false)) {
      rt::Application::SetPaused(false);
      deadline = SteadyTime::now();
    }
    engine.RunFrame();
    if (!screenshotFile.empty() && frame + 1 == screenshotFrame) {
      std::string error;
      if (!rt::ui::UIRenderer::WriteScreenPng(screenshotFile, &error)) {
        std::fprintf(stderr, "qmclient: screenshot: %s\n", error.c_str());
        return 3;
      }
      std::printf("screenshot %s\n", screenshotFile.c_str());
      std::fflush(stdout);
    }
    deadline += step;
    auto now = SteadyTime::now();
    if (deadline > now) {
      std::this_thread::sleep_until(deadline);
    } else {
      deadline = now;
    }
  }
  if (OVCore::HasInstance()) OVCore::SetInstance(nullptr);
  engine.Shutdown();
  return 0;
}
