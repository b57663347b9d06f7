// The rasterizer against the plain one it replaced: random triangles of every kind (affine and
// perspective, flat and shaded colours, clipped or not, point and bilinear, each blend mode, edges
// shared by neighbours) must give the same pixels, bit for bit.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "runtime/engine/render/raster.h"

namespace {
namespace reference {
using namespace rt;

inline uint32_t Word(const Color32* c) {
  uint32_t v;
  std::memcpy(&v, static_cast<const void*>(c), sizeof v);
  return v;
}
inline Color32 FromWord(uint32_t v) {
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
}

// The bilinear mix of four texels with 8-bit weights, as Sample computes it.
inline uint32_t MixTexels(uint32_t c00, uint32_t c10, uint32_t c01, uint32_t c11, int wx, int wy, int iy) {
  const int ix = 256 - wx;
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = (c00 >> shift) & 255, b = (c10 >> shift) & 255, c = (c01 >> shift) & 255, d = (c11 >> shift) & 255;
    out |= static_cast<uint32_t>(((a * ix + b * wx) * iy + (c * ix + d * wx) * wy) >> 16) << shift;
  }
  return out;
}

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

// A colour as fixed point, 0..256 a channel.
struct Tint8 {
  int r = 256, g = 256, b = 256, a = 256;
  static Tint8 Of(float r, float g, float b, float a) {
    auto f = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 256.0f); };
    return {f(r), f(g), f(b), f(a)};
  }
  bool White() const { return r == 256 && g == 256 && b == 256 && a == 256; }
};

// x / 255 rounded down, exact for x up to 65535.
inline unsigned Div255(unsigned x) { return ((x + 1) * 257) >> 16; }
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

float ClipCover(const rt::RasterState& s, float x, float y) {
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


void ReferenceTriangle(const RasterVertex& a0, const RasterVertex& b0, const RasterVertex& c0, const RasterState& s,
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
          Put(row[x], tex, Tint8::Of(at[2] * iw, at[3] * iw, at[4] * iw, at[5] * iw * cover), s.blend);
          ++drawn;
        }
      }
      for (int k = 0; k < kAttrs; ++k) at[k] += ddx[k];
    }
  }
  (void)drawn;
}

}  // namespace reference

struct Scene {
  std::vector<rt::Color32> texture;
  int tw = 0, th = 0;
};

rt::RasterVertex RandomVertex(std::mt19937& rng, bool perspective, bool flatColour, const rt::Color& colour) {
  std::uniform_real_distribution<float> pos(-20.0f, 84.0f), uv(-0.5f, 1.5f), unit(0.0f, 1.0f), depth(0.5f, 3.0f);
  rt::RasterVertex v;
  // Some vertices on pixel centres and edges, where the tie rules decide.
  const bool snap = unit(rng) < 0.3f;
  v.x = snap ? std::round(pos(rng)) + (unit(rng) < 0.5f ? 0.5f : 0.0f) : pos(rng);
  v.y = snap ? std::round(pos(rng)) + (unit(rng) < 0.5f ? 0.5f : 0.0f) : pos(rng);
  v.w = perspective ? depth(rng) : 1.0f;
  v.u = uv(rng);
  v.v = uv(rng);
  v.c = flatColour ? colour : rt::Color(unit(rng), unit(rng), unit(rng), unit(rng));
  v.wx = v.x * 0.1f;
  v.wy = v.y * 0.1f;
  return v;
}

