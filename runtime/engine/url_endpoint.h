#pragma once
// The one reading of a network address's server part, shared by every check and every connect:
// what an allow-list looked at is what a socket or a download reaches. The authority must be a
// plain host (letters, digits, '-', '.', '_'), an IPv4 address or a bracketed IPv6 literal,
// with an optional decimal port. User info ("user@"), percent escapes, backslashes and brackets
// around anything but an IPv6 literal are refused rather than read one way here and another way
// by a library.
//
// The plain-transport policy lives here too, so every layer applies the same exception: plain
// http:// and ws:// are refused unless plain transport is allowed, and then reach only loopback
// hosts or the named plain hosts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct UrlEndpoint {
  std::string scheme;  // lower case
  std::string host;    // lower case, without brackets
  int port = 0;        // from the scheme when the address names none
  std::string target;  // path and query ("/" when empty); the fragment is dropped
  bool IsIpv6() const { return host.find(':') != std::string::npos; }
  // scheme://host:port (an IPv6 host in brackets)
  std::string ToString() const;
};

// None with the reason in *error for an address whose server part is not of the form above.
std::optional<UrlEndpoint> ParseUrlEndpoint(std::string_view url, std::string* error = nullptr);
// localhost, ::1 and 127.0.0.0/8 written as four decimal parts.
bool IsLoopbackHost(std::string_view host);

namespace TransportPolicy {
// Empty when the address may be used: https and wss always, http and ws under the plain rule.
std::string RefusalReason(std::string_view url);
void SetAllowPlain(bool allow);
bool AllowPlain();
void SetPlainHosts(std::vector<std::string> hosts);
}  // namespace TransportPolicy

}  // namespace rt
