#pragma once
// Stored key-value preferences: ints, floats and strings under text keys, kept in one JSON file
// ("preferences.json" in the persistent-data folder unless SetFilePath names another).
//
// The file is read on first use. Changes stay in memory until Save, which writes the whole file
// by atomic replace; Application saves when quit is requested and when the app is paused. A
// key has one type: reading it as another type gives the default, setting it as another type
// replaces it. Keys and values may hold any bytes.
//
// A file that cannot be parsed is renamed to "<file>.corrupt-<n>" (the first unused n from 1),
// a warning is logged and the store starts empty. If it cannot be moved aside, nothing is
// written over it for the rest of the run (Save fails) so that it is never lost.
//
// Thread-safe, though the game calls it from the main thread.

#include <string>
#include <string_view>

namespace rt {

class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes the file when something changed since the last write; true when the file holds the
  // store afterwards. Failures are logged.
  static bool Save();

  // Where the file is; takes effect at the next load (call before first use, or Reset first).
  static void SetFilePath(const std::string& path);
  static std::string FilePath();
  // Forgets the store without saving, as a restart would; the next call loads the file again.
  // The file path goes back to the default.
  static void Reset();
};

}  // namespace rt
