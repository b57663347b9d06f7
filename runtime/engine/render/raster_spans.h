#pragma once
// Source-over blending along a run of pixels of one row, four pixels at a time in the vector
// units (GCC vector extensions: SSE2 on any x86-64), with the rasterisers' own 8-bit arithmetic,
// so a run gives the same bytes as blending its pixels one by one:
//
//   colour channel: Div255(s * sa + d * (255 - sa) + 127)
//   alpha:          sa + Div255(d.a * (255 - sa) + 127)
//
// where Div255(x) = x / 255 rounded down for x < 65536, computed in 16 bits as
// (x + 1 + ((x + 1) >> 8)) >> 8. An opaque source replaces the pixel and a clear one leaves it,
// as the formulas do too. Used by the world's rasteriser (raster.cpp) and the widgets' renderer.

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "runtime/engine/math/color.h"

namespace rt::raster {

typedef uint8_t U8x16 __attribute__((vector_size(16)));
typedef uint16_t U16x16 __attribute__((vector_size(32)));

// The vectors pass by reference: a 32-byte vector passed by value has another calling
// convention with AVX than without (and the compiler says so).
inline void Div255In(U16x16& x) {
  const U16x16 t = x + 1;
  x = (t + (t >> 8)) >> 8;
}
inline unsigned Div255(unsigned x) { return ((x + 1) * 257) >> 16; }

// The bilinear mix of four texels (words, r in the low byte) with 8-bit weights: per channel
// ((c00 * ix + c10 * wx) * iy + (c01 * ix + c11 * wx) * wy) >> 16, ix = 256 - wx, iy = 256 - wy.
inline uint32_t MixTexels(uint32_t c00, uint32_t c10, uint32_t c01, uint32_t c11, int wx, int wy) {
  const int iy = 256 - wy;
#if defined(__SSE2__)
  // The four channels at once. A row sum s (up to 65 280) is too wide for the 16-bit multiplies,
  // so it is split as 256 h + l, each part weighed on its own: the same bits as one at a time.
  const __m128i zero = _mm_setzero_si128();
  auto pairs = [&](uint32_t left, uint32_t right) {
    return _mm_unpacklo_epi8(
        _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(left)), _mm_cvtsi32_si128(static_cast<int>(right))), zero);
  };
  const __m128i across = _mm_set1_epi32((wx << 16) | (256 - wx));
  const __m128i s0 = _mm_madd_epi16(pairs(c00, c10), across), s1 = _mm_madd_epi16(pairs(c01, c11), across);
  const __m128i down = _mm_set1_epi32((wy << 16) | iy), byte = _mm_set1_epi32(255);
  const __m128i h = _mm_or_si128(_mm_srli_epi32(s0, 8), _mm_slli_epi32(_mm_srli_epi32(s1, 8), 16));
  const __m128i l = _mm_or_si128(_mm_and_si128(s0, byte), _mm_slli_epi32(_mm_and_si128(s1, byte), 16));
  const __m128i sum = _mm_add_epi32(_mm_slli_epi32(_mm_madd_epi16(h, down), 8), _mm_madd_epi16(l, down));
  const __m128i v = _mm_srli_epi32(sum, 16);
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(v, zero), zero)));
#else
  const int ix = 256 - wx;
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const int a = (c00 >> shift) & 255, b = (c10 >> shift) & 255, c = (c01 >> shift) & 255, d = (c11 >> shift) & 255;
    out |= static_cast<uint32_t>(((a * ix + b * wx) * iy + (c * ix + d * wx) * wy) >> 16) << shift;
  }
  return out;
#endif
}
// The same, with four equal texels taken as they are (most texels of a picture's inside).
inline uint32_t BilinearTexel(uint32_t c00, uint32_t c10, uint32_t c01, uint32_t c11, int wx, int wy) {
  if (((c00 ^ c10) | (c00 ^ c01) | (c00 ^ c11)) == 0) return c00;
  return MixTexels(c00, c10, c01, c11, wx, wy);
}

// Four lanes a, b, c, d repeated over the vector, made in registers: a vector put together lane
// by lane goes through the stack, and reading it back whole waits for the lanes' stores.
inline void Repeat4(uint16_t a, uint16_t b, uint16_t c, uint16_t d, U16x16& out) {
  typedef uint64_t U64x4 __attribute__((vector_size(32)));
  const uint64_t four = static_cast<uint64_t>(a) | static_cast<uint64_t>(b) << 16 | static_cast<uint64_t>(c) << 32 |
                        static_cast<uint64_t>(d) << 48;
  const U64x4 wide = {four, four, four, four};
  out = __builtin_bit_cast(U16x16, wide);
}

inline void Load4(const Color32* p, U16x16& out) {
  U8x16 v;
  std::memcpy(&v, static_cast<const void*>(p), sizeof v);
  out = __builtin_convertvector(v, U16x16);
}
inline void Store4(Color32* p, const U16x16& v) {
  const U8x16 b = __builtin_convertvector(v, U8x16);
  std::memcpy(static_cast<void*>(p), &b, sizeof b);
}

