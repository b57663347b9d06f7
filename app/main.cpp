#include <atomic>
#include <chrono>
#include <csignal>
#include <memory>
#include <filesystem>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "embedded_default.h"
#include "flow/qm_dev_taps.h"
#include "flow/qm_flow_ports.h"
#include "foundation/ui_services/qm_ui_services.h"
#include "foundation/util/qm_client_settings.h"
#include "requests/qm_request_by_name.h"
#include "foundation/util/qm_util_resources.h"
#include "flow/qm_flow_start.h"
#include "flow/qm_global_game_status_mgr.h"
#include "flow/scenes/qm_start_base.h"
#include "flow/windows/qm_flow_windows.h"
#include "flow/wiring/qm_client_wiring.h"
#include "platform/ov_configuration.h"
#include "platform/ov_core.h"
#include "platform/ov_debug.h"
#include "platform/ov_www.h"
#include "runtime/base/file_io.h"
#include "runtime/base/large_page_heap.h"
#include "runtime/base/version.h"
#include "runtime/desktop/desktop_window.h"
#include "runtime/desktop/frame_rate_meter.h"
#include "runtime/desktop/screen_presenter.h"
#include "runtime/engine/application.h"
#include "runtime/engine/frame_clock.h"
#include "runtime/engine/engine.h"
#include "runtime/engine/log.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/time.h"
#include "runtime/sdk/mobile_backend.h"
#include "runtime/sdk/photo_picker.h"
#include "runtime/ui/render/ui_renderer.h"
#include "ui_base/framework/util/qm_ui_widget_map.h"

namespace {

std::atomic<bool> g_stopRequested{false};
std::atomic<bool> g_pauseRequested{false};
std::atomic<bool> g_resumeRequested{false};

void OnStopSignal(int) { g_stopRequested.store(true); }
// Ctrl-Z pauses the game (its pause calls run) before the process really stops; SIGCONT resumes.
void OnPauseSignal(int) { g_pauseRequested.store(true); }
void OnContinueSignal(int) { g_resumeRequested.store(true); }

// What the client does is visible: the engine log's warnings and errors on stderr (every line
// with --verbose), and every line in a file under the data root, so a failed sign-in or
// request can be read afterwards.
class ClientLog {
 public:
  ClientLog(const std::string& filePath, bool verbose) : verbose_(verbose) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(filePath).parent_path(), ignored);
    file_ = std::fopen(filePath.c_str(), "a");
    if (!file_) std::fprintf(stderr, "qmclient: cannot write the log file %s\n", filePath.c_str());
    rt::Debug::SetEcho(false);  // this log writes stderr itself
  }
  ~ClientLog() {
    listener_.reset();
    rt::Debug::SetEcho(true);
    if (file_) std::fclose(file_);
  }
  ClientLog(const ClientLog&) = delete;
  ClientLog& operator=(const ClientLog&) = delete;

 private:
  void Write(const std::string& text, rt::LogType type) {
    std::lock_guard<std::mutex> guard(lock_);
    const char* name = rt::LogTypeName(type);
    if (verbose_ || type != rt::LogType::Log) std::fprintf(stderr, "[%s] %s\n", name, text.c_str());
    if (file_) {
      std::fprintf(file_, "[%s] %s\n", name, text.c_str());
      std::fflush(file_);
    }
  }

  bool verbose_;
  std::FILE* file_ = nullptr;
  std::mutex lock_;
  std::unique_ptr<rt::Debug::LogListener> listener_ = std::make_unique<rt::Debug::LogListener>(
      [this](const std::string& text, const std::string&, rt::LogType type) { Write(text, type); });
};

