#pragma once
// The scene most UI benchmarks start from: a UI root on a 1280 x 720 screen with its orthographic
// camera, and an atlas of one sprite on a solid texture.

#include <memory>
#include <string>

#include "runtime/engine/game_object.h"
#include "runtime/engine/math/color.h"
#include "runtime/ui/sprites/ui_atlas.h"

namespace rt {
class Camera;
class TemplateData;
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

// A data template of the source tree's data/ui by its name, compiled once with the templates it
// names; none for an unknown name or one that does not compile.
std::shared_ptr<const rt::TemplateData> SourceTemplate(const std::string& name);
// The template made under the scene's root, and its component W (none when either is missing).
rt::GameObject* InstantiateSourceTemplate(UiScene& scene, const std::string& name);
template <class W>
W* MakeFromSourceTemplate(UiScene& scene, const std::string& name) {
  rt::GameObject* go = InstantiateSourceTemplate(scene, name);
  return go ? go->GetComponent<W>() : nullptr;
}

}  // namespace bench_support
