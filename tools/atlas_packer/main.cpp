// Draws the sample UI sprites (all made here by code) and, given the sample game-data image, an
// icon for every item, avatar part, pet grade and currency it names (data_icons.h), and packs them
// into an atlas bundle: "<name>.png" and "<name>.atlas.json".
//
//   atlas_packer --out build/gamedata/sp_ui --name UIAtlas --gamedata build/gamedata/GameData.bytes

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "data_icons.h"
#include "gamedata/framework/qm_image_bytes.h"
#include "gamedata/framework/qm_sqlite_db_mgr.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/assets/bundle_format.h"
#include "runtime/ui/sprites/atlas_packing.h"

namespace {

using rt::Color32;

// An image painted by a function of the pixel centre (x, y from the top left, in pixels).
rt::PixelImage Paint(int w, int h, const std::function<Color32(float, float)>& f) {
  // PixelImage rows are filled bottom up here, while painters think from the top: y = 0 goes to
  // the last row in memory. In a 32 x 32 image the top left pixel lands at index 31 * 32 = 992,
  // and its painter sees (0.5, 0.5), the pixel's centre. Every painter below relies on y growing
  // downward.
  rt::PixelImage img;
  img.width = w;
  img.height = h;
  img.pixels.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.pixels[static_cast<size_t>(h - 1 - y) * w + x] = f(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
  return img;
}

// Turns a signed distance in pixels (negative inside) into an alpha, fading over the one pixel
// around the edge: d = -0.5 or less gives 255, d = 0 gives 127, d = 0.5 or more gives 0. A
// painter's distance should therefore be close to true pixels, or its edge comes out harder or
// softer.
uint8_t Cov(float d) { return static_cast<uint8_t>(std::clamp(0.5f - d, 0.0f, 1.0f) * 255.0f); }

// Signed distance to a rounded box of half size (hx, hy) and corner radius r around (cx, cy).
float RoundBox(float x, float y, float cx, float cy, float hx, float hy, float r) {
  // qx and qy are measured from the box shrunk by r, so that the corner arcs are centred on that
  // inner box's corners.
  const float qx = std::fabs(x - cx) - (hx - r), qy = std::fabs(y - cy) - (hy - r);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  // Outside the inner box the square root term counts, inside it the min term; one of them is
  // zero. With the buttons' values (half size 16, radius 7) the centre gives -9 - 7 = -16, and the
  // corner pixel gives about 9.2 - 7 = 2.2, which Cov makes clear.
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Blends all four channels, alpha included, and clamps t, so a ratio outside 0 to 1 gives one of
// the two ends. The subtraction is done in int, so going from a bright to a dark channel works.
// Results are cut, not rounded: 90 towards 255 at 0.18 is 119.7 and gives 119.
Color32 Mix(Color32 a, Color32 b, float t) {
  auto l = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * std::clamp(t, 0.0f, 1.0f)); };
  return {l(a.r, b.r), l(a.g, b.g), l(a.b, b.b), l(a.a, b.a)};
}

// A button: rounded box, a darker rim and a light top half.
rt::PixelImage Button(Color32 body, Color32 rim) {
  return Paint(32, 32, [=](float x, float y) {
    // The box fills the picture, so Cov clears just the corners. The rim is 3 pixels wide and the
    // corner radius 7, both within the border of 10 the buttons are added with; the highlight's
    // step at y = 14 lies in the middle part between the borders.
    const float d = RoundBox(x, y, 16, 16, 16, 16, 7);
    Color32 c = d > -3 ? rim : Mix(body, Color32(255, 255, 255, 255), y < 14 ? 0.18f : 0.0f);
    c.a = Cov(d);
    return c;
  });
}

rt::PixelImage Disc(int size, Color32 fill, Color32 ring) {
  return Paint(size, size, [=](float x, float y) {
    // The radius stops one pixel short of the picture's edge, which leaves room for the fading
    // pixel of Cov. At size 40 the disc ends 19 pixels from the centre and the ring starts at
    // 16.5.
    const float r = size * 0.5f;
    const float d = std::hypot(x - r, y - r) - (r - 1);
    Color32 c = d > -2.5f ? ring : fill;
    c.a = Cov(d);
    return c;
  });
}

rt::PixelImage Heart(int size) {
  return Paint(size, size, [=](float x, float y) {
    // Scales the picture to a square 2.6 units wide and turns v upward, as the curve below
    // expects. The 0.55 lowers the curve's origin a little below the picture's middle.
    const float u = (x / size - 0.5f) * 2.6f, v = (0.55f - y / size) * 2.6f;
    // The heart is where (u² + v² - 1)³ - u²v³ is zero or less. The base of pow is negative over
    // much of the inside, which is defined because the exponent is a whole number. The result is
    // not a distance, so the edge is a hard cut instead of going through Cov.
    const float f = std::pow(u * u + v * v - 1, 3.0f) - u * u * v * v * v;
    Color32 c(225, 60, 90, 255);
    c.a = f <= 0 ? 255 : 0;
    return c;
  });
}

rt::PixelImage Leaf(int size) {
  return Paint(size, size, [=](float x, float y) {
    const float u = x / size - 0.5f, v = y / size - 0.5f;
    // The leaf is the overlap of two circles, one centred towards the top right and one towards
    // the bottom left, so its two tips point to the top left and bottom right.
    const float a = std::hypot(u - 0.18f, v + 0.18f), b = std::hypot(u + 0.18f, v - 0.18f);
    const bool in = a < 0.45f && b < 0.45f;
    const bool vein = std::fabs(u + v) < 0.03f && in;
    Color32 c = vein ? Color32(40, 110, 50, 255) : Color32(80, 170, 80, 255);
    c.a = in ? 255 : 0;
    return c;
  });
}

// White, so that a window tints it: a rating's stars are gold when given and grey when not.
rt::PixelImage Star(int size) {
  // Ten corners, alternating between the outer and the inner radius, 36 degrees (0.6283) apart and
  // starting straight up at 1.5708. The centre sits at 0.53 because an upright star reaches less
  // far down than up: at size 48 it spans from about y = 2.9 to 43.7.
  std::vector<std::pair<float, float>> corners;
  for (int i = 0; i < 10; ++i) {
    const float r = size * (i % 2 == 0 ? 0.47f : 0.2f), a = 1.5708f + i * 0.6283f;
    corners.emplace_back(size * 0.5f + r * std::cos(a), size * 0.53f - r * std::sin(a));
  }
  // Even-odd test: each edge that crosses the point's row to its right flips the answer. j starts
  // at the last corner, which closes the outline. The first condition also rules out level edges,
  // so yj - yi is never zero in the division.
  auto inside = [&](float x, float y) {
    bool in = false;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
      const auto [xi, yi] = corners[i];
      const auto [xj, yj] = corners[j];
      if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
    }
    return in;
  };
  // The copied inside still refers to the local corners; that holds because Paint calls the
  // painter for all pixels before it returns.
  return Paint(size, size, [=](float x, float y) {
    int covered = 0;  // four by four samples smooth the edge
    // x and y are the pixel's centre, so half a pixel is taken off first; the samples then lie at
    // 0.125, 0.375, 0.625 and 0.875 across it. Eight hits of 16 give an alpha of 127.
    for (int sy = 0; sy < 4; ++sy)
      for (int sx = 0; sx < 4; ++sx) covered += inside(x - 0.5f + (sx + 0.5f) / 4, y - 0.5f + (sy + 0.5f) / 4);
    Color32 px(255, 255, 255, 255);
    px.a = static_cast<uint8_t>(covered * 255 / 16);
    return px;
  });
}

