#pragma once
// A running engine with a sprite camera (which also takes touches) and small collections packed
// from images drawn here.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine_harness.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/screen.h"
#include "runtime/sprites/collection_asset.h"
#include "runtime/sprites/sprite_animator.h"
#include "runtime/sprites/sprite_camera.h"
#include "runtime/ui/events/ui_camera.h"

namespace sprite_test {

// A w x h image of one colour; `inset` transparent pixels on every side.
inline rt::PixelImage Solid(int w, int h, rt::Color32 c, int inset = 0) {
  rt::PixelImage img;
  img.width = w;
  img.height = h;
  img.pixels.assign(static_cast<size_t>(w) * h, rt::Color32(0, 0, 0, 0));
  for (int y = inset; y < h - inset; ++y)
    for (int x = inset; x < w - inset; ++x) img.pixels[static_cast<size_t>(y) * w + x] = c;
  return img;
}

// "red" 64x32 with a box collider, "green" 32x32 trimmed by 4 on each side, "blue" 16x16 with
// a 2D box, "frame" 64x64 for slicing, "a0".."a3" 8x8 for animation; 100 texels a unit.
inline std::shared_ptr<rt::sprites::SpriteCollectionData> SampleCollection(std::string name = "Sample") {
  using rt::sprites::CollectionImage;
  using rt::sprites::SpriteColliderType;
  std::vector<CollectionImage> images;
  images.push_back({"red", Solid(64, 32, {255, 0, 0, 255}), {0.5f, 0.5f}, SpriteColliderType::Box});
  images.push_back({"green", Solid(32, 32, {0, 255, 0, 255}, 4)});
  images.push_back({"blue", Solid(16, 16, {0, 0, 255, 255}), {0.5f, 0.5f}, SpriteColliderType::Box,
                    rt::sprites::SpritePhysics::Physics2D});
  images.push_back({"frame", Solid(64, 64, {200, 200, 200, 255})});
  for (int i = 0; i < 4; ++i) {
    std::string frame = "a";
    frame += std::to_string(i);
    images.push_back({std::move(frame), Solid(8, 8, {static_cast<uint8_t>(60 * i), 0, 0, 255})});
  }
  auto packed = rt::sprites::PackSpriteCollection(std::move(name), std::move(images), 100);
  EXPECT_TRUE(packed.has_value());
  // Through the stored form, as the game gets it.
  std::vector<std::shared_ptr<rt::Texture2D>> textures;
  for (const rt::PixelImage& img : packed->textures) textures.push_back(rt::Texture2D::FromImage(rt::EncodePng(img)));
  std::string error;
  auto c = rt::sprites::SpriteCollectionFromJson(rt::sprites::SpriteCollectionToJson(*packed->collection, {0}),
                                                 textures, &error);
  EXPECT_TRUE(c) << error;
  return c;
}

class SpriteTest : public ::testing::Test {
 protected:
  SpriteTest() {
    rt::Screen::SetResolution(1280, 720);
    rt::InputDevice::Reset();
    rt::ui::UICamera::ResetAll();
    rt::sprites::SpriteAnimator::SetAllPaused(false);
    cameraObject = rt::GameObject::Create("Sprite Camera");
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    spriteCamera = cameraObject->AddComponent<rt::sprites::SpriteCamera>();
    spriteCamera->ScreenCamera()->SetNearClipPlane(0.1f);
    uiCamera = cameraObject->AddComponent<rt::ui::UICamera>();
    collection = SampleCollection();
  }
  ~SpriteTest() override {
    rt::InputDevice::Reset();
    rt::ui::UICamera::ResetAll();
    rt::sprites::SpriteAnimator::SetAllPaused(false);
    rt::Screen::Reset();
  }

  template <class T>
  T* Make(std::string name, std::string_view sprite, rt::Vector3 pos = {}) {
    rt::GameObject* go = rt::GameObject::Create(std::move(name));
    go->GetTransform()->SetPosition(pos);
    T* s = go->AddComponent<T>();
    EXPECT_TRUE(s->SetSprite(collection, sprite));
    return s;
  }

  // Screen pixels of a world point seen by the sprite camera.
  rt::Vector2 ScreenOf(rt::Vector3 world) const {
    const rt::Vector3 p = spriteCamera->ScreenCamera()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }

  testing_support::EngineHarness h;
  rt::GameObject* cameraObject = nullptr;
  rt::sprites::SpriteCamera* spriteCamera = nullptr;
  rt::ui::UICamera* uiCamera = nullptr;
  std::shared_ptr<rt::sprites::SpriteCollectionData> collection;
};

}  // namespace sprite_test
