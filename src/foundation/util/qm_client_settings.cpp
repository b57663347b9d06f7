/*
 * Reads the client's host lists and addresses from JSON, fills in the platform server, and makes
 * the result current for the whole process. The order is Load, then ForPlatform on the loaded
 * settings, then Apply on what that returns, because Apply expands no placeholders. Image and link
 * hosts are pushed into their own gates, while the content hosts stay in the shared applied
 * settings, where ContentServerRefusal looks them up.
 */
#include "foundation/util/qm_client_settings.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "foundation/util/qm_open_url_gate.h"
#include "foundation/util/qm_util_friends.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/url_endpoint.h"
#include "assets/qm_reset_stage.h"

namespace {

QmClientSettings& Applied() {
  static QmClientSettings settings;
  return settings;
}

constexpr std::string_view kPlatform = "{platform}";

// Changes ASCII letters only, so the result does not depend on the locale.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// A missing key succeeds and leaves the list empty. On failure the list may already hold the items
// before the bad one, so the caller must drop the settings.
bool ReadHosts(const nlohmann::json& object, const char* key, std::vector<std::string>& out,
               std::string* error) {
  auto it = object.find(key);
  if (it == object.end()) return true;
  if (!it->is_array()) {
    if (error) *error = std::string("\"") + key + "\" is not a list";
    return false;
  }
  for (const auto& item : *it) {
    if (!item.is_string() || item.get<std::string>().empty()) {
      if (error) *error = std::string("\"") + key + "\" holds something other than a host name";
      return false;
    }
    out.push_back(item.get<std::string>());
  }
  return true;
}

// The server part of the platform address without a trailing slash; empty when it has none.
std::string BaseOf(std::string_view platformServer, std::string* host) {
  std::optional<rt::UrlEndpoint> endpoint = rt::ParseUrlEndpoint(platformServer);
  if (!endpoint) return {};
  if (host) *host = endpoint->host;
  const bool v6 = endpoint->IsIpv6();
  return endpoint->scheme + "://" + (v6 ? "[" + endpoint->host + "]" : endpoint->host) + ":" +
         std::to_string(endpoint->port);
}

// Only the list entries are lowered here, so the host must come in lower case already.
bool OnList(const std::vector<std::string>& hosts, const std::string& host) {
  for (const std::string& allowed : hosts)
    if (Lower(allowed) == host) return true;
  return false;
}

}  // namespace

std::optional<QmClientSettings> QmClientSettings::LoadFromFile(const std::string& path,
                                                               std::string* error) {
  std::optional<std::string> text = rt::ReadAllText(path);
  if (!text) {
    if (error) *error = "cannot read " + path;
    return std::nullopt;
  }
  // With exceptions turned off, malformed text yields a discarded value, which is not an object
  // and so ends in the same error as a wrong top-level type.
  nlohmann::json object = nlohmann::json::parse(*text, nullptr, false);
  if (!object.is_object()) {
    if (error) *error = path + " is not a JSON object";
    return std::nullopt;
  }
  QmClientSettings settings;
  std::string why;
  if (!ReadHosts(object, "imageHosts", settings.imageHosts, &why) ||
      !ReadHosts(object, "linkHosts", settings.linkHosts, &why) ||
      !ReadHosts(object, "contentHosts", settings.contentHosts, &why)) {
    if (error) *error = path + ": " + why;
    return std::nullopt;
  }
  if (auto it = object.find("imageDomain"); it != object.end()) {
    if (!it->is_string()) {
      if (error) *error = path + ": \"imageDomain\" is not a text";
      return std::nullopt;
    }
    settings.imageDomain = it->get<std::string>();
  }
  if (auto it = object.find("analyticsIdKey"); it != object.end()) {
    if (!it->is_string()) {
      if (error) *error = path + ": \"analyticsIdKey\" is not a text";
      return std::nullopt;
    }
    settings.analyticsIdKey = it->get<std::string>();
  }
  return settings;
}

std::optional<QmClientSettings> QmClientSettings::Load(const std::string& shippedPath,
                                                       const std::string& overridePath,
                                                       std::string* error) {
  std::error_code ignored;
  // The error_code form does not throw, and a failed check counts as no override. An override that
  // exists but is invalid fails the load; it does not fall back to the shipped file.
  if (!overridePath.empty() && std::filesystem::exists(overridePath, ignored))
    return LoadFromFile(overridePath, error);
  return LoadFromFile(shippedPath, error);
}

QmClientSettings QmClientSettings::ForPlatform(std::string_view platformServer) const {
  std::string platformHost;
  const std::string base = BaseOf(platformServer, &platformHost);
  QmClientSettings out;
  auto hosts = [&](const std::vector<std::string>& from, std::vector<std::string>& to) {
    for (const std::string& host : from) {
      // Only an entry that is exactly the placeholder is replaced; text around it makes it an
      // ordinary host name.
      if (host == kPlatform) {
        // Without a readable platform address the entry is dropped, so no empty host gets onto a
        // list.
        if (!platformHost.empty()) to.push_back(platformHost);
      } else {
        to.push_back(Lower(host));
      }
    }
  };
  hosts(imageHosts, out.imageHosts);
  hosts(linkHosts, out.linkHosts);
  hosts(contentHosts, out.contentHosts);
  out.imageDomain = imageDomain;
  out.analyticsIdKey = analyticsIdKey;
  if (const size_t at = out.imageDomain.find(kPlatform); at != std::string::npos) {
    if (base.empty()) {
      out.imageDomain.clear();  // no platform server: relative names have nowhere to come from
    } else {
      out.imageDomain.replace(at, kPlatform.size(), base);
    }
  }
  return out;
}

void QmClientSettings::Apply() const {
  Applied() = *this;
  QmImageUrlSettings::SetAllowedHosts(imageHosts);
  QmOpenUrlGate::SetAllowedHosts(linkHosts);
  QmImageUrlSettings::SetImageDomain(imageDomain);
}

const QmClientSettings& QmClientSettings::Current() { return Applied(); }

// Clears the gates together with the stored settings, so the three do not disagree afterwards.
void QmClientSettings::Reset() {
  Applied() = QmClientSettings{};
  QmImageUrlSettings::Reset();
  QmOpenUrlGate::Reset();
}
RT_GLOBAL_RESET(kQmResetStageFoundation, "QmClientSettings::Reset", &QmClientSettings::Reset)

std::string QmClientSettings::ContentServerRefusal(std::string_view url) {
  if (std::string reason = rt::TransportPolicy::RefusalReason(url); !reason.empty()) return reason;
  std::optional<rt::UrlEndpoint> endpoint = rt::ParseUrlEndpoint(url);
  if (!endpoint || (endpoint->scheme != "https" && endpoint->scheme != "http"))
    return "not an http(s) address";
  // An empty content host list, as before the first Apply, refuses every address that gets this
  // far.
  if (!OnList(Applied().contentHosts, endpoint->host))
    return "host " + endpoint->host + " is not one of the settings' content hosts";
  return {};
}