// An achievement's medal: a disc in its grade's metal hanging from a red ribbon.
rt::PixelImage Medal(int size, Color32 metal, Color32 rim) {
  return Paint(size, size, [=](float x, float y) {
    // At size 48 the disc has radius 15.36 around (24, 29.76). It is tested before the ribbon, so
    // it covers the bands where they meet.
    const float r = size * 0.32f, cx = size * 0.5f, cy = size * 0.62f;
    const float disc = std::hypot(x - cx, y - cy) - r;
    if (disc < 0.5f) {
      Color32 c = disc > -3.0f ? rim : metal;
      c.a = Cov(disc);
      return c;
    }
    // Two ribbon bands from the top corners down to the disc.
    const float band = std::min(std::fabs((x - size * 0.3f) - (y * 0.35f)), std::fabs((x - size * 0.7f) + (y * 0.35f)));
    Color32 ribbon(200, 60, 70, 255);
    // The bands stop half a radius above the disc's centre (y of about 22 at size 48). The disc
    // starts at about y = 14, so their cut ends stay hidden under it.
    ribbon.a = y < cy - r * 0.5f && band < size * 0.09f ? 255 : 0;
    return ribbon;
  });
}

}  // namespace

// Works in three stages: collect the sprites in a list, pack them into one texture, then write the
// bundle and the optional PNG. Failures after the options are read print a line on stderr and
// return 1, and no output is written until the packing has succeeded.
int main(int argc, char** argv) {
  CLI::App cli{"Draws the sample UI sprites and packs them into an atlas bundle"};
  std::string out, name = "UIAtlas";
  cli.add_option("--out", out, "Bundle file to write")->required();
  cli.add_option("--name", name, "Atlas name");
  std::string pngCopy;
  cli.add_option("--png", pngCopy, "Also write the atlas texture as this PNG file");
  std::string gameData;
  cli.add_option("--gamedata", gameData, "Game-data image whose items, avatar parts, pets and currencies get icons");
  // This macro returns from main by itself on a bad or missing option, and also for --help, so the
  // code after it can count on --out being set.
  CLI11_PARSE(cli, argc, argv);

  std::vector<rt::ui::SpriteImage> sprites;
  // Gives the sprite the same border on its four sides, 0 unless told otherwise. Names are not
  // checked here: adding one twice puts two entries in the list.
  auto add = [&](std::string n, rt::PixelImage img, int border = 0) {
    sprites.push_back({std::move(n), std::move(img), border, border, border, border});
  };
  add("button_normal", Button({90, 150, 220, 255}, {40, 80, 150, 255}), 10);
  add("button_pressed", Button({60, 110, 180, 255}, {30, 60, 120, 255}), 10);
  add("button_disabled", Button({160, 160, 165, 255}, {110, 110, 115, 255}), 10);
  add("frame_window", Paint(48, 48, [](float x, float y) {
        const float d = RoundBox(x, y, 24, 24, 24, 24, 10);
        Color32 c = d > -4 ? Color32(60, 70, 95, 255) : Color32(245, 242, 232, 255);
        c.a = Cov(d);
        return c;
      }), 16);
  // The mark laid over a widget: a thin ring whose border is all it paints, so what the widget
  // shows near its edges stays readable under it.
  add("frame_focus", Paint(8, 8, [](float x, float y) {
        // The smaller of two coverages keeps just the band between d = -2 and d = 0. Halfway along
        // a side, the first two pixels have d = -0.5 and -1.5 and are opaque, the third has -2.5
        // and is clear, which matches the border of 2.
        const float d = RoundBox(x, y, 4, 4, 4, 4, 2);
        Color32 c(255, 255, 255, 255);
        c.a = std::min(Cov(d), Cov(-2 - d));
        return c;
      }), 2);
  add("bar_fill", Paint(16, 16, [](float, float y) { return Mix({120, 220, 110, 255}, {50, 150, 60, 255}, y / 16); }), 4);
  add("white", Paint(8, 8, [](float, float) { return Color32(255, 255, 255, 255); }));
  add("icon_coin", Disc(40, {245, 200, 60, 255}, {190, 140, 30, 255}));
  add("icon_gem", Disc(40, {90, 200, 230, 255}, {40, 120, 170, 255}));
  add("icon_heart", Heart(40));
  add("icon_leaf", Leaf(40));
  add("icon_star", Star(48));
  // A list's sort order: a white triangle pointing down (largest first), turned over (y scale
  // -1) for the other order; tinted by the sprite that shows it.
  add("icon_sort_arrow", Paint(24, 20, [](float x, float y) {
        // The triangle has its corners at (2, 2), (22, 2) and (12, 18). Each slanted side gives a
        // distance along its normal, divided by the normal's length n to be in pixels, and the
        // largest of the three distances is the triangle's. At (12, 10) the sides give -4.2 and
        // the top -8, so d is -4.2, well inside.
        const float n = std::hypot(16.0f, 10.0f);
        const float left = (-16 * (x - 2) + 10 * (y - 2)) / n, right = (16 * (x - 22) + 10 * (y - 2)) / n;
        const float d = std::max({left, right, 2 - y});
        Color32 c(255, 255, 255, 255);
        c.a = Cov(d);
        return c;
      }));
  // The skin slots' empty frames: a strip of striped wallpaper and a tiled floor, each the same
  // mirrored (the slots on left walls are).
  add("icon_skin_wall", Paint(32, 32, [](float x, float y) {
        const float d = RoundBox(x, y, 16, 16, 9, 13, 1.5f);
        // Taking fabs before fmod is what mirrors the stripes about x = 16; it also keeps the
        // remainder from going negative.
        const bool stripe = std::fmod(std::fabs(x - 16), 5.0f) < 1.4f;
        Color32 c = d > -2 ? Color32(70, 60, 55, 255) : stripe ? Color32(175, 150, 120, 255) : Color32(240, 230, 210, 255);
        c.a = Cov(d);
        return c;
      }));
  add("icon_skin_floor", Paint(32, 32, [](float x, float y) {
        // A diamond 30 wide and 18 high. The sum changes by about 0.13 per pixel across the edge,
        // so the factor 8 brings it close to pixels for Cov and the rim test.
        const float d = (std::fabs(x - 16) / 15 + std::fabs(y - 16) / 9 - 1) * 8;
        const float u = std::fabs(x - 16) / 15, v = (y - 16) / 9;
        // The seams run through the centre parallel to the diamond's sides, which parts it into
        // four tiles.
        const bool seam = std::fabs(u + v) < 0.07f || std::fabs(u - v) < 0.07f;
        Color32 c = d > -1.5f ? Color32(70, 50, 35, 255) : seam ? Color32(150, 100, 55, 255) : Color32(215, 165, 100, 255);
        c.a = Cov(d);
        return c;
      }));
  // The achievements' medals by grade, and the one a secret achievement shows.
  add("icon_medal_bronze", Medal(48, {205, 130, 70, 255}, {140, 80, 40, 255}));
  add("icon_medal_silver", Medal(48, {210, 215, 225, 255}, {130, 135, 150, 255}));
  add("icon_medal_gold", Medal(48, {245, 200, 60, 255}, {190, 140, 30, 255}));
  add("icon_medal_hidden", Medal(48, {150, 150, 155, 255}, {100, 100, 105, 255}));
  add("dummy_item_icon", Paint(40, 40, [](float x, float y) {
        // Squares of 8 pixels, five a side, so the four corners are all light.
        const bool check = (static_cast<int>(x) / 8 + static_cast<int>(y) / 8) % 2 == 0;
        return check ? Color32(200, 200, 205, 255) : Color32(150, 150, 160, 255);
      }));

  // Field overlays: the balloon bubble, the edge pointer and the expedition pointers' icons.
  add("balloon_bubble", Paint(56, 64, [](float x, float y) {
        // The body reaches down to y = 51. The tip is a triangle from y = 50 to its point at (28,
        // 64), so the two overlap, and the min below joins them into one outline.
        const float body = RoundBox(x, y, 28, 26, 27, 25, 12);
        const float tip = std::max(std::fabs(x - 28) - (64 - y) * 0.55f, 50 - y);  // a point below
        const float d = std::min(body, tip);
        Color32 c = body > -3 && tip > -3 ? Color32(70, 80, 110, 255) : Color32(255, 252, 240, 255);
        c.a = Cov(d);
        return c;
      }), 0);
  add("navi_pointer", Paint(64, 76, [](float x, float y) {
        const float disc = std::hypot(x - 32, y - 44) - 30;
        // The head starts at (32, 0) and is 12 pixels wide to each side at y = 20, while the disc
        // begins at y = 14; the overlap joins them without a gap.
        const float tip = std::max(std::fabs(x - 32) - y * 0.6f, y - 20);  // an arrow head above
        const float d = std::min(disc, tip);
        Color32 c = d > -3 ? Color32(40, 60, 100, 255) : Color32(235, 240, 255, 255);
        c.a = Cov(d);
        return c;
      }));
  add("icon_navi_Airballoon", Paint(44, 44, [](float x, float y) {
        const bool envelope = std::hypot(x - 22, y - 17) < 15;
        const bool basket = std::fabs(x - 22) < 5 && y > 35 && y < 42;
        const bool rope = (std::fabs(x - 22 - (y - 30) * 0.3f) < 1 || std::fabs(x - 22 + (y - 30) * 0.3f) < 1) && y > 28 && y < 36;
        // The envelope's colour comes first because the ropes start at y = 28, inside the
        // envelope, which reaches down to y = 32.
        Color32 c = envelope ? ((static_cast<int>(x) / 6) % 2 ? Color32(230, 80, 70, 255) : Color32(250, 210, 80, 255))
                             : Color32(140, 90, 50, 255);
        c.a = envelope || basket || rope ? 255 : 0;
        return c;
      }));
  add("icon_navi_ship", Paint(44, 44, [](float x, float y) {
        // The hull narrows by one pixel a side for each row, from 18 at the deck to 10 at the
        // keel.
        const bool hull = y > 28 && y < 36 && std::fabs(x - 22) < 18 - (y - 28);
        const bool sail = x > 22 && x < 34 && y > 8 && y < 26 && (x - 22) < (26 - y) * 0.7f;
        const bool mast = std::fabs(x - 22) < 1.2f && y > 6 && y < 30;
        Color32 c = hull ? Color32(120, 75, 40, 255) : (sail ? Color32(245, 245, 240, 255) : Color32(90, 60, 30, 255));
        c.a = hull || sail || mast ? 255 : 0;
        return c;
      }));
  add("icon_navi_reward", Disc(44, {250, 190, 60, 255}, {200, 120, 40, 255}));
  // The slots' frame and the small marks the window templates name.
  add("slot_bg", Paint(32, 32, [](float x, float y) {
        const float d = RoundBox(x, y, 16, 16, 16, 16, 5);
        Color32 c = d > -2.5f ? Color32(150, 120, 90, 255) : Color32(250, 242, 225, 255);
        c.a = Cov(d);
        return c;
      }), 8);
  add("frame", Paint(32, 32, [](float x, float y) {
        const float d = RoundBox(x, y, 16, 16, 16, 16, 4);
        Color32 c = d > -3 ? Color32(110, 90, 70, 255) : Color32(245, 238, 222, 255);
        c.a = Cov(d);
        return c;
      }), 8);
  // Disc's ring is 2.5 pixels wide whatever the size, so it looks heavier on the smaller coins: at
  // size 20 it takes over a quarter of the radius of 9.
  add("coin", Disc(28, {245, 200, 60, 255}, {190, 140, 30, 255}));
  add("icon_gold", Disc(32, {245, 200, 60, 255}, {190, 140, 30, 255}));
  add("gold_s", Disc(20, {245, 200, 60, 255}, {190, 140, 30, 255}));
  add("gem", Paint(28, 28, [](float x, float y) {
        // The sum of the two offsets makes a diamond with tips 12 pixels from the centre. It grows
        // faster than the true distance across the slanted sides, so these edges are a little
        // harder than a disc's.
        const float d = std::fabs(x - 14) + std::fabs(y - 14) - 12;
        Color32 c = x < 14 ? Color32(80, 200, 230, 255) : Color32(40, 140, 200, 255);
        c.a = Cov(d);
        return c;
      }));
  add("apple", Paint(32, 32, [](float x, float y) {
        const bool leaf = std::hypot(x - 21, y - 6) < 3.5f;
        const bool stem = std::fabs(x - 16) < 1.2f && y > 3 && y < 9;
        const float body = std::hypot(x - 16, y - 19) - 11;
        Color32 c = leaf ? Color32(70, 170, 60, 255) : stem ? Color32(110, 70, 30, 255) : Color32(220, 40, 45, 255);
        c.a = leaf || stem ? 255 : Cov(body);
        return c;
      }));
  // Builds a round 32 x 32 mark with a white glyph. The glyph gets picture coordinates with the
  // centre at (16, 16) and y downward, and answers yes or no, so its own edges are hard. Alpha
  // comes from the disc alone: whatever a glyph covers more than about 14 pixels from the centre
  // is cut off.
  auto mark = [](Color32 fill, const std::function<bool(float, float)>& glyph) {
    return Paint(32, 32, [=](float x, float y) {
      const float d = std::hypot(x - 16, y - 16) - 14;
      Color32 c = glyph(x, y) ? Color32(255, 255, 255, 255) : fill;
      c.a = Cov(d);
      return c;
    });
  };
  add("icon_info", mark({70, 130, 200, 255}, [](float x, float y) {
        return (std::fabs(x - 16) < 2 && y > 13 && y < 25) || std::hypot(x - 16, y - 9) < 2.2f;
      }));
  add("icon", mark({120, 120, 140, 255}, [](float x, float y) { return std::hypot(x - 16, y - 16) < 5; }));
  add("icon_cancel", mark({200, 70, 60, 255}, [](float x, float y) {
        return (std::fabs((x - 16) - (y - 16)) < 2.2f || std::fabs((x - 16) + (y - 16)) < 2.2f) &&
               std::fabs(x - 16) < 8 && std::fabs(y - 16) < 8;
      }));
  add("icon_buy", mark({80, 170, 90, 255}, [](float x, float y) {
        return (std::fabs(x - 16) < 2 && std::fabs(y - 16) < 8) || (std::fabs(y - 16) < 2 && std::fabs(x - 16) < 8);
      }));
  add("icon_flip", mark({150, 110, 200, 255}, [](float x, float y) {
        return std::fabs(y - 16) < 2 && std::fabs(x - 16) < 9 && !(std::fabs(x - 16) < 1);
      }));
  add("icon_captain", mark({40, 70, 130, 255}, [](float x, float y) {
        const float a = std::atan2(y - 16, x - 16), r = std::hypot(x - 16, y - 16);
        // A five-petalled outline whose radius swings between 1 and 9. The quarter turn added to
        // the angle puts one petal straight up, which is -1.5708 here as y grows downward.
        return r < 5 + 4 * std::cos(5 * (a + 1.5708f));
      }));
  add("icon_TreasureShip_buff_1_1", mark({230, 150, 50, 255}, [](float x, float y) {
        return std::fabs(x - 16) + std::fabs(y - 16) < 7;
      }));
  add("icon_TreasureShip_buff_1_2", mark({200, 90, 160, 255}, [](float x, float y) {
        return std::fabs(x - 16) + std::fabs(y - 16) < 7;
      }));
  add("icon_mail", Paint(40, 40, [](float x, float y) {
        const bool in = std::fabs(x - 20) < 17 && std::fabs(y - 20) < 12;
        const bool flap = in && std::fabs(std::fabs(x - 20) - (y - 8) * 1.4f) < 1.5f && y < 22;
        Color32 c = flap ? Color32(120, 90, 60, 255) : Color32(250, 235, 200, 255);
        c.a = in ? 255 : 0;
        return c;
      }));

  // The friend and guild rows' marks, each its own shape so that a row showing several tells them
  // apart: the master's crown, the player's own row, the attendance prompt and lamp, the daily
  // check, mutual follow, long absence and the wake-up controls.
  auto segment = [](float x, float y, float ax, float ay, float bx, float by) {
    // Distance to the line from a to b: t is the nearest point's place along it, clamped so that
    // past an end the distance is to that end. For the stroke (9, 16) to (14, 21), the point (9,
    // 10) gives t = -0.6, held at 0, and a distance of 6. The ends must differ, or the division is
    // by zero.
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(x - ax - t * dx, y - ay - t * dy);
  };
  add("icon_crown", mark({225, 165, 40, 255}, [](float x, float y) {
        const bool band = y > 18 && y < 23 && std::fabs(x - 16) < 8;
        bool spike = false;
        // Each spike widens to 4 pixels a side at y = 19. With 7 pixels between their tips they
        // touch at the foot, and they reach below the band's top at 18, so no gap shows.
        for (const float px : {9.0f, 16.0f, 23.0f}) spike = spike || (y > 9 && y <= 19 && std::fabs(x - px) < (y - 9) * 0.4f);
        return band || spike;
      }));
  add("icon_me", mark({60, 120, 210, 255}, [](float x, float y) {
        return std::hypot(x - 16, y - 11) < 4.2f || (std::hypot(x - 16, y - 25) < 8.5f && y < 23.5f && y > 16.5f);
      }));
  add("icon_alert", mark({235, 125, 40, 255}, [](float x, float y) {
        return (std::fabs(x - 16) < 2 && y > 7 && y < 19) || std::hypot(x - 16, y - 23) < 2.2f;
      }));
  // Both lamp marks share this glyph and differ by the disc's colour alone; the sun glyph below is
  // shared by the two wake-up marks in the same way.
  auto lamp = [](float x, float y) { return std::hypot(x - 16, y - 13) < 6 || (std::fabs(x - 16) < 3 && y > 17 && y < 24); };
  add("icon_lamp_on", mark({245, 185, 30, 255}, lamp));
  add("icon_lamp_off", mark({115, 115, 125, 255}, lamp));
  add("icon_check", mark({70, 170, 80, 255}, [=](float x, float y) {
        // The two strokes share the point (14, 21), and a distance to a segment has round ends, so
        // the bend is filled.
        return segment(x, y, 9, 16, 14, 21) < 2.3f || segment(x, y, 14, 21, 23, 10) < 2.3f;
      }));
  add("icon_both_follow", mark({215, 85, 130, 255}, [](float x, float y) {
        // u folds the right half onto the left, so one shaft and one head described here become an
        // arrow pointing both ways.
        const float u = std::fabs(x - 16), v = std::fabs(y - 16);
        return (v < 1.6f && u < 8) || (u > 4 && u < 10 && v < (10 - u) * 0.9f);
      }));
  add("icon_sleep", mark({105, 85, 165, 255}, [](float x, float y) {
        // A crescent: a disc of radius 8 with a smaller one, shifted up and to the right, taken
        // out of it.
        return std::hypot(x - 15, y - 16) < 8 && std::hypot(x - 19.5f, y - 12.5f) > 6.5f;
      }));
  // The friend-home strip's mark on the friend whose home is shown: a house with its door.
  add("icon_home", mark({215, 110, 85, 255}, [](float x, float y) {
        const bool roof = y > 7 && y <= 15 && std::fabs(x - 16) < (y - 7) * 1.15f;
        const bool walls = y > 15 && y < 24 && std::fabs(x - 16) < 6.5f;
        const bool door = y > 18.5f && std::fabs(x - 16) < 1.8f;
        // A glyph has no colour of its own, so the door is made by leaving it out, and the disc's
        // colour shows through. Roof and walls meet at y = 15 with the row belonging to one of
        // them.
        return (roof || walls) && !door;
      }));
  auto sun = [](float x, float y) {
    const float r = std::hypot(x - 16, y - 16), a = std::atan2(y - 16, x - 16);
    // The cosine peaks eight times round the circle, so the ring from 6.5 to 10 breaks into eight
    // rays, each about 14 degrees wide.
    return r < 4.5f || (r > 6.5f && r < 10 && std::cos(8 * a) > 0.55f);
  };
  add("icon_wakeup", mark({235, 105, 55, 255}, sun));
  add("icon_wakeup_off", mark({150, 150, 155, 255}, sun));
  add("icon_clock", mark({55, 145, 160, 255}, [](float x, float y) {
        const float r = std::hypot(x - 16, y - 16);
        return (r > 7.5f && r < 9.5f) || (std::fabs(x - 16) < 1.3f && y > 10 && y < 17) ||
               (std::fabs(y - 16) < 1.3f && x > 15 && x < 21);
      }));
  // The guild attendance result's reward pictures: a certificate with its seal for one day's
  // attendance, a ribboned box for more.
  add("icon_guild_certificate", mark({200, 150, 55, 255}, [](float x, float y) {
        const bool sheet = std::fabs(x - 16) < 7 && std::fabs(y - 15.5f) < 9;
        const bool line = (std::fabs(y - 10) < 0.9f || std::fabs(y - 14) < 0.9f) && std::fabs(x - 15) < 4.5f;
        const bool seal = std::hypot(x - 19, y - 20.5f) < 3;
        return sheet && !line && !seal;
      }));
  add("icon_guild_box", mark({160, 105, 60, 255}, [](float x, float y) {
        const bool lid = y > 10 && y < 14 && std::fabs(x - 16) < 9;
        const bool body = y > 15 && y < 24 && std::fabs(x - 16) < 7.5f;
        const bool bow = std::hypot(x - 13, y - 8) < 2.3f || std::hypot(x - 19, y - 8) < 2.3f;
        const bool ribbon = std::fabs(x - 16) < 1.4f && y > 10;
        // The ribbon is cut out of the lid and the body but starts below y = 10, where it can't
        // split the bow. The row between lid and body (14 to 15) stays in the disc's colour and
        // parts them.
        return (lid || body || bow) && !ribbon;
      }));
  // The guides' pointing hand: the index finger up, its tip at (18, 4) of the 48 x 48 picture.
  add("icon_hand", Paint(48, 48, [=](float x, float y) {
        // A segment's distance less a radius is a rod with round ends. This one starts at y = 9
        // with radius 5, which puts the fingertip at y = 4; moving it moves the point the hand
        // shows.
        const float finger = segment(x, y, 18, 9, 18, 26) - 5;
        const float knuckles = std::min({std::hypot(x - 25, y - 24) - 5, std::hypot(x - 31, y - 25) - 5,
                                         std::hypot(x - 36, y - 27.5f) - 4.5f});
        const float palm = RoundBox(x, y, 27, 33, 12, 10, 6);
        // Its own distance is used again for the crease: near zero it traces the thumb's outline,
        // and as the joined shape must be deeper than 2.5 there, the line shows where the thumb
        // runs into the palm.
        const float thumb = segment(x, y, 10, 28, 17, 35) - 4.5f;
        const float d = std::min({finger, knuckles, palm, thumb});
        // Dark creases part the curled fingers from each other and the thumb from the palm.
        const bool crease = d < -2.5f && ((std::fabs(x - 28) < 0.8f && y > 24 && y < 30) ||
                                          (std::fabs(x - 34) < 0.8f && y > 26 && y < 31) ||
                                          (std::fabs(thumb) < 0.8f && x > 13));
        Color32 c = d > -2.5f || crease ? Color32(70, 50, 40, 255) : Color32(255, 232, 205, 255);
        c.a = Cov(d);
        return c;
      }));
  // The crafting result's gain line: experience raised by a buff, experience cut for a recipe
  // below the player's level, and a deco point gain.
  add("icon_buff_up", mark({70, 165, 85, 255}, [](float x, float y) {
        return (std::fabs(x - 16) < 2.2f && y > 13 && y < 25) || (y > 6 && y <= 15 && std::fabs(x - 16) < (y - 6) * 0.9f);
      }));
  // The raised arrow turned over about y = 16: the tip moves from 6 to 26 and the shaft from
  // 13..25 to 7..19. Change both together to keep them a pair.
  add("icon_exp_down", mark({210, 80, 60, 255}, [](float x, float y) {
        return (std::fabs(x - 16) < 2.2f && y > 7 && y < 19) || (y >= 17 && y < 26 && std::fabs(x - 16) < (26 - y) * 0.9f);
      }));
  add("icon_deco_point", mark({205, 95, 165, 255}, [](float x, float y) {
        const bool roof = y > 6 && y <= 15 && std::fabs(x - 16) < (y - 6) * 1.1f;
        const bool walls = y > 15 && y < 25 && std::fabs(x - 16) < 6.5f && !(std::fabs(x - 16) < 2 && y > 19);
        return roof || walls;
      }));
  // A padlock: what a locked reward shows instead of the reward.
  add("icon_lock", mark({95, 90, 100, 255}, [](float x, float y) {
        const float ring = std::hypot(x - 16, y - 14);
        // The shackle is the upper part of a ring; it runs down to y = 15, one row into the body,
        // so that they join. The body's last test cuts out the keyhole.
        const bool shackle = ring > 3.2f && ring < 5.4f && y < 15;
        const bool body = std::fabs(x - 16) < 7 && y > 14 && y < 24 && std::hypot(x - 16, y - 18.5f) > 1.8f;
        return shackle || body;
      }));
  // The emotion balloons' faces: a round face, two eyes and a mouth that tells the mood.
  auto face = [](Color32 fill, const std::function<bool(float, float)>& mouth, bool eyes = true) {
    // Built like mark, but with dark features on the fill. The mouth is any yes-or-no shape, so it
    // may also draw cheeks, brows or a hand; eyes = false leaves the face to it alone.
    return Paint(32, 32, [=](float x, float y) {
      const float d = std::hypot(x - 16, y - 16) - 14;
      const bool eye = eyes && (std::hypot(x - 11, y - 12) < 2.2f || std::hypot(x - 21, y - 12) < 2.2f);
      Color32 c = eye || mouth(x, y) ? Color32(70, 45, 30, 255) : fill;
      c.a = Cov(d);
      return c;
    });
  };
  auto arc = [](float x, float y, float cy, float r, bool down) {
    // A curved line about 2.6 pixels thick, from a circle centred at (16, cy). The part below the
    // centre (down) is a smile, the part above it a frown, so a frown needs a centre further down:
    // the happy mouth has cy 17 and its lowest point at 23, the sad one cy 27 and its highest at
    // 21. The 0.85 trims the ends.
    const float e = std::fabs(std::hypot(x - 16, y - cy) - r);
    return e < 1.3f && (down ? y > cy : y < cy) && std::fabs(x - 16) < r * 0.85f;
  };
  const Color32 sunny(250, 205, 70, 255);
  add("emoji_happy", face(sunny, [=](float x, float y) { return arc(x, y, 17, 6, true); }));
  add("emoji_angry", face({235, 110, 70, 255}, [=](float x, float y) {
        return arc(x, y, 26, 5, false) || (std::fabs((y - 8) - 0.5f * std::fabs(x - 16) + 4) < 1 && std::fabs(x - 16) > 2 && std::fabs(x - 16) < 9);
      }));
  add("emoji_sad", face({150, 185, 235, 255}, [=](float x, float y) { return arc(x, y, 27, 6, false); }));
  add("emoji_shy", face({250, 175, 180, 255}, [=](float x, float y) {
        return std::fabs(y - 21) < 1 && std::fabs(x - 16) < 3;
      }));
  add("emoji_shock", face(sunny, [](float x, float y) { return std::fabs(std::hypot(x - 16, y - 22) - 3) < 1.2f; }));
  add("emoji_think", face(sunny, [](float x, float y) {
        return (std::fabs(y - 22) < 1 && x > 13 && x < 21) || std::hypot(x - 25, y - 25) < 2;
      }));
  add("emoji_hi", face(sunny, [=](float x, float y) { return arc(x, y, 18, 5, true) || std::hypot(x - 26, y - 20) < 3; }));
  add("emoji_exciting", face({255, 170, 60, 255}, [=](float x, float y) {
        // The wedge under the arc narrows from 6 pixels a side at y = 17 to 1.8 at y = 24 and
        // fills the smile into an open mouth.
        return arc(x, y, 17, 7, true) || (y > 17 && y < 24 && std::fabs(x - 16) < 6 - (y - 17) * 0.6f);
      }));
  add("emoji_nothing", face({200, 200, 205, 255}, [](float x, float y) {
        return std::fabs(y - 16) < 2 && (std::fabs(x - 10) < 2 || std::fabs(x - 16) < 2 || std::fabs(x - 22) < 2);
      }, false));

  // Without --gamedata the atlas holds just the sprites added above.
  if (!gameData.empty()) {
    // The check of bytes comes first in the condition below, so they are moved out only when the
    // file could be read.
    auto bytes = rt::ReadAllBytes(gameData);
    if (!bytes || !Quenmar::GameData::QmSqliteDBMgr::Instance()->MakeDefaultDBFile(
                      false, Quenmar::GameData::MakeImageBytes(std::move(*bytes)))) {
      std::fprintf(stderr, "atlas_packer: cannot open the game-data image %s\n", gameData.c_str());
      return 1;
    }
    // Has to follow MakeDefaultDBFile, as the icons are collected from the default database that
    // it sets up.
    const std::vector<atlas_icons::DataIcon> icons = atlas_icons::CollectDataIcons();
    // An image that names no icons counts as a failure, so a wrong file does not quietly yield an
    // atlas without them.
    if (icons.empty()) {
      std::fprintf(stderr, "atlas_packer: the game-data image %s names no icons\n", gameData.c_str());
      return 1;
    }
    for (const atlas_icons::DataIcon& icon : icons) add(icon.name, atlas_icons::PaintDataIcon(icon));
  }

  // The list is given away here; from now on the sprite records and the texture come from packed.
  const auto packed = rt::ui::PackAtlas(std::move(sprites));
  if (!packed) {
    std::fprintf(stderr, "atlas_packer: the sprites do not fit in one atlas\n");
    return 1;
  }
  const std::vector<uint8_t> png = rt::EncodePng(packed->texture);
  const std::string json = rt::ui::AtlasRecordsToJson(packed->sprites);
  std::vector<rt::BundleEntry> entries;
  // The bytes are copied into the entry, since png may be needed again for the --png file.
  entries.push_back({name + ".png", rt::AssetKind::Text, png});
  entries.push_back({name + ".atlas.json", rt::AssetKind::Text, std::vector<uint8_t>(json.begin(), json.end())});
  const std::vector<uint8_t> bundle = rt::WriteBundle(entries);
  // A FileError that tests true is a failure, so the body runs when the write went wrong.
  if (rt::FileError e = rt::WriteAllBytes(out, bundle.data(), bundle.size())) {
    std::fprintf(stderr, "atlas_packer: %s\n", e.message.c_str());
    return 1;
  }
  // The bundle is already on disk at this point: if this write fails the program returns 1, yet
  // the bundle stays.
  if (!pngCopy.empty()) {
    if (rt::FileError e = rt::WriteAllBytes(pngCopy, png.data(), png.size())) {
      std::fprintf(stderr, "atlas_packer: %s\n", e.message.c_str());
      return 1;
    }
  }
  std::printf("atlas_packer: %zu sprites in %dx%d -> %s\n", packed->sprites.size(), packed->texture.width,
              packed->texture.height, out.c_str());
  return 0;
}
