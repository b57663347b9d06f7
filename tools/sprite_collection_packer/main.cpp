// Draws the sample field and effect sprites (all made here by code) and packs them into sprite
// collections in one bundle: per collection "<name>.collection.json" and "<name>.0.png".
//
//   sprite_collection_packer --out build/gamedata/sp_sprites [--png-dir DIR]

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "runtime/base/file_io.h"
#include "runtime/engine/assets/bundle_format.h"
#include "runtime/sprites/collection_asset.h"

namespace {

using rt::Color32;
using rt::sprites::CollectionImage;
using rt::sprites::SpriteColliderType;

// An image painted by a function of the pixel centre (x, y from the top left, in pixels).
rt::PixelImage Paint(int w, int h, const std::function<Color32(float, float)>& f) {
  rt::PixelImage img;
  img.width = w;
  img.height = h;
  // The width is widened to size_t before the multiplication, so the product is not computed in
  // int.
  img.pixels.resize(static_cast<size_t>(w) * h);
  // Painters count y down from the top, but rows are stored bottom up: in a 64x32 image y = 0
  // lands in row 31, starting at index 1984.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.pixels[static_cast<size_t>(h - 1 - y) * w + x] = f(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
  return img;
}

// Turns a signed edge distance in pixels, negative inside, into alpha with a one-pixel ramp: 255
// at -0.5 and below, 127 on the edge, 0 from 0.5 up.
uint8_t Cov(float d) { return static_cast<uint8_t>(std::clamp(0.5f - d, 0.0f, 1.0f) * 255.0f); }

// Scales the colour and keeps alpha. The clamp matters for k above 1, where a bright channel would
// no longer fit in uint8_t.
Color32 Shade(Color32 c, float k) {
  auto s = [k](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * k, 0.0f, 255.0f)); };
  return {s(c.r), s(c.g), s(c.b), c.a};
}

// An isometric floor tile: a diamond twice as wide as high with a checker of two greens.
rt::PixelImage FloorTile() {
  return Paint(64, 32, [](float x, float y) {
    // Runs from -1 at the centre to 0 on the diamond's edge.
    const float d = std::fabs(x - 32) / 32 + std::fabs(y - 16) / 16 - 1;
    // Counts bands along the two diagonals. The + 1 keeps the second term positive, so the cast
    // rounds down everywhere. At (32.5, 16.5) the bands are 4 and 3, an odd sum, hence the darker
    // green.
    const bool check = (static_cast<int>((x / 64 + y / 32) * 4) + static_cast<int>((x / 64 - y / 32 + 1) * 4)) % 2 == 0;
    Color32 c = check ? Color32(120, 180, 90, 255) : Color32(100, 160, 75, 255);
    if (d > -0.08f) c = Color32(70, 120, 55, 255);
    // d grows by 1 over 16 pixels vertically but over 32 horizontally, so the soft edge is one
    // pixel high and two wide.
    c.a = Cov(d * 16);
    return c;
  });
}

// A wall piece of bricks.
rt::PixelImage WallTile() {
  return Paint(32, 64, [](float x, float y) {
    const int row = static_cast<int>(y) / 8;
    // Odd rows shift by half of the 16-pixel brick, so the upright joints of neighbouring rows do
    // not line up.
    const float bx = std::fmod(x + (row % 2) * 8, 16.0f);
    const bool mortar = std::fmod(y, 8.0f) < 1 || bx < 1;
    return mortar ? Color32(210, 200, 185, 255) : Shade(Color32(170, 90, 70, 255), 0.9f + 0.1f * (row % 3));
  });
}

// A frame for slicing: 12-pixel rim with rounded corners and a pale middle.
rt::PixelImage Frame() {
  return Paint(48, 48, [](float x, float y) {
    const float qx = std::fabs(x - 24) - 14, qy = std::fabs(y - 24) - 14;
    // Signed distance to a square of half-size 14 rounded out by 10, which fills the 48 pixels.
    // The corner pixel gets about 3.4 and is transparent; one at the middle of a side gets -0.5
    // and stays opaque.
    const float d = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - 10;
    Color32 c = d > -6 ? Color32(90, 70, 140, 255) : Color32(240, 236, 250, 255);
    c.a = Cov(d);
    return c;
  });
}

// A small chair: seat, back and legs.
rt::PixelImage Chair() {
  return Paint(40, 56, [](float x, float y) {
    const bool back = x > 6 && x < 34 && y > 2 && y < 26;
    const bool seat = x > 4 && x < 36 && y >= 26 && y < 34;
    // The strict bounds make each leg four pixels wide, centres 6.5 to 9.5 for the left one.
    const bool leg = (std::fabs(x - 8) < 2.5f || std::fabs(x - 32) < 2.5f) && y >= 34 && y < 54;
    if (!(back || seat || leg)) return Color32(0, 0, 0, 0);
    const Color32 wood(160, 110, 60, 255);
    return back ? Shade(wood, 1.1f) : seat ? wood : Shade(wood, 0.7f);
  });
}

