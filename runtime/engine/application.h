#pragma once
// The running application as the game sees it: which platform it presents itself as, its
// folders, its quit and pause state, version texts and a few settings. Everything is settable,
// so the desktop client can present itself as a phone and tests can set the stage; Reset puts
// every value back to its default.
//
// Call from the main thread. The flags (quit requested, quitting, paused, playing) may be read
// from any thread. Other threads that want to quit or pause post to the main thread first.

#include <string>
#include <string_view>
#include <vector>

#include "runtime/base/signal.h"

namespace rt {

// The engine's platform ids, with the engine's numbers.
enum class RuntimePlatform {
  OSXEditor = 0,
  OSXPlayer = 1,
  WindowsPlayer = 2,
  WindowsEditor = 7,
  IPhonePlayer = 8,
  Android = 11,
  LinuxPlayer = 13,
  LinuxEditor = 16,
};

// "IPhonePlayer", "Android", "LinuxPlayer", ...
const char* RuntimePlatformName(RuntimePlatform platform);
// Case-insensitive; false for an unknown name.
bool ParseRuntimePlatform(std::string_view name, RuntimePlatform* platform);

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2
};

class Application {
 public:
  // --- quit ---
  // Asks the frame loop to quit. The first request records the exit code and raises
  // QuitRequested (and saves the preferences); later requests change nothing.
  static void Quit(int exitCode = 0);
  static bool IsQuitRequested();
  static int ExitCode();
  static Sink<void()> QuitRequested();
  // Set by the frame loop when it starts the quit sequence; singletons refuse to be made then.
  static bool IsQuitting();
  static void SetQuitting(bool quitting);

  // --- pause ---
  // Raises PauseChanged(paused) when the state changes; a redundant call raises nothing.
  // Pausing saves the preferences, as a phone may end a paused application without notice.
  static void SetPaused(bool paused);
  static bool IsPaused();
  static Sink<void(bool)> PauseChanged();

  static bool IsPlaying();
  static void SetPlaying(bool playing);
  static bool IsFocused();
  static void SetFocused(bool focused);

  // --- platform ---
  static RuntimePlatform Platform();
  static void SetPlatform(RuntimePlatform platform);
  static bool IsEditor();          // the platform is one of the editors
  static bool IsMobilePlatform();  // IPhonePlayer or Android
  static NetworkReachability InternetReachability();
  static void SetInternetReachability(NetworkReachability reachability);

  // --- folders (no trailing "/") ---
  // Defaults: persistent data in $XDG_DATA_HOME (or ~/.local/share)/<company>/<product>,
  // temporary cache in $XDG_CACHE_HOME (or ~/.cache)/<company>/<product>, data in
  // <executable's folder>/Assets, streaming assets in <data>/StreamingAssets.
  // SetRoot(root) points them all below one folder: root/PersistentData, root/TemporaryCache,
  // root/Assets and root/Assets/StreamingAssets.
  static void SetRoot(const std::string& root);
  // The writable folders are created when they are read.
  static std::string PersistentDataPath();
  static std::string TemporaryCachePath();
  static std::string DataPath();
  static std::string StreamingAssetsPath();
  static void SetPersistentDataPath(const std::string& path);
  static void SetTemporaryCachePath(const std::string& path);
  static void SetDataPath(const std::string& path);
  static void SetStreamingAssetsPath(const std::string& path);

  // --- URLs ---
  // Nothing here can open a browser: the address is logged and kept in a list.
  static void OpenURL(std::string_view url);
  static std::vector<std::string> OpenedURLs();
  static void ClearOpenedURLs();

  // --- texts and settings ---
  static std::string Version();
  static void SetVersion(std::string_view version);
  static std::string Identifier();  // bundle / package id
  static void SetIdentifier(std::string_view identifier);
  static std::string ProductName();
  static void SetProductName(std::string_view name);
  static std::string CompanyName();
  static void SetCompanyName(std::string_view name);
  // Two-letter language code of the device ("en").
  static std::string SystemLanguageCode();
  static void SetSystemLanguageCode(std::string_view code);
  // -1: the platform's default rate.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int frameRate);
  static bool RunInBackground();
  static void SetRunInBackground(bool run);

  // Every value back to its default; the listeners of both signals are disconnected.
  static void Reset();
};

}  // namespace rt