TEST(RasterTest, TrianglesDrawTheSamePixelsAsThePlainRasterizer) {
  std::mt19937 rng(20261228);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  constexpr int kW = 64, kH = 64;
  // A texture with flat patches (equal neighbours) and noise, with clear and opaque texels.
  std::vector<rt::Color32> texels(16 * 8);
  for (size_t i = 0; i < texels.size(); ++i) {
    const bool patch = (i / 4) % 2 == 0;
    const uint8_t alpha = i % 5 == 0 ? 0 : (i % 3 == 0 ? 255 : static_cast<uint8_t>(byte(rng)));
    texels[i] = patch ? rt::Color32(200, 100, 50, 255)
                      : rt::Color32(static_cast<uint8_t>(byte(rng)), static_cast<uint8_t>(byte(rng)),
                                    static_cast<uint8_t>(byte(rng)), alpha);
  }
  int compared = 0, differing = 0, drawn = 0;
  for (int round = 0; round < 600; ++round) {
    rt::RasterState state;
    const int textureKind = round % 3;  // none, bilinear, point
    if (textureKind) state.texture = {texels.data(), 16, 8, round % 2 == 0, textureKind == 2};
    state.blend = static_cast<rt::BlendMode>(round % 4);
    const bool perspective = round % 7 == 3;
    const bool flatColour = round % 5 != 0;
    if (round % 6 == 5) {
      state.clipCount = 1 + round % 2;
      state.clips[0] = {3.2f, 3.2f, 0.4f, 0.3f, round % 4 == 1 ? 1000.0f : 4.0f, 8.0f, 0.0f, 1.0f};
      state.clips[1] = {2.5f, 4.0f, 0.25f, 0.5f, 1000.0f, 1000.0f, 0.38f, 0.92f};
    }
    const rt::Color colour(unit(rng), unit(rng), unit(rng), unit(rng) < 0.5f ? 1.0f : unit(rng));
    std::vector<rt::Color32> base(kW * kH);
    for (auto& p : base)
      p = rt::Color32(static_cast<uint8_t>(byte(rng)), static_cast<uint8_t>(byte(rng)), static_cast<uint8_t>(byte(rng)),
                      static_cast<uint8_t>(byte(rng)));
    std::vector<rt::Color32> got = base, want = base;
    // A quad's two halves share an edge; a third triangle overlaps them.
    rt::RasterVertex q[4];
    for (auto& v : q) v = RandomVertex(rng, perspective, flatColour, colour);
    rt::RasterVertex extra = RandomVertex(rng, perspective, flatColour, colour);
    // Some with one texel everywhere: the texture coordinates the same at every corner.
    if (round % 11 == 4)
      for (rt::RasterVertex* v : {&q[0], &q[1], &q[2], &q[3], &extra}) {
        v->u = q[0].u;
        v->v = q[0].v;
      }
    const rt::RasterTarget wantTarget{want.data(), kW, 2, 1, kW - 3, kH};
    // Every other round the tested side is drawn in three boxes of columns over the same span:
    // the columns a box draws get the same pixels as a whole drawing gives them.
    std::vector<rt::RasterTarget> gotTargets;
    if (round % 2) {
      for (const auto& [x0, x1] : {std::pair{2, 19}, std::pair{19, 40}, std::pair{40, kW - 3}})
        gotTargets.push_back({got.data(), kW, x0, 1, x1, kH, 2, kW - 3});
    } else {
      gotTargets.push_back({got.data(), kW, 2, 1, kW - 3, kH});
    }
    for (const auto& tri : {std::array<rt::RasterVertex, 3>{q[0], q[1], q[2]}, std::array<rt::RasterVertex, 3>{q[0], q[2], q[3]},
                            std::array<rt::RasterVertex, 3>{q[1], extra, q[3]}}) {
      for (const rt::RasterTarget& gotTarget : gotTargets) rt::RasterTriangle(tri[0], tri[1], tri[2], state, gotTarget);
      reference::ReferenceTriangle(tri[0], tri[1], tri[2], state, wantTarget);
    }
    for (int i = 0; i < kW * kH; ++i) {
      ++compared;
      if (std::memcmp(&got[i], &want[i], sizeof(rt::Color32)) != 0) ++differing;
      if (std::memcmp(&want[i], &base[i], sizeof(rt::Color32)) != 0) ++drawn;
    }
    ASSERT_EQ(differing, 0) << "round " << round;
  }
  EXPECT_EQ(compared, 600 * kW * kH);
  EXPECT_GT(drawn, 100000) << "the triangles cover the target";
}

}  // namespace
