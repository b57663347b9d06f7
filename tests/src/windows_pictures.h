#pragma once
// The painted sample atlas for window pictures: the data templates name the sprite "white",
// which the picture takes from the tests' atlas, and a PNG of the screen on request.

#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "runtime/engine/game_object.h"
#include "runtime/engine/render/texture.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sample_screen.h"
#include "runtime/ui/sprites/ui_sprite.h"

namespace windows_test {

inline std::shared_ptr<rt::ui::UIAtlas> SampleAtlas() {
  static std::shared_ptr<rt::ui::UIAtlas> atlas = [] {
    auto a = rt::ui::UIAtlas::Create("windows-sample");
    a->SetTexture(ui_test::PaintAtlasTexture());
    a->SetSpriteList({ui_test::SpriteRecord("frame", 0, 0, 32, 32, 8), ui_test::SpriteRecord("white", 82, 2, 12, 12, 0)});
    return a;
  }();
  return atlas;
}

inline void Paint(rt::GameObject* root) {
  for (rt::ui::UISprite* s : root->GetComponentsInChildren<rt::ui::UISprite>(true)) s->SetAtlas(SampleAtlas().get());
}

// A pixel at a virtual point (0, 0 is the centre of the 1280 x 720 screen, y up).
inline rt::Color32 At(const rt::Texture2D& t, int x, int y) { return t.GetPixel32(640 + x, 360 + y); }

// Within a small tolerance of a template colour (0..1 components).
inline ::testing::AssertionResult Near(rt::Color32 got, float r, float g, float b, int tolerance = 6) {
  const int want[3] = {static_cast<int>(r * 255 + 0.5f), static_cast<int>(g * 255 + 0.5f), static_cast<int>(b * 255 + 0.5f)};
  const int have[3] = {got.r, got.g, got.b};
  for (int i = 0; i < 3; ++i)
    if (std::abs(want[i] - have[i]) > tolerance)
      return ::testing::AssertionFailure() << "pixel " << have[0] << "," << have[1] << "," << have[2] << " wants "
                                           << want[0] << "," << want[1] << "," << want[2];
  return ::testing::AssertionSuccess();
}

// Writes the screen to the file named by the environment variable, when it is set.
inline void KeepPicture(const char* variable) {
  if (const char* file = std::getenv(variable)) {
    std::string error;
    EXPECT_TRUE(rt::ui::UIRenderer::WriteScreenPng(file, &error)) << error;
  }
}

}  // namespace windows_test
