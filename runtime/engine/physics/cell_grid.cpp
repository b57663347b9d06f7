/*
 * Files box ids into hash-map buckets keyed by packed cell coordinates, with an ordered side list
 * for boxes that span too many cells. A caller gets a range from RangeOf, passes it to Insert and
 * must give the same range to Erase, because the grid keeps no record of where an id went. Ranges
 * made before a Reset to another cell size no longer apply.
 */
#include "runtime/engine/physics/cell_grid.h"

#include <algorithm>
#include <cmath>

namespace rt::physics_detail {

void CellGrid::Reset(float cellSize) {
  size_ = cellSize > 0 && std::isfinite(cellSize) ? cellSize : 1.0f;
  inv_ = 1.0f / size_;
  cells_.clear();
  big_.clear();
  // Low above high means no cells yet; Insert tests this before it merges a range.
  lo_[0] = lo_[1] = lo_[2] = 1;
  hi_[0] = hi_[1] = hi_[2] = 0;
}

int CellGrid::CellOf(float v) const {
  const float c = std::floor(v * inv_);
  // Far-away or broken coordinates share the outermost cells instead of overflowing.
  return static_cast<int>(std::clamp(c, -1.0e6f, 1.0e6f));
}

CellRange CellGrid::RangeOf(Vector3 lo, Vector3 hi) const {
  CellRange r{CellOf(lo.x), CellOf(lo.y), CellOf(lo.z), CellOf(hi.x), CellOf(hi.y), CellOf(hi.z)};
  r.big = r.Cells() > kMaxCellsPerBox;
  return r;
}

uint64_t CellGrid::Key(int x, int y, int z) {
  // Adding 2^20 makes clamped indexes non-negative and keeps them within 21 bits: -1,000,000
  // becomes 48,576 and 1,000,000 becomes 2,048,576, so no two cells share a key.
  auto part = [](int v) { return static_cast<uint64_t>(static_cast<uint32_t>(v + (1 << 20)) & 0x1FFFFF); };
  return part(x) | (part(y) << 21) | (part(z) << 42);
}

const std::vector<int>* CellGrid::Cell(int x, int y, int z) const {
  auto it = cells_.find(Key(x, y, z));
  return it == cells_.end() || it->second.empty() ? nullptr : &it->second;
}

void CellGrid::Insert(int id, const CellRange& r) {
  if (r.big) {
    big_.push_back(id);
    return;
  }
  const bool empty = lo_[0] > hi_[0];
  const int rlo[3] = {r.x0, r.y0, r.z0}, rhi[3] = {r.x1, r.y1, r.z1};
  for (int a = 0; a < 3; ++a) {
    lo_[a] = empty ? rlo[a] : std::min(lo_[a], rlo[a]);
    hi_[a] = empty ? rhi[a] : std::max(hi_[a], rhi[a]);
  }
  for (int z = r.z0; z <= r.z1; ++z)
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) cells_[Key(x, y, z)].push_back(id);
}

void CellGrid::Erase(int id, const CellRange& r) {
  // Order within a cell is given up for a cheap removal. An emptied vector stays in the map, which
  // is why Cell also checks for empty ones.
  auto drop = [id](std::vector<int>& ids) {
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) return;
    *it = ids.back();
    ids.pop_back();
  };
  if (r.big) {
    // Kept in order so repeated runs walk it alike.
    auto it = std::find(big_.begin(), big_.end(), id);
    if (it != big_.end()) big_.erase(it);
    return;
  }
  for (int z = r.z0; z <= r.z1; ++z)
    for (int y = r.y0; y <= r.y1; ++y)
      for (int x = r.x0; x <= r.x1; ++x) {
        auto it = cells_.find(Key(x, y, z));
        if (it != cells_.end()) drop(it->second);
      }
}

// Erase does not narrow these bounds, so after removals they may be wider than the cells in use.
void CellGrid::OccupiedCells(int lo[3], int hi[3]) const {
  for (int a = 0; a < 3; ++a) {
    lo[a] = lo_[a];
    hi[a] = hi_[a];
  }
}

float SuitableCellSize(std::vector<float> sides) {
  sides.erase(std::remove_if(sides.begin(), sides.end(), [](float s) { return !(s > 0) || !std::isfinite(s); }),
              sides.end());
  if (sides.empty()) return 1.0f;
  // An even count picks the upper middle: sides 1, 2, 3 and 10 give 3, so a cell of 6.
  auto mid = sides.begin() + static_cast<std::ptrdiff_t>(sides.size() / 2);
  std::nth_element(sides.begin(), mid, sides.end());
  return std::max(*mid * 2.0f, 1e-3f);
}

}  // namespace rt::physics_detail
