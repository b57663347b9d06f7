/*
 * Keeps one process-wide record of the application's state and answers the static calls of
 * Application from it. Texts and the URL list sit behind one mutex and are handed out as copies,
 * while flags, numbers and enum values are atomics read without it. Folder getters prefer a stored
 * path and otherwise derive a default from the environment, the executable's place or the company
 * and product names. Quit and SetPaused change their flag first and raise their signal last, so
 * listeners already see the new state.
 */
#include "runtime/engine/application.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "runtime/engine/log.h"
#include "runtime/engine/preferences.h"
#include "runtime/base/global_reset.h"

namespace rt {
namespace {

struct PlatformName {
  RuntimePlatform platform;
  const char* name;
};
// Read in both directions, by RuntimePlatformName and ParseRuntimePlatform. A platform left out of
// this table is reported as "LinuxPlayer" and its name does not parse.
constexpr PlatformName kPlatformNames[] = {
    {RuntimePlatform::OSXEditor, "OSXEditor"},
    {RuntimePlatform::OSXPlayer, "OSXPlayer"},
    {RuntimePlatform::WindowsPlayer, "WindowsPlayer"},
    {RuntimePlatform::WindowsEditor, "WindowsEditor"},
    {RuntimePlatform::IPhonePlayer, "IPhonePlayer"},
    {RuntimePlatform::Android, "Android"},
    {RuntimePlatform::LinuxPlayer, "LinuxPlayer"},
    {RuntimePlatform::LinuxEditor, "LinuxEditor"},
};

// "/data/game//" becomes "/data/game". The size test keeps a lone "/" as it is, since an empty
// string would mean "use the default" to the folder getters, and it also keeps back() off an empty
// string.
std::string TrimTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// A variable that is set but empty counts as unset, so the fallback is used and no path starts
// from an empty prefix.
std::string EnvOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::string(value) : fallback;
}

std::string HomeFolder() { return EnvOr("HOME", std::filesystem::temp_directory_path().string()); }

// On Linux this link names the running binary, so the result does not depend on where the program
// was started. The current folder stands in when the link cannot be read.
std::string ExecutableFolder() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec).string();
  return exe.parent_path().string();
}

// The initial values here are written out again in Application::Reset; a new or changed field has
// to be updated in both places, or a reset would leave a different state than a fresh start.
struct AppState {
  std::mutex mutex;                // guards the texts below
  std::string persistentDataPath;  // empty: the default
  std::string temporaryCachePath;
  std::string dataPath;
  std::string streamingAssetsPath;
  std::vector<std::string> openedUrls;
  std::string version = "1.0";
  std::string identifier = "com.company.client";
  std::string productName = "Client";
  std::string companyName = "Company";
  std::string languageCode = "en";

  std::atomic<bool> quitRequested{false};
  std::atomic<int> exitCode{0};
  // Separate from quitRequested: Quit leaves this flag alone, and it changes through SetQuitting
  // and Reset.
  std::atomic<bool> quitting{false};
  std::atomic<bool> paused{false};
  std::atomic<bool> playing{true};
  std::atomic<bool> focused{true};
  std::atomic<RuntimePlatform> platform{RuntimePlatform::LinuxPlayer};
  std::atomic<NetworkReachability> reachability{NetworkReachability::ReachableViaLocalAreaNetwork};
  std::atomic<int> targetFrameRate{-1};
  std::atomic<bool> runInBackground{false};

  Signal<void()> quitRequestedSignal;
  Signal<void(bool)> pauseChanged;
};

// Built on the first call, which the language makes thread-safe, so static initializers in other
// sources can use it whatever their order.
AppState& State() {
  static AppState* state = new AppState();  // never destroyed: read during exit
  return *state;
}

// Creates a writable folder on first read, as the engine does; a failure is only logged, since
// the callers' own file operations report their errors.
std::string EnsureFolder(const std::string& path) {
  std::error_code ec;
  // Creates missing parents too and reports no error for a folder that already exists, so
  // repeating it on each read is harmless.
  std::filesystem::create_directories(path, ec);
  if (ec) Debug::LogWarning("Application: cannot create folder " + path + ": " + ec.message());
  return path;
}

// `field` must be a text inside State(), as that is what the mutex guards. The copy is made before
// the lock is released. The mutex is not recursive, so calling this while holding it would
// deadlock.
std::string Locked(const std::string& field) {
  std::lock_guard<std::mutex> lock(State().mutex);
  return field;
}

void SetLocked(std::string& field, std::string_view value) {
  std::lock_guard<std::mutex> lock(State().mutex);
  field.assign(value);
}

}  // namespace

