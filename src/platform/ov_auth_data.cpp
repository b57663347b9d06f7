/*
 * Keeps the platform identity in dictionaries and moves it to and from the secret store. Getters
 * read the dictionary on each call, so an object built here and one loaded from the store behave
 * alike. Saving serialises the dictionary under a key made from the configuration; loading parses
 * it back, wraps it and returns it only if IsValid accepts it. Both classes share the file's
 * helpers and differ in key prefix and in what counts as valid: the login data expires, the
 * account does not.
 */
#include "platform/ov_auth_data.h"

#include <charconv>

#include "platform/ov_configuration.h"
#include "platform/ov_debug.h"
#include "platform/ov_json.h"
#include "platform/ov_secret_store.h"
#include "runtime/base/clock.h"

namespace {

std::optional<std::string> Text(const OVObject& o, const char* key) {
  return SKObjectExt::GetValueOrDefault<std::optional<std::string>>(o, key, std::nullopt);
}

bool Filled(const std::optional<std::string>& text) { return text && !text->empty(); }

// These words are part of the storage key, so changing one leaves records saved under the old word
// unreachable. Types other than Alpha and Beta share LIVE.
std::string ServerTypeWord(OVConfiguration::OVServerType type) {
  switch (type) {
    case OVConfiguration::OVServerType::Alpha: return "ALPHA";
    case OVConfiguration::OVServerType::Beta: return "BETA";
    default: return "LIVE";
  }
}

// Bound to the session's endpoint as well: pointed at another server, the client finds no
// identity to replay to it.
std::string KeyOf(const char* prefix, const OVConfiguration& c) {
  std::optional<OVEndpoint> endpoint = OVParseEndpoint(c.sessionUrl().value_or(""));
  // With prefix P_, zone z, a live server, app id a and a session url that does not parse, the key
  // is P_z_LIVE_a@; absent parts count as empty text.
  return std::string(prefix) + c.serverZone().value_or("") + "_" + ServerTypeWord(c.serverType()) +
         "_" + c.appId().value_or("") + "@" + (endpoint ? endpoint->ToString() : "");
}

int64_t NowMilliseconds() {
  return rt::Clock::Current()->UtcNow().ToUnixTimeMilliseconds();
}

// False without a dictionary or with no text to store; the store is then not touched and an
// earlier record under the key stays.
bool SaveRecord(const OVObject& record, const std::string& key) {
  if (!record.GetDictionary()) return false;
  std::optional<std::string> text = record.AsJson(true);
  if (!text || text->empty()) return false;
  return OVSecretStore::Set(key, *text);
}

// A missing record and one that does not parse both give null, so callers see a damaged record as
// no record.
OVDictionaryPtr LoadRecord(const std::string& key) {
  std::string text = OVSecretStore::Get(key);
  if (text.empty()) return nullptr;
  OVJsonParseResult parsed = OVJson::Parse(text);  // quiet: the text is a credential
  if (!parsed.value) return nullptr;
  return parsed.value->AsDictionary();
}

}  // namespace

// ---- OVAuthData ----

OVAuthData::OVAuthData(std::string playerId, std::string orvikAccessToken, int64_t expiryTime)
    : OVObject(MakeOVDictionary()) {
  Set(keyPlayerId, std::move(playerId));
  Set(keyOrvikAccessToken, std::move(orvikAccessToken));
  Set(keyExpiryTime, expiryTime);
}

std::optional<std::string> OVAuthData::playerId() const { return Text(*this, keyPlayerId); }
std::optional<std::string> OVAuthData::orvikAccessToken() const {
  return Text(*this, keyOrvikAccessToken);
}
void OVAuthData::SetOrvikAccessToken(std::string token) {
  Set(keyOrvikAccessToken, std::move(token));
}
// A missing expiry reads as 0, which IsValid takes as long past.
int64_t OVAuthData::expiryTime() const {
  return SKObjectExt::GetValueOrDefault<int64_t>(*this, keyExpiryTime, 0);
}
void OVAuthData::SetExpiryTime(int64_t expiryTime) { Set(keyExpiryTime, expiryTime); }

// The expiry instant itself is already too late: with an expiry of 1000, a clock at 999 passes and
// one at 1000 does not.
bool OVAuthData::IsValid() const {
  return Filled(playerId()) && Filled(orvikAccessToken()) && NowMilliseconds() < expiryTime();
}

int64_t OVAuthData::MillisecondsToExpiry() const { return expiryTime() - NowMilliseconds(); }

std::string OVAuthData::StorageKey(const OVConfiguration& configuration) {
  return KeyOf("ORVIK_VELKA_AUTHDATA_", configuration);
}

