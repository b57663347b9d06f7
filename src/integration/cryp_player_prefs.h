#pragma once
// Small values kept in the engine's preference store so that they can be neither read nor
// edited by hand: each name is stored as a keyed hash of itself, each value sealed (AES-256-GCM,
// a fresh random nonce per write, an integrity tag bound to the stored name). The key is made
// at random once per installation and kept in the platform secret store, never in the build or
// the preferences. A value that fails its check (edited, copied from another entry, written
// under another key) reads as absent, as a stored empty text does.
// Class-wide operations; main thread.

#include <cstdint>
#include <string>

class CrypPlayerPrefs {
 public:
  static void SetSecurityValue(const std::string& strKey, const std::string& strValue);
  // The stored value when it opens and checks; else the empty text.
  static std::string GetSecurityValue(const std::string& strKey);

  static void SetString(const std::string& strKey, const std::string& strValue);
  static void SetInt(const std::string& strKey, int32_t nValue);
  static void SetLong(const std::string& strKey, int64_t lValue);
  static void SetFloat(const std::string& strKey, float fValue);
  static void SetBool(const std::string& strKey, bool bValue);

  static std::string GetString(const std::string& strKey, const std::string& strDefaultValue = "");
  static int32_t GetInt(const std::string& strKey, int32_t nDefaultValue = 0);
  static int64_t GetLong(const std::string& strKey, int64_t lDefaultValue = 0);
  static float GetFloat(const std::string& strKey, float fDefaultValue = 0);
  static bool GetBool(const std::string& strKey, bool bDefaultValue = false);

  static bool IsExist(const std::string& strKey);
  // An entry under the hashed name exists, whatever its value.
  static bool HasKey(const std::string& strKey);
  static void DeleteKey(const std::string& strKey);
  // Every entry of the preference store, sealed or not.
  static void DeleteAll();
  static void Save();

  // The name a key is stored under.
  static std::string StoredName(const std::string& strKey);
  // The secret-store entry that holds the installation key.
  static constexpr const char* kKeyEntry = "CrypPlayerPrefs.key";
  // Forgets the loaded key (tests, with the secret store reset).
  static void ResetForTests();
};