const char* RuntimePlatformName(RuntimePlatform platform) {
  for (const auto& entry : kPlatformNames)
    if (entry.platform == platform) return entry.name;
  // Reached for a value outside the table, for example a number cast to the enum; callers get a
  // printable name, not null.
  return "LinuxPlayer";
}

// On failure *platform keeps its old value, so a caller can preset a default. A null `platform`
// just tests the name.
bool ParseRuntimePlatform(std::string_view name, RuntimePlatform* platform) {
  for (const auto& entry : kPlatformNames) {
    std::string_view candidate = entry.name;
    // Equal lengths are what make indexing both texts with the same i valid below, and they rule
    // out prefixes such as "Linux".
    if (candidate.size() != name.size()) continue;
    bool same = true;
    for (size_t i = 0; i < name.size() && same; ++i) {
      // Folds ASCII letters only, independent of the locale: "ANDROID" and "android" both match
      // "Android".
      auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
      same = lower(candidate[i]) == lower(name[i]);
    }
    if (same) {
      if (platform) *platform = entry.platform;
      return true;
    }
  }
  return false;
}

void Application::Quit(int exitCode) {
  AppState& s = State();
  // The exchange lets exactly one caller through until Reset clears the flag. A listener that
  // calls Quit again from the signal returns here, so there is no recursion and the first exit
  // code stays.
  if (s.quitRequested.exchange(true)) return;
  s.exitCode.store(exitCode);
  // Saved ahead of the signal, so what listeners change in the preferences afterwards is not part
  // of this save.
  PlayerPrefs::Save();
  s.quitRequestedSignal.Raise();
}
bool Application::IsQuitRequested() { return State().quitRequested.load(); }
int Application::ExitCode() { return State().exitCode.load(); }
Sink<void()> Application::QuitRequested() { return State().quitRequestedSignal.GetSink(); }
bool Application::IsQuitting() { return State().quitting.load(); }
void Application::SetQuitting(bool quitting) { State().quitting.store(quitting); }

void Application::SetPaused(bool paused) {
  AppState& s = State();
  // exchange returns the previous state; when it equals the new one nothing changed, so neither a
  // save nor a signal follows.
  if (s.paused.exchange(paused) == paused) return;
  if (paused) PlayerPrefs::Save();
  s.pauseChanged.Raise(paused);
}
bool Application::IsPaused() { return State().paused.load(); }
Sink<void(bool)> Application::PauseChanged() { return State().pauseChanged.GetSink(); }

bool Application::IsPlaying() { return State().playing.load(); }
void Application::SetPlaying(bool playing) { State().playing.store(playing); }
bool Application::IsFocused() { return State().focused.load(); }
void Application::SetFocused(bool focused) { State().focused.store(focused); }

RuntimePlatform Application::Platform() { return State().platform.load(); }
void Application::SetPlatform(RuntimePlatform platform) { State().platform.store(platform); }
// Follows the platform set with SetPlatform, not the system the program was built for.
bool Application::IsEditor() {
  switch (Platform()) {
    case RuntimePlatform::OSXEditor:
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::LinuxEditor:
      return true;
    default:
      return false;
  }
}
bool Application::IsMobilePlatform() {
  // Loaded once so that both comparisons judge the same value even if another thread changes the
  // platform.
  RuntimePlatform p = Platform();
  return p == RuntimePlatform::IPhonePlayer || p == RuntimePlatform::Android;
}
NetworkReachability Application::InternetReachability() { return State().reachability.load(); }
void Application::SetInternetReachability(NetworkReachability reachability) {
  State().reachability.store(reachability);
}

void Application::SetRoot(const std::string& root) {
  std::string base = TrimTrailingSlashes(root);
  // One lock covers the four assignments. With root "/tmp/run/" the first becomes
  // "/tmp/run/PersistentData"; company and product names no longer matter for these paths.
  std::lock_guard<std::mutex> lock(State().mutex);
  AppState& s = State();
  s.persistentDataPath = base + "/PersistentData";
  s.temporaryCachePath = base + "/TemporaryCache";
  s.dataPath = base + "/Assets";
  s.streamingAssetsPath = base + "/Assets/StreamingAssets";
}

// With HOME=/home/me, no XDG_DATA_HOME and the initial names, the default is
// /home/me/.local/share/Company/Client. The mutex is taken anew for each text and is free while
// the folder is created.
std::string Application::PersistentDataPath() {
  AppState& s = State();
  std::string path = Locked(s.persistentDataPath);
  if (path.empty())
    path = EnvOr("XDG_DATA_HOME", HomeFolder() + "/.local/share") + "/" + Locked(s.companyName) +
           "/" + Locked(s.productName);
  return EnsureFolder(TrimTrailingSlashes(path));
}

