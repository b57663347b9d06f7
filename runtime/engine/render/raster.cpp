#include "runtime/engine/render/raster.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <cmath>
#include <vector>

#include "runtime/engine/render/raster_spans.h"

namespace rt {
namespace {

std::atomic<long long> g_pixels{0};

static_assert(std::endian::native == std::endian::little, "texels are read as words: r in the low byte");

inline uint32_t Word(const Color32* c) {
  uint32_t v;
  std::memcpy(&v, static_cast<const void*>(c), sizeof v);
  return v;
}
inline Color32 FromWord(uint32_t v) {
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
}


inline int Wrap(int i, int n, bool repeat) {
  // Most coordinates lie inside: no division for them.
  if (static_cast<unsigned>(i) < static_cast<unsigned>(n)) return i;
  if (repeat) {
    i %= n;
    return i < 0 ? i + n : i;
  }
  return std::clamp(i, 0, n - 1);
}

// The texel at (u, v), 8 bits a channel, as a word (r in the low byte); white without pixels.
// Inlined into the row loops, so the texture's own tests leave the loop.
[[gnu::always_inline]] inline uint32_t SampleWord(const RasterTexture& t, float u, float v) {
  if (!t.pixels) return 0xffffffffu;
  if (t.point) {
    const int x = Wrap(static_cast<int>(std::floor(u * t.width)), t.width, t.repeat);
    const int y = Wrap(static_cast<int>(std::floor(v * t.height)), t.height, t.repeat);
    return Word(t.pixels + y * t.width + x);
  }
  const float fx = u * t.width - 0.5f, fy = v * t.height - 0.5f;
  const float flx = std::floor(fx), fly = std::floor(fy);
  const int wx = static_cast<int>((fx - flx) * 256.0f), wy = static_cast<int>((fy - fly) * 256.0f);
  const int x0 = Wrap(static_cast<int>(flx), t.width, t.repeat), x1 = Wrap(static_cast<int>(flx) + 1, t.width, t.repeat);
  const int y0 = Wrap(static_cast<int>(fly), t.height, t.repeat), y1 = Wrap(static_cast<int>(fly) + 1, t.height, t.repeat);
  const Color32* r0 = t.pixels + y0 * t.width;
  const Color32* r1 = t.pixels + y1 * t.width;
  const uint32_t c00 = Word(r0 + x0), c10 = Word(r0 + x1), c01 = Word(r1 + x0), c11 = Word(r1 + x1);
  return raster::BilinearTexel(c00, c10, c01, c11, wx, wy);
}
[[gnu::always_inline]] inline Color32 Sample(const RasterTexture& t, float u, float v) {
  return FromWord(SampleWord(t, u, v));
}

// A colour as fixed point, 0..256 a channel.
struct Tint8 {
  int r = 256, g = 256, b = 256, a = 256;
  static Tint8 Of(float r, float g, float b, float a) {
    auto f = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 256.0f); };
    return {f(r), f(g), f(b), f(a)};
  }
  bool White() const { return r == 256 && g == 256 && b == 256 && a == 256; }
};

using raster::Div255;
inline uint8_t Sat(unsigned v) { return static_cast<uint8_t>(v > 255 ? 255 : v); }

