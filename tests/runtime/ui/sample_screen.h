/*
 * Builds a whole UI scene out of pixels computed in code, so that tests can expect exact colours
 * at known points without asset files. PaintAtlasTexture makes the texels, SpriteRecord names
 * rectangles in them, and SampleScreen::Build ties both into atlases and hangs panels, sprites and
 * labels under a given root. The grey and shine atlases refer to the main one, so all three show
 * the same texels. Call Build once, before using the pointers, and keep the struct alive while the
 * scene is drawn, since sprites are given raw atlas pointers. Positions, sizes and colours here
 * are repeated as numbers in the tests, so change them together.
 */
#pragma once
// A small sample screen for the renderer's tests (and the picture in docs/): a UI camera, a
// window frame, a title, a clipped list with three rows, a progress bar, a grey and a shine icon, drawn
// from an atlas made here by code.

#include <cmath>
#include <memory>

#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/core/ui_root.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"
#include "ui_fixture.h"

namespace ui_test {

inline std::shared_ptr<rt::Texture2D> PaintAtlasTexture() {
  const int w = 128, h = 64;
  // Everything starts fully clear, so whatever is not painted below, such as the corners around
  // the disc, draws nothing.
  std::vector<rt::Color32> px(static_cast<size_t>(w) * h, rt::Color32(0, 0, 0, 0));
  // Callers count rows from the top, as the sprite records do, while the pixel array starts at the
  // bottom row. (40, 0) therefore lands at 63 * 128 + 40 = 8104.
  auto put = [&](int x, int yTop, rt::Color32 c) { px[static_cast<size_t>(h - 1 - yTop) * w + x] = c; };
  // "frame" at (0,0) 32x32: a light panel with a 4-pixel dark border.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const bool edge = x < 4 || y < 4 || x >= 28 || y >= 28;
      put(x, y, edge ? rt::Color32(40, 60, 90, 255) : rt::Color32(235, 240, 248, 255));
    }
  // "icon" at (40,0) 32x32: a red disc, apart from its neighbours so filtering never mixes them.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // The centre 15.5 lies between pixels 15 and 16, which keeps the disc symmetric. With radius
      // 15 the outermost ring of the 32x32 square stays clear.
      const float dx = x - 15.5f, dy = y - 15.5f;
      if (dx * dx + dy * dy <= 15.0f * 15.0f) put(40 + x, y, rt::Color32(220, 40, 40, 255));
    }
  // "white": a 16x16 block at (80,0) whose middle 12x12 is the sprite (the rim keeps stretched
  // edges solid).
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) put(80 + x, y, rt::Color32(255, 255, 255, 255));
  auto tex = std::make_shared<rt::Texture2D>(w, h, rt::TextureFormat::RGBA32, false);
  tex->SetPixels32(px);
  tex->Apply(false);
  return tex;
}

// The rectangle is in pixels from the atlas's top left corner, and one border width serves all
// four sides.
inline rt::ui::UISpriteData SpriteRecord(std::string name, int x, int y, int w, int h, int border) {
  rt::ui::UISpriteData s;
  s.name = std::move(name);
  s.x = x;
  s.y = y;
  s.width = w;
  s.height = h;
  s.borderLeft = s.borderRight = s.borderTop = s.borderBottom = border;
  return s;
}

// The raw pointers are null until Build has run. Build appends to rows, so a second call on the
// same object would leave the old rows in front.
struct SampleScreen {
  std::shared_ptr<rt::ui::UIAtlas> atlas, gray, shine;
  rt::Camera* camera = nullptr;
  rt::ui::UIPanel* window = nullptr;
  rt::ui::UIPanel* list = nullptr;
  rt::ui::UISprite* icon = nullptr;
  rt::ui::UISprite* grayIcon = nullptr;
  rt::ui::UISprite* shineIcon = nullptr;
  rt::ui::UISprite* bar = nullptr;
  rt::ui::UILabel* title = nullptr;
  std::vector<rt::ui::UISprite*> rows;

  static rt::GameObject* Child(rt::GameObject* parent, std::string name, rt::Vector3 pos = {}) {
    rt::GameObject* go = rt::GameObject::Create(std::move(name));
    // Parent first, then position: pos is meant relative to the parent.
    go->SetParent(parent, false);
    go->GetTransform()->SetLocalPosition(pos);
    return go;
  }

  // Under `root` (a UIRoot for a 1280 x 720 screen).
  void Build(rt::GameObject* root) {
    camera = MakeUICamera();
    camera->SetClearFlags(rt::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.12f, 0.14f, 0.18f, 1});

    atlas = rt::ui::UIAtlas::Create("sample");
    atlas->SetTexture(PaintAtlasTexture());
    // The frame's slicing border is 8 although its dark rim is 4, so the cuts fall in the light
    // area and the rim keeps its width when stretched.
    atlas->SetSpriteList({SpriteRecord("frame", 0, 0, 32, 32, 8), SpriteRecord("icon", 40, 0, 32, 32, 0),
                          SpriteRecord("white", 82, 2, 12, 12, 0)});
    gray = rt::ui::UIAtlas::Create("sample-gray");
    gray->SetAtlasType(rt::ui::UIAtlas::AtlasType::GrayAtlas);
    // The twin gets no texture or sprite list of its own; it finds "icon" through the main atlas,
    // which must be set up before.
    gray->SetReplacement(atlas.get());
    gray->SetUseCustomMaterial(true);
    shine = rt::ui::UIAtlas::Create("sample-shine");
    shine->SetAtlasType(rt::ui::UIAtlas::AtlasType::ShineAtlas);
    shine->SetReplacement(atlas.get());
    shine->SetUseCustomMaterial(true);

