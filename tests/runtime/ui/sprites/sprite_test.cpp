/*
 * Tests how atlases resolve sprites and how UISprite turns them into geometry. An atlas may answer
 * from its own list, from a replacement it links to, or from child atlases; a sprite finds its
 * record there by name, and its vertices, texture coordinates and colours are read after h.Step().
 * Later tests cover the materials atlases draw with and the copying of a whole window. The hooks
 * and the quality setting are static, so a test that changes them puts them back before it ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "runtime/engine/render/texture.h"

#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/tweens/tweens.h"
#include "runtime/ui/widgets/ui_label.h"
#include "../ui_fixture.h"

namespace ui_test {
namespace {

using rt::ui::UIAtlas;
using rt::ui::UIBasicSprite;
using rt::ui::UISprite;
using rt::ui::UISpriteData;
using testing::ElementsAre;

// The position is the sprite's top-left corner with y counted downwards, and one border value
// serves all four sides.
UISpriteData Sprite(std::string name, int x, int y, int w, int h, int border = 0) {
  UISpriteData s;
  s.name = std::move(name);
  s.x = x;
  s.y = y;
  s.width = w;
  s.height = h;
  s.borderLeft = s.borderRight = s.borderBottom = s.borderTop = border;
  return s;
}

// The caller has to keep the returned pointer: the tests link atlases and sprites through get(),
// and such a link does not keep its target alive.
std::shared_ptr<UIAtlas> MakeAtlas(std::string name, std::vector<UISpriteData> sprites) {
  auto a = UIAtlas::Create(std::move(name));
  a->SetSpriteList(std::move(sprites));
  return a;
}

TEST(AtlasTest, ReferenceAndGrayAtlasesShowTheRealSpritesWithTheirOwnLook) {
  auto real = MakeAtlas("real", {Sprite("icon", 0, 0, 10, 10)});
  auto gray = MakeAtlas("gray", {});
  gray->SetAtlasType(UIAtlas::AtlasType::GrayAtlas);
  gray->SetReplacement(real.get());
  gray->SetUseCustomMaterial(true);
  real->SetGrayAtlas(gray.get());
  auto ref = MakeAtlas("ref", {});
  ref->SetAtlasType(UIAtlas::AtlasType::Reference);
  ref->SetReplacement(real.get());
  // The pointers are compared, not the contents: the gray atlas hands out the real atlas's own
  // record, so there is no second copy to keep in step.
  EXPECT_EQ(gray->GetSprite("icon"), real->GetSprite("icon"));
  EXPECT_EQ(gray->drawingAtlas(), gray.get());
  EXPECT_TRUE(gray->SourceIsGray());
  EXPECT_EQ(ref->drawingAtlas(), real.get());  // batches with the real atlas
  EXPECT_EQ(real->drawingAtlas(), real.get());
  EXPECT_TRUE(UIAtlas::CheckIfRelated(ref.get(), real.get()));
  // Both link to the real atlas, but sharing a replacement does not relate them to each other.
  EXPECT_FALSE(UIAtlas::CheckIfRelated(ref.get(), gray.get()));
  EXPECT_EQ(real->grayAtlas(), gray.get());
}

TEST(AtlasTest, ReplacementNeverPointsBothWaysNorAtItself) {
  auto a = MakeAtlas("a", {});
  auto b = MakeAtlas("b", {});
  b->SetReplacement(a.get());
  // Here b already points at a. Linking a to b drops b's link, so following replacements cannot go
  // round in a circle.
  a->SetReplacement(b.get());
  EXPECT_EQ(a->replacement(), b.get());
  EXPECT_EQ(b->replacement(), nullptr);
  // Linking an atlas to itself clears the link that was there instead of leaving it as it was.
  a->SetReplacement(a.get());
  EXPECT_EQ(a->replacement(), nullptr);
  // A destroyed atlas reads as none through the link.
  auto c = MakeAtlas("c", {});
  a->SetReplacement(c.get());
  rt::Object::DestroyImmediate(c.get());
  EXPECT_EQ(a->replacement(), nullptr);
}

TEST(AtlasTest, LowQualityHalvesMarkedAtlasesOnce) {
  // The setting is shared by all atlases, which is why it goes back to High at the end; left at
  // Low it would halve marked atlases in later tests.
  UIAtlas::AssetBundle_AtlasQuality = UIAtlas::eUIAtlasQuality::Low;
  auto marked = MakeAtlas("m", {Sprite("s", 20, 10, 100, 50)});
  marked->SetCanApplyLowTexture(true);
  auto plain = MakeAtlas("p", {Sprite("s", 20, 10, 100, 50)});
  EXPECT_EQ(marked->GetSprite("s")->width, 50);
  EXPECT_EQ(marked->GetSprite("s")->height, 25);
  // The position is halved with the size, 20 to 10. Two lookups have run by now, so halving at
  // each read would have given 5 or less.
  EXPECT_EQ(marked->spriteList()[0].x, 10);
  EXPECT_EQ(plain->GetSprite("s")->width, 100);
  UIAtlas::AssetBundle_AtlasQuality = UIAtlas::eUIAtlasQuality::High;
}

TEST(AtlasTest, PixelSizeIsClampedAndSpriteListsMatchWords) {
  auto a = MakeAtlas("a", {Sprite("Button_Red_Big", 0, 0, 1, 1), Sprite("button_blue", 0, 0, 1, 1),
                           Sprite("Red_Icon", 0, 0, 1, 1), Sprite("", 0, 0, 1, 1)});
  // The accepted range is 0.25 to 4: 10 comes back as 4, and 0.1 as 0.25.
  a->SetPixelSize(10);
  EXPECT_FLOAT_EQ(a->pixelSize(), 4);
  a->SetPixelSize(0.1f);
  EXPECT_FLOAT_EQ(a->pixelSize(), 0.25f);
  // The record with the empty name is left out of the list, and asking for it by that name below
  // finds nothing either.
  EXPECT_THAT(a->GetListOfSprites(), ElementsAre("Button_Red_Big", "button_blue", "Red_Icon"));
  // Words match in any order and ignore case, but all must occur: button_blue lacks red and
  // Red_Icon lacks button.
  EXPECT_THAT(a->GetListOfSprites("red button"), ElementsAre("Button_Red_Big"));
  EXPECT_THAT(a->GetListOfSprites("BUTTON_BLUE"), ElementsAre("button_blue"));
  EXPECT_EQ(a->GetSprite(""), nullptr);
  EXPECT_EQ(a->GetSprite("missing"), nullptr);
}

TEST(AtlasTest, RootAtlasFindsChildrenBySpriteNameWithFallbacks) {
  auto c1 = MakeAtlas("c1", {Sprite("dup", 1, 0, 1, 1), Sprite("one", 0, 0, 1, 1)});
  auto c2 = MakeAtlas("c2", {Sprite("dup", 2, 0, 1, 1)});
  auto root = MakeAtlas("root", {});
  root->SetAtlasType(UIAtlas::AtlasType::RootAtlas);
  root->AddChildAtlas(c1.get());
  root->AddChildAtlas(c2.get());
  auto subChild = MakeAtlas("sub-child", {Sprite("extra", 0, 0, 1, 1)});
  auto subRoot = MakeAtlas("sub", {});
  subRoot->SetAtlasType(UIAtlas::AtlasType::RootAtlas);
  subRoot->AddChildAtlas(subChild.get());
  // The hook captures local atlases by reference, so it must be cleared before this test returns.
  // It offers a fallback for root alone and an empty list for the rest.
  UIAtlas::fallbackAtlases = [&](const UIAtlas* a) {
    return a == root.get() ? std::vector<UIAtlas*>{subRoot.get()} : std::vector<UIAtlas*>{};
  };
  EXPECT_EQ(root->FindChildAtlasBySpriteName("one"), c1.get());
  EXPECT_EQ(root->FindChildAtlasBySpriteName("dup"), c2.get());  // the last child holding it
  // None of root's own children has this sprite, so the search goes on into the fallback, itself a
  // root atlas, and returns the child that holds it.
  EXPECT_EQ(root->FindChildAtlasBySpriteName("extra"), subChild.get());
  EXPECT_EQ(root->FindChildAtlasBySpriteName("nothing"), nullptr);
  EXPECT_EQ(root->FindChildAtlasBySpriteName(""), nullptr);
  std::map<std::string, UISpriteData> all;
  // Duplicates resolve the other way round here: the map keeps c1's record with x 1, while the
  // search by name above gives c2.
  EXPECT_TRUE(root->GetSpriteDataAll(all));
  EXPECT_EQ(all.at("dup").x, 1);  // the first child holding it
  EXPECT_FALSE(c1->GetSpriteDataAll(all));
  UIAtlas::fallbackAtlases = nullptr;
}

class SpriteTest : public UITest {
 protected:
  // The frame is 30 pixels wide with borders of 10, which leaves a middle of 10 to stretch; the
  // dot has no borders and so suits the plain and filled cases.
  SpriteTest() {
    panel = Panel(rootObject, "panel", 0);
    atlas = MakeAtlas("atlas", {Sprite("frame", 0, 0, 30, 30, 10), Sprite("dot", 40, 0, 8, 8)});
  }
  // The size is set explicitly, so it need not match the sprite's own. Geometry is not ready on
  // return: call h.Step() before reading it.
  UISprite* Make(std::string name, int w, int h) {
    auto* s = Child(panel->GetGameObject(), "sprite")->AddComponent<UISprite>();
    s->SetAtlas(atlas.get());
    s->SetSpriteName(std::move(name));
    s->SetDimensions(w, h);
    return s;
  }
  rt::ui::UIPanel* panel;
  std::shared_ptr<UIAtlas> atlas;
};

#if defined(__GLIBC__)
// A sprite's geometry takes its atlas picture's size, not its pixels: an atlas never drawn
// (headless) is never decoded.
TEST_F(SpriteTest, FillingASpriteLeavesItsAtlasPictureUndecoded) {
  auto png = std::make_shared<const std::vector<uint8_t>>(
      std::make_shared<rt::Texture2D>(2048, 1024, rt::TextureFormat::RGBA32, false)->EncodeToPNG());
  // Both counters are needed: glibc serves large blocks by mapping memory directly, and those show
  // up in hblkhd, not in uordblks.
  const auto inUse = [] {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
  };
  // Measured after the PNG has been made, so neither the encoded bytes nor the picture used to
  // encode them count towards the growth.
  const size_t before = inUse();
  atlas->SetTexture(rt::Texture2D::FromImageWhenRead(png, *png));
  UISprite* s = Make("dot", 16, 16);
  h.Step();
  ASSERT_EQ(s->geometry().uvs.size(), 4u);
  // The dot (40, 0, 8 x 8) in a 2048 x 1024 picture, rows counted from the bottom.
  EXPECT_FLOAT_EQ(s->geometry().uvs[0].x, 40.0f / 2048);
  EXPECT_FLOAT_EQ(s->geometry().uvs[2].x, 48.0f / 2048);
  // Vertex 0 is the bottom-left corner. The dot's lower edge lies 8 rows below the top of the
  // picture, hence 1 - 8/1024.
  EXPECT_FLOAT_EQ(s->geometry().uvs[0].y, 1 - 8.0f / 1024);
  // Decoding would take 2048 x 1024 x 4 bytes, or 8 MB; a limit of 4 MB leaves room for the
  // sprite's own allocations and still catches that.
  EXPECT_LT(inUse() - before, size_t{4} << 20) << "the picture's 8 MB of pixels were decoded";
}
#endif

TEST_F(SpriteTest, SlicedDrawsNinePartsWithFixedBorders) {
  UISprite* s = Make("frame", 100, 60);
  s->SetType(UIBasicSprite::Type::Sliced);
  h.Step();
  const auto& v = s->geometry().verts;
  // Nine pieces of four vertices each.
  ASSERT_EQ(v.size(), 36u);
  // Corner pieces keep the 10-pixel border whatever the size; the middle stretches.
  EXPECT_FLOAT_EQ(v[0].x, -50);
  EXPECT_FLOAT_EQ(v[2].x, -40);
  // Piece 4 is the centre, so its vertices start at 16. Offset 2 is the opposite, top-right
  // corner: 50 - 10 = 40 across and 30 - 10 = 20 up.
  EXPECT_FLOAT_EQ(v[4 * 4 + 0].x, -40);  // centre piece
  EXPECT_FLOAT_EQ(v[4 * 4 + 2].x, 40);
  EXPECT_FLOAT_EQ(v[4 * 4 + 2].y, 20);
  s->SetFillCenter(false);
  h.Step();
  // Without the centre eight pieces remain, 8 x 4 = 32.
  EXPECT_EQ(s->geometry().verts.size(), 32u);
}

TEST_F(SpriteTest, FilledSpritesCoverTheirAmount) {
  UISprite* s = Make("dot", 100, 100);
  s->SetType(UIBasicSprite::Type::Filled);
  s->SetFillDirection(UIBasicSprite::FillDirection::Horizontal);
  s->SetFillAmount(0.25f);
  h.Step();
  ASSERT_EQ(s->geometry().verts.size(), 4u);
  // The sprite spans -50 to 50, and a quarter of 100 counted from the left edge ends at -25.
  EXPECT_FLOAT_EQ(s->geometry().verts[2].x, -25);
  s->SetInvert(true);
  h.Step();
  // Inverted, the same quarter hangs on the right edge, so it begins at 50 - 25 = 25.
  EXPECT_FLOAT_EQ(s->geometry().verts[0].x, 25);
  // A quarter of radial 360 is the top-right quadrant.
  s->SetInvert(false);
  s->SetFillDirection(UIBasicSprite::FillDirection::Radial360);
  h.Step();
  ASSERT_EQ(s->geometry().verts.size(), 4u);
  float minX = 1e9f, minY = 1e9f;
  for (const auto& p : s->geometry().verts) {
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
  }
  EXPECT_FLOAT_EQ(minX, 0);
  EXPECT_FLOAT_EQ(minY, 0);
  // An amount of zero yields no vertices at all rather than a quad without area.
  s->SetFillAmount(0);
  h.Step();
  EXPECT_TRUE(s->geometry().verts.empty());
  // Fill tweens drive the amount.
  auto* t = rt::ui::TweenFill::Begin(s->GetGameObject(), 1, 1.0f);
  t->ignoreTimeScale = false;
  // The tween starts from the amount of 0 set above and runs to 1 in one second; two steps of 0.25
  // bring it to 0.5.
  h.Step(2, 0.25);
  EXPECT_NEAR(s->fillAmount(), 0.5f, 1e-4f);
}

TEST_F(SpriteTest, RootAtlasSwitchesToTheChildAndUsersAreCountedOldFirst) {
  std::vector<std::string> events;
  // These hooks are static and capture the local events list, so they must be cleared before the
  // test returns.
  UISprite::onAtlasRegister = [&](UIAtlas* a) { events.push_back("+" + a->Name()); };
  UISprite::onAtlasUnregister = [&](UIAtlas* a) { events.push_back("-" + a->Name()); };
  auto child = MakeAtlas("child", {Sprite("gem", 0, 0, 4, 4)});
  auto root = MakeAtlas("root", {});
  root->SetAtlasType(UIAtlas::AtlasType::RootAtlas);
  root->AddChildAtlas(child.get());
  UISprite* s = Make("gem", 10, 10);
  s->SetAtlas(root.get());
  // The sprite does not stay on the root: its name picks the child holding gem, and that child
  // becomes its atlas.
  EXPECT_EQ(s->atlas(), child.get());
  s->GetGameObject()->SetActive(false);
  s->GetGameObject()->SetActive(true);
  // Make registers the fixture's atlas. The switch releases it before taking the child, and the
  // root itself is never counted. Turning the object off and on gives the last pair.
  EXPECT_THAT(events, ElementsAre("+atlas", "-atlas", "+child", "-child", "+child"));
  UISprite::onAtlasRegister = nullptr;
  UISprite::onAtlasUnregister = nullptr;
}

TEST_F(SpriteTest, PixelPerfectTakesTheSpriteSizeAndAtlasChangesRefill) {
  UISprite* s = Make("dot", 50, 50);
  s->MakePixelPerfect();
  EXPECT_EQ(s->width(), 8);
  h.Step();
  // This has to be a copy, because the next step refills the geometry and a reference would show
  // the new values.
  const auto before = s->geometry().uvs;
  atlas->SetSpriteList({Sprite("dot", 0, 0, 16, 16)});
  h.Step();
  // The dot's right edge moves from pixel 48 to pixel 16, and the sprite picks that up without
  // being touched itself.
  EXPECT_NE(s->geometry().uvs[2].x, before[2].x);
}

TEST_F(SpriteTest, GradientTintsTopAndBottom) {
  UISprite* s = Make("dot", 10, 10);
  s->SetApplyGradient(true);
  s->SetGradient({1, 0, 0, 1}, {0, 0, 1, 1});
  h.Step();
  const auto& c = s->geometry().cols;
  // Vertex 0 is at the bottom and vertex 1 at the top, so the first argument of SetGradient is the
  // top colour.
  EXPECT_EQ(c[0], (rt::Color{0, 0, 1, 1}));
  EXPECT_EQ(c[1], (rt::Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace ui_test

#include "runtime/engine/render/material.h"
#include "runtime/engine/render/texture.h"

namespace ui_test {
namespace {

// Looks the name up first so that tests share one registered shader. The properties and queue
// given here count only when the name is new; an existing shader is used as it stands.
std::shared_ptr<rt::Material> MakeMaterial(const char* shader) {
  auto s = rt::Shader::Find(shader);
  if (!s) s = rt::Shader::Register(shader, {"_MainTex", "_MaskTex", "_Color"}, rt::RenderQueue::Transparent);
  return std::make_shared<rt::Material>(s);
}

TEST(AtlasMaterialTest, GrayAtlasDrawsWithItsOwnMaterialAndTheRealOneWithItsOwn) {
  auto real = MakeAtlas("real", {Sprite("icon", 0, 0, 10, 10)});
  auto mat = MakeMaterial("Unlit/Transparent Colored");
  real->SetSpriteMaterial(mat);
  auto gray = MakeAtlas("gray", {});
  gray->SetAtlasType(UIAtlas::AtlasType::GrayAtlas);
  gray->SetReplacement(real.get());
  auto grayMat = MakeMaterial("Unlit/Transparent Colored Gray");
  gray->SetCustomMaterial(grayMat);
  // Without the switch a reference shows the real material.
  EXPECT_EQ(gray->spriteMaterial(), mat);
  gray->SetUseCustomMaterial(true);
  EXPECT_EQ(gray->spriteMaterial(), grayMat);
  EXPECT_EQ(real->spriteMaterial(), mat);
  EXPECT_EQ(gray->GetSprite("icon"), real->GetSprite("icon"));
  EXPECT_EQ(real->shaderName(), "Unlit/Transparent Colored");
  // The texture of an atlas is its material's main texture.
  auto tex = std::make_shared<rt::Texture2D>(4, 4);
  mat->SetMainTexture(tex);
  // Although the gray atlas now draws with its own material, its texture still comes from the real
  // one: tex was set on mat alone.
  EXPECT_EQ(gray->mainTexture(), tex);
  EXPECT_EQ(gray->drawingAtlas()->SourceMaterial(), grayMat.get());
}

TEST(AtlasMaterialTest, PremultipliedStateFollowsTheShaderAndMaterialChanges) {
  auto a = MakeAtlas("a", {});
  a->SetSpriteMaterial(MakeMaterial("Unlit/Premultiplied Colored"));
  EXPECT_FALSE(a->premultipliedAlpha());  // a first material fixes the state at 0
  // The new material has the same shader name as the last, so the change of material, not of
  // shader, makes the state be worked out afresh.
  a->SetSpriteMaterial(MakeMaterial("Unlit/Premultiplied Colored"));
  EXPECT_TRUE(a->premultipliedAlpha());   // replacing one makes it undetermined again
  a->SetSpriteMaterial(MakeMaterial("Unlit/Transparent Colored"));
  EXPECT_FALSE(a->premultipliedAlpha());
  // The atlas material manager takes the material off and puts it back directly.
  auto kept = a->material();
  // Here kept also keeps the material alive, since the atlas was its only other holder.
  a->SetSpriteMaterial(nullptr, true);
  EXPECT_EQ(a->material(), nullptr);
  a->SetSpriteMaterial(kept, true);
  EXPECT_EQ(a->material(), kept);
}

TEST(AtlasMaterialTest, ShineTexturesAreLentAndTakenBack) {
  auto real = MakeAtlas("real", {});
  auto mat = MakeMaterial("Unlit/Transparent Colored");
  real->SetSpriteMaterial(mat);
  auto main = std::make_shared<rt::Texture2D>(2, 2), mask = std::make_shared<rt::Texture2D>(2, 2);
  mat->SetTexture("_MainTex", main);
  mat->SetTexture("_MaskTex", mask);
  auto shine = MakeAtlas("shine", {});
  shine->SetAtlasType(UIAtlas::AtlasType::ShineAtlas);
  shine->SetReplacement(real.get());
  auto shineMat = MakeMaterial("Unlit/Shine");
  shine->SetCustomMaterial(shineMat);
  real->SetShineAtlas(shine.get());
  // Goes from the real atlas through its shine link and puts both textures into the custom
  // material there, which had none of its own.
  real->SetShineTexture();
  EXPECT_EQ(shineMat->GetTexture("_MainTex"), main);
  EXPECT_EQ(shineMat->GetTexture("_MaskTex"), mask);
  real->RemoveShineTexture();
  EXPECT_EQ(shineMat->GetTexture("_MainTex"), nullptr);
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

class CopyTest : public UITest {};

TEST_F(CopyTest, ACopiedWindowDrawsLikeTheOriginal) {
  auto atlas = MakeAtlas("atlas", {Sprite("dot", 0, 0, 8, 8)});
  rt::ui::UIPanel* panel = Panel(rootObject, "window", 3);
  auto* s = Child(panel->GetGameObject(), "icon")->AddComponent<UISprite>();
  s->SetAtlas(atlas.get());
  s->SetSpriteName("dot");
  auto* l = Child(panel->GetGameObject(), "title")->AddComponent<rt::ui::UILabel>();
  l->SetText("Hi");
  // Steps before copying so that the original has draw calls to compare with; the copy needs a
  // step of its own afterwards.
  h.Step();
  rt::GameObject* copy = rt::GameObject::Instantiate(panel->GetGameObject(), rootObject);
  h.Step();
  auto* copied = copy->GetComponent<rt::ui::UIPanel>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->depth(), 3);
  // The sprite and the label belong to the copied panel, not to the one they were cloned from.
  EXPECT_EQ(copied->widgets().size(), 2u);
  ASSERT_EQ(copied->drawCalls().size(), panel->drawCalls().size());
  // The atlas is shared, not cloned: the copied sprite points at the very same object.
  EXPECT_EQ(copy->FindChild("icon")->GetComponent<UISprite>()->atlas(), atlas.get());
  EXPECT_EQ(copy->FindChild("title")->GetComponent<rt::ui::UILabel>()->text(), "Hi");
}

}  // namespace
}  // namespace ui_test
