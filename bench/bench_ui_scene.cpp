/*
 * Makes the scene, the one-sprite atlas and the templates that UI benchmarks share. Templates go
 * through SourceTemplate, which compiles on the first request and answers from a static cache
 * afterwards; InstantiateSourceTemplate builds on it. The cache and the file index last until the
 * process ends, so a template edited during a run keeps its first compiled form.
 */
#include "bench_ui_scene.h"

#include <filesystem>
#include <map>
#include <vector>

#include "build_paths.h"
#include "runtime/base/file_io.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/screen.h"
#include "runtime/engine/templates/template_data.h"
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
  // The orthographic size is half the view's height, so the camera sees 2 units vertically and, at
  // 1280 x 720, about 3.56 horizontally.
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

std::shared_ptr<const rt::TemplateData> SourceTemplate(const std::string& name) {
  namespace fs = std::filesystem;
  static std::map<std::string, std::shared_ptr<const rt::TemplateData>> compiled;
  // Built once, on the first call, and keyed by file stem without the folder:
  // slots/InventorySlot.template is found as "InventorySlot". Names therefore have to be unique
  // across all subfolders.
  static const std::map<std::string, fs::path> files = [] {
    std::map<std::string, fs::path> all;
    for (const auto& e : fs::recursive_directory_iterator(fs::path(QM_SOURCE_DIR) / "data" / "ui"))
      if (e.is_regular_file() && e.path().extension() == ".template") all[e.path().stem().string()] = e.path();
    return all;
  }();
  if (auto it = compiled.find(name); it != compiled.end()) return it->second;
  auto file = files.find(name);
  if (file == files.end()) return nullptr;
  const auto text = rt::ReadAllText(file->second.string());
  std::string error;
  // Templates named inside this one are resolved by calling back into SourceTemplate, so they land
  // in the same cache and are shared by later requests.
  auto data = rt::TemplateData::Compile(
      name, text ? *text : "", [](std::string_view path, std::string*) { return SourceTemplate(std::string(path)); },
      &error);
  // Only a success is stored; a template that failed is read and compiled again at the next
  // request.
  if (data) compiled[name] = data;
  return data;
}

rt::GameObject* InstantiateSourceTemplate(UiScene& scene, const std::string& name) {
  auto t = SourceTemplate(name);
  return t ? t->Instantiate(scene.root) : nullptr;
}

}  // namespace bench_support
