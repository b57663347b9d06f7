// The widget kit's layout engine: a list of 10 000 records with 20 visible rows (sprites) scrolled
// for 600 frames (layout refresh, row pool, UI pass), and a block layout of 1 000 records of
// mixed sizes rebuilt.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "runtime/engine/game_object.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "runtime/ui/widgets/ui_widget.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui_base/shared/qm_ui_tween_anim.h"

#include "bench_ui_scene.h"
#include "bench_world.h"

namespace {

// The record carries just its index, handed back as the real index. The block layout benchmark
// also gives it a size.
class BenchRecord : public QmUILayoutItem::DrawData {
 public:
  explicit BenchRecord(int i) : index(i) {}
  int RealIndex() const override { return index; }
  int index;
};

// Both row classes are empty. They exist as two distinct types because the layout is told which
// item to use by typeid.
class BenchRow : public rt::Cloneable<BenchRow, QmUILayoutDrawItem> {};
class BenchFiller : public rt::Cloneable<BenchFiller, QmUILayoutDrawItem> {};

// Builds a clipped scroll view with its two item templates and the given number of records, and
// runs the first frame in the constructor, so that setup stays out of the timed loops.
class KitList {
 public:
  explicit KitList(int records) {
    const bench_support::UiScene scene = bench_support::MakeUiScene();
    rt::GameObject* root = scene.root;

    rt::ui::UISpriteData white;
    white.name = "white";
    white.width = white.height = 8;
    atlas_ = bench_support::MakeSolidAtlas("kit", 8, rt::Color32(255, 255, 255, 255), white);

    rt::GameObject* list = rt::GameObject::Create("list");
    list->SetParent(root, false);
    auto* panel = list->AddComponent<rt::ui::UIPanel>();
    panel->SetClipping(rt::ui::UIPanel::Clipping::SoftClip);
    // A view 400 high over rows 20 high shows 20 rows, the figure the pool check in the scrolling
    // benchmark rests on.
    panel->SetBaseClipRegion({0, 0, 200, 400});
    sv_ = list->AddComponent<QmUILayoutScrollView>();
    // Both templates are registered before InitBasePrefab is called, and that comes before any
    // item is added.
    sv_->m_LayoutBasePrefab.push_back({Template<BenchRow>(root, "Row", 20), 0, 0, 0});
    sv_->m_LayoutBasePrefab.push_back({Template<BenchFiller>(root, "Filler", 20), 0, 0, 0});
    sv_->InitBasePrefab(true);
    // The begin and end calls must nest: the rows group opens and closes inside the scroll layout,
    // and the refresh follows once both are closed. With 0 records the group is simply empty.
    sv_->BeginLayoutScroll(eQmLayoutDir::Vertical, true);
    sv_->BeginVertical("rows");
    for (int i = 0; i < records; ++i) sv_->AddItem(&typeid(BenchRow), std::make_shared<BenchRecord>(i));
    sv_->EndVertical();
    sv_->EndLayoutScroll();
    sv_->RefreshScrollView(true, false);
    Frame();
  }

  void Frame() { world_.Frame(); }
  // One frame scrolled by 13.7 units, back and forth over a stretch of the list.
  void ScrollFrame() {
    // The direction flips after the limit is passed, so y_ can overshoot by less than one step:
    // 438 steps reach about 6000.6, and the next goes back to about 5986.9. One way thus takes
    // about 438 frames.
    y_ += 13.7f * dir_;
    if (y_ > 6000 || y_ < 0) dir_ = -dir_;
    // The clamp hides the overshoot at either end and holds the position within the list's own
    // maximum, which must not be negative.
    sv_->SetShowPosition({0, std::clamp(y_, 0.0f, sv_->mMaxPosition().y)}, {}, true, false);
    Frame();
    // Items in use and spare ones are added together, so the peak covers the whole pool and not
    // just the rows on show.
    most_ = std::max(most_, sv_->UsedItemCount() + sv_->RemainItemCount());
  }
  int most() const { return most_; }
  QmUILayoutScrollView* view() { return sv_; }

 private:
  template <class Row>
  Row* Template(rt::GameObject* root, const char* name, int h) {
    // The template object is kept inactive, so it serves for copying and isn't drawn as a row
    // itself.
    rt::GameObject* go = rt::GameObject::Create(name);
    go->SetParent(root, false);
    go->SetActive(false);
    auto* sp = go->AddComponent<rt::ui::UISprite>();
    // The sprite gets a raw pointer, so the constructor must fill atlas_ before it calls Template,
    // and atlas_ has to keep the atlas alive.
    sp->SetAtlas(atlas_.get());
    sp->SetSpriteName("white");
    sp->SetDimensions(200, h);
    return go->AddComponent<Row>();
  }

