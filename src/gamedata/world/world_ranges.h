#pragma once
// The two kinds of level range in the world tables.

namespace Quenmar::GameData {

// Quest offers (ReqMinLv/ReqMaxLv, ReqNpcGFMinLv/ReqNpcGFMaxLv): a bound of 0 is no bound.
inline bool QmInRangeZeroUnbounded(int value, int minBound, int maxBound) {
  return (minBound == 0 || value >= minBound) && (maxBound == 0 || value <= maxBound);
}

// Invitation lines and NPC AI visit groups: plain inclusive bounds, so 0..0 holds only 0.
inline bool QmInRangeInclusive(int value, int minBound, int maxBound) {
  return value >= minBound && value <= maxBound;
}

}  // namespace Quenmar::GameData
