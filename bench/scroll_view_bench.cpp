// A scroll view of 200 rows in a grid, dragged by an injected finger with momentum: one
// benchmark iteration is one frame of a repeating gesture (press, 30 frames of dragging, release,
// 89 frames of momentum and spring), up the list and then down again. The frame holds the whole
// toolkit's work: the touch's ray cast, the scroll view's drag or momentum, and the UI pass.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/ui/controls/ui_drag_scroll_view.h"
#include "runtime/ui/controls/ui_grid.h"
#include "runtime/ui/controls/ui_scroll_view.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"

#include "bench_ui_scene.h"
#include "bench_world.h"

namespace {

class ScrollList200 {
 public:
  ScrollList200() {
    rt::InputDevice::Reset();
    const bench_support::UiScene scene = bench_support::MakeUiScene();
    rt::GameObject* root = scene.root;
    scene.cameraObject->AddComponent<rt::ui::UICamera>()->useMouse = false;

    rt::ui::UISpriteData s;
    s.name = "row";
    s.width = s.height = 32;
    atlas_ = bench_support::MakeSolidAtlas("bench", 64, rt::Color32(200, 120, 60, 255), s);

    rt::GameObject* view = rt::GameObject::Create("List");
    view->SetParent(root, false);
    auto* panel = view->AddComponent<rt::ui::UIPanel>();
    panel->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, 0, 400, 600});
    view_ = view->AddComponent<rt::ui::UIScrollView>();
    view_->movement = rt::ui::UIScrollView::Movement::Vertical;

    rt::GameObject* gridObject = rt::GameObject::Create("Grid");
    gridObject->SetParent(view, false);
    gridObject->GetTransform()->SetLocalPosition({0, 280, 0});
    auto* grid = gridObject->AddComponent<rt::ui::UIGrid>();
    grid->arrangement = rt::ui::UIGrid::Arrangement::Vertical;
    grid->cellWidth = 400;
    grid->cellHeight = 40;
    for (int i = 0; i < 200; ++i) {
      rt::GameObject* row = rt::GameObject::Create("Row" + std::to_string(1000 + i));
      row->SetParent(gridObject, false);
      auto* sp = row->AddComponent<rt::ui::UISprite>();
      sp->SetAtlas(atlas_.get());
      sp->SetSpriteName("row");
      sp->SetDimensions(380, 36);
      rt::ui::UIWidget::AddWidgetCollider(sp);
      row->AddComponent<rt::ui::UIDragScrollView>();
    }
    for (int i = 0; i < 3; ++i) Frame();
  }
  ~ScrollList200() { rt::InputDevice::Reset(); }

  void Frame() { world_.Frame(); }
  // One frame of the gesture.
  void GestureFrame() {
    const int step = frame_ % 120;
    const float dir = (frame_ / 120) % 2 == 0 ? 1.f : -1.f;  // up the list, then down
    if (step == 0) {
      y_ = 0;
      rt::InputDevice::TouchDown(0, {640, 360});
    } else if (step <= 30) {
      y_ += 14 * dir;
      rt::InputDevice::TouchMove(0, {640, 360 + y_});
    } else if (step == 31) {
      rt::InputDevice::TouchUp(0);
    }
    Frame();
    ++frame_;
    const float at = view_->GetTransform()->LocalPosition().y;
    if (at > farthest_) farthest_ = at;
  }
  // How far down the list the gesture got (the benchmark checks that it scrolled at all).
  float farthest() const { return farthest_; }
  rt::ui::UIScrollView* view() { return view_; }

 private:
  bench_support::World world_;
  std::shared_ptr<rt::ui::UIAtlas> atlas_;
  rt::ui::UIScrollView* view_ = nullptr;
  int frame_ = 0;
  float y_ = 0;
  float farthest_ = 0;
};

void BM_ScrollView200RowsDragFrame(benchmark::State& state) {
  ScrollList200 list;
  for (auto _ : state) list.GestureFrame();
  if (state.iterations() >= 120 && list.farthest() < 100) state.SkipWithError("the list did not scroll");
}
BENCHMARK(BM_ScrollView200RowsDragFrame)->Unit(benchmark::kMicrosecond);

// The same 600 frames as one iteration: the figure the goal is stated for.
void BM_ScrollView200Rows600Frames(benchmark::State& state) {
  ScrollList200 list;
  for (auto _ : state) {
    for (int i = 0; i < 600; ++i) list.GestureFrame();
  }
  if (list.farthest() < 100) state.SkipWithError("the list did not scroll");
  state.counters["farthest"] = list.farthest();
  state.counters["us_per_frame"] =
      benchmark::Counter(600.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ScrollView200Rows600Frames)->Unit(benchmark::kMillisecond);

}  // namespace
