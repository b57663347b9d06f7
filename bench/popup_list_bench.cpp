// A popup list of 500 items: opened (its items made and drawn for a frame) and closed (hidden,
// then destroyed at the end of the next frame).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/engine.h"
#include "runtime/engine/frame_clock.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/engine/render/texture.h"
#include "runtime/engine/screen.h"
#include "runtime/ui/controls/ui_popup_list.h"
#include "runtime/ui/core/ui_root.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"

namespace {

class Popup500 {
 public:
  Popup500() : engine_(&clock_) {
    rt::Screen::SetResolution(1280, 720);
    rt::GameObject* root = rt::GameObject::Create("UI Root");
    root->AddComponent<rt::ui::UIRoot>()->UpdateScale();
    rt::GameObject* cam = rt::GameObject::Create("UI Camera");
    cam->GetTransform()->SetPosition({0, 0, -1});
    auto* camera = cam->AddComponent<rt::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1);
    camera->SetNearClipPlane(0.1f);
    cam->AddComponent<rt::ui::UICamera>();

    auto tex = std::make_shared<rt::Texture2D>(64, 64, rt::TextureFormat::RGBA32, false);
    std::vector<rt::Color32> px(64 * 64, rt::Color32(200, 120, 60, 255));
    tex->SetPixels32(px);
    tex->Apply(false);
    atlas_ = rt::ui::UIAtlas::Create("bench");
    atlas_->SetTexture(tex);
    rt::ui::UISpriteData s;
    s.name = "tile";
    s.width = s.height = 32;
    atlas_->SetSpriteList({s});

    rt::GameObject* panel = rt::GameObject::Create("Panel");
    panel->SetParent(root, false);
    panel->AddComponent<rt::ui::UIPanel>();
    rt::GameObject* row = rt::GameObject::Create("Row");
    row->SetParent(panel, false);
    auto* sp = row->AddComponent<rt::ui::UISprite>();
    sp->SetAtlas(atlas_.get());
    sp->SetSpriteName("tile");
    sp->SetDimensions(200, 20);
    rt::ui::UIWidget::AddWidgetCollider(sp);
    row->SetActive(false);

    rt::GameObject* go = rt::GameObject::Create("Popup");
    go->SetParent(panel, false);
    popup_ = go->AddComponent<rt::ui::UIPopupList>();
    popup_->itemTemplate = row;
    popup_->itemHeight = 1;
    for (int i = 0; i < 500; ++i) popup_->AddItem("item " + std::to_string(i), i);
    Frame();
  }
  void Frame() {
    clock_.Advance(1.0 / 60);
    engine_.RunFrame();
  }
  rt::ui::UIPopupList* popup() { return popup_; }

 private:
  rt::VirtualClock clock_;
  rt::Engine engine_;
  std::shared_ptr<rt::ui::UIAtlas> atlas_;
  rt::ui::UIPopupList* popup_ = nullptr;
};

void BM_PopupList500OpenClose(benchmark::State& state) {
  Popup500 screen;
  for (auto _ : state) {
    screen.popup()->Show();
    screen.Frame();
    screen.popup()->Close();
    screen.Frame();
  }
}
BENCHMARK(BM_PopupList500OpenClose)->Unit(benchmark::kMillisecond);

}  // namespace