#if QM_DEVELOPMENT_BUILD
// --widget-map: where a pointer finds each button on screen, for a test that plays the window
// by clicks. A header line "# frame N seconds T waiting W" (the frame counter and the wall clock
// since start, so frames a second can be read off two copies, and 1 while the client waits for a
// server's answer behind its wait window, which takes the touches meant for the field), then
// one line per button or drag item: its window
// and path, its rectangle in the window's points (top-left origin) and whether a press at its
// centre reaches it, tab-separated. Rewritten (atomically) every fifth frame.
class WidgetMapFile {
 public:
  explicit WidgetMapFile(std::string path) : path_(std::move(path)) {}

  void Update(const rt::desktop::DesktopWindow* window, long frame) {
    if (frame % 5 != 0) return;
    std::string body;
    for (const QmUIWidgetSpot& spot : QmUIWidgetMap()) {
      const rt::Rect& r = spot.screen;
      rt::Vector2 a{r.XMin(), r.YMax()}, b{r.XMax(), r.YMin()};  // top left, bottom right
      if (window) {
        a = window->WindowPointOf(a);
        b = window->WindowPointOf(b);
      } else {
        a.y = static_cast<float>(rt::Screen::Height()) - a.y;
        b.y = static_cast<float>(rt::Screen::Height()) - b.y;
      }
      char line[96];
      std::snprintf(line, sizeof line, "\t%.0f\t%.0f\t%.0f\t%.0f\t%d\n", a.x, a.y, b.x - a.x, b.y - a.y,
                    spot.reachable ? 1 : 0);
      body += spot.name + line;
    }
    char header[96];
    const bool waiting = QmUiServices::IsPacketWaitShown() || QmUiServices::IsPacketWaitPlatformShown();
    std::snprintf(header, sizeof header, "# frame %d seconds %.3f waiting %d\n", rt::Time::FrameCount(),
                  static_cast<double>(rt::Time::RealtimeSinceStartup()), waiting ? 1 : 0);
    if (rt::FileError error = rt::WriteAllText(path_, header + body); error && !warned_) {
      warned_ = true;
      std::fprintf(stderr, "qmclient: --widget-map: %s\n", error.message.c_str());
    }
  }

 private:
  std::string path_;
  bool warned_ = false;
};
#endif

}  // namespace

int main(int argc, char** argv) {
  rt::UseLargePagesForTheHeap();  // before the field's objects are made
  CLI::App cli{"qmclient - the game client: in a window where a display is present, headless otherwise"};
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
                 "Play against this platform server (http://HOST:PORT or https://...) instead of "
                 "the loopback server the client starts in its own process");
  bool untilSignedIn = false;
  cli.add_flag("--until-signed-in", untilSignedIn,
               "Quit once the sign-in is over (the version check begins) and no HTTP exchange is in "
               "flight, with status 0; 1 when --frames runs out first");
  std::string cdnServer;
  cli.add_option("--cdn", cdnServer,
                 "The content server's base address (default: PLATFORM-SERVER/cdn/)");
  bool verbose = false;
  cli.add_flag("--verbose", verbose,
               "Print every line of the log on stderr (by default only warnings and errors)");
  std::string screenshotFile;
  long screenshotFrame = 1;
  cli.add_option("--screenshot", screenshotFile,
                 "Write the screen as a PNG file after frame N (--screenshot-frame, default 1); "
                 "without --frames the client then quits");
  cli.add_option("--screenshot-frame", screenshotFrame, "The frame after which --screenshot is taken")
      ->check(CLI::PositiveNumber);
  bool pauseAfterScreenshot = false;
  cli.add_flag("--pause-after-screenshot", pauseAfterScreenshot,
               "Stop the process (as SIGTSTP does) right after --screenshot, so that the window keeps "
               "showing that frame until SIGCONT; a test compares its capture with the file");
  std::string statusShots;
  cli.add_option("--screenshot-each-status", statusShots,
                 "Write the screen into this folder a few frames after each status is entered "
                 "(NNN-Status.png)");
  std::vector<std::string> loopbackReplies;
  cli.add_option("--loopback-replies", loopbackReplies,
                 "Load this reply script into the embedded server after its own (repeatable), e.g. "
                 "Assets/loopback/tutorials_done.json for a player with every tutorial done");
  // The desktop has no gallery or camera: their requests get this picture, or are cancelled.
  std::string photoFile;
