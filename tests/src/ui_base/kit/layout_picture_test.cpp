#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/engine/render/texture.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "src/ui_base/kit/layout_fixture.h"

namespace kit_test {
namespace {

// A row of the picture: a slot frame tinted by its record, an icon at its left.
class SlotRow : public rt::Cloneable<SlotRow, QmUILayoutDrawItem> {
 public:
  static rt::Color Tint(int i) {
    return rt::Color(0.2f + 0.08f * static_cast<float>(i % 10), 0.45f, 0.9f - 0.08f * static_cast<float>(i % 10), 1);
  }
  eQmLayoutSpawnResult OnSpawnedDrawItem(QmUILayoutItem* owner) override {
    QmUILayoutDrawItem::OnSpawnedDrawItem(owner);
    if (auto rec = GetDrawData<TestRecord>()) {
      static_cast<rt::ui::UIWidget*>(mWidget())->SetColor(Tint(rec->index));
      if (rt::GameObject* icon = GetGameObject()->FindChild("Icon"))
        icon->GetComponent<rt::ui::UISprite>()->SetColor(rec->index % 2 ? rt::Color(1, 0.85f, 0.2f, 1)
                                                                         : rt::Color(0.3f, 0.9f, 0.4f, 1));
    }
    return eQmLayoutSpawnResult::None;
  }
};

TEST_F(LayoutTest, TheScreenShowsTheScrolledSlotsInsideTheClipRegionOnly) {
  auto tex = std::make_shared<rt::Texture2D>(8, 8, rt::TextureFormat::RGBA32, false);
  tex->SetPixels32(std::vector<rt::Color32>(64, rt::Color32(255, 255, 255, 255)));
  tex->Apply(false);
  auto atlas = rt::ui::UIAtlas::Create("slots");
  atlas->SetTexture(tex);
  rt::ui::UISpriteData white;
  white.name = "white";
  white.width = white.height = 8;
  atlas->SetSpriteList({white});
  // The slot template: a 190 x 44 frame (a 6 and 4 room around it) with a 36 x 36 icon.
  rt::GameObject* tpl = Child(rootObject, "SlotTemplate");
  tpl->SetActive(false);
  auto* frame = tpl->AddComponent<rt::ui::UISprite>();
  frame->SetAtlas(atlas.get());
  frame->SetSpriteName("white");
  frame->SetDimensions(190, 44);
  rt::GameObject* iconGo = Child(tpl, "Icon", {-70, 0, 0});
  auto* icon = iconGo->AddComponent<rt::ui::UISprite>();
  icon->SetAtlas(atlas.get());
  icon->SetSpriteName("white");
  icon->SetDimensions(36, 36);
  icon->SetDepth(1);
  auto* row = tpl->AddComponent<SlotRow>();
  sv->m_LayoutBasePrefab = {{row, 10, 6, 0}};
  sv->InitBasePrefab(true);

  sv->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
  sv->BeginVertical("rows");
  for (int i = 0; i < 30; ++i) sv->AddItem(&typeid(SlotRow), Rec(i));
  sv->EndVertical();
  sv->EndLayoutScroll();
  sv->RefreshScrollView(true, false);
  // 125 down: row 2 (at 100..150 in the view) shows from 25 below its top.
  sv->SetShowPosition({0, 125}, {}, true, false);
  h.Step();
  auto shot = rt::ui::UIRenderer::CaptureScreen();
  ASSERT_TRUE(shot);
  if (const char* keep = std::getenv("QM_KIT_LIST_PNG")) rt::ui::UIRenderer::WriteScreenPng(keep);
  auto at = [&](int x, int y) { return shot->GetPixel32(640 + x, 360 + y); };
  auto near = [](rt::Color32 got, rt::Color want) {
    const rt::Color32 w = want.ToColor32();
    return std::abs(got.r - w.r) <= 1 && std::abs(got.g - w.g) <= 1 && std::abs(got.b - w.b) <= 1;
  };
  // Row 3 spans view y 150..200, drawn at 100 - (150 - 125) = 75 down to 25: centre 50.
  EXPECT_TRUE(near(at(20, 50), SlotRow::Tint(3)));
  EXPECT_TRUE(near(at(-70, 50), rt::Color(1, 0.85f, 0.2f, 1)));  // row 3's icon
  EXPECT_TRUE(near(at(20, 0), SlotRow::Tint(4)));
  EXPECT_TRUE(near(at(-70, 0), rt::Color(0.3f, 0.9f, 0.4f, 1)));
  // Outside the 200 x 200 clip region nothing of the list is drawn.
  const rt::Color32 background = at(0, 300);
  EXPECT_EQ(at(20, 110), background);
  EXPECT_EQ(at(20, -110), background);
  // Rows in use: 2 to 6 only.
  EXPECT_EQ(sv->FindDrawItems<SlotRow>(true, false).size(), 5u);
}

}  // namespace
}  // namespace kit_test
