#pragma once
// The one gate through which addresses leave the game for the system's handler (guide links,
// notice links, the info desk's store page, the open-URL widget): an https address on an allowed
// host, or the store's "market://details?id=<package>" page; anything else is refused and never
// reaches the system. The allowed hosts are a setting of the window framework, empty (nothing
// opens) until a configuration names them.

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
