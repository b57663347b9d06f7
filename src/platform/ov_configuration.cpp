/*
 * Loads the settings asset once, turns it into the keyed record that the rest of the client reads,
 * and picks the endpoints for the chosen environment. Data runs from the JSON file through
 * LoadFromFile into the cached OVConfigSetting, and from there through the default constructor
 * into OVConfiguration::Current(). Building a record also has effects outside it: the log level is
 * set, and the default constructor sets the transport policy too. Two locks guard the two cached
 * objects; Current() holds its own while the constructor takes the other, so code under
 * settingLock must not call Current().
 */
#include "platform/ov_configuration.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/ov_secrets.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/application.h"
#include "assets/qm_reset_stage.h"
#include "runtime/engine/url_endpoint.h"

namespace {

// Guards loadedSetting and assetPathOverride below. It is not recursive, so a function that holds
// it must not call another one here that takes it.
std::mutex settingLock;
std::unique_ptr<OVConfigSetting> loadedSetting;
std::string assetPathOverride;

// A missing key and a value of another type both read as the empty text, so a wrong entry in the
// asset looks like one left out.
std::string TextMember(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Folds only the ASCII letters A to Z and so does not depend on the locale: "Beta" equals "beta",
// while bytes of other letters must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Items that are not texts are skipped and the rest keep their order: ["a", 5, "b"] gives a and b.
// A missing key or a value that is no array gives an empty list.
std::vector<std::string> TextList(const nlohmann::json& object, const char* key) {
  std::vector<std::string> list;
  auto it = object.find(key);
  if (it == object.end() || !it->is_array()) return list;
  for (const auto& item : *it) {
    if (item.is_string()) list.push_back(item.get<std::string>());
  }
  return list;
}

OVValue ListValue(const std::vector<std::string>& texts) {
  OVListPtr list = MakeOVList();
  for (const std::string& text : texts) list->push_back(OVValue(text));
  return OVValue(list);
}

// Same ASCII-only folding as EqualsIgnoreCase, as a copy that can be compared with an already
// lowered host.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

// Host names are deployment values; scheme, port and path are fixed. The session endpoints use
// TLS: a plain WebSocket would carry the secret and the tokens in clear.
const char* const OVConfiguration::infodeskUrlKRAlpha = "https://infodesk-alpha.orvik.net:20170/v2/app";
const char* const OVConfiguration::sessionUrlKRAlpha = "wss://session-alpha.orvik.net:22071/session";
const char* const OVConfiguration::openApiUrlKRAlpha = "https://infodesk-alpha.orvik.net:20370/service";
const char* const OVConfiguration::infodeskUrlKRBeta = "https://infodesk-alpha.orvik.net:20170/v2/app";
const char* const OVConfiguration::sessionUrlKRBeta = "wss://session-alpha.orvik.net:22071/session";
const char* const OVConfiguration::openApiUrlKRBeta = "https://openapi-beta.orvik.net/service";
const char* const OVConfiguration::infodeskUrlKRLive = "https://infodesk.orvik.net:23170/v2/app";
const char* const OVConfiguration::sessionUrlKRLive = "wss://session.orvik.net:23071/session";
const char* const OVConfiguration::openApiUrlKRLive = "https://openapi.orvik.net:23270/service";

std::optional<OVConfigSetting> OVConfigSetting::LoadFromFile(const std::string& path) {
  std::optional<std::string> text = rt::ReadAllText(path);
  if (!text) return std::nullopt;
  // The false argument turns exceptions off: malformed text gives a discarded value, which the
  // next line tests, rather than a throw.
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  OVConfigSetting setting;
  auto isUse = json.find("_isUse");
  // A number with a fraction, a text or a missing entry leaves the default 0.
  if (isUse != json.end() && isUse->is_number_integer()) setting.isUse = isUse->get<int>();
  setting.appId = TextMember(json, "_appId");
  setting.appSecret = TextMember(json, "_appSecret");
  setting.appVersion = TextMember(json, "_appVersion");
  setting.market = TextMember(json, "_market");
  setting.debugLevel = TextMember(json, "_debugLevel");
  setting.serverType = TextMember(json, "_serverType");
  setting.bundleId = TextMember(json, "_bundleId");
  setting.iosSdkPath = TextMember(json, "_iosSdkPath");
  setting.aosBundleId = TextMember(json, "_aosBundleId");
  auto plain = json.find("_allowPlainTransport");
  // Only a JSON true switches this on; the text "true" or the number 1 reads as false, so a
  // mistyped entry keeps plain transport refused.
  setting.allowPlainTransport = plain != json.end() && plain->is_boolean() && plain->get<bool>();
  setting.infodeskUrl = TextMember(json, "_infodeskUrl");
  setting.sessionUrl = TextMember(json, "_sessionUrl");
  setting.openApiUrl = TextMember(json, "_openApiUrl");
  setting.deviceIdKey = TextMember(json, "_deviceIdKey");
  setting.plainTransportHosts = TextList(json, "_plainTransportHosts");
  setting.gameServerHosts = TextList(json, "_gameServerHosts");
  setting.aesPassword = TextMember(json, "_aesPassword");
  setting.attributionAppToken = TextMember(json, "_attributionAppToken");
  setting.supportApiKey = TextMember(json, "_supportApiKey");
  setting.supportDomain = TextMember(json, "_supportDomain");
  setting.supportAppId = TextMember(json, "_supportAppId");
  return setting;
}

// The pointer stays owned by loadedSetting and is valid until Reset() destroys the object, so
// callers should read from it and not store it. The lock covers the loading, not later reads
// through the pointer.
OVConfigSetting* OVConfigSetting::instance() {
  std::lock_guard<std::mutex> guard(settingLock);
  if (!loadedSetting) {
    // The path is worked out here and not through AssetPath(), which takes the same lock and would
    // block on it.
    std::string path = assetPathOverride.empty()
                           ? rt::Application::DataPath() + "/OrvikConfiguration.json"
                           : assetPathOverride;
    std::optional<OVConfigSetting> setting = LoadFromFile(path);
    // A failed load is cached as well, as default values: a file that appears later is not seen
    // until Reset().
    loadedSetting = std::make_unique<OVConfigSetting>(setting ? *setting : OVConfigSetting());
  }
  return loadedSetting.get();
}

// Takes effect at the next load only, so it has to be called before the first instance() or after
// a Reset(). An empty path brings the default location back.
void OVConfigSetting::SetAssetPath(std::string path) {
  std::lock_guard<std::mutex> guard(settingLock);
  assetPathOverride = std::move(path);
}

std::string OVConfigSetting::AssetPath() {
  std::lock_guard<std::mutex> guard(settingLock);
  return assetPathOverride.empty() ? rt::Application::DataPath() + "/OrvikConfiguration.json"
                                   : assetPathOverride;
}

// Pointers handed out by instance() dangle after this. The override goes too, so a caller that
// wants its own path again must set it after the reset. The configuration held by
// OVConfiguration::Current() is not touched here.
void OVConfigSetting::Reset() {
  std::lock_guard<std::mutex> guard(settingLock);
  loadedSetting.reset();
  assetPathOverride.clear();
}
RT_GLOBAL_RESET(kQmResetStagePlatform, "OVConfigSetting::Reset", &OVConfigSetting::Reset)

OVConfiguration::OVConfiguration() : OVObject(MakeOVDictionary()) {
  // The first read loads the asset, under settingLock.
  const OVConfigSetting& setting = *OVConfigSetting::instance();
  Set(keyAppId, setting.appId);
  Set(keyAppSecret, setting.appSecret);
  Set(keyAppVersion, setting.appVersion);
  Set(keyMarket, setting.market);
  Set(keyDebugLevel, setting.debugLevel);
  Set(keyServerZone, currentServerZone);
  // Must be set before serverType() below, which reads this key back: "Beta" in the asset gives
  // type 1, while an empty or unknown text gives 2, the live environment.
  Set(keyServerType, setting.serverType);
  int type = static_cast<int>(serverType());
  // The dereference needs no check, because GetServerTypeFromString yields only Alpha, Beta or
  // Live, and each has a built-in URL. Each of the three endpoints is replaced on its own, so an
  // asset may name just one and keep the built-in others.
  Set(keyInfodeskUrl, setting.infodeskUrl.empty() ? *InfodeskUrl(type) : setting.infodeskUrl);
  Set(keySessionUrl, setting.sessionUrl.empty() ? *SessionUrl(type) : setting.sessionUrl);
  Set(keyOpenApiUrl, setting.openApiUrl.empty() ? *OpenApiUrl(type) : setting.openApiUrl);
  Set(keyAllowPlainTransport, setting.allowPlainTransport);
  Set(keyPlainTransportHosts, ListValue(setting.plainTransportHosts));
  Set(keyGameServerHosts, ListValue(setting.gameServerHosts));
  // Reads the level back from the key set above, so an unknown text has already become None. This
  // and the policy calls below are process-wide: the last record built from the asset decides for
  // all users.
  OVDebug::SetLogLevel(debugLevel());
  OVTransportPolicy::SetAllowPlainTransport(setting.allowPlainTransport);
  OVTransportPolicy::SetPlainTransportHosts(setting.plainTransportHosts);
}

OVConfiguration::OVConfiguration(OVServerType type, std::string appId, std::string appSecret,
                                 std::string appVersion, std::string market,
                                 OVDebugLevel level)
    : OVObject(MakeOVDictionary()) {
  // Builds the record from arguments and does not read the asset. The server zone, plain-transport
  // and host-list keys stay unset, so their accessors give none, false or empty lists, and the
  // transport policy keeps whatever it was set to before.
  Set(keyAppId, std::move(appId));
  Set(keyAppSecret, std::move(appSecret));
  Set(keyAppVersion, std::move(appVersion));
  Set(keyMarket, std::move(market));
  Set(keyDebugLevel, GetDebugLevelString(level));
  Set(keyServerType, GetServerTypeString(type));
  // A value outside the three environments has no built-in URL; its endpoint key is then left out.
  if (auto url = InfodeskUrl(type)) Set(keyInfodeskUrl, *url);
  if (auto url = SessionUrl(type)) Set(keySessionUrl, *url);
  if (auto url = OpenApiUrl(type)) Set(keyOpenApiUrl, *url);
  // The parameter is called level so that debugLevel() here still names the member function.
  OVDebug::SetLogLevel(debugLevel());
}

// Wraps a ready-made record as it is: no defaults are filled in, and neither the log level nor the
// transport policy changes.
OVConfiguration::OVConfiguration(OVDictionaryPtr dictionary) : OVObject(std::move(dictionary)) {}

namespace {
// Missing keys give nullopt through the default, so the accessors below can tell an absent value
// from an empty text.
std::optional<std::string> Text(const OVObject& o, const char* key) {
  return SKObjectExt::GetValueOrDefault<std::optional<std::string>>(o, key, std::nullopt);
}
}  // namespace

std::optional<std::string> OVConfiguration::appId() const { return Text(*this, keyAppId); }
std::optional<std::string> OVConfiguration::appSecret() const { return Text(*this, keyAppSecret); }
std::optional<std::string> OVConfiguration::appVersion() const {
  return Text(*this, keyAppVersion);
}
std::optional<std::string> OVConfiguration::market() const { return Text(*this, keyMarket); }
// Stored as text and parsed at each call; a missing key gives None.
OVDebugLevel OVConfiguration::debugLevel() const {
  return GetDebugLevelFromString(Text(*this, keyDebugLevel));
}
// Parsed at each call as well; a record without the key counts as Live.
OVConfiguration::OVServerType OVConfiguration::serverType() const {
  return GetServerTypeFromString(Text(*this, keyServerType));
}
std::optional<std::string> OVConfiguration::serverZone() const {
  return Text(*this, keyServerZone);
}
std::optional<std::string> OVConfiguration::infodeskUrl() const {
  return Text(*this, keyInfodeskUrl);
}
std::optional<std::string> OVConfiguration::sessionUrl() const {
  return Text(*this, keySessionUrl);
}
std::optional<std::string> OVConfiguration::openApiUrl() const {
  return Text(*this, keyOpenApiUrl);
}
bool OVConfiguration::allowPlainTransport() const {
  return SKObjectExt::GetValueOrDefault<bool>(*this, keyAllowPlainTransport, false);
}

namespace {
// The record's counterpart of TextList: a missing key, a value that is no list and items that are
// no texts are all passed over without an error.
std::vector<std::string> Texts(const OVObject& o, const char* key) {
  std::vector<std::string> texts;
  std::optional<OVValue> value = o.Item(key);
  OVListPtr list = value ? value->AsList() : nullptr;
  if (!list) return texts;
  for (const OVValue& item : *list) {
    if (const std::string* text = item.AsString()) texts.push_back(*text);
  }
  return texts;
}
}  // namespace

std::vector<std::string> OVConfiguration::plainTransportHosts() const {
  return Texts(*this, keyPlainTransportHosts);
}

// Compares hosts only; scheme and port play no part in the answer. An address that cannot be
// parsed is refused before any comparison, and a session URL that cannot be parsed just leaves the
// configured list to decide.
bool OVConfiguration::IsGameServerAddressAllowed(std::string_view address) const {
  std::optional<OVEndpoint> target = OVParseEndpoint(address);
  if (!target) return false;
  std::optional<OVEndpoint> session = OVParseEndpoint(sessionUrl().value_or(""));
  if (session && session->host == target->host) return true;
  for (const std::string& host : Texts(*this, keyGameServerHosts)) {
    // The parsed host is already in lower case, so the configured one is lowered to match: an
    // entry "Game1" admits the host "game1". Entries are whole host names, without wildcards or
    // ports.
    if (Lower(host) == target->host) return true;
  }
  return false;
}

std::string OVEndpoint::ToString() const {
  // A colon in the host marks an IPv6 literal, which needs brackets so that its last group is not
  // read as the port.
  const bool v6 = host.find(':') != std::string::npos;
  return scheme + "://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

// The engine's reading, which the WebSocket client connects by: the check and the connect see
// one host.
std::optional<OVEndpoint> OVParseEndpoint(std::string_view url) {
  std::optional<rt::UrlEndpoint> parsed = rt::ParseUrlEndpoint(url);
  if (!parsed) return std::nullopt;
  return OVEndpoint{parsed->scheme, parsed->host, parsed->port};
}

bool OVIsLoopbackHost(std::string_view host) { return rt::IsLoopbackHost(host); }

// Takes the plain number, so a value that is no environment can be asked for: 1 gives the beta
// URL, while 3 or -1 gives none. The OVServerType overload casts and ends up here.
std::optional<std::string> OVConfiguration::InfodeskUrl(int serverType) {
  switch (serverType) {
    case 0: return infodeskUrlKRAlpha;
    case 1: return infodeskUrlKRBeta;
    case 2: return infodeskUrlKRLive;
    default: return std::nullopt;
  }
}

std::optional<std::string> OVConfiguration::SessionUrl(int serverType) {
  switch (serverType) {
    case 0: return sessionUrlKRAlpha;
    case 1: return sessionUrlKRBeta;
    case 2: return sessionUrlKRLive;
    default: return std::nullopt;
  }
}

std::optional<std::string> OVConfiguration::OpenApiUrl(int serverType) {
  switch (serverType) {
    case 0: return openApiUrlKRAlpha;
    case 1: return openApiUrlKRBeta;
    case 2: return openApiUrlKRLive;
    default: return std::nullopt;
  }
}

// Gives the spelling that GetServerTypeFromString reads back, so the three types survive the round
// trip through the record. Any other value is written as "live".
std::string OVConfiguration::GetServerTypeString(OVServerType serverType) {
  switch (serverType) {
    case OVServerType::Alpha: return "alpha";
    case OVServerType::Beta: return "beta";
    default: return "live";
  }
}

// Case does not matter, but spaces do: "ALPHA" is Alpha, while " alpha" falls through to Live, as
// does a missing text.
OVConfiguration::OVServerType OVConfiguration::GetServerTypeFromString(
    const std::optional<std::string>& text) {
  if (!text) return OVServerType::Live;
  if (EqualsIgnoreCase(*text, "beta")) return OVServerType::Beta;
  if (EqualsIgnoreCase(*text, "alpha")) return OVServerType::Alpha;
  return OVServerType::Live;
}

std::string OVConfiguration::GetDebugLevelString(OVDebugLevel level) {
  switch (level) {
    case OVDebugLevel::Verbose: return "verbose";
    case OVDebugLevel::Debug: return "debug";
    case OVDebugLevel::Error: return "error";
    default: return "none";
  }
}

// Anything unknown or missing means None, so a misspelt level turns logging down and not up.
OVDebugLevel OVConfiguration::GetDebugLevelFromString(const std::optional<std::string>& text) {
  if (!text) return OVDebugLevel::None;
  if (EqualsIgnoreCase(*text, "verbose")) return OVDebugLevel::Verbose;
  if (EqualsIgnoreCase(*text, "debug")) return OVDebugLevel::Debug;
  if (EqualsIgnoreCase(*text, "error")) return OVDebugLevel::Error;
  return OVDebugLevel::None;
}

// Shows the parsed type and level, not the stored texts: a record with an unknown serverType
// prints "live". Missing texts print as empty quotes.
std::string OVConfiguration::ToString() const {
  auto quoted = [](const std::optional<std::string>& v) { return "\"" + v.value_or("") + "\""; };
  std::string text = "{serverZone:" + quoted(serverZone()) +
                     ",serverType:" + quoted(GetServerTypeString(serverType())) +
                     ",appId:" + quoted(appId()) + ",appSecret:\"***\"" +
                     ",appVersion:" + quoted(appVersion()) + ",market:" + quoted(market()) +
                     ",debugLevel:" + quoted(GetDebugLevelString(debugLevel())) + "}";
  return text;
}

namespace {
// Guards only the shared pointer below, not the fields of the configuration it points to.
std::mutex currentLock;
std::shared_ptr<OVConfiguration> currentConfiguration;
}  // namespace

// Building under the lock makes concurrent first callers share one record. The constructor must
// therefore never call Current() or SetCurrent(), which would wait for this same lock. Callers
// share ownership, so a record they hold outlives a later SetCurrent().
std::shared_ptr<OVConfiguration> OVConfiguration::Current() {
  std::lock_guard<std::mutex> guard(currentLock);
  if (!currentConfiguration) currentConfiguration = std::make_shared<OVConfiguration>();
  return currentConfiguration;
}

// Replaces the pointer only: the log level and transport policy stay as the last constructor left
// them. With null, the next Current() builds a new record from the settings.
void OVConfiguration::SetCurrent(std::shared_ptr<OVConfiguration> configuration) {
  std::lock_guard<std::mutex> guard(currentLock);
  currentConfiguration = std::move(configuration);
}

void OVConfiguration::ResetCurrent() { SetCurrent(nullptr); }

namespace OVTransportPolicy {

// This namespace forwards to the engine's own policy and keeps no copy, so a change made through
// either is seen by both.
std::string RefusalReason(std::string_view url) { return rt::TransportPolicy::RefusalReason(url); }
bool IsUrlAllowed(std::string_view url) { return RefusalReason(url).empty(); }

void SetAllowPlainTransport(bool allow) { rt::TransportPolicy::SetAllowPlain(allow); }

void SetPlainTransportHosts(std::vector<std::string> hosts) {
  rt::TransportPolicy::SetPlainHosts(std::move(hosts));
}
bool AllowPlainTransport() { return rt::TransportPolicy::AllowPlain(); }

}  // namespace OVTransportPolicy
