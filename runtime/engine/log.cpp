#include "runtime/engine/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

namespace rt {

const char* LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

namespace Debug {
namespace {

struct LogState {
  std::recursive_mutex mutex;  // recursive: a handler that disconnects itself re-enters
  Signal<void(const std::string&, const std::string&, LogType)> message;
  std::atomic<bool> echo{true};
  std::atomic<bool> development{
#ifdef NDEBUG
      false
#else
      true
#endif
  };
};

LogState& State() {
  static LogState* state = new LogState();  // never destroyed: logging may happen during exit
  return *state;
}

}  // namespace

void Write(LogType type, std::string_view message, const Object* context) {
  (void)context;
  LogState& s = State();
  // The echo ends at a NUL as a C string would.
  const std::string_view shown = message.substr(0, message.find('\0'));
  if (s.echo.load()) {
    // stderr is unbuffered: the whole line goes out in one write, without a format to parse.
    const char* name = LogTypeName(type);
    std::string line;
    line.reserve(shown.size() + 16);
    line.append("[").append(name).append("] ").append(shown).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
  }
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  if (s.message.Empty()) return;  // nobody listens: no copy of the line to hand round
  const std::string condition(message);
  s.message.Raise(condition, std::string(), type);
}

void Log(std::string_view message, const Object* context) { Write(LogType::Log, message, context); }
void LogWarning(std::string_view message, const Object* context) {
  Write(LogType::Warning, message, context);
}
void LogError(std::string_view message, const Object* context) {
  Write(LogType::Error, message, context);
}
void LogAssertion(std::string_view message, const Object* context) {
  Write(LogType::Assert, message, context);
}
void LogException(std::string_view message, const Object* context) {
  Write(LogType::Exception, message, context);
}

LogListener::LogListener(LogMessageHandler handler) {
  LogState& s = State();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  connection_ = s.message.Connect(std::move(handler));
}

LogListener::~LogListener() {
  LogState& s = State();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  connection_.Disconnect();
}

void SetEcho(bool echo) { State().echo.store(echo); }

bool IsDevelopmentBuild() { return State().development.load(); }
void SetDevelopmentBuild(bool development) { State().development.store(development); }

}  // namespace Debug
}  // namespace rt
