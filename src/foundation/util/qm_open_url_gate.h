#pragma once
// The one gate through which addresses leave the game for the system's handler (guide links,
// notice links, the info desk's store page, the open-URL widget): an https address on an allowed
// host (plain http only under the platform's loopback exception), or the store's
// "market://details?id=<package>" page; anything else is refused and never reaches the system.
// The host is read by the engine's endpoint rule (runtime/engine/url_endpoint.h). The allowed
// hosts come from the client's settings (QmClientSettings "linkHosts"), empty (nothing opens)
// until they are applied.

#include <string>
#include <string_view>
#include <vector>

class QmOpenUrlGate {
 public:
  // False when refused; true when the address went to the system's handler.
  static bool Open(std::string_view url);
  static bool IsAllowed(std::string_view url);
  // Hosts (exact, or a sub-domain of an entry) that may be opened; case does not matter.
  static void SetAllowedHosts(std::vector<std::string> hosts);
  static const std::vector<std::string>& AllowedHosts();
  static void Reset();
};
