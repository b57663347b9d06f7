/*
 * Provides distance, text and corner ordering for tile coordinates, and tells a wall strip's
 * direction from two corners, which GetWallKind first orders with MinMax.
 */
#include "field/grid/tile_coord.h"

#include <algorithm>
#include <cmath>

#include "runtime/base/format.h"

float TileCoord::Magnitude(const TileCoord& other) const {
  return std::sqrt(static_cast<float>(SqrMagnitude(other)));
}

std::string TileCoord::ToString() const { return rt::Format("x={0},y={1}", {x, y}); }

void TileCoord::MinMax(TileCoord& min, TileCoord& max) {
  // Copies are needed because min is overwritten before max is computed.
  const TileCoord a = min;
  const TileCoord b = max;
  min = {std::min(a.x, b.x), std::min(a.y, b.y)};
  max = {std::max(a.x, b.x), std::max(a.y, b.y)};
}

TileCoord::eWallKind TileCoord::GetWallKind(TileCoord start, TileCoord end, TileCoord& mid0, TileCoord& mid1) {
  TileCoord min = start;
  TileCoord max = end;
  MinMax(min, max);
  // For (0,0) and (5,2), t is 2 and mid0 is (2,2), touching max.y: Left. A square gives Right,
  // tested first.
  const int32_t t = std::min(max.x - min.x, max.y - min.y);
  mid0 = {min.x + t, min.y + t};
  mid1 = {max.x - t, max.y - t};
  // Corners on the other diagonal of the bounding rectangle span no strip.
  if (!start.Equals(min) && !end.Equals(min)) return eWallKind::None;
  if (mid0.x == max.x) return eWallKind::Right;
  if (mid0.y == max.y) return eWallKind::Left;
  return eWallKind::None;
}
