#pragma once
// The build's version constants and the endpoint define of the network core.

#include <string>
#include <string_view>

namespace Quenmar::Network {

struct QmBuildVersion {
  static std::string_view BuildVersion() { return "1.0.2"; }
  static std::string_view RevisionNumber() { return "1267"; }
  static std::string_view AOSBuildNumber() { return "53"; }
  static std::string_view IOSBuildNumber() { return "277"; }
  static std::string_view AssetFolderName() { return "aos_live"; }
};

class QmNetworkDefine {
 public:
  // Prefixes that replace the schemes "dovrel_game://" and "dovrel_social://" of outgoing URIs
  // when not empty; both are empty in this client.
  static std::string Custom_Game_Service;
  static std::string Custom_Social_Service;
  static std::string_view ServerName() { return "Live"; }

  static std::string GetURI(std::string_view sourceUri);
};

}  // namespace Quenmar::Network
