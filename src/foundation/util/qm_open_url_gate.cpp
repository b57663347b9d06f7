#include "foundation/util/qm_open_url_gate.h"

#include "runtime/engine/application.h"
#include "assets/qm_reset_stage.h"
#include "runtime/engine/url_endpoint.h"

namespace {

std::vector<std::string>& Hosts() {
  static std::vector<std::string> hosts;
  return hosts;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool HasControlOrSpace(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f || c == '\\') return true;
  return false;
}

// The host of an absolute https address (or of a plain http one under the platform's loopback
// exception), read by the engine's endpoint rule; "" when the address is anything else
// (another scheme, user info, an escape in the host, no host).
std::string LinkHost(std::string_view url) {
  std::optional<rt::UrlEndpoint> endpoint = rt::ParseUrlEndpoint(url);
  if (!endpoint) return {};
  if (endpoint->scheme == "https") return endpoint->host;
  if (endpoint->scheme == "http" && rt::TransportPolicy::RefusalReason(url).empty())
    return endpoint->host;
  return {};
}

// "market://details?id=<package>" with a plain package name and nothing after it.
bool IsStorePage(const std::string& lower) {
  constexpr std::string_view prefix = "market://details?id=";
  if (lower.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string_view id = std::string_view(lower).substr(prefix.size());
  if (id.empty() || id.front() == '.' || id.back() == '.') return false;
  for (char c : id)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_')) return false;
  return true;
}

}  // namespace

bool QmOpenUrlGate::IsAllowed(std::string_view url) {
  if (url.empty() || HasControlOrSpace(url)) return false;
  const std::string lower = Lower(url);
  if (IsStorePage(lower)) return true;
  const std::string host = LinkHost(url);
  if (host.empty()) return false;
  for (const std::string& allowed : Hosts()) {
    if (allowed.empty()) continue;
    if (host == allowed) return true;
    if (host.size() > allowed.size() && host.compare(host.size() - allowed.size(), allowed.size(), allowed) == 0 &&
        host[host.size() - allowed.size() - 1] == '.')
      return true;
  }
  return false;
}

bool QmOpenUrlGate::Open(std::string_view url) {
  if (!IsAllowed(url)) return false;
  rt::Application::OpenURL(url);
  return true;
}

void QmOpenUrlGate::SetAllowedHosts(std::vector<std::string> hosts) {
  for (std::string& host : hosts) host = Lower(host);
  Hosts() = std::move(hosts);
}

const std::vector<std::string>& QmOpenUrlGate::AllowedHosts() { return Hosts(); }

void QmOpenUrlGate::Reset() { Hosts().clear(); }
RT_GLOBAL_RESET(kQmResetStageFoundation, "QmOpenUrlGate::Reset", &QmOpenUrlGate::Reset)
