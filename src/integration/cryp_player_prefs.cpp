/*
 * Turns typed settings into text, seals the text and files it in the engine's preferences under a
 * hashed name. The typed setters all end in SetSecurityValue and the typed getters start from
 * GetSecurityValue, so sealing and checking happen in one place. Both take their working keys from
 * LoadKeys, which fills one shared cache on first use. The setters do not call Save; a caller that
 * wants its changes written out does so itself.
 */
#include "integration/cryp_player_prefs.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "platform/ov_secret_store.h"
#include "runtime/base/base64.h"
#include "runtime/base/crypto_random.h"
#include "runtime/base/hex.h"
#include "runtime/base/text.h"
#include "runtime/engine/log.h"
#include "runtime/engine/preferences.h"
#include "runtime/sdk/sealed_box.h"
#include "assets/qm_reset_stage.h"

namespace {

// Two separate working keys, so hashing a name and sealing a value do not share one.
struct Keys {
  rt::Bytes name;
  rt::Bytes value;
};

std::optional<Keys>& Cached() {
  static std::optional<Keys> keys;
  return keys;
}

// The installation key, made on first use; its two working keys are derived once.
const Keys& LoadKeys() {
  std::optional<Keys>& cached = Cached();
  if (cached) return *cached;
  rt::Bytes master;
  // A stored entry counts only if it decodes and has exactly the seal key's length. Anything else
  // leads to a new key, under which earlier entries are no longer found, because their names hash
  // differently.
  if (auto stored = rt::Base64Decode(OVSecretStore::Get(CrypPlayerPrefs::kKeyEntry));
      stored && stored->size() == rt::sdk::kSealKeySize) {
    master = std::move(*stored);
  } else {
    master = rt::CryptoRandom::Bytes(rt::sdk::kSealKeySize).value_or(rt::Bytes());
    if (master.size() != rt::sdk::kSealKeySize) {
      rt::Debug::LogError("CrypPlayerPrefs: no random key; values are not kept");
      master.assign(rt::sdk::kSealKeySize, 0);
    } else if (!OVSecretStore::Set(CrypPlayerPrefs::kKeyEntry, rt::Base64Encode(master))) {
      rt::Debug::LogWarning("CrypPlayerPrefs: the key could not be stored; values last this run");
    }
  }
  // The labels "name" and "value" are part of the storage format: changing either one cuts off the
  // entries already written.
  cached = Keys{rt::sdk::HmacSha256(master, rt::AsBytes("name")),
                rt::sdk::HmacSha256(master, rt::AsBytes("value"))};
  return *cached;
}

template <class T>
std::optional<T> ParseWhole(const std::string& text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be a number in range: "12x" stops at the x, "" has no digits, and
  // "2147483648" overflows an int32_t. All three give nullopt.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::string CrypPlayerPrefs::StoredName(const std::string& strKey) {
  return rt::ToHexLower(rt::sdk::HmacSha256(LoadKeys().name, rt::AsBytes(strKey)));
}

void CrypPlayerPrefs::SetSecurityValue(const std::string& strKey, const std::string& strValue) {
  const std::string name = StoredName(strKey);
  std::optional<rt::Bytes> sealed =
      rt::sdk::Seal(LoadKeys().value, rt::AsBytes(strValue), rt::AsBytes(name));
  // On failure the entry's earlier value stays as it was.
  if (!sealed) {
    rt::Debug::LogError("CrypPlayerPrefs: a value could not be sealed");
    return;
  }
  rt::PlayerPrefs::SetString(name, rt::Base64Encode(*sealed));
}

std::string CrypPlayerPrefs::GetSecurityValue(const std::string& strKey) {
  const std::string name = StoredName(strKey);
  const std::string stored = rt::PlayerPrefs::GetString(name);
  // Returns before the check, so that an empty entry is not logged as a failed one.
  if (stored.empty()) return {};
  std::optional<rt::Bytes> bytes = rt::Base64Decode(stored);
  std::optional<rt::Bytes> plain =
      bytes ? rt::sdk::Open(LoadKeys().value, *bytes, rt::AsBytes(name)) : std::nullopt;
  if (!plain) {
    rt::Debug::LogWarning("CrypPlayerPrefs: a stored value failed its check and reads as absent");
    return {};
  }
  return rt::BytesToString(*plain);
}

void CrypPlayerPrefs::SetString(const std::string& strKey, const std::string& strValue) {
  SetSecurityValue(strKey, strValue);
}
void CrypPlayerPrefs::SetInt(const std::string& strKey, int32_t nValue) {
  SetSecurityValue(strKey, std::to_string(nValue));
}
void CrypPlayerPrefs::SetLong(const std::string& strKey, int64_t lValue) {
  SetSecurityValue(strKey, std::to_string(lValue));
}
void CrypPlayerPrefs::SetFloat(const std::string& strKey, float fValue) {
  char text[32];
  // Nine significant digits bring any finite float back exactly: 0.1f is written as 0.100000001
  // and reads back as the same float.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(fValue));
  SetSecurityValue(strKey, text);
}
void CrypPlayerPrefs::SetBool(const std::string& strKey, bool bValue) {
  SetSecurityValue(strKey, bValue ? "True" : "False");
}

std::string CrypPlayerPrefs::GetString(const std::string& strKey,
                                       const std::string& strDefaultValue) {
  std::string value = GetSecurityValue(strKey);
  // A stored empty text also gives the default.
  return value.empty() ? strDefaultValue : value;
}
int32_t CrypPlayerPrefs::GetInt(const std::string& strKey, int32_t nDefaultValue) {
  return ParseWhole<int32_t>(GetSecurityValue(strKey)).value_or(nDefaultValue);
}
int64_t CrypPlayerPrefs::GetLong(const std::string& strKey, int64_t lDefaultValue) {
  return ParseWhole<int64_t>(GetSecurityValue(strKey)).value_or(lDefaultValue);
}
float CrypPlayerPrefs::GetFloat(const std::string& strKey, float fDefaultValue) {
  const std::string text = GetSecurityValue(strKey);
  // strtof on an empty text would end where the text ends and pass the test below as 0, hiding the
  // default.
  if (text.empty()) return fDefaultValue;
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  return end == text.c_str() + text.size() ? value : fDefaultValue;
}
bool CrypPlayerPrefs::GetBool(const std::string& strKey, bool bDefaultValue) {
  const std::string text = GetSecurityValue(strKey);
  if (text.empty()) return bDefaultValue;
  std::string lower;
  // Lowers ASCII letters only: 'T' (84) becomes 't' (116), so "True" as SetBool writes it matches.
  for (char c : text) lower.push_back(static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c));
  if (lower == "true") return true;
  if (lower == "false") return false;
  return bDefaultValue;
}

bool CrypPlayerPrefs::IsExist(const std::string& strKey) {
  // Opens the value, so an entry that fails its check is false here while HasKey still reports it.
  return !GetSecurityValue(strKey).empty();
}
bool CrypPlayerPrefs::HasKey(const std::string& strKey) {
  return rt::PlayerPrefs::HasKey(StoredName(strKey));
}
void CrypPlayerPrefs::DeleteKey(const std::string& strKey) {
  rt::PlayerPrefs::DeleteKey(StoredName(strKey));
}
void CrypPlayerPrefs::DeleteAll() { rt::PlayerPrefs::DeleteAll(); }
void CrypPlayerPrefs::Save() { rt::PlayerPrefs::Save(); }

// The next LoadKeys call reads the secret store again.
void CrypPlayerPrefs::ResetForTests() { Cached().reset(); }
RT_GLOBAL_RESET(kQmResetStageIntegration, "CrypPlayerPrefs::ResetForTests", &CrypPlayerPrefs::ResetForTests)