#if QM_DEVELOPMENT_BUILD
  cli.add_option("--photo", photoFile,
                 "Development builds: answer the game's gallery and camera requests with this picture file "
                 "(without it they are cancelled at once)");
  std::string openWindow;
  cli.add_option("--open-window", openWindow,
                 "Development builds: once playing, show this window by its window type name "
                 "(Setting_main, Review_main, popup_CheatConsole, ...)");
  std::string requestName;
  cli.add_option("--request", requestName,
                 "Development builds: once playing, queue this request routine by name and print its result");
  bool joinPlaza = false;
  cli.add_flag("--join-plaza", joinPlaza, "Development builds: once playing, press the home menu's plaza button");
  int tapItem = 0;
  cli.add_option("--tap-object", tapItem,
                 "Development builds: once playing, tap the first placed object of this item id");
  std::string widgetMap;
  cli.add_option("--widget-map", widgetMap,
                 "Development builds: keep this file listing every button on screen with its window, path "
                 "and rectangle in the window's points, for a test that plays by clicks");
  std::string localUser;
  cli.add_option("--local-user", localUser,
                 "Development builds: play this local user of LocalUserData.json without a sign-in "
                 "(a new one is made when the file has none of that id)");
#endif
  bool headlessOnly = false;
  bool windowOnly = false;
  bool mute = false;
  cli.add_flag("--headless", headlessOnly, "Run without a window even where a display is present");
  cli.add_flag("--window", windowOnly, "Play in a window; fail when none can be opened")->excludes("--headless");
  cli.add_flag("--mute", mute, "Play no sound in a window");
  bool showFps = false;
  cli.add_flag("--fps", showFps,
               "In a window: print the frames a second once a second (\"fps 60.0 drawn 12 work 1.2 ms mean, 3.4 "
               "longest\") and a summary at the end");
  int plazaCrowd = 0;
  cli.add_option("--plaza-crowd", plazaCrowd,
                 "With the embedded server: this many more players walk to and fro in the plaza's first channel")
      ->check(CLI::Range(0, 200));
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
  // One client per data root: a second one would interleave its saves with the first one's.
  const std::string lockPath = rt::Application::PersistentDataPath() + "/qmclient.lock";
  std::string lockError;
  std::optional<rt::FileLock> rootLock = rt::FileLock::TryAcquire(lockPath, &lockError);
  if (!rootLock) {
    std::fprintf(stderr, "qmclient: another client is using the data root %s (%s: %s); close it first\n",
                 rt::Application::PersistentDataPath().c_str(), lockPath.c_str(), lockError.c_str());
    return 2;
  }
  ClientLog log(rt::Application::PersistentDataPath() + "/Logs/qmclient.log", verbose);
  // The back-end keeps its signed-in player on the device, so a guest is the same guest next time.
  rt::sdk::MobileBackend::KeepSignedInUserIn(rt::Application::PersistentDataPath() + "/backend_user");
  // Temporary files of a save that was interrupted (a kill, a power cut) are no one's now.
  {
    std::vector<std::string> leftovers = rt::RemoveLeftoverTemporaries(rt::Application::PersistentDataPath());
    for (std::string& path : rt::RemoveLeftoverTemporaries(rt::Application::TemporaryCachePath()))
      leftovers.push_back(std::move(path));
    for (const bool persistentOnIos : {false, true}) {
      const std::string probe = persistentOnIos ? QmUtil::pathForDocumentsFileNew("probe")
                                                : QmUtil::pathForDocumentsFile("probe");
      if (probe.empty()) continue;
      const std::string folder = std::filesystem::path(probe).parent_path().string();
      for (std::string& path : rt::RemoveLeftoverTemporaries(folder, false)) leftovers.push_back(std::move(path));
    }
    for (const std::string& path : leftovers)
      rt::Debug::LogWarning("qmclient: removed the temporary file of an interrupted save: " + path);
  }
  rt::Application::SetPlaying(true);
  rt::SteadyClock clock;
  rt::Engine engine(&clock);
  // A data root without its own settings asset uses the one shipped beside the program.
  std::error_code ignored;
  const std::filesystem::path programFolder =
      std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
  if (!std::filesystem::exists(OVConfigSetting::AssetPath(), ignored))
    OVConfigSetting::SetAssetPath((programFolder / "Assets" / "OrvikConfiguration.json").string());
  // Without a platform server the loopback one runs in this process, with the sample player,
  // its game replies and the content-delivery folder.
  std::unique_ptr<loopback::EmbeddedDefault> embedded;
  if (platformServer.empty()) {
    std::string error;
    embedded = loopback::StartEmbeddedDefault((programFolder / "Assets").string(), &error);
    if (!embedded) {
      std::fprintf(stderr, "qmclient: the embedded server did not start: %s\n", error.c_str());
      return 2;
    }
    for (const std::string& file : loopbackReplies) {
      const std::optional<std::string> script = rt::ReadAllText(file);
      if (!script || !embedded->server->LoadGameReplies(*script, &error)) {
        std::fprintf(stderr, "qmclient: --loopback-replies %s: %s\n", file.c_str(),
                     script ? error.c_str() : "cannot read it");
        return 2;
      }
    }
    if (plazaCrowd > 0) loopback::AddPlazaCrowd(*embedded->server, plazaCrowd);
    platformServer = embedded->PlatformUrl();
    std::printf("embedded server %s\n", platformServer.c_str());
    std::fflush(stdout);
  }
  if (cdnServer.empty()) {
    cdnServer = platformServer;
    while (!cdnServer.empty() && cdnServer.back() == '/') cdnServer.pop_back();
    cdnServer += "/cdn/";
  }
  // A window where a display is present: the player touches the login window's buttons, sees
  // the game and answers its message boxes. Without one nobody does: the wiring's presenter
  // answers each box with OK (which retries a failed step), one log line each.
  std::unique_ptr<rt::desktop::DesktopWindow> window;
  if (!headlessOnly && (windowOnly || rt::desktop::DesktopWindow::DisplayNamed())) {
    rt::desktop::WindowOptions windowOptions;
    windowOptions.title = "Quenmar";
    windowOptions.sound = !mute;
    std::string error;
    window = rt::desktop::DesktopWindow::Open(windowOptions, &error);
    if (!window && windowOnly) {
      std::fprintf(stderr, "qmclient: --window: no window can be opened (%s)\n", error.c_str());
      return 2;
    }
    if (!window) {
      std::fprintf(stderr, "qmclient: no window (%s); running headless\n", error.c_str());
    } else {
      QmStartLogin::AutoChooseGuest = false;
      std::printf("window open %dx%d\n", rt::Screen::Width(), rt::Screen::Height());
      std::fflush(stdout);
    }
  }
  QmWireClient(window ? QmClientScreen::Window : QmClientScreen::Headless);
  QmFlowStartOptions options;
  options.platformServer = platformServer;
  options.cdnAddress = cdnServer;
  options.bundleFolder = (programFolder / "gamedata").string();
  options.resourcesFolder = (programFolder / "Assets" / "Resources").string();
  options.settingsFile = (programFolder / "Assets" / QmClientSettings::kFileName).string();
  options.settingsOverride = rt::Application::DataPath() + "/" + QmClientSettings::kFileName;
  {
    std::string error;
    if (!QmFlowStart::Configure(options, &error)) {
      std::fprintf(stderr, "qmclient: %s\n", error.c_str());
      return 2;
    }
  }
  // The platform's own trace (masked) joins the log: errors always, everything with --verbose.
  OVDebug::SetUseVelkaLog(true);
  if (verbose) OVDebug::SetLogLevel(OVDebugLevel::Verbose);
  bool signedIn = false;
  std::vector<std::pair<long, std::string>> pendingShots;  // frame, file
  long frameNow = 0;
