#pragma once
// Tiles of the isometric field grid. A tile (x, y) covers the square from (x, y) * tile size to
// (x + 1, y + 1) * tile size of the field plane; x + y is its depth rank (larger lies further back).

#include <cstdint>
#include <string>

#include "runtime/base/members_decl.h"

struct TileCoord {
  RT_DESCRIBED(TileCoord);
  enum class eWallKind : int32_t { None = 0, Left = 1, Right = 2 };

  int32_t x = 0;
  int32_t y = 0;

  constexpr TileCoord() = default;
  constexpr TileCoord(int32_t inX, int32_t inY) : x(inX), y(inY) {}

  static const TileCoord zero;

  constexpr bool Equals(const TileCoord& other) const { return x == other.x && y == other.y; }
  constexpr bool operator==(const TileCoord& other) const { return Equals(other); }
  // By x first, then by y.
  constexpr int32_t CompareTo(const TileCoord& other) const {
    if (x != other.x) return x < other.x ? -1 : 1;
    if (y != other.y) return y < other.y ? -1 : 1;
    return 0;
  }
  // 32-bit arithmetic, as stored grids never come near its limits.
  constexpr int32_t SqrMagnitude(const TileCoord& other) const {
    const int32_t dx = x - other.x;
    const int32_t dy = y - other.y;
    return dx * dx + dy * dy;
  }
  float Magnitude(const TileCoord& other) const;
  constexpr TileCoord Sub(const TileCoord& other) const { return {x - other.x, y - other.y}; }
  std::string ToString() const;

  // min gets the smaller x and y of the pair, max the larger.
  static void MinMax(TileCoord& min, TileCoord& max);
  // The wall kind of the strip spanned by two opposite corners, and its two other corners.
  static eWallKind GetWallKind(TileCoord start, TileCoord end, TileCoord& mid0, TileCoord& mid1);
};

inline constexpr TileCoord TileCoord::zero{0, 0};

// A tile's offset from the first tile of a grid; row-major index x + y * width.
struct ArrayCoord {
  int32_t x = 0;
  int32_t y = 0;

  constexpr ArrayCoord() = default;
  constexpr ArrayCoord(int32_t inX, int32_t inY) : x(inX), y(inY) {}
  constexpr ArrayCoord(const TileCoord& coord, const TileCoord& startCoord)
      : x(coord.x - startCoord.x), y(coord.y - startCoord.y) {}

  static const ArrayCoord zero;

  constexpr bool operator==(const ArrayCoord& other) const { return x == other.x && y == other.y; }
  constexpr int32_t SqrMagnitude(const ArrayCoord& other) const {
    const int32_t dx = x - other.x;
    const int32_t dy = y - other.y;
    return dx * dx + dy * dy;
  }
};

inline constexpr ArrayCoord ArrayCoord::zero{0, 0};
