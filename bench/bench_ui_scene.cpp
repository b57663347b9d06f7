#include "bench_ui_scene.h"

#include <vector>

#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/screen.h"
#include "runtime/ui/core/ui_root.h"

namespace bench_support {

UiScene MakeUiScene() {
  UiScene scene;
  rt::Screen::SetResolution(1280, 720);
  scene.root = rt::GameObject::Create("UI Root");
  scene.root->AddComponent<rt::ui::UIRoot>()->UpdateScale();
  scene.cameraObject = rt::GameObject::Create("UI Camera");
  scene.cameraObject->GetTransform()->SetPosition({0, 0, -1});
  scene.camera = scene.cameraObject->AddComponent<rt::Camera>();
  scene.camera->SetOrthographic(true);
  scene.camera->SetOrthographicSize(1);
  scene.camera->SetNearClipPlane(0.1f);
  return scene;
}

std::shared_ptr<rt::ui::UIAtlas> MakeSolidAtlas(const std::string& name, int textureSide, rt::Color32 color,
                                                const rt::ui::UISpriteData& sprite) {
  auto tex = std::make_shared<rt::Texture2D>(textureSide, textureSide, rt::TextureFormat::RGBA32, false);
  tex->SetPixels32(std::vector<rt::Color32>(static_cast<size_t>(textureSide) * textureSide, color));
  tex->Apply(false);
  auto atlas = rt::ui::UIAtlas::Create(name);
  atlas->SetTexture(tex);
  atlas->SetSpriteList({sprite});
  return atlas;
}

}  // namespace bench_support