#if QM_DEVELOPMENT_BUILD
  long openWindowAt = -1;
  long requestAt = -1;
  long tapAt = -1;
  long joinPlazaAt = -1;
#endif
  rt::ScopedConnection statusLines = QmGlobalGameStatusMgr::Get()->StatusChanged().Connect(
      [&](eQmGameStatus, eQmGameStatus status) {
        if (status == eQmGameStatus::VersionCheck) signedIn = true;
#if QM_DEVELOPMENT_BUILD
        if (status == eQmGameStatus::Playing && !openWindow.empty()) openWindowAt = frameNow + 2;
        if (status == eQmGameStatus::Playing && !requestName.empty() && requestAt < 0) requestAt = frameNow + 2;
        // Late enough for the field and the avatar to stand.
        if (status == eQmGameStatus::Playing && tapItem != 0 && tapAt < 0) tapAt = frameNow + 60;
        if (status == eQmGameStatus::Playing && joinPlaza && joinPlazaAt < 0) joinPlazaAt = frameNow + 60;
#endif
        if (!statusShots.empty()) {
          char name[64];
          std::snprintf(name, sizeof name, "%03zu-%s.png", pendingShots.size() + 1,
                        rt::EnumToString(status).c_str());
          pendingShots.emplace_back(frameNow + 3, (std::filesystem::path(statusShots) / name).string());
        }
        std::printf("status %s (frame %d)\n", rt::EnumToString(status).c_str(),
                    rt::Time::FrameCount());
        std::fflush(stdout);
      });
  rt::desktop::ScreenPresenter presenter;