  // As the first member, the world is already up when the constructor body creates its objects.
  bench_support::World world_;
  std::shared_ptr<rt::ui::UIAtlas> atlas_;
  QmUILayoutScrollView* sv_ = nullptr;
  float y_ = 0;
  float dir_ = 1;
  int most_ = 0;
};

void BM_KitList10000Rows600Frames(benchmark::State& state) {
  // The list lives across iterations, so the scroll position and direction carry on from where the
  // last 600 frames ended.
  KitList list(10000);
  for (auto _ : state)
    for (int i = 0; i < 600; ++i) list.ScrollFrame();
  // 20 rows of 20 in a 400 high view: 21 at most while one is half out.
  if (list.most() > 20 + 2) state.SkipWithError("the pool grew past the visible rows plus two");
  state.counters["pool_most"] = list.most();
  // An inverted rate divides the elapsed time by this count: an iteration of 3 ms over 600 frames
  // comes out as 5 microseconds a frame.
  state.counters["us_per_frame"] = benchmark::Counter(600.0 * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_KitList10000Rows600Frames)->Unit(benchmark::kMillisecond);

void BM_KitBlockLayout1000Records(benchmark::State& state) {
  // No records are needed in the list itself. Its view is used for the registered templates, and
  // the records are passed in directly.
  KitList list(0);
  QmUILayoutScrollView::Records recs;
  for (int i = 0; i < 1000; ++i) {
    auto r = std::make_shared<BenchRecord>(i);
    // The first two arguments vary on cycles of 3 and 7, so the mix repeats every 21 records:
    // record 0 gets 1 and 2, record 5 gets 3 and 1, record 7 gets 2 and 2.
    r->SetLengthCount(1 + i % 3, 1 + (i % 7 == 0), 4, 2);
    recs.push_back(r);
  }
  size_t made = 0;
  for (auto _ : state) {
    auto items = list.view()->SetBlockLayoutView(&typeid(BenchRow), &typeid(BenchFiller), recs, 4,
                                                 eQmLayoutDir::Vertical, eQmLayoutAlign::TopLeft);
    // A null result counts as 0 items, so it fails the check after the loop, which looks at the
    // last iteration.
    made = items ? items->size() : 0;
  }
  if (made != recs.size()) state.SkipWithError("not every record was placed");
}
BENCHMARK(BM_KitBlockLayout1000Records)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// 500 players, each running a self loop (position, scale and colour ping-pong) on a widget.
void BM_KitTweenSets500Running(benchmark::State& state) {
  rt::VirtualClock clock;
  rt::Engine engine(&clock);
  // All 500 players share this one data object, so it is filled completely before the first player
  // gathers it.
  auto loop = std::make_shared<QmUITweenAnimData>();
  loop->UseData = true;
  loop->calculateType = eCalculateType::Pos_Scale_Color;
  loop->mTo.Pos = {0, 40, 0};
  loop->mTo.Scale = {1.2f, 1.2f, 1};
  loop->mTo.Color = rt::Color(1, 0.5f, 0.5f, 1);
  loop->style = rt::ui::UITweener::Style::PingPong;
  // At 1/60 s a frame, one way of the ping-pong takes 42 frames, so the tweens keep turning round
  // and never finish.
  loop->Duration = 0.7f;
  constexpr int kSets = 500;
  for (int i = 0; i < kSets; ++i) {
    rt::GameObject* go = rt::GameObject::Create("animated");
    go->AddComponent<rt::ui::UIWidget>();
    auto* p = go->AddComponent<QmUITweenAnimPlayer>();
    p->self_LoopData = loop;
    // The loop data must be assigned before it is gathered, and gathered before the loop is
    // started.
    p->GatherAnimData();
    p->SetSelfTweenAnimation(QmUITweenAnimPlayer::eTweenSelfState::Loop, false, false);
  }
  for (auto _ : state) {
    clock.Advance(1.0 / 60);
    engine.RunFrame();
  }
  // Each player counts once a frame, although it drives position, scale and colour together. A
  // frame of 1 ms would give 2 microseconds, with the engine's own frame cost included.
  state.counters["ns_per_tween"] = benchmark::Counter(kSets * static_cast<double>(state.iterations()),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_KitTweenSets500Running)->Unit(benchmark::kMicrosecond);

}  // namespace
