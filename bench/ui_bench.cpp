// The widget toolkit on a screen of 2 000 widgets in 20 panels (90 sprites and 10 labels each,
// every widget with a collider): the UI pass of an unchanged frame, of a frame with one label
// changed, a rebuild of every draw call, the ray cast of a touch, and a 1280 x 720 picture.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/render/camera.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_label.h"

#include "bench_ui_scene.h"
#include "bench_world.h"

namespace {

constexpr int kPanels = 20;
constexpr int kSpritesPerPanel = 90;
constexpr int kLabelsPerPanel = 10;
constexpr int kWidgets = kPanels * (kSpritesPerPanel + kLabelsPerPanel);

rt::GameObject* Child(rt::GameObject* parent, const char* name, rt::Vector3 pos) {
  rt::GameObject* go = rt::GameObject::Create(name);
  go->SetParent(parent, false);
  go->GetTransform()->SetLocalPosition(pos);
  return go;
}

class Screen2000 {
 public:
  Screen2000() {
    scene_ = bench_support::MakeUiScene();
    const bench_support::UiScene& scene = scene_;
    rt::GameObject* root = scene.root;
    scene.camera->SetClearFlags(rt::CameraClearFlags::SolidColor);
    scene.cameraObject->AddComponent<rt::ui::UICamera>();

    rt::ui::UISpriteData s;
    s.name = "tile";
    s.width = s.height = 32;
    s.borderLeft = s.borderRight = s.borderBottom = s.borderTop = 6;
    atlas_ = bench_support::MakeSolidAtlas("bench", 64, rt::Color32(200, 120, 60, 255), s);

    for (int p = 0; p < kPanels; ++p) {
      // Four columns of five panels, 320 x 144 each, tiles of 28 x 14 on a grid.
      const float px0 = -480.0f + (p % 4) * 320.0f, py0 = 288.0f - (p / 4) * 144.0f;
      auto* panel = Child(root, "Panel", {px0, py0, 0})->AddComponent<rt::ui::UIPanel>();
      panel->SetDepth(p);
      for (int i = 0; i < kSpritesPerPanel; ++i) {
        auto* sp = Child(panel->GetGameObject(), "Sprite", {-144.0f + (i % 10) * 32.0f, -64.0f + (i / 10) * 16.0f, 0})
                       ->AddComponent<rt::ui::UISprite>();
        sp->SetAtlas(atlas_.get());
        sp->SetSpriteName("tile");
        sp->SetType(i % 3 == 0 ? rt::ui::UIBasicSprite::Type::Sliced : rt::ui::UIBasicSprite::Type::Simple);
        sp->SetDimensions(28, 14);
        sp->SetDepth(i);
        rt::ui::UIWidget::AddWidgetCollider(sp);
        if (p == 7 && i == 45) sprite_ = sp;
      }
      for (int i = 0; i < kLabelsPerPanel; ++i) {
        auto* l = Child(panel->GetGameObject(), "Label", {-120.0f + (i % 5) * 60.0f, 50.0f - (i / 5) * 20.0f, 0})
                      ->AddComponent<rt::ui::UILabel>();
        l->SetDimensions(56, 16);
        l->SetFontSize(12);
        l->SetOverflowMethod(rt::ui::UILabel::Overflow::ClampContent);
        l->SetText("Item 12");
        l->SetDepth(100 + i);
        labels_.push_back(l);
        rt::ui::UIWidget::AddWidgetCollider(l);
      }
    }
    Frame();
    Frame();
  }
  // Each bench has its own screen, gone with it: an engine and its panels kept alive past the
  // bench would still run beside the next bench's own.
  ~Screen2000() {
    rt::Object::DestroyImmediate(scene_.root);
    rt::Object::DestroyImmediate(scene_.cameraObject);
    rt::ResetGlobalState();  // while the engine still runs, as the screen was made under it
  }
  void Frame() { world_.Frame(); }
  int frame() const { return frame_; }
  std::vector<rt::ui::UILabel*> labels_;
  rt::ui::UISprite* sprite_ = nullptr;

