#pragma once
// The stored platform identity: OVAuthData (what the platform issued at login: player id,
// access token, expiry) and OVAccount (who the player is at an identity provider). Both are
// kept in OVSecretStore, never in the ordinary preferences, under keys that depend on the
// configuration's server zone, server type and app id. Their texts are never logged.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ov_object.h"

class OVConfiguration;

class OVAuthData : public OVObject {
 public:
  static constexpr const char* keyPlayerId = "playerId";
  static constexpr const char* keyOrvikAccessToken = "orvikAccessToken";
  static constexpr const char* keyExpiryTime = "expiryTime";

  OVAuthData() = default;
  OVAuthData(std::string playerId, std::string orvikAccessToken, int64_t expiryTime);
  explicit OVAuthData(OVDictionaryPtr dictionary) : OVObject(std::move(dictionary)) {}

  std::optional<std::string> playerId() const;
  std::optional<std::string> orvikAccessToken() const;
  void SetOrvikAccessToken(std::string token);
  int64_t expiryTime() const;  // milliseconds since 1970 UTC; 0 when missing
  void SetExpiryTime(int64_t expiryTime);

  // Id and token present and the clock (rt::Clock::Current) before the expiry.
  bool IsValid() const;
  // Milliseconds until the expiry by the current clock (negative once passed).
  int64_t MillisecondsToExpiry() const;

  // The configuration defaults to OVConfiguration::Current().
  bool SaveToPersistentStorage() const;
  bool SaveToPersistentStorage(const OVConfiguration& configuration) const;
  static std::optional<OVAuthData> LoadFromPersistentStorage();
  static std::optional<OVAuthData> LoadFromPersistentStorage(const OVConfiguration& config);
  static void RemovePersistentStorage();
  static void RemovePersistentStorage(const OVConfiguration& configuration);

  static std::string StorageKey(const OVConfiguration& configuration);
};

class OVAccount : public OVObject {
 public:
  struct OVIdpCode {
    static constexpr const char* Device = "od3";
    static constexpr const char* Facebook = "facebook";
    static constexpr const char* AppleGameCenter = "agc";
    static constexpr const char* GSP = "s";
    static constexpr const char* Steam = "steam";
  };

  static constexpr const char* keyIdpCode = "idpCode";
  static constexpr const char* keyUserId = "userId";
  static constexpr const char* keyAccessToken = "accessToken";
  static constexpr const char* keyPublicKeyUrl = "publicKeyUrl";
  static constexpr const char* keySignature = "signature";
  static constexpr const char* keySalt = "salt";
  static constexpr const char* keyTimestamp = "timestamp";
  static constexpr const char* keyGspAppId = "gspAppId";
  static constexpr const char* keyGspAppSecret = "gspAppSecret";

  OVAccount() = default;
  explicit OVAccount(OVDictionaryPtr dictionary) : OVObject(std::move(dictionary)) {}

  std::optional<std::string> idpCode() const;
  std::optional<std::string> userId() const;
  void SetUserId(std::string userId);
  std::optional<std::string> accessToken() const;
  std::optional<std::string> publicKeyUrl() const;
  std::optional<std::string> signature() const;
  std::optional<std::string> salt() const;
  std::optional<std::string> gspAppId() const;
  std::optional<std::string> gspAppSecret() const;
  // 0 (after logging) when missing or not convertible to an unsigned 64-bit number.
  uint64_t timestamp() const;

  bool IsValid() const;

  static std::optional<OVAccount> CreateDeviceAccount(const std::string& userId,
                                                      const std::string& accessToken);
  static std::optional<OVAccount> CreateFacebookAccount(const std::string& userId,
                                                        const std::string& accessToken);
  static std::optional<OVAccount> CreateSteamAccount(const std::string& userId,
                                                     const std::string& accessToken);
  static std::optional<OVAccount> CreateGSPAccount(const std::string& userId,
                                                   const std::string& accessToken,
                                                   const std::string& gspAppId,
                                                   const std::string& gspAppSecret);
  static std::optional<OVAccount> CreateAppleGameCenterAccount(const std::string& userId,
                                                               const std::string& publicKeyUrl,
                                                               const std::string& signature,
                                                               const std::string& salt,
                                                               uint64_t timestamp);

  // Diagnostics only: carries tokens, never to be logged.
  std::string ToString() const;

  bool SaveToPersistentStorage() const;
  bool SaveToPersistentStorage(const OVConfiguration& configuration) const;
  static std::optional<OVAccount> LoadFromPersistentStorage();
  static std::optional<OVAccount> LoadFromPersistentStorage(const OVConfiguration& config);
  static void RemovePersistentStorage();
  static void RemovePersistentStorage(const OVConfiguration& configuration);

  static std::string StorageKey(const OVConfiguration& configuration);
};
