#pragma once
// The world renderer's rasterizer: triangles and quads in target pixels, textured (bilinear or
// point, repeat or clamp), tinted by interpolated vertex colours, clipped by up to two
// renderer-clipping rectangles, blended by one of four modes. It writes only the pixels of its
// target's rectangle, so a frame can be drawn as bands of rows, each band on its own.

#include <cstdint>

#include "runtime/engine/math/color.h"

namespace rt {

enum class BlendMode {
  Alpha = 0,          // source over: c = s * sa + d * (1 - sa)
  Premultiplied = 1,  // colours already times alpha: c = s + d * (1 - sa)
  Additive = 2,       // c = d + s * sa
  Multiply = 3,       // c = d * s, weighed by sa
};

struct RasterVertex {
  float x = 0, y = 0;  // target pixels
  float w = 1;         // the view depth for perspective (1 keeps texture coordinates affine)
  float u = 0, v = 0;
  Color c = Color::White();  // vertex colour times the tint
  float wx = 0, wy = 0;      // world x and y, for the clipping rectangles
};

// A clipping rectangle in world x-y: centre, inverse half size, edge sharpness (1000 is hard)
// and the sine and cosine that turn world offsets into the rectangle's axes.
struct RasterClip {
  float cx = 0, cy = 0, ix = 1, iy = 1;
  float sharpX = 1000, sharpY = 1000, sin = 0, cos = 1;
  // 1 inside, 0 outside, between along a soft edge.
  float Factor(float x, float y) const;
};

struct RasterTexture {
  const Color32* pixels = nullptr;  // width x height, bottom row first; null draws white
  int width = 0, height = 0;
  bool repeat = true;  // else clamp
  bool point = false;  // else bilinear
  uint64_t version = 0;  // what names the pixels' content with the pointer (Texture::UpdateCount)
};

struct RasterState {
  RasterTexture texture;
  BlendMode blend = BlendMode::Alpha;
  RasterClip clips[2];
  int clipCount = 0;
};

struct RasterTarget {
  Color32* pixels = nullptr;
  int stride = 0;                  // pixels a row
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // drawn: [x0, x1) x [y0, y1)
  // The columns a triangle's rows are found and stepped over (the camera's part of the target;
  // unset: x0 and x1). Drawing fewer columns than these gives those columns the same pixels.
  static constexpr int kUnset = -2147483647 - 1;
  int spanX0 = kUnset, spanX1 = kUnset;
  int SpanX0() const { return spanX0 == kUnset ? x0 : spanX0; }
  int SpanX1() const { return spanX1 == kUnset ? x1 : spanX1; }
};

// A rectangle of target pixels: [x0, x1) x [y0, y1).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  long long Area() const { return Empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
  bool Overlaps(const PixelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  PixelBox Intersect(const PixelBox& o) const;
  PixelBox Union(const PixelBox& o) const;
  // The pixels a drawing of something spanning [minX, maxX] x [minY, maxY] may write (the
  // rasterisers write no pixel outside it), within `within`; all of `within` when a bound is not
  // a finite number.
  static PixelBox Around(float minX, float minY, float maxX, float maxY, const PixelBox& within);
  bool operator==(const PixelBox&) const = default;
};

// Pixels whose centres lie inside; a pixel on an edge shared by two triangles belongs to one.
void RasterTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const RasterState& state,
                    const RasterTarget& target);
// A quad a-b-c-d (two triangles a-b-c, a-c-d); screen-aligned rectangles with one colour,
// unclipped and affine, take a row-by-row path with the same result.
void RasterQuad(const RasterVertex q[4], const RasterState& state, const RasterTarget& target);

// Pixels written since the counter was reset (benchmarks and tests read it).
long long RasterPixelCount();
void ResetRasterPixelCount();

}  // namespace rt
