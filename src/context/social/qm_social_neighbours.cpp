/*
 * Holds both seams as function-local statics, built on first call; the social requests get a
 * do-nothing fallback, while the removed-player seam is given none.
 */
#include "context/social/qm_social_neighbours.h"

rt::Seam<IQmSocialRequests>& SocialRequestsSeam() {
  static rt::Seam<IQmSocialRequests> seam(
      "SocialRequestsSeam", "",
      [] { return std::shared_ptr<IQmSocialRequests>(std::make_shared<QmNoSocialRequests>()); });
  return seam;
}
RT_SEAM_AT_START(SocialRequestsSeam);

rt::Seam<QmBlockedPlayerRemoved>& BlockedPlayerRemovedSeam() {
  static rt::Seam<QmBlockedPlayerRemoved> seam("BlockedPlayerRemovedSeam", "plaza");
  return seam;
}
RT_SEAM_AT_START(BlockedPlayerRemovedSeam);