// Needs a current configuration, since the pointer is dereferenced here; the other storage
// overloads that take no configuration do the same.
bool OVAuthData::SaveToPersistentStorage() const {
  return SaveToPersistentStorage(*OVConfiguration::Current());
}
bool OVAuthData::SaveToPersistentStorage(const OVConfiguration& configuration) const {
  return SaveRecord(*this, StorageKey(configuration));
}

std::optional<OVAuthData> OVAuthData::LoadFromPersistentStorage() {
  return LoadFromPersistentStorage(*OVConfiguration::Current());
}
std::optional<OVAuthData> OVAuthData::LoadFromPersistentStorage(const OVConfiguration& config) {
  OVDictionaryPtr dictionary = LoadRecord(StorageKey(config));
  if (!dictionary) return std::nullopt;
  OVAuthData data(dictionary);
  // An expired or incomplete record is reported as none but is not erased here.
  if (!data.IsValid()) return std::nullopt;
  return data;
}

void OVAuthData::RemovePersistentStorage() {
  RemovePersistentStorage(*OVConfiguration::Current());
}
void OVAuthData::RemovePersistentStorage(const OVConfiguration& configuration) {
  OVSecretStore::Erase(StorageKey(configuration));
}

// ---- OVAccount ----

std::optional<std::string> OVAccount::idpCode() const { return Text(*this, keyIdpCode); }
std::optional<std::string> OVAccount::userId() const { return Text(*this, keyUserId); }
void OVAccount::SetUserId(std::string userId) { Set(keyUserId, std::move(userId)); }
std::optional<std::string> OVAccount::accessToken() const { return Text(*this, keyAccessToken); }
std::optional<std::string> OVAccount::publicKeyUrl() const {
  return Text(*this, keyPublicKeyUrl);
}
std::optional<std::string> OVAccount::signature() const { return Text(*this, keySignature); }
std::optional<std::string> OVAccount::salt() const { return Text(*this, keySalt); }
std::optional<std::string> OVAccount::gspAppId() const { return Text(*this, keyGspAppId); }
std::optional<std::string> OVAccount::gspAppSecret() const {
  return Text(*this, keyGspAppSecret);
}

uint64_t OVAccount::timestamp() const {
  // The number may be held as a 64-bit integer, a 32-bit integer or text, so each form is tried; a
  // negative one is accepted in none of them and ends in the log and 0.
  std::optional<OVValue> value = Item(keyTimestamp);
  if (value) {
    if (const int64_t* v = value->AsInt64(); v && *v >= 0) return static_cast<uint64_t>(*v);
    if (const int32_t* v = value->AsInt32(); v && *v >= 0) return static_cast<uint64_t>(*v);
    if (const std::string* text = value->AsString()) {
      uint64_t parsed = 0;
      auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), parsed);
      // The whole text must be digits that fit: "12" gives 12, while "12x", "-5" and a number past
      // 64 bits are refused.
      if (error == std::errc() && end == text->data() + text->size() && !text->empty())
        return parsed;
    }
  }
  OVDebug::Exception("OVAccount::timestamp - the stored timestamp is missing or not a number");
  return 0;
}

// Provider code, user id and token are needed for every provider, and two providers need more. A
// code not named here passes on those three alone, and a missing Game Center timestamp does not
// fail the check.
bool OVAccount::IsValid() const {
  if (!Filled(idpCode()) || !Filled(userId()) || !Filled(accessToken())) return false;
  if (*idpCode() == OVIdpCode::AppleGameCenter)
    return Filled(publicKeyUrl()) && Filled(signature()) && Filled(salt());
  if (*idpCode() == OVIdpCode::GSP) return Filled(gspAppId()) && Filled(gspAppSecret());
  return true;
}

namespace {
// Refuses an empty id or token, so an account made here meets IsValid's common part, which for
// Device, Facebook and Steam is all of it.
std::optional<OVAccount> Simple(const char* idp, const std::string& userId,
                                const std::string& accessToken) {
  if (userId.empty() || accessToken.empty()) return std::nullopt;
  OVAccount account(MakeOVDictionary());
  account.Set(OVAccount::keyIdpCode, idp);
  account.Set(OVAccount::keyUserId, userId);
  account.Set(OVAccount::keyAccessToken, accessToken);
  return account;
}
}  // namespace