// Blends the tinted texel into d, in 8-bit fixed point (the same arithmetic on every path, so
// a pixel does not depend on which path drew it).
[[gnu::always_inline]] inline void Put(Color32& d, Color32 tex, const Tint8& t, BlendMode mode) {
  const unsigned sa = (static_cast<unsigned>(tex.a) * static_cast<unsigned>(t.a)) >> 8;
  const unsigned sr = (static_cast<unsigned>(tex.r) * static_cast<unsigned>(t.r)) >> 8;
  const unsigned sg = (static_cast<unsigned>(tex.g) * static_cast<unsigned>(t.g)) >> 8;
  const unsigned sb = (static_cast<unsigned>(tex.b) * static_cast<unsigned>(t.b)) >> 8;
  const unsigned ia = 255 - sa;
  switch (mode) {
    case BlendMode::Alpha:
      if (sa == 0) return;
      if (sa == 255) {
        d = {static_cast<uint8_t>(sr), static_cast<uint8_t>(sg), static_cast<uint8_t>(sb), 255};
        return;
      }
      d = {static_cast<uint8_t>(Div255(sr * sa + d.r * ia + 127)), static_cast<uint8_t>(Div255(sg * sa + d.g * ia + 127)),
           static_cast<uint8_t>(Div255(sb * sa + d.b * ia + 127)), static_cast<uint8_t>(sa + Div255(d.a * ia + 127))};
      return;
    case BlendMode::Premultiplied: {
      // The colour carries its alpha already; the tint's alpha (and clipping) weighs it too.
      const unsigned ta = static_cast<unsigned>(t.a);
      d = {Sat(((sr * ta) >> 8) + Div255(d.r * ia + 127)), Sat(((sg * ta) >> 8) + Div255(d.g * ia + 127)),
           Sat(((sb * ta) >> 8) + Div255(d.b * ia + 127)), Sat(sa + Div255(d.a * ia + 127))};
      return;
    }
    case BlendMode::Additive:
      if (sa == 0) return;
      d = {Sat(d.r + Div255(sr * sa + 127)), Sat(d.g + Div255(sg * sa + 127)), Sat(d.b + Div255(sb * sa + 127)), d.a};
      return;
    case BlendMode::Multiply: {
      if (sa == 0) return;
      auto times = [&](unsigned dc, unsigned sc) { return static_cast<uint8_t>(Div255(dc * (Div255(sc * sa) + ia) + 127)); };
      d = {times(d.r, sr), times(d.g, sg), times(d.b, sb), d.a};
      return;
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

PixelBox PixelBox::Intersect(const PixelBox& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

PixelBox PixelBox::Union(const PixelBox& o) const {
  if (Empty()) return o;
  if (o.Empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelBox PixelBox::Around(float minX, float minY, float maxX, float maxY, const PixelBox& within) {
  // Both rasterisers write pixels from floor(min) to ceil(max) at most.
  if (!(std::isfinite(minX) && std::isfinite(minY) && std::isfinite(maxX) && std::isfinite(maxY))) return within;
  // Clamped as floats first: a bound far outside would not fit an int.
  auto down = [](float v, int lo, int hi) {
    return v <= static_cast<float>(lo) ? lo : v >= static_cast<float>(hi) ? hi : static_cast<int>(std::floor(v));
  };
  auto up = [](float v, int lo, int hi) {
    return v < static_cast<float>(lo) ? lo : v >= static_cast<float>(hi) ? hi : std::min(hi, static_cast<int>(std::ceil(v)) + 1);
  };
  const PixelBox box{down(minX, within.x0, within.x1), down(minY, within.y0, within.y1), up(maxX, within.x0, within.x1),
                     up(maxY, within.y0, within.y1)};
  return box.Intersect(within);
}

long long RasterPixelCount() { return g_pixels.load(std::memory_order_relaxed); }
void ResetRasterPixelCount() { g_pixels.store(0, std::memory_order_relaxed); }

void RasterTriangle(const RasterVertex& a0, const RasterVertex& b0, const RasterVertex& c0, const RasterState& s,
                    const RasterTarget& t) {
  // Rows outside the drawn ones first: a picture drawn in boxes meets most triangles in boxes
  // they do not reach (the same test as the rows' bounds below).
  if (static_cast<int>(std::floor(std::min({a0.y, b0.y, c0.y}))) > t.y1 - 1 ||
      static_cast<int>(std::ceil(std::max({a0.y, b0.y, c0.y}))) < t.y0)
    return;
  RasterVertex a = a0, b = b0, c = c0;
  float area = Edge(a, b, c.x, c.y);
  if (!(std::fabs(area) > 1e-12f)) return;
  if (area < 0) {
    std::swap(b, c);
    area = -area;
  }
  // Rows are spanned over the span columns and then cut to the drawn ones: the attributes are
  // stepped from where the span starts, so a pixel gets the same value however few columns of
  // its row are drawn.
  const int x0 = std::max(t.SpanX0(), static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  const int x1 = std::min(t.SpanX1() - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
  const int y0 = std::max(t.y0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  const int y1 = std::min(t.y1 - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
  if (std::max(x0, t.x0) > std::min(x1, t.x1 - 1) || y0 > y1) return;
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
  // One colour over the triangle, affine and unclipped (most sprites and meshes): the tint is
  // the same at every pixel, and only the texture coordinates move.
  bool flatTint = !perspective && s.clipCount == 0;
  for (int k = 2; k < 6 && flatTint; ++k) flatTint = ddx[k] == 0 && ddy[k] == 0;
  const Tint8 tint = flatTint ? Tint8::Of(va[2], va[3], va[4], va[5]) : Tint8{};
  // Without a texture, or with the same texture coordinates at every corner, every pixel takes
  // the same texel: a row is one colour blended along its run (blocks of flat colour are most
  // of a field's picture).
  const bool oneTexel = flatTint && (!s.texture.pixels || (ddx[0] == 0 && ddy[0] == 0 && ddx[1] == 0 && ddy[1] == 0));
  Color32 texel;
  unsigned tr = 0, tg = 0, tb = 0, ta = 0;
  if (oneTexel) {
    texel = Sample(s.texture, va[0], va[1]);
    ta = (static_cast<unsigned>(texel.a) * static_cast<unsigned>(tint.a)) >> 8;
    tr = (static_cast<unsigned>(texel.r) * static_cast<unsigned>(tint.r)) >> 8;
    tg = (static_cast<unsigned>(texel.g) * static_cast<unsigned>(tint.g)) >> 8;
    tb = (static_cast<unsigned>(texel.b) * static_cast<unsigned>(tint.b)) >> 8;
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
    // Edge values exactly, not stepped: two triangles must agree on a pixel of their shared
    // edge, or it is drawn twice or not at all.
    auto inside = [&](int x) {
      const float pxf = static_cast<float>(x) + 0.5f;
      const float w0 = Edge(b, c, pxf, py), w1 = Edge(c, a, pxf, py), w2 = Edge(a, b, pxf, py);
      return w0 >= 0 && w1 >= 0 && w2 >= 0 && !(w0 == 0 && !ownA) && !(w1 == 0 && !ownB) && !(w2 == 0 && !ownC);
    };
    // Along a row each edge value only rises or only falls, in floating point too (every step of
    // Edge is monotonic in x), so the pixels inside are one run: its ends are tested, not the rest.
    int first = xs;
    while (first <= xe && !inside(first)) ++first;
    if (first > xe) continue;
    int last = xe;
    while (last > first && !inside(last)) --last;
    last = std::min(last, t.x1 - 1);
    first = std::max(first, t.x0);
    if (first > last) continue;
    Color32* row = t.pixels + static_cast<size_t>(y) * t.stride;
    if (oneTexel) {
      if (s.blend == BlendMode::Alpha) {
        raster::BlendColorSpan(row + first, last - first + 1, tr, tg, tb, ta);
      } else {
        for (int x = first; x <= last; ++x) Put(row[x], texel, tint, s.blend);
      }
      drawn += last - first + 1;
      continue;
    }
    const float px0 = static_cast<float>(xs) + 0.5f;
    float at[kAttrs];
    for (int k = 0; k < kAttrs; ++k) at[k] = va[k] + ddx[k] * (px0 - a.x) + ddy[k] * (py - a.y);
    // The attributes are stepped from the span's start, as before, so every pixel gets the same
    // values whichever run it lies in and whichever columns are drawn.
    // One colour over the triangle reads only the texture coordinates.
    const int stepped = flatTint ? 2 : kAttrs;
    for (int x = xs; x < first; ++x)
      for (int k = 0; k < stepped; ++k) at[k] += ddx[k];
    if (flatTint) {
      const int n = last - first + 1;
      if (s.blend == BlendMode::Alpha) {
        // The row's texels first, then blended in one run.
        static thread_local std::vector<Color32> texels;
        texels.resize(static_cast<size_t>(n));
        Color32* out = texels.data();
        for (int k = 0; k < n; ++k) {
          const uint32_t word = SampleWord(s.texture, at[0], at[1]);
          std::memcpy(static_cast<void*>(out + k), &word, sizeof word);
          at[0] += ddx[0];
          at[1] += ddx[1];
        }
        if (tint.White()) {
          raster::BlendTexelSpan(row + first, texels.data(), n);
        } else {
          const uint16_t tint4[4] = {static_cast<uint16_t>(tint.r), static_cast<uint16_t>(tint.g),
                                     static_cast<uint16_t>(tint.b), static_cast<uint16_t>(tint.a)};
          raster::BlendTintedTexelSpan(row + first, texels.data(), n, tint4);
        }
      } else {
        for (int x = first; x <= last; ++x) {
          Put(row[x], Sample(s.texture, at[0], at[1]), tint, s.blend);
          at[0] += ddx[0];
          at[1] += ddx[1];
        }
      }
      drawn += n;
      continue;
    }
    for (int x = first; x <= last; ++x) {
      const float iw = perspective ? 1.0f / at[8] : 1.0f;
      const float cover = s.clipCount ? ClipCover(s, at[6] * iw, at[7] * iw) : 1.0f;
      if (cover > 0) {
        const Color32 tex = Sample(s.texture, at[0] * iw, at[1] * iw);
        Put(row[x], tex, Tint8::Of(at[2] * iw, at[3] * iw, at[4] * iw, at[5] * iw * cover), s.blend);
        ++drawn;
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
  if ((verticalFirst || horizontalFirst) && flat && affine && s.clipCount == 0 && !s.texture.point) {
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
      // Without a texture every texel is white: a 1 x 1 texture of it.
      static const Color32 kWhite(255, 255, 255, 255);
      RasterTexture tex = s.texture;
      if (!tex.pixels) tex = {&kWhite, 1, 1, false, false};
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
      const Tint8 tint = Tint8::Of(p0.c.r, p0.c.g, p0.c.b, p0.c.a);
      const bool plain = tint.White() && s.blend == BlendMode::Alpha;
      const uint16_t tint4[4] = {static_cast<uint16_t>(tint.r), static_cast<uint16_t>(tint.g), static_cast<uint16_t>(tint.b),
                                 static_cast<uint16_t>(tint.a)};
      const Col* colp = cols.data() - ix0;
      const int n = ix1 - ix0;
      // Texels one to a pixel (a sprite drawn at its own size, texel centres on pixel centres):
      // a row of the texture is the row's source as it stands.
      bool straight = true;
      for (int k = 0; k < n && straight; ++k) straight = cols[static_cast<size_t>(k)].w == 0 && cols[static_cast<size_t>(k)].a == cols[0].a + k;
      static thread_local std::vector<Color32> texels;
      texels.resize(static_cast<size_t>(n));
      for (int y = iy0; y < iy1; ++y) {
        const float v = p0.v + dv * (static_cast<float>(y) + 0.5f - ya);
        const float fy = v * tex.height - 0.5f, fl = std::floor(fy);
        const int wy = static_cast<int>((fy - fl) * 256.0f);
        const Color32* ra = tex.pixels + Wrap(static_cast<int>(fl), tex.height, tex.repeat) * tex.width;
        const Color32* rb = tex.pixels + Wrap(static_cast<int>(fl) + 1, tex.height, tex.repeat) * tex.width;
        Color32* row = t.pixels + static_cast<size_t>(y) * t.stride;
        // The next row is a stride away, beyond what the cache fetches on its own.
        if (y + 1 < iy1) {
          __builtin_prefetch(row + t.stride + ix0, 1);
          __builtin_prefetch(row + t.stride + ix1 - 1, 1);
        }
        if (s.blend != BlendMode::Alpha) {
          for (int x = ix0; x < ix1; ++x) {
            const Col col = colp[x];
            const uint32_t c00 = Word(ra + col.a), c10 = Word(ra + col.b), c01 = Word(rb + col.a), c11 = Word(rb + col.b);
            const uint32_t texel = raster::BilinearTexel(c00, c10, c01, c11, col.w, wy);
            Put(row[x], FromWord(texel), tint, s.blend);
          }
          continue;
        }
        // The row's texels (the bilinear mix as Sample makes it, whose weights of 0 give the
        // first texel itself), then blended in one run.
        const Color32* source = ra + cols[0].a;
        if (!(straight && wy == 0)) {
          for (int k = 0; k < n; ++k) {
            const Col col = cols[static_cast<size_t>(k)];
            const uint32_t c00 = Word(ra + col.a), c10 = Word(ra + col.b), c01 = Word(rb + col.a), c11 = Word(rb + col.b);
            const uint32_t texel = raster::BilinearTexel(c00, c10, c01, c11, col.w, wy);
            std::memcpy(static_cast<void*>(texels.data() + k), &texel, sizeof texel);
          }
          source = texels.data();
        }
        if (plain) {
          raster::BlendTexelSpan(row + ix0, source, n);
        } else {
          raster::BlendTintedTexelSpan(row + ix0, source, n, tint4);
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
