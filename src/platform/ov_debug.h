#pragma once
// The platform client's logger. Lines below the threshold are skipped; lines at or above it go
// to the engine console when console mode is on, and nowhere otherwise. Every line is passed
// through OVMaskSecrets first, so no credential reaches the console whatever the caller wrote.
// Safe to call from any thread.

#include <string>
#include <string_view>

enum class OVDebugLevel { Verbose = 0, Debug = 1, Error = 2, None = 3 };

class OVDebug {
 public:
  static OVDebugLevel logLevel();
  static void SetLogLevel(OVDebugLevel level);

  // Console mode: lines go to the engine log (rt::Debug). Off by default.
  static bool useVelkaLog();
  static void SetUseVelkaLog(bool console);

  // A line of this level would reach the console: callers test it before building a costly line
  // (a whole frame's text) that would otherwise be made only to be dropped.
  static bool Writes(OVDebugLevel line);

  static void Verbose(std::string_view text);
  static void Debug(std::string_view text);
  static void Error(std::string_view text);
  static void Warning(std::string_view text);    // at every level, None included
  static void Exception(std::string_view text);  // at every level; the failure's own text

  static void Enter(std::string_view method);
  static void Leave(std::string_view method);
  static void Callback(std::string_view method);
  static void Enter(std::string_view method, std::string_view messages);
  static void Leave(std::string_view method, std::string_view messages);
  static void Callback(std::string_view method, std::string_view messages);

  // Buffering is switched off: a non-empty path only warns; no file is written.
  static void SaveBufferedLogs(std::string_view filePath);
  static void AddBufferedLog(std::string_view text);
  // The stack's lines are made and written nowhere, so nothing is observable: kept as an empty
  // operation for its callers.
  static void PrintStackTrace(int skipFrames);

  static constexpr int MAX_LINES = 200;
};
