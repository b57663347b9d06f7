// What an atlas does with sprites in the older stored form, with random sprite names, and with
// shaders of materials that arrive later.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "runtime/base/random.h"
#include "runtime/engine/render/material.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/sprites/ui_atlas.h"

namespace atlas_legacy_test {
namespace {

using rt::ui::UIAtlas;

std::shared_ptr<rt::Material> MaterialWith(const char* shader, int texWidth = 0, int texHeight = 0) {
  auto m = std::make_shared<rt::Material>(rt::Shader::Register(shader, {"_MainTex"}));
  if (texWidth > 0) m->SetTexture("_MainTex", std::make_shared<rt::Texture2D>(texWidth, texHeight));
  return m;
}

TEST(AtlasLegacyTest, OlderSpritesBecomeRecordsInPixelsAtTheFirstRead) {
  struct Case {
    UIAtlas::Coordinates coordinates;
    int texWidth, texHeight;  // 0: no texture (counted as 512 x 512)
    rt::Rect outer, inner;
    int x, y, width, height, borderLeft, borderTop, paddingLeft;
  };
  const Case cases[] = {
      {UIAtlas::Coordinates::Pixels, 256, 128, {10, 20, 40, 30}, {14, 25, 30, 20}, 10, 20, 40, 30, 4, 5, 4},
      // Texture coordinates have y up: the top edge of the outer rectangle is 1 - 0.75.
      {UIAtlas::Coordinates::TexCoords, 256, 128, {0.25f, 0.5f, 0.25f, 0.25f}, {0.25f, 0.5f, 0.25f, 0.25f}, 64, 32, 64, 32, 0, 0, 6},
      {UIAtlas::Coordinates::TexCoords, 0, 0, {0.5f, 0, 0.25f, 0.5f}, {0.5f, 0, 0.25f, 0.5f}, 256, 256, 128, 256, 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto atlas = UIAtlas::Create("old");
    atlas->SetSpriteMaterial(MaterialWith("AtlasLegacy/Plain", c.texWidth, c.texHeight));
    atlas->SetCoordinates(c.coordinates);
    UIAtlas::Sprite old;
    old.name = "button";
    old.outer = c.outer;
    old.inner = c.inner;
    old.paddingLeft = c.coordinates == UIAtlas::Coordinates::Pixels ? 0.1f : (c.texWidth ? 0.1f : 0);
    atlas->SetLegacySprites({old});
    const rt::ui::UISpriteData* s = atlas->GetSprite("button");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->x, c.x);
    EXPECT_EQ(s->y, c.y);
    EXPECT_EQ(s->width, c.width);
    EXPECT_EQ(s->height, c.height);
    EXPECT_EQ(s->borderLeft, c.borderLeft);
    EXPECT_EQ(s->borderTop, c.borderTop);
    EXPECT_EQ(s->paddingLeft, c.paddingLeft);
    EXPECT_FALSE(atlas->Upgrade());  // converted once
  }
  // Without a material there is nothing to convert from.
  auto bare = UIAtlas::Create("bare");
  bare->SetLegacySprites({UIAtlas::Sprite{"x"}});
  EXPECT_EQ(bare->GetSprite("x"), nullptr);
}

TEST(AtlasLegacyTest, ARandomSpriteIsTheExactNameOrOneStartingWithIt) {
  auto atlas = UIAtlas::Create("faces");
  for (const char* n : {"face_01", "face_02", "face_03", "hat_01", "face"}) atlas->AddSprite({n});
  rt::Random random(3);
  EXPECT_EQ(atlas->GetRandomSprite("face", random), "face");
  std::set<std::string> drawn;
  for (int i = 0; i < 60; ++i) drawn.insert(atlas->GetRandomSprite("face_0", random));
  EXPECT_EQ(drawn, (std::set<std::string>{"face_01", "face_02", "face_03"}));
  EXPECT_EQ(atlas->GetRandomSprite("shoe", random), "");
}

// A material restored without its shader takes the shader of the remembered name.
TEST(AtlasLegacyTest, ArrivingMaterialsTakeTheirShaderByName) {
  auto atlas = UIAtlas::Create("ui");
  atlas->AddSprite({"a"});
  atlas->SetSpriteMaterial(MaterialWith("AtlasLegacy/Premultiplied Colored"));
  EXPECT_EQ(atlas->shaderName(), "AtlasLegacy/Premultiplied Colored");
  auto restored = std::make_shared<rt::Material>(rt::Shader::Register("AtlasLegacy/Placeholder", {}));
  atlas->SetSpriteMaterial(restored, true);
  ASSERT_NE(atlas->GetSprite("a"), nullptr);
  EXPECT_EQ(restored->GetShader()->Name(), "AtlasLegacy/Premultiplied Colored");
  // The remembered name follows the materials when asked.
  atlas->SetSpriteMaterial(MaterialWith("AtlasLegacy/Other"), true);
  atlas->SettingShaderName();
  EXPECT_EQ(atlas->shaderName(), "AtlasLegacy/Other");
}

}  // namespace
}  // namespace atlas_legacy_test
