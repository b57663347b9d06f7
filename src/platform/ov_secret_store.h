#pragma once
// The store of the platform identity (account and auth data: tokens, ovt and secrets), kept
// apart from the ordinary preferences: one JSON file of text values that only the user can
// read (mode 0600), rewritten whole by atomic replace on every change. Its values are never
// logged. Thread-safe.

#include <optional>
#include <string>
#include <string_view>

class OVSecretStore {
 public:
  // The stored text; the empty text when there is none.
  static std::string Get(std::string_view key);
  // Stores and writes the file at once; false when the file could not be written (the value
  // then stays in memory for this run).
  static bool Set(std::string_view key, std::string_view value);
  static bool Erase(std::string_view key);
  static bool HasKey(std::string_view key);

  // Default: <persistent data folder>/orvik_identity.json. Takes effect at the next load.
  static void SetFilePath(std::string path);
  static std::string FilePath();
  // Forgets the loaded store and the path override, as a restart would.
  static void Reset();
};
