// Builds the sample bundle of the taming scene's backgrounds: draws the cut-scene pictures
// "CutSceneBg_01" to "CutSceneBg_04" (a meadow, a forest, a shore and the plaza's garden, the
// default one) by code and packs them as PNG assets of the Sprites_nonAtlas kind.
//
//   cutscene_picture_builder --out build/gamedata/sprites_nonatlas

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "runtime/base/file_io.h"
#include "runtime/engine/assets/bundle_format.h"
#include "runtime/engine/math/color.h"
#include "runtime/engine/render/texture.h"

namespace {

// Paints four 640 by 360 pictures in memory and writes them as PNG entries of one bundle. Each
// scene function fills a new Canvas from back to front, because shapes end in Set, which
// overwrites a pixel without blending. Sky covers the whole picture and so has to come first. main
// encodes the scenes one after another and writes the bundle once all have succeeded, so a failed
// encoding leaves the output file untouched.
constexpr int kWidth = 640, kHeight = 360;

struct Rgb {
  float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

class Canvas {
 public:
  Canvas() { image_.width = kWidth, image_.height = kHeight, image_.pixels.resize(kWidth * kHeight); }
  // y = 0 is the top row (the texture's rows go from the bottom up).
  void Set(int x, int y, Rgb c) {
    // Shapes may hang over the edge: Forest's last front tree stands at x = 620 with a crown
    // radius of 60. Without this test the part past column 639 would wrap into another row.
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
    // The clamp keeps the cast within a byte, and adding 0.5 rounds to nearest: 0.5 becomes 128,
    // not 127.
    auto to8 = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    // Flips the rows: y = 0 lands in row 359, from index 229760 on, and y = 359 in row 0.
    image_.pixels[static_cast<size_t>(kHeight - 1 - y) * kWidth + x] = rt::Color32{to8(c.r), to8(c.g), to8(c.b), 255};
  }
  void Sky(Rgb top, Rgb bottom) {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) Set(x, y, Mix(top, bottom, static_cast<float>(y) / kHeight));
  }
  // Ground below a rolling line around `level` (a share of the height).
  void Ground(float level, float wave, Rgb near, Rgb far) {
    for (int x = 0; x < kWidth; ++x) {
      // With level 0.55 and wave 10 the line stays within 15 rows of row 198, as the second sine
      // adds at most half the wave. The colour runs from far at the line to near at the bottom.
      const int top = static_cast<int>(kHeight * level + wave * std::sin(x * 0.017f) + wave * 0.5f * std::sin(x * 0.041f));
      for (int y = std::max(0, top); y < kHeight; ++y)
        Set(x, y, Mix(far, near, static_cast<float>(y - top) / std::max(1, kHeight - top)));
    }
  }
  void Disc(int cx, int cy, int radius, Rgb c) {
    for (int y = cy - radius; y <= cy + radius; ++y)
      for (int x = cx - radius; x <= cx + radius; ++x)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) Set(x, y, c);
  }
  void Box(int x0, int y0, int x1, int y1, Rgb c) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) Set(x, y, c);
  }
  // The crown is centred on the trunk's top and drawn after it, hiding the upper half. Size 120
  // gives a trunk 30 wide, a crown of radius 60 and a darker disc of radius 40.
  void Tree(int x, int groundY, int size, Rgb leaves) {
    Box(x - size / 8, groundY - size, x + size / 8, groundY, {0.42f, 0.28f, 0.16f});
    Disc(x, groundY - size, size / 2, leaves);
    Disc(x - size / 4, groundY - size + size / 6, size / 3, Mix(leaves, {0, 0, 0}, 0.15f));
  }
  const rt::PixelImage& Image() const { return image_; }

 private:
  rt::PixelImage image_;
};

Canvas Meadow() {
  Canvas c;
  c.Sky({0.45f, 0.7f, 0.95f}, {0.85f, 0.93f, 1.0f});
  c.Disc(520, 70, 34, {1.0f, 0.95f, 0.7f});
  c.Ground(0.55f, 10, {0.35f, 0.68f, 0.3f}, {0.55f, 0.8f, 0.45f});
  for (int x = 30; x < kWidth; x += 47) c.Disc(x, 300 + (x * 7) % 40, 4, {1.0f, 0.85f, 0.3f});
  return c;
}

