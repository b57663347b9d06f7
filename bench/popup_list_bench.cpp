// A popup list of 500 items: opened (its items made and drawn for a frame) and closed (hidden,
// then destroyed at the end of the next frame).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/game_object.h"
#include "runtime/ui/controls/ui_popup_list.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"

#include "bench_ui_scene.h"
#include "bench_world.h"

namespace {

// Builds a small UI scene with one panel, a template row and a popup list of 500 entries, then
// times showing and closing that list with a frame after each step. The scene is built once, and
// each iteration leaves the list closed, so the next one starts from the same state.
class Popup500 {
 public:
  Popup500() {
    const bench_support::UiScene scene = bench_support::MakeUiScene();
    rt::GameObject* root = scene.root;
    scene.cameraObject->AddComponent<rt::ui::UICamera>();

    rt::ui::UISpriteData s;
    s.name = "tile";
    s.width = s.height = 32;
    atlas_ = bench_support::MakeSolidAtlas("bench", 64, rt::Color32(200, 120, 60, 255), s);

    rt::GameObject* panel = rt::GameObject::Create("Panel");
    panel->SetParent(root, false);
    panel->AddComponent<rt::ui::UIPanel>();
    rt::GameObject* row = rt::GameObject::Create("Row");
    row->SetParent(panel, false);
    auto* sp = row->AddComponent<rt::ui::UISprite>();
    sp->SetAtlas(atlas_.get());
    // Has to match the name given to the sprite data in the atlas above.
    sp->SetSpriteName("tile");
    sp->SetDimensions(200, 20);
    rt::ui::UIWidget::AddWidgetCollider(sp);
    // The row serves only as the template for items, so it is switched off and does not show
    // itself.
    row->SetActive(false);

    rt::GameObject* go = rt::GameObject::Create("Popup");
    go->SetParent(panel, false);
    popup_ = go->AddComponent<rt::ui::UIPopupList>();
    popup_->itemTemplate = row;
    popup_->itemHeight = 1;
    for (int i = 0; i < 500; ++i) popup_->AddItem("item " + std::to_string(i), i);
    // Runs a first frame here so that the scene's start-up work is not counted in the first open.
    Frame();
  }
  void Frame() { world_.Frame(); }
  rt::ui::UIPopupList* popup() { return popup_; }

 private:
  // Declared first, so the world exists before the constructor makes any object and goes last,
  // after the atlas.
  bench_support::World world_;
  std::shared_ptr<rt::ui::UIAtlas> atlas_;
  rt::ui::UIPopupList* popup_ = nullptr;
};

void BM_PopupList500OpenClose(benchmark::State& state) {
  Popup500 screen;
  for (auto _ : state) {
    screen.popup()->Show();
    screen.Frame();
    screen.popup()->Close();
    // Closing only hides the items; this frame destroys them, so their cost falls in the iteration
    // that made them.
    screen.Frame();
  }
}
BENCHMARK(BM_PopupList500OpenClose)->Unit(benchmark::kMillisecond);

}  // namespace
