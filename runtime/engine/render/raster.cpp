#include "runtime/engine/render/raster.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace rt {
namespace {

std::atomic<long long> g_pixels{0};

inline int Wrap(int i, int n, bool repeat) {
  if (repeat) {
    i %= n;
    return i < 0 ? i + n : i;
  }
  return std::clamp(i, 0, n - 1);
}

// The texel at (u, v), 8 bits a channel; white without pixels.
inline Color32 Sample(const RasterTexture& t, float u, float v) {
  if (!t.pixels) return {255, 255, 255, 255};
  if (t.point) {
    const int x = Wrap(static_cast<int>(std::floor(u * t.width)), t.width, t.repeat);
    const int y = Wrap(static_cast<int>(std::floor(v * t.height)), t.height, t.repeat);
    return t.pixels[y * t.width + x];
  }
  const float fx = u * t.width - 0.5f, fy = v * t.height - 0.5f;
  const float flx = std::floor(fx), fly = std::floor(fy);
  const int wx = static_cast<int>((fx - flx) * 256.0f), wy = static_cast<int>((fy - fly) * 256.0f);
  const int x0 = Wrap(static_cast<int>(flx), t.width, t.repeat), x1 = Wrap(static_cast<int>(flx) + 1, t.width, t.repeat);
  const int y0 = Wrap(static_cast<int>(fly), t.height, t.repeat), y1 = Wrap(static_cast<int>(fly) + 1, t.height, t.repeat);
  const Color32 c00 = t.pixels[y0 * t.width + x0], c10 = t.pixels[y0 * t.width + x1];
  const Color32 c01 = t.pixels[y1 * t.width + x0], c11 = t.pixels[y1 * t.width + x1];
  const int ix = 256 - wx, iy = 256 - wy;
  auto mix = [&](int a, int b, int c, int d) {
    return static_cast<uint8_t>(((a * ix + b * wx) * iy + (c * ix + d * wx) * wy) >> 16);
  };
  return {mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g), mix(c00.b, c10.b, c01.b, c11.b),
          mix(c00.a, c10.a, c01.a, c11.a)};
}

inline uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// Blends the tinted texel (tint 0..1 a channel, weight `cover` for clipping) into d.
inline void Put(Color32& d, Color32 tex, float r, float g, float b, float a, float cover, BlendMode mode) {
  const float sa = tex.a * a * cover * (1.0f / 255.0f);
  if (sa <= 0 && mode != BlendMode::Premultiplied) return;
  const float sr = tex.r * r, sg = tex.g * g, sb = tex.b * b;
  switch (mode) {
    case BlendMode::Alpha: {
      const float ia = 1 - sa;
      d = {Byte(sr * sa + d.r * ia), Byte(sg * sa + d.g * ia), Byte(sb * sa + d.b * ia),
           Byte(255.0f * sa + d.a * ia)};
      break;
    }
    case BlendMode::Premultiplied: {
      // The colour carries its alpha already; clipping weighs colour and alpha alike.
      const float ia = 1 - sa;
      d = {Byte(sr * a * cover + d.r * ia), Byte(sg * a * cover + d.g * ia), Byte(sb * a * cover + d.b * ia),
           Byte(255.0f * sa + d.a * ia)};
      break;
    }
    case BlendMode::Additive:
      d = {Byte(d.r + sr * sa), Byte(d.g + sg * sa), Byte(d.b + sb * sa), d.a};
      break;
    case BlendMode::Multiply: {
      const float ia = 1 - sa;
      d = {Byte(d.r * (sr * (1.0f / 255.0f) * sa + ia)), Byte(d.g * (sg * (1.0f / 255.0f) * sa + ia)),
           Byte(d.b * (sb * (1.0f / 255.0f) * sa + ia)), d.a};
      break;
    }
  }
}

float ClipCover(const RasterState& s, float x, float y) {
  float f = 1;
  for (int i = 0; i < s.clipCount; ++i) f = std::min(f, s.clips[i].Factor(x, y));
  return f;
}

float Edge(const RasterVertex& a, const RasterVertex& b, float px, float py) {
  return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}
// Pixels on a shared edge belong to one triangle only, so quads never blend their diagonal twice.
bool Owns(const RasterVertex& a, const RasterVertex& b) { return b.y < a.y || (b.y == a.y && b.x < a.x); }

// Attributes interpolated over the triangle: u, v, r, g, b, a, world x, world y, each divided by
// w for perspective, and 1 / w.
constexpr int kAttrs = 9;
void Attributes(const RasterVertex& v, float out[kAttrs]) {
  const float iw = 1.0f / v.w;
  out[0] = v.u * iw;
  out[1] = v.v * iw;
  out[2] = v.c.r * iw;
  out[3] = v.c.g * iw;
  out[4] = v.c.b * iw;
  out[5] = v.c.a * iw;
  out[6] = v.wx * iw;
  out[7] = v.wy * iw;
  out[8] = iw;
}

}  // namespace