Canvas Forest() {
  Canvas c;
  c.Sky({0.3f, 0.5f, 0.55f}, {0.7f, 0.82f, 0.75f});
  c.Ground(0.62f, 6, {0.2f, 0.42f, 0.22f}, {0.32f, 0.55f, 0.3f});
  for (int i = 0; i < 9; ++i) c.Tree(20 + i * 75, 235 + (i % 3) * 8, 90 + (i * 13) % 30, {0.15f, 0.45f, 0.22f});
  for (int i = 0; i < 5; ++i) c.Tree(60 + i * 140, 330, 120, {0.12f, 0.38f, 0.18f});
  return c;
}

Canvas Shore() {
  Canvas c;
  c.Sky({0.4f, 0.65f, 0.95f}, {0.9f, 0.9f, 0.85f});
  c.Box(0, 170, kWidth, 240, {0.2f, 0.5f, 0.8f});
  for (int x = 0; x < kWidth; x += 2) c.Set(x, 238 + static_cast<int>(3 * std::sin(x * 0.1f)), {0.95f, 0.97f, 1.0f});
  // Drawn after the sea and the foam, so the sand covers them where its line rises higher.
  c.Ground(0.68f, 5, {0.93f, 0.82f, 0.6f}, {0.96f, 0.88f, 0.7f});
  c.Tree(560, 270, 80, {0.3f, 0.6f, 0.3f});
  return c;
}

Canvas Garden() {
  Canvas c;
  c.Sky({0.55f, 0.75f, 0.98f}, {0.95f, 0.92f, 0.85f});
  c.Ground(0.5f, 8, {0.4f, 0.7f, 0.35f}, {0.6f, 0.82f, 0.5f});
  // A stone path to the front.
  for (int y = 200; y < kHeight; ++y) {
    // The path widens towards the viewer: 40 pixels across at row 200, 198 at row 359.
    const int half = 20 + (y - 200) / 2;
    for (int x = kWidth / 2 - half; x < kWidth / 2 + half; ++x) c.Set(x, y, {0.82f, 0.78f, 0.7f});
  }
  for (int i = 0; i < 4; ++i) {
    c.Tree(60 + i * 60, 230, 70, {0.25f, 0.55f, 0.3f});
    c.Tree(kWidth - 60 - i * 60, 230, 70, {0.25f, 0.55f, 0.3f});
  }
  for (int x = 40; x < kWidth; x += 90) c.Disc(x, 320, 12, {0.95f, 0.55f, 0.6f});
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Draws the taming scene's sample backgrounds into a bundle"};
  std::string out;
  cli.add_option("--out", out, "Bundle file to write")->required();
  CLI11_PARSE(cli, argc, argv);

  struct Picture {
    const char* name;
    Canvas (*draw)();
  };
  std::vector<rt::BundleEntry> entries;
  for (const Picture& p : {Picture{"CutSceneBg_01", &Meadow}, Picture{"CutSceneBg_02", &Forest},
                           Picture{"CutSceneBg_03", &Shore}, Picture{"CutSceneBg_04", &Garden}}) {
    // The temporary canvas lives until the end of this statement, so the reference from Image()
    // stays valid while EncodePng reads it.
    std::vector<uint8_t> png = rt::EncodePng(p.draw().Image(), false);
    if (png.empty()) {
      std::fprintf(stderr, "cutscene_picture_builder: %s: could not encode\n", p.name);
      return 1;
    }
    entries.push_back({p.name, rt::AssetKind::Text, std::move(png)});
  }
  const std::vector<uint8_t> bundle = rt::WriteBundle(entries);
  if (rt::FileError e = rt::WriteAllBytes(out, bundle.data(), bundle.size())) {
    std::fprintf(stderr, "cutscene_picture_builder: %s\n", e.message.c_str());
    return 1;
  }
  return 0;
}