#if QM_DEVELOPMENT_BUILD
  std::unique_ptr<WidgetMapFile> widgetMapFile;
  if (!widgetMap.empty()) widgetMapFile = std::make_unique<WidgetMapFile>(widgetMap);
#endif
  rt::desktop::FrameRateMeter fps;
  bool guestButtonShown = false;
#if QM_DEVELOPMENT_BUILD
  if (!localUser.empty())
    QmGlobalGameStatusMgr::Get()->BeginLocalPlay(localUser);
  else
    QmFlowStart::Begin();
#else
  QmFlowStart::Begin();
#endif
  // Frames are paced to fixed deadlines at the game's frame rate; a late frame does not make the
  // next ones hurry.
  using SteadyTime = std::chrono::steady_clock;
  auto deadline = SteadyTime::now();
  for (long frame = 0; frames < 0 || frame < frames; ++frame) {
    if (window) window->PumpEvents();
    // Whatever ends the window (its close, its destruction, the display gone) quits as SIGTERM does.
    if (g_stopRequested.load() || engine.QuitRequested() || (window && window->QuitRequested())) break;
    // The sign-in's side exchanges (the player record) end too before the client quits.
    if (untilSignedIn && signedIn && OVWWW::ExchangesInFlight() == 0) break;
    if (g_pauseRequested.exchange(false)) {
      rt::Application::SetPaused(true);
      std::raise(SIGSTOP);
    }
    if (g_resumeRequested.exchange(false)) {
      rt::Application::SetPaused(false);
      deadline = SteadyTime::now();
    }
    frameNow = frame;
    const auto frameStart = SteadyTime::now();
    engine.RunFrame();
    rt::sdk::PhotoPicker::AnswerOnDesktop(photoFile);
    if (window) {
      window->SyncAudio();
      const bool drew = presenter.RenderIfChanged();
      window->Present(presenter.redraw().LastBoxes());
      if (showFps) {
        const auto now = SteadyTime::now();
        if (auto line = fps.FrameEnded(now, std::chrono::duration<double, std::milli>(now - frameStart).count(), drew)) {
          std::printf("%s\n", line->c_str());
          std::fflush(stdout);
        }
      }
      // Where the player (or a test's pointer) finds the guest button, once.
      if (!guestButtonShown && QmFlowPorts::LoginSubState() == eQmLoginSubState::Login_Input) {
        const QmFlowWindows* flowWindows = QmFlowWindows::Get();
        if (const auto at = flowWindows ? flowWindows->GuestButtonScreenPoint() : std::nullopt) {
          guestButtonShown = true;
          const rt::Vector2 point = window->WindowPointOf(*at);
          std::printf("login input: guest button at %.0f,%.0f\n", point.x, point.y);
          std::fflush(stdout);
        }
      }
    }
#if QM_DEVELOPMENT_BUILD
    if (widgetMapFile) widgetMapFile->Update(window.get(), frame);
    if (frame == openWindowAt) {
      std::string error;
      if (QmFlowWindows::OpenWindowByName(openWindow, &error)) {
        std::printf("window %s shown\n", openWindow.c_str());
      } else {
        std::fprintf(stderr, "qmclient: --open-window: %s\n", error.c_str());
      }
      std::fflush(stdout);
    }
    if (frame == tapAt) {
      std::string error;
      if (QmDevTapPlacedObject(tapItem, &error)) {
        std::printf("tapped item %d\n", tapItem);
      } else {
        std::fprintf(stderr, "qmclient: --tap-object: %s\n", error.c_str());
      }
      std::fflush(stdout);
    }
    if (frame == joinPlazaAt) {
      std::string error;
      if (QmDevJoinPlaza(&error)) {
        std::printf("plaza button pressed\n");
      } else {
        std::fprintf(stderr, "qmclient: --join-plaza: %s\n", error.c_str());
      }
      std::fflush(stdout);
    }
    if (frame == requestAt) {
      std::string error;
      auto printResult = [](const std::string& line) {
        std::printf("request %s\n", line.c_str());
        std::fflush(stdout);
      };
      if (!QmRequestByName::Queue(requestName, printResult, &error))
        std::fprintf(stderr, "qmclient: --request: %s\n", error.c_str());
    }
#endif
    for (const auto& [due, file] : pendingShots) {
      if (due != frame) continue;
      std::error_code made;
      std::filesystem::create_directories(statusShots, made);
      std::string error;
      if (rt::ui::UIRenderer::WriteScreenPng(file, &error)) {
        std::printf("screenshot %s\n", file.c_str());
      } else {
        std::fprintf(stderr, "qmclient: screenshot: %s\n", error.c_str());
      }
      std::fflush(stdout);
    }
    if (!screenshotFile.empty() && frame + 1 == screenshotFrame) {
      std::string error;
      if (!rt::ui::UIRenderer::WriteScreenPng(screenshotFile, &error)) {
        std::fprintf(stderr, "qmclient: screenshot: %s\n", error.c_str());
        return 3;
      }
      std::printf("screenshot %s\n", screenshotFile.c_str());
      std::fflush(stdout);
      // Before another frame runs: the window holds exactly the frame the file has.
      if (pauseAfterScreenshot) g_pauseRequested.store(true);
    }
    deadline += rt::desktop::FramePace(rt::Application::TargetFrameRate());
    auto now = SteadyTime::now();
    if (deadline > now) {
      std::this_thread::sleep_until(deadline);
    } else {
      deadline = now;
    }
  }
  if (showFps && !fps.Summary().empty()) std::printf("%s\n", fps.Summary().c_str());
  if (QmGlobalGameStatusMgr::IsInstancing())
    std::printf("last status %s\n",
                rt::EnumToString(QmGlobalGameStatusMgr::Get()->CurrentStatus()).c_str());
  statusLines.Disconnect();
  if (OVCore::HasInstance()) OVCore::SetInstance(nullptr);
  // Transfers end with their hosts at the shutdown; what is left (a blocking exchange) ends
  // here, so a quit never waits for a slow server's time-out.
  engine.Shutdown();
  window.reset();
  OVWWW::AbortAll();
  embedded.reset();
  return untilSignedIn && !signedIn ? 1 : 0;
}