std::optional<OVAccount> OVAccount::CreateDeviceAccount(const std::string& userId,
                                                        const std::string& accessToken) {
  return Simple(OVIdpCode::Device, userId, accessToken);
}
std::optional<OVAccount> OVAccount::CreateFacebookAccount(const std::string& userId,
                                                          const std::string& accessToken) {
  return Simple(OVIdpCode::Facebook, userId, accessToken);
}
std::optional<OVAccount> OVAccount::CreateSteamAccount(const std::string& userId,
                                                       const std::string& accessToken) {
  return Simple(OVIdpCode::Steam, userId, accessToken);
}
std::optional<OVAccount> OVAccount::CreateGSPAccount(const std::string& userId,
                                                     const std::string& accessToken,
                                                     const std::string& gspAppId,
                                                     const std::string& gspAppSecret) {
  if (gspAppId.empty() || gspAppSecret.empty()) return std::nullopt;
  std::optional<OVAccount> account = Simple(OVIdpCode::GSP, userId, accessToken);
  if (!account) return std::nullopt;
  account->Set(keyGspAppId, gspAppId);
  account->Set(keyGspAppSecret, gspAppSecret);
  return account;
}
std::optional<OVAccount> OVAccount::CreateAppleGameCenterAccount(
    const std::string& userId, const std::string& publicKeyUrl, const std::string& signature,
    const std::string& salt, uint64_t timestamp) {
  if (userId.empty() || publicKeyUrl.empty() || signature.empty() || salt.empty())
    return std::nullopt;
  OVAccount account(MakeOVDictionary());
  account.Set(keyIdpCode, OVIdpCode::AppleGameCenter);
  account.Set(keyUserId, userId);
  // No token is passed in, yet IsValid requires one, so the parts are joined: url u, signature g,
  // salt t and timestamp 7 give u^g^t^7. They are also stored singly below, because IsValid and
  // ToString read them that way.
  account.Set(keyAccessToken,
              publicKeyUrl + "^" + signature + "^" + salt + "^" + std::to_string(timestamp));
  account.Set(keyPublicKeyUrl, publicKeyUrl);
  account.Set(keySignature, signature);
  account.Set(keySalt, salt);
  account.Set(keyTimestamp, static_cast<int64_t>(timestamp));
  return account;
}

std::string OVAccount::ToString() const {
  auto member = [](const char* name, const std::optional<std::string>& v) {
    return std::string("\"") + name + "\":\"" + v.value_or("") + "\"";
  };
  std::string idp = idpCode().value_or("");
  std::string text = "{" + member("idpCode", idpCode()) + "," + member("userId", userId());
  // Game Center shows the single parts in place of the joined token. A device account reads
  // {"idpCode":"od3","userId":"u","accessToken":"t"}.
  if (idp == OVIdpCode::AppleGameCenter) {
    text += "," + member("publicKeyUrl", publicKeyUrl()) + "," + member("signature", signature()) +
            "," + member("salt", salt()) + ",\"timestamp\":" + std::to_string(timestamp());
  } else if (idp == OVIdpCode::GSP) {
    text += "," + member("accessToken", accessToken()) + "," + member("gspAppId", gspAppId()) +
            "," + member("gspAppSecret", gspAppSecret());
  } else {
    text += "," + member("accessToken", accessToken());
  }
  return text + "}";
}

// The prefix differs from the login data's, so both records can exist for one configuration.
std::string OVAccount::StorageKey(const OVConfiguration& configuration) {
  return KeyOf("ORVIK_VELKA_ACCOUNT_V2_", configuration);
}

bool OVAccount::SaveToPersistentStorage() const {
  return SaveToPersistentStorage(*OVConfiguration::Current());
}
bool OVAccount::SaveToPersistentStorage(const OVConfiguration& configuration) const {
  return SaveRecord(*this, StorageKey(configuration));
}

std::optional<OVAccount> OVAccount::LoadFromPersistentStorage() {
  return LoadFromPersistentStorage(*OVConfiguration::Current());
}
std::optional<OVAccount> OVAccount::LoadFromPersistentStorage(const OVConfiguration& config) {
  OVDictionaryPtr dictionary = LoadRecord(StorageKey(config));
  if (!dictionary) return std::nullopt;
  OVAccount account(dictionary);
  // Checks the fields alone: with no expiry, an account can still load after the login data saved
  // beside it has run out.
  if (!account.IsValid()) return std::nullopt;
  return account;
}

void OVAccount::RemovePersistentStorage() { RemovePersistentStorage(*OVConfiguration::Current()); }
void OVAccount::RemovePersistentStorage(const OVConfiguration& configuration) {
  // Removes the record of this configuration only; those of other zones, server types, apps or
  // endpoints stay.
  OVSecretStore::Erase(StorageKey(configuration));
}
