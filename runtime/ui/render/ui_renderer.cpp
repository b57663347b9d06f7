#include "runtime/ui/render/ui_renderer.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>

#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/raster_spans.h"
#include "runtime/engine/render/render_bands.h"
#include "runtime/engine/render/screen_capture.h"
#include "runtime/engine/layers.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/render/world_renderer.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/time.h"
#include "runtime/ui/panels/ui_draw_call.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/render/ui_draw_source.h"

namespace rt::ui {

namespace {

// Pixels blended: counted per drawing thread, summed per picture.
thread_local long long t_pixels = 0;
std::atomic<long long> g_pixels{0};

struct Clip {
  rt::Matrix4x4 toClip;  // draw-call panel space to the clipping panel's space
  float cx, cy, hx, hy;  // centre and half size
  float sx, sy;          // softness in pixels (0: hard)
};

struct Vertex {
  float x, y;     // target pixels
  float u, v;
  rt::Color c;
  float lx, ly;   // panel space, for clipping
};
static_assert(sizeof(Vertex) == 10 * sizeof(float), "a corner is its floats alone, no padding (its hash reads its bytes)");

// The shine look: the sprite's own pixels (alpha unchanged) lifted towards white, brightest in
// a band of light that sweeps diagonally, lower left to upper right, across what the draw call
// covers on the target: one sweep of kShineSweep seconds every kShinePeriod seconds of unscaled
// time, so the sprites of one run (a button's) shine as one.
constexpr float kShineSweep = 1.0f;
constexpr float kShinePeriod = 2.0f;
constexpr float kShineBase = 0.2f;       // lift everywhere
constexpr float kShinePeak = 0.6f;       // more at the band's centre
constexpr float kShineHalfWidth = 0.3f;  // in units of the extent's width plus height

struct Shine {
  bool on = false;
  float x0 = 0, y0 = 0, invW = 0, invH = 0;  // the draw call's extent on the target
  float centre = 0;                           // along (x - x0) / width + (y - y0) / height, 0..2
  // Band position at `time`: before the extent, across it during the sweep, past it until the
  // next period.
  void SetTime(float time) {
    const float phase = std::fmod(std::max(time, 0.0f), kShinePeriod);
    centre = -kShineHalfWidth + (2 + 2 * kShineHalfWidth) * std::min(1.0f, phase / kShineSweep);
  }
  void Apply(rt::Color32& c, int x, int y) const {
    const float d = (static_cast<float>(x) + 0.5f - x0) * invW + (static_cast<float>(y) + 0.5f - y0) * invH;
    const float band = std::max(0.0f, 1 - std::fabs(d - centre) / kShineHalfWidth);
    const int lift = static_cast<int>((kShineBase + kShinePeak * band) * 256.0f);
    c.r = static_cast<uint8_t>(c.r + (((255 - c.r) * lift) >> 8));
    c.g = static_cast<uint8_t>(c.g + (((255 - c.g) * lift) >> 8));
    c.b = static_cast<uint8_t>(c.b + (((255 - c.b) * lift) >> 8));
  }
};

struct Sampler {
  UIPixels px;
  bool gray = false;
  Shine shine;
  // The look of the source at target pixel (x, y).
  rt::Color32 At(float u, float v, int x, int y) const {
    rt::Color32 c = Sample(u, v);
    if (shine.on) shine.Apply(c, x, y);
    return c;
  }
  // The filtered texel at (u, v), 8 bits a channel; white without pixels.
  rt::Color32 Sample(float u, float v) const {
    if (px.Empty()) return {255, 255, 255, 255};
    const float fx = u * px.width - 0.5f, fy = v * px.height - 0.5f;
    const float flx = std::floor(fx), fly = std::floor(fy);
    const int wx = static_cast<int>((fx - flx) * 256.0f), wy = static_cast<int>((fy - fly) * 256.0f);
    int x0 = static_cast<int>(flx), y0 = static_cast<int>(fly);
    int x1 = x0 + 1, y1 = y0 + 1;
    x0 = std::clamp(x0, 0, px.width - 1);
    x1 = std::clamp(x1, 0, px.width - 1);
    y0 = std::clamp(y0, 0, px.height - 1);
    y1 = std::clamp(y1, 0, px.height - 1);
    const int ix = 256 - wx, iy = 256 - wy;
    auto mix = [&](int a, int b, int c, int d) { return static_cast<uint8_t>(((a * ix + b * wx) * iy + (c * ix + d * wx) * wy) >> 16); };
    if (px.alpha) {
      const uint8_t* a = px.alpha;
      return {255, 255, 255, mix(a[y0 * px.width + x0], a[y0 * px.width + x1], a[y1 * px.width + x0], a[y1 * px.width + x1])};
    }
    const rt::Color32 c00 = px.data[y0 * px.width + x0], c10 = px.data[y0 * px.width + x1];
    const rt::Color32 c01 = px.data[y1 * px.width + x0], c11 = px.data[y1 * px.width + x1];
    rt::Color32 out{mix(c00.r, c10.r, c01.r, c11.r), mix(c00.g, c10.g, c01.g, c11.g),
                    mix(c00.b, c10.b, c01.b, c11.b), mix(c00.a, c10.a, c01.a, c11.a)};
    if (gray) {
      const uint8_t l = static_cast<uint8_t>((out.r * 77 + out.g * 150 + out.b * 29 + 128) >> 8);
      out.r = out.g = out.b = l;
    }
    return out;
  }
};

// A vertex colour as fixed point (0..256 a channel).
struct Tint {
  int r, g, b, a;
  explicit Tint(const rt::Color& c)
      : r(static_cast<int>(std::clamp(c.r, 0.0f, 1.0f) * 256.0f)),
        g(static_cast<int>(std::clamp(c.g, 0.0f, 1.0f) * 256.0f)),
        b(static_cast<int>(std::clamp(c.b, 0.0f, 1.0f) * 256.0f)),
        a(static_cast<int>(std::clamp(c.a, 0.0f, 1.0f) * 256.0f)) {}
};

inline void Blend(rt::Color32& d, rt::Color32 tex, const Tint& t, float alphaFactor);
float ClipFactor(const std::vector<Clip>& clips, float lx, float ly);

float Edge(const Vertex& a, const Vertex& b, float px, float py) {
  return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}
// Pixels on a shared edge belong to one triangle only, so quads never blend their diagonal twice.
bool Owns(const Vertex& a, const Vertex& b) { return b.y < a.y || (b.y == a.y && b.x < a.x); }

void Triangle(Vertex a, Vertex b, Vertex c, const Sampler& s, const std::vector<Clip>& clips,
              rt::DrawTarget& t, int rx0, int ry0, int rx1, int ry1) {
  float area = Edge(a, b, c.x, c.y);
  if (area == 0) return;
  if (area < 0) {
    std::swap(b, c);
    area = -area;
  }
  const int x0 = std::max(rx0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
  const int x1 = std::min(rx1 - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
  const int y0 = std::max(ry0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
  const int y1 = std::min(ry1 - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
  if (x0 > x1 || y0 > y1) return;
  const bool ownA = Owns(b, c), ownB = Owns(c, a), ownC = Owns(a, b);
  const float inv = 1.0f / area;
  std::vector<rt::Color32>& px = *t.pixels;
  for (int y = y0; y <= y1; ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    for (int x = x0; x <= x1; ++x) {
      const float pxf = static_cast<float>(x) + 0.5f;
      const float w0 = Edge(b, c, pxf, py), w1 = Edge(c, a, pxf, py), w2 = Edge(a, b, pxf, py);
      if (w0 < 0 || w1 < 0 || w2 < 0) continue;
      if ((w0 == 0 && !ownA) || (w1 == 0 && !ownB) || (w2 == 0 && !ownC)) continue;
      const float l0 = w0 * inv, l1 = w1 * inv, l2 = 1 - l0 - l1;
      const float factor = clips.empty() ? 1.0f
                                         : ClipFactor(clips, a.lx * l0 + b.lx * l1 + c.lx * l2,
                                                      a.ly * l0 + b.ly * l1 + c.ly * l2);
      if (factor <= 0) continue;
      const rt::Color32 tex = s.At(a.u * l0 + b.u * l1 + c.u * l2, a.v * l0 + b.v * l1 + c.v * l2, x, y);
      const rt::Color vc{a.c.r * l0 + b.c.r * l1 + c.c.r * l2, a.c.g * l0 + b.c.g * l1 + c.c.g * l2,
                         a.c.b * l0 + b.c.b * l1 + c.c.b * l2, a.c.a * l0 + b.c.a * l1 + c.c.a * l2};
      Blend(px[static_cast<size_t>(y) * t.width + x], tex, Tint(vc), factor);
    }
  }
}

// Blends one sample, tinted, into the target pixel (source-over).
inline void Blend(rt::Color32& d, rt::Color32 tex, const Tint& t, float alphaFactor) {
  int sa = (tex.a * t.a) >> 8;
  if (alphaFactor < 1) sa = static_cast<int>(static_cast<float>(sa) * alphaFactor);
  if (sa <= 0) return;
  const int ia = 255 - sa;
  auto mix = [&](int src, int dst) { return static_cast<uint8_t>((src * sa + dst * ia + 127) / 255); };
  d.r = mix((tex.r * t.r) >> 8, d.r);
  d.g = mix((tex.g * t.g) >> 8, d.g);
  d.b = mix((tex.b * t.b) >> 8, d.b);
  d.a = static_cast<uint8_t>(sa + (d.a * ia + 127) / 255);
  ++t_pixels;
}

float ClipFactor(const std::vector<Clip>& clips, float lx, float ly) {
  float f = 1;
  for (const Clip& cl : clips) {
    const rt::Vector3 p = cl.toClip.MultiplyPoint3x4({lx, ly, 0});
    const float dx = cl.hx - std::fabs(p.x - cl.cx), dy = cl.hy - std::fabs(p.y - cl.cy);
    if (dx <= 0 || dy <= 0) return 0;
    if (cl.sx > 0) f *= std::min(1.0f, dx / cl.sx);
    if (cl.sy > 0) f *= std::min(1.0f, dy / cl.sy);
  }
  return f;
}

using rt::raster::Div255;

static_assert(std::endian::native == std::endian::little, "texels are read as words: r in the low byte, alpha in the high one");

inline uint32_t Word(const rt::Color32* c) {
  uint32_t v;
  std::memcpy(&v, c, sizeof v);
  return v;
}

// What the axis-aligned fast path draws from: glyph coverage, plain RGBA, the grey look, the
// shine look.
enum class Look { Coverage, Rgba, Gray, Shine };

// One pixel column of an axis-aligned rect: its two texel columns and the weight of the second.
struct TexelColumn {
  int a, b, w;
};


struct AxisRect {
  int px0, py0, py1, n;
  const TexelColumn* cols;
  bool straight;  // every weight 0 and the columns one after another
  float v0, dv, y0, invH;  // v along the rect's rows
  // Clipping: panel-space corners (as Vertex::lx, ly) and the rect's x extent.
  const std::vector<Clip>* clips;
  const Vertex* q;
  float x0, invW;
};

// The pixels [begin, end) of a row of n that a clip may leave visible (outer) and those it
// certainly leaves whole (inner), from the clip-space position being affine along the row:
// p(k) = p0 + k * d. Both are two pixels wider (outer) or narrower (inner) than exact; the pixels
// between are weighed one by one.
struct RowSpan {
  int outer0, outer1, inner0, inner1;
};

// Restricts the span to where |c + k * d| < h (outer) and < hIn (inner).
void NarrowSpan(RowSpan& span, float c, float d, float h, float hIn, int n) {
  constexpr float kMargin = 2;
  if (std::fabs(d) < 1e-6f) {
    const float m = std::fabs(c);
    if (m > h + 1e-3f) span.outer1 = span.outer0;  // nothing visible
    if (!(m < hIn - 1e-3f)) span.inner1 = span.inner0;
    return;
  }
  // Solve -h < c + k d < h for k.
  auto range = [&](float lim, float margin, int& lo, int& hi) {
    float k0 = (-lim - c) / d, k1 = (lim - c) / d;
    if (k0 > k1) std::swap(k0, k1);
    k0 = std::clamp(k0 - margin, -1.0f, static_cast<float>(n) + 1);
    k1 = std::clamp(k1 + margin, -1.0f, static_cast<float>(n) + 1);
    lo = std::max(lo, static_cast<int>(std::ceil(k0)));
    hi = std::min(hi, static_cast<int>(std::floor(k1)) + 1);
  };
  range(h, kMargin, span.outer0, span.outer1);
  if (hIn > 0) {
    range(hIn, -kMargin, span.inner0, span.inner1);
  } else {
    span.inner1 = span.inner0;
  }
}

// The fast path's rows; the same arithmetic as Sampler::Sample and Blend, with the look and the
// tint fixed for the whole rect so the inner loop has no per-pixel mode tests. Shortcuts that
// give the same bytes: a bilinear sample of four equal texels is that texel; an untinted opaque
// sample replaces the pixel; zero coverage leaves it alone. Clipped rects weigh only the pixels
// near a clip's edge (ClipFactor, as the slow path does); the rest of the row is whole or skipped.
template <Look kLook, bool kTinted, bool kClipped>
void AxisRows(const AxisRect& r, const Sampler& s, const Tint& tint, rt::DrawTarget& t) {
  const int tw = s.px.width, th = s.px.height;
  rt::Color32* const screen = t.pixels->data();
  long long drawn = 0;
  // Coverage pages are white: the tinted colour is the same for every pixel.
  const unsigned cr = kTinted ? (255u * static_cast<unsigned>(tint.r)) >> 8 : 255u;
  const unsigned cg = kTinted ? (255u * static_cast<unsigned>(tint.g)) >> 8 : 255u;
  const unsigned cb = kTinted ? (255u * static_cast<unsigned>(tint.b)) >> 8 : 255u;
  for (int y = r.py0; y < r.py1; ++y) {
    const float tt = (static_cast<float>(y) + 0.5f - r.y0) * r.invH;
    const float fy = (r.v0 + tt * r.dv) * th - 0.5f, fl = std::floor(fy);
    const int wy = static_cast<int>((fy - fl) * 256.0f), iy = 256 - wy;
    const int ya = std::clamp(static_cast<int>(fl), 0, th - 1), yb = std::clamp(static_cast<int>(fl) + 1, 0, th - 1);
    rt::Color32* row = screen + static_cast<size_t>(y) * t.width + r.px0;
    // One pixel; factor < 1 only at a soft edge.
    auto pixel = [&](int k, float factor) {
      const TexelColumn col = r.cols[k];
      rt::Color32& d = row[k];
      if constexpr (kLook == Look::Coverage) {
        const uint8_t* ra = s.px.alpha + static_cast<size_t>(ya) * tw;
        const uint8_t* rb = s.px.alpha + static_cast<size_t>(yb) * tw;
        const int a00 = ra[col.a], a10 = ra[col.b], a01 = rb[col.a], a11 = rb[col.b];
        if ((a00 | a10 | a01 | a11) == 0) return;
        const int ix = 256 - col.w;
        unsigned sa = static_cast<unsigned>(((a00 * ix + a10 * col.w) * iy + (a01 * ix + a11 * col.w) * wy) >> 16);
        if constexpr (kTinted) sa = (sa * static_cast<unsigned>(tint.a)) >> 8;
        if (kClipped && factor < 1) sa = static_cast<unsigned>(static_cast<int>(static_cast<float>(sa) * factor));
        if (sa == 0) return;
        const unsigned ia = 255 - sa;
        d.r = static_cast<uint8_t>(Div255(cr * sa + d.r * ia + 127));
        d.g = static_cast<uint8_t>(Div255(cg * sa + d.g * ia + 127));
        d.b = static_cast<uint8_t>(Div255(cb * sa + d.b * ia + 127));
        d.a = static_cast<uint8_t>(sa + Div255(d.a * ia + 127));
        ++drawn;
      } else {
        const rt::Color32* ra = s.px.data + static_cast<size_t>(ya) * tw;
        const rt::Color32* rb = s.px.data + static_cast<size_t>(yb) * tw;
        const uint32_t c00 = Word(ra + col.a), c10 = Word(ra + col.b), c01 = Word(rb + col.a), c11 = Word(rb + col.b);
        const uint32_t tex = rt::raster::BilinearTexel(c00, c10, c01, c11, col.w, wy);
        if constexpr (kLook == Look::Rgba && !kTinted) {
          if ((tex >> 24) == 255 && !(kClipped && factor < 1)) {
            d = {static_cast<uint8_t>(tex), static_cast<uint8_t>(tex >> 8), static_cast<uint8_t>(tex >> 16), 255};
            ++drawn;
            return;
          }
        }
        unsigned sr = tex & 255, sg = (tex >> 8) & 255, sb = (tex >> 16) & 255, sa = tex >> 24;
        if constexpr (kLook == Look::Gray) sr = sg = sb = (sr * 77 + sg * 150 + sb * 29 + 128) >> 8;
        if constexpr (kLook == Look::Shine) {
          if (s.gray) sr = sg = sb = (sr * 77 + sg * 150 + sb * 29 + 128) >> 8;
          rt::Color32 c(static_cast<uint8_t>(sr), static_cast<uint8_t>(sg), static_cast<uint8_t>(sb), static_cast<uint8_t>(sa));
          s.shine.Apply(c, r.px0 + k, y);
          sr = c.r, sg = c.g, sb = c.b;
        }
        if constexpr (kTinted) {
          sa = (sa * static_cast<unsigned>(tint.a)) >> 8;
          sr = (sr * static_cast<unsigned>(tint.r)) >> 8;
          sg = (sg * static_cast<unsigned>(tint.g)) >> 8;
          sb = (sb * static_cast<unsigned>(tint.b)) >> 8;
        }
        if (kClipped && factor < 1) sa = static_cast<unsigned>(static_cast<int>(static_cast<float>(sa) * factor));
        if (sa == 0) return;
        ++drawn;
        if (sa == 255) {
          d = {static_cast<uint8_t>(sr), static_cast<uint8_t>(sg), static_cast<uint8_t>(sb), 255};
          return;
        }
        const unsigned ia = 255 - sa;
        d.r = static_cast<uint8_t>(Div255(sr * sa + d.r * ia + 127));
        d.g = static_cast<uint8_t>(Div255(sg * sa + d.g * ia + 127));
        d.b = static_cast<uint8_t>(Div255(sb * sa + d.b * ia + 127));
        d.a = static_cast<uint8_t>(sa + Div255(d.a * ia + 127));
      }
    };
    // Pixels [k0, k1) whole (no clip weighs them): plain and glyph looks in runs of the vector
    // units, their texels (or coverage) sampled first, the others pixel by pixel.
    auto run = [&](int k0, int k1) {
      const int n = k1 - k0;
      if (n <= 0) return;
      // Texel centres on pixel centres, one texel a pixel: the texture's row is the source.
      const bool straight = r.straight && wy == 0;
      if constexpr (kLook == Look::Coverage) {
        const uint8_t* ra = s.px.alpha + static_cast<size_t>(ya) * tw;
        const uint8_t* rb = s.px.alpha + static_cast<size_t>(yb) * tw;
        static thread_local std::vector<uint8_t> cover;
        const uint8_t* source = ra + r.cols[k0].a;
        if (!straight) {
          cover.resize(static_cast<size_t>(n));
          for (int k = k0; k < k1; ++k) {
            const TexelColumn col = r.cols[k];
            const int a00 = ra[col.a], a10 = ra[col.b], a01 = rb[col.a], a11 = rb[col.b];
            const int ix = 256 - col.w;
            cover[static_cast<size_t>(k - k0)] =
                static_cast<uint8_t>(((a00 * ix + a10 * col.w) * iy + (a01 * ix + a11 * col.w) * wy) >> 16);
          }
          source = cover.data();
        }
        const unsigned ta = kTinted ? static_cast<unsigned>(tint.a) : 256u;
        for (int k = 0; k < n; ++k) drawn += ((source[k] * ta) >> 8) != 0;
        rt::raster::BlendCoverageSpan(row + k0, source, n, cr, cg, cb, ta);
      } else if constexpr (kLook == Look::Rgba) {
        const rt::Color32* ra = s.px.data + static_cast<size_t>(ya) * tw;
        const rt::Color32* rb = s.px.data + static_cast<size_t>(yb) * tw;
        static thread_local std::vector<rt::Color32> texels;
        const rt::Color32* source = ra + r.cols[k0].a;
        if (!straight) {
          texels.resize(static_cast<size_t>(n));
          for (int k = k0; k < k1; ++k) {
            const TexelColumn col = r.cols[k];
            const uint32_t c00 = Word(ra + col.a), c10 = Word(ra + col.b), c01 = Word(rb + col.a), c11 = Word(rb + col.b);
            const uint32_t tex = rt::raster::BilinearTexel(c00, c10, c01, c11, col.w, wy);
            std::memcpy(static_cast<void*>(&texels[static_cast<size_t>(k - k0)]), &tex, sizeof tex);
          }
          source = texels.data();
        }
        const unsigned ta = kTinted ? static_cast<unsigned>(tint.a) : 256u;
        for (int k = 0; k < n; ++k) drawn += ((source[k].a * ta) >> 8) != 0;
        if constexpr (kTinted) {
          const uint16_t tint4[4] = {static_cast<uint16_t>(tint.r), static_cast<uint16_t>(tint.g),
                                     static_cast<uint16_t>(tint.b), static_cast<uint16_t>(tint.a)};
          rt::raster::BlendTintedTexelSpan(row + k0, source, n, tint4);
        } else {
          rt::raster::BlendTexelSpan(row + k0, source, n);
        }
      } else {
        for (int k = k0; k < k1; ++k) pixel(k, 1.0f);
      }
    };
    if constexpr (!kClipped) {
      run(0, r.n);
    } else {
      const Vertex* q = r.q;
      const float lxRow = q[0].lx + tt * (q[1].lx - q[0].lx), lyRow = q[0].ly + tt * (q[1].ly - q[0].ly);
      const float dlx = q[3].lx - q[0].lx, dly = q[3].ly - q[0].ly;
      auto panelAt = [&](int k) {
        const float ss = (static_cast<float>(r.px0 + k) + 0.5f - r.x0) * r.invW;
        return rt::Vector3{lxRow + ss * dlx, lyRow + ss * dly, 0};
      };
      RowSpan span{0, r.n, 0, r.n};
      const rt::Vector3 a = panelAt(0), b = panelAt(1);
      for (const Clip& cl : *r.clips) {
        const rt::Vector3 p0 = cl.toClip.MultiplyPoint3x4(a), p1 = cl.toClip.MultiplyPoint3x4(b);
        NarrowSpan(span, p0.x - cl.cx, p1.x - p0.x, cl.hx, cl.hx - cl.sx, r.n);
        NarrowSpan(span, p0.y - cl.cy, p1.y - p0.y, cl.hy, cl.hy - cl.sy, r.n);
      }
      if (span.outer1 <= span.outer0) continue;
      span.inner0 = std::clamp(span.inner0, span.outer0, span.outer1);
      span.inner1 = std::clamp(span.inner1, span.inner0, span.outer1);
      auto weighed = [&](int k) {
        const rt::Vector3 lp = panelAt(k);
        const float factor = ClipFactor(*r.clips, lp.x, lp.y);
        if (factor > 0) pixel(k, factor);
      };
      for (int k = span.outer0; k < span.inner0; ++k) weighed(k);
      run(span.inner0, span.inner1);
      for (int k = span.inner1; k < span.outer1; ++k) weighed(k);
    }
  }
  t_pixels += drawn;
}

template <bool kClipped>
void AxisRowsOf(const AxisRect& r, const Sampler& s, const Tint& tint, rt::DrawTarget& t) {
  const bool tinted = tint.r != 256 || tint.g != 256 || tint.b != 256 || tint.a != 256;
  if (s.px.alpha) {
    AxisRows<Look::Coverage, true, kClipped>(r, s, tint, t);
  } else if (s.shine.on) {
    AxisRows<Look::Shine, true, kClipped>(r, s, tint, t);
  } else if (s.gray) {
    tinted ? AxisRows<Look::Gray, true, kClipped>(r, s, tint, t) : AxisRows<Look::Gray, false, kClipped>(r, s, tint, t);
  } else {
    tinted ? AxisRows<Look::Rgba, true, kClipped>(r, s, tint, t) : AxisRows<Look::Rgba, false, kClipped>(r, s, tint, t);
  }
}

// Most quads are rectangles on screen with rectangular UVs: drawn row by row without edge
// tests. False when the quad is not one (the triangles draw it then).
bool RectQuad(const Vertex* q, const Sampler& s, const std::vector<Clip>& clips, rt::DrawTarget& t,
              int rx0, int ry0, int rx1, int ry1) {
  constexpr float eps = 1e-3f;
  if (std::fabs(q[0].x - q[1].x) > eps || std::fabs(q[2].x - q[3].x) > eps ||
      std::fabs(q[0].y - q[3].y) > eps || std::fabs(q[1].y - q[2].y) > eps)
    return false;
  // UVs and panel positions must be affine over the rect (a parallelogram).
  auto affine = [&](float a0, float a1, float a2, float a3) { return std::fabs(a2 - (a1 + a3 - a0)) < 1e-4f; };
  if (!affine(q[0].u, q[1].u, q[2].u, q[3].u) || !affine(q[0].v, q[1].v, q[2].v, q[3].v)) return false;
  const float x0 = q[0].x, x1 = q[3].x, y0 = q[0].y, y1 = q[1].y;
  if (std::fabs(x1 - x0) < eps || std::fabs(y1 - y0) < eps) return true;  // nothing to draw
  const int px0 = std::max(rx0, static_cast<int>(std::ceil(std::min(x0, x1) - 0.5f)));
  const int px1 = std::min(rx1, static_cast<int>(std::ceil(std::max(x0, x1) - 0.5f)));
  const int py0 = std::max(ry0, static_cast<int>(std::ceil(std::min(y0, y1) - 0.5f)));
  const int py1 = std::min(ry1, static_cast<int>(std::ceil(std::max(y0, y1) - 0.5f)));
  if (py1 <= py0 || px1 <= px0) return true;  // nothing of it in these rows
  const float invW = 1.0f / (x1 - x0), invH = 1.0f / (y1 - y0);
  const bool flat = q[0].c == q[1].c && q[0].c == q[2].c && q[0].c == q[3].c;
  const Tint flatTint(q[0].c);
  std::vector<rt::Color32>& px = *t.pixels;
  // The usual case (one tint, UVs along the screen axes): the texel columns are
  // found once for the whole rect and each row fetches along them.
  if (flat && !s.px.Empty() && std::fabs(q[1].u - q[0].u) < 1e-7f &&
      std::fabs(q[3].v - q[0].v) < 1e-7f && px1 > px0) {
    static thread_local std::vector<TexelColumn> cols;
    const int n = px1 - px0, tw = s.px.width;
    cols.resize(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
      const float ss = (static_cast<float>(px0 + k) + 0.5f - x0) * invW;
      const float fx = (q[0].u + ss * (q[3].u - q[0].u)) * tw - 0.5f, fl = std::floor(fx);
      cols[k] = {std::clamp(static_cast<int>(fl), 0, tw - 1), std::clamp(static_cast<int>(fl) + 1, 0, tw - 1),
                 static_cast<int>((fx - fl) * 256.0f)};
    }
    bool straight = true;
    for (int k = 0; k < n && straight; ++k) straight = cols[k].w == 0 && cols[k].a == cols[0].a + k;
    const AxisRect r{px0, py0, py1, n, cols.data(), straight, q[0].v, q[1].v - q[0].v, y0, invH, &clips, q, x0, invW};
    clips.empty() ? AxisRowsOf<false>(r, s, flatTint, t) : AxisRowsOf<true>(r, s, flatTint, t);
    return true;
  }
  for (int y = py0; y < py1; ++y) {
    const float tt = (static_cast<float>(y) + 0.5f - y0) * invH;
    const float vRow = q[0].v + tt * (q[1].v - q[0].v), uRow = q[0].u + tt * (q[1].u - q[0].u);
    const float lxRow = q[0].lx + tt * (q[1].lx - q[0].lx), lyRow = q[0].ly + tt * (q[1].ly - q[0].ly);
    const float du = q[3].u - q[0].u, dv = q[3].v - q[0].v, dlx = q[3].lx - q[0].lx, dly = q[3].ly - q[0].ly;
    rt::Color32* row = &px[static_cast<size_t>(y) * t.width];
    for (int x = px0; x < px1; ++x) {
      const float ss = (static_cast<float>(x) + 0.5f - x0) * invW;
      const float factor = clips.empty() ? 1.0f : ClipFactor(clips, lxRow + ss * dlx, lyRow + ss * dly);
      if (factor <= 0) continue;
      if (flat) {
        Blend(row[x], s.At(uRow + ss * du, vRow + ss * dv, x, y), flatTint, factor);
      } else {
        const rt::Color bottom = rt::Color::Lerp(q[0].c, q[3].c, ss), top = rt::Color::Lerp(q[1].c, q[2].c, ss);
        Blend(row[x], s.At(uRow + ss * du, vRow + ss * dv, x, y), Tint(rt::Color::Lerp(bottom, top, tt)), factor);
      }
    }
  }
  return true;
}

std::vector<Clip> ClipsOf(const UIPanel* panel) {
  std::vector<Clip> clips;
  const rt::Matrix4x4 toWorld = panel->GetTransform()->LocalToWorldMatrix();
  for (const UIPanel* p = panel; p;) {
    if (p->hasClipping()) {
      const rt::Vector4 r = p->drawCallClipRange();
      const rt::Vector2 soft = p->clipSoftness();
      clips.push_back({p->GetTransform()->WorldToLocalMatrix() * toWorld, r.x, r.y, r.z, r.w,
                       std::max(0.0f, soft.x), std::max(0.0f, soft.y)});
    }
    rt::Transform* parent = p->GetTransform()->Parent();
    p = parent ? UIPanel::Find(parent) : nullptr;
  }
  return clips;
}

}  // namespace

// The widgets join the world renderer's order of each camera (render queue, sorting layer and
// order; widgets after renderers on a tie, then panel and draw-call order).
void UIRenderer::Install() {
  rt::WorldRenderer::AddItemSource(&CollectDrawItems);
  rt::WorldRenderer::Install();
}

long long UIRenderer::lastPixelCount() { return g_pixels; }

namespace {

struct Item {
  const UIDrawCall* dc;
  int panelIndex;
  int index;
};

// The draw calls `camera` sees, in panel and draw-call order.
std::vector<Item> ItemsOf(rt::Camera& camera) {
  std::vector<Item> items;
  const auto& panels = UIPanel::list();
  for (size_t p = 0; p < panels.size(); ++p) {
    const UIPanel* panel = panels[p];
    if (!panel->IsActiveAndEnabled() || !camera.Culls(panel->GetGameObject()->Layer())) continue;
    for (size_t i = 0; i < panel->drawCalls().size(); ++i)
      items.push_back({panel->drawCalls()[i].get(), static_cast<int>(p), static_cast<int>(i)});
  }
  return items;
}

// One draw call ready to be drawn into any band of rows: its vertices on the target, its
// clips and its look, read from the scene once on the calling thread.
struct PreparedCall {
  std::vector<Vertex> verts;
  std::vector<Clip> clips;
  Sampler sampler;
  float minX = 0, maxX = 0, minY = 0, maxY = 0;  // its extent on the target, for boxes that need none of it
};

PreparedCall PrepareCall(const UIDrawCall& dc, rt::Camera& camera) {
  // World to target pixels, as Camera::WorldToScreenPoint computes it, with the camera's
  // placement read once for every vertex.
  const rt::Transform* camT = camera.GetTransform();
  const bool ortho = camera.Orthographic();
  const rt::Quaternion toCamera = rt::Quaternion::Inverse(camT->Rotation());
  const rt::Vector3 camPos = camT->Position();
  const float aspect = camera.Aspect();
  const rt::Rect view = camera.PixelRect();
  const float spanX = 2 * camera.OrthographicSize() * aspect, spanY = 2 * camera.OrthographicSize();
  auto toScreen = [&](rt::Vector3 world) {
    if (!ortho) return camera.WorldToScreenPoint(world);
    const rt::Vector3 local = toCamera * (world - camPos);
    return rt::Vector3{view.x + (local.x / spanX + 0.5f) * view.width, view.y + (local.y / spanY + 0.5f) * view.height, local.z};
  };
  PreparedCall out;
  const UIPanel* panel = dc.panel();
  const rt::Matrix4x4 toWorld = panel->GetTransform()->LocalToWorldMatrix();
  out.clips = ClipsOf(panel);
  Sampler& s = out.sampler;
  if (dc.source()) {
    s.px = dc.source()->SourcePixels();
    s.gray = dc.source()->SourceIsGray();
    // Coverage pages (glyphs) have no shine look.
    s.shine.on = dc.source()->SourceIsShine() && !s.px.alpha;
  }
  std::vector<Vertex>& verts = out.verts;
  verts.resize(dc.verts.size());
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (size_t i = 0; i < dc.verts.size(); ++i) {
    const rt::Vector3 sp = toScreen(toWorld.MultiplyPoint3x4(dc.verts[i]));
    verts[i] = {sp.x, sp.y, dc.uvs[i].x, dc.uvs[i].y, dc.cols[i], dc.verts[i].x, dc.verts[i].y};
    minX = i == 0 ? sp.x : std::min(minX, sp.x);
    maxX = i == 0 ? sp.x : std::max(maxX, sp.x);
    minY = i == 0 ? sp.y : std::min(minY, sp.y);
    maxY = i == 0 ? sp.y : std::max(maxY, sp.y);
  }
  out.minX = minX;
  out.maxX = maxX;
  out.minY = minY;
  out.maxY = maxY;
  if (s.shine.on) {
    s.shine.x0 = minX;
    s.shine.y0 = minY;
    s.shine.invW = maxX > minX ? 1.0f / (maxX - minX) : 0.0f;
    s.shine.invH = maxY > minY ? 1.0f / (maxY - minY) : 0.0f;
    s.shine.SetTime(rt::Time::UnscaledTime());
  }
  return out;
}

// Rasterises a prepared call into the rows [ry0, ry1) of the columns [rx0, rx1). A pixel's
// value depends on its own row and column only, so any cut into bands gives the same picture,
// and bands on several threads touch only their own rows.
void DrawPreparedRows(const PreparedCall& call, rt::DrawTarget& target, int rx0, int ry0, int rx1, int ry1) {
  // A pixel is drawn from what covers its centre; a pixel's margin keeps the skips exact.
  const float bandLow = static_cast<float>(ry0) - 1, bandHigh = static_cast<float>(ry1) + 1;
  const float colLow = static_cast<float>(rx0) - 1, colHigh = static_cast<float>(rx1) + 1;
  if (call.maxY < bandLow || call.minY > bandHigh || call.maxX < colLow || call.minX > colHigh) return;
  const std::vector<Vertex>& verts = call.verts;
  const long long before = t_pixels;
  for (size_t q = 0; q + 3 < verts.size(); q += 4) {
    const float qLow = std::min({verts[q].y, verts[q + 1].y, verts[q + 2].y, verts[q + 3].y});
    const float qHigh = std::max({verts[q].y, verts[q + 1].y, verts[q + 2].y, verts[q + 3].y});
    if (qHigh < bandLow || qLow > bandHigh) continue;
    const float qLeft = std::min({verts[q].x, verts[q + 1].x, verts[q + 2].x, verts[q + 3].x});
    const float qRight = std::max({verts[q].x, verts[q + 1].x, verts[q + 2].x, verts[q + 3].x});
    if (qRight < colLow || qLeft > colHigh) continue;
    if (RectQuad(&verts[q], call.sampler, call.clips, target, rx0, ry0, rx1, ry1)) continue;
    Triangle(verts[q], verts[q + 1], verts[q + 2], call.sampler, call.clips, target, rx0, ry0, rx1, ry1);
    Triangle(verts[q], verts[q + 2], verts[q + 3], call.sampler, call.clips, target, rx0, ry0, rx1, ry1);
  }
  g_pixels += t_pixels - before;
}

// Everything a call's quads are drawn with besides their own corners.
void AddLook(rt::PieceHash& h, const PreparedCall& call) {
  const Sampler& s = call.sampler;
  h.Add(s.px.data);
  h.Add(s.px.alpha);
  h.Add(s.px.version);
  h.Add(static_cast<uint64_t>(s.px.width) << 32 | static_cast<uint32_t>(s.px.height));
  h.Add(static_cast<uint64_t>(s.gray) << 1 | static_cast<uint64_t>(s.shine.on));
  if (s.shine.on)
    for (float v : {s.shine.x0, s.shine.y0, s.shine.invW, s.shine.invH, s.shine.centre}) h.Add(v);
  h.Add(static_cast<uint64_t>(call.clips.size()));
  for (const Clip& c : call.clips) {
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 4; ++col) h.Add(c.toClip.m[row][col]);
    for (float v : {c.cx, c.cy, c.hx, c.hy, c.sx, c.sy}) h.Add(v);
  }
}

rt::PixelBox BoxOf(const Vertex* v, size_t n, const rt::PixelBox& area) {
  float minX = v[0].x, maxX = v[0].x, minY = v[0].y, maxY = v[0].y;
  bool finite = true;
  for (size_t i = 0; i < n; ++i) {
    minX = std::min(minX, v[i].x);
    maxX = std::max(maxX, v[i].x);
    minY = std::min(minY, v[i].y);
    maxY = std::max(maxY, v[i].y);
    finite = finite && std::isfinite(v[i].x) && std::isfinite(v[i].y);
  }
  return finite ? rt::PixelBox::Around(minX, minY, maxX, maxY, area) : area;
}

// Prepares the call and describes it: its box, and one piece a quad (a changed widget redraws
// its own quads only, not the whole call's).
void PrepareItemOfCall(rt::DrawItem& item, const rt::DrawPass& pass, rt::DrawPieces* pieces) {
  auto call = std::make_shared<PreparedCall>(PrepareCall(*static_cast<const UIDrawCall*>(item.what), *pass.camera));
  const rt::PixelBox area{pass.raster.x0, pass.raster.y0, pass.raster.x1, pass.raster.y1};
  const std::vector<Vertex>& verts = call->verts;
  const size_t quads = verts.size() / 4;
  item.box = quads ? BoxOf(verts.data(), quads * 4, area) : rt::PixelBox{};
  if (pieces && quads) {
    rt::PieceHash look;
    AddLook(look, *call);
    for (size_t q = 0; q < quads; ++q) {
      const Vertex* v = &verts[q * 4];
      const rt::PixelBox box = BoxOf(v, 4, area);
      if (box.Empty()) continue;
      rt::PieceHash h = look;
      h.AddBytes(v, 4 * sizeof(Vertex));
      pieces->push_back({box, h.h});
    }
  }
  item.prepared = std::move(call);
}

void DrawItemOfCall(const rt::DrawItem& item, const rt::DrawPass& pass) {
  const rt::RasterTarget& r = pass.raster;
  if (const auto* call = static_cast<const PreparedCall*>(item.prepared.get()))
    DrawPreparedRows(*call, *pass.target, r.x0, r.y0, r.x1, r.y1);
}

}  // namespace

void UIRenderer::CollectDrawItems(rt::Camera& camera, std::vector<rt::DrawItem>& out) {
  g_pixels = 0;
  for (const Item& it : ItemsOf(camera)) {
    rt::DrawItem item;
    item.renderQueue = it.dc->finalRenderQueue();
    item.sortingLayer = rt::SortingLayer::GetLayerValueFromName(it.dc->sortingLayerName());
    item.sortingOrder = it.dc->sortingOrder();
    item.group = 1;
    item.sequence = (static_cast<int64_t>(it.panelIndex) << 20) + it.index;
    item.prepare = &PrepareItemOfCall;
    item.draw = &DrawItemOfCall;
    item.bandSafe = true;
    item.what = it.dc;
    out.push_back(item);
  }
}

void UIRenderer::Draw(rt::Camera& camera, rt::DrawTarget& target) {
  g_pixels = 0;
  if (!target.pixels || target.width <= 0 || target.height <= 0) return;
  std::vector<Item> items = ItemsOf(camera);
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.dc->finalRenderQueue() != b.dc->finalRenderQueue()) return a.dc->finalRenderQueue() < b.dc->finalRenderQueue();
    if (a.dc->sortingOrder() != b.dc->sortingOrder()) return a.dc->sortingOrder() < b.dc->sortingOrder();
    if (a.panelIndex != b.panelIndex) return a.panelIndex < b.panelIndex;
    return a.index < b.index;
  });
  const rt::Rect r = target.pixelRect;
  const int rx0 = std::max(0, static_cast<int>(r.x)), ry0 = std::max(0, static_cast<int>(r.y));
  const int rx1 = std::min(target.width, static_cast<int>(std::lround(r.x + r.width)));
  const int ry1 = std::min(target.height, static_cast<int>(std::lround(r.y + r.height)));
  std::vector<PreparedCall> list;
  list.reserve(items.size());
  for (const Item& it : items) list.push_back(PrepareCall(*it.dc, camera));
  rt::RenderBands::Draw(ry0, ry1, [&](int y0, int y1) {
    for (const PreparedCall& call : list) DrawPreparedRows(call, target, rx0, y0, rx1, y1);
  });
}

namespace {
// The screen starts black, so a frame without cameras shows nothing stale.
void PrepareScreen() {
  UIRenderer::Install();
  UIPanel::UpdateAll(rt::Time::FrameCount());
  std::vector<rt::Color32>& screen = rt::ScreenPixels();
  std::fill(screen.begin(), screen.end(), rt::Color32(0, 0, 0, 255));
}
}  // namespace

std::shared_ptr<rt::Texture2D> UIRenderer::CaptureScreen() {
  PrepareScreen();
  return rt::ScreenCapture::CaptureScreenshotAsTexture(rt::TextureFormat::RGBA32);
}

bool UIRenderer::WriteScreenPng(const std::string& path, std::string* error) {
  PrepareScreen();
  return rt::ScreenCapture::CaptureScreenshot(path, error);
}

}  // namespace rt::ui
