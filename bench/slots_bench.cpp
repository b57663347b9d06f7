// List rows: the inventory grid of 1 000 records (built and its visible rows filled; one frame
// scrolled with rows entering and leaving the clip; one pooled row refilled for another record;
// one move of a row dragged out of the edit bar; a 1280 x 720 picture of the filled list).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/render/ui_renderer.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/util/qm_util_widget_kit.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_inventory_slot.h"

#include "bench_tables.h"
#include "bench_inventory_grid.h"
#include "bench_ui_scene.h"
#include "bench_world.h"

namespace {

using Data = QmUILayoutInventorySlot::ItemSlotData;

class InventoryGrid {
 public:
  static constexpr int kRecords = 1000;
  static constexpr int kPerLine = 5;

  InventoryGrid() {
    rt::ResetGlobalState();
    rt::InputDevice::Reset();
    bench_support::OpenTables(R"(
INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, IconId_ColorA, IconId_ColorB, AtlasType, IsUnique, UseSlot,
  IsSkinColorA, SkinColorAId, IsSkinColorB, SkinColorBId, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (1, 0, 0, 'icon', '', '', 1, 0, 1, 0, 0, 0, 0, 'Apple', 'Apple', 'Apple'),
  (3, 3, 0, 'icon', 'icon', 'icon', 1, 1, 1, 1, 11, 1, 12, 'Shirt', 'Shirt', 'Shirt');
INSERT INTO ColorListData (ColorId, ColorR, ColorG, ColorB, ColorA, CustomColorsCnt) VALUES
  (11, 220, 60, 60, 255, 0), (12, 40, 50, 120, 255, 0);
)");
    ClientData::SetCurrent(std::make_shared<ClientData>());
    bench_support::InventoryGridParts grid = bench_support::MakeInventoryGrid(kPerLine);
    atlas_ = grid.atlas;
    tpl_ = grid.tpl;
    sv_ = grid.sv;
    row_ = grid.row;

    for (int i = 0; i < kRecords; ++i) {
      if (i % 3 == 2) {
        auto u = std::make_shared<CDInventoryUniqItem>();
        u->SetItem_ID(3);
        u->SetSkinColorIdA(i % 2 ? 11 : 12);
        records_.push_back(std::make_shared<Data>(u, InvenType::Main_Inven, true, eQmIndicatorOption::None));
      } else {
        auto st = std::make_shared<CDInventoryStackItem>(1, 1 + i % 20);
        st->Item_ClientKey = i + 1;
        records_.push_back(std::make_shared<Data>(st, i < 5 ? InvenType::Edit_Inven : InvenType::Main_Inven, false,
                                                  eQmIndicatorOption::None, false));
      }
    }
    Build();
    for (int i = 0; i < 3; ++i) world_.Frame();
  }
  ~InventoryGrid() { rt::ResetGlobalState(); }

  void Build() {
    sv_->AutoSettingLayout(false, kRecords, &records_);
    sv_->RefreshScrollView(true, false);
  }
  void ScrollFrame() {
    offset_ += 13;
    if (offset_ > 8000) offset_ = 0;
    sv_->SetShowPosition({0, offset_}, {}, true, false);
    world_.Frame();
  }
  // One visible row given the record of another index, as the pool does.
  void Refill() {
    std::vector<QmUILayoutInventorySlot*> rows = sv_->FindDrawItems<QmUILayoutInventorySlot>(true, false);
    QmUILayoutInventorySlot* r = rows[next_ % rows.size()];
    QmUILayoutItem* owner = r->OwnerItem();
    r->OnDespawnedDrawItem();
    r->OnSpawnedDrawItem(owner);
    ++next_;
  }
  void Frame() { world_.Frame(); }
  Data& Record(size_t i) { return *std::static_pointer_cast<Data>(records_[i]); }
  // Fingers in virtual points of the 1280 x 720 screen.
  static void Touch(int phase, float x, float y) {
    const rt::Vector2 p{640 + x, 360 + y};
    if (phase == 0) rt::InputDevice::TouchDown(0, p);
    else if (phase == 1) rt::InputDevice::TouchMove(0, p);
    else rt::InputDevice::TouchUp(0);
  }

 private:
  bench_support::World world_;
  std::shared_ptr<rt::ui::UIAtlas> atlas_;
  std::shared_ptr<const rt::TemplateData> tpl_;
  QmUILayoutScrollView* sv_ = nullptr;
  QmUILayoutInventorySlot* row_ = nullptr;
  QmUILayoutScrollView::Records records_;
  float offset_ = 0;
  size_t next_ = 0;
};

void BM_SlotsInventory1000BuildAndFill(benchmark::State& state) {
  InventoryGrid grid;
  for (auto _ : state) grid.Build();
}
BENCHMARK(BM_SlotsInventory1000BuildAndFill)->Unit(benchmark::kMillisecond);

void BM_SlotsInventoryScrollFrame(benchmark::State& state) {
  InventoryGrid grid;
  for (auto _ : state) grid.ScrollFrame();
}
BENCHMARK(BM_SlotsInventoryScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_SlotsInventoryPooledRefill(benchmark::State& state) {
  InventoryGrid grid;
  for (auto _ : state) grid.Refill();
}
BENCHMARK(BM_SlotsInventoryPooledRefill)->Unit(benchmark::kMicrosecond);

// An edit-bar row (the first, at the list's top left) pulled up and then moved about: one
// iteration is one move of the dragged copy, with its frame.
// The dragged row reports each move to its record: the count shows the drag started and
// lasted through every timed move (a drag dropped early would time bare frames).
void BM_SlotsInventoryDragMove(benchmark::State& state) {
  InventoryGrid grid;
  int64_t moves = 0;
  grid.Record(0).OnItemSlotDragging = [&moves](QmUILayoutInventorySlot*, Data*) { ++moves; };
  const float x = -160, y = 262;
  InventoryGrid::Touch(0, x, y);
  grid.Frame();
  for (float dy = 20; dy <= 80; dy += 20) {
    InventoryGrid::Touch(1, x, y + dy);
    grid.Frame();
  }
  if (moves == 0) {
    state.SkipWithError("the edit-bar row did not start dragging");
    return;
  }
  moves = 0;
  float t = 0;
  for (auto _ : state) {
    t += 1;
    InventoryGrid::Touch(1, x + static_cast<float>(static_cast<int>(t) % 200), y + 120);
    grid.Frame();
  }
  if (moves < static_cast<int64_t>(state.iterations()))
    state.SkipWithError("the drag ended during the timed moves");
  state.counters["moves"] = static_cast<double>(moves);
  InventoryGrid::Touch(2, 0, 0);
  grid.Frame();
}
BENCHMARK(BM_SlotsInventoryDragMove)->Unit(benchmark::kMicrosecond);

void BM_SlotsInventoryPicture1280x720(benchmark::State& state) {
  InventoryGrid grid;
  for (auto _ : state) benchmark::DoNotOptimize(rt::ui::UIRenderer::CaptureScreen());
}
BENCHMARK(BM_SlotsInventoryPicture1280x720)->Unit(benchmark::kMillisecond);

}  // namespace