 private:
  bench_support::World world_;
  bench_support::UiScene scene_;
  std::shared_ptr<rt::ui::UIAtlas> atlas_;
  int frame_ = 0;
};

int TotalRebuilds() {
  int n = 0;
  for (const rt::ui::UIPanel* p : rt::ui::UIPanel::list()) n += p->rebuildCount();
  return n;
}

void BM_UnchangedFrame(benchmark::State& state) {
  Screen2000 w;
  const int before = TotalRebuilds();
  int frame = 1000;
  for (auto _ : state) rt::ui::UIPanel::UpdateAll(++frame);
  if (TotalRebuilds() != before) state.SkipWithError("an unchanged frame rebuilt draw calls");
  state.counters["widgets"] = kWidgets;
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

// The same frame with every panel asked to check its widgets (as after a change of an alpha
// above them): the cost of looking at 2 000 unchanged widgets one by one.
void BM_UnchangedFrameEveryWidgetChecked(benchmark::State& state) {
  Screen2000 w;
  const int before = TotalRebuilds();
  int frame = 50000;
  for (auto _ : state) {
    for (rt::ui::UIPanel* p : rt::ui::UIPanel::list()) p->RequestWidgetPass();
    rt::ui::UIPanel::UpdateAll(++frame);
  }
  if (TotalRebuilds() != before) state.SkipWithError("an unchanged frame rebuilt draw calls");
}
BENCHMARK(BM_UnchangedFrameEveryWidgetChecked)->Unit(benchmark::kMicrosecond);

// One sprite of one panel moves each frame: that panel checks its widgets and rebuilds,
// the other 19 skip theirs.
void BM_OneSpriteMoved(benchmark::State& state) {
  Screen2000 w;
  int frame = 200000, n = 0;
  rt::Transform* t = w.sprite_->GetTransform();
  const rt::Vector3 p = t->LocalPosition();
  for (auto _ : state) {
    t->SetLocalPosition({p.x + static_cast<float>(n++ % 2), p.y, p.z});
    rt::ui::UIPanel::UpdateAll(++frame);
  }
}
BENCHMARK(BM_OneSpriteMoved)->Unit(benchmark::kMicrosecond);

void BM_OneLabelChanged(benchmark::State& state) {
  Screen2000 w;
  int frame = 100000, n = 0;
  for (auto _ : state) {
    w.labels_[7]->SetText(n++ % 2 ? "Item 12" : "Item 13");
    rt::ui::UIPanel::UpdateAll(++frame);
  }
}
BENCHMARK(BM_OneLabelChanged)->Unit(benchmark::kMicrosecond);

void BM_RebuildAllDrawCalls(benchmark::State& state) {
  Screen2000 w;
  for (auto _ : state)
    for (rt::ui::UIPanel* p : rt::ui::UIPanel::list()) p->RebuildAllDrawCalls();
  state.counters["per_widget"] =
      benchmark::Counter(static_cast<double>(kWidgets), benchmark::Counter::kIsIterationInvariantRate |
                                                            benchmark::Counter::kInvert);
}
BENCHMARK(BM_RebuildAllDrawCalls)->Unit(benchmark::kMillisecond);

void BM_TouchRaycast(benchmark::State& state) {
  Screen2000 w;
  int hits = 0;
  for (auto _ : state) {
    rt::GameObject* go = rt::ui::UICamera::Raycast({640 + 3, 360 + 5});
    hits += go != nullptr;
    benchmark::DoNotOptimize(go);
  }
  if (hits == 0) state.SkipWithError("the touch hit nothing");
}
BENCHMARK(BM_TouchRaycast)->Unit(benchmark::kMicrosecond);

void BM_Picture1280x720(benchmark::State& state) {
  Screen2000 w;
  for (auto _ : state) {
    auto tex = rt::ui::UIRenderer::CaptureScreen();
    benchmark::DoNotOptimize(tex);
  }
  state.counters["pixels"] = static_cast<double>(rt::ui::UIRenderer::lastPixelCount());
}
BENCHMARK(BM_Picture1280x720)->Unit(benchmark::kMillisecond);

// The same picture with every panel soft-clipped a little inside its tiles (8-pixel edges), as
// scroll lists are: the renderer's clipped path.
void BM_Picture1280x720SoftClipped(benchmark::State& state) {
  Screen2000 w;
  for (rt::ui::UIPanel* p : rt::ui::UIPanel::list()) {
    p->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
    p->SetBaseClipRegion({0, 0, 300, 130});
    p->SetClipSoftness({8, 8});
  }
  for (auto _ : state) {
    auto tex = rt::ui::UIRenderer::CaptureScreen();
    benchmark::DoNotOptimize(tex);
  }
  state.counters["pixels"] = static_cast<double>(rt::ui::UIRenderer::lastPixelCount());
}
BENCHMARK(BM_Picture1280x720SoftClipped)->Unit(benchmark::kMillisecond);

}  // namespace
