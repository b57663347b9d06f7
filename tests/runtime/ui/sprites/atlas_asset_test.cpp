/*
 * Checks sprite atlases from packing to loading: PackAtlas places images with padding between
 * them, the JSON functions carry sprite records to text and back, and LoadAtlas reads a finished
 * atlas out of a bundle. Records count y downwards from the top while the pixel arrays start at
 * the bottom row, so the pixel lookups here flip the row. The last test needs the sp_ui bundle on
 * disk before it runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "build_paths.h"
#include "runtime/engine/assets/asset_bundle.h"
#include "runtime/ui/sprites/atlas_packing.h"
#include "../ui_fixture.h"

namespace ui_test {
namespace {

using rt::ui::PackAtlas;
using rt::ui::SpriteImage;

rt::PixelImage Solid(int w, int h, rt::Color32 c) {
  rt::PixelImage img;
  img.width = w;
  img.height = h;
  img.pixels.assign(static_cast<size_t>(w) * h, c);
  return img;
}

TEST(AtlasPackingTest, SpritesDoNotOverlapAndTheirEdgesRepeatIntoThePadding) {
  std::vector<SpriteImage> in;
  // Of the four trailing numbers, the second is the right border and the fourth the top one, as
  // the checks on s[0] show.
  in.push_back({"a", Solid(40, 10, {255, 0, 0, 255}), 1, 2, 3, 4});
  in.push_back({"b", Solid(30, 30, {0, 255, 0, 255})});
  in.push_back({"c", Solid(50, 20, {0, 0, 255, 255})});
  const auto packed = PackAtlas(in, 2);
  ASSERT_TRUE(packed);
  // Three shelves (30, 20 and 10 high) need 68 rows: 64 is too small.
  EXPECT_EQ(packed->texture.width, 128);
  // At 64 pixels wide no two of these fit side by side, as even 30 + 40 is 70, so each takes its
  // own shelf. Their 60 rows plus four gaps of 2 make the 68.
  EXPECT_EQ(packed->texture.height, 128);
  ASSERT_EQ(packed->sprites.size(), 3u);
  const auto& s = packed->sprites;
  for (size_t i = 0; i < s.size(); ++i)
    for (size_t j = i + 1; j < s.size(); ++j) {
      // A gap of at least 2, the padding given to PackAtlas, on one axis is enough to keep two
      // sprites apart.
      const bool apart = s[i].x + s[i].width + 2 <= s[j].x || s[j].x + s[j].width + 2 <= s[i].x ||
                         s[i].y + s[i].height + 2 <= s[j].y || s[j].y + s[j].height + 2 <= s[i].y;
      EXPECT_TRUE(apart) << s[i].name << " " << s[j].name;
    }
  EXPECT_EQ(s[0].borderRight, 2);
  EXPECT_EQ(s[0].borderTop, 4);
  // The top row is stored last: yTop 0 reads row 127 and yTop 127 reads row 0.
  auto at = [&](int x, int yTop) { return packed->texture.pixels[static_cast<size_t>(127 - yTop) * 128 + x]; };
  EXPECT_EQ(at(s[1].x + 5, s[1].y + 5), rt::Color32(0, 255, 0, 255));
  // Every pixel of a sprite's padding repeats its own edge, whichever neighbour was written
  // after it: a stretched sprite filtered at its edge blends with nothing else.
  for (size_t i = 0; i < s.size(); ++i) {
    const rt::Color32 own = in[i].image.pixels[0];
    for (int yy = s[i].y - 2; yy < s[i].y + s[i].height + 2; ++yy)
      for (int xx = s[i].x - 2; xx < s[i].x + s[i].width + 2; ++xx)
        if (xx >= 0 && yy >= 0 && xx < 128 && yy < 128) {
          ASSERT_EQ(at(xx, yy), own) << s[i].name << " at " << xx << "," << yy;
        }
  }
  // Too much for the largest atlas.
  std::vector<SpriteImage> huge;
  huge.push_back({"x", Solid(5000, 4, {0, 0, 0, 255})});
  EXPECT_FALSE(PackAtlas(huge));
}

TEST(AtlasPackingTest, RecordsRoundTripThroughJsonAndBadRecordsAreRefused) {
  rt::ui::UISpriteData d;
  d.name = "icon";
  d.x = 3;
  d.width = 7;
  d.borderTop = 2;
  d.paddingLeft = 1;
  std::string error;
  const auto back = rt::ui::AtlasRecordsFromJson(rt::ui::AtlasRecordsToJson({d}), &error);
  ASSERT_TRUE(back) << error;
  ASSERT_EQ(back->size(), 1u);
  EXPECT_EQ((*back)[0].name, "icon");
  EXPECT_EQ((*back)[0].x, 3);
  EXPECT_EQ((*back)[0].borderTop, 2);
  EXPECT_EQ((*back)[0].paddingLeft, 1);
  // Well-formed JSON with a number for the name is refused just like text that is no JSON at all,
  // and the reason lands in error.
  EXPECT_FALSE(rt::ui::AtlasRecordsFromJson("{\"sprites\": [{\"name\": 1}]}", &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(rt::ui::AtlasRecordsFromJson("nope", &error));
}

class SampleAtlasTest : public UITest {};

TEST_F(SampleAtlasTest, TheBuildPacksTheSampleAtlasIntoItsBundle) {
  auto bundle = rt::AssetBundle::LoadFromFile(std::string(QM_GAMEDATA_DIR) + "/sp_ui");
  ASSERT_TRUE(bundle) << "atlas_packer runs at build time";
  std::string error;
  auto atlas = rt::ui::LoadAtlas(*bundle, "UIAtlas", &error);
  ASSERT_TRUE(atlas) << error;
  for (const char* name : {"button_normal", "frame_window", "icon_coin", "icon_heart", "dummy_item_icon"})
    EXPECT_NE(atlas->GetSprite(name), nullptr) << name;
  const rt::ui::UISpriteData* coin = atlas->GetSprite("icon_coin");
  const rt::ui::UIPixels px = atlas->texture();
  ASSERT_FALSE(px.Empty());
  // The coin's centre is gold, its corner transparent.
  const int cx = coin->x + coin->width / 2, cyTop = coin->y + coin->height / 2;
  // The same flip, by the real height: in a picture of 256 rows, a centre 10 rows from the top
  // would sit in stored row 245.
  const rt::Color32 centre = px.data[static_cast<size_t>(px.height - 1 - cyTop) * px.width + cx];
  EXPECT_GT(centre.r, 200);
  EXPECT_GT(centre.g, 150);
  EXPECT_LT(centre.b, 100);
  const rt::Color32 corner = px.data[static_cast<size_t>(px.height - 1 - coin->y) * px.width + coin->x];
  EXPECT_EQ(corner.a, 0);
  EXPECT_EQ(atlas->GetSprite("button_normal")->borderLeft, 10);
  EXPECT_EQ(rt::ui::LoadAtlas(*bundle, "Missing", &error), nullptr);
}

}  // namespace
}  // namespace ui_test