std::string Application::TemporaryCachePath() {
  AppState& s = State();
  std::string path = Locked(s.temporaryCachePath);
  if (path.empty())
    path = EnvOr("XDG_CACHE_HOME", HomeFolder() + "/.cache") + "/" + Locked(s.companyName) + "/" +
           Locked(s.productName);
  return EnsureFolder(TrimTrailingSlashes(path));
}

std::string Application::DataPath() {
  std::string path = Locked(State().dataPath);
  if (path.empty()) path = ExecutableFolder() + "/Assets";
  return TrimTrailingSlashes(path);
}

std::string Application::StreamingAssetsPath() {
  std::string path = Locked(State().streamingAssetsPath);
  // Built on DataPath(), so SetDataPath("/game") alone also moves this default to
  // "/game/StreamingAssets". Neither of these two folders is created on reading.
  if (path.empty()) path = DataPath() + "/StreamingAssets";
  return TrimTrailingSlashes(path);
}

// The path is stored as given: trimming and folder creation wait for the getter, and an empty path
// brings the default back.
void Application::SetPersistentDataPath(const std::string& path) {
  SetLocked(State().persistentDataPath, path);
}
void Application::SetTemporaryCachePath(const std::string& path) {
  SetLocked(State().temporaryCachePath, path);
}
void Application::SetDataPath(const std::string& path) { SetLocked(State().dataPath, path); }
void Application::SetStreamingAssetsPath(const std::string& path) {
  SetLocked(State().streamingAssetsPath, path);
}

void Application::OpenURL(std::string_view url) {
  {
    // The inner scope releases the mutex before logging, so the log call runs without it.
    std::lock_guard<std::mutex> lock(State().mutex);
    State().openedUrls.emplace_back(url);
  }
  Debug::Log("Application.OpenURL: " + std::string(url));
}
std::vector<std::string> Application::OpenedURLs() {
  std::lock_guard<std::mutex> lock(State().mutex);
  return State().openedUrls;
}
void Application::ClearOpenedURLs() {
  std::lock_guard<std::mutex> lock(State().mutex);
  State().openedUrls.clear();
}

std::string Application::Version() { return Locked(State().version); }
void Application::SetVersion(std::string_view version) { SetLocked(State().version, version); }
std::string Application::Identifier() { return Locked(State().identifier); }
void Application::SetIdentifier(std::string_view identifier) {
  SetLocked(State().identifier, identifier);
}
std::string Application::ProductName() { return Locked(State().productName); }
void Application::SetProductName(std::string_view name) { SetLocked(State().productName, name); }
std::string Application::CompanyName() { return Locked(State().companyName); }
// Also moves the default persistent and cache folders from their next read on; files already
// written stay in the old folder.
void Application::SetCompanyName(std::string_view name) { SetLocked(State().companyName, name); }
std::string Application::SystemLanguageCode() { return Locked(State().languageCode); }
void Application::SetSystemLanguageCode(std::string_view code) {
  SetLocked(State().languageCode, code);
}
int Application::TargetFrameRate() { return State().targetFrameRate.load(); }
void Application::SetTargetFrameRate(int frameRate) { State().targetFrameRate.store(frameRate); }
bool Application::RunInBackground() { return State().runInBackground.load(); }
void Application::SetRunInBackground(bool run) { State().runInBackground.store(run); }

void Application::Reset() {
  AppState& s = State();
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.persistentDataPath.clear();
    s.temporaryCachePath.clear();
    s.dataPath.clear();
    s.streamingAssetsPath.clear();
    s.openedUrls.clear();
    s.version = "1.0";
    s.identifier = "com.company.client";
    s.productName = "Client";
    s.companyName = "Company";
    s.languageCode = "en";
  }
  s.quitRequested.store(false);
  s.exitCode.store(0);
  s.quitting.store(false);
  s.paused.store(false);
  s.playing.store(true);
  s.focused.store(true);
  s.platform.store(RuntimePlatform::LinuxPlayer);
  s.reachability.store(NetworkReachability::ReachableViaLocalAreaNetwork);
  s.targetFrameRate.store(-1);
  s.runInBackground.store(false);
  // Dropped without being raised: listeners are not told that the quit or pause state went back,
  // and must connect again afterwards.
  s.quitRequestedSignal.DisconnectAll();
  s.pauseChanged.DisconnectAll();
}
RT_GLOBAL_RESET(rt::kResetStageEngine, "Application::Reset", &Application::Reset)

}  // namespace rt
