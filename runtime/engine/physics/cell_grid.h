#pragma once
// A sparse uniform grid of boxes by id, for the physics' trigger pairs and 2D queries: a box is
// listed in every cell it touches (or, when it spans very many, in one list every query walks),
// so a query visits the boxes near it, not all of them, and a moved box changes only its cells.
// Internal to runtime/engine/physics.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "runtime/engine/math/vector3.h"

namespace rt::physics_detail {

struct CellRange {
  int x0 = 0, y0 = 0, z0 = 0, x1 = -1, y1 = -1, z1 = -1;
  bool big = false;  // listed in the grid's list of large boxes instead of cells
  bool operator==(const CellRange&) const = default;
  long long Cells() const {
    return static_cast<long long>(x1 - x0 + 1) * (y1 - y0 + 1) * (z1 - z0 + 1);
  }
};

class CellGrid {
 public:
  // Boxes spanning more cells than this go to the large list.
  static constexpr long long kMaxCellsPerBox = 64;

  // Empties the grid and sets the side of a cell (> 0).
  void Reset(float cellSize);
  float CellSize() const { return size_; }
  CellRange RangeOf(Vector3 lo, Vector3 hi) const;
  void Insert(int id, const CellRange& r);
  void Erase(int id, const CellRange& r);
  // Calls f(id) for each box listed in a cell of r and for every large box; an id may come more
  // than once (callers mark what they saw).
  template <class F>
  void ForEachIn(const CellRange& r, F f) const {
    for (int id : big_) f(id);
    if (r.big) {
      for (const auto& [key, ids] : cells_)
        for (int id : ids) f(id);
      return;
    }
    for (int z = r.z0; z <= r.z1; ++z)
      for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x)
          if (const std::vector<int>* ids = Cell(x, y, z))
            for (int id : *ids) f(id);
  }
  const std::vector<int>* Cell(int x, int y, int z) const;
  const std::vector<int>& Large() const { return big_; }
  // The cells that hold boxes lie within [lo, hi] (empty when lo > hi).
  void OccupiedCells(int lo[3], int hi[3]) const;
  int CellOf(float v) const;

 private:
  static uint64_t Key(int x, int y, int z);
  float size_ = 1;
  float inv_ = 1;
  std::unordered_map<uint64_t, std::vector<int>> cells_;
  std::vector<int> big_;
  int lo_[3] = {1, 1, 1}, hi_[3] = {0, 0, 0};
};

// The side that suits boxes of these extents: twice the median of their largest sides.
float SuitableCellSize(std::vector<float> largestSides);

}  // namespace rt::physics_detail
