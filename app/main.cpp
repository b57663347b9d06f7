#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include <CLI/CLI.hpp>

#include "runtime/base/version.h"
#include "runtime/engine/clock.h"
#include "runtime/engine/engine.h"

namespace {

std::atomic<bool> g_stopRequested{false};

void OnStopSignal(int) { g_stopRequested.store(true); }

constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"qmclient - the game client, headless on this machine"};
  long frames = -1;
  bool showVersion = false;
  cli.add_option("--frames", frames, "Quit after this many frames (default: run until SIGINT/SIGTERM)")
      ->check(CLI::NonNegativeNumber);
  cli.add_flag("--version", showVersion, "Print the version and exit");
  CLI11_PARSE(cli, argc, argv);

  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);

  std::printf("qmclient %s\n", rt::Version());
  std::fflush(stdout);
  if (showVersion) return 0;

  rt::SteadyClock clock;
  rt::Engine engine(&clock);
  // Frames are paced to fixed deadlines; a late frame does not make the next ones hurry.
  using SteadyTime = std::chrono::steady_clock;
  const auto step = std::chrono::duration_cast<SteadyTime::duration>(
      std::chrono::duration<double>(kFrameSeconds));
  auto deadline = SteadyTime::now();
  for (long frame = 0; frames < 0 || frame < frames; ++frame) {
    if (g_stopRequested.load() || engine.QuitRequested()) break;
    engine.RunFrame();
    deadline += step;
    auto now = SteadyTime::now();
    if (deadline > now) {
      std::this_thread::sleep_until(deadline);
    } else {
      deadline = now;
    }
  }
  engine.Shutdown();
  return 0;
}
