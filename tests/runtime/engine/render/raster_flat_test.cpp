// The rasterizer's one-colour triangles (no texture, no clip, affine) take a shorter path: it must
// cover exactly the pixels the general path covers, shared edges included, with the same colour.
// The general path is made to run by a 1 x 1 white texture, which samples as no texture does.

#include <gtest/gtest.h>

#include <vector>

#include "runtime/base/random.h"
#include "runtime/engine/render/raster.h"

namespace {

constexpr int kSide = 48;

struct Target {
  std::vector<rt::Color32> pixels = std::vector<rt::Color32>(kSide * kSide, rt::Color32(10, 20, 30, 255));
  rt::RasterTarget Raster() { return {pixels.data(), kSide, 0, 0, kSide, kSide}; }
};

float Coord(rt::Random& random) { return static_cast<float>(random.NextDouble() * (kSide + 8) - 4); }

rt::RasterVertex Vertex(float x, float y, rt::Color c) {
  rt::RasterVertex v;
  v.x = x;
  v.y = y;
  v.c = c;
  return v;
}

TEST(RasterFlatTest, OneColourTrianglesCoverTheSamePixelsAsTheGeneralPath) {
  rt::Random random(11);
  const rt::Color32 white(255, 255, 255, 255);
  rt::RasterState flat;
  rt::RasterState general;
  general.texture = {&white, 1, 1, true, false};
  int drawn = 0;
  for (int i = 0; i < 400; ++i) {
    SCOPED_TRACE(i);
    // Opaque and half see-through: a pixel drawn twice would show in the second.
    const rt::Color colour(0.2f + 0.6f * static_cast<float>(random.NextDouble()), 0.5f, 0.9f, i % 2 ? 1.0f : 0.5f);
    // Some corners on whole and half pixels, where the edge rules decide.
    auto coord = [&] {
      const float c = Coord(random);
      return i % 3 == 0 ? static_cast<float>(static_cast<int>(c * 2)) / 2 : c;
    };
    const rt::RasterVertex a = Vertex(coord(), coord(), colour), b = Vertex(coord(), coord(), colour),
                           c = Vertex(coord(), coord(), colour), d = Vertex(coord(), coord(), colour);
    Target one, two;
    // Two triangles sharing the edge a-c, as a quad's halves do.
    rt::RasterTriangle(a, b, c, flat, one.Raster());
    rt::RasterTriangle(a, c, d, flat, one.Raster());
    rt::RasterTriangle(a, b, c, general, two.Raster());
    rt::RasterTriangle(a, c, d, general, two.Raster());
    int differ = 0;
    for (int p = 0; p < kSide * kSide; ++p) {
      differ += one.pixels[p] != two.pixels[p];
      drawn += one.pixels[p] != rt::Color32(10, 20, 30, 255);
    }
    EXPECT_EQ(differ, 0);
  }
  EXPECT_GT(drawn, 10000);  // the triangles drew something to compare
}

TEST(RasterFlatTest, AHorizontalEdgeThroughPixelCentresIsDrawnOnceAcrossTwoTriangles) {
  // Two triangles meeting on the row y = 10.5 (pixel centres) and a third along its left edge.
  const rt::Color half(1, 0, 0, 0.5f);
  const rt::Color32 white(255, 255, 255, 255);
  rt::RasterState flat, general;
  general.texture = {&white, 1, 1, true, false};
  Target one, two;
  const rt::RasterVertex p0 = Vertex(2.5f, 10.5f, half), p1 = Vertex(40.5f, 10.5f, half),
                         up = Vertex(20, 30, half), down = Vertex(20, 1, half);
  for (auto* target : {&one, &two}) {
    const rt::RasterState& s = target == &one ? flat : general;
    rt::RasterTriangle(p0, p1, up, s, target->Raster());
    rt::RasterTriangle(p1, p0, down, s, target->Raster());
  }
  EXPECT_EQ(one.pixels, two.pixels);
  // The shared row is blended once: its colour is that of a pixel inside one triangle only.
  EXPECT_EQ(one.pixels[10 * kSide + 20], one.pixels[15 * kSide + 20]);
  EXPECT_EQ(one.pixels[10 * kSide + 20], one.pixels[5 * kSide + 20]);
}

}  // namespace
