#include "platform/ov_debug.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <mutex>

#include "platform/ov_secrets.h"
#include "runtime/engine/log.h"

namespace {

enum class LineKind { Verbose, Debug, Error, Warning, Exception };

std::mutex& LevelLock() {
  static std::mutex lock;
  return lock;
}
OVDebugLevel& LevelSlot() {
  static OVDebugLevel level = OVDebugLevel::None;
  return level;
}
std::atomic<bool> consoleMode{false};

// A small numeric id per thread, handed out on first use.
int ThreadNumber() {
  static std::atomic<int> next{1};
  thread_local int id = next.fetch_add(1);
  return id;
}

std::string LocalNow() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return fmt::format("{}.{:03d}", text, static_cast<int>(millis.count()));
}

bool Passes(LineKind kind) {
  OVDebugLevel level = OVDebug::logLevel();
  switch (kind) {
    case LineKind::Verbose:
      return level == OVDebugLevel::Verbose;
    case LineKind::Debug:
      return level <= OVDebugLevel::Debug;
    case LineKind::Error:
      return level <= OVDebugLevel::Error;
    default:
      return true;
  }
}

void Write(LineKind kind, std::string_view text) {
  if (!Passes(kind) || !consoleMode.load()) return;
  std::string masked = OVMaskSecrets(text);
  std::string when = LocalNow();
  int thread = ThreadNumber();
  switch (kind) {
    case LineKind::Verbose:
      rt::Debug::Log(
          fmt::format("<color=green>[{}][VERBOSE][{}]</color> {}", when, thread, masked));
      break;
    case LineKind::Debug:
      rt::Debug::Log(fmt::format("<color=yellow>[{}][DEBUG][{}]</color> {}", when, thread, masked));
      break;
    case LineKind::Error:
      rt::Debug::LogError(fmt::format("[{}][ERROR][{}] {}", when, thread, masked));
      break;
    case LineKind::Warning:
      rt::Debug::LogWarning(fmt::format("[{}][WARNING][{}] {}", when, thread, masked));
      break;
    case LineKind::Exception:
      rt::Debug::LogException(masked);
      break;
  }
}

constexpr std::string_view kEnterPrefix = "<color=cyon>[ENTER]</color> ";
constexpr std::string_view kLeavePrefix = "<color=cyon>[LEAVE]</color> ";
constexpr std::string_view kCallbackPrefix = "<color=cyon>[CALLBACK]</color> ";

void Prefixed(std::string_view prefix, std::string_view method) {
  if (!Passes(LineKind::Verbose)) return;
  std::string text(prefix);
  text += method;
  OVDebug::Verbose(text);
}

void Prefixed(std::string_view prefix, std::string_view method, std::string_view messages) {
  if (!Passes(LineKind::Verbose)) return;
  std::string text(prefix);
  text += method;
  text += " - ";
  text += messages;
  OVDebug::Verbose(text);
}

}  // namespace

OVDebugLevel OVDebug::logLevel() {
  std::lock_guard<std::mutex> guard(LevelLock());
  return LevelSlot();
}

void OVDebug::SetLogLevel(OVDebugLevel level) {
  std::lock_guard<std::mutex> guard(LevelLock());
  LevelSlot() = level;
}

bool OVDebug::useVelkaLog() { return consoleMode.load(); }
void OVDebug::SetUseVelkaLog(bool console) { consoleMode.store(console); }

bool OVDebug::Writes(OVDebugLevel line) {
  if (!consoleMode.load()) return false;
  switch (line) {
    case OVDebugLevel::Verbose:
      return Passes(LineKind::Verbose);
    case OVDebugLevel::Debug:
      return Passes(LineKind::Debug);
    case OVDebugLevel::Error:
      return Passes(LineKind::Error);
    case OVDebugLevel::None:
      break;
  }
  return false;
}

void OVDebug::Verbose(std::string_view text) { Write(LineKind::Verbose, text); }
void OVDebug::Debug(std::string_view text) { Write(LineKind::Debug, text); }
void OVDebug::Error(std::string_view text) { Write(LineKind::Error, text); }
void OVDebug::Warning(std::string_view text) { Write(LineKind::Warning, text); }
void OVDebug::Exception(std::string_view text) { Write(LineKind::Exception, text); }

void OVDebug::Enter(std::string_view method) { Prefixed(kEnterPrefix, method); }
void OVDebug::Leave(std::string_view method) { Prefixed(kLeavePrefix, method); }
void OVDebug::Callback(std::string_view method) { Prefixed(kCallbackPrefix, method); }
void OVDebug::Enter(std::string_view method, std::string_view messages) {
  Prefixed(kEnterPrefix, method, messages);
}
void OVDebug::Leave(std::string_view method, std::string_view messages) {
  Prefixed(kLeavePrefix, method, messages);
}
void OVDebug::Callback(std::string_view method, std::string_view messages) {
  Prefixed(kCallbackPrefix, method, messages);
}

void OVDebug::SaveBufferedLogs(std::string_view filePath) {
  if (!filePath.empty()) Warning("log buffereing disabled");
}

void OVDebug::AddBufferedLog(std::string_view) {}

void OVDebug::PrintStackTrace(int) {}
