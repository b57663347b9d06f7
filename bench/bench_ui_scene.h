#pragma once
// The scene most UI benchmarks start from: a UI root on a 1280 x 720 screen with its orthographic
// camera, and an atlas of one sprite on a solid texture.

#include <memory>
#include <string>

#include "runtime/engine/math/color.h"
#include "runtime/ui/sprites/ui_atlas.h"

namespace rt {
class Camera;
class GameObject;
}  // namespace rt

namespace bench_support {

struct UiScene {
  rt::GameObject* root = nullptr;
  rt::GameObject* cameraObject = nullptr;
  rt::Camera* camera = nullptr;  // the event camera is left to the benchmark: some want none
};
UiScene MakeUiScene();

std::shared_ptr<rt::ui::UIAtlas> MakeSolidAtlas(const std::string& name, int textureSide, rt::Color32 color,
                                                const rt::ui::UISpriteData& sprite);

}  // namespace bench_support