// One pixel of the same arithmetic, for the ends of a run.
inline void BlendPixel(Color32& d, unsigned sr, unsigned sg, unsigned sb, unsigned sa) {
  const unsigned ia = 255 - sa;
  d = {static_cast<uint8_t>(Div255(sr * sa + d.r * ia + 127)), static_cast<uint8_t>(Div255(sg * sa + d.g * ia + 127)),
       static_cast<uint8_t>(Div255(sb * sa + d.b * ia + 127)), static_cast<uint8_t>(sa + Div255(d.a * ia + 127))};
}

// One colour (r, g, b at alpha sa, each 0..255) over n pixels.
inline void BlendColorSpan(Color32* d, int n, unsigned sr, unsigned sg, unsigned sb, unsigned sa) {
  if (sa == 0 || n <= 0) return;
  if (sa == 255) {
    const Color32 c(static_cast<uint8_t>(sr), static_cast<uint8_t>(sg), static_cast<uint8_t>(sb), 255);
    for (int i = 0; i < n; ++i) d[i] = c;
    return;
  }
  const uint16_t ia = static_cast<uint16_t>(255 - sa);
  const uint16_t ar = static_cast<uint16_t>(sr * sa + 127), ag = static_cast<uint16_t>(sg * sa + 127),
                 ab = static_cast<uint16_t>(sb * sa + 127), a = static_cast<uint16_t>(sa);
  U16x16 add, post;
  Repeat4(ar, ag, ab, 127, add);
  Repeat4(0, 0, 0, a, post);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    U16x16 x;
    Load4(d + i, x);
    x = x * ia + add;
    Div255In(x);
    Store4(d + i, x + post);
  }
  for (; i < n; ++i) BlendPixel(d[i], sr, sg, sb, sa);
}

// n texels over n pixels, each texel first tinted ((texel * tint) >> 8 a channel, tint 0..256)
// when `tinted`.
template <bool kTinted>
inline void BlendTexelSpanOf(Color32* d, const Color32* src, int n, const uint16_t tint[4]) {
  const U16x16 alphaLanes = {0, 0, 0, 0xffff, 0, 0, 0, 0xffff, 0, 0, 0, 0xffff, 0, 0, 0, 0xffff};
  U16x16 t4 = {};
  if constexpr (kTinted) {
    const uint16_t r = tint[0], g = tint[1], b = tint[2], a = tint[3];
    Repeat4(r, g, b, a, t4);
  }
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    U16x16 s, x;
    Load4(src + i, s);
    if constexpr (kTinted) s = (s * t4) >> 8;
    const U16x16 sa = __builtin_shufflevector(s, s, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    Load4(d + i, x);
    x = ((s * sa) & ~alphaLanes) + x * (255 - sa) + 127;
    Div255In(x);
    Store4(d + i, x + (sa & alphaLanes));
  }
  for (; i < n; ++i) {
    unsigned r = src[i].r, g = src[i].g, b = src[i].b, a = src[i].a;
    if constexpr (kTinted) {
      r = (r * tint[0]) >> 8;
      g = (g * tint[1]) >> 8;
      b = (b * tint[2]) >> 8;
      a = (a * tint[3]) >> 8;
    }
    BlendPixel(d[i], r, g, b, a);
  }
}

// One colour (cr, cg, cb) at a coverage a pixel (0..255, times ta / 256 first) over n pixels:
// glyphs.
inline void BlendCoverageSpan(Color32* d, const uint8_t* cover, int n, unsigned cr, unsigned cg, unsigned cb, unsigned ta) {
  const U16x16 alphaLanes = {0, 0, 0, 0xffff, 0, 0, 0, 0xffff, 0, 0, 0, 0xffff, 0, 0, 0, 0xffff};
  const uint16_t r = static_cast<uint16_t>(cr), g = static_cast<uint16_t>(cg), b = static_cast<uint16_t>(cb);
  U16x16 colour;
  Repeat4(r, g, b, 0, colour);
  const uint16_t t = static_cast<uint16_t>(ta);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    uint32_t four;
    std::memcpy(&four, cover + i, sizeof four);
    if (four == 0) continue;  // nothing covered: the pixels stand
    U8x16 bytes = {};
    std::memcpy(&bytes, &four, sizeof four);
    const U8x16 spread = __builtin_shufflevector(bytes, bytes, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3);
    const U16x16 sa = (__builtin_convertvector(spread, U16x16) * t) >> 8;
    U16x16 x;
    Load4(d + i, x);
    x = colour * sa + x * (255 - sa) + 127;
    Div255In(x);
    Store4(d + i, x + (sa & alphaLanes));
  }
  for (; i < n; ++i) {
    const unsigned sa = (cover[i] * ta) >> 8;
    if (sa) BlendPixel(d[i], cr, cg, cb, sa);
  }
}

inline void BlendTexelSpan(Color32* d, const Color32* src, int n) { BlendTexelSpanOf<false>(d, src, n, nullptr); }
inline void BlendTintedTexelSpan(Color32* d, const Color32* src, int n, const uint16_t tint[4]) {
  BlendTexelSpanOf<true>(d, src, n, tint);
}

}  // namespace rt::raster
