#pragma once
// The platform client's configuration: OVConfigSetting is the settings asset shipped with the
// application ("OrvikConfiguration", a JSON data file read at start-up, so no credential lives
// in code); OVConfiguration is the run-time record built once from it, with the endpoints of
// the chosen environment.
//
// Plain (unencrypted) transports are refused unless the asset allows them
// ("_allowPlainTransport": true), which a loopback test setup does. The asset may also name its
// own endpoints ("_infodeskUrl", "_sessionUrl", "_openApiUrl"), which then replace the
// built-in ones of the environment. "_deviceIdKey" is the Base64 key (16 bytes) under which the
// device's id is encrypted into the device id that requests carry.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ov_debug.h"
#include "platform/ov_object.h"

class OVConfigSetting {
 public:
  // Loaded on first read from AssetPath(); a missing or unreadable asset gives empty values.
  static OVConfigSetting* instance();
  // Where the asset is read from: by default <Application data folder>/OrvikConfiguration.json.
  static void SetAssetPath(std::string path);
  static std::string AssetPath();
  // Forgets the loaded asset (the next read loads it again) and the path override.
  static void Reset();
  // Reads one asset file; none when it is missing or is not a JSON object.
  static std::optional<OVConfigSetting> LoadFromFile(const std::string& path);

  int isUse = 0;
  std::string appId, appSecret, appVersion, market, debugLevel, serverType;
  std::string bundleId, iosSdkPath, aosBundleId;
  bool allowPlainTransport = false;
  std::string infodeskUrl, sessionUrl, openApiUrl;  // empty: the built-in endpoint
  std::string deviceIdKey;
  // Hosts reached over plain http/ws besides loopback ones ("_plainTransportHosts"), and the
  // game-server hosts a remote option may name besides the session's own
  // ("_gameServerHosts").
  std::vector<std::string> plainTransportHosts, gameServerHosts;
  // Deployment values of the client beside the platform's: the blocked-word cache's pass phrase
  // ("_aesPassword"), the attribution app token ("_attributionAppToken") and the customer-support
  // install values ("_supportApiKey", "_supportDomain", "_supportAppId"). Public, scope-limited
  // ids, never logged.
  std::string aesPassword, attributionAppToken, supportApiKey, supportDomain, supportAppId;
};

class OVConfiguration : public OVObject {
 public:
  enum class OVServerType { Alpha = 0, Beta = 1, Live = 2 };
  using OVDebugLevel = ::OVDebugLevel;

  static constexpr const char* keyAppId = "appId";
  static constexpr const char* keyAppSecret = "appSecret";
  static constexpr const char* keyAppVersion = "appVersion";
  static constexpr const char* keyMarket = "market";
  static constexpr const char* keyDebugLevel = "debugLevel";
  static constexpr const char* keyServerType = "serverType";
  static constexpr const char* keyServerZone = "serverZone";
  static constexpr const char* keyInfodeskUrl = "infodeskUrl";
  static constexpr const char* keySessionUrl = "sessionUrl";
  static constexpr const char* keyOpenApiUrl = "openApiUrl";
  static constexpr const char* keyAllowPlainTransport = "allowPlainTransport";
  static constexpr const char* keyPlainTransportHosts = "plainTransportHosts";
  static constexpr const char* keyGameServerHosts = "gameServerHosts";
  static constexpr const char* currentServerZone = "global";

  static const char* const infodeskUrlKRAlpha;
  static const char* const sessionUrlKRAlpha;
  static const char* const openApiUrlKRAlpha;
  static const char* const infodeskUrlKRBeta;
  static const char* const sessionUrlKRBeta;
  static const char* const openApiUrlKRBeta;
  static const char* const infodeskUrlKRLive;
  static const char* const sessionUrlKRLive;
  static const char* const openApiUrlKRLive;

  // From OVConfigSetting::instance(); sets the log level and the plain-transport policy.
  OVConfiguration();
  OVConfiguration(OVServerType serverType, std::string appId, std::string appSecret,
                  std::string appVersion, std::string market, OVDebugLevel debugLevel);
  explicit OVConfiguration(OVDictionaryPtr dictionary);

  std::optional<std::string> appId() const;
  std::optional<std::string> appSecret() const;
  std::optional<std::string> appVersion() const;
  std::optional<std::string> market() const;
  OVDebugLevel debugLevel() const;
  OVServerType serverType() const;
  std::optional<std::string> serverZone() const;
  std::optional<std::string> infodeskUrl() const;
  std::optional<std::string> sessionUrl() const;
  std::optional<std::string> openApiUrl() const;
  bool allowPlainTransport() const;
  std::vector<std::string> plainTransportHosts() const;
  // Whether a game-server address a remote option names may be connected to: its host is the
  // session url's own or one of "gameServerHosts" (ignoring case).
  bool IsGameServerAddressAllowed(std::string_view address) const;

  static std::optional<std::string> InfodeskUrl(int serverType);
  static std::optional<std::string> SessionUrl(int serverType);
  static std::optional<std::string> OpenApiUrl(int serverType);
  static std::optional<std::string> InfodeskUrl(OVServerType t) { return InfodeskUrl(int(t)); }
  static std::optional<std::string> SessionUrl(OVServerType t) { return SessionUrl(int(t)); }
  static std::optional<std::string> OpenApiUrl(OVServerType t) { return OpenApiUrl(int(t)); }

  static std::string GetServerTypeString(OVServerType serverType);
  static OVServerType GetServerTypeFromString(const std::optional<std::string>& text);
  static std::string GetDebugLevelString(OVDebugLevel level);
  static OVDebugLevel GetDebugLevelFromString(const std::optional<std::string>& text);

  // Debug text; the secret appears only masked.
  std::string ToString() const;

  // The process's configuration (the core's): built from the asset on first use.
  static std::shared_ptr<OVConfiguration> Current();
  static void SetCurrent(std::shared_ptr<OVConfiguration> configuration);
  static void ResetCurrent();
};

// The parts of an absolute URL that name its server; the scheme and host in lower case, the
// port filled in from the scheme when the URL has none.
struct OVEndpoint {
  std::string scheme, host;
  int port = 0;
  std::string ToString() const;  // scheme://host:port
};
std::optional<OVEndpoint> OVParseEndpoint(std::string_view url);
bool OVIsLoopbackHost(std::string_view host);

// Whether a URL may be used: TLS schemes (https, wss) always; http and ws only while plain
// transport is allowed (set by the last OVConfiguration built, off by default) and only to a
// loopback host or one the configuration names in "plainTransportHosts".
namespace OVTransportPolicy {
bool IsUrlAllowed(std::string_view url);
// Why a URL is refused (empty when it is allowed).
std::string RefusalReason(std::string_view url);
void SetAllowPlainTransport(bool allow);
bool AllowPlainTransport();
void SetPlainTransportHosts(std::vector<std::string> hosts);
}  // namespace OVTransportPolicy
