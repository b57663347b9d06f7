#pragma once
// The engine log: lines of five types with an optional context object, written to stderr and
// handed to every listener of the log-message event. Any thread may log; listeners then run on
// that thread, one line at a time.

#include <functional>
#include <string>
#include <string_view>

#include "runtime/base/signal.h"

namespace rt {

class Object;

enum class LogType { Error, Assert, Warning, Log, Exception };

const char* LogTypeName(LogType type);

namespace Debug {

void Log(std::string_view message, const Object* context = nullptr);
void LogWarning(std::string_view message, const Object* context = nullptr);
void LogError(std::string_view message, const Object* context = nullptr);
void LogAssertion(std::string_view message, const Object* context = nullptr);
void LogException(std::string_view message, const Object* context = nullptr);
void Write(LogType type, std::string_view message, const Object* context = nullptr);

// condition, stack text, type.
using LogMessageHandler = std::function<void(const std::string&, const std::string&, LogType)>;

// Listens to the log-message event while it lives; safe to create and destroy on any thread.
class LogListener {
 public:
  explicit LogListener(LogMessageHandler handler);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Connection connection_;
};

// Echo to stderr (on by default; tests that expect errors may turn it off).
void SetEcho(bool echo);

bool IsDevelopmentBuild();
void SetDevelopmentBuild(bool development);

}  // namespace Debug
}  // namespace rt
