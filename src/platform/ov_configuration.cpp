#include "platform/ov_configuration.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/ov_secrets.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/application.h"
#include "assets/qm_reset_stage.h"

namespace {

std::mutex settingLock;
std::unique_ptr<OVConfigSetting> loadedSetting;
std::string assetPathOverride;

std::string TextMember(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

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

std::atomic<bool> plainTransportAllowed{false};
std::mutex plainHostsLock;
std::vector<std::string> plainHosts;  // under plainHostsLock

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
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  OVConfigSetting setting;
  auto isUse = json.find("_isUse");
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

OVConfigSetting* OVConfigSetting::instance() {
  std::lock_guard<std::mutex> guard(settingLock);
  if (!loadedSetting) {
    std::string path = assetPathOverride.empty()
                           ? rt::Application::DataPath() + "/OrvikConfiguration.json"
                           : assetPathOverride;
    std::optional<OVConfigSetting> setting = LoadFromFile(path);
    loadedSetting = std::make_unique<OVConfigSetting>(setting ? *setting : OVConfigSetting());
  }
  return loadedSetting.get();
}

void OVConfigSetting::SetAssetPath(std::string path) {
  std::lock_guard<std::mutex> guard(settingLock);
  assetPathOverride = std::move(path);
}

std::string OVConfigSetting::AssetPath() {
  std::lock_guard<std::mutex> guard(settingLock);
  return assetPathOverride.empty() ? rt::Application::DataPath() + "/OrvikConfiguration.json"
                                   : assetPathOverride;
}

void OVConfigSetting::Reset() {
  std::lock_guard<std::mutex> guard(settingLock);
  loadedSetting.reset();
  assetPathOverride.clear();
}
RT_GLOBAL_RESET(kQmResetStagePlatform, "OVConfigSetting::Reset", &OVConfigSetting::Reset)

OVConfiguration::OVConfiguration() : OVObject(MakeOVDictionary()) {
  const OVConfigSetting& setting = *OVConfigSetting::instance();
  Set(keyAppId, setting.appId);
  Set(keyAppSecret, setting.appSecret);
  Set(keyAppVersion, setting.appVersion);
  Set(keyMarket, setting.market);
  Set(keyDebugLevel, setting.debugLevel);
  Set(keyServerZone, currentServerZone);
  Set(keyServerType, setting.serverType);
  int type = static_cast<int>(serverType());
  Set(keyInfodeskUrl, setting.infodeskUrl.empty() ? *InfodeskUrl(type) : setting.infodeskUrl);
  Set(keySessionUrl, setting.sessionUrl.empty() ? *SessionUrl(type) : setting.sessionUrl);
  Set(keyOpenApiUrl, setting.openApiUrl.empty() ? *OpenApiUrl(type) : setting.openApiUrl);
  Set(keyAllowPlainTransport, setting.allowPlainTransport);
  Set(keyPlainTransportHosts, ListValue(setting.plainTransportHosts));
  Set(keyGameServerHosts, ListValue(setting.gameServerHosts));
  OVDebug::SetLogLevel(debugLevel());
  OVTransportPolicy::SetAllowPlainTransport(setting.allowPlainTransport);
  OVTransportPolicy::SetPlainTransportHosts(setting.plainTransportHosts);
}

OVConfiguration::OVConfiguration(OVServerType type, std::string appId, std::string appSecret,
                                 std::string appVersion, std::string market,
                                 OVDebugLevel level)
    : OVObject(MakeOVDictionary()) {
  Set(keyAppId, std::move(appId));
  Set(keyAppSecret, std::move(appSecret));
  Set(keyAppVersion, std::move(appVersion));
  Set(keyMarket, std::move(market));
  Set(keyDebugLevel, GetDebugLevelString(level));
  Set(keyServerType, GetServerTypeString(type));
  if (auto url = InfodeskUrl(type)) Set(keyInfodeskUrl, *url);
  if (auto url = SessionUrl(type)) Set(keySessionUrl, *url);
  if (auto url = OpenApiUrl(type)) Set(keyOpenApiUrl, *url);
  OVDebug::SetLogLevel(debugLevel());
}

OVConfiguration::OVConfiguration(OVDictionaryPtr dictionary) : OVObject(std::move(dictionary)) {}

namespace {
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
OVDebugLevel OVConfiguration::debugLevel() const {
  return GetDebugLevelFromString(Text(*this, keyDebugLevel));
}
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

bool OVConfiguration::IsGameServerAddressAllowed(std::string_view address) const {
  std::optional<OVEndpoint> target = OVParseEndpoint(address);
  if (!target) return false;
  std::optional<OVEndpoint> session = OVParseEndpoint(sessionUrl().value_or(""));
  if (session && session->host == target->host) return true;
  for (const std::string& host : Texts(*this, keyGameServerHosts)) {
    if (Lower(host) == target->host) return true;
  }
  return false;
}

std::string OVEndpoint::ToString() const {
  const bool v6 = host.find(':') != std::string::npos;
  return scheme + "://" + (v6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

std::optional<OVEndpoint> OVParseEndpoint(std::string_view url) {
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos || schemeEnd == 0) return std::nullopt;
  OVEndpoint endpoint;
  endpoint.scheme = Lower(url.substr(0, schemeEnd));
  std::string_view authority = url.substr(schemeEnd + 3);
  authority = authority.substr(0, authority.find_first_of("/?#"));
  // A user part before "@" names no server: the host is what follows the last one.
  if (size_t at = authority.rfind('@'); at != std::string_view::npos) {
    authority = authority.substr(at + 1);
  }
  std::string_view host = authority;
  std::string_view port;
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = authority.substr(1, close - 1);
    std::string_view rest = authority.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return std::nullopt;
      port = rest.substr(1);
    }
  } else if (size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  if (host.empty()) return std::nullopt;
  endpoint.host = Lower(host);
  if (port.empty()) {
    const std::string& s = endpoint.scheme;
    endpoint.port = s == "https" || s == "wss" ? 443 : s == "http" || s == "ws" ? 80 : 0;
  } else {
    if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string_view::npos) {
      return std::nullopt;
    }
    endpoint.port = std::stoi(std::string(port));
    if (endpoint.port <= 0 || endpoint.port > 65535) return std::nullopt;
  }
  return endpoint;
}

bool OVIsLoopbackHost(std::string_view host) {
  const std::string name = Lower(host);
  if (name == "localhost" || name == "::1" || name == "[::1]") return true;
  // 127.0.0.0/8, written as four decimal parts.
  int parts = 0;
  size_t start = 0;
  while (start <= name.size()) {
    size_t dot = name.find('.', start);
    std::string_view part = std::string_view(name).substr(
        start, (dot == std::string::npos ? name.size() : dot) - start);
    if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string::npos)
      return false;
    const int value = std::stoi(std::string(part));
    if (value > 255 || (parts == 0 && value != 127)) return false;
    ++parts;
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return parts == 4;
}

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

std::string OVConfiguration::GetServerTypeString(OVServerType serverType) {
  switch (serverType) {
    case OVServerType::Alpha: return "alpha";
    case OVServerType::Beta: return "beta";
    default: return "live";
  }
}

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

OVDebugLevel OVConfiguration::GetDebugLevelFromString(const std::optional<std::string>& text) {
  if (!text) return OVDebugLevel::None;
  if (EqualsIgnoreCase(*text, "verbose")) return OVDebugLevel::Verbose;
  if (EqualsIgnoreCase(*text, "debug")) return OVDebugLevel::Debug;
  if (EqualsIgnoreCase(*text, "error")) return OVDebugLevel::Error;
  return OVDebugLevel::None;
}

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
std::mutex currentLock;
std::shared_ptr<OVConfiguration> currentConfiguration;
}  // namespace

std::shared_ptr<OVConfiguration> OVConfiguration::Current() {
  std::lock_guard<std::mutex> guard(currentLock);
  if (!currentConfiguration) currentConfiguration = std::make_shared<OVConfiguration>();
  return currentConfiguration;
}

void OVConfiguration::SetCurrent(std::shared_ptr<OVConfiguration> configuration) {
  std::lock_guard<std::mutex> guard(currentLock);
  currentConfiguration = std::move(configuration);
}

void OVConfiguration::ResetCurrent() { SetCurrent(nullptr); }

namespace OVTransportPolicy {

std::string RefusalReason(std::string_view url) {
  auto hasScheme = [url](std::string_view scheme) {
    return url.size() > scheme.size() && EqualsIgnoreCase(url.substr(0, scheme.size()), scheme);
  };
  if (hasScheme("https://") || hasScheme("wss://")) return {};
  if (!hasScheme("http://") && !hasScheme("ws://")) return "unsupported URL scheme";
  if (!plainTransportAllowed.load()) return "plain http:// and ws:// are not allowed";
  std::optional<OVEndpoint> endpoint = OVParseEndpoint(url);
  if (!endpoint) return "malformed URL";
  if (OVIsLoopbackHost(endpoint->host)) return {};
  std::lock_guard<std::mutex> guard(plainHostsLock);
  for (const std::string& host : plainHosts) {
    if (Lower(host) == endpoint->host) return {};
  }
  return "plain http:// and ws:// reach only loopback addresses or the configuration's "
         "plainTransportHosts, not " + endpoint->host;
}

bool IsUrlAllowed(std::string_view url) { return RefusalReason(url).empty(); }

void SetAllowPlainTransport(bool allow) { plainTransportAllowed.store(allow); }
RT_GLOBAL_RESET(kQmResetStagePlatform, "OVTransportPolicy::AllowPlainTransport", [] { SetAllowPlainTransport(false); })

void SetPlainTransportHosts(std::vector<std::string> hosts) {
  std::lock_guard<std::mutex> guard(plainHostsLock);
  plainHosts = std::move(hosts);
}
bool AllowPlainTransport() { return plainTransportAllowed.load(); }

}  // namespace OVTransportPolicy