rt::PixelImage Shadow() {
  return Paint(48, 24, [](float x, float y) {
    // The distance is 1 on the ellipse touching the image's sides; corners exceed it, so the clamp
    // below keeps alpha from going negative.
    const float d = std::hypot((x - 24) / 24, (y - 12) / 12);
    return Color32(0, 0, 0, static_cast<uint8_t>(std::clamp(1 - d, 0.0f, 1.0f) * 140));
  });
}

rt::PixelImage Checker() {
  return Paint(40, 40, [](float x, float y) {
    const bool check = (static_cast<int>(x) / 8 + static_cast<int>(y) / 8) % 2 == 0;
    return check ? Color32(200, 200, 205, 255) : Color32(150, 150, 160, 255);
  });
}

// Frame i of a four-pointed spark that grows and fades.
rt::PixelImage Spark(int i) {
  return Paint(32, 32, [i](float x, float y) {
    const float u = std::fabs(x - 16), v = std::fabs(y - 16);
    const float r = 5.0f + 3.0f * static_cast<float>(i);
    // The root vanishes on the axes, which stretches the points: they reach 2r there but only 0.4r
    // along each axis on a diagonal, 10 against 2 pixels for frame 0.
    const float d = std::sqrt(u * v) + std::max(u, v) * 0.25f - r * 0.5f;
    Color32 c(255, 230, 120, 255);
    // Opacity falls by a fifth per frame, from 1 to 0.4 at frame 3. Above i = 5 the factor would
    // be negative, which uint8_t cannot hold.
    c.a = static_cast<uint8_t>(Cov(d) * (1.0f - 0.2f * static_cast<float>(i)));
    return c;
  });
}

// Packs one collection and appends its files to entries, which both calls in main share. A false
// return has already printed its reason.
bool Add(std::vector<rt::BundleEntry>& entries, std::string name, std::vector<CollectionImage> images,
         const std::string& pngDir) {
  auto packed = rt::sprites::PackSpriteCollection(name, std::move(images), 100);
  if (!packed) {
    std::fprintf(stderr, "sprite_collection_packer: the sprites of %s do not fit in one texture\n", name.c_str());
    return false;
  }
  for (rt::BundleEntry& e : rt::sprites::SpriteCollectionBundleEntries(*packed)) {
    if (!pngDir.empty() && e.name.ends_with(".png")) {
      if (rt::FileError err = rt::WriteAllBytes(pngDir + "/" + e.name, e.bytes.data(), e.bytes.size())) {
        std::fprintf(stderr, "sprite_collection_packer: %s\n", err.message.c_str());
        return false;
      }
    }
    // Moved last, because the PNG branch above still reads the name and bytes.
    entries.push_back(std::move(e));
  }
  std::printf("sprite_collection_packer: %s: %zu sprites in %dx%d\n", name.c_str(),
              packed->collection->spriteDefinitions.size(), packed->textures[0].width, packed->textures[0].height);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Draws the sample sprites and packs them into sprite collections in a bundle"};
  std::string out;
  cli.add_option("--out", out, "Bundle file to write")->required();
  std::string pngDir;
  cli.add_option("--png-dir", pngDir, "Also write the collections' textures into this folder");
  // Returns from main on bad arguments or --help, before anything is drawn.
  CLI11_PARSE(cli, argc, argv);

  std::vector<rt::BundleEntry> entries;
  std::vector<CollectionImage> field;
  field.push_back({"floor_tile", FloorTile(), {0.5f, 0.5f}, SpriteColliderType::Box});
  field.push_back({"wall_tile", WallTile(), {0.5f, 0}, SpriteColliderType::Box});
  field.push_back({"flat_frame", Frame()});
  field.push_back({"chair", Chair(), {0.5f, 0}, SpriteColliderType::Box});
  field.push_back({"shadow", Shadow()});
  field.push_back({"dummy_item_icon", Checker()});
  if (!Add(entries, "FieldSprites", std::move(field), pngDir)) return 1;
  std::vector<CollectionImage> effects;
  for (int i = 0; i < 4; ++i) effects.push_back({"spark_" + std::to_string(i), Spark(i)});
  if (!Add(entries, "EffectSprites", std::move(effects), pngDir)) return 1;

  // Reached only when both collections packed, so a failure there leaves the output bundle
  // untouched, though PNGs may already be written.
  const std::vector<uint8_t> bundle = rt::WriteBundle(entries);
  if (rt::FileError e = rt::WriteAllBytes(out, bundle.data(), bundle.size())) {
    std::fprintf(stderr, "sprite_collection_packer: %s\n", e.message.c_str());
    return 1;
  }
  return 0;
}
