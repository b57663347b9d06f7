#include "runtime/engine/url_endpoint.h"
#include "runtime/base/global_reset.h"

#include <arpa/inet.h>

#include <atomic>
#include <mutex>

namespace rt {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

bool IsSchemeChar(char c, bool first) {
  const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  return letter || (!first && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
}

bool IsHostChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_';
}

int DefaultPort(const std::string& scheme) {
  if (scheme == "https" || scheme == "wss") return 443;
  if (scheme == "http" || scheme == "ws") return 80;
  return 0;
}

std::atomic<bool> plainAllowed{false};
std::mutex plainHostsLock;
std::vector<std::string> plainHosts;  // lower case, under plainHostsLock

}  // namespace

std::string UrlEndpoint::ToString() const {
  return scheme + "://" + (IsIpv6() ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

std::optional<UrlEndpoint> ParseUrlEndpoint(std::string_view url, std::string* error) {
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos || schemeEnd == 0) {
    Fail(error, "no scheme");
    return std::nullopt;
  }
  for (size_t i = 0; i < schemeEnd; ++i) {
    if (!IsSchemeChar(url[i], i == 0)) {
      Fail(error, "bad scheme");
      return std::nullopt;
    }
  }
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) {
      Fail(error, "space or control character in the address");
      return std::nullopt;
    }
  }
  UrlEndpoint out;
  out.scheme = Lower(url.substr(0, schemeEnd));
  std::string_view rest = url.substr(schemeEnd + 3);
  const size_t authorityEnd = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, authorityEnd);
  // Libraries disagree on these (a backslash ends the host for some, a user part moves it for
  // others), so an authority that holds one names no server here.
  if (authority.find('@') != std::string_view::npos) {
    Fail(error, "user info in the address");
    return std::nullopt;
  }
  if (authority.find_first_of("\\%") != std::string_view::npos) {
    Fail(error, "backslash or escape in the host");
    return std::nullopt;
  }
  std::string_view host = authority;
  std::string_view port;
  bool bracketed = false;
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) {
      Fail(error, "unclosed bracket in the host");
      return std::nullopt;
    }
    host = authority.substr(1, close - 1);
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') {
        Fail(error, "text after the bracketed host");
        return std::nullopt;
      }
      port = after.substr(1);
      if (port.empty()) {
        Fail(error, "empty port");
        return std::nullopt;
      }
    }
    in6_addr ignored;
    if (!std::string(host).empty() && inet_pton(AF_INET6, std::string(host).c_str(), &ignored) != 1) {
      Fail(error, "brackets around something other than an IPv6 address");
      return std::nullopt;
    }
    bracketed = true;
  } else if (const size_t colon = authority.find(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
    if (port.empty()) {
      Fail(error, "empty port");
      return std::nullopt;
    }
  }
  if (host.empty()) {
    Fail(error, "no host");
    return std::nullopt;
  }
  if (!bracketed) {
    for (char c : host) {
      if (!IsHostChar(c)) {
        Fail(error, "bad character in the host");
        return std::nullopt;
      }
    }
  }
  out.host = Lower(host);
  if (port.empty()) {
    out.port = DefaultPort(out.scheme);
  } else {
    if (port.size() > 5 || port.find_first_not_of("0123456789") != std::string_view::npos) {
      Fail(error, "bad port");
      return std::nullopt;
    }
    out.port = std::stoi(std::string(port));
    if (out.port <= 0 || out.port > 65535) {
      Fail(error, "port out of range");
      return std::nullopt;
    }
  }
  std::string_view target =
      authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
  target = target.substr(0, target.find('#'));
  out.target = target.empty() || target.front() != '/' ? "/" + std::string(target) : std::string(target);
  return out;
}

bool IsLoopbackHost(std::string_view host) {
  const std::string name = Lower(host);
  if (name == "localhost" || name == "::1" || name == "[::1]") return true;
  // 127.0.0.0/8, written as four decimal parts.
  int parts = 0;
  size_t start = 0;
  while (start <= name.size()) {
    const size_t dot = name.find('.', start);
    const std::string_view part = std::string_view(name).substr(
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

namespace TransportPolicy {

std::string RefusalReason(std::string_view url) {
  std::string why;
  std::optional<UrlEndpoint> endpoint = ParseUrlEndpoint(url, &why);
  if (!endpoint) return "malformed URL (" + why + ")";
  const std::string& scheme = endpoint->scheme;
  if (scheme == "https" || scheme == "wss") return {};
  if (scheme != "http" && scheme != "ws") return "unsupported URL scheme";
  if (!plainAllowed.load()) return "plain http:// and ws:// are not allowed";
  if (IsLoopbackHost(endpoint->host)) return {};
  std::lock_guard<std::mutex> guard(plainHostsLock);
  for (const std::string& host : plainHosts)
    if (host == endpoint->host) return {};
  return "plain http:// and ws:// reach only loopback addresses or the configuration's "
         "plainTransportHosts, not " + endpoint->host;
}

void SetAllowPlain(bool allow) { plainAllowed.store(allow); }
bool AllowPlain() { return plainAllowed.load(); }

void SetPlainHosts(std::vector<std::string> hosts) {
  for (std::string& host : hosts) host = Lower(host);
  std::lock_guard<std::mutex> guard(plainHostsLock);
  plainHosts = std::move(hosts);
}

RT_GLOBAL_RESET(kResetStageEngine, "TransportPolicy", [] {
  SetAllowPlain(false);
  SetPlainHosts({});
})

}  // namespace TransportPolicy
}  // namespace rt
