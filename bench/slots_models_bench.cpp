// List rows showing furniture as models: an inventory grid of 1 000 records, every third a chair
// whose row's object handler shows a copy of the chair's field object fitted into the icon and
// clipped by the list. One pooled row refilled for another record (a chair row given an apple
// and back: the copy handed to the pool and taken again); one frame scrolled with model rows
// entering and leaving the clip.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/base/file_io.h"
#include "runtime/base/global_reset.h"
#include "runtime/engine/game_object.h"
#include "runtime/engine/input/input.h"
#include "runtime/engine/render/renderer.h"
#include "runtime/engine/templates/template_data.h"
#include "runtime/engine/transform.h"
#include "runtime/ui/events/ui_camera.h"
#include "runtime/ui/panels/ui_panel.h"
#include "runtime/ui/sprites/ui_atlas.h"
#include "runtime/ui/sprites/ui_sprite.h"
#include "characters/handler/qm_object_handler.h"
#include "context/client_data.h"
#include "context/inventory/cd_inventory_item.h"
#include "context/util/qm_util_widget_kit.h"
#include "field/placement/object_pool_manager.h"
#include "field/placement/qm_placed_block_body.h"
#include "field/placement/qm_placement_object.h"
#include "field/placement/qm_prefab_pool.h"
#include "ui_base/kit/qm_ui_layout_scroll_view.h"
#include "ui/slots/economy/qm_ui_layout_inventory_slot.h"

#include "bench_placed_blocks.h"
#include "bench_tables.h"
#include "bench_inventory_grid.h"
#include "bench_ui_scene.h"
#include "bench_world.h"

namespace {

using Data = QmUILayoutInventorySlot::ItemSlotData;

rt::GameObject* BenchChair() {
  return bench_support::BlockTemplate("bench_chair", rt::Color32(190, 120, 70, 255), 1.0f);
}

class ModelGrid {
 public:
  static constexpr int kRecords = 1000;
  static constexpr int kPerLine = 5;

  ModelGrid() {
    rt::ResetGlobalState();
    rt::InputDevice::Reset();
    bench_support::OpenTables(R"(
INSERT INTO ItemData (ItemId, ItemType, PlaceType, IconId, IconId_ColorA, IconId_ColorB, AtlasType, IsUnique, UseSlot,
  PlaceWidth, PlaceHeight, ResId, Name_Kor, Name_Eng, Name_Jpn) VALUES
  (1, 0, 0, 'icon', '', '', 1, 0, 1, 1, 1, '', 'Apple', 'Apple', 'Apple'),
  (6, 2, 0, 'icon', '', '', 1, 0, 1, 1, 1, 'bench_chair', 'Chair', 'Chair', 'Chair');
)");
    QmPlacementTemplates::Register("bench_chair", &BenchChair);
    ClientData::SetCurrent(std::make_shared<ClientData>());
    bench_support::InventoryGridParts grid = bench_support::MakeInventoryGrid(kPerLine);
    atlas_ = grid.atlas;
    tpl_ = grid.tpl;
    sv_ = grid.sv;
    row_ = grid.row;
    for (int i = 0; i < kRecords; ++i) records_.push_back(Record(i % 3 == 0 ? 6 : 1, i));
    sv_->AutoSettingLayout(false, kRecords, &records_);
    sv_->RefreshScrollView(true, false);
    for (int i = 0; i < 3; ++i) world_.Frame();
  }
  ~ModelGrid() { rt::ResetGlobalState(); }

  static std::shared_ptr<Data> Record(int32_t item, int i) {
    auto st = std::make_shared<CDInventoryStackItem>(item, 1);
    st->Item_ClientKey = i + 1;
    return std::make_shared<Data>(st, InvenType::Main_Inven, true, eQmIndicatorOption::None, false);
  }
  // Models shown by the visible rows (0 would time a grid without models).
  int ShownModels() {
    int n = 0;
    for (QmUILayoutInventorySlot* r : sv_->FindDrawItems<QmUILayoutInventorySlot>(true, false))
      if (auto* h = dynamic_cast<QmObjectHandler*>(r->m_ObjectHandler.Get()); h && h->FieldObj()) ++n;
    return n;
  }
  // The first visible chair row given an apple's record and then its chair's again.
  bool RefillChairRow() {
    if (!chairRow_)
      for (QmUILayoutInventorySlot* r : sv_->FindDrawItems<QmUILayoutInventorySlot>(true, false))
        if (auto* h = dynamic_cast<QmObjectHandler*>(r->m_ObjectHandler.Get()); h && h->FieldObj()) chairRow_ = r;
    if (!chairRow_) return false;
    QmUILayoutItem* owner = chairRow_->OwnerItem();
    auto chair = owner->mDrawData();
    owner->SetDrawData(apple_);
    chairRow_->OnDespawnedDrawItem();
    chairRow_->OnSpawnedDrawItem(owner);
    owner->SetDrawData(chair);
    chairRow_->OnDespawnedDrawItem();
    chairRow_->OnSpawnedDrawItem(owner);
    return true;
  }
  void ScrollFrame() {
    offset_ += 13;
    if (offset_ > 8000) offset_ = 0;
    sv_->SetShowPosition({0, offset_}, {}, true, false);
    world_.Frame();
  }

 private:
  bench_support::World world_;
  std::shared_ptr<rt::ui::UIAtlas> atlas_;
  std::shared_ptr<const rt::TemplateData> tpl_;
  QmUILayoutScrollView* sv_ = nullptr;
  QmUILayoutInventorySlot* row_ = nullptr;
  QmUILayoutInventorySlot* chairRow_ = nullptr;
  QmUILayoutScrollView::Records records_;
  std::shared_ptr<Data> apple_ = Record(1, 0);
  float offset_ = 0;
};

// One iteration is two refills: the chair row as an apple, then as the chair again.
void BM_SlotsModelRowRefillTwice(benchmark::State& state) {
  ModelGrid grid;
  if (grid.ShownModels() == 0) {
    state.SkipWithError("no model row shown");
    return;
  }
  for (auto _ : state)
    if (!grid.RefillChairRow()) state.SkipWithError("no chair row");
  state.counters["models"] = grid.ShownModels();
}
BENCHMARK(BM_SlotsModelRowRefillTwice)->Unit(benchmark::kMicrosecond);

void BM_SlotsModelGridScrollFrame(benchmark::State& state) {
  ModelGrid grid;
  if (grid.ShownModels() == 0) {
    state.SkipWithError("no model row shown");
    return;
  }
  for (auto _ : state) grid.ScrollFrame();
  state.counters["models"] = grid.ShownModels();
}
BENCHMARK(BM_SlotsModelGridScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