float RasterClip::Factor(float x, float y) const {
  const float dx = x - cx, dy = y - cy;
  const float px = (dx * cos - dy * sin) * ix, py = (dx * sin + dy * cos) * iy;
  const float f = std::min((1 - std::fabs(px)) * sharpX, (1 - std::fabs(py)) * sharpY);
  return std::clamp(f, 0.0f, 1.0f);
}

long long RasterPixelCount() { return g_pixels.load(std::memory_order_relaxed); }
void ResetRasterPixelCount() { g_pixels.store(0, std::memory_order_relaxed); }

void RasterTriangle(const RasterVertex& a0, const RasterVertex& b0, const RasterVertex& c0, const RasterState& s,
                    const RasterTarget& t) {
  RasterVertex a = a0, b = b0, c = c0;
  float area = Edge(a, b, c.x, c.y);
  if (!(std::fabs(area) > 1e-12f)) return;
  if (area < 0) {
    std::swap(b, c);
    area = -area;
  }
  const int x0 = std::max(t.x0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  const int x1 = std::min(t.x1 - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
  const int y0 = std::max(t.y0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  const int y1 = std::min(t.y1 - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
  if (x0 > x1 || y0 > y1) return;
  const bool ownA = Owns(b, c), ownB = Owns(c, a), ownC = Owns(a, b);
  const bool perspective = a.w != 1 || b.w != 1 || c.w != 1;
  // Planes of the attributes: value at (x, y) = base + dx * (x - a.x) + dy * (y - a.y).
  float va[kAttrs], vb[kAttrs], vc[kAttrs], ddx[kAttrs], ddy[kAttrs];
  Attributes(a, va);
  Attributes(b, vb);
  Attributes(c, vc);
  const float e1x = b.x - a.x, e1y = b.y - a.y, e2x = c.x - a.x, e2y = c.y - a.y;
  const float inv = 1.0f / (e1x * e2y - e2x * e1y);
  for (int k = 0; k < kAttrs; ++k) {
    const float d1 = vb[k] - va[k], d2 = vc[k] - va[k];
    ddx[k] = (d1 * e2y - d2 * e1y) * inv;
    ddy[k] = (d2 * e1x - d1 * e2x) * inv;
  }
  long long drawn = 0;
  for (int y = y0; y <= y1; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    // The span of the row inside all three edges, from each edge's crossing.
    float lo = static_cast<float>(x0), hi = static_cast<float>(x1) + 1;
    auto narrow = [&](const RasterVertex& p, const RasterVertex& q) {
      const float dy = q.y - p.y, dx = q.x - p.x;
      // Edge(p, q, X, py) = dx * (py - p.y) - dy * (X - p.x) >= 0
      if (dy == 0) {
        if (dx * (py - p.y) < 0) hi = lo - 1;
        return;
      }
      const float cross = p.x + dx * (py - p.y) / dy;
      if (dy > 0) {
        hi = std::min(hi, cross + 1.0f);
      } else {
        lo = std::max(lo, cross - 1.0f);
      }
    };
    narrow(b, c);
    narrow(c, a);
    narrow(a, b);
    if (hi < lo) continue;
    const int xs = std::max(x0, static_cast<int>(std::floor(lo)));
    const int xe = std::min(x1, static_cast<int>(std::ceil(hi)));
    if (xs > xe) continue;
    const float px0 = static_cast<float>(xs) + 0.5f;
    float at[kAttrs];
    for (int k = 0; k < kAttrs; ++k) at[k] = va[k] + ddx[k] * (px0 - a.x) + ddy[k] * (py - a.y);
    Color32* row = t.pixels + static_cast<size_t>(y) * t.stride;
    for (int x = xs; x <= xe; ++x) {
      // Edge values exactly, not stepped: two triangles must agree on a pixel of their shared
      // edge, or it is drawn twice or not at all.
      const float pxf = static_cast<float>(x) + 0.5f;
      const float w0 = Edge(b, c, pxf, py), w1 = Edge(c, a, pxf, py), w2 = Edge(a, b, pxf, py);
      const bool inside = w0 >= 0 && w1 >= 0 && w2 >= 0 && !(w0 == 0 && !ownA) && !(w1 == 0 && !ownB) &&
                          !(w2 == 0 && !ownC);
      if (inside) {
        const float iw = perspective ? 1.0f / at[8] : 1.0f;
        const float cover = s.clipCount ? ClipCover(s, at[6] * iw, at[7] * iw) : 1.0f;
        if (cover > 0) {
          const Color32 tex = Sample(s.texture, at[0] * iw, at[1] * iw);
          Put(row[x], tex, at[2] * iw, at[3] * iw, at[4] * iw, at[5] * iw, cover, s.blend);
          ++drawn;
        }
      }
      for (int k = 0; k < kAttrs; ++k) at[k] += ddx[k];
    }
  }
  g_pixels.fetch_add(drawn, std::memory_order_relaxed);
}

void RasterQuad(const RasterVertex q[4], const RasterState& s, const RasterTarget& t) {
  constexpr float eps = 1e-3f;
  // An axis-aligned rectangle a-b-c-d going round, one colour, affine, unclipped, with u along
  // x and v along y: rows straight from the texture.
  const bool verticalFirst = std::fabs(q[0].x - q[1].x) < eps && std::fabs(q[2].x - q[3].x) < eps &&
                             std::fabs(q[0].y - q[3].y) < eps && std::fabs(q[1].y - q[2].y) < eps;
  const bool horizontalFirst = std::fabs(q[0].y - q[1].y) < eps && std::fabs(q[2].y - q[3].y) < eps &&
                               std::fabs(q[0].x - q[3].x) < eps && std::fabs(q[1].x - q[2].x) < eps;
  const bool flat = q[0].c == q[1].c && q[0].c == q[2].c && q[0].c == q[3].c;
  const bool affine = q[0].w == 1 && q[1].w == 1 && q[2].w == 1 && q[3].w == 1;
  if ((verticalFirst || horizontalFirst) && flat && affine && s.clipCount == 0 && s.texture.pixels &&
      !s.texture.point) {
    // Corners: p0 and the one across (q[2]); u must change along x only and v along y only.
    const RasterVertex& p0 = q[0];
    const RasterVertex& px = verticalFirst ? q[3] : q[1];  // along x from p0
    const RasterVertex& py = verticalFirst ? q[1] : q[3];  // along y from p0
    if (std::fabs(px.v - p0.v) < 1e-7f && std::fabs(py.u - p0.u) < 1e-7f && std::fabs(px.x - p0.x) > eps &&
        std::fabs(py.y - p0.y) > eps) {
      const float xa = p0.x, xb = px.x, ya = p0.y, yb = py.y;
      const int ix0 = std::max(t.x0, static_cast<int>(std::ceil(std::min(xa, xb) - 0.5f)));
      const int ix1 = std::min(t.x1, static_cast<int>(std::ceil(std::max(xa, xb) - 0.5f)));
      const int iy0 = std::max(t.y0, static_cast<int>(std::ceil(std::min(ya, yb) - 0.5f)));
      const int iy1 = std::min(t.y1, static_cast<int>(std::ceil(std::max(ya, yb) - 0.5f)));
      if (ix0 >= ix1 || iy0 >= iy1) return;
      const RasterTexture& tex = s.texture;
      const float du = (px.u - p0.u) / (xb - xa), dv = (py.v - p0.v) / (yb - ya);
      struct Col {
        int a, b, w;
      };
      static thread_local std::vector<Col> cols;
      cols.resize(static_cast<size_t>(ix1 - ix0));
      for (int x = ix0; x < ix1; ++x) {
        const float u = p0.u + du * (static_cast<float>(x) + 0.5f - xa);
        const float fx = u * tex.width - 0.5f, fl = std::floor(fx);
        cols[static_cast<size_t>(x - ix0)] = {Wrap(static_cast<int>(fl), tex.width, tex.repeat),
                                              Wrap(static_cast<int>(fl) + 1, tex.width, tex.repeat),
                                              static_cast<int>((fx - fl) * 256.0f)};
      }
      const Color tint = p0.c;
      const bool plain = tint == Color::White() && s.blend == BlendMode::Alpha;
      for (int y = iy0; y < iy1; ++y) {
        const float v = p0.v + dv * (static_cast<float>(y) + 0.5f - ya);
        const float fy = v * tex.height - 0.5f, fl = std::floor(fy);
        const int wy = static_cast<int>((fy - fl) * 256.0f), iy = 256 - wy;
        const Color32* ra = tex.pixels + Wrap(static_cast<int>(fl), tex.height, tex.repeat) * tex.width;
        const Color32* rb = tex.pixels + Wrap(static_cast<int>(fl) + 1, tex.height, tex.repeat) * tex.width;
        Color32* row = t.pixels + static_cast<size_t>(y) * t.stride;
        for (int x = ix0; x < ix1; ++x) {
          const Col& col = cols[static_cast<size_t>(x - ix0)];
          const Color32 c00 = ra[col.a], c10 = ra[col.b], c01 = rb[col.a], c11 = rb[col.b];
          Color32 texel = c00;
          if (!(c00 == c10 && c00 == c01 && c00 == c11)) {
            const int ix = 256 - col.w;
            auto mix = [&](int a, int b, int c, int d) {
              return static_cast<uint8_t>(((a * ix + b * col.w) * iy + (c * ix + d * col.w) * wy) >> 16);
            };
            texel = {mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g),
                     mix(c00.b, c10.b, c01.b, c11.b), mix(c00.a, c10.a, c01.a, c11.a)};
          }
          if (plain) {
            // Untinted alpha blending: opaque texels replace, clear ones leave the pixel.
            if (texel.a == 255) {
              row[x] = texel;
              continue;
            }
            if (texel.a == 0) continue;
          }
          Put(row[x], texel, tint.r, tint.g, tint.b, tint.a, 1.0f, s.blend);
        }
      }
      g_pixels.fetch_add(static_cast<long long>(ix1 - ix0) * (iy1 - iy0), std::memory_order_relaxed);
      return;
    }
  }
  RasterTriangle(q[0], q[1], q[2], s, t);
  RasterTriangle(q[0], q[2], q[3], s, t);
}

}  // namespace rt
