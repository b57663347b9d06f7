#include <csignal>
#include <cstdio>
#include <atomic>

#include <CLI/CLI.hpp>

#include "runtime/base/version.h"

namespace {

std::atomic<bool> g_stopRequested{false};

void OnStopSignal(int) { g_stopRequested.store(true); }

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
  if (showVersion) return 0;
  // The frame loop arrives with the engine runtime; until then the client only reports itself.
  (void)frames;
  return 0;
}