    window = Child(root, "Window")->AddComponent<rt::ui::UIPanel>();
    window->SetDepth(1);
    auto sprite = [&](rt::GameObject* parent, const char* name, rt::ui::UIAtlas* a, const char* spriteName,
                      rt::Vector3 pos, int w, int h, int depth) {
      auto* s = Child(parent, name, pos)->AddComponent<rt::ui::UISprite>();
      s->SetAtlas(a);
      s->SetSpriteName(spriteName);
      s->SetDimensions(w, h);
      s->SetDepth(depth);
      return s;
    };
    auto* frame = sprite(window->GetGameObject(), "Frame", atlas.get(), "frame", {0, 0, 0}, 640, 440, 0);
    frame->SetType(rt::ui::UIBasicSprite::Type::Sliced);

    title = Child(window->GetGameObject(), "Title", {0, 180, 0})->AddComponent<rt::ui::UILabel>();
    title->SetDimensions(560, 40);
    title->SetFontSize(28);
    title->SetOverflowMethod(rt::ui::UILabel::Overflow::ClampContent);
    title->SetText("[2060A0]Garden[-] [303848]日本語 [b]Bold[/b] [u]line[/u][-]");
    title->SetEffectStyle(rt::ui::UILabel::Effect::Shadow);
    title->SetEffectColor({0, 0, 0, 0.35f});
    title->SetDepth(2);

    icon = sprite(window->GetGameObject(), "Icon", atlas.get(), "icon", {-250, 180, 0}, 48, 48, 3);
    grayIcon = sprite(window->GetGameObject(), "GrayIcon", gray.get(), "icon", {250, 180, 0}, 48, 48, 3);
    shineIcon = sprite(window->GetGameObject(), "ShineIcon", shine.get(), "icon", {-250, -120, 0}, 48, 48, 3);

    // A list clipped to 520 x 200 with 12 pixels of soft edge; the third row runs past it.
    list = Child(window->GetGameObject(), "List", {0, 20, 0})->AddComponent<rt::ui::UIPanel>();
    // Above the window's 1, so the list covers the frame. Tests that add panels choose their
    // depths around these two.
    list->SetDepth(2);
    list->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
    // Centred on the list, which sits at y 20, so in the window it reaches from y -80 to 120.
    list->SetBaseClipRegion({0, 0, 520, 200});
    list->SetClipSoftness({12, 12});
    const rt::Color rowColors[] = {{0.95f, 0.75f, 0.3f, 1}, {0.4f, 0.75f, 0.45f, 1}, {0.35f, 0.55f, 0.9f, 1}};
    for (int i = 0; i < 3; ++i) {
      // Rows are centred at y 70, -10 and -90. The third spans -122 to -58, so the clip at -100
      // takes its lowest 22 units and the fade begins at -88.
      auto* row = sprite(list->GetGameObject(), "Row", atlas.get(), "white", {0, 70.0f - i * 80.0f, 0}, 500, 64, 0);
      row->SetColor(rowColors[i]);
      rows.push_back(row);
      auto* label = Child(row->GetGameObject(), "Label", {-230, 0, 0})->AddComponent<rt::ui::UILabel>();
      label->SetPivot(rt::ui::UIWidget::Pivot::Left);
      // Set again after the pivot, so that the label's left edge is at -230, 20 units inside the
      // row, whatever the pivot change did to the position.
      label->GetTransform()->SetLocalPosition({-230, 0, 0});
      label->SetDimensions(400, 30);
      label->SetOverflowMethod(rt::ui::UILabel::Overflow::ClampContent);
      label->SetColor({0.1f, 0.1f, 0.12f, 1});
      label->SetText(i == 0 ? "Strawberries x3" : i == 1 ? "Carrots x12" : "Blue roses");
      label->SetDepth(1);
    }

    auto* barBack = sprite(window->GetGameObject(), "BarBack", atlas.get(), "white", {0, -170, 0}, 500, 24, 1);
    barBack->SetColor({0.2f, 0.22f, 0.28f, 1});
    // Same place and size as its background but one depth higher. At 0.6 it covers 300 of the 500
    // units, x -250 to 50, and the dark back shows in the rest.
    bar = sprite(window->GetGameObject(), "Bar", atlas.get(), "white", {0, -170, 0}, 500, 24, 2);
    bar->SetColor({0.3f, 0.8f, 0.4f, 1});
    bar->SetType(rt::ui::UIBasicSprite::Type::Filled);
    bar->SetFillDirection(rt::ui::UIBasicSprite::FillDirection::Horizontal);
    bar->SetFillAmount(0.6f);
  }
};

}  // namespace ui_test
