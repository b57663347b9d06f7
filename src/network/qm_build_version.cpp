/*
 * Swaps the scheme of an outgoing URI for a configured prefix, and hands the URI back unchanged
 * when no set prefix matches.
 */
#include "network/qm_build_version.h"

namespace Quenmar::Network {

std::string QmNetworkDefine::Custom_Game_Service;
std::string QmNetworkDefine::Custom_Social_Service;

std::string QmNetworkDefine::GetURI(std::string_view sourceUri) {
  constexpr std::string_view kGame = "dovrel_game://";
  constexpr std::string_view kSocial = "dovrel_social://";
  if (!Custom_Game_Service.empty() && sourceUri.starts_with(kGame)) {
    return Custom_Game_Service + std::string(sourceUri.substr(kGame.size()));
  }
  if (!Custom_Social_Service.empty() && sourceUri.starts_with(kSocial)) {
    return Custom_Social_Service + std::string(sourceUri.substr(kSocial.size()));
  }
  return std::string(sourceUri);
}

}  // namespace Quenmar::Network
